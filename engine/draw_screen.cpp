// Screen set-up, the draw-object table, the pixel format and the pixel tables
// of the additive blit, and the release of everything at shut-down.
#include <cstdio>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "engine/system.h"

// Sets up the display for the engine: a DirectDraw object, a primary and a back surface, a clipper
// in windowed mode, and draw objects 0 to 3 at screen size. It then reads the back surface's pixel
// format into masks, shifts and maxima. On a 16-bit desktop it builds the lookup tables of the
// additive blit, and then it frees every loadable entry and starts the other modules. Screen has
// to succeed before the draw functions that use these globals. ReleaseAll releases each held
// surface and, in full screen, restores the display mode.
DrawObject gDrawObjects[DRAW_OBJECT_COUNT];

plat::DirectDraw* gDirectDraw = nullptr;
plat::Surface* gPrimarySurface = nullptr;
plat::Surface* gBackSurface = nullptr;
plat::Clipper* gClipper = nullptr;
int gScreenWidth = 0, gScreenHeight = 0;
int gHardware3D = 0;
// Flip copies gPresentSrcRect of the back surface to gPresentDstRect, the client area's place on
// the screen.
plat::Rect gPresentSrcRect, gPresentDstRect;

// These describe each colour component of the back surface, as set by ReadComponent: the mask, the
// bit position, the largest value and the shift that places a 5-bit value.
uint32_t gPixelMaskR = 0, gPixelMaskG = 0, gPixelMaskB = 0;
int gPixelShiftR = 0, gPixelShiftG = 0, gPixelShiftB = 0;
int gPixelMaxR = 0, gPixelMaxG = 0, gPixelMaxB = 0;
int gPixelShift5R = 0, gPixelShift5G = 0, gPixelShift5B = 0;

// Maps each 16-bit pixel value to its red, green and blue as 5-bit values, with a 6-bit component
// halved. Values never written stay zero.
uint8_t gPixelComponents[65536][3];
// For each component, darkening level and 5-bit pair (j, k), holds max(j - level, 0) + k, clamped
// to 31 and already shifted into place.
uint16_t gBlendAdd[3][BLEND_LEVELS][32][32];

namespace {

int ScreenFails(const char* message) { return engSystem::ErrorBox("engDraw::Screen", message); }

unsigned MemoryFlag(bool systemMemory) { return systemMemory ? plat::ddscaps::SystemMemory : 0u; }

// Marks an entry free without releasing its surface, so callers release first when a surface is
// held.
void ClearEntry(DrawObject& entry) {
    entry.surface = nullptr;
    entry.name[0] = '\0';
    entry.fromPack = 0;
    entry.memoryKind = MEMORY_SYSTEM;
    entry.colorKey = 0;
    entry.width = 0;
    entry.height = 0;
}

// One of the engine's own objects 0 to 3: a screen-sized surface with black as its key.
int CreateInternalObject(int index, bool systemMemory, const char* name, const char* failure) {
    plat::SurfaceDesc desc;
    desc.caps = plat::ddscaps::OffscreenPlain | MemoryFlag(systemMemory);
    desc.width = gScreenWidth;
    desc.height = gScreenHeight;
    plat::Surface* surface = nullptr;
    if (gDirectDraw->CreateSurface(desc, &surface) != plat::dd::Ok) return ScreenFails(failure);
    // Colour 0 is written into pixel 0,0 and read back as the surface's own value for black.
    engDraw::SetSurfaceColorKey(surface, 0);
    DrawObject& entry = gDrawObjects[index];
    entry.surface = surface;
    std::snprintf(entry.name, sizeof entry.name, "%s", name);
    entry.fromPack = 0;
    entry.memoryKind = MEMORY_SYSTEM;
    entry.colorKey = 0;
    entry.width = static_cast<uint16_t>(gScreenWidth);
    entry.height = static_cast<uint16_t>(gScreenHeight);
    return 1;
}

// Bit position, maximum and 5-bit placement shift of one component's mask (non-zero).
void ReadComponent(uint32_t mask, uint32_t& outMask, int& shift, int& max, int& shift5) {
    outMask = mask;
    shift = 0;
    // Counts the mask's trailing zero bits, which needs a non-zero mask; Screen checks for that.
    // 0xF800 gives shift 11, max 31 and shift5 11. 0x07E0 gives shift 5, max 63 and shift5 6, so a
    // 5-bit value fills the top five of the six bits.
    while ((mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    max = static_cast<int>(mask);
    shift5 = shift + (max == 63 ? 1 : 0);
}

void BuildPixelTables() {
    // The index is the pixel value itself. With 5-6-5, r 31, g 63 and b 31 give 0xFFFF and
    // components 31, 31, 31.
    for (int r = 0; r <= gPixelMaxR; ++r) {
        for (int g = 0; g <= gPixelMaxG; ++g) {
            for (int b = 0; b <= gPixelMaxB; ++b) {
                const int index = (r << gPixelShiftR) + (g << gPixelShiftG) + (b << gPixelShiftB);
                // Pixel values above 16 bits would overrun the table, so they are skipped.
                if (index > 0xFFFF) continue;
                gPixelComponents[index][0] = static_cast<uint8_t>(gPixelMaxR == 63 ? r / 2 : r);
                gPixelComponents[index][1] = static_cast<uint8_t>(gPixelMaxG == 63 ? g / 2 : g);
                gPixelComponents[index][2] = static_cast<uint8_t>(gPixelMaxB == 63 ? b / 2 : b);
            }
        }
    }
    const int shifts[3] = {gPixelShift5R, gPixelShift5G, gPixelShift5B};
    for (int c = 0; c < 3; ++c) {
        for (int level = 0; level < BLEND_LEVELS; ++level) {
            for (int j = 0; j < 32; ++j) {
                for (int k = 0; k < 32; ++k) {
                    // Example with level 4: j 10 darkens to 6, and with k 20 the sum is 26. For
                    // 5-6-5 red it is stored as 26 << 11.
                    int darkened = j - level;
                    if (darkened < 0) darkened = 0;
                    int sum = darkened + k;
                    if (sum > 31) sum = 31;
                    gBlendAdd[c][level][j][k] = static_cast<uint16_t>(sum << shifts[c]);
                }
            }
        }
    }
}

}  // namespace

// Keeps the first device whose driver reports both 3-D caps and 3-D device surfaces, stores it
// through context and returns 0 to stop. Any other device is released, and 1 continues the
// enumeration.
int engDraw::EnumDeviceProc(const plat::DeviceId* device, const char*, const char*, void* context) {
    gHardware3D = 0;
    plat::DirectDraw* candidate = nullptr;
    if (plat::DirectDrawCreate(device, &candidate) != plat::dd::Ok) return 1;
    plat::DeviceCaps driver, emulation;
    candidate->GetCaps(&driver, &emulation);
    if ((driver.caps & plat::ddcaps::ThreeD) && (driver.surfaceCaps & plat::ddscaps::ThreeDDevice)) {
        *static_cast<plat::DirectDraw**>(context) = candidate;
        gHardware3D = 1;
        return 0;
    }
    candidate->Release();
    return 1;
}

// The desktop's bits per pixel, used both as the full-screen mode depth and to decide whether the
// blit tables are built.
int engDraw::GetDisplayBitDepth() {
    plat::DeviceContext* dc = plat::GetDC(gHwnd);
    const int bits = plat::GetDeviceCaps(dc, plat::DevCap::BitsPixel);
    plat::ReleaseDC(gHwnd, dc);
    return bits;
}

int engDraw::Screen(int width, int height, int memoryKind) {
    // 1. Nothing yet; the screen size and a clip rectangle over all of it.
    gDirectDraw = nullptr;
    gPrimarySurface = nullptr;
    gBackSurface = nullptr;
    gClipper = nullptr;
    gScreenWidth = width;
    gScreenHeight = height;
    engDraw::SetClipRect(0, 0, width, height);

    // 2. The first device with 3-D hardware, else the default device.
    plat::DirectDrawEnumerate(engDraw::EnumDeviceProc, &gDirectDraw);
    // Falls back to the default device when enumeration kept none.
    if (!gDirectDraw && plat::DirectDrawCreate(nullptr, &gDirectDraw) != plat::dd::Ok) {
        gDirectDraw = nullptr;
        return ScreenFails("DirectDrawが使用できません");
    }

    // 3. and 4. Cooperative level and, in full screen, the display mode.
    const unsigned level = gFullScreen ? plat::ddscl::FullScreen | plat::ddscl::Exclusive | plat::ddscl::AllowReboot
                                       : plat::ddscl::Normal;
    if (gDirectDraw->SetCooperativeLevel(gHwnd, level) != plat::dd::Ok) return ScreenFails("フルスクリーン化できません");
    // The new mode keeps the desktop's current depth.
    if (gFullScreen && gDirectDraw->SetDisplayMode(width, height, engDraw::GetDisplayBitDepth()) != plat::dd::Ok)
        return ScreenFails("解像度が変更できません");

    // 5. and 6. Primary and back surface.
    const bool screenInSystem = memoryKind == 2;
    plat::SurfaceDesc primary;
    primary.caps = plat::ddscaps::PrimarySurface | MemoryFlag(screenInSystem);
    if (gDirectDraw->CreateSurface(primary, &gPrimarySurface) != plat::dd::Ok) return ScreenFails("表画面が生成できません");
    plat::SurfaceDesc back;
    back.caps = plat::ddscaps::OffscreenPlain | MemoryFlag(screenInSystem);
    back.width = width;
    back.height = height;
    if (gDirectDraw->CreateSurface(back, &gBackSurface) != plat::dd::Ok) return ScreenFails("裏画面が生成できません");

    // 7. A window's clipper.
    if (!gFullScreen) {
        if (gDirectDraw->CreateClipper(0, &gClipper) != plat::dd::Ok) return ScreenFails("クリップが生成できません");
        if (gClipper->SetHWnd(0, gHwnd) != plat::dd::Ok)
            return ScreenFails("クリップにウィンドウハンドルを設定できません");
        if (gPrimarySurface->SetClipper(gClipper) != plat::dd::Ok) return ScreenFails("表画面をクリップできません");
    }

    // 8. Objects 0 to 3.
    const bool objectsInSystem = memoryKind == 2 || memoryKind == 3;
    if (!CreateInternalObject(0, objectsInSystem, "内部用１", "Bufferスプライトが生成できません")) return 0;
    if (!CreateInternalObject(1, objectsInSystem, "内部用２", "Screenスプライトが生成できません")) return 0;
    if (!CreateInternalObject(2, true, "内部用３", "Fontスプライトが生成できません")) return 0;
    if (!CreateInternalObject(3, true, "内部用４", "Fontバッファスプライトが生成できません")) return 0;

    // 9. The back surface's pixel format. A palette-based surface (masks 0) cannot be described.
    plat::PixelFormat format;
    if (gBackSurface->GetPixelFormat(&format) != plat::dd::Ok || format.redMask == 0 || format.greenMask == 0 ||
        format.blueMask == 0)
        return ScreenFails("ピクセル情報が取得できません");
    ReadComponent(format.redMask, gPixelMaskR, gPixelShiftR, gPixelMaxR, gPixelShift5R);
    ReadComponent(format.greenMask, gPixelMaskG, gPixelShiftG, gPixelMaxG, gPixelShift5G);
    ReadComponent(format.blueMask, gPixelMaskB, gPixelShiftB, gPixelMaxB, gPixelShift5B);

    // 10. The additive blit's tables on a 16-bit desktop.
    if (engDraw::GetDisplayBitDepth() == 16) BuildPixelTables();

    // 11. Every loadable entry free.
    for (int i = FIRST_FREE_OBJECT; i < DRAW_OBJECT_COUNT; ++i) ClearEntry(gDrawObjects[i]);

    // 12. Present rectangles; no scroll view objects.
    gPresentDstRect = {gClientX, gClientY, gClientX + width, gClientY + height};
    gPresentSrcRect = {0, 0, width, height};
    gScrollTiles = 0;
    gScrollPage = 0;

    // 13. The engine's other modules.
    engSound::Init();
    engSound::ResetSlots();
    engSound::InitMidi();
    engSystem::Init();
    engDraw::InitFonts();
    engInput::InitJoystick();

    // 14.
    if (gCursorClipMode == 1) engSystem::LockCursorToClient();
    return 1;
}

// Releases every held entry, the clipper, the screen surfaces and the DirectDraw object. In full
// screen it restores the display mode and cooperative level before the DirectDraw object goes.
void engDraw::ReleaseAll() {
    if (gDirectDraw) {
        for (DrawObject& entry : gDrawObjects) {
            if (!entry.surface) continue;
            entry.surface->Release();
            ClearEntry(entry);
        }
        if (!gFullScreen && gClipper) {
            gClipper->Release();
            gClipper = nullptr;
        }
        if (gPrimarySurface) {
            gPrimarySurface->Release();
            gPrimarySurface = nullptr;
        }
        if (gBackSurface) {
            gBackSurface->Release();
            gBackSurface = nullptr;
        }
        if (gFullScreen) {
            gDirectDraw->RestoreDisplayMode();
            gDirectDraw->SetCooperativeLevel(gHwnd, plat::ddscl::Normal);
        }
        gDirectDraw->Release();
        gDirectDraw = nullptr;
    }
    // In full screen the window is closed even when no DirectDraw object was ever created.
    if (gFullScreen) plat::CloseWindow(gHwnd);
}
