#pragma once
// Screen, draw objects, blits, present and transitions, text.
#include "platform/ddraw.h"
#include "platform/types.h"

extern plat::DirectDraw* gDirectDraw;
extern int gScreenWidth, gScreenHeight;
extern plat::Rect gPresentSrcRect, gPresentDstRect;
extern int gTransitionDirection;
extern int gTransitionStep;
extern int gScrollView;
extern int gScrollKey;
extern int gVSync;

namespace engDraw {
int Flip();
void SetVSync(int on);
void ReleaseFonts();
void ReleaseAll();
}  // namespace engDraw
