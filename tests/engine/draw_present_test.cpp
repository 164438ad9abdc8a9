// The present: the vertical-blank wait, the transitions over the frame, the
// scroll view, and a surface lost at the present. Runs on a 32-bit screen so
// that every pixel of the old screen can say where it came from.
#include "engine/input.h"
#include "tests/engine/draw_fixture.h"

using namespace drawtest;

namespace {

// A colour per position of a picture (never black), and back.
plat::ColorRef Encode(int x, int y) { return plat::Rgb(1 + x % 255, 1 + y % 255, 1 + x / 255 + 4 * (y / 255)); }
// Undoes Encode. Encode never gives black, so a 0 pixel means the new scene. For example, (300,
// 10) encodes as red 46, green 11, blue 2, which decodes as x = 45 + 255 * 1 = 300 and y = 10.
bool Decode(uint32_t pixel, int& x, int& y) {
    if (pixel == 0) return false;
    const plat::ColorRef c = plat::PixelToColor(gBackSurface->Format(), pixel);
    const int r = (c & 0xFF) - 1, g = ((c >> 8) & 0xFF) - 1, b = ((c >> 16) & 0xFF) - 1;
    x = r + 255 * (b % 4);
    y = g + 255 * (b / 4);
    return true;
}

// Reads what the present put on the primary surface, rather than what is on the back surface.
uint32_t Shown(int x, int y) { return hl::PrimaryPixels()->PixelAt(x, y); }

// The old screen: drawn, then grabbed into object 1 as the game does before a scene change.
void GrabOldScreen() {
    // Every screen pixel encodes its own position, so each shown pixel can be traced back to where
    // it came from in the grab.
    for (int y = 0; y < gScreenHeight; ++y) {
        for (int x = 0; x < gScreenWidth; ++x) gBackSurface->SetPixelAt(x, y, Pixel(Encode(x, y)));
    }
    engDraw::GrabScreen(1, 0, 0, gScreenWidth, gScreenHeight);
}

void StartTransition(int mode, int steps, int step, int direction) {
    gTransitionMode = mode;
    gTransitionSteps = steps;
    gTransitionStep = step;
    gTransitionDirection = direction;
}

// The format must be set before SetUpScreen makes the surfaces.
int SetUp32() {
    hl::SetScreenFormat(hl::ScreenFormat::Xrgb8888);
    return SetUpScreen();
}

}  // namespace

TEST(Flip, WaitsForTheVerticalBlankOnlyWithVSync) {
    ASSERT_EQ(SetUp32(), 1);
    const uint32_t start = hl::Now();
    engDraw::SetVSync(1);
    engDraw::Flip();
    EXPECT_EQ(hl::VerticalBlankWaits(), 1);
    // The headless clock advances only by the wait, here one 16-unit period. After
    // SetFramePeriod(20) the next wait adds 20.
    EXPECT_EQ(hl::Now() - start, 16u) << "one frame period";
    hl::SetFramePeriod(20);
    engDraw::Flip();
    EXPECT_EQ(hl::Now() - start, 36u);
    engDraw::SetVSync(0);
    // Without vsync there is no wait and the clock stays at 36, but the frame is still presented.
    engDraw::Flip();
    EXPECT_EQ(hl::VerticalBlankWaits(), 2);
    EXPECT_EQ(hl::Now() - start, 36u);
    EXPECT_EQ(hl::Presents(), 3);
}

TEST(Flip, PresentsTheBackSurface) {
    ASSERT_EQ(SetUp32(), 1);
    FillBack(plat::Rgb(10, 20, 30));
    // Pixel (359, 599) is the bottom-right corner of the 360 x 600 screen.
    gBackSurface->SetPixelAt(359, 599, Pixel(plat::Rgb(255, 0, 0)));
    engDraw::Flip();
    ASSERT_NE(hl::PrimaryPixels(), nullptr);
    EXPECT_EQ(Shown(0, 0), Pixel(plat::Rgb(10, 20, 30)));
    EXPECT_EQ(Shown(359, 599), Pixel(plat::Rgb(255, 0, 0)));
}

TEST(Transition, JitterBlindsRunOverTwentySixPresentsAndTheLastShowsTheNewScene) {
    ASSERT_EQ(SetUp32(), 1);
    GrabOldScreen();
    StartTransition(TRANSITION_JITTER_BLINDS, 26, 26, -1);
    hl::PostToMain(plat::Msg::KeyDown, 'Z');
    plat::Message msg;
    // Taking the message marks Z as down for the rest of the test.
    ASSERT_TRUE(plat::PeekMessage(msg, true));  // the key is down from now on
    KeyState key = KEY_UP;
    const int n = 26;
    for (int present = 1; present <= n; ++present) {
        const int s = gTransitionStep;
        // Direction -1 counts the step down by one per present, from 26 at the first present to 1
        // at the last.
        ASSERT_EQ(s, n + 1 - present);
        engInput::UpdateKey('Z', &key);
        // While a transition runs, UpdateKey reports the key as up.
        EXPECT_EQ(key, KEY_UP) << "keys read as up during the transition";
        FillBack(0);  // the new scene
        engDraw::Flip();
        int oldRows = 0;
        for (int y = 0; y < gScreenHeight; ++y) {
            int x = 0, row = 0;
            // Rows that are multiples of the step show the new scene. At step 1 every row does, so
            // the last present shows only the new scene.
            if (y % s == 0) {
                ASSERT_EQ(Shown(180, y), 0u) << "row " << y << " shows the new scene at step " << s;
                continue;
            }
            ASSERT_TRUE(Decode(Shown(180, y), x, row)) << "row " << y << " at step " << s;
            ++oldRows;
            EXPECT_EQ(row, y);
            // The old row is shifted sideways by up to n - s pixels either way. At step 26 the
            // range is -1 to 0, and at step 2 it is -25 to 24.
            const int jitter = 180 - x;
            EXPECT_GE(jitter, s - 1 - n) << "step " << s;
            EXPECT_LE(jitter, n - s) << "step " << s;
        }
        EXPECT_EQ(oldRows > 0, present < n) << "present " << present;
    }
    // Once the steps run out, both the step and the direction are reset to 0.
    EXPECT_EQ(gTransitionStep, 0);
    EXPECT_EQ(gTransitionDirection, 0);
    EXPECT_EQ(hl::Presents(), n);
    EXPECT_EQ(hl::VerticalBlankWaits(), n);
    engInput::UpdateKey('Z', &key);
    EXPECT_EQ(key, KEY_PRESSED) << "the key reads again once the transition has ended";
}

TEST(Transition, EachModeDrawsItsGeometry) {
    ASSERT_EQ(SetUp32(), 1);
    const std::string tiles = WritePicture("TILES.BMP", 640, 48, Encode);
    // The tile picture is read through Encode too, so Decode gives its own coordinates.
    gTransitionTiles = engDraw::LoadObject(tiles.c_str(), 2);
    ASSERT_EQ(gTransitionTiles, 4);
    // N = 10 and s = 7 on the 360 x 600 screen: N - s + 1 = 4, H / N = 60, W / N = 36.
    struct Probe {
        int mode;
        int x, y;     // screen pixel
        int sx, sy;   // the snapshot's (or the tile picture's) pixel it shows; sx -1: the new scene
    };
    // The slides move by 4 * 60 = 240 rows or 4 * 36 = 144 columns: slide up shows row 100 from
    // 340, and slide left shows column 10 from 154. The splits move by 120 rows or 72 columns
    // toward each edge. For tiles, every 64 x 48 screen cell shows the picture's tile at x 384:
    // (5, 5) gives 389, 5, and (138, 151), which lies 10, 7 into its cell, gives 394, 7. The raw
    // mode 13 probe expects the new scene.
    const Probe probes[] = {
        {TRANSITION_TILES, 5, 5, 389, 5},
        {TRANSITION_TILES, 64 * 2 + 10, 48 * 3 + 7, 394, 7},
        {TRANSITION_BLINDS, 5, 7, -1, 0},
        {TRANSITION_BLINDS, 5, 8, 5, 8},
        {TRANSITION_BANDS, 5, 3, 5, 3},
        {TRANSITION_BANDS, 5, 7, 5, 7},
        {TRANSITION_BANDS, 5, 8, -1, 0},
        {TRANSITION_BANDS, 5, 17, 5, 17},
        {TRANSITION_BANDS, 5, 18, -1, 0},
        {TRANSITION_SLIDE_UP, 5, 100, 5, 340},
        {TRANSITION_SLIDE_UP, 5, 360, -1, 0},
        {TRANSITION_SLIDE_DOWN, 5, 100, -1, 0},
        {TRANSITION_SLIDE_DOWN, 5, 300, 5, 60},
        {TRANSITION_SLIDE_LEFT, 10, 5, 154, 5},
        {TRANSITION_SLIDE_LEFT, 216, 5, -1, 0},
        {TRANSITION_SLIDE_RIGHT, 100, 5, -1, 0},
        {TRANSITION_SLIDE_RIGHT, 200, 5, 56, 5},
        {TRANSITION_SPLIT_VERTICAL, 5, 10, 5, 130},
        {TRANSITION_SPLIT_VERTICAL, 5, 180, -1, 0},
        {TRANSITION_SPLIT_VERTICAL, 5, 419, -1, 0},
        {TRANSITION_SPLIT_VERTICAL, 5, 420, 5, 300},
        {TRANSITION_SPLIT_VERTICAL, 5, 599, 5, 479},
        {TRANSITION_SPLIT_HORIZONTAL, 10, 5, 82, 5},
        {TRANSITION_SPLIT_HORIZONTAL, 108, 5, -1, 0},
        {TRANSITION_SPLIT_HORIZONTAL, 251, 5, -1, 0},
        {TRANSITION_SPLIT_HORIZONTAL, 252, 5, 180, 5},
        {TRANSITION_SHRINK_LEFT, 251, 5, 251, 5},
        {TRANSITION_SHRINK_LEFT, 252, 5, -1, 0},
        {TRANSITION_SHRINK_RIGHT, 143, 5, -1, 0},
        {TRANSITION_SHRINK_RIGHT, 144, 5, 144, 5},
        {13, 5, 5, -1, 0},
    };
    GrabOldScreen();
    for (const Probe& p : probes) {
        SCOPED_TRACE(::testing::Message() << "mode " << p.mode << " at " << p.x << "," << p.y);
        // Each probe restarts at step 7, so all of them see the same geometry.
        StartTransition(p.mode, 10, 7, -1);
        FillBack(0);
        engDraw::Flip();
        EXPECT_EQ(gTransitionStep, 6) << "the step advances whatever the mode";
        if (p.sx < 0) {
            EXPECT_EQ(Shown(p.x, p.y), 0u);
        } else {
            int x = 0, y = 0;
            ASSERT_TRUE(Decode(Shown(p.x, p.y), x, y));
            EXPECT_EQ(x, p.sx);
            EXPECT_EQ(y, p.sy);
        }
    }
}

TEST(Transition, DirectionDecidesTheEnd) {
    ASSERT_EQ(SetUp32(), 1);
    GrabOldScreen();
    StartTransition(TRANSITION_BLINDS, 10, 1, 1);
    // With direction 1 and a start at step 1, nine presents reach 10 and the tenth ends the
    // transition.
    for (int i = 0; i < 9; ++i) engDraw::Flip();
    EXPECT_EQ(gTransitionStep, 10);
    engDraw::Flip();
    EXPECT_EQ(gTransitionStep, 0) << "counting up ends above 10";
    EXPECT_EQ(gTransitionDirection, 0);
    // With direction 0 the step stays at 5 after every present.
    StartTransition(TRANSITION_BLINDS, 10, 5, 0);
    for (int i = 0; i < 3; ++i) engDraw::Flip();
    EXPECT_EQ(gTransitionStep, 5) << "without a direction the step never ends";
}

TEST(ScrollView, DrawsThePageAtTheClipCornerAndMovesItByKey) {
    ASSERT_EQ(SetUp32(), 1);
    const std::string page = WritePicture("PAGE.BMP", 360, 1200, Encode);
    const std::string cell = WritePicture("CELL.BMP", 64, 48, Solid(plat::Rgb(0, 0, 200)));
    gScrollPage = engDraw::LoadObject(page.c_str(), 2);
    gScrollTiles = engDraw::LoadObject(cell.c_str(), 2);
    ASSERT_EQ(gScrollTiles, 5);
    gScrollPageHeight = 1200;
    // The view draws from the truncated position, 100, so screen (5, 5) shows page row 105.
    gScrollPos = 100.7f;
    gScrollView = 1;
    // Half a second moved the position by 50 (100.7 to 150.7), which is 100 rows per second.
    gFrameSeconds = 0.5f;
    gScrollKey = plat::vk::Down;
    engDraw::Flip();
    int x = 0, y = 0;
    ASSERT_TRUE(Decode(Shown(5, 5), x, y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 105) << "rows from the truncated position";
    EXPECT_FLOAT_EQ(gScrollPos, 150.7f);
    EXPECT_FLOAT_EQ(gScrollTileX, -5.0f);
    gScrollKey = plat::vk::Right;
    gFrameSeconds = 10.0f;
    engDraw::Flip();
    // With 600 as the height of the screen, the position stops at 1200 - 600.
    EXPECT_FLOAT_EQ(gScrollPos, 600.0f) << "held at the page height less the clip height";
    gScrollKey = plat::vk::Up;
    engDraw::Flip();
    EXPECT_FLOAT_EQ(gScrollPos, 0.0f);
    EXPECT_FLOAT_EQ(gScrollTileX, -77.0f) << "-5 - 100 + 64, then - 100 + 64: one wrap per present";
}

TEST(Flip, ALostSurfaceAtThePresentRestoresEveryObject) {
    ASSERT_EQ(SetUp32(), 1);
    const std::string name = WritePicture("LOST.BMP", 2, 2, Solid(plat::Rgb(0, 255, 0)));
    ASSERT_EQ(engDraw::LoadObject(name.c_str(), 2), 4);
    gPrimarySurface->MarkLost();
    gDrawObjects[4].surface->MarkLost();
    // Flip returns the restore's result and skips presenting this frame. The object's picture
    // comes back from its file, and the next Flip presents again.
    EXPECT_EQ(engDraw::Flip(), 1) << "the result of the restore";
    EXPECT_EQ(hl::Presents(), 0) << "this frame is not presented again";
    EXPECT_FALSE(gPrimarySurface->Lost());
    EXPECT_EQ(gDrawObjects[4].surface->PixelAt(1, 1), Pixel(plat::Rgb(0, 255, 0)));
    engDraw::Flip();
    EXPECT_EQ(hl::Presents(), 1);
}
