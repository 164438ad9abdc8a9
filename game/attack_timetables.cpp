// The three bosses' attack timetables as tables of clock windows. Each frame the
// clock moves on by one, every row whose window and condition hold makes its
// calls in order (several rows may hold at once), and the clock wraps at the end
// of its cycle.
#include "game/attack_timetables.h"

#include <limits>

#include "attacks/aimed_fans.h"
#include "attacks/aimed_streams.h"
#include "attacks/clusters.h"
#include "attacks/curl_bursts.h"
#include "attacks/curving_shots.h"
#include "attacks/falling_volleys.h"
#include "attacks/shot_chains.h"
#include "attacks/spirals.h"
#include "attacks/sweep_volleys.h"
#include "game/game.h"

namespace {

// Used as a window's start, negative infinity lets every clock value pass the lower bound, so the
// row holds from the first frame up to its end.
constexpr float kFromStart = -std::numeric_limits<float>::infinity();   // "t <= to" windows
using C = RowCondition;

// ---------------------------------------------------------------- stage 1

constexpr AttackCall kB1Fan4[] = {ScheduleBoss1AimedFan4};
// Each call list runs in array order whenever its row holds. One list may serve several rows; this
// one fires in four windows of the first boss's table.
constexpr AttackCall kB1Streams2And10[] = {LaunchBoss1AimedStream2, LaunchBoss1AimedStream10};
constexpr AttackCall kB1Streams3To8[] = {LaunchBoss1AimedStream3, LaunchBoss1AimedStream4, LaunchBoss1AimedStream5,
                                         LaunchBoss1AimedStream6, LaunchBoss1AimedStream7, LaunchBoss1AimedStream8};
constexpr AttackCall kB1Spirals3And4[] = {ScheduleBoss1Spiral3, ScheduleBoss1Spiral4};
constexpr AttackCall kB1Spirals1And2[] = {ScheduleBoss1Spiral1, ScheduleBoss1Spiral2};
constexpr AttackCall kB1Spirals5And6[] = {ScheduleBoss1Spiral5, ScheduleBoss1Spiral6};
constexpr AttackCall kB1Chains[] = {ScheduleBoss1ShotChain1, ScheduleBoss1ShotChain2};
constexpr AttackCall kB1Streams1And9[] = {LaunchBoss1AimedStream1, LaunchBoss1AimedStream9};
constexpr AttackCall kB1Fan3[] = {ScheduleBoss1AimedFan3};
constexpr AttackCall kB1Fan1[] = {ScheduleBoss1AimedFan1};
constexpr AttackCall kB1Fan2[] = {ScheduleBoss1AimedFan2};
constexpr AttackCall kB1Twins2And1[] = {ScheduleBoss1TwinVolley2, ScheduleBoss1TwinVolley1};
constexpr AttackCall kB1Twins3And4[] = {ScheduleBoss1TwinVolley3, ScheduleBoss1TwinVolley4};
// Runs both sweep volleys, then the same twin pair as kB1Twins2And1, in that order.
constexpr AttackCall kB1SweepsAndTwins[] = {ScheduleBoss1SweepVolley1, ScheduleBoss1SweepVolley2,
                                            ScheduleBoss1TwinVolley2, ScheduleBoss1TwinVolley1};
constexpr AttackCall kB1Arc[] = {ScheduleBoss1ArcVolley1};

// Rows run top to bottom each frame, so calls follow table order, not window start. Example, t =
// 100 at level 3 in game mode 2: Fan4 (to 200), Spirals3And4 (to 3000), Chains (20 to 280),
// Streams2And10 (100 to 170) and Streams1And9 (100 to 200) all run, in that order.
constexpr TimetableRow kStage1Rows[] = {
    {kFromStart, 200, C::Always, kB1Fan4},
    {600, 900, C::Always, kB1Fan4},
    {1400, 1900, C::Always, kB1Fan4},
    {2300, 2800, C::Always, kB1Streams2And10},
    {3300, 3600, C::Always, kB1Streams2And10},
    {3600, 4250, C::Always, kB1Streams3To8},
    {kFromStart, 3000, C::Always, kB1Spirals3And4},
    {1400, 4300, C::Always, kB1Spirals1And2},
    {2000, 4300, C::Always, kB1Spirals5And6},
    {20, 280, C::Level2Or3, kB1Chains},
    {100, 170, C::Always, kB1Streams2And10},
    {170, 200, C::Always, kB1Streams3To8},
    {100, 200, C::GameMode2OrSubMode1, kB1Streams1And9},
    {200, 300, C::Always, kB1Fan3},
    {250, 460, C::Always, kB1Fan1},
    {400, 580, C::Always, kB1Fan2},
    {400, 500, C::GameMode2OrSubMode1, kB1Streams1And9},
    {500, 600, C::Always, kB1Twins2And1},
    {600, 800, C::Always, kB1Twins3And4},
    {600, 720, C::Always, kB1Streams2And10},
    {720, 760, C::Always, kB1Streams3To8},
    {800, 900, C::Always, kB1SweepsAndTwins},
    {900, 1100, C::Always, kB1Arc},
    {1100, 1400, C::Always, kB1Streams3To8},
};

// ---------------------------------------------------------------- stage 2

constexpr AttackCall kB2Arcs9To8[] = {ScheduleBoss2ArcVolley9, ScheduleBoss2ArcVolley10, ScheduleBoss2ArcVolley7,
                                      ScheduleBoss2ArcVolley8};
constexpr AttackCall kB2Curls[] = {LaunchBoss2CurlBurst1, LaunchBoss2CurlBurst2};
constexpr AttackCall kB2Streams[] = {LaunchBoss2AimedStream4,  LaunchBoss2AimedStream5,  LaunchBoss2AimedStream6,
                                     LaunchBoss2AimedStream7,  LaunchBoss2AimedStream8,  LaunchBoss2AimedStream9,
                                     LaunchBoss2AimedStream10, LaunchBoss2AimedStream11, LaunchBoss2AimedStream12,
                                     LaunchBoss2AimedStream1,  LaunchBoss2AimedStream2,  LaunchBoss2AimedStream3};
constexpr AttackCall kB2Rings[] = {ScheduleBoss2AimedRing1, ScheduleBoss2AimedRing2};
constexpr AttackCall kB2Arc6[] = {ScheduleBoss2ArcVolley6};
constexpr AttackCall kB2Arcs7And8[] = {ScheduleBoss2ArcVolley7, ScheduleBoss2ArcVolley8};
constexpr AttackCall kB2Twins[] = {ScheduleBoss2TwinVolley4, ScheduleBoss2TwinVolley3};
constexpr AttackCall kB2Rows[] = {ScheduleBoss2RowVolley1, ScheduleBoss2RowVolley2};
constexpr AttackCall kB2Arcs9And10[] = {ScheduleBoss2ArcVolley9, ScheduleBoss2ArcVolley10};
constexpr AttackCall kB2Fans4And5[] = {ScheduleBoss2AimedFan4, ScheduleBoss2AimedFan5};
constexpr AttackCall kB2Fans6And7[] = {ScheduleBoss2AimedFan6, ScheduleBoss2AimedFan7};
constexpr AttackCall kB2Fan1[] = {ScheduleBoss2AimedFan1};
constexpr AttackCall kB2Fans2And3[] = {ScheduleBoss2AimedFan2, ScheduleBoss2AimedFan3};
constexpr AttackCall kB2Chain1[] = {ScheduleBoss2ShotChain1};
constexpr AttackCall kB2Chains2And3[] = {ScheduleBoss2ShotChain2, ScheduleBoss2ShotChain3};
constexpr AttackCall kB2Chains4And7[] = {ScheduleBoss2ShotChain4, ScheduleBoss2ShotChain7};
// Used only at level 3, in two windows: 1690 to 1950 and 1990 to 2700.
constexpr AttackCall kB2Chains5689[] = {ScheduleBoss2ShotChain5, ScheduleBoss2ShotChain6, ScheduleBoss2ShotChain8,
                                        ScheduleBoss2ShotChain9};
constexpr AttackCall kB2Chains471[] = {ScheduleBoss2ShotChain4, ScheduleBoss2ShotChain7, ScheduleBoss2ShotChain1};
constexpr AttackCall kB2Clusters[] = {LaunchBoss2Cluster8,  LaunchBoss2Cluster9,  LaunchBoss2Cluster10,
                                      LaunchBoss2Cluster11, LaunchBoss2Cluster12, LaunchBoss2Cluster13,
                                      LaunchBoss2Cluster14, LaunchBoss2Cluster15, LaunchBoss2Cluster16};

// At t from 1 to 30 only the last row, the cluster volley, holds, since every other window starts
// at 200 or later. The Level3 rows reach up to 3700, past the 2300 cycle of levels 1 and 2, so
// only the level-3 cycle lets the clock reach their later parts.
constexpr TimetableRow kStage2Rows[] = {
    {200, 250, C::Always, kB2Arcs9To8},
    {250, 400, C::Always, kB2Arcs9To8},
    {300, 500, C::Always, kB2Curls},
    {350, 380, C::Always, kB2Streams},
    {400, 500, C::Always, kB2Rings},
    {450, 500, C::Always, kB2Arc6},
    {500, 700, C::Always, kB2Arcs7And8},
    {480, 580, C::Always, kB2Twins},
    {580, 700, C::Always, kB2Rows},
    {800, 900, C::Always, kB2Streams},
    {700, 900, C::Always, kB2Curls},
    {700, 1000, C::Always, kB2Arcs7And8},
    {750, 1100, C::Always, kB2Arcs9And10},
    {1050, 1300, C::Always, kB2Rows},
    {1320, 1500, C::Always, kB2Fans4And5},
    {1520, 1800, C::Always, kB2Fans6And7},
    {1820, 2000, C::Always, kB2Fan1},
    {2020, 2300, C::Always, kB2Fans2And3},
    {1320, 1600, C::Level3, kB2Chain1},
    {1380, 1650, C::Level3, kB2Chains2And3},
    {1660, 1900, C::Level3, kB2Chains4And7},
    {1690, 1950, C::Level3, kB2Chains5689},
    {1960, 2700, C::Level3, kB2Chains2And3},
    {1990, 2700, C::Level3, kB2Chains5689},
    {2300, 2700, C::Level3, kB2Chains471},
    {2720, 2900, C::Level3, kB2Fans4And5},
    {2920, 3200, C::Level3, kB2Fans6And7},
    {3220, 3400, C::Level3, kB2Fan1},
    {3420, 3700, C::Level3, kB2Fans2And3},
    {kFromStart, 30, C::Always, kB2Clusters},
};

// ---------------------------------------------------------------- stage 3

constexpr AttackCall kB3Fans22And23[] = {ScheduleBoss3AimedFan22, ScheduleBoss3AimedFan23};
constexpr AttackCall kB3Twins[] = {ScheduleBoss3TwinVolley1, ScheduleBoss3TwinVolley2, ScheduleBoss3TwinVolley3};
constexpr AttackCall kB3Streams26And28[] = {LaunchBoss3AimedStream26, LaunchBoss3AimedStream28};
constexpr AttackCall kB3Streams1And27[] = {LaunchBoss3AimedStream1, LaunchBoss3AimedStream27};
constexpr AttackCall kB3Arcs6And7[] = {ScheduleBoss3ArcVolley6, ScheduleBoss3ArcVolley7};
constexpr AttackCall kB3TwelveStreams[] = {LaunchBoss3AimedStream19, LaunchBoss3AimedStream20,
                                           LaunchBoss3AimedStream21, LaunchBoss3AimedStream22,
                                           LaunchBoss3AimedStream23, LaunchBoss3AimedStream24,
                                           LaunchBoss3AimedStream7,  LaunchBoss3AimedStream8,
                                           LaunchBoss3AimedStream9,  LaunchBoss3AimedStream10,
                                           LaunchBoss3AimedStream11, LaunchBoss3AimedStream13};
constexpr AttackCall kB3Streams29And30[] = {LaunchBoss3AimedStream29, LaunchBoss3AimedStream30};
constexpr AttackCall kB3Fan22[] = {ScheduleBoss3AimedFan22};
constexpr AttackCall kB3Fan23[] = {ScheduleBoss3AimedFan23};
constexpr AttackCall kB3Arcs4And5[] = {ScheduleBoss3ArcVolley4, ScheduleBoss3ArcVolley5};
constexpr AttackCall kB3Curls1And2[] = {LaunchBoss3CurlBurst1, LaunchBoss3CurlBurst2};
constexpr AttackCall kB3Arc1[] = {ScheduleBoss3ArcVolley1};
constexpr AttackCall kB3FourteenStreams[] = {
    LaunchBoss3AimedStream19, LaunchBoss3AimedStream20, LaunchBoss3AimedStream21, LaunchBoss3AimedStream22,
    LaunchBoss3AimedStream23, LaunchBoss3AimedStream24, LaunchBoss3AimedStream25, LaunchBoss3AimedStream7,
    LaunchBoss3AimedStream8,  LaunchBoss3AimedStream9,  LaunchBoss3AimedStream10, LaunchBoss3AimedStream11,
    LaunchBoss3AimedStream13, LaunchBoss3AimedStream14};
constexpr AttackCall kB3Curls1To4[] = {LaunchBoss3CurlBurst1, LaunchBoss3CurlBurst2, LaunchBoss3CurlBurst3,
                                       LaunchBoss3CurlBurst4};
constexpr AttackCall kB3Curving[] = {ScheduleBoss3CurvingShot1, ScheduleBoss3CurvingShot2, ScheduleBoss3CurvingShot3,
                                     ScheduleBoss3CurvingShot4, ScheduleBoss3CurvingShot5, ScheduleBoss3CurvingShot6};
constexpr AttackCall kB3Fan10[] = {ScheduleBoss3AimedFan10};
constexpr AttackCall kB3Fan13[] = {ScheduleBoss3AimedFan13};
constexpr AttackCall kB3Fan16[] = {ScheduleBoss3AimedFan16};
constexpr AttackCall kB3Fan19[] = {ScheduleBoss3AimedFan19};
constexpr AttackCall kB3Fan1[] = {ScheduleBoss3AimedFan1};
constexpr AttackCall kB3Fan4[] = {ScheduleBoss3AimedFan4};
constexpr AttackCall kB3Fan7[] = {ScheduleBoss3AimedFan7};
constexpr AttackCall kB3Fans11And12[] = {ScheduleBoss3AimedFan11, ScheduleBoss3AimedFan12};
constexpr AttackCall kB3Fans14And15[] = {ScheduleBoss3AimedFan14, ScheduleBoss3AimedFan15};
constexpr AttackCall kB3Fans17And18[] = {ScheduleBoss3AimedFan17, ScheduleBoss3AimedFan18};
constexpr AttackCall kB3Fans20And21[] = {ScheduleBoss3AimedFan20, ScheduleBoss3AimedFan21};
constexpr AttackCall kB3Fans2And3[] = {ScheduleBoss3AimedFan2, ScheduleBoss3AimedFan3};
constexpr AttackCall kB3Fans5And6[] = {ScheduleBoss3AimedFan5, ScheduleBoss3AimedFan6};
constexpr AttackCall kB3Fans8And9[] = {ScheduleBoss3AimedFan8, ScheduleBoss3AimedFan9};
constexpr AttackCall kB3Clusters[] = {LaunchBoss3Cluster1, LaunchBoss3Cluster2, LaunchBoss3Cluster3,
                                      LaunchBoss3Cluster4, LaunchBoss3Cluster5, LaunchBoss3Cluster6,
                                      LaunchBoss3Cluster7, LaunchBoss3Cluster8, LaunchBoss3Cluster8,
                                      LaunchBoss3Cluster9};

// Fans14And15 appears twice: at 3520 to 3700, and in the closing window 4720 to 4900, which ends
// exactly at this stage's cycle length. The two SubMode1 rows share 300 to 400 and run Fan22
// before Fan23.
constexpr TimetableRow kStage3Rows[] = {
    {30, 60, C::Always, kB3Fans22And23},
    {60, 80, C::Always, kB3Twins},
    {100, 200, C::Always, kB3Streams26And28},
    {160, 200, C::Always, kB3Streams1And27},
    {200, 300, C::Always, kB3Arcs6And7},
    {250, 280, C::Always, kB3TwelveStreams},
    {300, 500, C::Always, kB3Streams29And30},
    {380, 500, C::Always, kB3Streams1And27},
    {300, 400, C::SubMode1, kB3Fan22},
    {300, 400, C::SubMode1, kB3Fan23},
    {450, 500, C::Always, kB3Twins},
    {510, 540, C::Always, kB3TwelveStreams},
    {400, 500, C::Always, kB3Arcs4And5},
    {500, 550, C::Always, kB3Fans22And23},
    {550, 800, C::Always, kB3Arcs4And5},
    {600, 750, C::Always, kB3Curls1And2},
    {800, 950, C::Always, kB3Arc1},
    {950, 1200, C::Always, kB3Streams26And28},
    {1000, 1200, C::Always, kB3Streams29And30},
    {1050, 1200, C::Always, kB3Streams1And27},
    {1200, 1250, C::Always, kB3FourteenStreams},
    {1250, 1500, C::Always, kB3Curls1To4},
    {1510, 1900, C::Always, kB3Curving},
    {1920, 2100, C::Always, kB3Fan10},
    {2120, 2300, C::Always, kB3Fan13},
    {2320, 2500, C::Always, kB3Fan16},
    {2520, 2700, C::Always, kB3Fan19},
    {2720, 2900, C::Always, kB3Fan1},
    {2920, 3100, C::Always, kB3Fan4},
    {3120, 3300, C::Always, kB3Fan7},
    {3320, 3500, C::Always, kB3Fans11And12},
    {3520, 3700, C::Always, kB3Fans14And15},
    {3720, 3900, C::Always, kB3Fans17And18},
    {3920, 4100, C::Always, kB3Fans20And21},
    {4120, 4300, C::Always, kB3Fans2And3},
    {4320, 4500, C::Always, kB3Fans5And6},
    {4520, 4700, C::Always, kB3Fans8And9},
    {4720, 4900, C::Always, kB3Fans14And15},
};

// Bands of the third boss's hit points that launch the cluster volley.
constexpr TimetableRow kStage3HpBands[] = {
    {740, 770, C::GameModeNot1, kB3Clusters},
    {460, 490, C::GameModeNot1, kB3Clusters},
    {60, 90, C::GameModeNot1, kB3Clusters},
};

// Ends on 4300, the last frame of the Spirals1And2 and Spirals5And6 windows, so both still run on
// the frame that wraps.
int Stage1Cycle() { return 4300; }
// The second boss's cycle grows at level 3; other levels than 1 to 3 never wrap.
int Stage2Cycle() {
    if (gLevel == 1 || gLevel == 2) return 2300;
    if (gLevel == 3) return 3710;
    return 0;
}
// Equals the end of the last stage-3 window, so that window's calls also run on the wrapping
// frame.
int Stage3Cycle() { return 4900; }

// Every row is tested, and nothing stops after a match, so all overlapping windows fire on the
// same frame.
void RunRows(std::span<const TimetableRow> rows, float value) {
    for (const TimetableRow& row : rows) {
        if (!RowHolds(row, value)) continue;
        for (AttackCall call : row.calls) call();
    }
}

// The clock is advanced and written back before any row runs, so a call that reads it this frame
// sees t. After a wrap the next frame is t = 1, so no row ever sees a clock of 0.
void RunTimetable(const Timetable& table) {
    const int t = *table.clock + 1;
    *table.clock = t;
    RunRows(table.clockRows, static_cast<float>(t));
    // HP bands test the boss's current hit points instead of the clock. For example, hp 750 lies
    // in 740 to 770, so the third boss's clusters launch on every frame its hp stays there outside
    // game mode 1. Stages 1 and 2 pass an empty span, which runs nothing.
    RunRows(table.hpBands, table.boss->hp);
    // The cycle is read every frame, so a level change takes effect at once. The wrap comes after
    // the rows, so the frame at t equal to the cycle still fires. The >= also catches a clock
    // already past the cycle: with the second boss's clock at 3000 and the level now 1, t = 3001
    // wraps to 0 here.
    const int cycle = table.cycleLength();
    if (cycle != 0 && t >= cycle) *table.clock = 0;
}

}  // namespace

// One entry per stage. Each binds the clock it advances, the boss whose hit points feed the HP
// bands, the clock rows, the HP bands (empty for stages 1 and 2) and the function giving the cycle
// length.
const Timetable kTimetables[3] = {
    {&gStage1AttackClock, &gStage1Boss, kStage1Rows, {}, Stage1Cycle},
    {&gStage2AttackClock, &gStage2Boss, kStage2Rows, {}, Stage2Cycle},
    {&gStage3AttackClock, &gStage3Boss, kStage3Rows, kStage3HpBands, Stage3Cycle},
};

// Reads the level and mode globals on each call, so a row follows their current values. A value
// outside the listed enumerators never holds.
bool ConditionHolds(RowCondition condition) {
    switch (condition) {
    case RowCondition::Always: return true;
    case RowCondition::Level2Or3: return gLevel == 2 || gLevel == 3;
    case RowCondition::Level3: return gLevel == 3;
    case RowCondition::GameMode2OrSubMode1: return gGameMode == 2 || gGameSubMode == 1;
    case RowCondition::SubMode1: return gGameSubMode == 1;
    case RowCondition::GameModeNot1: return gGameMode != 1;
    }
    return false;
}

// Windows are closed at both ends: a row from 600 to 900 fires on 301 frames. On a shared edge
// both rows fire; stage 1 at t = 3600 runs Streams2And10 (3300 to 3600) and Streams3To8 (3600 to
// 4250).
bool RowHolds(const TimetableRow& row, float value) {
    return value >= row.from && value <= row.to && ConditionHolds(row.condition);
}

// Each call advances that stage's clock by one frame and fires whatever rows then hold.
void RunStage1AttackTimetable() { RunTimetable(kTimetables[0]); }
void RunStage2AttackTimetable() { RunTimetable(kTimetables[1]); }
void RunStage3AttackTimetable() { RunTimetable(kTimetables[2]); }
