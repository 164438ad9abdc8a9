// The ending: its own clock runs at 18 units per second through five sections,
// play (to 300), ranking (301-500), credits (501-700) and two pictures (701-900,
// 901-1100); at 1101, or on Space, the game resets and returns to the title.
#include "game/ending.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/draw.h"
#include "engine/game_calls.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "game/assets.h"
#include "game/game.h"
#include "game/hit_tests.h"
#include "game/player_ship.h"
#include "game/player_weapons.h"
#include "game/scenes.h"
#include "game/score_panel.h"
#include "layouts/layout.h"
#include "platform/system.h"

namespace {

constexpr const char* kEndingTune = "MIDI/DRVEND.MID";
// When the count reaches this value it returns to 0, and the next call makes it 1 again, which
// starts the ending tune once more.
constexpr int kMusicFrameWrap = 100999999;
// At 18 units per second the clock reaches the return point of 1101 after about 61 seconds.
constexpr float kClockRate = 18.0f;
constexpr float kReturnAt = 1101.0f;
constexpr int kKeySpace = 32;
constexpr int kReturnSteps = 60;

constexpr int kRankingTable[kRankingRows] = {100000000, 70000000, 30000000, 20000000, 1000000, 700000, 50000};
constexpr int kMostShown = 999999999;   // nine digits

constexpr float kCurlTurn = 0.10471976f;        // pi/30 per frame
constexpr float kCurlUpLimit = 4.712389f;       // 3pi/2
constexpr float kCurlUpRestart = 4.886922f;     // 280 degrees
constexpr float kCurlDownRestart = 4.537856f;   // 260 degrees

const char* const kCreditsVsync[kCreditLines] = {
    "DRAVENTHOLM SHOOTING GAME (2002)",
    "STARFALL CORRIDOR (1999)",
    "IRON LANTERN (2000)",
    "BLUE MERIDIAN (2000)",
    "HOLLOW COMET (2001)",
    "DRAVENTHOLM SHOOTING GAME VERSION2 (2003)",
    "PRODUCED BY THE DRAVENTHOLM WORKSHOP",
};
const char* const kCredits60[kCreditLines] = {
    "DRAVENTHOLM SHOOTING GAME 60 FRAMES (2003)",
    "STARFALL CORRIDOR (1999)",
    "IRON LANTERN (2000)",
    "BLUE MERIDIAN (2000)",
    "HOLLOW COMET (2001)",
    "DRAVENTHOLM VERSION2 60 FRAMES (2004)",
    "PRODUCED BY THE DRAVENTHOLM WORKSHOP",
};

// Both ends are included. The sections leave gaps such as (300, 301), so a frame whose clock falls
// there shows only the stars.
bool Between(float t, float from, float to) { return t >= from && t <= to; }

// The 600-high screens place the ending's pictures lower than the 480-high ones.
bool TallScreen() { return FIELD_HEIGHT > 480; }

void CountEndingMusicFrame() {
    gMusicFrame += 1;
    if (gMusicFrame == 1) engSound::PlayMidi(kEndingTune, 1);
    if (gMusicFrame >= kMusicFrameWrap) gMusicFrame = 0;
}

// The last spell of play: the ship flies and fires under the congratulation picture.
void RunPlaySection() {
    DrawSpiralShots(0);
    DrawPlayerShots();
    UpdateLaserColumns();
    UpdatePlayerShip();
    DrawScorePanel();
    engDraw::PutObject(30 + FIELD_X, 100, gImageMygoodn, 0, 0, 300, 100);
    MovePlayer();
    if (gMissileMode == 1) FireCurvingMissiles();
    UpdateShotsAndHits();
    UpdateEndingCurlUp();
    UpdateEndingCurlDown();
    UpdateSpiralShots(0);
}

void DrawClosingPicture(int picture) {
    engDraw::PutObject(FIELD_X, TallScreen() ? 120 : 0, picture, 0, 0, 360, 480);
}

// A 20x25 digit cell of the ranking's digit picture.
void DrawDigit(int x, int y, int digit) { engDraw::PutObject(x, y, gImageSuji09_2, 20 * digit, 0, 20 * digit + 20, 25); }

// Each active curl moves along its angle at its speed, then turns. Once it rises above y -20 it is
// switched off and returned to (0, 0). Inactive curls are skipped.
template <typename Turn>
void UpdateCurls(EndingCurl (&curls)[kEndingCurls], Turn turn) {
    for (EndingCurl& c : curls) {
        if (c.active == 0) continue;
        c.y += std::sin(static_cast<double>(c.angle)) * c.speed * gFrameSeconds;
        c.x += std::cos(static_cast<double>(c.angle)) * c.speed * gFrameSeconds;
        turn(c);
        if (c.y < -20.0f) {
            c.active = 0;
            c.x = 0.0f;
            c.y = 0.0f;
        }
    }
}

}  // namespace

const char* const* CreditLines() { return FRAME_LIMITER ? kCredits60 : kCreditsVsync; }

// Stars fall at their own speed, and vx is zeroed after each move, so a sideways push lasts one
// frame. A star below the field respawns above the top at an x from 0 to 639, with a speed from
// base to base + range - 1; the ending's (80, 80) gives 80 to 159 pixels per second.
void UpdateStarfield(int range, int base) {
    for (Star& s : gStars) {
        // Each kind takes a 3-pixel-wide column of the sheet, so kinds 0 to 6 read from x 139 to
        // 160.
        engDraw::PutObject(static_cast<int>(s.x), static_cast<int>(s.y), gImageMymy, 139 + 3 * s.kind, 70,
                           142 + 3 * s.kind, 80);
        s.y += s.vy * gFrameSeconds;
        s.x += s.vx * gFrameSeconds;
        s.vx = 0.0f;
        if (s.y > FIELD_HEIGHT) {
            s.kind = rand() % 7;
            s.x = static_cast<float>(rand() % 640);
            s.y = static_cast<float>(-(rand() % 50));
            s.vy = static_cast<float>(base + rand() % range);
        }
    }
}

void UpdateEndingCurlUp() {
    UpdateCurls(gEndingCurlsUp, [](EndingCurl& c) {
        // Once the angle reaches 3pi/2 it is set to 280 degrees, which is also past the limit, so
        // from then on the curl keeps heading up and slightly right.
        if (c.angle >= kCurlUpLimit) c.angle = kCurlUpRestart;
        else c.angle += kCurlTurn;
    });
}

void UpdateEndingCurlDown() {
    UpdateCurls(gEndingCurlsDown, [](EndingCurl& c) {
        // While the curl is above its base line plus 30, it is held at 260 degrees, up and
        // slightly left; below that line, the angle turns back by pi/30 every frame.
        if (c.y < gEndingCurlsDownBaseY + 30) c.angle = kCurlDownRestart;
        else c.angle -= kCurlTurn;
    });
}

void DrawRanking() {
    std::copy(std::begin(kRankingTable), std::end(kRankingTable), gRanking);
    // The best score takes the first fixed row it reaches; no row moves down.
    for (int r = 0; r < kRankingRows; ++r) {
        // A row is taken when either the high score or the current score reaches it, and the row
        // then shows the high score. For example, a high score of 25000000 passes the first three
        // rows and replaces 20000000.
        if (gHighScore >= gRanking[r] || gScore >= gRanking[r]) {
            gRanking[r] = gHighScore;
            break;
        }
    }

    const bool tall = TallScreen();
    engDraw::PutObject(-20 + FIELD_X, tall ? 100 : 40, gImageRanking1, 0, 0, 400, 100);
    for (int r = 0; r < kRankingRows; ++r) {
        const int y = (tall ? 225 : 165) + 40 * r;
        DrawDigit(10 + FIELD_X, y, r + 1);
        // Nine digit cells: a score beyond them shows as the most they can hold.
        char text[32];
        // Zero-padded to nine characters, so 50000 prints as 000050000, and each character maps to
        // a digit cell by subtracting '0'.
        std::snprintf(text, sizeof text, "%09d", std::min(gRanking[r], kMostShown));
        for (int i = 0; i < 9; ++i) DrawDigit(90 + 20 * i + FIELD_X, y, text[i] - '0');
    }
}

void DrawCreditLine(int x, int y, const char* text) {
    engDraw::BeginText(1, 12, 0, 0, 0, 0);
    engDraw::SetTextColors(0xFFFFFF, 0x800000, 0);
    engDraw::PutText(x, y, text);
    engDraw::EndText();
}

void UpdateEndingScene() {
    // Only on the scene's first frame: play is unpaused and the ending clock starts from 0.
    if (gSceneStart == 1) {
        gPaused = 0;
        gStageClock = 0.0f;
    }
    CountEndingMusicFrame();
    engDraw::ClearScreen();
    // The clock moves before the section tests, so the first frame is already tested at 18 times
    // its frame time.
    gStageClock += kClockRate * gFrameSeconds;
    const float t = gStageClock;

    UpdateStarfield(80, 80);
    if (Between(t, 0, 300)) RunPlaySection();
    if (Between(t, 301, 500)) DrawRanking();
    if (Between(t, 501, 700)) {
        const char* const* lines = CreditLines();
        for (int i = 0; i < kCreditLines; ++i) DrawCreditLine(60 + FIELD_X, 180 + 20 * i, lines[i]);
    }
    if (Between(t, 701, 900)) DrawClosingPicture(gImagePfcg1);
    if (Between(t, 901, 1100)) DrawClosingPicture(gImagePfcg2);

    engDraw::SetVSync(1);
    engDraw::Flip();
    if (FRAME_LIMITER) plat::Sleep(10);

    // Space, or the end of the last picture: a new game's state, and the title.
    if (t >= kReturnAt || gLastKey == kKeySpace) {
        ResetStageState();
        ResetObjectPools();
        ResetGameSession();
        ChangeSceneWithTransition(kSceneTitle, kReturnSteps);
    }
}
