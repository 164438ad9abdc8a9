#pragma once
// The enemies' own shots: each enemy slot owns one aimed shot and one aimed stream
// of five shots, aimed once at launch and flying straight on.

// Launch from the slot's enemy into the free records only.
void SpawnEnemyAimedShot(int slot);
void SpawnEnemyAimedStream(int slot);
// Move, free and hit-test.
void UpdateEnemyAimedShot(int slot);
void UpdateEnemyAimedStream(int group);
// Draw the active records in the given style (others draw nothing).
void DrawEnemyAimedShot(int slot, int style);
void DrawEnemyAimedStream(int group, int style);
