// Hit tests and scoring, called directly: the score rule, the ship against the
// pick-ups, the player's shots against the enemies and the five bosses.
#include <gtest/gtest.h>

#include <string>

#include "engine/shell.h"
#include "game/game.h"
#include "game/hit_tests.h"
#include "game/player_weapons.h"
#include "tests/game/player_fixture.h"

namespace {

// Boss hit points drop by a per-second rate times this frame time, so a forward shot's rate of 100
// takes 100 / 60, about 1.67 points, per hit.
constexpr float kDt = 1.0f / 60.0f;

// A fresh stage in play: the stage and pool resets, the title's mode switches, one frame time.
void FreshStage() {
    StartPlayerTestStage();
    // The ship starts at (150, 520). Each test that needs the ship to touch something moves it
    // first.
    gPlayerX = 150.0f;
    gPlayerY = 520.0f;
}

// A straight shot standing still at (x, y): its step moves it nowhere.
void PlaceStill(PlayerShot& shot, int x, int y) { shot = PlayerShot{x, y, 0, 0, 1}; }

// Only the position and the active flag are set. The hit flag keeps whatever the fresh stage left,
// so a test reads only this frame's hits.
void PlaceEnemy(int slot, float x, float y) {
    gEnemies[slot].x = x;
    gEnemies[slot].y = y;
    gEnemies[slot].active = 1;
}

// ---------------------------------------------------------------- score

struct ScoreCase {
    // Game mode and sub-mode before the call; score, high score and points going in; then the
    // score and high score the call must leave.
    int gameMode, subMode;
    int score, highScore, points;
    int expectScore, expectHigh;
};

class AddScoreRule : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(AddScoreRule, AddsInPlayCapsAndKeepsTheHighScore) {
    const ScoreCase c = GetParam();
    gGameMode = c.gameMode;
    gGameSubMode = c.subMode;
    gScore = c.score;
    gHighScore = c.highScore;
    AddScore(c.points);
    EXPECT_EQ(gScore, c.expectScore);
    EXPECT_EQ(gHighScore, c.expectHigh);
}

// Worked cases. 450 + 100 = 550 passes 500 and raises the high score with it. Mode 3 adds no
// points, yet 700 still lifts a high score of 500. In mode 1, sub-mode 2 adds nothing, and 900
// stays because 700 is lower. 999999950 + 100 is held at 999999999. Mode 0 adds nothing but lifts
// a high score of 1 to 5.
INSTANTIATE_TEST_SUITE_P(
    Scoring, AddScoreRule,
    ::testing::Values(ScoreCase{1, 0, 0, 500, 100, 100, 500},                       // below the high score
                      ScoreCase{1, 0, 450, 500, 100, 550, 550},                     // raises the high score
                      ScoreCase{2, 1, 10, 0, 558, 568, 568},                        // the other play modes
                      ScoreCase{3, 0, 700, 500, 100, 700, 700},                     // no points, high score raised
                      ScoreCase{1, 2, 700, 900, 100, 700, 900},                     // sub-mode 2 adds nothing
                      ScoreCase{1, 0, 999999950, 500, 100, 999999999, 999999999},   // capped
                      ScoreCase{0, 0, 5, 1, 2555, 5, 5}));

// ---------------------------------------------------------------- pick-ups

TEST(PickUps, PowerUpItemIsCollectedOnlyBelowY50AndInsideItsBox) {
    struct Case {
        float itemY;
        float shipDx, shipDy;   // ship corner relative to the item's
        bool collected;
    };
    // An item at y 50 is refused and one at 50.5 is taken. Contact reaches 60 either way on both
    // axes, and 61 misses. Each pick-up scores 2555.
    const Case cases[] = {{50.0f, 0, 0, false},   {50.5f, 0, 0, true},    {300.0f, 60, 60, true},
                          {300.0f, -60, -60, true}, {300.0f, 61, 0, false}, {300.0f, 0, -61, false}};
    for (const Case& c : cases) {
        FreshStage();
        gPowerUpItem.active = 1;
        gPowerUpItem.x = 100.0f;
        gPowerUpItem.y = c.itemY;
        gPlayerX = 100.0f + c.shipDx;
        // The ship's y is the item's y truncated, so at 50.5 the ship sits at 50. That case passes
        // only if the y limit is checked against the item's unrounded y.
        gPlayerY = static_cast<float>(static_cast<int>(c.itemY)) + c.shipDy;
        UpdateShotsAndHits();
        EXPECT_EQ(gPowerUpItem.burst, c.collected ? 1 : 0) << c.itemY << " " << c.shipDx << " " << c.shipDy;
        EXPECT_EQ(gScore, c.collected ? 2555 : 0);
    }
}

TEST(PickUps, EachCoinArrayScoresItsOwnPointsOnEveryFrameOfContact) {
    struct Case {
        FallingItem* coins;
        int points;
    };
    // Points per pick-up: 558 for dropped coins, 1556 for the stage 1 and 2 coins, 2556 for the
    // stage 3 coins.
    const Case cases[] = {{gDroppedCoins, 558}, {gStage1Coins, 1556}, {gStage2Coins, 1556}, {gStage3Coins, 2556}};
    for (const Case& c : cases) {
        FreshStage();
        // Slot 7 is checked because it is neither the first nor the last slot of the array.
        FallingItem& coin = c.coins[7];
        coin.x = 200.0f;
        coin.y = 400.0f;
        gPlayerX = 260.0f;   // x + 60 and y + 40: the far corner of the box
        gPlayerY = 440.0f;
        UpdateShotsAndHits();
        EXPECT_EQ(coin.burst, 1);
        EXPECT_EQ(gScore, c.points);
        UpdateShotsAndHits();   // still touching while its burst runs: collected again
        EXPECT_EQ(gScore, 2 * c.points);
        // Now one pixel past y + 40, the ship no longer touches the coin, so the score holds at
        // two pick-ups.
        gPlayerY = 441.0f;
        UpdateShotsAndHits();
        EXPECT_EQ(gScore, 2 * c.points);
    }
}

// The coin sits just above the field's top. Even with the ship nearby, the test expects no burst
// and no points.
TEST(PickUps, CoinsAboveTheFieldCannotBeCollected) {
    FreshStage();
    gDroppedCoins[0].x = 100.0f;
    gDroppedCoins[0].y = -10.5f;
    gPlayerX = 100.0f;
    gPlayerY = -20.0f;
    UpdateShotsAndHits();
    EXPECT_EQ(gDroppedCoins[0].burst, 0);
    EXPECT_EQ(gScore, 0);
}

// ---------------------------------------------------------------- enemies

TEST(EnemyHits, TheBoxRunsFromXMinus40ToXPlus50AndFromYMinus60ToYPlus50) {
    struct Case {
        int dx, dy;
        bool hit;
    };
    // Relative to the truncated enemy corner, the shot hits from -40 to +50 in x and from -60 to
    // +50 in y, edges included. One pixel further out misses.
    const Case cases[] = {{-40, -60, true}, {50, 50, true},   {0, 0, true},     {-41, 0, false},
                          {51, 0, false},   {0, -61, false},  {0, 51, false},   {50, -60, true}};
    for (const Case& c : cases) {
        FreshStage();
        PlaceEnemy(3, 100.7f, 200.9f);   // truncated to (100, 200)
        PlaceStill(gForwardShots[1], 100 + c.dx, 200 + c.dy);
        UpdateShotsAndHits();
        EXPECT_EQ(gEnemies[3].hit, c.hit ? 1 : 0) << c.dx << "," << c.dy;
        // Each enemy hit scores 100.
        EXPECT_EQ(gScore, c.hit ? 100 : 0);
        EXPECT_EQ(gForwardShots[1].active, 1) << "a shot flies on through enemies";
    }
}

TEST(EnemyHits, OneShotHitsEveryEnemyItTouchesButNotEnemiesAboveY10) {
    FreshStage();
    PlaceEnemy(0, 100.0f, 200.0f);
    PlaceEnemy(1, 110.0f, 210.0f);
    PlaceEnemy(2, 100.0f, 9.5f);   // still entering the field
    // From (110, 200), the shot is 10 right of enemy 0 and 10 above enemy 1, so both boxes hold
    // it.
    PlaceStill(gSpreadShots[30], 110, 200);
    // Against enemy 2 (y 9) this shot lies within the box offsets. Only the enemy's y being under
    // 10 can rule the hit out.
    PlaceStill(gSpreadShots[31], 100, 20);
    UpdateShotsAndHits();
    EXPECT_EQ(gEnemies[0].hit, 1);
    EXPECT_EQ(gEnemies[1].hit, 1);
    EXPECT_EQ(gEnemies[2].hit, 0);
    // Two hits at 100 each.
    EXPECT_EQ(gScore, 200);
    // An exploding enemy is still in the way: the shot scores again on the next frame.
    UpdateShotsAndHits();
    EXPECT_EQ(gScore, 400);
}

TEST(EnemyHits, TheTestUsesThePositionAfterTheStep) {
    FreshStage();
    PlaceEnemy(4, 100.0f, 200.0f);
    // The shot's y falls by 10 per update, so it is tested at 251 (one past 200 + 50) and then at
    // 241.
    gForwardShots[2] = PlayerShot{100, 261, 0, 10, 1};   // below the box before its step
    UpdateShotsAndHits();
    EXPECT_EQ(gForwardShots[2].y, 251);
    EXPECT_EQ(gEnemies[4].hit, 0);
    UpdateShotsAndHits();
    EXPECT_EQ(gEnemies[4].hit, 1);
}

// ---------------------------------------------------------------- bosses

void PlaceBoss(BossState& boss, float x, float y, float hp) {
    boss.x = x;
    boss.y = y;
    boss.hp = hp;
    // The flag is cleared so only this frame's hit can set it.
    boss.hitFlag = 0;
}

// One weapon's hit on one boss: the shot is placed at (boss x + dx, boss y + dy).
struct BossCase {
    std::string name;
    BossState* boss;
    std::string weapon;   // "forward", "spread", "rear", "missile", "spiral"
    int dx, dy;
    bool hit;
    int points;
    // Hit points lost per second of frame time; the test scales this by kDt.
    float hpLoss;
};

// Google Test prints a failing case by its name instead of by its bytes.
void PrintTo(const BossCase& c, std::ostream* os) { *os << c.name; }

class BossHits : public ::testing::TestWithParam<BossCase> {};

TEST_P(BossHits, LowerHitPointsScoreAndRemoveTheShot) {
    const BossCase c = GetParam();
    FreshStage();
    // With the boss at x -40, every case's dx is measured from -40. A shot at dx 80 therefore lies
    // at x 40.
    PlaceBoss(*c.boss, -40.0f, 0.0f, 900.0f);
    const int x = -40 + c.dx;
    const int y = c.dy;
    bool stillActive = false;
    if (c.weapon == "missile") {
        // pathTime inside a gap between two path windows: this frame makes no step.
        gCurvingMissiles[120] = CurvingShot{x, y, 0, 3.2f, 1};
        UpdateShotsAndHits();
        stillActive = gCurvingMissiles[120].active == 1;
    } else if (c.weapon == "spiral") {
        // Spiral shots are not stepped by UpdateShotsAndHits. Their hit test runs in their own
        // update, called here with 0.
        gSpiralShots[3] = SpiralShot{x, y, 0, 1, 0.0f};
        UpdateSpiralShots(0);
        stillActive = gSpiralShots[3].active == 1;
    } else {
        // "rear" selects gFrontRearShots. Anything else that is not "forward" or "spread" falls
        // into that pool too.
        PlayerShot* pool = c.weapon == "forward" ? gForwardShots : c.weapon == "spread" ? gSpreadShots : gFrontRearShots;
        PlaceStill(pool[5], x, y);
        UpdateShotsAndHits();
        stillActive = pool[5].active == 1;
    }
    EXPECT_EQ(c.boss->hitFlag, c.hit ? 1 : 0);
    EXPECT_EQ(gScore, c.hit ? c.points : 0);
    // For example, a hit by a forward shot leaves 900 - 100 / 60, about 898.33, and a missile hit
    // leaves 900 - 3 / 60 = 899.95.
    EXPECT_FLOAT_EQ(c.boss->hp, c.hit ? 900.0f - c.hpLoss * kDt : 900.0f);
    // Missiles fly on through a boss; every other shot is spent on it.
    EXPECT_EQ(stillActive, !c.hit || c.weapon == "missile");
}

// Stage 1 takes forward shots from dx 80 to 300 and from dy 10, and missiles out to dx 340. Stage
// 2 takes forward shots from dx 50 to 390 and missiles at 430. A forward shot or missile scores 50
// on stage 1 and 60 on stage 2. The other weapons score 100 and 250.
INSTANTIATE_TEST_SUITE_P(
    Scoring, BossHits,
    ::testing::Values(
        BossCase{"Stage1ForwardLeftEdge", &gStage1Boss, "forward", 80, 10, true, 50, 100},
        BossCase{"Stage1ForwardRightEdge", &gStage1Boss, "forward", 300, 200, true, 50, 100},
        BossCase{"Stage1ForwardPastRight", &gStage1Boss, "forward", 301, 100, false, 0, 0},
        BossCase{"Stage1ForwardAboveTop", &gStage1Boss, "forward", 100, 9, false, 0, 0},
        BossCase{"Stage1MissileWiderBox", &gStage1Boss, "missile", 340, 100, true, 50, 3},
        BossCase{"Stage1MissilePastRight", &gStage1Boss, "missile", 341, 100, false, 0, 0},
        BossCase{"Stage1Spread", &gStage1Boss, "spread", 200, 100, true, 100, 100},
        BossCase{"Stage1Rear", &gStage1Boss, "rear", 200, 100, true, 100, 100},
        BossCase{"Stage1Spiral", &gStage1Boss, "spiral", 200, 100, true, 100, 100},
        BossCase{"Stage2ForwardLeftEdge", &gStage2Boss, "forward", 50, 100, true, 60, 100},
        BossCase{"Stage2ForwardRightEdge", &gStage2Boss, "forward", 390, 100, true, 60, 100},
        BossCase{"Stage2ForwardPastLeft", &gStage2Boss, "forward", 49, 100, false, 0, 0},
        BossCase{"Stage2Spread", &gStage2Boss, "spread", 100, 100, true, 250, 100},
        BossCase{"Stage2Rear", &gStage2Boss, "rear", 100, 100, true, 250, 100},
        BossCase{"Stage2Spiral", &gStage2Boss, "spiral", 100, 100, true, 250, 100},
        BossCase{"Stage2Missile", &gStage2Boss, "missile", 430, 100, true, 60, 3},
        BossCase{"Stage3Forward", &gStage3Boss, "forward", 300, 100, true, 50, 100},
        BossCase{"DormantAForward", &gDormantBossA, "forward", 320, 100, true, 50, 100},
        BossCase{"DormantAMissile", &gDormantBossA, "missile", 360, 100, true, 50, 3},
        BossCase{"DormantBForward", &gDormantBossB, "forward", 50, 100, true, 50, 100},
        BossCase{"DormantBPastRight", &gDormantBossB, "forward", 271, 100, false, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(BossHitsInPlay, ABossStillEnteringFromAboveCannotBeHit) {
    FreshStage();
    // Without the -0.5 in y, the shot at dx 140, dy 50 would lie inside stage 1's box.
    PlaceBoss(gStage1Boss, -40.0f, -0.5f, 1020.0f);
    PlaceStill(gForwardShots[1], 100, 50);
    UpdateShotsAndHits();
    EXPECT_EQ(gStage1Boss.hp, 1020.0f);
    EXPECT_EQ(gForwardShots[1].active, 1);
}

TEST(BossHitsInPlay, ASpentShotIsStillTestedAgainstTheLaterBossesWhereItWas) {
    FreshStage();
    PlaceBoss(gStage1Boss, 0.0f, 0.0f, 1000.0f);
    PlaceBoss(gStage2Boss, 0.0f, 0.0f, 1000.0f);
    PlaceStill(gForwardShots[1], 100, 100);
    UpdateShotsAndHits();
    EXPECT_EQ(gForwardShots[1].active, 0);
    // The hit parks the shot at x 5000. Yet stage 2 is still flagged and scores 60, so the later
    // boss test uses the position taken before parking.
    EXPECT_EQ(gForwardShots[1].x, 5000);
    EXPECT_EQ(gStage1Boss.hitFlag, 1);
    EXPECT_EQ(gStage2Boss.hitFlag, 1);
    EXPECT_EQ(gScore, 50 + 60);
}

TEST(BossHitsInPlay, AMissileInsideABossTakesHitPointsOnEveryFrame) {
    FreshStage();
    PlaceBoss(gStage1Boss, -40.0f, 0.0f, 1000.0f);
    // Three steps take the missile to (115, 162). Relative to the boss that is dx 140 to 155 and y
    // 174 to 162, inside the box on every frame, so it scores 3 × 50 = 150.
    gCurvingMissiles[0] = CurvingShot{100, 180, 0, 30.0f, 1};   // block 0 late in its path: x + 5, y - 6
    float hp = 1000.0f;
    for (int frame = 0; frame < 3; ++frame) {
        UpdateShotsAndHits();
        hp -= 3.0f * kDt;
        EXPECT_FLOAT_EQ(gStage1Boss.hp, hp);
    }
    EXPECT_EQ(gScore, 150);
    EXPECT_EQ(gCurvingMissiles[0].x, 115);
    EXPECT_EQ(gCurvingMissiles[0].y, 162);
}

TEST(BossHitsInPlay, AMissileHitThrowsDebrisFromEveryMissileOfTheStage) {
    FreshStage();
    PlaceBoss(gStage2Boss, 0.0f, 0.0f, 1000.0f);
    gCurvingMissiles[7] = CurvingShot{200, 100, 0, 3.2f, 1};   // in a path gap: it stays put
    // This missile misses the boss, but the hit by missile 7 still fills its debris at 30 + 23 =
    // 53.
    gCurvingMissiles[160] = CurvingShot{30, 500, 0, 3.2f, 1};  // in flight outside the box
    UpdateShotsAndHits();
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(gStage2FragmentsC[7][f].active, 1);
        EXPECT_EQ(gStage2FragmentsC[7][f].x, 223.0f);
        EXPECT_EQ(gStage2FragmentsC[7][f].y, 100.0f);
        EXPECT_EQ(gStage2FragmentsC[160][f].x, 53.0f);
    }
    EXPECT_EQ(gStage2FragmentsC[7][3].active, 0);
    // A hit on the stage 2 boss fills only stage 2's debris array.
    EXPECT_EQ(gStage1FragmentsC[7][0].active, 0);
}

// ---------------------------------------------------------------- triggers

TEST(Triggers, EachSetsOnlyItsOwnFlag) {
    FreshStage();
    // Each trigger sets only its own flag. Destroying an enemy also clears its active flag, and
    // none of the three adds points.
    DestroyEnemy(20);
    EXPECT_EQ(gEnemies[20].hit, 1);
    EXPECT_EQ(gEnemies[19].hit, 0);
    EXPECT_EQ(gEnemies[20].active, 0);
    CollectStage2Coin(29);
    EXPECT_EQ(gStage2Coins[29].burst, 1);
    EXPECT_EQ(gStage1Coins[29].burst, 0);
    EXPECT_EQ(gStage3Coins[29].burst, 0);
    SetDormantBossBHit();
    EXPECT_EQ(gDormantBossB.hitFlag, 1);
    EXPECT_EQ(gDormantBossA.hitFlag, 0);
    EXPECT_EQ(gScore, 0);
}

}  // namespace
