#pragma once
// Device contexts over surfaces, bitmaps read from BMP files, pixel get and set,
// the 1:1 or stretched bitmap copy, and TrueType text.
#include <cstddef>
#include <cstdint>

#include "platform/ddraw.h"
#include "platform/window.h"

namespace plat {

// A colour as red in the low byte, green in the next and blue in the third.
using ColorRef = uint32_t;
constexpr ColorRef Rgb(int r, int g, int b) {
    return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr ColorRef ClrInvalid = 0xFFFFFFFFu;

class DeviceContext;
class Bitmap;
class Font;

// Bitmaps. Without lr::LoadFromFile the name is one of the program's bitmap resources
// (resource type "#2", each a complete BMP file image).
enum class ImageType { Bitmap };
namespace lr {
constexpr unsigned CreateDibSection = 0x1, LoadFromFile = 0x2;
}
Bitmap* LoadImage(const void* module, const char* name, ImageType type, int cx, int cy, unsigned flags);
// Reads a BMP file image in memory (every common form); null for anything that is not a readable bitmap.
Bitmap* LoadBitmapFromMemory(const void* data, size_t size);

struct BitmapInfo {
    int width = 0;
    int height = 0;
    int bitsPixel = 0;
};
bool GetObject(Bitmap* bitmap, BitmapInfo* out);
bool DeleteObject(Bitmap* bitmap);

// Device contexts. A memory context draws from the bitmap selected into it.
DeviceContext* CreateCompatibleDC(DeviceContext* like);
bool DeleteDC(DeviceContext* dc);
Bitmap* SelectObject(DeviceContext* dc, Bitmap* bitmap);
Font* SelectObject(DeviceContext* dc, Font* font);
// The window's own context, for the desktop's properties.
DeviceContext* GetDC(WindowHandle window);
int ReleaseDC(WindowHandle window, DeviceContext* dc);

enum class DevCap { BitsPixel };
int GetDeviceCaps(DeviceContext* dc, DevCap what);

enum class Rop { SrcCopy };
// Copies the source rectangle onto the destination rectangle, scaling to fit.
bool StretchBlt(DeviceContext* dst, int x, int y, int width, int height, DeviceContext* src, int srcX, int srcY,
                int srcWidth, int srcHeight, Rop rop);
// ClrInvalid outside the surface.
ColorRef GetPixel(DeviceContext* dc, int x, int y);
// Returns the colour actually stored (the nearest the surface can hold), ClrInvalid outside it.
ColorRef SetPixel(DeviceContext* dc, int x, int y, ColorRef colour);

// Text.
struct LogFont {
    int height = 0;        // cell height in pixels
    int width = 0;         // 0: the font's own aspect
    int escapement = 0;    // tenths of a degree
    int orientation = 0;
    int weight = 0;        // 0 default, 400 normal, 700 bold
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    char faceName[32] = {};
};
constexpr uint8_t kShiftJisCharset = 128;
Font* CreateFontIndirect(const LogFont* logFont);
bool DeleteObject(Font* font);

enum class BkMode { Transparent = 1, Opaque = 2 };
ColorRef SetTextColor(DeviceContext* dc, ColorRef colour);
ColorRef SetBkColor(DeviceContext* dc, ColorRef colour);
BkMode SetBkMode(DeviceContext* dc, BkMode mode);
// Draws length bytes of UTF-8 text with the cell's top-left corner at (x, y).
bool TextOut(DeviceContext* dc, int x, int y, const char* text, int length);

// For the layer and tests: pixel values of a surface's format from a colour and back.
uint32_t ColorToPixel(const PixelFormat& format, ColorRef colour);
ColorRef PixelToColor(const PixelFormat& format, uint32_t pixel);

}  // namespace plat
