// The power-up item and the coins: one falling rule for every record and one coin
// draw for dropped and stage coins alike.
#include "game/pickups.h"

#include <cstdlib>

#include "engine/draw.h"
#include "engine/shell.h"
#include "game/assets.h"
#include "game/game.h"
#include "layouts/layout.h"

namespace {

constexpr int kBurstCells = 10;
constexpr int kBurstCycles = 2;

// Falls while active; anything below the screen is parked, active or not. A coin
// keeps falling while its burst runs.
void Fall(FallingItem& item) {
    if (item.active != 0) item.y += item.fallSpeed * gFrameSeconds;
    if (item.y > FIELD_HEIGHT) {
        item.active = 0;
        item.x = PARK_X;
        item.y = PARK_Y;
    }
}

// The coin picture, or once picked up its burst of 20 frames, after which the coin is freed.
void DrawCoin(FallingItem& c, int picture) {
    const int X = static_cast<int>(c.x);
    const int Y = static_cast<int>(c.y);
    if (c.burst <= 0) {
        engDraw::PutObject(X, Y, picture, 0, 0, 30, 30);
        return;
    }
    engDraw::PutObject(X - 25, Y - 25, gImageCoinbk1, 80 * c.burstFrame, 0, 80 * c.burstFrame + 80, 80);
    c.burstFrame += 1;
    if (c.burstFrame >= kBurstCells) {
        c.burstFrame = 0;
        c.burstCycles += 1;
    }
    if (c.burstCycles >= kBurstCycles) FreeCoin(c);
}

void FallAll(FallingItem (&coins)[kStageCoins]) {
    for (FallingItem& c : coins) Fall(c);
}

void DrawStageCoins(FallingItem (&coins)[kStageCoins]) {
    for (FallingItem& c : coins) DrawCoin(c, gImageCoin2);
}

}  // namespace

void SpawnPowerUpItem(int /*unused*/) {
    FallingItem& item = gPowerUpItem;
    if (item.active != 0) return;
    item.x = static_cast<float>(std::rand() % 320 - 10 + FIELD_X);
    item.y = -60.0f;
    item.active = 1;
    item.burst = 0;
    item.burstFrame = 0;
    gItemCount += 1;
    item.fallSpeed = static_cast<float>(std::rand() % 130 + 100);
}

void MovePowerUpItem() { Fall(gPowerUpItem); }

void UpdatePowerUpItem() {
    FallingItem& item = gPowerUpItem;
    if (item.burst <= 0) {
        engDraw::PutObject(static_cast<int>(item.x), static_cast<int>(item.y), gImageSpower1, 0, 0, 60, 60);
        return;
    }
    gPowerWide = 1;
    gPowerFast = 1;
    if (gItemCount == 0) gItemCount = 1;
    FreeCoin(item);   // no burst animation: freed at once
}

void MoveDroppedCoin(int i) { Fall(gDroppedCoins[i]); }
void DrawDroppedCoin(int i) { DrawCoin(gDroppedCoins[i], gImageCoin1); }

void MoveStage1Coins() { FallAll(gStage1Coins); }
void MoveStage2Coins() { FallAll(gStage2Coins); }
void MoveStage3Coins() { FallAll(gStage3Coins); }
void DrawStage1Coins() { DrawStageCoins(gStage1Coins); }
void DrawStage2Coins() { DrawStageCoins(gStage2Coins); }
void DrawStage3Coins() { DrawStageCoins(gStage3Coins); }
