#pragma once
// The music sequencer, driven by command strings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/window.h"

namespace plat {

// Runs one command ("open ... type sequencer alias midi", "play midi notify", ...); the reply, if any,
// goes into reply (NUL-terminated, bounded by replySize). Returns 0 on success, an error number otherwise.
// With "notify", the end of the command posts Msg::MciNotify to notifyWindow.
//
// Understood: open "<file>" [type sequencer] [alias <name>]; seek <name> to start; play <name>;
// status <name> mode (reply "playing" or "stopped"); stop <name>; close <name>; each may add notify.
// A tune plays standard MIDI files through a General MIDI soundfont; without an audio device,
// the soundfont or the file, the open fails. A tune file that cannot be played, and a machine
// without a soundfont, are named once on standard error, with the reason.
int mciSendString(const char* command, char* reply, size_t replySize, WindowHandle notifyWindow);

// Error numbers of mciSendString (ours).
namespace mcierr {
constexpr int UnrecognizedCommand = 1, MissingParameter = 2, UnsupportedParameter = 3, InvalidDevice = 4,
              DuplicateAlias = 5, NoDevice = 6, FileNotFound = 7, InvalidFile = 8, Failed = 9;
}

// The command reader's pieces, open to the tests and the fuzz target.
namespace mci {
// The words of a command, separated by blanks; a double-quoted word may hold blanks and loses its
// quotes. False for a quote left open.
bool Tokenize(const char* command, std::vector<std::string>& out);
// True for a standard MIDI file whose chunks all lie inside its size bytes: only such files
// reach the synthesizer.
bool IsMidiFile(const uint8_t* bytes, size_t size);
}  // namespace mci

}  // namespace plat
