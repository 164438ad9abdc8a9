#pragma once
// The schedulers and emitters of the bosses' falling volleys. A boss attack
// timetable calls a scheduler on every frame of its windows; the scheduler counts
// its calls in the pool's records and fires each group of records on its own
// count, through the pool's emitter, in the group's starting shape.
//
// Each name gives Schedule<name>() and Emit<name>(int i, int first), as
// ScheduleBoss1ArcVolley1() and EmitBoss1ArcVolley1(i, first): i is the record
// to launch and first the first record of its group.
#include "attacks/attack_calls.h"

#define SHOOTER_FALLING_VOLLEY_SCHEDULERS(S) \
    S(Boss1ArcVolley1)   S(Boss1TwinVolley1)  S(Boss1TwinVolley2)  S(Boss1TwinVolley3) \
    S(Boss1TwinVolley4)  S(Boss2ArcVolley6)   S(Boss2ArcVolley7)   S(Boss2ArcVolley8)  \
    S(Boss2ArcVolley9)   S(Boss2ArcVolley10)  S(Boss2TwinVolley3)  S(Boss2TwinVolley4) \
    S(Boss2RowVolley1)   S(Boss2RowVolley2)   S(Boss3ArcVolley1)   S(Boss3ArcVolley4)  \
    S(Boss3ArcVolley5)   S(Boss3ArcVolley6)   S(Boss3ArcVolley7)   S(Boss3TwinVolley1) \
    S(Boss3TwinVolley2)  S(Boss3TwinVolley3)

#define SHOOTER_FALLING_VOLLEY_DECLARE_EMITTER(name) void Emit##name(int i, int first);
SHOOTER_FALLING_VOLLEY_SCHEDULERS(SHOOTER_DECLARE_SCHEDULER)
SHOOTER_FALLING_VOLLEY_SCHEDULERS(SHOOTER_FALLING_VOLLEY_DECLARE_EMITTER)
#undef SHOOTER_FALLING_VOLLEY_DECLARE_EMITTER
