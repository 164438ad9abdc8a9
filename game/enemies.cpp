// Enemies: one routine per family over table rows. The sideways-table patterns
// (3 to 8) share one shape and differ in their rows; the drifting (0 to 2) and
// circling (9, 10) patterns have their own code.
#include "game/enemies.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "game/assets.h"
#include "game/game.h"
#include "layouts/layout.h"

namespace {

// Dropped coins that the stage frames move and draw; the large enemies' slots lie
// beyond them, so those enemies drop no coin (it would lie unseen and still be collected).
constexpr int kCoinsInPlay = 15;

// ---- Movement ----

// One window of a velocity table: patternTime in [from, to] sets the velocities.
struct VelocityWindow {
    // Both bounds are inclusive, and the rows leave gaps such as 20 to 21. A fractional clock
    // value like 20.5 matches no window, so the previous window's velocities stay.
    float from, to;
    float vy, vx;
};

// Every row's vy is 0 because both patterns that use this table fall at the fixed speed; only vx
// ramps, from 10 up to 180.
constexpr VelocityWindow kTableA[] = {
    {0, 20, 0, 10},     {21, 40, 0, 15},    {41, 60, 0, 20},    {61, 80, 0, 30},   {81, 100, 0, 40},
    {101, 120, 0, 70},  {121, 140, 0, 120}, {141, 160, 0, 160}, {161, 380, 0, 180},
};
// For the first nine rows the enemy falls at 220 while vx rises and then eases. The last row sets
// vy to 0, so the enemy stops falling and slides sideways at 90 until the clock wraps at 201,
// which is about five seconds at 40 units per second.
constexpr VelocityWindow kTableB[] = {
    {0, 10, 220, 0},    {11, 20, 220, 40},  {21, 30, 220, 110}, {31, 40, 220, 160}, {41, 50, 220, 210},
    {51, 60, 220, 255}, {61, 70, 220, 310}, {71, 80, 220, 240}, {81, 90, 220, 180}, {91, 200, 0, 90},
};
// From clock 101 on, vy turns negative, so the enemy climbs back up while vx also reverses. At 80
// units per second the table lasts 260 / 80 = 3.25 seconds before the clock wraps.
constexpr VelocityWindow kTableC[] = {
    {0, 10, 320, 0},        {11, 20, 280, 40},      {21, 30, 260, 110},     {31, 40, 240, 160},
    {41, 50, 220, 180},     {51, 60, 220, 200},     {61, 70, 220, 220},     {71, 80, 220, 200},
    {81, 90, 120, 180},     {91, 100, 0, 90},       {101, 110, -90, 0},     {111, 120, -130, -30},
    {121, 130, -160, -60},  {131, 140, -190, -90},  {141, 150, -220, -180}, {151, 260, -220, -240},
};

// A pattern steered by a velocity table over its pattern clock.
struct TablePattern {
    bool fixedFall;          // falls at 120 whatever vy holds (table A sets vx only)
    float side;              // +1 to the right, -1 mirrored
    float clockRate;         // pattern clock units per second
    const VelocityWindow* table;
    int rows;
    float wrapAt;            // the pattern clock returns to 0 from here on
};

// N is deduced from the array, so the row count always matches the table it points at.
template <int N>
constexpr TablePattern Pattern(bool fixedFall, float side, float rate, const VelocityWindow (&table)[N], float wrap) {
    return {fixedFall, side, rate, table, N, wrap};
}

// Patterns 3 to 8.
constexpr TablePattern kTablePatterns[] = {
    Pattern(true, 1, 10, kTableA, 381),  Pattern(true, -1, 10, kTableA, 381),
    Pattern(false, 1, 40, kTableB, 201), Pattern(false, -1, 40, kTableB, 201),
    Pattern(false, 1, 80, kTableC, 261), Pattern(false, -1, 80, kTableC, 261),
};
// Subtracting this from the pattern number indexes kTablePatterns. Patterns 3 and 4 use table A, 5
// and 6 use table B, and 7 and 8 use table C, with the even one of each pair mirrored.
constexpr int kFirstTablePattern = 3;
constexpr float kFixedFall = 120.0f;

// The position moves by last frame's velocities before the table lookup, so a new window takes
// effect one frame later. Example: with table B, a rate of 40 and dt 1/60, the clock goes from
// 10.4 to about 11.07. Row {11, 20} then sets vx to 40, which is first used on the next call.
void MoveByTable(EnemySlot& e, const TablePattern& p, float dt) {
    e.y += (p.fixedFall ? kFixedFall : e.vy) * dt;
    // Only the sideways motion is mirrored, so patterns 4, 6 and 8 fall exactly like 3, 5 and 7.
    e.x += p.side * (e.vx * dt);
    e.patternTime += p.clockRate * dt;
    for (int i = 0; i < p.rows; ++i) {
        const VelocityWindow& w = p.table[i];
        if (e.patternTime >= w.from && e.patternTime <= w.to) {
            if (!p.fixedFall) e.vy = w.vy;
            e.vx = w.vx;
        }
    }
    // The wrap comes after the lookup, so on the frame that reaches wrapAt the last matching row
    // still applies.
    if (e.patternTime >= p.wrapAt) e.patternTime = 0.0f;
}

constexpr float kCircleSpeed = 170.0f;
constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;
constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;

float Sin(float a) { return static_cast<float>(std::sin(static_cast<double>(a))); }
float Cos(float a) { return static_cast<float>(std::cos(static_cast<double>(a))); }

// Pattern 9 turns one way, pattern 10 the other, one degree per frame; both move with
// the speed the record held before the call.
void Circle(EnemySlot& e, float turn, float dt) {
    // With angle 0 and turn +1, the sine term is 0 and the cosine term pushes x left. Pattern 10
    // starts by moving right instead.
    e.y += turn * (Sin(e.angle) * e.speed * dt);
    e.x -= turn * (Cos(e.angle) * e.speed * dt);
    e.speed = kCircleSpeed;
    // The angle grows by one degree per call, whatever dt is, so one full turn takes 360 calls.
    e.angle += turn * kDegree;
    if (turn > 0 && e.angle >= kFullTurn) e.angle = kDegree;
    if (turn < 0 && e.angle <= -kFullTurn) e.angle = -kDegree;
}

// Pattern 1 homes on the player's x at 50 pixels per second and keeps its last vx when the x
// values are equal. In pattern 2 the clock runs at 10 per second: the enemy sways right for 20
// units and left for the next 20. At exactly 20 both branches run and cancel, and between 40 and
// 41 it only falls.
void Steer(EnemySlot& e, int pattern, float dt) {
    switch (pattern) {
        case 0:
            e.y += e.vy * dt;
            break;
        case 1:
            e.y += e.vy * dt;
            e.x += e.vx * dt;
            if (e.x > gPlayerX) e.vx = -50.0f;
            if (e.x < gPlayerX) e.vx = 50.0f;
            break;
        case 2:
            e.y += e.vy * dt;
            e.patternTime += 10.0f * dt;
            if (e.patternTime >= 0.0f && e.patternTime <= 20.0f) e.x += e.vx * dt;
            if (e.patternTime >= 20.0f && e.patternTime <= 40.0f) e.x -= e.vx * dt;
            if (e.patternTime >= 41.0f) e.patternTime = 0.0f;
            break;
        case 9:
            Circle(e, 1.0f, dt);
            break;
        case 10:
            Circle(e, -1.0f, dt);
            break;
        default:
            if (pattern >= kFirstTablePattern && pattern < kFirstTablePattern + 6)
                MoveByTable(e, kTablePatterns[pattern - kFirstTablePattern], dt);
            break;
    }
}

// SpawnEnemy refills only slots whose active is 0, so parking is what frees a slot.
void Park(EnemySlot& e) {
    e.active = 0;
    e.x = PARK_X;
    e.y = PARK_Y;
}

// ---- Bodies ----

struct Offset {
    int x, y;
};

// The thruster offsets and the picture offset are added to the enemy's truncated position. Only
// the first `thrusters` entries of `thruster` are read.
struct Body {
    const int* thrusterSheet;   // null: no thrusters
    int thrusters;
    Offset thruster[2];
    const int* picture;
    int width, height;
    Offset at;
};

// Indexed by the body number given to DrawEnemy. Rows 5 and 6 are identical.
const Body kBodies[] = {
    {nullptr, 0, {}, &gImageSzak1, 60, 60, {5, 10}},
    {&gImageZfire1, 1, {{25, -40}}, &gImageSzak2, 70, 80, {0, 0}},
    {&gImageZfire2, 2, {{5, -54}, {55, -54}}, &gImageSzak3, 80, 80, {0, 0}},
    {&gImageZfire2, 2, {{17, -38}, {43, -38}}, &gImageSzak4, 80, 80, {0, 0}},
    {&gImageZfire2, 2, {{12, -42}, {48, -42}}, &gImageSzak5, 80, 80, {0, 0}},
    {nullptr, 0, {}, &gImageSzak6, 80, 80, {0, 0}},
    {nullptr, 0, {}, &gImageSzak6, 80, 80, {0, 0}},
    {&gImageZfire2, 2, {{0, -115}, {60, -115}}, &gImageSzak7, 240, 300, {-80, -110}},
    {&gImageZfire2, 2, {{0, -115}, {60, -115}}, &gImageSzak8, 240, 300, {-80, -110}},
    {&gImageZfire2, 2, {{0, -115}, {60, -115}}, &gImageSzak9, 240, 300, {-80, -110}},
    {&gImageZfire2, 2, {{-10, -185}, {70, -185}}, &gImageSzak10, 240, 440, {-80, -180}},
};
constexpr int kBodyCount = sizeof kBodies / sizeof kBodies[0];
// Thruster cell t is the 20-pixel-wide strip from x = 20t, 70 pixels high; t = 19 reads x 380 to
// 400.
constexpr int kThrusterCells = 20;

// Thrusters are drawn before the body so the body covers them. One thrusterFrame drives every
// thruster of the enemy, and it advances only for bodies that have thrusters.
void DrawBody(EnemySlot& e, const Body& b, int X, int Y) {
    const int t = e.thrusterFrame;
    for (int i = 0; i < b.thrusters; ++i)
        engDraw::PutObject(X + b.thruster[i].x, Y + b.thruster[i].y, *b.thrusterSheet, 20 * t, 0, 20 * t + 20, 70);
    engDraw::PutObject(X + b.at.x, Y + b.at.y, *b.picture, 0, 0, b.width, b.height);
    if (b.thrusters > 0) {
        e.thrusterFrame += 1;
        if (e.thrusterFrame >= kThrusterCells) e.thrusterFrame = 0;
    }
}

// ---- Explosions ----

// One sprite of an explosion at (X + kx F + ox, Y + ky F + oy) on frame F.
struct Blast {
    // A small blast reads 40-pixel cells and a large one 80-pixel cells.
    const int* sheet;
    bool small;
    int kx, ox, ky, oy;
};

constexpr int kMaxBlasts = 7;
struct ExplosionStyle {
    int count;
    Blast blasts[kMaxBlasts];
};

// Used for both style 0 and style 1.
const ExplosionStyle kStyleZero = {5,
                                   {{&gImageZbak3b, false, 0, 0, 0, 0},
                                    {&gImageZbak3b, false, -6, 20, -6, 20},
                                    {&gImageZbak3b, false, 6, 20, 2, 20},
                                    {&gImageZbak3b, false, -6, 20, 6, 20},
                                    {&gImageZbak3b, false, 1, 20, -6, 20}}};
// Indexed by explodeStyle, which SpawnEnemy draws as rand() % 4, so all four rows can appear.
const ExplosionStyle kExplosionStyles[] = {
    kStyleZero,
    kStyleZero,
    {7,
     {{&gImageZbak2b, false, 0, 0, 0, 0},
      {&gImageZbak6b, true, -4, 20, -6, 20},
      {&gImageZbak6b, true, 1, 20, 7, 20},
      {&gImageZbak6b, true, 7, 20, -1, 20},
      {&gImageZbak6b, true, -6, 20, 3, 20},
      {&gImageZbak6b, true, -7, 20, -6, 20},
      {&gImageZbak6b, true, 5, 20, -8, 20}}},
    {6,
     {{&gImageZbak2b, false, 6, 20, -1, 20},
      {&gImageZbak2b, false, 6, 20, 6, 20},
      {&gImageZbak2b, false, -6, 20, 4, 20},
      {&gImageZbak2b, false, 2, 20, -6, 20},
      {&gImageZbak2b, false, 0, 0, 0, 0},
      {&gImageZbak2b, false, -6, 20, -6, 20}}},
};
constexpr int kStyleCount = sizeof kExplosionStyles / sizeof kExplosionStyles[0];
constexpr int kExplosionCells = 10;
// An explosion lasts 10 cells times 2 cycles, which is 20 calls of DrawEnemy after the hit.
constexpr int kExplosionCycles = 2;

// Unless gStyledExplosions is exactly 1, every enemy uses style 0. Example: the blast {-6, 20, -6,
// 20} on cell 9 draws at X - 34, Y - 34.
void DrawExplosion(const EnemySlot& e, int X, int Y) {
    int style = gStyledExplosions == 1 ? e.explodeStyle : 0;
    if (style < 0 || style >= kStyleCount) style = 0;
    const int f = e.explodeFrame;
    for (int i = 0; i < kExplosionStyles[style].count; ++i) {
        const Blast& b = kExplosionStyles[style].blasts[i];
        const int size = b.small ? 40 : 80;
        engDraw::PutObject(X + b.kx * f + b.ox, Y + b.ky * f + b.oy, *b.sheet, size * f, 0, size * f + size, size);
    }
}

// The effects of every explosion frame: the coin, the stop, the sound, the count and the end.
void RunExplosion(EnemySlot& e, int slot) {
    // This runs on every explosion frame, but DropEnemyCoin starts a coin only while that coin is
    // free, so one explosion starts at most one coin unless the coin is freed mid-explosion.
    DropEnemyCoin(slot);
    e.vx = 0.0f;
    e.vy = 0.0f;
    // explodeFrame is 0 at the start of both cycles, so the bomb sound plays twice per explosion.
    if (e.explodeFrame == 0) engSound::Play(gBombSound, -1);
    e.explodeFrame += 1;
    if (e.explodeFrame >= kExplosionCells) {
        e.explodeFrame = 0;
        e.explodeCycle += 1;
    }
    // Clearing hit means the next draw of this slot shows the body again, now at the parked
    // position.
    if (e.explodeCycle >= kExplosionCycles) {
        e.hit = 0;
        e.noHit = 0;
        e.explodeFrame = 0;
        e.explodeCycle = 0;
        Park(e);
    }
}

}  // namespace

// Changing the order of the four rand() calls would change every later random value. The
// designated initializers must follow the member order of EnemySlot. explodeCycle, speed and noHit
// carry over from the old record. Ranges: x is FIELD_X + 0..289, vy is 70..139, vx is 20..39.
void SpawnEnemy(int slot, int /*width*/, int height) {
    EnemySlot& e = gEnemies[slot];
    if (e.active != 0) return;
    // The four random numbers in this order: x, explosion style, vy, vx.
    const float x = static_cast<float>(std::rand() % 290 + FIELD_X);
    const int style = std::rand() % 4;
    const float vy = static_cast<float>(std::rand() % 70 + 70);
    const float vx = static_cast<float>(std::rand() % 20 + 20);
    e = EnemySlot{.explodeCycle = e.explodeCycle,
                  .explodeFrame = 0,
                  .thrusterFrame = 0,
                  .explodeStyle = style,
                  .x = x,
                  .y = static_cast<float>(-height),
                  .vx = vx,
                  .vy = vy,
                  .patternTime = 0.0f,
                  .angle = 0.0f,
                  .speed = e.speed,
                  .noHit = e.noHit,
                  .active = 1,
                  .hit = 0};
}

// The bounds check runs for inactive enemies too. It parks when x < -marginX, x > FIELD_WIDTH, y <
// -marginY or y > FIELD_HEIGHT + marginY. marginY must be at least the spawn height: with height
// 60 and marginY 60, y = -60 gives 0, which is not below 0, so the enemy stays.
void MoveEnemy(int slot, int pattern, int marginX, int marginY) {
    EnemySlot& e = gEnemies[slot];
    if (e.active != 0) Steer(e, pattern, gFrameSeconds);
    if (e.x + marginX < 0 || e.x > FIELD_WIDTH || e.y + marginY < 0 || e.y > FIELD_HEIGHT + marginY) Park(e);
}

// The explosion advances only inside this call, so an enemy that is hit but not drawn never
// finishes exploding. A body number outside 0..10 hides the body but not the explosion.
void DrawEnemy(int slot, int body) {
    EnemySlot& e = gEnemies[slot];
    const int X = static_cast<int>(e.x);
    const int Y = static_cast<int>(e.y);
    if (e.hit < 1) {
        if (body >= 0 && body < kBodyCount) DrawBody(e, kBodies[body], X, Y);
        return;
    }
    DrawExplosion(e, X, Y);
    RunExplosion(e, slot);
}

// The fall speed is 110 to 269 pixels per second. noContact and burstCycles carry over from the
// previous coin record.
void DropEnemyCoin(int slot) {
    if (slot < 0 || slot >= kCoinsInPlay) return;
    FallingItem& c = gDroppedCoins[slot];
    if (c.active != 0) return;
    const EnemySlot& e = gEnemies[slot];
    const float fallSpeed = static_cast<float>(std::rand() % 160 + 110);
    c = FallingItem{.x = e.x + 20.0f,
                    .y = e.y + 20.0f,
                    .fallSpeed = fallSpeed,
                    .noContact = c.noContact,
                    .active = 1,
                    .burst = 0,
                    .burstCycles = c.burstCycles,
                    .burstFrame = 0};
}
