// The bosses' attack timetables: which rows run at a clock value, the clock and its
// wrap, and the boss attacking in play once the first hits bring it below its limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/shell.h"
#include "game/attack_timetables.h"
#include "game/game.h"
#include "pools/kinds.h"
#include "tests/game/support/between_frames.h"
#include "tests/game/support/game_run.h"

using game_run::BetweenFrames;
using game_run::GameRun;

namespace {

// The row numbers (counted from 1, the hit-point bands after the clock rows) that run.
std::vector<int> RowsAt(int stage, int t, float hp) {
    // Stages are counted from 1, so stage 1 reads kTimetables[0] and stage 3 reads kTimetables[2].
    const Timetable& table = kTimetables[stage - 1];
    std::vector<int> rows;
    // One counter runs through both lists, so the first hit-point band is numbered one past the
    // last clock row, and the numbers come out in ascending order.
    int number = 0;
    for (const TimetableRow& row : table.clockRows) {
        ++number;
        // The clock is tested as a float through the same RowHolds as the bands, so clock rows and
        // hit-point bands share one window check.
        if (RowHolds(row, static_cast<float>(t))) rows.push_back(number);
    }
    for (const TimetableRow& row : table.hpBands) {
        ++number;
        if (RowHolds(row, hp)) rows.push_back(number);
    }
    return rows;
}

// The level and the two game modes are globals the rows read, so each case carries them along with
// the clock value t and the hit points.
struct RowsCase {
    const char* name;
    int stage;
    int level, gameMode, subMode;
    int t;
    float hp;
    // Expected row numbers must be listed in ascending order, because RowsAt pushes them in that
    // order and vector equality compares position by position.
    std::vector<int> rows;
};

// Lets a failing case print as its name instead of as the raw bytes of the struct.
void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class TimetableRows : public ::testing::TestWithParam<RowsCase> {};

// The globals are set before RowsAt runs, so the windows see this case's level and modes. For
// example, at t = 200 on stage 1, sub mode 1 adds row 13 to the rows {1, 7, 12, 14} that sub mode
// 0 gives.
TEST_P(TimetableRows, RunTheRowsWhoseWindowsHold) {
    const RowsCase c = GetParam();
    gLevel = c.level;
    gGameMode = c.gameMode;
    gGameSubMode = c.subMode;
    EXPECT_EQ(RowsAt(c.stage, c.t, c.hp), c.rows);
}

// Each case's name becomes the test's suffix, so the names must be unique and valid identifiers.
// The stage 3 cluster cases show a band depending on the game mode: at 750 hit points, game mode 1
// runs nothing and game mode 2 runs row 39.
INSTANTIATE_TEST_SUITE_P(
    Timetables, TimetableRows,
    ::testing::Values(
        RowsCase{"Stage1EndOfCycle", 1, 1, 1, 0, 4300, 500, {8, 9}},
        RowsCase{"Stage1FirstFrame", 1, 1, 1, 0, 1, 500, {1, 7}},
        RowsCase{"Stage1At3600", 1, 1, 1, 0, 3600, 500, {5, 6, 8, 9}},
        RowsCase{"Stage1At600", 1, 1, 1, 0, 600, 500, {2, 7, 18, 19, 20}},
        RowsCase{"Stage1At200", 1, 1, 1, 0, 200, 500, {1, 7, 12, 14}},
        RowsCase{"Stage1At200SubMode1", 1, 1, 1, 1, 200, 500, {1, 7, 12, 13, 14}},
        RowsCase{"Stage1At100Level2", 1, 2, 1, 0, 100, 500, {1, 7, 10, 11}},
        RowsCase{"Stage1At450GameMode2", 1, 1, 2, 0, 450, 500, {7, 15, 16, 17}},
        RowsCase{"Stage2At250", 2, 1, 1, 0, 250, 500, {1, 2}},
        RowsCase{"Stage2At700", 2, 1, 1, 0, 700, 500, {7, 9, 11, 12}},
        RowsCase{"Stage2At2300", 2, 1, 1, 0, 2300, 500, {18}},
        RowsCase{"Stage2At2300Level3", 2, 3, 1, 0, 2300, 500, {18, 23, 24, 25}},
        RowsCase{"Stage2FirstFrame", 2, 1, 1, 0, 1, 500, {30}},
        RowsCase{"Stage3FirstFrame", 3, 1, 1, 0, 1, 500, {}},
        RowsCase{"Stage3At500", 3, 1, 1, 0, 500, 500, {7, 8, 11, 13, 14}},
        RowsCase{"Stage3At550", 3, 1, 1, 0, 550, 500, {14, 15}},
        RowsCase{"Stage3At1200", 3, 1, 1, 0, 1200, 500, {18, 19, 20, 21}},
        RowsCase{"Stage3At1250", 3, 1, 1, 0, 1250, 500, {21, 22}},
        RowsCase{"Stage3EndOfCycle", 3, 1, 1, 0, 4900, 500, {38}},
        RowsCase{"Stage3At350SubMode1", 3, 1, 1, 1, 350, 500, {7, 9, 10}},
        RowsCase{"Stage3ClusterBandInPlay", 3, 1, 1, 0, 10, 750, {}},
        RowsCase{"Stage3ClusterBandGameMode2", 3, 1, 2, 0, 10, 750, {39}},
        RowsCase{"Stage3LastClusterBand", 3, 1, 2, 0, 10, 60, {41}}),
    [](const auto& info) { return std::string(info.param.name); });

// The second cluster volley launches the eighth cluster twice.
TEST(Timetables, Stage3ClusterVolleyHasTenLaunches) {
    // In stage 3's first hit-point band, calls 8 and 9 (indices 7 and 8) are the same launcher,
    // which gives ten calls.
    EXPECT_EQ(kTimetables[2].hpBands[0].calls.size(), 10u);
    EXPECT_EQ(kTimetables[2].hpBands[0].calls[7], kTimetables[2].hpBands[0].calls[8]);
}

struct WrapCase {
    int stage;
    int level;
    int before, after;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << "stage " << c.stage << " level " << c.level << " clock " << c.before;
}

class TimetableClock : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TimetableClock, AdvancesByOneAndWrapsAtTheEndOfItsCycle) {
    const WrapCase c = GetParam();
    BetweenFrames([&] {
        ResetObjectPools();
        gLevel = c.level;
        gGameMode = 1;
        gGameSubMode = 0;
        // The two arrays run in parallel, so the case's stage picks its clock and its runner at
        // the same index.
        int* clocks[] = {&gStage1AttackClock, &gStage2AttackClock, &gStage3AttackClock};
        void (*const runs[])() = {RunStage1AttackTimetable, RunStage2AttackTimetable, RunStage3AttackTimetable};
        *clocks[c.stage - 1] = c.before;
        runs[c.stage - 1]();
        EXPECT_EQ(*clocks[c.stage - 1], c.after);
    });
}

// On stage 2 the wrap depends on the level: levels 1 and 2 wrap from 2299 to 0, level 3 goes on to
// 2300 and wraps from 3709, and level 0 at 5000 simply counts up to 5001.
INSTANTIATE_TEST_SUITE_P(Timetables, TimetableClock,
                         ::testing::Values(WrapCase{1, 1, 4298, 4299}, WrapCase{1, 1, 4299, 0},
                                           WrapCase{2, 1, 2299, 0}, WrapCase{2, 2, 2299, 0},
                                           WrapCase{2, 3, 2299, 2300}, WrapCase{2, 3, 3709, 0},
                                           WrapCase{2, 0, 5000, 5001}, WrapCase{3, 1, 4898, 4899},
                                           WrapCase{3, 1, 4899, 0}));

// Live records in the pools of one boss's kinds (their names begin Boss1, Boss2 or Boss3).
int LiveShotsOfBoss(int boss) {
    int live = 0;
// SHOOTER_KINDS expands this once per kind. #name[4] is the fifth character of the kind's name, so
// Boss2AimedStream4 yields '2' and its pool counts toward boss 2.
#define SHOOTER_COUNT_LIVE(number, name, record, size) \
    if (#name[4] - '0' == boss)                      \
        for (const record& r : g##name) live += r.active != 0 ? 1 : 0;
    SHOOTER_KINDS(SHOOTER_COUNT_LIVE)
#undef SHOOTER_COUNT_LIVE
    return live;
}

// clock points to the stage's attack clock, and clockInWindow is the stage clock value put in on
// frame 5.
struct PlayCase {
    int scene;
    BossState* boss;
    int* clock;
    float clockInWindow;
    float hp;
    bool attacks;
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << "scene " << c.scene << " hp " << c.hp; }

class BossAttacks : public ::testing::TestWithParam<PlayCase> {};

// Below its limit the boss fires from its attack clock, one step a frame; at or above it,
// nothing is fired and the clock stands.
TEST_P(BossAttacks, FireOnlyOnceTheHitPointsAreBelowTheLimit) {
    const PlayCase c = GetParam();
    constexpr int kFrames = 400;
    GameRun run;
    // Any scene other than stages 1 and 2 counts as boss 3.
    const int boss = c.scene == kSceneStage1 ? 1 : c.scene == kSceneStage2 ? 2 : 3;
    int start = -1;
    run.Play([&](GameRun& r, int frame) {
        if (frame == 2) r.Press(13);
        if (frame == 3) game_run::EnterStage(c.scene);
        if (frame == 5) {
            ASSERT_EQ(gScene, c.scene);
            gStageClock = c.clockInWindow;
            c.boss->hp = c.hp;
            c.boss->scriptTime = 140.0f;   // the boss has come down to its home
            start = frame;
            // Pools must be empty at the start, so that any live shot found later was fired during
            // the counted frames.
            EXPECT_EQ(LiveShotsOfBoss(boss), 0);
        }
        if (start >= 0 && frame == start + kFrames) {
            // After 400 frames the clock reads 400 only if it advanced on every one of them, and 0
            // if it never moved.
            EXPECT_EQ(*c.clock, c.attacks ? kFrames : 0);
            if (c.attacks) EXPECT_GT(LiveShotsOfBoss(boss), 0);
            else EXPECT_EQ(LiveShotsOfBoss(boss), 0);
            r.Close();
        }
        // Hits must not end the fight here: the boss stays where it was put.
        if (start >= 0) c.boss->hp = c.hp;
    });
}

// Each pair sits one hit point below and exactly at its stage's limit: 1009 and 1010, 979 and 980,
// 779 and 780.
INSTANTIATE_TEST_SUITE_P(
    Timetables, BossAttacks,
    ::testing::Values(PlayCase{kSceneStage1, &gStage1Boss, &gStage1AttackClock, 1500, 1009, true},
                      PlayCase{kSceneStage1, &gStage1Boss, &gStage1AttackClock, 1500, 1010, false},
                      PlayCase{kSceneStage2, &gStage2Boss, &gStage2AttackClock, 400, 979, true},
                      PlayCase{kSceneStage2, &gStage2Boss, &gStage2AttackClock, 400, 980, false},
                      PlayCase{kSceneStage3, &gStage3Boss, &gStage3AttackClock, 20, 779, true},
                      PlayCase{kSceneStage3, &gStage3Boss, &gStage3AttackClock, 20, 780, false}));

}  // namespace
