// Fixed-rate frame limiter: picks the best clock once, then tells the main loop
// on each pass whether the next scene frame is due. The test never sleeps.
#include "limiter/frame_limiter.h"

#include <cstdlib>

#include "engine/draw.h"
#include "engine/shell.h"
#include "platform/system.h"

// Settles the clock once, in SetFrameRate. It uses the performance counter when the platform
// reports a frequency, otherwise milliseconds from TimeGetTime when the timer can tick below 10
// ms, or from GetTickCount. gFrameReference and gFramePeriod are in that clock's units, while
// gLimiterLastMs keeps plain milliseconds for the frame length handed to the game.
// StartFrameLimiter runs during static initialisation: it sets 60 frames, turns vsync off and sets
// a 1 ms timer period that is released at exit.
int gUsePerformanceCounter = 0;
int gUseTimeGetTime = 0;
int64_t gFrameRate = 0;
int64_t gFramePeriod = 0;
int64_t gFrameReference = 0;
uint32_t gLimiterLastMs = 0;
int gLimiterEnabled = 0;

namespace {

int64_t gCounterFrequency = 0;

// Millisecond readings, taken as 64-bit values with the upper half 0.
int64_t MillisecondClock() {
    return static_cast<int64_t>(gUseTimeGetTime ? plat::TimeGetTime() : plat::GetTickCount());
}

int64_t LimiterClock() {
    if (gUsePerformanceCounter) {
        int64_t counter = 0;
        plat::QueryPerformanceCounter(counter);
        return counter;
    }
    return MillisecondClock();
}

// Runs before the program's entry point.
[[maybe_unused]] const int kStarted = (StartFrameLimiter(), 1);

}  // namespace

void StartFrameLimiter() {
    plat::TimeBeginPeriod(1);
    engSystem::SetFrameRate(60);
    gLimiterEnabled = 1;
    engDraw::SetVSync(0);
    std::atexit(StopFrameLimiter);
}

void StopFrameLimiter() { plat::TimeEndPeriod(1); }

void RebaseFrameLimiter() {
    gFrameReference = LimiterClock();
    gLimiterLastMs = static_cast<uint32_t>(MillisecondClock());
}

int engSystem::SetFrameRate(int framesPerSecond) {
    gFrameRate = framesPerSecond;
    uint32_t minPeriod = 0, maxPeriod = 0;
    gUseTimeGetTime = plat::TimeGetDevCaps(minPeriod, maxPeriod) && minPeriod < 10 ? 1 : 0;
    int64_t frequency = 0;
    if (plat::QueryPerformanceFrequency(frequency)) {
        gCounterFrequency = frequency;
        gUsePerformanceCounter = 1;
        // At a 10 MHz counter one frame is 10,000,000 / 60 = 166,666 ticks; on the millisecond
        // path 1000 / 60 truncates to 16 ms.
        gFramePeriod = gFrameRate > 0 ? frequency / gFrameRate : 0;
        plat::QueryPerformanceCounter(gFrameReference);
    } else {
        gUsePerformanceCounter = 0;
        gFramePeriod = gFrameRate > 0 ? 1000 / gFrameRate : 0;
        gFrameReference = MillisecondClock();
    }
    gLimiterLastMs = static_cast<uint32_t>(MillisecondClock());
    return 1;
}

int engSystem::IsFrameDue() {
    const int64_t now = LimiterClock();
    const int64_t elapsed = now - gFrameReference;
    // The clock went backwards: measure again from now, and with the limiter on this pass shows no
    // frame.
    if (elapsed < 0) {
        gFrameReference = now;
        if (gLimiterEnabled) return 0;
    }
    if (gLimiterEnabled && elapsed < gFramePeriod) return 0;
    gFrameReference = now;
    const uint32_t ms = static_cast<uint32_t>(MillisecondClock());
    // Unsigned subtraction keeps the length right across a 32-bit wrap of the millisecond clock;
    // long stalls are capped below.
    gFrameSeconds = static_cast<float>(ms - gLimiterLastMs) / 1000.0f;
    if (gFrameSeconds > kMaxFrameSeconds) gFrameSeconds = kMaxFrameSeconds;
    gLimiterLastMs = static_cast<uint32_t>(MillisecondClock());
    return 1;
}

uint32_t MicrosecondsToDueFrame() {
    if (!gLimiterEnabled) return 0;
    const int64_t elapsed = LimiterClock() - gFrameReference;
    if (elapsed < 0 || elapsed >= gFramePeriod) return 0;
    const int64_t left = gFramePeriod - elapsed;
    if (!gUsePerformanceCounter) return static_cast<uint32_t>(left * 1000);
    // Rounds up: 1,000 ticks left at 3,000,000 Hz give 334 microseconds, not 333.
    return static_cast<uint32_t>((left * 1000000 + gCounterFrequency - 1) / gCounterFrequency);
}
