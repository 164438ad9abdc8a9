// Aimed fan and ring schedulers and emitters. A pool is cut into groups of
// consecutive records; one counter per pool, kept in every record's `cycle`,
// counts the scheduler's calls and fires group g when it equals the group's trigger.
#include "attacks/aimed_fans.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "attacks/aiming.h"
#include "attacks/group_schedule.h"
#include "game/game.h"
#include "pools/kinds.h"

namespace {

constexpr double kFanStep = std::numbers::pi / 15;    // 12 degrees between the shots of a fan
constexpr double kRingStep = std::numbers::pi / 6;    // 30 degrees between the shots of a ring
constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

// A counter's period and the trigger value of each group.
struct FanTimes {
    int period;
    int triggers[6];
};
constexpr FanTimes kFirstBossFans1{150, {30, 60, 90, 120, 150}};   // the last group never fires
constexpr FanTimes kFirstBossFans2{130, {20, 40, 60, 80, 100}};
constexpr FanTimes kSteadyFans{260, {40, 80, 120, 160, 200}};
constexpr FanTimes kTurnedFans{200, {20, 40, 90, 110, 160}};
constexpr FanTimes kRings{200, {30, 50, 90, 110, 130, 150}};

struct FanGun {
    const BossState* boss;
    int groups, shots;   // groups of `shots` consecutive records
    const FanTimes* times;
    float centre, side;  // launch x: (boss x + centre) + side
    float dy;            // launch y: boss y + dy
    float aim;           // target: the ship's corner + (aim, aim)
    float speed;
};

// The fans' own order of the aiming rule: the record's step is added to the heading
// and the half-width of the fan taken off before the half-turn of the left half.
Aim AimAcrossFan(float x, float y, float targetX, float targetY, float step, float halfWidth) {
    Aim aim;
    aim.dx = targetX - x;
    aim.dy = targetY - y;
    const float heading =
        aim.dx == 0.0f ? kQuarterTurn : static_cast<float>(std::atan(static_cast<double>(aim.dy / aim.dx)));
    aim.angle = step + heading;
    aim.angle = aim.angle - halfWidth;
    if ((aim.dx <= 0.0f && aim.dy <= 0.0f) || (aim.dx < 0.0f && aim.dy > 0.0f)) aim.angle = aim.angle + kHalfTurn;
    return aim;
}

// Places a free record at the launch point with the gun's speed; returns false when it is in flight.
template <typename Shot>
bool Load(const FanGun& gun, Shot& shot) {
    if (shot.active != 0) return false;
    shot.x = (gun.boss->x + gun.centre) + gun.side;
    shot.x0 = shot.x;
    shot.y = gun.boss->y + gun.dy;
    shot.y0 = shot.y;
    shot.active = 1;
    shot.speed = gun.speed;
    return true;
}

template <typename Shot>
void StoreAim(Shot& shot, const Aim& aim) {
    shot.dx = aim.dx;
    shot.dy = aim.dy;
    shot.angle = aim.angle;
}

// Record i of the gun's pool, in the group starting at record first.
template <typename Shot>
void EmitFanShot(const FanGun& gun, Shot& shot, int i, int first) {
    if (!Load(gun, shot)) return;
    const float step = static_cast<float>((i - first) * kFanStep);
    const float halfWidth = static_cast<float>(((gun.shots - 1) / 2) * kFanStep);
    StoreAim(shot, AimAcrossFan(shot.x, shot.y, gPlayerX + gun.aim, gPlayerY + gun.aim, step, halfWidth));
}

template <typename Shot>
void EmitRingShot(const FanGun& gun, Shot& shot, int i) {
    if (!Load(gun, shot)) return;
    const float offset = static_cast<float>(i * kRingStep);
    StoreAim(shot, AimAngle(shot.x, shot.y, gPlayerX + gun.aim, gPlayerY + gun.aim, offset));
}

template <typename Pool>
void ScheduleFans(const FanGun& gun, Pool& pool, void (*emit)(int i, int first)) {
    AdvanceCycles(pool, gun.times->period, 0);
    const FanTimes& times = *gun.times;
    EmitDueGroups(pool, gun.groups, gun.shots, [&times](int g) { return times.triggers[g]; }, emit);
}

}  // namespace

// name, boss, groups, shots a group, times, launch x centre and side, launch y, aim offset, speed
#define SHOOTER_FAN_GUNS(F)                                                 \
    F(Boss1AimedFan1, gStage1Boss, 5, 7, kFirstBossFans1, 210, 0, 130, 20, 200) \
    F(Boss1AimedFan2, gStage1Boss, 5, 7, kFirstBossFans2, 210, 0, 130, 20, 200) \
    F(Boss1AimedFan3, gStage1Boss, 5, 5, kSteadyFans, 210, 0, 130, 20, 220)     \
    F(Boss1AimedFan4, gStage1Boss, 5, 5, kSteadyFans, 200, 0, 130, 10, 220)     \
    F(Boss3AimedFan1, gStage3Boss, 5, 11, kSteadyFans, 200, 0, 130, 10, 220)    \
    F(Boss3AimedFan2, gStage3Boss, 5, 11, kSteadyFans, 200, -130, 130, 10, 220) \
    F(Boss3AimedFan3, gStage3Boss, 5, 11, kSteadyFans, 200, 130, 130, 10, 220)  \
    F(Boss3AimedFan4, gStage3Boss, 5, 13, kSteadyFans, 200, 0, 130, 10, 220)    \
    F(Boss3AimedFan5, gStage3Boss, 5, 13, kSteadyFans, 200, -140, 130, 10, 220) \
    F(Boss3AimedFan6, gStage3Boss, 5, 13, kSteadyFans, 200, 140, 130, 10, 220)  \
    F(Boss3AimedFan7, gStage3Boss, 5, 15, kSteadyFans, 200, 0, 130, 10, 220)    \
    F(Boss3AimedFan8, gStage3Boss, 5, 15, kSteadyFans, 200, -150, 130, 10, 220) \
    F(Boss3AimedFan9, gStage3Boss, 5, 15, kSteadyFans, 200, 150, 130, 10, 220)  \
    F(Boss3AimedFan10, gStage3Boss, 5, 3, kSteadyFans, 200, 0, 130, 10, 220)    \
    F(Boss3AimedFan11, gStage3Boss, 5, 3, kSteadyFans, 200, -100, 130, 10, 220) \
    F(Boss3AimedFan12, gStage3Boss, 5, 3, kSteadyFans, 200, 100, 130, 10, 220)  \
    F(Boss3AimedFan13, gStage3Boss, 5, 5, kSteadyFans, 200, 0, 130, 10, 220)    \
    F(Boss3AimedFan14, gStage3Boss, 5, 5, kSteadyFans, 200, -120, 130, 10, 220) \
    F(Boss3AimedFan15, gStage3Boss, 5, 5, kSteadyFans, 200, 120, 130, 10, 220)  \
    F(Boss3AimedFan16, gStage3Boss, 5, 7, kSteadyFans, 200, 0, 130, 10, 220)    \
    F(Boss3AimedFan17, gStage3Boss, 5, 7, kSteadyFans, 200, -120, 130, 10, 220) \
    F(Boss3AimedFan18, gStage3Boss, 5, 7, kSteadyFans, 200, 120, 130, 10, 220)  \
    F(Boss3AimedFan19, gStage3Boss, 5, 9, kSteadyFans, 200, 0, 130, 10, 220)    \
    F(Boss3AimedFan20, gStage3Boss, 5, 9, kSteadyFans, 200, -130, 130, 10, 220) \
    F(Boss3AimedFan21, gStage3Boss, 5, 9, kSteadyFans, 200, 130, 130, 10, 220)  \
    F(Boss3AimedFan22, gStage3Boss, 5, 3, kTurnedFans, 210, -150, 100, 20, 150) \
    F(Boss3AimedFan23, gStage3Boss, 5, 3, kTurnedFans, 210, 150, 100, 20, 150)  \
    F(Boss2AimedFan1, gStage2Boss, 5, 11, kSteadyFans, 230, 0, 130, 10, 220)    \
    F(Boss2AimedFan2, gStage2Boss, 5, 11, kSteadyFans, 230, -130, 130, 10, 220) \
    F(Boss2AimedFan3, gStage2Boss, 5, 11, kSteadyFans, 230, 130, 130, 10, 220)  \
    F(Boss2AimedFan4, gStage2Boss, 5, 3, kSteadyFans, 230, -100, 130, 10, 220)  \
    F(Boss2AimedFan5, gStage2Boss, 5, 3, kSteadyFans, 230, 100, 130, 10, 220)   \
    F(Boss2AimedFan6, gStage2Boss, 5, 7, kSteadyFans, 230, -120, 130, 10, 220)  \
    F(Boss2AimedFan7, gStage2Boss, 5, 7, kSteadyFans, 230, 120, 130, 10, 220)

#define SHOOTER_RING_GUNS(R)                                          \
    R(Boss2AimedRing1, gStage2Boss, 6, 12, kRings, 240, -100, 130, 20, 140) \
    R(Boss2AimedRing2, gStage2Boss, 6, 12, kRings, 240, 100, 130, 20, 140)

#define SHOOTER_FAN_GUN_ROW(name, boss, groups, shots, times, centre, side, dy, aim, speed) \
    namespace {                                                                            \
    constexpr FanGun k##name{&boss, groups, shots, &times, centre, side, dy, aim, speed};  \
    static_assert(groups * shots <= static_cast<int>(std::size(g##name)),                  \
                  "the gun's groups must fit its pool");                                  \
    }
SHOOTER_FAN_GUNS(SHOOTER_FAN_GUN_ROW)
SHOOTER_RING_GUNS(SHOOTER_FAN_GUN_ROW)
#undef SHOOTER_FAN_GUN_ROW

#define SHOOTER_FAN_GUN_ENTRIES(name, ...)                                                      \
    void Emit##name(int i, int first) { EmitFanShot(k##name, g##name[i], i, first); } \
    void Schedule##name() { ScheduleFans(k##name, g##name, Emit##name); }
SHOOTER_FAN_GUNS(SHOOTER_FAN_GUN_ENTRIES)
#undef SHOOTER_FAN_GUN_ENTRIES

#define SHOOTER_RING_GUN_ENTRIES(name, ...)                                     \
    void Emit##name(int i) { EmitRingShot(k##name, g##name[i], i); } \
    void Schedule##name() {                                                     \
        ScheduleFans(k##name, g##name, [](int i, int) { Emit##name(i); }); \
    }
SHOOTER_RING_GUNS(SHOOTER_RING_GUN_ENTRIES)
#undef SHOOTER_RING_GUN_ENTRIES
