#pragma once
// Sweep volleys of the first boss: groups of three small shots that fall together
// and slide sideways at 30, 60 and 90 pixels per second.

void UpdateBoss1SweepVolley1();
void UpdateBoss1SweepVolley2();
void DrawBoss1SweepVolley1();
void DrawBoss1SweepVolley2();
