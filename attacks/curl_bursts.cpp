// The curl burst launchers: every free record leaves from the member's point on
// the boss at the speed of its place in the burst, with a fresh turn clock and no creep.
#include "attacks/curl_bursts.h"

#include "game/game.h"
#include "pools/curl_bursts.h"
#include "pools/kinds.h"

namespace {

constexpr float kSpeeds[kCurlBurstShots] = {163, 171, 178, 184, 188, 191, 193};

struct CurlLaunch {
    CurlShot* pool;
    const BossState* boss;
    float x, shift, y;   // start point: (boss x + x) + shift, boss y + y
    int side;            // 1 curls left, -1 is its mirror image
};

constexpr CurlLaunch kBoss3CurlBurst1{gBoss3CurlBurst1, &gStage3Boss, 205, 0, 30, 1};
constexpr CurlLaunch kBoss3CurlBurst2{gBoss3CurlBurst2, &gStage3Boss, 205, 0, 30, -1};
constexpr CurlLaunch kBoss3CurlBurst3{gBoss3CurlBurst3, &gStage3Boss, 205, -40, 20, 1};
constexpr CurlLaunch kBoss3CurlBurst4{gBoss3CurlBurst4, &gStage3Boss, 205, 40, 20, -1};
constexpr CurlLaunch kBoss2CurlBurst1{gBoss2CurlBurst1, &gStage2Boss, 235, -50, 30, 1};
constexpr CurlLaunch kBoss2CurlBurst2{gBoss2CurlBurst2, &gStage2Boss, 235, 50, 30, -1};

void LaunchPool(const CurlLaunch& l) {
    float sx = l.boss->x + l.x;
    if (l.shift != 0.0f) sx = sx + l.shift;
    const float sy = l.boss->y + l.y;
    for (int i = 0; i < kCurlBurstShots; ++i) {
        CurlShot& r = l.pool[i];
        if (r.active != 0) continue;
        r.active = 1;
        r.turnTimer = 0.0f;
        r.angle = CurlLaunchAngle(l.side);
        r.driftX = r.driftY = 0.0f;
        r.x = sx;
        r.y = sy;
        r.speed = kSpeeds[i];
    }
}

}  // namespace

SHOOTER_CURL_BURST_LAUNCHERS(SHOOTER_DEFINE_LAUNCHER)
