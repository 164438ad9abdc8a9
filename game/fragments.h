#pragma once
// Boss debris: the pieces a curving missile knocks off a boss, which jitter, sink
// and vanish below it.

// Fill the free pieces of each missile's row at that missile (called by the missile hit test).
void EmitStage1BossFragments();
void EmitStage2BossFragments();
void EmitStage3BossFragments();
void EmitDormantBossAFragments();
void EmitDormantBossBFragments();

// Each stage draws and then moves its arrays A, B and C once per frame.
void MoveStage1BossFragmentsA();
void MoveStage1BossFragmentsB();
void MoveStage1BossFragmentsC();
void MoveStage2BossFragmentsA();
void MoveStage2BossFragmentsB();
void MoveStage2BossFragmentsC();
void MoveStage3BossFragmentsA();
void MoveStage3BossFragmentsB();
void MoveStage3BossFragmentsC();
void DrawStage1BossFragmentsA();
void DrawStage1BossFragmentsB();
void DrawStage1BossFragmentsC();
void DrawStage2BossFragmentsA();
void DrawStage2BossFragmentsB();
void DrawStage2BossFragmentsC();
void DrawStage3BossFragmentsA();
void DrawStage3BossFragmentsB();
void DrawStage3BossFragmentsC();
