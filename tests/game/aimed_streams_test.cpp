// The aimed streams: a launch from the boss toward the ship with the speed table,
// the group cull by the first record, the ship test of the two styles, the drift
// of the two drifting pools (restarted at each launch), and the animated draw.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <numbers>

#include "attacks/aimed_streams.h"
#include "attacks/aiming.h"
#include "engine/shell.h"
#include "game/game.h"
#include "pools/aimed_streams.h"
#include "pools/kinds.h"

namespace {

class AimedStreams : public ::testing::Test {
protected:
    void SetUp() override {
        ResetObjectPools();
        gFrameSeconds = 1.0f / 60.0f;
        gPlayerX = 150.0f;
        gPlayerY = 500.0f;
        gPlayerAlive = 1;
        gClearAllShots = 0;
        gStage1Boss.x = gStage2Boss.x = gStage3Boss.x = -30.0f;
        gStage1Boss.y = gStage2Boss.y = gStage3Boss.y = 20.0f;
    }
};

TEST_F(AimedStreams, LaunchFromTheBossTowardTheShipWithTheSpeedTable) {
    LaunchBoss1AimedStream3();   // (bx + 205) - 120, by + 100, aim 15, offset +pi/10
    const float offset = static_cast<float>(std::numbers::pi / 10);
    const float x = (-30.0f + 205.0f) + -120.0f;
    const Aim aim = AimAngle(x, 120.0f, 150.0f + 15.0f, 500.0f + 15.0f, offset);
    const float speeds[] = {260, 280, 300, 320, 340};
    for (int i = 0; i < 5; ++i) {
        const AngledShot& r = gBoss1AimedStream3[i];
        EXPECT_EQ(r.active, 1);
        EXPECT_EQ(r.x, 55.0f);
        EXPECT_EQ(r.x0, 55.0f);
        EXPECT_EQ(r.y, 120.0f);
        EXPECT_EQ(r.y0, 120.0f);
        EXPECT_EQ(r.dx, 110.0f);
        EXPECT_EQ(r.dy, 395.0f);
        EXPECT_EQ(r.angle, aim.angle);
        EXPECT_EQ(r.speed, speeds[i]);
    }
    // A second call while the burst flies changes nothing, whatever the boss does.
    gStage1Boss.x = 100.0f;
    LaunchBoss1AimedStream3();
    EXPECT_EQ(gBoss1AimedStream3[0].x, 55.0f);
}

struct LaunchCase {
    void (*launch)();
    AngledShot* pool;
    int count;
    float x, y;       // launch point with the boss at (-30, 20)
    int aim;
    double piTimes;   // angle offset
    float firstSpeed, lastSpeed;
};

TEST_F(AimedStreams, LaunchPointsOffsetsAndSpeedsByLauncher) {
    const LaunchCase cases[] = {
        {LaunchBoss1AimedStream1, gBoss1AimedStream1, 5, -30 + 90, 120, 20, 0, 260, 340},
        {LaunchBoss1AimedStream9, gBoss1AimedStream9, 5, -30 + 330, 120, 20, 0, 260, 340},
        {LaunchBoss1AimedStream5, gBoss1AimedStream5, 5, -30 + 85, 120, 9, -0.1, 260, 340},
        {LaunchBoss2AimedStream4, gBoss2AimedStream4, 5, -30 + 115, 120, 15, 0.3, 170, 270},
        {LaunchBoss2AimedStream10, gBoss2AimedStream10, 5, -30 + 355, 120, 15, -0.3, 170, 270},
        {LaunchBoss3AimedStream7, gBoss3AimedStream7, 5, -30 + 325, 120, 15, -0.5, 170, 270},
        {LaunchBoss3AimedStream19, gBoss3AimedStream19, 5, -30 + 85, 120, 15, 0.5, 170, 270},
        {LaunchBoss3AimedStream26, gBoss3AimedStream26, 8, -30 + 105, 120, 15, 0, 260, 400},
        {LaunchBoss3AimedStream30, gBoss3AimedStream30, 5, -30 + 335, 160, 15, 0, 260, 340},
    };
    for (const LaunchCase& c : cases) {
        c.launch();
        const AngledShot& first = c.pool[0];
        const AngledShot& last = c.pool[c.count - 1];
        const Aim aim = AimAngle(c.x, c.y, gPlayerX + c.aim, gPlayerY + c.aim,
                                 static_cast<float>(std::numbers::pi * c.piTimes));
        EXPECT_EQ(first.x, c.x) << c.x;
        EXPECT_EQ(first.y, c.y) << c.x;
        EXPECT_EQ(first.angle, aim.angle) << c.x;
        EXPECT_EQ(last.active, 1) << c.x;
        EXPECT_EQ(first.speed, c.firstSpeed) << c.x;
        EXPECT_EQ(last.speed, c.lastSpeed) << c.x;
    }
}

TEST_F(AimedStreams, TheBurstTravelsAlongItsAngleAndIsFreedWhenRecordZeroLeaves) {
    LaunchBoss1AimedStream7();
    const AngledShot before = gBoss1AimedStream7[2];
    UpdateBoss1AimedStream7();
    float x = before.x, y = before.y;
    TravelStep(x, y, before.angle, before.speed);
    EXPECT_EQ(gBoss1AimedStream7[2].x, x);
    EXPECT_EQ(gBoss1AimedStream7[2].y, y);

    // Record 0 exactly on the right edge keeps the burst; just past it frees every record,
    // which stays where it stopped.
    gBoss1AimedStream7[0].x = 360.0f;
    gBoss1AimedStream7[0].speed = 0.0f;
    UpdateBoss1AimedStream7();
    for (const AngledShot& r : gBoss1AimedStream7) EXPECT_EQ(r.active, 1);
    gBoss1AimedStream7[0].x = 360.01f;
    const float stopped = gBoss1AimedStream7[3].y;
    UpdateBoss1AimedStream7();
    for (const AngledShot& r : gBoss1AimedStream7) EXPECT_EQ(r.active, 0);
    EXPECT_GT(gBoss1AimedStream7[3].y, stopped);   // it moved in the pass that freed it
    const float freedAt = gBoss1AimedStream7[3].y;
    UpdateBoss1AimedStream7();
    EXPECT_EQ(gBoss1AimedStream7[3].y, freedAt);   // and stays there, not parked
}

TEST_F(AimedStreams, LeftAndTopMarginsByStyle) {
    struct Edge {
        void (*launch)();
        void (*update)();
        AngledShot* pool;
        float keep, free;
    };
    const Edge edges[] = {
        {LaunchBoss1AimedStream2, UpdateBoss1AimedStream2, gBoss1AimedStream2, -30.0f, -30.01f},
        {LaunchBoss1AimedStream1, UpdateBoss1AimedStream1, gBoss1AimedStream1, -20.0f, -20.01f},
    };
    for (const Edge& e : edges) {
        for (const bool onX : {true, false}) {
            e.launch();
            e.pool[0].speed = 0.0f;
            (onX ? e.pool[0].x : e.pool[0].y) = e.keep;
            e.update();
            EXPECT_EQ(e.pool[4].active, 1) << e.keep;
            (onX ? e.pool[0].x : e.pool[0].y) = e.free;
            e.update();
            EXPECT_EQ(e.pool[4].active, 0) << e.free;
        }
    }
}

TEST_F(AimedStreams, HitBoxesByStyleAndFreeRecordsStillHit) {
    struct Box {
        void (*update)();
        AngledShot* pool;
        float hx, hy;
        bool hits;
    };
    const Box boxes[] = {
        {UpdateBoss1AimedStream2, gBoss1AimedStream2, 0, 10, true},   {UpdateBoss1AimedStream2, gBoss1AimedStream2, 30, 30, true},
        {UpdateBoss1AimedStream2, gBoss1AimedStream2, -0.01f, 20, false}, {UpdateBoss1AimedStream2, gBoss1AimedStream2, 15, 9.99f, false},
        {UpdateBoss1AimedStream1, gBoss1AimedStream1, 10, 20, true},  {UpdateBoss1AimedStream1, gBoss1AimedStream1, 30, 30, true},
        {UpdateBoss1AimedStream1, gBoss1AimedStream1, 9.9f, 25, false}, {UpdateBoss1AimedStream1, gBoss1AimedStream1, 20, 19.9f, false},
    };
    for (const Box& b : boxes) {
        ResetObjectPools();
        gPlayerAlive = 1;
        // A free record (record 0 still parked keeps everything free) at the test position.
        b.pool[2].x = gPlayerX + b.hx;
        b.pool[2].y = gPlayerY + b.hy;
        b.update();
        EXPECT_EQ(gPlayerAlive, b.hits ? 0 : 1) << b.hx << ", " << b.hy;
    }
}

TEST_F(AimedStreams, ClearFlagLeavesTheStreamsFlying) {
    LaunchBoss2AimedStream1();
    gClearAllShots = 1;
    UpdateBoss2AimedStream1();
    for (const AngledShot& r : gBoss2AimedStream1) EXPECT_EQ(r.active, 1);
}

// One frame of a drifting record: the drift while its timer is within 300, then the travel.
AngledShot DriftedAndTravelled(AngledShot r, float side) {
    const float dt = gFrameSeconds;
    r.driftTimer = r.driftTimer + 260.0f * dt;
    if (r.driftTimer <= 300.0f) {
        const float d = r.speed * dt;
        r.x = side < 0 ? r.x - d * 0.5f : r.x + d * 0.5f;
        r.y = r.y + d / 10.0f;
    }
    if (r.driftTimer > 300.0f) r.driftTimer = 300.0f;
    TravelStep(r.x, r.y, r.angle, r.speed);
    return r;
}

// Pool 26 drifts left and pool 28 right by half the speed, down by a tenth, for the first
// 300/260 s of each flight: a burst launched again drifts again.
TEST_F(AimedStreams, DriftRestartsAtEachLaunch) {
    struct Drifting {
        void (*launch)();
        void (*update)();
        AngledShot* pool;
        float side;
    };
    const Drifting pools[] = {
        {LaunchBoss3AimedStream26, UpdateBoss3AimedStream26, gBoss3AimedStream26, -1.0f},
        {LaunchBoss3AimedStream28, UpdateBoss3AimedStream28, gBoss3AimedStream28, 1.0f},
    };
    for (const Drifting& p : pools) {
        for (int flight = 0; flight < 2; ++flight) {
            p.launch();
            EXPECT_EQ(p.pool[7].speed, 400.0f);
            int frames = 0;
            while (p.pool[1].driftTimer < 300.0f) {
                const AngledShot expected = DriftedAndTravelled(p.pool[1], p.side);
                p.update();
                ASSERT_EQ(p.pool[1].x, expected.x) << "flight " << flight << " frame " << frames;
                ASSERT_EQ(p.pool[1].y, expected.y) << "flight " << flight << " frame " << frames;
                ++frames;
            }
            EXPECT_EQ(frames, 70) << "flight " << flight;   // 300/260 s at 60 frames a second
            // Then plain travel.
            AngledShot travelled = p.pool[1];
            TravelStep(travelled.x, travelled.y, travelled.angle, travelled.speed);
            p.update();
            EXPECT_EQ(p.pool[1].x, travelled.x);
            EXPECT_EQ(p.pool[1].y, travelled.y);
            // Free the burst.
            p.pool[0].x = 1000.0f;
            p.update();
            ASSERT_EQ(p.pool[1].active, 0);
        }
    }
}

}  // namespace
