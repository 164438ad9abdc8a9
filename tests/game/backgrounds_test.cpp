// The background layers and the stage-1 backdrop: where they are drawn and how fast
// they scroll with the stage clock.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/draw.h"
#include "engine/shell.h"
#include "game/assets.h"
#include "game/backgrounds.h"
#include "game/game.h"
#include "platform/headless/draw_control.h"
#include "tests/game/support/game_run.h"

namespace hl = plat::headless;
using game_run::GameRun;

namespace {

// Key pressed on frame 2 to leave the title; the stage's first frame is the step after, frame 3.
constexpr int kEnter = 13;
constexpr int kEnterFrame = 2;
constexpr int kFirstStageFrame = kEnterFrame + 1;

// One expected LayerSpeed result: the speed a layer scrolls at with the stage clock at a given
// value.
struct SpeedCase {
    Layer layer;
    float clock;
    float speed;
};

// Speeds are compared with EXPECT_EQ, so each must match exactly; on a border the neighbours add
// up, e.g. stage 3 at clock 500 gives 140 + 150 = 290, and at 530 gives 150 + 250 = 400.
TEST(Backgrounds, LayerSpeedsByTheStageClock) {
    const SpeedCase cases[] = {
        // Stages 1 and 2 scroll at one speed.
        {Layer::Stage1, 0, 130}, {Layer::Stage1, 9000, 130}, {Layer::Stage2, 0, 100}, {Layer::Stage2, 9000, 100},
        // Stage 3 and the overlay by their tables; a clock on a border adds both neighbours.
        {Layer::Stage3, 0, 140},      {Layer::Stage3, 250, 140},    {Layer::Stage3, 500, 290},
        {Layer::Stage3, 515, 150},    {Layer::Stage3, 530, 400},    {Layer::Stage3, 545, 250},
        {Layer::Stage3, 575, 350},    {Layer::Stage3, 605, 450},    {Layer::Stage3, 635, 550},
        {Layer::Stage3, 650, 1200},   {Layer::Stage3, 800, 650},    {Layer::Stage3, 1000, 950},
        {Layer::Stage3, 1100, 300},   {Layer::Stage3, 1150, 450},   {Layer::Stage3, 20000, 150},
        {Layer::Overlay, 0, 150},     {Layer::Overlay, 500, 350},   {Layer::Overlay, 515, 200},
        {Layer::Overlay, 545, 300},   {Layer::Overlay, 575, 400},   {Layer::Overlay, 590, 700},
        {Layer::Overlay, 605, 300},   {Layer::Overlay, 635, 400},   {Layer::Overlay, 800, 250},
        {Layer::Overlay, 1000, 450},  {Layer::Overlay, 1100, 200},  {Layer::Overlay, 1150, 350},
        {Layer::Overlay, 20000, 150},
    };
    // The streamed layer and clock name the failing row, since the loop shares one test.
    for (const SpeedCase& c : cases) {
        EXPECT_EQ(LayerSpeed(c.layer, c.clock), c.speed) << "layer " << static_cast<int>(c.layer) << " clock " << c.clock;
    }
}

// Every tile of a layer moved by the same step, and the tiles stay 480 pixels apart.
void ExpectLayerMoved(const BackgroundTile* before, const BackgroundTile* after, float step, float x) {
    // ASSERT_EQ returns from this helper at the first bad tile, not from the calling test.
    for (int k = 0; k < kBackgroundTiles; ++k) {
        ASSERT_EQ(after[k].y, before[k].y + step) << "tile " << k;
        ASSERT_EQ(after[k].x, x) << "tile " << k;
    }
    // Tile 0 sits 480 pixels below tile 1, so the pair covers the field as they scroll.
    EXPECT_NEAR(after[0].y - after[1].y, 480.0f, 0.01f);
}

TEST(Backgrounds, StageOneLayerStartsLeftOfTheFieldThenScrollsAt130) {
    // Tiles as the previous frame left them, refreshed at the end of each callback so the next
    // frame can measure its step.
    static BackgroundTile before[kBackgroundTiles];
    GameRun run;
    run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        if (frame == kFirstStageFrame) {
            // Before the first draw, tile 0 still waits at x -40.
            EXPECT_EQ(gStage1Tiles[0].x, -40.0f);
        }
        if (frame == kFirstStageFrame + 1) {
            // The first frame drew tile 0 at x -40 and y 120: screen row 130 shows the
            // picture's row 10 from its column 40 on.
            const plat::Surface& screen = *hl::PrimaryPixels();
            const plat::Surface& picture = *gDrawObjects[gImageBback1s].surface;
            // Only the 320 columns of the screen row are compared; the picture column is 40
            // further on because the tile sat at x -40.
            for (int x = 0; x < 320; ++x) ASSERT_EQ(screen.PixelAt(x, 130), picture.PixelAt(x + 40, 10)) << x;
        }
        // From the second drawn frame the tiles sit at x 0 and move 130 pixels per second, i.e.
        // 130 * gFrameSeconds a frame; 38 frames are checked.
        if (frame > kFirstStageFrame + 1 && frame < kFirstStageFrame + 40) {
            ExpectLayerMoved(before, gStage1Tiles, 130.0f * gFrameSeconds, 0.0f);
        }
        // Copied after the checks, so that before always holds the previous frame.
        std::memcpy(before, gStage1Tiles, sizeof before);
        if (frame == kFirstStageFrame + 40) r.Close();
    });
}

TEST(Backgrounds, StageThreeLayerSpeedsUpOverItsTable) {
    static BackgroundTile before[kBackgroundTiles];
    GameRun run;
    int checked = 0;
    run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        if (frame == kFirstStageFrame) game_run::EnterStage(6);
        if (frame == kFirstStageFrame + 2) gStageClock = 490.0f;   // just before the first speed step
        // Checks start the frame after the clock jump, since before was taken at the old clock.
        if (frame > kFirstStageFrame + 2) {
            // The layer moved by the speed of the clock it was drawn at, this frame's clock.
            ExpectLayerMoved(before, gStage3Tiles, LayerSpeed(Layer::Stage3, gStageClock) * gFrameSeconds, 0.0f);
            ++checked;
        }
        std::memcpy(before, gStage3Tiles, sizeof before);
        // Past 700 the clock has crossed the stage-3 borders from 500 to 650.
        if (gStageClock > 700.0f) r.Close();
    });
    // The run from clock 490 to 700 must give over 600 checked frames, so the borders are crossed
    // frame by frame.
    EXPECT_GT(checked, 600);
}

TEST(Backgrounds, OverlayScrollsWhenSwitchedOn) {
    static BackgroundTile before[kBackgroundTiles];
    GameRun run;
    run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        if (frame == kFirstStageFrame + 5) {
            EXPECT_EQ(gOverlayTiles[0].x, -500.0f);   // not drawn while switched off
            // Switching the overlay on; the next frame's step is skipped, since before still holds
            // the tiles parked at x -500.
            gOverlayLayer = 1;
        }
        if (frame > kFirstStageFrame + 6 && frame < kFirstStageFrame + 20) {
            ExpectLayerMoved(before, gOverlayTiles, LayerSpeed(Layer::Overlay, gStageClock) * gFrameSeconds, 0.0f);
        }
        std::memcpy(before, gOverlayTiles, sizeof before);
        if (frame == kFirstStageFrame + 20) r.Close();
    });
}

TEST(Backgrounds, BackdropWaitsThenSlidesAwayAndIsParked) {
    GameRun run;
    float y = 0.0f;
    bool parked = false;
    run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        if (frame == kFirstStageFrame) {
            // The backdrop waits at x -40 before the first draw and is at (0, 240) one frame
            // later.
            EXPECT_EQ(gBackdropX, -40.0f);
        }
        if (frame == kFirstStageFrame + 1) {
            EXPECT_EQ(gBackdropX, 0.0f);
            EXPECT_EQ(gBackdropY, 240.0f);
            // Jumps the clock close to 140, where the wait ends.
            gStageClock = 130.0f;
        }
        if (frame > kFirstStageFrame + 1 && !parked) {
            // Until clock 140 the backdrop holds y 240.
            if (gStageClock < 140.0f) {
                EXPECT_EQ(gBackdropY, 240.0f);
            }
            // y 2550 with x -100 is where the backdrop is parked after it slides away.
            if (gBackdropY == 2550.0f) {
                parked = true;
                EXPECT_EQ(gBackdropX, -100.0f);
                // The last y before parking was within one step of 650, so it slid to about 650.
                EXPECT_GT(y, 650.0f - 150.0f * gFrameSeconds);
            } else if (gStageClock > 141.0f) {
                EXPECT_EQ(gBackdropY, y + 150.0f * gFrameSeconds);
            }
            y = gBackdropY;
        }
        if (parked) r.Close();
    }, 2000);
    EXPECT_TRUE(parked);
    EXPECT_FALSE(run.RanOut());
}

}  // namespace
