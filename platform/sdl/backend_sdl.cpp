// SDL backend of windows, events and the cursor.
#include <SDL.h>
#include <time.h>

#include <atomic>
#include <cstdio>

#include "platform/backend.h"
#include "platform/sdl/process_guards.h"
#include "platform/sdl/sdl_window.h"
#include "platform/system.h"

namespace plat {
namespace sdl {

bool EnsureVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

SDL_Window* NativeWindow(WindowHandle window) {
    return window ? static_cast<SDL_Window*>(window->native) : nullptr;
}

namespace {

// SDL key codes as the virtual-key codes the game expects; 0 for keys it never sees.
int VirtualKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + static_cast<int>(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + static_cast<int>(key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + static_cast<int>(key - SDLK_F1);
    switch (key) {
    case SDLK_BACKSPACE: return vk::Back;
    case SDLK_TAB: return vk::Tab;
    case SDLK_RETURN: case SDLK_KP_ENTER: return vk::Return;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return vk::Shift;
    case SDLK_LCTRL: case SDLK_RCTRL: return vk::Control;
    case SDLK_LALT: case SDLK_RALT: return vk::Menu;
    case SDLK_PAUSE: return vk::Pause;
    case SDLK_ESCAPE: return vk::Escape;
    case SDLK_SPACE: return vk::Space;
    case SDLK_LEFT: return vk::Left;
    case SDLK_UP: return vk::Up;
    case SDLK_RIGHT: return vk::Right;
    case SDLK_DOWN: return vk::Down;
    default: return 0;
    }
}

intptr_t PackWords(int low, int high) {
    return static_cast<intptr_t>((static_cast<uint32_t>(low) & 0xFFFF) | ((static_cast<uint32_t>(high) & 0xFFFF) << 16));
}

void PostKey(Window* w, const SDL_KeyboardEvent& e) {
    const int key = VirtualKey(e.keysym.sym);
    if (key == 0) return;
    // As on the desktop the game was made for: with Alt held, Alt itself and F10 are system keys.
    const bool system = (e.keysym.mod & KMOD_ALT) != 0 || key == vk::Menu || key == vk::F10;
    const bool down = e.type == SDL_KEYDOWN;
    const Msg msg = system ? (down ? Msg::SysKeyDown : Msg::SysKeyUp) : (down ? Msg::KeyDown : Msg::KeyUp);
    PostMessage(w, msg, static_cast<uintptr_t>(key), e.repeat ? 1 : 0);
}

void Translate(Window* w, const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        PostMessage(w, Msg::Close, 0, 0);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: PostMessage(w, Msg::Close, 0, 0); break;
        case SDL_WINDOWEVENT_MOVED: {
            const int width = w->client.right - w->client.left, height = w->client.bottom - w->client.top;
            w->client = {e.window.data1, e.window.data2, e.window.data1 + width, e.window.data2 + height};
            PostMessage(w, Msg::Move, 0, PackWords(e.window.data1, e.window.data2));
            break;
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED: PostActivation(*w, true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: PostActivation(*w, false); break;
        default: break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        PostKey(w, e.key);
        break;
    case SDL_MOUSEMOTION:
        PostMessage(w, Msg::SetCursor, 0, 0);
        PostMessage(w, Msg::MouseMove, 0, PackWords(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool left = e.button.button == SDL_BUTTON_LEFT;
        if (!left && e.button.button != SDL_BUTTON_RIGHT) break;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        const bool dbl = down && e.button.clicks >= 2 && e.button.clicks % 2 == 0;
        Msg msg;
        if (left) msg = !down ? Msg::LButtonUp : dbl ? Msg::LButtonDblClk : Msg::LButtonDown;
        else msg = !down ? Msg::RButtonUp : dbl ? Msg::RButtonDblClk : Msg::RButtonDown;
        PostMessage(w, msg, 0, PackWords(e.button.x, e.button.y));
        break;
    }
    default:
        break;
    }
}

}  // namespace
}  // namespace sdl

namespace backend {

bool CreateNativeWindow(Window& window) {
    if (!sdl::EnsureVideo()) return false;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    int x = window.client.left, y = window.client.top;
    int w = window.client.right - window.client.left, h = window.client.bottom - window.client.top;
    if (window.style & ws::Popup) {
        // Full screen: the screen is scaled to fill the monitor; the monitor's mode is left alone.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // Made for the OpenGL renderer SDL picks first, so that creating the renderer keeps this
    // window: for a window made without it, SDL replaces the window with a new one (a second
    // window flashes up). Where OpenGL cannot be had, the window is made without it.
    SDL_Window* native = SDL_CreateWindow(window.title.c_str(), x, y, w, h, flags | SDL_WINDOW_OPENGL);
    if (!native) native = SDL_CreateWindow(window.title.c_str(), x, y, w, h, flags);
    if (!native) {
        std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
        return false;
    }
    window.native = native;
    SDL_DisableScreenSaver();
    return true;
}

void ShowNativeWindow(Window& window, ShowCmd cmd) {
    SDL_Window* native = sdl::NativeWindow(&window);
    switch (cmd) {
    case ShowCmd::Hide: SDL_HideWindow(native); break;
    case ShowCmd::Normal: SDL_ShowWindow(native); SDL_RestoreWindow(native); break;
    case ShowCmd::Minimize: SDL_MinimizeWindow(native); break;
    }
}

void RaiseNativeWindow(Window& window) {
    SDL_Window* native = sdl::NativeWindow(&window);
    SDL_RestoreWindow(native);
    SDL_RaiseWindow(native);
}

void DestroyNativeWindow(Window& window) {
    SDL_DestroyWindow(sdl::NativeWindow(&window));
    window.native = nullptr;
}

void PumpEvents() {
    // SIGINT and SIGTERM come as a press of the close button, as SDL's quit event does.
    const bool endSignal = sdl::TakeEndSignal();
    Window* w = MainWindow();
    if (endSignal && w) PostMessage(w, Msg::Close, 0, 0);
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (w) sdl::Translate(w, e);
    }
}

void WaitEvents() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Delay(10);
        return;
    }
    // Wake now and then: a raise request or a posted message does not come through SDL.
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, 50)) {
        if (Window* w = MainWindow()) sdl::Translate(w, e);
    }
}

namespace {

// The event that ends a wait from another thread; 0 until the first wait registers it.
std::atomic<Uint32> gWakeEvent{0};

int64_t MicrosecondsNow() {
    int64_t now = 0;
    QueryPerformanceCounter(now);  // microseconds on the monotonic clock
    return now;
}

void NapMicroseconds(int64_t us) {
    timespec ts{0, static_cast<long>(us) * 1000L};
    while (nanosleep(&ts, &ts) != 0) {
    }
}

}  // namespace

// Sleeps in SDL's event wait, which the window's events and WakeWaiter end at once, until
// shortly before the time is up (SDL's wait can end up to a millisecond early or late); then
// naps of a quarter millisecond, each followed by a look at the events; the last 100 us pass
// looking at the events without a break, so that the wait ends as close to its time as a
// spinning loop would find it (the frame limiter measures each frame from the moment it finds
// it due). Every 50 ms the wait looks anyway: a raise request does not come through SDL.
bool WaitEventsTimeout(uint32_t microseconds, bool (*messageWaiting)()) {
    constexpr int64_t kLongestSdlWaitMs = 50, kFineUs = 2000, kNapUs = 250, kSpinUs = 100;
    const bool video = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (video && gWakeEvent == 0) {
        const Uint32 type = SDL_RegisterEvents(1);
        if (type != static_cast<Uint32>(-1)) gWakeEvent = type;
    }
    const int64_t deadline = MicrosecondsNow() + microseconds;
    for (;;) {
        PumpEvents();
        if (messageWaiting()) return true;
        int64_t left = kLongestSdlWaitMs * 1000;
        if (microseconds != kInfinite) {
            const int64_t now = MicrosecondsNow();
            if (now >= deadline) return false;
            left = deadline - now;
        }
        if (video && left > kFineUs) {
            const int64_t ms = SDL_min(kLongestSdlWaitMs, (left - 1000) / 1000);   // at least 1
            SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
        } else if (left > kSpinUs) {
            NapMicroseconds(SDL_min(left - kSpinUs, video ? kNapUs : 1000));
        }
    }
}

void WakeWaiter() {
    const Uint32 type = gWakeEvent;
    if (type == 0) return;
    SDL_Event e;
    SDL_zero(e);
    e.type = type;
    SDL_PushEvent(&e);
}

int SystemMetric(Metric metric) {
    // SDL windows are sized by their client area; the frame is the window manager's.
    switch (metric) {
    case Metric::CxScreen:
    case Metric::CyScreen: {
        SDL_DisplayMode mode;
        if (!sdl::EnsureVideo() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return metric == Metric::CxScreen ? 800 : 600;
        return metric == Metric::CxScreen ? mode.w : mode.h;
    }
    default:
        return 0;
    }
}

void ApplyCursorVisible(bool visible) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool CursorPos(Point& out) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_GetGlobalMouseState(&out.x, &out.y);
    return true;
}

bool ConfineCursor(Window* window, const Rect* rect) {
    SDL_Window* native = sdl::NativeWindow(window);
    if (!native) return false;
    if (!rect) {
        SDL_SetWindowMouseRect(native, nullptr);
        SDL_SetWindowGrab(native, SDL_FALSE);
        return true;
    }
    if (window->style & ws::Popup) {
        // The whole scaled screen fills the monitor: keep the cursor in the window.
        SDL_SetWindowGrab(native, SDL_TRUE);
        return true;
    }
    const SDL_Rect r{rect->left - window->client.left, rect->top - window->client.top, rect->right - rect->left,
                     rect->bottom - rect->top};
    return SDL_SetWindowMouseRect(native, &r) == 0;
}

void OnRaiseRequest() {
    if (Window* w = MainWindow()) RaiseNativeWindow(*w);
}

}  // namespace backend
}  // namespace plat
