#pragma once
// Process-level services: clocks, message box, beep, the program's path,
// the input method switch and the single-instance lock.
#include <cstddef>
#include <cstdint>

#include "platform/window.h"

namespace plat {

// Milliseconds from an arbitrary start; wraps after 2^32 ms.
uint32_t TimeGetTime();
uint32_t GetTickCount();
void Sleep(uint32_t milliseconds);
bool QueryPerformanceFrequency(int64_t& out);
bool QueryPerformanceCounter(int64_t& out);
// Timer period requests (the scheduler's resolution); answered but without effect on Linux.
bool TimeBeginPeriod(uint32_t milliseconds);
bool TimeEndPeriod(uint32_t milliseconds);
bool TimeGetDevCaps(uint32_t& minPeriod, uint32_t& maxPeriod);

// Message box flags.
namespace mb {
constexpr unsigned SystemModal = 0x1000, IconWarning = 0x30;
}
// Shows a modal box (also written to standard error); returns when it is closed.
int MessageBox(WindowHandle owner, const char* text, const char* caption, unsigned flags);
void MessageBeep(unsigned type);

// Full path of the running program into buf (NUL-terminated, truncated to size); returns its length, 0 on failure.
size_t GetModuleFileName(char* buf, size_t size);

// The input method: off means key presses never turn into composed text.
void EnableIME(bool on);
bool IsIMEEnabled();

// Single-instance lock, per user. Create returns null when the lock cannot be made at all;
// alreadyExists is set when another copy holds it.
struct InstanceLock;
InstanceLock* CreateInstanceLock(const char* name, bool& alreadyExists);
void ReleaseInstanceLock(InstanceLock* lock);

}  // namespace plat
