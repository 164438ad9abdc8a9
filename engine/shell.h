#pragma once
// The window shell: program entry, window procedure and the main loop's state.
#include <cstdint>

#include "platform/system.h"
#include "platform/window.h"

constexpr const char* kWindowTitle = "DRAVENTHOLM SHOOTING GAME VERSION2";
constexpr const char* kWindowClass = "DEFAULT";

extern plat::WindowHandle gHwnd;
extern void* gHInstance;
extern plat::InstanceLock* gInstanceMutex;
extern char gMutexName[2048];
extern int gFullScreen;
extern int gWindowOptions;      // 1: not topmost, 2: keep running while inactive, 4: create hidden
extern int gClientX, gClientY;
extern int gActive;
extern int gCloseState;         // 0 running, 1 close request seen, 2 shut down
extern float gFrameSeconds;
extern uint32_t gLastFrameTime;
extern int gScene;
extern int gPreviousScene;
extern int gSceneStart;
extern int gReturnScene;
extern int gCursorVisible;
extern int gCursorClipMode;
extern int gCursorAlwaysShown;
extern char gMidiStatus[32];

// Frame seconds handed to the game never exceed this: one long stall (a window drag,
// a suspended machine) must not carry the stage clocks past their windows.
constexpr float kMaxFrameSeconds = 0.1f;

int WinMain(void* instance, void* previousInstance, const char* commandLine, plat::ShowCmd showCommand);
intptr_t WndProc(plat::WindowHandle window, plat::Msg message, uintptr_t wParam, intptr_t lParam);

// One pass of the main loop; false once the quit message has been taken.
bool RunMainLoopPass();
