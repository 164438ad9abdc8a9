// Sweep volleys: the slide of each slot, the fall, the bottom edge, the clear flag
// they ignore, the contact box, and the scheduler's groups every 60 calls.
#include <gtest/gtest.h>

#include "attacks/sweep_volleys.h"
#include "pools/kinds.h"
#include "pools/sweep_volleys.h"
#include "tests/game/bullet_fixture.h"

namespace {

using SweepVolleys = BulletTest;

struct SweepCase {
    const char* name;
    FallingShot* pool;
    void (*update)();
    void (*schedule)();
    void (*emit)(int i, int first);
    float slide;    // +1 right, -1 left
    float startX;   // from the boss's x
};
const SweepCase kSweeps[] = {
    {"Boss1SweepVolley1", gBoss1SweepVolley1, UpdateBoss1SweepVolley1, ScheduleBoss1SweepVolley1,
     EmitBoss1SweepVolley1, 1, 90},
    {"Boss1SweepVolley2", gBoss1SweepVolley2, UpdateBoss1SweepVolley2, ScheduleBoss1SweepVolley2,
     EmitBoss1SweepVolley2, -1, 330},
};

// After one second the slots have slid 30, 60 and 90 pixels and fallen 120;
// parked records slide as well and stay parked.
TEST_F(SweepVolleys, SlotsSlideWhileTheyFall) {
    for (const SweepCase& c : kSweeps) {
        for (int j = 3; j < 6; ++j) Fly(c.pool[j], 200.0f, 100.0f);
        for (int frame = 0; frame < 4; ++frame) c.update();
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(c.pool[3 + p].x, 200.0f + c.slide * 30.0f * (p + 1)) << c.name << " slot " << p;
            EXPECT_EQ(c.pool[3 + p].y, 220.0f) << c.name;
            EXPECT_EQ(c.pool[3 + p].vy, 120.0f) << c.name;
            EXPECT_EQ(c.pool[p].x, PARK_X + c.slide * 30.0f * (p + 1)) << c.name << " parked slot " << p;
            EXPECT_EQ(c.pool[p].y, PARK_Y) << c.name;
            EXPECT_EQ(c.pool[p].active, 0) << c.name;
        }
    }
}

TEST_F(SweepVolleys, BottomEdgeClearFlagAndContact) {
    for (const SweepCase& c : kSweeps) {
        Fly(c.pool[0], 100.0f, 570.0f);   // reaches 600 exactly
        Fly(c.pool[1], 100.0f, 570.5f);
        Fly(c.pool[2], 100.0f, 300.0f);
        gClearAllShots = 1;
        ShipAt(c.pool[2].x + c.slide * 22.5f, 330.0f, 30, 20);
        c.update();
        EXPECT_EQ(c.pool[0].active, 1) << c.name;
        EXPECT_EQ(c.pool[0].y, 600.0f) << c.name;
        EXPECT_EQ(c.pool[1].active, 0) << c.name;
        EXPECT_EQ(c.pool[1].y, PARK_Y) << c.name;
        EXPECT_EQ(c.pool[2].active, 1) << c.name << ": the clear flag leaves sweep volleys flying";
        EXPECT_EQ(gPlayerAlive, 0) << c.name;
        gPlayerAlive = 1;
        ShipAt(c.pool[2].x + c.slide * 22.5f, 360.0f, 9.5f, 20);
        c.update();
        EXPECT_EQ(gPlayerAlive, 1) << c.name;
        gClearAllShots = 0;
    }
}

// Windows of 101 calls from a reset: the first releases group 0, the next groups 1
// and 2, the one after groups 3 and 4; all three records of a group leave together
// from one x, one above the other.
TEST_F(SweepVolleys, SchedulerReleasesAGroupEverySixtyCalls) {
    for (const SweepCase& c : kSweeps) {
        gStage1Boss.x = 100.0f;
        gStage1Boss.y = 50.0f;
        const int groupsAfter[] = {1, 3, 5};
        for (int window = 0; window < 3; ++window) {
            for (int call = 0; call < 101; ++call) c.schedule();
            for (int j = 0; j < 30; ++j) {
                EXPECT_EQ(c.pool[j].active, j / 3 < groupsAfter[window] ? 1 : 0) << c.name << " record " << j;
            }
        }
        for (int j = 0; j < 3; ++j) EXPECT_EQ(c.pool[j].x, 100.0f + c.startX) << c.name;
        EXPECT_EQ(c.pool[0].y, 140.0f);
        EXPECT_EQ(c.pool[1].y, 163.0f);
        EXPECT_EQ(c.pool[2].y, 170.0f);
        EXPECT_EQ(c.pool[0].cycle, 303);
    }
}

// A busy record keeps its x, but a launch of its group puts it back at its slot's height.
TEST_F(SweepVolleys, LaunchResetsTheHeightsOfTheWholeGroup) {
    for (const SweepCase& c : kSweeps) {
        gStage1Boss.x = 10.0f;
        gStage1Boss.y = 20.0f;
        Fly(c.pool[4], 77.0f, 400.0f);
        c.emit(4, 3);
        EXPECT_EQ(c.pool[4].x, 77.0f) << c.name;
        EXPECT_EQ(c.pool[4].y, 400.0f) << c.name;
        c.emit(5, 3);
        EXPECT_EQ(c.pool[5].x, 10.0f + c.startX) << c.name;
        EXPECT_EQ(c.pool[3].y, 110.0f) << c.name;
        EXPECT_EQ(c.pool[4].y, 133.0f) << c.name;
        EXPECT_EQ(c.pool[4].x, 77.0f) << c.name;
        EXPECT_EQ(c.pool[5].y, 140.0f) << c.name;
        EXPECT_EQ(c.pool[3].active, 0) << c.name;
    }
}

}  // namespace
