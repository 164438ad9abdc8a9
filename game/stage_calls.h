#pragma once
// What the stage frames call in the rest of the game: the ship and its weapons,
// the enemies and their shots, the pick-ups, the bosses and their debris, the
// score panel and the bullet pools of every kind. Each table entry names one
// function; an entry left out is null and its call is skipped, so a part of the
// game joins the frames by adding its line to the table in stage_calls.cpp.
#include <array>

#include "pools/kinds.h"

// Calls shared by the three stages.
struct PlayCalls {
    void (*drawSpiralShots)(int unused) = nullptr;
    void (*updateSpiralShots)(int unused) = nullptr;
    void (*drawPlayerShots)() = nullptr;
    void (*updateLaserColumns)() = nullptr;
    void (*fireForwardShots)() = nullptr;
    void (*fireSpreadShots)() = nullptr;
    void (*updatePlayerShip)() = nullptr;
    void (*movePlayer)() = nullptr;
    void (*updateShotsAndHits)() = nullptr;
    void (*moveEnemy)(int slot, int pattern, int marginX, int marginY) = nullptr;
    void (*drawEnemy)(int slot, int body) = nullptr;
    void (*spawnEnemy)(int slot, int width, int height) = nullptr;
    void (*spawnEnemyAimedShot)(int slot) = nullptr;
    void (*spawnEnemyAimedStream)(int slot) = nullptr;
    void (*updateEnemyAimedShot)(int slot) = nullptr;
    void (*drawEnemyAimedShot)(int slot, int style) = nullptr;
    void (*updateEnemyAimedStream)(int group) = nullptr;
    void (*drawEnemyAimedStream)(int group, int style) = nullptr;
    void (*updatePowerUpItem)() = nullptr;
    void (*movePowerUpItem)() = nullptr;
    void (*spawnPowerUpItem)(int unused) = nullptr;
    void (*drawDroppedCoin)(int coin) = nullptr;
    void (*moveDroppedCoin)(int coin) = nullptr;
    void (*drawScorePanel)() = nullptr;
    void (*showContinuePrompt)() = nullptr;
    void (*runContinueCheck)() = nullptr;   // the whole work of a paused stage frame
    void (*checkGameOver)() = nullptr;
    // The bosses' debris emitters, called by the missile hit test on each boss hit.
    void (*emitStage1BossFragments)() = nullptr;
    void (*emitStage2BossFragments)() = nullptr;
    void (*emitStage3BossFragments)() = nullptr;
    void (*emitDormantBossAFragments)() = nullptr;
    void (*emitDormantBossBFragments)() = nullptr;
};

// Calls that differ by stage: the boss, its attack timetable, the stage coins and the debris.
struct StageCalls {
    void (*moveBoss)() = nullptr;
    void (*drawBoss)() = nullptr;
    void (*runBossDefeat)() = nullptr;
    void (*runAttackTimetable)() = nullptr;
    void (*drawCoins)() = nullptr;
    void (*moveCoins)() = nullptr;
    void (*drawFragmentsA)() = nullptr;
    void (*moveFragmentsA)() = nullptr;
    void (*drawFragmentsB)() = nullptr;
    void (*moveFragmentsB)() = nullptr;
    void (*drawFragmentsC)() = nullptr;
    void (*moveFragmentsC)() = nullptr;
};

// The update and the draw of one object kind.
struct KindCalls {
    void (*update)() = nullptr;
    void (*draw)() = nullptr;
};

extern const PlayCalls kPlayCalls;
extern const StageCalls kStageCalls[3];   // stages 1, 2 and 3 in play order
extern const std::array<KindCalls, kind::kCount> kKindCalls;   // by kind number

// Calls fn with the arguments when the table has it.
template <typename... Params, typename... Args>
void Call(void (*fn)(Params...), Args... args) {
    if (fn) fn(args...);
}
