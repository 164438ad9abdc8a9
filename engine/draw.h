#pragma once
// Screen, draw objects, blits, present and transitions, text.
#include <cstdint>

#include "platform/ddraw.h"
#include "platform/gdi.h"
#include "platform/types.h"

// ---------------------------------------------------------------- screen and draw objects

constexpr int DRAW_OBJECT_COUNT = 500;
constexpr int DRAW_OBJECT_NAME_SIZE = 31;   // at most 30 characters and the NUL
constexpr int FIRST_FREE_OBJECT = 4;        // entries 0 to 3 are the engine's own

// Memory kinds of engDraw::Screen and of the loaders.
constexpr int MEMORY_DRIVER = 1;   // screen: the driver decides; pictures: system memory
constexpr int MEMORY_SYSTEM = 2;   // screen: system memory; pictures: video memory allowed

struct DrawObject {
    plat::Surface* surface;
    char name[DRAW_OBJECT_NAME_SIZE];  // "" free, "*" made empty by engDraw::CreateObject
    int fromPack;                      // 1: reloaded from the pack file after a loss
    int memoryKind;
    int colorKey;                      // colour made transparent; -1: the picture's top-left pixel
    uint16_t width;
    uint16_t height;
};

extern DrawObject gDrawObjects[DRAW_OBJECT_COUNT];

extern plat::DirectDraw* gDirectDraw;
extern plat::Surface* gPrimarySurface;
extern plat::Surface* gBackSurface;
extern plat::Clipper* gClipper;
extern int gScreenWidth, gScreenHeight;
extern int gHardware3D;
extern plat::Rect gPresentSrcRect, gPresentDstRect;

// Pixel format of the back surface, per component.
extern uint32_t gPixelMaskR, gPixelMaskG, gPixelMaskB;
extern int gPixelShiftR, gPixelShiftG, gPixelShiftB;
extern int gPixelMaxR, gPixelMaxG, gPixelMaxB;
extern int gPixelShift5R, gPixelShift5G, gPixelShift5B;

// Pixel tables of the additive blit (16-bit screens only).
constexpr int BLEND_LEVELS = 32;
extern uint8_t gPixelComponents[65536][3];
// [component][level][destination][source]: min(max(d - level, 0) + s, 31) in the component's top bits.
extern uint16_t gBlendAdd[3][BLEND_LEVELS][32][32];

// Colour key given to pictures loaded from now on, and the module directory.
extern int gColorKey;
extern int gColorKeyFromCorner;
extern char gModuleDir[256];
extern char gPackFileName[260];

// Clip rectangle of every blit: left and top inclusive, right and bottom exclusive.
extern int gClipLeft, gClipTop, gClipRight, gClipBottom;

// ---------------------------------------------------------------- present and transitions

enum TransitionMode {
    TRANSITION_TILES = 0,
    TRANSITION_BLINDS = 1,
    TRANSITION_BANDS = 2,
    TRANSITION_JITTER_BLINDS = 3,
    TRANSITION_JITTER_BANDS = 4,
    TRANSITION_SLIDE_UP = 5,
    TRANSITION_SLIDE_DOWN = 6,
    TRANSITION_SLIDE_LEFT = 7,
    TRANSITION_SLIDE_RIGHT = 8,
    TRANSITION_SPLIT_VERTICAL = 9,
    TRANSITION_SPLIT_HORIZONTAL = 10,
    TRANSITION_SHRINK_LEFT = 11,
    TRANSITION_SHRINK_RIGHT = 12,
};

extern int gVSync;
extern int gTransitionMode;
extern int gTransitionStep;
extern int gTransitionSteps;
extern int gTransitionDirection;
extern int gTransitionTiles;
extern int gScrollView;
extern int gScrollTiles, gScrollPage;
extern float gScrollTileX, gScrollTileY;
extern float gScrollPos;
extern int gScrollPageHeight;
extern int gScrollKey;

// ---------------------------------------------------------------- text

extern plat::LogFont* gLogFont;
extern plat::Font* gFont;
extern plat::Font* gOldFont;
extern plat::DeviceContext* gTextDC;

namespace engDraw {

// Screen set-up and the draw-object table.
int Screen(int width, int height, int memoryKind);
int EnumDeviceProc(const plat::DeviceId* device, const char* description, const char* name, void* context);
int GetDisplayBitDepth();
void ReleaseAll();

// Bitmap objects.
int LoadObject(const char* name, int memoryKind);
int CreateObject(int width, int height, int memoryKind);
int SwapObject(const char* name, int index, int memoryKind);
int RestoreObjects();
void ReleaseObject(int index);
void SetColorKey(int colour);
plat::HResult SetSurfaceColorKey(plat::Surface* surface, int colour);
uint32_t MatchSurfaceColor(plat::Surface* surface, int colour);
plat::Surface* LoadBitmapSurface(plat::DirectDraw* directDraw, const char* path, uint16_t* width, uint16_t* height,
                                 int memoryKind);
plat::HResult CopyBitmapToSurface(plat::Surface* surface, plat::Bitmap* bitmap, int srcX, int srcY, int srcWidth,
                                  int srcHeight);
int SwapPack(const char* name, int index, int memoryKind);

// Blits.
void SetClipRect(int left, int top, int right, int bottom);
// Steps 6 and 7 of the clipped blits: the BltFast of an already clipped rectangle.
void BlitClipped(int x, int y, int object, unsigned flags);
extern plat::Rect gBlitSrcRect;   // the one source rectangle of every clipped blit

// Steps 1 to 5 of the clipped blits: clips the source rectangle and the position against the clip
// rectangle into gBlitSrcRect, x and y; false when nothing is left to draw.
inline bool ClipBlit(int& x, int& y, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    if (x - srcLeft + srcRight > gClipRight) srcRight = gClipRight - x + srcLeft;
    if (y - srcTop + srcBottom > gClipBottom) srcBottom = gClipBottom - y + srcTop;
    if (x < gClipLeft) {
        srcLeft += gClipLeft - x;
        x = gClipLeft;
    }
    if (y < gClipTop) {
        srcTop += gClipTop - y;
        y = gClipTop;
    }
    if (srcRight < srcLeft || srcBottom < srcTop) return false;
    gBlitSrcRect = {srcLeft, srcTop, srcRight, srcBottom};
    return true;
}

// Draws the source rectangle (right and bottom exclusive) of the object at (x, y), clipped to the
// clip rectangle, transparent where the picture has its colour key. A call that is clipped away
// costs only its comparisons: the game makes thousands of them per frame for parked records.
inline void PutObject(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    if (ClipBlit(x, y, srcLeft, srcTop, srcRight, srcBottom))
        BlitClipped(x, y, object, plat::ddbltfast::SrcColorKey | plat::ddbltfast::Wait);
}

// As PutObject, without the colour key.
inline void PutObjectOpaque(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    if (ClipBlit(x, y, srcLeft, srcTop, srcRight, srcBottom)) BlitClipped(x, y, object, plat::ddbltfast::Wait);
}

plat::HResult ClearScreen();
void GrabScreen(int object, int left, int top, int right, int bottom);
int PutObjectAdditive(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);

// Present and transitions.
plat::HResult Flip();
void SetVSync(int on);

// Text.
void InitFonts();
void BeginText(int face, int height, int angle, int weight, int italic, int underline);
void SetTextColors(plat::ColorRef text, plat::ColorRef back, int transparent);
void PutText(int x, int y, const char* text);
void EndText();
void ReleaseFonts();

}  // namespace engDraw

namespace engSystem {
// The program's directory with its trailing '/', read afresh on every call.
const char* GetModuleDirectory();
// out = module directory + name; 0 when that does not fit in size bytes (out is then empty).
int BuildAssetPath(char* out, int size, const char* name);
}  // namespace engSystem
