#pragma once
// A stand-in for the game in engine tests: each call the shell makes into the game
// runs the test's hook, if any, and is counted.
#include <functional>
#include <vector>

namespace fake_game {

struct Hooks {
    std::function<void()> loadAllAssets;
    std::function<void(int scene)> scene;   // called with the scene number whose function ran
    std::function<void(int key)> keyDown;
};

Hooks& hooks();
int sceneCalls(int scene);
int keyDownCalls();

// Runs the game (through `run`) from the title, which on its second frame changes to
// scene 2 as a scene function does; the game closes on scene 2's second frame.
// Returns, per scene call, the scene number times 10 plus the first-frame flag it saw.
std::vector<int> RecordFlagsThroughOneSceneChange(const std::function<int()>& run);

}  // namespace fake_game
