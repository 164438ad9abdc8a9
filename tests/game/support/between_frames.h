#pragma once
// Direct calls into the game where the screen and its pictures exist: between two
// title frames of a running game.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/draw.h"
#include "tests/game/support/game_run.h"

namespace game_run {

// Runs fn once, after the third frame of a fresh game, then closes the window.
inline void BetweenFrames(const std::function<void()>& fn) {
    GameRun run;
    run.Play([&](GameRun& r, int frame) {
        if (frame != 3) return;
        fn();
        r.Close();
    });
}

// The back surface's pixels, row after row.
inline std::vector<uint8_t> BackPixels() {
    std::vector<uint8_t> pixels;
    const plat::Surface& s = *gBackSurface;
    const size_t rowBytes = static_cast<size_t>(s.Width() * s.BytesPerPixel());
    for (int y = 0; y < s.Height(); ++y) pixels.insert(pixels.end(), s.Row(y), s.Row(y) + rowBytes);
    return pixels;
}

}  // namespace game_run
