// Aimed fans and rings. Small shots are freed 20 pixels beyond the left and top
// edges, large ones 40; contact leaves the shot in flight.
#include "pools/aimed_fans.h"

#include "game/assets.h"
#include "pools/kinds.h"
#include "pools/shot_steps.h"

namespace {

bool Touches(const AngledShot& shot, const HitBox& box) {
    // Offsets from the ship are compared with the box bounds, inclusive. With dxMin -3 and dxMax
    // 3, a shot 3 pixels right of the ship touches and one 4 pixels right does not.
    const float hx = shot.x - gPlayerX;
    const float hy = shot.y - gPlayerY;
    return hx >= box.dxMin && hx <= box.dxMax && hy >= box.dyMin && hy <= box.dyMax;
}

constexpr ShotPicture kSmallPlain{&gImageVall20, 20, 20, 0};
constexpr ShotPicture kSmallTurning{&gImageVal20241, 20, 20, 24};
// The large pictures are used 39 pixels square.
constexpr ShotPicture kLargeStage1{&gImageVal40l, 39, 39, 0};
constexpr ShotPicture kLargeStage2{&gImageVal40l2, 39, 39, 0};
constexpr ShotPicture kLargeStage3{&gImageVal40l1, 39, 39, 0};

}  // namespace

// The one pool of this make that frees a shot on contact. Free records are
// field-tested and contact-tested too; the ship learns of a hit after the walk.
void UpdateBoss1AngledPool1() {
    // Both flags are read once; alive is local so that after the first hit no later shot in this
    // walk is tested.
    const int clear = gClearAllShots;
    int alive = gPlayerAlive;
    for (AngledShot& shot : gBoss1AngledPool1) {
        // Only active shots move, but the bounds and contact tests below run on every record.
        if (shot.active != 0) Travel(shot);
        // Only the left and top edges get the margin: a small shot at x -21 is parked, one at -20
        // stays.
        if (shot.x > FIELD_WIDTH || shot.x < -kSmallShot.margin || shot.y > FIELD_HEIGHT ||
            shot.y + kSmallShot.margin < 0.0f || clear == 1)
            ParkShot(shot);
        if (alive != 0 && Touches(shot, kSmallShot.box)) {
            alive = 0;
            ParkShot(shot);
        }
    }
    // The ship's state is written back once, after the whole pool has been walked.
    gPlayerAlive = alive;
}

// Only the shots in flight are drawn.
void DrawBoss1AngledPool1() {
    for (AngledShot& shot : gBoss1AngledPool1) {
        if (shot.active != 0) DrawShot(shot, kSmallPlain);
    }
}

// name, size class, picture
#define SHOOTER_AIMED_POOLS(P)                                                               \
    P(Boss1AimedFan1, kSmallShot, kSmallPlain) P(Boss1AimedFan2, kSmallShot, kSmallTurning)  \
    P(Boss1AimedFan3, kSmallShot, kSmallTurning) P(Boss1AimedFan4, kLargeShot, kLargeStage1) \
    P(Boss3AimedFan1, kLargeShot, kLargeStage3) P(Boss3AimedFan2, kLargeShot, kLargeStage3)  \
    P(Boss3AimedFan3, kLargeShot, kLargeStage3) P(Boss3AimedFan4, kLargeShot, kLargeStage3)  \
    P(Boss3AimedFan5, kLargeShot, kLargeStage3) P(Boss3AimedFan6, kLargeShot, kLargeStage3)  \
    P(Boss3AimedFan7, kLargeShot, kLargeStage3) P(Boss3AimedFan8, kLargeShot, kLargeStage3)  \
    P(Boss3AimedFan9, kLargeShot, kLargeStage3) P(Boss3AimedFan10, kLargeShot, kLargeStage3) \
    P(Boss3AimedFan11, kLargeShot, kLargeStage3) P(Boss3AimedFan12, kLargeShot, kLargeStage3) \
    P(Boss3AimedFan13, kLargeShot, kLargeStage3) P(Boss3AimedFan14, kLargeShot, kLargeStage3) \
    P(Boss3AimedFan15, kLargeShot, kLargeStage3) P(Boss3AimedFan16, kLargeShot, kLargeStage3) \
    P(Boss3AimedFan17, kLargeShot, kLargeStage3) P(Boss3AimedFan18, kLargeShot, kLargeStage3) \
    P(Boss3AimedFan19, kLargeShot, kLargeStage3) P(Boss3AimedFan20, kLargeShot, kLargeStage3) \
    P(Boss3AimedFan21, kLargeShot, kLargeStage3) P(Boss3AimedFan22, kSmallShot, kSmallTurning) \
    P(Boss3AimedFan23, kSmallShot, kSmallTurning) P(Boss2AimedFan1, kLargeShot, kLargeStage2) \
    P(Boss2AimedFan2, kLargeShot, kLargeStage2) P(Boss2AimedFan3, kLargeShot, kLargeStage2)  \
    P(Boss2AimedFan4, kLargeShot, kLargeStage2) P(Boss2AimedFan5, kLargeShot, kLargeStage2)  \
    P(Boss2AimedFan6, kLargeShot, kLargeStage2) P(Boss2AimedFan7, kLargeShot, kLargeStage2)  \
    P(Boss2BurstPool1, kSmallShot, kSmallTurning) P(Boss3AimedRing1, kSmallShot, kSmallTurning) \
    P(Boss3AimedRing2, kSmallShot, kSmallTurning) P(Boss2AimedRing1, kSmallShot, kSmallTurning) \
    P(Boss2AimedRing2, kSmallShot, kSmallTurning)

// For each entry, defines Update and Draw over the pool g plus the entry name. The size class
// supplies the bounds and hit box, and the picture is used for drawing. Adding a pool means one P
// entry and its array.
#define SHOOTER_AIMED_POOL_ENTRIES(name, size, picture)                                             \
    void Update##name() { UpdateTravellingShots(g##name, size, kAlongAngle); } \
    void Draw##name() { DrawShots(g##name, picture); }
// Expands the list into 39 Update and Draw pairs.
SHOOTER_AIMED_POOLS(SHOOTER_AIMED_POOL_ENTRIES)
#undef SHOOTER_AIMED_POOL_ENTRIES
