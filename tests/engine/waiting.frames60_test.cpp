// The 60-frames edition between due frames: the main loop waits in the platform for a
// message or the due tick instead of spinning, and the game sees what a spinning loop shows it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/shell.h"
#include "platform/headless/control.h"
#include "tests/support/fake_game.h"

namespace hl = plat::headless;
using plat::Msg;

namespace {

struct Trace {
    std::vector<uint32_t> sceneAt;     // clock at each frame of the stand-in title
    std::vector<float> frameSeconds;   // the frame seconds that frame saw
    std::vector<uint32_t> waitAt;      // clock at the start of each wait
    std::vector<uint32_t> waitTimeout; // and its timeout in microseconds
    std::vector<uint32_t> keyAt;       // clock when a key reached the window procedure
};

// Runs the stand-in title for `frames` frames; its frames take no time and present nothing.
// Polling: no wait ends early or late, and every pass moves the clock on by a millisecond, as
// the passes of a spinning loop do. Waiting: passes take no time and a wait lasts its whole
// timeout (rounded up to the clock's milliseconds), unless keyAfter(n) for the n-th wait gives
// the milliseconds after which a key is pressed instead, which ends it.
Trace RunTitle(int frames, bool waiting, std::function<int(size_t)> keyAfter = nullptr) {
    Trace t;
    if (waiting) {
        hl::SetWaitHook([&](uint32_t us) {
            t.waitAt.push_back(hl::Now());
            t.waitTimeout.push_back(us);
            const int key = keyAfter ? keyAfter(t.waitAt.size()) : -1;
            if (key >= 0) {
                hl::AdvanceTime(static_cast<uint32_t>(key));
                hl::PostToMain(Msg::KeyDown, 'A');
            } else {
                hl::AdvanceTime((us + 999) / 1000);
            }
        });
    } else {
        hl::SetPumpHook([] { hl::AdvanceTime(1); });
    }
    fake_game::hooks().keyDown = [&](int) { t.keyAt.push_back(hl::Now()); };
    fake_game::hooks().scene = [&](int) {
        t.sceneAt.push_back(hl::Now());
        t.frameSeconds.push_back(gFrameSeconds);
        if (fake_game::sceneCalls(1) == frames) hl::PostToMain(Msg::Close);
    };
    WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal);
    hl::SetWaitHook(nullptr);
    hl::SetPumpHook(nullptr);
    return t;
}

// Each frame's time after the first frame.
std::vector<uint32_t> SinceFirst(const std::vector<uint32_t>& at) {
    std::vector<uint32_t> out;
    for (uint32_t a : at) out.push_back(a - at.front());
    return out;
}

}  // namespace

// The same frames, polled and waited for: the performance counter at 1 MHz gives a frame period
// of 16,666 us, so on the millisecond clock of the test a spinning loop finds the frames 17 ms
// apart, each covering 17 ms.
class WaitingOrPolling : public testing::TestWithParam<bool> {};

TEST_P(WaitingOrPolling, FramesComeOnTheSameTicksWithTheSameFrameSeconds) {
    const bool waiting = GetParam();
    const Trace t = RunTitle(6, waiting);
    ASSERT_EQ(t.sceneAt.size(), 6u);
    EXPECT_EQ(SinceFirst(t.sceneAt), (std::vector<uint32_t>{0, 17, 34, 51, 68, 85}));
    for (size_t i = 1; i < t.frameSeconds.size(); ++i) {
        EXPECT_FLOAT_EQ(t.frameSeconds[i], 0.017f) << i;
    }
    if (!waiting) {
        EXPECT_TRUE(t.waitAt.empty());
        return;
    }
    // One wait before each frame, after the frame before it, none reaching past the due tick
    // and none ending a whole millisecond before it.
    ASSERT_EQ(t.waitAt.size(), 6u);
    for (size_t i = 0; i < t.waitAt.size(); ++i) {
        const uint32_t due = t.sceneAt[i];
        if (i > 0) {
            EXPECT_GE(t.waitAt[i], t.sceneAt[i - 1]) << "wait " << i;
        }
        EXPECT_LE(t.waitAt[i] * 1000 + t.waitTimeout[i], due * 1000) << "wait " << i;
        EXPECT_GT(t.waitAt[i] * 1000 + t.waitTimeout[i], (due - 1) * 1000) << "wait " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Loop, WaitingOrPolling, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Waiting" : "Polling"; });

TEST(Waiting, AKeyPressedDuringAWaitIsTakenAtOnceAndTheDueFrameKeepsItsTick) {
    // The wait before the second frame ends 5 ms in with a key press.
    const Trace t = RunTitle(4, true, [](size_t wait) { return wait == 2 ? 5 : -1; });
    ASSERT_EQ(t.sceneAt.size(), 4u);
    EXPECT_EQ(SinceFirst(t.sceneAt), (std::vector<uint32_t>{0, 17, 34, 51}));
    for (size_t i = 1; i < t.frameSeconds.size(); ++i) {
        EXPECT_FLOAT_EQ(t.frameSeconds[i], 0.017f) << i;
    }

    ASSERT_EQ(t.keyAt.size(), 1u);
    EXPECT_EQ(t.keyAt[0], t.sceneAt[0] + 5) << "the key is handled when it is pressed";
    // After the key the loop waits again, for the rest of the time to the same due tick.
    ASSERT_GE(t.waitAt.size(), 3u);
    EXPECT_EQ(t.waitAt[2], t.keyAt[0]);
    EXPECT_LE(t.waitAt[2] * 1000 + t.waitTimeout[2], t.sceneAt[1] * 1000);
    EXPECT_GT(t.waitAt[2] * 1000 + t.waitTimeout[2], (t.sceneAt[1] - 1) * 1000);
}
