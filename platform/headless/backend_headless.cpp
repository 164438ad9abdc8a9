// Headless backend: no display, a clock the test moves, and a record of calls.
#include <map>

#include "platform/backend.h"
#include "platform/headless/control.h"
#include "platform/joystick.h"
#include "platform/system.h"

namespace plat {
namespace headless {
namespace {

// The test's millisecond clock. Every time function here reads it, and it moves only through
// SetTime, AdvanceTime, Sleep and WaitEvents.
uint32_t gNow = 0;
// Ticks per second for QueryPerformanceCounter, which derives its count from gNow.
int64_t gCounterFrequency = 1000000;
// Failures left per call name. A positive count is used up one call at a time, 0 means none, and a
// negative count fails every call.
std::map<std::string, int, std::less<>> gFailures;  // looked up by name without a string per call
std::vector<std::string> gCalls;
std::vector<BoxShown> gBoxes;
int gBeeps = 0;
// Run on each PumpEvents, so a test can post messages while the game pumps.
std::function<void()> gPumpHook;
// Receives each timed wait's length in microseconds, so the test decides whether the clock moves.
std::function<void(uint32_t)> gWaitHook;
int gDesktopW = 1920, gDesktopH = 1080;
Point gCursor;
bool gCursorShown = true;
bool gConfined = false;
Rect gConfine;
int gWindowsCreated = 0;
int gRaises = 0;

}  // namespace

void SetTime(uint32_t ms) { gNow = ms; }
void AdvanceTime(uint32_t ms) { gNow += ms; }
uint32_t Now() { return gNow; }
void SetCounterFrequency(int64_t ticksPerSecond) { gCounterFrequency = ticksPerSecond; }

// A new count replaces any earlier one for the same name.
void FailCall(const std::string& name, int times) { gFailures[name] = times; }
void ClearFailures() { gFailures.clear(); }
// Example: after FailCall("X", 2), calls return true, true, then false. Negative counts are never
// decremented.
bool ShouldFail(const char* name) {
    auto it = gFailures.find(name);
    if (it == gFailures.end() || it->second == 0) return false;
    if (it->second > 0) --it->second;
    return true;
}

void Record(const std::string& line) { gCalls.push_back(line); }
const std::vector<std::string>& Calls() { return gCalls; }
void ClearCalls() { gCalls.clear(); }
const std::vector<BoxShown>& MessageBoxes() { return gBoxes; }
void ClearMessageBoxes() { gBoxes.clear(); }
int Beeps() { return gBeeps; }

void SetPumpHook(std::function<void()> hook) { gPumpHook = std::move(hook); }
void SetWaitHook(std::function<void(uint32_t)> hook) { gWaitHook = std::move(hook); }
void PostToMain(Msg message, uintptr_t wParam, intptr_t lParam) {
    PostMessage(MainWindow(), message, wParam, lParam);
}

void SetDesktopSize(int width, int height) {
    gDesktopW = width;
    gDesktopH = height;
}
void SetCursorPos(int x, int y) { gCursor = {x, y}; }
bool CursorShown() { return gCursorShown; }
// out receives the last rectangle set even when confinement has been lifted; the result tells
// which case holds.
bool CursorConfined(Rect& out) {
    out = gConfine;
    return gConfined;
}
int WindowsCreated() { return gWindowsCreated; }
int RaiseRequests() { return gRaises; }
// Returns false before the main window exists, leaving out untouched.
bool MainClientRect(Rect& out) {
    if (!MainWindow()) return false;
    out = MainWindow()->client;
    return true;
}

}  // namespace headless

namespace backend {

// A failed creation neither counts nor records the window.
bool CreateNativeWindow(Window& window) {
    if (headless::ShouldFail("CreateWindowEx")) return false;
    ++headless::gWindowsCreated;
    headless::Record("CreateWindowEx: " + window.title);
    return true;
}
void ShowNativeWindow(Window&, ShowCmd cmd) {
    // Every command other than Hide and Minimize is recorded as normal.
    headless::Record(cmd == ShowCmd::Hide ? "ShowWindow: hide" : cmd == ShowCmd::Minimize ? "ShowWindow: minimize"
                                                                                         : "ShowWindow: normal");
}
void RaiseNativeWindow(Window&) { headless::Record("RaiseWindow"); }
void DestroyNativeWindow(Window&) { headless::Record("DestroyWindow"); }
void PumpEvents() {
    if (headless::gPumpHook) headless::gPumpHook();
}
// Moves the clock 10 ms, so a loop that waits for time to pass still progresses.
void WaitEvents() { headless::AdvanceTime(10); }
// The test's clock moves only as the test says: the wait is the hook's to play. It does not
// call the pump hook, so a whole-game run counts the same passes as without waits.
bool WaitEventsTimeout(uint32_t microseconds, bool (*messageWaiting)()) {
    // Without a wait hook the clock stays still, and the result comes from messageWaiting alone.
    if (headless::gWaitHook) headless::gWaitHook(microseconds);
    return messageWaiting();
}
void WakeWaiter() {}

// Frame sizes of a classic desktop theme, so that the window size arithmetic is exercised.
int SystemMetric(Metric metric) {
    switch (metric) {
    case Metric::CxScreen: return headless::gDesktopW;
    case Metric::CyScreen: return headless::gDesktopH;
    case Metric::CxBorder: case Metric::CyBorder: return 1;
    case Metric::CxEdge: case Metric::CyEdge: return 2;
    case Metric::CxDlgFrame: case Metric::CyDlgFrame: return 3;
    case Metric::CyCaption: return 19;
    }
    // Metrics not listed in the switch give 0.
    return 0;
}
void ApplyCursorVisible(bool visible) { headless::gCursorShown = visible; }
bool CursorPos(Point& out) {
    out = headless::gCursor;
    return true;
}
bool ConfineCursor(Window*, const Rect* rect) {
    // A null rectangle lifts confinement but keeps the last rectangle in gConfine.
    headless::gConfined = rect != nullptr;
    if (rect) headless::gConfine = *rect;
    return true;
}
void OnRaiseRequest() { ++headless::gRaises; }

}  // namespace backend

uint32_t TimeGetTime() { return headless::gNow; }
uint32_t GetTickCount() { return headless::gNow; }
void Sleep(uint32_t ms) { headless::AdvanceTime(ms); }
bool QueryPerformanceFrequency(int64_t& out) {
    if (headless::ShouldFail("QueryPerformanceFrequency")) return false;
    out = headless::gCounterFrequency;
    return true;
}
bool QueryPerformanceCounter(int64_t& out) {
    // Multiplying before dividing keeps the fraction of a second. Example: 1500 ms at 1 MHz gives
    // 1500000 ticks. The 64-bit product avoids overflow.
    out = static_cast<int64_t>(headless::gNow) * headless::gCounterFrequency / 1000;
    return true;
}
bool TimeBeginPeriod(uint32_t ms) {
    headless::Record("timeBeginPeriod " + std::to_string(ms));
    return true;
}
bool TimeEndPeriod(uint32_t ms) {
    headless::Record("timeEndPeriod " + std::to_string(ms));
    return true;
}
bool TimeGetDevCaps(uint32_t& minPeriod, uint32_t& maxPeriod) {
    // Reports periods from 1 to 1000000 ms unless failure is requested.
    if (headless::ShouldFail("timeGetDevCaps")) return false;
    minPeriod = 1;
    maxPeriod = 1000000;
    return true;
}

int MessageBox(WindowHandle, const char* text, const char* caption, unsigned flags) {
    // Null text or caption is stored and recorded as empty strings. The return is always 1.
    headless::gBoxes.push_back({text ? text : "", caption ? caption : "", flags});
    headless::Record(std::string("MessageBox: ") + (text ? text : "") + " | " + (caption ? caption : ""));
    return 1;
}
void MessageBeep(unsigned) { ++headless::gBeeps; }

}  // namespace plat

// No joystick is ever attached to the headless machine.
void plat::JoyConfigChanged() { headless::Record("joyConfigChanged"); }
// Clears out and always returns false, as no joystick exists.
bool plat::JoyGetPos(int, JoyPosition& out) {
    out = {};
    return false;
}
