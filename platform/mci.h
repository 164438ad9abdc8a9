#pragma once
// The music sequencer, driven by command strings.
#include <cstddef>

#include "platform/window.h"

namespace plat {

// Runs one command ("open ... type sequencer alias midi", "play midi notify", ...); the reply, if any,
// goes into reply (NUL-terminated, bounded by replySize). Returns 0 on success, an error number otherwise.
// With "notify", the end of the command posts Msg::MciNotify to notifyWindow.
//
// Understood: open "<file>" [type sequencer] [alias <name>]; seek <name> to start; play <name>;
// status <name> mode (reply "playing" or "stopped"); stop <name>; close <name>; each may add notify.
// A tune plays standard MIDI files through a General MIDI soundfont; without an audio device,
// the soundfont or the file, the open fails.
int mciSendString(const char* command, char* reply, size_t replySize, WindowHandle notifyWindow);

// Error numbers of mciSendString (ours).
namespace mcierr {
constexpr int UnrecognizedCommand = 1, MissingParameter = 2, UnsupportedParameter = 3, InvalidDevice = 4,
              DuplicateAlias = 5, NoDevice = 6, FileNotFound = 7, InvalidFile = 8, Failed = 9;
}

}  // namespace plat
