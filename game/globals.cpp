// The game's shared state. Everything starts at zero; the asset loader runs the
// new-game reset and the title's start key runs the other two.
#include "game/game.h"

// Every global here has static storage, so each starts at zero before the asset loader's reset
// runs.
int gPlayMode, gLevel, gGameMode, gGameSubMode;
int gKeyboardControl, gMouseControl, gNoDamage, gStyledExplosions, gOverlayLayer, gPaused;

float gStageClock;
int gMusicFrame;
int gContinuePrompt, gCountdownOn, gCountdown, gGameOver;
float gGameOverTime;
int gAutoFire;
int gClearAllShots;
int gStage1AttackClock, gStage2AttackClock, gStage3AttackClock;
// One counter per spiral emitter of the stage-1 boss, and per curving-shot emitter of the stage-3
// boss, in the next line.
int gBoss1SpiralCounters[kSpiralCounters];
int gBoss3CurvingShotCounters[kCurvingShotCounters];

int gScore, gHighScore, gEnergy;
// Seven ranking entries. DrawRanking rebuilds them with the best score.
int gRanking[kRankingRows];

float gPlayerX, gPlayerY, gPlayerVX, gPlayerVY;
int gPlayerAlive, gInvulnerable, gInvulnerableCount, gShipBankFrame, gFlameFrame;
int gPowerWide, gPowerFast, gItemCount;
HitBurstPiece gHitBurst[kHitBurstPieces];

int gForwardFireCount, gSpreadFireCount, gFrontRearFireCount, gMissileFireCount, gSpiralFireCount;
int gForwardMuzzle, gSpreadMuzzle, gRearMuzzle;
int gLaserStep;
int gMissileMode;
PlayerShot gForwardShots[kForwardShots];
PlayerShot gSpreadShots[kSpreadShots];
PlayerShot gFrontRearShots[kFrontRearShots];
CurvingShot gCurvingMissiles[kCurvingMissiles];
SpiralShot gSpiralShots[kSpiralShots];
LaserSegment gLaserColumnLeft[kLaserSegments];
LaserSegment gLaserColumnRight[kLaserSegments];

EnemySlot gEnemies[kEnemySlots];
AngledShot gEnemyAimedShots[kEnemySlots];
AngledShot gEnemyAimedStreams[kEnemySlots][kEnemyStreamShots];

FallingItem gPowerUpItem;
FallingItem gDroppedCoins[kDroppedCoins];
FallingItem gStage1Coins[kStageCoins], gStage2Coins[kStageCoins], gStage3Coins[kStageCoins];

// gDormantBossA and gDormantBossB are only reset and hit-tested. Their hit boxes still score while
// their y is at least 0 and noHit is 0.
BossState gStage1Boss, gStage2Boss, gStage3Boss, gDormantBossA, gDormantBossB;
float gBossIntroX, gBossIntroY, gBossIntroSpeed;
float gStage2BossIntroX, gStage2BossIntroY, gStage2BossIntroSpeed;
int gStage1BossFireFrame, gStage2BossFireFrame, gStage3BossFireFrame;
Explosion gStage1BigExplosions[kBigExplosions], gStage2BigExplosions[kBigExplosions],
    gStage3BigExplosions[kBigExplosions];
Explosion gStage1SmallExplosions[kSmallExplosions], gStage2SmallExplosions[kSmallExplosions],
    gStage3SmallExplosions[kSmallExplosions];

// Each A or B array holds 78 × 30 = 2,340 pieces, and each C or dormant array holds 200 × 30 =
// 6,000. Row r of a C array belongs to curving missile r.
Fragment gStage1FragmentsA[kBossFragmentRows][kFragmentsPerRow];
Fragment gStage1FragmentsB[kBossFragmentRows][kFragmentsPerRow];
Fragment gStage1FragmentsC[kMissileFragmentRows][kFragmentsPerRow];
Fragment gStage2FragmentsA[kBossFragmentRows][kFragmentsPerRow];
Fragment gStage2FragmentsB[kBossFragmentRows][kFragmentsPerRow];
Fragment gStage2FragmentsC[kMissileFragmentRows][kFragmentsPerRow];
Fragment gStage3FragmentsA[kBossFragmentRows][kFragmentsPerRow];
Fragment gStage3FragmentsB[kBossFragmentRows][kFragmentsPerRow];
Fragment gStage3FragmentsC[kMissileFragmentRows][kFragmentsPerRow];
Fragment gDormantBossAFragments[kMissileFragmentRows][kFragmentsPerRow];
Fragment gDormantBossBFragments[kMissileFragmentRows][kFragmentsPerRow];

// 5,000 tile corners per layer, for three stages plus the overlay.
BackgroundTile gStage1Tiles[kBackgroundTiles], gStage2Tiles[kBackgroundTiles], gStage3Tiles[kBackgroundTiles],
    gOverlayTiles[kBackgroundTiles];
float gBackdropX, gBackdropY;

Star gStars[kStars];
EndingCurl gEndingCurlsUp[kEndingCurls], gEndingCurlsDown[kEndingCurls];
// The down curls' positions are measured from this height.
int gEndingCurlsDownBaseY;
