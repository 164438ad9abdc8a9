#pragma once
// Test controls of the headless sound output: whether an audio device exists, the
// soundfont the music uses, the program's resources, and the mixer's output on demand.
#include <cstdint>
#include <string>
#include <vector>

namespace plat::headless {

// Sample rate of the headless audio output.
constexpr int kAudioRate = 44100;

// With false, the machine has no audio device: opening the output fails. True at start.
void SetAudioDevice(bool present);
// The soundfonts searched after the one the environment names (the system's at start):
// only the one path, or the paths in order.
void SetSoundFont(const std::string& path);
void SetSoundFonts(const std::vector<std::string>& paths);
// Lets the named sound call succeed successes more times, then fails it once (for failures
// in the middle of a series of calls, which FailCall cannot reach).
void FailSoundCallAfter(const std::string& name, int successes);
// Renders frames stereo frames of what the audio output would play now.
std::vector<int16_t> RenderAudio(int frames);
// Makes a resource of the program (name and type as the engine asks for them).
void AddResource(const std::string& name, const std::string& type, std::vector<uint8_t> bytes);

}  // namespace plat::headless
