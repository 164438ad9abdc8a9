#pragma once
#include "pools/pool_calls.h"

// The third boss's curving shots: pools of CurvingShot records that follow a
// fixed bent path in whole-pixel steps, picked each frame by the record's path
// clock from a table of windows. They never hit the ship and ignore the clear flag.
//
// Each name gives Update<name>() and Draw<name>(), as UpdateBoss3CurvingShot1().
#define SHOOTER_CURVING_SHOT_POOLS(P) \
    P(Boss3CurvingShot1) P(Boss3CurvingShot2) P(Boss3CurvingShot3) \
    P(Boss3CurvingShot4) P(Boss3CurvingShot5) P(Boss3CurvingShot6)

SHOOTER_CURVING_SHOT_POOLS(SHOOTER_DECLARE_POOL_CALLS)

// The whole-pixel step of a frame whose path clock is `pathTime`, for a path
// clock running at `rate` units per second, as a left-bending shot makes it.
// Past the last window the shot keeps that window's step.
struct PathStep {
    int dx, dy;
};
PathStep CurvingPathStep(int rate, float pathTime);
