// Boss debris over fixed arrays in rows of 30: the missile arrays (C) use the first
// three pieces of each row, the other arrays (A, B) all thirty.
#include "game/fragments.h"

#include <cstdlib>

#include "engine/draw.h"
#include "game/assets.h"
#include "game/game.h"

namespace {

// How much of each row an array uses and how far below the boss its pieces may sink.
struct ArrayShape {
    int used;     // pieces per row
    int spread;   // the sink limit lies 320 plus 0 to spread - 1 pixels below the boss
};
// Sink limit for missile rows: 320 to 359 pixels below the boss.
constexpr ArrayShape kMissileRows = {3, 40};
// Sink limit for the A and B rows: 320 to 399 pixels below the boss.
constexpr ArrayShape kBossRows = {kFragmentsPerRow, 80};

// Where freed pieces are parked.
constexpr float kFreeX = 1000.0f;
constexpr float kFreeY = 5000.0f;
constexpr float kSinkDepth = 320.0f;

// The loop walks all 200 missile rows whether or not each missile is active, and fills only the
// first three free pieces of each row. Each piece starts 23 pixels right of its missile's x.
template <int Rows>
void Emit(Fragment (&rows)[Rows][kFragmentsPerRow]) {
    for (int r = 0; r < kMissileFragmentRows; ++r) {
        const CurvingShot& m = gCurvingMissiles[r];
        for (int j = 0; j < kMissileRows.used; ++j) {
            Fragment& f = rows[r][j];
            if (f.active != 0) continue;
            f.active = 1;
            f.x = static_cast<float>(m.x + 23);
            f.y = static_cast<float>(m.y);
        }
    }
}

// Each frame an active piece shifts x by -4..+4 and y by -11..+19, so on average it drifts 4
// pixels down. A new random limit is drawn for every used piece, active or not. Freed pieces park
// at y 5000, far below the sink limit of any on-screen boss position, so they stay free.
template <int Rows>
void Move(Fragment (&rows)[Rows][kFragmentsPerRow], ArrayShape shape, const BossState& boss) {
    for (auto& row : rows) {
        for (int j = 0; j < shape.used; ++j) {
            Fragment& f = row[j];
            if (f.active != 0) {
                const int right = std::rand() % 5;
                const int left = std::rand() % 5;
                f.x = f.x + right - left;
                const int down = std::rand() % 20;
                const int up = std::rand() % 12;
                f.y = f.y + down - up;
            }
            const int limit = std::rand() % shape.spread;
            if (f.y >= boss.y + kSinkDepth + limit) {
                f.active = 0;
                f.x = kFreeX;
                f.y = kFreeY;
            }
        }
    }
}

// Every used piece is drawn, including freed ones, which are drawn at their parked position.
template <int Rows>
void Draw(Fragment (&rows)[Rows][kFragmentsPerRow], ArrayShape shape) {
    for (auto& row : rows) {
        for (int j = 0; j < shape.used; ++j)
            engDraw::PutObject(static_cast<int>(row[j].x), static_cast<int>(row[j].y), gImageHahen2, 0, 0, 14, 14);
    }
}

}  // namespace

void EmitStage1BossFragments() { Emit(gStage1FragmentsC); }
void EmitStage2BossFragments() { Emit(gStage2FragmentsC); }
void EmitStage3BossFragments() { Emit(gStage3FragmentsC); }
void EmitDormantBossAFragments() { Emit(gDormantBossAFragments); }
void EmitDormantBossBFragments() { Emit(gDormantBossBFragments); }

void MoveStage1BossFragmentsA() { Move(gStage1FragmentsA, kBossRows, gStage1Boss); }
void MoveStage1BossFragmentsB() { Move(gStage1FragmentsB, kBossRows, gStage1Boss); }
void MoveStage1BossFragmentsC() { Move(gStage1FragmentsC, kMissileRows, gStage1Boss); }
void MoveStage2BossFragmentsA() { Move(gStage2FragmentsA, kBossRows, gStage2Boss); }
void MoveStage2BossFragmentsB() { Move(gStage2FragmentsB, kBossRows, gStage2Boss); }
void MoveStage2BossFragmentsC() { Move(gStage2FragmentsC, kMissileRows, gStage2Boss); }
void MoveStage3BossFragmentsA() { Move(gStage3FragmentsA, kBossRows, gStage3Boss); }
void MoveStage3BossFragmentsB() { Move(gStage3FragmentsB, kBossRows, gStage3Boss); }
void MoveStage3BossFragmentsC() { Move(gStage3FragmentsC, kMissileRows, gStage3Boss); }
void DrawStage1BossFragmentsA() { Draw(gStage1FragmentsA, kBossRows); }
void DrawStage1BossFragmentsB() { Draw(gStage1FragmentsB, kBossRows); }
void DrawStage1BossFragmentsC() { Draw(gStage1FragmentsC, kMissileRows); }
void DrawStage2BossFragmentsA() { Draw(gStage2FragmentsA, kBossRows); }
void DrawStage2BossFragmentsB() { Draw(gStage2FragmentsB, kBossRows); }
void DrawStage2BossFragmentsC() { Draw(gStage2FragmentsC, kMissileRows); }
void DrawStage3BossFragmentsA() { Draw(gStage3FragmentsA, kBossRows); }
void DrawStage3BossFragmentsB() { Draw(gStage3FragmentsB, kBossRows); }
void DrawStage3BossFragmentsC() { Draw(gStage3FragmentsC, kMissileRows); }
