// Key states polled per frame, the key block, and the last key kept from press to release.
#include <gtest/gtest.h>

#include <vector>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "platform/headless/control.h"
#include "platform/window.h"

namespace hl = plat::headless;
using plat::Msg;

namespace {

// Takes every waiting message from the queue, as the main loop does between frames.
void Drain() {
    // PeekMessage with true removes each message it returns. Key messages reach WndProc only when
    // dispatched here, which the key tests rely on.
    plat::Message msg;
    while (plat::PeekMessage(msg, true)) plat::DispatchMessage(msg);
}

// Registers WndProc under the game's class and opens a 360 by 600 popup as gHwnd, so posted key
// messages reach the game's handler.
struct KeyWindow : ::testing::Test {
    void SetUp() override {
        plat::WindowClass wc;
        wc.proc = WndProc;
        wc.className = kWindowClass;
        plat::RegisterClass(wc);
        gHwnd = plat::CreateWindowEx(0, kWindowClass, "keys", plat::ws::Popup, 0, 0, 360, 600);
        ASSERT_NE(gHwnd, nullptr);
    }
    // Press and Release only post. Key state changes once Drain dispatches the messages.
    void Press(int key) { plat::PostMessage(gHwnd, Msg::KeyDown, static_cast<uintptr_t>(key), 0); }
    void Release(int key) { plat::PostMessage(gHwnd, Msg::KeyUp, static_cast<uintptr_t>(key), 0); }
};

}  // namespace

TEST_F(KeyWindow, HeldKeyReadsPressedThenHeldThenReleased) {
    // Each row: whether the key is down at this poll, and the state it must read.
    struct Row {
        bool down;
        KeyState expected;
    };
    // A key down after UP reads PRESSED, then HELD while it stays down. The first poll up reads
    // RELEASED, then UP. A key down when the state was RELEASED reads HELD, not PRESSED.
    const Row rows[] = {{true, KEY_PRESSED}, {true, KEY_HELD},     {true, KEY_HELD}, {false, KEY_RELEASED},
                        {false, KEY_UP},     {true, KEY_PRESSED},  {false, KEY_RELEASED},
                        {true, KEY_HELD},  // pressed again right after a release
                        {false, KEY_RELEASED}};
    KeyState state = KEY_UP;
    bool down = false;
    for (const Row& row : rows) {
        // A message is posted only when the wanted state changes, so held rows repeat no key-down.
        if (row.down != down) row.down ? Press(plat::vk::Space) : Release(plat::vk::Space);
        down = row.down;
        Drain();
        // UpdateKey moves on from the state it is given, so the same variable is passed to every
        // poll.
        engInput::UpdateKey(plat::vk::Space, &state);
        EXPECT_EQ(state, row.expected);
    }
}

TEST_F(KeyWindow, KeyStateFollowsOnlyTheMessagesAlreadyTaken) {
    Press(plat::vk::Left);
    KeyState state = KEY_UP;
    engInput::UpdateKey(plat::vk::Left, &state);
    EXPECT_EQ(state, KEY_UP) << "the key-down message is still waiting in the queue";
    Drain();
    engInput::UpdateKey(plat::vk::Left, &state);
    EXPECT_EQ(state, KEY_PRESSED);
}

TEST_F(KeyWindow, EveryKeyReadsUpDuringATransitionThenStartsAgain) {
    Press(plat::vk::Control);
    Drain();
    KeyState state = KEY_UP;
    // A nonzero gTransitionStep makes every key read UP. The loop counts it down one per frame, 30
    // frames in all.
    gTransitionStep = 30;
    for (int frame = 0; frame < 30; ++frame) {
        engInput::UpdateKey(plat::vk::Control, &state);
        EXPECT_EQ(state, KEY_UP) << frame;
        --gTransitionStep;
    }
    // With the step at 0, the still-held key reads PRESSED, since the state it left was UP.
    engInput::UpdateKey(plat::vk::Control, &state);
    EXPECT_EQ(state, KEY_PRESSED);
    engInput::UpdateKey(plat::vk::Control, &state);
    EXPECT_EQ(state, KEY_HELD);
}

TEST_F(KeyWindow, ScrollViewAndKeyCaptureBlockKeysToo) {
    Press('Z');
    Drain();
    // gScrollView and gKeyCapture each turn a held key to UP on their own. Each is reset before
    // the next one is tried.
    for (int* block : {&gScrollView, &gKeyCapture}) {
        KeyState state = KEY_HELD;
        *block = 1;
        engInput::UpdateKey('Z', &state);
        EXPECT_EQ(state, KEY_UP);
        *block = 0;
    }
}

// gLastKey follows key-downs. A key-up clears it only when it is the key gLastKey holds.
TEST_F(KeyWindow, LastKeyLastsFromPressToRelease) {
    Press('A');
    Drain();
    EXPECT_EQ(gLastKey, 'A');
    Press('B');
    Drain();
    EXPECT_EQ(gLastKey, 'B') << "a second key replaces the first";
    Release('A');
    Drain();
    EXPECT_EQ(gLastKey, 'B') << "releasing the first key leaves the second";
    Release('B');
    Drain();
    EXPECT_EQ(gLastKey, 0);
}

TEST(KeyCapture, EndingItClearsTheLastKey) {
    gKeyCapture = 1;
    gLastKey = 'Y';
    // Ending the capture clears both the capture flag and the last key.
    engInput::EndKeyCapture();
    EXPECT_EQ(gKeyCapture, 0);
    EXPECT_EQ(gLastKey, 0);
}

TEST(CursorLock, LocksToTheClientAreaOrTheWholeScreen) {
    gScreenWidth = 360;
    gScreenHeight = 600;
    gClientX = 100;
    gClientY = 50;
    struct Row {
        int fullScreen;
        plat::Rect expected;
    };
    // In a window, the lock spans the client origin plus the screen size: 100 + 360 = 460 and 50 +
    // 600 = 650. Full-screen, it is the screen from 0, 0.
    for (const Row& row : {Row{0, {100, 50, 460, 650}}, Row{1, {0, 0, 360, 600}}}) {
        gFullScreen = row.fullScreen;
        engSystem::LockCursorToClient();
        plat::Rect r;
        ASSERT_TRUE(hl::CursorConfined(r));
        EXPECT_EQ(engSystem::IsCursorLocked(), 1);
        EXPECT_EQ(r.left, row.expected.left);
        EXPECT_EQ(r.top, row.expected.top);
        EXPECT_EQ(r.right, row.expected.right);
        EXPECT_EQ(r.bottom, row.expected.bottom);
    }
    // Unlocking drops the confinement, and IsCursorLocked reads 0.
    engSystem::UnlockCursor();
    plat::Rect r;
    EXPECT_FALSE(hl::CursorConfined(r));
    EXPECT_EQ(engSystem::IsCursorLocked(), 0);
}

TEST(Joystick, NoJoystickReadsZero) {
    // Values planted so the test can show that InitJoystick zeroes them when no joystick is found.
    gJoystickX[0] = gJoystickY[1] = 77;
    engInput::InitJoystick();
    EXPECT_EQ(gJoystickX[0], 0);
    EXPECT_EQ(gJoystickY[1], 0);
}
