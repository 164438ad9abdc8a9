// A tune that cannot play, or a machine without a soundfont, is said once on standard error
// with the file and the reason; the music stays silent and the game goes on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/shell.h"
#include "engine/sound.h"
#include "platform/headless/audio_control.h"
#include "platform/headless/control.h"
#include "platform/soundfont.h"
#include "tests/engine/sound_fixture.h"

namespace hl = plat::headless;
using namespace sound_test;

namespace {

enum class Put { Nothing, Bytes, Folder, LinkLoop };

struct TuneCase {
    const char* what;
    Put put;
    std::vector<uint8_t> bytes;
    bool soundFont;        // false: the search finds none
    const char* problem;   // the line's reason; "" for the soundfont's line
};

void PrintTo(const TuneCase& c, std::ostream* os) { *os << c.what; }

// Begins as a SoundFont file, and is none.
std::vector<uint8_t> BrokenSoundFont() {
    std::vector<uint8_t> file;
    PutId(file, "RIFF");
    Put32(file, 16);
    PutId(file, "sfbk");
    const std::vector<uint8_t> info = Chunk("LIST", {'I', 'N', 'F', 'O'});
    file.insert(file.end(), info.begin(), info.end());
    return file;
}

std::vector<uint8_t> CutShort(std::vector<uint8_t> file) {
    file.resize(file.size() - 3);   // the track says more than the file holds
    return file;
}

class MusicFailure : public ::testing::TestWithParam<TuneCase> {
protected:
    void SetUp() override {
        unsetenv(plat::soundfont::kVariable);
        OpenMainWindow();
        ASSERT_EQ(engSound::InitMidi(), 1);
        DispatchMessages();
    }
    TempFolder folder;
};

int Peak(int frames) {
    int peak = 0;
    for (int16_t v : hl::RenderAudio(frames)) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

TEST_P(MusicFailure, SaysWhyOnceAndTheGameGoesOnInSilence) {
    const TuneCase& c = GetParam();
    const std::string name = folder.Write("TUNE.MID", {});   // the name, relative to the program's folder
    const std::string full = folder.Full(name);
    std::filesystem::remove(full);
    std::error_code ec;
    switch (c.put) {
        case Put::Nothing: break;
        case Put::Bytes: folder.Write("TUNE.MID", c.bytes); break;
        case Put::Folder: std::filesystem::create_directory(full, ec); break;
        case Put::LinkLoop: std::filesystem::create_symlink(full, full, ec); break;
    }
    const std::string font = folder.Full(folder.Write("BROKEN.SF2", BrokenSoundFont()));
    if (!c.soundFont) hl::SetSoundFonts({folder.Full("NONE.SF2"), font});

    testing::internal::CaptureStderr();
    // The tune is started at each stage and restarted at its end, as the game does, across many frames.
    for (int stage = 0; stage < 3; ++stage) {
        engSound::PlayMidi(name.c_str(), 1);
        for (int frame = 0; frame < 20; ++frame) {
            EXPECT_EQ(Peak(441), 0);
            DispatchMessages();
            engSound::HandleMidiEnd();
        }
    }
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string line =
        *c.problem ? "music: " + name + ": " + c.problem + "; the game goes on without music\n"
                   : "music: no soundfont could be loaded (tried " + folder.Full("NONE.SF2") + ", " + font +
                         "); the game goes on without music (SHOOTER_SOUNDFONT may name a General MIDI soundfont)\n";
    EXPECT_EQ(err, line);
    // The engine's music state goes on as with a tune that plays: it is stopped as usual.
    EXPECT_EQ(gMidiOpen, 1);
    engSound::StopMidi();
    EXPECT_EQ(gMidiOpen, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MusicFailure,
    ::testing::Values(TuneCase{"Missing", Put::Nothing, {}, true, "missing"},
                      TuneCase{"Empty", Put::Bytes, {}, true, "empty"},
                      TuneCase{"AWave", Put::Bytes, ConstantWave(100, 5), true, "not a MIDI file"},
                      TuneCase{"CutShort", Put::Bytes, CutShort(OneNoteMidi(48)), true, "not a MIDI file"},
                      TuneCase{"AFolder", Put::Folder, {}, true, "not a file"},
                      TuneCase{"Unreadable", Put::LinkLoop, {}, true, "unreadable (Too many levels of symbolic links)"},
                      TuneCase{"NoSoundfont", Put::Bytes, OneNoteMidi(48), false, ""}),
    [](const auto& info) { return std::string(info.param.what); });

// Two tunes with their own faults are each said once.
TEST(MusicFailures, EachFileAndCauseIsSaidOnce) {
    unsetenv(plat::soundfont::kVariable);
    OpenMainWindow();
    engSound::InitMidi();
    TempFolder folder;
    const std::string stage = folder.Write("STAGE.MID", {});
    const std::string ending = folder.Write("ENDING.MID", ConstantWave(100, 5));
    testing::internal::CaptureStderr();
    for (int round = 0; round < 3; ++round) {
        engSound::PlayMidi(stage.c_str(), 1);
        engSound::PlayMidi(ending.c_str(), 1);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "music: " + stage + ": empty; the game goes on without music\n" + "music: " + ending +
                  ": not a MIDI file; the game goes on without music\n");
}

}  // namespace
