// The window shell: start-up, the main loop's first-frame flag and frame seconds,
// the window procedure's rows, and the two ways the program ends.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input.h"
#include "engine/shell.h"
#include "engine/system.h"
#include "platform/headless/control.h"
#include "tests/support/fake_game.h"

namespace hl = plat::headless;
using plat::Msg;

namespace {

// Runs the whole program with an empty command line. Each test sets its fake game hooks before
// calling it.
int RunGame() { return WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal); }

// Calls `step` on each title frame with the frame's number (1 = first); the game
// closes its window after `frames` frames.
void OnTitleFrames(int frames, std::function<void(int)> step) {
    // Only scene 1 frames count. Close is posted after step on the last frame, so the scene runs
    // exactly frames times.
    fake_game::hooks().scene = [frames, step](int scene) {
        if (scene != 1) return;
        const int n = fake_game::sceneCalls(1);
        step(n);
        if (n == frames) hl::PostToMain(Msg::Close);
    };
}

}  // namespace

TEST(Shell, OpensCentredWindowWithFieldSizedClientAndEndsWithStatusZero) {
    hl::SetDesktopSize(1280, 1024);
    OnTitleFrames(3, [](int) {
        plat::Rect client;
        ASSERT_TRUE(hl::MainClientRect(client));
        // The client area is 360 by 600, and gClientX and gClientY follow its position on the
        // desktop.
        EXPECT_EQ(client.right - client.left, 360);
        EXPECT_EQ(client.bottom - client.top, 600);
        EXPECT_EQ(gClientX, client.left);
        EXPECT_EQ(gClientY, client.top);
        EXPECT_EQ(gWindowOptions, 3);
        EXPECT_EQ(gFullScreen, 0);
    });
    EXPECT_EQ(RunGame(), 0);
    EXPECT_EQ(hl::WindowsCreated(), 1);
    EXPECT_EQ(fake_game::sceneCalls(1), 3);
    // After the window closes, gCloseState is 2 and gShutDown is 1.
    EXPECT_EQ(gCloseState, 2);
    EXPECT_EQ(gShutDown, 1);
    EXPECT_FALSE(plat::IsIMEEnabled());
}

TEST(Shell, SecondCopyRaisesTheFirstAndEndsWithoutAWindow) {
    bool exists = true;
    // The test takes the lock first, as its false exists shows, so RunGame runs as a second copy.
    plat::InstanceLock* first = plat::CreateInstanceLock("DRAVENTHOLM SHOOTING GAME VERSION2:EngMutex", exists);
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(exists);

    EXPECT_EQ(RunGame(), 0);
    EXPECT_EQ(hl::WindowsCreated(), 0);
    EXPECT_EQ(fake_game::sceneCalls(1), 0);

    plat::Message msg;
    // The raise request is served only while messages are pumped, so it is counted after this
    // PeekMessage.
    plat::PeekMessage(msg, true);  // the first copy serves its requests as it pumps messages
    EXPECT_EQ(hl::RaiseRequests(), 1);
    plat::ReleaseInstanceLock(first);
}

TEST(Shell, LockIsFreedAtShutDownSoTheGameCanStartAgain) {
    OnTitleFrames(1, [](int) {});
    ASSERT_EQ(RunGame(), 0);
    bool exists = true;
    // After a normal run the lock is free again: a new lock reports that none existed.
    plat::InstanceLock* again = plat::CreateInstanceLock("DRAVENTHOLM SHOOTING GAME VERSION2:EngMutex", exists);
    EXPECT_NE(again, nullptr);
    EXPECT_FALSE(exists);
    plat::ReleaseInstanceLock(again);
}

TEST(Shell, WindowCreationFailureEndsAtOnce) {
    // When CreateWindowEx fails, RunGame still returns 0 and no scene runs.
    hl::FailCall("CreateWindowEx");
    EXPECT_EQ(RunGame(), 0);
    EXPECT_EQ(hl::WindowsCreated(), 0);
    EXPECT_EQ(fake_game::sceneCalls(1), 0);
}

TEST(Shell, FirstFrameFlagFollowsSceneChanges) {
    // Frame 1: first title frame after loading. Frame 2 changes to scene 2 the way a
    // scene does; scene 2's first frame sees the flag, its second does not.
    const std::vector<int> seen = fake_game::RecordFlagsThroughOneSceneChange(RunGame);
    EXPECT_EQ(seen, (std::vector<int>{11, 10, 21, 20}));
}

TEST(Shell, SceneChangeMadeWhileAKeyIsHandledRunsWithTheFlagAtOnce) {
    // A key handler that restarts the title as key T does: the very next pass runs it anew.
    std::vector<int> flags;
    // A key handler setting gScene to 1 and gPreviousScene to 0 acts as a scene change. The key
    // posted on frame 2 is handled before frame 3, which therefore sees gSceneStart set.
    fake_game::hooks().keyDown = [](int key) {
        if (key == 'T') {
            gScene = 1;
            gPreviousScene = 0;
        }
    };
    fake_game::hooks().scene = [&](int) {
        const int n = fake_game::sceneCalls(1);
        flags.push_back(gSceneStart);
        if (n == 2) hl::PostToMain(Msg::KeyDown, 'T');
        if (n == 4) hl::PostToMain(Msg::Close);
    };
    RunGame();
    EXPECT_EQ(flags, (std::vector<int>{1, 0, 1, 0}));
}

TEST(Shell, FrameSecondsAreMeasuredFromTheEndOfLoading) {
    fake_game::hooks().loadAllAssets = [] {
        hl::AdvanceTime(5000);  // a slow load must not count as the first frame's time
        gScene = 1;
    };
    std::vector<float> seconds;
    OnTitleFrames(3, [&](int) {
        seconds.push_back(gFrameSeconds);
        hl::AdvanceTime(16);
    });
    RunGame();
    // The first frame sees 0 despite the 5000 ms load, and each later frame sees the 16 ms added
    // by the frame before it.
    EXPECT_EQ(seconds, (std::vector<float>{0.0f, 0.016f, 0.016f}));
}

TEST(Shell, FrameSecondsSurviveTheClockWrapAndAreCappedAfterAStall) {
    // The clock starts 16 ms before it wraps. Adding 33 ms wraps it to 17, and the frame time
    // still comes out as 33 ms, or 0.033 s.
    hl::SetTime(0xFFFFFFF0u);
    std::vector<float> seconds;
    OnTitleFrames(4, [&](int n) {
        seconds.push_back(gFrameSeconds);
        if (n == 1) hl::AdvanceTime(33);   // crosses 2^32 ms
        if (n == 2) hl::AdvanceTime(5000); // a stall: the game sees at most 0.1 s
        if (n == 3) hl::AdvanceTime(20);
    });
    RunGame();
    // The 5000 ms stall is capped at 0.1, and the next frame measures only its own 20 ms.
    EXPECT_EQ(seconds, (std::vector<float>{0.0f, 0.033f, 0.1f, 0.02f}));
}

TEST(Shell, ReactivationRebasesTheClock) {
    std::vector<float> seconds;
    OnTitleFrames(3, [&](int n) {
        seconds.push_back(gFrameSeconds);
        if (n == 1) {
            // Frame 1 lets 90 ms pass in all and posts deactivation and reactivation. Frame 2 sees
            // 0, so time before reactivation is not counted; frame 3 sees the 10 ms after frame 2.
            hl::AdvanceTime(80);
            hl::PostToMain(Msg::ActivateApp, 0);
            hl::PostToMain(Msg::ActivateApp, 1);
        }
        hl::AdvanceTime(10);
    });
    RunGame();
    EXPECT_EQ(seconds, (std::vector<float>{0.0f, 0.0f, 0.01f}));
}

TEST(Shell, WindowProcedureRows) {
    // Each row: the message, what it must leave, as seen after it is handled.
    OnTitleFrames(2, [](int n) {
        if (n != 1) return;
        hl::PostToMain(Msg::SysKeyDown, 115);  // Alt+F4
        hl::PostToMain(Msg::SysKeyDown, plat::vk::F10);
        hl::PostToMain(Msg::LButtonDblClk);
        // The low word carries x 200 and the high word y 480.
        hl::PostToMain(Msg::MouseMove, 0, (480 << 16) | 200);
        hl::PostToMain(Msg::Move, 0, (0xFFF6 << 16) | 40000);  // x 40000 and y -10 as 16-bit words
    });
    RunGame();
    EXPECT_EQ(fake_game::keyDownCalls(), 0);       // system keys never reach the game
    EXPECT_EQ(fake_game::sceneCalls(1), 2);        // and Alt+F4 did not close the window
    EXPECT_EQ(gMouseLeftHeld, 0);
    EXPECT_EQ(gMouseX, 200);
    EXPECT_EQ(gMouseY, 480);
    // The low word 40000, read as a signed 16-bit value, is 40000 minus 65536, which is -25536.
    EXPECT_EQ(gClientX, 40000 - 65536);
    EXPECT_EQ(gClientY, -10);
}

TEST(Shell, ScreenSaverIsRefusedAndButtonsFollowTheirMessages) {
    struct Row {
        Msg message;
        uintptr_t wParam;
        int leftHeld, rightHeld;
    };
    // The rows apply in order and their state accumulates: left down, right down, left up, right
    // up. The double click leaves both buttons released.
    const Row rows[] = {
        {Msg::LButtonDown, 0, 1, 0}, {Msg::RButtonDown, 0, 1, 1}, {Msg::LButtonUp, 0, 0, 1},
        {Msg::RButtonUp, 0, 0, 0},   {Msg::LButtonDblClk, 0, 0, 0},
    };
    for (const Row& row : rows) {
        WndProc(nullptr, row.message, row.wParam, 0);
        EXPECT_EQ(gMouseLeftHeld, row.leftHeld) << static_cast<int>(row.message);
        EXPECT_EQ(gMouseRightHeld, row.rightHeld) << static_cast<int>(row.message);
    }
    // A screen saver request with extra low bits set still returns 0.
    EXPECT_EQ(WndProc(nullptr, Msg::SysCommand, plat::syscmd::ScreenSave | 0x2, 0), 0);
}

TEST(Shell, KeyCaptureKeepsKeysAndButtonsFromTheGame) {
    // With gKeyCapture set, the key goes to gCapturedKey rather than the game and the left button
    // is not recorded. Key up resets gCapturedKey to 0.
    gKeyCapture = 1;
    WndProc(nullptr, Msg::KeyDown, 'A', 0);
    WndProc(nullptr, Msg::LButtonDown, 0, 0);
    EXPECT_EQ(gCapturedKey, 'A');
    EXPECT_EQ(fake_game::keyDownCalls(), 0);
    EXPECT_EQ(gMouseLeftHeld, 0);
    WndProc(nullptr, Msg::KeyUp, 'A', 0);
    EXPECT_EQ(gCapturedKey, 0);
}

TEST(Shell, AltKeyModesDecideWhichSystemKeysReachTheGame) {
    struct Row {
        int mode;
        int key;
        int reaches;
    };
    // Mode 0 passes neither key. Mode 2 passes 'X' but not Menu, and mode 1 passes Menu. expected
    // accumulates the calls the game should have seen.
    const Row rows[] = {{0, 'X', 0}, {0, plat::vk::Menu, 0}, {2, plat::vk::Menu, 0}, {2, 'X', 1}, {1, plat::vk::Menu, 1}};
    int expected = 0;
    for (const Row& row : rows) {
        engSystem::SetAltKeyMode(row.mode);
        WndProc(nullptr, Msg::SysKeyDown, static_cast<uintptr_t>(row.key), 0);
        expected += row.reaches;
        EXPECT_EQ(fake_game::keyDownCalls(), expected) << "mode " << row.mode << " key " << row.key;
    }
}

TEST(Shell, ShutDownRunsOnceWhetherEscOrCloseComesFirst) {
    for (bool escFirst : {true, false}) {
        SCOPED_TRACE(escFirst ? "Esc first" : "close first");
        // The program runs twice in one test, so the shut-down and close globals are reset between
        // runs.
        gShutDown = 0;
        gCloseState = 0;
        hl::ClearCalls();
        fake_game::hooks().keyDown = [](int key) {
            if (key == plat::vk::Escape) engSystem::Shutdown();
        };
        fake_game::hooks().scene = [escFirst](int) {
            if (escFirst) hl::PostToMain(Msg::KeyDown, plat::vk::Escape);
            hl::PostToMain(Msg::Close);
            if (!escFirst) hl::PostToMain(Msg::KeyDown, plat::vk::Escape);
        };
        EXPECT_EQ(RunGame(), 0);
        int destroyed = 0;
        // In either order, DestroyWindow is called exactly once.
        for (const auto& line : hl::Calls()) destroyed += line == "DestroyWindow";
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(gCloseState, 2);
        EXPECT_EQ(gShutDown, 1);
    }
}

TEST(Shell, CursorHidesOverTheClientAreaOnly) {
    OnTitleFrames(3, [](int n) {
        // The client area is 360 by 600, so the offset 359, 599 is its last pixel, and x offset
        // 360 is the first column outside.
        if (n == 1) hl::SetCursorPos(gClientX + 359, gClientY + 599);  // inside
        if (n == 2) {
            EXPECT_FALSE(hl::CursorShown());
            hl::SetCursorPos(gClientX + 360, gClientY + 10);  // just outside
        }
        if (n == 3) {
            EXPECT_TRUE(hl::CursorShown());
        }
    });
    RunGame();
    EXPECT_EQ(fake_game::sceneCalls(1), 3);
}

TEST(Shell, SceneNumbersWithoutAFunctionCallNothing) {
    // Scene 5 has no function. The pump hook closes the window after 20 passes, and no scene is
    // ever called.
    fake_game::hooks().loadAllAssets = [] { gScene = 5; };
    int passes = 0;
    hl::SetPumpHook([&] {
        if (++passes == 20) hl::PostToMain(Msg::Close);
    });
    EXPECT_EQ(RunGame(), 0);
    for (int scene : {1, 2, 3, 4, 6}) EXPECT_EQ(fake_game::sceneCalls(scene), 0);
}
