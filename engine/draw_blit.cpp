// Sprite blits onto the back surface: the clipped colour-keyed and opaque blits,
// the clear, the screen grab, and the software additive blit of 16-bit screens.
#include <cstring>

#include "engine/draw.h"

int gClipLeft = 0, gClipTop = 0, gClipRight = 0, gClipBottom = 0;
plat::Rect engDraw::gBlitSrcRect;

void engDraw::SetClipRect(int left, int top, int right, int bottom) {
    gClipLeft = left;
    gClipTop = top;
    gClipRight = right;
    gClipBottom = bottom;
}

void engDraw::BlitClipped(int x, int y, int object, unsigned flags) {
    // An index outside the table would read past it; such a call draws nothing.
    if (static_cast<unsigned>(object) >= static_cast<unsigned>(DRAW_OBJECT_COUNT) || !gBackSurface) return;
    const plat::HResult hr = gBackSurface->BltFast(x, y, gDrawObjects[object].surface, &gBlitSrcRect, flags);
    if (hr == plat::dd::SurfaceLost) engDraw::RestoreObjects();
}

plat::HResult engDraw::ClearScreen() {
    if (!gBackSurface) return plat::dd::Generic;  // before the set-up
    plat::BltFx fx;
    fx.fillColor = 0;
    plat::Rect whole{0, 0, gScreenWidth, gScreenHeight};
    return gBackSurface->Blt(&whole, nullptr, nullptr, plat::ddblt::ColorFill | plat::ddblt::Wait, &fx);
}

void engDraw::GrabScreen(int object, int left, int top, int right, int bottom) {
    if (static_cast<unsigned>(object) >= static_cast<unsigned>(DRAW_OBJECT_COUNT)) return;
    plat::Surface* target = gDrawObjects[object].surface;
    if (!target) return;
    plat::Rect rect{left, top, right, bottom};
    if (target->BltFast(0, 0, gBackSurface, &rect, plat::ddbltfast::Wait) == plat::dd::SurfaceLost)
        engDraw::RestoreObjects();
}

int engDraw::PutObjectAdditive(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    int width = srcRight - srcLeft;
    int height = srcBottom - srcTop;
    if (x + width > gClipRight) width = gClipRight - x;
    if (y + height > gClipBottom) height = gClipBottom - y;
    if (x < gClipLeft) {
        width -= gClipLeft - x;
        srcLeft += gClipLeft - x;
        x = gClipLeft;
    }
    if (y < gClipTop) {
        height -= gClipTop - y;
        srcTop += gClipTop - y;
        y = gClipTop;
    }
    if (width < 0 || height < 0) return 1;
    if (static_cast<unsigned>(object) >= static_cast<unsigned>(DRAW_OBJECT_COUNT)) return 0;
    plat::Surface* source = gDrawObjects[object].surface;
    if (!source || !gBackSurface) return 0;  // nothing to lock

    plat::SurfaceDesc src, dst;
    // The picture is only read: its opaque runs for the keyed blits stay valid.
    if (source->Lock(nullptr, &src, plat::ddlock::Wait | plat::ddlock::ReadOnly) != plat::dd::Ok) return 0;
    if (gBackSurface->Lock(nullptr, &dst, plat::ddlock::Wait) != plat::dd::Ok) {
        source->Unlock(nullptr);
        return 0;
    }
    // Only 16-bit pixels can be added through the tables, and only inside both surfaces:
    // a rectangle reaching past the picture or the screen draws nothing.
    const bool drawable = src.pixelFormat.bitCount == 16 && dst.pixelFormat.bitCount == 16 && srcLeft >= 0 &&
                          srcTop >= 0 && srcLeft + width <= src.width && srcTop + height <= src.height && x >= 0 &&
                          y >= 0 && x + width <= dst.width && y + height <= dst.height;
    if (drawable) {
        const int srcRow = src.pitch / 2, dstRow = dst.pitch / 2;
        const auto* s = static_cast<const uint16_t*>(src.surface) + srcTop * srcRow + srcLeft;
        auto* d = static_cast<uint16_t*>(dst.surface) + y * dstRow + x;
        for (int row = 0; row < height; ++row, s += srcRow, d += dstRow) {
            for (int col = 0; col < width; ++col) {
                const uint16_t p = s[col];
                if (p == 0) continue;
                const uint8_t* sc = gPixelComponents[p];
                const uint8_t* dc = gPixelComponents[d[col]];
                d[col] = static_cast<uint16_t>(gBlendAdd[0][0][dc[0]][sc[0]] | gBlendAdd[1][0][dc[1]][sc[1]] |
                                               gBlendAdd[2][0][dc[2]][sc[2]]);
            }
        }
    }
    gBackSurface->Unlock(nullptr);
    source->Unlock(nullptr);
    return 1;
}
