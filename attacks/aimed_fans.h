#pragma once
// Aimed fan and ring schedulers and emitters. A fan is a group of shots 12 degrees
// apart whose middle shot flies at a point near the ship; a ring is twelve shots
// 30 degrees apart whose first shot does. The attack timetables call the
// schedulers once a frame inside their windows.

void ScheduleBoss1AimedFan1();
void ScheduleBoss1AimedFan2();
void ScheduleBoss1AimedFan3();
void ScheduleBoss1AimedFan4();
void ScheduleBoss3AimedFan1();
void ScheduleBoss3AimedFan2();
void ScheduleBoss3AimedFan3();
void ScheduleBoss3AimedFan4();
void ScheduleBoss3AimedFan5();
void ScheduleBoss3AimedFan6();
void ScheduleBoss3AimedFan7();
void ScheduleBoss3AimedFan8();
void ScheduleBoss3AimedFan9();
void ScheduleBoss3AimedFan10();
void ScheduleBoss3AimedFan11();
void ScheduleBoss3AimedFan12();
void ScheduleBoss3AimedFan13();
void ScheduleBoss3AimedFan14();
void ScheduleBoss3AimedFan15();
void ScheduleBoss3AimedFan16();
void ScheduleBoss3AimedFan17();
void ScheduleBoss3AimedFan18();
void ScheduleBoss3AimedFan19();
void ScheduleBoss3AimedFan20();
void ScheduleBoss3AimedFan21();
void ScheduleBoss3AimedFan22();
void ScheduleBoss3AimedFan23();
void ScheduleBoss2AimedFan1();
void ScheduleBoss2AimedFan2();
void ScheduleBoss2AimedFan3();
void ScheduleBoss2AimedFan4();
void ScheduleBoss2AimedFan5();
void ScheduleBoss2AimedFan6();
void ScheduleBoss2AimedFan7();
void ScheduleBoss2AimedRing1();
void ScheduleBoss2AimedRing2();

// Launches record i if it is free; `first` is the first record of its group.
void EmitBoss1AimedFan1(int i, int first);
void EmitBoss1AimedFan2(int i, int first);
void EmitBoss1AimedFan3(int i, int first);
void EmitBoss1AimedFan4(int i, int first);
void EmitBoss3AimedFan1(int i, int first);
void EmitBoss3AimedFan2(int i, int first);
void EmitBoss3AimedFan3(int i, int first);
void EmitBoss3AimedFan4(int i, int first);
void EmitBoss3AimedFan5(int i, int first);
void EmitBoss3AimedFan6(int i, int first);
void EmitBoss3AimedFan7(int i, int first);
void EmitBoss3AimedFan8(int i, int first);
void EmitBoss3AimedFan9(int i, int first);
void EmitBoss3AimedFan10(int i, int first);
void EmitBoss3AimedFan11(int i, int first);
void EmitBoss3AimedFan12(int i, int first);
void EmitBoss3AimedFan13(int i, int first);
void EmitBoss3AimedFan14(int i, int first);
void EmitBoss3AimedFan15(int i, int first);
void EmitBoss3AimedFan16(int i, int first);
void EmitBoss3AimedFan17(int i, int first);
void EmitBoss3AimedFan18(int i, int first);
void EmitBoss3AimedFan19(int i, int first);
void EmitBoss3AimedFan20(int i, int first);
void EmitBoss3AimedFan21(int i, int first);
void EmitBoss3AimedFan22(int i, int first);
void EmitBoss3AimedFan23(int i, int first);
void EmitBoss2AimedFan1(int i, int first);
void EmitBoss2AimedFan2(int i, int first);
void EmitBoss2AimedFan3(int i, int first);
void EmitBoss2AimedFan4(int i, int first);
void EmitBoss2AimedFan5(int i, int first);
void EmitBoss2AimedFan6(int i, int first);
void EmitBoss2AimedFan7(int i, int first);

// Launches record i if it is free.
void EmitBoss2AimedRing1(int i);
void EmitBoss2AimedRing2(int i);
