// Placeholder for the ending scene while it is being written: it presents frames.
// It goes when the real ending lands.
#include "engine/draw.h"
#include "engine/game_calls.h"

void UpdateEndingScene() {
    engDraw::SetVSync(1);
    engDraw::Flip();
}
