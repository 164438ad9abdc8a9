// The scene machine: scene changes, the title scene and the key commands.
#include "game/scenes.h"

#include "engine/draw.h"
#include "engine/game_calls.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "game/assets.h"
#include "game/game.h"
#include "layouts/layout.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

constexpr int kTransitionJitterBlinds = 3;
constexpr int kNewGameTransitionSteps = 26;

constexpr int kKeyEnter = 13, kKeyEsc = 27, kKeyK = 75, kKeyM = 77, kKeyO = 79, kKeyS = 83, kKeyT = 84;

// The title's own settings, also restored by key T: keyboard control, damage on.
void RestoreTitleSettings() {
    gOverlayLayer = 0;
    gMouseControl = 0;
    gKeyboardControl = 1;
    gStyledExplosions = 1;
    gNoDamage = 0;
    gPlayMode = 0;
}

void StartNewGame() {
    gPlayMode = 1;
    ResetGameSession();
    ResetStageState();
    ResetObjectPools();
    gLevel = 1;
    gGameMode = 1;
    gGameSubMode = 0;
    ChangeSceneWithTransition(kSceneStage1, kNewGameTransitionSteps);
}

// Key T: back to the title at once, without a transition.
void ReturnToTitle() {
    engSound::StopMidi();
    ResetGameSession();
    ResetStageState();
    ResetObjectPools();
    RestoreTitleSettings();
    gScene = kSceneTitle;
    gPreviousScene = 0;
}

}  // namespace

void ChangeSceneWithTransition(int scene, int steps) {
    gTransitionMode = kTransitionJitterBlinds;
    gTransitionSteps = steps;
    engDraw::GrabScreen(1, 0, 0, gScreenWidth, gScreenHeight);
    gScene = scene;
    gPreviousScene = 0;
    gTransitionStep = steps;
    gTransitionDirection = -1;
}

void UpdateTitleScene() {
    if (gSceneStart == 1) {
        gPaused = 0;
        RestoreTitleSettings();
    }
    engDraw::ClearScreen();
    // 60 pixels down on the 600-high screens, at the top of the 480-high ones.
    engDraw::PutObject(FIELD_X, 60 + (FIELD_HEIGHT - 600) / 2, gImageTitlec, 0, 0, 360, 480);
    engDraw::SetVSync(1);
    engDraw::Flip();
    if (FRAME_LIMITER) plat::Sleep(5);

    // A key pressed during the frame acts after its present.
    switch (gLastKey) {
    case kKeyEnter:
        StartNewGame();
        gLastKey = 0;
        break;
    case kKeyM:
        gMouseControl = 1;
        gKeyboardControl = 0;
        gLastKey = 0;
        break;
    case kKeyK:
        gMouseControl = 0;
        gKeyboardControl = 1;
        gLastKey = 0;
        break;
    case kKeyO:
        gNoDamage = 1;
        gLastKey = 0;
        break;
    default:
        break;
    }
}

void HandleKeyDown(int key) {
    if (gScrollView == 0) gLastKey = key;
    else gScrollKey = key;

    switch (key) {
    case kKeyEsc:
        engSound::StopMidi();
        engSystem::SetWait(1, 1000);
        engSystem::Shutdown();
        // The 60-frames edition ends on the close message that the shut-down posts.
        if (!FRAME_LIMITER) plat::PostQuitMessage(0);
        break;
    case kKeyS:
        if (gContinuePrompt == 0) gPaused = gPaused == 0 ? 1 : 0;
        break;
    case kKeyT:
        ReturnToTitle();
        break;
    default:
        break;
    }
}
