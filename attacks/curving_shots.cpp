// The curving shot schedulers and emitters: a call counter per gun in a cycle of
// 150, a launch request every third call, and the gun's point on the boss.
#include "attacks/curving_shots.h"

#include "game/game.h"
#include "pools/kinds.h"

namespace {

constexpr int kCycle = 150;
constexpr int kEvery = 3;
constexpr int kLastRequest = 147;   // the call count of the request for record 49
constexpr int kBossSpeed = 20;      // stored at launch; the path does not use it

struct CurvingGun {
    CurvingShot* pool;
    int counter;   // element of gBoss3CurvingShotCounters
    int dx, dy;    // the gun's point from the boss's position
};

constexpr CurvingGun kBoss3CurvingShot1{gBoss3CurvingShot1, 0, 135, 135};
constexpr CurvingGun kBoss3CurvingShot2{gBoss3CurvingShot2, 1, 275, 135};
constexpr CurvingGun kBoss3CurvingShot3{gBoss3CurvingShot3, 2, 130, 130};
constexpr CurvingGun kBoss3CurvingShot4{gBoss3CurvingShot4, 3, 270, 130};
constexpr CurvingGun kBoss3CurvingShot5{gBoss3CurvingShot5, 4, 125, 105};
constexpr CurvingGun kBoss3CurvingShot6{gBoss3CurvingShot6, 5, 265, 105};

void EmitCurving(const CurvingGun& gun, int i) {
    CurvingShot& r = gun.pool[i];
    if (r.active != 0) return;
    r.active = 1;
    r.x = static_cast<int>(gStage3Boss.x) + gun.dx;
    r.y = static_cast<int>(gStage3Boss.y) + gun.dy;
    r.speed = kBossSpeed;
}

template <void (*Emit)(int)>
void SchedulePool(const CurvingGun& gun) {
    int& c = gBoss3CurvingShotCounters[gun.counter];
    c = c + 1;
    if (c % kEvery == 0 && c <= kLastRequest) {
        Emit(c / kEvery);
        return;
    }
    if (c == kCycle) c = 0;
}

}  // namespace

#define SHOOTER_CURVING_SHOT_DEFINE_EMITTER(name) \
    void Emit##name(int i) { EmitCurving(k##name, i); }
SHOOTER_CURVING_SHOT_SCHEDULERS(SHOOTER_CURVING_SHOT_DEFINE_EMITTER)
#undef SHOOTER_CURVING_SHOT_DEFINE_EMITTER
SHOOTER_CURVING_SHOT_SCHEDULERS(SHOOTER_DEFINE_SCHEDULER)
