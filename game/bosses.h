#pragma once
// The three stage bosses: the movement scripts that bring each one in and move it
// on its own script clock, the draws that show its damage state, the damage
// bursts and the fire on its hull, and the defeat that explodes it for seven
// seconds and then leads to the next scene.

// Advance the boss's script clock and apply its script. Once per frame inside the boss window.
void MoveStage1Boss();
void MoveStage2Boss();
void MoveStage3Boss();

// Damage bursts, the boss picture of its damage band, the fire cells, then the defeat routine.
void DrawStage1Boss();
void DrawStage2Boss();
void DrawStage3Boss();

// Act only once the boss's hit points are down to 0: explosions, the defeat timer and,
// after 7 seconds, the resets and the change to the next scene.
void RunStage1BossDefeat();
void RunStage2BossDefeat();
void RunStage3BossDefeat();
