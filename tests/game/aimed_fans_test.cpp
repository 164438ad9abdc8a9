// Aimed fans and rings: the field bounds and contact boxes of the two size
// classes, the clear flag, the animation cells, the pool that frees a shot on
// contact, and the schedulers and emitters: trigger calls, launch points, the
// spread of a fan and the turn of a ring.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "attacks/aimed_fans.h"
#include "attacks/aiming.h"
#include "layouts/layout.h"
#include "pools/aimed_fans.h"
#include "pools/kinds.h"
#include "tests/game/bullet_fixture.h"

namespace {

using AimedFans = BulletTest;
constexpr double kPi = std::numbers::pi;

struct PoolCase {
    const char* name;
    CountedShot& (*at)(int i);
    int size;
    void (*update)();
    void (*draw)();
    float margin;   // 20 small, 40 large
    bool animated;
};

#define POOL_CASE(name, margin, animated) \
    {#name, [](int i) -> CountedShot& { return g##name[i]; }, std::size(g##name), Update##name, Draw##name, margin, animated}
const PoolCase kPools[] = {
    POOL_CASE(Boss1AimedFan1, 20, false),  POOL_CASE(Boss1AimedFan2, 20, true),   POOL_CASE(Boss1AimedFan3, 20, true),
    POOL_CASE(Boss1AimedFan4, 40, false),  POOL_CASE(Boss3AimedFan1, 40, false),  POOL_CASE(Boss3AimedFan2, 40, false),
    POOL_CASE(Boss3AimedFan3, 40, false),  POOL_CASE(Boss3AimedFan4, 40, false),  POOL_CASE(Boss3AimedFan5, 40, false),
    POOL_CASE(Boss3AimedFan6, 40, false),  POOL_CASE(Boss3AimedFan7, 40, false),  POOL_CASE(Boss3AimedFan8, 40, false),
    POOL_CASE(Boss3AimedFan9, 40, false),  POOL_CASE(Boss3AimedFan10, 40, false), POOL_CASE(Boss3AimedFan11, 40, false),
    POOL_CASE(Boss3AimedFan12, 40, false), POOL_CASE(Boss3AimedFan13, 40, false), POOL_CASE(Boss3AimedFan14, 40, false),
    POOL_CASE(Boss3AimedFan15, 40, false), POOL_CASE(Boss3AimedFan16, 40, false), POOL_CASE(Boss3AimedFan17, 40, false),
    POOL_CASE(Boss3AimedFan18, 40, false), POOL_CASE(Boss3AimedFan19, 40, false), POOL_CASE(Boss3AimedFan20, 40, false),
    POOL_CASE(Boss3AimedFan21, 40, false), POOL_CASE(Boss3AimedFan22, 20, true),  POOL_CASE(Boss3AimedFan23, 20, true),
    POOL_CASE(Boss2AimedFan1, 40, false),  POOL_CASE(Boss2AimedFan2, 40, false),  POOL_CASE(Boss2AimedFan3, 40, false),
    POOL_CASE(Boss2AimedFan4, 40, false),  POOL_CASE(Boss2AimedFan5, 40, false),  POOL_CASE(Boss2AimedFan6, 40, false),
    POOL_CASE(Boss2AimedFan7, 40, false),  POOL_CASE(Boss2BurstPool1, 20, true),  POOL_CASE(Boss3AimedRing1, 20, true),
    POOL_CASE(Boss3AimedRing2, 20, true),  POOL_CASE(Boss2AimedRing1, 20, true),  POOL_CASE(Boss2AimedRing2, 20, true),
};
#undef POOL_CASE

// A still shot (speed 0) at (x, y).
void Hold(CountedShot& shot, float x, float y) {
    Fly(shot, x, y);
    shot.speed = 0.0f;
    shot.angle = 0.0f;
}

TEST_F(AimedFans, TravelAlongTheAngle) {
    for (const PoolCase& c : kPools) {
        CountedShot& shot = c.at(1);
        Fly(shot, 100.0f, 200.0f);
        shot.angle = 0.0f;
        shot.speed = 200.0f;
        c.update();
        EXPECT_EQ(shot.x, 150.0f) << c.name;
        EXPECT_EQ(shot.y, 200.0f) << c.name;
        EXPECT_TRUE(Parked(c.at(0))) << c.name << ": a free record does not move";
    }
}

// A shot on an edge stays; a shot beyond it is freed: the right and bottom edges are
// the screen's, the left and top ones lie 20 (small) or 40 (large) pixels outside.
TEST_F(AimedFans, FieldBoundsOfEachSizeClass) {
    struct Place {
        float x, y;
        bool stays;
    };
    for (const PoolCase& c : kPools) {
        const float w = static_cast<float>(FIELD_WIDTH), h = static_cast<float>(FIELD_HEIGHT), b = c.margin;
        const Place places[] = {
            {w, 100, true},  {w + 0.5f, 100, false}, {-b, 100, true},  {-b - 0.5f, 100, false},
            {100, h, true},  {100, h + 0.5f, false}, {100, -b, true},  {100, -b - 0.5f, false},
        };
        for (const Place& p : places) {
            Hold(c.at(2), p.x, p.y);
            c.update();
            EXPECT_EQ(c.at(2).active, p.stays ? 1 : 0) << c.name << " at " << p.x << ", " << p.y;
            if (!p.stays) {
                EXPECT_TRUE(Parked(c.at(2))) << c.name;
            }
        }
    }
}

TEST_F(AimedFans, ContactBoxesOfEachSizeClassLeaveTheShotFlying) {
    struct Offset {
        float hx, hy;
        bool small, large;   // contact for each class
    };
    const Offset offsets[] = {
        {30, 20, true, true},   {10, 30, true, true},    {30.5f, 25, false, false}, {9.5f, 25, false, true},
        {-10, 0, false, true},  {-10.5f, 0, false, false}, {20, 19.5f, false, true}, {20, -0.5f, false, false},
        {20, 30.5f, false, false},
    };
    for (const PoolCase& c : kPools) {
        for (const Offset& o : offsets) {
            gPlayerAlive = 1;
            Hold(c.at(4), 100.0f, 100.0f);
            ShipAt(100.0f, 100.0f, o.hx, o.hy);
            c.update();
            const bool hit = c.margin == 20 ? o.small : o.large;
            EXPECT_EQ(gPlayerAlive, hit ? 0 : 1) << c.name << " at " << o.hx << ", " << o.hy;
            EXPECT_EQ(c.at(4).active, 1) << c.name;
        }
    }
}

// Only a clear flag of 1 frees the shots in flight, and a freed shot cannot hit.
TEST_F(AimedFans, ClearFlag) {
    for (const PoolCase& c : kPools) {
        Hold(c.at(0), 100.0f, 100.0f);
        Hold(c.at(1), 150.0f, 150.0f);
        ShipAt(100.0f, 100.0f, 20, 25);
        gPlayerAlive = 1;
        gClearAllShots = 2;
        c.update();
        EXPECT_EQ(c.at(0).active + c.at(1).active, 2) << c.name;
        gPlayerAlive = 1;
        gClearAllShots = 1;
        c.update();
        EXPECT_TRUE(Parked(c.at(0)) && Parked(c.at(1))) << c.name;
        EXPECT_EQ(gPlayerAlive, 1) << c.name;
        gClearAllShots = 0;
    }
}

// Animated kinds step every record's cell, free ones too, and wrap after cell 23.
TEST_F(AimedFans, AnimationCells) {
    for (const PoolCase& c : kPools) {
        c.at(0).frame = 23;
        c.at(1).frame = 5;
        c.draw();
        EXPECT_EQ(c.at(0).frame, c.animated ? 0 : 23) << c.name;
        EXPECT_EQ(c.at(1).frame, c.animated ? 6 : 5) << c.name;
    }
}

// The one pool that frees a shot on contact; it also parks free records again.
TEST_F(AimedFans, AngledPoolFreesTheShotThatTouches) {
    Fly(gBoss1AngledPool1[0], 100.0f, 100.0f);
    gBoss1AngledPool1[0].speed = 0.0f;
    gBoss1AngledPool1[0].angle = 0.0f;
    Fly(gBoss1AngledPool1[1], 100.0f, 100.0f);
    gBoss1AngledPool1[1].speed = 0.0f;
    ShipAt(100.0f, 100.0f, 10, 30);
    gBoss1AngledPool1[2].x = 100.0f;   // a free record inside the field
    gBoss1AngledPool1[2].y = 100.0f;
    UpdateBoss1AngledPool1();
    EXPECT_EQ(gPlayerAlive, 0);
    EXPECT_TRUE(Parked(gBoss1AngledPool1[0]));
    EXPECT_EQ(gBoss1AngledPool1[1].active, 1) << "only the first touching shot is tested";
    EXPECT_EQ(gBoss1AngledPool1[2].x, 100.0f) << "a free record inside the field is not moved";
    EXPECT_EQ(gBoss1AngledPool1[2].active, 0);
    gBoss1AngledPool1[2].y = -20.5f;
    UpdateBoss1AngledPool1();
    EXPECT_TRUE(Parked(gBoss1AngledPool1[2]));
}

// ---- Schedulers and emitters ----

struct GunCase {
    const char* name;
    CountedShot& (*at)(int i);
    void (*schedule)();
    void (*emitFan)(int i, int first);
    void (*emitRing)(int i);
    BossState* boss;
    int shots, period;
    int triggers[6];
    float launchX, launchY;   // from the boss at (100, 50)
    float aim, speed;
};

#define FAN(name, boss, shots, period, x, y, aim, speed, ...)                                                     \
    {#name, [](int i) -> CountedShot& { return g##name[i]; }, Schedule##name, Emit##name, nullptr, &boss, shots, \
     period, {__VA_ARGS__}, x, y, aim, speed}
#define T40 40, 80, 120, 160, 200
const GunCase kGuns[] = {
    FAN(Boss1AimedFan1, gStage1Boss, 7, 150, 310, 180, 20, 200, 30, 60, 90, 120, 150),
    FAN(Boss1AimedFan2, gStage1Boss, 7, 130, 310, 180, 20, 200, 20, 40, 60, 80, 100),
    FAN(Boss1AimedFan3, gStage1Boss, 5, 260, 310, 180, 20, 220, T40),
    FAN(Boss1AimedFan4, gStage1Boss, 5, 260, 300, 180, 10, 220, T40),
    FAN(Boss3AimedFan1, gStage3Boss, 11, 260, 300, 180, 10, 220, T40),
    FAN(Boss3AimedFan2, gStage3Boss, 11, 260, 170, 180, 10, 220, T40),
    FAN(Boss3AimedFan3, gStage3Boss, 11, 260, 430, 180, 10, 220, T40),
    FAN(Boss3AimedFan4, gStage3Boss, 13, 260, 300, 180, 10, 220, T40),
    FAN(Boss3AimedFan5, gStage3Boss, 13, 260, 160, 180, 10, 220, T40),
    FAN(Boss3AimedFan6, gStage3Boss, 13, 260, 440, 180, 10, 220, T40),
    FAN(Boss3AimedFan7, gStage3Boss, 15, 260, 300, 180, 10, 220, T40),
    FAN(Boss3AimedFan8, gStage3Boss, 15, 260, 150, 180, 10, 220, T40),
    FAN(Boss3AimedFan9, gStage3Boss, 15, 260, 450, 180, 10, 220, T40),
    FAN(Boss3AimedFan10, gStage3Boss, 3, 260, 300, 180, 10, 220, T40),
    FAN(Boss3AimedFan11, gStage3Boss, 3, 260, 200, 180, 10, 220, T40),
    FAN(Boss3AimedFan12, gStage3Boss, 3, 260, 400, 180, 10, 220, T40),
    FAN(Boss3AimedFan13, gStage3Boss, 5, 260, 300, 180, 10, 220, T40),
    FAN(Boss3AimedFan14, gStage3Boss, 5, 260, 180, 180, 10, 220, T40),
    FAN(Boss3AimedFan15, gStage3Boss, 5, 260, 420, 180, 10, 220, T40),
    FAN(Boss3AimedFan16, gStage3Boss, 7, 260, 300, 180, 10, 220, T40),
    FAN(Boss3AimedFan17, gStage3Boss, 7, 260, 180, 180, 10, 220, T40),
    FAN(Boss3AimedFan18, gStage3Boss, 7, 260, 420, 180, 10, 220, T40),
    FAN(Boss3AimedFan19, gStage3Boss, 9, 260, 300, 180, 10, 220, T40),
    FAN(Boss3AimedFan20, gStage3Boss, 9, 260, 170, 180, 10, 220, T40),
    FAN(Boss3AimedFan21, gStage3Boss, 9, 260, 430, 180, 10, 220, T40),
    FAN(Boss3AimedFan22, gStage3Boss, 3, 200, 160, 150, 20, 150, 20, 40, 90, 110, 160),
    FAN(Boss3AimedFan23, gStage3Boss, 3, 200, 460, 150, 20, 150, 20, 40, 90, 110, 160),
    FAN(Boss2AimedFan1, gStage2Boss, 11, 260, 330, 180, 10, 220, T40),
    FAN(Boss2AimedFan2, gStage2Boss, 11, 260, 200, 180, 10, 220, T40),
    FAN(Boss2AimedFan3, gStage2Boss, 11, 260, 460, 180, 10, 220, T40),
    FAN(Boss2AimedFan4, gStage2Boss, 3, 260, 230, 180, 10, 220, T40),
    FAN(Boss2AimedFan5, gStage2Boss, 3, 260, 430, 180, 10, 220, T40),
    FAN(Boss2AimedFan6, gStage2Boss, 7, 260, 210, 180, 10, 220, T40),
    FAN(Boss2AimedFan7, gStage2Boss, 7, 260, 450, 180, 10, 220, T40),
    {"Boss2AimedRing1", [](int i) -> CountedShot& { return gBoss2AimedRing1[i]; }, ScheduleBoss2AimedRing1, nullptr,
     EmitBoss2AimedRing1, &gStage2Boss, 12, 200, {30, 50, 90, 110, 130, 150}, 240, 180, 20, 140},
    {"Boss2AimedRing2", [](int i) -> CountedShot& { return gBoss2AimedRing2[i]; }, ScheduleBoss2AimedRing2, nullptr,
     EmitBoss2AimedRing2, &gStage2Boss, 12, 200, {30, 50, 90, 110, 130, 150}, 440, 180, 20, 140},
};
#undef FAN
#undef T40

int Groups(const GunCase& c) { return c.emitRing ? 6 : 5; }

void Emit(const GunCase& c, int i, int first) {
    if (c.emitRing) {
        c.emitRing(i);
    } else {
        c.emitFan(i, first);
    }
}

TEST_F(AimedFans, EmittersLaunchFromTheBossAtTheirSpeed) {
    for (const GunCase& c : kGuns) {
        c.boss->x = 100.0f;
        c.boss->y = 50.0f;
        gPlayerX = 200.0f;
        gPlayerY = 500.0f;
        const int first = c.shots;   // the second group
        Emit(c, first + 1, first);
        const CountedShot& shot = c.at(first + 1);
        EXPECT_EQ(shot.active, 1) << c.name;
        EXPECT_EQ(shot.x, c.launchX) << c.name;
        EXPECT_EQ(shot.y, c.launchY) << c.name;
        EXPECT_EQ(shot.x0, c.launchX) << c.name;
        EXPECT_EQ(shot.y0, c.launchY) << c.name;
        EXPECT_EQ(shot.speed, c.speed) << c.name;
        EXPECT_EQ(shot.dx, (200.0f + c.aim) - c.launchX) << c.name;
        EXPECT_EQ(shot.dy, (500.0f + c.aim) - c.launchY) << c.name;
        EXPECT_EQ(shot.cycle, 0) << c.name << ": the counter is left alone";
        EXPECT_TRUE(Parked(c.at(first))) << c.name << ": only record i is launched";
        // A second emission for a record in flight changes nothing.
        gPlayerX = -300.0f;
        Emit(c, first + 1, first);
        EXPECT_EQ(shot.dx, (200.0f + c.aim) - c.launchX) << c.name;
    }
}

// Group g leaves on the T[g]-th call and then every P calls; a trigger equal to the
// period never matches, so the first boss's first fan fires four groups only.
TEST_F(AimedFans, SchedulersFireEachGroupOnItsTrigger) {
    for (const GunCase& c : kGuns) {
        SetUp();
        const int groups = Groups(c);
        for (int call = 1; call <= 3 * c.period; ++call) {
            c.schedule();
            for (int g = 0; g < groups; ++g) {
                const int due = c.triggers[g] < c.period && call % c.period == c.triggers[g];
                for (int i = g * c.shots; i < (g + 1) * c.shots; ++i) {
                    ASSERT_EQ(c.at(i).active, due) << c.name << " call " << call << " record " << i;
                    c.at(i).active = 0;
                }
            }
        }
        EXPECT_EQ(c.at(0).cycle, 0) << c.name;
    }
}

// Target straight below the launch point: the middle shot goes straight down and the
// others spread 12 degrees apart around it; straight above: the fan points up.
TEST_F(AimedFans, FanSpreadsAroundTheTarget) {
    for (const GunCase& c : kGuns) {
        if (c.emitRing) continue;
        for (const double down : {kPi / 2, 3 * kPi / 2}) {
            SetUp();
            c.boss->x = 100.0f;
            c.boss->y = 50.0f;
            gPlayerX = c.launchX - c.aim;
            gPlayerY = (down < kPi ? c.launchY + 200.0f : c.launchY - 100.0f) - c.aim;
            for (int i = 0; i < c.shots; ++i) c.emitFan(i, 0);
            const int middle = (c.shots - 1) / 2;
            for (int i = 0; i < c.shots; ++i) {
                EXPECT_NEAR(c.at(i).angle, down + (i - middle) * kPi / 15, 1e-5) << c.name << " record " << i;
            }
        }
    }
}

// The fan's order: the step is added to the arctangent, the half-width taken off,
// and the half-turn of a target on the left comes last.
TEST_F(AimedFans, FanAngleOrderForATargetOnTheLeft) {
    gStage3Boss.x = 100.0f;
    gStage3Boss.y = 50.0f;
    gPlayerX = 37.0f;
    gPlayerY = 411.0f;
    EmitBoss3AimedFan7(2, 0);
    const float dx = (37.0f + 10.0f) - 300.0f, dy = (411.0f + 10.0f) - 180.0f;
    const float heading = static_cast<float>(std::atan(static_cast<double>(dy / dx)));
    const float step = static_cast<float>(2 * (kPi / 15));
    const float halfWidth = static_cast<float>(7 * (kPi / 15));
    float angle = heading + step;
    angle = angle - halfWidth;
    angle = angle + std::numbers::pi_v<float>;
    EXPECT_EQ(gBoss3AimedFan7[2].angle, angle);
}

// A ring's record 12g flies at the target, record 12g + 6 straight away from it; the
// stored angle keeps the whole turns of the later groups.
TEST_F(AimedFans, RingTurnsThirtyDegreesARecord) {
    gStage2Boss.x = 100.0f;
    gStage2Boss.y = 50.0f;
    gPlayerX = 300.0f;
    gPlayerY = 400.0f;
    for (int i = 0; i < 72; ++i) EmitBoss2AimedRing1(i);
    const Aim aim = AimAngle(140.0f + 100.0f, 180.0f, 320.0f, 420.0f, 0.0f);
    EXPECT_EQ(gBoss2AimedRing1[0].angle, aim.angle);
    for (int g = 0; g < 6; ++g) {
        for (int j = 0; j < 12; ++j) {
            EXPECT_NEAR(gBoss2AimedRing1[12 * g + j].angle, aim.angle + (12 * g + j) * kPi / 6, 1e-4)
                << "record " << 12 * g + j;
        }
    }
}

// A group that fires while some of its records fly on launches only the others,
// each at its own place in the fan.
TEST_F(AimedFans, BusyRecordsLeaveGapsInTheFan) {
    gStage1Boss.x = 100.0f;
    gStage1Boss.y = 50.0f;
    gPlayerX = 290.0f;
    gPlayerY = 400.0f;
    for (int i : {1, 3, 5}) {
        Hold(gBoss1AimedFan2[i], 7.0f, 8.0f);
    }
    for (int call = 0; call < 20; ++call) ScheduleBoss1AimedFan2();
    for (int i = 0; i < 7; ++i) {
        if (i == 1 || i == 3 || i == 5) {
            EXPECT_EQ(gBoss1AimedFan2[i].x, 7.0f) << "record " << i;
        } else {
            EXPECT_NEAR(gBoss1AimedFan2[i].angle, kPi / 2 + (i - 3) * kPi / 15, 1e-5) << "record " << i;
        }
    }
}

}  // namespace
