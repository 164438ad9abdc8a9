// The tables of the stage frames' calls. A part of the game joins the frames by
// adding one line here: `.updatePlayerShip = UpdatePlayerShip,` in the shared
// calls, `.moveBoss = MoveStage1Boss,` in its stage's calls, or the row
// `{kind::Boss1ShotChain1, UpdateBoss1ShotChain1, DrawBoss1ShotChain1},` for a
// kind. The order of the calls in a frame is the frames' own, not the tables'.
#include <cstddef>

#include "game/stage_calls.h"
#include "pools/aimed_streams.h"
#include "pools/curl_bursts.h"
#include "pools/curving_shots.h"
#include "pools/falling_volleys.h"
#include "pools/aimed_fans.h"
#include "pools/clusters.h"
#include "pools/shot_chains.h"
#include "pools/spirals.h"
#include "pools/sweep_volleys.h"
#include "game/enemies.h"
#include "game/fragments.h"
#include "game/pickups.h"
#include "game/score_panel.h"
#include "pools/enemy_shots.h"
#include "game/hit_tests.h"
#include "game/player_ship.h"
#include "game/player_weapons.h"
#include "game/bosses.h"
#include "game/attack_timetables.h"

namespace {

// The calls are references, so a row cannot leave its update or its draw out (nullptr does not bind).
struct KindRow {
    // Kind values run 0..kind::kCount-1, and EachKindOnce checks that range at compile time.
    int kind;
    // A function reference binds only to a function of exactly type void(). A function with
    // parameters does not bind even when each parameter has a default, because the default is not
    // part of the type. So every update and draw listed in the rows must take no arguments.
    void (&update)();
    void (&draw)();
};

// True when every kind has exactly one row.
template <size_t N>
constexpr bool EachKindOnce(const KindRow (&rows)[N]) {
    // seen starts zeroed and counts the rows of each kind. The function is constexpr, so the
    // static_assert below runs the whole check in the compiler and costs nothing at run time.
    std::array<int, kind::kCount> seen{};
    for (const KindRow& row : rows) {
        // A kind outside 0..kCount-1 returns false before it could be used to index seen.
        if (row.kind < 0 || row.kind >= kind::kCount) return false;
        ++seen[row.kind];
    }
    // A kind with no row (count 0) or with more than one (count 2 or more) fails alike.
    for (int n : seen)
        if (n != 1) return false;
    return true;
}

// Builds the table indexed by kind from rows listed in any order. An entry that no row names stays
// value-initialised; the uniqueness check rules that out for kKindRows.
template <size_t N>
constexpr std::array<KindCalls, kind::kCount> ByKind(const KindRow (&rows)[N]) {
    std::array<KindCalls, kind::kCount> calls{};
    // Taking the address of a reference member gives the address of the function it is bound to.
    // The table therefore holds pointers to the functions themselves, not into the rows. If two
    // rows had the same kind, the later one would overwrite the earlier, which the check also
    // forbids.
    for (const KindRow& row : rows) calls[row.kind] = KindCalls{&row.update, &row.draw};
    return calls;
}

}  // namespace

// The calls shared by all three stages. Designated initialisers must follow the order in which
// PlayCalls declares its members, so a new line goes where its member is declared, not at the end.
// A member left out is initialised as from an empty initialiser.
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
    .emitStage1BossFragments = EmitStage1BossFragments,
    .emitStage2BossFragments = EmitStage2BossFragments,
    .emitStage3BossFragments = EmitStage3BossFragments,
    .emitDormantBossAFragments = EmitDormantBossAFragments,
    .emitDormantBossBFragments = EmitDormantBossBFragments,
};

// Entries 0, 1 and 2 are stages 1, 2 and 3. Every entry sets the same twelve members, and the
// entries differ only in the stage number of the functions they name, so a new stage member needs
// a line in all three.
const StageCalls kStageCalls[3] = {
    {   // stage 1
        .moveBoss = MoveStage1Boss,
        .drawBoss = DrawStage1Boss,
        .runBossDefeat = RunStage1BossDefeat,
        .runAttackTimetable = RunStage1AttackTimetable,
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
        .moveBoss = MoveStage2Boss,
        .drawBoss = DrawStage2Boss,
        .runBossDefeat = RunStage2BossDefeat,
        .runAttackTimetable = RunStage2AttackTimetable,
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
        .moveBoss = MoveStage3Boss,
        .drawBoss = DrawStage3Boss,
        .runBossDefeat = RunStage3BossDefeat,
        .runAttackTimetable = RunStage3AttackTimetable,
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

namespace {
// The order of the rows does not matter, because ByKind places each row by its kind value; that is
// why the rows can be grouped by pool type here instead of by kind number. Being constexpr lets
// both EachKindOnce and ByKind read the array during compilation. Each row names its kind once and
// its two functions once; a row whose kind does not match its functions still compiles, since only
// the kind values are checked.
constexpr KindRow kKindRows[] = {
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
    {kind::Boss1AimedStream1, UpdateBoss1AimedStream1, DrawBoss1AimedStream1},
    {kind::Boss1AimedStream2, UpdateBoss1AimedStream2, DrawBoss1AimedStream2},
    {kind::Boss1AimedStream3, UpdateBoss1AimedStream3, DrawBoss1AimedStream3},
    {kind::Boss1AimedStream4, UpdateBoss1AimedStream4, DrawBoss1AimedStream4},
    {kind::Boss1AimedStream5, UpdateBoss1AimedStream5, DrawBoss1AimedStream5},
    {kind::Boss1AimedStream6, UpdateBoss1AimedStream6, DrawBoss1AimedStream6},
    {kind::Boss1AimedStream7, UpdateBoss1AimedStream7, DrawBoss1AimedStream7},
    {kind::Boss1AimedStream8, UpdateBoss1AimedStream8, DrawBoss1AimedStream8},
    {kind::Boss1AimedStream9, UpdateBoss1AimedStream9, DrawBoss1AimedStream9},
    {kind::Boss1AimedStream10, UpdateBoss1AimedStream10, DrawBoss1AimedStream10},
    {kind::Boss2AimedStream1, UpdateBoss2AimedStream1, DrawBoss2AimedStream1},
    {kind::Boss2AimedStream2, UpdateBoss2AimedStream2, DrawBoss2AimedStream2},
    {kind::Boss2AimedStream3, UpdateBoss2AimedStream3, DrawBoss2AimedStream3},
    {kind::Boss2AimedStream4, UpdateBoss2AimedStream4, DrawBoss2AimedStream4},
    {kind::Boss2AimedStream5, UpdateBoss2AimedStream5, DrawBoss2AimedStream5},
    {kind::Boss2AimedStream6, UpdateBoss2AimedStream6, DrawBoss2AimedStream6},
    {kind::Boss2AimedStream7, UpdateBoss2AimedStream7, DrawBoss2AimedStream7},
    {kind::Boss2AimedStream8, UpdateBoss2AimedStream8, DrawBoss2AimedStream8},
    {kind::Boss2AimedStream9, UpdateBoss2AimedStream9, DrawBoss2AimedStream9},
    {kind::Boss2AimedStream10, UpdateBoss2AimedStream10, DrawBoss2AimedStream10},
    {kind::Boss2AimedStream11, UpdateBoss2AimedStream11, DrawBoss2AimedStream11},
    {kind::Boss2AimedStream12, UpdateBoss2AimedStream12, DrawBoss2AimedStream12},
    {kind::Boss3AimedStream1, UpdateBoss3AimedStream1, DrawBoss3AimedStream1},
    {kind::Boss3AimedStream2, UpdateBoss3AimedStream2, DrawBoss3AimedStream2},
    {kind::Boss3AimedStream3, UpdateBoss3AimedStream3, DrawBoss3AimedStream3},
    {kind::Boss3AimedStream4, UpdateBoss3AimedStream4, DrawBoss3AimedStream4},
    {kind::Boss3AimedStream5, UpdateBoss3AimedStream5, DrawBoss3AimedStream5},
    {kind::Boss3AimedStream6, UpdateBoss3AimedStream6, DrawBoss3AimedStream6},
    {kind::Boss3AimedStream7, UpdateBoss3AimedStream7, DrawBoss3AimedStream7},
    {kind::Boss3AimedStream8, UpdateBoss3AimedStream8, DrawBoss3AimedStream8},
    {kind::Boss3AimedStream9, UpdateBoss3AimedStream9, DrawBoss3AimedStream9},
    {kind::Boss3AimedStream10, UpdateBoss3AimedStream10, DrawBoss3AimedStream10},
    {kind::Boss3AimedStream11, UpdateBoss3AimedStream11, DrawBoss3AimedStream11},
    {kind::Boss3AimedStream12, UpdateBoss3AimedStream12, DrawBoss3AimedStream12},
    {kind::Boss3AimedStream13, UpdateBoss3AimedStream13, DrawBoss3AimedStream13},
    {kind::Boss3AimedStream14, UpdateBoss3AimedStream14, DrawBoss3AimedStream14},
    {kind::Boss3AimedStream15, UpdateBoss3AimedStream15, DrawBoss3AimedStream15},
    {kind::Boss3AimedStream16, UpdateBoss3AimedStream16, DrawBoss3AimedStream16},
    {kind::Boss3AimedStream17, UpdateBoss3AimedStream17, DrawBoss3AimedStream17},
    {kind::Boss3AimedStream18, UpdateBoss3AimedStream18, DrawBoss3AimedStream18},
    {kind::Boss3AimedStream19, UpdateBoss3AimedStream19, DrawBoss3AimedStream19},
    {kind::Boss3AimedStream20, UpdateBoss3AimedStream20, DrawBoss3AimedStream20},
    {kind::Boss3AimedStream21, UpdateBoss3AimedStream21, DrawBoss3AimedStream21},
    {kind::Boss3AimedStream22, UpdateBoss3AimedStream22, DrawBoss3AimedStream22},
    {kind::Boss3AimedStream23, UpdateBoss3AimedStream23, DrawBoss3AimedStream23},
    {kind::Boss3AimedStream24, UpdateBoss3AimedStream24, DrawBoss3AimedStream24},
    {kind::Boss3AimedStream25, UpdateBoss3AimedStream25, DrawBoss3AimedStream25},
    {kind::Boss3AimedStream26, UpdateBoss3AimedStream26, DrawBoss3AimedStream26},
    {kind::Boss3AimedStream27, UpdateBoss3AimedStream27, DrawBoss3AimedStream27},
    {kind::Boss3AimedStream28, UpdateBoss3AimedStream28, DrawBoss3AimedStream28},
    {kind::Boss3AimedStream29, UpdateBoss3AimedStream29, DrawBoss3AimedStream29},
    {kind::Boss3AimedStream30, UpdateBoss3AimedStream30, DrawBoss3AimedStream30},
    {kind::Boss1ArcVolley1, UpdateBoss1ArcVolley1, DrawBoss1ArcVolley1},
    {kind::Boss1TwinVolley1, UpdateBoss1TwinVolley1, DrawBoss1TwinVolley1},
    {kind::Boss1TwinVolley2, UpdateBoss1TwinVolley2, DrawBoss1TwinVolley2},
    {kind::Boss1TwinVolley3, UpdateBoss1TwinVolley3, DrawBoss1TwinVolley3},
    {kind::Boss1TwinVolley4, UpdateBoss1TwinVolley4, DrawBoss1TwinVolley4},
    {kind::Boss2ArcVolley1, UpdateBoss2ArcVolley1, DrawBoss2ArcVolley1},
    {kind::Boss2ArcVolley2, UpdateBoss2ArcVolley2, DrawBoss2ArcVolley2},
    {kind::Boss2ArcVolley3, UpdateBoss2ArcVolley3, DrawBoss2ArcVolley3},
    {kind::Boss2ArcVolley4, UpdateBoss2ArcVolley4, DrawBoss2ArcVolley4},
    {kind::Boss2ArcVolley5, UpdateBoss2ArcVolley5, DrawBoss2ArcVolley5},
    {kind::Boss2ArcVolley6, UpdateBoss2ArcVolley6, DrawBoss2ArcVolley6},
    {kind::Boss2ArcVolley7, UpdateBoss2ArcVolley7, DrawBoss2ArcVolley7},
    {kind::Boss2ArcVolley8, UpdateBoss2ArcVolley8, DrawBoss2ArcVolley8},
    {kind::Boss2ArcVolley9, UpdateBoss2ArcVolley9, DrawBoss2ArcVolley9},
    {kind::Boss2ArcVolley10, UpdateBoss2ArcVolley10, DrawBoss2ArcVolley10},
    {kind::Boss2TwinVolley1, UpdateBoss2TwinVolley1, DrawBoss2TwinVolley1},
    {kind::Boss2TwinVolley2, UpdateBoss2TwinVolley2, DrawBoss2TwinVolley2},
    {kind::Boss2TwinVolley3, UpdateBoss2TwinVolley3, DrawBoss2TwinVolley3},
    {kind::Boss2TwinVolley4, UpdateBoss2TwinVolley4, DrawBoss2TwinVolley4},
    {kind::Boss2RowVolley1, UpdateBoss2RowVolley1, DrawBoss2RowVolley1},
    {kind::Boss2RowVolley2, UpdateBoss2RowVolley2, DrawBoss2RowVolley2},
    {kind::Boss3ArcVolley1, UpdateBoss3ArcVolley1, DrawBoss3ArcVolley1},
    {kind::Boss3ArcVolley2, UpdateBoss3ArcVolley2, DrawBoss3ArcVolley2},
    {kind::Boss3ArcVolley3, UpdateBoss3ArcVolley3, DrawBoss3ArcVolley3},
    {kind::Boss3ArcVolley4, UpdateBoss3ArcVolley4, DrawBoss3ArcVolley4},
    {kind::Boss3ArcVolley5, UpdateBoss3ArcVolley5, DrawBoss3ArcVolley5},
    {kind::Boss3ArcVolley6, UpdateBoss3ArcVolley6, DrawBoss3ArcVolley6},
    {kind::Boss3ArcVolley7, UpdateBoss3ArcVolley7, DrawBoss3ArcVolley7},
    {kind::Boss3TwinVolley1, UpdateBoss3TwinVolley1, DrawBoss3TwinVolley1},
    {kind::Boss3TwinVolley2, UpdateBoss3TwinVolley2, DrawBoss3TwinVolley2},
    {kind::Boss3TwinVolley3, UpdateBoss3TwinVolley3, DrawBoss3TwinVolley3},
    {kind::Boss3CurvingShot1, UpdateBoss3CurvingShot1, DrawBoss3CurvingShot1},
    {kind::Boss3CurvingShot2, UpdateBoss3CurvingShot2, DrawBoss3CurvingShot2},
    {kind::Boss3CurvingShot3, UpdateBoss3CurvingShot3, DrawBoss3CurvingShot3},
    {kind::Boss3CurvingShot4, UpdateBoss3CurvingShot4, DrawBoss3CurvingShot4},
    {kind::Boss3CurvingShot5, UpdateBoss3CurvingShot5, DrawBoss3CurvingShot5},
    {kind::Boss3CurvingShot6, UpdateBoss3CurvingShot6, DrawBoss3CurvingShot6},
    {kind::Boss3CurlBurst1, UpdateBoss3CurlBurst1, DrawBoss3CurlBurst1},
    {kind::Boss3CurlBurst2, UpdateBoss3CurlBurst2, DrawBoss3CurlBurst2},
    {kind::Boss3CurlBurst3, UpdateBoss3CurlBurst3, DrawBoss3CurlBurst3},
    {kind::Boss3CurlBurst4, UpdateBoss3CurlBurst4, DrawBoss3CurlBurst4},
    {kind::Boss2CurlBurst1, UpdateBoss2CurlBurst1, DrawBoss2CurlBurst1},
    {kind::Boss2CurlBurst2, UpdateBoss2CurlBurst2, DrawBoss2CurlBurst2},
};
}  // namespace

// The build stops with this message when a kind has no row, has two or more, or when a row names a
// value outside 0..kind::kCount-1. Adding a kind to the enumeration therefore forces a matching
// row here.
static_assert(EachKindOnce(kKindRows), "every kind needs exactly one row");

// Entry k holds the update pointer and then the draw pointer for kind k. The initialiser is a
// constant expression, so the table is constant-initialised and is complete before any dynamic
// initialisation runs.
const std::array<KindCalls, kind::kCount> kKindCalls = ByKind(kKindRows);
