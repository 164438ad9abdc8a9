// SDL drawing backend: the back surface is shown in the window through an
// SDL_Renderer whose logical size is the screen's, so a full-screen layout's
// 800x600 or 640x480 screen is scaled to the monitor (and mouse positions come
// back in screen pixels) without changing the monitor's mode.
//
// Pacing: the vertical-blank wait is the renderer's vsync where it has one and
// it really blocks; otherwise the wait sleeps on the monotonic clock until the
// next tick of the display's refresh rate (60 Hz when unknown).
#include <SDL.h>
#include <time.h>

#include <cstdio>

#include "platform/backend.h"
#include "platform/draw_backend.h"
#include "platform/sdl/sdl_window.h"

namespace plat {
namespace {

SDL_Renderer* gRenderer = nullptr;
SDL_Texture* gTexture = nullptr;
int gTextureWidth = 0, gTextureHeight = 0;
Uint32 gTextureFormat = 0;
int gModeWidth = 0, gModeHeight = 0;      // the screen size of the full-screen layouts
int gLogicalWidth = 0, gLogicalHeight = 0;
bool gRendererTried = false;

bool gRendererVSync = false;   // the renderer offers vsync
bool gVSyncBlocks = true;      // and its present was seen to wait for the display
int gVSyncSetting = -1;        // what the renderer is set to now
bool gVSyncArmed = false;      // the next present is to wait for the vertical blank
int gFastPresents = 0;
uint64_t gLastVSyncPresent = 0;
uint64_t gLastTick = 0;

uint64_t NowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec);
}

void SleepUntil(uint64_t ns) {
    timespec ts{static_cast<time_t>(ns / 1000000000u), static_cast<long>(ns % 1000000000u)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) != 0) {
    }
}

uint64_t RefreshPeriodNs() {
    SDL_Window* window = sdl::NativeWindow(MainWindow());
    SDL_DisplayMode mode;
    int hz = 0;
    if (window && SDL_GetWindowDisplayMode(window, &mode) == 0) hz = mode.refresh_rate;
    if (hz <= 0 || hz > 500) hz = 60;
    return 1000000000u / static_cast<uint64_t>(hz);
}

// Sleeps until the next tick of the refresh rate; ticks keep a fixed grid, and
// two waits never end in the same tick.
void WaitForClockTick() {
    const uint64_t period = RefreshPeriodNs();
    const uint64_t now = NowNs();
    if (gLastTick == 0 || now > gLastTick + 4 * period) gLastTick = now;
    uint64_t next = gLastTick + period;
    while (next <= now) next += period;
    SleepUntil(next);
    gLastTick = next;
}

bool EnsureRenderer() {
    if (gRenderer) return true;
    if (gRendererTried) return false;
    SDL_Window* window = sdl::NativeWindow(MainWindow());
    if (!window) return false;
    gRendererTried = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    gRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!gRenderer) gRenderer = SDL_CreateRenderer(window, -1, 0);
    if (!gRenderer) gRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!gRenderer) {
        std::fprintf(stderr, "present: no renderer for the window: %s\n", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    gRendererVSync = SDL_GetRendererInfo(gRenderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    gVSyncSetting = gRendererVSync ? 1 : 0;
    // The first present is measured from here, so that it too is paced when vsync does not wait.
    gLastVSyncPresent = NowNs();
    return true;
}

Uint32 TextureFormatOf(const PixelFormat& f) {
    if (f.bitCount == 32) return SDL_PIXELFORMAT_RGB888;
    if (f.greenMask == 0x03E0) return SDL_PIXELFORMAT_RGB555;
    return SDL_PIXELFORMAT_RGB565;
}

bool EnsureTexture(int width, int height, Uint32 format) {
    if (gTexture && gTextureWidth == width && gTextureHeight == height && gTextureFormat == format) return true;
    if (gTexture) SDL_DestroyTexture(gTexture);
    gTexture = SDL_CreateTexture(gRenderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    gTextureWidth = width;
    gTextureHeight = height;
    gTextureFormat = format;
    return gTexture != nullptr;
}

}  // namespace

namespace drawbackend {

bool Fails(const char*) { return false; }

PixelFormat ScreenFormat() { return PixelFormat{16, 0xF800, 0x07E0, 0x001F}; }

bool DeviceHas3D() { return false; }

HResult SetCooperativeLevel(WindowHandle, unsigned) { return dd::Ok; }

HResult SetDisplayMode(int width, int height, int) {
    gModeWidth = width;
    gModeHeight = height;
    return dd::Ok;
}

void RestoreDisplayMode() { gModeWidth = gModeHeight = 0; }

void PrimarySize(int& width, int& height) {
    // The window itself is the visible screen; the primary needs no pixels of its own.
    width = 1;
    height = 1;
}

HResult Present(Surface&, const Rect&, const Surface& src, const Rect& srcRect) {
    if (!EnsureRenderer()) return dd::Generic;
    const int w = srcRect.right - srcRect.left, h = srcRect.bottom - srcRect.top;
    if (w <= 0 || h <= 0) return dd::Ok;
    const int logicalW = gModeWidth > 0 ? gModeWidth : w, logicalH = gModeHeight > 0 ? gModeHeight : h;
    if (logicalW != gLogicalWidth || logicalH != gLogicalHeight) {
        SDL_RenderSetLogicalSize(gRenderer, logicalW, logicalH);
        gLogicalWidth = logicalW;
        gLogicalHeight = logicalH;
    }
    if (!EnsureTexture(w, h, TextureFormatOf(src.Format()))) return dd::Generic;
    SDL_UpdateTexture(gTexture, nullptr, src.Row(srcRect.top) + srcRect.left * src.BytesPerPixel(), src.Pitch());
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    SDL_RenderClear(gRenderer);
    const SDL_Rect to{0, 0, w, h};
    SDL_RenderCopy(gRenderer, gTexture, nullptr, &to);

    const bool vsync = gVSyncArmed;
    gVSyncArmed = false;
    if (gRendererVSync && (vsync ? 1 : 0) != gVSyncSetting) {
        SDL_RenderSetVSync(gRenderer, vsync ? 1 : 0);
        gVSyncSetting = vsync ? 1 : 0;
    }
    SDL_RenderPresent(gRenderer);
    if (vsync) {
        // A present that came back well inside one refresh period did not wait for the display
        // (a virtual display, a driver that ignores the swap interval): keep the pace by the
        // clock for this frame, and after a few such frames for good.
        const uint64_t period = RefreshPeriodNs();
        const uint64_t now = NowNs();
        if (now < gLastVSyncPresent + period / 2) {
            SleepUntil(gLastVSyncPresent + period);
            if (++gFastPresents >= 3) {
                gVSyncBlocks = false;
                std::fprintf(stderr, "present: the display's vsync does not wait; pacing by the clock\n");
            }
        } else {
            gFastPresents = 0;
        }
        gLastVSyncPresent = NowNs();
        gLastTick = gLastVSyncPresent;
    }
    return dd::Ok;
}

HResult WaitForVerticalBlank() {
    if (EnsureRenderer() && gRendererVSync && gVSyncBlocks) {
        // The renderer's present waits for the blank itself.
        gVSyncArmed = true;
    } else {
        WaitForClockTick();
    }
    return dd::Ok;
}

void FlipToGDISurface() {}

void DeviceReleased() {
    if (gTexture) SDL_DestroyTexture(gTexture);
    if (gRenderer) SDL_DestroyRenderer(gRenderer);
    gTexture = nullptr;
    gRenderer = nullptr;
    gRendererTried = false;
    gLogicalWidth = gLogicalHeight = 0;
    gVSyncArmed = false;
}

}  // namespace drawbackend
}  // namespace plat
