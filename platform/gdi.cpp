// Bitmaps from BMP files (SDL's reader underneath), device contexts over
// surfaces and bitmaps, pixel get and set, and the bitmap copy into a surface.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "platform/draw_backend.h"
#include "platform/gdi_internal.h"
#include "platform/regular_file.h"
#include "platform/resource.h"

namespace plat {

class Bitmap {
public:
    int width = 0;
    int height = 0;
    int bitsPixel = 0;
    std::unique_ptr<uint32_t[]> pixels;  // width x height of 0x00RRGGBB, top row first
};

namespace {

// Pictures larger than this are refused before any pixel memory is taken.
constexpr int32_t kMaxBitmapSide = 8192;
constexpr int64_t kMaxBitmapPixels = 16ll * 1024 * 1024;
constexpr long kMaxBitmapFileBytes = 512l * 1024 * 1024;

// Resource type of bitmaps: a complete BMP file image under the picture's name.
constexpr const char* kBitmapResourceType = "#2";

int32_t ReadLe32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}
int ReadLe16(const uint8_t* p) { return p[0] | (p[1] << 8); }

// The file header's signature and the picture's size, checked before the reader
// allocates anything, so that a damaged header cannot ask for gigabytes: an
// uncompressed picture must have its rows in the file, a run-length one at most
// 256 pixels per byte of the file.
bool PlausibleHeader(const uint8_t* data, size_t size) {
    if (size < 26 || data[0] != 'B' || data[1] != 'M') return false;
    const int32_t infoSize = ReadLe32(data + 14);
    int64_t width, height, bits, compression = 0;
    if (infoSize == 12) {
        width = ReadLe16(data + 18);
        height = ReadLe16(data + 20);
        bits = ReadLe16(data + 24);
    } else {
        if (infoSize < 16 || size < 34) return false;
        width = ReadLe32(data + 18);
        height = ReadLe32(data + 22);
        if (height < 0) height = -height;
        bits = ReadLe16(data + 28);
        compression = ReadLe32(data + 30);
    }
    if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
        width * height > kMaxBitmapPixels || bits <= 0 || bits > 32)
        return false;
    const bool runLength = compression == 1 || compression == 2;
    if (runLength) return width * height <= static_cast<int64_t>(size) * 256;
    const int64_t rowBytes = (width * bits + 31) / 32 * 4;
    return rowBytes * height <= static_cast<int64_t>(size);
}

int Channel(uint32_t value, uint32_t mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const uint32_t max = mask >> shift;
    const uint32_t v = (value & mask) >> shift;
    // Widen to 8 bits by repeating the top bits, as a desktop does when it reads a 16-bit pixel.
    int bits = 0;
    while ((max >> bits) & 1) ++bits;
    if (bits >= 8) return static_cast<int>(v >> (bits - 8));
    uint32_t out = v << (8 - bits);
    out |= out >> bits;
    if (bits < 4) out |= out >> (2 * bits);
    return static_cast<int>(out & 0xFF);
}

uint32_t Place(int value8, uint32_t mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    int bits = 0;
    while ((mask >> (shift + bits)) & 1) ++bits;
    const uint32_t v = bits >= 8 ? static_cast<uint32_t>(value8) << (bits - 8) : static_cast<uint32_t>(value8) >> (8 - bits);
    return (v << shift) & mask;
}

// A bitmap's 0x00RRGGBB pixel in one format, the same value as ColorToPixel gives, with the
// channels' shifts worked out once per picture instead of once per pixel. A channel of at
// most 8 bits in one block of bits is the top bits of its byte moved into place: two shifts
// and the mask, the same for every pixel (so a row converts in vector steps). Other formats
// look each channel's level up in a table.
class PixelMaker {
public:
    explicit PixelMaker(const PixelFormat& f) {
        const uint32_t masks[3] = {f.redMask, f.greenMask, f.blueMask};
        for (int c = 0; c < 3; ++c) {
            const uint32_t mask = masks[c];
            const int from = 16 - 8 * c;   // where the channel's byte sits in 0x00RRGGBB
            int shift = 0, bits = 0;
            while (mask && !((mask >> shift) & 1)) ++shift;
            while (mask && ((mask >> (shift + bits)) & 1)) ++bits;
            shifted_ = shifted_ && mask && bits <= 8 && (mask >> shift) == (1u << bits) - 1;
            const int move = from + 8 - bits - shift;   // bits to move right (left when negative)
            right_[c] = move > 0 ? move : 0;
            left_[c] = move < 0 ? -move : 0;
            mask_[c] = mask;
        }
        // The tables only for the formats that need them (none of the screen formats).
        if (shifted_) return;
        for (int c = 0; c < 3; ++c) {
            for (int level = 0; level < 256; ++level) table_[c][level] = Place(level, mask_[c]);
        }
    }
    bool Shifted() const { return shifted_; }
    uint32_t ByShifts(uint32_t rgb) const {
        return (((rgb >> right_[0]) << left_[0]) & mask_[0]) | (((rgb >> right_[1]) << left_[1]) & mask_[1]) |
               (((rgb >> right_[2]) << left_[2]) & mask_[2]);
    }
    uint32_t ByTables(uint32_t rgb) const {
        return table_[0][(rgb >> 16) & 0xFF] | table_[1][(rgb >> 8) & 0xFF] | table_[2][rgb & 0xFF];
    }

private:
    bool shifted_ = true;
    int right_[3] = {}, left_[3] = {};
    uint32_t mask_[3] = {};
    uint32_t table_[3][256];
};

// Converts count bitmap pixels into a row of Pixel.
template <typename Pixel>
void ConvertRun(Pixel* to, const uint32_t* from, int count, const PixelMaker& pixelOf) {
    if (pixelOf.Shifted()) {
        for (int i = 0; i < count; ++i) to[i] = static_cast<Pixel>(pixelOf.ByShifts(from[i]));
    } else {
        for (int i = 0; i < count; ++i) to[i] = static_cast<Pixel>(pixelOf.ByTables(from[i]));
    }
}

// StretchBlt from a bitmap into a surface of Pixel, row by row: each target row takes its source
// row once; an unscaled copy walks both rows side by side.
template <typename Pixel>
void ConvertBitmapRows(Surface& s, int x, int y, int width, int height, const Bitmap& b, int srcX, int srcY,
                       int srcWidth, int srcHeight) {
    const PixelMaker pixelOf(s.Format());
    const bool unscaled = width == srcWidth;
    // Target columns on the surface and, unscaled, over the bitmap's own columns.
    int first = std::max(0, -x), last = std::min(width, s.Width() - x);
    if (unscaled) {
        first = std::max(first, -srcX);
        last = std::min(last, b.width - srcX);
    }
    if (first >= last) return;
    for (int dy = 0; dy < height; ++dy) {
        const int ty = y + dy;
        if (ty < 0 || ty >= s.Height()) continue;
        const int sy = srcY + static_cast<int>(static_cast<int64_t>(dy) * srcHeight / height);
        if (sy < 0 || sy >= b.height) continue;
        const uint32_t* from = b.pixels.get() + static_cast<size_t>(sy) * b.width;
        Pixel* to = reinterpret_cast<Pixel*>(s.Row(ty));
        if (unscaled) {
            ConvertRun(to + (x + first), from + (srcX + first), last - first, pixelOf);
            continue;
        }
        for (int dx = first; dx < last; ++dx) {
            const int sx = srcX + static_cast<int>(static_cast<int64_t>(dx) * srcWidth / width);
            if (sx < 0 || sx >= b.width) continue;
            to[x + dx] = static_cast<Pixel>(pixelOf.Shifted() ? pixelOf.ByShifts(from[sx]) : pixelOf.ByTables(from[sx]));
        }
    }
}

}  // namespace

uint32_t ColorToPixel(const PixelFormat& f, ColorRef c) {
    return Place(c & 0xFF, f.redMask) | Place((c >> 8) & 0xFF, f.greenMask) | Place((c >> 16) & 0xFF, f.blueMask);
}

ColorRef PixelToColor(const PixelFormat& f, uint32_t pixel) {
    return Rgb(Channel(pixel, f.redMask), Channel(pixel, f.greenMask), Channel(pixel, f.blueMask));
}

const uint32_t* BitmapPixels(const Bitmap* bitmap, int& width, int& height) {
    width = bitmap->width;
    height = bitmap->height;
    return bitmap->pixels.get();
}

// ---------------------------------------------------------------- bitmaps

Bitmap* LoadBitmapFromMemory(const void* data, size_t size) {
    if (!data || !PlausibleHeader(static_cast<const uint8_t*>(data), size) || size > static_cast<size_t>(INT32_MAX))
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return nullptr;
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    if (!loaded) return nullptr;
    auto bitmap = std::make_unique<Bitmap>();
    bitmap->width = loaded->w;
    bitmap->height = loaded->h;
    bitmap->bitsPixel = loaded->format->BitsPerPixel;
    const size_t count = static_cast<size_t>(loaded->w) * loaded->h;
    bitmap->pixels.reset(new (std::nothrow) uint32_t[count]);  // every pixel is written below
    if (!bitmap->pixels) {
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    // Straight into the bitmap, as SDL's conversion of a surface would copy them; a file with
    // a palette goes through a converted surface, which SDL's pixel conversion does not take.
    const bool direct = !SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) &&
                        SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                                          SDL_PIXELFORMAT_RGB888, bitmap->pixels.get(), loaded->w * 4) == 0;
    SDL_Surface* rgb = direct ? nullptr : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (!direct && !rgb) return nullptr;
    if (rgb) {
        SDL_LockSurface(rgb);
        for (int y = 0; y < rgb->h; ++y) {
            const auto* row = reinterpret_cast<const uint8_t*>(rgb->pixels) + static_cast<ptrdiff_t>(y) * rgb->pitch;
            std::memcpy(bitmap->pixels.get() + static_cast<size_t>(y) * rgb->w, row, static_cast<size_t>(rgb->w) * 4);
        }
        SDL_UnlockSurface(rgb);
        SDL_FreeSurface(rgb);
    }
    uint32_t* const pixels = bitmap->pixels.get();
    for (size_t i = 0; i < count; ++i) pixels[i] &= 0x00FFFFFFu;
    return bitmap.release();
}

Bitmap* LoadImage(const void*, const char* name, ImageType, int, int, unsigned flags) {
    if (drawbackend::Fails("LoadImage") || !name) return nullptr;
    if (!(flags & lr::LoadFromFile)) {
        ResourceHandle resource = FindResource(name, kBitmapResourceType);
        if (!resource) return nullptr;
        return LoadBitmapFromMemory(LockResource(LoadResource(resource)), SizeofResource(resource));
    }
    std::FILE* file = OpenRegularFile(name);
    if (!file) return nullptr;
    std::unique_ptr<uint8_t[]> bytes;  // the whole file, read over it (not cleared first)
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
    if (length > 0 && length <= kMaxBitmapFileBytes && std::fseek(file, 0, SEEK_SET) == 0) {
        bytes.reset(new (std::nothrow) uint8_t[static_cast<size_t>(length)]);
        if (bytes && std::fread(bytes.get(), 1, static_cast<size_t>(length), file) != static_cast<size_t>(length))
            bytes.reset();
    }
    std::fclose(file);
    if (!bytes) return nullptr;
    return LoadBitmapFromMemory(bytes.get(), static_cast<size_t>(length));
}

bool GetObject(Bitmap* bitmap, BitmapInfo* out) {
    if (!bitmap || !out) return false;
    out->width = bitmap->width;
    out->height = bitmap->height;
    out->bitsPixel = bitmap->bitsPixel;
    return true;
}

bool DeleteObject(Bitmap* bitmap) {
    delete bitmap;
    return bitmap != nullptr;
}

// ---------------------------------------------------------------- device contexts

DeviceContext* CreateCompatibleDC(DeviceContext*) { return new DeviceContext; }

bool DeleteDC(DeviceContext* dc) {
    if (!dc || dc->kind != DeviceContext::Kind::Memory) return false;
    delete dc;
    return true;
}

Bitmap* SelectObject(DeviceContext* dc, Bitmap* bitmap) {
    if (!dc || dc->kind != DeviceContext::Kind::Memory) return nullptr;
    Bitmap* old = dc->bitmap;
    dc->bitmap = bitmap;
    return old;
}

Font* SelectObject(DeviceContext* dc, Font* font) {
    if (!dc) return nullptr;
    Font* old = dc->font;
    dc->font = font;
    return old;
}

DeviceContext* GetDC(WindowHandle) {
    auto* dc = new DeviceContext;
    dc->kind = DeviceContext::Kind::Window;
    return dc;
}

int ReleaseDC(WindowHandle, DeviceContext* dc) {
    if (!dc || dc->kind != DeviceContext::Kind::Window) return 0;
    delete dc;
    return 1;
}

int GetDeviceCaps(DeviceContext* dc, DevCap) {
    if (dc && dc->surface) return static_cast<int>(dc->surface->Format().bitCount);
    return static_cast<int>(drawbackend::ScreenFormat().bitCount);
}

bool StretchBlt(DeviceContext* dst, int x, int y, int width, int height, DeviceContext* src, int srcX, int srcY,
                int srcWidth, int srcHeight, Rop) {
    if (drawbackend::Fails("StretchBlt")) return false;
    if (!dst || !dst->surface || !src || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return false;
    Surface& s = *dst->surface;
    const PixelFormat& f = s.Format();
    if (src->bitmap) {
        if (f.bitCount == 16) {
            ConvertBitmapRows<uint16_t>(s, x, y, width, height, *src->bitmap, srcX, srcY, srcWidth, srcHeight);
        } else {
            ConvertBitmapRows<uint32_t>(s, x, y, width, height, *src->bitmap, srcX, srcY, srcWidth, srcHeight);
        }
        return true;
    }
    for (int dy = 0; dy < height; ++dy) {
        const int ty = y + dy;
        if (ty < 0 || ty >= s.Height()) continue;
        const int sy = srcY + static_cast<int>(static_cast<int64_t>(dy) * srcHeight / height);
        for (int dx = 0; dx < width; ++dx) {
            const int tx = x + dx;
            if (tx < 0 || tx >= s.Width()) continue;
            const int sx = srcX + static_cast<int>(static_cast<int64_t>(dx) * srcWidth / width);
            if (src->surface) {
                const Surface& from = *src->surface;
                if (sx < 0 || sy < 0 || sx >= from.Width() || sy >= from.Height()) continue;
                s.SetPixelAt(tx, ty, ColorToPixel(f, PixelToColor(from.Format(), from.PixelAt(sx, sy))));
            }
        }
    }
    return true;
}

ColorRef GetPixel(DeviceContext* dc, int x, int y) {
    if (!dc || !dc->surface) return ClrInvalid;
    const Surface& s = *dc->surface;
    if (x < 0 || y < 0 || x >= s.Width() || y >= s.Height()) return ClrInvalid;
    return PixelToColor(s.Format(), s.PixelAt(x, y));
}

ColorRef SetPixel(DeviceContext* dc, int x, int y, ColorRef colour) {
    if (!dc || !dc->surface) return ClrInvalid;
    Surface& s = *dc->surface;
    if (x < 0 || y < 0 || x >= s.Width() || y >= s.Height()) return ClrInvalid;
    const uint32_t pixel = ColorToPixel(s.Format(), colour);
    s.SetPixelAt(x, y, pixel);
    return PixelToColor(s.Format(), pixel);
}

ColorRef SetTextColor(DeviceContext* dc, ColorRef colour) {
    if (!dc) return ClrInvalid;
    const ColorRef old = dc->textColor;
    dc->textColor = colour;
    return old;
}

ColorRef SetBkColor(DeviceContext* dc, ColorRef colour) {
    if (!dc) return ClrInvalid;
    const ColorRef old = dc->bkColor;
    dc->bkColor = colour;
    return old;
}

BkMode SetBkMode(DeviceContext* dc, BkMode mode) {
    if (!dc) return BkMode::Opaque;
    const BkMode old = dc->bkMode;
    dc->bkMode = mode;
    return old;
}

}  // namespace plat
