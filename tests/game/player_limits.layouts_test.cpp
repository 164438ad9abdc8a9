// What the layout moves for the ship and its shots: the ship's limits and the
// edges where shots and burst pieces leave, in each of the four layouts. The
// test's name carries the layout it was built for.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "game/game.h"
#include "game/player_ship.h"
#include "game/player_weapons.h"
#include "layouts/layout.h"
#include "tests/game/player_fixture.h"

namespace {

struct LimitCase {
    const char* name;
    int fieldX, screenWidth, screenHeight;
    float left, right, top, bottom;   // the ship's corner stays inside these
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

constexpr LimitCase kLayouts[] = {
    {"Windowed360x600", 0, 360, 600, 0, 300, 220, 540},
    {"Windowed360x480", 0, 360, 480, 0, 300, 100, 420},
    {"FullScreen800x600", 220, 800, 600, 220, 520, 220, 540},
    {"FullScreen640x480", 140, 640, 480, 140, 440, 100, 420},
};

const LimitCase& ThisLayout() {
    for (const LimitCase& c : kLayouts) {
        if (c.fieldX == FIELD_X && c.screenHeight == FIELD_HEIGHT) return c;
    }
    return kLayouts[0];
}

class PlayerLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(PlayerLimits, TheShipStaysInsideItsLayoutsLimits) {
    const LimitCase& c = GetParam();
    ASSERT_EQ(c.screenWidth, FIELD_WIDTH);
    StartPlayerTestStage();
    gKeyboardControl = 0;
    gMouseControl = 1;
    // The cursor far to the top left, then far to the bottom right.
    for (int corner = 0; corner < 2; ++corner) {
        gMouseX = corner == 0 ? -1000 : 5000;
        gMouseY = gMouseX;
        UpdatePlayerShip();
        MovePlayer();
        EXPECT_EQ(gPlayerX, corner == 0 ? c.left : c.right);
        EXPECT_EQ(gPlayerY, corner == 0 ? c.top : c.bottom);
    }
}

TEST_P(PlayerLimits, ShotsLeaveAtTheScreensEdges) {
    const LimitCase& c = GetParam();
    StartPlayerTestStage();
    // A rear shot leaves once it is below the screen.
    gFrontRearShots[80] = PlayerShot{100, c.screenHeight - 10, 0, 10, 1};
    EXPECT_TRUE(StepPlayerShot(StraightPool::FrontRear, 80));
    EXPECT_FALSE(StepPlayerShot(StraightPool::FrontRear, 80));
    // A shot flying right (angle 0, a speed of +30 for the test) leaves past the right
    // edge of the screen, not of the play field.
    gSpiralShots[0] = SpiralShot{c.screenWidth - 30, 300, 30, 1, 0.0f};
    EXPECT_TRUE(StepSpiralShot(0));
    EXPECT_EQ(gSpiralShots[0].x, c.screenWidth);
    EXPECT_FALSE(StepSpiralShot(0));
}

INSTANTIATE_TEST_SUITE_P(Layout, PlayerLimits, ::testing::Values(ThisLayout()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
