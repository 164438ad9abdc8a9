// Joysticks through SDL's joystick subsystem; without one every read fails.
#include "platform/joystick.h"

#include <SDL.h>

namespace plat {

void JoyConfigChanged() {
    if (SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool JoyGetPos(int index, JoyPosition& out) {
    out = {};
    if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
    if (index < 0 || index >= SDL_NumJoysticks()) return false;
    SDL_Joystick* joy = SDL_JoystickOpen(index);
    if (!joy) return false;
    // Axis range -32768..32767 as the 0..65535 range of the desktop's joystick calls.
    out.x = SDL_JoystickGetAxis(joy, 0) + 32768;
    out.y = SDL_JoystickGetAxis(joy, 1) + 32768;
    SDL_JoystickClose(joy);
    return true;
}

}  // namespace plat
