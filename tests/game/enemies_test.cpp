// Enemies: the movement patterns and their velocity tables, parking outside the
// margins, spawning, the bodies, the explosion and its coin, and the waves in play.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "game/assets.h"
#include "game/enemies.h"
#include "game/game.h"
#include "layouts/layout.h"
#include "tests/game/support/game_run.h"
#include "tests/game/support/sprites.h"

using game_run::GameRun;

namespace {

// Key code the wave tests press on kEnterFrame; after it they wait for gScene to reach the stage
// scene before touching any game state.
constexpr int kEnter = 13;
constexpr int kEnterFrame = 2;
// A quarter second is exact in binary, so each velocity times kDt is an exact float: vy 100 moves
// y by exactly 25.
constexpr float kDt = 0.25f;
// One degree in radians; the case table expects pattern 9 to add this to the angle on each call
// and pattern 10 to subtract it.
constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;

// The seven EnemySlot fields the movement cases set and check, in the order x, y, vx, vy,
// patternTime, angle, speed, so the case tables can use brace lists.
struct Motion {
    float x, y, vx, vy, patternTime, angle, speed;
};

// One parameterised case: the slot before a single MoveEnemy call with this pattern, and the
// fields expected after it.
struct MoveCase {
    const char* what;
    int pattern;
    Motion before;
    Motion after;
};

// Found by gtest through argument-dependent lookup, so a failing case prints its what text instead
// of a raw byte dump.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

// Value-initialises the slot first, so hit, explodeFrame, explodeStyle, thrusterFrame and the
// other fields outside Motion start at zero in every case.
EnemySlot Placed(const Motion& m) {
    EnemySlot e{};
    e.active = 1;
    e.x = m.x;
    e.y = m.y;
    e.vx = m.vx;
    e.vy = m.vy;
    e.patternTime = m.patternTime;
    e.angle = m.angle;
    e.speed = m.speed;
    return e;
}

class MoveEnemyPattern : public ::testing::TestWithParam<MoveCase> {};

// A quarter second per call keeps the steps exact; the player stands at x 100.
TEST_P(MoveEnemyPattern, MovesWithTheOldVelocityThenSetsTheNext) {
    const MoveCase& c = GetParam();
    // Set before the call because every step is scaled by gFrameSeconds; pattern 1 compares the
    // enemy's x with gPlayerX.
    gFrameSeconds = kDt;
    gPlayerX = 100.0f;
    gEnemies[4] = Placed(c.before);
    // Margins of 80 keep every case's result inside the bounds, so no case is parked.
    MoveEnemy(4, c.pattern, 80, 80);
    const EnemySlot& e = gEnemies[4];
    EXPECT_EQ(e.active, 1);
    EXPECT_FLOAT_EQ(e.x, c.after.x);
    EXPECT_FLOAT_EQ(e.y, c.after.y);
    // Velocities and speed use EXPECT_EQ, so each expected value must be the exact number the
    // pattern stores, not a near one.
    EXPECT_EQ(e.vx, c.after.vx);
    EXPECT_EQ(e.vy, c.after.vy);
    EXPECT_FLOAT_EQ(e.patternTime, c.after.patternTime);
    EXPECT_FLOAT_EQ(e.angle, c.after.angle);
    EXPECT_EQ(e.speed, c.after.speed);
}

// At angle π/2 the cosine is about zero and the sine one, so pattern 9 moves y by 170 × 0.25 =
// 42.5 to 142.5; the expected x is computed through a double cosine rather than written as 50.
const float kHalfPi = std::numbers::pi_v<float> / 2.0f;

// Traces: pattern 0 moves y by vy × 0.25 (10 + 25 = 35) and ignores vx; pattern 1 first moves x by
// the old vx (50 + 5 = 55), then sets vx to 50 toward the ship at x 100, or -50 from the right;
// from 95 the move lands exactly on 100, so vx stays 20. Pattern 2 adds 2.5 to patternTime per
// call and swings x by 10 either way, and a time reaching 41 wraps to 0. Pattern 3 falls at 120 (y
// 30), and 4 mirrors its x step.
INSTANTIATE_TEST_SUITE_P(
    Patterns, MoveEnemyPattern,
    ::testing::Values(
        MoveCase{"0 falls by vy", 0, {50, 10, 30, 100, 0, 0, 0}, {50, 35, 30, 100, 0, 0, 0}},
        MoveCase{"1 left of the ship turns right", 1, {50, 0, 20, 80, 0, 0, 0}, {55, 20, 50, 80, 0, 0, 0}},
        MoveCase{"1 right of the ship turns left", 1, {150, 0, 20, 80, 0, 0, 0}, {155, 20, -50, 80, 0, 0, 0}},
        MoveCase{"1 level with the ship keeps vx", 1, {95, 0, 20, 80, 0, 0, 0}, {100, 20, 20, 80, 0, 0, 0}},
        MoveCase{"2 early swings right", 2, {50, 0, 40, 40, 10, 0, 0}, {60, 10, 40, 40, 12.5f, 0, 0}},
        MoveCase{"2 at exactly 20 goes both ways", 2, {50, 0, 40, 40, 17.5f, 0, 0}, {50, 10, 40, 40, 20, 0, 0}},
        MoveCase{"2 later swings left", 2, {50, 0, 40, 40, 30, 0, 0}, {40, 10, 40, 40, 32.5f, 0, 0}},
        MoveCase{"2 between 40 and 41 stays", 2, {50, 0, 40, 40, 38, 0, 0}, {50, 10, 40, 40, 40.5f, 0, 0}},
        MoveCase{"2 from 41 restarts", 2, {50, 0, 40, 40, 38.5f, 0, 0}, {50, 10, 40, 40, 0, 0, 0}},
        MoveCase{"3 falls at 120, table A", 3, {50, 0, 4, 999, 0, 0, 0}, {51, 30, 10, 999, 2.5f, 0, 0}},
        MoveCase{"4 mirrors 3", 4, {50, 0, 4, 999, 0, 0, 0}, {49, 30, 10, 999, 2.5f, 0, 0}},
        MoveCase{"3 last window", 3, {50, 0, 160, 0, 200, 0, 0}, {90, 30, 180, 0, 202.5f, 0, 0}},
        MoveCase{"3 between windows keeps vx", 3, {50, 0, 40, 0, 18, 0, 0}, {60, 30, 40, 0, 20.5f, 0, 0}},
        MoveCase{"3 from 381 restarts", 3, {50, 0, 180, 0, 379, 0, 0}, {95, 30, 180, 0, 0, 0, 0}},
        MoveCase{"5 table B", 5, {50, 0, 0, 220, 5, 0, 0}, {50, 55, 40, 220, 15, 0, 0}},
        MoveCase{"6 table B last window", 6, {50, 0, 180, 220, 85, 0, 0}, {5, 55, 90, 0, 95, 0, 0}},
        MoveCase{"5 from 201 restarts", 5, {50, 0, 90, 0, 195, 0, 0}, {72.5f, 0, 90, 0, 0, 0, 0}},
        MoveCase{"7 table C turns back", 7, {50, 100, 0, 0, 150, 0, 0}, {50, 100, -240, -220, 170, 0, 0}},
        MoveCase{"8 table C", 8, {50, 100, 0, 0, 100, 0, 0}, {50, 100, -30, -130, 120, 0, 0}},
        MoveCase{"7 from 261 restarts", 7, {50, 100, -240, -220, 245, 0, 0}, {-10, 45, -240, -220, 0, 0, 0}},
        MoveCase{"9 first call has no speed", 9, {50, 100, 0, 0, 0, 0, 0}, {50, 100, 0, 0, 0, kDegree, 170}},
        MoveCase{"9 circling down", 9, {50, 100, 0, 0, 0, kHalfPi, 170},
                 {50.0f - static_cast<float>(std::cos(static_cast<double>(kHalfPi))) * 170.0f * kDt, 142.5f, 0, 0, 0,
                  kHalfPi + kDegree, 170}},
        MoveCase{"10 circles the other way", 10, {50, 100, 0, 0, 0, -kHalfPi, 170},
                 {50.0f + static_cast<float>(std::cos(static_cast<double>(-kHalfPi))) * 170.0f * kDt, 142.5f, 0, 0, 0,
                  -kHalfPi - kDegree, 170}},
        MoveCase{"9 past a full turn", 9, {50, 100, 0, 0, 0, 2.0f * std::numbers::pi_v<float> - 0.001f, 0},
                 {50, 100, 0, 0, 0, kDegree, 170}},
        MoveCase{"10 past a full turn", 10, {50, 100, 0, 0, 0, -2.0f * std::numbers::pi_v<float> + 0.001f, 0},
                 {50, 100, 0, 0, 0, -kDegree, 170}},
        MoveCase{"11 stands still", 11, {50, 100, 30, 30, 7, 0, 0}, {50, 100, 30, 30, 7, 0, 0}}));

// One position and pair of margins, and whether MoveEnemy should park the slot there.
struct ParkCase {
    float x, y;
    int marginX, marginY;
    bool parked;
};

// Parking needs the position strictly past a bound: with margins 80, x -81 and 360.5 park while
// -79 and 360 stay, and y -81 and 680.5 park while -80 and 680 stay. With a y margin of 450 the
// bottom bound moves to 1050, so 1051 parks and 1050 does not.
TEST(MoveEnemy, ParksOnlyBeyondTheMargins) {
    const ParkCase cases[] = {
        {-79, 100, 80, 80, false},   {-81, 100, 80, 80, true},    {360, 100, 80, 80, false},
        {360.5f, 100, 80, 80, true}, {100, -80, 80, 80, false},   {100, -81, 80, 80, true},
        {100, 680, 80, 80, false},   {100, 680.5f, 80, 80, true}, {100, -300, 240, 450, false},
        {100, 1050, 240, 450, false}, {100, 1051, 240, 450, true}, {100, -440, 240, 660, false},
    };
    // A non-zero step, though pattern 99 does not move the enemy, so the case positions are the
    // ones tested against the bounds.
    gFrameSeconds = kDt;
    for (const ParkCase& c : cases) {
        gEnemies[2] = Placed({c.x, c.y, 0, 0, 0, 0, 0});
        gEnemies[2].hit = 1;
        gEnemies[2].explodeFrame = 4;
        MoveEnemy(2, 99, c.marginX, c.marginY);   // a pattern that does not move
        const EnemySlot& e = gEnemies[2];
        EXPECT_EQ(e.active, c.parked ? 0 : 1) << c.x << ", " << c.y;
        EXPECT_EQ(e.x, c.parked ? PARK_X : c.x) << c.x << ", " << c.y;
        EXPECT_EQ(e.y, c.parked ? PARK_Y : c.y) << c.x << ", " << c.y;
        EXPECT_EQ(e.hit, 1);   // parking leaves the explosion alone
        EXPECT_EQ(e.explodeFrame, 4);
    }
}

// At 60 frames a second and vy 100 the enemy falls 100/60 per frame from y 0, so it should park
// after about (FIELD_HEIGHT + 80) × 60 / 100 + 1 frames.
TEST(MoveEnemy, PatternZeroAtSixtyFramesLeavesOnlyPastTheBottomMargin) {
    gFrameSeconds = 1.0f / 60.0f;
    gEnemies[0] = Placed({100, 0, 0, 100, 0, 0, 0});
    int frames = 0;
    float lastY = 0;
    // The 10000-frame cap ends the loop even if the enemy were never parked.
    while (gEnemies[0].active == 1 && frames < 10000) {
        lastY = gEnemies[0].y;
        MoveEnemy(0, 0, 80, 80);
        ++frames;
    }
    // lastY is the position before the final move: still inside the bottom bound, while one more
    // step of 100/60 takes it past, so the enemy parks on the first frame it crosses and not
    // before.
    EXPECT_LE(lastY, FIELD_HEIGHT + 80.0f);
    EXPECT_GT(lastY + 100.0f / 60.0f, FIELD_HEIGHT + 80.0f);
    // A tolerance of one frame absorbs rounding in the summed float steps.
    EXPECT_NEAR(frames, (FIELD_HEIGHT + 80) * 60 / 100 + 1, 1);
}

TEST(SpawnEnemy, DrawsFourRandomNumbersInOrderAndFillsOnlyAFreeSlot) {
    // Seeding with 7 twice lets the test draw the same four rand values SpawnEnemy will draw, in
    // the same order.
    std::srand(7);
    const int r1 = std::rand(), r2 = std::rand(), r3 = std::rand(), r4 = std::rand();
    gEnemies[6] = EnemySlot{};
    gEnemies[6].explodeCycle = 1;
    gEnemies[6].speed = 170;
    gEnemies[6].hit = 1;
    gEnemies[6].explodeFrame = 5;
    gEnemies[6].patternTime = 9;
    gEnemies[6].angle = 2;
    std::srand(7);
    // The third argument sets the start height: 300 gives y -300.
    SpawnEnemy(6, 80, 300);
    const EnemySlot& e = gEnemies[6];
    // Each draw feeds one field: r1 gives x from FIELD_X to FIELD_X + 289, r2 the explosion style
    // 0 to 3, r3 vy 70 to 139 and r4 vx 20 to 39; drawing them in another order would break these
    // checks.
    EXPECT_EQ(e.x, static_cast<float>(r1 % 290 + FIELD_X));
    EXPECT_EQ(e.y, -300.0f);
    EXPECT_EQ(e.explodeStyle, r2 % 4);
    EXPECT_EQ(e.vy, static_cast<float>(r3 % 70 + 70));
    EXPECT_EQ(e.vx, static_cast<float>(r4 % 20 + 20));
    EXPECT_EQ(e.active, 1);
    EXPECT_EQ(e.hit, 0);
    EXPECT_EQ(e.explodeFrame, 0);
    EXPECT_EQ(e.patternTime, 0.0f);
    EXPECT_EQ(e.angle, 0.0f);
    EXPECT_EQ(e.explodeCycle, 1);   // kept
    EXPECT_EQ(e.speed, 170.0f);     // kept

    // A copy of the spawned slot, to show that a second spawn into an active slot changes nothing.
    const EnemySlot before = e;
    SpawnEnemy(6, 80, 80);   // active: left as it is
    EXPECT_EQ(gEnemies[6].x, before.x);
    EXPECT_EQ(gEnemies[6].y, before.y);
}

// One body: its picture and where it lies, and its thrusters, all from the enemy's corner.
struct BodyCase {
    int body;
    // The body's sprite handle; width and height are its full size, and dx, dy its offset from the
    // enemy's truncated corner.
    const int* picture;
    int width, height, dx, dy;
    int visibleFrom;   // picture rows above this may be under a thruster
    // Thruster sprite handle, or nullptr for bodies drawn without thrusters.
    const int* thruster;
    // Number of thrusters, 0 to 2; tx holds each one's x offset and ty their shared y offset from
    // the corner.
    int thrusters;
    int tx[2], ty;
    int thrusterRows;   // thruster rows above the body
};

TEST(DrawEnemy, DrawsEachBodyWithItsThrustersAtTheTruncatedPosition) {
    const BodyCase cases[] = {
        {0, &gImageSzak1, 60, 60, 5, 10, 0, nullptr, 0, {}, 0, 0},
        {1, &gImageSzak2, 70, 80, 0, 0, 30, &gImageZfire1, 1, {25}, -40, 40},
        {2, &gImageSzak3, 80, 80, 0, 0, 16, &gImageZfire2, 2, {5, 55}, -54, 54},
        {3, &gImageSzak4, 80, 80, 0, 0, 32, &gImageZfire2, 2, {17, 43}, -38, 38},
        {4, &gImageSzak5, 80, 80, 0, 0, 28, &gImageZfire2, 2, {12, 48}, -42, 42},
        {5, &gImageSzak6, 80, 80, 0, 0, 0, nullptr, 0, {}, 0, 0},
        {6, &gImageSzak6, 80, 80, 0, 0, 0, nullptr, 0, {}, 0, 0},
        {7, &gImageSzak7, 240, 300, -80, -110, 65, &gImageZfire2, 2, {0, 60}, -115, 5},
        {8, &gImageSzak8, 240, 300, -80, -110, 65, &gImageZfire2, 2, {0, 60}, -115, 5},
        {9, &gImageSzak9, 240, 300, -80, -110, 65, &gImageZfire2, 2, {0, 60}, -115, 5},
        {10, &gImageSzak10, 240, 440, -80, -180, 65, &gImageZfire2, 2, {-10, 70}, -185, 5},
    };
    sprites::WithScreen([&] {
        const int X = 100, Y = 200;
        for (const BodyCase& c : cases) {
            engDraw::ClearScreen();
            // The fractions .9 and .7 would round up, so finding cells at (100 + dx, 200 + dy)
            // shows the position is truncated.
            gEnemies[1] = Placed({X + 0.9f, Y + 0.7f, 0, 0, 0, 0, 0});
            // Cell 19 sits at x 380 = 19 × 20 of the 20-pixel-wide thruster strip; bodies with
            // thrusters draw it and wrap the counter to 0, the rest leave it at 19.
            gEnemies[1].thrusterFrame = 19;
            DrawEnemy(1, c.body);
            // Only rows from visibleFrom down are compared, since a thruster may cover the rows
            // above.
            EXPECT_TRUE(sprites::CellAt(*c.picture, 0, c.visibleFrom, c.width, c.height - c.visibleFrom, X + c.dx,
                                        Y + c.dy + c.visibleFrom))
                << "body " << c.body;
            for (int i = 0; i < c.thrusters; ++i) {
                EXPECT_TRUE(sprites::CellAt(*c.thruster, 380, 0, 20, c.thrusterRows, X + c.tx[i], Y + c.ty))
                    << "body " << c.body << " thruster " << i;
            }
            EXPECT_EQ(gEnemies[1].thrusterFrame, c.thrusters > 0 ? 0 : 19) << "body " << c.body;
        }
        engDraw::ClearScreen();
        // Body 11 has no picture, so the screen stays dark.
        DrawEnemy(1, 11);
        EXPECT_EQ(sprites::LitPixels(0, 0, 360, 600), 0);
    });
}

TEST(DrawEnemy, ExplosionRunsTwentyFramesDropsOneCoinPlaysTwiceThenFreesTheSlot) {
    sprites::WithScreen([] {
        // The bomb sound's nextCopy is read before and after, to count how many times the
        // explosion started it.
        const SoundSlot& bomb = gSoundSlots[gBombSound];
        // With styled explosions on, the enemy's own style 2 is used.
        gStyledExplosions = 1;
        gEnemies[3] = Placed({100, 200, 30, 40, 0, 0, 0});
        gEnemies[3].hit = 1;
        gEnemies[3].explodeStyle = 2;
        // The coin slot is freed first, so the drop on the first explosion frame can be seen.
        FreeCoin(gDroppedCoins[3]);
        const int copyBefore = bomb.nextCopy;
        for (int frame = 0; frame < 20; ++frame) {
            ASSERT_EQ(gEnemies[3].active, 1) << frame;
            engDraw::ClearScreen();
            DrawEnemy(3, 0);
            EXPECT_GT(sprites::LitPixels(80, 180, 160, 160), 0) << frame;
            // An exploding enemy is held in place: its velocity of (30, 40) has been zeroed.
            EXPECT_EQ(gEnemies[3].vx, 0.0f);
            EXPECT_EQ(gEnemies[3].vy, 0.0f);
            EXPECT_EQ(gDroppedCoins[3].active, 1);
            EXPECT_EQ(gDroppedCoins[3].x, 120.0f);   // dropped once, on the first frame
            EXPECT_EQ(gDroppedCoins[3].y, 220.0f);
            // explodeFrame runs 0 to 9 and explodeCycle counts finished tens, so after draw n they
            // are n % 10 and n / 10; frame 19 is skipped because the twentieth draw resets the
            // slot.
            if (frame < 19) {
                EXPECT_EQ(gEnemies[3].explodeFrame, (frame + 1) % 10);
                EXPECT_EQ(gEnemies[3].explodeCycle, (frame + 1) / 10);
            }
        }
        EXPECT_GE(gDroppedCoins[3].fallSpeed, 110.0f);
        EXPECT_LT(gDroppedCoins[3].fallSpeed, 270.0f);
        const EnemySlot& e = gEnemies[3];
        EXPECT_EQ(e.active, 0);
        EXPECT_EQ(e.hit, 0);
        EXPECT_EQ(e.explodeFrame, 0);
        EXPECT_EQ(e.explodeCycle, 0);
        EXPECT_EQ(e.x, PARK_X);
        EXPECT_EQ(e.y, PARK_Y);
        // Skipped when the sound has no copies, where the modulo would divide by zero; otherwise
        // two starts advance nextCopy by two, wrapping at copyCount.
        if (bomb.copyCount > 0) {
            EXPECT_EQ(bomb.nextCopy, (copyBefore + 2) % bomb.copyCount);
        }
    });
}

// The stage frames move and draw dropped coins 0 to 14 only, while the pick-up test
// looks at all 21: a coin of a large enemy (slots 15 to 20) would lie unseen where the
// enemy exploded and pay out on every frame. Those enemies drop none.
TEST(DropEnemyCoin, OnlyTheSlotsWhoseCoinsAreInPlayDropOne) {
    // Slots 0 and 14 lie at both ends of the range that drops coins, 15 and 20 at both ends of the
    // range that does not.
    const int slots[] = {0, 14, 15, 20};
    for (int slot : slots) {
        FreeCoin(gDroppedCoins[slot]);
        gEnemies[slot] = Placed({100, 200, 0, 0, 0, 0, 0});
        DropEnemyCoin(slot);
        EXPECT_EQ(gDroppedCoins[slot].active, slot < 15 ? 1 : 0) << slot;
        // A dropped coin starts 20 right of the enemy's x (100 + 20 = 120); an undropped one stays
        // at PARK_X.
        EXPECT_EQ(gDroppedCoins[slot].x, slot < 15 ? 120.0f : static_cast<float>(PARK_X)) << slot;
    }
    // A coin still falling is not dropped again.
    gEnemies[0].x = 300;
    DropEnemyCoin(0);
    // The coin keeps x 120 instead of moving to 320.
    EXPECT_EQ(gDroppedCoins[0].x, 120.0f);
}

// Only the first explosion frame is drawn, at corner (100, 200); the region right of x 200 and the
// one below y 300 must stay dark, and the 100-pixel square from the corner must not.
TEST(DrawEnemy, StyleThreeStartsWithItsFirstSpriteInsideTheCorner) {
    sprites::WithScreen([] {
        gStyledExplosions = 1;
        gEnemies[5] = Placed({100, 200, 0, 0, 0, 0, 0});
        gEnemies[5].hit = 1;
        gEnemies[5].explodeStyle = 3;
        engDraw::ClearScreen();
        DrawEnemy(5, 0);
        // Frame 0 puts five sprites at (X + 20, Y + 20) and one at (X, Y): nothing lies
        // right of X + 100 or below Y + 100.
        EXPECT_EQ(sprites::LitPixels(200, 150, 100, 250), 0);
        EXPECT_EQ(sprites::LitPixels(80, 300, 220, 100), 0);
        EXPECT_GT(sprites::LitPixels(100, 200, 100, 100), 0);
    });
}

// On frame 5 style 0 reaches X + 6F + 20 + 80 = X + 130 to the right; style 2 only X + 95.
struct StyleCase {
    // The gStyledExplosions value, the enemy's explodeStyle, and whether the strip right of x 196
    // lights up.
    int styled;
    int style;
    bool reachesFar;
};

// Each case draws explosion frame 5 at (100, 200) and checks the strip from x 196 to 230, reached
// only by the far style; the enemy's style 2 counts only while gStyledExplosions is 1, so with it
// off the strip lights up.
TEST(DrawEnemy, ExplosionStyleIsTheEnemysOnlyWithStyledExplosions) {
    const StyleCase cases[] = {{1, 2, false}, {0, 2, true}, {1, 0, true}, {1, 1, true}};
    sprites::WithScreen([&] {
        for (const StyleCase& c : cases) {
            gStyledExplosions = c.styled;
            gEnemies[5] = Placed({100, 200, 0, 0, 0, 0, 0});
            gEnemies[5].hit = 1;
            gEnemies[5].explodeStyle = c.style;
            gEnemies[5].explodeFrame = 5;
            engDraw::ClearScreen();
            DrawEnemy(5, 0);
            EXPECT_EQ(sprites::LitPixels(196, 100, 35, 300) > 0, c.reachesFar) << c.styled << " " << c.style;
            EXPECT_GT(sprites::LitPixels(100, 200, 80, 80), 0);
        }
    });
}

// Stage 1 in play: the first wave flies in, a destroyed enemy explodes and drops its
// coin, and the slot is filled again while its window is open.
TEST(EnemyWaves, StageOneWaveFliesInExplodesAndRefills) {
    GameRun run;
    // Frame on which enemy 0 was marked hit; -1 until then, and the later checks count frames from
    // it.
    int hitFrame = -1;
    bool sawCircling = false, sawShot = false, sawRefill = false, sawCoinFall = false;
    float coinY = 0;
    run.Play([&](GameRun& r, int frame) {
        // Enter on frame 2 starts the game; nothing below runs until the scene is stage 1.
        if (frame == kEnterFrame) r.Press(kEnter);
        if (gScene != kSceneStage1) return;
        gPlayerAlive = 1;   // keep the ship out of the way of this test
        gEnergy = 999;
        // Slots 9 and 10 must both be in flight at some point while the stage clock runs from 125
        // to 200.
        if (gStageClock > 125 && gStageClock < 200 && gEnemies[9].active && gEnemies[10].active) sawCircling = true;
        // Jumps the stage clock from inside 200 to 250 straight to 251 to skip that stretch of
        // waiting.
        if (gStageClock > 200 && gStageClock < 250) gStageClock = 251;
        // Past clock 255, with enemy 0 on the field below y 40, its aimed shot must already be
        // flying; the hit flag is then set directly.
        if (gStageClock > 255 && hitFrame < 0 && gEnemies[0].active && gEnemies[0].y > 40) {
            EXPECT_EQ(gEnemyAimedShots[0].active, 1);
            sawShot = gEnemyAimedShots[0].active == 1;
            gEnemies[0].hit = 1;   // as the hit test does
            hitFrame = frame;
        }
        // Five frames into the explosion the coin is in play; its y is saved to see it fall by
        // frame 10.
        if (hitFrame > 0 && frame == hitFrame + 5) {
            EXPECT_EQ(gDroppedCoins[0].active, 1);
            coinY = gDroppedCoins[0].y;
        }
        if (hitFrame > 0 && frame == hitFrame + 10 && gDroppedCoins[0].y > coinY) sawCoinFall = true;
        // By 22 frames the 20 explosion frames are over, the slot was freed, and the open window
        // has spawned a new enemy above the field (y < 0).
        if (hitFrame > 0 && frame == hitFrame + 22) {
            EXPECT_EQ(gEnemies[0].hit, 0);
            EXPECT_EQ(gEnemies[0].active, 1);
            sawRefill = gEnemies[0].active == 1 && gEnemies[0].y < 0;
            r.Close();
        }
    });
    EXPECT_TRUE(sawCircling);
    EXPECT_TRUE(sawShot);
    EXPECT_TRUE(sawCoinFall);
    EXPECT_TRUE(sawRefill);
}

// Stage 2's large enemies start far above the field; their streams are freed at
// once until the enemy is low enough for the slowest shot to start on the field.
TEST(EnemyWaves, StageTwoLargeEnemiesStartHighAndFireStreamsOnceLowEnough) {
    GameRun run;
    // First frame on which slot 15 is seen active; stays -1 if it never spawns.
    int spawnedAt = -1;
    bool sawHighFreed = false, sawStream = false;
    run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        // Two frames after Enter the game jumps to stage 2, and three frames later the clock is
        // moved to 181 to reach slot 15's spawn without waiting.
        if (frame == kEnterFrame + 2) game_run::EnterStage(kSceneStage2);
        if (frame == kEnterFrame + 5) gStageClock = 181.0f;
        gPlayerAlive = 1;
        gEnergy = 999;
        // Setup frames end here; from the next frame on the scene must be stage 2.
        if (frame <= kEnterFrame + 5) return;
        ASSERT_EQ(gScene, kSceneStage2);
        const EnemySlot& e = gEnemies[15];
        if (spawnedAt < 0 && e.active) {
            spawnedAt = frame;
            EXPECT_LT(e.y, -250.0f);   // from -300, falling
            EXPECT_EQ(gEnemies[16].active, 1);
            EXPECT_EQ(gEnemies[17].active, 0);   // its window opens at 240
        }
        // While slot 15 is above y -60 its first stream record is freed on each frame, so it is
        // never seen in flight.
        if (e.active && e.y < -60.0f) {
            EXPECT_EQ(gEnemyAimedStreams[15][0].active, 0);
            sawHighFreed = true;
        }
        // Between y -40 and 100 every stream record must fly, at speeds 260, 280, 300 and so on,
        // 20 more per record; the run then closes.
        if (e.active && e.y > -40.0f && e.y < 100.0f) {
            for (int k = 0; k < kEnemyStreamShots; ++k) {
                EXPECT_EQ(gEnemyAimedStreams[15][k].active, 1) << k;
                EXPECT_EQ(gEnemyAimedStreams[15][k].speed, 260.0f + 20.0f * k) << k;
            }
            sawStream = true;
            r.Close();
        }
        // Ends the run after 1000 frames if slot 15 never reaches that band.
        if (frame > 1000) r.Close();
    });
    EXPECT_GT(spawnedAt, 0);
    EXPECT_TRUE(sawHighFreed);
    EXPECT_TRUE(sawStream);
}

}  // namespace
