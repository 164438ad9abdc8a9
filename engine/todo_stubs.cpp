// Before editing: read DEVELOPERS.md at the repository root (rules for everyone working in this tree).
// Placeholders for engine parts still being written; each goes when its real code lands.
#include "engine/draw.h"
#include "engine/sound.h"

plat::DirectDraw* gDirectDraw = nullptr;
int gScreenWidth = 0, gScreenHeight = 0;
plat::Rect gPresentSrcRect, gPresentDstRect;
int gTransitionDirection = 0;
int gTransitionStep = 0;
int gScrollView = 0;
int gScrollKey = 0;
int gVSync = 1;
bool plat::DirectDraw::FlipToGDISurface() { return true; }
int engDraw::Flip() { return 1; }
void engDraw::SetVSync(int on) { gVSync = on; }
void engDraw::ReleaseFonts() {}
void engDraw::ReleaseAll() {}
