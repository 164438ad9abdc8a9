#pragma once
// Test controls of the headless drawing backend: the screen's pixel format, the
// frame period of the vertical-blank wait, what was presented, and calls that
// fail on their n-th use.
#include <cstdint>
#include <string>

#include "platform/ddraw.h"

namespace plat::headless {

enum class ScreenFormat { Rgb565, Rgb555, Xrgb8888 };
// Takes effect for surfaces created afterwards (set it before the screen set-up). 5-6-5 unless set.
void SetScreenFormat(ScreenFormat format);
PixelFormat ScreenPixelFormat();
// Whether the drawing device reports 3-D capabilities (it does not unless set).
void SetDeviceHas3D(bool has3D);

// Each vertical-blank wait moves the clock on by this many milliseconds (16 unless set).
void SetFramePeriod(uint32_t milliseconds);
int VerticalBlankWaits();

// Presents so far, and the primary surface they went to: the client area of the window
// (the display mode's size in full screen), so a test reads what the player would see.
int Presents();
const Surface* PrimaryPixels();
// The size recorded by the last SetDisplayMode; false when none is in force.
bool DisplayMode(int& width, int& height);
int GdiSurfaceFlips();

// The named call succeeds n - 1 more times, then fails once (n = 1: the next call fails).
void FailNthCall(const std::string& name, int n);

}  // namespace plat::headless
