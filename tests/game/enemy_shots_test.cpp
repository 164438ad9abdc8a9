// The enemies' aimed shots and streams: the launch, the straight flight, leaving the
// field, the ship's hit boxes and the drawing styles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/shell.h"
#include "game/assets.h"
#include "game/game.h"
#include "layouts/layout.h"
#include "pools/enemy_shots.h"
#include "tests/game/support/sprites.h"

namespace {

// Zeroes the whole slot before placing it, so no hit or explosion state from another test carries
// over.
void PlaceEnemy(int slot, float x, float y) {
    gEnemies[slot] = EnemySlot{};
    gEnemies[slot].active = 1;
    gEnemies[slot].x = x;
    gEnemies[slot].y = y;
}

// Every record of the group at (x, y), in flight or not.
AngledShot* PlaceGroup(int group, float x, float y, int active) {
    AngledShot* g = gEnemyAimedStreams[group];
    // Each of the kEnemyStreamShots records is reset to zero, then placed at (x, y) with the given
    // active flag.
    for (int k = 0; k < kEnemyStreamShots; ++k) {
        g[k] = AngledShot{};
        g[k].active = active;
        g[k].x = x;
        g[k].y = y;
    }
    return g;
}

// Frees the slot's aimed shot and every record of its stream, so a spawn call finds them free.
void FreeShots(int slot) {
    FreeAngledShot(gEnemyAimedShots[slot], 10);
    for (AngledShot& s : gEnemyAimedStreams[slot]) FreeAngledShot(s, 10);
}

TEST(EnemyAimedShot, LaunchesFromBelowTheEnemyTowardTheShipsMiddle) {
    PlaceEnemy(2, 100, 50);
    FreeShots(2);
    gPlayerX = 100;
    gPlayerY = 400;
    // Seeded twice with 3, so r is the draw SpawnEnemyAimedShot will make for its speed.
    std::srand(3);
    const int r = std::rand();
    std::srand(3);
    SpawnEnemyAimedShot(2);
    const AngledShot& s = gEnemyAimedShots[2];
    EXPECT_EQ(s.active, 1);
    // Enemy at (100, 50): the shot starts at (125, 100) and aims at (115, 415), the ship's corner
    // (100, 400) plus 15 each way, so dx = 115 - 125 = -10 and dy = 415 - 100 = 315.
    EXPECT_EQ(s.x, 125.0f);
    EXPECT_EQ(s.y, 100.0f);
    EXPECT_EQ(s.x0, 125.0f);
    EXPECT_EQ(s.y0, 100.0f);
    EXPECT_EQ(s.dx, -10.0f);
    EXPECT_EQ(s.dy, 315.0f);
    // Speed from one rand draw: 130 to 179.
    EXPECT_EQ(s.speed, static_cast<float>(r % 50 + 130));
    // Down and slightly left: atan(315 / -10) turned by half a turn.
    EXPECT_EQ(s.angle, static_cast<float>(std::atan(static_cast<double>(315.0f / -10.0f))) + 3.1415927f);
    // Past π/2 means the path points down and to the left.
    EXPECT_GT(s.angle, 1.5707964f);

    // A shot in flight is not launched again, and the ship's later moves do not steer it.
    gPlayerX = 300;
    SpawnEnemyAimedShot(2);
    EXPECT_EQ(gEnemyAimedShots[2].dx, -10.0f);
    // Half a second of flight along the stored angle, so x falls below 125 although the ship now
    // stands to the right.
    gFrameSeconds = 0.5f;
    gPlayerAlive = 0;
    UpdateEnemyAimedShot(2);
    EXPECT_LT(gEnemyAimedShots[2].x, 125.0f);
    // Nearly straight down, the shot covers almost speed × 0.5 in y, hence the 0.49 factor.
    EXPECT_GT(gEnemyAimedShots[2].y, 100.0f + 0.49f * s.speed);
}

TEST(EnemyAimedStream, LaunchesFreeRecordsAtRisingSpeeds) {
    PlaceEnemy(7, 100, 50);
    FreeShots(7);
    // Record 2 is put in flight first, to show a launch skips records already flying.
    gEnemyAimedStreams[7][2].active = 1;
    gEnemyAimedStreams[7][2].x = 5;
    gPlayerX = 100;
    gPlayerY = 400;
    SpawnEnemyAimedStream(7);
    for (int k = 0; k < kEnemyStreamShots; ++k) {
        const AngledShot& s = gEnemyAimedStreams[7][k];
        EXPECT_EQ(s.active, 1) << k;
        if (k == 2) {
            EXPECT_EQ(s.x, 5.0f);   // was in flight: untouched
            continue;
        }
        // Streams start 25 higher than the single shot, at (125, 75), so dy is 415 - 75 = 340;
        // each free record k gets speed 260 + 20k.
        EXPECT_EQ(s.x, 125.0f) << k;
        EXPECT_EQ(s.y, 75.0f) << k;
        EXPECT_EQ(s.dx, -10.0f) << k;
        EXPECT_EQ(s.dy, 340.0f) << k;
        EXPECT_EQ(s.speed, 260.0f + 20.0f * k) << k;
    }
}

struct LeaveCase {
    float x, y;
    bool leaves;
};

TEST(EnemyAimedShot, LeavesOnlyPastTheStrictBoundsAndIsParked) {
    // A shot leaves only when strictly past a bound: x above 360 or below -30, y above
    // FIELD_HEIGHT or below -30; a leaving shot is freed and parked at (PARK_X, PARK_Y).
    const LeaveCase cases[] = {
        {360, 100, false},   {360.5f, 100, true},          {-30, 100, false},
        {-30.5f, 100, true}, {100, static_cast<float>(FIELD_HEIGHT), false}, {100, FIELD_HEIGHT + 0.5f, true},
        {100, -30, false},   {100, -30.5f, true},
    };
    gFrameSeconds = 0.0f;   // no travel: the bounds alone
    gPlayerAlive = 0;
    for (const LeaveCase& c : cases) {
        AngledShot& s = gEnemyAimedShots[4];
        s = AngledShot{};
        s.active = 1;
        s.x = c.x;
        s.y = c.y;
        s.speed = 100;
        UpdateEnemyAimedShot(4);
        EXPECT_EQ(s.active, c.leaves ? 0 : 1) << c.x << ", " << c.y;
        EXPECT_EQ(s.x, c.leaves ? PARK_X : c.x) << c.x << ", " << c.y;
        EXPECT_EQ(s.y, c.leaves ? PARK_Y : c.y) << c.x << ", " << c.y;
    }
}

TEST(EnemyAimedStream, GroupIsFreedWhenItsSlowestShotLeavesAndRestsWhereItWas) {
    gFrameSeconds = 0.0f;
    gPlayerAlive = 0;
    AngledShot* g = PlaceGroup(3, 100, 600, 1);
    for (int k = 0; k < kEnemyStreamShots; ++k) g[k].y = 600.0f + 40.0f * k;   // the faster ones already below
    // Record 0 at y 600 is still in bounds, so no record is freed, though the others lie further
    // down.
    UpdateEnemyAimedStream(3);
    for (int k = 0; k < kEnemyStreamShots; ++k) EXPECT_EQ(g[k].active, 1) << k;

    // Once record 0, the slowest at speed 260, is past the bottom, the whole group is freed and
    // each record is left where it was, not parked.
    g[0].y = 601;
    UpdateEnemyAimedStream(3);
    for (int k = 0; k < kEnemyStreamShots; ++k) {
        EXPECT_EQ(g[k].active, 0) << k;
        EXPECT_EQ(g[k].y, k == 0 ? 601.0f : 600.0f + 40.0f * k) << k;   // not parked
    }
}

// Ship at (100, 300); a shot at (100 + dx, 300 + dy).
struct HitCase {
    float dx, dy;
    bool shotHits;
    bool streamHits;
};

TEST(EnemyShots, HitBoxesOfTheShotAndTheStream) {
    // Inclusive boxes around the ship: the single shot hits for dx 10 to 30 and dy 20 to 30, a
    // stream record for dx 10 to 30 and dy 10 to 30, so (20, 15) and (20, 10) hit only as stream
    // records.
    const HitCase cases[] = {
        {10, 20, true, true},   {30, 30, true, true},    {20, 15, false, true},  {20, 10, false, true},
        {9.5f, 25, false, false}, {30.5f, 25, false, false}, {20, 30.5f, false, false}, {20, 9.5f, false, false},
    };
    // No travel, so each shot is tested at exactly the position it was given.
    gFrameSeconds = 0.0f;
    gPlayerX = 100;
    gPlayerY = 300;
    for (const HitCase& c : cases) {
        AngledShot& s = gEnemyAimedShots[1];
        s = AngledShot{};
        s.active = 1;
        s.x = 100 + c.dx;
        s.y = 300 + c.dy;
        gPlayerAlive = 1;
        UpdateEnemyAimedShot(1);
        EXPECT_EQ(gPlayerAlive, c.shotHits ? 0 : 1) << "shot " << c.dx << ", " << c.dy;

        AngledShot* g = PlaceGroup(1, 200, 100, 1);   // record 0 keeps the group on the field
        g[3].x = 100 + c.dx;
        g[3].y = 300 + c.dy;
        gPlayerAlive = 1;
        UpdateEnemyAimedStream(1);
        EXPECT_EQ(gPlayerAlive, c.streamHits ? 0 : 1) << "stream " << c.dx << ", " << c.dy;
    }
}

TEST(EnemyAimedStream, AFreedShotRestingInsideTheBoxDoesNotHit) {
    gFrameSeconds = 0.0f;
    gPlayerX = 100;
    gPlayerY = 300;
    // All records are free yet lie at (+20, +20), inside both boxes; the hit test must skip them.
    PlaceGroup(8, 120, 320, 0);
    gPlayerAlive = 1;
    UpdateEnemyAimedStream(8);
    EXPECT_EQ(gPlayerAlive, 1);
}

TEST(EnemyShots, DrawStylesAndTheSpinningCells) {
    sprites::WithScreen([] {
        AngledShot& s = gEnemyAimedShots[0];
        s = AngledShot{};
        s.active = 1;
        // The fractional position is truncated to (100, 200) when drawn.
        s.x = 100.8f;
        s.y = 200.6f;
        s.frame = 23;
        engDraw::ClearScreen();
        DrawEnemyAimedShot(0, 0);
        // Style 0 draws the 16-pixel cell at x 368 = 23 × 16 of its strip, then frame 23 wraps to
        // 0.
        EXPECT_TRUE(sprites::CellAt(gImageVal16241, 368, 0, 16, 16, 100, 200));
        EXPECT_EQ(s.frame, 0);
        engDraw::ClearScreen();
        DrawEnemyAimedShot(0, 1);
        // Style 1 draws a 30-pixel picture 5 pixels up and left of the position and leaves frame
        // as it was.
        EXPECT_TRUE(sprites::CellAt(gImageVall302, 0, 0, 30, 30, 95, 195));
        EXPECT_EQ(s.frame, 0);
        engDraw::ClearScreen();
        DrawEnemyAimedShot(0, 2);
        s.active = 0;
        DrawEnemyAimedShot(0, 1);
        // The screen stays dark after style 2 and after drawing a freed shot, so neither draws
        // anything.
        EXPECT_EQ(sprites::LitPixels(0, 0, 360, 600), 0);

        AngledShot* g = PlaceGroup(4, 50, 60, 0);
        g[1].active = 1;
        for (int k = 0; k < kEnemyStreamShots; ++k) g[k].frame = 3;
        const int styles[] = {0, 1, 2};
        const int pictures[] = {gImageVal16241, gImageVall301, gImageVall302};
        for (int style : styles) {
            engDraw::ClearScreen();
            DrawEnemyAimedStream(4, style);
            if (style == 0) {
                // Style 0 draws each active stream record's cell at frame × 16 = 48, at (x + 2, y
                // + 2), and advances only that record's frame, from 3 to 4.
                EXPECT_TRUE(sprites::CellAt(pictures[0], 48, 0, 16, 16, 52, 62));
                EXPECT_EQ(g[1].frame, 4);
                EXPECT_EQ(g[0].frame, 3);   // free records are not drawn
            } else {
                // Styles 1 and 2 draw their 30-pixel pictures at (x - 5, y - 5).
                EXPECT_TRUE(sprites::CellAt(pictures[style], 0, 0, 30, 30, 45, 55)) << style;
            }
        }
        engDraw::ClearScreen();
        DrawEnemyAimedStream(4, 3);
        // Style 3 draws nothing.
        EXPECT_EQ(sprites::LitPixels(0, 0, 360, 600), 0);
    });
}

}  // namespace
