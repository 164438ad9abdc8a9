// Sound device, sound buffers and the mixer that plays them all through one audio output.
#include "platform/dsound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "platform/audio_backend.h"

namespace plat {
namespace {

// Reads a little-endian 16- or 32-bit field of a format record.
uint32_t Field(const std::vector<uint8_t>& record, size_t offset, size_t bytes) {
    // Each byte i is shifted left by 8*i, so the bytes 0x44, 0xAC read with bytes = 2 give 0xAC44
    // (44100); the record must hold offset + bytes bytes.
    uint32_t v = 0;
    for (size_t i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(record[offset + i]) << (8 * i);
    return v;
}

// Gain of an attenuation in hundredths of a decibel; the bottom of the range is silence.
double Gain(int hundredthsDb) {
    // Hundredths of a decibel to amplitude is 10^(h/2000): -600 gives about 0.501, and VolumeMin
    // gives exactly 0 rather than 10^-5.
    if (hundredthsDb <= dsbvalue::VolumeMin) return 0.0;
    return std::pow(10.0, hundredthsDb / 2000.0);
}

// The parsed fields of a format record; the bytes-per-second field at offset 8 is not read.
struct Format {
    uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t rate = 0;
};

// Reads offsets up to byte 16, so the record needs at least 16 bytes; CreateSoundBuffer only
// stores records of kWaveFormatHeaderSize bytes or more.
Format ReadFormat(const std::vector<uint8_t>& record) {
    Format f;
    f.tag = static_cast<uint16_t>(Field(record, 0, 2));
    f.channels = static_cast<uint16_t>(Field(record, 2, 2));
    f.rate = Field(record, 4, 4);
    f.blockAlign = static_cast<uint16_t>(Field(record, 12, 2));
    f.bits = static_cast<uint16_t>(Field(record, 14, 2));
    return f;
}

// The mixer plays 8-bit and 16-bit PCM, mono or stereo; other formats play as silence.
bool Playable(const Format& f) {
    // Block align must equal channels times bytes per sample, e.g. stereo 16-bit gives 4.
    return f.tag == kWaveFormatPcm && (f.bits == 8 || f.bits == 16) && (f.channels == 1 || f.channels == 2) &&
           f.blockAlign == f.channels * f.bits / 8;
}

// Every secondary buffer the mixer walks, guarded by audio::Lock: CreateSoundBuffer adds a buffer
// and Release removes it; primary buffers are never listed.
std::vector<SoundBuffer*>& LiveBuffers() {
    static auto* buffers = new std::vector<SoundBuffer*>;   // never destroyed: the audio thread may outlive statics
    return *buffers;
}

// Read by Mix and written by OpenOutput, both under audio::Lock; 44100 holds until a device is
// opened.
int gOutputRate = 44100;

}  // namespace

// Allocated once and never destroyed, like LiveBuffers, so the mutex stays usable whenever Mix
// runs.
std::mutex& audio::Lock() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

// The mixing of one buffer, with the buffer's private state.
struct SoundMixer {
    // Called by Mix with the lock held; adds frames stereo frames into the interleaved mix.
    // Resampling steps through the source by frequency / outputRate: a 22050 Hz buffer on a 44100
    // Hz output has step 0.5, so each source frame spans two output frames.
    static void Add(SoundBuffer& b, float* mix, int frames, int outputRate) {
        // A locked buffer is skipped whole, so its position does not advance while its bytes are
        // being written.
        if (!b.playing_ || b.locked_) return;
        const Format f = ReadFormat(b.format_);
        const size_t frameBytes = f.blockAlign;
        // Only whole frames count; trailing bytes of a partial frame are never played. A buffer
        // with no whole frame stops at once.
        const size_t count = frameBytes ? b.data_.size() / frameBytes : 0;
        if (count == 0) {
            b.playing_ = false;
            b.position_ = 0.0;
            return;
        }
        // An unplayable format still advances its position below, so it stops or loops on time
        // while adding silence.
        const bool audible = Playable(f);
        const double volume = Gain(b.volume_);
        // Positive pan attenuates the left side by pan, negative pan the right by its size: pan
        // 600 gives left 0.501 and right 1.0.
        const double left = volume * Gain(b.pan_ > 0 ? -b.pan_ : 0);
        const double right = volume * Gain(b.pan_ < 0 ? b.pan_ : 0);
        const double step = static_cast<double>(b.frequency_) / outputRate;
        const uint8_t* data = b.data_.data();
        // Samples come out on the 16-bit scale: an unsigned 8-bit 0 becomes -32768 and 255 becomes
        // 32512. A mono buffer reads channel 0 for both sides.
        auto sample = [&](size_t frame, int channel) -> double {
            const uint8_t* p = data + frame * frameBytes + (f.channels == 2 ? channel : 0) * (f.bits / 8);
            if (f.bits == 8) return (static_cast<int>(p[0]) - 128) * 256.0;
            return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
        };
        for (int i = 0; i < frames; ++i) {
            if (audible) {
                const size_t at = static_cast<size_t>(b.position_);
                const double frac = b.position_ - static_cast<double>(at);
                // The frame to interpolate towards: the following one, the first frame when
                // looping at the end, or the last frame again for a one-shot.
                const size_t next = at + 1 < count ? at + 1 : (b.looping_ ? 0 : at);
                // Linear interpolation: at position 3.25 the value is 0.75 of frame 3 plus 0.25 of
                // frame 4.
                const double l = sample(at, 0) + (sample(next, 0) - sample(at, 0)) * frac;
                const double r = sample(at, 1) + (sample(next, 1) - sample(at, 1)) * frac;
                mix[2 * i] += static_cast<float>(l * left);
                mix[2 * i + 1] += static_cast<float>(r * right);
            }
            b.position_ += step;
            // A looping buffer wraps and keeps its fraction (count 100, position 100.5 becomes
            // 0.5); a one-shot stops, rewinds and leaves the rest of the chunk untouched.
            if (b.position_ >= static_cast<double>(count)) {
                if (b.looping_) {
                    b.position_ = std::fmod(b.position_, static_cast<double>(count));
                } else {
                    b.playing_ = false;
                    b.position_ = 0.0;
                    return;
                }
            }
        }
    }
};

// The backend fills sampleRate; it is stored under the lock because Mix reads it.
bool audio::OpenOutput(int& sampleRate) {
    if (!audio_backend::OpenDevice(sampleRate)) return false;
    std::lock_guard<std::mutex> lock(audio::Lock());
    gOutputRate = sampleRate;
    return true;
}

// Fills frames interleaved stereo frames (2 * frames values) of out. Each 512-frame chunk is
// summed on the stack with the lock held only for the summing; the sum is then clamped to the
// 16-bit range and rounded, so loud overlaps saturate instead of wrapping.
void audio::Mix(int16_t* out, int frames) {
    constexpr int kChunk = 512;
    float mix[2 * kChunk];
    while (frames > 0) {
        const int n = std::min(frames, kChunk);
        std::fill(mix, mix + 2 * n, 0.0f);
        {
            std::lock_guard<std::mutex> lock(audio::Lock());
            for (SoundBuffer* b : LiveBuffers()) SoundMixer::Add(*b, mix, n, gOutputRate);
            audio::RenderMusic(mix, n, gOutputRate);
        }
        for (int i = 0; i < 2 * n; ++i) {
            const float v = std::clamp(mix[i], -32768.0f, 32767.0f);
            out[i] = static_cast<int16_t>(std::lrint(v));
        }
        out += 2 * n;
        frames -= n;
    }
}

// out is cleared first, so the caller sees null after any failure.
DsResult DirectSoundCreate(DirectSound** out) {
    if (!out) return DsResult::InvalidParam;
    *out = nullptr;
    audio_backend::Note("DirectSoundCreate");
    if (audio_backend::CallFails("DirectSoundCreate")) return DsResult::Generic;
    int rate = 0;
    if (!audio::OpenOutput(rate)) return DsResult::NoDriver;
    *out = new DirectSound;
    return DsResult::Ok;
}

// The level is only noted; any non-null window sets cooperative_, which CreateSoundBuffer
// requires. A requested failure is returned before the window is checked.
DsResult DirectSound::SetCooperativeLevel(WindowHandle window, CoopLevel level) {
    audio_backend::Note(level == CoopLevel::Priority ? "SetCooperativeLevel: priority" : "SetCooperativeLevel: normal");
    if (audio_backend::CallFails("SetCooperativeLevel")) return DsResult::Generic;
    if (!window) return DsResult::InvalidParam;
    cooperative_ = true;
    return DsResult::Ok;
}

DsResult DirectSound::CreateSoundBuffer(const SoundBufferDesc& desc, SoundBuffer** out) {
    if (!out) return DsResult::InvalidParam;
    *out = nullptr;
    // A primary buffer gets flags only: no format, no data and no place in LiveBuffers, so it is
    // never mixed, and Check refuses its sample calls.
    const bool primary = (desc.flags & dsbcaps::PrimaryBuffer) != 0;
    audio_backend::Note(primary ? "CreateSoundBuffer: primary"
                                : "CreateSoundBuffer: " + std::to_string(desc.bufferBytes) + " bytes");
    if (audio_backend::CallFails("CreateSoundBuffer")) return DsResult::Generic;
    if (desc.size != kSoundBufferDescSize) return DsResult::InvalidParam;
    if (!cooperative_) return DsResult::InvalidCall;
    if (primary) {
        if (desc.bufferBytes != 0 || desc.format) return DsResult::InvalidParam;
        auto* b = new (std::nothrow) SoundBuffer;
        if (!b) return DsResult::OutOfMemory;
        b->flags_ = desc.flags;
        *out = b;
        return DsResult::Ok;
    }
    // A secondary buffer: 4 bytes to 256 MB, with a complete format record.
    if (desc.bufferBytes < 4 || desc.bufferBytes > 0x0FFFFFFFu) return DsResult::InvalidParam;
    if (!desc.format || desc.formatSize < kWaveFormatHeaderSize) return DsResult::InvalidParam;
    // The extra size n is the little-endian field at bytes 16 and 17; formatSize must cover the
    // header plus those n bytes, which are all copied.
    const size_t extra = static_cast<size_t>(desc.format[16] | (desc.format[17] << 8));
    if (desc.formatSize < kWaveFormatHeaderSize + extra) return DsResult::InvalidParam;
    std::vector<uint8_t> record(desc.format, desc.format + kWaveFormatHeaderSize + extra);
    const Format f = ReadFormat(record);
    // These checks hold for any tag; a PCM record must also be playable, while other tags are
    // accepted and play as silence.
    if (f.channels == 0 || f.blockAlign == 0 || f.rate < dsbvalue::FrequencyMin || f.rate > dsbvalue::FrequencyMax)
        return DsResult::BadFormat;
    if (f.tag == kWaveFormatPcm && !Playable(f)) return DsResult::BadFormat;
    auto* b = new (std::nothrow) SoundBuffer;
    if (!b) return DsResult::OutOfMemory;
    try {
        // Starts silent: 0x80 is the midpoint of unsigned 8-bit samples, 0 for every other format.
        b->data_.assign(desc.bufferBytes, f.tag == kWaveFormatPcm && f.bits == 8 ? 0x80 : 0);
    } catch (const std::bad_alloc&) {
        delete b;
        return DsResult::OutOfMemory;
    }
    b->flags_ = desc.flags;
    b->format_ = std::move(record);
    // The buffer starts at its own rate, so the mixer's step is 1.0 when that rate matches the
    // output.
    b->frequency_ = static_cast<int>(f.rate);
    {
        // Registered under the lock because the mixer may be walking the list.
        std::lock_guard<std::mutex> lock(audio::Lock());
        LiveBuffers().push_back(b);
    }
    *out = b;
    return DsResult::Ok;
}

// Buffers made by the device hold no pointer to it and are released on their own.
void DirectSound::Release() { delete this; }

// Refuses a call asked to fail, and every sample call on the primary buffer, which stands
// for the output itself and holds no samples.
DsResult SoundBuffer::Check(const char* call) const {
    if (audio_backend::CallFails(call)) return DsResult::Generic;
    if (flags_ & dsbcaps::PrimaryBuffer) return DsResult::InvalidCall;
    return DsResult::Ok;
}

DsResult SoundBuffer::Lock(uint32_t offset, uint32_t bytes, void** ptr1, uint32_t* bytes1, void** ptr2,
                           uint32_t* bytes2) {
    // One lock at a time per buffer. With a size of 1000, offset 900 and 300 bytes, the first
    // region is 100 bytes at 900 and the second is 200 bytes at 0. A wrapping region with null
    // ptr2 returns InvalidParam after ptr1 and bytes1 are written, leaving the buffer unlocked.
    if (const DsResult r = Check("Lock"); r != DsResult::Ok) return r;
    if (!ptr1 || !bytes1) return DsResult::InvalidParam;
    const uint32_t size = static_cast<uint32_t>(data_.size());
    if (offset >= size || bytes == 0 || bytes > size) return DsResult::InvalidParam;
    std::lock_guard<std::mutex> lock(audio::Lock());
    if (locked_) return DsResult::InvalidCall;
    // The region runs from offset and wraps round to the start of the buffer.
    const uint32_t first = std::min(bytes, size - offset);
    *ptr1 = data_.data() + offset;
    *bytes1 = first;
    if (ptr2) *ptr2 = first < bytes ? data_.data() : nullptr;
    if (bytes2) *bytes2 = bytes - first;
    if (first < bytes && !ptr2) return DsResult::InvalidParam;
    locked_ = true;
    return DsResult::Ok;
}

// Only ptr1 is checked, and it must lie inside the data; the sizes and the second pointer are
// ignored. Clearing locked_ lets the mixer play the buffer again.
DsResult SoundBuffer::Unlock(void* ptr1, uint32_t, void*, uint32_t) {
    if (const DsResult r = Check("Unlock"); r != DsResult::Ok) return r;
    std::lock_guard<std::mutex> lock(audio::Lock());
    if (!locked_ || ptr1 < static_cast<void*>(data_.data()) ||
        ptr1 >= static_cast<void*>(data_.data() + data_.size()))
        return DsResult::InvalidParam;
    locked_ = false;
    return DsResult::Ok;
}

// Play does not rewind: it resumes from position_, and a call while playing only updates looping_.
DsResult SoundBuffer::Play(uint32_t flags) {
    if (const DsResult r = Check("Play"); r != DsResult::Ok) return r;
    std::lock_guard<std::mutex> lock(audio::Lock());
    playing_ = true;
    looping_ = (flags & dsbplay::Looping) != 0;
    return DsResult::Ok;
}

// The position is kept, so a later Play resumes where the sound stopped.
DsResult SoundBuffer::Stop() {
    if (const DsResult r = Check("Stop"); r != DsResult::Ok) return r;
    std::lock_guard<std::mutex> lock(audio::Lock());
    playing_ = false;
    return DsResult::Ok;
}

// Rounds down to a frame: with a block align of 4, byte 10 becomes frame 2. Creation guarantees a
// non-zero block align, and Check refuses the primary buffer, which has none.
DsResult SoundBuffer::SetCurrentPosition(uint32_t bytePosition) {
    if (const DsResult r = Check("SetCurrentPosition"); r != DsResult::Ok) return r;
    if (bytePosition >= data_.size()) return DsResult::InvalidParam;
    const uint32_t frameBytes = ReadFormat(format_).blockAlign;
    std::lock_guard<std::mutex> lock(audio::Lock());
    position_ = static_cast<double>(bytePosition / frameBytes);
    return DsResult::Ok;
}

// The fractional position is dropped: frame 2.7 with a block align of 4 reports byte 8.
DsResult SoundBuffer::GetCurrentPosition(uint32_t* bytePosition) {
    if (const DsResult r = Check("GetCurrentPosition"); r != DsResult::Ok) return r;
    if (!bytePosition) return DsResult::InvalidParam;
    const uint32_t frameBytes = ReadFormat(format_).blockAlign;
    std::lock_guard<std::mutex> lock(audio::Lock());
    *bytePosition = static_cast<uint32_t>(position_) * frameBytes;
    return DsResult::Ok;
}

// Skips Check, so it also answers for the primary buffer, which never plays and reports 0. The
// looping bit is set only while playing.
DsResult SoundBuffer::GetStatus(uint32_t* status) {
    if (audio_backend::CallFails("GetStatus")) return DsResult::Generic;
    if (!status) return DsResult::InvalidParam;
    std::lock_guard<std::mutex> lock(audio::Lock());
    *status = (playing_ ? dsbstatus::Playing : 0) | (playing_ && looping_ ? dsbstatus::Looping : 0);
    return DsResult::Ok;
}

// Frequency, pan and volume: each needs its control capability and stays within its range.
DsResult SoundBuffer::SetControl(const char* call, uint32_t control, int value, int low, int high, int& field) {
    if (const DsResult r = Check(call); r != DsResult::Ok) return r;
    if (!(flags_ & control)) return DsResult::ControlUnavailable;
    if (value < low || value > high) return DsResult::InvalidParam;
    std::lock_guard<std::mutex> lock(audio::Lock());
    field = value;
    return DsResult::Ok;
}

DsResult SoundBuffer::GetControl(const char* call, uint32_t control, const int& field, int* out) {
    if (const DsResult r = Check(call); r != DsResult::Ok) return r;
    if (!(flags_ & control)) return DsResult::ControlUnavailable;
    if (!out) return DsResult::InvalidParam;
    std::lock_guard<std::mutex> lock(audio::Lock());
    *out = field;
    return DsResult::Ok;
}

DsResult SoundBuffer::SetFrequency(uint32_t hertz) {
    // FrequencyOriginal is replaced by the record's rate; rates above the maximum are refused
    // here, before the conversion to int.
    if (hertz == dsbvalue::FrequencyOriginal && format_.size() >= kWaveFormatHeaderSize) hertz = ReadFormat(format_).rate;
    if (hertz > dsbvalue::FrequencyMax) return DsResult::InvalidParam;
    return SetControl("SetFrequency", dsbcaps::CtrlFrequency, static_cast<int>(hertz),
                      static_cast<int>(dsbvalue::FrequencyMin), static_cast<int>(dsbvalue::FrequencyMax), frequency_);
}

DsResult SoundBuffer::GetFrequency(uint32_t* hertz) {
    int value = 0;
    // A null hertz passes a null out, so GetControl returns InvalidParam once the capability check
    // has passed.
    const DsResult r = GetControl("GetFrequency", dsbcaps::CtrlFrequency, frequency_, hertz ? &value : nullptr);
    if (r == DsResult::Ok) *hertz = static_cast<uint32_t>(value);
    return r;
}

DsResult SoundBuffer::SetPan(int pan) {
    return SetControl("SetPan", dsbcaps::CtrlPan, pan, dsbvalue::PanLeft, dsbvalue::PanRight, pan_);
}

DsResult SoundBuffer::GetPan(int* pan) { return GetControl("GetPan", dsbcaps::CtrlPan, pan_, pan); }

DsResult SoundBuffer::SetVolume(int volume) {
    return SetControl("SetVolume", dsbcaps::CtrlVolume, volume, dsbvalue::VolumeMin, dsbvalue::VolumeMax, volume_);
}

DsResult SoundBuffer::GetVolume(int* volume) { return GetControl("GetVolume", dsbcaps::CtrlVolume, volume_, volume); }

// A null out asks only for the size; written is set even when outSize is too small.
DsResult SoundBuffer::GetFormat(uint8_t* out, size_t outSize, size_t* written) {
    if (const DsResult r = Check("GetFormat"); r != DsResult::Ok) return r;
    if (written) *written = format_.size();
    if (!out) return DsResult::Ok;
    if (outSize < format_.size()) return DsResult::InvalidParam;
    std::memcpy(out, format_.data(), format_.size());
    return DsResult::Ok;
}

// The buffer leaves LiveBuffers under the lock before deletion, so the mixer cannot be reading it
// while it is freed.
void SoundBuffer::Release() {
    if (!(flags_ & dsbcaps::PrimaryBuffer)) {
        std::lock_guard<std::mutex> lock(audio::Lock());
        auto& live = LiveBuffers();
        live.erase(std::remove(live.begin(), live.end(), this), live.end());
    }
    delete this;
}

}  // namespace plat
