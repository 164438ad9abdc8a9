// Through the real main loop: the stage frames move and clear the boss shots of
// their own stage, and leave another stage's pools alone.
#include <gtest/gtest.h>

#include "engine/shell.h"
#include "game/game.h"
#include "pools/kinds.h"
#include "tests/game/bullet_fixture.h"
#include "tests/game/support/game_run.h"

using game_run::GameRun;

namespace {

constexpr int kStage2Scene = 3;

TEST(BulletsInPlay, StageTwoFrameMovesItsClustersAndChains) {
    GameRun run;
    bool checked = false;
    run.Play(
        [&](GameRun& r, int frame) {
            if (frame == 2) game_run::EnterStage(kStage2Scene);
            if (frame == 10) {
                ASSERT_EQ(gScene, kStage2Scene);
                Fly(gBoss2Cluster8[0], 200.0f, 100.0f);
                Fly(gBoss2Cluster8[1], 200.0f, 100.0f);
                Fly(gBoss2ShotChain2[0], 200.0f, 100.0f);
                Fly(gBoss1Spiral1[0], 200.0f, 100.0f);   // a first-stage pool
                gBoss1Spiral1[0].speed = 110.0f;
            }
            if (frame == 30) {
                EXPECT_GT(gBoss2Cluster8[0].y, 100.0f);
                EXPECT_LT(gBoss2Cluster8[0].x, gBoss2Cluster8[1].x) << "the pair spreads apart";
                EXPECT_LT(gBoss2ShotChain2[0].x, 200.0f);
                EXPECT_GT(gBoss2ShotChain2[0].y, 100.0f);
                EXPECT_EQ(gBoss1Spiral1[0].x, 200.0f);
                EXPECT_EQ(gBoss1Spiral1[0].y, 100.0f);
                checked = true;
                r.Close();
            }
        },
        200);
    EXPECT_TRUE(checked);
}

}  // namespace
