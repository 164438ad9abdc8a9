// Program entry of the deliverables: starts SDL and runs the game's WinMain.
#include <SDL.h>
#include <dlfcn.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/shell.h"
#include "platform/sdl/display_check.h"
#include "platform/sdl/process_guards.h"
#include "platform/window.h"

namespace {

// The window is made for OpenGL. On a machine without a graphics processor that loads the
// software renderer and its shader compiler, large libraries, while the window is created.
// A helper thread asks the X server for an OpenGL visual on a connection of its own as soon
// as the program starts, so that those libraries load while SDL and the game set up. It makes
// no window and draws nothing; its connection stays open until the program ends, which keeps
// the libraries loaded for the game's window.
class OpenGlWarmUp {
public:
    void Start() {
#if defined(__SANITIZE_ADDRESS__)
        // Checked builds are not for speed, and the OpenGL libraries keep some memory to the end.
        return;
#endif
        const char* display = std::getenv("DISPLAY");
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!display || !*display || (driver && *driver && std::strcmp(driver, "x11") != 0)) return;
        using InitThreads = int (*)();
        auto initThreads = reinterpret_cast<InitThreads>(dlsym(RTLD_DEFAULT, "XInitThreads"));
        open_ = reinterpret_cast<OpenDisplay>(dlsym(RTLD_DEFAULT, "XOpenDisplay"));
        close_ = reinterpret_cast<CloseDisplay>(dlsym(RTLD_DEFAULT, "XCloseDisplay"));
        screen_ = reinterpret_cast<DefaultScreen>(dlsym(RTLD_DEFAULT, "XDefaultScreen"));
        free_ = reinterpret_cast<Free>(dlsym(RTLD_DEFAULT, "XFree"));
        if (!initThreads || !open_ || !close_ || !screen_ || !free_ || !initThreads()) return;
        thread_ = std::thread([this] { Run(); });
    }

    void Finish() {
        if (thread_.joinable()) thread_.join();
        if (display_) close_(display_);
        if (gl_) dlclose(gl_);
    }

private:
    using OpenDisplay = void* (*)(const char*);
    using CloseDisplay = int (*)(void*);
    using DefaultScreen = int (*)(void*);
    using Free = int (*)(void*);
    using ChooseVisual = void* (*)(void*, int, int*);

    void Run() {
        gl_ = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!gl_) return;
        auto choose = reinterpret_cast<ChooseVisual>(dlsym(gl_, "glXChooseVisual"));
        if (!choose) return;
        display_ = open_(nullptr);
        if (!display_) return;
        int attributes[] = {4 /* GLX_RGBA */, 5 /* GLX_DOUBLEBUFFER */, 0};
        if (void* visual = choose(display_, screen_(display_), attributes)) free_(visual);
    }

    std::thread thread_;
    void* gl_ = nullptr;
    void* display_ = nullptr;
    OpenDisplay open_ = nullptr;
    CloseDisplay close_ = nullptr;
    DefaultScreen screen_ = nullptr;
    Free free_ = nullptr;
};

}  // namespace

int main(int, char**) {
    plat::sdl::OpenClosedStandardDescriptors();
    plat::sdl::InstallSignalHandlers();
    // Loading the pictures allocates and frees blocks of hundreds of kilobytes, one after the
    // other. By default the C library maps blocks that large afresh each time and hands the free
    // top of its heap back at once, so each picture would fault in new zero-filled pages. With
    // both limits raised, blocks up to 32 MB come from the heap and freed pages are reused.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    OpenGlWarmUp warmUp;
    warmUp.Start();
    // The end signals are the game's own (above): SDL is not to take them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Init(SDL_INIT_EVENTS);
    // A game that cannot show itself says so and ends, before it takes the single-instance
    // lock, so that it never stands in the way of a copy that can.
    int status = 1;
    if (plat::sdl::OpenDisplayOrSayWhy()) status = WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal);
    SDL_Quit();
    warmUp.Finish();
    return status;
}
