// Hit tests and scoring, run once per frame after the present: the ship against the
// pick-ups, then every player shot, moved first, against the enemies and the bosses.
// Positions are truncated toward zero and every box includes its bounds.
#include "game/hit_tests.h"

#include <algorithm>

#include "engine/shell.h"
#include "engine/sound.h"
#include "game/assets.h"
#include "game/game.h"
#include "game/player_weapons.h"
#include "game/stage_calls.h"

namespace {

constexpr int kScoreLimit = 999999999;

int Trunc(float v) { return static_cast<int>(v); }

bool Inside(int x, int y, int left, int right, int top, int bottom) {
    return x >= left && x <= right && y >= top && y <= bottom;
}

// A pick-up touched by the ship: its own draw plays the burst from the next frame on.
void StartBurst(FallingItem& item) {
    item.burst = 1;
    engSound::Play(gBombSound, -1);
}

// ---- pick-ups ----

constexpr int kPowerUpPoints = 2555;
constexpr int kDroppedCoinPoints = 558;
constexpr int kStage1CoinPoints = 1556;
constexpr int kStage2CoinPoints = 1556;
constexpr int kStage3CoinPoints = 2556;

// A coin is picked up while the ship's corner lies in [x - 60, x + 60] x [y - 60, y + 40].
template <int N>
void TestCoins(FallingItem (&coins)[N], void (*collect)(int), int points) {
    const int px = Trunc(gPlayerX);
    const int py = Trunc(gPlayerY);
    for (int i = 0; i < N; ++i) {
        const FallingItem& c = coins[i];
        if (c.noContact != 0 || !(c.y >= -10.0f)) continue;
        const int x = Trunc(c.x);
        const int y = Trunc(c.y);
        if (Inside(px, py, x - 60, x + 60, y - 60, y + 40)) {
            collect(i);
            AddScore(points);
        }
    }
}

void TestPowerUpItem() {
    const FallingItem& item = gPowerUpItem;
    if (item.active == 0 || !(item.y > 50.0f)) return;
    const int x = Trunc(item.x);
    const int y = Trunc(item.y);
    if (Inside(Trunc(gPlayerX), Trunc(gPlayerY), x - 60, x + 60, y - 60, y + 60)) {
        CollectPowerUpItem();
        AddScore(kPowerUpPoints);
    }
}

// ---- shots against enemies and bosses ----

// What a boss hit does, by weapon.
struct WeaponHit {
    int points;         // on the stage-1, stage-3 and dormant bosses
    int stage2Points;   // on the stage-2 boss
    float hpLoss;       // per second
    bool missile;       // wider boxes; throws debris and flies on
};
constexpr WeaponHit kFrontRearHit{100, 250, 100.0f, false};
constexpr WeaponHit kSpreadHit{100, 250, 100.0f, false};
constexpr WeaponHit kForwardHit{50, 60, 100.0f, false};
constexpr WeaponHit kMissileHit{50, 60, 3.0f, true};
constexpr WeaponHit kSpiralHit{100, 250, 100.0f, false};

using Emitter = RequiredCall<void()>;

// A boss record as the shots see it: its box from its corner and what a hit calls.
struct BossTarget {
    BossState* boss;
    int left;
    int right;          // straight and spiral shots
    int missileRight;   // missiles
    bool stage2;
    void (*setHit)();
    Emitter PlayCalls::*emitFragments;
};
// In the order the shots test them.
const BossTarget kBossTargets[] = {
    {&gStage1Boss, 80, 300, 340, false, SetStage1BossHit, &PlayCalls::emitStage1BossFragments},
    {&gDormantBossA, 80, 320, 360, false, SetDormantBossAHit, &PlayCalls::emitDormantBossAFragments},
    {&gStage3Boss, 80, 300, 340, false, SetStage3BossHit, &PlayCalls::emitStage3BossFragments},
    {&gDormantBossB, 50, 270, 310, false, SetDormantBossBHit, &PlayCalls::emitDormantBossBFragments},
    {&gStage2Boss, 50, 390, 430, true, SetStage2BossHit, &PlayCalls::emitStage2BossFragments},
};
constexpr int kBossTop = 10;
constexpr int kBossBottom = 200;
constexpr int kEnemyPoints = 100;

// A shot at (x, y) destroys every enemy whose box holds it; the shot flies on.
void TestEnemies(int x, int y) {
    for (int slot = 0; slot < kEnemySlots; ++slot) {
        const EnemySlot& e = gEnemies[slot];
        if (e.noHit != 0 || !(e.y >= 10.0f)) continue;
        const int ex = Trunc(e.x);
        const int ey = Trunc(e.y);
        if (Inside(x, y, ex - 40, ex + 50, ey - 60, ey + 50)) {
            DestroyEnemy(slot);
            AddScore(kEnemyPoints);
        }
    }
}

// The shot at (x, y) against the five bosses. A shot removed by a hit is still tested
// against the remaining bosses at the position it had.
template <typename Shot>
void TestBosses(Shot& shot, int x, int y, const WeaponHit& w) {
    for (const BossTarget& t : kBossTargets) {
        const BossState& b = *t.boss;
        if (b.noHit != 0 || !(b.y >= 0.0f)) continue;
        const int bx = Trunc(b.x);
        const int by = Trunc(b.y);
        const int right = w.missile ? t.missileRight : t.right;
        if (!Inside(x, y, bx + t.left, bx + right, by + kBossTop, by + kBossBottom)) continue;
        if (w.missile) Call(kPlayCalls.*t.emitFragments);
        t.boss->hp -= w.hpLoss * gFrameSeconds;
        t.setHit();
        AddScore(t.stage2 ? w.stage2Points : w.points);
        if (!w.missile) RemovePlayerShot(shot);
    }
}

template <typename Shot>
void TestShot(Shot& shot, const WeaponHit& w) {
    const int x = shot.x;
    const int y = shot.y;
    TestEnemies(x, y);
    TestBosses(shot, x, y, w);
}

void MoveAndTestStraightPool(PlayerShot* pool, int count, StraightPool kind, const WeaponHit& w) {
    for (int i = 0; i < count; ++i) {
        if (pool[i].active != 1) continue;
        if (StepPlayerShot(kind, i)) TestShot(pool[i], w);
    }
}

}  // namespace

void AddScore(int points) {
    if ((gGameMode == 1 || gGameMode == 2) && (gGameSubMode == 0 || gGameSubMode == 1)) gScore += points;
    if (gScore > kScoreLimit) gScore = kScoreLimit;
    gHighScore = std::max(gHighScore, gScore);
}

void UpdateShotsAndHits() {
    TestPowerUpItem();
    TestCoins(gDroppedCoins, CollectDroppedCoin, kDroppedCoinPoints);
    TestCoins(gStage1Coins, CollectStage1Coin, kStage1CoinPoints);
    TestCoins(gStage3Coins, CollectStage3Coin, kStage3CoinPoints);
    TestCoins(gStage2Coins, CollectStage2Coin, kStage2CoinPoints);

    MoveAndTestStraightPool(gFrontRearShots, kFrontRearShots, StraightPool::FrontRear, kFrontRearHit);
    MoveAndTestStraightPool(gSpreadShots, kSpreadShots, StraightPool::Spread, kSpreadHit);
    MoveAndTestStraightPool(gForwardShots, kForwardShots, StraightPool::Forward, kForwardHit);

    for (int i = 0; i < kCurvingMissiles; ++i) {
        if (gCurvingMissiles[i].active != 1) continue;
        if (StepCurvingMissile(i)) TestShot(gCurvingMissiles[i], kMissileHit);
    }
}

void UpdateSpiralShots(int) {
    for (int i = 0; i < kSpiralShots; ++i) {
        if (gSpiralShots[i].active != 1) continue;
        if (StepSpiralShot(i)) TestShot(gSpiralShots[i], kSpiralHit);
    }
}

// ---------------------------------------------------------------- triggers

void DestroyEnemy(int slot) { gEnemies[slot].hit = 1; }

void SetStage1BossHit() { gStage1Boss.hitFlag = 1; }
void SetStage2BossHit() { gStage2Boss.hitFlag = 1; }
void SetStage3BossHit() { gStage3Boss.hitFlag = 1; }
void SetDormantBossAHit() { gDormantBossA.hitFlag = 1; }
void SetDormantBossBHit() { gDormantBossB.hitFlag = 1; }

void CollectPowerUpItem() { StartBurst(gPowerUpItem); }
void CollectDroppedCoin(int i) { StartBurst(gDroppedCoins[i]); }
void CollectStage1Coin(int i) { StartBurst(gStage1Coins[i]); }
void CollectStage2Coin(int i) { StartBurst(gStage2Coins[i]); }
void CollectStage3Coin(int i) { StartBurst(gStage3Coins[i]); }
