#pragma once
// The six shot records of the bosses' bullet pools and the parking convention
// they share. A free record stands parked outside the field.
#include <cstdint>

constexpr int PARK_X = -500;
constexpr float PARK_Y = 2550.0f;
constexpr int PARK_Y_INT = 500;
constexpr float RESET_ANGLE = -0.052359879f;  // -pi/60, stored in every angle field by the resets

// A shot that falls straight down with sideways drifts of its own.
struct FallingShot {
    int32_t frame;
    int32_t cycle;
    float x, y;
    float vx;   // stored by some members, never read by an update
    float vy;   // fall speed, pixels per second
    int32_t active;
};

// A shot that travels along its angle.
struct AngledShot {
    int32_t frame;
    float x, y;
    float dx, dy;   // aim vector from the launch point to the target
    float x0, y0;   // launch point
    float angle;
    float speed;
    float driftTimer;
    int32_t active;
};

// A shot that travels along its angle with a per-record counter: the fields of
// the burst and fan records, which differ only in their reset.
struct CountedShot {
    int32_t frame;
    int32_t cycle;
    float x, y;
    float dx, dy;
    float x0, y0;
    float angle;
    float speed;
    int32_t active;
};
struct BurstShot : CountedShot {};
struct FanShot : CountedShot {};   // seven animation cells after the reset

// A shot of the curling seven-shot bursts.
struct CurlShot {
    int32_t frame;
    float x, y;
    float driftX, driftY;
    float angle;
    float speed;
    float turnTimer;
    int32_t active;
};

// A shot on a fixed curved path in whole pixels (also the player's curving missiles).
struct CurvingShot {
    int32_t x, y;
    int32_t speed;
    float pathTime;
    int32_t active;
};

// The free state of an angled shot with a random start cell out of `cells`;
// its drift timer is left as it is.
void FreeAngledShot(AngledShot& shot, int cells);
