// The drawing device, software surfaces with a pitch, the clipper, and the blits.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/draw_backend.h"
#include "platform/gdi_internal.h"

namespace plat {
namespace {

// Rows are padded past the pixels they hold, so that code which assumes
// pitch == width x bytes per pixel shows its fault on every surface.
constexpr int kRowPadding = 16;

uint32_t gPresentCount = 0;

bool Inside(const Rect& r, int width, int height) {
    return r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom && r.right <= width &&
           r.bottom <= height;
}

Rect Whole(const Surface& s) { return Rect{0, 0, s.Width(), s.Height()}; }

// Copies a w x h block of pixels, rows in the order that is safe when both lie in one surface.
void CopyRows(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h) {
    const int bpp = dst.BytesPerPixel();
    const bool upward = &dst == &src && dy > sy;
    for (int i = 0; i < h; ++i) {
        const int row = upward ? h - 1 - i : i;
        std::memmove(dst.Row(dy + row) + dx * bpp, src.Row(sy + row) + sx * bpp, static_cast<size_t>(w) * bpp);
    }
}

// Fills a rectangle that lies inside the surface with one pixel value, row by row.
template <typename Pixel>
void FillRows(Surface& s, const Rect& r, uint32_t value) {
    const Pixel pixel = static_cast<Pixel>(value);
    for (int y = r.top; y < r.bottom; ++y) {
        Pixel* row = reinterpret_cast<Pixel*>(s.Row(y)) + r.left;
        std::fill(row, row + (r.right - r.left), pixel);
    }
}

// Copies n bytes (n >= 2) between blocks that do not overlap. A sprite's opaque runs are mostly
// a few pixels long: those are copied inline, as two fixed-size copies that may overlap each
// other, both read into registers before either is written; only long runs call the library's copy.
template <typename Word>
inline void CopyTwoWords(uint8_t* d, const uint8_t* s, size_t n) {
    Word head, tail;
    std::memcpy(&head, s, sizeof head);
    std::memcpy(&tail, s + n - sizeof tail, sizeof tail);
    std::memcpy(d, &head, sizeof head);
    std::memcpy(d + n - sizeof tail, &tail, sizeof tail);
}
// The same with chunks of Count 16-byte vectors, kept in registers.
typedef unsigned char Vec16 __attribute__((vector_size(16)));
template <int Count>
inline void CopyTwoVectorChunks(uint8_t* d, const uint8_t* s, size_t n) {
    constexpr size_t kChunk = 16 * Count;
    Vec16 head[Count], tail[Count];
    for (int i = 0; i < Count; ++i) {
        std::memcpy(&head[i], s + 16 * i, 16);
        std::memcpy(&tail[i], s + n - kChunk + 16 * i, 16);
    }
    for (int i = 0; i < Count; ++i) {
        std::memcpy(d + 16 * i, &head[i], 16);
        std::memcpy(d + n - kChunk + 16 * i, &tail[i], 16);
    }
}
inline void CopyRun(uint8_t* d, const uint8_t* s, size_t n) {
    if (n <= 4) CopyTwoWords<uint16_t>(d, s, n);
    else if (n <= 8) CopyTwoWords<uint32_t>(d, s, n);
    else if (n <= 16) CopyTwoWords<uint64_t>(d, s, n);
    else if (n <= 32) CopyTwoVectorChunks<1>(d, s, n);
    else if (n <= 64) CopyTwoVectorChunks<2>(d, s, n);
    else std::memcpy(d, s, n);
}

// The keyed copy's row loops, on plain pointers only: the copies write through byte pointers,
// which would otherwise make the compiler read the surfaces' fields again after each run.
// src and dst point at the first row's column 0; shift is the target offset of a source
// column's byte within the row; runs[rowRuns[r]] up to runs[rowRuns[r + 1]] are row r's runs.
// Whole rows read their pixels from the packed opaque pixels, in order, from src.
template <typename Pixel, typename Run>
void CopyWholeRows(uint8_t* dst, ptrdiff_t dstPitch, const uint8_t* src, const Run* runs, const uint32_t* rowRuns,
                   int h, ptrdiff_t shift) {
    const Run* run = runs + rowRuns[0];
    for (int row = 0; row < h; ++row, dst += dstPitch) {
        const Run* const end = runs + rowRuns[row + 1];
        for (; run != end; ++run) {
            const ptrdiff_t at = run->start * static_cast<ptrdiff_t>(sizeof(Pixel));
            const size_t n = run->length * sizeof(Pixel);
            CopyRun(dst + (shift + at), src, n);
            src += n;
        }
    }
}

// As CopyWholeRows, for the columns left to right - 1 only (the runs of a row are in order).
template <typename Pixel, typename Run>
void CopyRowsBetween(uint8_t* dst, ptrdiff_t dstPitch, const uint8_t* src, ptrdiff_t srcPitch, const Run* runs,
                     const uint32_t* rowRuns, int h, ptrdiff_t shift, int left, int right) {
    for (int row = 0; row < h; ++row, src += srcPitch, dst += dstPitch) {
        const Run* const end = runs + rowRuns[row + 1];
        for (const Run* run = runs + rowRuns[row]; run != end && run->start < right; ++run) {
            const int from = run->start > left ? run->start : left;
            const int to = run->start + run->length < right ? run->start + run->length : right;
            const ptrdiff_t at = from * static_cast<ptrdiff_t>(sizeof(Pixel));
            if (from < to) CopyRun(dst + (shift + at), src + at, (to - from) * sizeof(Pixel));
        }
    }
}

// Nearest-neighbour copy from one rectangle onto another of any size.
void CopyStretched(Surface& dst, const Rect& d, const Surface& src, const Rect& s) {
    const int dw = d.right - d.left, dh = d.bottom - d.top;
    const int sw = s.right - s.left, sh = s.bottom - s.top;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    if (dw == sw && dh == sh) {
        CopyRows(dst, d.left, d.top, src, s.left, s.top, dw, dh);
        return;
    }
    for (int y = 0; y < dh; ++y) {
        const int sy = s.top + static_cast<int>(static_cast<int64_t>(y) * sh / dh);
        for (int x = 0; x < dw; ++x) {
            const int sx = s.left + static_cast<int>(static_cast<int64_t>(x) * sw / dw);
            dst.SetPixelAt(d.left + x, d.top + y, src.PixelAt(sx, sy));
        }
    }
}

}  // namespace

// ---------------------------------------------------------------- Surface

Surface::Surface(int width, int height, unsigned caps, const PixelFormat& format)
    : width_(width), height_(height), caps_(caps), format_(format) {
    const int bytes = static_cast<int>(format.bitCount / 8);
    pitch_ = ((width * bytes + 15) & ~15) + kRowPadding;
    pixels_ = new (std::nothrow) uint8_t[static_cast<size_t>(pitch_) * (height > 0 ? height : 1)]();
}

Surface::~Surface() { delete[] pixels_; }

uint32_t Surface::PixelAt(int x, int y) const {
    const uint8_t* p = Row(y) + x * BytesPerPixel();
    if (format_.bitCount == 16) {
        uint16_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Surface::SetPixelAt(int x, int y, uint32_t value) {
    uint8_t* p = Row(y) + x * BytesPerPixel();  // Row forgets the opaque runs
    if (format_.bitCount == 16) {
        const uint16_t v = static_cast<uint16_t>(value);
        std::memcpy(p, &v, sizeof v);
    } else {
        std::memcpy(p, &value, sizeof value);
    }
}

void Surface::FindOpaqueRuns() {
    // Found again (the pixels changed): room for the most runs the surface can hold, taken
    // once, so that no later find allocates.
    if (!rowRuns_.empty()) {
        runs_.reserve(static_cast<size_t>((width_ + 1) / 2) * height_);
        opaque_.reserve(static_cast<size_t>(width_) * height_ * BytesPerPixel());
    }
    rowRuns_.assign(static_cast<size_t>(height_) + 1, 0);
    rowOpaque_.assign(static_cast<size_t>(height_) + 1, 0);
    runs_.clear();
    opaque_.clear();
    if (format_.bitCount == 16) FindOpaqueRunsOf<uint16_t>();
    else FindOpaqueRunsOf<uint32_t>();
    rowRuns_[height_] = static_cast<uint32_t>(runs_.size());
    rowOpaque_[height_] = static_cast<uint32_t>(opaque_.size());
    spansValid_ = true;
}

template <typename Pixel>
void Surface::FindOpaqueRunsOf() {
    const uint32_t span = key_.high - key_.low;
    const auto opaque = [&](Pixel p) { return static_cast<uint32_t>(p - key_.low) > span; };
    for (int y = 0; y < height_; ++y) {
        rowRuns_[y] = static_cast<uint32_t>(runs_.size());
        rowOpaque_[y] = static_cast<uint32_t>(opaque_.size());
        const uint8_t* bytes = pixels_ + static_cast<ptrdiff_t>(y) * pitch_;
        const Pixel* row = reinterpret_cast<const Pixel*>(bytes);
        int x = 0;
        while (x < width_) {
            while (x < width_ && !opaque(row[x])) ++x;
            const int start = x;
            while (x < width_ && opaque(row[x])) ++x;
            if (x > start) {
                runs_.push_back({static_cast<uint16_t>(start), static_cast<uint16_t>(x - start)});
                opaque_.insert(opaque_.end(), bytes + start * sizeof(Pixel), bytes + x * sizeof(Pixel));
            }
        }
    }
}

// Copies the w x h block of src at (sx, sy) to (x, y), run by run, leaving the key's pixels out.
template <typename Pixel>
void Surface::CopyOpaqueRuns(int x, int y, const Surface& src, int sx, int sy, int w, int h) {
    const ptrdiff_t srcPitch = src.pitch_, dstPitch = pitch_;
    const uint8_t* s = src.pixels_ + sy * srcPitch;
    // The target row, moved so that a source column's offset lands on its target pixel; the
    // offset is added to each run's own offset, so no pointer is formed outside the row.
    const ptrdiff_t shift = static_cast<ptrdiff_t>(x - sx) * static_cast<ptrdiff_t>(sizeof(Pixel));
    uint8_t* d = pixels_ + y * dstPitch;
    const OpaqueRun* const runs = src.runs_.data();
    const uint32_t* const rowRuns = src.rowRuns_.data() + sy;
    if (sx == 0 && w == src.width_)
        CopyWholeRows<Pixel>(d, dstPitch, src.opaque_.data() + src.rowOpaque_[sy], runs, rowRuns, h, shift);
    else
        CopyRowsBetween<Pixel>(d, dstPitch, s, srcPitch, runs, rowRuns, h, shift, sx, sx + w);
}

// A keyed blit of a surface onto itself: the source block is read before anything is written.
void Surface::CopyKeyedWithinSurface(int x, int y, const Rect& s, int w, int h) {
    std::vector<uint32_t> block(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) block[static_cast<size_t>(row) * w + col] = PixelAt(s.left + col, s.top + row);
    }
    const uint32_t span = key_.high - key_.low;
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const uint32_t p = block[static_cast<size_t>(row) * w + col];
            if (p - key_.low > span) SetPixelAt(x + col, y + row, p);
        }
    }
}

uint32_t PresentCount() { return gPresentCount; }

HResult Surface::Blt(const Rect* dst, Surface* src, const Rect* srcRect, unsigned flags, const BltFx* fx) {
    if (drawbackend::Fails("Blt")) return dd::Generic;
    if (lost_ || (src && src->lost_)) return dd::SurfaceLost;
    if (Busy() || (src && src != this && src->Busy())) return dd::SurfaceBusy;
    const Rect d = dst ? *dst : Whole(*this);
    if (flags & ddblt::ColorFill) {
        if (!fx) return dd::InvalidParams;
        if (!Inside(d, width_, height_)) return dd::InvalidRect;
        if (format_.bitCount == 16) FillRows<uint16_t>(*this, d, fx->fillColor);
        else FillRows<uint32_t>(*this, d, fx->fillColor);
        return dd::Ok;
    }
    if (!src) return dd::InvalidParams;
    const Rect s = srcRect ? *srcRect : Whole(*src);
    if (!Inside(s, src->width_, src->height_)) return dd::InvalidRect;
    if (caps_ & ddscaps::PrimarySurface) {
        ++gPresentCount;
        return drawbackend::Present(*this, d, *src, s);
    }
    if (!Inside(d, width_, height_)) return dd::InvalidRect;
    CopyStretched(*this, d, *src, s);
    return dd::Ok;
}

HResult Surface::BltFast(int x, int y, Surface* src, const Rect* srcRect, unsigned flags) {
    if (drawbackend::Fails("BltFast")) return dd::Generic;
    if (!src) return dd::InvalidParams;
    if (lost_ || src->lost_) return dd::SurfaceLost;
    if (Busy() || (src != this && src->Busy())) return dd::SurfaceBusy;
    const Rect s = srcRect ? *srcRect : Whole(*src);
    if (!Inside(s, src->width_, src->height_)) return dd::InvalidRect;
    const int w = s.right - s.left, h = s.bottom - s.top;
    if (x < 0 || y < 0 || x + w > width_ || y + h > height_) return dd::InvalidRect;
    if (w == 0 || h == 0) return dd::Ok;
    if ((flags & ddbltfast::SrcColorKey) && src->hasKey_ && src == this) {
        CopyKeyedWithinSurface(x, y, s, w, h);
    } else if ((flags & ddbltfast::SrcColorKey) && src->hasKey_) {
        if (!src->spansValid_) src->FindOpaqueRuns();
        spansValid_ = false;
        if (format_.bitCount == 16) CopyOpaqueRuns<uint16_t>(x, y, *src, s.left, s.top, w, h);
        else CopyOpaqueRuns<uint32_t>(x, y, *src, s.left, s.top, w, h);
    } else {
        CopyRows(*this, x, y, *src, s.left, s.top, w, h);
    }
    return dd::Ok;
}

HResult Surface::Lock(const Rect* rect, SurfaceDesc* out, unsigned flags) {
    if (drawbackend::Fails("Lock")) return dd::Generic;
    if (!out) return dd::InvalidParams;
    if (lost_) return dd::SurfaceLost;
    if (Busy()) return dd::SurfaceBusy;
    const Rect r = rect ? *rect : Whole(*this);
    if (!Inside(r, width_, height_)) return dd::InvalidRect;
    locked_ = true;
    if (!(flags & ddlock::ReadOnly)) spansValid_ = false;   // the pixels may be written
    out->width = width_;
    out->height = height_;
    out->caps = caps_;
    out->pitch = pitch_;
    out->pixelFormat = format_;
    out->surface = pixels_ + static_cast<ptrdiff_t>(r.top) * pitch_ + r.left * BytesPerPixel();
    return dd::Ok;
}

HResult Surface::Unlock(const Rect*) {
    if (!locked_) return dd::NotLocked;
    locked_ = false;
    RefreshOpaqueRuns();
    return dd::Ok;
}

HResult Surface::GetDC(DeviceContext** out) {
    if (!out) return dd::InvalidParams;
    *out = nullptr;
    if (drawbackend::Fails("GetDC")) return dd::Generic;
    if (lost_) return dd::SurfaceLost;
    if (Busy()) return dd::SurfaceBusy;
    auto* dc = new DeviceContext;
    dc->kind = DeviceContext::Kind::Surface;
    dc->surface = this;
    dcOut_ = true;
    spansValid_ = false;
    *out = dc;
    return dd::Ok;
}

HResult Surface::ReleaseDC(DeviceContext* dc) {
    if (!dc || dc->surface != this || !dcOut_) return dd::InvalidParams;
    dcOut_ = false;
    delete dc;
    RefreshOpaqueRuns();
    return dd::Ok;
}

HResult Surface::SetColorKey(unsigned flags, const ColorKey* key) {
    if (drawbackend::Fails("SetColorKey")) return dd::Generic;
    if (!(flags & ddckey::SrcBlt)) return dd::InvalidParams;
    hasKey_ = key != nullptr;
    if (key) key_ = *key;
    spansValid_ = false;
    RefreshOpaqueRuns();
    return dd::Ok;
}

HResult Surface::GetPixelFormat(PixelFormat* out) {
    if (drawbackend::Fails("GetPixelFormat")) return dd::Generic;
    if (!out) return dd::InvalidParams;
    *out = format_;
    return dd::Ok;
}

HResult Surface::GetSurfaceDesc(SurfaceDesc* out) {
    if (!out) return dd::InvalidParams;
    out->width = width_;
    out->height = height_;
    out->caps = caps_;
    out->pitch = pitch_;
    out->surface = nullptr;
    out->pixelFormat = format_;
    return dd::Ok;
}

HResult Surface::IsLost() { return lost_ ? dd::SurfaceLost : dd::Ok; }

HResult Surface::Restore() {
    if (drawbackend::Fails("Restore")) return dd::Generic;
    if (lost_) {
        lost_ = false;
        spansValid_ = false;
        // What a restored surface holds is undefined; a visible pattern shows a missing reload.
        std::memset(pixels_, 0x5A, static_cast<size_t>(pitch_) * (height_ > 0 ? height_ : 1));
        RefreshOpaqueRuns();
    }
    return dd::Ok;
}

HResult Surface::SetClipper(Clipper* clipper) {
    if (drawbackend::Fails("SetClipper")) return dd::Generic;
    clipper_ = clipper;
    return dd::Ok;
}

void Surface::Release() { delete this; }

// ---------------------------------------------------------------- Clipper

HResult Clipper::SetHWnd(unsigned, WindowHandle window) {
    if (drawbackend::Fails("SetHWnd")) return dd::Generic;
    if (!window) return dd::InvalidParams;
    window_ = window;
    return dd::Ok;
}

void Clipper::Release() { delete this; }

// ---------------------------------------------------------------- DirectDraw

HResult DirectDraw::GetCaps(DeviceCaps* driver, DeviceCaps* emulation) {
    if (drawbackend::Fails("GetCaps")) return dd::Generic;
    if (driver) {
        driver->caps = has3D_ ? ddcaps::ThreeD : 0;
        driver->surfaceCaps = ddscaps::PrimarySurface | ddscaps::OffscreenPlain | ddscaps::SystemMemory |
                              (has3D_ ? ddscaps::ThreeDDevice : 0);
    }
    if (emulation) {
        emulation->caps = 0;
        emulation->surfaceCaps = ddscaps::PrimarySurface | ddscaps::OffscreenPlain | ddscaps::SystemMemory;
    }
    return dd::Ok;
}

HResult DirectDraw::SetCooperativeLevel(WindowHandle window, unsigned flags) {
    if (drawbackend::Fails("SetCooperativeLevel")) return dd::Generic;
    const bool exclusive = (flags & ddscl::Exclusive) != 0;
    if (exclusive != ((flags & ddscl::FullScreen) != 0)) return dd::InvalidParams;
    if (exclusive && !window) return dd::InvalidParams;
    const HResult hr = drawbackend::SetCooperativeLevel(window, flags);
    if (hr == dd::Ok) level_ = flags;
    return hr;
}

HResult DirectDraw::SetDisplayMode(int width, int height, int bitsPerPixel) {
    if (drawbackend::Fails("SetDisplayMode")) return dd::Generic;
    if (!(level_ & ddscl::Exclusive) || width <= 0 || height <= 0) return dd::InvalidParams;
    if (static_cast<uint32_t>(bitsPerPixel) != drawbackend::ScreenFormat().bitCount) return dd::InvalidParams;
    return drawbackend::SetDisplayMode(width, height, bitsPerPixel);
}

HResult DirectDraw::RestoreDisplayMode() {
    drawbackend::RestoreDisplayMode();
    return dd::Ok;
}

HResult DirectDraw::CreateSurface(const SurfaceDesc& desc, Surface** out) {
    if (!out) return dd::InvalidParams;
    *out = nullptr;
    if (drawbackend::Fails("CreateSurface")) return dd::Generic;
    int width = desc.width, height = desc.height;
    if (desc.caps & ddscaps::PrimarySurface) {
        drawbackend::PrimarySize(width, height);
    } else if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        return dd::InvalidParams;
    }
    auto* surface = new (std::nothrow) Surface(width, height, desc.caps, drawbackend::ScreenFormat());
    if (!surface || !surface->pixels_) {
        delete surface;
        return dd::Generic;
    }
    *out = surface;
    return dd::Ok;
}

HResult DirectDraw::CreateClipper(unsigned, Clipper** out) {
    if (!out) return dd::InvalidParams;
    *out = nullptr;
    if (drawbackend::Fails("CreateClipper")) return dd::Generic;
    *out = new Clipper;
    return dd::Ok;
}

HResult DirectDraw::WaitForVerticalBlank(unsigned flags) {
    if (drawbackend::Fails("WaitForVerticalBlank")) return dd::Generic;
    if (flags != ddwaitvb::BlockBegin) {
        std::fprintf(stderr, "WaitForVerticalBlank: only the wait for the start of the blank is offered\n");
        return dd::InvalidParams;
    }
    return drawbackend::WaitForVerticalBlank();
}

HResult DirectDraw::FlipToGDISurface() {
    drawbackend::FlipToGDISurface();
    return dd::Ok;
}

void DirectDraw::Release() {
    drawbackend::DeviceReleased();
    delete this;
}

HResult DirectDrawEnumerate(EnumDevicesCallback callback, void* context) {
    if (drawbackend::Fails("DirectDrawEnumerate")) return dd::Generic;
    if (!callback) return dd::InvalidParams;
    const DeviceId device{0};
    callback(&device, "Software display", "display", context);
    return dd::Ok;
}

HResult DirectDrawCreate(const DeviceId* device, DirectDraw** out) {
    if (!out) return dd::InvalidParams;
    *out = nullptr;
    if (drawbackend::Fails("DirectDrawCreate")) return dd::NoDevice;
    if (device && device->index != 0) return dd::NoDevice;
    *out = new DirectDraw(drawbackend::DeviceHas3D());
    return dd::Ok;
}

}  // namespace plat
