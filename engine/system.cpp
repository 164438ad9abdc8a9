// Shell globals, single instance, frame clock, wait timers, error box and shut-down.
#include "engine/system.h"

#include <cstdio>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "layouts/layout.h"
#include "platform/file_report.h"

// Slot n holds the clock time at which wait n ends. SetWait fills only slots 1 to 10, so slot 0 is
// never marked set and IsWaitOver(0) always answers 0.
uint32_t gWaitDeadlines[11];
// Raised by the first Shutdown call and never lowered here, so every later call returns at once
// without releasing anything twice.
int gShutDown = 0;

namespace {
// Deadlines carry a set flag of their own: no clock reading may stand for "never set".
bool gWaitSet[11];
}  // namespace

// The frame timer is stamped with the current clock rather than zero, so the first measured frame
// does not span all the time since the clock began.
void engSystem::InitGlobals() {
    gHwnd = nullptr;
    gInstanceMutex = nullptr;
    gFullScreen = 1;
    gWindowOptions = 0;
    gClientX = gClientY = 0;
    gActive = 0;
    gCloseState = 0;
    gFrameSeconds = 0.0f;
    gLastFrameTime = plat::TimeGetTime();
    gScene = 0;
    gPreviousScene = 0;
    gSceneStart = 0;
    gReturnScene = 0;
    gCursorVisible = 1;
    gCursorClipMode = 0;
    gCursorAlwaysShown = 0;
    gMouseX = gMouseY = 0;
    gMouseLeftHeld = gMouseRightHeld = 0;
    gLastKey = 0;
}

// Returns 1 when this is the only instance. Returns 0 when the lock named after the title already
// exists (title "Game" gives "Game:EngMutex", cut to the size of gMutexName), after bringing that
// instance's window to the front. The handle is kept in gInstanceMutex either way, for Shutdown to
// release.
int engSystem::CheckSingleInstance(const char* title) {
    std::snprintf(gMutexName, sizeof gMutexName, "%s:EngMutex", title);
    bool alreadyExists = false;
    gInstanceMutex = plat::CreateInstanceLock(gMutexName, alreadyExists);
    if (alreadyExists) {
        plat::SetForegroundWindow(plat::FindWindow(kWindowClass, title));
        return 0;
    }
    return 1;
}

void engSystem::EnableIME(int on) { plat::EnableIME(on != 0); }

void engSystem::SetActive(int active) { gActive = active; }

// Restarts frame timing from the current clock, so the next frame's elapsed time counts nothing
// from before this call.
void engSystem::ResetClock() {
    gFrameSeconds = 0.0f;
    gLastFrameTime = plat::TimeGetTime();
    // The limiter measures its own frames: it must forget the inactive time too.
    if (gFrameGate) gFrameGate->rebase();
}

// Clears every wait slot and its set flag, so IsWaitOver answers 0 until SetWait runs again.
// Always returns 1.
int engSystem::Init() {
    for (bool& set : gWaitSet) set = false;
    for (uint32_t& deadline : gWaitDeadlines) deadline = 0;
    engInput::EndKeyCapture();
    engSystem::SetAltKeyMode(0);
    if (gFullScreen) engSystem::LockCursorToClient();
    return 1;
}

// Example: SetWait(3, 500) at clock 10000 makes wait 3 end at 10500. A number outside 1 to 10
// shows the error box and returns its 0.
int engSystem::SetWait(int number, int milliseconds) {
    if (number < 1 || number > 10) return engSystem::ErrorBox("engSystem::SetWait", "ウェイトNoが範囲外です");
    gWaitDeadlines[number] = plat::TimeGetTime() + static_cast<uint32_t>(milliseconds);
    gWaitSet[number] = true;
    return 1;
}

int engSystem::IsWaitOver(int number) {
    if (number < 0 || number > 10 || !gWaitSet[number]) return 0;
    return plat::TimeGetTime() >= gWaitDeadlines[number] ? 1 : 0;
}

// The text reads "operation : message", cut to 255 bytes. The flip to the GDI surface comes first
// so the box can show over a full-screen display. Always returns 0, so callers can return its
// result as their failure.
int engSystem::ErrorBox(const char* operation, const char* message) {
    char text[256];
    std::snprintf(text, sizeof text, "%s : %s", operation, message);
    if (gDirectDraw) gDirectDraw->FlipToGDISurface();
    engSystem::Beep();
    plat::MessageBox(gHwnd, text, "エラー発生", plat::mb::SystemModal | plat::mb::IconWarning);
    return 0;
}

int engSystem::FileErrorBox(const char* operation, const char* message, const char* path, const char* damaged) {
    plat::ReportFile("cannot load", path, damaged);
    return engSystem::ErrorBox(operation, message);
}

// When the built path does not fit 256 bytes, no file report is made and the name goes to standard
// error instead.
int engSystem::AssetErrorBox(const char* operation, const char* message, const char* name, const char* damaged) {
    char path[256];
    if (engSystem::BuildAssetPath(path, sizeof path, name))
        return engSystem::FileErrorBox(operation, message, path, damaged);
    std::fprintf(stderr, "cannot load %s: its path is too long\n", name);
    return engSystem::ErrorBox(operation, message);
}

void engSystem::Beep() { plat::MessageBeep(0xFFFFFFFFu); }

void engSystem::ReleaseAll() { engSystem::UnlockCursor(); }

// The cursor is freed first, then fonts, sounds and drawing objects, then the instance lock. A
// close message is posted only while gCloseState is still 0, and gCloseState ends at 2.
int engSystem::Shutdown() {
    if (gShutDown == 1) return 1;
    gShutDown = 1;
    engSystem::ReleaseAll();
    engDraw::ReleaseFonts();
    engSound::ReleaseAll();
    engDraw::ReleaseAll();
    if (gInstanceMutex) {
        plat::ReleaseInstanceLock(gInstanceMutex);
        gInstanceMutex = nullptr;
    }
    if (gCloseState == 0) plat::PostMessage(gHwnd, plat::Msg::Close, 0, 0);
    gCloseState = 2;
    return 1;
}
