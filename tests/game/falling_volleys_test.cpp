// The falling volleys: the schedulers' common counter and trigger counts, the arc,
// pair and row shapes from the boss's position, and the pools' drift, fall,
// bottom edge, clear flag, hit boxes and animated cells.
#include <gtest/gtest.h>

#include "attacks/falling_volleys.h"
#include "engine/shell.h"
#include "game/game.h"
#include "pools/falling_volleys.h"
#include "pools/kinds.h"

namespace {

class FallingVolleys : public ::testing::Test {
protected:
    void SetUp() override {
        ResetObjectPools();
        gFrameSeconds = 0.25f;
        gPlayerX = 150.0f;
        gPlayerY = 500.0f;
        gPlayerAlive = 1;
        gClearAllShots = 0;
        gStage1Boss.x = gStage2Boss.x = gStage3Boss.x = 10.0f;
        gStage1Boss.y = gStage2Boss.y = gStage3Boss.y = 20.0f;
    }
};

int Active(const FallingShot* pool, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += pool[i].active;
    return n;
}

TEST_F(FallingVolleys, ArcFiresOnItsCountInItsShape) {
    for (int call = 1; call < 25; ++call) ScheduleBoss1ArcVolley1();
    EXPECT_EQ(Active(gBoss1ArcVolley1, 35), 0);
    EXPECT_EQ(gBoss1ArcVolley1[34].cycle, 24);
    ScheduleBoss1ArcVolley1();   // the 25th call fires group 0
    const float ys[] = {154, 183, 194, 200, 194, 183, 154};
    for (int j = 0; j < 7; ++j) {
        EXPECT_EQ(gBoss1ArcVolley1[j].active, 1);
        EXPECT_EQ(gBoss1ArcVolley1[j].x, 10.0f + 200.0f);
        EXPECT_EQ(gBoss1ArcVolley1[j].y, 20.0f + ys[j]);
    }
    EXPECT_EQ(Active(gBoss1ArcVolley1, 35), 7);
    // The 140th call stores 0, the 141st 1.
    for (int call = 26; call <= 140; ++call) ScheduleBoss1ArcVolley1();
    EXPECT_EQ(gBoss1ArcVolley1[0].cycle, 0);
    ScheduleBoss1ArcVolley1();
    EXPECT_EQ(gBoss1ArcVolley1[0].cycle, 1);
    EXPECT_EQ(Active(gBoss1ArcVolley1, 35), 35);   // every group fired once in the period
}

TEST_F(FallingVolleys, ArcWithOneRecordInFlightMovesItBackToItsHeight) {
    for (int call = 1; call <= 25; ++call) ScheduleBoss1ArcVolley1();
    gBoss1ArcVolley1[3].x = 77.0f;
    gBoss1ArcVolley1[3].y = 444.0f;
    for (int j = 0; j < 7; ++j)
        if (j != 3) gBoss1ArcVolley1[j].active = 0;
    for (int call = 26; call <= 165; ++call) ScheduleBoss1ArcVolley1();   // group 0 fires again
    EXPECT_EQ(gBoss1ArcVolley1[3].x, 77.0f);           // its x is kept
    EXPECT_EQ(gBoss1ArcVolley1[3].y, 20.0f + 200.0f);  // its height is laid out again
}

TEST_F(FallingVolleys, PairsOfPeriod150NeverFireTheirLastTwoPairs) {
    for (int call = 1; call <= 9; ++call) ScheduleBoss1TwinVolley1();
    EXPECT_EQ(Active(gBoss1TwinVolley1, 20), 0);
    ScheduleBoss1TwinVolley1();
    EXPECT_EQ(gBoss1TwinVolley1[0].x, 10.0f + 120.0f);
    EXPECT_EQ(gBoss1TwinVolley1[1].x, 10.0f + 280.0f);
    EXPECT_EQ(gBoss1TwinVolley1[0].y, 20.0f + 130.0f);
    EXPECT_EQ(gBoss1TwinVolley1[1].y, 20.0f + 130.0f);
    for (int call = 11; call <= 300; ++call) ScheduleBoss1TwinVolley1();
    EXPECT_EQ(Active(gBoss1TwinVolley1, 20), 16);
    for (int i = 16; i < 20; ++i) EXPECT_EQ(gBoss1TwinVolley1[i].active, 0) << i;
}

TEST_F(FallingVolleys, RowLaysOutEveryRecordOfItsGroup) {
    for (int call = 1; call <= 10; ++call) ScheduleBoss2RowVolley2();
    const float xs[] = {316, 338, 360, 382, 404};
    const float ys[] = {50, 73, 80, 73, 50};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(gBoss2RowVolley2[j].x, 10.0f + xs[j]);
        EXPECT_EQ(gBoss2RowVolley2[j].y, 20.0f + ys[j]);
    }
    EXPECT_EQ(Active(gBoss2RowVolley2, 50), 5);
}

TEST_F(FallingVolleys, TwoCallsInOneFrameCountTwice) {
    for (int call = 1; call <= 4; ++call) {
        ScheduleBoss3TwinVolley2();
        ScheduleBoss3TwinVolley2();
    }
    EXPECT_EQ(gBoss3TwinVolley2[0].cycle, 8);
    ScheduleBoss3TwinVolley2();
    ScheduleBoss3TwinVolley2();   // 10 reached by the second call
    EXPECT_EQ(gBoss3TwinVolley2[0].active, 1);
    EXPECT_EQ(gBoss3TwinVolley2[0].x, 10.0f + 100.0f);
}

struct MotionCase {
    void (*update)();
    FallingShot* pool;
    int index;
    float dx;   // sideways pixels per second in flight: column drift plus the pool's own
    float fall;
};

TEST_F(FallingVolleys, DriftAndFallByColumnAndPool) {
    const MotionCase cases[] = {
        {UpdateBoss1ArcVolley1, gBoss1ArcVolley1, 0, -210, 200},
        {UpdateBoss1ArcVolley1, gBoss1ArcVolley1, 13, 210, 200},
        {UpdateBoss1TwinVolley1, gBoss1TwinVolley1, 1, 120, 250},
        {UpdateBoss1TwinVolley2, gBoss1TwinVolley2, 0, 0, 280},
        {UpdateBoss2RowVolley1, gBoss2RowVolley1, 4, 100, 180},
        {UpdateBoss2ArcVolley6, gBoss2ArcVolley6, 6, -50, 130},
        {UpdateBoss3ArcVolley4, gBoss3ArcVolley4, 0, -100 + 90, 110},
        {UpdateBoss3ArcVolley4, gBoss3ArcVolley4, 4, 100 + 90, 110},
        {UpdateBoss3ArcVolley3, gBoss3ArcVolley3, 2, -30, 250},
        {UpdateBoss3TwinVolley3, gBoss3TwinVolley3, 0, -20, 200},
    };
    for (const MotionCase& c : cases) {
        FallingShot& r = c.pool[c.index];
        r.active = 1;
        r.x = 100.0f;
        r.y = 100.0f;
        c.update();
        EXPECT_EQ(r.x, 100.0f + c.dx * 0.25f) << c.index;
        EXPECT_EQ(r.y, 100.0f + c.fall * 0.25f) << c.index;
        EXPECT_EQ(r.vy, c.fall) << c.index;
    }
    // Parked records drift too, but stay parked: record 6 of the arc moved with the two updates above.
    EXPECT_EQ(gBoss1ArcVolley1[6].x, -500.0f + 2 * 210.0f * 0.25f);
    EXPECT_EQ(gBoss1ArcVolley1[6].y, 2550.0f);
}

TEST_F(FallingVolleys, BottomEdgeAndClearFlag) {
    FallingShot& r = gBoss2TwinVolley4[0];
    r.active = 1;
    r.x = 100.0f;
    r.y = 600.0f - 280.0f * 0.25f;
    UpdateBoss2TwinVolley4();
    EXPECT_EQ(r.active, 1);   // exactly on the edge
    EXPECT_EQ(r.y, 600.0f);
    gFrameSeconds = 0.0001f;
    UpdateBoss2TwinVolley4();
    EXPECT_EQ(r.active, 0);
    EXPECT_EQ(r.x, -500.0f);
    EXPECT_EQ(r.y, 2550.0f);

    r.active = 1;
    r.y = 100.0f;
    gClearAllShots = 2;
    UpdateBoss2TwinVolley4();
    EXPECT_EQ(r.active, 1);
    gClearAllShots = 1;
    UpdateBoss2TwinVolley4();
    EXPECT_EQ(r.active, 0);
    EXPECT_EQ(r.y, 2550.0f);
}

struct BoxCase {
    void (*update)();
    FallingShot* pool;
    float hx, hy;
    bool hits;
};

TEST_F(FallingVolleys, HitBoxesIncludeTheirBounds) {
    gFrameSeconds = 0.0f;   // no move: the test position is the position after the update
    const BoxCase cases[] = {
        {UpdateBoss3TwinVolley1, gBoss3TwinVolley1, -10, 0, true},    // box A
        {UpdateBoss3TwinVolley1, gBoss3TwinVolley1, 30, 30, true},
        {UpdateBoss3TwinVolley1, gBoss3TwinVolley1, -10.01f, 0, false},
        {UpdateBoss1TwinVolley2, gBoss1TwinVolley2, 0, 0, true},      // box B
        {UpdateBoss1TwinVolley2, gBoss1TwinVolley2, 20, 20, true},
        {UpdateBoss1TwinVolley2, gBoss1TwinVolley2, 20.01f, 10, false},
        {UpdateBoss3ArcVolley1, gBoss3ArcVolley1, 10, 20, true},      // box C
        {UpdateBoss3ArcVolley1, gBoss3ArcVolley1, 30, 30, true},
        {UpdateBoss3ArcVolley1, gBoss3ArcVolley1, 9.99f, 25, false},
        {UpdateBoss3ArcVolley1, gBoss3ArcVolley1, 20, 30.01f, false},
    };
    for (const BoxCase& c : cases) {
        ResetObjectPools();
        gPlayerAlive = 1;
        FallingShot& r = c.pool[2];   // column 2 of an arc does not drift
        r.active = 1;
        r.x = gPlayerX + c.hx;
        r.y = gPlayerY + c.hy;
        c.update();
        EXPECT_EQ(gPlayerAlive, c.hits ? 0 : 1) << c.hx << ", " << c.hy;
        EXPECT_EQ(r.active, 1);   // a hit does not free the shot
    }
    // A free record in the box does not hit.
    ResetObjectPools();
    gPlayerAlive = 1;
    gBoss3ArcVolley1[2].x = gPlayerX + 20;
    gBoss3ArcVolley1[2].y = gPlayerY + 25;
    UpdateBoss3ArcVolley1();
    EXPECT_EQ(gPlayerAlive, 1);
}

TEST_F(FallingVolleys, AnimatedCellsRunToTwentyThreeAndBack) {
    gBoss2ArcVolley6[0].frame = 22;
    gBoss2ArcVolley6[1].frame = 0;
    const int start2 = gBoss1TwinVolley1[0].frame;
    DrawBoss2ArcVolley6();
    EXPECT_EQ(gBoss2ArcVolley6[0].frame, 23);
    EXPECT_EQ(gBoss2ArcVolley6[1].frame, 1);
    DrawBoss2ArcVolley6();
    EXPECT_EQ(gBoss2ArcVolley6[0].frame, 0);
    DrawBoss1TwinVolley1();   // a fixed picture leaves the cell alone
    EXPECT_EQ(gBoss1TwinVolley1[0].frame, start2);
}

}  // namespace
