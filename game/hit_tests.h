#pragma once
// Hit tests and scoring: the ship against the pick-ups, every player shot against
// the enemies and the five boss records. A hit only sets its target's flag (or
// lowers a boss's hit points); the target's own update plays the consequence.

// The only way points reach the score; keeps the high score.
void AddScore(int points);

// Moves the straight shots and the missiles and tests them; tests the pick-ups.
void UpdateShotsAndHits();
// Moves the spiral shots and tests them.
void UpdateSpiralShots(int unused = 0);

// Triggers: each sets one flag (and the pick-ups play the explosion sound).
void DestroyEnemy(int slot);
void SetStage1BossHit();
void SetStage2BossHit();
void SetStage3BossHit();
void SetDormantBossAHit();
void SetDormantBossBHit();
void CollectPowerUpItem();
void CollectDroppedCoin(int i);
void CollectStage1Coin(int i);
void CollectStage2Coin(int i);
void CollectStage3Coin(int i);
