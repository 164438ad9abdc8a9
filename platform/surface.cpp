// The drawing device, software surfaces with a pitch, the clipper, and the blits.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/draw_backend.h"
#include "platform/gdi_internal.h"
#include "platform/keyed_copy.h"

namespace plat {
namespace {

// Rows are padded past the pixels they hold, so that code which assumes
// pitch == width x bytes per pixel shows its fault on every surface.
constexpr int kRowPadding = 16;

// Counts the blits that reach the primary surface, each handed to the backend's Present;
// PresentCount reads it.
uint32_t gPresentCount = 0;

// Empty rectangles pass (left == right or top == bottom), but a reversed or outlying one fails; on
// 800x600, {0,0,800,600} is inside and {0,0,801,600} is not.
bool Inside(const Rect& r, int width, int height) {
    return r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom && r.right <= width &&
           r.bottom <= height;
}

Rect Whole(const Surface& s) { return Rect{0, 0, s.Width(), s.Height()}; }

// Copies a w x h block of pixels, rows in the order that is safe when both lie in one surface.
void CopyRows(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h) {
    const int bpp = dst.BytesPerPixel();
    // When both blocks lie in one surface and the target is lower, rows go bottom first: copying a
    // block one row down top first would overwrite source row 1 before it is read. memmove covers
    // overlap within a row.
    const bool upward = &dst == &src && dy > sy;
    for (int i = 0; i < h; ++i) {
        const int row = upward ? h - 1 - i : i;
        std::memmove(dst.Row(dy + row) + dx * bpp, src.Row(sy + row) + sx * bpp, static_cast<size_t>(w) * bpp);
    }
}

// Fills a rectangle that lies inside the surface with one pixel value, row by row.
template <typename Pixel>
void FillRows(Surface& s, const Rect& r, uint32_t value) {
    // The fill value is cut to the pixel's width, so a 16-bit surface keeps only the low 16 bits
    // of fillColor.
    const Pixel pixel = static_cast<Pixel>(value);
    for (int y = r.top; y < r.bottom; ++y) {
        Pixel* row = reinterpret_cast<Pixel*>(s.Row(y)) + r.left;
        std::fill(row, row + (r.right - r.left), pixel);
    }
}

// Nearest-neighbour copy from one rectangle onto another of any size.
void CopyStretched(Surface& dst, const Rect& d, const Surface& src, const Rect& s) {
    const int dw = d.right - d.left, dh = d.bottom - d.top;
    const int sw = s.right - s.left, sh = s.bottom - s.top;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    // Equal sizes take the plain row copy, which also handles overlap within one surface.
    if (dw == sw && dh == sh) {
        CopyRows(dst, d.left, d.top, src, s.left, s.top, dw, dh);
        return;
    }
    for (int y = 0; y < dh; ++y) {
        // Source row = y x sh / dh, rounded down, with 64-bit products against overflow; sh = 2
        // and dh = 4 give rows 0, 0, 1, 1 for y = 0..3.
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
    // The row's bytes are rounded up to 16, then padded: a 16-bit width of 10 needs 20 bytes,
    // rounds to 32 and adds 16 for a pitch of 48.
    pitch_ = ((width * bytes + 15) & ~15) + kRowPadding;
    // Black to start with. calloc leaves memory fresh from the system as it comes (already
    // zero) instead of clearing it again, which a start-up of a few hundred pictures feels.
    pixels_ = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(pitch_) * (height > 0 ? height : 1), 1));
}

// Frees the block taken in the constructor; a null pixels_ from a failed calloc is fine for free.
Surface::~Surface() { std::free(pixels_); }

uint32_t Surface::PixelAt(int x, int y) const {
    // memcpy reads the pixel without assuming the address is aligned for its type.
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
    // Each table has height + 1 entries: entry height is an end marker, so row y's runs are
    // [rowRuns_[y], rowRuns_[y + 1]) and its packed bytes [rowOpaque_[y], rowOpaque_[y + 1]).
    rowRuns_.assign(static_cast<size_t>(height_) + 1, 0);
    rowOpaque_.assign(static_cast<size_t>(height_) + 1, 0);
    runs_.clear();
    opaque_.clear();
    if (format_.bitCount == 16) FindOpaqueRunsOf<uint16_t>();
    else FindOpaqueRunsOf<uint32_t>();
    rowRuns_[height_] = static_cast<uint32_t>(runs_.size());
    rowOpaque_[height_] = static_cast<uint32_t>(opaque_.size());
    FindFirstRunOfEachBlock();
    spansValid_ = true;
}

template <typename Pixel>
void Surface::FindOpaqueRunsOf() {
    // The key is the inclusive range low..high. Unsigned wrap-around makes one comparison suffice:
    // with low 0x10 and high 0x20, pixel 0x18 gives 8, not above the span 16, so it is keyed out;
    // pixel 0x08 wraps to a huge value and counts as opaque.
    const uint32_t span = key_.high - key_.low;
    const auto opaque = [&](Pixel p) { return static_cast<uint32_t>(p - key_.low) > span; };
    for (int y = 0; y < height_; ++y) {
        rowRuns_[y] = static_cast<uint32_t>(runs_.size());
        rowOpaque_[y] = static_cast<uint32_t>(opaque_.size());
        const uint8_t* bytes = pixels_ + static_cast<ptrdiff_t>(y) * pitch_;
        const Pixel* row = reinterpret_cast<const Pixel*>(bytes);
        int x = 0;
        // Alternates between skipping keyed pixels and collecting opaque ones, so each run holds
        // one maximal opaque stretch of the row.
        while (x < width_) {
            while (x < width_ && !opaque(row[x])) ++x;
            const int start = x;
            while (x < width_ && opaque(row[x])) ++x;
            if (x > start) {
                // Start and length fit 16 bits because CreateSurface limits widths to 16384; the
                // run's pixels are also appended to opaque_, rows packed one after another without
                // padding.
                runs_.push_back({static_cast<uint16_t>(start), static_cast<uint16_t>(x - start)});
                opaque_.insert(opaque_.end(), bytes + start * sizeof(Pixel), bytes + x * sizeof(Pixel));
            }
        }
    }
}

// For each row and block of columns, the row's first run that ends inside or after the block
// (counted from the row's first run; a row has at most width / 2 + 1 runs, which 16 bits hold).
void Surface::FindFirstRunOfEachBlock() {
    // Entries are laid out row by row, blocks per row each, at y x blocks + b.
    const int blocks = keyed::BlocksPerRow(width_);
    firstRun_.assign(static_cast<size_t>(blocks) * height_, 0);
    for (int y = 0; y < height_; ++y) {
        const uint32_t first = rowRuns_[y], end = rowRuns_[y + 1];
        uint32_t i = first;
        // i is not reset between blocks: runs are in column order, so one pass over a row serves
        // all its blocks.
        for (int b = 0; b < blocks; ++b) {
            const int column = b * keyed::kColumnsPerBlock;
            while (i < end && runs_[i].start + runs_[i].length <= column) ++i;
            // Stored relative to the row's first run, which keeps the value within 16 bits.
            firstRun_[static_cast<size_t>(y) * blocks + b] = static_cast<uint16_t>(i - first);
        }
    }
}

// Copies the w x h block of src at (sx, sy) to (x, y), run by run, leaving the key's pixels out.
void Surface::CopyOpaqueRuns(int x, int y, const Surface& src, int sx, int sy, int w, int h) {
    keyed::Job job{};
    job.dst = pixels_ + static_cast<ptrdiff_t>(y) * pitch_;
    job.dstPitch = pitch_;
    // The shift turns a pixel count into bytes: 1 for 2-byte pixels, 2 for 4-byte ones.
    job.pixelShift = BytesPerPixel() == 2 ? 1 : 2;
    // The target row, moved so that a source column's offset lands on its target pixel.
    job.shift = static_cast<ptrdiff_t>(x - sx) << job.pixelShift;
    job.h = h;
    job.runs = src.runs_.data();
    job.rowRuns = src.rowRuns_.data() + sy;
    job.left = sx;
    job.right = sx + w;
    // A block starting at column 0 is copied from the packed opaque bytes; whole-width blocks need
    // no clipping on the right.
    if (sx == 0) {
        job.packed = src.opaque_.data() + src.rowOpaque_[sy];
        job.rowPacked = src.rowOpaque_.data() + sy;
        if (w == src.width_) keyed::CopyWholeRows(job);
        else keyed::CopyFromLeftEdge(job);
        return;
    }
    // Other blocks read straight from the source pixels, using firstRun_ to skip the runs that end
    // left of sx.
    job.src = src.pixels_ + static_cast<ptrdiff_t>(sy) * src.pitch_;
    job.srcPitch = src.pitch_;
    job.blocksPerRow = keyed::BlocksPerRow(src.width_);
    job.firstRun = src.firstRun_.data() + static_cast<size_t>(sy) * job.blocksPerRow;
    keyed::CopyColumns(job);
}

// A keyed blit of a surface onto itself: the source block is read before anything is written.
void Surface::CopyKeyedWithinSurface(int x, int y, const Rect& s, int w, int h) {
    // Every source pixel is read into a temporary block first, since an overlapping target would
    // otherwise feed already written pixels back into later reads.
    std::vector<uint32_t> block(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) block[static_cast<size_t>(row) * w + col] = PixelAt(s.left + col, s.top + row);
    }
    const uint32_t span = key_.high - key_.low;
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const uint32_t p = block[static_cast<size_t>(row) * w + col];
            // Same key test as the run finder: only pixels outside low..high are written.
            if (p - key_.low > span) SetPixelAt(x + col, y + row, p);
        }
    }
}

uint32_t PresentCount() { return gPresentCount; }

// Checks run in order: the backend's failure hook, lost surfaces, then busy ones; the first that
// applies gives the result.
HResult Surface::Blt(const Rect* dst, Surface* src, const Rect* srcRect, unsigned flags, const BltFx* fx) {
    if (drawbackend::Fails("Blt")) return dd::Generic;
    if (lost_ || (src && src->lost_)) return dd::SurfaceLost;
    if (Busy() || (src && src != this && src->Busy())) return dd::SurfaceBusy;
    const Rect d = dst ? *dst : Whole(*this);
    // A colour fill needs fx and an in-bounds target and never looks at src.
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
    // A blit onto the primary goes to the backend without checking d against this surface's own
    // size.
    if (caps_ & ddscaps::PrimarySurface) {
        ++gPresentCount;
        return drawbackend::Present(*this, d, *src, s);
    }
    if (!Inside(d, width_, height_)) return dd::InvalidRect;
    // Other blits are stretched by nearest neighbour; of the flags, only ColorFill is looked at
    // here.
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
    // BltFast never stretches: the unchanged source size must fit at (x, y); an empty block then
    // does nothing.
    if (x < 0 || y < 0 || x + w > width_ || y + h > height_) return dd::InvalidRect;
    if (w == 0 || h == 0) return dd::Ok;
    if ((flags & ddbltfast::SrcColorKey) && src->hasKey_ && src == this) {
        CopyKeyedWithinSurface(x, y, s, w, h);
    } else if ((flags & ddbltfast::SrcColorKey) && src->hasKey_) {
        // Runs are found lazily, on the first keyed blit after the source's pixels or key change;
        // the target's own runs go stale because its pixels are written.
        if (!src->spansValid_) src->FindOpaqueRuns();
        spansValid_ = false;
        CopyOpaqueRuns(x, y, *src, s.left, s.top, w, h);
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
    // Read-only locks keep the runs, since the pixels cannot change through them.
    if (!(flags & ddlock::ReadOnly)) spansValid_ = false;   // the pixels may be written
    out->width = width_;
    out->height = height_;
    out->caps = caps_;
    out->pitch = pitch_;
    out->pixelFormat = format_;
    // The pointer starts at the rectangle's top-left pixel, but rows still step by the whole
    // surface's pitch.
    out->surface = pixels_ + static_cast<ptrdiff_t>(r.top) * pitch_ + r.left * BytesPerPixel();
    return dd::Ok;
}

HResult Surface::Unlock(const Rect*) {
    if (!locked_) return dd::NotLocked;
    locked_ = false;
    // The rectangle is ignored; the runs are refreshed once the lock ends, as after a DC or a key
    // change.
    RefreshOpaqueRuns();
    return dd::Ok;
}

HResult Surface::GetDC(DeviceContext** out) {
    if (!out) return dd::InvalidParams;
    *out = nullptr;
    if (drawbackend::Fails("GetDC")) return dd::Generic;
    if (lost_) return dd::SurfaceLost;
    if (Busy()) return dd::SurfaceBusy;
    // The DC belongs to the caller until ReleaseDC, which deletes it; while dcOut_ is set the
    // pixels may change, so the runs are dropped.
    auto* dc = new DeviceContext;
    dc->kind = DeviceContext::Kind::Surface;
    dc->surface = this;
    dcOut_ = true;
    spansValid_ = false;
    *out = dc;
    return dd::Ok;
}

HResult Surface::ReleaseDC(DeviceContext* dc) {
    // Only the DC this surface handed out, and only while it is out, is taken back.
    if (!dc || dc->surface != this || !dcOut_) return dd::InvalidParams;
    dcOut_ = false;
    delete dc;
    RefreshOpaqueRuns();
    return dd::Ok;
}

HResult Surface::SetColorKey(unsigned flags, const ColorKey* key) {
    if (drawbackend::Fails("SetColorKey")) return dd::Generic;
    if (!(flags & ddckey::SrcBlt)) return dd::InvalidParams;
    // A null key removes keying but keeps the previous range in key_; only source keys are
    // accepted.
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
    // No pixel pointer is given here; only Lock hands one out.
    out->surface = nullptr;
    out->pixelFormat = format_;
    return dd::Ok;
}

HResult Surface::IsLost() { return lost_ ? dd::SurfaceLost : dd::Ok; }

HResult Surface::Restore() {
    if (drawbackend::Fails("Restore")) return dd::Generic;
    // Only a lost surface is touched; restoring a surface that is not lost keeps its pixels.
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

// The surface deletes itself, so it must come from CreateSurface's new and must not be used
// afterwards.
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
    // Exclusive and FullScreen must be set together or not at all, and exclusive mode needs a
    // window; level_ changes only when the backend accepts.
    if (exclusive != ((flags & ddscl::FullScreen) != 0)) return dd::InvalidParams;
    if (exclusive && !window) return dd::InvalidParams;
    const HResult hr = drawbackend::SetCooperativeLevel(window, flags);
    if (hr == dd::Ok) level_ = flags;
    return hr;
}

HResult DirectDraw::SetDisplayMode(int width, int height, int bitsPerPixel) {
    if (drawbackend::Fails("SetDisplayMode")) return dd::Generic;
    // A display mode can be set only after an exclusive cooperative level.
    if (!(level_ & ddscl::Exclusive) || width <= 0 || height <= 0) return dd::InvalidParams;
    // The depth must match the backend's screen format, 16 bits in the SDL backend, so every
    // surface shares one pixel size.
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
    // The primary takes its size from the backend whatever the description asks; others must be
    // 1..16384 on each side, the limit that keeps run starts and lengths within 16 bits.
    if (desc.caps & ddscaps::PrimarySurface) {
        drawbackend::PrimarySize(width, height);
    } else if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        return dd::InvalidParams;
    }
    auto* surface = new (std::nothrow) Surface(width, height, desc.caps, drawbackend::ScreenFormat());
    // Both a failed new and a failed pixel allocation end as Generic, with nothing left allocated.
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
    // Only BlockBegin is accepted; any other flag value is refused with a line on standard error.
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
    // The backend drops its renderer and texture before the device goes, so a later device starts
    // them afresh.
    drawbackend::DeviceReleased();
    delete this;
}

HResult DirectDrawEnumerate(EnumDevicesCallback callback, void* context) {
    if (drawbackend::Fails("DirectDrawEnumerate")) return dd::Generic;
    if (!callback) return dd::InvalidParams;
    const DeviceId device{0};
    // Exactly one device, index 0, is offered to the callback.
    callback(&device, "Software display", "display", context);
    return dd::Ok;
}

HResult DirectDrawCreate(const DeviceId* device, DirectDraw** out) {
    if (!out) return dd::InvalidParams;
    *out = nullptr;
    if (drawbackend::Fails("DirectDrawCreate")) return dd::NoDevice;
    // A null device or index 0 is accepted; the device is told whether the backend has 3D.
    if (device && device->index != 0) return dd::NoDevice;
    *out = new DirectDraw(drawbackend::DeviceHas3D());
    return dd::Ok;
}

}  // namespace plat
