#pragma once
// Joysticks, read once at start-up.

namespace plat {

struct JoyPosition {
    int x = 0;
    int y = 0;
};

// Forgets what is known about attached joysticks, so the next read looks again.
void JoyConfigChanged();
// Position of joystick number index (0 or 1); false when there is none.
bool JoyGetPos(int index, JoyPosition& out);

}  // namespace plat
