#pragma once
// For the other parts of the SDL backend: the SDL window behind a platform window.
#include <SDL.h>

#include "platform/window.h"

namespace plat::sdl {

SDL_Window* NativeWindow(WindowHandle window);
// Makes sure SDL's video subsystem is running; false when no display can be opened.
bool EnsureVideo();

}  // namespace plat::sdl
