#pragma once
// Whole-game runs for tests: the real WinMain and main loop against the headless
// backend, the user played through the backend's pump hook, every frame timed by
// the headless vertical-blank wait, and a fixed calendar time, so that every
// seeding of the random generator (start-up and each stage reset) is the same.
//
//     GameRun run;
//     run.Play([](GameRun& r, int frame) {
//         if (frame == 2) r.Press(13);            // Enter on the title
//         if (frame == 100) {
//             EXPECT_EQ(gScene, 2);               // stage 1 runs
//             r.Close();                          // the window's close button
//         }
//     });
//
// Each test process runs one game: the program's globals are not made fresh between runs.
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <vector>

#include "platform/window.h"

namespace game_run {

// What time() answers in a game test: the seed of every run.
constexpr std::time_t kFixedCalendarTime = 1000000000;

class GameRun;
// Called before each frame of the main loop with the number of frames run so far;
// it reads the game's globals and may queue the user's messages for that frame.
using Step = std::function<void(GameRun& run, int frame)>;

class GameRun {
public:
    // Messages delivered, one per pass of the main loop, before the coming frame.
    void Post(plat::Msg message, uintptr_t wParam = 0, intptr_t lParam = 0);
    void KeyDown(int virtualKey) { Post(plat::Msg::KeyDown, static_cast<uintptr_t>(virtualKey)); }
    void KeyUp(int virtualKey) { Post(plat::Msg::KeyUp, static_cast<uintptr_t>(virtualKey)); }
    // Key down now and up again after `frames` frames have run with it held.
    void Press(int virtualKey, int frames = 1);
    void Close() { Post(plat::Msg::Close); }

    // Frames the main loop has run so far: its passes that found no message waiting (in the
    // 60-frames edition, whether a scene frame was due on them or not).
    int Frames() const { return frames_; }
    // True when the run was ended because it reached its frame limit.
    bool RanOut() const { return ranOut_; }

    // Runs WinMain until the program ends; after maxFrames frames the window is closed.
    // Returns WinMain's result.
    int Play(Step step, int maxFrames = 20000);

private:
    struct Timed {
        int frame;
        plat::Message message;
    };
    void Pump();
    bool PostPending();

    Step step_;
    std::deque<plat::Message> pending_;
    std::vector<Timed> later_;
    int frames_ = 0;
    int stepDoneFor_ = -1;
    int dueFor_ = -1;
    int maxFrames_ = 0;
    bool ranOut_ = false;
    bool pumping_ = false;
};

// From a step: the next frame runs `scene` as its first frame, after the stage and pool
// resets, as a boss defeat leads into the next stage (without the transition).
void EnterStage(int scene);

}  // namespace game_run
