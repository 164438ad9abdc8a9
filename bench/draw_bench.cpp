// Drawing costs: the colour-keyed PutObject against SDL's own colour-keyed blit
// (run-length encoded) on the same sprites and the same 16-bit surface, the
// 7,000 clipped-away calls of a frame's parked records, and one present
// (convert and upload) of the 360 x 600 screen.
//
// Runs on SDL's dummy video and audio drivers, so it needs no display.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/game_calls.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "platform/gdi.h"
#include "platform/window.h"
#include "bench/keyed_copy_choice.h"
#include "bench/times_reporter.h"

namespace {

struct Sprite {
    int width, height;
    int object = 0;
    SDL_Surface* sdl = nullptr;  // the same pixels, keyed and run-length encoded by SDL
};

// The game's sprite sizes, from the small shots to the biggest boss.
std::vector<Sprite> gSprites = {{16, 16}, {30, 30}, {60, 60}, {80, 80}, {120, 120}, {240, 300}, {500, 400}};
SDL_Surface* gScreen = nullptr;  // SDL's view of the back surface's pixels

// A sprite that is black (transparent) outside an ellipse, as most of the game's pictures are.
void Paint(Sprite& sprite) {
    plat::Surface* s = gDrawObjects[sprite.object].surface;
    plat::SurfaceDesc desc;
    s->Lock(nullptr, &desc, plat::ddlock::Wait);
    for (int y = 0; y < sprite.height; ++y) {
        for (int x = 0; x < sprite.width; ++x) {
            const double dx = (x - sprite.width / 2.0) / (sprite.width / 2.0);
            const double dy = (y - sprite.height / 2.0) / (sprite.height / 2.0);
            const plat::ColorRef c = dx * dx + dy * dy < 1.0 ? plat::Rgb(40 + x % 200, 90 + y % 150, 200) : 0;
            const uint16_t v = static_cast<uint16_t>(plat::ColorToPixel(desc.pixelFormat, c));
            std::memcpy(static_cast<uint8_t*>(desc.surface) + y * desc.pitch + x * 2, &v, 2);
        }
    }
    s->Unlock(nullptr);
    sprite.sdl = SDL_CreateRGBSurfaceWithFormatFrom(s->Row(0), s->Width(), s->Height(), 16, s->Pitch(),
                                                    SDL_PIXELFORMAT_RGB565);
    SDL_SetColorKey(sprite.sdl, SDL_TRUE, 0);
    SDL_SetSurfaceRLE(sprite.sdl, 1);
}

bool SetUp() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_Init(0);
    engSystem::InitGlobals();
    plat::WindowClass wc;
    wc.proc = WndProc;
    wc.className = kWindowClass;
    plat::RegisterClass(wc);
    gFullScreen = 0;
    gHwnd = plat::CreateWindowEx(0, kWindowClass, kWindowTitle, plat::ws::Caption | plat::ws::SysMenu, 0, 0, 360, 600);
    if (!gHwnd || engDraw::Screen(360, 600, 1) != 1) return false;
    engDraw::SetClipRect(0, 0, 360, 600);
    for (Sprite& sprite : gSprites) {
        sprite.object = engDraw::CreateObject(sprite.width, sprite.height, 2);
        if (!sprite.object) return false;
        Paint(sprite);
    }
    gScreen = SDL_CreateRGBSurfaceWithFormatFrom(gBackSurface->Row(0), 360, 600, 16, gBackSurface->Pitch(),
                                                 SDL_PIXELFORMAT_RGB565);
    return gScreen != nullptr;
}

void BM_PutObject(benchmark::State& state) {
    const Sprite& sprite = gSprites[static_cast<size_t>(state.range(0))];
    for (auto _ : state) {
        engDraw::PutObject(0, 100, sprite.object, 0, 0, sprite.width, sprite.height);
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(sprite.width) + "x" + std::to_string(sprite.height));
}

void BM_SdlBlitSurface(benchmark::State& state) {
    Sprite& sprite = gSprites[static_cast<size_t>(state.range(0))];
    for (auto _ : state) {
        SDL_Rect to{0, 100, sprite.width, sprite.height};
        SDL_BlitSurface(sprite.sdl, nullptr, gScreen, &to);
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(sprite.width) + "x" + std::to_string(sprite.height));
}

// 7,000 records parked off the field (x -500, y 500 and 2550), each drawn every frame.
void BM_ClippedAway7000(benchmark::State& state) {
    struct Parked {
        int x, y, object;
    };
    std::vector<Parked> parked;
    for (int i = 0; i < 7000; ++i) parked.push_back({-500 - i % 3, i % 2 ? 500 : 2550, gSprites[i % 4].object});
    for (auto _ : state) {
        for (const Parked& p : parked) engDraw::PutObject(p.x, p.y, p.object, 0, 0, 30, 30);
        benchmark::ClobberMemory();
    }
}

void BM_Present(benchmark::State& state) {
    engDraw::SetVSync(0);
    for (auto _ : state) engDraw::Flip();
}

BENCHMARK(BM_PutObject)->DenseRange(0, 6);
BENCHMARK(BM_SdlBlitSurface)->DenseRange(0, 6);
BENCHMARK(BM_ClippedAway7000);
BENCHMARK(BM_Present);

// The console report, then the ratio of each size's PutObject time to SDL's (medians when repeated).
class RatioReporter : public TimesReporter {
public:
    RatioReporter() : TimesReporter("median") {}
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nPutObject time / SDL_BlitSurface time (colour key, RLE), same sprite, same surface:\n");
        for (size_t i = 0; i < gSprites.size(); ++i) {
            // Appended, not "/" + string: GCC 12 warns falsely (-Wrestrict) on that form at -O2.
            const std::string suffix = std::string("/").append(std::to_string(i));
            const double ours = Time("BM_PutObject" + suffix), sdl = Time("BM_SdlBlitSurface" + suffix);
            if (ours <= 0 || sdl <= 0) continue;
            std::printf("  %3dx%-3d  %8.1f ns / %8.1f ns = %.2f\n", gSprites[i].width, gSprites[i].height, ours, sdl,
                        ours / sdl);
        }
        PrintKeyedCopy();
    }
};

}  // namespace

// The engine's calls into the game; the benchmark draws by itself.
void LoadAllAssets() {}
void UpdateTitleScene() {}
void UpdateStage1Scene() {}
void UpdateStage2Scene() {}
void UpdateStage3Scene() {}
void UpdateEndingScene() {}
void HandleKeyDown(int) {}

int main(int argc, char** argv) {
    ChooseKeyedCopy(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!SetUp()) {
        std::fprintf(stderr, "draw_bench: the screen could not be set up\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
