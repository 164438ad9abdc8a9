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
