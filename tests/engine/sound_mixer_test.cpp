// The mixer: what a playing buffer puts on the left and right channels of the audio output.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/dsound.h"
#include "platform/headless/audio_control.h"
#include "platform/headless/control.h"
#include "tests/engine/sound_fixture.h"

namespace hl = plat::headless;
using namespace sound_test;

namespace {

// Each test gets the main window, a device object at priority level, and the list `made`.
// `TearDown` releases every buffer in that list, so buffers a test creates directly must be added
// to it by hand.
class Mixer : public ::testing::Test {
protected:
    void SetUp() override {
        OpenMainWindow();
        // The device must exist before its cooperative level is set. `OpenMainWindow` has to run
        // first because it is what gives `gHwnd` its window.
        ASSERT_EQ(plat::DirectSoundCreate(&ds), plat::DsResult::Ok);
        ASSERT_EQ(ds->SetCooperativeLevel(gHwnd, plat::CoopLevel::Priority), plat::DsResult::Ok);
    }
    void TearDown() override {
        // Buffers are released before the device object they came from.
        for (plat::SoundBuffer* b : made) b->Release();
        ds->Release();
    }

    // A buffer holding the samples given (16-bit), or 8-bit bytes when bits is 8.
    plat::SoundBuffer* Make(const std::vector<uint8_t>& samples, uint16_t channels, uint32_t rate, uint16_t bits = 16) {
        // For PCM (tag 1), `FormatRecord` writes only the 16 base bytes. The two zero bytes add an
        // extra size of zero, making an 18-byte record. A 17-byte size is refused in
        // `OutOfRangeValuesAreRefused`.
        const std::vector<uint8_t> record = Joined(FormatRecord(1, channels, rate, bits), {0, 0});
        plat::SoundBufferDesc desc;
        // The `Set` calls in these tests need the frequency, pan and volume controls. A buffer
        // made without these flags answers `ControlUnavailable`.
        desc.flags = plat::dsbcaps::CtrlFrequency | plat::dsbcaps::CtrlPan | plat::dsbcaps::CtrlVolume |
                     plat::dsbcaps::Static;
        // The buffer holds exactly the samples given, so a buffer played once ends right after
        // them. For example, `Constant(4410, …)` makes 8820 bytes.
        desc.bufferBytes = static_cast<uint32_t>(samples.size());
        desc.format = record.data();
        desc.formatSize = record.size();
        plat::SoundBuffer* b = nullptr;
        EXPECT_EQ(ds->CreateSoundBuffer(desc, &b), plat::DsResult::Ok);
        // A refused creation is recorded by the `EXPECT` above. No buffer is added to `made`.
        if (!b) return nullptr;
        void* p1 = nullptr;
        uint32_t n1 = 0;
        // Locking the whole buffer from offset 0 gives a single region, so the second pointer and
        // count are not asked for. All `n1` bytes are filled from `samples`.
        EXPECT_EQ(b->Lock(0, desc.bufferBytes, &p1, &n1, nullptr, nullptr), plat::DsResult::Ok);
        std::memcpy(p1, samples.data(), n1);
        EXPECT_EQ(b->Unlock(p1, n1, nullptr, 0), plat::DsResult::Ok);
        made.push_back(b);
        return b;
    }
    plat::SoundBuffer* Constant(int frames, int16_t value, uint32_t rate = 44100) {
        return Make(Samples16(std::vector<int16_t>(static_cast<size_t>(frames), value)), 1, rate);
    }
    // Reads only the `Playing` bit of the status. The `Looping` bit is checked separately where it
    // matters.
    static bool Playing(plat::SoundBuffer* b) {
        uint32_t status = 0;
        b->GetStatus(&status);
        return status & plat::dsbstatus::Playing;
    }

    plat::DirectSound* ds = nullptr;
    std::vector<plat::SoundBuffer*> made;
};

// Volume and pan in hundredths of a decibel: the gain of each side.
struct LevelCase {
    int volume;
    int pan;
    double left;    // gain of the left side
    double right;
};

class MixerLevels : public Mixer, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(MixerLevels, ReachTheSidesInProportion) {
    const LevelCase c = GetParam();
    // 20000 times a gain of at most 1 stays below the 16-bit limit, so clipping never masks a
    // level.
    constexpr int16_t kValue = 20000;
    // 4410 frames last 0.1 s at 44100 Hz, far longer than the 220 frames rendered, so the buffer
    // plays for the whole check.
    plat::SoundBuffer* b = Constant(4410, kValue);
    ASSERT_EQ(b->SetVolume(c.volume), plat::DsResult::Ok);
    ASSERT_EQ(b->SetPan(c.pan), plat::DsResult::Ok);
    ASSERT_EQ(b->Play(0), plat::DsResult::Ok);
    // The output is interleaved: even indices are the left side and odd indices the right side of
    // each frame.
    const std::vector<int16_t> out = hl::RenderAudio(220);   // 5 ms
    for (size_t i = 0; i < out.size(); i += 2) {
        // A tolerance of 1 allows for rounding. For example, volume -600 with pan 1000 expects the
        // left side at 20000 × 0.50119 × 0.31623 ≈ 3170 and the right at 20000 × 0.50119 ≈ 10024.
        ASSERT_NEAR(out[i], kValue * c.left, 1.0) << "frame " << i / 2;
        ASSERT_NEAR(out[i + 1], kValue * c.right, 1.0) << "frame " << i / 2;
    }
}

// Names each table case in test output by its volume and pan.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << "volume " << c.volume << " pan " << c.pan; }

// 20 dB is a tenth, 6 dB about a half.
INSTANTIATE_TEST_SUITE_P(Table, MixerLevels,
                         ::testing::Values(LevelCase{0, 0, 1.0, 1.0}, LevelCase{-2000, 0, 0.1, 0.1},
                                           LevelCase{0, 2000, 0.1, 1.0}, LevelCase{0, -2000, 1.0, 0.1},
                                           LevelCase{-600, 1000, 0.50119 * 0.31623, 0.50119},
                                           LevelCase{-600, -4000, 0.50119, 0.50119 * 0.01},
                                           LevelCase{0, 10000, 0.0, 1.0}, LevelCase{0, -10000, 1.0, 0.0},
                                           LevelCase{-10000, 0, 0.0, 0.0}));

// The interleaved frames are left 3000 and right -7000. A pan of -2000 cuts only the right side,
// so -7000 becomes -700 and the left side is untouched.
TEST_F(Mixer, StereoSamplesKeepTheirSides) {
    std::vector<int16_t> frames;
    for (int i = 0; i < 100; ++i) {
        frames.push_back(3000);
        frames.push_back(-7000);
    }
    plat::SoundBuffer* b = Make(Samples16(frames), 2, 44100);
    b->SetPan(-2000);   // the right side a tenth
    b->Play(0);
    const std::vector<int16_t> out = hl::RenderAudio(50);
    EXPECT_EQ(out[0], 3000);
    EXPECT_EQ(out[1], -700);
}

TEST_F(Mixer, EightBitSamplesAreCenteredOn128) {
    // 8-bit samples are unsigned. 0xC0 is 64 above 128, and scaling by 256 gives 16384. A mono
    // buffer sends it to both sides.
    plat::SoundBuffer* b = Make(std::vector<uint8_t>(100, 0xC0), 1, 44100, 8);
    b->Play(0);
    const std::vector<int16_t> out = hl::RenderAudio(10);
    EXPECT_EQ(out[0], (0xC0 - 128) * 256);
    EXPECT_EQ(out[1], (0xC0 - 128) * 256);
}

TEST_F(Mixer, FrequencyResamplesTheBuffer) {
    // 441 frames at 22050 Hz last 882 output frames; at 88200 Hz, 220.5.
    plat::SoundBuffer* slow = Constant(441, 100, 22050);
    plat::SoundBuffer* fast = Constant(441, 100);
    ASSERT_EQ(fast->SetFrequency(88200), plat::DsResult::Ok);
    slow->Play(0);
    fast->Play(0);
    // 220 output frames are still short of the fast buffer's 220.5, so it is still playing.
    hl::RenderAudio(220);
    EXPECT_TRUE(Playing(fast));
    // The 221st frame takes the fast buffer past its end.
    hl::RenderAudio(1);
    EXPECT_FALSE(Playing(fast));
    // Brings the total to 880 output frames, two short of the slow buffer's 882.
    hl::RenderAudio(880 - 221);
    EXPECT_TRUE(Playing(slow));
    hl::RenderAudio(2);
    EXPECT_FALSE(Playing(slow));
    // Back to the format's rate.
    ASSERT_EQ(fast->SetFrequency(plat::dsbvalue::FrequencyOriginal), plat::DsResult::Ok);
    uint32_t hertz = 0;
    // `FrequencyOriginal` restores the rate of the buffer's format, which is 44100 for `Constant`.
    fast->GetFrequency(&hertz);
    EXPECT_EQ(hertz, 44100u);
}

TEST_F(Mixer, InterpolatesBetweenSamples) {
    // Two frames 0 and 1000 at half the output rate: 0, 500, 1000, then the buffer ends.
    plat::SoundBuffer* b = Make(Samples16({0, 1000}), 1, 22050);
    b->Play(0);
    const std::vector<int16_t> out = hl::RenderAudio(5);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 500);
    EXPECT_EQ(out[4], 1000);
    // Index 8 is the left sample of output frame 4, after the buffer has ended, so it is silence.
    EXPECT_EQ(out[8], 0);
}

TEST_F(Mixer, LoopingBufferWrapsAndOnceStops) {
    plat::SoundBuffer* looping = Constant(100, 10);
    plat::SoundBuffer* once = Constant(100, 20);
    looping->Play(plat::dsbplay::Looping);
    once->Play(0);
    const std::vector<int16_t> out = hl::RenderAudio(250);
    // Frame 99 is the last frame of both buffers, so it sums to 10 + 20.
    EXPECT_EQ(out[2 * 99], 30);
    // At frame 100 the once-only buffer has ended and the looping buffer has wrapped back to its
    // start.
    EXPECT_EQ(out[2 * 100], 10);
    EXPECT_EQ(out[2 * 249], 10);
    EXPECT_TRUE(Playing(looping));
    uint32_t status = 0;
    looping->GetStatus(&status);
    EXPECT_TRUE(status & plat::dsbstatus::Looping);
    EXPECT_FALSE(Playing(once));
    // `at` starts at 1 so that a position never written would fail the check. The stopped buffer
    // reports position 0.
    uint32_t at = 1;
    once->GetCurrentPosition(&at);
    EXPECT_EQ(at, 0u);
}

TEST_F(Mixer, BuffersAddUpAndTheSumIsClipped) {
    Constant(100, 20000)->Play(0);
    Constant(100, 20000)->Play(0);
    Constant(100, -5000)->Play(0);
    // The sum is 35000 before clipping. If clipping were applied after each addition, 40000 would
    // clip to 32767 and then fall to 27767. The result of 32767 shows that only the total is
    // clipped.
    EXPECT_EQ(hl::RenderAudio(1)[0], 32767);
}

TEST_F(Mixer, StoppedOrLockedBufferIsNotHeard) {
    plat::SoundBuffer* b = Constant(1000, 500);
    b->Play(0);
    void* p1 = nullptr;
    uint32_t n1 = 0;
    // 2000 bytes is the whole buffer (1000 frames × 2 bytes). While it is locked, the playing
    // buffer is silent.
    ASSERT_EQ(b->Lock(0, 2000, &p1, &n1, nullptr, nullptr), plat::DsResult::Ok);
    EXPECT_EQ(hl::RenderAudio(1)[0], 0);
    b->Unlock(p1, n1, nullptr, 0);
    EXPECT_EQ(hl::RenderAudio(1)[0], 500);
    b->Stop();
    EXPECT_EQ(hl::RenderAudio(1)[0], 0);
}

TEST_F(Mixer, LockWrapsRoundTheBufferEnd) {
    plat::SoundBuffer* b = Constant(100, 0);
    void* p1 = nullptr;
    void* p2 = nullptr;
    uint32_t n1 = 0, n2 = 0;
    // The buffer is 200 bytes. Locking 100 bytes from offset 150 gives 50 bytes to the end and 50
    // from the start.
    ASSERT_EQ(b->Lock(150, 100, &p1, &n1, &p2, &n2), plat::DsResult::Ok);
    EXPECT_EQ(n1, 50u);
    EXPECT_EQ(n2, 50u);
    EXPECT_EQ(b->Lock(0, 2, &p1, &n1, nullptr, nullptr), plat::DsResult::InvalidCall);   // already locked
    EXPECT_EQ(b->Unlock(p1, n1, p2, n2), plat::DsResult::Ok);
    // 201 bytes is more than the whole buffer.
    EXPECT_EQ(b->Lock(0, 201, &p1, &n1, &p2, &n2), plat::DsResult::InvalidParam);
}

// The calls refuse what is out of range and what the buffer was not made for.
TEST_F(Mixer, OutOfRangeValuesAreRefused) {
    // A 20-byte buffer, so position 20 lies just past its last byte.
    plat::SoundBuffer* b = Constant(10, 0);
    // Each value is just past a limit: volume above 0 or below -10000, pan above 10000, frequency
    // below 100 or above 200000.
    EXPECT_EQ(b->SetVolume(1), plat::DsResult::InvalidParam);
    EXPECT_EQ(b->SetVolume(-10001), plat::DsResult::InvalidParam);
    EXPECT_EQ(b->SetPan(10001), plat::DsResult::InvalidParam);
    EXPECT_EQ(b->SetFrequency(99), plat::DsResult::InvalidParam);
    EXPECT_EQ(b->SetFrequency(200001), plat::DsResult::InvalidParam);
    EXPECT_EQ(b->SetCurrentPosition(20), plat::DsResult::InvalidParam);
    const std::vector<uint8_t> format = Joined(FormatRecord(1, 1, 44100, 16), {0, 0});
    // This desc is made without control flags, so its buffer refuses `SetVolume`.
    plat::SoundBufferDesc desc;
    desc.bufferBytes = 64;
    desc.format = format.data();
    desc.formatSize = format.size();
    plat::SoundBuffer* plain = nullptr;
    ASSERT_EQ(ds->CreateSoundBuffer(desc, &plain), plat::DsResult::Ok);
    // Added to `made` so that `TearDown` releases it.
    made.push_back(plain);
    EXPECT_EQ(plain->SetVolume(-100), plat::DsResult::ControlUnavailable);
    // Sizes and formats the mixer cannot take.
    plat::SoundBuffer* none = nullptr;
    // A 2-byte buffer is refused.
    desc.bufferBytes = 2;
    EXPECT_EQ(ds->CreateSoundBuffer(desc, &none), plat::DsResult::InvalidParam);
    desc.bufferBytes = 64;
    // 17 is shorter than the 18-byte record.
    desc.formatSize = 17;
    EXPECT_EQ(ds->CreateSoundBuffer(desc, &none), plat::DsResult::InvalidParam);
    // A well-formed PCM record, but 24-bit samples are a format the mixer refuses.
    const std::vector<uint8_t> pcm24 = Joined(FormatRecord(1, 1, 44100, 24), {0, 0});
    desc.format = pcm24.data();
    desc.formatSize = pcm24.size();
    EXPECT_EQ(ds->CreateSoundBuffer(desc, &none), plat::DsResult::BadFormat);
    // A desc size of 20 is refused even though the format is valid.
    desc.size = 20;
    EXPECT_EQ(ds->CreateSoundBuffer(desc, &none), plat::DsResult::InvalidParam);
    // No refused creation ever writes a buffer.
    EXPECT_EQ(none, nullptr);
}

// Has no fixture: the device is switched off before any window or device object exists.
TEST(MixerDevice, WithoutAudioDeviceNothingIsCreated) {
    hl::SetAudioDevice(false);
    // A non-null marker shows that the failed call itself writes nullptr.
    plat::DirectSound* ds = reinterpret_cast<plat::DirectSound*>(1);
    EXPECT_EQ(plat::DirectSoundCreate(&ds), plat::DsResult::NoDriver);
    EXPECT_EQ(ds, nullptr);
}

}  // namespace
