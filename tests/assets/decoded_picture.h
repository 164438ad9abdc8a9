#pragma once
// A generated picture as the game will read it: decoded by SDL from bin/ and
// converted to 3 bytes (R, G, B) a pixel.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "assets/asset_table.h"

namespace assets_test {

inline const std::filesystem::path kDir = SHOOTER_ASSET_DIR;

struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
    bool Black(int x, int y) const { return At(x, y)[0] == 0 && At(x, y)[1] == 0 && At(x, y)[2] == 0; }
};

inline Pixels Decode(const assets::Picture& pic) {
    Pixels out;
    SDL_Surface* raw = SDL_LoadBMP((kDir / pic.path).c_str());
    if (!raw) return out;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(raw);
    if (!rgb) return out;
    out.width = rgb->w;
    out.height = rgb->h;
    out.rgb.resize(static_cast<size_t>(rgb->w) * rgb->h * 3);
    for (int y = 0; y < rgb->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch, rgb->w * 3, &out.rgb[y * rgb->w * 3]);
    SDL_FreeSurface(rgb);
    return out;
}

}  // namespace assets_test
