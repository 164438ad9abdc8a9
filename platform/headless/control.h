#pragma once
// Test controls of the headless backend: a clock the test moves, calls that
// fail on request, a record of what the layer was asked to do, and hooks that
// play the user's part.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"
#include "platform/window.h"

namespace plat::headless {

// Clock: starts at 0 and moves only when a test (or Sleep, or a wait) moves it.
void SetTime(uint32_t milliseconds);
void AdvanceTime(uint32_t milliseconds);
uint32_t Now();
// Performance counter: counts the same clock at a frequency a test may choose
// (1 MHz unless set); FailCall("QueryPerformanceFrequency") takes it away.
void SetCounterFrequency(int64_t ticksPerSecond);

// Calls that fail on request: the named call fails the next `times` times (-1: until cleared).
// The names are the platform calls' own ("CreateWindowEx", "Blt", ...).
void FailCall(const std::string& name, int times = 1);
void ClearFailures();
// For the backend: true when the named call is to fail now (and counts the failure).
bool ShouldFail(const char* name);

// Record of calls a test wants to see, as readable lines ("MessageBox: text | caption").
void Record(const std::string& line);
const std::vector<std::string>& Calls();
void ClearCalls();

struct BoxShown {
    std::string text;
    std::string caption;
    unsigned flags = 0;
};
const std::vector<BoxShown>& MessageBoxes();
void ClearMessageBoxes();
int Beeps();

// Called whenever the layer looks for new events (each PeekMessage and wait): the place
// where a test plays the user, e.g. posting a key after a number of frames.
void SetPumpHook(std::function<void()> hook);

// Called once per wait of the main loop for a message or a due time (WaitMessageTimeout),
// with its timeout in microseconds (kInfinite: none): the hook plays what happens meanwhile
// (moves the clock, posts a message). Without a hook a wait returns at once, as one more
// look at the queue would, and the clock stays where it is.
void SetWaitHook(std::function<void(uint32_t microseconds)> hook);

// Convenience for hooks: messages to the main window as the user's actions would post them.
void PostToMain(Msg message, uintptr_t wParam = 0, intptr_t lParam = 0);

// Desktop and cursor.
void SetDesktopSize(int width, int height);
void SetCursorPos(int x, int y);
bool CursorShown();
bool CursorConfined(Rect& out);

// Windows: how many were created, how many raise requests reached this copy, the main window's client rectangle.
int WindowsCreated();
int RaiseRequests();
bool MainClientRect(Rect& out);

}  // namespace plat::headless
