#pragma once
#include "pools/pool_calls.h"

// The bosses' falling volleys: pools of FallingShot records in groups (arcs of
// seven or five, pairs, rows of five) that fall at a constant speed while each
// column of a group drifts sideways at its own speed.
//
// Each name gives Update<name>() and Draw<name>(), as UpdateBoss1ArcVolley1().
#define SHOOTER_FALLING_VOLLEY_POOLS(P) \
    P(Boss1ArcVolley1)   P(Boss1TwinVolley1)  P(Boss1TwinVolley2)  P(Boss1TwinVolley3) \
    P(Boss1TwinVolley4)  P(Boss2ArcVolley1)   P(Boss2ArcVolley2)   P(Boss2ArcVolley3)  \
    P(Boss2ArcVolley4)   P(Boss2ArcVolley5)   P(Boss2ArcVolley6)   P(Boss2ArcVolley7)  \
    P(Boss2ArcVolley8)   P(Boss2ArcVolley9)   P(Boss2ArcVolley10)  P(Boss2TwinVolley1) \
    P(Boss2TwinVolley2)  P(Boss2TwinVolley3)  P(Boss2TwinVolley4)  P(Boss2RowVolley1)  \
    P(Boss2RowVolley2)   P(Boss3ArcVolley1)   P(Boss3ArcVolley2)   P(Boss3ArcVolley3)  \
    P(Boss3ArcVolley4)   P(Boss3ArcVolley5)   P(Boss3ArcVolley6)   P(Boss3ArcVolley7)  \
    P(Boss3TwinVolley1)  P(Boss3TwinVolley2)  P(Boss3TwinVolley3)

SHOOTER_FALLING_VOLLEY_POOLS(SHOOTER_DECLARE_POOL_CALLS)
