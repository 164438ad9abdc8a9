#pragma once
// What the shell calls in the game: the asset loader, the scene functions and the key handler.

void LoadAllAssets();
void UpdateTitleScene();
void UpdateStage1Scene();
void UpdateStage2Scene();
void UpdateStage3Scene();
void UpdateEndingScene();
void HandleKeyDown(int virtualKey);
