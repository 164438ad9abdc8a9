// The player's ship: the hit sequence and its burst, invulnerability, the flame,
// mouse control and the limits, called directly; then flying and firing with the
// keys and the mouse through the real main loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/input.h"
#include "engine/shell.h"
#include "game/game.h"
#include "game/player_ship.h"
#include "layouts/layout.h"
#include "tests/game/player_fixture.h"
#include "tests/game/support/game_run.h"

using game_run::GameRun;

namespace {

// The expected angles are worked in double and compared with a tolerance of 1e-5, because the
// burst records hold their angles as float.
constexpr double kPi = std::numbers::pi;

// Sums the active flags of the 16 consecutive records that make up one ring. For example, ring 2
// covers records 32 to 47. The sum is a piece count only while every flag is 0 or 1.
int ActivePieces(int ring) {
    int n = 0;
    for (int i = 16 * ring; i < 16 * ring + 16; ++i) n += gHitBurst[i].active;
    return n;
}

// ---------------------------------------------------------------- hit sequence

TEST(HitSequence, FiveRingsLeaveOnTheirCountsAndTheLastCostsSixteenEnergy) {
    // The powers and the item count are set so the test can see them cleared. Clearing the alive
    // flag is what starts the hit sequence on the next UpdatePlayerShip call.
    StartPlayerTestStage();
    gPowerWide = gPowerFast = 1;
    gItemCount = 3;
    gPlayerAlive = 0;
    struct Expect {
        int afterCalls;
        int ringsOut;   // rings launched so far (their pieces are still on the screen)
        int energy;
    };
    // Each pair of checkpoints fixes when one ring launches. Ring 0 launches on call 1, ring 1 on
    // call 10 (it is not out at 9), ring 2 by call 20, ring 3 somewhere in calls 21 to 39, and
    // ring 4 exactly on call 40. Energy drops by 16, from 999 to 983, only on that 40th call.
    const Expect expects[] = {{1, 1, 999}, {9, 1, 999}, {10, 2, 999}, {20, 3, 999}, {39, 4, 999}, {40, 5, 983}};
    int calls = 0;
    for (const Expect& e : expects) {
        while (calls < e.afterCalls) {
            UpdatePlayerShip();
            ++calls;
        }
        for (int ring = 0; ring < 5; ++ring) {
            // A ring counts as launched once its first record has a nonzero speed. Every ring is
            // checked at every checkpoint, so a ring that starts too early fails as well as one
            // that starts late.
            EXPECT_EQ(gHitBurst[16 * ring].speed != 0.0f, ring < e.ringsOut) << "ring " << ring << " call " << calls;
        }
        EXPECT_EQ(gEnergy, e.energy) << calls;
        EXPECT_EQ(gPlayerAlive, 0);
    }
    // After the last ring is out, all 16 of its pieces are still on the screen, and the wide
    // power, the fast power and the item count are all zero.
    EXPECT_EQ(ActivePieces(4), 16);
    EXPECT_EQ(gPowerWide + gPowerFast + gItemCount, 0);
    // The ship must stay down through call 49; the revival comes on exactly one call.
    while (calls < 49) {
        UpdatePlayerShip();
        ++calls;
    }
    EXPECT_EQ(gPlayerAlive, 0);
    UpdatePlayerShip();   // the 50th: every count reaches 50
    EXPECT_EQ(gPlayerAlive, 1);
    EXPECT_EQ(gInvulnerable, 1);
    EXPECT_EQ(gEnergy, 983);
    // The revival gives every record of gHitBurst, not just the last ring, a speed of at least 120
    // and below 220.
    for (const HitBurstPiece& p : gHitBurst) {
        EXPECT_GE(p.speed, 120.0f);
        EXPECT_LT(p.speed, 220.0f);
    }
}

TEST(HitSequence, InvulnerabilityLasts249FramesThenFreesTheBurst) {
    StartPlayerTestStage();
    gPlayerAlive = 0;
    // Fifty calls run a whole hit sequence, as in the test above, and leave the ship alive and
    // invulnerable.
    for (int call = 0; call < 50; ++call) UpdatePlayerShip();
    ASSERT_EQ(gInvulnerable, 1);
    // A hit while invulnerable is put right on the next frame and starts no burst.
    gPlayerAlive = 0;
    UpdatePlayerShip();
    EXPECT_EQ(gPlayerAlive, 1);
    EXPECT_EQ(gEnergy, 983);
    // Counting the repair call as the first, 248 more calls leave the count at 248. The 249th call
    // then ends invulnerability.
    for (int call = 0; call < 248; ++call) UpdatePlayerShip();
    EXPECT_EQ(gInvulnerable, 1);
    EXPECT_EQ(gInvulnerableCount, 248);
    UpdatePlayerShip();
    EXPECT_EQ(gInvulnerable, 0);
    EXPECT_EQ(gInvulnerableCount, 0);
    // The end of invulnerability parks every burst piece the same way: inactive, at (-500, 2550),
    // with counter 0 and angle RESET_ANGLE.
    for (const HitBurstPiece& p : gHitBurst) {
        EXPECT_EQ(p.active, 0);
        EXPECT_EQ(p.x, -500.0f);
        EXPECT_EQ(p.y, 2550.0f);
        EXPECT_EQ(p.ringCounter, 0);
        EXPECT_EQ(p.angle, RESET_ANGLE);
    }
}

TEST(HitSequence, NoDamageSwallowsTheHitAndTheShipStaysUntested) {
    StartPlayerTestStage();
    gNoDamage = 1;
    gPowerWide = 1;
    gPlayerAlive = 0;
    // Sixty calls is more than the 50 a hit sequence takes. The alive flag stays down, yet energy,
    // the wide power and ring 0 are left untouched.
    for (int call = 0; call < 60; ++call) UpdatePlayerShip();
    EXPECT_EQ(gPlayerAlive, 0);
    EXPECT_EQ(gEnergy, 999);
    EXPECT_EQ(gPowerWide, 1);
    EXPECT_EQ(ActivePieces(0), 0);
}

TEST(HitSequence, EachRingIsTurnedTowardTheTopLeftCorner) {
    struct Case {
        float x, y;
        double angle0;   // the angle of record 0
    };
    // The target is the corner (20, 20), so dy = 20 - 520 = -500 and dx = 20 - x. For x = 150, dx
    // = -130: atan of the quotient is positive, and adding pi turns it up and to the left. For x =
    // 0, dx = 20 and no pi is added. For x = 20, dx = 0, and the case expects pi/2 + pi rather
    // than the atan of a quotient.
    const Case cases[] = {{150.0f, 520.0f, std::atan(-500.0 / -130.0) + kPi},
                          {0.0f, 520.0f, std::atan(-500.0 / 20.0)},
                          {20.0f, 520.0f, kPi / 2 + kPi}};
    for (const Case& c : cases) {
        StartPlayerTestStage();
        gPlayerX = c.x;
        gPlayerY = c.y;
        gFrameSeconds = 0.0f;   // the pieces stay where they were launched
        gPlayerAlive = 0;
        // By the first test's schedule, 10 calls launch rings 0 and 1, so record 17 (ring 1, piece
        // 1) is filled.
        for (int call = 0; call < 10; ++call) UpdatePlayerShip();
        EXPECT_NEAR(gHitBurst[0].angle, c.angle0, 1e-5) << c.x;
        // The angle grows by pi/8 with the record index across ring boundaries. Record 17 is 17
        // steps past record 0, not 1.
        EXPECT_NEAR(gHitBurst[17].angle, c.angle0 + 17 * kPi / 8, 1e-5) << c.x;
        // x0 keeps the ship's x at launch, and dx is the distance to the corner's x. For x = 150,
        // dx = 20 - 150 = -130.
        EXPECT_EQ(gHitBurst[17].x0, c.x);
        EXPECT_EQ(gHitBurst[17].dx, 20.0f - c.x);
        // Ring 0 points toward (20, 20) for a ship that lies below and right of it.
        if (c.x > 20.0f) {
            EXPECT_LT(std::cos(gHitBurst[0].angle), 0.0);
            EXPECT_LT(std::sin(gHitBurst[0].angle), 0.0);
        }
    }
}

TEST(HitSequence, PiecesMoveAlongTheirAngleAndAreParkedOffTheField) {
    StartPlayerTestStage();
    HitBurstPiece& p = gHitBurst[3];
    p.active = 1;
    p.x = 100.0f;
    p.y = 100.0f;
    p.angle = static_cast<float>(kPi);   // to the left
    p.speed = 120.0f;
    // A piece moves speed times frame time along its angle: 120 * 0.5 = 60 pixels a call, so 100
    // becomes 40, then -20, then -80.
    gFrameSeconds = 0.5f;
    MovePlayerHitBurst();
    EXPECT_NEAR(p.x, 40.0f, 1e-4);
    EXPECT_NEAR(p.y, 100.0f, 1e-4);
    MovePlayerHitBurst();   // -20: still in
    EXPECT_EQ(p.active, 1);
    MovePlayerHitBurst();   // -80: gone
    EXPECT_EQ(p.active, 0);
    EXPECT_EQ(p.x, -500.0f);
    EXPECT_EQ(p.y, 2550.0f);
}

TEST(HitSequence, TheBurstCellsRunRow0ThenRow1From1In15Frames) {
    StartPlayerTestStage();
    std::vector<std::pair<int, int>> cells;
    // The cell is read before each draw, so the first pair is the reset state, and the 16th pair
    // shows the wrap back to (0, 0) after 15 draws.
    for (int frame = 0; frame < 16; ++frame) {
        cells.emplace_back(gHitBurst[40].cellColumn, gHitBurst[40].cellRow);
        DrawPlayerHitBurst();
    }
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0},
                                                       {6, 0}, {7, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1},
                                                       {5, 1}, {6, 1}, {7, 1}, {0, 0}};
    EXPECT_EQ(cells, expected);
}

// ---------------------------------------------------------------- flame

TEST(ShipDrawing, TheFlameAnimatesOnlyFromStageClock70) {
    // A clock of 69.9 leaves the flame at frame 0. From 70, each call steps it through 1, 2, 0.
    StartPlayerTestStage();
    gStageClock = 69.9f;
    UpdatePlayerShip();
    EXPECT_EQ(gFlameFrame, 0);
    gStageClock = 70.0f;
    const int expected[] = {1, 2, 0, 1};
    for (int e : expected) {
        UpdatePlayerShip();
        EXPECT_EQ(gFlameFrame, e);
    }
}

// ---------------------------------------------------------------- in play

constexpr int kEnter = 13, kShift = 16, kLeft = 37, kRight = 39, kUp = 38, kM = 77, kC = 67;
// Enter is pressed on frame 2, the stage starts on frame 3, and keys are read only from frame 43.
constexpr int kEnterFrame = 2;
constexpr int kStageFrame = kEnterFrame + 1;
constexpr int kTransitionOver = kStageFrame + 40;   // the new game's transition reads every key as up

// Starts stage 2, where the ship moves from the first frame.
void StartStage2(GameRun& r, int frame) {
    // Enter on the title starts a new game, and on the next frame the test jumps straight to stage
    // 2's scene.
    if (frame == kEnterFrame) r.Press(kEnter);
    if (frame == kStageFrame) game_run::EnterStage(kSceneStage2);
}

TEST(ShipInPlay, TheArrowsFlyTheShipAt160PixelsASecondUpToItsLimits) {
    GameRun run;
    float lastX = 0.0f;
    run.Play([&](GameRun& r, int frame) {
        StartStage2(r, frame);
        if (frame == kTransitionOver) {
            EXPECT_EQ(gPlayerX, static_cast<float>(FIELD_X + 150));
            r.KeyDown(kRight);
            r.KeyDown(kUp);
        }
        if (frame == kTransitionOver + 3) lastX = gPlayerX;
        if (frame == kTransitionOver + 4) {
            // lastX is taken one frame earlier, so this frame must move the ship by exactly one
            // frame time at 160 pixels a second.
            EXPECT_FLOAT_EQ(gPlayerX, lastX + gFrameSeconds * 160.0f);
            r.KeyDown(kLeft);   // both held: Right wins
        }
        if (frame == kTransitionOver + 10) {
            EXPECT_GT(gPlayerX, lastX);
        }
        // Two hundred frames is long enough to reach both limits. FIELD_HEIGHT - 380 matches the
        // top limits of the layout table, for example 600 - 380 = 220.
        if (frame == kTransitionOver + 200) {
            EXPECT_EQ(gPlayerX, static_cast<float>(FIELD_X + 300));
            EXPECT_EQ(gPlayerY, static_cast<float>(FIELD_HEIGHT - 380));
            r.Close();
        }
    });
}

TEST(ShipInPlay, StageOneHoldsTheShipUntilItsClockReaches150) {
    GameRun run;
    run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        if (frame == kTransitionOver) r.KeyDown(kRight);
        if (frame == kTransitionOver + 20) {
            EXPECT_EQ(gScene, kSceneStage1);
            EXPECT_LT(gStageClock, 150.0f);
            EXPECT_EQ(gPlayerX, static_cast<float>(FIELD_X + 150));
            // Setting the clock to 150 releases the ship, and the held Right key then moves it
            // within 10 frames.
            gStageClock = 150.0f;
        }
        if (frame == kTransitionOver + 30) {
            EXPECT_GT(gPlayerX, static_cast<float>(FIELD_X + 150));
            r.Close();
        }
    });
}

TEST(ShipInPlay, ShiftAndCTogetherFireTheForwardShotsTwiceAsOften) {
    GameRun run;
    int countAtStart = 0;
    run.Play([&](GameRun& r, int frame) {
        StartStage2(r, frame);
        if (frame == kTransitionOver) {
            r.KeyDown(kShift);
            // The count is taken on the frame Shift goes down. With Shift alone it rises by one a
            // frame.
            countAtStart = gForwardFireCount;
        }
        if (frame == kTransitionOver + 11) {
            // Once shot 1 has moved, its y is above the ship's y - 38, the height the weapons
            // tests see shots spawn at.
            EXPECT_EQ(gForwardFireCount, countAtStart + 10);   // the first frame reads Shift as pressed
            EXPECT_EQ(gForwardShots[1].active, 1);
            EXPECT_LT(gForwardShots[1].y, static_cast<int>(gPlayerY) - 38);
            r.KeyDown(kC);
        }
        if (frame == kTransitionOver + 21) {
            // C is read as pressed on its first frame, so one frame fires once.
            EXPECT_EQ(gForwardFireCount, countAtStart + 10 + 1 + 2 * 9);
            r.Close();
        }
    });
}

// M on the title selects mouse control. Enter and the stage jump then come two frames later than
// in StartStage2.
TEST(ShipInPlay, TheMouseOptionOfTheTitleLetsTheShipFollowTheCursorAndFireWithItsButtons) {
    GameRun run;
    run.Play([&](GameRun& r, int frame) {
        if (frame == 1) r.Press(kM);
        if (frame == kEnterFrame + 2) r.Press(kEnter);
        if (frame == kStageFrame + 2) game_run::EnterStage(kSceneStage2);
        if (frame == kTransitionOver + 5) {
            EXPECT_EQ(gMouseControl, 1);
            // The message packs y into the high 16 bits and x into the low ones, so this is the
            // cursor at x 100, y 200.
            r.Post(plat::Msg::MouseMove, 0, (200 << 16) | 100);
            r.Post(plat::Msg::LButtonDown);
        }
        if (frame == kTransitionOver + 7) {
            EXPECT_EQ(gPlayerX, 70.0f);
            EXPECT_EQ(gPlayerY, static_cast<float>(FIELD_HEIGHT - 380));
            EXPECT_GT(gForwardFireCount, 0);
            r.Close();
        }
    });
}

TEST(ShipInPlay, AShotThatClearsTheAliveFlagStartsTheBurstOnTheNextFrame) {
    GameRun run;
    run.Play([&](GameRun& r, int frame) {
        StartStage2(r, frame);
        if (frame == kTransitionOver) {
            gPowerWide = 1;
            gPlayerAlive = 0;   // as a pool update does on contact
        }
        if (frame == kTransitionOver + 1) {
            // On the frame after the flag drops, ring 0 has all 16 pieces out and the wide power
            // is gone.
            EXPECT_EQ(ActivePieces(0), 16);
            EXPECT_EQ(gPowerWide, 0);
        }
        // Sixty frames covers the 50 calls of the hit sequence, so the ship is back with 16 energy
        // lost and is invulnerable.
        if (frame == kTransitionOver + 60) {
            EXPECT_EQ(gEnergy, 999 - 16);
            EXPECT_EQ(gPlayerAlive, 1);
            EXPECT_EQ(gInvulnerable, 1);
            r.Close();
        }
    });
}

TEST(ShipInPlay, HeldFireDestroysTheFirstEnemiesAndScores) {
    GameRun run;
    int firstHitFrame = -1;
    run.Play(
        [&](GameRun& r, int frame) {
            if (frame == kEnterFrame) r.Press(kEnter);
            if (frame == kTransitionOver) {
                // Stage 1 holds the ship until its clock reaches 150, so the clock is forced there
                // to let the ship fire at once.
                gStageClock = 150.0f;   // the ship moves and fires from here on
                r.KeyDown(kC);
            }
            if (frame > kTransitionOver && firstHitFrame < 0) {
                for (const EnemySlot& e : gEnemies) {
                    if (e.hit == 1) firstHitFrame = frame;
                }
                if (firstHitFrame >= 0) {
                    EXPECT_GT(gScore, 0);
                    EXPECT_EQ(gScore % 100, 0) << "each enemy hit is worth 100";
                    EXPECT_EQ(gHighScore, std::max(500, gScore));
                }
            }
            // The run goes on for 30 frames after the first hit, to see that the game stays in
            // stage 1.
            if (firstHitFrame >= 0 && frame == firstHitFrame + 30) {
                EXPECT_EQ(gScene, kSceneStage1);
                r.Close();
            }
        },
        3000);
    // The run gives up after 3000 frames, so running out means no enemy was ever hit.
    EXPECT_FALSE(run.RanOut()) << "no enemy was hit";
}

}  // namespace
