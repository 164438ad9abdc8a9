// The music sequencer behind the command strings: parsing, the replies, the notifications
// and the tune itself rendered through the soundfont into the audio output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/headless/audio_control.h"
#include "platform/headless/control.h"
#include "platform/mci.h"
#include "platform/soundfont.h"
#include "tests/engine/sound_fixture.h"

namespace hl = plat::headless;
using namespace sound_test;

namespace {

class Sequencer : public ::testing::Test {
protected:
    void SetUp() override {
        OpenMainWindow();
        // The tune's full path is kept in tune. Draining the queue afterwards means Notifications
        // sees only what each test's own commands queue.
        tune = folder.Full(folder.Write("TUNE.MID", OneNoteMidi(48)));   // a quarter of a second
        DrainMessages();
    }

    int Send(const std::string& command, plat::WindowHandle notify = nullptr) {
        // No reply buffer is passed. A non-null notify window is where a "notify" command's
        // completion is posted.
        return plat::mciSendString(command.c_str(), nullptr, 0, notify);
    }
    std::string Mode() {
        // The reply starts as "x", so a reply that was never written shows up as "x" rather than
        // as an empty string.
        char reply[32] = "x";
        EXPECT_EQ(plat::mciSendString("status midi mode", reply, sizeof reply, nullptr), 0);
        return reply;
    }
    std::string OpenCommand() const { return "open \"" + tune + "\" type sequencer alias midi"; }

    // The loudest sample of frames frames of output.
    static int Peak(int frames) {
        // Returns the largest absolute sample in the block; 0 means the block was silent.
        const std::vector<int16_t> out = hl::RenderAudio(frames);
        int peak = 0;
        for (int16_t v : out) peak = std::max(peak, std::abs(static_cast<int>(v)));
        return peak;
    }
    // The notifications waiting in the queue, as (window is the main window, code).
    static std::vector<uintptr_t> Notifications() {
        std::vector<uintptr_t> codes;
        plat::Message msg;
        // PeekMessage with true removes each message it returns. Messages other than MciNotify are
        // dropped, so one call empties the whole queue.
        while (plat::PeekMessage(msg, true)) {
            if (msg.message != plat::Msg::MciNotify) continue;
            EXPECT_EQ(msg.window, gHwnd);
            codes.push_back(msg.wParam);
        }
        return codes;
    }
    static void DrainMessages() {
        plat::Message msg;
        while (plat::PeekMessage(msg, true)) {
        }
    }

    TempFolder folder;
    std::string tune;
};

TEST_F(Sequencer, PlaysTheTuneThroughTheSoundfontToItsEnd) {
    ASSERT_EQ(Send(OpenCommand()), 0);
    EXPECT_EQ(Mode(), "stopped");
    // Opening alone leaves the output silent and the mode at "stopped".
    EXPECT_EQ(Peak(4410), 0);   // opened, not yet playing
    ASSERT_EQ(Send("play midi notify", gHwnd), 0);
    EXPECT_EQ(Mode(), "playing");
    EXPECT_GT(Peak(4410), 500);   // the note sounds
    // Nothing is queued while the tune is still playing.
    EXPECT_TRUE(Notifications().empty());
    Peak(44100);                  // well past its end
    EXPECT_EQ(Mode(), "stopped");
    // Once the tune runs out, the mode returns to "stopped" and exactly one Successful is queued
    // for the window the play named.
    EXPECT_EQ(Notifications(), std::vector<uintptr_t>{plat::mcinotify::Successful});
    // From the start again.
    ASSERT_EQ(Send("seek midi to start"), 0);
    EXPECT_EQ(Mode(), "stopped");
    ASSERT_EQ(Send("play midi notify", gHwnd), 0);
    EXPECT_GT(Peak(4410), 500);
    EXPECT_EQ(Send("stop midi"), 0);
    EXPECT_EQ(Send("close midi"), 0);
    // Stopping a play that asked for notification queues Aborted rather than Successful.
    EXPECT_EQ(Notifications(), std::vector<uintptr_t>{plat::mcinotify::Aborted});
    // The first block may still hold the note's release, so only the block after it must be
    // silent.
    Peak(4410);   // the last of the note's release
    EXPECT_EQ(Peak(4410), 0);
}

TEST_F(Sequencer, PlayAtTheEndCompletesAtOnce) {
    ASSERT_EQ(Send(OpenCommand()), 0);
    // This play passes neither notify nor a window, so reaching the end queues nothing.
    ASSERT_EQ(Send("play midi"), 0);
    Peak(44100);
    EXPECT_TRUE(Notifications().empty());   // that play asked for no notification
    // The position is already at the end, so this play completes at once: Successful is queued
    // without any rendering and the mode stays "stopped".
    ASSERT_EQ(Send("play midi notify", gHwnd), 0);
    EXPECT_EQ(Mode(), "stopped");
    EXPECT_EQ(Notifications(), std::vector<uintptr_t>{plat::mcinotify::Successful});
}

TEST_F(Sequencer, ANewPlaySupersedesThePendingNotification) {
    ASSERT_EQ(Send(OpenCommand()), 0);
    ASSERT_EQ(Send("play midi notify", gHwnd), 0);
    // The second play replaces the first's pending notification, which is queued as Superseded.
    // The second play has not ended yet, so it adds nothing and the mode stays "playing".
    ASSERT_EQ(Send("play midi notify", gHwnd), 0);
    EXPECT_EQ(Notifications(), std::vector<uintptr_t>{plat::mcinotify::Superseded});
    EXPECT_EQ(Mode(), "playing");
}

TEST_F(Sequencer, ReplyIsBoundedByItsSize) {
    ASSERT_EQ(Send(OpenCommand()), 0);
    char reply[4] = "abc";
    EXPECT_EQ(plat::mciSendString("status midi mode", reply, sizeof reply, nullptr), 0);
    // The reply is cut to size minus one characters plus the terminating NUL: "stopped" in 4 bytes
    // becomes "sto".
    EXPECT_STREQ(reply, "sto");
    char none[1] = {'x'};
    EXPECT_EQ(plat::mciSendString("status midi mode", none, sizeof none, nullptr), 0);
    // A one-byte buffer receives only the terminating NUL.
    EXPECT_EQ(none[0], '\0');
}

TEST_F(Sequencer, EveryCommandIsRecordedWithItsWindow) {
    hl::ClearCalls();
    Send(OpenCommand());
    Send("play midi notify", gHwnd);
    Send("close midi");
    // Each call is logged as "mciSendString: ", the command, then " | " and "no window" for a null
    // handle or "main window" for gHwnd.
    EXPECT_EQ(hl::Calls(), (std::vector<std::string>{"mciSendString: " + OpenCommand() + " | no window",
                                                     "mciSendString: play midi notify | main window",
                                                     "mciSendString: close midi | no window"}));
}

// Commands that fail, each with its error; a failed open leaves the music silent.
struct RefusalCase {
    // The case's name, used both as the test name and to choose the extra setup below.
    const char* what;
    std::vector<std::string> before;   // commands sent first ("OPEN" stands for the open command)
    std::string command;
    // The error expected from the command when it is sent with gHwnd.
    int error;
};

class SequencerRefusal : public Sequencer, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SequencerRefusal, FailsWithItsError) {
    const RefusalCase& c = GetParam();
    const std::string what = c.what;
    // Four names get extra setup before any command is sent. The other cases differ only in their
    // commands.
    if (what == "NoSoundfont") {
        // A soundfont named by the player's environment would be found first.
        unsetenv(plat::soundfont::kVariable);
        hl::SetSoundFont(folder.Full("NONE.SF2"));
    }
    if (what == "NoAudioDevice") hl::SetAudioDevice(false);
    // Makes mciSendString fail on request, which the open reports as Failed.
    if (what == "FailedOnRequest") hl::FailCall("mciSendString");
    // Overwrites the tune with bytes that are not a MIDI file before it is opened.
    if (what == "NotAMidiFile") folder.Write("TUNE.MID", ConstantWave(100, 5));
    // Every preparatory command must succeed, and the failing one is named in the message if it
    // does not.
    for (const std::string& b : c.before) ASSERT_EQ(Send(b == "OPEN" ? OpenCommand() : b), 0) << b;
    const std::string command = c.command == "OPEN" ? OpenCommand() : c.command;
    EXPECT_EQ(Send(command, gHwnd), c.error);
    // Nothing was opened: nothing plays.
    if (c.before.empty()) {
        // With no earlier commands, the alias midi was never opened, so a play returns
        // InvalidDevice and the output stays silent.
        EXPECT_EQ(Send("play midi notify", gHwnd), plat::mcierr::InvalidDevice);
        EXPECT_EQ(Peak(4410), 0);
    }
}

// Lets gtest print a case by its name.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

// The AliasInUse row shows that close frees the alias for a new open, while opening an alias that
// is still open fails with DuplicateAlias. Each case's what must be a unique, valid test name.
INSTANTIATE_TEST_SUITE_P(
    Table, SequencerRefusal,
    ::testing::Values(RefusalCase{"NoSoundfont", {}, "OPEN", plat::mcierr::NoDevice},
                      RefusalCase{"NoAudioDevice", {}, "OPEN", plat::mcierr::NoDevice},
                      RefusalCase{"FailedOnRequest", {}, "OPEN", plat::mcierr::Failed},
                      RefusalCase{"NoFile", {}, "open \"/nonexistent/T.MID\" type sequencer alias midi",
                                  plat::mcierr::FileNotFound},
                      RefusalCase{"NotAMidiFile", {}, "OPEN", plat::mcierr::InvalidFile},
                      RefusalCase{"OtherDeviceType", {}, "open \"x\" type waveaudio alias midi",
                                  plat::mcierr::UnsupportedParameter},
                      RefusalCase{"UnterminatedQuote", {}, "open \"x type sequencer alias midi",
                                  plat::mcierr::MissingParameter},
                      RefusalCase{"AliasInUse", {"OPEN", "close midi", "OPEN"}, "OPEN", plat::mcierr::DuplicateAlias},
                      RefusalCase{"UnknownAlias", {}, "play tune notify", plat::mcierr::InvalidDevice},
                      RefusalCase{"UnknownCommand", {"OPEN"}, "pause midi", plat::mcierr::UnrecognizedCommand},
                      RefusalCase{"NoDeviceName", {}, "stop", plat::mcierr::MissingParameter},
                      RefusalCase{"EmptyCommand", {}, "  ", plat::mcierr::UnrecognizedCommand},
                      RefusalCase{"SeekElsewhere", {"OPEN"}, "seek midi to end", plat::mcierr::UnsupportedParameter},
                      RefusalCase{"OtherStatus", {"OPEN"}, "status midi length", plat::mcierr::UnsupportedParameter},
                      RefusalCase{"PlayAndWait", {"OPEN"}, "play midi wait", plat::mcierr::UnsupportedParameter}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
