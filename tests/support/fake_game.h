#pragma once
// A stand-in for the game in engine tests: each call the shell makes into the game
// runs the test's hook, if any, and is counted.
#include <functional>

namespace fake_game {

struct Hooks {
    std::function<void()> loadAllAssets;
    std::function<void(int scene)> scene;   // called with the scene number whose function ran
    std::function<void(int key)> keyDown;
};

Hooks& hooks();
int sceneCalls(int scene);
int keyDownCalls();

}  // namespace fake_game
