#pragma once
// The end of every stage frame: the score panel, the continue prompt that freezes
// the stage when the energy is gone, the continue check of a frozen frame, and the
// countdown and energy game-over (armed only by gCountdownOn).

void DrawScorePanel();
void ShowContinuePrompt();
// The whole work of a paused stage frame: Y at the continue prompt goes on.
void RunContinueCheck();
void CheckGameOver();
