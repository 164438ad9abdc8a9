// The pool reset: every record of every kind's pool, the boss records, their
// attack clocks and counters, the bosses' explosions and intro pictures and
// the stage coins go back to their start values at each scene change.
#include <cstdlib>

#include "game/game.h"
#include "pools/kinds.h"

namespace {

// The two aimed-fan pools of the third boss that start turned a little.
constexpr float kTurnedFanAngle = -0.016249618f;

bool IsTurnedFan(int kindNumber) {
    return kindNumber == kind::Boss3AimedFan22 || kindNumber == kind::Boss3AimedFan23;
}

// Animation cells of the random start frame: seven for the fan records and a
// few pools that share their picture, ten for every other seeded record.
int StartCells(int kindNumber, int recordCells) {
    if (kindNumber == kind::Boss1AngledPool1 || IsTurnedFan(kindNumber)) return 7;
    return recordCells;
}

void Park(float& x, float& y) {
    x = PARK_X;
    y = PARK_Y;
}

void ResetRecord(FallingShot& r, int kindNumber) {
    r.frame = std::rand() % StartCells(kindNumber, 10);
    r.cycle = 0;
    Park(r.x, r.y);
    r.vx = 0.0f;
    r.vy = 0.0f;
    r.active = 0;
}

void ResetRecord(AngledShot& r, int kindNumber) { FreeAngledShot(r, StartCells(kindNumber, 10)); }

// The fields of every record that travels along an angle.
template <typename Shot>
void FreeTravelling(Shot& r, int cells, float angle) {
    r.frame = std::rand() % cells;
    Park(r.x, r.y);
    r.dx = 0.0f;
    r.dy = 0.0f;
    r.x0 = 0.0f;
    r.y0 = 0.0f;
    r.speed = 0.0f;
    r.angle = angle;
    r.active = 0;
}

void ResetCounted(CountedShot& r, int cells, float angle) {
    FreeTravelling(r, cells, angle);
    r.cycle = 0;
}

void ResetRecord(BurstShot& r, int kindNumber) {
    ResetCounted(r, StartCells(kindNumber, 10), IsTurnedFan(kindNumber) ? kTurnedFanAngle : RESET_ANGLE);
}

void ResetRecord(FanShot& r, int kindNumber) { ResetCounted(r, StartCells(kindNumber, 7), RESET_ANGLE); }

void ResetRecord(CurlShot& r, int kindNumber) {
    r.frame = std::rand() % StartCells(kindNumber, 10);
    Park(r.x, r.y);
    r.angle = RESET_ANGLE;
    r.driftX = 0.0f;
    r.driftY = 0.0f;
    r.speed = 0.0f;
    r.turnTimer = 0.0f;
    r.active = 0;
}

void ResetRecord(CurvingShot& r, int) {
    r.x = PARK_X;
    r.y = PARK_Y_INT;
    r.pathTime = 0.0f;
    r.active = 0;   // speed is left as it is
}

template <typename Record, int N>
void ResetPool(Record (&pool)[N], int kindNumber) {
    for (Record& r : pool) ResetRecord(r, kindNumber);
}

// A boss parked with its hit points; the stage bosses after the first keep their hit flags.
void ResetBoss(BossState& boss, float hp, bool keepHitFlags) {
    const int hitShown = boss.hitShown;
    const int hitFlag = boss.hitFlag;
    boss = BossState{};
    Park(boss.x, boss.y);
    boss.hp = hp;
    if (keepHitFlags) {
        boss.hitShown = hitShown;
        boss.hitFlag = hitFlag;
    }
}

template <int N>
void ResetExplosions(Explosion (&explosions)[N]) {
    for (Explosion& e : explosions) {
        e.frame = 0;
        Park(e.x, e.y);
    }
}

}  // namespace

void FreeAngledShot(AngledShot& r, int cells) { FreeTravelling(r, cells, RESET_ANGLE); }

void ResetObjectPools() {
#define SHOOTER_RESET_POOL(number, name, record, size) ResetPool(g##name, kind::name);
    SHOOTER_KINDS(SHOOTER_RESET_POOL)
#undef SHOOTER_RESET_POOL

    ResetBoss(gStage1Boss, 1020.0f, false);
    ResetBoss(gStage2Boss, 1000.0f, true);
    ResetBoss(gStage3Boss, 1000.0f, true);
    ResetBoss(gDormantBossA, 1500.0f, true);
    ResetBoss(gDormantBossB, 1000.0f, true);

    gStage1AttackClock = 0;
    gStage2AttackClock = 0;
    gStage3AttackClock = 0;
    for (int& c : gBoss1SpiralCounters) c = 0;
    for (int& c : gBoss3CurvingShotCounters) c = 0;
    gStage1BossFireFrame = 0;
    gStage2BossFireFrame = 0;
    gStage3BossFireFrame = 0;

    Park(gBossIntroX, gBossIntroY);
    gBossIntroSpeed = 0.0f;
    Park(gStage2BossIntroX, gStage2BossIntroY);
    gStage2BossIntroSpeed = 0.0f;

    ResetExplosions(gStage1BigExplosions);
    ResetExplosions(gStage2BigExplosions);
    ResetExplosions(gStage3BigExplosions);
    ResetExplosions(gStage1SmallExplosions);
    ResetExplosions(gStage2SmallExplosions);
    ResetExplosions(gStage3SmallExplosions);

    for (FallingItem& c : gStage1Coins) FreeCoin(c);
    for (FallingItem& c : gStage2Coins) FreeCoin(c);
    for (FallingItem& c : gStage3Coins) FreeCoin(c);
}
