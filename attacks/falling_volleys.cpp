// The falling volley schedulers and emitters: a common counter in the records'
// cycle fields, one trigger count per group, and the arc, pair and row shapes
// laid out from the boss's position at the moment of the launch.
#include "attacks/falling_volleys.h"

#include <iterator>

#include "game/game.h"
#include "pools/kinds.h"

namespace {

enum class Shape {
    Arc,    // one x for the record launched; the heights of the whole group
    Pair,   // the x of both records; the height of the record launched
    Row,    // x and height of every record of the group
};

constexpr int kMaxGroup = 7;
constexpr int kGroups = 10;

struct VolleySchedule {
    FallingShot* pool;
    int count;
    const BossState* boss;
    int period;                 // the counter runs 0 to period - 1
    int group;                  // records per group
    int trigger[kGroups];       // the count on which each group fires
    Shape shape;
    float x[kMaxGroup];         // x offsets: the arc's one x, the pair's two, the row's five
    float y[kMaxGroup];         // y offsets: by record of the group; the pair's one height
};

#define POOL(name) g##name, static_cast<int>(std::size(g##name))
#define TWIN_150 150, 2, {10, 20, 30, 70, 80, 90, 130, 140, 150, 160}, Shape::Pair
#define TWIN_140 140, 2, {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}, Shape::Pair
#define EVERY_80 860, 5, {80, 160, 240, 320, 400, 480, 560, 640, 720, 800}, Shape::Arc
#define THREE_BURSTS 260, 5, {10, 20, 30, 40, 100, 110, 120, 180, 190, 200}, Shape::Arc
#define DOUBLE_BURSTS 200, 5, {10, 20, 30, 60, 70, 80, 110, 120, 130, 140}, Shape::Arc
#define EVERY_60 720, 5, {60, 120, 180, 240, 300, 360, 420, 480, 540, 600}, Shape::Arc
#define LOW_ARC {60, 83, 90, 83, 60}

// name: pool, boss, period, group, triggers, shape, x offsets, y offsets
constexpr VolleySchedule kBoss1ArcVolley1{POOL(Boss1ArcVolley1), &gStage1Boss, 140, 7, {25, 50, 75, 100, 125}, Shape::Arc, {200}, {154, 183, 194, 200, 194, 183, 154}};
constexpr VolleySchedule kBoss1TwinVolley1{POOL(Boss1TwinVolley1), &gStage1Boss, TWIN_150, {120, 280}, {130}};
constexpr VolleySchedule kBoss1TwinVolley2{POOL(Boss1TwinVolley2), &gStage1Boss, TWIN_150, {120, 280}, {130}};
constexpr VolleySchedule kBoss1TwinVolley3{POOL(Boss1TwinVolley3), &gStage1Boss, TWIN_140, {110, 310}, {170}};
constexpr VolleySchedule kBoss1TwinVolley4{POOL(Boss1TwinVolley4), &gStage1Boss, TWIN_140, {75, 345}, {150}};
constexpr VolleySchedule kBoss2ArcVolley6{POOL(Boss2ArcVolley6), &gStage2Boss, 230, 5, {20, 40, 60, 80, 100, 120, 140, 160, 180, 200}, Shape::Arc, {240}, {110, 133, 140, 133, 110}};
constexpr VolleySchedule kBoss2ArcVolley7{POOL(Boss2ArcVolley7), &gStage2Boss, EVERY_80, {200}, LOW_ARC};
constexpr VolleySchedule kBoss2ArcVolley8{POOL(Boss2ArcVolley8), &gStage2Boss, EVERY_80, {260}, LOW_ARC};
constexpr VolleySchedule kBoss2ArcVolley9{POOL(Boss2ArcVolley9), &gStage2Boss, THREE_BURSTS, {110}, LOW_ARC};
constexpr VolleySchedule kBoss2ArcVolley10{POOL(Boss2ArcVolley10), &gStage2Boss, THREE_BURSTS, {350}, LOW_ARC};
constexpr VolleySchedule kBoss2TwinVolley3{POOL(Boss2TwinVolley3), &gStage2Boss, TWIN_150, {150, 310}, {130}};
constexpr VolleySchedule kBoss2TwinVolley4{POOL(Boss2TwinVolley4), &gStage2Boss, TWIN_150, {150, 310}, {130}};
constexpr VolleySchedule kBoss2RowVolley1{POOL(Boss2RowVolley1), &gStage2Boss, 150, 5, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, Shape::Row, {76, 98, 120, 142, 164}, {50, 73, 80, 73, 50}};
constexpr VolleySchedule kBoss2RowVolley2{POOL(Boss2RowVolley2), &gStage2Boss, 150, 5, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, Shape::Row, {316, 338, 360, 382, 404}, {50, 73, 80, 73, 50}};
constexpr VolleySchedule kBoss3ArcVolley1{POOL(Boss3ArcVolley1), &gStage3Boss, 150, 5, {10, 20, 30, 40, 50, 80, 90, 100, 120, 130}, Shape::Arc, {210}, LOW_ARC};
constexpr VolleySchedule kBoss3ArcVolley4{POOL(Boss3ArcVolley4), &gStage3Boss, DOUBLE_BURSTS, {150}, LOW_ARC};
constexpr VolleySchedule kBoss3ArcVolley5{POOL(Boss3ArcVolley5), &gStage3Boss, DOUBLE_BURSTS, {270}, LOW_ARC};
constexpr VolleySchedule kBoss3ArcVolley6{POOL(Boss3ArcVolley6), &gStage3Boss, EVERY_60, {90}, {30, 53, 60, 53, 30}};
constexpr VolleySchedule kBoss3ArcVolley7{POOL(Boss3ArcVolley7), &gStage3Boss, EVERY_60, {330}, {30, 53, 60, 53, 30}};
constexpr VolleySchedule kBoss3TwinVolley1{POOL(Boss3TwinVolley1), &gStage3Boss, TWIN_140, {120, 280}, {200}};
constexpr VolleySchedule kBoss3TwinVolley2{POOL(Boss3TwinVolley2), &gStage3Boss, TWIN_140, {100, 300}, {180}};
constexpr VolleySchedule kBoss3TwinVolley3{POOL(Boss3TwinVolley3), &gStage3Boss, TWIN_140, {80, 320}, {180}};

#undef LOW_ARC
#undef EVERY_60
#undef DOUBLE_BURSTS
#undef THREE_BURSTS
#undef EVERY_80
#undef TWIN_140
#undef TWIN_150
#undef POOL

void EmitVolley(const VolleySchedule& v, int i, int first) {
    FallingShot* pool = v.pool;
    if (pool[i].active != 0) return;
    pool[i].active = 1;
    const float bx = v.boss->x;
    const float by = v.boss->y;
    switch (v.shape) {
        case Shape::Arc:
            pool[i].x = bx + v.x[0];
            for (int j = 0; j < v.group; ++j) pool[first + j].y = by + v.y[j];
            break;
        case Shape::Pair:
            pool[first].x = bx + v.x[0];
            pool[first + 1].x = bx + v.x[1];
            pool[i].y = by + v.y[0];
            break;
        case Shape::Row:
            for (int j = 0; j < v.group; ++j) {
                pool[first + j].x = bx + v.x[j];
                pool[first + j].y = by + v.y[j];
            }
            break;
    }
}

// One count for all records; each group fires on the call that brings the count to its trigger.
template <void (*Emit)(int, int)>
void SchedulePool(const VolleySchedule& v) {
    for (int i = 0; i < v.count; ++i) {
        FallingShot& r = v.pool[i];
        r.cycle = r.cycle + 1;
        if (r.cycle >= v.period) r.cycle = 0;
    }
    for (int g = 0; g * v.group < v.count; ++g) {
        for (int i = g * v.group; i < (g + 1) * v.group; ++i) {
            if (v.pool[i].cycle == v.trigger[g]) Emit(i, g * v.group);
        }
    }
}

}  // namespace

#define SHOOTER_FALLING_VOLLEY_DEFINE_EMITTER(name) \
    void Emit##name(int i, int first) { EmitVolley(k##name, i, first); }
SHOOTER_FALLING_VOLLEY_SCHEDULERS(SHOOTER_FALLING_VOLLEY_DEFINE_EMITTER)
#undef SHOOTER_FALLING_VOLLEY_DEFINE_EMITTER
SHOOTER_FALLING_VOLLEY_SCHEDULERS(SHOOTER_DEFINE_SCHEDULER)
