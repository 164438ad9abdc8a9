#pragma once
// What each backend (sdl/, headless/) supplies to the shared sound code, and the
// mixing entry its audio output calls. Not for use outside platform/.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace plat {

namespace audio_backend {

// Opens the audio output (stereo, 16-bit) once per process and sets its sample rate;
// false when there is no audio device. The output pulls its samples from audio::Mix.
bool OpenDevice(int& sampleRate);
// True when a test asked the named call ("CreateSoundBuffer", "mmioOpen", ...) to fail now.
bool CallFails(const char* name);
// Keeps a line a test may want to see (the music commands, the device calls).
void Note(const std::string& line);
// The soundfonts searched after the one the user names (see soundfont.h).
const std::vector<std::string>& SoundFontCandidates();

}  // namespace audio_backend

namespace audio {

// Opens the audio output through the backend and gives the mixer its sample rate.
bool OpenOutput(int& sampleRate);
// Guards everything the audio output reads: the buffers' playing state and samples, the music.
std::mutex& Lock();
// Mixes every playing buffer and the music into out, frames stereo frames (left, right).
void Mix(int16_t* out, int frames);
// Renders the music into left/right interleaved float samples (added to what is there);
// called by Mix with the lock held.
void RenderMusic(float* mix, int frames, int sampleRate);

}  // namespace audio
}  // namespace plat
