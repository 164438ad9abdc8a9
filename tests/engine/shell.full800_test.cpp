// The full-screen layouts: a pop-up window of the desktop's size that stops while inactive.
#include <gtest/gtest.h>

#include "engine/shell.h"
#include "engine/system.h"
#include "platform/headless/control.h"
#include "tests/support/fake_game.h"

namespace hl = plat::headless;
using plat::Msg;

TEST(FullScreenShell, PopUpCoversTheDesktopAndTheLoopWaitsWhileInactive) {
    // The first frame checks that the client area covers this 1600 by 900 desktop, then posts
    // deactivation. The pump hook counts passes while inactive and reactivates on the 50th. The
    // second frame closes the window.
    hl::SetDesktopSize(1600, 900);
    int inactivePasses = 0;
    bool inactive = false;
    hl::SetPumpHook([&] {
        if (!inactive) return;
        if (++inactivePasses == 50) {
            inactive = false;
            hl::PostToMain(Msg::ActivateApp, 1);
        }
    });
    int framesWhileInactive = 0;
    // n counts scene 1 calls so far. Frames are counted as inactive only if the scene runs between
    // deactivation and reactivation, which the test requires never to happen.
    fake_game::hooks().scene = [&](int) {
        if (inactive) ++framesWhileInactive;
        const int n = fake_game::sceneCalls(1);
        if (n == 1) {
            plat::Rect client;
            ASSERT_TRUE(hl::MainClientRect(client));
            EXPECT_EQ(client.right - client.left, 1600);
            EXPECT_EQ(client.bottom - client.top, 900);
            EXPECT_EQ(gWindowOptions, 0);
            EXPECT_EQ(gFullScreen, 1);
            hl::PostToMain(Msg::ActivateApp, 0);
            inactive = true;
        }
        if (n == 2) hl::PostToMain(Msg::Close);
    };
    EXPECT_EQ(WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal), 0);
    EXPECT_EQ(framesWhileInactive, 0);
    EXPECT_GE(inactivePasses, 50);
    EXPECT_EQ(fake_game::sceneCalls(1), 2);
}

TEST(FullScreenShell, CursorIsHiddenOverTheWindow) {
    gFullScreen = 1;
    // In full screen, SetCursor returns 1 and leaves the cursor hidden.
    EXPECT_EQ(WndProc(nullptr, Msg::SetCursor, 0, 0), 1);
    EXPECT_FALSE(hl::CursorShown());
    gCursorAlwaysShown = 1;
    plat::DefWindowProc(nullptr, Msg::SetCursor, 0, 0);  // what the window would do without the game
    EXPECT_TRUE(hl::CursorShown());
}

TEST(FullScreenShell, SetUpLocksTheCursorToTheScreen) {
    gFullScreen = 1;
    // Init confines the cursor while gFullScreen is set, and Shutdown releases it again.
    engSystem::Init();
    plat::Rect r;
    EXPECT_TRUE(hl::CursorConfined(r));
    engSystem::Shutdown();
    EXPECT_FALSE(hl::CursorConfined(r)) << "shut-down unlocks it first";
}
