// The bosses: their movement scripts, the picture of each damage band, the fire
// cells and damage bursts, and the defeat that leads to the next scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "game/assets.h"
#include "game/bosses.h"
#include "game/game.h"
#include "layouts/layout.h"
#include "platform/headless/control.h"
#include "tests/game/support/between_frames.h"
#include "tests/game/support/game_run.h"

namespace hl = plat::headless;
using game_run::BackPixels;
using game_run::BetweenFrames;
using game_run::GameRun;

namespace {

constexpr int kEnter = 13;
constexpr int kEnterFrame = 2;
constexpr int kStageFrame = kEnterFrame + 1;   // the step that enters the stage under test

// ---------------------------------------------------------------- scripts

// One call of a script with frame seconds of 0.1, so the script clock moves on by exactly 1.
struct ScriptCase {
    // Printed by PrintTo and used as the generated test name.
    const char* name;
    int stage;
    float timeBefore;
    float x, y;            // windowed position before the call
    float timeAfter;
    float xAfter, yAfter;  // windowed position after it
};

// Lets gtest print a failing case by its name instead of its bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class BossScript : public ::testing::TestWithParam<ScriptCase> {};

// Stage 1 and 2 pick their boss; any other stage gives the stage-3 boss.
BossState& BossOf(int stage) { return stage == 1 ? gStage1Boss : stage == 2 ? gStage2Boss : gStage3Boss; }

// The cases give positions relative to the field, so FIELD_X is added before the call and to the
// expected values.
TEST_P(BossScript, MovesTheBossByItsWindows) {
    const ScriptCase c = GetParam();
    BossState& boss = BossOf(c.stage);
    boss.scriptTime = c.timeBefore;
    boss.x = c.x + FIELD_X;
    boss.y = c.y;
    gFrameSeconds = 0.1f;
    // Indexed by stage - 1, the same order BossOf uses.
    void (*const moves[])() = {MoveStage1Boss, MoveStage2Boss, MoveStage3Boss};
    moves[c.stage - 1]();
    // FLOAT_EQ allows a few ulps, which covers the fractional descents such as -200 to -190.7.
    EXPECT_FLOAT_EQ(boss.scriptTime, c.timeAfter);
    EXPECT_FLOAT_EQ(boss.x, c.xAfter + FIELD_X);
    EXPECT_FLOAT_EQ(boss.y, c.yAfter);
}

// One call moves the script clock by 1; e.g. stage 1 at 159 reaches 160 and rewinds to 138, stage
// 3 at 330 rewinds to 80 leaving the position as it was, and stage 3 at 205 moves 10 right and 5
// down.
INSTANTIATE_TEST_SUITE_P(
    Bosses, BossScript,
    ::testing::Values(
        ScriptCase{"Stage1WaitsAboveTheScreen", 1, 60, 5, 5, 61, -40, -360},
        ScriptCase{"Stage1KeepsItsPlaceBetweenWindows", 1, 89.5f, 7, 9, 90.5f, 7, 9},
        ScriptCase{"Stage1Descends", 1, 91, -40, -100, 92, -40, -92},
        ScriptCase{"Stage1SnapsHomeWhereTheWindowsMeet", 1, 134, -40, -9, 135, -40, 0},
        ScriptCase{"Stage1RewindsAt160", 1, 159, -40, 0, 138, -40, 0},
        ScriptCase{"Stage2WaitsAboveTheScreen", 2, 60, 5, 5, 61, -70, -400},
        ScriptCase{"Stage2Descends", 2, 100, -70, -200, 101, -70, -190.7f},
        ScriptCase{"Stage2SwaysRight", 2, 170, -70, 0, 171, -62, 0},
        ScriptCase{"Stage2SwaysLeftFaster", 2, 220, -50, 0, 221, -60, 0},
        ScriptCase{"Stage2ReturnsHome", 2, 244, 30, 0, 245, -70, 0},
        ScriptCase{"Stage2Rewinds", 2, 330, -70, 0, 145, -70, 0},
        ScriptCase{"Stage3WaitsAboveTheScreen", 3, 0, 0, 0, 1, -40, -480},
        ScriptCase{"Stage3Descends", 3, 40, -40, -200, 41, -40, -189.6f},
        ScriptCase{"Stage3BobsUp", 3, 120, -40, 20, 121, -40, 14},
        ScriptCase{"Stage3MovesDiagonally", 3, 205, -40, 0, 206, -30, 5},
        ScriptCase{"Stage3LastDiagonalThenHome", 3, 239, -30, 7, 240, -40, 0},
        ScriptCase{"Stage3Dashes", 3, 300, -40, 0, 301, -60, -10},
        ScriptCase{"Stage3RewindsTo80", 3, 330, -20, -10, 80, -20, -10}),
    [](const auto& info) { return std::string(info.param.name); });

// The stage-1 boss in play: intro picture, descent, then its home, where its clock circles.
TEST(Bosses, Stage1EntersBehindItsRisingIntroAndSettlesAtHome) {
    GameRun run;
    bool sawIntroWait = false, sawIntroRise = false, sawIntroParked = false, sawHigh = false;
    float lowestIntroY = 1e9f;
    run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        if (frame == kStageFrame) game_run::EnterStage(kSceneStage1);
        // Jumps the stage clock to 1461; after this frame the checks follow the boss's script
        // clock.
        if (frame == kStageFrame + 2) gStageClock = 1461.0f;
        if (frame <= kStageFrame + 2) return;
        const float t = gStage1Boss.scriptTime;
        // Script-clock windows: the intro waits at FIELD_HEIGHT at x -60 until 20, rises after 22,
        // is parked at PARK_Y from 50 to 59, and from 61 to 90 the boss holds at (-40, -360) above
        // the screen.
        if (t > 1 && t < 20) {
            EXPECT_EQ(gBossIntroY, static_cast<float>(FIELD_HEIGHT));
            EXPECT_EQ(gBossIntroX, -60.0f + FIELD_X);
            sawIntroWait = true;
        }
        if (t > 22 && t < 30) {
            EXPECT_LT(gBossIntroY, static_cast<float>(FIELD_HEIGHT));
            sawIntroRise = true;
        }
        // Parked values of 2000 or more are left out, so only the rise sets the lowest y.
        if (gBossIntroY < 2000.0f && gBossIntroY < lowestIntroY) lowestIntroY = gBossIntroY;
        if (t > 50 && t < 59) {
            EXPECT_EQ(gBossIntroY, PARK_Y);
            sawIntroParked = true;
        }
        if (t > 61 && t < 90) {
            EXPECT_EQ(gStage1Boss.x, -40.0f + FIELD_X);
            EXPECT_EQ(gStage1Boss.y, -360.0f);
            sawHigh = true;
        }
        // After 3000 frames the boss is home at (-40, 0) and its clock circles between the rewind
        // target 138 and 160.
        if (frame == kStageFrame + 3000) {
            EXPECT_EQ(gStage1Boss.x, -40.0f + FIELD_X);
            EXPECT_EQ(gStage1Boss.y, 0.0f);
            EXPECT_GE(gStage1Boss.scriptTime, 138.0f);
            EXPECT_LT(gStage1Boss.scriptTime, 160.0f);
            EXPECT_EQ(gScene, kSceneStage1);
            r.Close();
        }
    });
    EXPECT_TRUE(sawIntroWait && sawIntroRise && sawIntroParked && sawHigh);
    // The intro rose to just past -480 before it was parked.
    EXPECT_LT(lowestIntroY, -470.0f);
}

// ---------------------------------------------------------------- draws


// What a draw leaves on the back surface, with the random numbers and the boss state
// as they were before it, so that two draws can be compared.
std::vector<uint8_t> Render(const std::function<void()>& draw) {
    // Draws move the bosses, fire frames and explosions, so all are saved here and put back after
    // the draw.
    const BossState b1 = gStage1Boss, b2 = gStage2Boss, b3 = gStage3Boss;
    const int f1 = gStage1BossFireFrame, f2 = gStage2BossFireFrame, f3 = gStage3BossFireFrame;
    Explosion saved[6][kBigExplosions];
    Explosion* const pools[6] = {gStage1BigExplosions, gStage2BigExplosions, gStage3BigExplosions,
                                 gStage1SmallExplosions, gStage2SmallExplosions, gStage3SmallExplosions};
    const int sizes[6] = {kBigExplosions, kBigExplosions, kBigExplosions,
                          kSmallExplosions, kSmallExplosions, kSmallExplosions};
    for (int p = 0; p < 6; ++p) std::memcpy(saved[p], pools[p], sizeof(Explosion) * sizes[p]);

    // A fixed seed makes the random burst spots the same in both renders that are compared.
    srand(7);
    engDraw::ClearScreen();
    draw();
    const std::vector<uint8_t> pixels = BackPixels();

    // Restored so the next Render starts from the state this one started from.
    gStage1Boss = b1, gStage2Boss = b2, gStage3Boss = b3;
    gStage1BossFireFrame = f1, gStage2BossFireFrame = f2, gStage3BossFireFrame = f3;
    for (int p = 0; p < 6; ++p) std::memcpy(pools[p], saved[p], sizeof(Explosion) * sizes[p]);
    return pixels;
}

struct Fire {
    int x, y;   // offsets from the boss, fire frame 3 included
};

// The picture a boss shows at a hit-point value, and the fire cells on it.
struct PictureCase {
    const char* name;
    int stage;
    float hp;
    const int* picture;   // null: no picture
    // Size of the cell taken from the picture's top left corner.
    int width, height;
    std::vector<Fire> fires;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class BossPicture : public ::testing::TestWithParam<PictureCase> {};

// The fire frame every boss is set to; each fire cell is column 3 (x 240 to 320) of gImageZbak3b,
// and the fire y offsets grow with the frame.
constexpr int kFireFrame = 3;

// The boss draw must leave the same pixels as a hand-built draw: the picture at the truncated
// position, the fire cells, then the boss's defeat routine.
TEST_P(BossPicture, ShowsTheDamageStateOfItsHitPoints) {
    const PictureCase c = GetParam();
    BetweenFrames([&] {
        const int bx = 10 + FIELD_X, by = 100;
        BossState& boss = BossOf(c.stage);
        boss.x = bx + 0.75f;   // drawn at the position truncated
        boss.y = by + 0.5f;
        boss.hp = c.hp;
        gStage1BossFireFrame = gStage2BossFireFrame = gStage3BossFireFrame = kFireFrame;
        // Explosions on the field, so that a defeat shows from its first call; while the boss
        // still stands, the damage bursts' explosions start off the field, so the bands' edges
        // (500, 300, 150, all inside burst bands) show the picture alone.
        for (Explosion* pool : {gStage1BigExplosions, gStage2BigExplosions, gStage3BigExplosions})
            for (int i = 0; i < kBigExplosions; ++i)
                pool[i] = c.hp <= 0.0f ? Explosion{1, 40.0f + 10 * i, 150.0f} : Explosion{1, -500.0f, 2550.0f};
        // Small explosions are on the field in every case, so they show only where the draw itself
        // puts them on screen.
        for (Explosion* pool : {gStage1SmallExplosions, gStage2SmallExplosions, gStage3SmallExplosions})
            for (int i = 0; i < kSmallExplosions; ++i) pool[i] = Explosion{1, 60.0f + 10 * i, 250.0f};
        void (*const draws[])() = {DrawStage1Boss, DrawStage2Boss, DrawStage3Boss};
        void (*const defeats[])() = {RunStage1BossDefeat, RunStage2BossDefeat, RunStage3BossDefeat};
        // Both renders start from the same saved state and seed, so only the drawing differs.
        const std::vector<uint8_t> actual = Render(draws[c.stage - 1]);
        const std::vector<uint8_t> expected = Render([&] {
            if (c.picture) engDraw::PutObject(bx, by, *c.picture, 0, 0, c.width, c.height);
            for (const Fire& f : c.fires)
                engDraw::PutObject(bx + f.x, by + f.y, gImageZbak3b, 80 * kFireFrame, 0, 80 * kFireFrame + 80, 80);
            defeats[c.stage - 1]();
        });
        // Compared whole rather than with EXPECT_EQ, which would print every byte of both
        // surfaces.
        EXPECT_TRUE(actual == expected);
        // Something was drawn at all, so the comparison means something.
        const std::vector<uint8_t> blank = Render([] {});
        // Only a standing boss with no picture matches the blank screen, as Stage2AboveItsBands
        // does at 1000.5; an overkilled boss with no picture still shows its defeat.
        EXPECT_EQ(actual == blank, c.picture == nullptr && c.hp > 0.0f);
    });
}

// With fire frame 3, 28 * 3 + 50 puts this pair 134 pixels below the boss, at x 140 and 220.
const std::vector<Fire> kStage1FireA = {{140, 28 * kFireFrame + 50}, {220, 28 * kFireFrame + 50}};
const std::vector<Fire> kStage1FireAB = {{140, 28 * kFireFrame + 50}, {220, 28 * kFireFrame + 50},
                                         {60, 28 * kFireFrame + 100}, {300, 28 * kFireFrame + 100}};
const std::vector<Fire> kStage2FireAB = {{150, 28 * kFireFrame + 70}, {270, 28 * kFireFrame + 70},
                                         {90, 28 * kFireFrame}, {330, 28 * kFireFrame}};
const std::vector<Fire> kStage3FireAB = {{140, 28 * kFireFrame + 70}, {220, 28 * kFireFrame + 70},
                                         {60, 19 * kFireFrame + 150}, {300, 19 * kFireFrame + 150}};

// Stage 2 changes picture at 1000, 500, 300 and 150 and shows nothing at 1000.5; stage 1 burns
// with one pair of fires at 90 and two at 70.
INSTANTIATE_TEST_SUITE_P(
    Bosses, BossPicture,
    ::testing::Values(
        PictureCase{"Stage1AtFullHealth", 1, 1020, &gImageBoss11, 440, 360, {}},
        PictureCase{"Stage1Damaged", 1, 200, &gImageBoss11, 440, 360, {}},
        PictureCase{"Stage1Burning", 1, 90, &gImageBoss11, 440, 360, kStage1FireA},
        PictureCase{"Stage1BurningBadly", 1, 70, &gImageBoss11, 440, 360, kStage1FireAB},
        PictureCase{"Stage1Overkilled", 1, -150, &gImageBoss11, 440, 360, {}},
        PictureCase{"Stage2Whole", 2, 1000, &gImageBoss71, 500, 400, {}},
        PictureCase{"Stage2AboveItsBands", 2, 1000.5f, nullptr, 0, 0, {}},
        PictureCase{"Stage2At500", 2, 500, &gImageBoss71_1, 500, 400, {}},
        PictureCase{"Stage2At300", 2, 300, &gImageBoss71_2, 500, 400, {}},
        PictureCase{"Stage2At150", 2, 150, &gImageBoss71_3, 500, 400, {}},
        PictureCase{"Stage2BurningBadly", 2, 70, &gImageBoss71_3, 500, 400, kStage2FireAB},
        PictureCase{"Stage2Defeated", 2, 0, &gImageBoss71_3, 500, 400, {}},
        PictureCase{"Stage2Overkilled", 2, -100, nullptr, 0, 0, {}},
        PictureCase{"Stage3Whole", 3, 600, &gImageBoss41, 440, 380, {}},
        PictureCase{"Stage3At400", 3, 400, &gImageBoss41_1, 440, 380, {}},
        PictureCase{"Stage3At250", 3, 250, &gImageBoss41_2, 440, 380, {}},
        PictureCase{"Stage3BurningBadly", 3, 1, &gImageBoss41_3, 440, 380, kStage3FireAB},
        PictureCase{"Stage3Overkilled", 3, -150, nullptr, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Damage bursts: inside a burst band the eight big explosions advance and jump to new
// spots around the boss on every frame, whichever boss it is.
struct BurstCase {
    int stage;
    float hp;
    // Whether the draw is expected to throw out the big explosions.
    bool bursts;
};

class BossBursts : public ::testing::TestWithParam<BurstCase> {};

// Only gStage1BigExplosions is reset and checked for every stage, so each boss's bursts must land
// in that pool.
TEST_P(BossBursts, ThrowOutTheBigExplosionsInsideTheirBands) {
    const BurstCase c = GetParam();
    BetweenFrames([&] {
    BossState& boss = BossOf(c.stage);
    boss.x = 30.0f;
    boss.y = 50.0f;
    boss.hp = c.hp;
    // Frame 2 and y 2550 keep them off the field; a burst moves each to frame 3 and a new spot.
    for (Explosion& e : gStage1BigExplosions) e = Explosion{2, -500.0f, 2550.0f};
    void (*const draws[])() = {DrawStage1Boss, DrawStage2Boss, DrawStage3Boss};
    draws[c.stage - 1]();
    for (const Explosion& e : gStage1BigExplosions) {
        if (!c.bursts) {
            EXPECT_EQ(e.frame, 2);
            EXPECT_EQ(e.y, 2550.0f);
            continue;
        }
        EXPECT_EQ(e.frame, 3);
        // Spots fall in a 440 by 360 area that starts 100 pixels above and left of the boss at
        // (30, 50).
        EXPECT_GE(e.x, 30.0f - 100.0f);
        EXPECT_LT(e.x, 30.0f + 440.0f - 100.0f);
        EXPECT_GE(e.y, 50.0f - 100.0f);
        EXPECT_LT(e.y, 50.0f + 360.0f - 100.0f);
    }
    });
}

// Band edges traced: stage 2 bursts at 530 but not 530.5, at 470.5 but not 470; stage 3 bursts at
// 120.5 but not 120.
INSTANTIATE_TEST_SUITE_P(Bosses, BossBursts,
                         ::testing::Values(BurstCase{2, 530.5f, false}, BurstCase{2, 530, true},
                                           BurstCase{2, 470.5f, true}, BurstCase{2, 470, false},
                                           BurstCase{1, 330, true}, BurstCase{1, 270, false},
                                           BurstCase{3, 180, true}, BurstCase{3, 120.5f, true},
                                           BurstCase{3, 120, false}, BurstCase{1, 1020, false}));

TEST(Bosses, FireFrameCyclesThroughTenCellsWhateverTheHitPoints) {
    BetweenFrames([] {
        gStage2Boss.hp = 1000.0f;
        gStage2BossFireFrame = 0;
        // 25 calls leave the frame at 5, having wrapped past 9 twice even though 1000 hit points
        // show no fire.
        for (int call = 1; call <= 25; ++call) {
            DrawStage2Boss();
            EXPECT_EQ(gStage2BossFireFrame, call % 10);
        }
    });
}

// Only the stage-1 draw moves hitFlag into hitShown; the other two leave both as they were.
TEST(Bosses, OnlyTheFirstBossClearsItsHitFlag) {
    BetweenFrames([] {
        for (BossState* b : {&gStage1Boss, &gStage2Boss, &gStage3Boss}) {
            b->hp = 800.0f;
            b->hitFlag = 1;
            b->hitShown = 0;
        }
        DrawStage1Boss();
        DrawStage2Boss();
        DrawStage3Boss();
    });
    EXPECT_EQ(gStage1Boss.hitFlag, 0);
    EXPECT_EQ(gStage1Boss.hitShown, 1);
    for (BossState* b : {&gStage2Boss, &gStage3Boss}) {
        EXPECT_EQ(b->hitFlag, 1);
        EXPECT_EQ(b->hitShown, 0);
    }
}

// At 0.5 hit points the timer stays at 0; at 0 one call with 0.5 frame seconds moves it to 5.
TEST(Bosses, DefeatWaitsForTheHitPointsToFallToZero) {
    BetweenFrames([] {
        gStage2Boss.hp = 0.5f;
        gStage2Boss.defeatTimer = 0.0f;
        gFrameSeconds = 0.5f;
        RunStage2BossDefeat();
        EXPECT_EQ(gStage2Boss.defeatTimer, 0.0f);
        gStage2Boss.hp = 0.0f;
        RunStage2BossDefeat();
        EXPECT_EQ(gStage2Boss.defeatTimer, 5.0f);
    });
}

// ---------------------------------------------------------------- defeat in play

struct DefeatCase {
    int scene;
    BossState* boss;
    // Stage clock set two frames after the stage is entered.
    float clockInWindow;
    int nextScene;
    // Expected gTransitionSteps once the next scene has begun.
    int steps;
    // Only the stage-3 case expects the tune to be stopped.
    bool stopsMusic;
};

void PrintTo(const DefeatCase& c, std::ostream* os) { *os << "scene " << c.scene; }

class BossDefeat : public ::testing::TestWithParam<DefeatCase> {};

// Scans the headless platform's call log for a MIDI stop.
bool StopSent() {
    for (const std::string& line : hl::Calls())
        if (line.find("stop midi") != std::string::npos) return true;
    return false;
}

// A boss shot down to 0 explodes for 7 seconds (438 frames of 16 ms) and the game goes on
// in the next scene with the score, energy and ship as they were.
TEST_P(BossDefeat, LeadsToTheNextSceneAfterSevenSeconds) {
    const DefeatCase c = GetParam();
    GameRun run;
    int killFrame = -1, changeFrame = -1;
    bool stopped = false;
    float timerAtStop = 0.0f;
    run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        if (frame == kStageFrame) {
            // Started so the defeat has a tune it could stop.
            engSound::PlayMidi("MIDI/DRV1.MID", 1);   // the tune that stage 1 starts
            game_run::EnterStage(c.scene);
        }
        if (frame == kStageFrame + 2) {
            gStageClock = c.clockInWindow;
            gScore = 123450;
            gEnergy = 321;
            gPlayerX = 77.0f;
        }
        if (frame == kStageFrame + 10) {
            ASSERT_EQ(gScene, c.scene);
            c.boss->hp -= 2000.0f;   // shot down, and then some
            // Cleared at the kill so that only a stop sent during the defeat counts.
            hl::ClearCalls();
            killFrame = frame;
        }
        // Nothing is checked until the frame after the kill.
        if (killFrame < 0 || frame <= killFrame) return;
        if (gScene == c.scene) {
            if (!stopped && StopSent()) {
                stopped = true;
                timerAtStop = c.boss->defeatTimer;
            }
            return;
        }
        if (changeFrame < 0) {
            changeFrame = frame;
            EXPECT_EQ(gScene, c.nextScene);
            EXPECT_EQ(gTransitionSteps, c.steps);
            EXPECT_EQ(gScore, 123450);
            EXPECT_EQ(gEnergy, 321);
            EXPECT_EQ(gPlayerX, 77.0f);
            EXPECT_EQ(gStageClock, 0.0f);
            r.Close();
        }
    });
    // Counted from the kill frame to the first frame in the new scene.
    EXPECT_EQ(changeFrame - killFrame, 438);
    EXPECT_EQ(stopped, c.stopsMusic);
    if (c.stopsMusic) {
        // The stop came while the defeat timer was between 50 and 60.2.
        EXPECT_GT(timerAtStop, 50.0f);
        EXPECT_LT(timerAtStop, 60.0f + 0.2f);
    }
}

// Stage 1 leads to stage 2 with 30 transition steps; the others take 60, and only the stage-3
// defeat ends in the ending scene and stops the tune.
INSTANTIATE_TEST_SUITE_P(Bosses, BossDefeat,
                         ::testing::Values(DefeatCase{kSceneStage1, &gStage1Boss, 1500, kSceneStage2, 30, false},
                                           DefeatCase{kSceneStage2, &gStage2Boss, 400, kSceneStage3, 60, false},
                                           DefeatCase{kSceneStage3, &gStage3Boss, 20, kSceneEnding, 60, true}),
                         [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });

}  // namespace
