// The stage frames' scripts: the pool order of the three stages and the boss windows
// with their time-out bands, through the real main loop.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/shell.h"
#include "game/game.h"
#include "game/stages.h"
#include "pools/kinds.h"
#include "tests/game/support/game_run.h"

using game_run::GameRun;

namespace {

constexpr int kEnter = 13;
constexpr int kEnterFrame = 2;

// The stage a kind belongs to, from its name: Boss1..., Boss2... or Boss3...
int StageOfKind(int kindNumber) {
    static const char* const kNames[kind::kCount] = {
#define SHOOTER_KIND_NAME(number, name, record, size) #name,
        SHOOTER_KINDS(SHOOTER_KIND_NAME)
#undef SHOOTER_KIND_NAME
    };
    return kNames[kindNumber][4] - '0';
}

TEST(StageScripts, EveryKindIsUpdatedAndDrawnByItsOwnStageOnce) {
    std::multiset<int> updated;
    const StageScript* scripts[] = {&kStage1Script, &kStage2Script, &kStage3Script};
    const int kinds[] = {39, 65, 84};
    const int repeats[] = {2, 5, 7};
    for (int s = 0; s < 3; ++s) {
        int pairs = 0;
        int again = 0;
        for (const PoolStep& p : scripts[s]->pools) {
            EXPECT_EQ(StageOfKind(p.kind), s + 1) << "kind " << p.kind;
            if (p.repeatOnly) {
                ++again;
            } else {
                ++pairs;
                updated.insert(p.kind);
            }
        }
        EXPECT_EQ(pairs, kinds[s]);
        EXPECT_EQ(again, repeats[s]);
    }
    EXPECT_EQ(updated.size(), static_cast<size_t>(kind::kCount));
    for (int k = 0; k < kind::kCount; ++k) EXPECT_EQ(updated.count(k), 1u) << "kind " << k;
}

// A boss window: the boss's hit points are taken by time inside the time-out band only.
struct BandCase {
    int scene;
    BossState* boss;
    float startHp;
    float clock;    // set before a frame; the frame adds less than one unit
    bool killed;    // whether that frame takes the hit points
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << "scene " << c.scene << " clock " << c.clock; }

class BossTimeOut : public ::testing::TestWithParam<BandCase> {};

TEST_P(BossTimeOut, TakesTheHitPointsOnlyInsideTheBand) {
    const BandCase c = GetParam();
    GameRun run;
    const int start = kEnterFrame + 1;
    run.Play([&](GameRun& r, int frame) {
        if (frame == kEnterFrame) r.Press(kEnter);
        if (frame == start) game_run::EnterStage(c.scene);
        if (frame == start + 3) {
            ASSERT_EQ(gScene, c.scene);
            ASSERT_EQ(c.boss->hp, c.startHp);
            gStageClock = c.clock;
        }
        if (frame == start + 4) {
            EXPECT_EQ(c.boss->hp, c.killed ? 0.0f : c.startHp);
            r.Close();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    StageFrame, BossTimeOut,
    ::testing::Values(BandCase{2, &gStage1Boss, 1020, 9990, false}, BandCase{2, &gStage1Boss, 1020, 10000, true},
                      BandCase{2, &gStage1Boss, 1020, 10098, true}, BandCase{2, &gStage1Boss, 1020, 10100, false},
                      BandCase{3, &gStage2Boss, 1000, 10990, false}, BandCase{3, &gStage2Boss, 1000, 11000, true},
                      BandCase{3, &gStage2Boss, 1000, 11098, true}, BandCase{3, &gStage2Boss, 1000, 11100, false},
                      BandCase{6, &gStage3Boss, 1000, 10990, false}, BandCase{6, &gStage3Boss, 1000, 11000, true},
                      BandCase{6, &gStage3Boss, 1000, 11098, true}, BandCase{6, &gStage3Boss, 1000, 11100, false}),
    [](const auto& info) {
        return "Scene" + std::to_string(info.param.scene) + "Clock" + std::to_string(static_cast<int>(info.param.clock));
    });

}  // namespace
