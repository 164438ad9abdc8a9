// Program entry, window procedure and main loop.
#include "engine/shell.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/draw.h"
#include "engine/game_calls.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "layouts/layout.h"
#include "platform/mci.h"

plat::WindowHandle gHwnd = nullptr;
void* gHInstance = nullptr;
plat::InstanceLock* gInstanceMutex = nullptr;
char gMutexName[2048];
int gFullScreen = 1;
int gWindowOptions = 0;
int gClientX = 0, gClientY = 0;
int gActive = 0;
int gCloseState = 0;
float gFrameSeconds = 0.0f;
uint32_t gLastFrameTime = 0;
int gScene = 0;
int gPreviousScene = 0;
int gSceneStart = 0;
int gReturnScene = 0;
int gCursorVisible = 1;
int gCursorClipMode = 0;
int gCursorAlwaysShown = 0;
char gMidiStatus[32];

namespace {

// The frame seconds measured since the last frame, as an unsigned 32-bit millisecond
// difference (a wrap of the clock still gives the true time), capped for the game.
void MeasureFrameSeconds() {
    const uint32_t now = plat::TimeGetTime();
    gFrameSeconds = static_cast<float>(now - gLastFrameTime) / 1000.0f;
    if (gFrameSeconds > kMaxFrameSeconds) gFrameSeconds = kMaxFrameSeconds;
    gLastFrameTime = plat::TimeGetTime();
}

void CallScene() {
    void (*scene)() = nullptr;
    switch (gScene) {
    case 1: scene = UpdateTitleScene; break;
    case 2: scene = UpdateStage1Scene; break;
    case 3: scene = UpdateStage2Scene; break;
    case 6: scene = UpdateStage3Scene; break;
    case 4: scene = UpdateEndingScene; break;
    default: return;  // 5 and every other number call nothing
    }
    if (FRAME_LIMITER && gFrameGate && !gFrameGate->isFrameDue()) return;
    scene();
    // The first-frame flag has now been seen by a scene function.
    gSceneStart = 0;
}

// Hides the cursor over the client area of a window and shows it elsewhere.
void TrackCursor() {
    if (gFullScreen != 0 || gCursorAlwaysShown != 0) return;
    plat::Point p;
    plat::GetCursorPos(p);
    const bool inside =
        p.x >= gClientX && p.x < gClientX + PLAY_FIELD_WIDTH && p.y >= gClientY && p.y < gClientY + FIELD_HEIGHT;
    if (inside && gCursorVisible == 1) {
        plat::ShowCursor(false);
        gCursorVisible = 0;
    } else if (!inside && gCursorVisible == 0) {
        plat::ShowCursor(true);
        gCursorVisible = 1;
    }
}

// How many passes in a row ran without a message and presented nothing (a frame not yet due,
// a paused stage), up to the last one.
int gPassesShowingNothing = 0;

// After such a pass the loop has nothing to do until a message comes or, in the 60-frames
// edition, the next frame is due: the platform waits for either instead of the loop spinning.
// The pass then goes on as the last of the spinning passes would have, so the game sees the
// same clock readings, frame seconds and messages.
// In the vsync edition nothing is due but the next message only once a pass has shown nothing
// after one that already did: the first may have acted on a message without presenting (the
// continue key leaves the pause in a pass that presents nothing, and the pass after it
// presents), so the pass after it runs at once, as with polling.
void WaitWhileNothingIsDue() {
    if (gPassesShowingNothing == 0 || gTransitionDirection == 1) return;
    if (FRAME_LIMITER && gFrameGate) {
        const uint32_t timeout = gFrameGate->microsecondsToDue();
        if (timeout > 0) plat::WaitMessageTimeout(timeout);
        return;
    }
    if (gPassesShowingNothing >= 2) plat::WaitMessageTimeout(plat::kInfinite);
}

// A window message's 16-bit coordinate, negative when above 32768.
int SignedWord(unsigned value) { return value > 32768 ? static_cast<int>(value) - 65536 : static_cast<int>(value); }

}  // namespace

bool RunMainLoopPass() {
    plat::Message msg;
    if (plat::PeekMessage(msg, true)) {
        gPassesShowingNothing = 0;
        if (msg.message == plat::Msg::Quit) return false;
        plat::TranslateMessage(msg);
        plat::DispatchMessage(msg);
        return true;
    }
    if (gActive == 0 && (gWindowOptions & 2) == 0) {
        plat::WaitMessage();
        return true;
    }
    WaitWhileNothingIsDue();
    MeasureFrameSeconds();
    const uint32_t presents = plat::PresentCount();
    if (gPreviousScene == 0 && gScene != 0) {
        gSceneStart = 1;
        gPreviousScene = gScene;
    }
    if (gTransitionDirection == 1) {
        engDraw::Flip();
        if (gTransitionDirection == 0) gScene = gReturnScene;
    } else {
        CallScene();
    }
    gPassesShowingNothing = plat::PresentCount() == presents ? gPassesShowingNothing + 1 : 0;
    // A scene change raises the flag for the new scene's first frame. Otherwise the flag is
    // cleared, but only once a scene function has seen it: in the 60-frames edition the
    // passes between due frames must not swallow a new scene's first frame.
    if (gScene != gPreviousScene) gSceneStart = 1;
    gPreviousScene = gScene;
    TrackCursor();
    return true;
}

int WinMain(void* instance, void*, const char*, plat::ShowCmd showCommand) {
    char title[64];
    std::snprintf(title, sizeof title, "%s", kWindowTitle);
    engSystem::InitGlobals();
    if (!engSystem::CheckSingleInstance(title)) return 0;

    plat::WindowClass wc;
    wc.style = plat::cs::VRedraw | plat::cs::HRedraw | plat::cs::DblClks;
    wc.proc = WndProc;
    wc.icon = "MAIN";
    wc.menuName = kWindowClass;
    wc.className = kWindowClass;
    plat::RegisterClass(wc);

    if (FULL_SCREEN == 0) {
        gWindowOptions = 3;
        gFullScreen = 0;
        gCursorClipMode = 0;
        using plat::Metric;
        const int cxFrame = plat::GetSystemMetrics(Metric::CxBorder) + plat::GetSystemMetrics(Metric::CxEdge) +
                            plat::GetSystemMetrics(Metric::CxDlgFrame);
        const int cyFrame = plat::GetSystemMetrics(Metric::CyEdge) + plat::GetSystemMetrics(Metric::CyBorder) +
                            plat::GetSystemMetrics(Metric::CyDlgFrame);
        const int caption = plat::GetSystemMetrics(Metric::CyCaption);
        const int x = (plat::GetSystemMetrics(Metric::CxScreen) - PLAY_FIELD_WIDTH - cxFrame) / 2;
        const int y = (plat::GetSystemMetrics(Metric::CyScreen) - FIELD_HEIGHT - caption - cyFrame) / 2;
        gHwnd = plat::CreateWindowEx(0, kWindowClass, title, plat::ws::Caption | plat::ws::SysMenu | plat::ws::MinimizeBox,
                                     x, y, PLAY_FIELD_WIDTH + cxFrame, FIELD_HEIGHT + cyFrame + caption);
    } else {
        gHwnd = plat::CreateWindowEx(0, kWindowClass, title, plat::ws::Popup | plat::ws::SysMenu, 0, 0,
                                     plat::GetSystemMetrics(plat::Metric::CxScreen),
                                     plat::GetSystemMetrics(plat::Metric::CyScreen));
    }
    if (!gHwnd) return 0;

    plat::ShowWindow(gHwnd, (gWindowOptions & 4) ? plat::ShowCmd::Hide : showCommand);
    plat::UpdateWindow(gHwnd);
    if (gFullScreen == 0) {
        plat::SetWindowPos(gHwnd, (gWindowOptions & 1) ? plat::ZOrder::Keep : plat::ZOrder::Topmost);
    }
    gHInstance = instance;
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    engSystem::EnableIME(0);
    LoadAllAssets();
    engSystem::ResetClock();
    while (RunMainLoopPass()) {
    }
    return 0;
}

intptr_t WndProc(plat::WindowHandle window, plat::Msg message, uintptr_t wParam, intptr_t lParam) {
    using plat::Msg;
    const unsigned low = static_cast<unsigned>(lParam) & 0xFFFF;
    const unsigned high = (static_cast<unsigned>(lParam) >> 16) & 0xFFFF;
    switch (message) {
    case Msg::Move:
        gClientX = SignedWord(low);
        gClientY = SignedWord(high);
        gPresentDstRect = {gClientX, gClientY, gClientX + gScreenWidth, gClientY + gScreenHeight};
        if (gCursorClipMode == 1) engSystem::LockCursorToClient();
        break;
    case Msg::Close:
        if (gCloseState == 0) {
            gCloseState = 1;
            engSystem::Shutdown();
        } else if (gCloseState == 1) {
            engSystem::Shutdown();
        }
        plat::DestroyWindow(window);
        return 0;
    case Msg::Destroy:
        plat::PostQuitMessage(0);
        return 0;
    case Msg::ActivateApp:
        if (wParam) {
            engSystem::SetActive(1);
            engSystem::ResetClock();
            if (gCursorClipMode == 1) engSystem::LockCursorToClient();
        } else {
            engSystem::SetActive(0);
            if (gCursorVisible == 0) {
                plat::ShowCursor(true);
                gCursorVisible = 1;
            }
            if (gCursorClipMode == 1) engSystem::UnlockCursor();
        }
        return 0;
    case Msg::SetCursor:
        if (gFullScreen == 1 && gCursorAlwaysShown == 0) {
            plat::SetCursorHidden(true);
            return 1;
        }
        break;
    case Msg::SysKeyDown:
        if (gAltKeyMode == 0 || (gAltKeyMode == 2 && wParam == static_cast<uintptr_t>(plat::vk::Menu))) return 0;
        [[fallthrough]];
    case Msg::KeyDown:
        if (gKeyCapture == 0) HandleKeyDown(static_cast<int>(wParam));
        else gCapturedKey = static_cast<int>(wParam);
        break;
    case Msg::KeyUp:
        if (gLastKey == static_cast<int>(wParam)) gLastKey = 0;
        if (gScrollKey == static_cast<int>(wParam)) gScrollKey = 0;
        if (gCapturedKey == static_cast<int>(wParam)) gCapturedKey = 0;
        break;
    case Msg::SysCommand:
        if ((wParam & 0xFFF0) == plat::syscmd::ScreenSave) return 0;
        break;
    case Msg::MouseMove:
        gMouseX = static_cast<int>(low);
        gMouseY = static_cast<int>(high);
        break;
    case Msg::LButtonDown:
        if (gKeyCapture == 0) gMouseLeftHeld = 1;
        break;
    case Msg::LButtonUp:
        gMouseLeftHeld = 0;
        break;
    case Msg::RButtonDown:
        if (gKeyCapture == 0) gMouseRightHeld = 1;
        break;
    case Msg::RButtonUp:
        gMouseRightHeld = 0;
        break;
    case Msg::LButtonDblClk:
        return 0;
    case Msg::RButtonDblClk:
        if (gCursorClipMode == 1) {
            if (engSystem::IsCursorLocked()) engSystem::UnlockCursor();
            else engSystem::LockCursorToClient();
        }
        return 0;
    case Msg::MciNotify:
        if (wParam == plat::mcinotify::Successful && gMidiOpen == 1) {
            plat::mciSendString("status midi mode", gMidiStatus, sizeof gMidiStatus, nullptr);
            if (gMidiStatus[0] == 's' && gMidiStatus[1] == 't') engSound::HandleMidiEnd();
        }
        break;
    default:
        break;
    }
    return plat::DefWindowProc(window, message, wParam, lParam);
}
