#pragma once
// The music sequencer, driven by command strings.
#include <cstddef>

#include "platform/window.h"

namespace plat {

// Runs one command ("open ... type sequencer alias midi", "play midi notify", ...); the reply, if any,
// goes into reply (NUL-terminated, bounded by replySize). Returns 0 on success, an error number otherwise.
// With "notify", the end of the command posts Msg::MciNotify to notifyWindow.
int mciSendString(const char* command, char* reply, size_t replySize, WindowHandle notifyWindow);

}  // namespace plat
