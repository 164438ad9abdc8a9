// Shot chain schedulers and emitters. All cycles of a pool move together: they
// count 1 to 199, then wrap to 10, so record i leaves when they reach 10 (i + 1);
// record 19 never leaves.
#include "attacks/shot_chains.h"

#include <span>

#include "attacks/group_schedule.h"
#include "game/game.h"
#include "pools/kinds.h"

namespace {

constexpr int kChainWrap = 200;
constexpr int kChainRestart = 10;
constexpr int kChainGap = 10;

struct ChainGun {
    std::span<FallingShot> pool;
    const BossState* boss;
    float dx, dy;   // start point from the boss
};

void EmitChainShot(const ChainGun& gun, int i, int first) {
    if (gun.pool[i].active != 0) return;
    gun.pool[i].active = 1;
    gun.pool[first].x = gun.boss->x + gun.dx;
    gun.pool[first].y = gun.boss->y + gun.dy;
}

// Records 0 to 18 are groups of one; the last record is never emitted.
void ScheduleChain(const ChainGun& gun, void (*emit)(int i, int first)) {
    AdvanceCycles(gun.pool, kChainWrap, kChainRestart);
    const int groups = static_cast<int>(gun.pool.size()) - 1;
    EmitDueGroups(gun.pool, groups, 1, [](int g) { return kChainGap * (g + 1); }, emit);
}

#define SHOOTER_CHAIN_GUNS(G)             \
    G(Boss1ShotChain1, gStage1Boss, 0, 100)   \
    G(Boss1ShotChain2, gStage1Boss, 290, 100) \
    G(Boss2ShotChain1, gStage2Boss, 190, 126) \
    G(Boss2ShotChain2, gStage2Boss, 190, 150) \
    G(Boss2ShotChain3, gStage2Boss, 190, 150) \
    G(Boss2ShotChain4, gStage2Boss, 30, 66)   \
    G(Boss2ShotChain5, gStage2Boss, 30, 90)   \
    G(Boss2ShotChain6, gStage2Boss, 30, 90)   \
    G(Boss2ShotChain7, gStage2Boss, 410, 66)  \
    G(Boss2ShotChain8, gStage2Boss, 410, 90)  \
    G(Boss2ShotChain9, gStage2Boss, 410, 90)

#define SHOOTER_CHAIN_GUN_ROW(name, boss, dx, dy) const ChainGun k##name{g##name, &boss, dx, dy};
SHOOTER_CHAIN_GUNS(SHOOTER_CHAIN_GUN_ROW)
#undef SHOOTER_CHAIN_GUN_ROW

}  // namespace

#define SHOOTER_CHAIN_GUN_ENTRIES(name, ...)                                        \
    void Emit##name(int i, int first) { EmitChainShot(k##name, i, first); } \
    void Schedule##name() { ScheduleChain(k##name, Emit##name); }
SHOOTER_CHAIN_GUNS(SHOOTER_CHAIN_GUN_ENTRIES)
#undef SHOOTER_CHAIN_GUN_ENTRIES
