// The soundfont search: the one the environment names first, then the candidates in order,
// the first that loads winning; what was passed over is said on standard error, and what is
// not a regular file (a FIFO, a folder, a device) is passed over without waiting on it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/headless/audio_control.h"
#include "platform/mci.h"
#include "platform/soundfont.h"
#include "tests/engine/sound_fixture.h"
#include "tests/support/fifo_guard.h"

namespace hl = plat::headless;
using namespace sound_test;

namespace {

// Begins as a SoundFont file, and holds nothing more.
std::vector<uint8_t> SoundFontHead() {
    std::vector<uint8_t> file;
    PutId(file, "RIFF");
    Put32(file, 4);
    PutId(file, "sfbk");
    return file;
}

// Files of the table: the test's loader takes G1 and G2 and refuses B1 and B2; N is missing,
// W is a wave (not a SoundFont at all); F is a FIFO, D a folder and C a link to a character
// device, none of them a file.
struct SearchCase {
    const char* what;
    const char* variable;            // "" unset
    std::vector<std::string> candidates;
    std::vector<std::string> tried;  // offered to load, in order
    std::string found;
    std::string line;                // on standard error, with each file's name for its path
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.what; }

class Search : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Search, TakesTheVariableFirstThenTheCandidatesInOrder) {
    const SearchCase& c = GetParam();
    TempFolder folder;
    const std::string first = folder.Full(folder.Write("G1", SoundFontHead()));
    for (const char* name : {"G2", "B1", "B2"}) folder.Write(name, SoundFontHead());
    folder.Write("W", ConstantWave(10, 1));
    const std::string dir = first.substr(0, first.size() - 2);
    ASSERT_EQ(mkfifo((dir + "F").c_str(), 0600), 0);
    ASSERT_EQ(mkdir((dir + "D").c_str(), 0700), 0);
    ASSERT_EQ(symlink("/dev/zero", (dir + "C").c_str()), 0);
    // Paths back to the table's names, for the comparisons.
    auto shortName = [&](std::string s) {
        for (size_t at; (at = s.find(dir)) != std::string::npos;) s.erase(at, dir.size());
        return s;
    };
    std::vector<std::string> candidates;
    for (const std::string& name : c.candidates) candidates.push_back(dir + name);
    const std::string variable = dir + c.variable;
    std::vector<std::string> tried;
    testing::internal::CaptureStderr();
    const std::string found = test_support::RunWithoutWaitingOn(dir + "F", [&] {
        return plat::soundfont::Find(*c.variable ? variable.c_str() : nullptr, candidates, [&](const std::string& p) {
            tried.push_back(shortName(p));
            return shortName(p)[0] == 'G';
        });
    });
    EXPECT_EQ(shortName(testing::internal::GetCapturedStderr()), c.line);
    EXPECT_EQ(shortName(found), c.found);
    EXPECT_EQ(tried, c.tried);
}

const std::string kNone = "); the game goes on without music (SHOOTER_SOUNDFONT may name a General MIDI soundfont)\n";

INSTANTIATE_TEST_SUITE_P(
    Table, Search,
    ::testing::Values(
        SearchCase{"VariableLoads", "G2", {"G1"}, {"G2"}, "G2", ""},
        SearchCase{"UnsetVariableFirstCandidate", "", {"N", "W", "B1", "G1", "G2"}, {"B1", "G1"}, "G1", ""},
        SearchCase{"MissingVariable", "N", {"B1", "G1"}, {"B1", "G1"}, "G1",
                   "music: the soundfont SHOOTER_SOUNDFONT names (N) could not be loaded; using G1\n"},
        SearchCase{"VariableThatDoesNotLoad", "B2", {"G2", "G1"}, {"B2", "G2"}, "G2",
                   "music: the soundfont SHOOTER_SOUNDFONT names (B2) could not be loaded; using G2\n"},
        SearchCase{"NoneLoads", "N", {"W", "B1", "N"}, {"B1"}, "",
                   "music: no soundfont could be loaded (tried N, W, B1, N" + kNone},
        SearchCase{"VariableNamesAFifo", "F", {"D", "C", "G1"}, {"G1"}, "G1",
                   "music: the soundfont SHOOTER_SOUNDFONT names (F) could not be loaded; using G1\n"},
        SearchCase{"NoneLoadsNorIsAFile", "F", {"D", "C", "N", "B1"}, {"B1"}, "",
                   "music: no soundfont could be loaded (tried F (not a file), D (not a file), C (not a file), N, B1" +
                       kNone}),
    [](const auto& info) { return std::string(info.param.what); });

// With the real synthesizer, through the music commands.
class RealSoundFonts : public ::testing::Test {
protected:
    void SetUp() override {
        OpenMainWindow();
        for (const std::string& path : plat::soundfont::SystemCandidates())
            if (access(path.c_str(), R_OK) == 0 && system.empty()) system = path;
        ASSERT_FALSE(system.empty()) << "no General MIDI soundfont on this machine";
        broken = folder.Full(folder.Write("BROKEN.SF2", SoundFontHead()));
        tune = folder.Full(folder.Write("TUNE.MID", OneNoteMidi(48)));
    }
    void TearDown() override { unsetenv(plat::soundfont::kVariable); }

    // Opens and plays the tune; its loudest sample over a tenth of a second.
    int Play() {
        const std::string open = "open \"" + tune + "\" type sequencer alias midi";
        EXPECT_EQ(plat::mciSendString(open.c_str(), nullptr, 0, nullptr), 0);
        EXPECT_EQ(plat::mciSendString("play midi", nullptr, 0, nullptr), 0);
        int peak = 0;
        for (int16_t v : hl::RenderAudio(4410)) peak = std::max(peak, std::abs(static_cast<int>(v)));
        return peak;
    }

    TempFolder folder;
    std::string system, broken, tune;
};

TEST_F(RealSoundFonts, TheVariablesSoundFontComesBeforeTheCandidates) {
    setenv(plat::soundfont::kVariable, system.c_str(), 1);
    hl::SetSoundFonts({broken});
    testing::internal::CaptureStderr();
    EXPECT_GT(Play(), 500);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(RealSoundFonts, ASoundFontThatDoesNotLoadGivesWayToTheNextThatDoes) {
    setenv(plat::soundfont::kVariable, broken.c_str(), 1);
    hl::SetSoundFonts({folder.Full("NONE.SF2"), broken, system});
    testing::internal::CaptureStderr();
    EXPECT_GT(Play(), 500);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "music: the soundfont SHOOTER_SOUNDFONT names (" + broken + ") could not be loaded; using " + system +
                  "\n");
}

}  // namespace
