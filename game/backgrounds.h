#pragma once
// The scrolling background layers and the stage-1 backdrop: each call draws its
// layer and scrolls it by the frame's time.

void DrawStage1Background();
void DrawStage2Background();
void DrawStage3Background();
void DrawOverlayBackground();   // drawn additively while gOverlayLayer is 1
void UpdateStage1Backdrop();

// The speed of a layer in pixels per second at a stage clock value: the sum of
// the speeds of every window of the layer's table that holds the clock, both
// ends included, so a clock exactly on a border adds both neighbours.
struct SpeedWindow {
    float from, to;
    float speed;
};
enum class Layer { Stage1, Stage2, Stage3, Overlay };
float LayerSpeed(Layer layer, float stageClock);
