// Headless drawing backend: the screen is pixels in memory, the vertical-blank
// wait moves the test's clock by one frame period, and any call can fail on request.
#include <algorithm>
#include <cstring>
#include <map>

#include "platform/backend.h"
#include "platform/draw_backend.h"
#include "platform/headless/control.h"
#include "platform/headless/draw_control.h"

namespace plat {
namespace headless {
namespace {

ScreenFormat gFormat = ScreenFormat::Rgb565;
bool gHas3D = false;
uint32_t gFramePeriod = 16;
int gWaits = 0;
int gPresents = 0;
int gGdiFlips = 0;
int gModeWidth = 0, gModeHeight = 0;
Surface* gPrimary = nullptr;
// Maps a call's name to how many more calls succeed before one fails; the entry is erased when it
// fires. The transparent comparator lets Fails look up a plain C string.
std::map<std::string, int, std::less<>> gFailAfter;

}  // namespace

void SetScreenFormat(ScreenFormat format) { gFormat = format; }
PixelFormat ScreenPixelFormat() {
    switch (gFormat) {
    case ScreenFormat::Rgb555: return PixelFormat{16, 0x7C00, 0x03E0, 0x001F};
    case ScreenFormat::Xrgb8888: return PixelFormat{32, 0x00FF0000, 0x0000FF00, 0x000000FF};
    // 5-6-5 leaves the switch and takes the shared return below, which is also what any other
    // value gets.
    case ScreenFormat::Rgb565: break;
    }
    return PixelFormat{16, 0xF800, 0x07E0, 0x001F};
}
void SetDeviceHas3D(bool has3D) { gHas3D = has3D; }
void SetFramePeriod(uint32_t milliseconds) { gFramePeriod = milliseconds; }
int VerticalBlankWaits() { return gWaits; }
int Presents() { return gPresents; }
const Surface* PrimaryPixels() { return gPrimary; }
bool DisplayMode(int& width, int& height) {
    width = gModeWidth;
    height = gModeHeight;
    // A width of 0 means no display mode is in force; RestoreDisplayMode sets it back to 0.
    return gModeWidth > 0;
}
int GdiSurfaceFlips() { return gGdiFlips; }
// n = 1 stores 0, so the next Fails call for this name fires.
void FailNthCall(const std::string& name, int n) { gFailAfter[name] = n - 1; }

}  // namespace headless

namespace drawbackend {

// Nth-call counts are checked before ShouldFail's failures, and a call that fires here does not
// reach ShouldFail. Example: FailNthCall("Blt", 3) stores 2; calls one and two lower it to 1 and
// then 0 and succeed; call three finds 0, erases the entry and fails.
bool Fails(const char* call) {
    if (headless::gFailAfter.empty()) return headless::ShouldFail(call);
    auto it = headless::gFailAfter.find(call);
    if (it != headless::gFailAfter.end()) {
        if (it->second == 0) {
            headless::gFailAfter.erase(it);
            return true;
        }
        --it->second;
    }
    return headless::ShouldFail(call);
}

PixelFormat ScreenFormat() { return headless::ScreenPixelFormat(); }
bool DeviceHas3D() { return headless::gHas3D; }

HResult SetCooperativeLevel(WindowHandle, unsigned) { return dd::Ok; }

HResult SetDisplayMode(int width, int height, int) {
    headless::gModeWidth = width;
    headless::gModeHeight = height;
    headless::Record("SetDisplayMode " + std::to_string(width) + "x" + std::to_string(height));
    return dd::Ok;
}

void RestoreDisplayMode() {
    headless::gModeWidth = headless::gModeHeight = 0;
    headless::Record("RestoreDisplayMode");
}

// Size order: the display mode in full screen, then the main window's client area, then 360 by 600
// when neither exists.
void PrimarySize(int& width, int& height) {
    if (headless::gModeWidth > 0) {
        width = headless::gModeWidth;
        height = headless::gModeHeight;
    } else if (Window* w = MainWindow()) {
        width = w->client.right - w->client.left;
        height = w->client.bottom - w->client.top;
    } else {
        width = 360;
        height = 600;
    }
}

HResult Present(Surface& primary, const Rect& dst, const Surface& src, const Rect& srcRect) {
    // PrimaryPixels returns this surface until DeviceReleased clears it.
    headless::gPrimary = &primary;
    ++headless::gPresents;
    // The primary's pixels are the client area: desktop positions are taken relative to it.
    int originX = 0, originY = 0;
    // Only a windowed present is offset. In full screen the primary covers the desktop from 0,0.
    if (Window* w = MainWindow(); w && headless::gModeWidth == 0) {
        originX = w->client.left;
        originY = w->client.top;
    }
    const int dw = dst.right - dst.left, dh = dst.bottom - dst.top;
    const int sw = srcRect.right - srcRect.left, sh = srcRect.bottom - srcRect.top;
    // An empty rectangle still counts as a present but copies nothing.
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return dd::Ok;
    // The columns that land on the primary's pixels.
    const int left = dst.left - originX;
    // Clips the columns to the primary. Example: primary width 100, left -10, dw 50 gives first 10
    // and last 50, so target columns 0 to 39 are written.
    const int first = std::max(0, -left), last = std::min(dw, primary.Width() - left);
    if (first >= last) return dd::Ok;
    // Unscaled rows in the primary's own format are copied whole.
    const bool rowCopy = dw == sw && &primary != &src && primary.Format().bitCount == src.Format().bitCount;
    const int bpp = primary.BytesPerPixel();
    for (int y = 0; y < dh; ++y) {
        const int ty = dst.top - originY + y;
        if (ty < 0 || ty >= primary.Height()) continue;
        // Nearest-row scaling: with sh 100 and dh 200, each source row is used twice.
        const int sy = srcRect.top + y * sh / dh;
        if (rowCopy) {
            std::memcpy(primary.Row(ty) + (left + first) * bpp, src.Row(sy) + (srcRect.left + first) * bpp,
                        static_cast<size_t>(last - first) * bpp);
            continue;
        }
        for (int x = first; x < last; ++x) primary.SetPixelAt(left + x, ty, src.PixelAt(srcRect.left + x * sw / dw, sy));
    }
    return dd::Ok;
}

HResult WaitForVerticalBlank() {
    ++headless::gWaits;
    // This is the only place where drawing moves the test's clock.
    headless::AdvanceTime(headless::gFramePeriod);
    return dd::Ok;
}

void FlipToGDISurface() { ++headless::gGdiFlips; }

// Clears the primary so PrimaryPixels does not point at a released surface.
void DeviceReleased() { headless::gPrimary = nullptr; }

}  // namespace drawbackend
}  // namespace plat
