#pragma once
// Settings that select a deliverable: one layout source and one edition source
// are linked into each program, so these constants are bound at link time.
#include <cstdint>

extern const int FIELD_X;        // x offset of the play field on the screen
extern const int FIELD_WIDTH;    // screen width; right edge (exclusive) of the on-field tests
extern const int FIELD_HEIGHT;   // screen height; bottom edge (exclusive) of the on-field tests
extern const int FULL_SCREEN;    // 1: pop-up window filling the monitor; 0: ordinary window
extern const int FRAME_LIMITER;  // 1: the fixed-rate frame limiter gates the scene calls

constexpr int PLAY_FIELD_WIDTH = 360;  // the play field is always 360 pixels wide

// The 60-frames edition's limiter as the shell sees it; null in the vsync edition,
// which links no limiter at all.
struct FrameGate {
    int (*isFrameDue)();   // 1 when a scene frame is due; then it has set the frame seconds
    void (*rebase)();      // forget the time since the last due frame (after inactivity)
    uint32_t (*microsecondsToDue)();   // time left until the next frame is due; 0: due now
};
extern const FrameGate* const gFrameGate;
