// Clocks of the SDL backend, from the monotonic clock.
#include <SDL.h>
#include <time.h>

#include "platform/system.h"

namespace plat {
namespace {
uint64_t MonotonicMicroseconds() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u;
}
}  // namespace

uint32_t TimeGetTime() { return static_cast<uint32_t>(MonotonicMicroseconds() / 1000u); }
uint32_t GetTickCount() { return TimeGetTime(); }
void Sleep(uint32_t ms) {
    timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0) {
    }
}
bool QueryPerformanceFrequency(int64_t& out) {
    out = 1000000;
    return true;
}
bool QueryPerformanceCounter(int64_t& out) {
    out = static_cast<int64_t>(MonotonicMicroseconds());
    return true;
}
// Linux schedules sleeps to well under a millisecond already; the period requests are kept for their pairing.
bool TimeBeginPeriod(uint32_t) { return true; }
bool TimeEndPeriod(uint32_t) { return true; }
bool TimeGetDevCaps(uint32_t& minPeriod, uint32_t& maxPeriod) {
    minPeriod = 1;
    maxPeriod = 1000000;
    return true;
}

}  // namespace plat
