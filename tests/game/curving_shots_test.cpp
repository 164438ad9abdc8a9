// The curving shots: the guns' call counters and launch points, the path steps by
// window and rate, the mirrored pools, the bottom edge, and a path clock that has
// run past its last window.
#include <gtest/gtest.h>

#include "attacks/curving_shots.h"
#include "engine/shell.h"
#include "game/game.h"
#include "pools/curving_shots.h"
#include "pools/kinds.h"

namespace {

class CurvingShots : public ::testing::Test {
protected:
    void SetUp() override {
        ResetObjectPools();
        gFrameSeconds = 1.0f / 60.0f;
        gStage3Boss.x = 10.9f;
        gStage3Boss.y = 20.0f;
        gPlayerAlive = 1;
        gClearAllShots = 0;
    }
};

TEST_F(CurvingShots, EveryThirdCallLaunchesTheNextRecordFromTheGun) {
    ScheduleBoss3CurvingShot2();
    ScheduleBoss3CurvingShot2();
    EXPECT_EQ(gBoss3CurvingShot2[1].active, 0);
    ScheduleBoss3CurvingShot2();
    const CurvingShot& r = gBoss3CurvingShot2[1];
    EXPECT_EQ(r.active, 1);
    EXPECT_EQ(r.x, 10 + 275);   // the boss's x truncated, then the gun's offset
    EXPECT_EQ(r.y, 20 + 135);
    EXPECT_EQ(r.speed, 20);
    EXPECT_EQ(r.pathTime, 0.0f);

    // Through one cycle of 150 calls: records 1 to 49, never record 0, then a pause of six calls.
    for (int call = 4; call <= 150; ++call) ScheduleBoss3CurvingShot2();
    EXPECT_EQ(gBoss3CurvingShotCounters[1], 0);
    EXPECT_EQ(gBoss3CurvingShot2[0].active, 0);
    for (int i = 1; i < 50; ++i) EXPECT_EQ(gBoss3CurvingShot2[i].active, 1) << i;
    EXPECT_EQ(gBoss3CurvingShotCounters[0], 0);   // the other guns' counters did not move
}

TEST_F(CurvingShots, GunPointsFollowTheTruncatedBossPosition) {
    gStage3Boss.x = -0.5f;
    struct Gun {
        void (*schedule)();
        CurvingShot* pool;
        int dx, dy;
    };
    const Gun guns[] = {
        {ScheduleBoss3CurvingShot1, gBoss3CurvingShot1, 135, 135}, {ScheduleBoss3CurvingShot3, gBoss3CurvingShot3, 130, 130},
        {ScheduleBoss3CurvingShot4, gBoss3CurvingShot4, 270, 130}, {ScheduleBoss3CurvingShot5, gBoss3CurvingShot5, 125, 105},
        {ScheduleBoss3CurvingShot6, gBoss3CurvingShot6, 265, 105},
    };
    for (const Gun& g : guns) {
        for (int call = 0; call < 3; ++call) g.schedule();
        EXPECT_EQ(g.pool[1].x, g.dx);
        EXPECT_EQ(g.pool[1].y, 20 + g.dy);
    }
    // A record still in flight is skipped; the counter moves on.
    gBoss3CurvingShot1[2].active = 1;
    gBoss3CurvingShot1[2].x = 5;
    for (int call = 0; call < 3; ++call) ScheduleBoss3CurvingShot1();
    EXPECT_EQ(gBoss3CurvingShot1[2].x, 5);
    EXPECT_EQ(gBoss3CurvingShotCounters[0], 6);
}

struct StepCase {
    int rate;
    float pathTime;
    int dx, dy;
};

TEST_F(CurvingShots, StepsByWindowAndRate) {
    const StepCase cases[] = {
        {20, 0, -6, 0},    {20, 3, -6, 0},    {20, 3.5f, 0, 0},  {20, 4, -6, 3},   {20, 9, -6, 6},
        {20, 12, -3, 6},   {20, 15, 0, 6},    {20, 16, 1, 6},    {20, 21, 2, 6},   {20, 21.5f, 0, 0},
        {20, 22, 3, 6},    {20, 250, 3, 6},   {30, 24, 3, 6},    {30, 24.5f, 0, 0}, {30, 25, 4, 6},
        {30, 28, 5, 6},    {30, 250, 5, 6},   {40, 30, 5, 6},    {40, 33, 6, 6},   {40, 36, 7, 6},
        {40, 39, 8, 6},    {40, 40, 10, 6},   {40, 280, 10, 6},
        // Past the last window the shot keeps the last step.
        {20, 250.5f, 3, 6}, {30, 400, 5, 6},  {40, 281, 10, 6},
    };
    for (const StepCase& c : cases) {
        const PathStep step = CurvingPathStep(c.rate, c.pathTime);
        EXPECT_EQ(step.dx, c.dx) << c.rate << " at " << c.pathTime;
        EXPECT_EQ(step.dy, c.dy) << c.rate << " at " << c.pathTime;
    }
}

TEST_F(CurvingShots, UpdateStepsLeftOrMirroredAndStopsInGaps) {
    for (CurvingShot* pool : {gBoss3CurvingShot3, gBoss3CurvingShot4}) {
        pool[5] = CurvingShot{100, 100, 20, 4.0f, 1};
    }
    gFrameSeconds = 0.1f;   // rate 30: the clock reaches 7, in the window of (-6, +6)
    UpdateBoss3CurvingShot3();
    UpdateBoss3CurvingShot4();
    EXPECT_EQ(gBoss3CurvingShot3[5].pathTime, 7.0f);
    EXPECT_EQ(gBoss3CurvingShot3[5].x, 94);
    EXPECT_EQ(gBoss3CurvingShot4[5].x, 106);
    EXPECT_EQ(gBoss3CurvingShot3[5].y, 106);
    EXPECT_EQ(gBoss3CurvingShot4[5].y, 106);
    gFrameSeconds = 0.1f / 3.0f * 0.5f;   // half a unit on: 9.5 lies in a gap
    gBoss3CurvingShot3[5].pathTime = 9.0f;
    UpdateBoss3CurvingShot3();
    EXPECT_EQ(gBoss3CurvingShot3[5].x, 94);
    EXPECT_EQ(gBoss3CurvingShot3[5].y, 106);
}

TEST_F(CurvingShots, AClockPastTheLastWindowKeepsFallingToTheBottom) {
    gBoss3CurvingShot5[1] = CurvingShot{100, 300, 20, 270.0f, 1};
    gFrameSeconds = 0.5f;   // rate 40: 290, past the last window
    int frames = 0;
    while (gBoss3CurvingShot5[1].active != 0 && frames < 100) {
        UpdateBoss3CurvingShot5();
        ++frames;
    }
    EXPECT_EQ(gBoss3CurvingShot5[1].active, 0);
    EXPECT_EQ(frames, 51);   // 6 pixels a frame from 300 to past 600
    EXPECT_EQ(gBoss3CurvingShot5[1].x, 100 + 51 * 10);
}

TEST_F(CurvingShots, BottomEdgeFreesWithoutParkingAndShotsNeverHit) {
    gFrameSeconds = 0.1f;   // rate 20: the clock reaches 15, straight down by 6
    gBoss3CurvingShot1[3] = CurvingShot{150, 594, 20, 13.0f, 1};
    gPlayerX = 140.0f;
    gPlayerY = 590.0f;
    gClearAllShots = 1;
    UpdateBoss3CurvingShot1();
    EXPECT_EQ(gBoss3CurvingShot1[3].y, 600);
    EXPECT_EQ(gBoss3CurvingShot1[3].active, 1);   // 600 is still on the field; the clear flag is ignored
    EXPECT_EQ(gPlayerAlive, 1);
    gBoss3CurvingShot1[3].pathTime = 13.0f;
    UpdateBoss3CurvingShot1();
    EXPECT_EQ(gBoss3CurvingShot1[3].active, 0);
    EXPECT_EQ(gBoss3CurvingShot1[3].pathTime, 0.0f);
    EXPECT_EQ(gBoss3CurvingShot1[3].y, 606);      // kept where it was freed
}

}  // namespace
