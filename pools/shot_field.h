#pragma once
// Field and ship tests shared by the bosses' shot pools.
#include "game/game.h"
#include "layouts/layout.h"

namespace shot_field {

// A hit box: the ranges of the shot's top-left corner relative to the ship's, bounds included.
struct HitBox {
    float dxMin, dxMax;
    float dyMin, dyMax;
};

// While the ship is alive, a shot at (x, y) inside the box clears gPlayerAlive.
inline void HitShip(float x, float y, const HitBox& box) {
    if (gPlayerAlive == 0) return;
    const float hx = x - gPlayerX;
    const float hy = y - gPlayerY;
    if (hx >= box.dxMin && hx <= box.dxMax && hy >= box.dyMin && hy <= box.dyMax) gPlayerAlive = 0;
}

// True when a picture at (x, y) lies beyond the screen: more than `margin` pixels
// past the left or top edge, or past the right or bottom edge.
inline bool OffScreen(float x, float y, int margin) {
    return x + margin < 0 || x > FIELD_WIDTH || y + margin < 0 || y > FIELD_HEIGHT;
}

}  // namespace shot_field
