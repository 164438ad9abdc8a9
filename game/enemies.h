#pragma once
// The small and large enemies of the first two stages: spawning into their slots,
// the eleven movement patterns, the bodies and the explosions, and the coin an
// exploding enemy drops.

// Fills the slot when it is free; the enemy starts at y = -height. The width is not read.
void SpawnEnemy(int slot, int width, int height);
// Moves an active enemy by its pattern (0..10; others stand still), then parks any
// enemy that is outside the field by more than the margins.
void MoveEnemy(int slot, int pattern, int marginX, int marginY);
// Draws the body (0..10; others draw nothing) or, once hit, the explosion and its effects.
void DrawEnemy(int slot, int body);
// Starts the slot's dropped coin at the enemy when the coin is free.
void DropEnemyCoin(int slot);
