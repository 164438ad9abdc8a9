// The aiming rule: the heading toward the target in every quarter and on the
// axes, the offset added before the half-turn, and straight travel along it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "attacks/aiming.h"
#include "engine/shell.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct AxisCase {
    const char* what;
    float targetX, targetY;
    float offset;
    float angle;   // exact: the float constants of the rule, then one float addition each
};

TEST(AimAngle, OnTheAxesAndOnTheLaunchPoint) {
    const float tenth = kPi / 10.0f;
    const AxisCase cases[] = {
        {"below", 100.0f, 300.0f, 0.0f, kPi / 2.0f},
        {"below, turned", 100.0f, 300.0f, tenth, kPi / 2.0f + tenth},
        {"above", 100.0f, 20.0f, 0.0f, kPi / 2.0f + kPi},
        {"on the launch point", 100.0f, 100.0f, 0.0f, kPi / 2.0f + kPi},
        {"above, turned", 100.0f, 20.0f, -tenth, (kPi / 2.0f - tenth) + kPi},
        {"left", 10.0f, 100.0f, 0.0f, kPi},
        {"left, turned", 10.0f, 100.0f, tenth, tenth + kPi},
        {"right", 300.0f, 100.0f, 0.0f, 0.0f},
        {"right, turned", 300.0f, 100.0f, -tenth, -tenth},
    };
    for (const AxisCase& c : cases) {
        const Aim aim = AimAngle(100.0f, 100.0f, c.targetX, c.targetY, c.offset);
        EXPECT_EQ(aim.angle, c.angle) << c.what;
        EXPECT_EQ(aim.dx, c.targetX - 100.0f) << c.what;
        EXPECT_EQ(aim.dy, c.targetY - 100.0f) << c.what;
    }
}

TEST(AimAngle, NegativeZeroCountsAsZero) {
    // -0.0 - 0.0 is -0.0: a target on the launch point's vertical, reached from the negative side.
    const Aim aim = AimAngle(0.0f, 0.0f, -0.0f, 50.0f, 0.0f);
    EXPECT_TRUE(std::signbit(aim.dx));
    EXPECT_EQ(aim.angle, kPi / 2.0f);
}

TEST(AimAngle, MatchesTheTwoArgumentArctangentInEveryQuarter) {
    const float targets[][2] = {{160, 180}, {40, 180}, {40, 30}, {160, 30}, {101, 400}, {99, -300}};
    for (const auto& t : targets) {
        const Aim aim = AimAngle(100.0f, 100.0f, t[0], t[1], 0.0f);
        double expected = std::atan2(t[1] - 100.0, t[0] - 100.0);
        if (expected < -std::numbers::pi / 2) expected += 2 * std::numbers::pi;   // the rule's range
        EXPECT_NEAR(aim.angle, expected, 1e-6) << t[0] << ", " << t[1];
    }
    // Down-left: the arctangent of dy/dx, then the half-turn in float.
    const Aim left = AimAngle(100.0f, 100.0f, 40.0f, 180.0f, 0.0f);
    EXPECT_EQ(left.angle, static_cast<float>(std::atan(static_cast<double>(80.0f / -60.0f))) + 3.1415927f);
}

TEST(AimAngle, AnglesAreNotWrapped) {
    // Offset -pi/2 toward the lower right lies below 0; +pi/2 toward the upper left lies past 3pi/2.
    const Aim right = AimAngle(100.0f, 100.0f, 200.0f, 150.0f, -kPi / 2.0f);
    EXPECT_LT(right.angle, 0.0f);
    EXPECT_GT(right.angle, -kPi);
    const Aim upLeft = AimAngle(100.0f, 100.0f, 50.0f, 20.0f, kPi / 2.0f);
    EXPECT_GT(upLeft.angle, 1.5f * kPi);
    EXPECT_LT(upLeft.angle, 2.0f * kPi);
}

TEST(TravelStep, MovesAlongTheAimTowardTheTarget) {
    gFrameSeconds = 1.0f / 60.0f;
    const Aim aim = AimAngle(100.0f, 100.0f, 160.0f, 180.0f, 0.0f);   // a 60-80-100 triangle
    float x = 100.0f, y = 100.0f;
    for (int frame = 0; frame < 60; ++frame) TravelStep(x, y, aim.angle, 100.0f);
    // One second at 100 pixels per second reaches the target 100 pixels away.
    EXPECT_NEAR(x, 160.0f, 0.01f);
    EXPECT_NEAR(y, 180.0f, 0.01f);
}

TEST(TravelStep, OneStepIsSineAndCosineTimesSpeedTimesFrameSeconds) {
    gFrameSeconds = 0.5f;
    float x = 10.0f, y = 20.0f;
    const float angle = 0.3f;
    TravelStep(x, y, angle, 200.0f);
    const float s = static_cast<float>(std::sin(0.3)), c = static_cast<float>(std::cos(0.3));
    EXPECT_EQ(y, 20.0f + s * 200.0f * 0.5f);
    EXPECT_EQ(x, 10.0f + c * 200.0f * 0.5f);
    EXPECT_NEAR(y, 20.0f + 100.0 * std::sin(0.3), 1e-3);
}

}  // namespace
