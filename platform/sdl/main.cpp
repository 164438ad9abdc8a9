// Program entry of the deliverables: starts SDL and runs the game's WinMain.
#include <SDL.h>

#include "engine/shell.h"
#include "platform/window.h"

int main(int, char**) {
    // From here on SDL turns SIGINT and SIGTERM into its quit event, which the window takes
    // as a press of its close button: the game shuts down as it always does and ends with 0.
    // (A signal the shell set to be ignored, as for a job started with & in a script, stays so.)
    SDL_Init(SDL_INIT_EVENTS);
    const int status = WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal);
    SDL_Quit();
    return status;
}
