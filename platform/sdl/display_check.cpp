// The display check of the deliverables. Where no display answers, SDL falls back to drivers
// that show nothing (offscreen, dummy): a game started there would run unseen for ever.
#include "platform/sdl/display_check.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace plat::sdl {
namespace {

bool ShowsNothing(const char* driver) {
    return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
}

// Whether the user chose the drivers: SDL then tries only those that SDL_VIDEODRIVER names.
bool UserChoseTheDriver() {
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return named && *named;
}

// "DISPLAY is not set" or "DISPLAY=:5", and the Wayland display where one is named.
void DescribeDisplays(char* out, size_t size) {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const int n = x && *x ? std::snprintf(out, size, "DISPLAY=%s", x) : std::snprintf(out, size, "DISPLAY is not set");
    if (wayland && *wayland && n >= 0 && static_cast<size_t>(n) < size)
        std::snprintf(out + n, size - static_cast<size_t>(n), ", WAYLAND_DISPLAY=%s", wayland);
}

}  // namespace

bool OpenDisplayOrSayWhy() {
    char displays[512];
    DescribeDisplays(displays, sizeof displays);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "display: no display could be opened (%s): %s; the game cannot show its window and ends\n",
                     displays, SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && ShowsNothing(driver) && !UserChoseTheDriver()) {
        std::fprintf(stderr, "display: no display could be opened (%s); the game cannot show its window and ends\n",
                     displays);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

}  // namespace plat::sdl
