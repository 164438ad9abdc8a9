// Window classes, the one window of the process, and its message queue.
#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/backend.h"
#include "platform/instance_requests.h"

namespace plat {
namespace {

// Registered classes in registration order. A copy keeps the caller's className and proc pointers
// rather than the text, so the name string must outlive the registration, because later lookups
// read it.
std::vector<WindowClass> gClasses;
// The single window. While it is set, CreateWindowEx refuses another window; DestroyWindow clears
// it.
Window* gMain = nullptr;
// Last activation state announced; PostActivation posts only when it changes.
bool gAppActive = false;

// Guards the queue, the quit flag and the quit code, since PostMessage may run on other threads.
std::mutex gQueueMutex;
std::deque<Message> gQueue;
// Quit is held as a flag outside the queue, so PeekMessage hands it out only after every queued
// message. A later PostQuitMessage just overwrites the code.
bool gQuitPosted = false;
int gQuitCode = 0;

// A wait for a message is under way; the thread that waits marks itself, so that only the
// posts of other threads (the music's end) need to wake it.
std::atomic<bool> gWaiting{false};
thread_local bool tWaiting = false;

// Down state per virtual key, changed only when PeekMessage removes a key message.
bool gKeyDown[256];
// ShowCursor's counter; starting at 0 the cursor shows. Two hides and then one show leave -1, so
// it stays hidden.
int gCursorCounter = 0;
bool gCursorHiddenBySet = false;

// A pending quit counts as a message, so waits end on it too.
bool QueueHasMessage() {
    std::lock_guard<std::mutex> lock(gQueueMutex);
    return !gQueue.empty() || gQuitPosted;
}

// For the backend's wait: a raise request is served at once, like any message.
bool MessageWaiting() {
    PollInstanceRequests();
    return QueueHasMessage();
}

// The cursor shows only when the counter allows it and SetCursorHidden has not hidden it.
void UpdateCursor() { backend::ApplyCursorVisible(gCursorCounter >= 0 && !gCursorHiddenBySet); }

void TrackKeys(const Message& msg) {
    const bool down = msg.message == Msg::KeyDown || msg.message == Msg::SysKeyDown;
    const bool up = msg.message == Msg::KeyUp || msg.message == Msg::SysKeyUp;
    // Plain and Alt-held presses both count as down; codes of 256 and above are ignored.
    if ((down || up) && msg.wParam < 256) gKeyDown[msg.wParam] = down;
}

}  // namespace

Window* MainWindow() { return gMain; }

void PostActivation(Window& window, bool active) {
    if (active == gAppActive) return;
    gAppActive = active;
    PostMessage(&window, Msg::ActivateApp, active ? 1 : 0, 0);
}

// A class name is registered once per process; registering it again fails, as it would on
// the desktop the game was made for.
bool RegisterClass(const WindowClass& wc) {
    // A class without a name or procedure is rejected.
    if (!wc.className || !wc.proc) return false;
    for (const WindowClass& known : gClasses)
        if (std::string(known.className) == wc.className) return false;
    gClasses.push_back(wc);
    return true;
}

WindowHandle CreateWindowEx(unsigned, const char* className, const char* title, unsigned style, int x, int y,
                            int width, int height) {
    // The extended style is ignored, and a second window is refused while one exists.
    if (gMain || !className || !title) return nullptr;
    auto it = std::find_if(gClasses.begin(), gClasses.end(),
                           [&](const WindowClass& wc) { return std::string(wc.className) == className; });
    if (it == gClasses.end()) return nullptr;
    auto* w = new Window;
    w->className = className;
    w->title = title;
    w->proc = it->proc;
    w->style = style;
    w->outer = {x, y, x + width, y + height};
    // A captioned window loses its frame and caption to the client area; a pop-up is all client.
    if (style & ws::Caption) {
        // Half of each frame total goes to each side and the caption sits on top. With frame
        // widths summing to 6 and a caption of 20, x 100 and width 640 give a client from 103 to
        // 737, starting 23 below y.
        const int fx = backend::SystemMetric(Metric::CxBorder) + backend::SystemMetric(Metric::CxEdge) +
                       backend::SystemMetric(Metric::CxDlgFrame);
        const int fy = backend::SystemMetric(Metric::CyBorder) + backend::SystemMetric(Metric::CyEdge) +
                       backend::SystemMetric(Metric::CyDlgFrame);
        const int cap = backend::SystemMetric(Metric::CyCaption);
        const int left = x + fx / 2;
        const int top = y + cap + fy / 2;
        w->client = {left, top, left + (width - fx), top + (height - fy - cap)};
    } else {
        w->client = w->outer;
    }
    // On failure the window is freed and gMain stays null, so creation can be tried again.
    if (!backend::CreateNativeWindow(*w)) {
        delete w;
        return nullptr;
    }
    gMain = w;
    // Each coordinate is packed into 16 bits. A client origin of (103, 125) gives 0x007D0067, and
    // a left of -5 gives a low word of 0xFFFB.
    const intptr_t pos = (w->client.left & 0xFFFF) | ((w->client.top & 0xFFFF) << 16);
    PostMessage(w, Msg::Move, 0, pos);
    return w;
}

bool ShowWindow(WindowHandle window, ShowCmd cmd) {
    // Another copy's window cannot be shown from here.
    if (!window || window->remote) return false;
    const bool was = window->visible;
    backend::ShowNativeWindow(*window, cmd);
    // Both Normal and Minimize leave the window marked visible.
    window->visible = cmd != ShowCmd::Hide;
    window->minimized = cmd == ShowCmd::Minimize;
    // A window shown for the first time becomes the active application.
    if (!was && cmd == ShowCmd::Normal) PostActivation(*window, true);
    // Returns the visibility before this call.
    return was;
}

bool UpdateWindow(WindowHandle window) { return window != nullptr; }

bool SetWindowPos(WindowHandle window, ZOrder) { return window != nullptr; }

bool DestroyWindow(WindowHandle window) {
    if (!window || window != gMain) return false;
    // The procedure runs before the native window goes, so its handler can still use it.
    window->proc(window, Msg::Destroy, 0, 0);
    backend::DestroyNativeWindow(*window);
    {
        // Drops pending messages for this window so none are dispatched after it is deleted.
        std::lock_guard<std::mutex> lock(gQueueMutex);
        gQueue.erase(std::remove_if(gQueue.begin(), gQueue.end(),
                                    [&](const Message& m) { return m.window == window; }),
                     gQueue.end());
    }
    gMain = nullptr;
    // Reset so that a later window's first show announces activation again.
    gAppActive = false;
    delete window;
    return true;
}

bool CloseWindow(WindowHandle window) {
    if (!window || window->remote) return false;
    backend::ShowNativeWindow(*window, ShowCmd::Minimize);
    window->minimized = true;
    return true;
}

int GetSystemMetrics(Metric metric) { return backend::SystemMetric(metric); }

WindowHandle FindWindow(const char* className, const char* title) {
    // Matches this process's window by class and title text. Otherwise it returns whatever
    // RemoteInstanceWindow reports, which may be null.
    if (gMain && className && title && gMain->className == className && gMain->title == title) return gMain;
    return RemoteInstanceWindow();
}

bool SetForegroundWindow(WindowHandle window) {
    if (!window) return false;
    // A remote window is raised by asking the other copy to do it.
    if (window->remote) return SendRaiseRequest();
    backend::RaiseNativeWindow(*window);
    return true;
}

bool PeekMessage(Message& out, bool remove) {
    // Requests from other copies are served, then native events are turned into messages, and only
    // then is the queue read.
    PollInstanceRequests();
    backend::PumpEvents();
    std::lock_guard<std::mutex> lock(gQueueMutex);
    if (gQueue.empty()) {
        // Quit is reported only once the queue is empty; peeking without removal leaves the flag
        // set.
        if (!gQuitPosted) return false;
        // The null window makes DispatchMessage ignore it.
        out = Message{nullptr, Msg::Quit, static_cast<uintptr_t>(gQuitCode), 0};
        if (remove) gQuitPosted = false;
        return true;
    }
    out = gQueue.front();
    if (remove) {
        gQueue.pop_front();
        // Key state follows only removed messages, so peeking never changes GetKeyState.
        TrackKeys(out);
    }
    return true;
}

bool TranslateMessage(const Message&) { return false; }

intptr_t DispatchMessage(const Message& msg) {
    // Messages for no window or an old window return 0 without a call.
    if (!msg.window || msg.window != gMain) return 0;
    return msg.window->proc(msg.window, msg.message, msg.wParam, msg.lParam);
}

bool PostMessage(WindowHandle window, Msg message, uintptr_t wParam, intptr_t lParam) {
    {
        std::lock_guard<std::mutex> lock(gQueueMutex);
        gQueue.push_back(Message{window, message, wParam, lParam});
    }
    // Only posts from a thread other than the waiting one wake the backend; the waiting thread
    // finds its own posts when it checks the queue.
    if (gWaiting && !tWaiting) backend::WakeWaiter();
    return true;
}

void PostQuitMessage(int exitCode) {
    std::lock_guard<std::mutex> lock(gQueueMutex);
    gQuitPosted = true;
    gQuitCode = exitCode;
}

void WaitMessage() {
    for (;;) {
        PollInstanceRequests();
        backend::PumpEvents();
        if (QueueHasMessage()) return;
        // Woken by backend events that may post nothing, so the loop checks the queue again.
        backend::WaitEvents();
    }
}

bool WaitMessageTimeout(uint32_t microseconds) {
    // Set before the wait begins, so a post made during it from another thread wakes the backend.
    gWaiting = true;
    tWaiting = true;
    const bool waiting = backend::WaitEventsTimeout(microseconds, MessageWaiting);
    tWaiting = false;
    gWaiting = false;
    return waiting;
}

intptr_t DefWindowProc(WindowHandle window, Msg message, uintptr_t, intptr_t) {
    switch (message) {
    case Msg::Close:
        // Closing destroys the window but posts no quit.
        DestroyWindow(window);
        return 0;
    case Msg::SetCursor:
        // The class cursor (the arrow) comes back over the window.
        SetCursorHidden(false);
        return 1;
    default:
        return 0;
    }
}

int16_t GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey >= 256) return 0;
    // 0xFF80 sets the sign bit, so tests for 0x8000 or 0x80 both see a held key.
    return gKeyDown[virtualKey] ? static_cast<int16_t>(0xFF80) : 0;
}

int ShowCursor(bool show) {
    // The counter is not clamped and can go far below zero.
    gCursorCounter += show ? 1 : -1;
    UpdateCursor();
    return gCursorCounter;
}

void SetCursorHidden(bool hidden) {
    gCursorHiddenBySet = hidden;
    UpdateCursor();
}

bool GetCursorPos(Point& out) { return backend::CursorPos(out); }

bool ClipCursor(const Rect* rect) { return backend::ConfineCursor(gMain, rect); }

}  // namespace plat
