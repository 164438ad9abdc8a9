// The player's ship: drawing, movement, key polling and the hit sequence.
#include "game/player_ship.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "game/assets.h"
#include "game/game.h"
#include "game/player_weapons.h"
#include "layouts/layout.h"

// Indexed by PlayerKey. ReadPlayerInput refreshes each entry from its virtual key once per call,
// and Held treats only KEY_HELD as pressed. During game over, eight of the entries are forced back
// to KEY_UP right after polling.
KeyState gKeyStates[kPlayerKeyCount];

namespace {

constexpr double kPi = std::numbers::pi;

constexpr int kShipWidth = 60;
constexpr int kShipHeight = 70;
constexpr int kFlameHeight = 80;
constexpr int kFlameCells = 3;
// Under keyboard control the ship always uses cell 3 of its strip; under mouse control the cell
// comes from gShipBankFrame.
constexpr int kKeyboardShipCell = 3;
constexpr float kFlameFromClock = 70.0f;
// The mouse sets the ship's top-left to the cursor minus 30 on each axis, so the cursor sits 30 px
// into the 60-px-wide ship.
constexpr int kMouseHotSpot = 30;   // the cursor sits at this offset into the ship

constexpr float kSpeed = 160.0f;
constexpr float kFastSpeed = 200.0f;   // play mode 2
// The ship's x is clamped to FIELD_X..FIELD_X+300, and its y to FIELD_HEIGHT-380..FIELD_HEIGHT-60.
constexpr int kRangeX = 300;           // right limit from FIELD_X
constexpr int kTopFromBottom = 380;    // top limit from FIELD_HEIGHT
constexpr int kBottomFromBottom = 60;  // bottom limit from FIELD_HEIGHT

// UpdatePlayerShip counts this many frames of invulnerability after a hit sequence ends, then
// frees every burst piece.
constexpr int kInvulnerableFrames = 249;

// The hit burst: five rings of 16 pieces, each ring launched at its own count.
constexpr int kRingSize = 16;
// Every piece's ringCounter rises once per UpdatePlayerHitBurst call, and piece i launches when
// its counter equals kRingLaunch[i / 16]. Ring 0 leaves on the first frame, ring 1 on the tenth,
// and so on up to ring 4 on the fortieth.
constexpr int kRingLaunch[kHitBurstPieces / kRingSize] = {1, 10, 20, 30, 40};
constexpr int kEnergyRing = 4;          // every piece of this ring costs one energy
// Once any piece's counter reaches 50, the ship is marked alive and invulnerable, which moves
// UpdatePlayerShip from the sequence to the invulnerability count.
constexpr int kSequenceFrames = 50;     // a piece's count that ends the sequence
constexpr float kAimPointX = 20.0f;     // every ring is turned toward this screen point
constexpr float kAimPointY = 20.0f;
constexpr int kBurstCell = 60;
// After each draw, cellStep rises. One 15-draw cycle shows row 0 at columns 0..7, then row 1 at
// columns 1..7, then starts again at (0,0).
constexpr int kBurstRowLength = 7;      // steps 1..7 walk row 0, 8..14 row 1
constexpr int kBurstCycle = 15;

// Windows virtual-key codes of the polled keys.
constexpr int VK_SHIFT = 16, VK_CONTROL = 17, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40;
constexpr int VK_B = 'B', VK_C = 'C', VK_M = 'M', VK_N = 'N', VK_V = 'V';

bool Held(PlayerKey key) { return gKeyStates[key] == KEY_HELD; }
bool PlayModeOne() { return gPlayMode == 1; }

// The flame and the ship share the same top-left. Once gStageClock reaches 70, the flame advances
// one 60-px cell per call through its 3 cells.
void DrawFlameAndShip(int cell) {
    const int x = static_cast<int>(gPlayerX);
    const int y = static_cast<int>(gPlayerY);
    if (gStageClock >= kFlameFromClock) {
        engDraw::PutObject(x, y, gImageMyme1f1, kShipWidth * gFlameFrame, 0, kShipWidth * gFlameFrame + kShipWidth,
                           kFlameHeight);
        gFlameFrame += 1;
        if (gFlameFrame >= kFlameCells) gFlameFrame = 0;
    }
    engDraw::PutObject(x, y, gImageMyme1, kShipWidth * cell, 0, kShipWidth * cell + kShipWidth, kShipHeight);
}

// Resets the piece to a value-initialised record, then parks it off the field with RESET_ANGLE.
void FreeHitBurstPiece(HitBurstPiece& p) {
    p = HitBurstPiece{};
    p.x = PARK_X;
    p.y = PARK_Y;
    p.angle = RESET_ANGLE;
}

// Starts the piece at the ship with a random speed of 120..219 px/s. Its heading points toward
// (20,20) and is then turned by i·π/8, so the 16 pieces of a ring fan out at 22.5° steps.
void LaunchHitBurstPiece(HitBurstPiece& p, int i) {
    p.active = 1;
    p.x = p.x0 = gPlayerX;
    p.y = p.y0 = gPlayerY;
    p.speed = static_cast<float>(std::rand() % 100 + 120);
    p.dx = kAimPointX - p.x;
    p.dy = kAimPointY - p.y;
    // atan only gives headings in (−π/2, π/2). When dx is 0, the base heading is π/2, which avoids
    // dividing by zero.
    double angle = p.dx != 0.0f ? std::atan(p.dy / p.dx) + i * kPi / 8 : kPi / 2 + i * kPi / 8;
    // Adds π when dx < 0, or when dx is 0 and dy ≤ 0, so the heading points at the aim point and
    // not away from it. Example: a ship at (200,300) gives atan(−280/−180) ≈ 1.0, then ≈ 4.14 rad,
    // which points up-left.
    if (p.dx <= 0.0f && (p.dy <= 0.0f || (p.dx < 0.0f && p.dy > 0.0f))) angle += kPi;
    p.angle = static_cast<float>(angle);
}

void Clamp(float& value, float low, float high) {
    if (value < low) value = low;
    if (value > high) value = high;
}

}  // namespace

void UpdatePlayerShip() {
    if (gKeyboardControl == 1) DrawFlameAndShip(kKeyboardShipCell);
    // The ship is drawn before it moves to the cursor, so the picture shows the previous frame's
    // position.
    if (gMouseControl == 1) {
        DrawFlameAndShip(gShipBankFrame);
        gPlayerX = static_cast<float>(gMouseX - kMouseHotSpot);
        gPlayerY = static_cast<float>(gMouseY - kMouseHotSpot);
    }

    // A zero gPlayerAlive means a shot touched the ship. While invulnerable, the touch is undone
    // at once. Otherwise, each frame of the sequence steps the burst, plays the bomb sound and
    // clears both powers and the item count.
    if (gPlayerAlive == 0) {
        if (gInvulnerable == 1) {
            gPlayerAlive = 1;
        } else if (gNoDamage == 1) {
            // The hit is swallowed: the ship stays "hit" and the pools stop testing it.
        } else {
            UpdatePlayerHitBurst();
            DrawPlayerHitBurst();
            MovePlayerHitBurst();
            engSound::Play(gBombSound, -1);
            gPowerWide = 0;
            gPowerFast = 0;
            gItemCount = 0;
        }
    } else if (gInvulnerable != 0) {
        gInvulnerableCount += 1;
        if (gInvulnerableCount >= kInvulnerableFrames) {
            gInvulnerableCount = 0;
            gPlayerAlive = 1;
            gInvulnerable = 0;
            for (HitBurstPiece& p : gHitBurst) FreeHitBurstPiece(p);
        }
    }
}

// The velocity is zeroed each frame, so the ship stops as soon as the keys are released. For
// example, 160 px/s at 1/60 s moves the ship about 2.7 px per frame before clamping.
void MovePlayer() {
    gPlayerVX = 0.0f;
    gPlayerVY = 0.0f;
    ReadPlayerInput();
    gPlayerX += gFrameSeconds * gPlayerVX;
    Clamp(gPlayerX, static_cast<float>(FIELD_X), static_cast<float>(FIELD_X + kRangeX));
    gPlayerY += gFrameSeconds * gPlayerVY;
    Clamp(gPlayerY, static_cast<float>(FIELD_HEIGHT - kTopFromBottom), static_cast<float>(FIELD_HEIGHT - kBottomFromBottom));
}

void ReadPlayerInput() {
    engInput::UpdateKey(VK_LEFT, &gKeyStates[kKeyLeft]);
    engInput::UpdateKey(VK_RIGHT, &gKeyStates[kKeyRight]);
    engInput::UpdateKey(VK_UP, &gKeyStates[kKeyUp]);
    engInput::UpdateKey(VK_DOWN, &gKeyStates[kKeyDown]);
    engInput::UpdateKey(VK_C, &gKeyStates[kKeyC]);
    engInput::UpdateKey(VK_V, &gKeyStates[kKeyV]);
    engInput::UpdateKey(VK_B, &gKeyStates[kKeyB]);
    engInput::UpdateKey(VK_N, &gKeyStates[kKeyN]);
    engInput::UpdateKey(VK_M, &gKeyStates[kKeyM]);
    engInput::UpdateKey(VK_SHIFT, &gKeyStates[kKeyShift]);
    engInput::UpdateKey(VK_CONTROL, &gKeyStates[kKeyCtrl]);

    const int mode = gPlayMode;
    bool arrowsRead = false;
    // In game over, the eight listed keys are forced up after polling. Ctrl, N and M keep their
    // polled state, and the left mouse button still counts.
    if (gGameOver != 0) {
        for (PlayerKey k : {kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeyC, kKeyShift, kKeyV, kKeyB})
            gKeyStates[k] = KEY_UP;
    } else {
        arrowsRead = true;
        if (mode == 1 || mode == 2) {
            const float speed = mode == 2 ? kFastSpeed : kSpeed;
            // The later test wins when opposite arrows are held: right beats left and down beats
            // up.
            if (Held(kKeyLeft)) gPlayerVX = -speed;
            if (Held(kKeyRight)) gPlayerVX = speed;
            if (Held(kKeyUp)) gPlayerVY = -speed;
            if (Held(kKeyDown)) gPlayerVY = speed;
        }
    }

    // Shift, Ctrl, C and V fire only in play mode 1, while B, N and M fire in any mode. Holding
    // Shift and C together calls FireForwardShots twice per frame, which advances its cadence
    // twice as fast.
    if (((arrowsRead && Held(kKeyShift)) || gMouseLeftHeld) && PlayModeOne()) FireForwardShots();
    if ((Held(kKeyCtrl) || gMouseRightHeld) && PlayModeOne()) FireFrontRearShots();
    if (Held(kKeyC) && PlayModeOne()) FireForwardShots();
    if (Held(kKeyV) && PlayModeOne()) FireSpreadShots();
    if (gMissileMode == 0 && Held(kKeyB)) FireFrontRearShots();
    if (Held(kKeyN)) FireCurvingMissiles();
    if (Held(kKeyM)) FireSpiralShots(0);
}

// Counters go up before launches are checked, so ring 0, whose launch count is 1, leaves on the
// first call after a hit.
void UpdatePlayerHitBurst() {
    for (HitBurstPiece& p : gHitBurst) {
        p.ringCounter += 1;
        if (p.ringCounter >= kSequenceFrames) {
            gPlayerAlive = 1;
            gInvulnerable = 1;
        }
    }
    for (int i = 0; i < kHitBurstPieces; ++i) {
        HitBurstPiece& p = gHitBurst[i];
        const int ring = i / kRingSize;
        if (p.ringCounter != kRingLaunch[ring] || p.active != 0) continue;
        LaunchHitBurstPiece(p, i);
        if (ring == kEnergyRing) gEnergy -= 1;
    }
}

// Draws every piece, active or not. Inactive pieces sit at the parked position.
void DrawPlayerHitBurst() {
    for (HitBurstPiece& p : gHitBurst) {
        engDraw::PutObject(static_cast<int>(p.x), static_cast<int>(p.y), gImageGfbak1, kBurstCell * p.cellColumn,
                           kBurstCell * p.cellRow, kBurstCell * p.cellColumn + kBurstCell,
                           kBurstCell * p.cellRow + kBurstCell);
        p.cellStep += 1;
        const int s = p.cellStep;
        if (s <= kBurstRowLength) {
            p.cellColumn += 1;
            p.cellRow = 0;
        }
        if (s == kBurstRowLength + 1) p.cellColumn = 0;
        if (s >= kBurstRowLength + 1 && s < kBurstCycle) {
            p.cellColumn += 1;
            p.cellRow = 1;
        }
        if (s >= kBurstCycle) {
            p.cellColumn = 0;
            p.cellRow = 0;
            p.cellStep = 0;
        }
    }
}

void MovePlayerHitBurst() {
    for (HitBurstPiece& p : gHitBurst) {
        if (p.active == 0) continue;
        // Headings use screen coordinates, so a positive sine moves the piece down.
        p.y += std::sin(static_cast<double>(p.angle)) * p.speed * gFrameSeconds;
        p.x += std::cos(static_cast<double>(p.angle)) * p.speed * gFrameSeconds;
        // The piece is freed once it leaves the field or goes more than 60 px past the top or left
        // edge.
        if (p.x > FIELD_WIDTH || p.x < -60.0f || p.y > FIELD_HEIGHT || p.y < -60.0f) {
            p.active = 0;
            p.x = PARK_X;
            p.y = PARK_Y;
        }
    }
}
