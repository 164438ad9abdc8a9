// Boss debris: the emitters fill three pieces per missile row, the movers jitter them
// and free them once they sink far enough below their boss.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/fragments.h"
#include "game/game.h"

namespace {

void FreeAll(Fragment (&rows)[kMissileFragmentRows][kFragmentsPerRow]) {
    for (auto& row : rows)
        for (Fragment& f : row) f = Fragment{1000.0f, 5000.0f, 0};
}

TEST(Fragments, OneHitPutsThreePiecesAtEveryMissileAndAFurtherHitAddsNone) {
    FreeAll(gStage1FragmentsC);
    for (int r = 0; r < kMissileFragmentRows; ++r) gCurvingMissiles[r] = CurvingShot{PARK_X, PARK_Y_INT, 0, 0, 0};
    gCurvingMissiles[0] = CurvingShot{100, 300, 5, 0, 1};
    gCurvingMissiles[7] = CurvingShot{150, 310, 5, 0, 1};
    gCurvingMissiles[199] = CurvingShot{200, 320, 5, 0, 1};
    EmitStage1BossFragments();
    const int rows[] = {0, 7, 199};
    for (int r : rows) {
        for (int j = 0; j < 3; ++j) {
            const Fragment& f = gStage1FragmentsC[r][j];
            EXPECT_EQ(f.active, 1);
            EXPECT_EQ(f.x, static_cast<float>(gCurvingMissiles[r].x + 23));
            EXPECT_EQ(f.y, static_cast<float>(gCurvingMissiles[r].y));
        }
        EXPECT_EQ(gStage1FragmentsC[r][3].active, 0);
    }
    // Rows of missiles not in flight are filled at the parked missile, far off the screen.
    EXPECT_EQ(gStage1FragmentsC[3][0].x, PARK_X + 23.0f);

    gCurvingMissiles[7].x = 10;
    EmitStage1BossFragments();
    EXPECT_EQ(gStage1FragmentsC[7][0].x, 173.0f);   // still active: not moved to the missile
    // Other bosses' arrays are untouched.
    EXPECT_EQ(gStage2FragmentsC[7][0].active, 0);
}

TEST(Fragments, MoveDrawsItsRandomNumbersInOrderAndFreesBelowTheSinkLimit) {
    FreeAll(gStage2FragmentsC);
    gStage2Boss.y = 0;
    gStage2FragmentsC[4][1] = Fragment{100, 200, 1};
    gStage2FragmentsC[4][2] = Fragment{100, 380, 1};   // past 320 + 0..39 whatever its drift
    gStage2FragmentsC[4][5] = Fragment{100, 200, 1};   // beyond the three pieces a row uses
    std::srand(5);
    // The sequence of one move of rows 0..4: per piece, four jitter numbers when
    // active, then the sink limit.
    int expectX1 = 0, expectY1 = 0;
    for (int r = 0; r <= 4; ++r) {
        for (int j = 0; j < 3; ++j) {
            const bool active = r == 4 && j >= 1;
            if (active) {
                const int a = std::rand() % 5, b = std::rand() % 5, c = std::rand() % 20, d = std::rand() % 12;
                if (j == 1) {
                    expectX1 = a - b;
                    expectY1 = c - d;
                }
            }
            std::rand();
        }
    }
    std::srand(5);
    MoveStage2BossFragmentsC();
    EXPECT_EQ(gStage2FragmentsC[4][1].active, 1);
    EXPECT_EQ(gStage2FragmentsC[4][1].x, 100.0f + expectX1);
    EXPECT_EQ(gStage2FragmentsC[4][1].y, 200.0f + expectY1);
    EXPECT_EQ(gStage2FragmentsC[4][2].active, 0);   // 380 - 11 lies below 320 + 39
    EXPECT_EQ(gStage2FragmentsC[4][2].x, 1000.0f);
    EXPECT_EQ(gStage2FragmentsC[4][5].y, 200.0f);   // not moved
}

TEST(Fragments, APieceThreeHundredBelowTheBossStaysUntilItSinksTo320) {
    for (auto& row : gStage3FragmentsA)
        for (Fragment& f : row) f = Fragment{1000.0f, 5000.0f, 0};
    gStage3Boss.y = 50;
    gStage3FragmentsA[10][20] = Fragment{100, 350, 1};
    std::srand(9);
    int moves = 0;
    float lastY = 0;
    while (gStage3FragmentsA[10][20].active == 1 && moves < 1000) {
        lastY = gStage3FragmentsA[10][20].y;
        MoveStage3BossFragmentsA();
        ++moves;
    }
    EXPECT_GT(moves, 0);
    EXPECT_LT(moves, 1000);
    EXPECT_GE(lastY + 19, 50 + 320.0f);   // it was freed only once it could have reached the limit
    EXPECT_EQ(gStage3FragmentsA[10][20].y, 5000.0f);
}

}  // namespace
