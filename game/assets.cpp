// The asset loader: screen set-up, the clip rectangle of the play field, every
// picture and sound into its handle in list order, then the first game's state.
#include "game/assets.h"

#include "engine/draw.h"
#include "engine/game_calls.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "game/game.h"
#include "layouts/layout.h"

#define SHOOTER_ASSET_HANDLE(handle, path) int handle;
SHOOTER_ASSETS(SHOOTER_ASSET_HANDLE, SHOOTER_ASSET_HANDLE)
#undef SHOOTER_ASSET_HANDLE

namespace {

// Screen surfaces: the driver decides, or system memory in the 60-frames edition.
int ScreenMemoryKind() { return FRAME_LIMITER ? 2 : 1; }
// Pictures: video memory allowed, or system memory in the 60-frames edition.
int ImageMemoryKind() { return FRAME_LIMITER ? 1 : 2; }

}  // namespace

void LoadAllAssets() {
    engDraw::Screen(FIELD_WIDTH, FIELD_HEIGHT, ScreenMemoryKind());
    engDraw::SetClipRect(FIELD_X, 0, FIELD_X + PLAY_FIELD_WIDTH, FIELD_HEIGHT);

    // One buffer per sound: a new play restarts it.
#define SHOOTER_LOAD_IMAGE(handle, path) handle = engDraw::LoadObject(path, ImageMemoryKind());
#define SHOOTER_LOAD_SOUND(handle, path) handle = engSound::LoadObject(path, 1);
    SHOOTER_ASSETS(SHOOTER_LOAD_IMAGE, SHOOTER_LOAD_SOUND)
#undef SHOOTER_LOAD_IMAGE
#undef SHOOTER_LOAD_SOUND

    gHighScore = 500;
    ResetGameSession();
    gScene = kSceneTitle;
    gPreviousScene = 0;
}
