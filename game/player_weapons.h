#pragma once
// The ship's five weapons: fire routines that count their calls and launch
// volleys at fixed counts, the spawners that fill free shot records, the shots'
// motion (run by the hit tests after the present), their drawing and the two
// laser columns of the wide power.
#include "game/game.h"

// Fire routines: one call per frame while the weapon's key is held.
void FireForwardShots();
void FireSpreadShots();
void FireFrontRearShots();
void FireCurvingMissiles();
void FireSpiralShots(int unused = 0);

// Spawners: record indices of each group (or block), in group order.
void SpawnForwardShots(int centre, int left, int right);
void SpawnSpreadShots(int centre, int left, int right);
void SpawnFrontRearShots(int f, int a, int b, int m, int d, int e);
void SpawnCurvingMissiles(int a, int b, int c, int d);
void SpawnSpiralShot(int i);

// Drawing: the missiles, the straight shots and their muzzle flashes; the spiral shots.
void DrawPlayerShots();
void DrawSpiralShots(int unused = 0);
// Positions, draws and fires the laser columns while the wide power is on.
void UpdateLaserColumns();

// One frame's motion of a shot and its removal test; each returns whether the shot is
// still active afterwards.
enum class StraightPool { Forward, Spread, FrontRear };
bool StepPlayerShot(StraightPool pool, int index);
bool StepCurvingMissile(int index);
bool StepSpiralShot(int index);

// Takes a shot out of play: inactive at (5000, 5000); a missile's path time restarts.
void RemovePlayerShot(PlayerShot& shot);
void RemovePlayerShot(SpiralShot& shot);
void RemovePlayerShot(CurvingShot& shot);
