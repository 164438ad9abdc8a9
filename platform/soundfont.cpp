// The soundfont search.
#include "platform/soundfont.h"

#include <cstdio>
#include <cstring>

#include "platform/regular_file.h"

namespace plat::soundfont {

const std::vector<std::string>& SystemCandidates() {
    static const std::vector<std::string> candidates = {
        "/usr/share/sounds/sf2/TimGM6mb.sf2",     // Debian's small General MIDI soundfont
        "/usr/share/sounds/sf2/default-GM.sf2",   // the system's chosen General MIDI soundfont
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",   // FluidR3 where Debian puts it
        "/usr/share/soundfonts/FluidR3_GM.sf2",   // and where other distributions do
    };
    return candidates;
}

namespace {

enum class Head { SoundFont, Other, NotAFile };

// A SoundFont file begins as a RIFF form of type "sfbk"; nothing else is offered to the
// synthesizer, whose other loaders would complain on standard error in their own words.
// The path is opened without waiting and only a regular file is read: a FIFO or a device
// named by the player would otherwise hold the game up at its first tune.
Head ReadHead(const std::string& path) {
    bool notAFile = false;
    std::FILE* file = OpenRegularFile(path.c_str(), &notAFile);
    if (!file) return notAFile ? Head::NotAFile : Head::Other;
    char head[12] = {};
    const bool read = std::fread(head, 1, sizeof head, file) == sizeof head;
    std::fclose(file);
    return read && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "sfbk", 4) == 0 ? Head::SoundFont
                                                                                                  : Head::Other;
}

}  // namespace

std::string Find(const char* fromVariable, const std::vector<std::string>& candidates,
                 const std::function<bool(const std::string&)>& load) {
    const bool named = fromVariable && *fromVariable;
    std::string tried;
    auto attempt = [&](const std::string& path) {
        const Head head = ReadHead(path);
        tried += (tried.empty() ? "" : ", ") + path + (head == Head::NotAFile ? " (not a file)" : "");
        return head == Head::SoundFont && load(path);
    };
    if (named && attempt(fromVariable)) return fromVariable;
    for (const std::string& path : candidates) {
        if (!attempt(path)) continue;
        if (named)
            std::fprintf(stderr, "music: the soundfont %s names (%s) could not be loaded; using %s\n", kVariable,
                         fromVariable, path.c_str());
        return path;
    }
    std::fprintf(stderr,
                 "music: no soundfont could be loaded (tried %s); the game goes on without music (%s may name a "
                 "General MIDI soundfont)\n",
                 tried.empty() ? "nothing" : tried.c_str(), kVariable);
    return "";
}

}  // namespace plat::soundfont
