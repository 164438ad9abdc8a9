// Shot chains. The straight-down chains hit the ship; the slanting ones pass
// through it and have no side bound: they fly on unseen until they pass the bottom.
#include "pools/shot_chains.h"

#include "engine/shell.h"
#include "game/assets.h"
#include "layouts/layout.h"
#include "pools/kinds.h"
#include "pools/shot_steps.h"

namespace {

// Sideways direction: 0 straight down, -1 down-left, +1 down-right.
struct ShotChain {
    // Views the kind's global array, so the update writes straight into the pool; every chain pool
    // holds 20 records.
    std::span<FallingShot> pool;
    // In pixels per second, used both for the fall and, on slanting chains, for the sideways step,
    // so a slant runs at 45 degrees.
    float speed;
    int side;
    // Read only when side is 0, so the slanting rows pass kNoBox.
    HitBox box;   // straight-down chains only
    // Its cells are 0, so each record draws the w x h rectangle at the image's left edge and its
    // frame never steps.
    ShotPicture picture;
};

void UpdateShotChain(const ShotChain& chain) {
    const float dt = gFrameSeconds;
    for (FallingShot& shot : chain.pool) {
        if (shot.active == 0) continue;
        // Only stores the speed in vy; the move below adds chain.speed itself.
        shot.vy = chain.speed;
        if (chain.side != 0) {
            shot.vx = static_cast<float>(chain.side) * chain.speed;
            shot.x = shot.x + shot.vx * dt;
        }
        shot.y = shot.y + chain.speed * dt;
        // Only the bottom edge frees a shot. If gFrameSeconds is 1/60, a shot at 143 moves about
        // 2.4 px down, and on a slanting chain as far sideways, each frame, with no check on x.
        if (shot.y > FIELD_HEIGHT || gClearAllShots == 1) ParkShot(shot);
        if (chain.side == 0) HitShip(shot.x, shot.y, chain.box);
    }
}

constexpr HitBox kNoBox{};

// pool, speed, side, hit box, picture
#define SHOOTER_SHOT_CHAINS(C)                                                                  \
    C(Boss1ShotChain1, 150.0f, 0, (HitBox{-120, 30, -140, 30}), gImageValarm11, 150, 180)       \
    C(Boss1ShotChain2, 150.0f, 0, (HitBox{-120, 30, -140, 30}), gImageValarm12, 150, 180)       \
    C(Boss2ShotChain1, 143.0f, 0, (HitBox{-90, 30, -80, 30}), gImageValarm70, 120, 120)         \
    C(Boss2ShotChain2, 143.0f, -1, kNoBox, gImageValarm71, 120, 120)                            \
    C(Boss2ShotChain3, 143.0f, 1, kNoBox, gImageValarm72, 120, 120)                             \
    C(Boss2ShotChain4, 143.0f, 0, (HitBox{-30, 30, -80, 30}), gImageValarm73, 60, 120)          \
    C(Boss2ShotChain5, 143.0f, -1, kNoBox, gImageValarm74, 60, 60)                              \
    C(Boss2ShotChain6, 143.0f, 1, kNoBox, gImageValarm75, 60, 60)                               \
    C(Boss2ShotChain7, 143.0f, 0, (HitBox{-30, 30, -80, 30}), gImageValarm73, 60, 120)          \
    C(Boss2ShotChain8, 143.0f, -1, kNoBox, gImageValarm74, 60, 60)                              \
    C(Boss2ShotChain9, 143.0f, 1, kNoBox, gImageValarm75, 60, 60)

#define SHOOTER_SHOT_CHAIN_ROW(name, speed, side, box, image, w, h) \
    const ShotChain k##name{g##name, speed, side, box, {&image, w, h, 0}};
SHOOTER_SHOT_CHAINS(SHOOTER_SHOT_CHAIN_ROW)
#undef SHOOTER_SHOT_CHAIN_ROW

}  // namespace

// The remaining columns go into the variadic arguments unused, so each pool's Update and Draw are
// tied to their row by name alone. The draw also passes free, parked records.
#define SHOOTER_SHOT_CHAIN_ENTRIES(name, ...)          \
    void Update##name() { UpdateShotChain(k##name); } \
    void Draw##name() { DrawShots(k##name.pool, k##name.picture); }
SHOOTER_SHOT_CHAINS(SHOOTER_SHOT_CHAIN_ENTRIES)
#undef SHOOTER_SHOT_CHAIN_ENTRIES
