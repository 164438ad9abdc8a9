// The aimed stream launchers: every free record of the pool leaves from one
// point toward the ship, each at the speed of its place in the burst.
#include "attacks/aimed_streams.h"

#include <numbers>
#include <span>

#include "attacks/aiming.h"
#include "game/game.h"
#include "pools/kinds.h"

namespace {

// Speeds by record, pixels per second.
constexpr float kSpeeds1[] = {260, 280, 300, 320, 340};
constexpr float kSpeeds2[] = {170, 200, 230, 250, 270};
constexpr float kSpeeds3[] = {260, 280, 300, 320, 340, 360, 380, 400};

struct StreamLaunch {
    // The records this launcher fills; the span views the global pool array, so the constexpr row
    // refers to it and copies nothing.
    std::span<AngledShot> pool;
    const BossState* boss;
    // The boss offset c is added first and d second, so float rounding follows that order; with
    // boss x 100, c 210 and d -120, the launch x is 310 - 120 = 190.
    float c, d, y;   // launch point: (boss x + c) + d, boss y + y (a negative d subtracts exactly)
    float aim;       // the target is (ship x + aim, ship y + aim)
    // Added to the straight heading before the half-turn of the left half. Since pi/2 points down,
    // a positive offset turns the shot clockwise on screen; PiTimes(1, 10) is 18 degrees.
    float offset;    // angle offset, radians
    // Indexed by record position, so record j always flies at speeds[j].
    std::span<const float> speeds;   // by record
};

// A multiple of pi, rounded once to float.
constexpr float PiTimes(int num, int den) { return static_cast<float>(std::numbers::pi * num / den); }

// name: pool, boss, c, d, y, aim, angle offset, speeds
constexpr StreamLaunch kBoss1AimedStream1{gBoss1AimedStream1, &gStage1Boss, 210, -120, 100, 20, PiTimes(0, 1), kSpeeds1};
constexpr StreamLaunch kBoss1AimedStream2{gBoss1AimedStream2, &gStage1Boss, 205, -100, 100, 15, PiTimes(0, 1), kSpeeds1};
// Rows 3 to 5 leave from the same point, d -120, and spread the stream pi/10, 0 and -pi/10 about
// the aim; rows 6 to 8 do the same from d 120.
constexpr StreamLaunch kBoss1AimedStream3{gBoss1AimedStream3, &gStage1Boss, 205, -120, 100, 15, PiTimes(1, 10), kSpeeds1};
constexpr StreamLaunch kBoss1AimedStream4{gBoss1AimedStream4, &gStage1Boss, 205, -120, 100, 9, PiTimes(0, 1), kSpeeds1};
constexpr StreamLaunch kBoss1AimedStream5{gBoss1AimedStream5, &gStage1Boss, 205, -120, 100, 9, PiTimes(-1, 10), kSpeeds1};
constexpr StreamLaunch kBoss1AimedStream6{gBoss1AimedStream6, &gStage1Boss, 205, 120, 100, 15, PiTimes(1, 10), kSpeeds1};
constexpr StreamLaunch kBoss1AimedStream7{gBoss1AimedStream7, &gStage1Boss, 205, 120, 100, 15, PiTimes(0, 1), kSpeeds1};
constexpr StreamLaunch kBoss1AimedStream8{gBoss1AimedStream8, &gStage1Boss, 205, 120, 100, 15, PiTimes(-1, 10), kSpeeds1};
constexpr StreamLaunch kBoss1AimedStream9{gBoss1AimedStream9, &gStage1Boss, 210, 120, 100, 20, PiTimes(0, 1), kSpeeds1};
constexpr StreamLaunch kBoss1AimedStream10{gBoss1AimedStream10, &gStage1Boss, 205, 100, 100, 15, PiTimes(0, 1), kSpeeds1};
// The second boss steps its offsets by pi/10. The right side, d 120, covers 0 to pi/5 and -3pi/10
// to -pi/10, and the left side, d -120, covers 3pi/10 down to -pi/5, giving 54 degrees at the
// widest.
constexpr StreamLaunch kBoss2AimedStream1{gBoss2AimedStream1, &gStage2Boss, 235, 120, 100, 15, PiTimes(0, 1), kSpeeds2};
constexpr StreamLaunch kBoss2AimedStream2{gBoss2AimedStream2, &gStage2Boss, 235, 120, 100, 15, PiTimes(1, 10), kSpeeds2};
constexpr StreamLaunch kBoss2AimedStream3{gBoss2AimedStream3, &gStage2Boss, 235, 120, 100, 15, PiTimes(1, 5), kSpeeds2};
constexpr StreamLaunch kBoss2AimedStream4{gBoss2AimedStream4, &gStage2Boss, 235, -120, 100, 15, PiTimes(3, 10), kSpeeds2};
constexpr StreamLaunch kBoss2AimedStream5{gBoss2AimedStream5, &gStage2Boss, 235, -120, 100, 15, PiTimes(1, 5), kSpeeds2};
constexpr StreamLaunch kBoss2AimedStream6{gBoss2AimedStream6, &gStage2Boss, 235, -120, 100, 15, PiTimes(1, 10), kSpeeds2};
constexpr StreamLaunch kBoss2AimedStream7{gBoss2AimedStream7, &gStage2Boss, 235, -120, 100, 15, PiTimes(0, 1), kSpeeds2};
constexpr StreamLaunch kBoss2AimedStream8{gBoss2AimedStream8, &gStage2Boss, 235, -120, 100, 15, PiTimes(-1, 10), kSpeeds2};
constexpr StreamLaunch kBoss2AimedStream9{gBoss2AimedStream9, &gStage2Boss, 235, -120, 100, 15, PiTimes(-1, 5), kSpeeds2};
constexpr StreamLaunch kBoss2AimedStream10{gBoss2AimedStream10, &gStage2Boss, 235, 120, 100, 15, PiTimes(-3, 10), kSpeeds2};
constexpr StreamLaunch kBoss2AimedStream11{gBoss2AimedStream11, &gStage2Boss, 235, 120, 100, 15, PiTimes(-1, 5), kSpeeds2};
constexpr StreamLaunch kBoss2AimedStream12{gBoss2AimedStream12, &gStage2Boss, 235, 120, 100, 15, PiTimes(-1, 10), kSpeeds2};
constexpr StreamLaunch kBoss3AimedStream1{gBoss3AimedStream1, &gStage3Boss, 205, -100, 100, 15, PiTimes(0, 1), kSpeeds1};
// Rows 7 to 14 on the right and 19 to 25 on the left sweep offsets from -pi/2 to pi/2 in steps of
// pi/6 (30 degrees). Each side walks the sweep in opposite order.
constexpr StreamLaunch kBoss3AimedStream7{gBoss3AimedStream7, &gStage3Boss, 205, 120, 100, 15, PiTimes(-1, 2), kSpeeds2};
constexpr StreamLaunch kBoss3AimedStream8{gBoss3AimedStream8, &gStage3Boss, 205, 120, 100, 15, PiTimes(-1, 3), kSpeeds2};
constexpr StreamLaunch kBoss3AimedStream9{gBoss3AimedStream9, &gStage3Boss, 205, 120, 100, 15, PiTimes(-1, 6), kSpeeds2};
constexpr StreamLaunch kBoss3AimedStream10{gBoss3AimedStream10, &gStage3Boss, 205, 120, 100, 15, PiTimes(0, 1), kSpeeds2};
constexpr StreamLaunch kBoss3AimedStream11{gBoss3AimedStream11, &gStage3Boss, 205, 120, 100, 15, PiTimes(1, 6), kSpeeds2};
constexpr StreamLaunch kBoss3AimedStream13{gBoss3AimedStream13, &gStage3Boss, 205, 120, 100, 15, PiTimes(1, 3), kSpeeds2};
constexpr StreamLaunch kBoss3AimedStream14{gBoss3AimedStream14, &gStage3Boss, 205, 120, 100, 15, PiTimes(1, 2), kSpeeds2};
constexpr StreamLaunch kBoss3AimedStream19{gBoss3AimedStream19, &gStage3Boss, 205, -120, 100, 15, PiTimes(1, 2), kSpeeds2};
constexpr StreamLaunch kBoss3AimedStream20{gBoss3AimedStream20, &gStage3Boss, 205, -120, 100, 15, PiTimes(1, 3), kSpeeds2};
constexpr StreamLaunch kBoss3AimedStream21{gBoss3AimedStream21, &gStage3Boss, 205, -120, 100, 15, PiTimes(1, 6), kSpeeds2};
constexpr StreamLaunch kBoss3AimedStream22{gBoss3AimedStream22, &gStage3Boss, 205, -120, 100, 15, PiTimes(0, 1), kSpeeds2};
constexpr StreamLaunch kBoss3AimedStream23{gBoss3AimedStream23, &gStage3Boss, 205, -120, 100, 15, PiTimes(-1, 6), kSpeeds2};
constexpr StreamLaunch kBoss3AimedStream24{gBoss3AimedStream24, &gStage3Boss, 205, -120, 100, 15, PiTimes(-1, 3), kSpeeds2};
constexpr StreamLaunch kBoss3AimedStream25{gBoss3AimedStream25, &gStage3Boss, 205, -120, 100, 15, PiTimes(-1, 2), kSpeeds2};
// kSpeeds3 has eight speeds, so this pool and row 28's must hold eight records.
constexpr StreamLaunch kBoss3AimedStream26{gBoss3AimedStream26, &gStage3Boss, 205, -100, 100, 15, PiTimes(0, 1), kSpeeds3};
constexpr StreamLaunch kBoss3AimedStream27{gBoss3AimedStream27, &gStage3Boss, 205, 100, 100, 15, PiTimes(0, 1), kSpeeds1};
constexpr StreamLaunch kBoss3AimedStream28{gBoss3AimedStream28, &gStage3Boss, 205, 100, 100, 15, PiTimes(0, 1), kSpeeds3};
// This row and the next launch at boss y + 140, 40 pixels below the other rows.
constexpr StreamLaunch kBoss3AimedStream29{gBoss3AimedStream29, &gStage3Boss, 205, -130, 140, 15, PiTimes(0, 1), kSpeeds1};
constexpr StreamLaunch kBoss3AimedStream30{gBoss3AimedStream30, &gStage3Boss, 205, 130, 140, 15, PiTimes(0, 1), kSpeeds1};

// One speed for each record of the pool.
#define SHOOTER_SPEEDS_FIT(name) static_assert(k##name.pool.size() == k##name.speeds.size());
// The check matters because LaunchPool reads speeds at every pool index; without it a shorter
// table would be read past its end. A mismatch stops the build instead.
SHOOTER_AIMED_STREAM_LAUNCHERS(SHOOTER_SPEEDS_FIT)
#undef SHOOTER_SPEEDS_FIT

void LaunchPool(const StreamLaunch& l) {
    // Only free records launch, and records in flight keep their state. Calling this every frame
    // therefore refills each record as soon as it frees.
    for (AngledShot& r : l.pool) {
        if (r.active != 0) continue;
        r.active = 1;
        // The start point x0, y0 is set equal to the launch point.
        r.x = r.x0 = (l.boss->x + l.c) + l.d;
        r.y = r.y0 = l.boss->y + l.y;
        // Rewrites the speed of every record of the pool, free or in flight, on each launch. With
        // kSpeeds1, record 0 always flies at 260 and record 4 at 340.
        for (size_t j = 0; j < l.pool.size(); ++j) l.pool[j].speed = l.speeds[j];
        // All records launched in one call share the launch point and target, so they take one
        // heading. They differ only in speed and string out along a single line.
        const Aim aim = AimAngle(r.x, r.y, gPlayerX + l.aim, gPlayerY + l.aim, l.offset);
        r.dx = aim.dx;
        r.dy = aim.dy;
        r.angle = aim.angle;
        r.driftTimer = 0.0f;   // each flight drifts for its own first moments
    }
}

}  // namespace

// Defines Launch<name>() for each listed name, calling LaunchPool with its row k<name>. Each
// listed name therefore needs a row above.
SHOOTER_AIMED_STREAM_LAUNCHERS(SHOOTER_DEFINE_LAUNCHER)
