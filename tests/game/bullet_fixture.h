#pragma once
// A small fixture for the boss bullet pools: fresh pools, a steady frame of a
// quarter second (exact in binary, so the steps of the known answers are exact),
// the clear flag off and the ship unhurt and far from every shot.
#include <gtest/gtest.h>

#include "engine/shell.h"
#include "game/game.h"
#include "pools/shots.h"

class BulletTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;
    void SetUp() override {
        ResetObjectPools();
        gFrameSeconds = kFrame;
        gClearAllShots = 0;
        gPlayerAlive = 1;
        gPlayerX = 1000.0f;
        gPlayerY = 1000.0f;
    }
};

// Puts a record in flight at (x, y).
template <typename Shot>
void Fly(Shot& shot, float x, float y) {
    shot.active = 1;
    shot.x = x;
    shot.y = y;
}

template <typename Shot>
bool Parked(const Shot& shot) {
    return shot.active == 0 && shot.x == PARK_X && shot.y == PARK_Y;
}

// A scheduler that releases records 0 to records - 1 in turn, one on every tenth call:
// calls the scheduler 10 x records times, checks that record k is still free for the
// nine calls before its turn and in flight after it, then hands it to `check`.
template <typename Shot, typename Check>
void ExpectOneRecordEveryTenCalls(const char* name, void (*schedule)(), Shot* pool, int records, Check check) {
    for (int k = 0; k < records; ++k) {
        for (int n = 1; n < 10; ++n) {
            schedule();
            ASSERT_EQ(pool[k].active, 0) << name << ": call " << 10 * k + n;
        }
        schedule();
        ASSERT_EQ(pool[k].active, 1) << name << ": record " << k;
        check(pool[k], k);
    }
}

// Places the ship so that a shot at (x, y) lies at offsets (dx, dy) from its corner.
inline void ShipAt(float x, float y, float dx, float dy) {
    gPlayerX = x - dx;
    gPlayerY = y - dy;
}
