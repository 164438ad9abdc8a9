// What the layout moves: the screen and clip set-up, the new game's ship, backdrop and
// background tiles, and the title picture, in each of the four layouts. The test's name
// carries the layout it was built for.
#include <gtest/gtest.h>

#include <string>

#include "engine/draw.h"
#include "game/assets.h"
#include "game/game.h"
#include "layouts/layout.h"
#include "platform/headless/control.h"
#include "platform/headless/draw_control.h"
#include "tests/game/support/game_run.h"

using game_run::GameRun;

namespace {

struct LayoutCase {
    const char* name;
    int fieldX, screenWidth, screenHeight;
    float playerX, playerY;
    float backdropX, backdropY;
    float tileX, tile0Y;
    int clipLeft, clipRight;
    int titleY;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

constexpr LayoutCase kLayouts[] = {
    {"Windowed360x600", 0, 360, 600, 150, 520, -40, 240, -40, 120, 0, 360, 60},
    {"Windowed360x480", 0, 360, 480, 150, 400, -40, 120, -40, 0, 0, 360, 0},
    {"FullScreen800x600", 220, 800, 600, 370, 520, 180, 240, 180, 120, 220, 580, 60},
    {"FullScreen640x480", 140, 640, 480, 290, 400, 100, 120, 100, 0, 140, 500, 0},
};

// The row of the layout this program was built with.
const LayoutCase& ThisLayout() {
    for (const LayoutCase& c : kLayouts) {
        if (c.fieldX == FIELD_X && c.screenHeight == FIELD_HEIGHT) return c;
    }
    return kLayouts[0];
}

class NewGame : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(NewGame, PlacesEverythingForTheLayout) {
    const LayoutCase& c = GetParam();
    ASSERT_EQ(c.fieldX, FIELD_X);
    ASSERT_EQ(c.screenWidth, FIELD_WIDTH);
    GameRun run;
    run.Play([&](GameRun& r, int frame) {
        if (frame == 1) {
            // The title's first frame shows its picture at the layout's place.
            const plat::Surface& screen = *plat::headless::PrimaryPixels();
            const plat::Surface& picture = *gDrawObjects[gImageTitlec].surface;
            for (int x = 0; x < 360; ++x) {
                ASSERT_EQ(screen.PixelAt(c.fieldX + x, c.titleY + 100), picture.PixelAt(x, 100)) << x;
            }
            r.Close();
            return;
        }
        EXPECT_EQ(gScreenWidth, c.screenWidth);
        EXPECT_EQ(gScreenHeight, c.screenHeight);
        EXPECT_EQ(gClipLeft, c.clipLeft);
        EXPECT_EQ(gClipTop, 0);
        EXPECT_EQ(gClipRight, c.clipRight);
        EXPECT_EQ(gClipBottom, c.screenHeight);
        EXPECT_EQ(gPlayerX, c.playerX);
        EXPECT_EQ(gPlayerY, c.playerY);
        EXPECT_EQ(gBackdropX, c.backdropX);
        EXPECT_EQ(gBackdropY, c.backdropY);
        for (const BackgroundTile* layer : {gStage1Tiles, gStage2Tiles, gStage3Tiles}) {
            EXPECT_EQ(layer[0].x, c.tileX);
            EXPECT_EQ(layer[0].y, c.tile0Y);
            EXPECT_EQ(layer[4999].y, c.tile0Y - 480.0f * 4999);
        }
        EXPECT_EQ(gOverlayTiles[0].x, -500.0f);
    });
}

INSTANTIATE_TEST_SUITE_P(Layout, NewGame, ::testing::Values(ThisLayout()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
