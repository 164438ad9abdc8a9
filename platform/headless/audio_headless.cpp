// Headless sound output: no device, the mixer's output rendered when a test asks,
// resources that a test adds, and the calls recorded or failed on request.
#include <strings.h>

#include <deque>
#include <map>

#include "platform/audio_backend.h"
#include "platform/headless/audio_control.h"
#include "platform/headless/control.h"
#include "platform/resource.h"
#include "platform/soundfont.h"

namespace plat {

struct Resource {
    std::string name;
    std::string type;
    std::vector<uint8_t> bytes;
};

namespace headless {
namespace {
bool gAudioPresent = true;
std::vector<std::string> gSoundFonts = soundfont::SystemCandidates();
std::deque<Resource> gResources;   // a deque keeps the handles given out valid
std::map<std::string, int, std::less<>> gFailAfter;
}  // namespace

void FailSoundCallAfter(const std::string& name, int successes) { gFailAfter[name] = successes; }

void SetAudioDevice(bool present) { gAudioPresent = present; }
void SetSoundFont(const std::string& path) { gSoundFonts = {path}; }
void SetSoundFonts(const std::vector<std::string>& paths) { gSoundFonts = paths; }

std::vector<int16_t> RenderAudio(int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    audio::Mix(out.data(), frames);
    return out;
}

void AddResource(const std::string& name, const std::string& type, std::vector<uint8_t> bytes) {
    gResources.push_back(Resource{name, type, std::move(bytes)});
}

}  // namespace headless

namespace audio_backend {

bool OpenDevice(int& sampleRate) {
    if (!headless::gAudioPresent) return false;
    sampleRate = headless::kAudioRate;
    return true;
}
bool CallFails(const char* name) {
    auto it = headless::gFailAfter.find(name);
    if (it != headless::gFailAfter.end() && it->second-- == 0) {
        headless::gFailAfter.erase(it);
        return true;
    }
    return headless::ShouldFail(name);
}
void Note(const std::string& line) { headless::Record(line); }
const std::vector<std::string>& SoundFontCandidates() { return headless::gSoundFonts; }

}  // namespace audio_backend

// Resource names and types compare without regard to case, as the program's resources do.
ResourceHandle FindResource(const char* name, const char* type) {
    if (headless::ShouldFail("FindResource") || !name || !type) return nullptr;
    for (const Resource& r : headless::gResources)
        if (strcasecmp(r.name.c_str(), name) == 0 && strcasecmp(r.type.c_str(), type) == 0) return &r;
    return nullptr;
}
ResourceHandle LoadResource(ResourceHandle resource) { return resource; }
const void* LockResource(ResourceHandle resource) { return resource ? resource->bytes.data() : nullptr; }
uint32_t SizeofResource(ResourceHandle resource) {
    return resource ? static_cast<uint32_t>(resource->bytes.size()) : 0;
}

}  // namespace plat
