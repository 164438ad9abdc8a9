// Background layers: columns of 5000 tiles of one 360x480 picture each, scrolled
// down behind everything else; and the stage-1 backdrop that waits, then slides away.
#include "game/backgrounds.h"

#include <limits>
#include <span>

#include "engine/draw.h"
#include "engine/shell.h"
#include "game/assets.h"
#include "game/game.h"
#include "layouts/layout.h"

namespace {

// Used as bounds, it makes a window hold at every finite clock value, so a table of one such row
// gives a fixed speed.
constexpr float kAlways = std::numeric_limits<float>::infinity();

constexpr SpeedWindow kStage1Speeds[] = {{-kAlways, kAlways, 130.0f}};
constexpr SpeedWindow kStage2Speeds[] = {{-kAlways, kAlways, 100.0f}};
// Neighbouring windows share their borders and LayerSpeed sums every match, so on a frame whose
// clock is exactly 500 the layer moves at 140 + 150 = 290 pixels per second.
constexpr SpeedWindow kStage3Speeds[] = {
    {0, 500, 140},   {500, 530, 150},   {530, 560, 250},   {560, 590, 350},      {590, 620, 450},
    {620, 650, 550}, {650, 1000, 650},  {1000, 1150, 300}, {1150, kAlways, 150},
};
constexpr SpeedWindow kOverlaySpeeds[] = {
    {0, 500, 150},   {500, 530, 200},   {530, 560, 300},   {560, 590, 400},      {590, 620, 300},
    {620, 650, 400}, {650, 1000, 250},  {1000, 1150, 200}, {1150, kAlways, 150},
};

struct LayerInfo {
    BackgroundTile* tiles;
    // Read through the pointer on every draw, so the layer draws with whatever value the image
    // variable holds at that moment.
    const int* picture;
    std::span<const SpeedWindow> speeds;
};

const LayerInfo& Info(Layer layer) {
    static const LayerInfo kLayers[] = {
        {gStage1Tiles, &gImageBback1s, kStage1Speeds},
        {gStage2Tiles, &gImageBback2s, kStage2Speeds},
        {gStage3Tiles, &gImageBback3s, kStage3Speeds},
        {gOverlayTiles, &gImageBback8s, kOverlaySpeeds},
    };
    // Indexed by the enumerator's value, so kLayers must keep the order of Layer: Stage1, Stage2,
    // Stage3, Overlay.
    return kLayers[static_cast<int>(layer)];
}

// Draws every tile where it stands, then moves it onto the field's column and down.
void DrawLayer(Layer layer) {
    const LayerInfo& info = Info(layer);
    // The scroll of this frame: at 130 pixels per second and a frame of 1/60 second, a stage-1
    // tile moves about 2.17 pixels.
    const float dy = LayerSpeed(layer, gStageClock) * gFrameSeconds;
    const bool additive = layer == Layer::Overlay && gOverlayLayer == 1;
    for (int k = 0; k < kBackgroundTiles; ++k) {
        BackgroundTile& tile = info.tiles[k];
        const int x = static_cast<int>(tile.x);
        const int y = static_cast<int>(tile.y);
        if (additive) engDraw::PutObjectAdditive(x, y, *info.picture, 0, 0, 360, 480);
        else engDraw::PutObject(x, y, *info.picture, 0, 0, 360, 480);
        // The tile is drawn before it moves, so each move shows on the next frame; x is pinned to
        // the field's column every time.
        tile.x = static_cast<float>(FIELD_X);
        tile.y += dy;
    }
}

}  // namespace

float LayerSpeed(Layer layer, float stageClock) {
    float speed = 0.0f;
    for (const SpeedWindow& w : Info(layer).speeds) {
        if (stageClock >= w.from && stageClock <= w.to) speed += w.speed;
    }
    return speed;
}

void DrawStage1Background() { DrawLayer(Layer::Stage1); }
void DrawStage2Background() { DrawLayer(Layer::Stage2); }
void DrawStage3Background() { DrawLayer(Layer::Stage3); }
void DrawOverlayBackground() { DrawLayer(Layer::Overlay); }

void UpdateStage1Backdrop() {
    engDraw::PutObject(static_cast<int>(gBackdropX), static_cast<int>(gBackdropY), gImageKiti01, 0, 0, 360, 360);
    gBackdropX = static_cast<float>(FIELD_X);
    // The backdrop slides only while the clock is between 140 and 1000; once it passes y 650 it is
    // parked off to the left.
    if (gStageClock >= 140.0f && gStageClock <= 1000.0f) gBackdropY += 150.0f * gFrameSeconds;
    if (gBackdropY > 650.0f) {
        gBackdropX = -100.0f;
        gBackdropY = PARK_Y;
    }
}
