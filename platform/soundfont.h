#pragma once
// Where the music's General MIDI soundfont is found: the one the user names first, then
// the usual places of Linux distributions.
#include <functional>
#include <string>
#include <vector>

namespace plat::soundfont {

// The environment variable that names the soundfont to try first.
constexpr const char* kVariable = "SHOOTER_SOUNDFONT";

// The General MIDI soundfonts of Linux systems, in the order they are tried.
const std::vector<std::string>& SystemCandidates();

// The first soundfont that load accepts: the variable's (when set and not empty), then each
// candidate in order; "" when none loads. Files that cannot be read, or that do not begin as
// a SoundFont file, are not offered to load. Says on standard error, in one line, when the variable's soundfont was passed over
// and when none loads at all.
std::string Find(const char* fromVariable, const std::vector<std::string>& candidates,
                 const std::function<bool(const std::string&)>& load);

}  // namespace plat::soundfont
