// Sound slots: set-up, loading with its error rows, plays in turn, the resets and the release.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/sound.h"
#include "platform/headless/audio_control.h"
#include "platform/headless/control.h"
#include "platform/resource.h"
#include "tests/engine/sound_fixture.h"

namespace hl = plat::headless;
using namespace sound_test;

namespace {

// The caption checked on every error box.
constexpr const char* kCaption = "エラー発生";

// Each test gets the main window, a ready sound system with empty slots and a cleared call log. It
// also gets SHOT.WAV: 4410 mono 16-bit frames of value 1000 at 44100 Hz, which is 8820 bytes,
// named relative to the program's directory.
class SoundSlots : public ::testing::Test {
protected:
    void SetUp() override {
        OpenMainWindow();
        ASSERT_EQ(engSound::Init(), 1);
        engSound::ResetSlots();
        hl::ClearCalls();
        shot = folder.Write("SHOT.WAV", ConstantWave(4410, 1000));
    }

    // The boxes' texts; every box has the engine's caption.
    static std::vector<std::string> Boxes() {
        for (const auto& b : hl::MessageBoxes()) EXPECT_EQ(b.caption, kCaption);
        return BoxTexts();
    }

    // Positions are in bytes: two per frame for these mono 16-bit copies.
    static uint32_t Position(plat::SoundBuffer* b) {
        uint32_t at = 0;
        EXPECT_EQ(b->GetCurrentPosition(&at), plat::DsResult::Ok);
        return at;
    }
    static bool Playing(plat::SoundBuffer* b) {
        uint32_t status = 0;
        EXPECT_EQ(b->GetStatus(&status), plat::DsResult::Ok);
        return status & plat::dsbstatus::Playing;
    }

    TempFolder folder;
    std::string shot;
};

// Mix counts: the table's refusals and the copies made.
struct MixCase {
    int mixCount;
    // The result is the slot index, or -1 when the load is refused.
    int result;        // slot or -1
    int copies;        // copies made
    // `sweepState` is -1 or 0 in the table below, depending on the sign and size of the mix count.
    int sweepState;
};

void PrintTo(const MixCase& c, std::ostream* os) { *os << "mix count " << c.mixCount; }

class SoundMixCount : public SoundSlots, public ::testing::WithParamInterface<MixCase> {};

TEST_P(SoundMixCount, RefusesOrMakesCopies) {
    const MixCase c = GetParam();
    EXPECT_EQ(engSound::LoadObject(shot.c_str(), c.mixCount), c.result);
    const SoundSlot& s = gSoundSlots[0];
    if (c.result < 0) {
        EXPECT_EQ(Boxes(), std::vector<std::string>{"engSound::LoadObject : ミックス数が多過ぎます"});
        EXPECT_EQ(s.used, 0);
        EXPECT_EQ(s.copyCount, 1);   // nothing changed
        return;
    }
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(s.used, 1);
    EXPECT_EQ(s.copyCount, c.copies);
    EXPECT_EQ(s.sweepState, c.sweepState);
    EXPECT_STREQ(s.name, shot.c_str());
    // Exactly the first `c.copies` copies exist. Each one starts at the wave's 44100 Hz, volume 0
    // and pan 0.
    for (int i = 0; i < SOUND_COPIES; ++i) {
        EXPECT_EQ(s.buffers[i] != nullptr, i < c.copies) << "copy " << i;
        if (i < c.copies) {
            EXPECT_EQ(s.frequency[i], 44100);
            EXPECT_EQ(s.volume[i], 0);
            EXPECT_EQ(s.pan[i], 0);
        }
    }
    // With no copies, `baseFrequency` is not checked.
    if (c.copies > 0) {
        EXPECT_EQ(s.baseFrequency, 44100);
    }
}

// Test names from a copy argument: 3, Minus3, ...
std::string ArgumentName(int value) {
    // Negation goes through `long long` so that `INT_MIN`'s magnitude fits. That case gives
    // "Minus2147483648".
    return (value < 0 ? "Minus" : "") + std::to_string(value < 0 ? -static_cast<long long>(value) : value);
}

// Magnitudes above 10, including `INT_MIN`, are refused with a box. Otherwise a slot gets as many
// copies as the magnitude, and a count of 0 still takes a slot with no copies. `sweepState` is 0
// only for positive counts of 2 or more, and -1 otherwise.
INSTANTIATE_TEST_SUITE_P(Table, SoundMixCount,
                         ::testing::Values(MixCase{11, -1, 0, -1}, MixCase{-11, -1, 0, -1}, MixCase{INT_MIN, -1, 0, -1},
                                           MixCase{-3, 0, 3, -1}, MixCase{3, 0, 3, 0}, MixCase{10, 0, 10, 0},
                                           MixCase{-10, 0, 10, -1}, MixCase{1, 0, 1, -1}, MixCase{2, 0, 2, 0},
                                           MixCase{0, 0, 0, -1}),
                         [](const auto& info) { return "Mix" + ArgumentName(info.param.mixCount); });

TEST_F(SoundSlots, SeventyLoadsFitAndTheSeventyFirstIsRefused) {
    // Loading the same file again takes the next slot each time, never an earlier one with the
    // same name.
    for (int i = 0; i < SOUND_SLOTS; ++i) ASSERT_EQ(engSound::LoadObject(shot.c_str(), 1), i);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(engSound::LoadObject(shot.c_str(), 1), -1);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"engSound::LoadObject : オブジェクト数が多過ぎます"});
}

TEST_F(SoundSlots, ThreeCopiesPlayInTurn) {
    // Per the table above, a mix count of -3 makes three copies.
    const int slot = engSound::LoadObject(shot.c_str(), -3);
    ASSERT_EQ(slot, 0);
    plat::SoundBuffer* const* copy = gSoundSlots[slot].buffers;
    const int expectedCopy[] = {0, 1, 2, 0};
    const int expectedResult[] = {1, 2, 3, 1};
    for (int play = 0; play < 4; ++play) {
        // With copy -1, `Play` takes copies in turn and returns the copy index plus one: 1, 2, 3,
        // then 1 again.
        EXPECT_EQ(engSound::Play(slot, -1), expectedResult[play]);
        // The copy just played starts from its beginning; the others that play went on.
        for (int c = 0; c < 3; ++c) {
            // Copy c first starts at play c. At play 3, copy 0 is restarted rather than newly
            // started.
            const bool started = play >= c || c == 0;
            EXPECT_EQ(Playing(copy[c]), started) << "play " << play << " copy " << c;
            if (c == expectedCopy[play]) {
                EXPECT_EQ(Position(copy[c]), 0u) << "play " << play;
            } else if (started) {
                EXPECT_GT(Position(copy[c]), 0u) << "play " << play << " copy " << c;
            }
        }
        // 441 frames advance every playing copy by 882 bytes, so copies played earlier are past
        // position 0.
        hl::RenderAudio(441);
    }
    // After four plays of three copies, the turn has come back to copy 1.
    EXPECT_EQ(gSoundSlots[slot].nextCopy, 1);
}

TEST_F(SoundSlots, SecondPlayOfOneCopyRestartsIt) {
    const int slot = engSound::LoadObject(shot.c_str(), 1);
    plat::SoundBuffer* b = gSoundSlots[slot].buffers[0];
    EXPECT_EQ(engSound::Play(slot, -1), 1);
    hl::RenderAudio(2000);
    // 2000 frames are 4000 bytes of mono 16-bit samples.
    EXPECT_EQ(Position(b), 2000u * 2);
    EXPECT_EQ(engSound::Play(slot, -1), 1);
    EXPECT_TRUE(Playing(b));
    EXPECT_EQ(Position(b), 0u);
    // Played to its end, a copy stops by itself.
    hl::RenderAudio(4410);
    EXPECT_FALSE(Playing(b));
}

TEST_F(SoundSlots, PlayOfOneCopyNumberReturnsThePlaysResult) {
    const int slot = engSound::LoadObject(shot.c_str(), 2);
    // Given a copy number, `Play` returns the buffer's own result rather than a copy number.
    EXPECT_EQ(engSound::Play(slot, 1), static_cast<int>(plat::DsResult::Ok));
    EXPECT_TRUE(Playing(gSoundSlots[slot].buffers[1]));
    EXPECT_FALSE(Playing(gSoundSlots[slot].buffers[0]));
    // Playing a named copy does not move the turn.
    EXPECT_EQ(gSoundSlots[slot].nextCopy, 0);
    // Makes the next `Play` fail, and that failure code comes back to the caller.
    hl::FailCall("Play");
    EXPECT_EQ(engSound::Play(slot, 0), static_cast<int>(plat::DsResult::Generic));
}

TEST_F(SoundSlots, NothingToPlayIsNoFault) {
    const int none = engSound::LoadObject(shot.c_str(), 0);
    const int one = engSound::LoadObject(shot.c_str(), 1);
    // Slot numbers outside 0 to `SOUND_SLOTS` - 1, a slot with no copies, and copies not made or
    // beyond range all return 0 and start nothing.
    EXPECT_EQ(engSound::Play(-1, -1), 0);
    EXPECT_EQ(engSound::Play(SOUND_SLOTS, -1), 0);
    EXPECT_EQ(engSound::Play(none, -1), 0);
    EXPECT_EQ(engSound::Play(one, 1), 0);      // a copy never made
    EXPECT_EQ(engSound::Play(one, 15), 0);     // beyond the ten copies
    EXPECT_FALSE(Playing(gSoundSlots[one].buffers[0]));
}

// Tag 0x11 is not PCM, so `FormatRecord` appends the extra size and the four extra bytes. These
// must reach the buffer's format unchanged.
TEST_F(SoundSlots, NonPcmWaveKeepsItsExtraFormatBytes) {
    const std::vector<uint8_t> extra = {0xF9, 0x01, 0x5A, 0xA5};
    const std::string name = folder.Write(
        "ADPCM.WAV", RiffWave({Chunk("fmt ", FormatRecord(0x11, 1, 22050, 4, extra)), Chunk("data", std::vector<uint8_t>(256, 7))}));
    const int slot = engSound::LoadObject(name.c_str(), 1);
    ASSERT_EQ(slot, 0);
    uint8_t format[64];
    size_t size = 0;
    ASSERT_EQ(gSoundSlots[slot].buffers[0]->GetFormat(format, sizeof format, &size), plat::DsResult::Ok);
    // The size is the fixed header plus the extra bytes. Bytes 16–17 hold the extra size and the
    // extra bytes follow from byte 18.
    ASSERT_EQ(size, plat::kWaveFormatHeaderSize + extra.size());
    EXPECT_EQ(format[0] | (format[1] << 8), 0x11);
    EXPECT_EQ(format[16] | (format[17] << 8), static_cast<int>(extra.size()));
    EXPECT_EQ(std::vector<uint8_t>(format + 18, format + size), extra);
    EXPECT_EQ(gSoundSlots[slot].baseFrequency, 22050);
}

TEST_F(SoundSlots, WithoutAudioDeviceEverythingIsSilentAndQuiet) {
    // Everything is released first so that `Init` meets the switched-off device.
    engSound::ReleaseAll();
    hl::SetAudioDevice(false);
    EXPECT_EQ(engSound::Init(), 0);
    EXPECT_EQ(gSoundReady, 0);
    // Even a refused mix count of 11 and a missing file fail silently: no boxes and no beeps.
    for (int mix : {1, 11}) EXPECT_EQ(engSound::LoadObject(shot.c_str(), mix), -1);
    EXPECT_EQ(engSound::LoadObject("MISSING.WAV", 1), -1);
    EXPECT_EQ(engSound::Play(0, -1), 0);
    EXPECT_EQ(engSound::ResetStream(0), 0);
    EXPECT_TRUE(hl::MessageBoxes().empty());
    EXPECT_EQ(hl::Beeps(), 0);
}

TEST_F(SoundSlots, MissingWaveLeavesTheSlotFree) {
    // A missing file leaves slot 0 free, so the next load takes it.
    EXPECT_EQ(engSound::LoadObject("SOUND/NOSUCH.WAV", 1), -1);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"engSound::LoadObject : WAVEリソースが見つかりません"});
    EXPECT_EQ(gSoundSlots[0].used, 0);
    EXPECT_EQ(engSound::LoadObject(shot.c_str(), 1), 0);
}

TEST_F(SoundSlots, PathThatDoesNotFitIsAFailedLoad) {
    const std::string name(300, 'A');
    // A 300-character name gets the same box as a missing file, not the box for a name that is too
    // long.
    EXPECT_EQ(engSound::LoadObject(name.c_str(), 1), -1);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"engSound::LoadObject : WAVEリソースが見つかりません"});
}

TEST_F(SoundSlots, FailedBufferLeavesTheSlotFreeWithTheCopiesMade) {
    // The first two creations succeed and the third fails.
    hl::FailSoundCallAfter("CreateSoundBuffer", 2);   // the third copy is refused
    EXPECT_EQ(engSound::LoadObject(shot.c_str(), 3), -1);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"engSound::LoadObject : サウンドバッファが生成できません"});
    const SoundSlot& s = gSoundSlots[0];
    // The slot is not marked used, but the two copies already made stay in it.
    EXPECT_EQ(s.used, 0);
    EXPECT_NE(s.buffers[0], nullptr);
    EXPECT_NE(s.buffers[1], nullptr);
    EXPECT_EQ(s.buffers[2], nullptr);
    // The free slot is taken by the next load, whose copies take the places of those left.
    EXPECT_EQ(engSound::LoadObject(shot.c_str(), 3), 0);
    // The new load fills all three copies of the reused slot.
    for (int i = 0; i < 3; ++i) EXPECT_NE(s.buffers[i], nullptr);
    EXPECT_EQ(engSound::Play(0, -1), 1);
    EXPECT_TRUE(Playing(s.buffers[0]));
}

TEST_F(SoundSlots, NameOfThirtyOneCharactersIsRefusedLast) {
    // The file name is 16 letters plus ".WAV", which is 20 characters. The folder prefix adds 10,
    // making 30. `longer` is 31.
    const std::string file = std::string(30 - 10 - 4, 'A') + ".WAV";   // with the folder "sndXXXXXX/": 30 characters
    const std::string thirty = folder.Write(file, ConstantWave(100, 1));
    ASSERT_EQ(thirty.size(), 30u);
    const std::string longer = folder.Write("A" + file, ConstantWave(100, 1));
    EXPECT_EQ(engSound::LoadObject(thirty.c_str(), 1), 0);
    EXPECT_STREQ(gSoundSlots[0].name, thirty.c_str());
    // The 31-character name fails only after the slot was filled. The load returns -1 with its
    // box, but slot 1 stays used and playable with an empty name.
    EXPECT_EQ(engSound::LoadObject(longer.c_str(), 1), -1);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"engSound::LoadObject : ファイル名またはリソース名が長すぎます"});
    // Used and complete, but unnamed; the next load takes the next slot.
    EXPECT_EQ(gSoundSlots[1].used, 1);
    EXPECT_NE(gSoundSlots[1].buffers[0], nullptr);
    EXPECT_STREQ(gSoundSlots[1].name, "");
    EXPECT_EQ(engSound::Play(1, -1), 1);
    // The half-made slot 1 stays taken, so the next load goes to slot 2.
    EXPECT_EQ(engSound::LoadObject(shot.c_str(), 1), 2);
}

TEST_F(SoundSlots, WaveResourceIsTheFallBack) {
    std::vector<uint8_t> canonical = ConstantWave(50, 1234, 2, 22050);
    // These names are not in the test folder, so the loader falls back to resources. A resource of
    // type "WAVE" and one of type `RcData` both load.
    hl::AddResource("SOUND/RES.WAV", "WAVE", canonical);
    hl::AddResource("SOUND/RAW.WAV", plat::rt::RcData, canonical);
    std::vector<uint8_t> cut = canonical;
    cut.resize(cut.size() - 2);   // its data size says more than it holds
    hl::AddResource("SOUND/CUT.WAV", "WAVE", cut);
    EXPECT_EQ(engSound::LoadObject("SOUND/RES.WAV", 1), 0);
    EXPECT_EQ(engSound::LoadObject("SOUND/RAW.WAV", 1), 1);
    EXPECT_EQ(engSound::LoadObject("SOUND/CUT.WAV", 1), -1);
    // Only the cut resource produced a box, and it is the same box as a missing file.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"engSound::LoadObject : WAVEリソースが見つかりません"});
    EXPECT_EQ(gSoundSlots[0].baseFrequency, 22050);
    // The samples arrived: the copy plays 1234 on both sides.
    engSound::Play(1, -1);
    const std::vector<int16_t> out = hl::RenderAudio(10);
    EXPECT_EQ(out[0], 1234);
    EXPECT_EQ(out[1], 1234);
}

// The buffers and the slot's arrays are set alike so that the reset's effect shows in both.
TEST_F(SoundSlots, PlayWithMinusTwoResetsEveryCopyOfAMixedSlot) {
    const int mixed = engSound::LoadObject(shot.c_str(), 2);
    const int single = engSound::LoadObject(shot.c_str(), 1);
    for (int slot : {mixed, single}) {
        SoundSlot& s = gSoundSlots[slot];
        for (int c = 0; c < s.copyCount; ++c) {
            s.buffers[c]->SetVolume(-500);
            s.buffers[c]->SetPan(300);
            s.buffers[c]->SetFrequency(8000);
            s.volume[c] = -500;
            s.pan[c] = 300;
            s.frequency[c] = 8000;
        }
        // A copy argument of -2 resets volume, pan and frequency on every copy of a slot with two
        // or more copies, and sets its `sweepState` to 1.
        engSound::Play(slot, -2);
    }
    for (int c = 0; c < 2; ++c) {
        // The starting values of 1 make sure a `Get` that wrote nothing would fail.
        int volume = 1, pan = 1;
        uint32_t hertz = 0;
        plat::SoundBuffer* b = gSoundSlots[mixed].buffers[c];
        b->GetVolume(&volume);
        b->GetPan(&pan);
        b->GetFrequency(&hertz);
        EXPECT_EQ(volume, 0);
        EXPECT_EQ(pan, 0);
        EXPECT_EQ(hertz, 44100u);
        EXPECT_EQ(gSoundSlots[mixed].volume[c], 0);
        EXPECT_EQ(gSoundSlots[mixed].frequency[c], 44100);
    }
    EXPECT_EQ(gSoundSlots[mixed].sweepState, 1);
    // A one-copy slot is not a mixed slot: its copy keeps its settings.
    int volume = 0;
    gSoundSlots[single].buffers[0]->GetVolume(&volume);
    EXPECT_EQ(volume, -500);
    EXPECT_EQ(gSoundSlots[single].sweepState, -1);
}

// The resets reach one copy, the copy that plays next, or every copy.
struct ResetCase {
    // The copy argument passed to each reset.
    int copy;
    // The copy indices expected to be reset.
    std::vector<int> reached;
};
void PrintTo(const ResetCase& c, std::ostream* os) { *os << "copy " << c.copy; }

class SoundReset : public SoundSlots, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(SoundReset, ReachesTheCopiesNamed) {
    const int slot = engSound::LoadObject(shot.c_str(), 3);
    SoundSlot& s = gSoundSlots[slot];
    // After one play of three copies, copy 1 is next in turn.
    engSound::Play(slot, -1);   // copy 1 plays next
    for (int c = 0; c < 3; ++c) {
        s.buffers[c]->SetPan(700);
        s.buffers[c]->SetVolume(-700);
        s.buffers[c]->SetFrequency(7000);
        s.pan[c] = 700;
        s.volume[c] = -700;
        s.frequency[c] = 7000;
    }
    engSound::ResetPan(slot, GetParam().copy);
    engSound::ResetVolume(slot, GetParam().copy);
    engSound::ResetFrequency(slot, GetParam().copy);
    for (int c = 0; c < 3; ++c) {
        const bool reached =
            std::find(GetParam().reached.begin(), GetParam().reached.end(), c) != GetParam().reached.end();
        int pan = 0, volume = 0;
        uint32_t hertz = 0;
        s.buffers[c]->GetPan(&pan);
        s.buffers[c]->GetVolume(&volume);
        s.buffers[c]->GetFrequency(&hertz);
        EXPECT_EQ(pan, reached ? 0 : 700) << "copy " << c;
        // The slot's arrays must agree with the buffer after each reset.
        EXPECT_EQ(s.pan[c], pan);
        EXPECT_EQ(volume, reached ? 0 : -700);
        EXPECT_EQ(s.volume[c], volume);
        EXPECT_EQ(hertz, reached ? 44100u : 7000u);
        EXPECT_EQ(s.frequency[c], static_cast<int>(hertz));
    }
}

// Copy 2 reaches only copy 2, and -2 reaches the copy next in turn. Both -1 and -5 reach every
// copy, and 12, which is beyond the copies, reaches none.
INSTANTIATE_TEST_SUITE_P(Table, SoundReset,
                         ::testing::Values(ResetCase{2, {2}}, ResetCase{-2, {1}}, ResetCase{-1, {0, 1, 2}},
                                           ResetCase{-5, {0, 1, 2}}, ResetCase{12, {}}),
                         [](const auto& info) { return "Copy" + ArgumentName(info.param.copy); });

TEST_F(SoundSlots, InitFallsBackToTheNormalLevel) {
    engSound::ReleaseAll();
    hl::ClearCalls();
    // Only the first `SetCooperativeLevel` fails. `Init` retries at normal level, then makes the
    // primary buffer, in exactly the logged order.
    hl::FailCall("SetCooperativeLevel");
    EXPECT_EQ(engSound::Init(), 1);
    EXPECT_EQ(hl::Calls(), (std::vector<std::string>{"DirectSoundCreate", "SetCooperativeLevel: priority",
                                                     "SetCooperativeLevel: normal", "CreateSoundBuffer: primary"}));
    EXPECT_NE(gPrimaryBuffer, nullptr);
    EXPECT_EQ(engSound::LoadObject(shot.c_str(), 1), 0);
}

TEST_F(SoundSlots, InitWithoutTheDeviceObjectSwitchesSoundOff) {
    engSound::ReleaseAll();
    // Without a device object, `Init` reports 0, and later loads fail without showing any box.
    hl::FailCall("DirectSoundCreate");
    EXPECT_EQ(engSound::Init(), 0);
    EXPECT_EQ(gDirectSound, nullptr);
    EXPECT_EQ(engSound::LoadObject(shot.c_str(), 1), -1);
    EXPECT_TRUE(hl::MessageBoxes().empty());
}

TEST_F(SoundSlots, ReleaseAllStopsAndReleasesEverything) {
    engSound::LoadObject(shot.c_str(), 3);
    engSound::Play(0, -1);
    engSound::ReleaseAll();
    // `ReleaseAll` clears every copy pointer of the slot, the primary buffer and the device.
    for (plat::SoundBuffer* b : gSoundSlots[0].buffers) EXPECT_EQ(b, nullptr);
    EXPECT_EQ(gPrimaryBuffer, nullptr);
    EXPECT_EQ(gDirectSound, nullptr);
    const std::vector<int16_t> out = hl::RenderAudio(64);
    // Once everything is released, nothing reaches the output: all 128 samples are zero.
    EXPECT_EQ(std::count(out.begin(), out.end(), 0), static_cast<long>(out.size()));
    // Once released, later calls do nothing.
    EXPECT_EQ(engSound::Play(0, -1), 0);
    // A second `ReleaseAll` runs with nothing left to release.
    engSound::ReleaseAll();
}

}  // namespace
