// The curl bursts: the launch from the boss, the first and later moves, the timed
// turn, the group cull by record 0, and the ship test of the shots in flight only.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "attacks/curl_bursts.h"
#include "tests/game/support/game_run.h"
#include "engine/shell.h"
#include "game/game.h"
#include "pools/curl_bursts.h"
#include "pools/kinds.h"

namespace {

class CurlBursts : public ::testing::Test {
protected:
    void SetUp() override {
        ResetObjectPools();
        gFrameSeconds = 1.0f / 60.0f;
        gStage2Boss.x = gStage3Boss.x = 0.0f;
        gStage2Boss.y = gStage3Boss.y = 50.0f;
        gPlayerX = 150.0f;
        gPlayerY = 500.0f;
        gPlayerAlive = 1;
        gClearAllShots = 0;
    }
};

const float kSpeeds[] = {163, 171, 178, 184, 188, 191, 193};

struct LaunchCase {
    void (*launch)();
    CurlShot* pool;
    float x, y;
    float angle;
};

TEST_F(CurlBursts, LaunchPointsAnglesAndSpeeds) {
    const float fifth = static_cast<float>(std::numbers::pi / 5);
    const LaunchCase cases[] = {
        {LaunchBoss3CurlBurst1, gBoss3CurlBurst1, 205, 80, -fifth}, {LaunchBoss3CurlBurst2, gBoss3CurlBurst2, 205, 80, fifth},
        {LaunchBoss3CurlBurst3, gBoss3CurlBurst3, 165, 70, -fifth}, {LaunchBoss3CurlBurst4, gBoss3CurlBurst4, 245, 70, fifth},
        {LaunchBoss2CurlBurst1, gBoss2CurlBurst1, 185, 80, -fifth}, {LaunchBoss2CurlBurst2, gBoss2CurlBurst2, 285, 80, fifth},
    };
    for (const LaunchCase& c : cases) {
        c.launch();
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(c.pool[i].active, 1);
            EXPECT_EQ(c.pool[i].x, c.x) << c.x;
            EXPECT_EQ(c.pool[i].y, c.y) << c.x;
            EXPECT_EQ(c.pool[i].angle, c.angle) << c.x;
            EXPECT_EQ(c.pool[i].speed, kSpeeds[i]);
        }
    }
    gStage3Boss.x = 40.0f;   // a call while the burst flies changes nothing
    LaunchBoss3CurlBurst1();
    EXPECT_EQ(gBoss3CurlBurst1[0].x, 205.0f);
}

TEST_F(CurlBursts, FirstMoveBySpeedThenWithTheCreep) {
    LaunchBoss3CurlBurst1();   // curls left: velocity (-cos a, -sin a) x speed
    const float dt = gFrameSeconds;
    const float a = gBoss3CurlBurst1[6].angle;
    const float s = static_cast<float>(std::sin(static_cast<double>(a)));
    const float c = static_cast<float>(std::cos(static_cast<double>(a)));
    UpdateBoss3CurlBurst1();
    const CurlShot& r = gBoss3CurlBurst1[6];
    EXPECT_EQ(r.y, 80.0f - 1.0f * s * 193.0f * dt);
    EXPECT_EQ(r.x, 205.0f - 1.0f * c * 193.0f * dt);
    EXPECT_GT(r.y, 80.0f);   // down and to the left
    EXPECT_LT(r.x, 205.0f);
    EXPECT_EQ(r.angle, a - static_cast<float>(std::numbers::pi / 140));
    EXPECT_EQ(r.driftX, 16.0f - 7.0f * 6);
    EXPECT_EQ(r.driftY, -26.0f);

    // The second move adds the creep stored by the first.
    const CurlShot before = r;
    UpdateBoss3CurlBurst1();
    float y = before.y - 1.0f * static_cast<float>(std::sin(static_cast<double>(before.angle))) * 193.0f * dt;
    float x = before.x - 1.0f * static_cast<float>(std::cos(static_cast<double>(before.angle))) * 193.0f * dt;
    y = y - -26.0f * dt;
    x = x - 1.0f * -26.0f * dt;
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.x, x);
}

TEST_F(CurlBursts, TurnStopsOnceTheClockReachesSeventeen) {
    LaunchBoss2CurlBurst2();   // mirrored: the angle grows
    gFrameSeconds = 0.05f;     // one unit of the turn clock per frame
    CurlShot& r = gBoss2CurlBurst2[3];
    r.turnTimer = 16.0f;
    const float a = r.angle;
    UpdateBoss2CurlBurst2();   // exactly 17: one more turn, then 18
    EXPECT_EQ(r.angle, a + static_cast<float>(std::numbers::pi / 140));
    EXPECT_EQ(r.turnTimer, 18.0f);
    const float turned = r.angle;
    UpdateBoss2CurlBurst2();
    EXPECT_EQ(r.angle, turned);
    EXPECT_EQ(r.turnTimer, 18.0f);
}

TEST_F(CurlBursts, TheGroupGoesWhenRecordZeroLeavesAndFreedShotsCannotHit) {
    LaunchBoss3CurlBurst3();
    UpdateBoss3CurlBurst3();
    // Record 0 leaves through the left side while record 5 lies on the ship.
    gBoss3CurlBurst3[0].x = -31.0f;
    gBoss3CurlBurst3[0].speed = 0.0f;
    gBoss3CurlBurst3[5].speed = 0.0f;
    gBoss3CurlBurst3[5].driftX = gBoss3CurlBurst3[5].driftY = 0.0f;
    gBoss3CurlBurst3[5].x = gPlayerX + 10.0f;
    gBoss3CurlBurst3[5].y = gPlayerY + 20.0f;
    UpdateBoss3CurlBurst3();
    for (const CurlShot& r : gBoss3CurlBurst3) {
        EXPECT_EQ(r.active, 0);
        EXPECT_EQ(r.turnTimer, 0.0f);
        EXPECT_EQ(r.angle, -static_cast<float>(std::numbers::pi / 160) * 32.0f);
        EXPECT_EQ(r.driftX, 0.0f);
    }
    EXPECT_EQ(gBoss3CurlBurst3[5].x, gPlayerX + 10.0f);   // not parked
    EXPECT_EQ(gPlayerAlive, 1);   // the freed, unseen shot on the ship does not hit
    UpdateBoss3CurlBurst3();
    EXPECT_EQ(gPlayerAlive, 1);

    // The next call launches the whole burst again from the boss.
    LaunchBoss3CurlBurst3();
    EXPECT_EQ(gBoss3CurlBurst3[5].x, 165.0f);
    EXPECT_EQ(gBoss3CurlBurst3[5].active, 1);
}

TEST_F(CurlBursts, ShotsInFlightHitInsideTheBoxAndIgnoreTheClearFlag) {
    struct BoxCase {
        float hx, hy;
        bool hits;
    };
    const BoxCase cases[] = {{0, 10, true}, {30, 30, true}, {-0.01f, 20, false}, {15, 9.99f, false}, {30.01f, 30, false}};
    gFrameSeconds = 0.0f;
    for (const BoxCase& c : cases) {
        ResetObjectPools();
        gStage3Boss.x = 0.0f;
        gStage3Boss.y = 50.0f;
        gPlayerAlive = 1;
        gClearAllShots = 1;
        LaunchBoss3CurlBurst2();
        gBoss3CurlBurst2[4].x = gPlayerX + c.hx;
        gBoss3CurlBurst2[4].y = gPlayerY + c.hy;
        UpdateBoss3CurlBurst2();
        EXPECT_EQ(gPlayerAlive, c.hits ? 0 : 1) << c.hx << ", " << c.hy;
        EXPECT_EQ(gBoss3CurlBurst2[4].active, 1);
    }
}

}  // namespace

namespace {

// In the third stage's frames a launched burst moves on every frame.
TEST(CurlBurstsInPlay, TheStageFrameMovesALaunchedBurst) {
    game_run::GameRun run;
    float lastY = 0.0f;
    int moved = 0;
    run.Play([&](game_run::GameRun& r, int frame) {
        if (frame == 2) r.Press(13);
        if (frame == 3) game_run::EnterStage(kSceneStage3);
        if (frame == 6) {
            gStage3Boss.x = 0.0f;
            gStage3Boss.y = 100.0f;
            LaunchBoss3CurlBurst1();
            lastY = gBoss3CurlBurst1[0].y;
        }
        if (frame > 7 && frame < 20) {
            ASSERT_EQ(gBoss3CurlBurst1[6].active, 1);
            EXPECT_GT(gBoss3CurlBurst1[0].y, lastY);
            lastY = gBoss3CurlBurst1[0].y;
            ++moved;
        }
        if (frame == 20) r.Close();
    });
    EXPECT_EQ(moved, 12);
}

}  // namespace
