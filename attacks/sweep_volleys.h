#pragma once
// Sweep volley schedulers and emitters of the first boss: ten groups of three
// shots, one group every 60 calls in a period of 800. The attack timetable calls
// the schedulers once a frame inside its window.

void ScheduleBoss1SweepVolley1();
void ScheduleBoss1SweepVolley2();

// Launches record i if it is free and sets the heights of its group, which starts at `first`.
void EmitBoss1SweepVolley1(int i, int first);
void EmitBoss1SweepVolley2(int i, int first);
