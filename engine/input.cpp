// Key states, key capture, Alt-key mode, cursor lock and joystick start-up.
#include "engine/input.h"

#include "engine/draw.h"
#include "engine/shell.h"
#include "platform/joystick.h"
#include "platform/window.h"

int gLastKey = 0;
int gKeyCapture = 0;
int gCapturedKey = 0;
int gAltKeyMode = 0;
int gMouseX = 0, gMouseY = 0;
int gMouseLeftHeld = 0, gMouseRightHeld = 0;
int gCursorLocked = 0;
int gJoystickX[2], gJoystickY[2];

namespace {
// Per-joystick records that the start-up clears; nothing reads them.
int gJoystickRecords[2][12];
}  // namespace

// Steps a key through a cycle from the high bit of its platform state: a key down after KEY_UP
// becomes KEY_PRESSED and after any other state KEY_HELD; a key up after KEY_PRESSED or KEY_HELD
// becomes KEY_RELEASED, else KEY_UP.
void engInput::UpdateKey(int virtualKey, KeyState* state) {
    if (plat::GetKeyState(virtualKey) & 0x80) {
        *state = *state != KEY_UP ? KEY_HELD : KEY_PRESSED;
    } else {
        *state = (*state == KEY_PRESSED || *state == KEY_HELD) ? KEY_RELEASED : KEY_UP;
    }
    // While a transition runs, the scroll view is 1 or keys are captured, the state is forced to
    // KEY_UP, so a key still down afterwards reads as KEY_PRESSED on the next call.
    if (gTransitionStep != 0 || gScrollView == 1 || gKeyCapture == 1) *state = KEY_UP;
}

void engInput::EndKeyCapture() {
    gKeyCapture = 0;
    gLastKey = 0;
}

void engInput::InitJoystick() {
    plat::JoyConfigChanged();
    engInput::ReadJoystick();
}

void engInput::ReadJoystick() {
    for (int i = 0; i < 2; ++i) {
        plat::JoyPosition pos;
        // A joystick that does not report its position reads as 0, 0.
        if (plat::JoyGetPos(i, pos)) {
            gJoystickX[i] = pos.x;
            gJoystickY[i] = pos.y;
        } else {
            gJoystickX[i] = 0;
            gJoystickY[i] = 0;
        }
        for (int& field : gJoystickRecords[i]) field = 0;
    }
}

void engSystem::SetAltKeyMode(int mode) { gAltKeyMode = mode; }

void engSystem::LockCursor(int left, int top, int right, int bottom) {
    const plat::Rect rect{left, top, right, bottom};
    plat::ClipCursor(&rect);
    gCursorLocked = 1;
}

void engSystem::UnlockCursor() {
    plat::ClipCursor(nullptr);
    gCursorLocked = 0;
}

int engSystem::IsCursorLocked() { return gCursorLocked; }

void engSystem::LockCursorToClient() {
    // Windowed, the rectangle starts at the client origin that the Move message keeps.
    if (gFullScreen) engSystem::LockCursor(0, 0, gScreenWidth, gScreenHeight);
    else engSystem::LockCursor(gClientX, gClientY, gClientX + gScreenWidth, gClientY + gScreenHeight);
}
