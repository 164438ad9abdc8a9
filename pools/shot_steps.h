#pragma once
// Steps that the boss bullet pools share: parking a freed shot, drawing a pool's records from a fixed picture or from a
// strip of animation cells.
#include <span>

#include "attacks/aiming.h"
#include "engine/draw.h"
#include "game/game.h"
#include "layouts/layout.h"
#include "pools/shot_field.h"
#include "pools/shots.h"

// Frees a shot and parks it outside the field.
template <typename Shot>
void ParkShot(Shot& shot) {
    shot.active = 0;
    shot.x = PARK_X;
    shot.y = PARK_Y;
}

using shot_field::HitBox;
using shot_field::HitShip;

// A picture: one fixed rectangle at the top left of the image, or (cells > 0) a strip
// of cells of w x h, each record showing its own `frame` and stepping it after the draw.
struct ShotPicture {
    const int* image;
    int w, h;
    int cells;
};

// Draws one record, truncating its position toward zero.
template <typename Shot>
void DrawShot(Shot& shot, const ShotPicture& picture) {
    const int left = picture.cells > 0 ? shot.frame * picture.w : 0;
    engDraw::PutObject(static_cast<int>(shot.x), static_cast<int>(shot.y), *picture.image, left, 0, left + picture.w,
                       picture.h);
    if (picture.cells > 0 && ++shot.frame == picture.cells) shot.frame = 0;
}

// Draws every record of a pool (an array or a span), free ones too (parked records fall outside the clip).
template <typename Pool>
void DrawShots(Pool&& pool, const ShotPicture& picture) {
    for (auto& shot : pool) DrawShot(shot, picture);
}

// The field margin and the contact box of the shots that fly along their angle.
struct TravelClass {
    float margin;   // freed beyond -margin on the left and at the top
    HitBox box;
};
constexpr TravelClass kSmallShot{20.0f, {10.0f, 30.0f, 20.0f, 30.0f}};
constexpr TravelClass kLargeShot{40.0f, {-10.0f, 30.0f, 0.0f, 30.0f}};

// Headings of travel: along the angle, or against it (toward angle + pi).
constexpr float kAlongAngle = 1.0f;
constexpr float kAgainstAngle = -1.0f;

// Moves the pool's shots in flight along (or against) their angles, frees those that
// leave the screen or meet the clear flag, then tests the others against the ship.
template <typename Pool>
void UpdateTravellingShots(Pool& pool, const TravelClass& kind, float heading) {
    const int clear = gClearAllShots;
    for (auto& shot : pool) {
        if (shot.active == 0) continue;
        // Negating the speed subtracts both steps exactly.
        TravelStep(shot.x, shot.y, shot.angle, heading * shot.speed);
        if (shot.x > FIELD_WIDTH || shot.x < -kind.margin || shot.y > FIELD_HEIGHT || shot.y < -kind.margin ||
            clear == 1)
            ParkShot(shot);
        HitShip(shot.x, shot.y, kind.box);
    }
}
