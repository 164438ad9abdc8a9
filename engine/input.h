/*
 * Declares the input state that the window procedure and the input functions share: mouse position
 * and buttons, the key-capture switch that sends key-downs to gCapturedKey instead of the game,
 * the Alt-key mode, the cursor lock and two joysticks' positions.
 */
#pragma once
// Keys, mouse, cursor lock and joystick.

enum KeyState { KEY_UP = 0, KEY_PRESSED = 1, KEY_RELEASED = 2, KEY_HELD = 3 };

extern int gLastKey;
extern int gKeyCapture;
extern int gCapturedKey;
extern int gAltKeyMode;
extern int gMouseX, gMouseY;
extern int gMouseLeftHeld, gMouseRightHeld;
extern int gCursorLocked;
extern int gJoystickX[2], gJoystickY[2];

namespace engInput {
void UpdateKey(int virtualKey, KeyState* state);
void EndKeyCapture();
void InitJoystick();
void ReadJoystick();
}  // namespace engInput

namespace engSystem {
void SetAltKeyMode(int mode);
void LockCursor(int left, int top, int right, int bottom);
void UnlockCursor();
int IsCursorLocked();
void LockCursorToClient();
}  // namespace engSystem
