// The 60-frames edition: the fixed-rate frame limiter gates the scene calls.
#include "layouts/layout.h"
#include "limiter/frame_limiter.h"

extern const int FRAME_LIMITER = 1;
static const FrameGate kLimiterGate{&engSystem::IsFrameDue, &RebaseFrameLimiter, &MicrosecondsToDueFrame};
extern const FrameGate* const gFrameGate = &kLimiterGate;
