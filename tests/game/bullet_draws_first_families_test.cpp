// What the draws of the aimed streams, falling volleys, curving shots and curl
// bursts put on the screen: the kind's picture and cell at the record's position
// truncated toward zero, nothing else around it, and for a free record the same
// picture (the streams and volleys draw every record) or nothing (the curving
// shots and curl bursts draw only their shots in flight).
#include <gtest/gtest.h>

#include "engine/draw.h"
#include "game/assets.h"
#include "pools/aimed_streams.h"
#include "pools/curl_bursts.h"
#include "pools/curving_shots.h"
#include "pools/falling_volleys.h"
#include "pools/kinds.h"
#include "tests/game/bullet_fixture.h"
#include "tests/game/support/sprites.h"

namespace {

constexpr int kX = 100, kY = 200;   // where the cell is expected
constexpr int kAround = 60;         // the margin searched for stray pixels

struct DrawCase {
    const char* name;
    void (*place)(int active);   // puts one record at (100.9, 200.7), or (100, 200) for whole pixels
    void (*draw)();
    const int* picture;
    int left, width, height;   // the cell expected at (100, 200)
    bool drawsFree;            // whether a free record is drawn as well
};

template <typename Shot>
void Place(Shot& shot, int active) {
    Fly(shot, 100.9f, 200.7f);
    shot.active = active;
    shot.frame = 5;
}

// The curving shots move in whole pixels.
void Place(CurvingShot& shot, int active) {
    shot.active = active;
    shot.x = kX;
    shot.y = kY;
}

// How many pixels of the cell are not black (black is the transparent colour).
int OpaquePixels(int picture, int left, int width, int height) {
    const plat::Surface& pic = *gDrawObjects[picture].surface;
    int opaque = 0;
    for (int v = 0; v < height; ++v)
        for (int u = 0; u < width; ++u) opaque += pic.PixelAt(left + u, v) != 0;
    return opaque;
}

#define DRAW_CASE(name, record, picture, left, w, h, drawsFree) \
    {#name "[" #record "]", [](int active) { Place(g##name[record], active); }, Draw##name, &picture, left, w, h, drawsFree}
const DrawCase kDraws[] = {
    // Aimed streams: seven 20x20 cells by frame, or one 30x30 picture.
    DRAW_CASE(Boss1AimedStream1, 0, gImageVal201, 100, 20, 20, true),
    DRAW_CASE(Boss1AimedStream2, 3, gImageVall301, 0, 30, 30, true),
    DRAW_CASE(Boss2AimedStream7, 0, gImageVall302, 0, 30, 30, true),
    DRAW_CASE(Boss3AimedStream26, 7, gImageVall3011, 0, 30, 30, true),
    // Falling volleys: each draw form.
    DRAW_CASE(Boss1ArcVolley1, 10, gImageVal404, 120, 40, 40, true),   // column 3 of 7
    DRAW_CASE(Boss2ArcVolley7, 9, gImageVal402, 160, 40, 40, true),    // column 4 of 5
    DRAW_CASE(Boss1TwinVolley1, 4, gImageVal405, 80, 40, 40, true),    // an even record
    DRAW_CASE(Boss2TwinVolley3, 7, gImageVal405, 160, 40, 40, true),   // an odd record
    DRAW_CASE(Boss3TwinVolley3, 1, gImageVal405, 120, 40, 40, true),
    DRAW_CASE(Boss1TwinVolley3, 0, gImageVall20, 0, 20, 20, true),
    DRAW_CASE(Boss2RowVolley1, 12, gImageVal20241, 100, 20, 20, true),
    // Curving shots: the square cell at the top left of the pair's picture.
    DRAW_CASE(Boss3CurvingShot1, 0, gImageRay4, 0, 30, 30, false),
    DRAW_CASE(Boss3CurvingShot4, 17, gImageRay5, 0, 40, 40, false),
    DRAW_CASE(Boss3CurvingShot6, 49, gImageRay6, 0, 50, 50, false),
    // Curl bursts: records 0 to 5 with one picture, the leading record 6 with another.
    DRAW_CASE(Boss3CurlBurst1, 0, gImageVal3017a, 0, 30, 30, false),
    DRAW_CASE(Boss3CurlBurst1, 6, gImageVal3015a, 0, 30, 30, false),
    DRAW_CASE(Boss3CurlBurst4, 2, gImageVal3018a, 0, 30, 30, false),
    DRAW_CASE(Boss2CurlBurst2, 6, gImageVal3016a, 0, 30, 30, false),
};
#undef DRAW_CASE

// Draws the case's record, in flight (active 1) or free (active 0), on a cleared screen.
void DrawOne(const DrawCase& c, int active) {
    ResetObjectPools();
    engDraw::ClearScreen();
    c.place(active);
    c.draw();
}

TEST(BulletDrawsFirstFamilies, EachKindDrawsItsCellAtTheTruncatedPosition) {
    sprites::WithScreen([] {
        for (const DrawCase& c : kDraws) {
            DrawOne(c, 1);
            const int opaque = OpaquePixels(*c.picture, c.left, c.width, c.height);
            ASSERT_GT(opaque, 0) << c.name;
            EXPECT_TRUE(sprites::CellAt(*c.picture, c.left, 0, c.width, c.height, kX, kY)) << c.name;
            // Black stays transparent, and nothing else is drawn near the cell.
            EXPECT_EQ(sprites::LitPixels(kX, kY, c.width, c.height), opaque) << c.name;
            EXPECT_EQ(sprites::LitPixels(kX - kAround, kY - kAround, c.width + 2 * kAround, c.height + 2 * kAround),
                      opaque)
                << c.name;
        }
    });
}

TEST(BulletDrawsFirstFamilies, FreeRecordsAreDrawnOnlyByTheStreamsAndVolleys) {
    sprites::WithScreen([] {
        for (const DrawCase& c : kDraws) {
            DrawOne(c, 0);
            const int lit = sprites::LitPixels(kX, kY, c.width, c.height);
            if (c.drawsFree) {
                EXPECT_TRUE(sprites::CellAt(*c.picture, c.left, 0, c.width, c.height, kX, kY)) << c.name;
                EXPECT_EQ(lit, OpaquePixels(*c.picture, c.left, c.width, c.height)) << c.name;
            } else {
                EXPECT_EQ(lit, 0) << c.name;
            }
        }
    });
}

}  // namespace
