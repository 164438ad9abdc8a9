#pragma once
// Cluster launchers of the second and third bosses: every free record of the
// cluster leaves from one point under the boss. The attack timetables call them
// once a frame inside their windows.

void LaunchBoss2Cluster8();
void LaunchBoss2Cluster9();
void LaunchBoss2Cluster10();
void LaunchBoss2Cluster11();
void LaunchBoss2Cluster12();
void LaunchBoss2Cluster13();
void LaunchBoss2Cluster14();
void LaunchBoss2Cluster15();
void LaunchBoss2Cluster16();
void LaunchBoss3Cluster1();
void LaunchBoss3Cluster2();
void LaunchBoss3Cluster3();
void LaunchBoss3Cluster4();
void LaunchBoss3Cluster5();
void LaunchBoss3Cluster6();
void LaunchBoss3Cluster7();
void LaunchBoss3Cluster8();
void LaunchBoss3Cluster9();
