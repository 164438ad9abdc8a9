// Program entry of the deliverables: starts SDL and runs the game's WinMain.
#include <SDL.h>
#include <malloc.h>

#include "engine/shell.h"
#include "platform/window.h"

int main(int, char**) {
    // Loading the pictures allocates and frees blocks of hundreds of kilobytes, one after the
    // other. By default the C library maps blocks that large afresh each time and hands the free
    // top of its heap back at once, so each picture would fault in new zero-filled pages. With
    // both limits raised, blocks up to 32 MB come from the heap and freed pages are reused.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    // From here on SDL turns SIGINT and SIGTERM into its quit event, which the window takes
    // as a press of its close button: the game shuts down as it always does and ends with 0.
    // (A signal the shell set to be ignored, as for a job started with & in a script, stays so.)
    SDL_Init(SDL_INIT_EVENTS);
    const int status = WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal);
    SDL_Quit();
    return status;
}
