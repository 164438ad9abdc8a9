// Whole-game runs through the real main loop, with the user played by the pump hook.
#include "tests/game/support/game_run.h"

#include <algorithm>

#include "engine/shell.h"
#include "game/game.h"
#include "layouts/layout.h"
#include "platform/headless/control.h"

// Every game test runs at the same calendar time: the game seeds its random
// numbers from it, so the numbers are the same in every run.
extern "C" std::time_t time(std::time_t* out) {
    if (out) *out = game_run::kFixedCalendarTime;
    return game_run::kFixedCalendarTime;
}

namespace game_run {

void GameRun::Post(plat::Msg message, uintptr_t wParam, intptr_t lParam) {
    pending_.push_back(plat::Message{nullptr, message, wParam, lParam});
}

void GameRun::Press(int virtualKey, int frames) {
    KeyDown(virtualKey);
    later_.push_back(Timed{frames_ + frames, plat::Message{nullptr, plat::Msg::KeyUp,
                                                           static_cast<uintptr_t>(virtualKey), 0}});
}

// Called at the start of every pass of the main loop. A pass that finds a message handles
// it; one that finds none runs a frame. So, before each frame: deliver the messages that are
// due, one a pass; let the step look and act, and deliver what it queued; then count the frame.
void GameRun::Pump() {
    // A look at the queue below pumps again: that inner call has nothing to do.
    if (pumping_) return;
    if (dueFor_ != frames_) {
        dueFor_ = frames_;
        auto due = std::stable_partition(later_.begin(), later_.end(),
                                         [this](const Timed& t) { return t.frame <= frames_; });
        for (auto it = later_.begin(); it != due; ++it) pending_.push_back(it->message);
        later_.erase(later_.begin(), due);
    }
    if (PostPending()) return;
    if (stepDoneFor_ != frames_) {
        stepDoneFor_ = frames_;
        if (frames_ >= maxFrames_ && !ranOut_) {
            ranOut_ = true;
            Close();
        } else if (step_) {
            step_(*this, frames_);
        }
        if (PostPending()) return;
    }
    // A message of the game's own (the close request of the shut-down, the quit) goes first.
    pumping_ = true;
    plat::Message waiting;
    const bool messageWaiting = plat::PeekMessage(waiting, false);
    pumping_ = false;
    if (messageWaiting) return;
    ++frames_;
    // In the 60-frames edition most passes find no frame due and draw nothing; time passes
    // while the loop spins, so each moves the clock on by a millisecond.
    if (FRAME_LIMITER) plat::headless::AdvanceTime(1);
}

bool GameRun::PostPending() {
    if (pending_.empty()) return false;
    const plat::Message m = pending_.front();
    pending_.pop_front();
    plat::headless::PostToMain(m.message, m.wParam, m.lParam);
    return true;
}

int GameRun::Play(Step step, int maxFrames) {
    step_ = std::move(step);
    maxFrames_ = maxFrames;
    // The window is active, as when it has just been opened by the user.
    Post(plat::Msg::ActivateApp, 1);
    plat::headless::SetPumpHook([this] { Pump(); });
    const int result = WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal);
    plat::headless::SetPumpHook(nullptr);
    return result;
}

void EnterStage(int scene) {
    ResetStageState();
    ResetObjectPools();
    gScene = scene;
    gPreviousScene = 0;
}

}  // namespace game_run
