#pragma once
// Spiral schedulers and emitters of the first boss: each spiral throws one shot
// every tenth call, each turned 10 degrees from the one before. The attack
// timetable calls the schedulers once a frame inside their windows.

void ScheduleBoss1Spiral1();
void ScheduleBoss1Spiral2();
void ScheduleBoss1Spiral3();
void ScheduleBoss1Spiral4();
void ScheduleBoss1Spiral5();
void ScheduleBoss1Spiral6();

// Launches record i if it is free, turned `first` steps of 10 degrees (the schedulers pass i for both).
void EmitBoss1Spiral1(int i, int first);
void EmitBoss1Spiral2(int i, int first);
void EmitBoss1Spiral3(int i, int first);
void EmitBoss1Spiral4(int i, int first);
void EmitBoss1Spiral5(int i, int first);
void EmitBoss1Spiral6(int i, int first);
