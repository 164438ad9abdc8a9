#pragma once
// The game's shared state: scene numbers, mode switches, the player, the stage,
// every actor record and the fixed arrays that hold them. All of it is global
// and lives as long as the program; the resets put it back to its start values.
#include <cstdint>

#include "pools/kinds.h"
#include "pools/shots.h"

// Scene numbers held in gScene (the shell keeps gScene, gPreviousScene and gSceneStart).
constexpr int kSceneTitle = 1;
constexpr int kSceneStage1 = 2;
constexpr int kSceneStage2 = 3;
constexpr int kSceneStage3 = 6;
constexpr int kSceneEnding = 4;

// ---- Actor records ----

// A straight player shot in whole pixels.
struct PlayerShot {
    int x, y;
    int dx;   // sideways step per frame
    int dy;   // vertical step per frame, positive
    int active;
};

// A shot of the spiral weapon.
struct SpiralShot {
    int x, y;
    int speed;
    int active;
    float angle;
};

// One animation frame of a laser column.
struct LaserSegment {
    int x, y;
    int active;
};

// One sprite of the burst thrown out when the ship is hit.
struct HitBurstPiece {
    float x, y;
    float dx, dy;
    float x0, y0;
    float angle;
    float speed;
    int active;
    int cellColumn, cellRow;
    int cellStep;
    int ringCounter;
};

// A small enemy of the first two stages.
struct EnemySlot {
    int explodeCycle;
    int explodeFrame;
    int thrusterFrame;
    int explodeStyle;
    float x, y;
    float vx, vy;
    float patternTime;
    float angle;
    float speed;
    int noHit;
    int active;
    int hit;
};

// A falling pick-up: the power-up item and the coins.
struct FallingItem {
    float x, y;
    float fallSpeed;
    int noContact;
    int active;
    int burst;
    int burstCycles;
    int burstFrame;
};

// A boss's position, script clock, hit points, defeat timer and hit flags.
struct BossState {
    float x, y;
    float scriptTime;
    float hp;
    float defeatTimer;
    int noHit;
    int hitShown;
    int hitFlag;
};

// A boss explosion sprite.
struct Explosion {
    int frame;
    float x, y;
};

// A piece of boss debris.
struct Fragment {
    float x, y;
    int active;
};

// The top-left corner of one 360x480 background tile.
struct BackgroundTile {
    float x, y;
};

// A star of the ending's starfield.
struct Star {
    int kind;
    float x, y;
    float vx, vy;
};

// A curl object of the ending.
struct EndingCurl {
    float x, y;
    float angle;
    float speed;
    int active;
};

// ---- Sizes of the fixed arrays ----
constexpr int kEnemySlots = 21;
constexpr int kDroppedCoins = 21;
constexpr int kStageCoins = 30;
constexpr int kHitBurstPieces = 80;
constexpr int kSpiralShots = 80;
constexpr int kForwardShots = 78;
constexpr int kSpreadShots = 78;
constexpr int kFrontRearShots = 156;
constexpr int kCurvingMissiles = 200;
constexpr int kLaserSegments = 16;   // per column
constexpr int kEnemyStreamShots = 5;
constexpr int kStars = 100;
constexpr int kEndingCurls = 30;
constexpr int kBackgroundTiles = 5000;
constexpr int kFragmentsPerRow = 30;
constexpr int kMissileFragmentRows = 200;   // row r belongs to curving missile r
constexpr int kBossFragmentRows = 78;
constexpr int kBigExplosions = 8;
constexpr int kSmallExplosions = 6;
constexpr int kSpiralCounters = 6;
constexpr int kCurvingShotCounters = 6;
constexpr int kRankingRows = 7;

// ---- Mode switches (title and key commands) ----
extern int gPlayMode;           // 0 title, 1 playing
extern int gLevel;
extern int gGameMode;
extern int gGameSubMode;
extern int gKeyboardControl;
extern int gMouseControl;
extern int gNoDamage;
extern int gStyledExplosions;
extern int gOverlayLayer;
extern int gPaused;

// ---- Stage ----
extern float gStageClock;
extern int gMusicFrame;
extern int gContinuePrompt;
extern int gCountdownOn;
extern int gCountdown;
extern int gGameOver;
extern float gGameOverTime;
extern int gAutoFire;
extern int gClearAllShots;
extern int gStage1AttackClock, gStage2AttackClock, gStage3AttackClock;
extern int gBoss1SpiralCounters[kSpiralCounters];
extern int gBoss3CurvingShotCounters[kCurvingShotCounters];

// ---- Score ----
extern int gScore;
extern int gHighScore;
extern int gEnergy;
extern int gRanking[kRankingRows];

// ---- Player ----
extern float gPlayerX, gPlayerY;
extern float gPlayerVX, gPlayerVY;
extern int gPlayerAlive;
extern int gInvulnerable;
extern int gInvulnerableCount;
extern int gShipBankFrame;
extern int gFlameFrame;
extern int gPowerWide, gPowerFast;
extern int gItemCount;
extern HitBurstPiece gHitBurst[kHitBurstPieces];

// ---- Player weapons ----
extern int gForwardFireCount, gSpreadFireCount, gFrontRearFireCount, gMissileFireCount, gSpiralFireCount;
extern int gForwardMuzzle, gSpreadMuzzle, gRearMuzzle;
extern int gLaserStep;
extern int gMissileMode;
extern PlayerShot gForwardShots[kForwardShots];
extern PlayerShot gSpreadShots[kSpreadShots];
extern PlayerShot gFrontRearShots[kFrontRearShots];
extern CurvingShot gCurvingMissiles[kCurvingMissiles];
extern SpiralShot gSpiralShots[kSpiralShots];
extern LaserSegment gLaserColumnLeft[kLaserSegments];
extern LaserSegment gLaserColumnRight[kLaserSegments];

// ---- Enemies and their shots ----
extern EnemySlot gEnemies[kEnemySlots];
extern AngledShot gEnemyAimedShots[kEnemySlots];
extern AngledShot gEnemyAimedStreams[kEnemySlots][kEnemyStreamShots];

// ---- Pick-ups ----
extern FallingItem gPowerUpItem;
extern FallingItem gDroppedCoins[kDroppedCoins];
extern FallingItem gStage1Coins[kStageCoins], gStage2Coins[kStageCoins], gStage3Coins[kStageCoins];

// ---- Bosses ----
extern BossState gStage1Boss, gStage2Boss, gStage3Boss;
extern BossState gDormantBossA, gDormantBossB;   // never placed; only reset and hit-tested
extern float gBossIntroX, gBossIntroY, gBossIntroSpeed;
extern float gStage2BossIntroX, gStage2BossIntroY, gStage2BossIntroSpeed;
extern int gStage1BossFireFrame, gStage2BossFireFrame, gStage3BossFireFrame;
extern Explosion gStage1BigExplosions[kBigExplosions], gStage2BigExplosions[kBigExplosions],
    gStage3BigExplosions[kBigExplosions];
extern Explosion gStage1SmallExplosions[kSmallExplosions], gStage2SmallExplosions[kSmallExplosions],
    gStage3SmallExplosions[kSmallExplosions];

// ---- Boss debris ----
extern Fragment gStage1FragmentsA[kBossFragmentRows][kFragmentsPerRow];
extern Fragment gStage1FragmentsB[kBossFragmentRows][kFragmentsPerRow];
extern Fragment gStage1FragmentsC[kMissileFragmentRows][kFragmentsPerRow];
extern Fragment gStage2FragmentsA[kBossFragmentRows][kFragmentsPerRow];
extern Fragment gStage2FragmentsB[kBossFragmentRows][kFragmentsPerRow];
extern Fragment gStage2FragmentsC[kMissileFragmentRows][kFragmentsPerRow];
extern Fragment gStage3FragmentsA[kBossFragmentRows][kFragmentsPerRow];
extern Fragment gStage3FragmentsB[kBossFragmentRows][kFragmentsPerRow];
extern Fragment gStage3FragmentsC[kMissileFragmentRows][kFragmentsPerRow];
extern Fragment gDormantBossAFragments[kMissileFragmentRows][kFragmentsPerRow];
extern Fragment gDormantBossBFragments[kMissileFragmentRows][kFragmentsPerRow];

// ---- Backgrounds ----
extern BackgroundTile gStage1Tiles[kBackgroundTiles], gStage2Tiles[kBackgroundTiles],
    gStage3Tiles[kBackgroundTiles], gOverlayTiles[kBackgroundTiles];
extern float gBackdropX, gBackdropY;

// ---- Ending ----
extern Star gStars[kStars];
extern EndingCurl gEndingCurlsUp[kEndingCurls], gEndingCurlsDown[kEndingCurls];
extern int gEndingCurlsDownBaseY;   // the down curls' reference height

// ---- Resets ----
void ResetStageState();
void ResetGameSession();
void ResetObjectPools();
// The free state of a coin: parked, still, not bursting.
void FreeCoin(FallingItem& coin);
