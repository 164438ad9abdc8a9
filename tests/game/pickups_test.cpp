// The power-up item and the coins: launching, falling, parking, the pick-up of the
// item and the coin bursts, and the item's windows in play.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/shell.h"
#include "game/assets.h"
#include "game/game.h"
#include "game/pickups.h"
#include "layouts/layout.h"
#include "tests/game/support/game_run.h"
#include "tests/game/support/sprites.h"

namespace {

TEST(PowerUpItem, LaunchDrawsTwoRandomNumbersAndOnlyWhenFree) {
    FreeCoin(gPowerUpItem);
    gItemCount = 4;
    std::srand(11);
    // Reseeding with 11 replays the same two numbers, so the expected position and speed can be
    // computed here.
    const int r1 = std::rand(), r2 = std::rand();
    std::srand(11);
    SpawnPowerUpItem(0);
    EXPECT_EQ(gPowerUpItem.active, 1);
    // x covers FIELD_X - 10 to FIELD_X + 309. The fall speed covers 100 to 229.
    EXPECT_EQ(gPowerUpItem.x, static_cast<float>(r1 % 320 - 10 + FIELD_X));
    EXPECT_EQ(gPowerUpItem.y, -60.0f);
    EXPECT_EQ(gPowerUpItem.fallSpeed, static_cast<float>(r2 % 130 + 100));
    EXPECT_EQ(gItemCount, 5);
    // While the item is still active, a second launch changes nothing, and the count stays 5.
    SpawnPowerUpItem(0);
    EXPECT_EQ(gItemCount, 5);
}

TEST(PowerUpItem, AtSpeed100ItLeavesTheFieldAfter6Point6Seconds) {
    FreeCoin(gPowerUpItem);
    gPowerUpItem.active = 1;
    gPowerUpItem.y = -60;
    gPowerUpItem.fallSpeed = 100;
    gFrameSeconds = 0.1f;
    int steps = 0;
    while (gPowerUpItem.active == 1 && steps < 1000) {
        MovePowerUpItem();
        ++steps;
    }
    // Each step moves the item 100 × 0.1 = 10 pixels. On a 600-high field it needs (600 + 60) / 10
    // + 1 = 67 steps, about 6.6 seconds.
    EXPECT_NEAR(steps, (FIELD_HEIGHT + 60) / 10 + 1, 1);
    EXPECT_EQ(gPowerUpItem.x, PARK_X);
    EXPECT_EQ(gPowerUpItem.y, PARK_Y);
}

struct PowerCase {
    int wide, fast, count;
    int countAfter;
};

TEST(PowerUpItem, PickUpSwitchesBothPowersOnAndFreesTheItemAtOnce) {
    // Both powers end on whatever they were. Here a count of 0 becomes 1, and a count of 3 stays
    // 3.
    const PowerCase cases[] = {{0, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 3, 3}};
    sprites::WithScreen([&] {
        for (const PowerCase& c : cases) {
            gPowerWide = c.wide;
            gPowerFast = c.fast;
            gItemCount = c.count;
            gPowerUpItem = FallingItem{100, 200, 150, 0, 1, 1, 0, 0};
            engDraw::ClearScreen();
            UpdatePowerUpItem();
            EXPECT_EQ(gPowerWide, 1);
            EXPECT_EQ(gPowerFast, 1);
            EXPECT_EQ(gItemCount, c.countAfter);
            EXPECT_EQ(gPowerUpItem.active, 0);
            EXPECT_EQ(gPowerUpItem.burst, 0);
            EXPECT_EQ(gPowerUpItem.x, PARK_X);
            EXPECT_EQ(sprites::LitPixels(0, 0, 360, 600), 0);   // no burst picture
        }
        // With burst 0 the item is drawn, not collected, at its truncated corner (100, 200).
        gPowerUpItem = FallingItem{100.9f, 200.9f, 150, 0, 1, 0, 0, 0};
        engDraw::ClearScreen();
        UpdatePowerUpItem();
        EXPECT_TRUE(sprites::CellAt(gImageSpower1, 0, 0, 60, 60, 100, 200));
        EXPECT_EQ(gPowerUpItem.active, 1);
    });
}

TEST(Coins, BurstRunsTwentyFramesWhileTheCoinFallsThenFreesIt) {
    sprites::WithScreen([] {
        FallingItem& c = gDroppedCoins[2];
        c = FallingItem{100, 200, 60, 0, 1, 0, 0, 0};
        engDraw::ClearScreen();
        DrawDroppedCoin(2);
        EXPECT_TRUE(sprites::CellAt(gImageCoin1, 0, 0, 30, 30, 100, 200));
        c.burst = 1;   // picked up
        gFrameSeconds = 0.05f;
        for (int frame = 0; frame < 20; ++frame) {
            ASSERT_EQ(c.active, 1) << frame;
            const int X = static_cast<int>(c.x), Y = static_cast<int>(c.y);
            engDraw::ClearScreen();
            DrawDroppedCoin(2);
            // The burst picture is a strip of 80-pixel cells. The frame number modulo 10 picks the
            // cell, so 20 frames show it twice, drawn 25 pixels left of and above the coin.
            EXPECT_TRUE(sprites::CellAt(gImageCoinbk1, 80 * (frame % 10), 0, 80, 80, X - 25, Y - 25)) << frame;
            MoveDroppedCoin(2);
        }
        EXPECT_EQ(c.active, 0);
        EXPECT_EQ(c.burst, 0);
        EXPECT_EQ(c.burstCycles, 0);
        EXPECT_EQ(c.x, PARK_X);
        EXPECT_EQ(c.y, PARK_Y);

        // Stage coins use their own picture; all thirty are drawn.
        for (FallingItem& s : gStage2Coins) FreeCoin(s);
        gStage2Coins[29] = FallingItem{200, 300, 0, 0, 1, 0, 0, 0};
        engDraw::ClearScreen();
        DrawStage2Coins();
        EXPECT_TRUE(sprites::CellAt(gImageCoin2, 0, 0, 30, 30, 200, 300));
    });
}

TEST(Coins, ACoinPickedUpNearTheBottomIsParkedAndItsBurstRunsOnOutOfSight) {
    sprites::WithScreen([] {
        FallingItem& c = gStage1Coins[5];
        // The coin is already bursting, 10 pixels above the bottom, and falling 200 per second.
        c = FallingItem{100, FIELD_HEIGHT - 10.0f, 200, 0, 1, 1, 0, 0};
        gFrameSeconds = 0.1f;
        int frames = 0;
        while (c.burst == 1 && frames < 100) {
            DrawStage1Coins();
            MoveStage1Coins();
            if (frames == 0) {
                EXPECT_EQ(c.active, 0);   // 590 + 20 passes the bottom at once
                EXPECT_EQ(c.y, PARK_Y);
            }
            ++frames;
        }
        // Although the coin was parked on the first frame, its burst still counts out all 20
        // frames.
        EXPECT_EQ(frames, 20);
    });
}

// Stage 1's first window opens at 500: the item falls in from above the field.
TEST(PowerUpItem, StageOneLaunchesTheItemInItsWindow) {
    game_run::GameRun run;
    bool launched = false;
    run.Play([&](game_run::GameRun& r, int frame) {
        if (frame == 2) r.Press(13);
        // Frames before stage 1 becomes the scene are skipped.
        if (gScene != kSceneStage1) return;
        gPlayerAlive = 1;
        if (frame == 5) {
            EXPECT_EQ(gPowerUpItem.active, 0);
            // Just below 500, so the window opens within the next frames and the item is seen
            // shortly after launch.
            gStageClock = 499.5f;
        }
        if (frame == 8) {
            EXPECT_EQ(gPowerUpItem.active, 1);
            EXPECT_GT(gPowerUpItem.y, -60.0f);
            // Between -60 and -50 the item has fallen only a few frames' worth since its launch at
            // -60.
            EXPECT_LT(gPowerUpItem.y, -50.0f);
            EXPECT_EQ(gItemCount, 1);
            launched = true;
            r.Close();
        }
    });
    // This stays false if stage 1 never reached frame 8.
    EXPECT_TRUE(launched);
}

}  // namespace
