// MIDI music through the sequencer's command strings: one tune at a time under the
// alias midi, restarted at its end while looping is on.
#include <cstdio>

#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "platform/mci.h"

int gMidiOpen = 0;
int gMidiLoop = 1;

namespace {
char gMidiCommand[256];
}

int engSound::InitMidi() {
    gMidiOpen = 0;
    gMidiLoop = 1;
    return 1;
}

void engSound::PlayMidi(const char* file, int loop) {
    // A path that does not fit the command is not sent cut short: that open fails, like one of
    // a missing file, and the music stays silent.
    char path[256];
    const bool fits = file && engSystem::BuildAssetPath(path, sizeof path, file) &&
                      std::snprintf(gMidiCommand, sizeof gMidiCommand, "open \"%s%s\" type sequencer alias midi",
                                    engSystem::GetModuleDirectory(), file) < static_cast<int>(sizeof gMidiCommand);
    if (gMidiOpen == 1) engSound::StopMidi();
    if (fits) plat::mciSendString(gMidiCommand, nullptr, 0, nullptr);
    plat::mciSendString("seek midi to start", nullptr, 0, nullptr);
    plat::mciSendString("play midi notify", nullptr, 0, gHwnd);
    gMidiOpen = 1;
    gMidiLoop = loop;
}

int engSound::StopMidi() {
    if (gMidiOpen != 1) return 0;
    plat::mciSendString("stop midi", nullptr, 0, nullptr);
    const int result = plat::mciSendString("close midi", nullptr, 0, nullptr);
    gMidiOpen = 0;
    return result;
}

void engSound::HandleMidiEnd() {
    if (gMidiLoop == 1) {
        plat::mciSendString("seek midi to start", nullptr, 0, nullptr);
        plat::mciSendString("play midi notify", nullptr, 0, gHwnd);
    } else {
        engSound::StopMidi();
    }
}
