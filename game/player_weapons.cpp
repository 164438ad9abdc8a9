// The ship's weapons: fire cadences, spawners, shot motion, drawing and the laser columns.
#include "game/player_weapons.h"

#include <cmath>
#include <numbers>

#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "game/assets.h"
#include "game/hit_tests.h"
#include "layouts/layout.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Volley k of a straight weapon fills record k + 26·g for each group g, with k running 1..25.
// Because of this, the first record of each group is never spawned. The group index i / 26 picks
// both the motion and the picture.
constexpr int kGroupSize = 26;   // consecutive records of one group of a straight pool
// Volley k of the missiles uses record k + 50·b of each block b, with k running 1..49. Blocks 0
// and 1 follow the long path and blocks 2 and 3 the short one.
constexpr int kBlockSize = 50;   // consecutive missiles of one block
constexpr int kSpiralVolley = 5;
// Spiral volleys fill groups 0..7 of five records each, which is records 0..39, the only ones
// DrawSpiralShots draws.
constexpr int kSpiralRecordsUsed = 40;
// Removed straight and curving shots are parked at (5000,5000). Spiral shots are parked at PARK_X
// and PARK_Y_INT instead.
constexpr int kRemovedAt = 5000;
constexpr int kTopExit = -60;

// ---- fire routines ----

// A straight weapon fires on every 4th call, 25 volleys in a 100-call cycle; the
// missiles on every 3rd, 49 volleys in a 147-call cycle.
constexpr int kStraightEvery = 4;
// Example: counts 4, 8, …, 100 give volleys 1..25, and the fire routine then resets the counter at
// 100. For missiles, counts 3..147 give volleys 1..49.
constexpr int kStraightVolleys = 25;
constexpr int kStraightCycle = 100;
constexpr int kMissileEvery = 3;
constexpr int kMissileVolleys = 49;
constexpr int kMissileCycle = 147;
constexpr int kSpiralEvery = 3;
constexpr int kSpiralHalfCycle = 24;
constexpr int kSpiralCycle = 48;

// Counts one call; returns the volley number k of this call (n = every x k), or 0.
int CountCall(int& counter, int every, int volleys) {
    // The counter is raised before the test, so the first call sees n = 1 and never fires.
    const int n = counter += 1;
    const int k = n / every;
    return n % every == 0 && k >= 1 && k <= volleys ? k : 0;
}

// ---- spawners ----

int ShotX() { return static_cast<int>(gPlayerX); }
int ShotY() { return static_cast<int>(gPlayerY); }
// The fast power doubles a step; for example, a centre shot's vertical step of 10 becomes 20 per
// frame.
int PowerStep(int normal) { return gPowerFast == 1 ? 2 * normal : normal; }

// Fills a free straight-shot record; false when the record was in flight.
bool Launch(PlayerShot& shot, int x, int y, int dx, int dy) {
    // A record still in flight is skipped rather than restarted. A volley can therefore launch
    // fewer shots than it names.
    if (shot.active != 0) return false;
    shot.x = x;
    shot.y = y;
    shot.dx = dx;
    shot.dy = dy;
    shot.active = 1;
    return true;
}

// The centre shot keeps the sideways step it had: it never moves sideways.
bool LaunchCentre(PlayerShot& shot, int x, int y) { return Launch(shot, x, y, shot.dx, PowerStep(10)); }

void PlayShotSound() { engSound::Play(gShotSound, -1); }

// Forward and spread volleys: a centre shot with the sound and, with the wide power, two side shots.
void SpawnCentreAndSides(PlayerShot* pool, int c, int l, int r, int& muzzle, int sideOffset, int sideStep) {
    const int X = ShotX();
    const int Y = ShotY();
    if (LaunchCentre(pool[c], X, Y - 38)) {
        muzzle = 1;
        PlayShotSound();
    }
    if (gPowerWide != 1) return;
    Launch(pool[l], X - sideOffset, Y - 38, PowerStep(sideStep), PowerStep(10));
    Launch(pool[r], X + sideOffset, Y - 38, PowerStep(sideStep), PowerStep(10));
}

// ---- shot motion ----

// Each group of a straight pool: vertical direction (-1 up) and sideways direction.
struct GroupMotion {
    int vertical;
    int sideways;
};
// The forward and spread pools both use this table. Group 0 goes straight up, group 1 goes up-left
// and group 2 goes up-right, each moving sideways by its own dx per frame.
constexpr GroupMotion kForwardGroups[] = {{-1, 0}, {-1, -1}, {-1, 1}};
// Group 0 flies up. Groups 1..5 fly down with sideways signs −,−,0,+,+. Combined with the spawn
// steps of 2, 1, 0, 1 and 2, the rear fan spreads out from the middle.
constexpr GroupMotion kFrontRearGroups[] = {{-1, 0}, {1, -1}, {1, -1}, {1, 0}, {1, 1}, {1, 1}};

// A missile's path: the step made while its path time lies in a window (both ends included).
struct PathWindow {
    // pathTime grows 20 per second. At 60 frames per second, it grows by 1/3 per frame, so the
    // first window 0..3 lasts about 10 frames of 6-px sideways steps before the path turns upward.
    float from, to;
    int dx, dy;   // for blocks 0 and 2; blocks 1 and 3 mirror dx
};
constexpr PathWindow kLongPath[] = {{0, 3, -6, 0},   {4, 6, -6, -3},  {7, 9, -6, -6},   {10, 12, -3, -6},
                                    {13, 15, 0, -6}, {16, 18, 1, -6}, {19, 21, 2, -6},  {22, 24, 3, -6},
                                    {25, 27, 4, -6}, {28, 200, 5, -6}};
constexpr PathWindow kShortPath[] = {{0, 3, -6, 0},   {4, 6, -6, -3},  {7, 9, -6, -6},  {10, 12, -3, -6},
                                     {13, 15, 0, -6}, {16, 18, 1, -6}, {19, 21, 2, -6}, {22, 250, 3, -6}};

// Takes the first window whose closed range holds t. Because path time is a float, values such as
// 3.5 fall between two windows.
template <size_t N>
const PathWindow* FindWindow(const PathWindow (&path)[N], float t) {
    for (const PathWindow& w : path) {
        if (t >= w.from && t <= w.to) return &w;
    }
    // A missile whose path time has passed the last window keeps that window's step, so
    // that it flies off the top instead of standing still for ever.
    if (t > path[N - 1].to) return &path[N - 1];
    return nullptr;   // between two windows: no step this frame
}

// ---- drawing ----

// The pictures of one look of the shots (levels 1 and 2, or level 3).
struct ShotLook {
    // Each field holds the address of a picture variable, so every draw reads whatever handle that
    // variable holds at that moment.
    int* missileSmall;
    int* missileLarge;
    int* forwardFlash;
    int forwardFlashHeight;
    int* forwardGroups[3];
    int* spreadGroups[3];
    int* flash;
    int* wideFlash;
    int sideRearOffset;   // x offset of the front-rear groups 2..5
};
const ShotLook kLevelLook = {&gImageRay2,   &gImageRay1,   &gImageFlhst12, 50,
                             {&gImageSflh6, &gImageSflh7, &gImageSflh8},
                             {&gImageFlw1_3, &gImageFlw2_1, &gImageFlw3_2},
                             &gImageFlhst2, &gImageFlhst22, 0};
const ShotLook kLevel3Look = {&gImageRay22,  &gImageRay11,  &gImageFlhst3, 36,
                              {&gImageSflh11, &gImageSflh22, &gImageSflh33},
                              {&gImageFlw11, &gImageFlw22, &gImageFlw33},
                              &gImageFlhst3, &gImageFlhst33, -30};

// A level other than 1..3 returns null, and DrawPlayerShots then draws no shots at all.
const ShotLook* CurrentLook() {
    if (gLevel == 1 || gLevel == 2) return &kLevelLook;
    if (gLevel == 3) return &kLevel3Look;
    return nullptr;
}

// Draws the picture's source rectangle from (0,0) to (right,bottom) with its top-left at (x,y).
void Put(int picture, int x, int y, int right, int bottom) { engDraw::PutObject(x, y, picture, 0, 0, right, bottom); }

// Only active records are drawn. The offset shifts the larger 30-px missile 5 px up and left.
void DrawMissileBlock(int block, int picture, int size, int offset) {
    for (int i = block * kBlockSize; i < (block + 1) * kBlockSize; ++i) {
        const CurvingShot& m = gCurvingMissiles[i];
        if (m.active == 1) Put(picture, m.x - offset, m.y - offset, size, size);
    }
}

// The flash over the ship of the spread and rear weapons; the wide power adds a larger one.
void DrawSideFlash(const ShotLook& look, int wideY) {
    const int X = ShotX();
    const int Y = ShotY();
    Put(*look.flash, X - 5, Y - 15, 70, 36);
    if (gPowerWide == 1) Put(*look.wideFlash, X - 32, Y + wideY, 124, 70);
}

void DrawForwardPool(const ShotLook& look) {
    // The muzzle flag is set by a launch earlier in the frame and cleared after drawing, so the
    // flash shows only on frames when a centre shot left.
    if (gForwardMuzzle != 0) Put(*look.forwardFlash, ShotX() - 5, ShotY() - 15, 70, look.forwardFlashHeight);
    for (int i = 0; i < kForwardShots; ++i) {
        const PlayerShot& s = gForwardShots[i];
        if (s.active == 1) Put(*look.forwardGroups[i / kGroupSize], s.x, s.y, 60, 60);
    }
    gForwardMuzzle = 0;
}

void DrawSpreadPool(const ShotLook& look) {
    for (int i = 0; i < kSpreadShots; ++i) {
        const PlayerShot& s = gSpreadShots[i];
        if (s.active == 1) {
            // Group 0 of the spread pool uses a 120-px-wide picture, shifted 30 px left so that it
            // stays centred on the shot.
            if (i < kGroupSize) Put(*look.spreadGroups[0], s.x - 30, s.y, 120, 60);
            else Put(*look.spreadGroups[i / kGroupSize], s.x, s.y, 60, 60);
        }
        // The flash is drawn once per call, at the first record, whether or not that record is
        // active.
        if (i == 0 && gSpreadMuzzle != 0) DrawSideFlash(look, -40);
    }
    gSpreadMuzzle = 0;
}

void DrawFrontRearPool(const ShotLook& look) {
    for (int i = 0; i < kFrontRearShots; ++i) {
        const PlayerShot& s = gFrontRearShots[i];
        if (s.active == 1) {
            const int g = i / kGroupSize;
            if (g == 0) {
                // Group 0 uses the 60-px cell at x 120..180 of its sheet. Groups g = 1..5 use cell
                // g−1 of a second sheet; for example, g = 5 uses x 240..300.
                engDraw::PutObject(s.x, s.y, gImageSflhv1, 120, 0, 180, 60);
            } else {
                const int x = g >= 2 ? s.x + look.sideRearOffset : s.x;
                engDraw::PutObject(x, s.y, gImageSflhv2, 60 * (g - 1), 0, 60 * g, 60);
            }
        }
        if (i == 0 && gRearMuzzle != 0) DrawSideFlash(look, 5);
    }
    gRearMuzzle = 0;
}

// ---- laser columns ----

constexpr int kLaserCycle = 81;
// Each call of UpdateLaserColumns is one step. Step n draws left segment n−1 for n = 1..16 and
// right segment n−41 for n = 41..56. Steps 17..40 and 57..80 draw neither column, and step 81
// restarts the cycle.
constexpr int kRightColumnFrom = 41;   // the right column's first step
constexpr int* kLaserPictures[kLaserSegments] = {
    &gImageMyrcl51g, &gImageMyrcl52g, &gImageMyrcl53g, &gImageMyrcl54g, &gImageMyrcl55g, &gImageMyrcl56g,
    &gImageMyrcl57g, &gImageMyrcl58g, &gImageMyrcl59g, &gImageMyrcl60g, &gImageMyrcl61g, &gImageMyrcl62g,
    &gImageMyrcl63g, &gImageMyrcl64g, &gImageMyrcl65g, &gImageMyrcl66g};
// Each segment picture is 240 px wide: the left column draws its left 120-px half and the right
// column its right half.
constexpr int kLaserWidth = 120;
constexpr int kLaserHeight = 280;

// These are the steps that draw the last two segments of each column. Only on these steps does
// FireLaserColumns test the enemies.
bool IsLaserKillStep(int step) { return step == 15 || step == 16 || step == 55 || step == 56; }

// Only active segments follow the ship. Inactive ones keep their old positions, and
// FireLaserColumns still tests them there.
void PlaceColumn(LaserSegment (&column)[kLaserSegments], int x, int y) {
    for (LaserSegment& s : column) {
        if (s.active != 0) {
            s.x = x;
            s.y = y;
        }
    }
}

// Every record of both columns, active or not, destroys each enemy its tip point lies on.
void FireLaserColumns() {
    // Each tip point lies 120 px right of and 4 px below its record, and each enemy is hit inside
    // an 80×80 box from its position. Every record that covers an enemy calls DestroyEnemy and
    // adds 500. Active segments of one column share one position, so a single enemy can be scored
    // once per segment.
    for (int r = 0; r < 2 * kLaserSegments; ++r) {
        const LaserSegment& s = r < kLaserSegments ? gLaserColumnLeft[r] : gLaserColumnRight[r - kLaserSegments];
        const int px = s.x + 120;
        const int py = s.y + 4;
        for (int slot = 0; slot < kEnemySlots; ++slot) {
            const EnemySlot& e = gEnemies[slot];
            // An enemy marked noHit, or one more than 10 px above the top edge, is skipped.
            if (e.noHit != 0 || !(e.y >= -10.0f)) continue;
            const int ex = static_cast<int>(e.x);
            const int ey = static_cast<int>(e.y);
            if (px >= ex && px <= ex + 80 && py >= ey && py <= ey + 80) {
                DestroyEnemy(slot);
                AddScore(500);
            }
        }
    }
}

}  // namespace

// ---------------------------------------------------------------- fire routines

void FireForwardShots() {
    // Volley k fills record k of each of the three groups.
    if (const int k = CountCall(gForwardFireCount, kStraightEvery, kStraightVolleys))
        SpawnForwardShots(k, k + kGroupSize, k + 2 * kGroupSize);
    if (gForwardFireCount >= kStraightCycle) gForwardFireCount = 0;
}

void FireSpreadShots() {
    if (const int k = CountCall(gSpreadFireCount, kStraightEvery, kStraightVolleys))
        SpawnSpreadShots(k, k + kGroupSize, k + 2 * kGroupSize);
    if (gSpreadFireCount >= kStraightCycle) gSpreadFireCount = 0;
}

void FireFrontRearShots() {
    if (const int k = CountCall(gFrontRearFireCount, kStraightEvery, kStraightVolleys))
        SpawnFrontRearShots(k, k + kGroupSize, k + 2 * kGroupSize, k + 3 * kGroupSize, k + 4 * kGroupSize,
                            k + 5 * kGroupSize);
    if (gFrontRearFireCount >= kStraightCycle) gFrontRearFireCount = 0;
}

void FireCurvingMissiles() {
    if (const int k = CountCall(gMissileFireCount, kMissileEvery, kMissileVolleys))
        SpawnCurvingMissiles(k, k + kBlockSize, k + 2 * kBlockSize, k + 3 * kBlockSize);
    // A full missile cycle also clears gMissileMode, which ReadPlayerInput requires to be 0 before
    // B fires, and clears gClearAllShots.
    if (gMissileFireCount >= kMissileCycle) {
        gMissileFireCount = 0;
        gMissileMode = 0;
        gClearAllShots = 0;
    }
}

void FireSpiralShots(int) {
    // The counter is raised first, so the tests see 1 on the first call.
    const int n = gSpiralFireCount += 1;
    // Group g (records 5g..5g+4) at 3g and 24 + 3g for g = 1..7; records 0..4 at 24.
    if (n % kSpiralEvery == 0 && n < kSpiralCycle) {
        const int g = (n % kSpiralHalfCycle) / kSpiralEvery;
        for (int i = kSpiralVolley * g; i < kSpiralVolley * (g + 1); ++i) SpawnSpiralShot(i);
    }
    if (gSpiralFireCount >= kSpiralCycle) gSpiralFireCount = 0;
}

// ---------------------------------------------------------------- spawners

void SpawnForwardShots(int centre, int left, int right) {
    SpawnCentreAndSides(gForwardShots, centre, left, right, gForwardMuzzle, 15, 2);
    // The wide power also switches on every segment of both laser columns, so PlaceColumn moves
    // them all with the ship.
    if (gPowerWide != 1) return;
    for (LaserSegment& s : gLaserColumnLeft) s.active = 1;
    for (LaserSegment& s : gLaserColumnRight) s.active = 1;
}

void SpawnSpreadShots(int centre, int left, int right) {
    SpawnCentreAndSides(gSpreadShots, centre, left, right, gSpreadMuzzle, 30, 3);
}

// f is the front centre shot at Y−38. a and b start left of the ship at Y+28 with steps 2 and 1, m
// is the rear centre shot, and d and e start to the right. Only f plays the sound, while m lights
// the forward flash.
void SpawnFrontRearShots(int f, int a, int b, int m, int d, int e) {
    const int X = ShotX();
    const int Y = ShotY();
    const int dy = PowerStep(10);
    if (LaunchCentre(gFrontRearShots[f], X, Y - 38)) {
        gRearMuzzle = 1;
        PlayShotSound();
    }
    Launch(gFrontRearShots[a], X - 15, Y + 28, PowerStep(2), dy);
    Launch(gFrontRearShots[b], X - 15, Y + 28, PowerStep(1), dy);
    if (LaunchCentre(gFrontRearShots[m], X, Y + 28)) gForwardMuzzle = 1;
    Launch(gFrontRearShots[d], X + 15, Y + 28, PowerStep(1), dy);
    Launch(gFrontRearShots[e], X + 15, Y + 28, PowerStep(2), dy);
}

void SpawnCurvingMissiles(int a, int b, int c, int d) {
    const int X = ShotX();
    const int Y = ShotY();
    // pathTime is not set here. RemovePlayerShot zeroes it, so a missile that left through the top
    // starts its path from the beginning.
    auto launch = [](CurvingShot& m, int x, int y) {
        if (m.active != 0) return;
        m.x = x;
        m.y = y;
        m.active = 1;
    };
    // The wide power adds the long-path blocks 0 and 1. Blocks 2 and 3 launch on every volley.
    if (gPowerWide == 1) {
        launch(gCurvingMissiles[a], X + 12, Y + 10);
        launch(gCurvingMissiles[b], X + 28, Y + 10);
    }
    launch(gCurvingMissiles[c], X + 12, Y + 10);
    launch(gCurvingMissiles[d], X + 28, Y + 10);
}

void SpawnSpiralShot(int i) {
    SpiralShot& s = gSpiralShots[i];
    if (s.active != 0) return;
    s.active = 1;
    s.x = ShotX() - 10;
    s.y = ShotY() - 10;
    s.speed = -30;
    // Each record turns the heading by 10°, and the negative speed reverses the step. Example: i =
    // 5 gives 250°; cos and sin times −30 give 10.26 and 28.19, which truncate to a step of
    // (10,28) per call.
    s.angle = static_cast<float>((i - 5) * kPi / 18 + kPi / 2 - kPi / 9 + kPi);
}

// ---------------------------------------------------------------- motion

void RemovePlayerShot(PlayerShot& shot) {
    shot.active = 0;
    shot.x = shot.y = kRemovedAt;
}

void RemovePlayerShot(SpiralShot& shot) {
    shot.active = 0;
    shot.x = shot.y = kRemovedAt;
}

void RemovePlayerShot(CurvingShot& shot) {
    shot.active = 0;
    shot.x = shot.y = kRemovedAt;
    shot.pathTime = 0.0f;
}

// Steps are made per call, not scaled by gFrameSeconds. The function returns false once the shot
// is removed, whether through the top (or, for front-rear shots, through the bottom).
bool StepPlayerShot(StraightPool pool, int index) {
    PlayerShot& s = pool == StraightPool::Forward ? gForwardShots[index]
                    : pool == StraightPool::Spread ? gSpreadShots[index]
                                                   : gFrontRearShots[index];
    const bool frontRear = pool == StraightPool::FrontRear;
    const GroupMotion& g = frontRear ? kFrontRearGroups[index / kGroupSize] : kForwardGroups[index / kGroupSize];
    s.y += g.vertical * s.dy;
    s.x += g.sideways * s.dx;
    if (s.y < kTopExit || (frontRear && s.y > FIELD_HEIGHT)) {
        RemovePlayerShot(s);
        return false;
    }
    return true;
}

bool StepCurvingMissile(int index) {
    CurvingShot& m = gCurvingMissiles[index];
    // The missile is only removed through the top. A missile held between two windows makes no
    // step, and past the last window it keeps that window's upward step.
    m.pathTime += 20 * gFrameSeconds;
    const int block = index / kBlockSize;
    const PathWindow* w = block < 2 ? FindWindow(kLongPath, m.pathTime) : FindWindow(kShortPath, m.pathTime);
    if (w) {
        m.x += block % 2 == 0 ? w->dx : -w->dx;
        m.y += w->dy;
    }
    if (m.y < kTopExit) {
        RemovePlayerShot(m);
        return false;
    }
    return true;
}

bool StepSpiralShot(int index) {
    SpiralShot& s = gSpiralShots[index];
    // The step is truncated toward zero, and it is not scaled by frame time.
    s.x += static_cast<int>(std::cos(static_cast<double>(s.angle)) * s.speed);
    s.y += static_cast<int>(std::sin(static_cast<double>(s.angle)) * s.speed);
    if (s.x < -80 || s.x > FIELD_WIDTH || s.y > FIELD_HEIGHT || s.y < -80) {
        s.active = 0;
        s.x = PARK_X;
        s.y = PARK_Y_INT;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- drawing

void DrawPlayerShots() {
    // Missiles are drawn first and the three pools after, so the pools' pictures land on top.
    if (gPlayMode != 1) return;
    const ShotLook* look = CurrentLook();
    if (!look) return;
    DrawMissileBlock(2, *look->missileSmall, 20, 0);
    DrawMissileBlock(3, *look->missileSmall, 20, 0);
    DrawMissileBlock(0, *look->missileLarge, 30, 5);
    DrawMissileBlock(1, *look->missileLarge, 30, 5);
    DrawForwardPool(*look);
    DrawSpreadPool(*look);
    DrawFrontRearPool(*look);
}

void DrawSpiralShots(int) {
    // Draws records 0..39 every call, active or not; inactive ones appear at their parked
    // position.
    for (int i = 0; i < kSpiralRecordsUsed; ++i) Put(gImageFbom1, gSpiralShots[i].x, gSpiralShots[i].y, 80, 80);
}

void UpdateLaserColumns() {
    // The columns run only in play mode 1 with the wide power, so gLaserStep holds its value while
    // either is off.
    if (gPlayMode != 1 || gPowerWide != 1) return;
    const int X = ShotX();
    const int Y = ShotY();
    // The panel is drawn 160 px above the ship on every step. The columns start 170 px above it,
    // 90 px to the left and 30 px to the right.
    Put(gImageRpanel3r, X, Y - 160, 60, 50);
    const int n = gLaserStep += 1;
    PlaceColumn(gLaserColumnLeft, X - 90, Y - 170);
    PlaceColumn(gLaserColumnRight, X + 30, Y - 170);
    for (int k = 0; k < kLaserSegments; ++k) {
        if (n == k + 1) {
            const LaserSegment& s = gLaserColumnLeft[k];
            engDraw::PutObject(s.x, s.y, *kLaserPictures[k], 0, 0, kLaserWidth, kLaserHeight);
        }
        if (n == kRightColumnFrom + k) {
            const LaserSegment& s = gLaserColumnRight[k];
            engDraw::PutObject(s.x, s.y, *kLaserPictures[k], kLaserWidth, 0, 2 * kLaserWidth, kLaserHeight);
        }
    }
    // The counter resets at 81 before the kill test, so step 81 counts as 0 and never fires the
    // columns.
    if (n >= kLaserCycle) gLaserStep = 0;
    if (IsLaserKillStep(gLaserStep)) FireLaserColumns();
}
