// The stage frames reach the shot chain, aimed fan and ring, spiral and fan pool,
// sweep volley and cluster kinds (kind numbers 95 to 187) through their rows of
// the kind table: each row's update moves a shot in flight and its draw runs.
#include <gtest/gtest.h>

#include <numbers>

#include "game/stage_calls.h"
#include "pools/kinds.h"
#include "tests/game/bullet_fixture.h"

namespace {

using BulletCalls = BulletTest;

constexpr int kFirstKind = kind::Boss1ShotChain1;
constexpr int kLastKind = kind::Boss2Cluster16;

// Record 0 of a pool in flight at (100, 100), heading straight down where it has a heading.
template <typename Shot>
void Arm(Shot* pool) {
    Fly(pool[0], 100, 100);
    if constexpr (requires { pool[0].angle; }) {
        pool[0].angle = std::numbers::pi_v<float> / 2;
        pool[0].speed = 100;
    }
}

template <typename Shot>
float FirstY(const Shot* pool) {
    return static_cast<float>(pool[0].y);
}

void ArmKind(int number) {
    switch (number) {
#define SHOOTER_ARM(number, name, record, size) \
    case number:                                \
        Arm(g##name);                           \
        return;
        SHOOTER_KINDS(SHOOTER_ARM)
#undef SHOOTER_ARM
    }
}

float FirstYOfKind(int number) {
    switch (number) {
#define SHOOTER_FIRST_Y(number, name, record, size) \
    case number:                                    \
        return FirstY(g##name);
        SHOOTER_KINDS(SHOOTER_FIRST_Y)
#undef SHOOTER_FIRST_Y
    }
    return 0;
}

TEST_F(BulletCalls, EveryKindsRowMovesItsShots) {
    for (int number = kFirstKind; number <= kLastKind; ++number) {
        SetUp();
        const KindCalls& calls = kKindCalls[number];
        ASSERT_NE(calls.update, nullptr) << "kind " << number;
        ASSERT_NE(calls.draw, nullptr) << "kind " << number;
        ArmKind(number);
        calls.update();
        calls.draw();
        EXPECT_NE(FirstYOfKind(number), 100.0f) << "kind " << number;
    }
}

}  // namespace
