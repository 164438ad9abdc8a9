#pragma once
// Plain geometry shared by every part of the platform layer.

namespace plat {

struct Point {
    int x = 0;
    int y = 0;
};

// Edges in pixels; right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

}  // namespace plat
