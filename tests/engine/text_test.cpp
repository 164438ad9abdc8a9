// Text: a line lands at its pixel position, on an opaque band or without one,
// and is not clipped by the clip rectangle.
#include "tests/engine/draw_fixture.h"

using namespace drawtest;

namespace {

struct Box {
    // The edges start inverted so the first changed pixel sets all four of them. Right and bottom
    // are exclusive, and a surface with no changes keeps count 0 and these values.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int count = 0;
};

// The bounding box of the back surface's pixels that are not `background`.
Box Changed(uint32_t background) {
    Box b;
    for (int y = 0; y < gBackSurface->Height(); ++y) {
        for (int x = 0; x < gBackSurface->Width(); ++x) {
            if (BackPixel(x, y) == background) continue;
            ++b.count;
            b.left = std::min(b.left, x);
            b.top = std::min(b.top, y);
            b.right = std::max(b.right, x + 1);
            b.bottom = std::max(b.bottom, y + 1);
        }
    }
    return b;
}

}  // namespace

TEST(Text, ALineLandsAtItsPositionOnAnOpaqueBandOutsideTheClip) {
    ASSERT_EQ(SetUpScreen(), 1);
    // The clip rectangle ends at 50, 50, far from the text at 100, 200, so any change there shows
    // that text ignores it.
    engDraw::SetClipRect(0, 0, 50, 50);
    FillBack(0);
    engDraw::BeginText(1, 12, 0, 0, 0, 0);
    // A last argument of 0 draws an opaque band in the second colour behind the white glyphs.
    engDraw::SetTextColors(plat::Rgb(255, 255, 255), plat::Rgb(0, 0, 128), 0);
    engDraw::PutText(100, 200, "STAFF 2026");
    engDraw::EndText();
    const Box band = Changed(0);
    EXPECT_EQ(band.left, 100);
    EXPECT_EQ(band.top, 200);
    // The band is as tall as the 12-pixel height given to BeginText: 200 + 12.
    EXPECT_EQ(band.bottom, 212) << "a 12-pixel cell";
    EXPECT_GT(band.right, 150) << "ten characters";
    EXPECT_LT(band.right, 200);
    // Colours are turned into the back surface's pixel values so they compare exactly with
    // BackPixel.
    const uint32_t blue = Pixel(plat::Rgb(0, 0, 128));
    const uint32_t white = Pixel(plat::Rgb(255, 255, 255));
    int whites = 0, blues = 0;
    for (int y = band.top; y < band.bottom; ++y) {
        for (int x = band.left; x < band.right; ++x) {
            whites += BackPixel(x, y) == white;
            blues += BackPixel(x, y) == blue;
        }
    }
    EXPECT_GT(whites, 20) << "the glyphs";
    EXPECT_GT(blues, whites) << "the band behind them";
    EXPECT_EQ(BackPixel(100, 200), blue) << "the band's corner";
    // Face 1, height 12 and a weight argument of 0 build this font, with weight 400 and character
    // set 128.
    EXPECT_STREQ(gLogFont->faceName, "標準ゴシック");
    EXPECT_EQ(gLogFont->height, 12);
    EXPECT_EQ(gLogFont->weight, 400);
    EXPECT_EQ(gLogFont->charSet, 128);
    EXPECT_EQ(gTextDC, nullptr) << "the block is closed";
    // Blits work again after the block.
    ASSERT_EQ(engDraw::CreateObject(4, 4, 2), 4);
    // Copies the 4x4 corner of the band into object 4, which shows the screen can be read again
    // once the text block is closed.
    engDraw::GrabScreen(4, 100, 200, 104, 204);
    EXPECT_EQ(gDrawObjects[4].surface->PixelAt(0, 0), blue);
}

TEST(Text, TransparentTextChangesOnlyItsGlyphs) {
    ASSERT_EQ(SetUpScreen(), 1);
    FillBack(plat::Rgb(0, 128, 0));
    const uint32_t green = Pixel(plat::Rgb(0, 128, 0));
    engDraw::BeginText(0, 24, 0, 1, 0, 0);
    engDraw::SetTextColors(plat::Rgb(255, 255, 0), plat::Rgb(0, 0, 128), 1);
    engDraw::PutText(10, 30, "漢字");
    engDraw::EndText();
    const Box glyphs = Changed(green);
    EXPECT_GT(glyphs.count, 30);
    EXPECT_GE(glyphs.left, 10);
    EXPECT_GE(glyphs.top, 30);
    // The 24-pixel text at (10, 30) changes pixels only in rows 30 to 53.
    EXPECT_LE(glyphs.bottom, 54);
    // With a last colour argument of 1 the band is not drawn, so the changed pixels fill less than
    // their bounding box.
    EXPECT_LT(glyphs.count, (glyphs.right - glyphs.left) * (glyphs.bottom - glyphs.top)) << "no band";
    EXPECT_EQ(gLogFont->weight, 700);
}

TEST(Text, AFaceOtherThanZeroOrOneKeepsThePreviousFace) {
    ASSERT_EQ(SetUpScreen(), 1);
    // Face 0 selects the other face and a weight argument of 5 falls back to 0. The later call
    // with face 2 leaves this face in place.
    engDraw::BeginText(0, 12, 0, 5, 1, 1);
    engDraw::EndText();
    EXPECT_STREQ(gLogFont->faceName, "標準明朝");
    EXPECT_EQ(gLogFont->weight, 0) << "any other weight is the default";
    EXPECT_EQ(gLogFont->italic, 1);
    engDraw::BeginText(2, 16, 0, 0, 0, 0);
    engDraw::EndText();
    EXPECT_STREQ(gLogFont->faceName, "標準明朝");
    EXPECT_EQ(gLogFont->italic, 0);
    // ReleaseFonts drops the font record and leaves gLogFont null.
    engDraw::ReleaseFonts();
    EXPECT_EQ(gLogFont, nullptr);
}
