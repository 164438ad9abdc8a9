// The curving shot pools: the path clock, the step of its window, the bottom
// edge, and the draw of the shots in flight.
#include "pools/curving_shots.h"

#include "engine/draw.h"
#include "engine/shell.h"
#include "game/assets.h"
#include "layouts/layout.h"
#include "pools/kinds.h"

namespace {

// Path clock rates whose shots use a window.
constexpr int k20 = 1, k30 = 2, k40 = 4;

struct PathWindow {
    float from, to;   // both included
    int dx, dy;
    int rates;
};

// The windows of the left-bending path, in path-clock order; a window of one rate
// and the next never overlap, and the last window of each rate ends its path.
constexpr PathWindow kWindows[] = {
    {0, 3, -6, 0, k20 | k30 | k40},    {4, 6, -6, 3, k20 | k30 | k40},    {7, 9, -6, 6, k20 | k30 | k40},
    {10, 12, -3, 6, k20 | k30 | k40},  {13, 15, 0, 6, k20 | k30 | k40},   {16, 18, 1, 6, k20 | k30 | k40},
    {19, 21, 2, 6, k20 | k30 | k40},   {22, 250, 3, 6, k20},              {22, 24, 3, 6, k30 | k40},
    {25, 27, 4, 6, k30 | k40},         {28, 250, 5, 6, k30},              {28, 30, 5, 6, k40},
    {31, 33, 6, 6, k40},               {34, 36, 7, 6, k40},               {37, 39, 8, 6, k40},
    {40, 280, 10, 6, k40},
};

int RateBit(int rate) { return rate == 20 ? k20 : rate == 30 ? k30 : k40; }

struct CurvingPool {
    CurvingShot* pool;
    int rate;       // path clock units per second
    int side;       // 1 bends left first, -1 the mirror image
    const int* picture;
    int size;       // the square cell at the picture's top left
};

constexpr int kPoolSize = 50;

constexpr CurvingPool kBoss3CurvingShot1{gBoss3CurvingShot1, 20, 1, &gImageRay4, 30};
constexpr CurvingPool kBoss3CurvingShot2{gBoss3CurvingShot2, 20, -1, &gImageRay4, 30};
constexpr CurvingPool kBoss3CurvingShot3{gBoss3CurvingShot3, 30, 1, &gImageRay5, 40};
constexpr CurvingPool kBoss3CurvingShot4{gBoss3CurvingShot4, 30, -1, &gImageRay5, 40};
constexpr CurvingPool kBoss3CurvingShot5{gBoss3CurvingShot5, 40, 1, &gImageRay6, 50};
constexpr CurvingPool kBoss3CurvingShot6{gBoss3CurvingShot6, 40, -1, &gImageRay6, 50};

void UpdatePool(const CurvingPool& c) {
    for (int i = 0; i < kPoolSize; ++i) {
        CurvingShot& r = c.pool[i];
        if (r.active == 0) continue;
        r.pathTime = r.pathTime + static_cast<float>(c.rate) * gFrameSeconds;
        const PathStep step = CurvingPathStep(c.rate, r.pathTime);
        r.x = r.x + step.dx * c.side;
        r.y = r.y + step.dy;
        if (r.y > FIELD_HEIGHT) {
            r.active = 0;
            r.pathTime = 0.0f;
        }
    }
}

void DrawPool(const CurvingPool& c) {
    for (int i = 0; i < kPoolSize; ++i) {
        const CurvingShot& r = c.pool[i];
        if (r.active != 0) engDraw::PutObject(r.x, r.y, *c.picture, 0, 0, c.size, c.size);
    }
}

}  // namespace

PathStep CurvingPathStep(int rate, float pathTime) {
    const int bit = RateBit(rate);
    const PathWindow* last = nullptr;
    for (const PathWindow& w : kWindows) {
        if ((w.rates & bit) == 0) continue;
        if (w.from <= pathTime && pathTime <= w.to) return {w.dx, w.dy};
        last = &w;
    }
    // A long frame can carry the clock past the end of the path: the shot keeps
    // its last step rather than stopping for good inside the field.
    if (last != nullptr && pathTime > last->to) return {last->dx, last->dy};
    return {0, 0};   // between two windows
}

SHOOTER_CURVING_SHOT_POOLS(SHOOTER_DEFINE_POOL_CALLS)
