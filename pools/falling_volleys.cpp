// The falling volley pools: the sideways drift of every record by its column,
// the fall of the records in flight, the bottom edge and the clear flag, the
// ship test, and the draw of every record in the pool's form.
#include "pools/falling_volleys.h"

#include <iterator>

#include "engine/draw.h"
#include "engine/shell.h"
#include "game/assets.h"
#include "pools/kinds.h"
#include "pools/shot_field.h"

namespace {

using shot_field::HitBox;

constexpr HitBox kBoxA{-10.0f, 30.0f, 0.0f, 30.0f};
constexpr HitBox kBoxB{0.0f, 20.0f, 0.0f, 20.0f};
constexpr HitBox kBoxC{10.0f, 30.0f, 20.0f, 30.0f};

enum class Form {
    Plain20,    // the whole 20x20 picture
    Plain40,    // the fourth 40x40 cell
    Paired,     // even records the third 40x40 cell, odd records the fifth
    Column,     // the 40x40 cell of the record's column
    Animated,   // 24 cells of 20x20, one step per draw
};

constexpr int kMaxGroup = 7;
constexpr int kAnimatedCells = 24;

struct VolleyPool {
    FallingShot* pool;
    int count;
    int group;                  // records per group; the column is the index modulo this
    float drift[kMaxGroup];     // sideways speed of each column, pixels per second
    float sideways;             // extra sideways speed of the records in flight
    float fall;                 // fall speed
    HitBox box;
    Form form;
    const int* picture;
};

#define POOL(name) g##name, static_cast<int>(std::size(g##name))
#define D5 {-100.0f, -50.0f, 0.0f, 50.0f, 100.0f}
#define STILL_PAIR {0.0f, 0.0f}

// name: pool, group, column drifts, extra sideways speed, fall speed, box, form, picture
constexpr VolleyPool kBoss1ArcVolley1{POOL(Boss1ArcVolley1), 7, {-210, -140, -70, 0, 70, 140, 210}, 0, 200, kBoxA, Form::Column, &gImageVal404};
constexpr VolleyPool kBoss1TwinVolley1{POOL(Boss1TwinVolley1), 2, {-120, 120}, 0, 250, kBoxB, Form::Paired, &gImageVal405};
constexpr VolleyPool kBoss1TwinVolley2{POOL(Boss1TwinVolley2), 2, STILL_PAIR, 0, 280, kBoxB, Form::Plain40, &gImageVal405};
constexpr VolleyPool kBoss1TwinVolley3{POOL(Boss1TwinVolley3), 2, STILL_PAIR, 0, 200, kBoxC, Form::Plain20, &gImageVall20};
constexpr VolleyPool kBoss1TwinVolley4{POOL(Boss1TwinVolley4), 2, STILL_PAIR, 0, 200, kBoxC, Form::Plain20, &gImageVall20};
constexpr VolleyPool kBoss2ArcVolley1{POOL(Boss2ArcVolley1), 5, D5, 0, 230, kBoxC, Form::Animated, &gImageVal20241};
constexpr VolleyPool kBoss2ArcVolley2{POOL(Boss2ArcVolley2), 5, D5, 0, 90, kBoxC, Form::Animated, &gImageVal20241};
constexpr VolleyPool kBoss2ArcVolley3{POOL(Boss2ArcVolley3), 5, D5, 0, 90, kBoxC, Form::Animated, &gImageVal20241};
constexpr VolleyPool kBoss2ArcVolley4{POOL(Boss2ArcVolley4), 5, D5, 0, 120, kBoxC, Form::Plain20, &gImageVall20};
constexpr VolleyPool kBoss2ArcVolley5{POOL(Boss2ArcVolley5), 5, D5, 0, 120, kBoxC, Form::Plain20, &gImageVall20};
constexpr VolleyPool kBoss2ArcVolley6{POOL(Boss2ArcVolley6), 5, D5, 0, 130, kBoxC, Form::Animated, &gImageVal20241};
constexpr VolleyPool kBoss2ArcVolley7{POOL(Boss2ArcVolley7), 5, D5, 0, 120, kBoxB, Form::Column, &gImageVal402};
constexpr VolleyPool kBoss2ArcVolley8{POOL(Boss2ArcVolley8), 5, D5, 0, 120, kBoxB, Form::Column, &gImageVal402};
constexpr VolleyPool kBoss2ArcVolley9{POOL(Boss2ArcVolley9), 5, D5, 0, 120, kBoxB, Form::Column, &gImageVal402};
constexpr VolleyPool kBoss2ArcVolley10{POOL(Boss2ArcVolley10), 5, D5, 0, 120, kBoxB, Form::Column, &gImageVal402};
constexpr VolleyPool kBoss2TwinVolley1{POOL(Boss2TwinVolley1), 2, STILL_PAIR, 0, 200, kBoxA, Form::Plain40, &gImageVal405};
constexpr VolleyPool kBoss2TwinVolley2{POOL(Boss2TwinVolley2), 2, STILL_PAIR, 0, 200, kBoxA, Form::Plain40, &gImageVal405};
constexpr VolleyPool kBoss2TwinVolley3{POOL(Boss2TwinVolley3), 2, {-120, 120}, 0, 250, kBoxB, Form::Paired, &gImageVal405};
constexpr VolleyPool kBoss2TwinVolley4{POOL(Boss2TwinVolley4), 2, STILL_PAIR, 0, 280, kBoxB, Form::Plain40, &gImageVal405};
constexpr VolleyPool kBoss2RowVolley1{POOL(Boss2RowVolley1), 5, {-100, 0, 0, 0, 100}, 0, 180, kBoxC, Form::Animated, &gImageVal20241};
constexpr VolleyPool kBoss2RowVolley2{POOL(Boss2RowVolley2), 5, {-100, 0, 0, 0, 100}, 0, 180, kBoxC, Form::Animated, &gImageVal20241};
constexpr VolleyPool kBoss3ArcVolley1{POOL(Boss3ArcVolley1), 5, D5, 0, 210, kBoxC, Form::Plain20, &gImageVall20};
constexpr VolleyPool kBoss3ArcVolley2{POOL(Boss3ArcVolley2), 5, D5, 30, 250, kBoxC, Form::Animated, &gImageVal20241};
constexpr VolleyPool kBoss3ArcVolley3{POOL(Boss3ArcVolley3), 5, D5, -30, 250, kBoxC, Form::Animated, &gImageVal20241};
constexpr VolleyPool kBoss3ArcVolley4{POOL(Boss3ArcVolley4), 5, D5, 90, 110, kBoxC, Form::Plain20, &gImageVall20};
constexpr VolleyPool kBoss3ArcVolley5{POOL(Boss3ArcVolley5), 5, D5, -90, 110, kBoxC, Form::Plain20, &gImageVall20};
constexpr VolleyPool kBoss3ArcVolley6{POOL(Boss3ArcVolley6), 5, D5, 0, 280, kBoxC, Form::Plain20, &gImageVall20};
constexpr VolleyPool kBoss3ArcVolley7{POOL(Boss3ArcVolley7), 5, D5, 0, 280, kBoxC, Form::Plain20, &gImageVall20};
constexpr VolleyPool kBoss3TwinVolley1{POOL(Boss3TwinVolley1), 2, STILL_PAIR, 0, 200, kBoxA, Form::Plain40, &gImageVal405};
constexpr VolleyPool kBoss3TwinVolley2{POOL(Boss3TwinVolley2), 2, STILL_PAIR, 0, 200, kBoxA, Form::Plain40, &gImageVal405};
constexpr VolleyPool kBoss3TwinVolley3{POOL(Boss3TwinVolley3), 2, {-20, 20}, 0, 200, kBoxA, Form::Plain40, &gImageVal405};

#undef STILL_PAIR
#undef D5
#undef POOL

bool Drifts(const VolleyPool& v) {
    for (int c = 0; c < v.group; ++c)
        if (v.drift[c] != 0.0f) return true;
    return false;
}

void UpdatePool(const VolleyPool& v) {
    const float dt = gFrameSeconds;
    // Every record drifts by its column, parked ones too (they stay far below the field).
    if (Drifts(v)) {
        for (int i = 0; i < v.count; ++i) v.pool[i].x = v.pool[i].x + v.drift[i % v.group] * dt;
    }
    for (int i = 0; i < v.count; ++i) {
        FallingShot& r = v.pool[i];
        if (r.active == 0) continue;
        r.vy = v.fall;
        r.y = r.y + v.fall * dt;
        if (v.sideways != 0.0f) r.x = r.x + v.sideways * dt;
        if (r.y > FIELD_HEIGHT || gClearAllShots == 1) {
            r.active = 0;
            r.x = PARK_X;
            r.y = PARK_Y;
        }
        shot_field::HitShip(r.x, r.y, v.box);
    }
}

// The source rectangle's left edge and size for record i.
struct Cell {
    int left, size;
};

Cell CellOf(const VolleyPool& v, int i, const FallingShot& r) {
    switch (v.form) {
        case Form::Plain20: return {0, 20};
        case Form::Plain40: return {120, 40};
        case Form::Paired: return {i % 2 == 0 ? 80 : 160, 40};
        case Form::Column: return {40 * (i % v.group), 40};
        case Form::Animated: return {20 * r.frame, 20};
    }
    return {0, 20};
}

void DrawPool(const VolleyPool& v) {
    for (int i = 0; i < v.count; ++i) {
        FallingShot& r = v.pool[i];
        const Cell cell = CellOf(v, i, r);
        engDraw::PutObject(static_cast<int>(r.x), static_cast<int>(r.y), *v.picture, cell.left, 0,
                           cell.left + cell.size, cell.size);
        if (v.form == Form::Animated) {
            r.frame = r.frame + 1;
            if (r.frame == kAnimatedCells) r.frame = 0;
        }
    }
}

}  // namespace

SHOOTER_FALLING_VOLLEY_POOLS(SHOOTER_DEFINE_POOL_CALLS)
