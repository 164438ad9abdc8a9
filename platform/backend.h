#pragma once
// What each backend (sdl/, headless/) supplies to the shared window and
// message code of the platform layer. Not for use outside platform/.
#include <string>

#include "platform/window.h"

namespace plat {

struct Window {
    std::string className;
    std::string title;
    WindowProc proc = nullptr;
    unsigned style = 0;
    Rect outer;          // desktop pixels
    Rect client;         // desktop pixels
    bool visible = false;
    bool minimized = false;
    bool remote = false; // stands for another running copy's window
    void* native = nullptr;
};

namespace backend {

bool CreateNativeWindow(Window& window);
void ShowNativeWindow(Window& window, ShowCmd cmd);
void RaiseNativeWindow(Window& window);
void DestroyNativeWindow(Window& window);
// Turns pending native events into posted messages.
void PumpEvents();
// Blocks until a native event may be pending (or a short while has passed).
void WaitEvents();
// Looks at the native events and asks messageWaiting() until it answers true, WakeWaiter is
// called or `microseconds` have passed (kInfinite: no limit), sleeping in between; returns
// its last answer.
bool WaitEventsTimeout(uint32_t microseconds, bool (*messageWaiting)());
// Ends a wait of WaitEventsTimeout from another thread.
void WakeWaiter();
int SystemMetric(Metric metric);
void ApplyCursorVisible(bool visible);
bool CursorPos(Point& out);
bool ConfineCursor(Window* window, const Rect* rect);
// A second copy asked this one to bring its window to the front.
void OnRaiseRequest();

}  // namespace backend

// The one window of this process, or null.
Window* MainWindow();

// Posts the application's activation or deactivation, once per change.
void PostActivation(Window& window, bool active);

}  // namespace plat
