// The vsync edition: once two passes in a row present nothing (a paused stage), the loop waits in
// the platform for the next message instead of spinning; the first such pass after a message or
// a presented frame is followed by another pass at once, as with polling, since it may have
// acted on what came before without presenting (the continue key leaves the pause so); a frame
// that presents is paced by its present alone.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/shell.h"
#include "layouts/layout.h"
#include "platform/headless/control.h"
#include "tests/support/fake_game.h"

namespace hl = plat::headless;
using plat::Msg;

TEST(Waiting, AfterTwoFramesThatShowNothingTheLoopWaitsForTheNextMessageAndTheNextFrameSeesPollingsTime) {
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
        if (fake_game::sceneCalls(1) == 4) hl::PostToMain(Msg::Close);
    };
    WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal);
    hl::SetWaitHook(nullptr);

    // Nothing is due but the next message: the wait has no time limit.
    EXPECT_EQ(waits, (std::vector<uint32_t>{plat::kInfinite}));
    ASSERT_EQ(sceneAt.size(), 4u);
    ASSERT_EQ(keyAt.size(), 1u);
    // The second frame follows the first at once.
    EXPECT_EQ(sceneAt[1], sceneAt[0]);
    // The pass that waited goes on as the last of the spinning passes would have, when the key
    // came; the key is taken next, and the frame after it sees no time passed, as with polling.
    EXPECT_EQ(sceneAt[2], sceneAt[1] + 500);
    EXPECT_EQ(keyAt[0], sceneAt[2]);
    EXPECT_EQ(sceneAt[3], keyAt[0]);
    EXPECT_FLOAT_EQ(seconds[3], 0.0f);
}

// Frames that present (P) or not (N) in a given order; each wait (W) may end with a key (K).
struct PassCase {
    const char* name;
    const char* frames;
    bool keyEndsTheWait;
    const char* seen;
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.frames; }

class Passes : public testing::TestWithParam<PassCase> {};

TEST_P(Passes, OnlyTheSecondOfFramesInARowThatPresentNothingIsFollowedByAWait) {
    const PassCase& c = GetParam();
    const std::string frames = c.frames;
    std::string seen;
    hl::SetWaitHook([&](uint32_t) {
        seen += 'W';
        hl::AdvanceTime(1);
        if (c.keyEndsTheWait) hl::PostToMain(Msg::KeyDown, 'A');
    });
    fake_game::hooks().keyDown = [&](int) { seen += 'K'; };
    fake_game::hooks().loadAllAssets = [] {
        engDraw::Screen(FIELD_WIDTH, FIELD_HEIGHT, 1);
        gScene = 1;
    };
    fake_game::hooks().scene = [&](int) {
        const size_t n = static_cast<size_t>(fake_game::sceneCalls(1));
        const bool present = frames[n - 1] == 'P';
        if (present) engDraw::Flip();
        seen += present ? 'P' : 'N';
        if (n == frames.size()) hl::PostToMain(Msg::Close);
    };
    WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal);
    hl::SetWaitHook(nullptr);
    EXPECT_EQ(seen, c.seen);
}

INSTANTIATE_TEST_SUITE_P(
    Waiting, Passes,
    testing::Values(PassCase{"TwoAndThreeQuietFrames", "PNNPNNNP", false, "PNNWPNNWNWP"},
                    // A key starts the count anew: the frame after it may show what the key did.
                    PassCase{"KeysEndTheWaits", "NNNNNN", true, "NNWNKNNWNK"},
                    PassCase{"NoTwoQuietFramesInARow", "PNPNPN", false, "PNPNPN"}),
    [](const testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });
