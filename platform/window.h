#pragma once
// Windows and their message queue: one window per process, messages with the
// meanings the game's window procedure expects, keys as virtual-key codes.
#include <cstdint>

#include "platform/types.h"

namespace plat {

struct Window;                 // opaque; owned by the layer
using WindowHandle = Window*;

// Message numbers. The values are ours; only their meaning matters.
enum class Msg : uint32_t {
    None = 0,
    Move,           // lParam: client origin x in the low word, y in the high word (16-bit, two's complement)
    Close,          // the window's close request
    Destroy,        // sent while DestroyWindow runs
    Quit,           // posted by PostQuitMessage; never dispatched to a window
    ActivateApp,    // wParam: 1 activated, 0 deactivated
    SetCursor,      // the cursor is over the window
    KeyDown,        // wParam: virtual key
    KeyUp,
    SysKeyDown,     // a key pressed while Alt is held, Alt itself, or F10
    SysKeyUp,
    SysCommand,     // wParam: a system command (SysCmd)
    MouseMove,      // lParam: client x in the low word, y in the high word
    LButtonDown,
    LButtonUp,
    LButtonDblClk,
    RButtonDown,
    RButtonUp,
    RButtonDblClk,
    MciNotify,      // wParam: MciNotifyCode; the music sequencer has finished a command
};

// System commands carried by Msg::SysCommand (low four bits are flags, as the window procedure masks them).
namespace syscmd {
constexpr uintptr_t ScreenSave = 0xF140;
}

// Notification codes of Msg::MciNotify.
namespace mcinotify {
constexpr uintptr_t Successful = 1;
constexpr uintptr_t Superseded = 2;
constexpr uintptr_t Aborted = 4;
constexpr uintptr_t Failure = 8;
}

// Virtual-key codes the game uses (letters and digits are their upper-case ASCII codes).
namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Pause = 19,
              Escape = 27, Space = 32, Left = 37, Up = 38, Right = 39, Down = 40, F10 = 121;
}

struct Message {
    WindowHandle window = nullptr;
    Msg message = Msg::None;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
};

using WindowProc = intptr_t (*)(WindowHandle, Msg, uintptr_t, intptr_t);

// Class styles.
namespace cs {
constexpr unsigned VRedraw = 0x1, HRedraw = 0x2, DblClks = 0x8;
}

struct WindowClass {
    unsigned style = 0;
    WindowProc proc = nullptr;
    const char* icon = nullptr;       // name of the program's icon
    const char* menuName = nullptr;   // the program has no menus; kept for the record
    const char* className = nullptr;
};

// Window styles.
namespace ws {
constexpr unsigned Popup = 0x80000000u, Caption = 0x00C00000u, SysMenu = 0x00080000u, MinimizeBox = 0x00020000u;
}

enum class ShowCmd { Hide, Normal, Minimize };

// System metrics (values in pixels).
enum class Metric { CxScreen, CyScreen, CxBorder, CyBorder, CxEdge, CyEdge, CxDlgFrame, CyDlgFrame, CyCaption };

// Z-order choices of SetWindowPos.
enum class ZOrder { Keep, Topmost };

bool RegisterClass(const WindowClass& wc);
// Outer rectangle in desktop pixels; the client area is what the frame metrics leave.
WindowHandle CreateWindowEx(unsigned exStyle, const char* className, const char* title, unsigned style,
                            int x, int y, int width, int height);
bool ShowWindow(WindowHandle window, ShowCmd cmd);
bool UpdateWindow(WindowHandle window);
bool SetWindowPos(WindowHandle window, ZOrder order);
bool DestroyWindow(WindowHandle window);   // sends Msg::Destroy to the window procedure
bool CloseWindow(WindowHandle window);     // minimises the window
int GetSystemMetrics(Metric metric);

// Another running copy's window or a window of this process with that class and title; null when none.
WindowHandle FindWindow(const char* className, const char* title);
bool SetForegroundWindow(WindowHandle window);

// Message queue.
bool PeekMessage(Message& out, bool remove);
bool TranslateMessage(const Message& msg);
intptr_t DispatchMessage(const Message& msg);
bool PostMessage(WindowHandle window, Msg message, uintptr_t wParam, intptr_t lParam);   // safe from any thread
void PostQuitMessage(int exitCode);
void WaitMessage();
// Waits until a message is in the queue or `microseconds` have passed on the clock that the
// performance counter reads, without using the processor meanwhile; returns at once when a
// message is already waiting. True when a message is waiting. kInfinite: only a message ends it.
constexpr uint32_t kInfinite = 0xFFFFFFFFu;
bool WaitMessageTimeout(uint32_t microseconds);
intptr_t DefWindowProc(WindowHandle window, Msg message, uintptr_t wParam, intptr_t lParam);

// Key state as of the messages already taken from the queue: bit 0x8000 (and so 0x80) set while down.
int16_t GetKeyState(int virtualKey);

// Cursor.
int ShowCursor(bool show);             // returns the display counter; the cursor shows while it is >= 0
void SetCursorHidden(bool hidden);     // SetCursor(NULL) hides until the cursor leaves or is set again
bool GetCursorPos(Point& out);         // desktop pixels
bool ClipCursor(const Rect* rect);     // null frees the cursor

}  // namespace plat
