// The cost of one stage frame at its busiest, for each of the three stages: every
// shot pool of the stage full (all records in flight, spread over the play field),
// every enemy of the stage alive, the boss on screen and attacking at the busiest
// value of its attack clock. The same frame with empty pools for comparison, and
// the headless present that every frame ends with.
//
// The game starts for real (WinMain, the 237 pictures and both waves, one title
// frame presented) against the headless backend; the benchmarks then run from the
// backend's pump hook, between two passes of the main loop, and close the window.
// The vertical-blank wait is told not to move the backend's clock, and every frame
// runs with a fixed frame time of 1/60 s, so each measured frame does the same work.
// Each frame starts from the same state: the stage and pool resets, then the load
// put back in place (not timed).
//
// The floor of a frame is measured in the same run, two ways: the clear of the back
// surface and its conversion to 32 bits (what a display of 32 bits needs of any frame,
// here through SDL_ConvertPixels), and the clear and the headless present (what every
// frame measured here pays). The report ends with each stage's busiest frame over both. The heap calls made inside the timed frames are counted (every
// operator new of the program is counted here) and the heap in use before and after
// all of them is compared (the allocator's own figures, mallinfo2).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <numbers>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/draw.h"
#include "engine/game_calls.h"
#include "engine/shell.h"
#include "game/attack_timetables.h"
#include "game/enemies.h"
#include "game/game.h"
#include "game/stages.h"
#include "layouts/layout.h"
#include "platform/headless/control.h"
#include "platform/headless/draw_control.h"
#include "pools/kinds.h"
#include "bench/keyed_copy_choice.h"
#include "bench/times_reporter.h"

// Every allocation through operator new, counted: the frames must make none.
namespace {
unsigned long gHeapCalls = 0;
}
void* operator new(size_t size) {
    ++gHeapCalls;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++gHeapCalls;
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace {

// Heap bytes in use, small blocks and mapped ones together.
double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr unsigned kSeed = 1;
// Inside every boss window and before every time-out.
constexpr float kStageClock = 5000.0f;
// Each boss script holds its boss placed at the top of the field at this script time.
constexpr float kBossScriptTime = 145.0f;
// Below every attack limit (the timetables run) and inside a damage-burst band.
constexpr float kBossHitPoints = 500.0f;
constexpr int kDroppedCoinsInPlay = 15;
constexpr int kMissileRowPieces = 3;   // a missile's hit fills the first three pieces of its row

struct Stage {
    const char* name;
    int scene;
    void (*frame)();
    const StageScript* script;
    BossState* boss;
    int* attackClock;
    const Timetable* timetable;
    Fragment (*missileFragments)[kFragmentsPerRow];
    FallingItem* coins;
};

const Stage kStages[] = {
    {"stage1", kSceneStage1, UpdateStage1Scene, &kStage1Script, &gStage1Boss, &gStage1AttackClock, &kTimetables[0],
     gStage1FragmentsC, gStage1Coins},
    {"stage2", kSceneStage2, UpdateStage2Scene, &kStage2Script, &gStage2Boss, &gStage2AttackClock, &kTimetables[1],
     gStage2FragmentsC, gStage2Coins},
    {"stage3", kSceneStage3, UpdateStage3Scene, &kStage3Script, &gStage3Boss, &gStage3AttackClock, &kTimetables[2],
     gStage3FragmentsC, gStage3Coins},
};

// Places the records one after another over the play field, on a lattice that
// leaves no two of them on the same spot and keeps them clear of the edges.
class Spread {
public:
    float X() const { return static_cast<float>(FIELD_X + 20 + (n_ * 97) % (PLAY_FIELD_WIDTH - 60)); }
    float Y() const { return static_cast<float>(20 + (n_ * 61) % (FIELD_HEIGHT - 80)); }
    // Headings fan out from straight down, so the shots scatter the way the bosses fire them.
    float Angle() const { return std::numbers::pi_v<float> * (0.25f + 0.5f * static_cast<float>(n_ % 17) / 16.0f); }
    void Next() { ++n_; }
    int Count() const { return n_; }

private:
    int n_ = 0;
};

// Puts one record in flight at the next spot, with a heading and a speed where the
// record has them.
template <typename Shot>
void Launch(Shot& s, Spread& at) {
    using Coord = decltype(s.x);
    s.active = 1;
    s.x = static_cast<Coord>(at.X());
    s.y = static_cast<Coord>(at.Y());
    if constexpr (requires { s.angle; }) s.angle = at.Angle();
    if constexpr (requires { s.speed; }) s.speed = static_cast<decltype(s.speed)>(150);
    if constexpr (requires { s.vy; }) s.vy = 150.0f;
    if constexpr (requires { s.fallSpeed; }) s.fallSpeed = 100.0f;
    if constexpr (std::is_same_v<Shot, PlayerShot>) {
        // The player's straight shots climb a few pixels a frame.
        s.dx = 0;
        s.dy = 12;
    } else if constexpr (requires { s.dx; }) {
        s.dx = static_cast<decltype(s.dx)>(std::cos(at.Angle()));
        s.dy = static_cast<decltype(s.dy)>(std::sin(at.Angle()));
    }
    if constexpr (requires { s.x0; }) {
        s.x0 = s.x;
        s.y0 = s.y;
    }
    at.Next();
}

template <typename Shot, size_t N>
void LaunchAll(Shot (&pool)[N], Spread& at) {
    for (Shot& s : pool) Launch(s, at);
}

// Every kind's pool by kind number.
using KindLoad = void (*)(Spread&);
const KindLoad kLoadKind[kind::kCount] = {
#define SHOOTER_LOAD_KIND(number, name, record, size) [](Spread& at) { LaunchAll(g##name, at); },
    SHOOTER_KINDS(SHOOTER_LOAD_KIND)
#undef SHOOTER_LOAD_KIND
};

// The value of the attack clock at which the stage's timetable makes the most calls
// (the hit-point bands are the same at every clock value).
int BusiestAttackClock(const Timetable& table) {
    float last = 0.0f;
    for (const TimetableRow& row : table.clockRows) last = std::max(last, std::isinf(row.to) ? row.from : row.to);
    const int cycle = table.cycleLength();
    const int end = cycle != 0 ? cycle : static_cast<int>(last) + 1;
    int best = 1;
    size_t bestCalls = 0;
    for (int t = 1; t <= end; ++t) {
        size_t calls = 0;
        for (const TimetableRow& row : table.clockRows)
            if (RowHolds(row, static_cast<float>(t))) calls += row.calls.size();
        if (calls > bestCalls) {
            bestCalls = calls;
            best = t;
        }
    }
    return best;
}

// The stage as the title's start key and a stage change leave it, in mid-fight: the
// clock inside the boss window, the boss placed and hurt, every enemy of the stage
// spawned on the field, the ship alive with both powers. With `full`, every shot
// pool of the stage, the player's shots, the enemies' shots, the pick-ups and the
// debris of every missile row are in flight too. Returns the records put in flight.
int EnterFrame(const Stage& st, int attackClock, bool full) {
    ResetStageState();
    ResetObjectPools();
    std::srand(kSeed);
    gPlayMode = 1;
    gLevel = 1;
    gGameMode = 1;
    gGameSubMode = 0;
    gScene = gPreviousScene = st.scene;
    gSceneStart = 0;
    gFrameSeconds = kFrameSeconds;
    gStageClock = kStageClock;
    gMusicFrame = 2;   // the stage tune has started
    gPlayerX = static_cast<float>(FIELD_X + 150);
    gPlayerY = static_cast<float>(FIELD_HEIGHT - 150);
    gPlayerAlive = 1;
    gScore = 0;
    gPowerWide = gPowerFast = 1;
    st.boss->x = static_cast<float>(FIELD_X - 40);
    st.boss->y = 0.0f;
    st.boss->scriptTime = kBossScriptTime;
    st.boss->hp = kBossHitPoints;
    *st.attackClock = attackClock - 1;   // the frame advances it first

    Spread at;
    // A spawn height of -y starts the enemy at y.
    for (const EnemyMove& e : st.script->enemies) {
        SpawnEnemy(e.slot, 80, -static_cast<int>(at.Y()));
        at.Next();
    }
    if (!full) return 0;

    Spread shots;
    for (const PoolStep& p : st.script->pools)
        if (!p.repeatOnly) kLoadKind[p.kind](shots);
    LaunchAll(gForwardShots, shots);
    LaunchAll(gSpreadShots, shots);
    LaunchAll(gFrontRearShots, shots);
    LaunchAll(gCurvingMissiles, shots);
    LaunchAll(gSpiralShots, shots);
    LaunchAll(gLaserColumnLeft, shots);
    LaunchAll(gLaserColumnRight, shots);
    LaunchAll(gEnemyAimedShots, shots);
    for (auto& stream : gEnemyAimedStreams) LaunchAll(stream, shots);
    for (int i = 0; i < kDroppedCoinsInPlay; ++i) Launch(gDroppedCoins[i], shots);
    for (int i = 0; i < kStageCoins; ++i) Launch(st.coins[i], shots);
    Launch(gPowerUpItem, shots);
    // Debris sinks from the boss's lower half.
    for (int r = 0; r < kMissileFragmentRows; ++r) {
        for (int j = 0; j < kMissileRowPieces; ++j) {
            Fragment& f = st.missileFragments[r][j];
            f.active = 1;
            f.x = static_cast<float>(FIELD_X + 20 + (r * 7 + j * 101) % (PLAY_FIELD_WIDTH - 40));
            f.y = 150.0f + static_cast<float>((r * 13 + j * 29) % 150);
        }
    }
    return shots.Count() + kMissileFragmentRows * kMissileRowPieces;
}

void BM_StageFrame(benchmark::State& state, const Stage& st, bool full) {
    const int attackClock = BusiestAttackClock(*st.timetable);
    int records = 0;
    unsigned long heapCalls = 0;
    double heapGrowth = 0.0;
    for (auto _ : state) {
        records = EnterFrame(st, attackClock, full);
        const int presents = plat::headless::Presents();
        const unsigned long callsBefore = gHeapCalls;
        const double heapBefore = HeapInUse();
        const auto start = std::chrono::steady_clock::now();
        st.frame();
        const auto end = std::chrono::steady_clock::now();
        heapGrowth += HeapInUse() - heapBefore;
        heapCalls += gHeapCalls - callsBefore;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // A frame that paused, left the stage or skipped its present measured something else.
        if (plat::headless::Presents() != presents + 1 || gScene != st.scene || st.boss->hp <= 0.0f) {
            state.SkipWithError("the frame did not run as a drawn frame of the boss fight");
            break;
        }
    }
    state.counters["in_flight"] = records;
    state.counters["attack_clock"] = attackClock;
    // Per timed frame: heap calls, and heap bytes in use gained.
    state.counters["heap_calls"] = benchmark::Counter(static_cast<double>(heapCalls), benchmark::Counter::kAvgIterations);
    state.counters["heap_growth_B"] = benchmark::Counter(heapGrowth, benchmark::Counter::kAvgIterations);
}

// The floor of any frame: the clear of the back surface and its conversion to 32 bits.
void BM_Floor(benchmark::State& state) {
    std::vector<uint32_t> screen(static_cast<size_t>(gScreenWidth) * gScreenHeight);
    const Uint32 format = gBackSurface->Format().bitCount == 32   ? SDL_PIXELFORMAT_RGB888
                          : gBackSurface->Format().greenMask == 0x03E0 ? SDL_PIXELFORMAT_RGB555
                                                                       : SDL_PIXELFORMAT_RGB565;
    for (auto _ : state) {
        engDraw::ClearScreen();
        SDL_ConvertPixels(gScreenWidth, gScreenHeight, format, gBackSurface->Row(0), gBackSurface->Pitch(),
                          SDL_PIXELFORMAT_RGB888, screen.data(), gScreenWidth * 4);
        benchmark::ClobberMemory();
    }
}

// The floor of the frames measured here: the clear and the headless present.
void BM_FloorHeadless(benchmark::State& state) {
    engDraw::SetVSync(1);
    for (auto _ : state) {
        engDraw::ClearScreen();
        engDraw::Flip();
    }
}

// What the headless backend spends on the present alone (the copy to the window's
// picture); every stage frame above includes one.
void BM_HeadlessPresent(benchmark::State& state) {
    engDraw::SetVSync(1);
    for (auto _ : state) engDraw::Flip();
}

void RegisterAll() {
    for (const Stage& st : kStages) {
        for (bool full : {true, false}) {
            const std::string name = std::string("StageFrame/") + st.name + (full ? "/busiest" : "/empty_pools");
            benchmark::RegisterBenchmark(name.c_str(), [&st, full](benchmark::State& s) { BM_StageFrame(s, st, full); })
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::RegisterBenchmark("HeadlessPresent", BM_HeadlessPresent)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Floor", BM_Floor)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FloorHeadless", BM_FloorHeadless)->Unit(benchmark::kMicrosecond);
}

// The console report, then each stage's busiest frame over the floors (medians when repeated:
// one repetition slowed by another program on the machine moves the mean, hardly the median).
class RatioReporter : public TimesReporter {
public:
    RatioReporter() : TimesReporter("median") {}
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* floorName : {"Floor", "FloorHeadless"}) {
            const double floor = Time(floorName);
            if (floor <= 0) continue;
            std::printf("\nBusiest frame / %s (%.1f us):\n", floorName, floor);
            for (const Stage& st : kStages) {
                const double busiest = Time(std::string("StageFrame/") + st.name + "/busiest");
                if (busiest <= 0) continue;
                std::printf("  %s  %8.1f us / %6.1f us = %.2f\n", st.name, busiest, floor, busiest / floor);
            }
        }
        PrintKeyedCopy();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ChooseKeyedCopy(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RegisterAll();
    int status = 1;
    bool ran = false;
    // The first title frame is on screen: the screen is set up and every picture loaded.
    plat::headless::SetPumpHook([&] {
        if (ran || plat::headless::Presents() == 0) return;
        ran = true;
        if (!plat::headless::MessageBoxes().empty()) {
            std::fprintf(stderr, "stage_frame_bench: start-up failed: %s\n",
                         plat::headless::MessageBoxes().front().text.c_str());
        } else {
            plat::headless::SetFramePeriod(0);
            RatioReporter reporter;
            benchmark::RunSpecifiedBenchmarks(&reporter);
            status = 0;
        }
        plat::headless::PostToMain(plat::Msg::Close);
    });
    WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal);
    plat::headless::SetPumpHook(nullptr);
    if (!ran) std::fprintf(stderr, "stage_frame_bench: the game ended before its first title frame\n");
    benchmark::Shutdown();
    return status;
}
