#pragma once
// Whether the game can show itself: a display that shows windows, before anything is locked.

namespace plat::sdl {

// Starts SDL's video. True when it runs on a driver that shows windows, or on one the user named
// in SDL_VIDEODRIVER; otherwise writes one line on standard error naming the display that could
// not be opened, stops the video again and answers false.
bool OpenDisplayOrSayWhy();

}  // namespace plat::sdl
