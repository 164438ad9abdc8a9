// The vsync edition: paced by the display's vertical blank alone.
#include "layouts/layout.h"

extern const int FRAME_LIMITER = 0;
extern const FrameGate* const gFrameGate = nullptr;
