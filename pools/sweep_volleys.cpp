// Sweep volleys. Every record slides, parked ones too (they stay out of sight);
// the shots in flight fall and are freed past the bottom only: the clear flag
// leaves them flying and a shot that slides out at a side falls on unseen.
#include "pools/sweep_volleys.h"

#include "engine/shell.h"
#include "game/assets.h"
#include "layouts/layout.h"
#include "pools/kinds.h"
#include "pools/shot_steps.h"

namespace {

constexpr float kSweepFall = 120.0f;
constexpr int kSweepSlots = 3;
constexpr HitBox kSweepBox{10.0f, 30.0f, 20.0f, 30.0f};
constexpr ShotPicture kSweepPicture{&gImageVall20, 20, 20, 0};

// `slide` is +1 to the right, -1 to the left.
void UpdateSweepVolley(std::span<FallingShot> pool, float slide) {
    const float dt = gFrameSeconds;
    for (int j = 0; j < static_cast<int>(pool.size()); ++j) {
        // Slot p slides 10 (p + 1) pixels per second, three times over.
        const float e = static_cast<float>(10 * (j % kSweepSlots + 1)) * dt;
        for (int step = 0; step < 3; ++step) pool[j].x = pool[j].x + slide * e;
    }
    for (FallingShot& shot : pool) {
        if (shot.active == 0) continue;
        shot.vy = kSweepFall;
        shot.y = shot.y + kSweepFall * dt;
        if (shot.y > FIELD_HEIGHT) ParkShot(shot);
        HitShip(shot.x, shot.y, kSweepBox);
    }
}

}  // namespace

void UpdateBoss1SweepVolley1() { UpdateSweepVolley(gBoss1SweepVolley1, 1.0f); }
void UpdateBoss1SweepVolley2() { UpdateSweepVolley(gBoss1SweepVolley2, -1.0f); }
void DrawBoss1SweepVolley1() { DrawShots(gBoss1SweepVolley1, kSweepPicture); }
void DrawBoss1SweepVolley2() { DrawShots(gBoss1SweepVolley2, kSweepPicture); }
