// The vsync edition: a pass whose frame presents nothing (a paused stage) is followed by a
// wait in the platform for the next message instead of the loop spinning; a frame that
// presents is paced by its present alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/shell.h"
#include "layouts/layout.h"
#include "platform/headless/control.h"
#include "tests/support/fake_game.h"

namespace hl = plat::headless;
using plat::Msg;

TEST(Waiting, AfterAFrameThatShowsNothingTheLoopWaitsForTheNextMessageAndTheNextFrameSeesPollingsTime) {
    std::vector<uint32_t> waits, sceneAt, keyAt;
    std::vector<float> seconds;
    hl::SetWaitHook([&](uint32_t us) {
        waits.push_back(us);
        hl::AdvanceTime(500);  // half a second passes, then a key is pressed
        hl::PostToMain(Msg::KeyDown, 'S');
    });
    fake_game::hooks().keyDown = [&](int) { keyAt.push_back(hl::Now()); };
    fake_game::hooks().scene = [&](int) {
        sceneAt.push_back(hl::Now());
        seconds.push_back(gFrameSeconds);
        if (fake_game::sceneCalls(1) == 3) hl::PostToMain(Msg::Close);
    };
    WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal);
    hl::SetWaitHook(nullptr);

    // Nothing is due but the next message: the wait has no time limit.
    EXPECT_EQ(waits, (std::vector<uint32_t>{plat::kInfinite}));
    ASSERT_EQ(sceneAt.size(), 3u);
    ASSERT_EQ(keyAt.size(), 1u);
    // The pass that waited goes on as the last of the spinning passes would have, when the key
    // came; the key is taken next, and the frame after it sees no time passed, as with polling.
    EXPECT_EQ(sceneAt[1], sceneAt[0] + 500);
    EXPECT_EQ(keyAt[0], sceneAt[1]);
    EXPECT_EQ(sceneAt[2], keyAt[0]);
    EXPECT_FLOAT_EQ(seconds[2], 0.0f);
}

TEST(Waiting, OnlyAFrameThatPresentsNothingIsFollowedByAWait) {
    // The stand-in title presents on its odd frames; each wait ends with a key press.
    std::string seen;
    hl::SetWaitHook([&](uint32_t) {
        seen += 'W';
        hl::AdvanceTime(1);
        hl::PostToMain(Msg::KeyDown, 'A');
    });
    fake_game::hooks().loadAllAssets = [] {
        engDraw::Screen(FIELD_WIDTH, FIELD_HEIGHT, 1);
        gScene = 1;
    };
    fake_game::hooks().scene = [&](int) {
        const int n = fake_game::sceneCalls(1);
        const bool present = n % 2 == 1;
        if (present) engDraw::Flip();
        seen += present ? 'P' : 'N';
        if (n == 6) hl::PostToMain(Msg::Close);
    };
    WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal);
    hl::SetWaitHook(nullptr);
    EXPECT_EQ(seen, "PNWPNWPN");
}
