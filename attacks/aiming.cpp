// The aiming rule: single-precision arithmetic, with the arctangent, sine and
// cosine taken in double on the widened argument and rounded back to float.
#include "attacks/aiming.h"

#include <cmath>

#include "engine/shell.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
}  // namespace

Aim AimAngle(float launchX, float launchY, float targetX, float targetY, float offset) {
    Aim aim;
    aim.dx = targetX - launchX;
    aim.dy = targetY - launchY;
    if (aim.dx == 0.0f) {   // either signed zero
        aim.angle = kHalfPi + offset;
    } else {
        const float q = aim.dy / aim.dx;
        aim.angle = static_cast<float>(std::atan(static_cast<double>(q)));
        aim.angle = aim.angle + offset;
    }
    if ((aim.dx <= 0.0f && aim.dy <= 0.0f) || (aim.dx < 0.0f && aim.dy > 0.0f)) aim.angle = aim.angle + kPi;
    return aim;
}

void TravelStep(float& x, float& y, float angle, float speed) {
    const float s = static_cast<float>(std::sin(static_cast<double>(angle)));
    y = y + s * speed * gFrameSeconds;
    const float c = static_cast<float>(std::cos(static_cast<double>(angle)));
    x = x + c * speed * gFrameSeconds;
}
