// MIDI music in the engine: the command strings sent for play, stop and the end of a tune,
// with the window procedure answering the sequencer's notification.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/shell.h"
#include "engine/sound.h"
#include "platform/headless/audio_control.h"
#include "platform/headless/control.h"
#include "platform/mci.h"
#include "tests/engine/sound_fixture.h"

namespace hl = plat::headless;
using namespace sound_test;

namespace {

constexpr const char* kPrefix = "mciSendString: ";

class MidiMusic : public ::testing::Test {
protected:
    // The fixture opens the main window and requires InitMidi to return 1. It writes a one-note
    // tune into a temporary folder, then dispatches pending messages and clears the call log, so
    // each test sees only the commands its own calls send.
    void SetUp() override {
        OpenMainWindow();
        ASSERT_EQ(engSound::InitMidi(), 1);
        tune = folder.Write("TUNE.MID", OneNoteMidi(48));
        DispatchMessages();
        hl::ClearCalls();
    }

    // The music commands sent since the last look, each with its notification window.
    static std::vector<std::string> Commands() {
        // Only logged lines that start with kPrefix are kept, with the prefix cut off, so each
        // entry reads as the command text, " | ", then its window.
        std::vector<std::string> out;
        for (const std::string& line : hl::Calls())
            if (line.rfind(kPrefix, 0) == 0) out.push_back(line.substr(std::strlen(kPrefix)));
        // The log is cleared on every call, so the result holds only what was sent since the
        // previous call. A bare Commands() call therefore discards what PlayMidi sent before the
        // part a test checks.
        hl::ClearCalls();
        return out;
    }
    std::string Open(const std::string& name) const {
        // The expected open command is built from the folder's full path. It matches the engine's
        // command only when the engine resolves the name to that same full path.
        return "open \"" + folder.Full(name) + "\" type sequencer alias midi | no window";
    }
    // Plays the audio output well past the tune's end, then lets the window procedure
    // take the notification.
    static void PlayPastTheEnd() {
        hl::RenderAudio(44100);
        // Rendering advances the tune to its end, but WndProc acts on the notification only when
        // DispatchMessages hands it over.
        DispatchMessages();
    }

    TempFolder folder;
    std::string tune;
};

// Commands sent without a notification window end in "| no window". Only the play that asks for
// notify names the main window.
const char* const kSeek = "seek midi to start | no window";
const char* const kPlay = "play midi notify | main window";
const char* const kStop = "stop midi | no window";
const char* const kClose = "close midi | no window";
const char* const kStatus = "status midi mode | no window";

TEST_F(MidiMusic, PlayThenStopSendTheirCommandsInOrder) {
    engSound::PlayMidi(tune.c_str(), 1);
    EXPECT_EQ(gMidiOpen, 1);
    EXPECT_EQ(gMidiLoop, 1);
    // StopMidi returns 0 here and clears gMidiOpen, after sending stop and then close to the alias
    // that PlayMidi opened.
    EXPECT_EQ(engSound::StopMidi(), 0);
    EXPECT_EQ(gMidiOpen, 0);
    EXPECT_EQ(Commands(), (std::vector<std::string>{Open(tune), kSeek, kPlay, kStop, kClose}));
}

TEST_F(MidiMusic, StartingATuneAgainRestartsItFromTheBeginning) {
    engSound::PlayMidi(tune.c_str(), 1);
    hl::RenderAudio(4410);
    // A PlayMidi while a tune is open first sends stop and close and then reopens, so the tune
    // starts from its beginning. gMidiLoop takes the newest call's flag, here 0.
    engSound::PlayMidi(tune.c_str(), 0);
    EXPECT_EQ(gMidiLoop, 0);
    EXPECT_EQ(Commands(), (std::vector<std::string>{Open(tune), kSeek, kPlay, kStop, kClose, Open(tune), kSeek, kPlay}));
    char mode[32];
    plat::mciSendString("status midi mode", mode, sizeof mode, nullptr);
    EXPECT_STREQ(mode, "playing");
}

TEST_F(MidiMusic, LoopingTuneRestartsAtItsEnd) {
    engSound::PlayMidi(tune.c_str(), 1);
    Commands();
    PlayPastTheEnd();
    // At a looping tune's end, the handler queries the mode and keeps the reply in gMidiStatus. It
    // then seeks and plays again, leaving the alias open.
    EXPECT_EQ(Commands(), (std::vector<std::string>{kStatus, kSeek, kPlay}));
    EXPECT_STREQ(gMidiStatus, "stopped");
    // Playing again, and so again at its next end.
    int peak = 0;
    // A peak above 500 shows the restarted tune really sounds, not just that its commands were
    // sent.
    for (int16_t v : hl::RenderAudio(4410)) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 500);
    PlayPastTheEnd();
    EXPECT_EQ(Commands(), (std::vector<std::string>{kStatus, kSeek, kPlay}));
    EXPECT_EQ(gMidiOpen, 1);
}

TEST_F(MidiMusic, TuneWithoutLoopingIsClosedAtItsEnd) {
    engSound::PlayMidi(tune.c_str(), 0);
    Commands();
    PlayPastTheEnd();
    // Without looping, the end sends stop and close. The second PlayPastTheEnd then yields no
    // command at all.
    EXPECT_EQ(Commands(), (std::vector<std::string>{kStatus, kStop, kClose}));
    EXPECT_EQ(gMidiOpen, 0);
    PlayPastTheEnd();
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MidiMusic, NotificationAfterStopDoesNothing) {
    engSound::PlayMidi(tune.c_str(), 1);
    engSound::StopMidi();
    Commands();
    // A Successful notification handed in directly after the stop produces no command.
    WndProc(gHwnd, plat::Msg::MciNotify, plat::mcinotify::Successful, 0);
    PlayPastTheEnd();   // with the stop's own notification
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MidiMusic, OtherNotificationsAreIgnored) {
    engSound::PlayMidi(tune.c_str(), 1);
    Commands();
    // Only Successful leads to a command. Superseded, Aborted and Failure each produce none.
    for (uintptr_t code : {plat::mcinotify::Superseded, plat::mcinotify::Aborted, plat::mcinotify::Failure})
        WndProc(gHwnd, plat::Msg::MciNotify, code, 0);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MidiMusic, StopWithNothingOpenSendsNothing) {
    // StopMidi with nothing open returns 0 and sends nothing, both before any play and after a
    // completed stop.
    EXPECT_EQ(engSound::StopMidi(), 0);
    engSound::PlayMidi(tune.c_str(), 1);
    engSound::StopMidi();
    Commands();
    EXPECT_EQ(engSound::StopMidi(), 0);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MidiMusic, MissingTuneIsSilentAndStillCountsAsOpen) {
    // The file does not exist, yet seek and play are still sent, gMidiOpen is set, and no message
    // box appears.
    engSound::PlayMidi("MIDI/NOSUCH.MID", 1);
    EXPECT_EQ(gMidiOpen, 1);
    hl::RenderAudio(44100);
    DispatchMessages();
    EXPECT_TRUE(hl::MessageBoxes().empty());
    EXPECT_EQ(Commands(), (std::vector<std::string>{Open("MIDI/NOSUCH.MID"), kSeek, kPlay}));
    // The stop goes to an alias that does not exist; its result is the close's error.
    EXPECT_EQ(engSound::StopMidi(), plat::mcierr::InvalidDevice);
    EXPECT_EQ(Commands(), (std::vector<std::string>{kStop, kClose}));
}

TEST_F(MidiMusic, PathThatDoesNotFitTheCommandIsNotSent) {
    // With a 256-character name the open does not fit, so it is left out entirely while seek and
    // play still go out and gMidiOpen is still set.
    const std::string name(256, 'M');
    engSound::PlayMidi(name.c_str(), 1);
    EXPECT_EQ(gMidiOpen, 1);
    EXPECT_EQ(Commands(), (std::vector<std::string>{kSeek, kPlay}));
    // The longest that fits: 256 bytes with the terminating NUL.
    const std::string frame = "open \"" + folder.Full("") + "\" type sequencer alias midi";
    // The name is as long as the open command allows: 255 bytes of text minus the frame's length.
    const std::string fits(255 - frame.size(), 'F');
    engSound::PlayMidi(fits.c_str(), 1);
    const std::vector<std::string> sent = Commands();
    // The earlier call left gMidiOpen at 1, so this one first sends stop and close. The open is
    // therefore at index 2, and five commands are sent in all.
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[2], Open(fits));
}

TEST_F(MidiMusic, WithoutAudioDeviceTheMusicIsSilent) {
    hl::SetAudioDevice(false);
    engSound::PlayMidi(tune.c_str(), 1);
    PlayPastTheEnd();
    // With no audio device, the same three commands are sent and no status query follows, so no
    // end was reported to the window.
    EXPECT_EQ(Commands(), (std::vector<std::string>{Open(tune), kSeek, kPlay}));
    EXPECT_TRUE(hl::MessageBoxes().empty());
}

}  // namespace
