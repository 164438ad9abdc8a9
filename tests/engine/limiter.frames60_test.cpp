// The 60-frames edition: the limiter's clock choice and due test, and the main loop it gates.
#include <gtest/gtest.h>

#include <vector>

#include "engine/draw.h"
#include "engine/shell.h"
#include "limiter/frame_limiter.h"
#include "platform/headless/control.h"
#include "tests/support/fake_game.h"

namespace hl = plat::headless;
using plat::Msg;

TEST(FrameLimiter, StartsBeforeTheProgramWithOneMillisecondPeriodAndNoVSync) {
    EXPECT_EQ(gLimiterEnabled, 1);
    EXPECT_EQ(gVSync, 0);
    EXPECT_EQ(gFrameRate, 60);
    ASSERT_FALSE(hl::Calls().empty());
    EXPECT_EQ(hl::Calls().front(), "timeBeginPeriod 1");
}

TEST(FrameLimiter, PeriodFollowsTheClockItChose) {
    struct Row {
        int64_t frequency;  // 0: no performance counter
        bool devCaps;
        int64_t period;
        int usesCounter, usesTimeGetTime;
    };
    const Row rows[] = {{3579545, true, 59659, 1, 1}, {10000000, true, 166666, 1, 1}, {0, true, 16, 0, 1},
                        {0, false, 16, 0, 0}};
    for (const Row& row : rows) {
        if (row.frequency) hl::SetCounterFrequency(row.frequency);
        else hl::FailCall("QueryPerformanceFrequency");
        if (!row.devCaps) hl::FailCall("timeGetDevCaps");
        engSystem::SetFrameRate(60);
        EXPECT_EQ(gFramePeriod, row.period) << row.frequency;
        EXPECT_EQ(gUsePerformanceCounter, row.usesCounter);
        EXPECT_EQ(gUseTimeGetTime, row.usesTimeGetTime);
    }
    engSystem::SetFrameRate(0);
    EXPECT_EQ(gFramePeriod, 0);
}

TEST(FrameLimiter, DueTestSetsFrameSecondsSinceThePreviousDueFrame) {
    hl::FailCall("QueryPerformanceFrequency");  // millisecond clock: period 16 ms
    hl::SetTime(1000);
    engSystem::SetFrameRate(60);
    hl::AdvanceTime(15);
    EXPECT_EQ(engSystem::IsFrameDue(), 0);
    hl::AdvanceTime(1);
    EXPECT_EQ(engSystem::IsFrameDue(), 1);
    EXPECT_FLOAT_EQ(gFrameSeconds, 0.016f);
    hl::AdvanceTime(40);  // a slow frame: the next pass is due at once and covers all of it
    EXPECT_EQ(engSystem::IsFrameDue(), 1);
    EXPECT_FLOAT_EQ(gFrameSeconds, 0.04f);
    EXPECT_EQ(engSystem::IsFrameDue(), 0);
    hl::SetTime(10);  // the clock went back: the reference follows it, not due
    EXPECT_EQ(engSystem::IsFrameDue(), 0);
    hl::AdvanceTime(16);
    EXPECT_EQ(engSystem::IsFrameDue(), 1);
}

TEST(FrameLimiter, SceneRunsOnlyOnDuePassesAndSeesTheFirstFrameFlag) {
    // The stand-in scenes take no time: between due frames the loop passes spin, and the
    // first-frame flag raised by a scene change must survive them until the new scene runs.
    int passes = 0;
    hl::SetPumpHook([&] {
        ++passes;
        hl::AdvanceTime(1);
    });
    const std::vector<int> seen = fake_game::RecordFlagsThroughOneSceneChange(
        [] { return WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal); });
    EXPECT_EQ(seen, (std::vector<int>{11, 10, 21, 20}));
    EXPECT_GT(passes, 40) << "most passes are not due";
}

TEST(FrameLimiter, ReactivationForgetsTheInactiveTime) {
    std::vector<float> seconds;
    hl::SetPumpHook([] { hl::AdvanceTime(1); });
    fake_game::hooks().scene = [&](int) {
        seconds.push_back(gFrameSeconds);
        const int n = fake_game::sceneCalls(1);
        if (n == 2) {
            hl::PostToMain(Msg::ActivateApp, 0);
            hl::AdvanceTime(3000);
            hl::PostToMain(Msg::ActivateApp, 1);
        }
        if (n == 3) hl::PostToMain(Msg::Close);
    };
    WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal);
    ASSERT_EQ(seconds.size(), 3u);
    EXPECT_LT(seconds[2], 0.05f) << "the third frame must not cover the three seconds away";
}
