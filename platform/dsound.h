#pragma once
// Sound device and sound buffers. Every playing buffer is mixed into the one
// audio output with its own frequency, pan and volume.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/window.h"

namespace plat {

// Results of the sound calls. The values are ours; the engine only tests for Ok.
enum class DsResult : int {
    Ok = 0,
    Generic,
    InvalidParam,
    InvalidCall,
    BadFormat,
    ControlUnavailable,
    OutOfMemory,
    NoDriver,
};

enum class CoopLevel { Normal, Priority };

// Buffer capabilities (our own values).
namespace dsbcaps {
constexpr uint32_t PrimaryBuffer = 0x01, Static = 0x02, CtrlFrequency = 0x20, CtrlPan = 0x40, CtrlVolume = 0x80;
}
// Play flags.
namespace dsbplay {
constexpr uint32_t Looping = 0x01;
}
// Status bits.
namespace dsbstatus {
constexpr uint32_t Playing = 0x01, Looping = 0x04;
}
// Ranges: volume in hundredths of a decibel (0 full, -10000 silent), pan in hundredths of a
// decibel of attenuation of the other side (-10000 left only, 10000 right only), frequency in hertz.
namespace dsbvalue {
constexpr int VolumeMin = -10000, VolumeMax = 0, PanLeft = -10000, PanCenter = 0, PanRight = 10000;
constexpr uint32_t FrequencyMin = 100, FrequencyMax = 200000, FrequencyOriginal = 0;
}

// Size the engine writes into a buffer description.
constexpr uint32_t kSoundBufferDescSize = 36;
// A wave format record: format tag, channels, sample rate, bytes per second, block align and bits
// per sample (16 bytes), the extra size n (2 bytes), then n extra bytes; all little-endian.
constexpr size_t kWaveFormatHeaderSize = 18;
constexpr uint16_t kWaveFormatPcm = 1;

struct SoundBufferDesc {
    uint32_t size = kSoundBufferDescSize;
    uint32_t flags = 0;
    uint32_t bufferBytes = 0;
    const uint8_t* format = nullptr;   // format record, formatSize bytes; null for the primary buffer
    size_t formatSize = 0;
};

class SoundBuffer {
public:
    DsResult Lock(uint32_t offset, uint32_t bytes, void** ptr1, uint32_t* bytes1, void** ptr2, uint32_t* bytes2);
    DsResult Unlock(void* ptr1, uint32_t bytes1, void* ptr2, uint32_t bytes2);
    DsResult Play(uint32_t flags);
    DsResult Stop();
    DsResult SetCurrentPosition(uint32_t bytePosition);
    DsResult GetCurrentPosition(uint32_t* bytePosition);
    DsResult GetStatus(uint32_t* status);
    DsResult SetFrequency(uint32_t hertz);   // FrequencyOriginal: back to the format's rate
    DsResult GetFrequency(uint32_t* hertz);
    DsResult SetPan(int pan);
    DsResult GetPan(int* pan);
    DsResult SetVolume(int volume);
    DsResult GetVolume(int* volume);
    // Copies the format record (header and extra bytes) into out; written is its full size.
    DsResult GetFormat(uint8_t* out, size_t outSize, size_t* written);
    void Release();

private:
    friend class DirectSound;
    friend struct SoundMixer;
    SoundBuffer() = default;
    ~SoundBuffer() = default;
    DsResult Check(const char* call) const;
    DsResult SetControl(const char* call, uint32_t control, int value, int low, int high, int& field);
    DsResult GetControl(const char* call, uint32_t control, const int& field, int* out);

    uint32_t flags_ = 0;
    std::vector<uint8_t> format_;   // the record as given
    std::vector<uint8_t> data_;
    // Shared with the audio thread (under the mixer's lock):
    bool playing_ = false;
    bool looping_ = false;
    bool locked_ = false;
    double position_ = 0.0;        // in sample frames
    int frequency_ = 0;            // hertz
    int pan_ = 0;
    int volume_ = 0;
};

class DirectSound {
public:
    DsResult SetCooperativeLevel(WindowHandle window, CoopLevel level);
    DsResult CreateSoundBuffer(const SoundBufferDesc& desc, SoundBuffer** out);
    void Release();

private:
    friend DsResult DirectSoundCreate(DirectSound** out);
    DirectSound() = default;
    ~DirectSound() = default;
    bool cooperative_ = false;
};

// Opens the default audio device (once per process); fails with NoDriver when there is none.
DsResult DirectSoundCreate(DirectSound** out);

}  // namespace plat
