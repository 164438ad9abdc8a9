#pragma once
// A stage in play for the tests of the ship, its weapons and the hit tests: the
// resets of a new game and the mode switches that the title's start key stores,
// with a frame time of 1/60 s and the default keyboard control.
#include "engine/shell.h"
#include "game/game.h"

inline void StartPlayerTestStage() {
    gPlayMode = 1;
    ResetGameSession();
    ResetStageState();
    ResetObjectPools();
    gLevel = 1;
    gGameMode = 1;
    gGameSubMode = 0;
    gKeyboardControl = 1;
    gMouseControl = 0;
    gNoDamage = 0;
    gScore = 0;
    gHighScore = 500;
    gFrameSeconds = 1.0f / 60.0f;
}
