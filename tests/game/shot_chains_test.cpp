// Shot chains: the straight-down and slanting chains' motion, the bottom edge,
// the clear flag, the contact boxes, and the scheduler's one shot every ten calls.
#include <gtest/gtest.h>

#include "attacks/shot_chains.h"
#include "pools/kinds.h"
#include "pools/shot_chains.h"
#include "tests/game/bullet_fixture.h"

namespace {

using ShotChains = BulletTest;

struct ChainCase {
    const char* name;
    FallingShot* pool;
    void (*update)();
    void (*schedule)();
    BossState* boss;
    float startX, startY;   // from the boss
    float stepX, stepY;     // per quarter-second frame
    bool hits;
    float left, top;        // contact box, to 30 and 30
};

// Steps of a quarter second: 150 x 0.25 = 37.5, 143 x 0.25 = 35.75.
const ChainCase kChains[] = {
    {"Boss1ShotChain1", gBoss1ShotChain1, UpdateBoss1ShotChain1, ScheduleBoss1ShotChain1, &gStage1Boss, 0, 100, 0, 37.5f, true, -120, -140},
    {"Boss1ShotChain2", gBoss1ShotChain2, UpdateBoss1ShotChain2, ScheduleBoss1ShotChain2, &gStage1Boss, 290, 100, 0, 37.5f, true, -120, -140},
    {"Boss2ShotChain1", gBoss2ShotChain1, UpdateBoss2ShotChain1, ScheduleBoss2ShotChain1, &gStage2Boss, 190, 126, 0, 35.75f, true, -90, -80},
    {"Boss2ShotChain2", gBoss2ShotChain2, UpdateBoss2ShotChain2, ScheduleBoss2ShotChain2, &gStage2Boss, 190, 150, -35.75f, 35.75f, false, 0, 0},
    {"Boss2ShotChain3", gBoss2ShotChain3, UpdateBoss2ShotChain3, ScheduleBoss2ShotChain3, &gStage2Boss, 190, 150, 35.75f, 35.75f, false, 0, 0},
    {"Boss2ShotChain4", gBoss2ShotChain4, UpdateBoss2ShotChain4, ScheduleBoss2ShotChain4, &gStage2Boss, 30, 66, 0, 35.75f, true, -30, -80},
    {"Boss2ShotChain5", gBoss2ShotChain5, UpdateBoss2ShotChain5, ScheduleBoss2ShotChain5, &gStage2Boss, 30, 90, -35.75f, 35.75f, false, 0, 0},
    {"Boss2ShotChain6", gBoss2ShotChain6, UpdateBoss2ShotChain6, ScheduleBoss2ShotChain6, &gStage2Boss, 30, 90, 35.75f, 35.75f, false, 0, 0},
    {"Boss2ShotChain7", gBoss2ShotChain7, UpdateBoss2ShotChain7, ScheduleBoss2ShotChain7, &gStage2Boss, 410, 66, 0, 35.75f, true, -30, -80},
    {"Boss2ShotChain8", gBoss2ShotChain8, UpdateBoss2ShotChain8, ScheduleBoss2ShotChain8, &gStage2Boss, 410, 90, -35.75f, 35.75f, false, 0, 0},
    {"Boss2ShotChain9", gBoss2ShotChain9, UpdateBoss2ShotChain9, ScheduleBoss2ShotChain9, &gStage2Boss, 410, 90, 35.75f, 35.75f, false, 0, 0},
};
constexpr int kChainShots = 20;

TEST_F(ShotChains, EveryKindMovesByItsSpeedAndStoresIt) {
    for (const ChainCase& c : kChains) {
        Fly(c.pool[3], 100.0f, 200.0f);
        c.update();
        EXPECT_EQ(c.pool[3].x, 100.0f + c.stepX) << c.name;
        EXPECT_EQ(c.pool[3].y, 200.0f + c.stepY) << c.name;
        EXPECT_EQ(c.pool[3].vy, c.stepY / kFrame) << c.name;
        EXPECT_TRUE(Parked(c.pool[2])) << c.name << ": a free record stays parked";
    }
}

TEST_F(ShotChains, LeaveOnlyPastTheBottomOrOnTheClearFlag) {
    for (const ChainCase& c : kChains) {
        Fly(c.pool[0], 100.0f, 600.0f - c.stepY);   // reaches 600 exactly
        Fly(c.pool[1], 100.0f, 600.25f - c.stepY);  // just past it
        Fly(c.pool[2], -400.0f, 300.0f);            // far out at a side: no side bound
        c.update();
        EXPECT_EQ(c.pool[0].active, 1) << c.name;
        EXPECT_EQ(c.pool[0].y, 600.0f) << c.name;
        EXPECT_TRUE(Parked(c.pool[1])) << c.name;
        EXPECT_EQ(c.pool[2].active, 1) << c.name;
        gClearAllShots = 2;
        c.update();
        EXPECT_EQ(c.pool[2].active, 1) << c.name << ": only 1 clears";
        gClearAllShots = 1;
        c.update();
        EXPECT_TRUE(Parked(c.pool[0])) << c.name;
        EXPECT_TRUE(Parked(c.pool[2])) << c.name;
        gClearAllShots = 0;
    }
}

// The straight-down chains hit at the four corners of their boxes (bounds included)
// and not just outside; the slanting chains pass through the ship.
TEST_F(ShotChains, ContactBoxes) {
    struct Offset {
        float dx, dy;
        bool inside;
    };
    for (const ChainCase& c : kChains) {
        const Offset offsets[] = {
            {c.left, c.top, true},           {30, 30, true},           {c.left, 30, true},
            {30, c.top, true},               {c.left - 0.5f, 0, false}, {30.5f, 0, false},
            {0, c.top - 0.5f, false},        {0, 30.5f, false},
        };
        for (const Offset& o : offsets) {
            SetUp();
            Fly(c.pool[5], 100.0f, 200.0f);
            ShipAt(100.0f + c.stepX, 200.0f + c.stepY, o.dx, o.dy);
            c.update();
            EXPECT_EQ(gPlayerAlive, c.hits && o.inside ? 0 : 1) << c.name << " at " << o.dx << ", " << o.dy;
            EXPECT_EQ(c.pool[5].active, 1) << c.name << ": contact leaves the shot in flight";
        }
    }
}

TEST_F(ShotChains, ClearedShotCannotHit) {
    Fly(gBoss1ShotChain1[0], 100.0f, 200.0f);
    ShipAt(100.0f, 237.5f, 0, 0);
    gClearAllShots = 1;
    UpdateBoss1ShotChain1();
    EXPECT_TRUE(Parked(gBoss1ShotChain1[0]));
    EXPECT_EQ(gPlayerAlive, 1);
}

// One record every tenth call from the boss's gun, in index order; the cycle wraps
// from 199 to 10, so record 0 leaves again 190 calls after its first release.
TEST_F(ShotChains, SchedulerReleasesOneRecordEveryTenCalls) {
    for (const ChainCase& c : kChains) {
        SetUp();
        c.boss->x = 60.0f;
        c.boss->y = 40.0f;
        ExpectOneRecordEveryTenCalls(c.name, c.schedule, c.pool, kChainShots - 1, [&c](const FallingShot& shot, int) {
            EXPECT_EQ(shot.x, 60.0f + c.startX) << c.name;
            EXPECT_EQ(shot.y, 40.0f + c.startY) << c.name;
        });
        c.pool[0].active = 0;
        for (int k = 0; k < 9; ++k) c.schedule();
        EXPECT_EQ(c.pool[0].active, 0) << c.name;
        c.schedule();
        EXPECT_EQ(c.pool[0].active, 1) << c.name << ": record 0 again on the 200th call";
        EXPECT_EQ(c.pool[19].active, 0) << c.name << ": record 19 never leaves";
        EXPECT_EQ(c.pool[19].cycle, 10) << c.name;
    }
}

// A record whose turn comes while it is still in flight keeps its course.
TEST_F(ShotChains, BusyRecordIsNotReleasedAgain) {
    gStage2Boss.x = 10.0f;
    gStage2Boss.y = 20.0f;
    Fly(gBoss2ShotChain4[0], 123.0f, 456.0f);
    for (int k = 0; k < 10; ++k) ScheduleBoss2ShotChain4();
    EXPECT_EQ(gBoss2ShotChain4[0].x, 123.0f);
    EXPECT_EQ(gBoss2ShotChain4[0].y, 456.0f);
    EmitBoss2ShotChain4(1, 1);
    EXPECT_EQ(gBoss2ShotChain4[1].x, 40.0f);
    EXPECT_EQ(gBoss2ShotChain4[1].y, 86.0f);
}

}  // namespace
