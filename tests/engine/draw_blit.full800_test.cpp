// The 800 x 600 layout: the screen scaled to the monitor, and blits clipped to the
// play field in its middle.
#include <algorithm>

#include "tests/engine/draw_fixture.h"

using namespace drawtest;

// With the asserted edges, the play field is 580 - 220 = 360 columns wide and centred in 800
// columns, (800 - 360) / 2 = 220 on each side. The test also checks that ReleaseAll gives back the
// display mode and then minimises the window.
TEST(FullScreen800, SetUpRecordsTheScreenSizeAndReleaseRestoresIt) {
    ASSERT_EQ(SetUpScreen(), 1);
    int w = 0, h = 0;
    ASSERT_TRUE(hl::DisplayMode(w, h));
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(gClipper, nullptr) << "no clipper in full screen";
    EXPECT_EQ(gClipLeft, 220);
    EXPECT_EQ(gClipRight, 580);
    engDraw::Flip();
    ASSERT_NE(hl::PrimaryPixels(), nullptr);
    EXPECT_EQ(hl::PrimaryPixels()->Width(), 800);
    engDraw::ReleaseAll();
    // Once everything is released, DisplayMode reports no mode, because the screen's mode was
    // restored.
    EXPECT_FALSE(hl::DisplayMode(w, h));
    const auto& calls = hl::Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "RestoreDisplayMode"), calls.end());
    EXPECT_EQ(calls.back(), "ShowWindow: minimize") << "the window is minimised last";
}

TEST(FullScreen800, ARefusedDisplayModeShowsItsBox) {
    OpenWindow();
    // The refused mode makes Screen return 0, show the box with the engine's own text and leave no
    // primary surface.
    hl::FailCall("SetDisplayMode");
    EXPECT_EQ(engDraw::Screen(800, 600, 1), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"engDraw::Screen : 解像度が変更できません"});
    EXPECT_EQ(gPrimarySurface, nullptr);
}

TEST(FullScreen800, APictureLeftOfThePlayFieldLosesItsFirstColumns) {
    ASSERT_EQ(SetUpScreen(), 1);
    const std::string name = WritePicture("COLS.BMP", 60, 10, [](int x, int) { return plat::Rgb(4 * x + 8, 90, 0); });
    const int index = engDraw::LoadObject(name.c_str(), 2);
    ASSERT_EQ(index, 4);
    FillBack(0);
    // At x = 200, picture columns 0 to 19 fall on screen columns 200 to 219, left of the clip at
    // 220. So column 20 is the first one drawn, and 259 shows column 59.
    engDraw::PutObject(200, 0, index, 0, 0, 60, 10);
    EXPECT_EQ(BackPixel(219, 5), 0u);
    EXPECT_EQ(BackPixel(220, 5), Pixel(plat::Rgb(4 * 20 + 8, 90, 0))) << "column 20 at the field's left edge";
    EXPECT_EQ(BackPixel(259, 5), Pixel(plat::Rgb(4 * 59 + 8, 90, 0)));
    FillBack(0);
    // At x = 560, columns 0 to 19 reach screen column 579. Column 20 would land on 580, the clip's
    // right edge, and is cut off.
    engDraw::PutObject(560, 0, index, 0, 0, 60, 10);
    EXPECT_EQ(BackPixel(579, 5), Pixel(plat::Rgb(4 * 19 + 8, 90, 0)));
    EXPECT_EQ(BackPixel(580, 5), 0u) << "nothing beyond the field's right edge";
}
