/*
 * Stands in for the game functions the engine calls (asset loading, scene updates, key-down). Each
 * one counts the call and then runs the test's hook from the shared Hooks object. Tests set hooks
 * through hooks() before driving the shell. Because a scene's count is raised before its hook
 * runs, a hook sees its own call already counted.
 */
#include "tests/support/fake_game.h"

#include "engine/game_calls.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "platform/headless/control.h"

namespace fake_game {
namespace {
Hooks gHooks;
// Indexed by scene number; the update functions below use slots 1 to 4 and 6.
int gSceneCalls[8];
int gKeyDowns = 0;

void RunScene(int scene) {
    ++gSceneCalls[scene];
    if (gHooks.scene) gHooks.scene(scene);
}
}  // namespace

Hooks& hooks() { return gHooks; }
int sceneCalls(int scene) { return gSceneCalls[scene]; }
int keyDownCalls() { return gKeyDowns; }

std::vector<int> RecordFlagsThroughOneSceneChange(const std::function<int()>& run) {
    std::vector<int> seen;
    gHooks.scene = [&](int scene) {
        // For example, the title's first frame with the flag set records 1*10+1 = 11.
        seen.push_back(scene * 10 + gSceneStart);
        // A count of 2 means this is the title's second frame.
        if (scene == 1 && gSceneCalls[1] == 2) {
            gScene = 2;
            gPreviousScene = 0;
        }
        if (scene == 2 && gSceneCalls[2] == 2) plat::headless::PostToMain(plat::Msg::Close);
    };
    run();
    return seen;
}

}  // namespace fake_game

void LoadAllAssets() {
    // With no hook set, loading moves the game to the title scene.
    if (fake_game::gHooks.loadAllAssets) fake_game::gHooks.loadAllAssets();
    else gScene = 1;
}
void UpdateTitleScene() { fake_game::RunScene(1); }
void UpdateStage1Scene() { fake_game::RunScene(2); }
void UpdateStage2Scene() { fake_game::RunScene(3); }
// The third stage reports scene 6, not 5.
void UpdateStage3Scene() { fake_game::RunScene(6); }
void UpdateEndingScene() { fake_game::RunScene(4); }
void HandleKeyDown(int key) {
    ++fake_game::gKeyDowns;
    gLastKey = key;
    if (fake_game::gHooks.keyDown) fake_game::gHooks.keyDown(key);
}
