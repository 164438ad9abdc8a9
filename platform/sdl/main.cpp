// Program entry of the deliverables: starts SDL and runs the game's WinMain.
#include <SDL.h>

#include "engine/shell.h"
#include "platform/window.h"

int main(int, char**) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Init(0);
    const int status = WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal);
    SDL_Quit();
    return status;
}
