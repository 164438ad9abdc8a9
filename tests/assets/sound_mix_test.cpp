// The two generated sound effects with the stage tune, through the engine's own mixer and
// played as the game plays them: each effect has one copy that every call restarts, the
// weapons call the shot every 4th frame, explosions call the bomb. The effects stay under
// the tune, the mix never reaches full scale, and each effect starts and ends without a click.
#include "tests/engine/draw_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "assets/asset_table.h"
#include "platform/headless/audio_control.h"
#include "platform/mci.h"

using namespace drawtest;

namespace {

constexpr int kFrame = hl::kAudioRate / 60;   // output frames of one 60 fps game frame
constexpr int kWindowSeconds = 10;
constexpr int kSeconds = 20;                   // eleven 10 s windows, a second apart
constexpr int kFullScale = 32767;

// Which game frames call the two effects: the shot on frames whose number modulo 4 is
// below shotsPerFour, the bomb on every bombEvery-th frame (0: never).
struct Firing {
    const char* name;
    int shotsPerFour;
    int bombEvery;
};

// Shot weapons in step: one call every 4 frames. Three shot weapons a frame apart: calls on
// three frames of every four. Enemies exploding under that fire: a bomb ten times a second.
// A boss blowing up: a bomb on every frame.
constexpr Firing kInStep{"weapons in step", 1, 0};
constexpr Firing kInTurn{"three weapons a frame apart", 3, 0};
constexpr Firing kInTurnWithKills{"three weapons a frame apart, enemies exploding", 3, 6};
constexpr Firing kBossExploding{"three weapons a frame apart, a boss exploding", 3, 1};

// What one run played: per second the sum of squares of both channels, and the peak.
struct Rendered {
    std::vector<double> squares;   // one entry a second
    int peak = 0;
    size_t samples = 0;            // per second
};

double Rms(const Rendered& r, int from, int seconds) {
    double sum = 0;
    for (int s = from; s < from + seconds; ++s) sum += r.squares[s];
    return std::sqrt(sum / (static_cast<double>(r.samples) * seconds)) / 32768.0;
}

// The samples of a generated wave (16-bit mono, as the generator writes them) and its rate.
std::vector<int> WaveSamples(const char* path, int& rate) {
    uint8_t* format = nullptr;
    uint8_t* data = nullptr;
    uint32_t formatSize = 0, dataSize = 0;
    std::vector<int> samples;
    rate = 0;
    if (engSound::ReadWave(path, &format, &formatSize, &data, &dataSize) != 0) return samples;
    rate = format[4] | format[5] << 8 | format[6] << 16;
    for (uint32_t i = 0; i + 1 < dataSize; i += 2) samples.push_back(static_cast<int16_t>(data[i] | data[i + 1] << 8));
    engSound::FreeWave(&format, &data);
    return samples;
}

int Peak(const std::vector<int>& samples) {
    int peak = 0;
    for (int v : samples) peak = std::max(peak, std::abs(v));
    return peak;
}

class SoundMix : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SetUpScreen(), 1);
        shot = engSound::LoadObject(assets::kShotSound, 1);
        bomb = engSound::LoadObject(assets::kBombSound, 1);
        ASSERT_GE(shot, 0);
        ASSERT_GE(bomb, 0);
    }
    void TearDown() override {
        engSound::StopMidi();
        ShutDownScreen();
    }

    // Plays kSeconds of game frames from the start of the stage tune (or without it),
    // calling the effects as the firing says (or not at all).
    Rendered Render(bool tune, const Firing* firing) {
        engSound::StopMidi();
        hl::RenderAudio(hl::kAudioRate);   // lets what played before die away
        if (tune) engSound::PlayMidi(assets::kStageTune, 1);
        Rendered r;
        r.samples = static_cast<size_t>(kFrame) * 2 * 60;
        for (int second = 0; second < kSeconds; ++second) {
            double sum = 0;
            for (int f = 0; f < 60; ++f) {
                const int frame = second * 60 + f;
                if (firing && frame % 4 < firing->shotsPerFour) engSound::Play(shot, -1);
                if (firing && firing->bombEvery && frame % firing->bombEvery == 0) engSound::Play(bomb, -1);
                for (int16_t s : hl::RenderAudio(kFrame)) {
                    sum += static_cast<double>(s) * s;
                    r.peak = std::max(r.peak, std::abs(static_cast<int>(s)));
                }
            }
            r.squares.push_back(sum);
        }
        return r;
    }

    // The tune alone, rendered once for every test of the program.
    const Rendered& TuneAlone() {
        static const Rendered tune = Render(true, nullptr);
        return tune;
    }

    int shot = -1;
    int bomb = -1;
};

// Every 10 s window while firing: the effects alone are quieter than the tune, and the
// mix is at most twice the tune's RMS, so the tune stays in front.
TEST_F(SoundMix, FiringStaysUnderTheStageTune) {
    const Rendered& tune = TuneAlone();
    for (const Firing& firing : {kInStep, kInTurn, kInTurnWithKills}) {
        SCOPED_TRACE(firing.name);
        const Rendered effects = Render(false, &firing);
        const Rendered mix = Render(true, &firing);
        for (int from = 0; from + kWindowSeconds <= kSeconds; ++from) {
            SCOPED_TRACE(from);
            const double tuneRms = Rms(tune, from, kWindowSeconds);
            ASSERT_GT(tuneRms, 0.01) << "the tune plays";
            EXPECT_LT(Rms(effects, from, kWindowSeconds), tuneRms);
            EXPECT_LE(Rms(mix, from, kWindowSeconds), 2.0 * tuneRms);
        }
        EXPECT_LT(mix.peak, kFullScale);
    }
}

// Yet each is heard: the shots of steady fire, and explosions five times a second (the
// first fifth of a second of each), each at least a quarter of the tune's RMS (-12 dB).
TEST_F(SoundMix, EachEffectIsHeardOverTheTune) {
    const Rendered& tune = TuneAlone();
    for (const Firing& firing : {kInStep, Firing{"explosions five times a second", 0, 12}}) {
        SCOPED_TRACE(firing.name);
        const Rendered effect = Render(false, &firing);
        EXPECT_GT(Rms(effect, 0, kSeconds), 0.25 * Rms(tune, 0, kSeconds));
    }
}

// A boss blowing up restarts the bomb every frame while the weapons fire: no sample of the
// mix reaches full scale.
TEST_F(SoundMix, ABossExplodingUnderFireDoesNotClip) {
    const Rendered mix = Render(true, &kBossExploding);
    EXPECT_LT(mix.peak, kFullScale);
    EXPECT_GT(mix.peak, TuneAlone().peak) << "the effects are in the mix";
}

// Each effect plays as one copy at full volume, so the mix can never be louder than the
// tune's loudest sample and both effects' loudest samples together.
TEST_F(SoundMix, TheLoudestTuneSampleAndBothEffectsPeaksStayBelowFullScale) {
    engSound::PlayMidi(assets::kStageTune, 0);
    int tunePeak = 0;
    char mode[32] = "";
    for (int second = 0; second < 90 && std::strncmp(mode, "st", 2) != 0; ++second) {
        for (int16_t s : hl::RenderAudio(hl::kAudioRate)) tunePeak = std::max(tunePeak, std::abs(static_cast<int>(s)));
        plat::mciSendString("status midi mode", mode, sizeof mode, nullptr);
    }
    ASSERT_STREQ(mode, "stopped") << "the whole tune was rendered";
    int effectPeaks = 0;
    for (const char* path : {assets::kShotSound, assets::kBombSound}) {
        int rate = 0;
        const std::vector<int> samples = WaveSamples(path, rate);
        ASSERT_FALSE(samples.empty()) << path;
        effectPeaks += Peak(samples);
    }
    EXPECT_LT(tunePeak + effectPeaks, kFullScale) << "tune " << tunePeak << ", effects " << effectPeaks;
}

// Both ends fade: over the first and the last millisecond every sample stays under a
// straight ramp from silence to the wave's peak, so neither the start nor the end clicks.
TEST(GeneratedSounds, StartAndEndWithoutAClick) {
    for (const char* path : {assets::kShotSound, assets::kBombSound}) {
        SCOPED_TRACE(path);
        int rate = 0;
        const std::vector<int> s = WaveSamples(path, rate);
        const int ramp = rate / 1000;   // 1 ms
        ASSERT_GT(ramp, 0);
        ASSERT_GT(s.size(), 50u * ramp);
        const int peak = Peak(s);
        ASSERT_GT(peak, 0);
        for (int i = 0; i < ramp; ++i) {
            const double limit = static_cast<double>(peak) * i / ramp + 1.0;
            EXPECT_LE(std::abs(s[i]), limit) << "sample " << i << " of " << peak;
            EXPECT_LE(std::abs(s[s.size() - 1 - i]), limit) << "sample " << i << " from the end, of " << peak;
        }
    }
}

}  // namespace
