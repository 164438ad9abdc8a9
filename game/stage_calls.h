#pragma once
// What the stage frames call in the rest of the game: the ship and its weapons,
// the enemies and their shots, the pick-ups, the bosses and their debris, the
// score panel and the bullet pools of every kind. Each table entry names one
// function, and a table with an entry left out does not compile: a part of the
// game joins the frames by adding its line to the table in stage_calls.cpp.
#include <array>
#include <cstddef>

#include "pools/kinds.h"

// One entry of the named tables. It has no default and takes no null, so a table
// that leaves an entry out, or sets it to nullptr, does not compile.
template <typename Signature>
struct RequiredCall;
template <typename... Params>
struct RequiredCall<void(Params...)> {
    void (*fn)(Params...);
    constexpr RequiredCall(void (*f)(Params...)) : fn(f) {}
    RequiredCall(std::nullptr_t) = delete;
};

// Calls shared by the three stages.
struct PlayCalls {
    RequiredCall<void(int unused)> drawSpiralShots;
    RequiredCall<void(int unused)> updateSpiralShots;
    RequiredCall<void()> drawPlayerShots;
    RequiredCall<void()> updateLaserColumns;
    RequiredCall<void()> fireForwardShots;
    RequiredCall<void()> fireSpreadShots;
    RequiredCall<void()> updatePlayerShip;
    RequiredCall<void()> movePlayer;
    RequiredCall<void()> updateShotsAndHits;
    RequiredCall<void(int slot, int pattern, int marginX, int marginY)> moveEnemy;
    RequiredCall<void(int slot, int body)> drawEnemy;
    RequiredCall<void(int slot, int width, int height)> spawnEnemy;
    RequiredCall<void(int slot)> spawnEnemyAimedShot;
    RequiredCall<void(int slot)> spawnEnemyAimedStream;
    RequiredCall<void(int slot)> updateEnemyAimedShot;
    RequiredCall<void(int slot, int style)> drawEnemyAimedShot;
    RequiredCall<void(int group)> updateEnemyAimedStream;
    RequiredCall<void(int group, int style)> drawEnemyAimedStream;
    RequiredCall<void()> updatePowerUpItem;
    RequiredCall<void()> movePowerUpItem;
    RequiredCall<void(int unused)> spawnPowerUpItem;
    RequiredCall<void(int coin)> drawDroppedCoin;
    RequiredCall<void(int coin)> moveDroppedCoin;
    RequiredCall<void()> drawScorePanel;
    RequiredCall<void()> showContinuePrompt;
    RequiredCall<void()> runContinueCheck;   // the whole work of a paused stage frame
    RequiredCall<void()> checkGameOver;
    // The bosses' debris emitters, called by the missile hit test on each boss hit.
    RequiredCall<void()> emitStage1BossFragments;
    RequiredCall<void()> emitStage2BossFragments;
    RequiredCall<void()> emitStage3BossFragments;
    RequiredCall<void()> emitDormantBossAFragments;
    RequiredCall<void()> emitDormantBossBFragments;
};

// Calls that differ by stage: the boss, its attack timetable, the stage coins and the debris.
struct StageCalls {
    RequiredCall<void()> moveBoss;
    RequiredCall<void()> drawBoss;
    RequiredCall<void()> runBossDefeat;
    RequiredCall<void()> runAttackTimetable;
    RequiredCall<void()> drawCoins;
    RequiredCall<void()> moveCoins;
    RequiredCall<void()> drawFragmentsA;
    RequiredCall<void()> moveFragmentsA;
    RequiredCall<void()> drawFragmentsB;
    RequiredCall<void()> moveFragmentsB;
    RequiredCall<void()> drawFragmentsC;
    RequiredCall<void()> moveFragmentsC;
};

// The update and the draw of one object kind.
struct KindCalls {
    void (*update)() = nullptr;
    void (*draw)() = nullptr;
};

extern const PlayCalls kPlayCalls;
extern const StageCalls kStageCalls[3];   // stages 1, 2 and 3 in play order
extern const std::array<KindCalls, kind::kCount> kKindCalls;   // by kind number; every kind has both

// Calls a table's function with the arguments.
template <typename... Params, typename... Args>
void Call(const RequiredCall<void(Params...)>& entry, Args... args) {
    entry.fn(args...);
}
template <typename... Params, typename... Args>
void Call(void (*fn)(Params...), Args... args) {
    fn(args...);
}
