// Synthesized sound effects: a short laser shot and an explosion, 22050 Hz mono 16-bit.
// Both sit under the stage tune: the weapons restart the shot every few frames and the
// explosions restart the bomb, so each is quiet, short and bright, with most of its
// energy in its first few milliseconds, and each fades in and out so that neither end clicks.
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

// Loudest sample of each effect. Each plays as one copy at full volume, so the mix can
// never exceed the tune's loudest sample plus these two.
constexpr double kShotPeak = 1800.0;
constexpr double kBombPeak = 2200.0;

// Scales a wave to the given peak.
std::vector<int16_t> ToPcm(const std::vector<double>& wave, double peakLevel) {
    double peak = 1e-9;
    for (double v : wave) peak = std::max(peak, std::abs(v));
    std::vector<int16_t> pcm;
    pcm.reserve(wave.size());
    for (double v : wave) pcm.push_back(static_cast<int16_t>(std::lround(v / peak * peakLevel)));
    return pcm;
}

// A raised-cosine fade: 0 at x <= 0, 1 at x >= 1, with no corner at either end.
double Fade(double x) {
    if (x <= 0) return 0.0;
    if (x >= 1) return 1.0;
    return 0.5 - 0.5 * std::cos(M_PI * x);
}

// Fade in over the first seconds, and out over the last, of a wave n samples long.
double Edges(int i, int n, double in, double out) {
    return Fade(i / (in * kRate)) * Fade((n - 1 - i) / (out * kRate));
}

// A bright tone sweeping quickly down from a high pitch, decaying fast: a saw-like sum of
// harmonics, each faded out as it nears the top of the band so that none folds back.
std::vector<double> Shot() {
    const int n = kRate * 6 / 100;
    constexpr int kHarmonics = 8;
    constexpr double kTop = 10000.0;   // Hz, below half the rate
    std::vector<double> out(n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double freq = 900.0 + 1700.0 * std::exp(-t / 0.012);
        phase += 2 * M_PI * freq / kRate;
        double tone = 0;
        for (int k = 1; k <= kHarmonics; ++k) {
            const double room = std::clamp((kTop - k * freq) / 2000.0, 0.0, 1.0);
            tone += room * std::sin(k * phase) / k;
        }
        out[i] = tone * std::exp(-t / 0.014) * Edges(i, n, 0.002, 0.012);
    }
    return out;
}

// Band-limited noise falling from a crackle to a dull roar over a low thump.
std::vector<double> Bomb() {
    const int n = kRate * 5 / 10;
    std::vector<double> out(n);
    Rng rng(11);
    double low = 0, lower = 0, dc = 0, phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double cutoff = 0.06 + 0.4 * std::exp(-t / 0.05);
        low += (rng.Uniform(-1, 1) - low) * cutoff;
        lower += (low - lower) * cutoff;
        dc += (lower - dc) * 0.01;   // keeps the noise centred on zero
        phase += 2 * M_PI * (60.0 + 60.0 * std::exp(-t / 0.04)) / kRate;
        const double thump = 0.5 * std::sin(phase) * std::exp(-t / 0.08);
        out[i] = ((lower - dc) * 2.5 + thump) * std::exp(-t / 0.12) * Edges(i, n, 0.003, 0.06);
    }
    return out;
}

}  // namespace

void WriteSounds(const std::filesystem::path& outDir) {
    WriteWav(outDir / kShotSound, kRate, ToPcm(Shot(), kShotPeak));
    WriteWav(outDir / kBombSound, kRate, ToPcm(Bomb(), kBombPeak));
}

}  // namespace assets
