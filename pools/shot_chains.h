#pragma once
// Shot chains: strings of large shots that fall straight down, or slant down to
// the left or right, at a constant speed.

void UpdateBoss1ShotChain1();
void UpdateBoss1ShotChain2();
void UpdateBoss2ShotChain1();
void UpdateBoss2ShotChain2();
void UpdateBoss2ShotChain3();
void UpdateBoss2ShotChain4();
void UpdateBoss2ShotChain5();
void UpdateBoss2ShotChain6();
void UpdateBoss2ShotChain7();
void UpdateBoss2ShotChain8();
void UpdateBoss2ShotChain9();

void DrawBoss1ShotChain1();
void DrawBoss1ShotChain2();
void DrawBoss2ShotChain1();
void DrawBoss2ShotChain2();
void DrawBoss2ShotChain3();
void DrawBoss2ShotChain4();
void DrawBoss2ShotChain5();
void DrawBoss2ShotChain6();
void DrawBoss2ShotChain7();
void DrawBoss2ShotChain8();
void DrawBoss2ShotChain9();
