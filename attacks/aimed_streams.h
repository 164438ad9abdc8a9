#pragma once
// The launchers of the bosses' aimed streams. A boss attack timetable calls a
// launcher on every frame of its windows; each call launches every free record
// of the pool as one burst from a point on the boss toward the ship.
//
// Each name gives Launch<name>(), as LaunchBoss1AimedStream1(). The third boss's
// pools 2 to 6, 12 and 15 to 18 have no launcher.
#include "attacks/attack_calls.h"

#define SHOOTER_AIMED_STREAM_LAUNCHERS(L) \
    L(Boss1AimedStream1) L(Boss1AimedStream2) L(Boss1AimedStream3) L(Boss1AimedStream4) \
    L(Boss1AimedStream5) L(Boss1AimedStream6) L(Boss1AimedStream7) L(Boss1AimedStream8) \
    L(Boss1AimedStream9) L(Boss1AimedStream10) L(Boss2AimedStream1) L(Boss2AimedStream2) \
    L(Boss2AimedStream3) L(Boss2AimedStream4) L(Boss2AimedStream5) L(Boss2AimedStream6) \
    L(Boss2AimedStream7) L(Boss2AimedStream8) L(Boss2AimedStream9) L(Boss2AimedStream10) \
    L(Boss2AimedStream11) L(Boss2AimedStream12) L(Boss3AimedStream1) L(Boss3AimedStream7) \
    L(Boss3AimedStream8) L(Boss3AimedStream9) L(Boss3AimedStream10) L(Boss3AimedStream11) \
    L(Boss3AimedStream13) L(Boss3AimedStream14) L(Boss3AimedStream19) L(Boss3AimedStream20) \
    L(Boss3AimedStream21) L(Boss3AimedStream22) L(Boss3AimedStream23) L(Boss3AimedStream24) \
    L(Boss3AimedStream25) L(Boss3AimedStream26) L(Boss3AimedStream27) L(Boss3AimedStream28) \
    L(Boss3AimedStream29) L(Boss3AimedStream30)

SHOOTER_AIMED_STREAM_LAUNCHERS(SHOOTER_DECLARE_LAUNCHER)
