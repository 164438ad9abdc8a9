// Clusters. Each pass over a record moves every drifting record sideways once, so
// a cluster of n records spreads at n times its drift constants; a negative
// constant drifts to the left, so the outer records part. Free records drift too.
#include "pools/clusters.h"

#include "engine/shell.h"
#include "game/assets.h"
#include "layouts/layout.h"
#include "pools/kinds.h"
#include "pools/shot_steps.h"

namespace {

// d and ClusterDrift::c hold this many entries and are indexed by record, so no cluster pool may
// hold more than four records.
constexpr int kMaxClusterShots = 4;
constexpr HitBox kClusterBox{14.0f, 30.0f, 24.0f, 30.0f};

// Sideways speeds of the records, pixels per second (0: falls straight).
struct ClusterDrift {
    // Entries past those listed are zero, so kPair15 leaves c[2] and c[3] at 0, and a record at
    // such an index falls straight.
    float c[kMaxClusterShots];
};
constexpr ClusterDrift kPair15{{-15.0f, 15.0f}};
constexpr ClusterDrift kTriple13{{-13.0f, 0.0f, 13.0f}};
constexpr ClusterDrift kQuad{{-7.0f, 7.0f, -20.0f, 20.0f}};

// One row per pool: the records as a span over the global array, the fall speed in pixels per
// second, the drift constants, and the picture handed to DrawShots.
struct Cluster {
    std::span<FallingShot> pool;
    float fall;
    ClusterDrift drift;
    ShotPicture picture;
};

void UpdateCluster(const Cluster& cluster) {
    const std::span<FallingShot> pool = cluster.pool;
    const int n = static_cast<int>(pool.size());
    float d[kMaxClusterShots];
    // Each record's sideways step for one pass is worked out once per frame from its constant.
    for (int j = 0; j < n; ++j) d[j] = gFrameSeconds * cluster.drift.c[j];
    // Read once, so every record in this frame sees the same clear flag.
    const int clear = gClearAllShots;
    // Worked example: kTriple13 with three records at 1/60 s runs the inner loop three times, so
    // each outer record moves 3 x 13/60, about 0.65 pixels a frame or 39 pixels a second, while
    // the middle record keeps its x.
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < n; ++j) {
            // Drift comes before the active check below, so parked records move sideways too; by
            // the time record k is tested it has been pushed k+1 times this frame.
            if (cluster.drift.c[j] != 0.0f) pool[j].x = pool[j].x + d[j];
        }
        FallingShot& shot = pool[k];
        if (shot.active == 0) continue;
        // vy is written every frame from the pool's fall speed, whatever the launcher set.
        shot.vy = cluster.fall;
        // At fall 120 and 1/60 s the record drops 2 pixels this frame.
        shot.y = gFrameSeconds * cluster.fall + shot.y;
        if (shot.y > FIELD_HEIGHT || clear == 1) ParkShot(shot);
        // Runs after any park, so a record parked this frame is tested at its parked position.
        HitShip(shot.x, shot.y, kClusterBox);
    }
}

constexpr ShotPicture kStage1And2Picture{&gImageVal12, 16, 16, 0};
constexpr ShotPicture kStage3Picture{&gImageVal13, 16, 16, 0};
constexpr ShotPicture kTurningPicture{&gImageVal1, 16, 16, 16};

// name, fall speed, drift constants, picture
#define SHOOTER_CLUSTERS(C)                                                        \
    C(Boss1Cluster1, 190, (ClusterDrift{{-30, 30}}), kStage1And2Picture)           \
    C(Boss1Cluster2, 220, (ClusterDrift{{-23, 0, 23}}), kStage1And2Picture)        \
    C(Boss1Cluster3, 260, kQuad, kStage1And2Picture)                               \
    C(Boss2Cluster1, 140, kPair15, kStage1And2Picture)                             \
    C(Boss2Cluster2, 120, kTriple13, kStage1And2Picture)                           \
    C(Boss2Cluster3, 120, kTriple13, kStage1And2Picture)                           \
    C(Boss2Cluster4, 120, kTriple13, kStage1And2Picture)                           \
    C(Boss2Cluster5, 120, kTriple13, kStage1And2Picture)                           \
    C(Boss2Cluster6, 120, kTriple13, kStage1And2Picture)                           \
    C(Boss2Cluster7, 110, kQuad, kStage1And2Picture)                               \
    C(Boss3Cluster1, 140, kPair15, kStage3Picture)                                 \
    C(Boss3Cluster2, 140, kPair15, kStage3Picture)                                 \
    C(Boss3Cluster3, 140, kPair15, kStage3Picture)                                 \
    C(Boss3Cluster4, 120, kTriple13, kStage3Picture)                               \
    C(Boss3Cluster5, 120, kTriple13, kStage3Picture)                               \
    C(Boss3Cluster6, 120, kTriple13, kStage3Picture)                               \
    C(Boss3Cluster7, 120, kTriple13, kStage3Picture)                               \
    C(Boss3Cluster8, 120, kTriple13, kStage3Picture)                               \
    C(Boss3Cluster9, 110, kQuad, kStage3Picture)                                   \
    C(Boss2Cluster8, 140, kPair15, kTurningPicture)                                \
    C(Boss2Cluster9, 140, kPair15, kTurningPicture)                                \
    C(Boss2Cluster10, 140, kPair15, kTurningPicture)                               \
    C(Boss2Cluster11, 120, kTriple13, kTurningPicture)                             \
    C(Boss2Cluster12, 120, kTriple13, kTurningPicture)                             \
    C(Boss2Cluster13, 120, kTriple13, kTurningPicture)                             \
    C(Boss2Cluster14, 120, kTriple13, kTurningPicture)                             \
    C(Boss2Cluster15, 120, kTriple13, kTurningPicture)                             \
    C(Boss2Cluster16, 110, kQuad, kTurningPicture)

// Each row becomes a const Cluster k<name> whose span takes its size from the array g<name>.
#define SHOOTER_CLUSTER_ROW(name, fall, drift, picture) const Cluster k##name{g##name, fall, drift, picture};
SHOOTER_CLUSTERS(SHOOTER_CLUSTER_ROW)
#undef SHOOTER_CLUSTER_ROW

}  // namespace

// Gives each row its Update and Draw calls; Draw passes the whole span to DrawShots with the row's
// picture.
#define SHOOTER_CLUSTER_ENTRIES(name, ...)         \
    void Update##name() { UpdateCluster(k##name); } \
    void Draw##name() { DrawShots(k##name.pool, k##name.picture); }
SHOOTER_CLUSTERS(SHOOTER_CLUSTER_ENTRIES)
#undef SHOOTER_CLUSTER_ENTRIES
