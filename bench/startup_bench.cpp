// Start-up to the first title frame: WinMain from its first step (globals, the
// single-instance lock, the window, the screen, the 237 pictures and both waves,
// the new-game reset) through the main loop until the first title frame has been
// presented, against the headless backend. The pump hook stops the clock at the
// first look for messages after that present and closes the window; the engine's
// shut-down then releases everything, so each iteration is a fresh start.
//
// Counters: the pictures held by the draw-object table at the first frame, and how
// many bytes of heap stay in use per start-up after the first, measured after each
// shut-down (0 unless a start-up leaves something behind).
#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>

#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/system.h"
#include "platform/headless/control.h"
#include "platform/headless/draw_control.h"

namespace {

using Clock = std::chrono::steady_clock;

// Heap bytes in use, small blocks and mapped ones (large pictures) together.
double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

int PicturesLoaded() {
    int loaded = 0;
    for (int i = FIRST_FREE_OBJECT; i < DRAW_OBJECT_COUNT; ++i) loaded += gDrawObjects[i].surface != nullptr;
    return loaded;
}

void BM_StartUpToFirstTitleFrame(benchmark::State& state) {
    int pictures = 0;
    int starts = 0;
    double firstHeap = 0.0, lastHeap = 0.0;
    for (auto _ : state) {
        // A fresh process starts with the shut-down not yet run.
        gShutDown = 0;
        const int presents = plat::headless::Presents();
        double seconds = -1.0;
        const Clock::time_point start = Clock::now();
        plat::headless::SetPumpHook([&] {
            if (seconds >= 0.0 || plat::headless::Presents() == presents) return;
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            pictures = PicturesLoaded();
            plat::headless::PostToMain(plat::Msg::Close);
        });
        WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal);
        plat::headless::SetPumpHook(nullptr);
        if (seconds < 0.0 || !plat::headless::MessageBoxes().empty()) {
            state.SkipWithError(plat::headless::MessageBoxes().empty()
                                    ? "the game ended before its first title frame"
                                    : plat::headless::MessageBoxes().front().text.c_str());
            break;
        }
        state.SetIterationTime(seconds);
        // The backend's record of calls is the test harness's, not the game's.
        plat::headless::ClearCalls();
        lastHeap = HeapInUse();
        if (++starts == 1) firstHeap = lastHeap;
    }
    state.counters["pictures"] = pictures;
    state.counters["heap_growth_B_per_start"] = starts > 1 ? (lastHeap - firstHeap) / (starts - 1) : 0.0;
}

// A start-up takes about a quarter second: run enough of them for a steady mean and the memory check.
BENCHMARK(BM_StartUpToFirstTitleFrame)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
