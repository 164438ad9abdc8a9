// On the 800x600 screen the play field starts at x 220: the score panel, the
// continue prompt, the enemies' and the item's start columns move with it, while
// the tests against the screen's edges use the whole width.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/shell.h"
#include "game/assets.h"
#include "game/enemies.h"
#include "game/game.h"
#include "game/pickups.h"
#include "game/score_panel.h"
#include "layouts/layout.h"
#include "tests/game/support/sprites.h"

namespace {

TEST(FieldOffset, PanelAndPromptSitOnTheField) {
    ASSERT_EQ(FIELD_X, 220);
    sprites::WithScreen([] {
        gScore = 1;
        gEnergy = 0;
        gContinuePrompt = 0;
        engDraw::ClearScreen();
        DrawScorePanel();
        ShowContinuePrompt();
        // Score "000000001": its last digit at 220 + 20 * 8 - 20.
        EXPECT_TRUE(sprites::CellAt(gImageSuji09_2, 20, 0, 20, 25, 220 + 140, 0));
        EXPECT_TRUE(sprites::CellAt(gImageMymy, 200, 70, 24, 10, 220 + 255, 6));
        EXPECT_TRUE(sprites::CellAt(gImageContinu1, 0, 0, 200, 100, 220 + 80, 190));
        // The first score digit lies left of the field and is clipped away.
        EXPECT_EQ(sprites::LitPixels(200, 0, 20, 25), 0);
    });
}

TEST(FieldOffset, EnemiesAndTheItemStartOverTheFieldAndLeaveAtTheScreensEdge) {
    for (int i = 0; i < 200; ++i) {
        gEnemies[0] = EnemySlot{};
        SpawnEnemy(0, 80, 80);
        ASSERT_GE(gEnemies[0].x, 220.0f);
        ASSERT_LE(gEnemies[0].x, 220.0f + 289);
        FreeCoin(gPowerUpItem);
        SpawnPowerUpItem(0);
        ASSERT_GE(gPowerUpItem.x, 220.0f - 10);
        ASSERT_LE(gPowerUpItem.x, 220.0f + 309);
    }
    gFrameSeconds = 0;
    gEnemies[0].x = 799;
    MoveEnemy(0, 0, 80, 80);
    EXPECT_EQ(gEnemies[0].active, 1);
    gEnemies[0].x = 801;
    MoveEnemy(0, 0, 80, 80);
    EXPECT_EQ(gEnemies[0].active, 0);
}

}  // namespace
