// Pack file reading: any bytes as an image pack, searched for a picture the way the
// engine loads one. A damaged pack must be a failed load, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/system.h"
#include "layouts/layout.h"
#include "platform/headless/control.h"

namespace {

void RemovePack() { std::remove(gPackFileName); }

bool SetUp() {
    // The window and the screen, as the game sets them up before loading anything.
    engSystem::InitGlobals();
    plat::WindowClass wc;
    wc.proc = WndProc;
    wc.className = kWindowClass;
    plat::RegisterClass(wc);
    gHwnd = plat::CreateWindowEx(0, kWindowClass, kWindowTitle, plat::ws::Popup, 0, 0, FIELD_WIDTH, FIELD_HEIGHT);
    // Each input is written to a pack file of this process, by an absolute name, removed at the end.
    std::snprintf(gPackFileName, sizeof gPackFileName, "/tmp/pack_file_fuzz.%d.pak", static_cast<int>(getpid()));
    std::atexit(RemovePack);
    return engDraw::Screen(FIELD_WIDTH, FIELD_HEIGHT, 1) == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUp();
    if (!ready) return 0;
    FILE* f = std::fopen(gPackFileName, "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    // Two names: one that the first entry may match, one that forces a walk over every entry.
    for (const char* name : {"a", "no such picture"}) engDraw::SwapPack(name, 4, 2);
    // Every input starts from an empty picture table: a load that fails part-way keeps the entries
    // it claimed, and a table filled by earlier inputs would stop every later one before its pixels.
    for (int i = FIRST_FREE_OBJECT; i < DRAW_OBJECT_COUNT; ++i) engDraw::ReleaseObject(i);
    plat::headless::ClearCalls();
    plat::headless::ClearMessageBoxes();
    return 0;
}
