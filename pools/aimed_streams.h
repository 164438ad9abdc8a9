#pragma once
// The bosses' aimed streams: pools of AngledShot records, each holding one burst
// that flies in a straight line along the angle its launcher gave it. A burst
// is freed as a whole when its first (slowest) record leaves the screen.
//
// Each name gives Update<name>() and Draw<name>(), as UpdateBoss1AimedStream1().
#include "pools/pool_calls.h"

#define SHOOTER_AIMED_STREAM_POOLS(P) \
    P(Boss1AimedStream1) P(Boss1AimedStream2) P(Boss1AimedStream3) P(Boss1AimedStream4) \
    P(Boss1AimedStream5) P(Boss1AimedStream6) P(Boss1AimedStream7) P(Boss1AimedStream8) \
    P(Boss1AimedStream9) P(Boss1AimedStream10) P(Boss2AimedStream1) P(Boss2AimedStream2) \
    P(Boss2AimedStream3) P(Boss2AimedStream4) P(Boss2AimedStream5) P(Boss2AimedStream6) \
    P(Boss2AimedStream7) P(Boss2AimedStream8) P(Boss2AimedStream9) P(Boss2AimedStream10) \
    P(Boss2AimedStream11) P(Boss2AimedStream12) P(Boss3AimedStream1) P(Boss3AimedStream2) \
    P(Boss3AimedStream3) P(Boss3AimedStream4) P(Boss3AimedStream5) P(Boss3AimedStream6) \
    P(Boss3AimedStream7) P(Boss3AimedStream8) P(Boss3AimedStream9) P(Boss3AimedStream10) \
    P(Boss3AimedStream11) P(Boss3AimedStream12) P(Boss3AimedStream13) P(Boss3AimedStream14) \
    P(Boss3AimedStream15) P(Boss3AimedStream16) P(Boss3AimedStream17) P(Boss3AimedStream18) \
    P(Boss3AimedStream19) P(Boss3AimedStream20) P(Boss3AimedStream21) P(Boss3AimedStream22) \
    P(Boss3AimedStream23) P(Boss3AimedStream24) P(Boss3AimedStream25) P(Boss3AimedStream26) \
    P(Boss3AimedStream27) P(Boss3AimedStream28) P(Boss3AimedStream29) P(Boss3AimedStream30)

SHOOTER_AIMED_STREAM_POOLS(SHOOTER_DECLARE_POOL_CALLS)
