// Screen set-up: objects 0 to 3, the table, the pixel format and its tables,
// each failing step's one error box, and the release at shut-down.
#include "tests/engine/draw_fixture.h"

using namespace drawtest;

TEST(ScreenSetUp, MakesTheInternalObjectsAndFreesTheRestOfTheTable) {
    // A name left in entry 200 before set-up lets the loop from entry 4 upward show that Screen
    // empties entries it did not make, not just ones it left unused.
    std::snprintf(gDrawObjects[200].name, sizeof gDrawObjects[200].name, "left over");
    OpenWindow();
    // The third argument is the memory kind. With kind 1, the MemoryKind test below expects
    // neither screen surface in system memory.
    ASSERT_EQ(engDraw::Screen(360, 600, 1), 1);
    EXPECT_TRUE(hl::MessageBoxes().empty());
    // The clip rectangle spans the whole 360 by 600 screen, starting at the left edge.
    EXPECT_EQ(gClipLeft, 0);
    EXPECT_EQ(gClipRight, 360);
    EXPECT_EQ(gClipBottom, 600);
    EXPECT_NE(gPrimarySurface, nullptr);
    ASSERT_NE(gBackSurface, nullptr);
    EXPECT_EQ(gBackSurface->Width(), 360);
    EXPECT_EQ(gBackSurface->Height(), 600);
    EXPECT_NE(gClipper, nullptr) << "a window clips its primary surface";
    // This test never calls SetDeviceHas3D, so the flag reads 0. The next test turns it on and
    // expects 1.
    EXPECT_EQ(gHardware3D, 0);
    // Expected names of objects 0 to 3, in index order.
    const char* names[] = {"内部用１", "内部用２", "内部用３", "内部用４"};
    for (int i = 0; i < 4; ++i) {
        const DrawObject& entry = gDrawObjects[i];
        ASSERT_NE(entry.surface, nullptr) << i;
        EXPECT_STREQ(entry.name, names[i]);
        // Each internal object has the screen's size, colour key 0 and memory kind 2 (even though
        // Screen was given kind 1), and none comes from the pack.
        EXPECT_EQ(entry.width, 360);
        EXPECT_EQ(entry.height, 600);
        EXPECT_EQ(entry.colorKey, 0);
        EXPECT_EQ(entry.memoryKind, 2);
        EXPECT_EQ(entry.fromPack, 0);
        ASSERT_TRUE(entry.surface->HasColorKey());
        EXPECT_EQ(entry.surface->Key().low, 0u) << "black is the key";
    }
    // DRAW_OBJECT_COUNT bounds the table. Every entry past the four internal ones must have an
    // empty name and no surface.
    for (int i = 4; i < DRAW_OBJECT_COUNT; ++i) {
        ASSERT_EQ(gDrawObjects[i].name[0], '\0') << i;
        ASSERT_EQ(gDrawObjects[i].surface, nullptr) << i;
    }
    // The present rectangles copy the whole 360-wide back surface to the client area, offset by
    // gClientX and gClientY, so the destination bottom is gClientY + 600.
    EXPECT_EQ(gPresentSrcRect.right, 360);
    EXPECT_EQ(gPresentDstRect.left, gClientX);
    EXPECT_EQ(gPresentDstRect.bottom, gClientY + 600);
    EXPECT_NE(gLogFont, nullptr) << "the later modules were started";
    int w = 0, h = 0;
    EXPECT_FALSE(hl::DisplayMode(w, h)) << "a window leaves the display mode alone";
}

TEST(ScreenSetUp, ADeviceWith3DHardwareIsKept) {
    // The headless device reports 3D hardware from here on. Screen keeps that device and shows no
    // box.
    hl::SetDeviceHas3D(true);
    OpenWindow();
    ASSERT_EQ(engDraw::Screen(360, 600, 1), 1);
    EXPECT_EQ(gHardware3D, 1);
    EXPECT_TRUE(hl::MessageBoxes().empty());
}

TEST(ScreenSetUp, MemoryKindPlacesTheScreenSurfaces) {
    OpenWindow();
    struct Row {
        int kind;
        bool screenInSystem;   // primary and back surface
        bool objectsInSystem;  // objects 0 and 1
    };
    // Kind 1 keeps the screen and objects 0 and 1 out of system memory, and kind 2 puts all of
    // them in. Kind 3 keeps the screen out but moves objects 0 and 1 in. Objects 2 and 3 are in
    // system memory for every kind.
    for (const Row row : {Row{1, false, false}, Row{2, true, true}, Row{3, false, true}}) {
        ASSERT_EQ(engDraw::Screen(360, 600, row.kind), 1);
        // A surface counts as in system memory when its caps carry the SystemMemory bit.
        auto system = [](const plat::Surface* s) { return (s->Caps() & plat::ddscaps::SystemMemory) != 0; };
        EXPECT_EQ(system(gPrimarySurface), row.screenInSystem) << row.kind;
        EXPECT_EQ(system(gBackSurface), row.screenInSystem) << row.kind;
        EXPECT_EQ(system(gDrawObjects[0].surface), row.objectsInSystem) << row.kind;
        EXPECT_EQ(system(gDrawObjects[1].surface), row.objectsInSystem) << row.kind;
        EXPECT_TRUE(system(gDrawObjects[2].surface)) << row.kind;
        EXPECT_TRUE(system(gDrawObjects[3].surface)) << row.kind;
        // Sound is torn down before drawing in each row, since Screen starts the sound too, so the
        // next row sets up from nothing.
        engSound::ReleaseAll();
        engDraw::ReleaseAll();
    }
}

TEST(ScreenSetUp, PixelFormatAndTheAdditiveTables) {
    struct Row {
        hl::ScreenFormat format;
        int shift[3], max[3], shift5[3];
        bool tables;
    };
    // Per format, each row gives each channel's shift, its maximum, and the shift of a five-bit
    // level in that channel. In 565, green has six bits, so a five-bit green sits one bit higher,
    // at 6. The 32-bit format builds no tables.
    const Row rows[] = {
        {hl::ScreenFormat::Rgb565, {11, 5, 0}, {31, 63, 31}, {11, 6, 0}, true},
        {hl::ScreenFormat::Rgb555, {10, 5, 0}, {31, 31, 31}, {10, 5, 0}, true},
        {hl::ScreenFormat::Xrgb8888, {16, 8, 0}, {255, 255, 255}, {16, 8, 0}, false},
    };
    OpenWindow();
    for (const Row& row : rows) {
        // Zeroing both tables first shows whether this row's Screen filled them. For the 32-bit
        // row they must stay zero.
        std::memset(gPixelComponents, 0, sizeof gPixelComponents);
        std::memset(gBlendAdd, 0, sizeof gBlendAdd);
        hl::SetScreenFormat(row.format);
        ASSERT_EQ(engDraw::Screen(360, 600, 1), 1);
        // The two 16-bit formats report 16, the 32-bit one 32.
        EXPECT_EQ(engDraw::GetDisplayBitDepth(), row.tables ? 16 : 32);
        EXPECT_EQ(gPixelShiftR, row.shift[0]);
        EXPECT_EQ(gPixelShiftG, row.shift[1]);
        EXPECT_EQ(gPixelShiftB, row.shift[2]);
        EXPECT_EQ(gPixelMaxR, row.max[0]);
        EXPECT_EQ(gPixelMaxG, row.max[1]);
        EXPECT_EQ(gPixelMaxB, row.max[2]);
        EXPECT_EQ(gPixelShift5R, row.shift5[0]);
        EXPECT_EQ(gPixelShift5G, row.shift5[1]);
        EXPECT_EQ(gPixelShift5B, row.shift5[2]);
        // White splits into three 31s; the saturated sum of red lands in red's top five bits.
        const uint32_t white = plat::ColorToPixel(gBackSurface->Format(), plat::Rgb(255, 255, 255));
        // Both tables are read at the low 16 bits of white. Each channel of white splits to 31,
        // the five-bit maximum.
        const uint8_t expected = row.tables ? 31 : 0;
        EXPECT_EQ(gPixelComponents[white & 0xFFFF][0], expected);
        EXPECT_EQ(gPixelComponents[white & 0xFFFF][1], expected);
        EXPECT_EQ(gPixelComponents[white & 0xFFFF][2], expected);
        // For red at level 0, 20 + 20 = 40 saturates to 31, then shifts into red's place, 31 << 11
        // for 565. For green, 3 + 4 = 7. At level 5, the blue sum of 3 and 4 reads 4.
        EXPECT_EQ(gBlendAdd[0][0][20][20], row.tables ? (31 << row.shift5[0]) : 0);
        EXPECT_EQ(gBlendAdd[1][0][3][4], row.tables ? (7 << row.shift5[1]) : 0);
        EXPECT_EQ(gBlendAdd[2][5][3][4], row.tables ? 4 : 0) << "a darkening level below the add";
        engSound::ReleaseAll();
        engDraw::ReleaseAll();
    }
}

TEST(ScreenSetUp, EachFailingStepShowsOneBoxAndStopsThere) {
    struct Row {
        const char* call;
        int nth;          // the call's n-th use fails
        const char* message;
        bool deviceKept;  // gDirectDraw exists after the failure
        bool backMade;    // the back surface exists
        bool objectsMade; // object 0 exists
    };
    // nth counts calls of that name within one Screen call, in step order. CreateSurface 1 and 2
    // make the primary and back surfaces. The objectsMade column shows that call 3 makes object 0.
    const Row rows[] = {
        {"DirectDrawCreate", 0, "DirectDrawが使用できません", false, false, false},
        {"SetCooperativeLevel", 1, "フルスクリーン化できません", true, false, false},
        {"CreateSurface", 1, "表画面が生成できません", true, false, false},
        {"CreateSurface", 2, "裏画面が生成できません", true, false, false},
        {"CreateClipper", 1, "クリップが生成できません", true, true, false},
        {"SetHWnd", 1, "クリップにウィンドウハンドルを設定できません", true, true, false},
        {"SetClipper", 1, "表画面をクリップできません", true, true, false},
        {"CreateSurface", 3, "Bufferスプライトが生成できません", true, true, false},
        {"CreateSurface", 4, "Screenスプライトが生成できません", true, true, true},
        {"CreateSurface", 5, "Fontスプライトが生成できません", true, true, true},
        {"CreateSurface", 6, "Fontバッファスプライトが生成できません", true, true, true},
        {"GetPixelFormat", 1, "ピクセル情報が取得できません", true, true, true},
    };
    OpenWindow();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        // The table is reset and entry 100 is marked before each row, so a failure path that
        // emptied the table would show.
        for (DrawObject& entry : gDrawObjects) entry = DrawObject{};
        std::snprintf(gDrawObjects[100].name, sizeof gDrawObjects[100].name, "untouched");
        const size_t boxes = hl::MessageBoxes().size();
        const int flips = hl::GdiSurfaceFlips();
        if (row.nth == 0) hl::FailCall(row.call, -1);  // every device, the default one too
        else hl::FailNthCall(row.call, row.nth);
        EXPECT_EQ(engDraw::Screen(360, 600, 1), 0);
        // Failures are cleared before the checks, so ReleaseAll and the next row run without them.
        hl::ClearFailures();
        ASSERT_EQ(hl::MessageBoxes().size(), boxes + 1) << "exactly one box";
        EXPECT_EQ(hl::MessageBoxes().back().text, std::string("engDraw::Screen : ") + row.message);
        // Once the device exists, the box comes with one GDI surface flip. When DirectDrawCreate
        // itself fails there is none.
        EXPECT_EQ(hl::GdiSurfaceFlips() - flips, row.deviceKept ? 1 : 0) << "the box is brought to the front";
        EXPECT_EQ(gDirectDraw != nullptr, row.deviceKept);
        EXPECT_EQ(gBackSurface != nullptr, row.backMade);
        EXPECT_EQ(gDrawObjects[0].surface != nullptr, row.objectsMade);
        EXPECT_STREQ(gDrawObjects[100].name, "untouched") << "the table is not emptied";
        EXPECT_EQ(gLogFont, nullptr) << "no later module is started";
        // ReleaseAll also undoes a half-made set-up, dropping the device in every row.
        engDraw::ReleaseAll();
        EXPECT_EQ(gDirectDraw, nullptr);
    }
}

TEST(ScreenSetUp, ReleaseAllEmptiesTheTable) {
    ASSERT_EQ(SetUpScreen(), 1);
    // The first object made after set-up takes index 4, the first entry past the internal ones.
    const int index = engDraw::CreateObject(8, 8, 2);
    ASSERT_EQ(index, 4);
    engDraw::ReleaseAll();
    EXPECT_EQ(gDirectDraw, nullptr);
    EXPECT_EQ(gPrimarySurface, nullptr);
    EXPECT_EQ(gBackSurface, nullptr);
    EXPECT_EQ(gClipper, nullptr);
    // Entries 0 and 3 and the made object are all cleared, down to their width.
    for (int i : {0, 3, index}) {
        EXPECT_EQ(gDrawObjects[i].surface, nullptr) << i;
        EXPECT_EQ(gDrawObjects[i].name[0], '\0') << i;
        EXPECT_EQ(gDrawObjects[i].width, 0) << i;
    }
    engDraw::ReleaseAll();  // a second call finds nothing to release
    EXPECT_EQ(gDirectDraw, nullptr);
}

TEST(ScreenSetUp, FlipBeforeTheSetUpPresentsNothing) {
    // With no Screen call in this test, Flip returns the Generic code and presents nothing.
    EXPECT_EQ(engDraw::Flip(), plat::dd::Generic);
    EXPECT_EQ(hl::Presents(), 0);
}
