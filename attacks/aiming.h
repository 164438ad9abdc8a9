#pragma once
// The aiming rule of every aimed shot and the straight travel step of every shot
// that flies along its angle.

// Aim vector from the launch point to the target point and the heading along it.
struct Aim {
    float dx, dy;
    float angle;   // radians, 0 right, pi/2 down; not wrapped
};

// The direction from (launchX, launchY) to (targetX, targetY), turned by `offset`.
// A target straight below gives pi/2 + offset; one straight above, or on the
// launch point itself, gives 3pi/2 + offset. The offset is added before the
// half-turn of the left half, so the result lies in [-pi/2, 3pi/2] + offset.
Aim AimAngle(float launchX, float launchY, float targetX, float targetY, float offset);

// One frame of straight travel along `angle` at `speed` pixels per second: y first, then x.
void TravelStep(float& x, float& y, float angle, float speed);

// The travel step of a record with x, y, angle and speed fields.
template <typename Shot>
void Travel(Shot& shot) {
    TravelStep(shot.x, shot.y, shot.angle, shot.speed);
}
