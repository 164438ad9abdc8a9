// Cluster launchers: every free record of the pool is put into flight at the
// launch point; records in flight are left alone, so a freed one leaves alone.
#include "attacks/clusters.h"

#include <span>

#include "game/game.h"
#include "pools/kinds.h"

namespace {

void LaunchCluster(std::span<FallingShot> pool, const BossState& boss, float dx, float dy) {
    const float x = boss.x;
    const float y = boss.y;
    for (FallingShot& shot : pool) {
        if (shot.active != 0) continue;
        shot.active = 1;
        shot.x = x + dx;
        shot.y = y + dy;
    }
}

}  // namespace

// name, boss, launch point from the boss
#define SHOOTER_CLUSTER_LAUNCHERS(L)          \
    L(Boss2Cluster8, gStage2Boss, 242, 200)  \
    L(Boss2Cluster9, gStage2Boss, 212, 110)  \
    L(Boss2Cluster10, gStage2Boss, 272, 110) \
    L(Boss2Cluster11, gStage2Boss, 242, 200) \
    L(Boss2Cluster12, gStage2Boss, 192, 150) \
    L(Boss2Cluster13, gStage2Boss, 292, 150) \
    L(Boss2Cluster14, gStage2Boss, 162, 110) \
    L(Boss2Cluster15, gStage2Boss, 322, 110) \
    L(Boss2Cluster16, gStage2Boss, 242, 200) \
    L(Boss3Cluster1, gStage3Boss, 212, 200)  \
    L(Boss3Cluster2, gStage3Boss, 182, 110)  \
    L(Boss3Cluster3, gStage3Boss, 242, 110)  \
    L(Boss3Cluster4, gStage3Boss, 212, 200)  \
    L(Boss3Cluster5, gStage3Boss, 162, 150)  \
    L(Boss3Cluster6, gStage3Boss, 262, 150)  \
    L(Boss3Cluster7, gStage3Boss, 132, 110)  \
    L(Boss3Cluster8, gStage3Boss, 292, 110)  \
    L(Boss3Cluster9, gStage3Boss, 212, 200)

#define SHOOTER_CLUSTER_LAUNCHER(name, boss, dx, dy) \
    void Launch##name() { LaunchCluster(g##name, boss, dx, dy); }
SHOOTER_CLUSTER_LAUNCHERS(SHOOTER_CLUSTER_LAUNCHER)
#undef SHOOTER_CLUSTER_LAUNCHER
