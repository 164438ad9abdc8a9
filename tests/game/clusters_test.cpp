// Clusters: the launchers' points, the fall and the spread of each kind (the outer
// records part: a negative drift constant moves its record to the left), the
// bottom edge, the clear flag, the contact box and the animation cells.
#include <gtest/gtest.h>

#include "attacks/clusters.h"
#include "pools/clusters.h"
#include "pools/kinds.h"
#include "tests/game/bullet_fixture.h"

namespace {

using Clusters = BulletTest;

struct ClusterCase {
    const char* name;
    FallingShot* pool;
    int size;
    void (*update)();
    void (*draw)();
    float fall;
    float spread[4];   // sideways pixels per second of each record
    int cells;         // 16 for the animated picture, 0 for the fixed ones
};
#define CLUSTER(name, fall, cells, ...) \
    {#name, g##name, std::size(g##name), Update##name, Draw##name, fall, {__VA_ARGS__}, cells}
// A cluster of n records drifts n times per frame: 2 x 15 = 30, 3 x 13 = 39, 4 x 7 = 28, 4 x 20 = 80.
const ClusterCase kClusters[] = {
    CLUSTER(Boss1Cluster1, 190, 0, -60, 60),      CLUSTER(Boss1Cluster2, 220, 0, -69, 0, 69),
    CLUSTER(Boss1Cluster3, 260, 0, -28, 28, -80, 80), CLUSTER(Boss2Cluster1, 140, 0, -30, 30),
    CLUSTER(Boss2Cluster2, 120, 0, -39, 0, 39),   CLUSTER(Boss2Cluster3, 120, 0, -39, 0, 39),
    CLUSTER(Boss2Cluster4, 120, 0, -39, 0, 39),   CLUSTER(Boss2Cluster5, 120, 0, -39, 0, 39),
    CLUSTER(Boss2Cluster6, 120, 0, -39, 0, 39),   CLUSTER(Boss2Cluster7, 110, 0, -28, 28, -80, 80),
    CLUSTER(Boss3Cluster1, 140, 0, -30, 30),      CLUSTER(Boss3Cluster2, 140, 0, -30, 30),
    CLUSTER(Boss3Cluster3, 140, 0, -30, 30),      CLUSTER(Boss3Cluster4, 120, 0, -39, 0, 39),
    CLUSTER(Boss3Cluster5, 120, 0, -39, 0, 39),   CLUSTER(Boss3Cluster6, 120, 0, -39, 0, 39),
    CLUSTER(Boss3Cluster7, 120, 0, -39, 0, 39),   CLUSTER(Boss3Cluster8, 120, 0, -39, 0, 39),
    CLUSTER(Boss3Cluster9, 110, 0, -28, 28, -80, 80), CLUSTER(Boss2Cluster8, 140, 16, -30, 30),
    CLUSTER(Boss2Cluster9, 140, 16, -30, 30),     CLUSTER(Boss2Cluster10, 140, 16, -30, 30),
    CLUSTER(Boss2Cluster11, 120, 16, -39, 0, 39), CLUSTER(Boss2Cluster12, 120, 16, -39, 0, 39),
    CLUSTER(Boss2Cluster13, 120, 16, -39, 0, 39), CLUSTER(Boss2Cluster14, 120, 16, -39, 0, 39),
    CLUSTER(Boss2Cluster15, 120, 16, -39, 0, 39), CLUSTER(Boss2Cluster16, 110, 16, -28, 28, -80, 80),
};
#undef CLUSTER

// One second of quarter-second frames: every record falls by its kind's speed and
// drifts away from the launch point, the left ones to the left.
TEST_F(Clusters, RecordsFallAndSpreadApart) {
    for (const ClusterCase& c : kClusters) {
        for (int j = 0; j < c.size; ++j) Fly(c.pool[j], 200.0f, 100.0f);
        for (int frame = 0; frame < 4; ++frame) c.update();
        for (int j = 0; j < c.size; ++j) {
            EXPECT_EQ(c.pool[j].x, 200.0f + c.spread[j]) << c.name << " record " << j;
            EXPECT_EQ(c.pool[j].y, 100.0f + c.fall) << c.name << " record " << j;
            EXPECT_EQ(c.pool[j].vy, c.fall) << c.name;
        }
    }
}

// The example of the second boss's pair: launched together, 60 pixels apart and 140
// lower after a second, one on each side of the launch point.
TEST_F(Clusters, LaunchedPairPartsSixtyPixelsInASecond) {
    gStage2Boss.x = 60.0f;
    gStage2Boss.y = 40.0f;
    LaunchBoss2Cluster8();
    EXPECT_EQ(gBoss2Cluster8[0].x, 302.0f);
    EXPECT_EQ(gBoss2Cluster8[1].y, 240.0f);
    for (int frame = 0; frame < 4; ++frame) {
        UpdateBoss2Cluster8();
        LaunchBoss2Cluster8();   // the window goes on: records in flight are left alone
    }
    EXPECT_EQ(gBoss2Cluster8[0].x, 272.0f);
    EXPECT_EQ(gBoss2Cluster8[1].x, 332.0f);
    EXPECT_EQ(gBoss2Cluster8[1].x - gBoss2Cluster8[0].x, 60.0f);
    EXPECT_EQ(gBoss2Cluster8[0].y, 380.0f);
}

TEST_F(Clusters, BottomEdgeClearFlagAndContact) {
    for (const ClusterCase& c : kClusters) {
        const float step = c.fall * kFrame;
        SetUp();
        Fly(c.pool[0], 300.0f, 600.0f - step);
        Fly(c.pool[1], 100.0f, 600.5f - step);
        ShipAt(c.pool[1].x, 600.5f, 20, 25);   // the freed record would touch it
        c.update();
        EXPECT_EQ(c.pool[0].active, 1) << c.name;
        EXPECT_EQ(c.pool[0].y, 600.0f) << c.name;
        EXPECT_EQ(c.pool[1].active, 0) << c.name;
        EXPECT_EQ(c.pool[1].y, PARK_Y) << c.name;
        EXPECT_EQ(gPlayerAlive, 1) << c.name;
        // Contact at the box's corner (14, 24) counts; just outside it does not.
        for (const float hx : {14.0f, 13.9f}) {
            SetUp();
            Fly(c.pool[c.size - 1], 100.0f, 100.0f);
            const float x = 100.0f + c.spread[c.size - 1] * kFrame;
            ShipAt(x, 100.0f + step, hx, 24);
            c.update();
            EXPECT_EQ(gPlayerAlive, hx == 14.0f ? 0 : 1) << c.name << " at " << hx;
            EXPECT_EQ(c.pool[c.size - 1].active, 1) << c.name;
        }
        SetUp();
        for (int j = 0; j < c.size; ++j) Fly(c.pool[j], 100.0f, 100.0f);
        gClearAllShots = 1;
        c.update();
        for (int j = 0; j < c.size; ++j) EXPECT_EQ(c.pool[j].active, 0) << c.name;
    }
}

TEST_F(Clusters, AnimatedPictureTurnsSixteenCells) {
    for (const ClusterCase& c : kClusters) {
        c.pool[0].frame = 15;
        c.pool[1].frame = 3;
        c.draw();
        EXPECT_EQ(c.pool[0].frame, c.cells ? 0 : 15) << c.name;
        EXPECT_EQ(c.pool[1].frame, c.cells ? 4 : 3) << c.name;
    }
}

struct LauncherCase {
    const char* name;
    void (*launch)();
    FallingShot* pool;
    int size;
    BossState* boss;
    float dx, dy;
};
#define LAUNCHER(name, boss, dx, dy) {#name, Launch##name, g##name, std::size(g##name), &boss, dx, dy}
const LauncherCase kLaunchers[] = {
    LAUNCHER(Boss2Cluster8, gStage2Boss, 242, 200),  LAUNCHER(Boss2Cluster9, gStage2Boss, 212, 110),
    LAUNCHER(Boss2Cluster10, gStage2Boss, 272, 110), LAUNCHER(Boss2Cluster11, gStage2Boss, 242, 200),
    LAUNCHER(Boss2Cluster12, gStage2Boss, 192, 150), LAUNCHER(Boss2Cluster13, gStage2Boss, 292, 150),
    LAUNCHER(Boss2Cluster14, gStage2Boss, 162, 110), LAUNCHER(Boss2Cluster15, gStage2Boss, 322, 110),
    LAUNCHER(Boss2Cluster16, gStage2Boss, 242, 200), LAUNCHER(Boss3Cluster1, gStage3Boss, 212, 200),
    LAUNCHER(Boss3Cluster2, gStage3Boss, 182, 110),  LAUNCHER(Boss3Cluster3, gStage3Boss, 242, 110),
    LAUNCHER(Boss3Cluster4, gStage3Boss, 212, 200),  LAUNCHER(Boss3Cluster5, gStage3Boss, 162, 150),
    LAUNCHER(Boss3Cluster6, gStage3Boss, 262, 150),  LAUNCHER(Boss3Cluster7, gStage3Boss, 132, 110),
    LAUNCHER(Boss3Cluster8, gStage3Boss, 292, 110),  LAUNCHER(Boss3Cluster9, gStage3Boss, 212, 200),
};
#undef LAUNCHER

// Every free record leaves from the launch point; one in flight is left alone.
TEST_F(Clusters, LaunchersPutFreeRecordsAtTheirPoint) {
    for (const LauncherCase& c : kLaunchers) {
        c.boss->x = 60.0f;
        c.boss->y = 40.0f;
        Fly(c.pool[1], 5.0f, 6.0f);
        c.pool[0].frame = 9;
        c.launch();
        for (int j = 0; j < c.size; ++j) {
            EXPECT_EQ(c.pool[j].active, 1) << c.name;
            EXPECT_EQ(c.pool[j].x, j == 1 ? 5.0f : 60.0f + c.dx) << c.name << " record " << j;
            EXPECT_EQ(c.pool[j].y, j == 1 ? 6.0f : 40.0f + c.dy) << c.name << " record " << j;
        }
        EXPECT_EQ(c.pool[0].frame, 9) << c.name;
        EXPECT_EQ(c.pool[0].vy, 0.0f) << c.name << ": the launch leaves the fall speed to the update";
    }
}

}  // namespace
