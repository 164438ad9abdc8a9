#pragma once
// Drawing device, surfaces and clipper of the platform layer. Surfaces are
// software pixel buffers with a pitch, all in the screen's pixel format
// (16-bit 5-6-5 unless the headless backend is told otherwise).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/keyed_copy.h"
#include "platform/types.h"
#include "platform/window.h"

namespace plat {

// Results of the drawing calls; the values are ours, only their meaning matters.
using HResult = int32_t;
namespace dd {
constexpr HResult Ok = 0;
constexpr HResult Generic = -1;          // a failure without a code of its own
constexpr HResult SurfaceLost = -2;      // the surface's memory was taken away; Restore it
constexpr HResult WasStillDrawing = -3;  // the surface is busy with an earlier operation
constexpr HResult SurfaceBusy = -4;      // locked, or a device context is out on it
constexpr HResult InvalidRect = -5;      // a rectangle reaches outside its surface
constexpr HResult InvalidParams = -6;    // a null surface or a bad argument
constexpr HResult NotLocked = -7;
constexpr HResult NoDevice = -8;
constexpr bool Failed(HResult r) { return r < 0; }
}  // namespace dd

// Cooperative levels.
namespace ddscl {
constexpr unsigned Normal = 0x1, FullScreen = 0x2, Exclusive = 0x4, AllowReboot = 0x8;
}
// Surface capabilities.
namespace ddscaps {
constexpr unsigned PrimarySurface = 0x1, OffscreenPlain = 0x2, SystemMemory = 0x4, ThreeDDevice = 0x8;
}
// Device capabilities.
namespace ddcaps {
constexpr unsigned ThreeD = 0x1;
}
// Flags of Blt.
namespace ddblt {
constexpr unsigned ColorFill = 0x1, Wait = 0x2;
}
// Flags of BltFast.
namespace ddbltfast {
constexpr unsigned NoColorKey = 0x0, SrcColorKey = 0x1, Wait = 0x10;
}
// Flags of Lock. ReadOnly: the pixels are only read, so what the surface knows of them stays valid.
namespace ddlock {
constexpr unsigned Wait = 0x1, ReadOnly = 0x2;
}
// Colour key kinds.
namespace ddckey {
constexpr unsigned SrcBlt = 0x1;
}
// Vertical-blank waits.
namespace ddwaitvb {
constexpr unsigned BlockBegin = 0x1;
}

struct PixelFormat {
    uint32_t bitCount = 0;
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;
};

struct SurfaceDesc {
    int width = 0;
    int height = 0;
    unsigned caps = 0;        // ddscaps
    int pitch = 0;            // bytes from one row to the next (Lock, GetSurfaceDesc)
    void* surface = nullptr;  // the first pixel of the locked rectangle (Lock)
    PixelFormat pixelFormat;
};

struct ColorKey {
    uint32_t low = 0;   // pixel values from low to high (both included) are transparent
    uint32_t high = 0;
};

struct DeviceCaps {
    unsigned caps = 0;         // ddcaps
    unsigned surfaceCaps = 0;  // ddscaps the device can give its surfaces
};

struct BltFx {
    uint32_t fillColor = 0;  // pixel value of a colour fill
};

// Identifies one enumerated drawing device.
struct DeviceId {
    int index = 0;
};

class DeviceContext;
class Clipper;

class Surface {
public:
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Copies srcRect of src (whole surface when null) onto dst of this surface (whole when null),
    // stretching when the sizes differ; ddblt::ColorFill fills dst with fx->fillColor instead.
    // On the primary surface this is the present.
    HResult Blt(const Rect* dst, Surface* src, const Rect* srcRect, unsigned flags, const BltFx* fx);
    // Copies srcRect of src to (x, y) unscaled; ddbltfast::SrcColorKey skips src's key colours.
    // Rectangles are not clipped: one that reaches outside either surface is refused.
    HResult BltFast(int x, int y, Surface* src, const Rect* srcRect, unsigned flags);
    HResult Lock(const Rect* rect, SurfaceDesc* out, unsigned flags);
    HResult Unlock(const Rect* rect);
    // A device context drawing into this surface; the surface is busy until ReleaseDC.
    HResult GetDC(DeviceContext** out);
    HResult ReleaseDC(DeviceContext* dc);
    HResult SetColorKey(unsigned flags, const ColorKey* key);
    HResult GetPixelFormat(PixelFormat* out);
    HResult GetSurfaceDesc(SurfaceDesc* out);
    // dd::SurfaceLost while the surface is lost, else dd::Ok.
    HResult IsLost();
    // Gives a lost surface its memory back; the picture it held is gone.
    HResult Restore();
    HResult SetClipper(Clipper* clipper);
    void Release();

    // For the layer and for tests: size, format and the raw pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Pitch() const { return pitch_; }
    unsigned Caps() const { return caps_; }
    const PixelFormat& Format() const { return format_; }
    int BytesPerPixel() const { return static_cast<int>(format_.bitCount / 8); }
    // A writable row: the surface's pixels may change, so its opaque runs are found again.
    uint8_t* Row(int y) {
        spansValid_ = false;
        return pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_;
    }
    const uint8_t* Row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_; }
    uint32_t PixelAt(int x, int y) const;
    void SetPixelAt(int x, int y, uint32_t value);
    bool Lost() const { return lost_; }
    void MarkLost() { lost_ = true; }
    bool HasColorKey() const { return hasKey_; }
    ColorKey Key() const { return key_; }

private:
    friend class DirectDraw;
    friend class DeviceContext;
    Surface(int width, int height, unsigned caps, const PixelFormat& format);
    ~Surface();
    bool Busy() const { return locked_ || dcOut_; }
    // The runs of pixels outside the colour key, row by row: a keyed blit copies runs, not pixels.
    // They are found when the key is set, when a lock or device context that may have written
    // the pixels is given back, and on a restore, so a picture's runs are ready before play;
    // any other write (a blit onto a keyed surface) leaves them to the next keyed blit from it.
    using OpaqueRun = keyed::Run;
    void FindOpaqueRuns();
    template <typename Pixel>
    void FindOpaqueRunsOf();
    void FindFirstRunOfEachBlock();
    void RefreshOpaqueRuns() {
        if (hasKey_ && !spansValid_) FindOpaqueRuns();
    }
    void CopyOpaqueRuns(int x, int y, const Surface& src, int sx, int sy, int w, int h);
    void CopyKeyedWithinSurface(int x, int y, const Rect& srcRect, int w, int h);

    int width_ = 0;
    int height_ = 0;
    int pitch_ = 0;
    unsigned caps_ = 0;
    PixelFormat format_;
    uint8_t* pixels_ = nullptr;
    bool hasKey_ = false;
    ColorKey key_;
    bool lost_ = false;
    bool locked_ = false;
    bool dcOut_ = false;
    Clipper* clipper_ = nullptr;
    bool spansValid_ = false;
    std::vector<OpaqueRun> runs_;
    std::vector<uint32_t> rowRuns_;  // runs of row y: runs_[rowRuns_[y]] up to runs_[rowRuns_[y + 1]]
    // The runs' pixels one after another, row after row, read in order by a blit of whole rows;
    // row y's start at opaque_[rowOpaque_[y]].
    std::vector<uint8_t> opaque_;
    std::vector<uint32_t> rowOpaque_;
    // Where a blit of some columns starts in each row (keyed::Job::firstRun).
    std::vector<uint16_t> firstRun_;
};

class Clipper {
public:
    HResult SetHWnd(unsigned flags, WindowHandle window);
    WindowHandle Window() const { return window_; }
    void Release();

private:
    friend class DirectDraw;
    Clipper() = default;
    WindowHandle window_ = nullptr;
};

class DirectDraw {
public:
    DirectDraw(const DirectDraw&) = delete;
    DirectDraw& operator=(const DirectDraw&) = delete;

    HResult GetCaps(DeviceCaps* driver, DeviceCaps* emulation);
    HResult SetCooperativeLevel(WindowHandle window, unsigned flags);
    // Records the screen size that the present scales to the monitor; the monitor's own mode is left alone.
    HResult SetDisplayMode(int width, int height, int bitsPerPixel);
    HResult RestoreDisplayMode();
    // desc: caps, and width and height for off-screen surfaces (the primary has the display's size).
    HResult CreateSurface(const SurfaceDesc& desc, Surface** out);
    HResult CreateClipper(unsigned flags, Clipper** out);
    // Blocks until the display's next vertical blank begins.
    HResult WaitForVerticalBlank(unsigned flags);
    // Brings the desktop's own surface to the front so that a message box shows in full screen.
    HResult FlipToGDISurface();
    void Release();

private:
    friend HResult DirectDrawCreate(const DeviceId* device, DirectDraw** out);
    explicit DirectDraw(bool has3D) : has3D_(has3D) {}
    bool has3D_ = false;
    unsigned level_ = 0;
};

// Calls back once per drawing device, until the callback returns 0.
using EnumDevicesCallback = int (*)(const DeviceId* device, const char* description, const char* name, void* context);
HResult DirectDrawEnumerate(EnumDevicesCallback callback, void* context);
// Opens a device: the one enumerated, or the default device when device is null.
HResult DirectDrawCreate(const DeviceId* device, DirectDraw** out);

// Blits to a primary surface (presents) so far: the main loop tells a pass that showed nothing.
uint32_t PresentCount();

}  // namespace plat
