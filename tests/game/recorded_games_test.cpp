// Recorded games: input scripts of tests/game/recorded replayed through the real main
// loop, their checkpoints compared line by line with the expected files beside them
// (SHOOTER_RERECORD=1 rewrites those instead). Also the script reader and the report
// of a difference.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/shell.h"
#include "game/game.h"
#include "tests/game/support/input_script.h"
#include "tests/game/support/replay.h"

namespace {

const std::filesystem::path kRecorded = std::filesystem::path(__FILE__).parent_path() / "recorded";

// Replays recorded/<name>.keys and checks its checkpoints against recorded/<name>.expected,
// or rewrites that file when re-recording. `watch` sees every frame.
replay::Replay ReplayAndCompare(const std::string& name, const replay::Watch& watch = nullptr) {
    const std::string keys = (kRecorded / (name + ".keys")).string();
    const std::string expectedPath = (kRecorded / (name + ".expected")).string();
    const replay::ParseResult parsed = replay::ReadScript(keys);
    EXPECT_EQ(parsed.error, "") << keys;
    if (!parsed.error.empty()) return {};
    const replay::Replay played = replay::Run(parsed.script, watch);
    if (replay::Rerecording()) {
        EXPECT_TRUE(replay::WriteExpected(expectedPath, name + ".keys", played.checkpoints)) << expectedPath;
        std::printf("SHOOTER_RERECORD=1: rewrote %s with %zu checkpoints after %d frames\n", expectedPath.c_str(),
                    played.checkpoints.size(), played.frames);
        return played;
    }
    bool found = false;
    const std::vector<std::string> expected = replay::ReadExpected(expectedPath, found);
    EXPECT_TRUE(found) << expectedPath << " is missing; run once with SHOOTER_RERECORD=1 to write it";
    if (found) {
        const std::string difference = replay::FirstDifference(expected, played.checkpoints);
        if (!difference.empty()) ADD_FAILURE() << name << ": " << difference;
    }
    return played;
}

// ---- the script reader ----

TEST(InputScript, ReadsSettingsAndEveryKindOfEvent) {
    std::istringstream text(
        "# a game\n"
        "period 25\n"
        "limit 900   # frames\n"
        "every 100\n"
        "\n"
        "2 down Enter\n"
        "4 up 13\n"
        "4 down shift\n"
        "9 mouse 120 300\n"
        "9 lbutton down\n"
        "10 rbutton up\n"
        "500 stage 6\n"
        "800 checkpoint\n"
        "900 close\n");
    const replay::ParseResult r = replay::ParseScript(text);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.script.framePeriod, 25u);
    EXPECT_EQ(r.script.frameLimit, 900);
    EXPECT_EQ(r.script.checkpointEvery, 100);
    using K = replay::EventKind;
    struct Want {
        int frame;
        K kind;
        int a, b;
    };
    const Want want[] = {{2, K::KeyDown, 13, 0},     {4, K::KeyUp, 13, 0},       {4, K::KeyDown, 16, 0},
                         {9, K::MouseMove, 120, 300}, {9, K::LButtonDown, 0, 0},  {10, K::RButtonUp, 0, 0},
                         {500, K::EnterStage, 6, 0}, {800, K::Checkpoint, 0, 0}, {900, K::Close, 0, 0}};
    ASSERT_EQ(r.script.events.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        const replay::Event& e = r.script.events[i];
        EXPECT_EQ(e.frame, want[i].frame) << "event " << i;
        EXPECT_EQ(e.kind, want[i].kind) << "event " << i;
        EXPECT_EQ(e.a, want[i].a) << "event " << i;
        EXPECT_EQ(e.b, want[i].b) << "event " << i;
    }
}

TEST(InputScript, KeyNamesAndCodes) {
    struct Case {
        const char* word;
        int code;
    };
    const Case cases[] = {{"Enter", 13}, {"RETURN", 13}, {"esc", 27},   {"Space", 32}, {"Shift", 16},
                          {"ctrl", 17},  {"Left", 37},   {"up", 38},    {"Right", 39}, {"down", 40},
                          {"O", 79},     {"t", 84},      {"79", 79},    {"0", 0},      {"255", 255},
                          {"256", -1},   {"F1", -1},     {"12a", -1},   {"", -1},      {"Enterprise", -1}};
    for (const Case& c : cases) EXPECT_EQ(replay::KeyCode(c.word), c.code) << c.word;
}

TEST(InputScript, ReportsTheFirstBadLineByNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 down Enter\n1 press Enter\n", "line 2: unknown event \"press\""},
        {"1 down Kettle\n", "line 1: unknown key \"Kettle\""},
        {"5 down A\n3 up A\n", "line 2: frame 3 comes after frame 5"},
        {"1 close\nperiod 20\n", "line 2: period must come before the events"},
        {"period 0\n", "line 1: period must lie between 1 and 100 milliseconds"},
        {"limit x\n", "line 1: limit wants one number"},
        {"# fine\nsoon close\n", "line 2: \"soon\" is neither a setting nor a frame number"},
        {"3 mouse 10\n", "line 1: mouse wants x and y"},
        {"3 lbutton sideways\n", "line 1: lbutton wants down or up"},
        {"3 stage 4\n", "line 1: stage wants a stage's scene number (2, 3 or 6)"},
        {"3 close now\n", "line 1: more words than the event takes"},
    };
    for (const Case& c : cases) {
        std::istringstream text(c.text);
        EXPECT_EQ(replay::ParseScript(text).error, c.error) << c.text;
    }
}

// ---- the comparison ----

TEST(Checkpoints, TheFirstDifferenceNamesItsCheckpointAndFields) {
    const std::vector<std::string> expected = {"frame=300 scene=2 score=10", "frame=600 scene=2 score=20",
                                               "frame=900 scene=3 score=30"};
    EXPECT_EQ(replay::FirstDifference(expected, expected), "");

    std::vector<std::string> replayed = expected;
    replayed[1] = "frame=600 scene=2 score=25";
    replayed[2] = "frame=900 scene=2 score=35";
    EXPECT_EQ(replay::FirstDifference(expected, replayed),
              "checkpoint 2 differs:\n  expected: frame=600 scene=2 score=20\n  replayed: frame=600 scene=2 score=25"
              "\n  fields: score 20 -> 25;\n  last agreeing: frame=300 scene=2 score=10");

    const std::vector<std::string> shorter(expected.begin(), expected.begin() + 2);
    EXPECT_EQ(replay::FirstDifference(expected, shorter),
              "the replay ended after 2 checkpoints; expected next: frame=900 scene=3 score=30");
    EXPECT_EQ(replay::FirstDifference(shorter, expected),
              "the replay made 1 more checkpoints than expected; first extra: frame=900 scene=3 score=30");
}

TEST(Checkpoints, AStateLineReadsTheGameGlobalsAndCountsEveryPool) {
    gScene = kSceneStage2;
    gStageClock = 12.5f;
    gScore = 4321;
    gHighScore = 9876;
    gEnergy = 77;
    gPlayerX = 100.25f;
    gPlayerY = 480.0f;
    gStage1Boss.hp = 1020.0f;
    gStage2Boss.hp = -3.5f;
    gStage3Boss.hp = 1000.0f;
    gBoss1Spiral1[0].active = 1;
    gBoss3CurvingShot6[49].active = 1;
    gBoss2Cluster16[3].active = 1;
    gSpreadShots[5].active = 1;
    gCurvingMissiles[199].active = 1;
    gEnemyAimedStreams[kEnemySlots - 1][kEnemyStreamShots - 1].active = 1;
    // No screen exists outside a game: its hash reads 0.
    EXPECT_EQ(replay::StateLine(42, "mark"),
              "frame=42 at=mark scene=3 clock=12.5 score=4321 high=9876 energy=77 player=100.25,480 boss1=1020 "
              "boss2=-3.5 boss3=1000 bossshots=3 playershots=2 enemyshots=1 pixels=0000000000000000");
}

TEST(Checkpoints, AWrittenExpectedFileReadsBackWithoutItsComment) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("replay_expected_" + std::to_string(::getpid()))).string();
    const std::vector<std::string> lines = {"frame=1 scene=1", "frame=2 scene=2"};
    ASSERT_TRUE(replay::WriteExpected(path, "x.keys", lines));
    bool found = false;
    EXPECT_EQ(replay::ReadExpected(path, found), lines);
    EXPECT_TRUE(found);
    std::filesystem::remove(path);
    replay::ReadExpected(path, found);
    EXPECT_FALSE(found);
}

// ---- the recordings ----

constexpr int kTitle = kSceneTitle, kStage1 = kSceneStage1, kStage2 = kSceneStage2, kStage3 = kSceneStage3,
              kEnding = kSceneEnding;

// A minute of stage 1, fired and moved all ways, and T back to the title.
TEST(RecordedGames, AMinuteOfStageOneAndBackToTheTitle) {
    int stageFrames = 0;
    float lastClock = 0.0f;
    int shotsSeen = 0;
    const replay::Replay r = ReplayAndCompare("stage1_minute", [&](int) {
        if (gScene != kStage1) return;
        ++stageFrames;
        lastClock = gStageClock;
        shotsSeen = std::max(shotsSeen, replay::ActivePlayerShots());
    });
    EXPECT_EQ(r.scenes, (std::vector<int>{kTitle, kStage1, kTitle}));
    EXPECT_FALSE(r.ranOut);
    EXPECT_EQ(r.result, 0);
    // A minute of game time at the stage's 20 clock units a second, the boss not yet come.
    EXPECT_GT(lastClock, 1150.0f);
    EXPECT_LT(lastClock, 1460.0f);
    EXPECT_GT(shotsSeen, 0);
    EXPECT_GT(stageFrames, 2950);   // 20 ms frames
}

// One stage's boss as a replay sees it, frame by frame: the highest stage clock and the
// lowest hit points while its stage ran, and whether damage stayed off. A boss that runs
// out its time-out is taken out with its hit points set to 0 when the clock reaches it.
struct BossWatch {
    int scene;
    const BossState* boss;
    float timeOut;
    float highestClock = 0.0f;
    float lowestHp = 1.0e9f;
    int frames = 0;
    int damageOn = 0;

    void Look() {
        if (gScene != scene) return;
        ++frames;
        damageOn += gNoDamage != 1;
        highestClock = std::max(highestClock, gStageClock);
        lowestHp = std::min(lowestHp, boss->hp);
    }
    // Shot down: its hit points went below zero before the clock reached the time-out.
    void ExpectShotDown() const {
        EXPECT_GT(frames, 0) << "scene " << scene;
        EXPECT_LT(lowestHp, 0.0f) << "scene " << scene;
        EXPECT_LT(highestClock, timeOut) << "scene " << scene;
        EXPECT_EQ(damageOn, 0) << "scene " << scene;   // O on the title holds all game
    }
};

BossWatch Stage1Boss() { return {kStage1, &gStage1Boss, 10000.0f}; }
BossWatch Stage2Boss() { return {kStage2, &gStage2Boss, 11000.0f}; }
BossWatch Stage3Boss() { return {kStage3, &gStage3Boss, 11000.0f}; }

// A whole game with no damage at 80 ms frames: the three stages, each boss shot down
// before its time-out, the ending, and the title again.
TEST(RecordedGames, AWholeGameThroughEveryStageBossAndTheEnding) {
    BossWatch bosses[] = {Stage1Boss(), Stage2Boss(), Stage3Boss()};
    int endingFrames = 0;
    const replay::Replay r = ReplayAndCompare("whole_game", [&](int) {
        if (gScene == kEnding) ++endingFrames;
        for (BossWatch& b : bosses) b.Look();
    });
    EXPECT_EQ(r.scenes, (std::vector<int>{kTitle, kStage1, kStage2, kStage3, kEnding, kTitle}));
    EXPECT_FALSE(r.ranOut);
    EXPECT_EQ(r.result, 0);
    for (const BossWatch& b : bosses) b.ExpectShotDown();
    // The whole ending ran: its clock reached the return to the title.
    EXPECT_GT(endingFrames, 1101 / 18 * 1000 / 80);
}

// The last stage entered straight from the new game's first frame, at the real 16 ms
// frames: its boss shot down and the ending begun.
TEST(RecordedGames, TheLastStageAndItsBossAtTheRealFrameTime) {
    BossWatch boss = Stage3Boss();
    int stage1Frames = 0;
    const replay::Replay r = ReplayAndCompare("stage3_boss", [&](int) {
        stage1Frames += gScene == kStage1;
        boss.Look();
    });
    EXPECT_EQ(r.scenes, (std::vector<int>{kTitle, kStage1, kStage3, kEnding}));
    EXPECT_EQ(stage1Frames, 1);
    EXPECT_FALSE(r.ranOut);
    boss.ExpectShotDown();
}

}  // namespace
