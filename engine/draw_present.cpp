// The present that ends every drawn frame: the running screen transition, the
// scroll view, the vertical-blank wait and the copy of the back surface to the screen.
#include <cstdlib>

#include "engine/draw.h"
#include "engine/shell.h"
#include "platform/window.h"

int gVSync = 1;
int gTransitionMode = 0;
int gTransitionStep = 0;
int gTransitionSteps = 0;
int gTransitionDirection = 0;
int gTransitionTiles = 0;
int gScrollView = 0;
int gScrollTiles = 0, gScrollPage = 0;
float gScrollTileX = 0.0f, gScrollTileY = 0.0f;
float gScrollPos = 0.0f;
int gScrollPageHeight = 0;
int gScrollKey = 0;

namespace {

constexpr int kSnapshot = 1;   // draw object 1 holds the screen the transition comes from

// Horizontal jitter of the jitter modes: s - 1 - N + (rand() mod (2 (N - s) + 2)).
int Jitter(int s, int n) {
    const int range = 2 * (n - s) + 2;
    const int offset = range > 0 ? std::rand() % range : 0;
    return s - 1 - n + offset;
}

// Rows y with y mod s not 0, each at x (jittered when asked).
void DrawBlinds(int s, int n, bool jitter) {
    for (int y = 0; y < gScreenHeight; ++y) {
        if (y % s == 0) continue;
        engDraw::PutObjectOpaque(jitter ? Jitter(s, n) : 0, y, kSnapshot, 0, y, gScreenWidth, y + 1);
    }
}

// Bands of s + 1 rows every N rows.
void DrawBands(int s, int n, bool jitter) {
    for (int y = 0; y < gScreenHeight; y += n) {
        engDraw::PutObjectOpaque(jitter ? Jitter(s, n) : 0, y, kSnapshot, 0, y, gScreenWidth, y + s + 1);
    }
}

// The parts of one transition step s of N over the back surface.
void DrawTransition(int s) {
    const int w = gScreenWidth, h = gScreenHeight, n = gTransitionSteps;
    if (gTransitionMode == TRANSITION_TILES) {
        for (int i = 0; i < 10; ++i) {
            for (int j = 0; j < 10; ++j)
                engDraw::PutObject(64 * i, 48 * j, gTransitionTiles, 64 * (s - 1), 0, 64 * s, 48);
        }
        return;
    }
    // Every other mode divides by the step count; without one it has nothing to draw.
    if (n <= 0 || s <= 0) return;
    const int k = n - s + 1;
    switch (gTransitionMode) {
    case TRANSITION_BLINDS: DrawBlinds(s, n, false); break;
    case TRANSITION_BANDS: DrawBands(s, n, false); break;
    case TRANSITION_JITTER_BLINDS: DrawBlinds(s, n, true); break;
    case TRANSITION_JITTER_BANDS: DrawBands(s, n, true); break;
    case TRANSITION_SLIDE_UP: engDraw::PutObjectOpaque(0, -k * (h / n), kSnapshot, 0, 0, w, h); break;
    case TRANSITION_SLIDE_DOWN: engDraw::PutObjectOpaque(0, k * (h / n), kSnapshot, 0, 0, w, h); break;
    case TRANSITION_SLIDE_LEFT: engDraw::PutObjectOpaque(-k * (w / n), 0, kSnapshot, 0, 0, w, h); break;
    case TRANSITION_SLIDE_RIGHT: engDraw::PutObjectOpaque(k * (w / n), 0, kSnapshot, 0, 0, w, h); break;
    case TRANSITION_SPLIT_VERTICAL:
        engDraw::PutObjectOpaque(0, (-(h / 2) / n) * k, kSnapshot, 0, 0, w, h / 2);
        engDraw::PutObjectOpaque(0, h / 2 + ((h / 2) / n) * k, kSnapshot, 0, h / 2, w, h);
        break;
    case TRANSITION_SPLIT_HORIZONTAL:
        engDraw::PutObjectOpaque((-(w / 2) / n) * k, 0, kSnapshot, 0, 0, w / 2, h);
        engDraw::PutObjectOpaque(w / 2 + ((w / 2) / n) * k, 0, kSnapshot, w / 2, 0, w, h);
        break;
    case TRANSITION_SHRINK_LEFT: engDraw::PutObjectOpaque(0, 0, kSnapshot, 0, 0, (w / n) * s, h); break;
    case TRANSITION_SHRINK_RIGHT: {
        const int c = (w / n) * k;
        engDraw::PutObjectOpaque(c, 0, kSnapshot, c, 0, w, h);
        break;
    }
    default: break;
    }
}

void DrawScrollView() {
    for (int i = 0; i < 11; ++i) {
        for (int j = 0; j < 11; ++j) {
            engDraw::PutObject(64 * i + static_cast<int>(gScrollTileX), 48 * j + static_cast<int>(gScrollTileY),
                               gScrollTiles, 0, 0, 64, 48);
        }
    }
    gScrollTileX -= 10.0f * gFrameSeconds;
    gScrollTileY -= 10.0f * gFrameSeconds;
    if (gScrollTileX <= -64.0f) gScrollTileX += 64.0f;
    if (gScrollTileY <= -48.0f) gScrollTileY += 48.0f;

    const int clipWidth = gClipRight - gClipLeft, clipHeight = gClipBottom - gClipTop;
    const int first = static_cast<int>(gScrollPos);
    engDraw::PutObject(gClipLeft, gClipTop, gScrollPage, 0, first, clipWidth, first + clipHeight);

    switch (gScrollKey) {
    case plat::vk::Up: gScrollPos -= 100.0f * gFrameSeconds; break;
    case plat::vk::Left: gScrollPos -= 300.0f * gFrameSeconds; break;
    case plat::vk::Down: gScrollPos += 100.0f * gFrameSeconds; break;
    case plat::vk::Right: gScrollPos += 300.0f * gFrameSeconds; break;
    default: break;
    }
    const float last = static_cast<float>(gScrollPageHeight - clipHeight);
    if (gScrollPos > last) gScrollPos = last;
    if (gScrollPos < 0.0f) gScrollPos = 0.0f;
}

}  // namespace

void engDraw::SetVSync(int on) { gVSync = on; }

plat::HResult engDraw::Flip() {
    // Before the screen set-up there is nothing to present.
    if (!gDirectDraw || !gPrimarySurface || !gBackSurface) return plat::dd::Generic;

    if (gTransitionStep != 0) {
        DrawTransition(gTransitionStep);
        gTransitionStep += gTransitionDirection;
        if ((gTransitionDirection == -1 && gTransitionStep < 1) || (gTransitionDirection == 1 && gTransitionStep > 10)) {
            gTransitionStep = 0;
            gTransitionDirection = 0;
        }
    }
    if (gScrollView == 1) DrawScrollView();
    if (gVSync == 1) gDirectDraw->WaitForVerticalBlank(plat::ddwaitvb::BlockBegin);
    plat::HResult hr = gPrimarySurface->Blt(&gPresentDstRect, gBackSurface, &gPresentSrcRect, plat::ddblt::Wait, nullptr);
    if (hr == plat::dd::SurfaceLost) hr = engDraw::RestoreObjects();
    return hr;
}
