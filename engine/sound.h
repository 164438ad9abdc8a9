#pragma once
// Sound slots, wave files and MIDI music.
#include <cstdint>

#include "platform/dsound.h"

constexpr int SOUND_SLOTS = 70;
constexpr int SOUND_COPIES = 10;
constexpr int SOUND_NAME_LENGTH = 30;

// Streaming record of a slot: the slot's sound is reloaded from a pack file before each play.
struct SoundStream {
    int dataOffset = 0;      // byte offset of the sound's data in its pack file
    int streamed = 0;        // the slot is streamed
    int chunkSize = 0;       // bytes loaded into copy 0
    char packName[259] = {}; // path of the pack file
};

// One sound, held in up to ten copies so that plays of it can overlap.
struct SoundSlot {
    plat::SoundBuffer* buffers[SOUND_COPIES] = {};
    int used = 0;
    int copyCount = 1;
    int nextCopy = 0;           // copy that the next play in turn uses
    int volume[SOUND_COPIES] = {};
    int frequency[SOUND_COPIES] = {};
    int pan[SOUND_COPIES] = {};
    int baseFrequency = 0;      // the copies' frequency right after loading
    char name[SOUND_NAME_LENGTH + 1] = {};
    int sweepState = -1;        // 0: loaded with 2 or more copies; 1: after a play with copy -2; else -1
    SoundStream stream;
};

extern SoundSlot gSoundSlots[SOUND_SLOTS];
extern plat::DirectSound* gDirectSound;
extern plat::SoundBuffer* gPrimaryBuffer;
extern int gSoundReady;
extern int gSoundRestoring;
extern int gSoundLoadSlot;

extern int gMidiOpen;
extern int gMidiLoop;

namespace engSound {

int Init();
// Puts every slot back to its state after set-up (the screen set-up calls it after Init).
void ResetSlots();
int LoadObject(const char* name, int mixCount);
// Reads a RIFF WAVE file: the format record (18 + extra bytes) and the samples, both freed with
// FreeWave. 0 on success; 1 on failure, with every output freed and cleared.
int ReadWave(const char* path, uint8_t** format, uint32_t* formatSize, uint8_t** data, uint32_t* dataSize);
void FreeWave(uint8_t** format, uint8_t** data);
int Play(int slot, int copy);
void ResetPan(int slot, int copy);
void ResetFrequency(int slot, int copy);
void ResetVolume(int slot, int copy);
int ResetStream(int slot);
void ReleaseAll();

int InitMidi();
void PlayMidi(const char* file, int loop);
int StopMidi();
void HandleMidiEnd();

// Copies bytes of samples into a buffer from its start, through both regions of its lock.
bool FillBuffer(plat::SoundBuffer* buffer, const uint8_t* data, uint32_t bytes);

}  // namespace engSound
