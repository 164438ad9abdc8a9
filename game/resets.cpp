// The stage reset and the new-game reset.
#include <cstdlib>
#include <ctime>
#include <numbers>

#include "game/game.h"
#include "layouts/layout.h"

namespace {

// The free state of the power-up item (the pick-up counters are left alone).
void FreePowerUpItem() {
    // The burst flag and its frame are cleared along with the position, fall speed and active
    // flag, so a freed item carries no burst state into its next use.
    gPowerUpItem.x = PARK_X;
    gPowerUpItem.y = PARK_Y;
    gPowerUpItem.fallSpeed = 0.0f;
    gPowerUpItem.active = 0;
    gPowerUpItem.burst = 0;
    gPowerUpItem.burstFrame = 0;
}

// Parks every curl of one array: inactive, x at PARK_X, y at 2500 rather than PARK_Y, no speed,
// and the angle set back to a quarter turn (pi/2). Both the up and the down curl arrays pass
// through here.
void FreeCurls(EndingCurl (&curls)[kEndingCurls]) {
    for (EndingCurl& c : curls) {
        c.active = 0;
        c.x = PARK_X;
        c.y = 2500.0f;
        c.speed = 0.0f;
        c.angle = std::numbers::pi_v<float> / 2.0f;
    }
}

// Rows is deduced from the array's first dimension, so one template frees debris arrays of any row
// count. Each row has kFragmentsPerRow pieces.
template <int Rows>
void FreeFragments(Fragment (&fragments)[Rows][kFragmentsPerRow]) {
    for (auto& row : fragments) {
        for (Fragment& f : row) {
            // Debris parks at (1000, 5000), not at PARK_X, PARK_Y.
            f.x = 1000.0f;
            f.y = 5000.0f;
            f.active = 0;
        }
    }
}

// N is deduced from each pool, so the forward, spread and front-rear pools share this parking
// whatever their sizes. These shots keep y as an integer, hence PARK_Y_INT.
template <int N>
void ParkPlayerShots(PlayerShot (&shots)[N]) {
    for (PlayerShot& s : shots) {
        s.active = 0;
        s.x = PARK_X;
        s.y = PARK_Y_INT;
    }
}

// How far things anchored to the bottom of the screen move in the 480-high layouts.
int BottomShift() { return FIELD_HEIGHT - 600; }

}  // namespace

// Puts one dropped coin back in its free state: parked, still and inactive, with noContact and all
// three burst counters at zero. ResetStageState runs it over every entry of gDroppedCoins.
void FreeCoin(FallingItem& c) {
    c.x = PARK_X;
    c.y = PARK_Y;
    c.fallSpeed = 0.0f;
    c.active = 0;
    c.noContact = 0;
    c.burst = 0;
    c.burstCycles = 0;
    c.burstFrame = 0;
}

// Returns each per-stage counter and object pool to its start state: fire counts, muzzles, pause,
// prompt and game-over flags, lasers, shots, enemies, coins, curls and debris. Score, level,
// energy and the ship's position are left for ResetGameSession to set.
void ResetStageState() {
    // The seed comes from the clock in whole seconds, so two resets in the same second draw the
    // same explosion styles and star field below.
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    FreePowerUpItem();

    FreeCurls(gEndingCurlsUp);
    FreeCurls(gEndingCurlsDown);
    gEndingCurlsDownBaseY = 2550;

    gMusicFrame = 0;
    gPlayerVX = 0.0f;
    gPlayerVY = 0.0f;
    gLaserStep = 0;
    gForwardFireCount = 0;
    gMissileFireCount = 0;
    gSpreadFireCount = 0;
    gFrontRearFireCount = 0;
    gSpiralFireCount = 0;
    gInvulnerable = 0;
    gInvulnerableCount = 0;
    gShipBankFrame = 3;
    gClearAllShots = 0;
    gMissileMode = 0;
    // The countdown is loaded with 800, but CheckGameOver only decrements it while gCountdownOn is
    // 1, and that flag is cleared below.
    gCountdown = 800;
    gStageClock = 0.0f;
    gPlayerAlive = 1;
    gFlameFrame = 0;
    gForwardMuzzle = 0;
    gSpreadMuzzle = 0;
    gRearMuzzle = 0;
    gGameOver = 0;
    gPaused = 0;
    gContinuePrompt = 0;
    gCountdownOn = 0;

    for (LaserSegment& s : gLaserColumnLeft) s = LaserSegment{PARK_X, PARK_Y_INT, 0};
    for (LaserSegment& s : gLaserColumnRight) s = LaserSegment{PARK_X, PARK_Y_INT, 0};

    // Value-initialising the piece first zeroes every field; only position and angle then get
    // non-zero park values.
    for (HitBurstPiece& p : gHitBurst) {
        p = HitBurstPiece{};
        p.x = PARK_X;
        p.y = PARK_Y;
        p.angle = RESET_ANGLE;
    }

    // Every debris array is freed, also those of the later stages' missile hits and of
    // the dormant bosses, so no debris of one game reappears in the next.
    FreeFragments(gStage1FragmentsA);
    FreeFragments(gStage1FragmentsB);
    FreeFragments(gStage2FragmentsA);
    FreeFragments(gStage2FragmentsB);
    FreeFragments(gStage3FragmentsA);
    FreeFragments(gStage3FragmentsB);
    FreeFragments(gStage1FragmentsC);
    FreeFragments(gStage2FragmentsC);
    FreeFragments(gStage3FragmentsC);
    FreeFragments(gDormantBossAFragments);
    FreeFragments(gDormantBossBFragments);

    for (SpiralShot& s : gSpiralShots) s = SpiralShot{PARK_X, PARK_Y_INT, 0, 0, RESET_ANGLE};

    ParkPlayerShots(gFrontRearShots);
    ParkPlayerShots(gSpreadShots);
    ParkPlayerShots(gForwardShots);
    for (CurvingShot& m : gCurvingMissiles) {
        m.active = 0;
        m.x = PARK_X;
        m.y = PARK_Y_INT;
        m.pathTime = 0.0f;
    }

    for (EnemySlot& e : gEnemies) {
        e.explodeCycle = 0;
        e.explodeFrame = 0;
        e.thrusterFrame = 0;
        e.patternTime = 0.0f;
        // Each reset draws a new explosion style for every slot, from 0 to 3.
        e.explodeStyle = std::rand() % 4;
        e.x = PARK_X;
        e.y = PARK_Y;
        e.vx = 0.0f;
        e.vy = 0.0f;
        e.active = 0;
        e.hit = 0;
        e.noHit = 0;
    }

    for (FallingItem& c : gDroppedCoins) FreeCoin(c);

    for (AngledShot& s : gEnemyAimedShots) FreeAngledShot(s, 10);
    for (auto& group : gEnemyAimedStreams) {
        for (AngledShot& s : group) FreeAngledShot(s, 10);
    }

    // Worked ranges: kind 0..6, x in -400..839 (rand() % 1240 gives 0..1239, minus 400), y in
    // 0..479, vy in 100..199, vx 0.
    for (Star& s : gStars) {
        s.kind = std::rand() % 7;
        s.x = static_cast<float>(std::rand() % 1240 - 400);
        s.y = static_cast<float>(std::rand() % 480);
        s.vx = 0.0f;
        s.vy = static_cast<float>(100 + std::rand() % 100);
    }
}

// Sets what lasts through a whole game: backdrop and tile positions, level, score, energy 999, the
// ship's start point and the powers.
void ResetGameSession() {
    gBackdropX = static_cast<float>(FIELD_X - 40);
    gBackdropY = static_cast<float>(240 + BottomShift());

    for (int k = 0; k < kBackgroundTiles; ++k) {
        // Tiles stack 480 apart above one another: with FIELD_HEIGHT 600 they sit at y 120, -360,
        // -840 and so on. A 480-high field shifts each one up by 120.
        const float y = static_cast<float>(120 + BottomShift() - 480 * k);
        gStage1Tiles[k] = BackgroundTile{static_cast<float>(FIELD_X - 40), y};
        gStage2Tiles[k] = BackgroundTile{static_cast<float>(FIELD_X - 40), y};
        gStage3Tiles[k] = BackgroundTile{static_cast<float>(FIELD_X - 40), y};
        gOverlayTiles[k] = BackgroundTile{PARK_X, y};
    }

    gAutoFire = 0;
    // Level 0 here; StartNewGame sets 1 after the resets.
    gLevel = 0;
    gScore = 0;
    gEnergy = 999;

    gPlayerX = static_cast<float>(FIELD_X + 150);
    gPlayerY = static_cast<float>(FIELD_HEIGHT - 80);

    FreePowerUpItem();
    gPowerWide = 0;
    gPowerFast = 0;
    gItemCount = 0;
}
