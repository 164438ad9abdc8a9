// The ship's weapons, called directly: fire cadences, spawners, the shots' motion
// and removal, and the laser columns.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/shell.h"
#include "game/game.h"
#include "game/hit_tests.h"
#include "game/player_weapons.h"
#include "layouts/layout.h"
#include "tests/game/player_fixture.h"

namespace {

// The fractional position checks that spawners truncate: 150.7 becomes 150 and 520.9 becomes 520.
void FreshStage() {
    StartPlayerTestStage();
    gPlayerX = 150.7f;   // spawners truncate toward zero: (150, 520)
    gPlayerY = 520.9f;
}

// Lists, in ascending order, the indices whose active flag is exactly 1. N is taken from the
// array's size, so the one template serves every pool.
template <int N>
std::vector<int> ActiveIndices(const PlayerShot (&pool)[N]) {
    std::vector<int> out;
    for (int i = 0; i < N; ++i) {
        if (pool[i].active == 1) out.push_back(i);
    }
    return out;
}

// ---------------------------------------------------------------- cadences

TEST(FireCadence, StraightWeaponsFireEveryFourthCallAndStartAgainAfter100) {
    FreshStage();
    gPowerWide = 1;
    std::vector<int> volleyCalls;
    // A volley shows up as a change in the active count, so a volley that found no free record
    // would go unseen.
    for (int call = 1; call <= 100; ++call) {
        const size_t before = ActiveIndices(gForwardShots).size();
        FireForwardShots();
        if (ActiveIndices(gForwardShots).size() != before) volleyCalls.push_back(call);
    }
    ASSERT_EQ(volleyCalls.size(), 25u);
    // Volleys come on calls 4, 8 and so on up to 100. After the 100th call the fire count is back
    // to 0.
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(volleyCalls[k - 1], 4 * k);
    EXPECT_EQ(gForwardFireCount, 0);
    // Records 1..25 of each group are used, never record 0 of a group.
    EXPECT_EQ(gForwardShots[0].active, 0);
    EXPECT_EQ(gForwardShots[26].active, 0);
    EXPECT_EQ(gForwardShots[52].active, 0);
    // With the wide power each volley fills one record in each of three groups of 26 that start at
    // 0, 26 and 52. Twenty-five volleys times 3 gives 75.
    EXPECT_EQ(ActiveIndices(gForwardShots).size(), 75u);
}

TEST(FireCadence, FrontRearVolleysFillOneRecordOfEachOfTheSixGroups) {
    FreshStage();
    // Eight calls give volleys on calls 4 and 8. Volley v fills record 26g + v of each group g, so
    // records 1 and 2 of group 0, then 27 and 28, and so on up to 131 and 132.
    for (int call = 0; call < 8; ++call) FireFrontRearShots();
    EXPECT_EQ(ActiveIndices(gFrontRearShots), (std::vector<int>{1, 2, 27, 28, 53, 54, 79, 80, 105, 106, 131, 132}));
}

TEST(FireCadence, AVolleyOnlyFillsFreeRecords) {
    FreshStage();
    // The second of the two volleys would take record 2, but it is already active, so it keeps its
    // (7, 8). Record 1 is filled at the ship's y - 38 = 482.
    gSpreadShots[2] = PlayerShot{7, 8, 0, 10, 1};
    for (int call = 0; call < 8; ++call) FireSpreadShots();
    EXPECT_EQ(gSpreadShots[2].x, 7);
    EXPECT_EQ(gSpreadShots[2].y, 8);
    EXPECT_EQ(gSpreadShots[1].y, 520 - 38);
}

TEST(FireCadence, MissilesFireEveryThirdCallAndEndTheirCycleAt147) {
    FreshStage();
    gMissileMode = 1;
    gClearAllShots = 1;
    int volleys = 0;
    for (int call = 1; call <= 147; ++call) {
        // k is the volley number. Without the wide power only blocks 2 and 3, which start at 100
        // and 150, take record k.
        const int k = call / 3;
        FireCurvingMissiles();
        if (call % 3 == 0) {
            ++volleys;
            EXPECT_EQ(gCurvingMissiles[100 + k].active, 1) << call;
            EXPECT_EQ(gCurvingMissiles[150 + k].active, 1) << call;
            EXPECT_EQ(gCurvingMissiles[k].active, 0) << "blocks 0 and 1 need the wide power";
        }
        if (call < 147) {
            EXPECT_EQ(gMissileMode, 1);
        }
    }
    // 147 / 3 = 49 volleys. The 147th call also ends the cycle: it zeroes the count and drops both
    // the missile mode and the gClearAllShots flag, which was set at the start only so its
    // clearing can be seen.
    EXPECT_EQ(volleys, 49);
    EXPECT_EQ(gMissileFireCount, 0);
    EXPECT_EQ(gMissileMode, 0);
    EXPECT_EQ(gClearAllShots, 0);
}

TEST(FireCadence, SpiralsLaunchFifteenVolleysOfFiveEvery48Calls) {
    FreshStage();
    // The group launched at each call n = 3, 6, ..., 45.
    const int groups[] = {1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};
    int volley = 0;
    for (int call = 1; call <= 48; ++call) {
        // All spiral shots are cleared before each call, so the active records show only what that
        // one call launched.
        for (SpiralShot& s : gSpiralShots) s.active = 0;
        FireSpiralShots(0);
        std::vector<int> launched;
        for (int i = 0; i < kSpiralShots; ++i) {
            if (gSpiralShots[i].active) launched.push_back(i);
        }
        // Volleys come on calls 3 to 45. Call 48 launches nothing and ends the cycle, leaving the
        // count at 0.
        if (call % 3 != 0 || call == 48) {
            EXPECT_TRUE(launched.empty()) << call;
            continue;
        }
        // Each volley takes five consecutive records of group g. The groups run 1 to 7, then go
        // back to 0 and run 0 to 7.
        const int g = groups[volley++];
        EXPECT_EQ(launched, (std::vector<int>{5 * g, 5 * g + 1, 5 * g + 2, 5 * g + 3, 5 * g + 4})) << call;
    }
    EXPECT_EQ(volley, 15);
    EXPECT_EQ(gSpiralFireCount, 0);
}

// ---------------------------------------------------------------- spawners

struct ShotCase {
    const char* name;
    PlayerShot* pool;
    int index;
    int wide, fast;
    PlayerShot expected;   // {x, y, dx, dy, active}; dx -1: not checked
};

void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

class Spawners : public ::testing::TestWithParam<ShotCase> {};

TEST_P(Spawners, PlaceEachRecordWithItsSteps) {
    const ShotCase c = GetParam();
    FreshStage();
    gPowerWide = c.wide;
    gPowerFast = c.fast;
    // All three spawners run in every case, and the case picks one pool and record to check.
    // Records 1, 27, 53, 79, 105 and 131 are the first record of each group.
    SpawnForwardShots(1, 27, 53);
    SpawnSpreadShots(1, 27, 53);
    SpawnFrontRearShots(1, 27, 53, 79, 105, 131);
    const PlayerShot& s = c.pool[c.index];
    EXPECT_EQ(s.active, c.expected.active);
    if (c.expected.active == 0) return;
    EXPECT_EQ(s.x, c.expected.x);
    EXPECT_EQ(s.y, c.expected.y);
    EXPECT_EQ(s.dy, c.expected.dy);
    if (c.expected.dx >= 0) {
        EXPECT_EQ(s.dx, c.expected.dx);
    }
}

// With the ship at (150, 520), forward shots appear at y 482 and rear side shots at y 548. Forward
// side shots sit 15 pixels out and spread shots 30. The fast power turns dy from 10 to 20, and
// turns dx from 2 to 4 or from 3 to 6 in the fast cases of the forward-right, spread-right and
// rear-right-outer records.
INSTANTIATE_TEST_SUITE_P(
    PlayerShots, Spawners,
    ::testing::Values(ShotCase{"ForwardCentre", gForwardShots, 1, 0, 0, {150, 482, -1, 10, 1}},
                      ShotCase{"ForwardCentreFast", gForwardShots, 1, 0, 1, {150, 482, -1, 20, 1}},
                      ShotCase{"ForwardSideNeedsWide", gForwardShots, 27, 0, 0, {0, 0, 0, 0, 0}},
                      ShotCase{"ForwardLeft", gForwardShots, 27, 1, 0, {135, 482, 2, 10, 1}},
                      ShotCase{"ForwardRightFast", gForwardShots, 53, 1, 1, {165, 482, 4, 20, 1}},
                      ShotCase{"SpreadLeft", gSpreadShots, 27, 1, 0, {120, 482, 3, 10, 1}},
                      ShotCase{"SpreadRightFast", gSpreadShots, 53, 1, 1, {180, 482, 6, 20, 1}},
                      ShotCase{"RearForward", gFrontRearShots, 1, 0, 0, {150, 482, -1, 10, 1}},
                      ShotCase{"RearLeftOuter", gFrontRearShots, 27, 0, 0, {135, 548, 2, 10, 1}},
                      ShotCase{"RearLeftInnerFast", gFrontRearShots, 53, 0, 1, {135, 548, 2, 20, 1}},
                      ShotCase{"RearCentre", gFrontRearShots, 79, 0, 0, {150, 548, -1, 10, 1}},
                      ShotCase{"RearRightInner", gFrontRearShots, 105, 0, 0, {165, 548, 1, 10, 1}},
                      ShotCase{"RearRightOuterFast", gFrontRearShots, 131, 0, 1, {165, 548, 4, 20, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpawnerFlags, MuzzleFlagsAndLaserColumnsFollowTheRecordsFilled) {
    FreshStage();
    SpawnForwardShots(1, 27, 53);
    EXPECT_EQ(gForwardMuzzle, 1);
    EXPECT_EQ(gLaserColumnLeft[0].active, 0) << "no columns without the wide power";
    gPowerWide = 1;
    gForwardMuzzle = 0;
    SpawnForwardShots(1, 27, 53);   // the centre record is in flight: no flash, but the columns start
    EXPECT_EQ(gForwardMuzzle, 0);
    // With the wide power, filling the forward records also switches on the columns. Here this
    // shows in record 15 of the left column and record 0 of the right one.
    EXPECT_EQ(gLaserColumnLeft[15].active, 1);
    EXPECT_EQ(gLaserColumnRight[0].active, 1);
    // Rear records 2, 28 and so on are still free, so this call fills them and raises both
    // flashes.
    SpawnFrontRearShots(2, 28, 54, 80, 106, 132);
    EXPECT_EQ(gRearMuzzle, 1);
    EXPECT_EQ(gForwardMuzzle, 1) << "the rear centre shot raises the forward flash";
}

TEST(SpawnerFlags, MissilesLeaveFromTwoPointsAndTheWidePowerDoublesThem) {
    FreshStage();
    SpawnCurvingMissiles(1, 51, 101, 151);
    EXPECT_EQ(gCurvingMissiles[1].active, 0);
    // The missiles leave from (162, 530) and (178, 530), that is, from the ship's x + 12 and x +
    // 28 at y + 10. The wide power copies those two points into blocks 0 and 1.
    EXPECT_EQ(gCurvingMissiles[101].x, 162);
    EXPECT_EQ(gCurvingMissiles[101].y, 530);
    EXPECT_EQ(gCurvingMissiles[151].x, 178);
    gPowerWide = 1;
    SpawnCurvingMissiles(1, 51, 101, 151);
    EXPECT_EQ(gCurvingMissiles[1].x, 162);
    EXPECT_EQ(gCurvingMissiles[51].x, 178);
    EXPECT_EQ(gCurvingMissiles[51].y, 530);
}

// ---------------------------------------------------------------- motion

TEST(ShotMotion, SpiralShotsFlyOppositeTheirAngleInWholePixels) {
    FreshStage();
    SpawnSpiralShot(5);    // 250 degrees, flown backwards: (+10, +28) a frame
    SpawnSpiralShot(14);   // 340 degrees, flown backwards: (-28, +10)
    // The shot spawns at the ship's x - 10 and y - 10. Each step truncates the motion to whole
    // pixels: at 250 degrees with speed -30 the step is (+10, +28).
    EXPECT_EQ(gSpiralShots[5].x, 140);
    EXPECT_EQ(gSpiralShots[5].y, 510);
    EXPECT_EQ(gSpiralShots[5].speed, -30);
    EXPECT_TRUE(StepSpiralShot(5));
    EXPECT_EQ(gSpiralShots[5].x, 150);
    EXPECT_EQ(gSpiralShots[5].y, 538);
    EXPECT_TRUE(StepSpiralShot(14));
    EXPECT_EQ(gSpiralShots[14].x, 112);
    EXPECT_EQ(gSpiralShots[14].y, 520);
    // Leaving the bottom parks the shot.
    EXPECT_TRUE(StepSpiralShot(5));
    EXPECT_TRUE(StepSpiralShot(5));
    // Two more steps keep the shot on the field; the third takes it past the bottom, returns false
    // and parks it at (-500, 500).
    EXPECT_FALSE(StepSpiralShot(5));
    EXPECT_EQ(gSpiralShots[5].active, 0);
    EXPECT_EQ(gSpiralShots[5].x, -500);
    EXPECT_EQ(gSpiralShots[5].y, 500);
}

TEST(ShotMotion, StraightShotsLeaveOnlyThroughTheirEdges) {
    FreshStage();
    // A spread side shot drifting off the side flies on until it passes the top.
    gSpreadShots[60] = PlayerShot{FIELD_WIDTH + 50, 0, 6, 20, 1};
    // The spread shot's dy of 20 moves it up, from y 0 to -20 and then -40, while its dx of 6
    // moves it right. It is not removed for lying past the side.
    EXPECT_TRUE(StepPlayerShot(StraightPool::Spread, 60));
    EXPECT_TRUE(StepPlayerShot(StraightPool::Spread, 60));
    EXPECT_EQ(gSpreadShots[60].x, FIELD_WIDTH + 62);
    EXPECT_EQ(gSpreadShots[60].y, -40);
    EXPECT_TRUE(StepPlayerShot(StraightPool::Spread, 60));   // y -60: still in
    EXPECT_FALSE(StepPlayerShot(StraightPool::Spread, 60));
    // A step that would bring y to -80 removes the shot and parks the spread record at (5000,
    // 5000).
    EXPECT_EQ(gSpreadShots[60].x, 5000);
    EXPECT_EQ(gSpreadShots[60].y, 5000);
    // A rear shot leaves through the bottom.
    gFrontRearShots[110] = PlayerShot{100, FIELD_HEIGHT - 10, 1, 10, 1};
    EXPECT_TRUE(StepPlayerShot(StraightPool::FrontRear, 110));
    // In the front-rear pool dx adds to x, so 100 becomes 101.
    EXPECT_EQ(gFrontRearShots[110].x, 101);
    EXPECT_FALSE(StepPlayerShot(StraightPool::FrontRear, 110));
    EXPECT_EQ(gFrontRearShots[110].active, 0);
    // A forward shot going down past the bottom is never removed there.
    gForwardShots[30] = PlayerShot{100, FIELD_HEIGHT + 100, 2, 0, 1};
    EXPECT_TRUE(StepPlayerShot(StraightPool::Forward, 30));
    // In the forward pool dx subtracts from x, so 100 becomes 98, and a dy of 0 far below the
    // field still returns true.
    EXPECT_EQ(gForwardShots[30].x, 98);
}

// Frame times of 1/20 s advance a missile's path time by exactly 1 per frame.
TEST(ShotMotion, AMissileOfBlock2SwingsLeftThenCurvesRight) {
    FreshStage();
    // At 0.05 s a frame, the path time gains 1 each frame, so every frame lands on the next whole
    // time.
    gFrameSeconds = 0.05f;
    gCurvingMissiles[102] = CurvingShot{100, 500, 0, 0.0f, 1};
    struct Expect {
        int afterFrames, x, y;
    };
    // t 1..3: x -6; 4..6: -6, -3; 7..9: -6, -6; 10..12: -3, -6; 13..15: 0, -6; 16..18: +1;
    // 19..21: +2; 22 and on: +3, -6.
    const Expect path[] = {{3, 82, 500}, {6, 64, 491}, {9, 46, 473}, {12, 37, 455}, {15, 37, 437},
                           {18, 40, 419}, {21, 46, 401}, {22, 49, 395}, {30, 73, 347}};
    int frames = 0;
    // ASSERT_TRUE stops the test at once if the missile leaves within these 30 frames.
    for (const Expect& e : path) {
        while (frames < e.afterFrames) {
            ASSERT_TRUE(StepCurvingMissile(102));
            ++frames;
        }
        EXPECT_EQ(gCurvingMissiles[102].x, e.x) << frames;
        EXPECT_EQ(gCurvingMissiles[102].y, e.y) << frames;
    }
}

TEST(ShotMotion, MissilesOfBlocks0And1MirrorEachOther) {
    FreshStage();
    gFrameSeconds = 0.05f;
    gCurvingMissiles[3] = CurvingShot{100, 500, 0, 0.0f, 1};
    gCurvingMissiles[53] = CurvingShot{100, 500, 0, 0.0f, 1};
    for (int frame = 0; frame < 40; ++frame) {
        StepCurvingMissile(3);
        StepCurvingMissile(53);
    }
    // 25..27: +4; 28 on: +5 (block 0); block 1 mirrors.
    EXPECT_EQ(gCurvingMissiles[3].x - 100, -(gCurvingMissiles[53].x - 100));
    EXPECT_EQ(gCurvingMissiles[3].y, gCurvingMissiles[53].y);
    // Block 0's steps over each window of three frames are -18, -18, -18, -9, 0, +3, +6, +9 and
    // +12 for times 1 to 27, then +5 on each of frames 28 to 40, which is 13 frames.
    EXPECT_EQ(gCurvingMissiles[3].x, 100 - 18 - 18 - 18 - 9 + 0 + 3 + 6 + 9 + 12 + 5 * 13);
}

TEST(ShotMotion, AMissilePastItsLastWindowKeepsFlyingUntilItLeavesTheTop) {
    FreshStage();
    // Path time 199 + 2 = 201 lies past block 0's last window. Block 2 is started at 249 so it
    // ends at 251, past its own last window.
    gFrameSeconds = 0.1f;   // path time +2 per frame
    gCurvingMissiles[0] = CurvingShot{100, 300, 0, 199.0f, 1};
    gCurvingMissiles[100] = CurvingShot{100, 300, 0, 249.0f, 1};
    ASSERT_TRUE(StepCurvingMissile(0));     // 201: past the last window
    ASSERT_TRUE(StepCurvingMissile(100));   // 251
    // Past the last window, block 0 steps (+5, -6) and block 2 steps (+3, -6).
    EXPECT_EQ(gCurvingMissiles[0].x, 105);
    EXPECT_EQ(gCurvingMissiles[0].y, 294);
    EXPECT_EQ(gCurvingMissiles[100].x, 103);
    EXPECT_EQ(gCurvingMissiles[100].y, 294);
    // Stepping stops once the missile returns false, or after 100 frames. Parking sets its y to
    // 5000 and its path time back to 0.
    int frames = 0;
    while (StepCurvingMissile(0) && frames < 100) ++frames;
    EXPECT_EQ(gCurvingMissiles[0].active, 0);
    EXPECT_EQ(gCurvingMissiles[0].pathTime, 0.0f);
    EXPECT_EQ(gCurvingMissiles[0].y, 5000);
}

TEST(ShotMotion, AMissileBetweenTwoWindowsMakesNoStep) {
    FreshStage();
    gFrameSeconds = 0.01f;   // +0.2 per frame
    gCurvingMissiles[60] = CurvingShot{100, 300, 0, 3.0f, 1};
    // A path time of 3.2 lies in no step window, so the missile stays where it is.
    StepCurvingMissile(60);   // 3.2
    EXPECT_EQ(gCurvingMissiles[60].x, 100);
    EXPECT_EQ(gCurvingMissiles[60].y, 300);
}

// ---------------------------------------------------------------- laser columns

TEST(LaserColumns, FollowTheShipAndDestroyEnemiesOnTheirKillSteps) {
    FreshStage();
    gPowerWide = 1;
    SpawnForwardShots(1, 27, 53);   // activates the columns
    // The left column's tip is (X - 90 + 120, Y - 170 + 4) = (180, 354).
    gEnemies[2].x = 150.0f;
    gEnemies[2].y = 300.0f;
    gEnemies[2].active = 1;
    for (int step = 1; step <= 81; ++step) {
        UpdateLaserColumns();
        if (step == 1) {
            // After the first update, the left column's record 7 is at the ship's x - 90 and y -
            // 170, and the right column's record 3 is at the ship's x + 30.
            EXPECT_EQ(gLaserColumnLeft[7].x, 60);
            EXPECT_EQ(gLaserColumnLeft[7].y, 350);
            EXPECT_EQ(gLaserColumnRight[3].x, 180);
        }
        // Each of the 16 records of the left column scores on steps 15, 16, 55 and 56,
        // the enemy being hit again while it explodes; the right column's tip (300, 354) misses.
        for (const auto& [at, records] : {std::pair{14, 0}, {15, 16}, {16, 32}, {54, 32}, {55, 48}, {81, 64}}) {
            // Each check runs after that step's update. The expected score is the number of record
            // hits so far times 500.
            if (step == at) {
                EXPECT_EQ(gScore, records * 500) << step;
            }
        }
    }
    // After the 81st update the enemy is marked hit and the step counter reads 0 again.
    EXPECT_EQ(gEnemies[2].hit, 1);
    EXPECT_EQ(gLaserStep, 0);
}

// The column step advances only with the wide power and with gPlayMode at 1; missing either one
// leaves it at 0.
TEST(LaserColumns, DoNothingWithoutTheWidePowerOrOutOfPlay) {
    FreshStage();
    UpdateLaserColumns();
    EXPECT_EQ(gLaserStep, 0);
    gPowerWide = 1;
    gPlayMode = 0;
    UpdateLaserColumns();
    EXPECT_EQ(gLaserStep, 0);
    gPlayMode = 1;
    UpdateLaserColumns();
    EXPECT_EQ(gLaserStep, 1);
}

}  // namespace
