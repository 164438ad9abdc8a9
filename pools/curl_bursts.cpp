// The curl burst pools: travel against the angle (mirrored for the right-curling
// pools), the timed turn, the creep by record, the group cull by record 0, the
// ship test of the shots in flight, and the draw with the leading shot on top.
#include "pools/curl_bursts.h"

#include <cmath>
#include <numbers>

#include "engine/draw.h"
#include "engine/shell.h"
#include "game/assets.h"
#include "pools/kinds.h"
#include "pools/shot_field.h"

namespace {

constexpr float kTurnRate = 20.0f;    // turn clock units per second
constexpr float kTurnEnd = 17.0f;     // the shot turns while the clock is within [0, 17]
constexpr float kTurnDone = 18.0f;
constexpr int kSize = 30;
constexpr shot_field::HitBox kBox{0.0f, 30.0f, 10.0f, 30.0f};

constexpr float PiOver(int den) { return static_cast<float>(std::numbers::pi / den); }

struct CurlPool {
    CurlShot* pool;
    int side;          // 1 curls left, -1 is its mirror image
    float turnStep;    // radians per frame
    const int* picture;       // records 0 to 5
    const int* leadPicture;   // record 6, the fastest
};

constexpr CurlPool kBoss3CurlBurst1{gBoss3CurlBurst1, 1, PiOver(140), &gImageVal3017a, &gImageVal3015a};
constexpr CurlPool kBoss3CurlBurst2{gBoss3CurlBurst2, -1, PiOver(140), &gImageVal3018a, &gImageVal3016a};
constexpr CurlPool kBoss3CurlBurst3{gBoss3CurlBurst3, 1, PiOver(160), &gImageVal3017a, &gImageVal3015a};
constexpr CurlPool kBoss3CurlBurst4{gBoss3CurlBurst4, -1, PiOver(160), &gImageVal3018a, &gImageVal3016a};
constexpr CurlPool kBoss2CurlBurst1{gBoss2CurlBurst1, 1, PiOver(140), &gImageVal3017a, &gImageVal3015a};
constexpr CurlPool kBoss2CurlBurst2{gBoss2CurlBurst2, -1, PiOver(140), &gImageVal3018a, &gImageVal3016a};

// The creep of record i, pixels per second.
float Creep(int i) { return static_cast<float>(16 - 7 * i); }

void Fly(CurlShot& r, const CurlPool& c, int i) {
    const float dt = gFrameSeconds;
    const float s = static_cast<float>(c.side);
    const float a = r.angle;
    r.y = r.y - s * static_cast<float>(std::sin(static_cast<double>(a))) * r.speed * dt;
    r.x = r.x - s * static_cast<float>(std::cos(static_cast<double>(a))) * r.speed * dt;
    r.turnTimer = r.turnTimer + kTurnRate * dt;
    if (0.0f <= r.turnTimer && r.turnTimer <= kTurnEnd) r.angle = a - s * c.turnStep;
    if (r.turnTimer >= kTurnEnd) r.turnTimer = kTurnDone;
    r.y = r.y - r.driftY * dt;
    r.x = r.x - s * r.driftX * dt;
    r.driftX = r.driftY = Creep(i);
}

void UpdatePool(const CurlPool& c) {
    for (int i = 0; i < kCurlBurstShots; ++i) {
        CurlShot& r = c.pool[i];
        if (r.active != 0) Fly(r, c, i);
        // Record 0 is handled first, so the whole group goes in the frame it leaves.
        if (shot_field::OffScreen(c.pool[0].x, c.pool[0].y, kSize)) {
            r.active = 0;
            r.turnTimer = 0.0f;
            r.angle = CurlLaunchAngle(c.side);
            r.driftX = r.driftY = 0.0f;
        }
        // Freed records stay where they stopped, unseen: only shots in flight can hit.
        if (r.active != 0) shot_field::HitShip(r.x, r.y, kBox);
    }
}

void PutShot(const CurlShot& r, int picture) {
    if (r.active != 0) engDraw::PutObject(static_cast<int>(r.x), static_cast<int>(r.y), picture, 0, 0, kSize, kSize);
}

void DrawPool(const CurlPool& c) {
    for (int i = 0; i < kCurlBurstShots - 1; ++i) PutShot(c.pool[i], *c.picture);
    PutShot(c.pool[kCurlBurstShots - 1], *c.leadPicture);
}

}  // namespace

float CurlLaunchAngle(int side) { return side > 0 ? -PiOver(5) : PiOver(5); }

SHOOTER_CURL_BURST_POOLS(SHOOTER_DEFINE_POOL_CALLS)
