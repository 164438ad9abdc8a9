// Before editing: read DEVELOPERS.md at the repository root (rules for everyone working in this tree).
// The tables of the stage frames' calls. A part of the game joins the frames by
// adding one line here: `.updatePlayerShip = UpdatePlayerShip,` in the shared
// calls, `.moveBoss = MoveStage1Boss,` in its stage's calls, or the row
// `{kind::Boss1ShotChain1, UpdateBoss1ShotChain1, DrawBoss1ShotChain1},` for a
// kind. The order of the calls in a frame is the frames' own, not the tables'.
#include <initializer_list>

#include "game/stage_calls.h"
#include "game/hit_tests.h"
#include "game/player_ship.h"
#include "game/player_weapons.h"
#include "game/enemies.h"
#include "game/fragments.h"
#include "game/pickups.h"
#include "game/score_panel.h"
#include "pools/enemy_shots.h"

namespace {

struct KindRow {
    int kind;
    void (*update)();
    void (*draw)();
};

constexpr std::array<KindCalls, kind::kCount> ByKind(std::initializer_list<KindRow> rows) {
    std::array<KindCalls, kind::kCount> calls{};
    for (const KindRow& row : rows) calls[row.kind] = KindCalls{row.update, row.draw};
    return calls;
}

}  // namespace

const PlayCalls kPlayCalls{
    .drawSpiralShots = DrawSpiralShots,
    .updateSpiralShots = UpdateSpiralShots,
    .drawPlayerShots = DrawPlayerShots,
    .updateLaserColumns = UpdateLaserColumns,
    .fireForwardShots = FireForwardShots,
    .fireSpreadShots = FireSpreadShots,
    .updatePlayerShip = UpdatePlayerShip,
    .movePlayer = MovePlayer,
    .updateShotsAndHits = UpdateShotsAndHits,
    .moveEnemy = MoveEnemy,
    .drawEnemy = DrawEnemy,
    .spawnEnemy = SpawnEnemy,
    .spawnEnemyAimedShot = SpawnEnemyAimedShot,
    .spawnEnemyAimedStream = SpawnEnemyAimedStream,
    .updateEnemyAimedShot = UpdateEnemyAimedShot,
    .drawEnemyAimedShot = DrawEnemyAimedShot,
    .updateEnemyAimedStream = UpdateEnemyAimedStream,
    .drawEnemyAimedStream = DrawEnemyAimedStream,
    .updatePowerUpItem = UpdatePowerUpItem,
    .movePowerUpItem = MovePowerUpItem,
    .spawnPowerUpItem = SpawnPowerUpItem,
    .drawDroppedCoin = DrawDroppedCoin,
    .moveDroppedCoin = MoveDroppedCoin,
    .drawScorePanel = DrawScorePanel,
    .showContinuePrompt = ShowContinuePrompt,
    .runContinueCheck = RunContinueCheck,
    .checkGameOver = CheckGameOver,
};

const StageCalls kStageCalls[3] = {
    {   // stage 1
        .drawCoins = DrawStage1Coins,
        .moveCoins = MoveStage1Coins,
        .drawFragmentsA = DrawStage1BossFragmentsA,
        .moveFragmentsA = MoveStage1BossFragmentsA,
        .drawFragmentsB = DrawStage1BossFragmentsB,
        .moveFragmentsB = MoveStage1BossFragmentsB,
        .drawFragmentsC = DrawStage1BossFragmentsC,
        .moveFragmentsC = MoveStage1BossFragmentsC,
    },
    {   // stage 2
        .drawCoins = DrawStage2Coins,
        .moveCoins = MoveStage2Coins,
        .drawFragmentsA = DrawStage2BossFragmentsA,
        .moveFragmentsA = MoveStage2BossFragmentsA,
        .drawFragmentsB = DrawStage2BossFragmentsB,
        .moveFragmentsB = MoveStage2BossFragmentsB,
        .drawFragmentsC = DrawStage2BossFragmentsC,
        .moveFragmentsC = MoveStage2BossFragmentsC,
    },
    {   // stage 3
        .drawCoins = DrawStage3Coins,
        .moveCoins = MoveStage3Coins,
        .drawFragmentsA = DrawStage3BossFragmentsA,
        .moveFragmentsA = MoveStage3BossFragmentsA,
        .drawFragmentsB = DrawStage3BossFragmentsB,
        .moveFragmentsB = MoveStage3BossFragmentsB,
        .drawFragmentsC = DrawStage3BossFragmentsC,
        .moveFragmentsC = MoveStage3BossFragmentsC,
    },
};

const std::array<KindCalls, kind::kCount> kKindCalls = ByKind({});
