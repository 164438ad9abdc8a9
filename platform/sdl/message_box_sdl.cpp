// The error box of the SDL backend: SDL's message box, and the same text on standard error.
#include <SDL.h>

#include <cstdio>

#include "platform/sdl/sdl_window.h"
#include "platform/system.h"

namespace plat {

int MessageBox(WindowHandle owner, const char* text, const char* caption, unsigned) {
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption ? caption : "", text ? text : "",
                                 sdl::NativeWindow(owner)) != 0) {
        std::fprintf(stderr, "(the message box could not be shown: %s)\n", SDL_GetError());
    }
    return 1;
}

// No system beep sound here: the terminal's bell stands in for it.
void MessageBeep(unsigned) {
    std::fputc('\a', stderr);
    std::fflush(stderr);
}

}  // namespace plat
