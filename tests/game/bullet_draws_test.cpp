// What the boss shot draws put on the screen: each family's picture and cell at
// the record's position truncated toward zero, and nothing for a free record of
// the one pool that draws only its shots in flight.
#include <gtest/gtest.h>

#include "engine/draw.h"
#include "game/assets.h"
#include "pools/aimed_fans.h"
#include "pools/clusters.h"
#include "pools/kinds.h"
#include "pools/shot_chains.h"
#include "pools/spirals.h"
#include "pools/sweep_volleys.h"
#include "tests/game/bullet_fixture.h"
#include "tests/game/support/sprites.h"

namespace {

struct DrawCase {
    const char* name;
    void (*place)();   // puts record 0 at (100.9, 200.7) with frame 5
    void (*draw)();
    const int* picture;
    int left, width, height;   // the cell expected at (100, 200)
};

template <typename Shot>
void Place(Shot& shot) {
    Fly(shot, 100.9f, 200.7f);
    shot.frame = 5;
}

#define DRAW_CASE(name, picture, left, w, h) \
    {#name, [] { Place(g##name[0]); }, Draw##name, &picture, left, w, h}
const DrawCase kDraws[] = {
    DRAW_CASE(Boss1ShotChain1, gImageValarm11, 0, 150, 180),
    DRAW_CASE(Boss2ShotChain4, gImageValarm73, 0, 60, 120),
    DRAW_CASE(Boss2ShotChain5, gImageValarm74, 0, 60, 60),
    DRAW_CASE(Boss1AimedFan1, gImageVall20, 0, 20, 20),
    DRAW_CASE(Boss1AimedFan2, gImageVal20241, 100, 20, 20),
    DRAW_CASE(Boss1AimedFan4, gImageVal40l, 0, 39, 39),
    DRAW_CASE(Boss3AimedFan7, gImageVal40l1, 0, 39, 39),
    DRAW_CASE(Boss2AimedFan1, gImageVal40l2, 0, 39, 39),
    DRAW_CASE(Boss3AimedFan22, gImageVal20241, 100, 20, 20),
    DRAW_CASE(Boss1AngledPool1, gImageVall20, 0, 20, 20),
    DRAW_CASE(Boss1Spiral4, gImageVal20241, 100, 20, 20),
    DRAW_CASE(Boss1SweepVolley2, gImageVall20, 0, 20, 20),
    DRAW_CASE(Boss1Cluster1, gImageVal12, 0, 16, 16),
    DRAW_CASE(Boss3Cluster9, gImageVal13, 0, 16, 16),
    DRAW_CASE(Boss2Cluster8, gImageVal1, 80, 16, 16),
};
#undef DRAW_CASE

TEST(BulletDraws, EachFamilyDrawsItsCellAtTheTruncatedPosition) {
    sprites::WithScreen([] {
        for (const DrawCase& c : kDraws) {
            ResetObjectPools();
            engDraw::ClearScreen();
            c.place();
            c.draw();
            EXPECT_TRUE(sprites::CellAt(*c.picture, c.left, 0, c.width, c.height, 100, 200)) << c.name;
            EXPECT_GT(sprites::LitPixels(100, 200, c.width, c.height), 0) << c.name;
        }
    });
}

TEST(BulletDraws, AngledPoolDrawsOnlyItsShotsInFlight) {
    sprites::WithScreen([] {
        ResetObjectPools();
        engDraw::ClearScreen();
        gBoss1AngledPool1[3].x = 100.0f;   // free, but inside the field
        gBoss1AngledPool1[3].y = 200.0f;
        DrawBoss1AngledPool1();
        EXPECT_EQ(sprites::LitPixels(100, 200, 20, 20), 0);
        gBoss1AngledPool1[3].active = 1;
        DrawBoss1AngledPool1();
        EXPECT_TRUE(sprites::CellAt(gImageVall20, 0, 0, 20, 20, 100, 200));
    });
}

}  // namespace
