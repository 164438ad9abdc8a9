// The aimed stream pools: travel (with the sideways drift of two pools), the
// group cull by the first record, the ship test, and the draw of every record.
#include "pools/aimed_streams.h"

#include <iterator>

#include "attacks/aiming.h"
#include "engine/draw.h"
#include "engine/shell.h"
#include "game/assets.h"
#include "pools/kinds.h"
#include "pools/shot_field.h"

namespace {

using shot_field::HitBox;
using shot_field::HitShip;
using shot_field::OffScreen;

// The look a pool borrows: UpdatePool reads margin and box, and DrawPool reads animated to choose
// between the strip of cells and the single picture.
struct StreamStyle {
    int margin;     // how far past the left and top edges the first record may go
    // Handed unchanged to shot_field::HitShip together with each record's position, once per
    // record per frame.
    HitBox box;
    bool animated;  // seven 20x20 cells, else one 30x30 picture
};

// The margin equals the side of what DrawPool draws for the style: 20 for one animated cell here,
// 30 for the plain picture below.
constexpr StreamStyle kAnimated{20, {10.0f, 30.0f, 20.0f, 30.0f}, true};
constexpr StreamStyle kPlain{30, {0.0f, 30.0f, 10.0f, 30.0f}, false};

// Sideways drift of the two drifting pools.
constexpr int kLeft = -1, kNoDrift = 0, kRight = 1;

// One table row per pool: the record array and its length, the shared style, the picture held by
// address and read on every draw, and the sideways drift.
struct StreamPool {
    AngledShot* pool;
    int count;
    StreamStyle style;
    const int* picture;
    // kNoDrift skips Drift entirely; kLeft and kRight only pick the sign of the sideways step,
    // since Drift tests side < 0.
    int drift;
};

// Fills the first two fields from one global array, so count always follows that array's declared
// length.
#define POOL(name) g##name, static_cast<int>(std::size(g##name))
// name: pool, style (kAnimated: seven 20x20 cells, margin 20; kPlain: 30x30, margin 30), picture, drift
constexpr StreamPool kBoss1AimedStream1{POOL(Boss1AimedStream1), kAnimated, &gImageVal201, kNoDrift};
constexpr StreamPool kBoss1AimedStream2{POOL(Boss1AimedStream2), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss1AimedStream3{POOL(Boss1AimedStream3), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss1AimedStream4{POOL(Boss1AimedStream4), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss1AimedStream5{POOL(Boss1AimedStream5), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss1AimedStream6{POOL(Boss1AimedStream6), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss1AimedStream7{POOL(Boss1AimedStream7), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss1AimedStream8{POOL(Boss1AimedStream8), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss1AimedStream9{POOL(Boss1AimedStream9), kAnimated, &gImageVal201, kNoDrift};
constexpr StreamPool kBoss1AimedStream10{POOL(Boss1AimedStream10), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss2AimedStream1{POOL(Boss2AimedStream1), kPlain, &gImageVall302, kNoDrift};
constexpr StreamPool kBoss2AimedStream2{POOL(Boss2AimedStream2), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss2AimedStream3{POOL(Boss2AimedStream3), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss2AimedStream4{POOL(Boss2AimedStream4), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss2AimedStream5{POOL(Boss2AimedStream5), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss2AimedStream6{POOL(Boss2AimedStream6), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss2AimedStream7{POOL(Boss2AimedStream7), kPlain, &gImageVall302, kNoDrift};
constexpr StreamPool kBoss2AimedStream8{POOL(Boss2AimedStream8), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss2AimedStream9{POOL(Boss2AimedStream9), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss2AimedStream10{POOL(Boss2AimedStream10), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss2AimedStream11{POOL(Boss2AimedStream11), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss2AimedStream12{POOL(Boss2AimedStream12), kPlain, &gImageVall301, kNoDrift};
constexpr StreamPool kBoss3AimedStream1{POOL(Boss3AimedStream1), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream2{POOL(Boss3AimedStream2), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream3{POOL(Boss3AimedStream3), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream4{POOL(Boss3AimedStream4), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream5{POOL(Boss3AimedStream5), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream6{POOL(Boss3AimedStream6), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream7{POOL(Boss3AimedStream7), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream8{POOL(Boss3AimedStream8), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream9{POOL(Boss3AimedStream9), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream10{POOL(Boss3AimedStream10), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream11{POOL(Boss3AimedStream11), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream12{POOL(Boss3AimedStream12), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream13{POOL(Boss3AimedStream13), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream14{POOL(Boss3AimedStream14), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream15{POOL(Boss3AimedStream15), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream16{POOL(Boss3AimedStream16), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream17{POOL(Boss3AimedStream17), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream18{POOL(Boss3AimedStream18), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream19{POOL(Boss3AimedStream19), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream20{POOL(Boss3AimedStream20), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream21{POOL(Boss3AimedStream21), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream22{POOL(Boss3AimedStream22), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream23{POOL(Boss3AimedStream23), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream24{POOL(Boss3AimedStream24), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream25{POOL(Boss3AimedStream25), kPlain, &gImageVall3011, kNoDrift};
// Pools 26 and 28 are the only drifting rows, mirror images of each other through kLeft and
// kRight.
constexpr StreamPool kBoss3AimedStream26{POOL(Boss3AimedStream26), kPlain, &gImageVall3011, kLeft};
constexpr StreamPool kBoss3AimedStream27{POOL(Boss3AimedStream27), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream28{POOL(Boss3AimedStream28), kPlain, &gImageVall3011, kRight};
constexpr StreamPool kBoss3AimedStream29{POOL(Boss3AimedStream29), kPlain, &gImageVall3011, kNoDrift};
constexpr StreamPool kBoss3AimedStream30{POOL(Boss3AimedStream30), kPlain, &gImageVall3011, kNoDrift};
#undef POOL

// DrawPool wraps the frame before it reaches 7, so the source left edge stays within 0 to 120 of
// the 140-pixel strip.
constexpr int kAnimatedCells = 7;
constexpr float kDriftRate = 260.0f;    // timer units per second
constexpr float kDriftLimit = 300.0f;   // the drift stops when the timer passes this

// Half the record's speed sideways and a tenth of it downward, for the first
// 300/260 s of its flight (the launcher restarts the timer).
void Drift(AngledShot& r, int side) {
    const float dt = gFrameSeconds;
    // Worked example: at 60 frames per second the timer gains about 4.33 a frame and first passes
    // 300 on the 70th frame, so frames 1 to 69 drift and that frame and every later one do not.
    r.driftTimer = r.driftTimer + kDriftRate * dt;
    if (r.driftTimer <= kDriftLimit) {
        // d is this frame's distance at the record's own speed; at speed 240 and 1/60 s, d is 4,
        // so the record moves 2 pixels sideways and 0.4 down.
        const float d = r.speed * dt;
        r.x = side < 0 ? r.x - d * 0.5f : r.x + d * 0.5f;
        r.y = r.y + d / 10.0f;
    }
    // Holding the timer at 300 stops it growing without end yet cannot bring the drift back,
    // because each call adds before it tests, so the next frame sees more than 300 again.
    if (r.driftTimer > kDriftLimit) r.driftTimer = kDriftLimit;
}

// Per frame and per record, in this order: Drift then Travel for records in flight, then the group
// cull, then the ship test.
void UpdatePool(const StreamPool& p) {
    AngledShot* pool = p.pool;
    const StreamStyle& style = p.style;
    for (int i = 0; i < p.count; ++i) {
        AngledShot& r = pool[i];
        if (r.active != 0) {
            if (p.drift != kNoDrift) Drift(r, p.drift);
            Travel(r);
        }
        // The first record is the slowest: once it is off the screen the whole burst is.
        if (OffScreen(pool[0].x, pool[0].y, style.margin)) r.active = 0;
        HitShip(r.x, r.y, style.box);
    }
}

void DrawPool(const StreamPool& p) {
    // Read once per call through the pointer, so every record of the pool is drawn with the
    // picture's current value.
    const int picture = *p.picture;
    for (int i = 0; i < p.count; ++i) {
        AngledShot& r = p.pool[i];
        const int x = static_cast<int>(r.x);
        const int y = static_cast<int>(r.y);
        // Plain pools draw the whole 30x30 picture and never touch the record's frame count.
        if (!p.style.animated) {
            engDraw::PutObject(x, y, picture, 0, 0, 30, 30);
            continue;
        }
        // The source rectangle is cell number frame of a strip of 20-pixel cells: frame 3 takes
        // columns 60 to 80 and rows 0 to 20.
        engDraw::PutObject(x, y, picture, r.frame * 20, 0, r.frame * 20 + 20, 20);
        // The frame steps once per draw call, not per second, so the animation rate follows how
        // often the pool is drawn; it runs 0 to 6 and back to 0.
        r.frame = r.frame + 1;
        if (r.frame >= kAnimatedCells) r.frame = 0;
    }
}

}  // namespace

// Expands each name of SHOOTER_AIMED_STREAM_POOLS through SHOOTER_DEFINE_POOL_CALLS, the same list
// the header declares from, so declared and defined names come from one place.
SHOOTER_AIMED_STREAM_POOLS(SHOOTER_DEFINE_POOL_CALLS)
