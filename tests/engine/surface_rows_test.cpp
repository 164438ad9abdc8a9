// The surfaces' whole-row paths (colour fill, keyed blit by opaque runs, headless
// present, bitmap conversion) against plain pixel-by-pixel references kept here,
// in each screen format: same inputs, every pixel compared.
#include "platform/keyed_copy.h"
#include "tests/engine/draw_fixture.h"

using namespace drawtest;

namespace {

struct Format {
    const char* name;
    hl::ScreenFormat format;
};
const Format kFormats[] = {
    {"5-6-5", hl::ScreenFormat::Rgb565},
    {"5-5-5", hl::ScreenFormat::Rgb555},
    {"32-bit", hl::ScreenFormat::Xrgb8888},
};

// The device and its surfaces in one format, released at the end of the test.
class Device {
public:
    explicit Device(hl::ScreenFormat format) {
        hl::SetScreenFormat(format);
        EXPECT_EQ(plat::DirectDrawCreate(nullptr, &dd_), plat::dd::Ok);
    }
    ~Device() {
        for (plat::Surface* s : surfaces_) s->Release();
        if (dd_) dd_->Release();
        hl::SetScreenFormat(hl::ScreenFormat::Rgb565);
    }
    plat::Surface* Make(int width, int height, unsigned caps = plat::ddscaps::OffscreenPlain) {
        plat::SurfaceDesc desc;
        desc.caps = caps;
        desc.width = width;
        desc.height = height;
        plat::Surface* s = nullptr;
        EXPECT_EQ(dd_->CreateSurface(desc, &s), plat::dd::Ok);
        if (s) surfaces_.push_back(s);
        return s;
    }

private:
    plat::DirectDraw* dd_ = nullptr;
    std::vector<plat::Surface*> surfaces_;
};

// A pixel value that fits the format, different at every spot and seed.
uint32_t Noise(const plat::Surface& s, int x, int y, uint32_t seed) {
    uint32_t v = (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(y) * 19349663u) ^ (seed * 83492791u);
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    return s.Format().bitCount == 16 ? v & 0xFFFF : v & 0x00FFFFFF;
}

void Paint(plat::Surface& s, uint32_t seed) {
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) s.SetPixelAt(x, y, Noise(s, x, y, seed));
    }
}

std::vector<uint32_t> Pixels(const plat::Surface& s) {
    std::vector<uint32_t> out;
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) out.push_back(s.PixelAt(x, y));
    }
    return out;
}

// The first pixel where two pictures of one surface size differ, or "" when none does.
std::string FirstDifference(const plat::Surface& s, const std::vector<uint32_t>& got,
                            const std::vector<uint32_t>& want) {
    for (size_t i = 0; i < want.size(); ++i) {
        if (got[i] != want[i]) {
            return "at " + std::to_string(i % s.Width()) + "," + std::to_string(i / s.Width()) + ": " +
                   std::to_string(got[i]) + " instead of " + std::to_string(want[i]);
        }
    }
    return "";
}

// The value a pixel-sized store keeps of v.
uint32_t Stored(const plat::Surface& s, uint32_t v) { return s.Format().bitCount == 16 ? v & 0xFFFF : v; }

}  // namespace

TEST(SurfaceRows, ColourFillFillsExactlyItsRectangle) {
    const plat::Rect rects[] = {{0, 0, 37, 11}, {3, 2, 30, 9}, {36, 0, 37, 11}, {0, 10, 37, 11}, {5, 5, 5, 9}};
    for (const Format& f : kFormats) {
        Device device(f.format);
        plat::Surface* s = device.Make(37, 11);
        ASSERT_NE(s, nullptr);
        for (const plat::Rect& r : rects) {
            SCOPED_TRACE(::testing::Message() << f.name << " rect " << r.left << "," << r.top << "," << r.right
                                              << "," << r.bottom);
            Paint(*s, 1);
            std::vector<uint32_t> want = Pixels(*s);
            const uint32_t value = 0x12345678u;
            for (int y = r.top; y < r.bottom; ++y) {
                for (int x = r.left; x < r.right; ++x) want[static_cast<size_t>(y) * 37 + x] = Stored(*s, value);
            }
            plat::BltFx fx;
            fx.fillColor = value;
            plat::Rect rect = r;
            ASSERT_EQ(s->Blt(&rect, nullptr, nullptr, plat::ddblt::ColorFill, &fx), plat::dd::Ok);
            EXPECT_EQ(FirstDifference(*s, Pixels(*s), want), "");
        }
    }
}

namespace {

// Rows of a keyed picture 40 wide, as opaque (1) and key (0) pixels: runs touching both row
// ends, single-pixel runs, a row of key only, a whole opaque row, runs of lengths 1 to 8, and
// long runs crossing the 16- and 32-byte sizes of the short copies.
const char* const kKeyRows[] = {
    "1100000000000000000000000000000000000011",
    "1010101010101010101010101010101010101010",
    "0000000000000000000000000000000000000000",
    "1111111111111111111111111111111111111111",
    "1011011101111011111011111101111111011111",
    "0111111111111111111111111111111100111110",
    "0101010101010101010101010101010101010101",
};
constexpr int kKeyWidth = 40;
constexpr int kKeyHeight = sizeof kKeyRows / sizeof kKeyRows[0];

// The pixel-by-pixel keyed copy: every pixel of the block outside [low, high] is copied.
void ReferenceKeyedBlit(std::vector<uint32_t>& dst, int dstWidth, int x, int y, const plat::Surface& src,
                        const plat::Rect& r, const plat::ColorKey& key) {
    for (int row = r.top; row < r.bottom; ++row) {
        for (int col = r.left; col < r.right; ++col) {
            const uint32_t p = src.PixelAt(col, row);
            if (p - key.low > key.high - key.low)
                dst[static_cast<size_t>(y + row - r.top) * dstWidth + x + col - r.left] = p;
        }
    }
}

// Paints the picture: key pixels take values from low to high in turn, the others noise
// outside the key.
void PaintKeyed(plat::Surface& s, const plat::ColorKey& key, uint32_t seed) {
    for (int y = 0; y < kKeyHeight; ++y) {
        for (int x = 0; x < kKeyWidth; ++x) {
            uint32_t v = key.low + static_cast<uint32_t>(x + y) % (key.high - key.low + 1);
            if (kKeyRows[y][x] == '1') {
                v = Noise(s, x, y, seed);
                while (v - key.low <= key.high - key.low) v = Stored(s, v + 0x1234);
            }
            s.SetPixelAt(x, y, v);
        }
    }
}

}  // namespace

TEST(SurfaceRows, KeyedBlitCopiesEveryOpaqueRunAndNothingElse) {
    struct Case {
        int x, y;
        plat::Rect source;
    };
    const Case cases[] = {
        {0, 0, {0, 0, kKeyWidth, kKeyHeight}},    // the whole picture at the target's corner
        {23, 5, {0, 0, kKeyWidth, kKeyHeight}},   // the whole picture ending at the target's right edge
        {7, 3, {1, 0, 39, kKeyHeight}},           // cut through the end runs
        {2, 9, {3, 1, 36, 6}},                    // cut through single-pixel runs and long runs
        {4, 2, {0, 2, kKeyWidth, 7}},             // whole rows from the third row on
        {11, 0, {5, 4, 6, 5}},                    // one pixel
    };
    const struct {
        uint32_t low, high;
    } keys[] = {{0, 0}, {0x0421, 0x0421}, {0x0100, 0x0103}};
    for (const Format& f : kFormats) {
        Device device(f.format);
        plat::Surface* picture = device.Make(kKeyWidth, kKeyHeight);
        plat::Surface* target = device.Make(63, 17);
        ASSERT_TRUE(picture && target);
        for (const auto& k : keys) {
            const plat::ColorKey key{k.low, k.high};
            PaintKeyed(*picture, key, 7);
            ASSERT_EQ(picture->SetColorKey(plat::ddckey::SrcBlt, &key), plat::dd::Ok);
            for (const Case& c : cases) {
                SCOPED_TRACE(::testing::Message() << f.name << " key " << k.low << "-" << k.high << " at " << c.x
                                                  << "," << c.y << " from " << c.source.left << "," << c.source.top);
                Paint(*target, 3);
                std::vector<uint32_t> want = Pixels(*target);
                ReferenceKeyedBlit(want, 63, c.x, c.y, *picture, c.source, key);
                plat::Rect source = c.source;
                ASSERT_EQ(target->BltFast(c.x, c.y, picture, &source, plat::ddbltfast::SrcColorKey), plat::dd::Ok);
                EXPECT_EQ(FirstDifference(*target, Pixels(*target), want), "");
            }
        }
    }
}

TEST(SurfaceRows, KeyedBlitFollowsPixelsChangedThroughALockOrADeviceContext) {
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.name);
        Device device(f.format);
        plat::Surface* picture = device.Make(kKeyWidth, kKeyHeight);
        plat::Surface* target = device.Make(kKeyWidth, kKeyHeight);
        ASSERT_TRUE(picture && target);
        const plat::ColorKey key{0, 0};
        PaintKeyed(*picture, key, 1);
        ASSERT_EQ(picture->SetColorKey(plat::ddckey::SrcBlt, &key), plat::dd::Ok);
        const auto blitMatches = [&] {
            Paint(*target, 5);
            std::vector<uint32_t> want = Pixels(*target);
            const plat::Rect whole{0, 0, kKeyWidth, kKeyHeight};
            ReferenceKeyedBlit(want, kKeyWidth, 0, 0, *picture, whole, key);
            target->BltFast(0, 0, picture, nullptr, plat::ddbltfast::SrcColorKey);
            return FirstDifference(*target, Pixels(*target), want);
        };
        EXPECT_EQ(blitMatches(), "");

        // Written through a lock: a key pixel made opaque and an opaque one made key.
        plat::SurfaceDesc desc;
        ASSERT_EQ(picture->Lock(nullptr, &desc, plat::ddlock::Wait), plat::dd::Ok);
        const int bytes = static_cast<int>(desc.pixelFormat.bitCount / 8);
        uint8_t* row2 = static_cast<uint8_t*>(desc.surface) + 2 * desc.pitch;
        uint8_t* row3 = static_cast<uint8_t*>(desc.surface) + 3 * desc.pitch;
        std::memset(row2 + 17 * bytes, 0x3C, static_cast<size_t>(bytes));
        std::memset(row3 + 20 * bytes, 0, static_cast<size_t>(bytes));
        picture->Unlock(nullptr);
        EXPECT_EQ(blitMatches(), "");

        // Written through a device context.
        plat::DeviceContext* dc = nullptr;
        ASSERT_EQ(picture->GetDC(&dc), plat::dd::Ok);
        plat::SetPixel(dc, 1, 0, plat::Rgb(0, 0, 0));
        plat::SetPixel(dc, 5, 0, plat::Rgb(200, 100, 50));
        picture->ReleaseDC(dc);
        EXPECT_EQ(blitMatches(), "");

        // Written by a blit onto it: the runs are found again at the next keyed blit from it.
        plat::Surface* patch = device.Make(6, 3);
        ASSERT_TRUE(patch);
        Paint(*patch, 9);
        ASSERT_EQ(picture->BltFast(10, 1, patch, nullptr, 0), plat::dd::Ok);
        EXPECT_EQ(blitMatches(), "");

        // Read through a lock: the runs stay as they are, and still match.
        ASSERT_EQ(picture->Lock(nullptr, &desc, plat::ddlock::Wait | plat::ddlock::ReadOnly), plat::dd::Ok);
        picture->Unlock(nullptr);
        EXPECT_EQ(blitMatches(), "");
    }
}

namespace {

// The pixel-by-pixel present: every destination pixel inside the primary takes the nearest source pixel.
void ReferencePresent(std::vector<uint32_t>& dst, const plat::Surface& primary, const plat::Rect& d,
                      const plat::Surface& src, const plat::Rect& s) {
    const int dw = d.right - d.left, dh = d.bottom - d.top, sw = s.right - s.left, sh = s.bottom - s.top;
    for (int y = 0; y < dh; ++y) {
        for (int x = 0; x < dw; ++x) {
            const int tx = d.left + x, ty = d.top + y;
            if (tx < 0 || ty < 0 || tx >= primary.Width() || ty >= primary.Height()) continue;
            dst[static_cast<size_t>(ty) * primary.Width() + tx] =
                src.PixelAt(s.left + x * sw / dw, s.top + y * sh / dh);
        }
    }
}

}  // namespace

TEST(SurfaceRows, HeadlessPresentShowsTheSameAsPixelByPixel) {
    struct Case {
        plat::Rect dst, src;
    };
    // The primary is 360 x 600 without a window.
    const Case cases[] = {
        {{0, 0, 360, 600}, {0, 0, 360, 600}},          // the whole screen
        {{-5, -3, 355, 597}, {0, 0, 360, 600}},        // hanging off the top left
        {{10, 20, 370, 620}, {0, 0, 360, 600}},        // hanging off the bottom right
        {{3, 4, 103, 54}, {50, 60, 150, 110}},         // a part
        {{0, 0, 300, 500}, {0, 0, 100, 250}},          // stretched
        {{-7, 0, 353, 300}, {0, 0, 360, 600}},         // squeezed rows, unscaled columns
    };
    for (const Format& f : kFormats) {
        Device device(f.format);
        plat::Surface* primary = device.Make(0, 0, plat::ddscaps::PrimarySurface);
        plat::Surface* back = device.Make(360, 600);
        ASSERT_TRUE(primary && back);
        ASSERT_EQ(primary->Width(), 360);
        Paint(*back, 11);
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << f.name << " to " << c.dst.left << "," << c.dst.top << ","
                                              << c.dst.right << "," << c.dst.bottom);
            Paint(*primary, 13);
            std::vector<uint32_t> want = Pixels(*primary);
            ReferencePresent(want, *primary, c.dst, *back, c.src);
            plat::Rect dst = c.dst, src = c.src;
            ASSERT_EQ(primary->Blt(&dst, back, &src, plat::ddblt::Wait, nullptr), plat::dd::Ok);
            EXPECT_EQ(FirstDifference(*primary, Pixels(*primary), want), "");
        }
    }
}

namespace {

// The pixel-by-pixel conversion of a bitmap: each target pixel inside the surface takes the
// colour of its nearest bitmap pixel, through ColorToPixel.
void ReferenceConvert(std::vector<uint32_t>& dst, const plat::Surface& s, int x, int y, int w, int h,
                      const std::vector<plat::ColorRef>& bitmap, int bw, int bh, int sx0, int sy0, int sw, int sh) {
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            const int tx = x + dx, ty = y + dy;
            const int sx = sx0 + static_cast<int>(static_cast<int64_t>(dx) * sw / w);
            const int sy = sy0 + static_cast<int>(static_cast<int64_t>(dy) * sh / h);
            if (tx < 0 || ty < 0 || tx >= s.Width() || ty >= s.Height()) continue;
            if (sx < 0 || sy < 0 || sx >= bw || sy >= bh) continue;
            dst[static_cast<size_t>(ty) * s.Width() + tx] =
                Stored(s, plat::ColorToPixel(s.Format(), bitmap[static_cast<size_t>(sy) * bw + sx]));
        }
    }
}

}  // namespace

TEST(SurfaceRows, BitmapConversionGivesEveryPixelItsColourThroughTheFormat) {
    constexpr int kW = 29, kH = 13;
    // Every level of each channel appears somewhere, with the others mixed.
    const auto colour = [](int x, int y) {
        const int i = y * kW + x;
        return plat::Rgb((i * 7) & 0xFF, (i * 13 + 5) & 0xFF, (i * 29 + 11) & 0xFF);
    };
    std::vector<plat::ColorRef> bitmapColours;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) bitmapColours.push_back(colour(x, y));
    }
    const std::vector<uint8_t> bmp = Bmp24(kW, kH, colour);
    struct Case {
        int x, y, w, h, sx, sy, sw, sh;
    };
    const Case cases[] = {
        {0, 0, kW, kH, 0, 0, kW, kH},          // the whole picture, unscaled
        {-3, 2, kW, kH, 0, 0, kW, kH},         // hanging off the surface's left and bottom
        {4, -1, 20, 9, 6, 2, 20, 9},           // a part, unscaled
        {0, 0, 20, 10, -2, 0, 20, 10},         // the source starting left of the picture
        {1, 1, 33, 19, 0, 0, kW, kH},          // stretched
        {0, 0, 11, 5, 3, 3, 22, 10},           // shrunk
    };
    for (const Format& f : kFormats) {
        Device device(f.format);
        plat::Surface* s = device.Make(31, 17);
        ASSERT_NE(s, nullptr);
        plat::Bitmap* bitmap = plat::LoadBitmapFromMemory(bmp.data(), bmp.size());
        ASSERT_NE(bitmap, nullptr);
        plat::DeviceContext* image = plat::CreateCompatibleDC(nullptr);
        plat::SelectObject(image, bitmap);
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << f.name << " at " << c.x << "," << c.y << " size " << c.w << "x"
                                              << c.h << " from " << c.sx << "," << c.sy);
            Paint(*s, 17);
            std::vector<uint32_t> want = Pixels(*s);
            ReferenceConvert(want, *s, c.x, c.y, c.w, c.h, bitmapColours, kW, kH, c.sx, c.sy, c.sw, c.sh);
            plat::DeviceContext* dc = nullptr;
            ASSERT_EQ(s->GetDC(&dc), plat::dd::Ok);
            EXPECT_TRUE(plat::StretchBlt(dc, c.x, c.y, c.w, c.h, image, c.sx, c.sy, c.sw, c.sh, plat::Rop::SrcCopy));
            s->ReleaseDC(dc);
            EXPECT_EQ(FirstDifference(*s, Pixels(*s), want), "");
        }
        plat::DeleteDC(image);
        plat::DeleteObject(bitmap);
    }
}

namespace {

// Each copy of opaque runs this processor can run: the portable one always, the wide one
// where the processor has it. The copy in use is put back at the end.
class EachCopier {
public:
    EachCopier() : saved_(plat::keyed::Current()) {
        copiers_.push_back(plat::keyed::Copier::Portable);
        if (plat::keyed::WideAvailable()) copiers_.push_back(plat::keyed::Copier::Wide);
    }
    ~EachCopier() { plat::keyed::Use(saved_); }
    const std::vector<plat::keyed::Copier>& All() const { return copiers_; }

private:
    plat::keyed::Copier saved_;
    std::vector<plat::keyed::Copier> copiers_;
};

const char* Name(plat::keyed::Copier c) { return c == plat::keyed::Copier::Wide ? "wide copy" : "portable copy"; }

// A keyed picture whose row y holds one opaque run of y + 1 pixels starting at column y % 7,
// and then, after a gap of y % 3 + 1 key pixels, runs of 1, 2 and 3 pixels: every run length
// from 1 to the height, so every size class of both copies, and its last byte.
void PaintRunLengths(plat::Surface& s, const plat::ColorKey& key) {
    for (int y = 0; y < s.Height(); ++y) {
        const int start = y % 7, end = start + y + 1;
        int x = 0;
        for (; x < s.Width(); ++x) s.SetPixelAt(x, y, key.low);
        for (x = start; x < end && x < s.Width(); ++x) s.SetPixelAt(x, y, Noise(s, x, y, 5) | 1);
        for (int len = 1, at = end + y % 3 + 1; len <= 3 && at + len <= s.Width(); at += len + 1, ++len) {
            for (int i = 0; i < len; ++i) s.SetPixelAt(at + i, y, Noise(s, at + i, y, 6) | 1);
        }
    }
}

// A strip of frames 20 wide, as the game's animations are stored: each frame a blob of noise
// with a ragged edge, key pixels between them.
void PaintFrames(plat::Surface& s, const plat::ColorKey& key) {
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            const int fx = x % 20, edge = 2 + static_cast<int>(Noise(s, x / 20, y, 9) % 5);
            const bool opaque = fx >= edge && fx < 20 - edge / 2 && (Noise(s, x, y, 11) % 9 != 0);
            s.SetPixelAt(x, y, opaque ? Noise(s, x, y, 12) | 1 : key.low);
        }
    }
}

// Paints the target with noise, blits r of the picture to (x, y) with its key, and returns the
// first pixel that differs from the pixel-by-pixel reference ("" when none does).
std::string KeyedBlitDifference(plat::Surface& target, int x, int y, plat::Surface& picture, const plat::Rect& r,
                                const plat::ColorKey& key) {
    Paint(target, 4);
    std::vector<uint32_t> want = Pixels(target);
    ReferenceKeyedBlit(want, target.Width(), x, y, picture, r, key);
    plat::Rect source = r;
    const plat::HResult hr = target.BltFast(x, y, &picture, &source, plat::ddbltfast::SrcColorKey);
    if (hr != plat::dd::Ok) return "BltFast failed";
    return FirstDifference(target, Pixels(target), want);
}

// One keyed blit of a test: the source rectangle and where it goes.
struct Placed {
    int x, y;
    plat::Rect source;
};

// In every screen format and with every copy this processor runs: a picture of the size given,
// painted by paint and keyed on 0, blitted as each of blits onto a target of the size given.
void ExpectKeyedBlitsMatch(int width, int height, void (*paint)(plat::Surface&, const plat::ColorKey&),
                           int targetWidth, int targetHeight, const std::vector<Placed>& blits) {
    const plat::ColorKey key{0, 0};
    EachCopier copiers;
    for (const Format& f : kFormats) {
        Device device(f.format);
        plat::Surface* picture = device.Make(width, height);
        plat::Surface* target = device.Make(targetWidth, targetHeight);
        ASSERT_TRUE(picture && target);
        paint(*picture, key);
        ASSERT_EQ(picture->SetColorKey(plat::ddckey::SrcBlt, &key), plat::dd::Ok);
        for (plat::keyed::Copier copier : copiers.All()) {
            ASSERT_TRUE(plat::keyed::Use(copier));
            for (const Placed& b : blits) {
                EXPECT_EQ(KeyedBlitDifference(*target, b.x, b.y, *picture, b.source, key), "")
                    << f.name << ", " << Name(copier) << ", source " << b.source.left << "," << b.source.top << "-"
                    << b.source.right << "," << b.source.bottom << " to " << b.x << "," << b.y;
            }
        }
    }
}

}  // namespace

TEST(SurfaceRows, KeyedBlitOfRunsOfEveryLengthMatchesWithEitherCopy) {
    // Sources: whole rows (read from the packed pixels), rows cut on the right only (read from
    // the packed pixels row by row), and rows cut on the left (read from the picture); each at
    // the target's left edge, a little in, and at its right edge.
    const plat::Rect sources[] = {{0, 0, 160, 150}, {0, 3, 97, 150}, {0, 0, 33, 40}, {1, 0, 160, 150},
                                  {17, 20, 130, 149}, {31, 0, 32, 150}};
    std::vector<Placed> blits;
    for (const plat::Rect& r : sources) {
        for (const int x : {0, 3, 200 - (r.right - r.left)}) blits.push_back({x, 5, r});
    }
    ExpectKeyedBlitsMatch(160, 150, PaintRunLengths, 200, 160, blits);
}

TEST(SurfaceRows, KeyedBlitOfOneFrameOfAStripStartsAtItsOwnRuns) {
    // Every frame of a strip 24 frames wide, then cuts starting in every column of the first
    // blocks and ending anywhere, so that blits start in each block and at its edges.
    std::vector<Placed> blits;
    for (int frame = 0; frame < 24; ++frame) blits.push_back({2, 1, {frame * 20, 0, frame * 20 + 20, 20}});
    for (int left = 0; left < 50; ++left) blits.push_back({2, 1, {left, left % 5, left + 1 + (left * 7) % 50, 20}});
    blits.push_back({2, 1, {470, 0, 480, 20}});
    ExpectKeyedBlitsMatch(480, 20, PaintFrames, 60, 24, blits);
}
