// Bitmap loading: any bytes as a BMP file, read and copied into a surface the
// way the engine loads a picture. A bad file must be a failed load, never a crash.
#include <cstddef>
#include <cstdint>

#include "engine/draw.h"
#include "platform/gdi.h"

namespace {

plat::DirectDraw* Device() {
    static plat::DirectDraw* device = [] {
        plat::DirectDraw* d = nullptr;
        plat::DirectDrawCreate(nullptr, &d);
        return d;
    }();
    return device;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::Bitmap* bitmap = plat::LoadBitmapFromMemory(data, size);
    if (!bitmap) return 0;
    plat::BitmapInfo info;
    plat::GetObject(bitmap, &info);
    plat::SurfaceDesc desc;
    desc.caps = plat::ddscaps::OffscreenPlain;
    desc.width = info.width;
    desc.height = info.height;
    plat::Surface* surface = nullptr;
    if (Device() && Device()->CreateSurface(desc, &surface) == plat::dd::Ok) {
        engDraw::CopyBitmapToSurface(surface, bitmap, 0, 0, 0, 0);
        engDraw::SetSurfaceColorKey(surface, 0);
        surface->Release();
    }
    plat::DeleteObject(bitmap);
    return 0;
}
