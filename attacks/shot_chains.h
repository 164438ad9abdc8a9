#pragma once
// Shot chain schedulers and emitters: one chain shot every tenth call, from a
// fixed point of the boss. The attack timetables call the schedulers once a frame.

void ScheduleBoss1ShotChain1();
void ScheduleBoss1ShotChain2();
void ScheduleBoss2ShotChain1();
void ScheduleBoss2ShotChain2();
void ScheduleBoss2ShotChain3();
void ScheduleBoss2ShotChain4();
void ScheduleBoss2ShotChain5();
void ScheduleBoss2ShotChain6();
void ScheduleBoss2ShotChain7();
void ScheduleBoss2ShotChain8();
void ScheduleBoss2ShotChain9();

// Activates record i if it is free and places record `first` (the schedulers pass i for both).
void EmitBoss1ShotChain1(int i, int first);
void EmitBoss1ShotChain2(int i, int first);
void EmitBoss2ShotChain1(int i, int first);
void EmitBoss2ShotChain2(int i, int first);
void EmitBoss2ShotChain3(int i, int first);
void EmitBoss2ShotChain4(int i, int first);
void EmitBoss2ShotChain5(int i, int first);
void EmitBoss2ShotChain6(int i, int first);
void EmitBoss2ShotChain7(int i, int first);
void EmitBoss2ShotChain8(int i, int first);
void EmitBoss2ShotChain9(int i, int first);
