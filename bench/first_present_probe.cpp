// Preloaded into a deliverable by first_present.sh: at the first SDL_RenderPresent
// it writes, once, on standard error, the nanoseconds since the moment given in
// SHOOTER_PROBE_T0 (CLOCK_REALTIME nanoseconds, taken by the script just before it
// starts the program), then passes the call on to SDL.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

extern "C" void SDL_RenderPresent(void* renderer) {
    static bool reported = false;
    using Present = void (*)(void*);
    static Present next = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (next) next(renderer);
    if (reported) return;
    reported = true;
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    const char* start = std::getenv("SHOOTER_PROBE_T0");
    if (start) std::fprintf(stderr, "first present after %.1f ms\n", static_cast<double>(ns - std::atoll(start)) / 1e6);
}
