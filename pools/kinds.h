/*
 * Lists every pool kind of the bosses' bullets and effects once, in the table SHOOTER_KINDS, and
 * expands that table here into the kind-number enum and the extern declaration of each pool. The
 * same table is expanded again where the pools are defined and where every pool is reset, so one
 * row fixes a kind's number, its array's record type and its length in all three places at once.
 * The reset passes each pool its kind number, which is how Boss1AngledPool1, Boss3AimedFan22 and
 * Boss3AimedFan23 get seven start cells and the last two a turned start angle. The arrays are
 * plain globals with program lifetime and a fixed length.
 */
#pragma once
// The 188 object kinds of the bosses' bullets and effects: each kind's number,
// name, record type and pool size, one line a kind, in kind-number order.
// Each kind owns one fixed pool, the global g followed by its name.
#include "pools/shots.h"

// Each row is K(number, name, record, size): the kind's enum value, the suffix joined to g for the
// pool, one of the six shot types, and the fixed record count. For example K(160, Boss1Cluster1,
// FallingShot, 2) yields kind::Boss1Cluster1 = 160 and gBoss1Cluster1, an array of two FallingShot
// records, so no more than two shots of that kind can exist at once. Numbers run from 0 to 187
// with no gaps or repeats, but they do not group by boss or type: Boss2AimedStream1 is 72, after
// the third boss's streams, and Boss2Cluster8 is 179.
#define SHOOTER_KINDS(K) \
    K(  0, Boss3CurvingShot1,  CurvingShot,  50) \
    K(  1, Boss3CurvingShot2,  CurvingShot,  50) \
    K(  2, Boss3CurvingShot3,  CurvingShot,  50) \
    K(  3, Boss3CurvingShot4,  CurvingShot,  50) \
    K(  4, Boss3CurvingShot5,  CurvingShot,  50) \
    K(  5, Boss3CurvingShot6,  CurvingShot,  50) \
    K(  6, Boss1AimedStream1,  AngledShot,    5) \
    K(  7, Boss1AimedStream2,  AngledShot,    5) \
    K(  8, Boss1AimedStream3,  AngledShot,    5) \
    K(  9, Boss1AimedStream4,  AngledShot,    5) \
    K( 10, Boss1AimedStream5,  AngledShot,    5) \
    K( 11, Boss1AimedStream6,  AngledShot,    5) \
    K( 12, Boss1AimedStream7,  AngledShot,    5) \
    K( 13, Boss1AimedStream8,  AngledShot,    5) \
    K( 14, Boss1AimedStream9,  AngledShot,    5) \
    K( 15, Boss1AimedStream10, AngledShot,    5) \
    K( 16, Boss1ArcVolley1,    FallingShot,  35) \
    K( 17, Boss1TwinVolley1,   FallingShot,  20) \
    K( 18, Boss1TwinVolley2,   FallingShot,  20) \
    K( 19, Boss1TwinVolley3,   FallingShot,  20) \
    K( 20, Boss1TwinVolley4,   FallingShot,  20) \
    K( 21, Boss2ArcVolley1,    FallingShot,  50) \
    K( 22, Boss2TwinVolley1,   FallingShot,  20) \
    K( 23, Boss2TwinVolley2,   FallingShot,  20) \
    K( 24, Boss2ArcVolley2,    FallingShot,  50) \
    K( 25, Boss2ArcVolley3,    FallingShot,  50) \
    K( 26, Boss2ArcVolley4,    FallingShot,  50) \
    K( 27, Boss2ArcVolley5,    FallingShot,  50) \
    K( 28, Boss3AimedStream1,  AngledShot,    5) \
    K( 29, Boss3AimedStream2,  AngledShot,    5) \
    K( 30, Boss3AimedStream3,  AngledShot,    5) \
    K( 31, Boss3AimedStream4,  AngledShot,    5) \
    K( 32, Boss3AimedStream5,  AngledShot,    5) \
    K( 33, Boss3AimedStream6,  AngledShot,    5) \
    K( 34, Boss3AimedStream7,  AngledShot,    5) \
    K( 35, Boss3AimedStream8,  AngledShot,    5) \
    K( 36, Boss3AimedStream9,  AngledShot,    5) \
    K( 37, Boss3AimedStream10, AngledShot,    5) \
    K( 38, Boss3AimedStream11, AngledShot,    5) \
    K( 39, Boss3AimedStream12, AngledShot,    5) \
    K( 40, Boss3AimedStream13, AngledShot,    5) \
    K( 41, Boss3AimedStream14, AngledShot,    5) \
    K( 42, Boss3AimedStream15, AngledShot,    5) \
    K( 43, Boss3AimedStream16, AngledShot,    5) \
    K( 44, Boss3AimedStream17, AngledShot,    5) \
    K( 45, Boss3AimedStream18, AngledShot,    5) \
    K( 46, Boss3AimedStream19, AngledShot,    5) \
    K( 47, Boss3AimedStream20, AngledShot,    5) \
    K( 48, Boss3AimedStream21, AngledShot,    5) \
    K( 49, Boss3AimedStream22, AngledShot,    5) \
    K( 50, Boss3AimedStream23, AngledShot,    5) \
    K( 51, Boss3AimedStream24, AngledShot,    5) \
    K( 52, Boss3AimedStream25, AngledShot,    5) \
    K( 53, Boss3AimedStream26, AngledShot,    8) \
    K( 54, Boss3AimedStream27, AngledShot,    5) \
    K( 55, Boss3AimedStream28, AngledShot,    8) \
    K( 56, Boss3AimedStream29, AngledShot,    5) \
    K( 57, Boss3AimedStream30, AngledShot,    5) \
    K( 58, Boss3ArcVolley1,    FallingShot,  50) \
    K( 59, Boss3TwinVolley1,   FallingShot,  20) \
    K( 60, Boss3TwinVolley2,   FallingShot,  20) \
    K( 61, Boss3TwinVolley3,   FallingShot,  20) \
    K( 62, Boss3ArcVolley2,    FallingShot,  50) \
    K( 63, Boss3ArcVolley3,    FallingShot,  50) \
    K( 64, Boss3ArcVolley4,    FallingShot,  50) \
    K( 65, Boss3ArcVolley5,    FallingShot,  50) \
    K( 66, Boss3ArcVolley6,    FallingShot,  50) \
    K( 67, Boss3ArcVolley7,    FallingShot,  50) \
    K( 68, Boss3CurlBurst1,    CurlShot,      7) \
    K( 69, Boss3CurlBurst2,    CurlShot,      7) \
    K( 70, Boss3CurlBurst3,    CurlShot,      7) \
    K( 71, Boss3CurlBurst4,    CurlShot,      7) \
    K( 72, Boss2AimedStream1,  AngledShot,    5) \
    K( 73, Boss2AimedStream2,  AngledShot,    5) \
    K( 74, Boss2AimedStream3,  AngledShot,    5) \
    K( 75, Boss2AimedStream4,  AngledShot,    5) \
    K( 76, Boss2AimedStream5,  AngledShot,    5) \
    K( 77, Boss2AimedStream6,  AngledShot,    5) \
    K( 78, Boss2AimedStream7,  AngledShot,    5) \
    K( 79, Boss2AimedStream8,  AngledShot,    5) \
    K( 80, Boss2AimedStream9,  AngledShot,    5) \
    K( 81, Boss2AimedStream10, AngledShot,    5) \
    K( 82, Boss2AimedStream11, AngledShot,    5) \
    K( 83, Boss2AimedStream12, AngledShot,    5) \
    K( 84, Boss2ArcVolley6,    FallingShot,  50) \
    K( 85, Boss2TwinVolley3,   FallingShot,  20) \
    K( 86, Boss2TwinVolley4,   FallingShot,  20) \
    K( 87, Boss2ArcVolley7,    FallingShot,  50) \
    K( 88, Boss2ArcVolley8,    FallingShot,  50) \
    K( 89, Boss2ArcVolley9,    FallingShot,  50) \
    K( 90, Boss2ArcVolley10,   FallingShot,  50) \
    K( 91, Boss2RowVolley1,    FallingShot,  50) \
    K( 92, Boss2RowVolley2,    FallingShot,  50) \
    K( 93, Boss2CurlBurst1,    CurlShot,      7) \
    K( 94, Boss2CurlBurst2,    CurlShot,      7) \
    K( 95, Boss1ShotChain1,    FallingShot,  20) \
    K( 96, Boss1ShotChain2,    FallingShot,  20) \
    K( 97, Boss2ShotChain1,    FallingShot,  20) \
    K( 98, Boss2ShotChain2,    FallingShot,  20) \
    K( 99, Boss2ShotChain3,    FallingShot,  20) \
    K(100, Boss2ShotChain4,    FallingShot,  20) \
    K(101, Boss2ShotChain5,    FallingShot,  20) \
    K(102, Boss2ShotChain6,    FallingShot,  20) \
    K(103, Boss2ShotChain7,    FallingShot,  20) \
    K(104, Boss2ShotChain8,    FallingShot,  20) \
    K(105, Boss2ShotChain9,    FallingShot,  20) \
    K(106, Boss1AngledPool1,   AngledShot,   20) \
    K(107, Boss1AimedFan1,     FanShot,      35) \
    K(108, Boss1AimedFan2,     FanShot,      35) \
    K(109, Boss1AimedFan3,     FanShot,      25) \
    K(110, Boss1AimedFan4,     FanShot,      25) \
    K(111, Boss3AimedFan1,     FanShot,      55) \
    K(112, Boss3AimedFan2,     FanShot,      55) \
    K(113, Boss3AimedFan3,     FanShot,      55) \
    K(114, Boss3AimedFan4,     FanShot,      65) \
    K(115, Boss3AimedFan5,     FanShot,      65) \
    K(116, Boss3AimedFan6,     FanShot,      65) \
    K(117, Boss3AimedFan7,     FanShot,      75) \
    K(118, Boss3AimedFan8,     FanShot,      75) \
    K(119, Boss3AimedFan9,     FanShot,      75) \
    K(120, Boss3AimedFan10,    FanShot,      15) \
    K(121, Boss3AimedFan11,    FanShot,      15) \
    K(122, Boss3AimedFan12,    FanShot,      15) \
    K(123, Boss3AimedFan13,    FanShot,      25) \
    K(124, Boss3AimedFan14,    FanShot,      25) \
    K(125, Boss3AimedFan15,    FanShot,      25) \
    K(126, Boss3AimedFan16,    FanShot,      35) \
    K(127, Boss3AimedFan17,    FanShot,      35) \
    K(128, Boss3AimedFan18,    FanShot,      35) \
    K(129, Boss3AimedFan19,    FanShot,      45) \
    K(130, Boss3AimedFan20,    FanShot,      45) \
    K(131, Boss3AimedFan21,    FanShot,      45) \
    K(132, Boss3AimedFan22,    BurstShot,    15) \
    K(133, Boss3AimedFan23,    BurstShot,    15) \
    K(134, Boss2AimedFan1,     FanShot,      55) \
    K(135, Boss2AimedFan2,     FanShot,      55) \
    K(136, Boss2AimedFan3,     FanShot,      55) \
    K(137, Boss2AimedFan4,     FanShot,      15) \
    K(138, Boss2AimedFan5,     FanShot,      15) \
    K(139, Boss2AimedFan6,     FanShot,      35) \
    K(140, Boss2AimedFan7,     FanShot,      35) \
    K(141, Boss2BurstPool1,    BurstShot,   200) \
    K(142, Boss3AimedRing1,    BurstShot,    72) \
    K(143, Boss3AimedRing2,    BurstShot,    72) \
    K(144, Boss2AimedRing1,    BurstShot,    72) \
    K(145, Boss2AimedRing2,    BurstShot,    72) \
    K(146, Boss1FanPool1,      FanShot,     108) \
    K(147, Boss1FanPool2,      FanShot,     108) \
    K(148, Boss1FanPool3,      FanShot,     108) \
    K(149, Boss1FanPool4,      FanShot,     108) \
    K(150, Boss1FanPool5,      FanShot,     108) \
    K(151, Boss1FanPool6,      FanShot,     108) \
    K(152, Boss1Spiral1,       FanShot,      36) \
    K(153, Boss1Spiral2,       FanShot,      36) \
    K(154, Boss1Spiral3,       FanShot,      36) \
    K(155, Boss1Spiral4,       FanShot,      36) \
    K(156, Boss1Spiral5,       FanShot,      36) \
    K(157, Boss1Spiral6,       FanShot,      36) \
    K(158, Boss1SweepVolley1,  FallingShot,  30) \
    K(159, Boss1SweepVolley2,  FallingShot,  30) \
    K(160, Boss1Cluster1,      FallingShot,   2) \
    K(161, Boss1Cluster2,      FallingShot,   3) \
    K(162, Boss1Cluster3,      FallingShot,   4) \
    K(163, Boss2Cluster1,      FallingShot,   2) \
    K(164, Boss2Cluster2,      FallingShot,   3) \
    K(165, Boss2Cluster3,      FallingShot,   3) \
    K(166, Boss2Cluster4,      FallingShot,   3) \
    K(167, Boss2Cluster5,      FallingShot,   3) \
    K(168, Boss2Cluster6,      FallingShot,   3) \
    K(169, Boss2Cluster7,      FallingShot,   4) \
    K(170, Boss3Cluster1,      FallingShot,   2) \
    K(171, Boss3Cluster2,      FallingShot,   2) \
    K(172, Boss3Cluster3,      FallingShot,   2) \
    K(173, Boss3Cluster4,      FallingShot,   3) \
    K(174, Boss3Cluster5,      FallingShot,   3) \
    K(175, Boss3Cluster6,      FallingShot,   3) \
    K(176, Boss3Cluster7,      FallingShot,   3) \
    K(177, Boss3Cluster8,      FallingShot,   3) \
    K(178, Boss3Cluster9,      FallingShot,   4) \
    K(179, Boss2Cluster8,      FallingShot,   2) \
    K(180, Boss2Cluster9,      FallingShot,   2) \
    K(181, Boss2Cluster10,     FallingShot,   2) \
    K(182, Boss2Cluster11,     FallingShot,   3) \
    K(183, Boss2Cluster12,     FallingShot,   3) \
    K(184, Boss2Cluster13,     FallingShot,   3) \
    K(185, Boss2Cluster14,     FallingShot,   3) \
    K(186, Boss2Cluster15,     FallingShot,   3) \
    K(187, Boss2Cluster16,     FallingShot,   4)

// Kind numbers: kind::Boss1Spiral1 is 152.
namespace kind {
// Each enumerator takes its row's number explicitly rather than counting up, so a row's value
// comes from its number column and not from its place in the table. The underlying type is int, so
// a kind number compares directly with the int kindNumber that the reset passes around, as
// IsTurnedFan and StartCells do.
enum Number : int {
// Only the number and name columns are used; the record type and size are dropped. Each row leaves
// a trailing comma, which an enumerator list accepts even after its last entry.
#define SHOOTER_KIND_NUMBER(number, name, record, size) name = number,
    // Expands to one enumerator per row, 188 in all, for example Boss1Spiral1 = 152.
    SHOOTER_KINDS(SHOOTER_KIND_NUMBER)
#undef SHOOTER_KIND_NUMBER
};
// One more than the highest kind number, 187 + 1. It is written out rather than derived from the
// table, so adding or removing a row means changing it by hand to keep it equal to the number of
// rows.
constexpr int kCount = 188;
}  // namespace kind

// The pools.
#define SHOOTER_KIND_POOL(number, name, record, size) extern record g##name[size];
// Each row becomes an extern array that keeps its bound, for example extern FanShot
// gBoss1Spiral1[36]. Keeping the bound in the declaration lets other files take the length from
// the type: ResetPool deduces N from the array reference, and a std::span<FallingShot> built from
// gBoss2ShotChain1 gets all 20 records. The definitions expand this same table, so the declared
// and defined sizes agree. The macro is undefined right after, so the definition file can define
// the same name again with its own body.
SHOOTER_KINDS(SHOOTER_KIND_POOL)
#undef SHOOTER_KIND_POOL
