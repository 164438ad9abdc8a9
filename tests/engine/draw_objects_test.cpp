// Bitmap objects: loading, names, the table filling up, colour keys on every
// screen format, the BMP forms, damaged files, swaps and the restore after a loss.
#include <cstdlib>
#include <fstream>

#include "platform/gdi_internal.h"
#include "platform/headless/audio_control.h"
#include "tests/engine/draw_fixture.h"

using namespace drawtest;

namespace {

// A name of exactly `length` characters inside the test's folder.
std::string NameOfLength(size_t length) {
    // The folder prefix counts toward `length`, so `length` must be at least the folder's length
    // plus four; with a 10-character folder and a length of 30, this adds 16 'n's and then ".BMP".
    std::string name = Pictures::Get().Folder();
    name += std::string(length - name.size() - 4, 'n');
    return name + ".BMP";
}

// Writes a 24-bit BMP at the full path but returns the name as given, which is the form LoadObject
// takes.
std::string Write(const std::string& name, int w, int h, const ColorAt& colour) {
    WriteFile(Pictures::Get().FullPath(name), Bmp24(w, h, colour));
    return name;
}

}  // namespace

// Index 4 is the first entry a load receives on a freshly set-up screen, as every test here
// expects.
TEST(LoadObject, ThirtyCharactersLoadThirtyOneAreRefusedWithoutTakingAnEntry) {
    ASSERT_EQ(SetUpScreen(), 1);
    const std::string thirty = Write(NameOfLength(30), 4, 4, Solid(plat::Rgb(255, 0, 0)));
    const std::string thirtyOne = Write(NameOfLength(31), 4, 4, Solid(plat::Rgb(255, 0, 0)));
    // The 31-character name is refused before any entry is claimed, so entry 4 stays empty and the
    // 30-character load that follows still receives 4.
    EXPECT_EQ(engDraw::LoadObject(thirtyOne.c_str(), 2), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"engDraw::LoadObject : ファイル名またはリソース名が長すぎます"});
    EXPECT_EQ(gDrawObjects[4].name[0], '\0');
    EXPECT_EQ(engDraw::LoadObject(thirty.c_str(), 2), 4);
    EXPECT_STREQ(gDrawObjects[4].name, thirty.c_str());
    EXPECT_EQ(gDrawObjects[4].width, 4);
    // memoryKind records the second argument that was passed to LoadObject.
    EXPECT_EQ(gDrawObjects[4].memoryKind, 2);
    // The only box is the one from the refused name, because the successful load adds none.
    EXPECT_EQ(hl::MessageBoxes().size(), 1u);
}

// A load that fails on a missing file still claims its entry.
TEST(LoadObject, AMissingFileShowsTheBoxAndKeepsItsEntry) {
    ASSERT_EQ(SetUpScreen(), 1);
    const std::string missing = Pictures::Get().Folder() + "NONE.BMP";
    EXPECT_EQ(engDraw::LoadObject(missing.c_str(), 2), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"engDraw::LoadObject : BMPファイルを読み込めません"});
    // The claimed entry keeps the missing name but has no surface.
    EXPECT_STREQ(gDrawObjects[4].name, missing.c_str()) << "the entry stays claimed";
    EXPECT_EQ(gDrawObjects[4].surface, nullptr);
    const std::string real = WritePicture("REAL.BMP", 2, 2, Solid(plat::Rgb(0, 0, 255)));
    // Because entry 4 is still held, the next good load moves on to 5.
    EXPECT_EQ(engDraw::LoadObject(real.c_str(), 2), 5);
}

// A resource registered under the file's own name is used when no file exists, and no box is
// shown.
TEST(LoadObject, AMissingFileLoadsFromTheResourceOfTheSameName) {
    ASSERT_EQ(SetUpScreen(), 1);
    const std::string name = Pictures::Get().Folder() + "RES.BMP";
    hl::AddResource(name, "#2", Bmp24(3, 2, Solid(plat::Rgb(0, 255, 0))));
    EXPECT_EQ(engDraw::LoadObject(name.c_str(), 2), 4);
    EXPECT_TRUE(hl::MessageBoxes().empty());
    ASSERT_NE(gDrawObjects[4].surface, nullptr);
    EXPECT_EQ(gDrawObjects[4].width, 3);
    // Pixel (2, 1) is the bottom-right pixel of the 3 x 2 picture.
    EXPECT_EQ(gDrawObjects[4].surface->PixelAt(2, 1), Pixel(plat::Rgb(0, 255, 0)));
}

TEST(LoadObject, BlackIsTransparentOnEveryScreenFormat) {
    // Each pass sets the screen up afresh and shuts it down, so every pass starts with an empty
    // table and the load gets index 4 again.
    for (hl::ScreenFormat format : {hl::ScreenFormat::Rgb565, hl::ScreenFormat::Rgb555, hl::ScreenFormat::Xrgb8888}) {
        hl::SetScreenFormat(format);
        ASSERT_EQ(SetUpScreen(), 1);
        const plat::ColorRef row[] = {plat::Rgb(0, 0, 0), plat::Rgb(255, 0, 0), plat::Rgb(0, 0, 0),
                                      plat::Rgb(255, 255, 255)};
        const std::string name = WritePicture("KEY.BMP", 4, 1, [&](int x, int) { return row[x]; });
        const int index = engDraw::LoadObject(name.c_str(), 2);
        ASSERT_EQ(index, 4);
        const plat::ColorRef green = plat::Rgb(0, 255, 0);
        FillBack(green);
        engDraw::PutObject(10, 10, index, 0, 0, 4, 1);
        engDraw::PutObjectOpaque(10, 20, index, 0, 0, 4, 1);
        for (int x = 0; x < 4; ++x) {
            // A black ColorRef is 0. The keyed blit leaves the green background where the picture
            // is black, while the opaque blit copies every pixel.
            const plat::ColorRef keyed = row[x] == 0 ? green : row[x];
            EXPECT_EQ(BackPixel(10 + x, 10), Pixel(keyed)) << "keyed, column " << x;
            EXPECT_EQ(BackPixel(10 + x, 20), Pixel(row[x])) << "opaque, column " << x;
        }
        ShutDownScreen();
    }
}

// The top-left pixel differs from the rest of the picture, and it must come through the load
// untouched.
TEST(LoadObject, TheTopLeftPixelIsUnchangedAfterTheKeySearch) {
    ASSERT_EQ(SetUpScreen(), 1);
    const plat::ColorRef corner = plat::Rgb(200, 40, 90);
    const std::string name = WritePicture("CORNER.BMP", 3, 3, [&](int x, int y) {
        return x == 0 && y == 0 ? corner : plat::Rgb(0, 0, 0);
    });
    ASSERT_EQ(engDraw::LoadObject(name.c_str(), 2), 4);
    EXPECT_EQ(gDrawObjects[4].surface->PixelAt(0, 0), Pixel(corner));
    // By default the key is black's pixel value, 0, even though the corner holds another colour.
    EXPECT_EQ(gDrawObjects[4].surface->Key().low, 0u) << "the key is black's own value, not the corner's";
    EXPECT_EQ(gDrawObjects[4].colorKey, 0);

    // A picture that takes its corner as the key.
    gColorKeyFromCorner = 1;
    ASSERT_EQ(engDraw::LoadObject(name.c_str(), 2), 5);
    EXPECT_EQ(gDrawObjects[5].colorKey, -1);
    EXPECT_EQ(gDrawObjects[5].surface->Key().low, Pixel(corner));
}

// Entries 4 through 499 are the ones a load can take: 496 loads fill them all without a box.
TEST(LoadObject, FourHundredNinetySixLoadsFillTheTable) {
    ASSERT_EQ(SetUpScreen(), 1);
    const std::string name = WritePicture("FILL.BMP", 2, 2, Solid(plat::Rgb(9, 9, 9)));
    for (int i = 0; i < 496; ++i) ASSERT_EQ(engDraw::LoadObject(name.c_str(), 2), 4 + i);
    EXPECT_TRUE(hl::MessageBoxes().empty());
    EXPECT_EQ(engDraw::LoadObject(name.c_str(), 2), 0);
    // CreateObject draws on the same full table and is refused in the same way, with its own box.
    EXPECT_EQ(engDraw::CreateObject(4, 4, 2), 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"engDraw::LoadObject : オブジェクト数が多過ぎます",
                                                    "engDraw::CreateObject : オブジェクト数が多過ぎます"}));
}

TEST(LoadObject, EveryBmpFormLoadsTheSamePicture) {
    ASSERT_EQ(SetUpScreen(), 1);
    const plat::ColorRef colours[4] = {plat::Rgb(255, 0, 0), plat::Rgb(0, 255, 0), plat::Rgb(0, 0, 255),
                                       plat::Rgb(255, 255, 0)};
    // Splits the 6 x 4 picture into quadrants. Each index adds 1 for the right half (x >= 3) and 2
    // for the bottom half (y >= 2), so (4, 3) gives 3, which is yellow.
    const ColorAt quads = [&](int x, int y) { return colours[(x >= 3 ? 1 : 0) + (y >= 2 ? 2 : 0)]; };
    std::vector<std::string> names = {WritePicture("B24.BMP", 6, 4, quads),
                                      WritePicture("B24TD.BMP", 6, 4, quads, true)};
    // SDL writes the same picture as an 8-bit palette file, a 15-bit file and a 32-bit file, to go
    // with the two 24-bit files above.
    for (Uint32 format : {SDL_PIXELFORMAT_INDEX8, SDL_PIXELFORMAT_RGB555, SDL_PIXELFORMAT_ARGB8888}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, SDL_BITSPERPIXEL(format), format);
        ASSERT_NE(s, nullptr);
        if (format == SDL_PIXELFORMAT_INDEX8) {
            SDL_Color palette[4];
            for (int i = 0; i < 4; ++i)
                palette[i] = SDL_Color{static_cast<Uint8>(colours[i]), static_cast<Uint8>(colours[i] >> 8),
                                       static_cast<Uint8>(colours[i] >> 16), 255};
            SDL_SetPaletteColors(s->format->palette, palette, 0, 4);
        }
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) {
                const int q = (x >= 3 ? 1 : 0) + (y >= 2 ? 2 : 0);
                const SDL_Rect r{x, y, 1, 1};
                // The palette file stores the quadrant number as the index into the four palette
                // colours set above. The other formats store SDL's mapping of that colour.
                const Uint32 v = format == SDL_PIXELFORMAT_INDEX8
                                     ? static_cast<Uint32>(q)
                                     : SDL_MapRGB(s->format, colours[q] & 0xFF, (colours[q] >> 8) & 0xFF,
                                                  (colours[q] >> 16) & 0xFF);
                SDL_FillRect(s, &r, v);
            }
        }
        names.push_back(WriteSdlPicture("SDL" + std::to_string(format % 1000) + ".BMP", s));
        SDL_FreeSurface(s);
    }
    // Every channel is 0 or 255, and the test requires that even the 15-bit file gives back
    // exactly those values.
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const int index = engDraw::LoadObject(name.c_str(), 2);
        ASSERT_NE(index, 0);
        const plat::Surface* s = gDrawObjects[index].surface;
        ASSERT_EQ(s->Width(), 6);
        ASSERT_EQ(s->Height(), 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) EXPECT_EQ(s->PixelAt(x, y), Pixel(quads(x, y))) << x << "," << y;
        }
    }
}

// Every pixel value of the file's format, as SDL's own conversion of the loaded surface to
// 32 bits gives it: the loader converts straight into the bitmap where it can, which must not
// change a pixel. Noise over every channel, and the alpha of a 32-bit file left out.
TEST(LoadObject, EveryBmpFormGivesTheColoursOfSdlsOwnConversion) {
    // The formats are 24-bit, two 16-bit layouts, 32-bit with alpha, and 8-bit palette.
    for (Uint32 format : {SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_RGB555, SDL_PIXELFORMAT_RGB565,
                          SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_INDEX8}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, SDL_BITSPERPIXEL(format), format);
        ASSERT_NE(s, nullptr);
        // Only the 8-bit format has a palette. The Uint8 casts wrap i * 7, i * 13 and i * 29
        // modulo 256, which spreads the 256 entries over all three channels.
        if (s->format->palette) {
            SDL_Color palette[256];
            for (int i = 0; i < 256; ++i)
                palette[i] = SDL_Color{static_cast<Uint8>(i * 7), static_cast<Uint8>(i * 13), static_cast<Uint8>(i * 29), 255};
            SDL_SetPaletteColors(s->format->palette, palette, 0, 256);
        }
        // A fixed-seed linear congruential step fills each pixel byte with bits 16 to 23 of the
        // state. The noise is the same on every run, and the row padding past w * BytesPerPixel is
        // left alone.
        uint32_t seed = 12345;
        for (int y = 0; y < s->h; ++y) {
            auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
            for (int i = 0; i < s->w * s->format->BytesPerPixel; ++i) {
                seed = seed * 1103515245u + 12345u;
                row[i] = static_cast<uint8_t>(seed >> 16);
            }
        }
        const std::string name = WriteSdlPicture("NOISE" + std::to_string(format % 1000) + ".BMP", s);
        SDL_FreeSurface(s);
        const std::string path = Pictures::Get().FullPath(name);
        // The reference comes from SDL loading the file itself and converting it to RGB888, which
        // is 32 bits with an unused top byte.
        SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* want = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(want, nullptr);
        // plat::LoadImage loads the same file by its own path through the code under test.
        plat::Bitmap* bitmap =
            plat::LoadImage(nullptr, path.c_str(), plat::ImageType::Bitmap, 0, 0, plat::lr::LoadFromFile);
        ASSERT_NE(bitmap, nullptr);
        int w = 0, h = 0;
        // The loops index `got` as w * h packed 32-bit values, with no row padding.
        const uint32_t* got = plat::BitmapPixels(bitmap, w, h);
        ASSERT_EQ(w, want->w);
        ASSERT_EQ(h, want->h);
        int differing = 0;
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(want->pixels) + y * want->pitch);
            // The mask drops the unused top byte, including any alpha from a 32-bit file.
            // Mismatches are counted so that one expectation covers the whole picture.
            for (int x = 0; x < w; ++x) differing += got[y * w + x] != (row[x] & 0x00FFFFFFu);
        }
        EXPECT_EQ(differing, 0);
        plat::DeleteObject(bitmap);
        SDL_FreeSurface(want);
    }
}

TEST(LoadObject, DamagedFilesAreFailedLoads) {
    ASSERT_EQ(SetUpScreen(), 1);
    std::vector<uint8_t> good = Bmp24(5, 5, Solid(plat::Rgb(1, 2, 3)));
    struct Row {
        const char* file;
        std::vector<uint8_t> bytes;
    };
    std::vector<Row> rows;
    rows.push_back({"EMPTY.BMP", {}});
    rows.push_back({"TEXT.BMP", {'h', 'e', 'l', 'l', 'o'}});
    // The first 40 bytes end inside the 40-byte info header, which starts at byte 14.
    rows.push_back({"CUT.BMP", std::vector<uint8_t>(good.begin(), good.begin() + 40)});
    std::vector<uint8_t> huge = good;
    // Bytes 18 to 21 of a BMP hold the little-endian width, which here becomes 0x7FFFFFFF.
    huge[18] = huge[19] = huge[20] = 0xFF;  // a width of millions of pixels
    huge[21] = 0x7F;
    rows.push_back({"HUGE.BMP", huge});
    std::vector<uint8_t> depth = good;
    // Byte 28 holds the bits per pixel, and 7 is not a BMP depth.
    depth[28] = 7;  // seven bits per pixel
    rows.push_back({"DEPTH.BMP", depth});
    int expectedBoxes = 0;
    for (const Row& row : rows) {
        const std::string name = Pictures::Get().Folder() + row.file;
        WriteFile(Pictures::Get().FullPath(name), row.bytes);
        EXPECT_EQ(engDraw::LoadObject(name.c_str(), 2), 0) << row.file;
        ++expectedBoxes;
        // Each damaged file must add exactly one box, so the count grows by one per row.
        ASSERT_EQ(static_cast<int>(hl::MessageBoxes().size()), expectedBoxes) << row.file;
        EXPECT_EQ(hl::MessageBoxes().back().text, "engDraw::LoadObject : BMPファイルを読み込めません");
    }
}

TEST(SwapObject, ReplacesThePictureInPlace) {
    ASSERT_EQ(SetUpScreen(), 1);
    const std::string red = WritePicture("RED.BMP", 2, 2, Solid(plat::Rgb(255, 0, 0)));
    const std::string blue = WritePicture("BLUE.BMP", 3, 1, Solid(plat::Rgb(0, 0, 255)));
    ASSERT_EQ(engDraw::LoadObject(red.c_str(), 2), 4);
    // SwapObject returns 1 on success and keeps the picture at index 4, taking the new picture's
    // name and width.
    EXPECT_EQ(engDraw::SwapObject(blue.c_str(), 4, 2), 1);
    EXPECT_STREQ(gDrawObjects[4].name, blue.c_str());
    EXPECT_EQ(gDrawObjects[4].width, 3);
    EXPECT_EQ(gDrawObjects[4].surface->PixelAt(0, 0), Pixel(plat::Rgb(0, 0, 255)));

    const std::string tooLong(31, 'x');
    // The 31-character name is refused, and the entry keeps its name and picture.
    EXPECT_EQ(engDraw::SwapObject(tooLong.c_str(), 4, 2), 0);
    EXPECT_STREQ(gDrawObjects[4].name, blue.c_str()) << "nothing changed";
    const std::string missing = Pictures::Get().Folder() + "GONE.BMP";
    // Unlike the too-long name, a missing file does replace the entry: it takes the new name and
    // its surface becomes null.
    EXPECT_EQ(engDraw::SwapObject(missing.c_str(), 4, 2), 0);
    EXPECT_STREQ(gDrawObjects[4].name, missing.c_str());
    EXPECT_EQ(gDrawObjects[4].surface, nullptr);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"engDraw::SwapObject : ファイル名またはリソース名が長すぎます",
                                                    "engDraw::SwapObject : BMPファイルを読み込めません"}));
}

TEST(CreateObject, MakesAnEmptyKeyedEntry) {
    ASSERT_EQ(SetUpScreen(), 1);
    EXPECT_EQ(engDraw::CreateObject(20, 10, 2), 4);
    // A created entry is named "*" and has a colour key, though it has no file behind it.
    EXPECT_STREQ(gDrawObjects[4].name, "*");
    EXPECT_EQ(gDrawObjects[4].width, 20);
    EXPECT_EQ(gDrawObjects[4].height, 10);
    ASSERT_NE(gDrawObjects[4].surface, nullptr);
    EXPECT_TRUE(gDrawObjects[4].surface->HasColorKey());
    // The headless platform is made to fail its CreateSurface call.
    hl::FailCall("CreateSurface");
    EXPECT_EQ(engDraw::CreateObject(20, 10, 2), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"engDraw::CreateObject : スプライトを作成できません"});
    // Entry 5 is claimed as "*" even though its surface could not be made, so a failed create
    // still uses up an entry.
    EXPECT_STREQ(gDrawObjects[5].name, "*") << "claimed without a surface";
    EXPECT_EQ(gDrawObjects[5].surface, nullptr);
}

TEST(Restore, ALostPictureIsRestoredAndReloadedByTheNextBlitKeepingItsIndex) {
    ASSERT_EQ(SetUpScreen(), 1);
    const std::string a = WritePicture("A.BMP", 4, 4, Solid(plat::Rgb(255, 0, 0)));
    const std::string b = WritePicture("B.BMP", 4, 4, [](int x, int) { return x < 2 ? plat::Rgb(0, 0, 255) : 0u; });
    ASSERT_EQ(engDraw::LoadObject(a.c_str(), 2), 4);
    ASSERT_EQ(engDraw::LoadObject(b.c_str(), 2), 5);
    ASSERT_EQ(engDraw::CreateObject(4, 4, 2), 6);
    // Two objects and the back surface are marked lost. Object 6 is the created one, which has no
    // file to reload from.
    gDrawObjects[5].surface->MarkLost();
    gDrawObjects[6].surface->MarkLost();
    gBackSurface->MarkLost();
    FillBack(plat::Rgb(0, 0, 0));  // pixels of a lost surface are still there for the test to set

    // The blit is the first drawing call after the loss. The test expects it to restore the back
    // surface and every lost object, reloading entry 5 from the file by its stored name.
    engDraw::PutObject(0, 0, 5, 0, 0, 4, 4);  // meets the loss
    EXPECT_FALSE(gBackSurface->Lost());
    ASSERT_NE(gDrawObjects[5].surface, nullptr);
    EXPECT_FALSE(gDrawObjects[5].surface->Lost());
    EXPECT_FALSE(gDrawObjects[6].surface->Lost()) << "an empty object is restored too";
    EXPECT_STREQ(gDrawObjects[5].name, b.c_str());
    EXPECT_EQ(gDrawObjects[5].surface->PixelAt(0, 0), Pixel(plat::Rgb(0, 0, 255))) << "reloaded from its file";
    // After the reload the entry is keyed on black again, the same as after a first load.
    EXPECT_EQ(gDrawObjects[5].colorKey, 0);
    EXPECT_TRUE(hl::MessageBoxes().empty());

    FillBack(plat::Rgb(0, 255, 0));
    engDraw::PutObject(0, 0, 5, 0, 0, 4, 4);  // the next frame draws it again, keyed as before
    // B.BMP is blue for x < 2 and black elsewhere. Column 1 is blue, and column 3 shows the green
    // background through the key.
    EXPECT_EQ(BackPixel(1, 1), Pixel(plat::Rgb(0, 0, 255)));
    EXPECT_EQ(BackPixel(3, 1), Pixel(plat::Rgb(0, 255, 0)));
    // Entries 4 to 6 are still held after the restore, so the next load gets 7.
    EXPECT_EQ(engDraw::LoadObject(a.c_str(), 2), 7) << "indices did not move";
}

// The program's directory and a name that do not fit 255 characters: a failed load with its
// box. The test copies itself into a deep folder and runs this check there.
TEST(LoadObject, AModuleDirectoryTooLongForTheNameIsAFailedLoad) {
    // The child process started below sets DRAW_TEST_DEEP and runs only this branch, from the deep
    // copy of the executable.
    if (std::getenv("DRAW_TEST_DEEP")) {
        ASSERT_EQ(SetUpScreen(), 1);
        char path[256];
        // BuildAssetPath returns 0 and leaves an empty buffer when the module directory and the
        // name do not fit.
        EXPECT_EQ(engSystem::BuildAssetPath(path, sizeof path, "IMAGE/ZAKU/SZAK10.BMP"), 0);
        EXPECT_EQ(path[0], '\0');
        EXPECT_EQ(engDraw::LoadObject("IMAGE/ZAKU/SZAK10.BMP", 2), 0);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"engDraw::LoadObject : BMPファイルを読み込めません"});
        EXPECT_STREQ(gDrawObjects[4].name, "IMAGE/ZAKU/SZAK10.BMP");
        // The parent looks for this line to know the child took this branch.
        std::printf("deep check ran\n");
        return;
    }
    char exe[512];
    // Finds the path of the running executable, which is copied into the deep folder.
    const size_t n = plat::GetModuleFileName(exe, sizeof exe);
    ASSERT_GT(n, 0u);
    // The process id keeps the folder apart from those of other runs.
    std::string deep = "/tmp/draw-deep-" + std::to_string(getpid());
    const std::string root = deep;
    while (deep.size() < 240) deep += "/" + std::string(30, 'd');
    deep.resize(240);
    std::filesystem::create_directories(deep);
    const std::string copy = deep + "/t";
    {
        std::ifstream in(std::string(exe, n), std::ios::binary);
        std::ofstream out(copy, std::ios::binary);
        out << in.rdbuf();
    }
    // Gives the owner read, write and execute permission, so that popen can run the copy.
    std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
    // The filter limits the child to this one test, and 2>&1 brings its error output into the
    // captured text.
    const std::string command = "DRAW_TEST_DEEP=1 '" + copy +
                                "' --gtest_filter=LoadObject.AModuleDirectoryTooLongForTheNameIsAFailedLoad 2>&1";
    std::string output;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) output += buf;
        // pclose returns the child's exit status, which is 0 only if the child's test passed.
        EXPECT_EQ(pclose(p), 0) << output;
    }
    // The whole tree under `root` is removed before the output is checked, so a failed check
    // leaves no folder behind.
    std::filesystem::remove_all(root);
    EXPECT_NE(output.find("deep check ran"), std::string::npos) << output;
    // Both the marker and Google Test's pass summary must appear in the child's output.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}
