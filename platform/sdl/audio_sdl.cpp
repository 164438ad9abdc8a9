// SDL audio output: one device, opened at the first need and kept for the life of
// the process; its callback pulls every sample from the shared mixer.
#include <SDL.h>

#include <cstdio>

#include "platform/audio_backend.h"
#include "platform/soundfont.h"

namespace plat::audio_backend {
namespace {

SDL_AudioDeviceID gDevice = 0;
int gRate = 0;
bool gTried = false;   // a machine without an audio device is asked once

void SDLCALL Fill(void*, Uint8* stream, int bytes) {
    audio::Mix(reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(2 * sizeof(int16_t)));
}

}  // namespace

bool OpenDevice(int& sampleRate) {
    if (gDevice == 0) {
        if (gTried) return false;
        gTried = true;
        if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "SDL audio: %s\n", SDL_GetError());
            return false;
        }
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = Fill;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts to whatever the device wants.
        gDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (gDevice == 0) {
            std::fprintf(stderr, "SDL audio device: %s\n", SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        gRate = have.freq;
        SDL_PauseAudioDevice(gDevice, 0);
    }
    sampleRate = gRate;
    return true;
}

bool CallFails(const char*) { return false; }
void Note(const std::string&) {}
const std::vector<std::string>& SoundFontCandidates() { return soundfont::SystemCandidates(); }

}  // namespace plat::audio_backend
