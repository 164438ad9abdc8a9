// Placeholders for the game while it is being written: the title presents frames,
// Esc ends the program. Each goes when its real code lands.
#include "engine/draw.h"
#include "engine/game_calls.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/system.h"
#include "platform/window.h"

void LoadAllAssets() { gScene = 1; }
void UpdateTitleScene() {
    engDraw::SetVSync(1);
    engDraw::Flip();
}
void UpdateStage1Scene() {}
void UpdateStage2Scene() {}
void UpdateStage3Scene() {}
void UpdateEndingScene() {}
void HandleKeyDown(int key) {
    gLastKey = key;
    if (key == plat::vk::Escape) engSystem::Shutdown();
}
