#pragma once
// Falling pick-ups: the power-up item, the coins dropped by enemies and the
// stage coins. The ship's pick-up test sets a record's burst; its draw plays it.

// Launches the power-up item when it is free (the argument is not read).
void SpawnPowerUpItem(int unused);
void MovePowerUpItem();
// Draws the item, or applies its pick-up and frees it.
void UpdatePowerUpItem();

void MoveDroppedCoin(int i);
void DrawDroppedCoin(int i);
void MoveStage1Coins();
void MoveStage2Coins();
void MoveStage3Coins();
void DrawStage1Coins();
void DrawStage2Coins();
void DrawStage3Coins();
