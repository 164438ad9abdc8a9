// Sprite blits: the clip of the play field, the zero-width source, the grab and
// clear, and the additive blit with its pixel tables.
#include "tests/engine/draw_fixture.h"

using namespace drawtest;

namespace {

// A 60 x 60 picture whose every column has its own colour (never black, distinct in 5 bits).
plat::ColorRef ColumnColour(int x, int) { return plat::Rgb(8 * (1 + x % 30), 200, 8 * (1 + x / 30)); }

// The tests that load through this helper expect it to return table index 4.
int LoadColumns() {
    const std::string name = WritePicture("COLS.BMP", 60, 60, ColumnColour);
    return engDraw::LoadObject(name.c_str(), 2);
}

// The screen columns that show a picture column in row y, as (screen x, picture column) pairs.
std::vector<std::pair<int, int>> DrawnColumns(int y) {
    // Each non-black screen pixel is matched against all 60 column colours. Because the colours
    // are distinct, a pixel matches at most one column. Pairs come out in order of screen x.
    std::vector<std::pair<int, int>> drawn;
    for (int x = 0; x < gScreenWidth; ++x) {
        if (BackPixel(x, y) == 0) continue;
        for (int c = 0; c < 60; ++c) {
            if (BackPixel(x, y) == Pixel(ColumnColour(c, 0))) drawn.push_back({x, c});
        }
    }
    return drawn;
}

}  // namespace

// Each row traces the clip. At x = -20, columns 0 to 19 fall off the left edge, so screen 0 shows
// column 20, and 40 columns remain. At x = 330, only screen 330 to 359 are inside, which is 30
// columns. At x = 360 or -60 the picture is fully outside, and at y = 600 it is below the field.
TEST(PutObject, ClipsToThePlayField) {
    ASSERT_EQ(SetUpScreen(), 1);
    const int index = LoadColumns();
    ASSERT_EQ(index, 4);
    struct Row {
        int x, y;
        int firstScreenX, firstColumn, count;  // count 0: nothing drawn
    };
    const Row rows[] = {
        {-20, 100, 0, 20, 40},
        {330, 100, 330, 0, 30},
        {100, 100, 100, 0, 60},
        {360, 100, 0, 0, 0},
        {100, 600, 0, 0, 0},
        {-60, 100, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "at " << row.x << "," << row.y);
        FillBack(0);
        engDraw::PutObject(row.x, row.y, index, 0, 0, 60, 60);
        // The picture's middle row is probed. For y = 600 that row would be off the screen, so the
        // last row, 599, is checked instead, and it must stay empty.
        const int probeY = row.y < 600 ? row.y + 30 : 599;
        const auto drawn = DrawnColumns(probeY);
        ASSERT_EQ(static_cast<int>(drawn.size()), row.count);
        for (int i = 0; i < row.count; ++i) {
            EXPECT_EQ(drawn[i].first, row.firstScreenX + i);
            EXPECT_EQ(drawn[i].second, row.firstColumn + i);
        }
    }
    // Clipped at the bottom: rows 590 to 599 only.
    FillBack(0);
    // Only picture rows 0 to 9 land on screen rows 590 to 599. The row above them stays black.
    engDraw::PutObject(0, 590, index, 0, 0, 60, 60);
    EXPECT_NE(BackPixel(0, 599), 0u);
    EXPECT_EQ(BackPixel(0, 589), 0u);
}

TEST(PutObject, AZeroWidthSourceOrAnIndexOutsideTheTableDrawsNothing) {
    ASSERT_EQ(SetUpScreen(), 1);
    const int index = LoadColumns();
    FillBack(0);
    // Left equals right here, so the source has no width. On the next line top equals bottom, so
    // it has no height.
    engDraw::PutObject(10, 10, index, 5, 0, 5, 60);
    engDraw::PutObject(10, 10, index, 0, 7, 60, 7);
    engDraw::PutObject(10, 10, 500, 0, 0, 60, 60);
    engDraw::PutObject(10, 10, -1, 0, 0, 60, 60);
    engDraw::PutObject(10, 10, 300, 0, 0, 60, 60);         // a free entry: no surface
    engDraw::PutObject(10, 10, index, 0, 0, 61, 60);       // reaches past the picture
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 360; ++x) ASSERT_EQ(BackPixel(x, y), 0u) << x << "," << y;
    }
    EXPECT_TRUE(hl::MessageBoxes().empty());
}

TEST(ClearAndGrab, FillTheScreenAndCopyItIntoAnObject) {
    ASSERT_EQ(SetUpScreen(), 1);
    FillBack(plat::Rgb(255, 255, 255));
    gBackSurface->SetPixelAt(7, 9, Pixel(plat::Rgb(255, 0, 0)));
    // The whole field is copied into object 1, and pixel (7, 9) keeps its place there.
    engDraw::GrabScreen(1, 0, 0, 360, 600);
    EXPECT_EQ(gDrawObjects[1].surface->PixelAt(7, 9), Pixel(plat::Rgb(255, 0, 0)));
    EXPECT_EQ(gDrawObjects[1].surface->PixelAt(300, 500), Pixel(plat::Rgb(255, 255, 255)));
    EXPECT_EQ(engDraw::ClearScreen(), plat::dd::Ok);
    EXPECT_EQ(BackPixel(7, 9), 0u);
    EXPECT_EQ(BackPixel(359, 599), 0u);
    // A part of the screen lands at the object's origin.
    gBackSurface->SetPixelAt(100, 200, Pixel(plat::Rgb(0, 0, 255)));
    // The grabbed rectangle starts at the object's origin, so screen (100, 200) ends up at (0, 0).
    engDraw::GrabScreen(1, 100, 200, 110, 210);
    EXPECT_EQ(gDrawObjects[1].surface->PixelAt(0, 0), Pixel(plat::Rgb(0, 0, 255)));
}

TEST(PutObjectAdditive, SaturatesAndLeavesTheDestinationUnderBlack) {
    // Each pass sets the format before setting up. It shuts down at the end so that the next
    // format starts from a fresh screen.
    for (hl::ScreenFormat format : {hl::ScreenFormat::Rgb565, hl::ScreenFormat::Rgb555}) {
        hl::SetScreenFormat(format);
        ASSERT_EQ(SetUpScreen(), 1);
        const plat::ColorRef picture[] = {plat::Rgb(255, 0, 0), plat::Rgb(0, 0, 0), plat::Rgb(0, 80, 8)};
        const std::string name = WritePicture("ADD.BMP", 3, 1, [&](int x, int) { return picture[x]; });
        const int index = engDraw::LoadObject(name.c_str(), 2);
        ASSERT_EQ(index, 4);
        const uint32_t halfRed = Pixel(plat::Rgb(128, 0, 0));
        const uint32_t odd = 0x4A69;  // any value: black must leave it bit for bit
        const uint32_t mid = Pixel(plat::Rgb(0, 200, 240));
        gBackSurface->SetPixelAt(50, 60, halfRed);
        gBackSurface->SetPixelAt(51, 60, odd);
        gBackSurface->SetPixelAt(52, 60, mid);
        EXPECT_EQ(engDraw::PutObjectAdditive(50, 60, index, 0, 0, 3, 1), 1);
        // Half red (128) plus full red (255) clips at 255 instead of wrapping around.
        EXPECT_EQ(BackPixel(50, 60), Pixel(plat::Rgb(255, 0, 0))) << "full red plus half red saturates";
        EXPECT_EQ(BackPixel(51, 60), odd);
        // Each component adds as five bits: green 200 + 80 saturates, blue 240 + 8 is 30 + 1 in 5 bits.
        const plat::ColorRef sum = plat::PixelToColor(gBackSurface->Format(), BackPixel(52, 60));
        EXPECT_EQ(((sum >> 8) & 0xFF) >> 3, 31u);
        // There is no mask here, so this also requires that nothing sits above the blue byte.
        EXPECT_EQ((sum >> 16) >> 3, 31u);
        // Clipped away entirely.
        EXPECT_EQ(engDraw::PutObjectAdditive(400, 60, index, 0, 0, 3, 1), 1);
        // The fully clipped call above still returns 1. With Lock made to fail, a blit that would
        // draw returns 0.
        hl::FailCall("Lock");
        EXPECT_EQ(engDraw::PutObjectAdditive(50, 60, index, 0, 0, 3, 1), 0) << "a surface that cannot be locked";
        ShutDownScreen();
    }
}

TEST(PutObject, KeyedBlitsOfPartsOfAPictureMatchPixelByPixel) {
    ASSERT_EQ(SetUpScreen(), 1);
    // Runs of every length between black gaps, different in every row.
    auto colour = [](int x, int y) {
        // A pixel is black when (7x + 3y) mod 11 is below 4, which is 4 of the 11 residues. This
        // gives black gaps between runs whose lengths shift from row to row.
        return ((x * 7 + y * 3) % 11) < 4 ? plat::Rgb(0, 0, 0) : plat::Rgb(40 + x * 4, 100 + y * 2, 250 - x * 3);
    };
    const std::string name = WritePicture("RUNS.BMP", 50, 40, colour);
    const int index = engDraw::LoadObject(name.c_str(), 2);
    ASSERT_EQ(index, 4);
    struct Row {
        int x, y, left, top, right, bottom;
    };
    for (const Row& r : {Row{10, 10, 0, 0, 50, 40}, Row{20, 30, 13, 5, 37, 29}, Row{-7, 3, 2, 0, 45, 40},
                         Row{340, 580, 1, 1, 49, 39}, Row{100, 100, 25, 10, 26, 11}}) {
        SCOPED_TRACE(::testing::Message() << "source " << r.left << "," << r.top << " at " << r.x << "," << r.y);
        // The fill is non-black, so a black source pixel that got drawn would show up as a
        // mismatch.
        const uint32_t under = Pixel(plat::Rgb(0, 60, 0));
        FillBack(plat::Rgb(0, 60, 0));
        engDraw::PutObject(r.x, r.y, index, r.left, r.top, r.right, r.bottom);
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 360; ++x) {
                // Screen (x, y) maps to source (left + x - r.x, top + y - r.y). For the row {20,
                // 30, 13, 5, ...}, screen (20, 30) shows source (13, 5). Source pixels that are
                // outside the rectangle or black leave the fill.
                const int sx = r.left + x - r.x, sy = r.top + y - r.y;
                const bool inside = sx >= r.left && sx < r.right && sy >= r.top && sy < r.bottom;
                const uint32_t expected = inside && colour(sx, sy) != 0 ? Pixel(colour(sx, sy)) : under;
                ASSERT_EQ(BackPixel(x, y), expected) << x << "," << y;
            }
        }
    }
    // A changed picture is drawn as it is now.
    plat::SurfaceDesc desc;
    // The loaded surface is locked, and one 16-bit value is written at the start of its memory,
    // which is pixel (0, 0).
    plat::Surface* picture = gDrawObjects[index].surface;
    ASSERT_EQ(picture->Lock(nullptr, &desc, plat::ddlock::Wait), plat::dd::Ok);
    const uint16_t red = static_cast<uint16_t>(Pixel(plat::Rgb(255, 0, 0)));
    std::memcpy(desc.surface, &red, sizeof red);  // (0, 0) was black
    picture->Unlock(nullptr);
    // Source (0, 0) was black when the picture was written. So red at screen (10, 10) can only
    // come from the surface as it is now.
    ASSERT_EQ(colour(0, 0), 0u);
    FillBack(0);
    engDraw::PutObject(10, 10, index, 0, 0, 50, 40);
    EXPECT_EQ(BackPixel(10, 10), red);
}
