#pragma once
// The device context as the shared drawing code of the layer sees it. Not for use outside platform/.
#include "platform/gdi.h"

namespace plat {

class DeviceContext {
public:
    enum class Kind { Surface, Memory, Window };
    Kind kind = Kind::Memory;
    Surface* surface = nullptr;   // Kind::Surface: the surface drawn into
    Bitmap* bitmap = nullptr;     // Kind::Memory: the selected bitmap
    Font* font = nullptr;
    ColorRef textColor = Rgb(0, 0, 0);
    ColorRef bkColor = Rgb(255, 255, 255);
    BkMode bkMode = BkMode::Opaque;
};

// Pixels of a bitmap as 0x00RRGGBB, row by row from the top, no padding.
const uint32_t* BitmapPixels(const Bitmap* bitmap, int& width, int& height);

}  // namespace plat
