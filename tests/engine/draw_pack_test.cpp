// Pictures from the pack file of 16-bit pictures.
#include "tests/engine/draw_fixture.h"

using namespace drawtest;

namespace {

// Describes one picture in a test pack, where every pixel has the same value.
struct PackPicture {
    std::string name;
    int width, height;
    uint16_t pixel;  // every pixel of the picture, X1R5G5B5
};

// Writes each picture as its width and height as little-endian 16-bit values, then its name with a
// NUL, then width * height little-endian 16-bit pixels. There is no header, so {"A", 3, 2} takes 4
// + 2 + 12 = 18 bytes and an empty list gives an empty file. Returns the full path, which is the
// form gPackFileName takes.
std::string WritePack(const std::string& file, const std::vector<PackPicture>& pictures) {
    std::vector<uint8_t> bytes;
    for (const PackPicture& p : pictures) {
        for (int v : {p.width, p.height}) {
            bytes.push_back(static_cast<uint8_t>(v));
            bytes.push_back(static_cast<uint8_t>(v >> 8));
        }
        bytes.insert(bytes.end(), p.name.begin(), p.name.end());
        bytes.push_back(0);
        for (int i = 0; i < p.width * p.height; ++i) {
            bytes.push_back(static_cast<uint8_t>(p.pixel));
            bytes.push_back(static_cast<uint8_t>(p.pixel >> 8));
        }
    }
    const std::string path = Pictures::Get().FullPath(Pictures::Get().Folder() + file);
    WriteFile(path, bytes);
    return path;
}

}  // namespace

TEST(SwapPack, FindsTheNamedPictureAndConvertsItToTheScreenFormat) {
    struct Row {
        hl::ScreenFormat format;
        uint16_t white;
    };
    // 0x7FFF is white in X1R5G5B5. Converted to 5-6-5 it becomes 0xFFDF, because green's five bits
    // 31 become 62 with the low bit clear. In 5-5-5 it is unchanged.
    for (const Row row : {Row{hl::ScreenFormat::Rgb565, 0xFFDF}, Row{hl::ScreenFormat::Rgb555, 0x7FFF}}) {
        hl::SetScreenFormat(row.format);
        ASSERT_EQ(SetUpScreen(), 1);
        const std::string pack = WritePack("P.PAK", {{"A", 3, 2, 0x001F}, {"B", 5, 4, 0x7FFF}, {"C", 1, 1, 0x7C00}});
        std::snprintf(gPackFileName, sizeof gPackFileName, "%s", pack.c_str());
        ASSERT_EQ(engDraw::LoadObject(Pictures::Get().Folder().c_str(), 2), 0);  // a claimed entry at 4
        // The lowercase "b" finds the picture named "B". The result is 5 rather than the 10 that
        // was passed in.
        const int index = engDraw::SwapPack("b", 10, 2);
        EXPECT_EQ(index, 5) << "the lowest free entry";
        EXPECT_STREQ(gDrawObjects[index].name, "B");
        EXPECT_EQ(gDrawObjects[index].fromPack, 1);
        EXPECT_EQ(gDrawObjects[index].width, 5);
        EXPECT_EQ(gDrawObjects[index].height, 4);
        // Pixel (4, 3) is the bottom-right pixel of the 5 x 4 picture.
        EXPECT_EQ(gDrawObjects[index].surface->PixelAt(4, 3), row.white) << "0x7FFF is white";
        EXPECT_EQ(gDrawObjects[6].name[0], '\0') << "the conversion entry is given back";
        EXPECT_EQ(engDraw::SwapPack("C", 6, 2), 6);
        // 0x7C00 is red in 5-5-5. The same red in 5-6-5 is 0xF800.
        EXPECT_EQ(gDrawObjects[6].surface->PixelAt(0, 0), row.format == hl::ScreenFormat::Rgb565 ? 0xF800u : 0x7C00u);
        // The screen is shut down so the next format starts from a fresh table.
        ShutDownScreen();
    }
}

// The first box, for a pack file that does not exist, has its own text. An empty pack and a pack
// without the name both give the load-failure box.
TEST(SwapPack, MissingEmptyAndUnmatchedPacksShowTheirBoxes) {
    ASSERT_EQ(SetUpScreen(), 1);
    std::snprintf(gPackFileName, sizeof gPackFileName, "%s", Pictures::Get().FullPath("NOPACK").c_str());
    EXPECT_EQ(engDraw::SwapPack("A", 4, 2), 0);
    std::snprintf(gPackFileName, sizeof gPackFileName, "%s", WritePack("EMPTY.PAK", {}).c_str());
    EXPECT_EQ(engDraw::SwapPack("A", 4, 2), 0);
    std::snprintf(gPackFileName, sizeof gPackFileName, "%s", WritePack("ONE.PAK", {{"A", 2, 2, 1}}).c_str());
    EXPECT_EQ(engDraw::SwapPack("Z", 4, 2), 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"engDraw::SwapPack : パックファイル名が指定されていません",
                                                    "engDraw::SwapPack : BMPファイルを読み込めません",
                                                    "engDraw::SwapPack : BMPファイルを読み込めません"}));
}

// The entry keeps fromPack, so the restore reloads it from the pack by name rather than from a
// file.
TEST(SwapPack, ALostPackPictureIsReloadedFromThePack) {
    ASSERT_EQ(SetUpScreen(), 1);
    std::snprintf(gPackFileName, sizeof gPackFileName, "%s", WritePack("R.PAK", {{"R", 2, 2, 0x7C00}}).c_str());
    const int index = engDraw::SwapPack("R", 4, 2);
    ASSERT_EQ(index, 4);
    gDrawObjects[index].surface->MarkLost();
    engDraw::PutObject(0, 0, index, 0, 0, 2, 2);
    EXPECT_EQ(gDrawObjects[4].fromPack, 1);
    EXPECT_STREQ(gDrawObjects[4].name, "R");
    // 0xF800 is this red in the 5-6-5 layout.
    EXPECT_EQ(gDrawObjects[4].surface->PixelAt(1, 1), 0xF800u);
    EXPECT_TRUE(hl::MessageBoxes().empty());
}

TEST(SwapPack, AnEntryWhosePixelsAreNotAllInTheFileIsAFailedLoad) {
    // The sizes of the entry come from the file: a 60000 x 60000 picture with four bytes of
    // pixels must not make a surface of that size, it is a damaged pack.
    ASSERT_EQ(SetUpScreen(), 1);
    // WritePack is used here only to get the path, and its file is overwritten just after.
    const std::string path = WritePack("CUT.PAK", {{"BIG", 2, 2, 0x7FFF}});
    // 0x60, 0xEA read little-endian is 60000, for both width and height. Such a picture needs 7.2
    // billion bytes of pixels, but the file has four.
    std::vector<uint8_t> bytes = {0x60, 0xEA, 0x60, 0xEA, 'B', 'I', 'G', 0, 1, 2, 3, 4};
    WriteFile(path, bytes);
    std::snprintf(gPackFileName, sizeof gPackFileName, "%s", path.c_str());
    EXPECT_EQ(engDraw::SwapPack("BIG", 4, 2), 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"engDraw::SwapPack : BMPファイルを読み込めません"}));
    EXPECT_EQ(gDrawObjects[4].surface, nullptr);
}
