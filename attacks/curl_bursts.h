#pragma once
// The launchers of the curl bursts. A boss attack timetable calls a launcher on
// every frame of its windows; each call launches every free record of the pool
// from one point of the boss, so a new burst leaves as soon as the last one is freed.
//
// Each name gives Launch<name>(), as LaunchBoss3CurlBurst1().
#include "attacks/attack_calls.h"

#define SHOOTER_CURL_BURST_LAUNCHERS(L) \
    L(Boss3CurlBurst1) L(Boss3CurlBurst2) L(Boss3CurlBurst3) \
    L(Boss3CurlBurst4) L(Boss2CurlBurst1) L(Boss2CurlBurst2)

SHOOTER_CURL_BURST_LAUNCHERS(SHOOTER_DECLARE_LAUNCHER)
