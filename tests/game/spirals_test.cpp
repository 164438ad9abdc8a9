// Spirals and fan pools of the first boss: travel along or against the angle, the
// field bounds, the contact box, the clear flag, the animation cells, and the
// spiral schedulers' one shot every ten calls, each turned ten degrees.
#include <gtest/gtest.h>

#include <numbers>

#include "attacks/spirals.h"
#include "layouts/layout.h"
#include "pools/kinds.h"
#include "pools/spirals.h"
#include "tests/game/bullet_fixture.h"

namespace {

using Spirals = BulletTest;
constexpr double kTenDegrees = std::numbers::pi / 18;

struct SpiralCase {
    const char* name;
    FanShot* pool;
    int size;
    void (*update)();
    void (*draw)();
    float heading;   // +1 along the angle, -1 against it
};
#define SPIRAL_CASE(name, heading) {#name, g##name, std::size(g##name), Update##name, Draw##name, heading}
const SpiralCase kPools[] = {
    SPIRAL_CASE(Boss1Spiral1, -1),  SPIRAL_CASE(Boss1Spiral2, 1),   SPIRAL_CASE(Boss1Spiral3, -1),
    SPIRAL_CASE(Boss1Spiral4, 1),   SPIRAL_CASE(Boss1Spiral5, 1),   SPIRAL_CASE(Boss1Spiral6, -1),
    SPIRAL_CASE(Boss1FanPool1, -1), SPIRAL_CASE(Boss1FanPool2, 1),  SPIRAL_CASE(Boss1FanPool3, -1),
    SPIRAL_CASE(Boss1FanPool4, 1),  SPIRAL_CASE(Boss1FanPool5, -1), SPIRAL_CASE(Boss1FanPool6, 1),
};
#undef SPIRAL_CASE

TEST_F(Spirals, TravelAlongOrAgainstTheAngle) {
    for (const SpiralCase& c : kPools) {
        // Every third of a fan pool moves the same way.
        for (int i : {0, c.size / 2, c.size - 1}) {
            Fly(c.pool[i], 200.0f, 300.0f);
            c.pool[i].angle = 0.0f;
            c.pool[i].speed = 110.0f;
        }
        c.update();
        for (int i : {0, c.size / 2, c.size - 1}) {
            EXPECT_EQ(c.pool[i].x, 200.0f + c.heading * 27.5f) << c.name << " record " << i;
            EXPECT_EQ(c.pool[i].y, 300.0f) << c.name;
        }
        EXPECT_TRUE(Parked(c.pool[1])) << c.name;
    }
}

TEST_F(Spirals, FieldBoundsContactAndClearFlag) {
    struct Case {
        float x, y;   // the shot, still
        float hx, hy; // its offset from the ship
        int clear;
        bool stays, hits;
    };
    const float w = static_cast<float>(FIELD_WIDTH), h = static_cast<float>(FIELD_HEIGHT);
    const Case cases[] = {
        {w, 100, 10, 30, 0, true, true},     {w + 0.5f, 100, 10, 30, 0, false, false},
        {-20, 100, 0, 0, 0, true, false},    {-20.5f, 100, 0, 0, 0, false, false},
        {100, h, 30, 20, 0, true, true},     {100, -20.5f, 0, 0, 0, false, false},
        {100, 100, 9.9f, 30, 0, true, false}, {100, 100, 10, 30.5f, 0, true, false},
        {100, 100, 20, 25, 1, false, false}, {100, 100, 20, 25, 2, true, true},
    };
    for (const SpiralCase& s : kPools) {
        for (const Case& c : cases) {
            SetUp();
            Fly(s.pool[7], c.x, c.y);
            s.pool[7].speed = 0.0f;
            ShipAt(c.x, c.y, c.hx, c.hy);
            gClearAllShots = c.clear;
            s.update();
            EXPECT_EQ(s.pool[7].active, c.stays ? 1 : 0) << s.name << " at " << c.x << ", " << c.y;
            EXPECT_EQ(gPlayerAlive, c.hits ? 0 : 1) << s.name << " at " << c.hx << ", " << c.hy;
        }
    }
}

TEST_F(Spirals, EveryRecordTurnsItsCellEachFrame) {
    for (const SpiralCase& c : kPools) {
        for (int i = 0; i < c.size; ++i) ASSERT_LT(c.pool[i].frame, 7) << c.name;
        c.pool[0].frame = 23;
        const int before = c.pool[c.size - 1].frame;
        c.draw();
        EXPECT_EQ(c.pool[0].frame, 0) << c.name;
        EXPECT_EQ(c.pool[c.size - 1].frame, before + 1) << c.name;
    }
}

struct GunCase {
    const char* name;
    FanShot* pool;
    void (*schedule)();
    void (*emit)(int i, int first);
    void (*update)();
    float side;    // launch x from the boss's x + 210
    double turn;   // +1: record i at +10i degrees, -1: at -10i degrees
};
#define GUN(n, side, turn) {#n, g##n, Schedule##n, Emit##n, Update##n, side, turn}
const GunCase kGuns[] = {
    GUN(Boss1Spiral1, 0, -1), GUN(Boss1Spiral2, 0, 1),  GUN(Boss1Spiral3, -90, -1),
    GUN(Boss1Spiral4, 90, 1), GUN(Boss1Spiral5, -90, 1), GUN(Boss1Spiral6, 90, -1),
};
#undef GUN

// Calls 1 to 9 throw nothing; then record k leaves on call 10 (k + 1), turned 10k
// degrees, from the launch point at 110 pixels per second; record 0 follows record 34.
TEST_F(Spirals, SchedulersThrowOneRecordEveryTenCalls) {
    for (const GunCase& c : kGuns) {
        gStage1Boss.x = 100.0f;
        gStage1Boss.y = 50.0f;
        ExpectOneRecordEveryTenCalls(c.name, c.schedule, c.pool, 35, [&c](const FanShot& shot, int k) {
            EXPECT_EQ(shot.x, 310.0f + c.side) << c.name;
            EXPECT_EQ(shot.y, 180.0f) << c.name;
            EXPECT_EQ(shot.speed, 110.0f) << c.name;
            EXPECT_NEAR(shot.angle, c.turn * k * kTenDegrees, 1e-6) << c.name << " record " << k;
        });
        c.pool[0].active = 0;
        for (int n = 0; n < 10; ++n) c.schedule();
        EXPECT_EQ(c.pool[0].active, 1) << c.name << ": record 0 after record 34";
        EXPECT_EQ(c.pool[35].active, 0) << c.name << ": record 35 stays in reserve";
    }
}

TEST_F(Spirals, KnownLaunchAndFirstStep) {
    gStage1Boss.x = 100.0f;
    gStage1Boss.y = 50.0f;
    EmitBoss1Spiral3(0, 0);
    EXPECT_EQ(gBoss1Spiral3[0].x, 220.0f);
    EXPECT_EQ(gBoss1Spiral3[0].y, 180.0f);
    EXPECT_EQ(gBoss1Spiral3[0].angle, 0.0f);
    UpdateBoss1Spiral3();
    EXPECT_EQ(gBoss1Spiral3[0].x, 220.0f - 27.5f) << "moving left at 110 pixels per second";
    // A record in flight is left alone.
    gStage1Boss.x = 0.0f;
    EmitBoss1Spiral3(0, 5);
    EXPECT_EQ(gBoss1Spiral3[0].angle, 0.0f);
    EXPECT_EQ(gBoss1Spiral3[0].x, 220.0f - 27.5f);
}

}  // namespace
