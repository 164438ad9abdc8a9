#pragma once
#include "pools/pool_calls.h"

// The curl bursts: pools of seven CurlShot records that leave one point of the
// boss together, curl from a diagonal toward straight down and creep apart into
// an arc. A burst is freed as a whole when its first record leaves the screen.
//
// Each name gives Update<name>() and Draw<name>(), as UpdateBoss3CurlBurst1().
#define SHOOTER_CURL_BURST_POOLS(P) \
    P(Boss3CurlBurst1) P(Boss3CurlBurst2) P(Boss3CurlBurst3) \
    P(Boss3CurlBurst4) P(Boss2CurlBurst1) P(Boss2CurlBurst2)

SHOOTER_CURL_BURST_POOLS(SHOOTER_DECLARE_POOL_CALLS)

constexpr int kCurlBurstShots = 7;

// The launch angle of a left-curling burst (side 1) or of its mirror image (side -1).
float CurlLaunchAngle(int side);
