#pragma once
// Engine services of the shell: globals, single instance, clock, wait timers, error box, shut-down.
#include <cstdint>

extern uint32_t gWaitDeadlines[11];
extern int gShutDown;

namespace engSystem {

void InitGlobals();
int CheckSingleInstance(const char* title);
void EnableIME(int on);
void SetActive(int active);
void ResetClock();

int Init();
int SetWait(int number, int milliseconds);
int IsWaitOver(int number);
int ErrorBox(const char* operation, const char* message);
// The error box of a failed load, after a line on standard error that names the file (the name
// beside the program, or the path) and says whether it is missing, unreadable or, failing those,
// damaged as the caller says.
int AssetErrorBox(const char* operation, const char* message, const char* name, const char* damaged);
int FileErrorBox(const char* operation, const char* message, const char* path, const char* damaged);
void Beep();
int Shutdown();
void ReleaseAll();

// The 60-frames edition's frame limiter.
int SetFrameRate(int framesPerSecond);
int IsFrameDue();

}  // namespace engSystem
