#pragma once
// What each backend (sdl/, headless/) supplies to the shared drawing code of the
// platform layer: the screen's format, the display, the present and the
// vertical-blank wait. Not for use outside platform/.
#include "platform/ddraw.h"

namespace plat::drawbackend {

// True when the named drawing call is to fail now (the headless backend fails calls on request).
bool Fails(const char* call);
// The pixel format of the screen and so of every surface.
PixelFormat ScreenFormat();
// Whether the one drawing device reports 3-D capabilities.
bool DeviceHas3D();
HResult SetCooperativeLevel(WindowHandle window, unsigned flags);
HResult SetDisplayMode(int width, int height, int bitsPerPixel);
void RestoreDisplayMode();
// Size of the primary surface's own pixels.
void PrimarySize(int& width, int& height);
// The Blt of srcRect of src onto dst of the primary surface.
HResult Present(Surface& primary, const Rect& dst, const Surface& src, const Rect& srcRect);
HResult WaitForVerticalBlank();
void FlipToGDISurface();
// The device was released: the backend drops what it made for it.
void DeviceReleased();

}  // namespace plat::drawbackend
