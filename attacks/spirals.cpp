// Spiral schedulers and emitters. Each spiral's counter runs 1 to 359, then
// 10 to 359 again; at 10, 20, ..., 350 it throws record c / 10 - 1, so records
// 0 to 34 leave in turn and record 35 stays in reserve.
#include "attacks/spirals.h"

#include <span>

#include "game/game.h"
#include "pools/kinds.h"

namespace {

constexpr int kSpiralWrap = 360;
constexpr int kSpiralRestart = 10;
constexpr int kSpiralGap = 10;
constexpr int kSpiralLast = 350;
constexpr float kSpiralSpeed = 110.0f;
constexpr double kSpiralStep = 0.17453292519943295;   // 10 degrees

struct SpiralGun {
    std::span<FanShot> pool;
    int counter;       // element of gBoss1SpiralCounters
    float side;        // launch x: (boss x + 210) + side
    double turn;       // +1 clockwise on the screen, -1 the other way
};

void EmitSpiralShot(const SpiralGun& gun, int i, int first) {
    FanShot& shot = gun.pool[i];
    if (shot.active != 0) return;
    shot.active = 1;
    shot.speed = kSpiralSpeed;
    shot.x = gStage1Boss.x + 210.0f;
    if (gun.side != 0.0f) shot.x = shot.x + gun.side;
    shot.y = gStage1Boss.y + 130.0f;
    shot.angle = static_cast<float>(first * (gun.turn * kSpiralStep));
}

void ScheduleSpiral(const SpiralGun& gun, void (*emit)(int i, int first)) {
    int& c = gBoss1SpiralCounters[gun.counter];
    c = c + 1;
    if (c >= kSpiralWrap) c = kSpiralRestart;
    if (c % kSpiralGap == 0 && c <= kSpiralLast) emit(c / kSpiralGap - 1, c / kSpiralGap - 1);
}

// name, counter, launch x side, turn
#define SHOOTER_SPIRAL_GUNS(S)          \
    S(Boss1Spiral1, 0, 0.0f, -1.0)   \
    S(Boss1Spiral2, 1, 0.0f, 1.0)    \
    S(Boss1Spiral3, 2, -90.0f, -1.0) \
    S(Boss1Spiral4, 3, 90.0f, 1.0)   \
    S(Boss1Spiral5, 4, -90.0f, 1.0)  \
    S(Boss1Spiral6, 5, 90.0f, -1.0)

#define SHOOTER_SPIRAL_GUN_ROW(name, counter, side, turn) const SpiralGun k##name{g##name, counter, side, turn};
SHOOTER_SPIRAL_GUNS(SHOOTER_SPIRAL_GUN_ROW)
#undef SHOOTER_SPIRAL_GUN_ROW

}  // namespace

#define SHOOTER_SPIRAL_GUN_ENTRIES(name, ...)                                        \
    void Emit##name(int i, int first) { EmitSpiralShot(k##name, i, first); } \
    void Schedule##name() { ScheduleSpiral(k##name, Emit##name); }
SHOOTER_SPIRAL_GUNS(SHOOTER_SPIRAL_GUN_ENTRIES)
#undef SHOOTER_SPIRAL_GUN_ENTRIES
