// Score panel, continue prompt and game over.
#include "game/score_panel.h"

#include <cstdio>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "game/assets.h"
#include "game/game.h"
#include "layouts/layout.h"

namespace {

// A row of digit cells: character i of the text is drawn at (x + xStep i, y) from
// the cell (left + cellStep d, top)-(left + cellStep d + width, top + height).
struct DigitRow {
    // Holds the address of the sheet's handle, not its value, so DrawDigits reads the handle as it
    // stands at draw time.
    const int* sheet;
    int left, cellStep, top, width, height;
    int x, xStep, y;
};

constexpr int kTextSize = 32;
// Score cells are 20x25 and 20 apart. Digit i is drawn at FIELD_X - 20 + 20i, so the nine digits
// span from FIELD_X - 20 to FIELD_X + 160.
const DigitRow kScoreDigits = {&gImageSuji09_2, 0, 20, 0, 20, 25, -20, 20, 0};
// High score and energy use the same 7x10 cells of gImageMymy, starting at x 8 in row 70; only
// their x differs.
const DigitRow kHighScoreDigits = {&gImageMymy, 8, 7, 70, 7, 10, 160, 10, 6};
const DigitRow kEnergyDigits = {&gImageMymy, 8, 7, 70, 7, 10, 280, 10, 6};

// Example: gScore 1234 formats as "000001234". Its last character, '4', is at i 8, so it is drawn
// at FIELD_X + 140 from cell x 80..100.
void DrawDigits(const DigitRow& row, const char* format, int value, int count) {
    char text[kTextSize];
    std::snprintf(text, sizeof text, format, value);
    for (int i = 0; i < count && text[i] != '\0'; ++i) {
        const int d = text[i] - '0';
        if (d < 0 || d > 9) continue;   // a sign is no digit cell
        const int cell = row.left + row.cellStep * d;
        engDraw::PutObject(FIELD_X + row.x + row.xStep * i, row.y, *row.sheet, cell, row.top, cell + row.width,
                           row.top + row.height);
    }
}

constexpr int kContinueKey = 89;   // 'Y'
constexpr int kContinueEnergy = 111;
constexpr int kShotsFreedByPrompt = 39;
constexpr int kGameOverWait = 1;

// Back to the title without resets or a transition; the title's first frame resets.
void ReturnToTitle() {
    gScene = kSceneTitle;
    gPreviousScene = 0;
}

}  // namespace

void DrawScorePanel() {
    DrawDigits(kScoreDigits, "%09d", gScore, 9);
    DrawDigits(kHighScoreDigits, "%09d", gHighScore, 9);
    if (gEnergy >= 0) DrawDigits(kEnergyDigits, "%03d", gEnergy, 3);
    // A fixed 24x10 piece of gImageMymy, placed 25 pixels left of the energy digits.
    engDraw::PutObject(FIELD_X + 255, 6, gImageMymy, 200, 70, 224, 80);
}

void ShowContinuePrompt() {
    // Runs once per empty-energy spell, because gContinuePrompt stays 1 until the continue check
    // clears it.
    if (!(gEnergy <= 0 && gContinuePrompt == 0)) return;
    engDraw::PutObject(FIELD_X + 80, 190, gImageContinu1, 0, 0, 200, 100);
    gContinuePrompt = 1;
    gPaused = 1;
    gPlayerAlive = 0;
    gPlayerVX = 0.0f;
    gPlayerVY = 0.0f;
    for (int i = 0; i < kShotsFreedByPrompt; ++i) {
        gForwardShots[i].active = 0;
        gForwardShots[i].x = PARK_X;
        gForwardShots[i].y = PARK_Y_INT;
    }
}

void RunContinueCheck() {
    // gLastKey is not cleared here.
    if (gContinuePrompt == 1 && gPaused == 1 && gLastKey == kContinueKey) {
        gPaused = 0;
        gContinuePrompt = 0;
        gEnergy = kContinueEnergy;
        gScore = 0;
        gInvulnerable = 1;
        gPlayerAlive = 1;
    }
}

void CheckGameOver() {
    // Wait slot 1 ticks the countdown once a second; when the countdown or the energy runs out, a
    // longer wait is armed, and at its end the else branch sends the game to the title.
    if (engSystem::IsWaitOver(kGameOverWait)) {
        if (gGameOver == 0 && gCountdownOn == 1) {
            gCountdown -= 1;
            if (gCountdown <= 0) {
                gGameOver = 1;
                engSound::StopMidi();
                engSystem::SetWait(kGameOverWait, 3000);
            } else {
                engSystem::SetWait(kGameOverWait, 1000);
            }
        } else {
            ReturnToTitle();
        }
    }
    if (gGameOver == 0 && gCountdownOn == 1 && gEnergy <= 0) {
        gGameOverTime += gFrameSeconds;
        gGameOver = 1;
        engSound::StopMidi();
        engSystem::SetWait(kGameOverWait, 9000);
    }
    if (gGameOverTime >= 30.0f) {
        gGameOverTime = 0.0f;
        ReturnToTitle();
    }
}
