// Synthesized sound effects: a short laser shot and an explosion, 22050 Hz
// mono 16-bit.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/asset_table.h"
#include "assets/audio.h"
#include "assets/file_writers.h"
#include "assets/paint_kit.h"

namespace assets {
namespace {

constexpr int kRate = 22050;

std::vector<int16_t> ToPcm(const std::vector<double>& wave) {
    double peak = 1e-9;
    for (double v : wave) peak = std::max(peak, std::abs(v));
    std::vector<int16_t> pcm;
    pcm.reserve(wave.size());
    for (double v : wave) pcm.push_back(static_cast<int16_t>(std::lround(v / peak * 26000.0)));
    return pcm;
}

// A falling square-ish tone with a click of noise at its start.
std::vector<double> Shot() {
    const int n = kRate * 13 / 100;
    std::vector<double> out(n);
    Rng rng(7);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double freq = 300.0 + 1500.0 * std::exp(-t * 28.0);
        phase += 2 * M_PI * freq / kRate;
        double tone = std::tanh(3.0 * std::sin(phase)) * 0.7 + 0.3 * std::sin(phase * 2.01);
        double noise = t < 0.012 ? rng.Uniform(-1, 1) * (1.0 - t / 0.012) : 0.0;
        double env = std::min(1.0, t / 0.002) * std::exp(-t * 22.0);
        double tail = std::min(1.0, (n - i) / (0.01 * kRate));  // fade to silence
        out[i] = (tone * 0.8 + noise * 0.5) * env * tail;
    }
    return out;
}

// Low-passed noise over a falling rumble, with a long decay.
std::vector<double> Bomb() {
    const int n = kRate * 9 / 10;
    std::vector<double> out(n);
    Rng rng(11);
    double low = 0, lower = 0, phase = 0;
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double cutoff = 0.05 + 0.25 * std::exp(-t * 6.0);
        low += (rng.Uniform(-1, 1) - low) * cutoff;
        lower += (low - lower) * cutoff;
        phase += 2 * M_PI * (35.0 + 60.0 * std::exp(-t * 5.0)) / kRate;
        double rumble = std::sin(phase) * std::exp(-t * 3.5);
        double crack = t < 0.03 ? rng.Uniform(-1, 1) * (1.0 - t / 0.03) : 0.0;
        double env = std::min(1.0, t / 0.004) * std::exp(-t * 4.0);
        double tail = std::min(1.0, (n - i) / (0.05 * kRate));
        out[i] = (lower * 3.0 + rumble * 0.6 + crack * 0.35) * env * tail;
    }
    return out;
}

}  // namespace

void WriteSounds(const std::filesystem::path& outDir) {
    WriteWav(outDir / kShotSound, kRate, ToPcm(Shot()));
    WriteWav(outDir / kBombSound, kRate, ToPcm(Bomb()));
}

}  // namespace assets
