// The enemies' aimed shots and aimed streams.
#include "pools/enemy_shots.h"

#include <cstdlib>

#include "attacks/aiming.h"
#include "engine/draw.h"
#include "game/assets.h"
#include "game/game.h"
#include "layouts/layout.h"

namespace {

constexpr float kAimOffset = 15.0f;     // the target point lies this far into the ship
constexpr float kShotSize = 30.0f;      // a shot is off the field once its far edge is
constexpr int kSpinCells = 24;          // animation cells of the small spinning shot

void Launch(AngledShot& s, float x, float y, float speed) {
    s.x = s.x0 = x;
    s.y = s.y0 = y;
    s.speed = speed;
    s.active = 1;
    const Aim aim = AimAngle(x, y, gPlayerX + kAimOffset, gPlayerY + kAimOffset, 0.0f);
    s.dx = aim.dx;
    s.dy = aim.dy;
    s.angle = aim.angle;
}

bool OffField(const AngledShot& s) {
    return s.x + kShotSize < 0 || s.x > FIELD_WIDTH || s.y + kShotSize < 0 || s.y > FIELD_HEIGHT ||
           gClearAllShots == 1;
}

// The ship's hit box, relative to a shot's corner.
bool InBox(const AngledShot& s, float top) {
    const float dx = s.x - gPlayerX;
    const float dy = s.y - gPlayerY;
    return dx >= 10.0f && dx <= 30.0f && dy >= top && dy <= 30.0f;
}

// The small spinning shot: one cell of its sheet per frame.
void DrawSpinning(AngledShot& s, int X, int Y) {
    engDraw::PutObject(X, Y, gImageVal16241, 16 * s.frame, 0, 16 * s.frame + 16, 16);
    s.frame += 1;
    if (s.frame >= kSpinCells) s.frame = 0;
}

void DrawBall(int picture, int X, int Y) { engDraw::PutObject(X - 5, Y - 5, picture, 0, 0, 30, 30); }

}  // namespace

void SpawnEnemyAimedShot(int slot) {
    AngledShot& s = gEnemyAimedShots[slot];
    if (s.active != 0) return;
    const EnemySlot& e = gEnemies[slot];
    Launch(s, e.x + 25.0f, e.y + 50.0f, static_cast<float>(std::rand() % 50 + 130));
}

void SpawnEnemyAimedStream(int slot) {
    const EnemySlot& e = gEnemies[slot];
    for (int k = 0; k < kEnemyStreamShots; ++k) {
        AngledShot& s = gEnemyAimedStreams[slot][k];
        if (s.active == 0) Launch(s, e.x + 25.0f, e.y + 25.0f, static_cast<float>(260 + 20 * k));
    }
}

void UpdateEnemyAimedShot(int slot) {
    AngledShot& s = gEnemyAimedShots[slot];
    if (s.active != 0) Travel(s);
    if (OffField(s)) {
        s.active = 0;
        s.x = PARK_X;
        s.y = PARK_Y;
    }
    if (gPlayerAlive != 0 && InBox(s, 20.0f)) gPlayerAlive = 0;
}

// The group is freed together when its slowest shot, record 0, has left; freed
// records rest where they are until relaunched, and only shots in flight can hit.
void UpdateEnemyAimedStream(int group) {
    AngledShot* shots = gEnemyAimedStreams[group];
    const int aliveAtStart = gPlayerAlive;
    bool hit = false;
    for (int k = 0; k < kEnemyStreamShots; ++k) {
        AngledShot& s = shots[k];
        if (s.active != 0) Travel(s);
        if (OffField(shots[0])) s.active = 0;
        if (aliveAtStart != 0 && !hit && s.active != 0 && InBox(s, 10.0f)) {
            gPlayerAlive = 0;
            hit = true;
        }
    }
}

void DrawEnemyAimedShot(int slot, int style) {
    AngledShot& s = gEnemyAimedShots[slot];
    if (s.active == 0) return;
    const int X = static_cast<int>(s.x);
    const int Y = static_cast<int>(s.y);
    if (style == 0) DrawSpinning(s, X, Y);
    if (style == 1) DrawBall(gImageVall302, X, Y);
}

void DrawEnemyAimedStream(int group, int style) {
    for (AngledShot& s : gEnemyAimedStreams[group]) {
        if (s.active == 0) continue;
        const int X = static_cast<int>(s.x);
        const int Y = static_cast<int>(s.y);
        if (style == 0) DrawSpinning(s, X + 2, Y + 2);
        if (style == 1) DrawBall(gImageVall301, X, Y);
        if (style == 2) DrawBall(gImageVall302, X, Y);
    }
}
