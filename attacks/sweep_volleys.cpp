// Sweep volley schedulers and emitters. The cycles of a pool's 30 records move
// together from 0 to 799; group g (records 3g to 3g + 2) leaves at 60 (g + 1).
#include "attacks/sweep_volleys.h"

#include <span>

#include "attacks/group_schedule.h"
#include "game/game.h"
#include "pools/kinds.h"

namespace {

constexpr int kSweepPeriod = 800;
constexpr int kSweepGap = 60;
constexpr int kSweepGroups = 10;
constexpr int kSweepSlots = 3;
constexpr float kSlotHeights[kSweepSlots] = {90.0f, 113.0f, 120.0f};

// `side`: the start x from the boss's centre line (boss x + 210).
void EmitSweepShot(std::span<FallingShot> pool, float side, int i, int first) {
    if (pool[i].active != 0) return;
    pool[i].active = 1;
    pool[i].x = (gStage1Boss.x + 210.0f) + side;
    // Every launch of the group puts all three back at their slots' heights.
    for (int p = 0; p < kSweepSlots; ++p) pool[first + p].y = gStage1Boss.y + kSlotHeights[p];
}

void ScheduleSweep(std::span<FallingShot> pool, void (*emit)(int i, int first)) {
    AdvanceCycles(pool, kSweepPeriod, 0);
    EmitDueGroups(pool, kSweepGroups, kSweepSlots, [](int g) { return kSweepGap * (g + 1); }, emit);
}

}  // namespace

void EmitBoss1SweepVolley1(int i, int first) { EmitSweepShot(gBoss1SweepVolley1, -120.0f, i, first); }
void EmitBoss1SweepVolley2(int i, int first) { EmitSweepShot(gBoss1SweepVolley2, 120.0f, i, first); }
void ScheduleBoss1SweepVolley1() { ScheduleSweep(gBoss1SweepVolley1, EmitBoss1SweepVolley1); }
void ScheduleBoss1SweepVolley2() { ScheduleSweep(gBoss1SweepVolley2, EmitBoss1SweepVolley2); }
