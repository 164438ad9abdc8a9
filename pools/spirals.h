#pragma once
// The first boss's spirals and its fan pools: turning shots that fly along or
// against their angles. Nothing fills the fan pools; they are still walked and drawn.

void UpdateBoss1Spiral1();
void UpdateBoss1Spiral2();
void UpdateBoss1Spiral3();
void UpdateBoss1Spiral4();
void UpdateBoss1Spiral5();
void UpdateBoss1Spiral6();
void UpdateBoss1FanPool1();
void UpdateBoss1FanPool2();
void UpdateBoss1FanPool3();
void UpdateBoss1FanPool4();
void UpdateBoss1FanPool5();
void UpdateBoss1FanPool6();

void DrawBoss1Spiral1();
void DrawBoss1Spiral2();
void DrawBoss1Spiral3();
void DrawBoss1Spiral4();
void DrawBoss1Spiral5();
void DrawBoss1Spiral6();
void DrawBoss1FanPool1();
void DrawBoss1FanPool2();
void DrawBoss1FanPool3();
void DrawBoss1FanPool4();
void DrawBoss1FanPool5();
void DrawBoss1FanPool6();
