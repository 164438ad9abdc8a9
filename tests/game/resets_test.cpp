// The stage reset, the new-game reset and the pool reset: every field they store,
// what they leave alone, and every one of the 188 pools parked afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "game/game.h"
#include "layouts/layout.h"
#include "pools/kinds.h"

namespace {

// Fills a global with a byte pattern that no reset stores, so every value checked
// afterwards was written by the reset under test.
template <typename T>
void Dirty(T& value) {
    // Sets every byte of the object to 0x11, whatever its type. sizeof value covers the whole
    // object, so a scalar, a struct or a whole array is covered in one call. The cast to void*
    // lets memset take struct types as well.
    std::memset(static_cast<void*>(&value), 0x11, sizeof value);
}

// Dirties every global that a reset may write. The pools come first, through the kinds list, and
// the named globals follow. The comma operator only chains several calls into one statement. A
// global missing here would keep its earlier value, and the checks that expect a dirty value for
// it could then pass or fail by chance.
void DirtyEverything() {
// Each kinds entry supplies four arguments, but only the name is used: token pasting builds the
// pool's global, g followed by the kind name.
#define SHOOTER_DIRTY_POOL(number, name, record, size) Dirty(g##name);
    // Expands the macro once for each pool kind, so a kind added to the list is dirtied with no
    // change here.
    SHOOTER_KINDS(SHOOTER_DIRTY_POOL)
#undef SHOOTER_DIRTY_POOL
    Dirty(gMusicFrame), Dirty(gPlayerVX), Dirty(gPlayerVY), Dirty(gLaserStep), Dirty(gForwardFireCount);
    Dirty(gMissileFireCount), Dirty(gSpreadFireCount), Dirty(gFrontRearFireCount), Dirty(gSpiralFireCount);
    Dirty(gInvulnerable), Dirty(gInvulnerableCount), Dirty(gShipBankFrame), Dirty(gClearAllShots);
    Dirty(gMissileMode), Dirty(gCountdown), Dirty(gStageClock), Dirty(gPlayerAlive), Dirty(gFlameFrame);
    Dirty(gForwardMuzzle), Dirty(gSpreadMuzzle), Dirty(gRearMuzzle), Dirty(gGameOver), Dirty(gPaused);
    Dirty(gContinuePrompt), Dirty(gCountdownOn), Dirty(gPowerUpItem), Dirty(gEndingCurlsUp);
    Dirty(gEndingCurlsDown), Dirty(gEndingCurlsDownBaseY), Dirty(gLaserColumnLeft), Dirty(gLaserColumnRight);
    Dirty(gHitBurst), Dirty(gSpiralShots), Dirty(gFrontRearShots), Dirty(gSpreadShots), Dirty(gForwardShots);
    Dirty(gCurvingMissiles), Dirty(gEnemies), Dirty(gDroppedCoins), Dirty(gEnemyAimedShots);
    Dirty(gEnemyAimedStreams), Dirty(gStars), Dirty(gBackdropX), Dirty(gBackdropY), Dirty(gStage1Tiles);
    Dirty(gStage2Tiles), Dirty(gStage3Tiles), Dirty(gOverlayTiles), Dirty(gAutoFire), Dirty(gLevel);
    Dirty(gScore), Dirty(gEnergy), Dirty(gPlayerX), Dirty(gPlayerY), Dirty(gPowerWide), Dirty(gPowerFast);
    Dirty(gItemCount), Dirty(gHighScore), Dirty(gStage1Boss), Dirty(gStage2Boss), Dirty(gStage3Boss);
    Dirty(gDormantBossA), Dirty(gDormantBossB), Dirty(gStage1AttackClock), Dirty(gStage2AttackClock);
    Dirty(gStage3AttackClock), Dirty(gBoss1SpiralCounters), Dirty(gBoss3CurvingShotCounters);
    Dirty(gStage1BossFireFrame), Dirty(gStage2BossFireFrame), Dirty(gStage3BossFireFrame);
    Dirty(gBossIntroX), Dirty(gBossIntroY), Dirty(gBossIntroSpeed), Dirty(gStage2BossIntroX);
    Dirty(gStage2BossIntroY), Dirty(gStage2BossIntroSpeed), Dirty(gStage1BigExplosions);
    Dirty(gStage2BigExplosions), Dirty(gStage3BigExplosions), Dirty(gStage1SmallExplosions);
    Dirty(gStage2SmallExplosions), Dirty(gStage3SmallExplosions), Dirty(gStage1Coins), Dirty(gStage2Coins);
    Dirty(gStage3Coins), Dirty(gStage1FragmentsA), Dirty(gStage1FragmentsB), Dirty(gStage1FragmentsC);
    Dirty(gStage2FragmentsA), Dirty(gStage2FragmentsB), Dirty(gStage2FragmentsC), Dirty(gStage3FragmentsA);
    Dirty(gStage3FragmentsB), Dirty(gStage3FragmentsC), Dirty(gDormantBossAFragments);
    Dirty(gDormantBossBFragments);
}

// The value every dirtied int holds.
int DirtyInt() {
    // Produces the int whose bytes are all 0x11. Tests expect this value in fields a reset must
    // leave alone, which shows the reset never wrote them.
    int v;
    Dirty(v);
    return v;
}
// The float counterpart of DirtyInt. Comparing against it by equality works only because both
// sides come from the same byte pattern.
float DirtyFloat() {
    float v;
    Dirty(v);
    return v;
}

// One stored value: a name for the report, how to read it, what it must be.
struct Field {
    // Printed with a failed expectation, so the report names the field that differs.
    std::string name;
    // Returns a double, so int, float and flag fields all compare through one EXPECT_EQ.
    std::function<double()> read;
    double expected;
};

// One condition over whole arrays.
struct Rule {
    // Printed when the condition fails.
    std::string name;
    // Evaluated only inside Check, so it reads the globals after the reset has run.
    std::function<bool()> holds;
};

// Uses EXPECT rather than ASSERT, so every wrong field and rule in one test is reported, not just
// the first.
void Check(const std::vector<Field>& fields, const std::vector<Rule>& rules) {
    for (const Field& f : fields) EXPECT_EQ(f.read(), f.expected) << f.name;
    for (const Rule& r : rules) EXPECT_TRUE(r.holds()) << r.name;
}

// Returns false at the first record that fails. It returns true for an empty array.
template <typename Array, typename Pred>
bool All(const Array& records, Pred pred) {
    for (const auto& r : records) {
        if (!pred(r)) return false;
    }
    return true;
}

// Checks a two-dimensional fragment array row by row. A free fragment is inactive and parked at
// (1000, 5000), which differs from the park point of the other records.
template <typename Grid>
bool AllFragmentsFree(const Grid& grid) {
    for (const auto& row : grid) {
        if (!All(row, [](const Fragment& f) { return f.x == 1000.0f && f.y == 5000.0f && f.active == 0; }))
            return false;
    }
    return true;
}

// The frame is seeded at random, so only its range 0..9 is checked. Every other field must hold
// its exact reset value.
bool FreeAngled(const AngledShot& s) {
    return s.frame >= 0 && s.frame < 10 && s.x == -500.0f && s.y == 2550.0f && s.dx == 0.0f && s.dy == 0.0f &&
           s.x0 == 0.0f && s.y0 == 0.0f && s.speed == 0.0f && s.angle == RESET_ANGLE && s.active == 0;
}

// Player shots store whole-number coordinates, so the park point is compared as ints.
bool ParkedPlayerShot(const PlayerShot& s) { return s.active == 0 && s.x == -500 && s.y == 500; }

// A free item is inactive at (-500, 2550) with every motion and burst field at zero.
bool FreeItem(const FallingItem& c) {
    return c.x == -500.0f && c.y == 2550.0f && c.fallSpeed == 0.0f && c.active == 0 && c.noContact == 0 &&
           c.burst == 0 && c.burstCycles == 0 && c.burstFrame == 0;
}

// Stringizes the expression as the report name. The lambda captures nothing, so the expression
// must read globals, and it reads them when Check runs. The expected value is converted to double
// when the Field is built, and that happens after the reset call.
#define FIELD(expr, value) Field{#expr, [] { return static_cast<double>(expr); }, static_cast<double>(value)}
// Like FIELD, but for a whole-array condition reduced to a bool. The text gives the report name.
#define RULE(text, expr) Rule{text, [] { return static_cast<bool>(expr); }}

// Dirties everything and then runs only the stage reset. Each listed field must then hold the
// value the reset stores, so a field the reset skipped would still hold the 0x11 pattern and fail.
TEST(StageReset, StoresEveryFieldOfTheStage) {
    DirtyEverything();
    ResetStageState();
    Check(
        {
            FIELD(gPowerUpItem.x, -500), FIELD(gPowerUpItem.y, 2550), FIELD(gPowerUpItem.fallSpeed, 0),
            FIELD(gPowerUpItem.active, 0), FIELD(gPowerUpItem.burst, 0), FIELD(gPowerUpItem.burstFrame, 0),
            FIELD(gEndingCurlsDownBaseY, 2550), FIELD(gMusicFrame, 0), FIELD(gPlayerVX, 0), FIELD(gPlayerVY, 0),
            FIELD(gLaserStep, 0), FIELD(gForwardFireCount, 0), FIELD(gMissileFireCount, 0),
            FIELD(gSpreadFireCount, 0), FIELD(gFrontRearFireCount, 0), FIELD(gSpiralFireCount, 0),
            FIELD(gInvulnerable, 0), FIELD(gInvulnerableCount, 0), FIELD(gShipBankFrame, 3),
            FIELD(gClearAllShots, 0), FIELD(gMissileMode, 0), FIELD(gCountdown, 800), FIELD(gStageClock, 0),
            FIELD(gPlayerAlive, 1), FIELD(gFlameFrame, 0), FIELD(gForwardMuzzle, 0), FIELD(gSpreadMuzzle, 0),
            FIELD(gRearMuzzle, 0), FIELD(gGameOver, 0), FIELD(gPaused, 0), FIELD(gContinuePrompt, 0),
            FIELD(gCountdownOn, 0),
        },
        {
            RULE("ending curls inactive at (-500, 2500), still, pointing down",
                 All(gEndingCurlsUp, [](const EndingCurl& c) {
                     // The up curls must be inactive, still and angled at pi/2. The memcmp then
                     // requires the down curls to match them byte for byte, so both arrays must
                     // have the same size and the same reset values.
                     return c.active == 0 && c.x == -500.0f && c.y == 2500.0f && c.speed == 0.0f &&
                            c.angle == std::numbers::pi_v<float> / 2.0f;
                 }) && std::memcmp(gEndingCurlsUp, gEndingCurlsDown, sizeof gEndingCurlsUp) == 0),
            RULE("laser segments inactive at (-500, 500)",
                 All(gLaserColumnLeft, [](const LaserSegment& s) { return s.active == 0 && s.x == -500 && s.y == 500; }) &&
                     All(gLaserColumnRight, [](const LaserSegment& s) { return s.active == 0 && s.x == -500 && s.y == 500; })),
            RULE("hit burst free: parked, angle RESET_ANGLE, every other field 0",
                 All(gHitBurst, [](const HitBurstPiece& p) {
                     // A free hit burst piece sits at the park point with angle RESET_ANGLE. Its
                     // motion, origin and cell-animation fields, and its ring counter, are all
                     // zero.
                     return p.x == -500.0f && p.y == 2550.0f && p.dx == 0.0f && p.dy == 0.0f && p.x0 == 0.0f &&
                            p.y0 == 0.0f && p.angle == RESET_ANGLE && p.speed == 0.0f && p.active == 0 &&
                            p.cellColumn == 0 && p.cellRow == 0 && p.cellStep == 0 && p.ringCounter == 0;
                 })),
            RULE("stage 1 debris free", AllFragmentsFree(gStage1FragmentsA) && AllFragmentsFree(gStage1FragmentsB) &&
                                            AllFragmentsFree(gStage1FragmentsC)),
            RULE("stage 2 debris free", AllFragmentsFree(gStage2FragmentsA) && AllFragmentsFree(gStage2FragmentsB)),
            RULE("stage 3 debris free", AllFragmentsFree(gStage3FragmentsA) && AllFragmentsFree(gStage3FragmentsB)),
            // Debris of later stages' missile hits and of the dormant bosses is freed as well,
            // so none of it reappears in a later game.
            RULE("stage 2 and 3 missile debris free",
                 AllFragmentsFree(gStage2FragmentsC) && AllFragmentsFree(gStage3FragmentsC)),
            RULE("dormant bosses' debris free",
                 AllFragmentsFree(gDormantBossAFragments) && AllFragmentsFree(gDormantBossBFragments)),
            RULE("spiral shots inactive at (-500, 500), still, angle RESET_ANGLE",
                 All(gSpiralShots, [](const SpiralShot& s) {
                     // Spiral shots keep whole-number coordinates and speed, so the values are
                     // compared as ints.
                     return s.active == 0 && s.x == -500 && s.y == 500 && s.speed == 0 && s.angle == RESET_ANGLE;
                 })),
            RULE("player shots parked", All(gForwardShots, ParkedPlayerShot) && All(gSpreadShots, ParkedPlayerShot) &&
                                            All(gFrontRearShots, ParkedPlayerShot)),
            RULE("curving missiles parked with path time 0",
                 All(gCurvingMissiles, [](const CurvingShot& m) {
                     // The path time must return to 0, so a reused missile starts its curve from
                     // the beginning.
                     return m.active == 0 && m.x == -500 && m.y == 500 && m.pathTime == 0.0f;
                 })),
            RULE("enemies free with an explosion style 0..3",
                 All(gEnemies, [](const EnemySlot& e) {
                     // The explode style is drawn at random, so only its range 0..3 is checked.
                     // Every other field is exact.
                     return e.explodeCycle == 0 && e.explodeFrame == 0 && e.thrusterFrame == 0 &&
                            e.patternTime == 0.0f && e.explodeStyle >= 0 && e.explodeStyle < 4 && e.x == -500.0f &&
                            e.y == 2550.0f && e.vx == 0.0f && e.vy == 0.0f && e.active == 0 && e.hit == 0 &&
                            e.noHit == 0;
                 })),
            RULE("dropped coins free", All(gDroppedCoins, FreeItem)),
            RULE("enemy aimed shots free with a start cell 0..9", All(gEnemyAimedShots, FreeAngled)),
            RULE("enemy aimed streams free with a start cell 0..9",
                 All(gEnemyAimedStreams, [](const auto& group) { return All(group, FreeAngled); })),
            RULE("stars: kind 0..6, x -400..839, y 0..479, falling 100..199 px/s",
                 All(gStars, [](const Star& s) {
                     // Each star gets a random kind, position and fall speed. The floor checks
                     // require x and vy to be whole numbers. For example, a star with x 120.5 or
                     // vy 150.25 would fail even though it is within range.
                     return s.kind >= 0 && s.kind < 7 && s.x >= -400.0f && s.x <= 839.0f && s.y >= 0.0f &&
                            s.y < 480.0f && s.vx == 0.0f && s.vy >= 100.0f && s.vy < 200.0f &&
                            s.x == std::floor(s.x) && s.vy == std::floor(s.vy);
                 })),
        });
}

// Checks the other side of the stage reset: fields owned by the game or the pools must keep the
// dirty pattern. One sample index per pool is enough to show the reset does not sweep the whole
// array.
TEST(StageReset, CarriesTheGameOverToTheNextStage) {
    DirtyEverything();
    ResetStageState();
    // Score, energy, power, the ship's place, the backgrounds and the pools are not the stage's.
    Check({FIELD(gScore, DirtyInt()), FIELD(gEnergy, DirtyInt()), FIELD(gPowerWide, DirtyInt()),
           FIELD(gPowerFast, DirtyInt()), FIELD(gItemCount, DirtyInt()), FIELD(gPlayerX, DirtyFloat()),
           FIELD(gPlayerY, DirtyFloat()), FIELD(gBackdropY, DirtyFloat()), FIELD(gStage1Tiles[7].y, DirtyFloat()),
           FIELD(gPowerUpItem.noContact, DirtyInt()), FIELD(gPowerUpItem.burstCycles, DirtyInt()),
           FIELD(gEnemies[3].angle, DirtyFloat()), FIELD(gEnemyAimedShots[4].driftTimer, DirtyFloat()),
           FIELD(gForwardShots[5].dy, DirtyInt()), FIELD(gCurvingMissiles[6].speed, DirtyInt()),
           FIELD(gBoss1Spiral1[0].x, DirtyFloat()), FIELD(gStage1Boss.hp, DirtyFloat()),
           FIELD(gHighScore, DirtyInt())},
          {});
}

// Runs only the new-game reset. With FIELD_X at 0 the backdrop and the stage tiles would sit at x
// -40 and the player at x 150. The player starts 80 pixels above the bottom of the field.
TEST(GameSessionReset, StartsANewGame) {
    DirtyEverything();
    ResetGameSession();
    Check({FIELD(gBackdropX, FIELD_X - 40), FIELD(gBackdropY, FIELD_HEIGHT - 360), FIELD(gAutoFire, 0),
           FIELD(gLevel, 0), FIELD(gScore, 0), FIELD(gEnergy, 999), FIELD(gPlayerX, FIELD_X + 150),
           FIELD(gPlayerY, FIELD_HEIGHT - 80), FIELD(gPowerUpItem.x, -500), FIELD(gPowerUpItem.y, 2550),
           FIELD(gPowerUpItem.fallSpeed, 0), FIELD(gPowerUpItem.active, 0), FIELD(gPowerUpItem.burst, 0),
           FIELD(gPowerUpItem.burstFrame, 0), FIELD(gPowerWide, 0), FIELD(gPowerFast, 0), FIELD(gItemCount, 0),
           // Not the new game's: the high score lasts the whole run, the stage state is the stage reset's.
           FIELD(gHighScore, DirtyInt()), FIELD(gStageClock, DirtyFloat()), FIELD(gPlayerAlive, DirtyInt())},
          {Rule{"tiles stacked 480 pixels apart from the bottom of the screen", [] {
              // Every stage tile shares the backdrop's x. Overlay tiles are parked at x -500 but
              // stacked at the same heights.
              const float x = static_cast<float>(FIELD_X - 40);
              for (int k = 0; k < kBackgroundTiles; ++k) {
                  // Tile k sits 480 pixels above tile k-1. Tile 0 is at FIELD_HEIGHT - 480 and
                  // tile 1 at FIELD_HEIGHT - 960, so the column starts one screen above the bottom
                  // and rises from there.
                  const float y = static_cast<float>(FIELD_HEIGHT - 480 - 480 * k);
                  if (gStage1Tiles[k].x != x || gStage2Tiles[k].x != x || gStage3Tiles[k].x != x ||
                      gOverlayTiles[k].x != -500.0f)
                      return false;
                  if (gStage1Tiles[k].y != y || gStage2Tiles[k].y != y || gStage3Tiles[k].y != y ||
                      gOverlayTiles[k].y != y)
                      return false;
              }
              return true;
          }}});
}

// Runs only the pool reset. It must park each boss and give it its starting hp: 1020 for stage 1,
// 1000 for stages 2 and 3 and dormant boss B, and 1500 for dormant boss A. Only stage 1's boss has
// its hit flags cleared; the other bosses' flags keep the dirty pattern.
TEST(PoolReset, ParksTheBossesAndClearsTheirClocks) {
    DirtyEverything();
    // The dirty int value, named for the boss hit flags the pool reset leaves unwritten.
    const int keptFlag = DirtyInt();
    ResetObjectPools();
    Check(
        {
            FIELD(gStage1Boss.x, -500), FIELD(gStage1Boss.y, 2550), FIELD(gStage1Boss.hp, 1020),
            FIELD(gStage1Boss.scriptTime, 0), FIELD(gStage1Boss.defeatTimer, 0), FIELD(gStage1Boss.noHit, 0),
            FIELD(gStage1Boss.hitShown, 0), FIELD(gStage1Boss.hitFlag, 0),
            FIELD(gStage2Boss.x, -500), FIELD(gStage2Boss.y, 2550), FIELD(gStage2Boss.hp, 1000),
            FIELD(gStage2Boss.scriptTime, 0), FIELD(gStage2Boss.defeatTimer, 0), FIELD(gStage2Boss.noHit, 0),
            FIELD(gStage2Boss.hitShown, keptFlag), FIELD(gStage2Boss.hitFlag, keptFlag),
            FIELD(gStage3Boss.hp, 1000), FIELD(gStage3Boss.y, 2550), FIELD(gStage3Boss.hitFlag, keptFlag),
            FIELD(gDormantBossA.hp, 1500), FIELD(gDormantBossA.x, -500), FIELD(gDormantBossA.hitShown, keptFlag),
            FIELD(gDormantBossB.hp, 1000), FIELD(gDormantBossB.scriptTime, 0), FIELD(gDormantBossB.hitFlag, keptFlag),
            FIELD(gStage1AttackClock, 0), FIELD(gStage2AttackClock, 0), FIELD(gStage3AttackClock, 0),
            FIELD(gStage1BossFireFrame, 0), FIELD(gStage2BossFireFrame, 0), FIELD(gStage3BossFireFrame, 0),
            FIELD(gBossIntroX, -500), FIELD(gBossIntroY, 2550), FIELD(gBossIntroSpeed, 0),
            FIELD(gStage2BossIntroX, -500), FIELD(gStage2BossIntroY, 2550), FIELD(gStage2BossIntroSpeed, 0),
            // The pool reset leaves the stage reset's state alone.
            FIELD(gClearAllShots, DirtyInt()), FIELD(gPowerUpItem.active, DirtyInt()),
            FIELD(gEnemies[0].active, DirtyInt()), FIELD(gSpiralShots[0].active, DirtyInt()),
        },
        {
            RULE("schedule counters 0", All(gBoss1SpiralCounters, [](int c) { return c == 0; }) &&
                                            All(gBoss3CurvingShotCounters, [](int c) { return c == 0; })),
            Rule{"explosions parked at frame 0", [] {
                // Loops over three arrays that decay to pointers, so the explosion count comes
                // from the constant and not from the array type. Each explosion must be back at
                // frame 0 and parked.
                for (auto* set : {gStage1BigExplosions, gStage2BigExplosions, gStage3BigExplosions}) {
                    for (int i = 0; i < kBigExplosions; ++i)
                        if (set[i].frame != 0 || set[i].x != -500.0f || set[i].y != 2550.0f) return false;
                }
                // The small explosion sets, checked the same way with their own count.
                for (auto* set : {gStage1SmallExplosions, gStage2SmallExplosions, gStage3SmallExplosions}) {
                    for (int i = 0; i < kSmallExplosions; ++i)
                        if (set[i].frame != 0 || set[i].x != -500.0f || set[i].y != 2550.0f) return false;
                }
                return true;
            }},
            RULE("stage coins free",
                 All(gStage1Coins, FreeItem) && All(gStage2Coins, FreeItem) && All(gStage3Coins, FreeItem)),
        });
}

// ---- Every pool after the pool reset ----

// Start cells of a pool's random frame: 0..6 for the fans and three pools that share
// their picture, 0..9 for the rest.
int CellsOf(int kindNumber, int recordCells) {
    // The three listed kinds take 7 start cells. Every other kind takes the count its record type
    // passes in.
    return kindNumber == kind::Boss1AngledPool1 || kindNumber == kind::Boss3AimedFan22 ||
                   kindNumber == kind::Boss3AimedFan23
               ? 7
               : recordCells;
}

// The two listed aimed fans reset to the fixed angle given here; every other kind resets to
// RESET_ANGLE.
float AngleOf(int kindNumber) {
    return kindNumber == kind::Boss3AimedFan22 || kindNumber == kind::Boss3AimedFan23 ? -0.016249618f : RESET_ANGLE;
}

// The Free overloads are chosen by record type, so the pool macro below calls Free on any pool
// without knowing its type. The kind number selects the kind-specific cell count and angle.
bool Free(const FallingShot& r, int k) {
    return r.frame >= 0 && r.frame < CellsOf(k, 10) && r.cycle == 0 && r.x == -500.0f && r.y == 2550.0f &&
           r.vx == 0.0f && r.vy == 0.0f && r.active == 0;
}
bool Free(const AngledShot& r, int k) {
    return r.frame >= 0 && r.frame < CellsOf(k, 10) && r.x == -500.0f && r.y == 2550.0f && r.angle == AngleOf(k) &&
           r.dx == 0.0f && r.dy == 0.0f && r.x0 == 0.0f && r.y0 == 0.0f && r.speed == 0.0f && r.active == 0 &&
           r.driftTimer == DirtyFloat();   // the drift timer survives the reset
}
// Shared by burst and fan records, which have the same fields but different default cell counts:
// 10 for bursts and 7 for fans.
bool FreeCounted(const CountedShot& r, int k, int cells) {
    return r.frame >= 0 && r.frame < CellsOf(k, cells) && r.cycle == 0 && r.x == -500.0f && r.y == 2550.0f &&
           r.angle == AngleOf(k) && r.dx == 0.0f && r.dy == 0.0f && r.x0 == 0.0f && r.y0 == 0.0f &&
           r.speed == 0.0f && r.active == 0;
}
bool Free(const BurstShot& r, int k) { return FreeCounted(r, k, 10); }
bool Free(const FanShot& r, int k) { return FreeCounted(r, k, 7); }
bool Free(const CurlShot& r, int k) {
    return r.frame >= 0 && r.frame < CellsOf(k, 10) && r.x == -500.0f && r.y == 2550.0f && r.angle == AngleOf(k) &&
           r.driftX == 0.0f && r.driftY == 0.0f && r.speed == 0.0f && r.turnTimer == 0.0f && r.active == 0;
}
// The kind is unused. The speed must still hold the dirty pattern, so the pool reset parks curving
// shots without writing their speed.
bool Free(const CurvingShot& r, int) {
    return r.x == -500 && r.y == 500 && r.pathTime == 0.0f && r.active == 0 && r.speed == DirtyInt();
}

// Checks every record of every pool. It counts pools against kind::kCount and records against the
// fixed total of 4905. It also checks that each pool's declared size matches its array length, so
// a list entry and its array cannot drift apart.
TEST(PoolReset, ParksEveryRecordOfAll188Pools) {
    DirtyEverything();
    ResetObjectPools();
    int pools = 0;
    int records = 0;
#define SHOOTER_CHECK_POOL(number, name, record, size)                                          \
    ++pools;                                                                                    \
    for (int i = 0; i < size; ++i) {                                                            \
        ++records;                                                                              \
        EXPECT_TRUE(Free(g##name[i], kind::name)) << #name << " record " << i;                  \
    }                                                                                           \
    EXPECT_EQ(static_cast<int>(sizeof g##name / sizeof g##name[0]), size) << #name;
    SHOOTER_KINDS(SHOOTER_CHECK_POOL)
#undef SHOOTER_CHECK_POOL
    EXPECT_EQ(pools, kind::kCount);
    // The sum of the sizes of all the pools in the kinds list.
    EXPECT_EQ(records, 4905);
}

// Counts how often each start cell appears in two large pools. Every cell must occur at least
// once, so a seeding that gave every record the same cell would fail. The counts also index the
// histogram by frame, which relies on the frames being within range.
TEST(PoolReset, SeedsTheStartCellsAtRandom) {
    // The cells of a large pool spread over all its cells rather than all being alike.
    ResetObjectPools();
    int seen[10] = {};
    for (const BurstShot& r : gBoss2BurstPool1) ++seen[r.frame];
    for (int cell = 0; cell < 10; ++cell) EXPECT_GT(seen[cell], 0) << "cell " << cell;
    int fanSeen[7] = {};
    for (const FanShot& r : gBoss1FanPool1) ++fanSeen[r.frame];
    for (int cell = 0; cell < 7; ++cell) EXPECT_GT(fanSeen[cell], 0) << "fan cell " << cell;
}

// Records the stars and two sampled random draws, dirties everything and resets again. It requires
// the stars to match byte for byte and both draws to repeat.
TEST(StageReset, TwoResetsInOneSecondDrawTheSameNumbers) {
    ResetStageState();
    ResetObjectPools();
    Star stars[kStars];
    std::memcpy(stars, gStars, sizeof stars);
    const int style = gEnemies[5].explodeStyle;
    const int cell = gBoss1Spiral3[4].frame;
    DirtyEverything();
    ResetStageState();
    ResetObjectPools();
    EXPECT_EQ(std::memcmp(stars, gStars, sizeof stars), 0);
    EXPECT_EQ(gEnemies[5].explodeStyle, style);
    EXPECT_EQ(gBoss1Spiral3[4].frame, cell);
}

}  // namespace
