// Streamed sound slots: the reload of copy 0 from the pack file before each play.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "engine/sound.h"
#include "platform/headless/audio_control.h"
#include "platform/headless/control.h"
#include "tests/engine/sound_fixture.h"

namespace hl = plat::headless;
using namespace sound_test;

namespace {

// Each test starts with slot 0 holding the silent 100-frame wave, then points its stream at the 8
// frames of 3000 in the pack, so a reload shows up as 3000 where the copy had 0.
class SoundStreaming : public ::testing::Test {
protected:
    void SetUp() override {
        OpenMainWindow();
        ASSERT_EQ(engSound::Init(), 1);
        engSound::ResetSlots();
        slot = engSound::LoadObject(folder.Write("S.WAV", ConstantWave(100, 0)).c_str(), 1);
        ASSERT_EQ(slot, 0);
        // The pack (326 bytes): 10 bytes of something else, 8 frames of the value 3000, 300 bytes of 0.
        pack = folder.Full(folder.Write(
            "SOUND.PAK", Joined(Joined(std::vector<uint8_t>(10, 0xEE), Samples16(std::vector<int16_t>(8, 3000))),
                                std::vector<uint8_t>(300, 0))));
        // Offset 10 skips the ten 0xEE bytes, and 16 bytes are exactly the 8 frames of 16-bit
        // samples, so the stream covers the 3000s and nothing else.
        Stream(10, 16);
    }
    // Writes the stream settings straight into the slot, so rows can set values the engine would
    // refuse; snprintf keeps the name inside packName and always ends it, and an empty name means
    // the pack written in SetUp.
    void Stream(int offset, int size, const std::string& name = "") {
        SoundStream& s = gSoundSlots[slot].stream;
        s.streamed = 1;
        s.dataOffset = offset;
        s.chunkSize = size;
        std::snprintf(s.packName, sizeof s.packName, "%s", (name.empty() ? pack : name).c_str());
    }

    TempFolder folder;
    int slot = -1;
    std::string pack;
};

TEST_F(SoundStreaming, ReloadsCopyZeroAndPlaysItLooping) {
    EXPECT_EQ(engSound::ResetStream(slot), 1);
    // The status check shows that -1 starts the copy looping.
    EXPECT_EQ(engSound::Play(slot, -1), 1);
    uint32_t status = 0;
    gSoundSlots[slot].buffers[0]->GetStatus(&status);
    EXPECT_EQ(status, plat::dsbstatus::Playing | plat::dsbstatus::Looping);
    // The first 16 bytes repeat; the rest of the buffer keeps what it had.
    const std::vector<int16_t> out = hl::RenderAudio(120);
    // The rendered output holds two values per frame, so index 2 * k is frame k: frames 0 and 7
    // are the reloaded 3000s, frame 8 is the old 0, and frame 100 is frame 0 again after the
    // 100-frame copy loops.
    EXPECT_EQ(out[0], 3000);
    EXPECT_EQ(out[2 * 7], 3000);
    EXPECT_EQ(out[2 * 8], 0);
    EXPECT_EQ(out[2 * 100], 3000);
    EXPECT_TRUE(BoxTexts().empty());
}

// The error rows, and the cases that are refused without a box.
struct StreamCase {
    const char* what;
    int offset;
    int size;
    bool missingPack;
    const char* box;   // null: no box
};

// The fixture's SetUp runs first, so each row overwrites good stream settings before the call.
class SoundStreamRefusal : public SoundStreaming, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(SoundStreamRefusal, ReturnsZero) {
    const StreamCase& c = GetParam();
    Stream(c.offset, c.size, c.missingPack ? folder.Full("NONE.PAK") : "");
    EXPECT_EQ(engSound::ResetStream(slot), 0);
    EXPECT_EQ(BoxTexts(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
    // Copy 0 keeps its samples.
    engSound::Play(slot, 0);
    // A 3000 here would mean part of the chunk was written before the refusal.
    EXPECT_EQ(hl::RenderAudio(1)[0], 0);
}

// Lets gtest print each row by its name.
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.what; }

// Bounds against the 326-byte pack: offset 327 lies past its end, 10 + 317 = 327 bytes run one
// past it, and a negative offset gets the same box; 201 bytes from offset 0 fit inside the pack,
// so only the copy's size refuses them, and that refusal shows no box.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundStreamRefusal,
    ::testing::Values(StreamCase{"MissingPack", 10, 16, true, "engSound::ResetStream : パックファイル名が指定されていません"},
                      StreamCase{"OffsetPastTheEnd", 327, 0, false, "engSound::ResetStream : ストリーミング再生できません"},
                      StreamCase{"NegativeOffset", -1, 16, false, "engSound::ResetStream : ストリーミング再生できません"},
                      StreamCase{"ChunkPastTheEnd", 10, 317, false, "engSound::ResetStream : ストリーミング再生できません"},
                      StreamCase{"ChunkLargerThanTheCopy", 0, 201, false, nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SoundStreaming, PackNameWithoutItsEndIsNotReadBeyond) {
    // Filling all of packName leaves no terminating zero; the call must treat the name as unset,
    // with the missing-pack box, instead of reading past the array.
    std::memset(gSoundSlots[slot].stream.packName, 'A', sizeof gSoundSlots[slot].stream.packName);
    EXPECT_EQ(engSound::ResetStream(slot), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"engSound::ResetStream : パックファイル名が指定されていません"});
}

TEST_F(SoundStreaming, SlotWithoutCopiesStreamsNothing) {
    EXPECT_EQ(engSound::ResetStream(-1), 0);
    // ResetSlots in SetUp freed every slot and only slot 0 was loaded, so slot 5 gets stream
    // settings but has no copy.
    gSoundSlots[5].stream = gSoundSlots[slot].stream;   // a free slot: nothing to load into
    EXPECT_EQ(engSound::ResetStream(5), 0);
    // Neither the negative slot nor the free one shows a box.
    EXPECT_TRUE(BoxTexts().empty());
    // The good slot still reloads after the refused calls.
    EXPECT_EQ(engSound::ResetStream(slot), 1);
}

}  // namespace
