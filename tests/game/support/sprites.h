#pragma once
// Checks of what a draw call put on a surface: every opaque pixel of a picture's
// cell shows at the place it was drawn to (black is the transparent colour).
#include <gtest/gtest.h>

#include <functional>

#include "engine/draw.h"
#include "tests/game/support/game_run.h"

namespace sprites {

// Whether the cell (left, top)-(left + width, top + height) of `picture` lies at (x, y).
inline ::testing::AssertionResult CellAt(int picture, int left, int top, int width, int height, int x, int y,
                                         const plat::Surface* surface = nullptr) {
    const plat::Surface& screen = surface ? *surface : *gBackSurface;
    const plat::Surface& pic = *gDrawObjects[picture].surface;
    for (int v = 0; v < height; ++v) {
        for (int u = 0; u < width; ++u) {
            const uint32_t want = pic.PixelAt(left + u, top + v);
            if (want != 0 && screen.PixelAt(x + u, y + v) != want)
                return ::testing::AssertionFailure() << "pixel (" << u << ", " << v << ") of the cell at (" << x << ", "
                                                     << y << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// How many pixels of the back surface's rectangle are not black.
inline int LitPixels(int x, int y, int width, int height) {
    int lit = 0;
    for (int v = 0; v < height; ++v)
        for (int u = 0; u < width; ++u) lit += gBackSurface->PixelAt(x + u, y + v) != 0;
    return lit;
}

// Runs `body` once on the title, with the screen set up and every picture loaded.
inline void WithScreen(const std::function<void()>& body) {
    game_run::GameRun run;
    run.Play([&](game_run::GameRun& r, int frame) {
        if (frame == 2) {
            body();
            r.Close();
        }
    });
}

}  // namespace sprites
