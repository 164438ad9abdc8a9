// Start-up to the first title frame: WinMain from its first step (globals, the
// single-instance lock, the window, the screen, the 237 pictures and both waves,
// the new-game reset) through the main loop until the first title frame has been
// presented, against the headless backend. The pump hook stops the clock at the
// first look for messages after that present and closes the window; the engine's
// shut-down then releases everything, so each iteration is a fresh start.
//
// Counters: the pictures held by the draw-object table at the first frame, and how
// much the resident memory grew per start-up after the first (0 unless a start-up
// leaves something behind).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <unistd.h>

#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/system.h"
#include "platform/headless/control.h"
#include "platform/headless/draw_control.h"

namespace {

using Clock = std::chrono::steady_clock;

// Resident memory of the process in kilobytes.
double ResidentKilobytes() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0.0;
    const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return read == 2 ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0 : 0.0;
}

int PicturesLoaded() {
    int loaded = 0;
    for (int i = FIRST_FREE_OBJECT; i < DRAW_OBJECT_COUNT; ++i) loaded += gDrawObjects[i].surface != nullptr;
    return loaded;
}

void BM_StartUpToFirstTitleFrame(benchmark::State& state) {
    int pictures = 0;
    int starts = 0;
    double firstResident = 0.0, lastResident = 0.0;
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
                                    ? "no title frame was presented"
                                    : plat::headless::MessageBoxes().front().text.c_str());
            break;
        }
        state.SetIterationTime(seconds);
        lastResident = ResidentKilobytes();
        if (++starts == 1) firstResident = lastResident;
    }
    state.counters["pictures"] = pictures;
    state.counters["rss_growth_kB_per_start"] = starts > 1 ? (lastResident - firstResident) / (starts - 1) : 0.0;
}

BENCHMARK(BM_StartUpToFirstTitleFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
