// Before editing: read DEVELOPERS.md at the repository root (rules for everyone working in this tree).
// The tables of the stage frames' calls. A part of the game joins the frames by
// adding one line here: `.updatePlayerShip = UpdatePlayerShip,` in the shared
// calls, `.moveBoss = MoveStage1Boss,` in its stage's calls, or the row
// `{kind::Boss1ShotChain1, UpdateBoss1ShotChain1, DrawBoss1ShotChain1},` for a
// kind. The order of the calls in a frame is the frames' own, not the tables'.
#include <initializer_list>

#include "game/stage_calls.h"
#include "pools/aimed_fans.h"
#include "pools/clusters.h"
#include "pools/shot_chains.h"
#include "pools/spirals.h"
#include "pools/sweep_volleys.h"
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

const std::array<KindCalls, kind::kCount> kKindCalls = ByKind({
    {kind::Boss1ShotChain1, UpdateBoss1ShotChain1, DrawBoss1ShotChain1},
    {kind::Boss1ShotChain2, UpdateBoss1ShotChain2, DrawBoss1ShotChain2},
    {kind::Boss2ShotChain1, UpdateBoss2ShotChain1, DrawBoss2ShotChain1},
    {kind::Boss2ShotChain2, UpdateBoss2ShotChain2, DrawBoss2ShotChain2},
    {kind::Boss2ShotChain3, UpdateBoss2ShotChain3, DrawBoss2ShotChain3},
    {kind::Boss2ShotChain4, UpdateBoss2ShotChain4, DrawBoss2ShotChain4},
    {kind::Boss2ShotChain5, UpdateBoss2ShotChain5, DrawBoss2ShotChain5},
    {kind::Boss2ShotChain6, UpdateBoss2ShotChain6, DrawBoss2ShotChain6},
    {kind::Boss2ShotChain7, UpdateBoss2ShotChain7, DrawBoss2ShotChain7},
    {kind::Boss2ShotChain8, UpdateBoss2ShotChain8, DrawBoss2ShotChain8},
    {kind::Boss2ShotChain9, UpdateBoss2ShotChain9, DrawBoss2ShotChain9},
    {kind::Boss1AngledPool1, UpdateBoss1AngledPool1, DrawBoss1AngledPool1},
    {kind::Boss1AimedFan1, UpdateBoss1AimedFan1, DrawBoss1AimedFan1},
    {kind::Boss1AimedFan2, UpdateBoss1AimedFan2, DrawBoss1AimedFan2},
    {kind::Boss1AimedFan3, UpdateBoss1AimedFan3, DrawBoss1AimedFan3},
    {kind::Boss1AimedFan4, UpdateBoss1AimedFan4, DrawBoss1AimedFan4},
    {kind::Boss3AimedFan1, UpdateBoss3AimedFan1, DrawBoss3AimedFan1},
    {kind::Boss3AimedFan2, UpdateBoss3AimedFan2, DrawBoss3AimedFan2},
    {kind::Boss3AimedFan3, UpdateBoss3AimedFan3, DrawBoss3AimedFan3},
    {kind::Boss3AimedFan4, UpdateBoss3AimedFan4, DrawBoss3AimedFan4},
    {kind::Boss3AimedFan5, UpdateBoss3AimedFan5, DrawBoss3AimedFan5},
    {kind::Boss3AimedFan6, UpdateBoss3AimedFan6, DrawBoss3AimedFan6},
    {kind::Boss3AimedFan7, UpdateBoss3AimedFan7, DrawBoss3AimedFan7},
    {kind::Boss3AimedFan8, UpdateBoss3AimedFan8, DrawBoss3AimedFan8},
    {kind::Boss3AimedFan9, UpdateBoss3AimedFan9, DrawBoss3AimedFan9},
    {kind::Boss3AimedFan10, UpdateBoss3AimedFan10, DrawBoss3AimedFan10},
    {kind::Boss3AimedFan11, UpdateBoss3AimedFan11, DrawBoss3AimedFan11},
    {kind::Boss3AimedFan12, UpdateBoss3AimedFan12, DrawBoss3AimedFan12},
    {kind::Boss3AimedFan13, UpdateBoss3AimedFan13, DrawBoss3AimedFan13},
    {kind::Boss3AimedFan14, UpdateBoss3AimedFan14, DrawBoss3AimedFan14},
    {kind::Boss3AimedFan15, UpdateBoss3AimedFan15, DrawBoss3AimedFan15},
    {kind::Boss3AimedFan16, UpdateBoss3AimedFan16, DrawBoss3AimedFan16},
    {kind::Boss3AimedFan17, UpdateBoss3AimedFan17, DrawBoss3AimedFan17},
    {kind::Boss3AimedFan18, UpdateBoss3AimedFan18, DrawBoss3AimedFan18},
    {kind::Boss3AimedFan19, UpdateBoss3AimedFan19, DrawBoss3AimedFan19},
    {kind::Boss3AimedFan20, UpdateBoss3AimedFan20, DrawBoss3AimedFan20},
    {kind::Boss3AimedFan21, UpdateBoss3AimedFan21, DrawBoss3AimedFan21},
    {kind::Boss3AimedFan22, UpdateBoss3AimedFan22, DrawBoss3AimedFan22},
    {kind::Boss3AimedFan23, UpdateBoss3AimedFan23, DrawBoss3AimedFan23},
    {kind::Boss2AimedFan1, UpdateBoss2AimedFan1, DrawBoss2AimedFan1},
    {kind::Boss2AimedFan2, UpdateBoss2AimedFan2, DrawBoss2AimedFan2},
    {kind::Boss2AimedFan3, UpdateBoss2AimedFan3, DrawBoss2AimedFan3},
    {kind::Boss2AimedFan4, UpdateBoss2AimedFan4, DrawBoss2AimedFan4},
    {kind::Boss2AimedFan5, UpdateBoss2AimedFan5, DrawBoss2AimedFan5},
    {kind::Boss2AimedFan6, UpdateBoss2AimedFan6, DrawBoss2AimedFan6},
    {kind::Boss2AimedFan7, UpdateBoss2AimedFan7, DrawBoss2AimedFan7},
    {kind::Boss2BurstPool1, UpdateBoss2BurstPool1, DrawBoss2BurstPool1},
    {kind::Boss3AimedRing1, UpdateBoss3AimedRing1, DrawBoss3AimedRing1},
    {kind::Boss3AimedRing2, UpdateBoss3AimedRing2, DrawBoss3AimedRing2},
    {kind::Boss2AimedRing1, UpdateBoss2AimedRing1, DrawBoss2AimedRing1},
    {kind::Boss2AimedRing2, UpdateBoss2AimedRing2, DrawBoss2AimedRing2},
    {kind::Boss1FanPool1, UpdateBoss1FanPool1, DrawBoss1FanPool1},
    {kind::Boss1FanPool2, UpdateBoss1FanPool2, DrawBoss1FanPool2},
    {kind::Boss1FanPool3, UpdateBoss1FanPool3, DrawBoss1FanPool3},
    {kind::Boss1FanPool4, UpdateBoss1FanPool4, DrawBoss1FanPool4},
    {kind::Boss1FanPool5, UpdateBoss1FanPool5, DrawBoss1FanPool5},
    {kind::Boss1FanPool6, UpdateBoss1FanPool6, DrawBoss1FanPool6},
    {kind::Boss1Spiral1, UpdateBoss1Spiral1, DrawBoss1Spiral1},
    {kind::Boss1Spiral2, UpdateBoss1Spiral2, DrawBoss1Spiral2},
    {kind::Boss1Spiral3, UpdateBoss1Spiral3, DrawBoss1Spiral3},
    {kind::Boss1Spiral4, UpdateBoss1Spiral4, DrawBoss1Spiral4},
    {kind::Boss1Spiral5, UpdateBoss1Spiral5, DrawBoss1Spiral5},
    {kind::Boss1Spiral6, UpdateBoss1Spiral6, DrawBoss1Spiral6},
    {kind::Boss1SweepVolley1, UpdateBoss1SweepVolley1, DrawBoss1SweepVolley1},
    {kind::Boss1SweepVolley2, UpdateBoss1SweepVolley2, DrawBoss1SweepVolley2},
    {kind::Boss1Cluster1, UpdateBoss1Cluster1, DrawBoss1Cluster1},
    {kind::Boss1Cluster2, UpdateBoss1Cluster2, DrawBoss1Cluster2},
    {kind::Boss1Cluster3, UpdateBoss1Cluster3, DrawBoss1Cluster3},
    {kind::Boss2Cluster1, UpdateBoss2Cluster1, DrawBoss2Cluster1},
    {kind::Boss2Cluster2, UpdateBoss2Cluster2, DrawBoss2Cluster2},
    {kind::Boss2Cluster3, UpdateBoss2Cluster3, DrawBoss2Cluster3},
    {kind::Boss2Cluster4, UpdateBoss2Cluster4, DrawBoss2Cluster4},
    {kind::Boss2Cluster5, UpdateBoss2Cluster5, DrawBoss2Cluster5},
    {kind::Boss2Cluster6, UpdateBoss2Cluster6, DrawBoss2Cluster6},
    {kind::Boss2Cluster7, UpdateBoss2Cluster7, DrawBoss2Cluster7},
    {kind::Boss3Cluster1, UpdateBoss3Cluster1, DrawBoss3Cluster1},
    {kind::Boss3Cluster2, UpdateBoss3Cluster2, DrawBoss3Cluster2},
    {kind::Boss3Cluster3, UpdateBoss3Cluster3, DrawBoss3Cluster3},
    {kind::Boss3Cluster4, UpdateBoss3Cluster4, DrawBoss3Cluster4},
    {kind::Boss3Cluster5, UpdateBoss3Cluster5, DrawBoss3Cluster5},
    {kind::Boss3Cluster6, UpdateBoss3Cluster6, DrawBoss3Cluster6},
    {kind::Boss3Cluster7, UpdateBoss3Cluster7, DrawBoss3Cluster7},
    {kind::Boss3Cluster8, UpdateBoss3Cluster8, DrawBoss3Cluster8},
    {kind::Boss3Cluster9, UpdateBoss3Cluster9, DrawBoss3Cluster9},
    {kind::Boss2Cluster8, UpdateBoss2Cluster8, DrawBoss2Cluster8},
    {kind::Boss2Cluster9, UpdateBoss2Cluster9, DrawBoss2Cluster9},
    {kind::Boss2Cluster10, UpdateBoss2Cluster10, DrawBoss2Cluster10},
    {kind::Boss2Cluster11, UpdateBoss2Cluster11, DrawBoss2Cluster11},
    {kind::Boss2Cluster12, UpdateBoss2Cluster12, DrawBoss2Cluster12},
    {kind::Boss2Cluster13, UpdateBoss2Cluster13, DrawBoss2Cluster13},
    {kind::Boss2Cluster14, UpdateBoss2Cluster14, DrawBoss2Cluster14},
    {kind::Boss2Cluster15, UpdateBoss2Cluster15, DrawBoss2Cluster15},
    {kind::Boss2Cluster16, UpdateBoss2Cluster16, DrawBoss2Cluster16},
});
