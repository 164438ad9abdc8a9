#pragma once
// Fixed-rate frame limiter of the 60-frames edition.
#include <cstdint>

#include "engine/system.h"

extern int gUsePerformanceCounter;
extern int gUseTimeGetTime;
extern int64_t gFrameRate;
extern int64_t gFramePeriod;
extern int64_t gFrameReference;
extern uint32_t gLimiterLastMs;
extern int gLimiterEnabled;

void StartFrameLimiter();
void StopFrameLimiter();
// Restarts the measurement from now, so that time spent inactive is not one long frame.
void RebaseFrameLimiter();
// Microseconds until the next frame is due, rounded up; 0 when it is due now (or the clock
// went back, which the due test sorts out). Reads the clock and changes nothing.
uint32_t MicrosecondsToDueFrame();
