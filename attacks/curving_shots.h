#pragma once
// The schedulers and emitters of the third boss's six curving-shot guns. A boss
// attack timetable calls a scheduler on every frame of its windows; every third
// call launches the next record (1 to 49) of the gun's pool from its point on the boss.
//
// Each name gives Schedule<name>() and Emit<name>(int i), as ScheduleBoss3CurvingShot1().
#include "attacks/attack_calls.h"

#define SHOOTER_CURVING_SHOT_SCHEDULERS(S) \
    S(Boss3CurvingShot1) S(Boss3CurvingShot2) S(Boss3CurvingShot3) \
    S(Boss3CurvingShot4) S(Boss3CurvingShot5) S(Boss3CurvingShot6)

#define SHOOTER_CURVING_SHOT_DECLARE_EMITTER(name) void Emit##name(int i);
SHOOTER_CURVING_SHOT_SCHEDULERS(SHOOTER_DECLARE_SCHEDULER)
SHOOTER_CURVING_SHOT_SCHEDULERS(SHOOTER_CURVING_SHOT_DECLARE_EMITTER)
#undef SHOOTER_CURVING_SHOT_DECLARE_EMITTER
