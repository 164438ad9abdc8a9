#pragma once
// Drawing device, surfaces and clipper of the platform layer.

namespace plat {

class DirectDraw {
public:
    // Brings the desktop's own surface to the front so that a message box shows in full screen.
    bool FlipToGDISurface();
};

}  // namespace plat
