// Sound slots: the sound device, loading waves into slots of up to ten copies, playing
// the copies in turn, the per-copy resets and the release at shut-down.
#include <cstdio>
#include <cstring>

#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "platform/resource.h"

SoundSlot gSoundSlots[SOUND_SLOTS];
plat::DirectSound* gDirectSound = nullptr;
plat::SoundBuffer* gPrimaryBuffer = nullptr;
int gSoundReady = 0;
int gSoundRestoring = 0;
int gSoundLoadSlot = 0;

namespace {

constexpr const char* kLoadObject = "engSound::LoadObject";

bool ValidSlot(int slot) { return slot >= 0 && slot < SOUND_SLOTS; }

// The buffer of one copy, or null for a copy number outside the slot's ten or a copy never made.
plat::SoundBuffer* CopyBuffer(int slot, int copy) {
    if (!ValidSlot(slot) || copy < 0 || copy >= SOUND_COPIES) return nullptr;
    return gSoundSlots[slot].buffers[copy];
}

uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// A wave from the program's resources: a complete RIFF WAVE file in the canonical layout
// (format record at byte 20, data size at byte 40, samples from byte 44). The format record
// handed back is the 16 bytes there with an extra size of 0.
struct ResourceWave {
    uint8_t format[plat::kWaveFormatHeaderSize] = {};
    const uint8_t* data = nullptr;
    uint32_t dataSize = 0;
};

bool FindWaveResource(const char* name, ResourceWave& out) {
    plat::ResourceHandle found = plat::FindResource(name, "WAVE");
    if (!found) found = plat::FindResource(name, plat::rt::RcData);
    if (!found) return false;
    const auto* bytes = static_cast<const uint8_t*>(plat::LockResource(plat::LoadResource(found)));
    const uint32_t size = plat::SizeofResource(found);
    // Only a resource that really has that layout is taken: its sizes must fit what it holds.
    if (!bytes || size < 44 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVEfmt ", 8) != 0 ||
        std::memcmp(bytes + 36, "data", 4) != 0 || Le32(bytes + 40) > size - 44)
        return false;
    std::memcpy(out.format, bytes + 20, 16);
    out.data = bytes + 44;
    out.dataSize = Le32(bytes + 40);
    return true;
}

// Plays one copy from its start: looping for a streamed slot, whose data is reloaded first.
int PlayCopy(int slot, int copy) {
    plat::SoundBuffer* buffer = CopyBuffer(slot, copy);
    if (!buffer) return 0;
    buffer->Stop();
    buffer->SetCurrentPosition(0);
    if (gSoundSlots[slot].stream.streamed) {
        engSound::ResetStream(slot);
        return static_cast<int>(buffer->Play(plat::dsbplay::Looping));
    }
    return static_cast<int>(buffer->Play(0));
}

// Applies a reset to one copy (copy >= 0), to the copy that plays next (-2) or to every copy.
template <typename Reset>
void ForCopies(int slot, int copy, Reset reset) {
    if (!gSoundReady || !ValidSlot(slot)) return;
    SoundSlot& s = gSoundSlots[slot];
    if (copy >= 0) {
        if (copy < SOUND_COPIES) reset(s, copy);
    } else if (copy == -2) {
        if (s.nextCopy >= 0 && s.nextCopy < SOUND_COPIES) reset(s, s.nextCopy);
    } else {
        for (int i = 0; i < s.copyCount && i < SOUND_COPIES; ++i) reset(s, i);
    }
}

}  // namespace

bool engSound::FillBuffer(plat::SoundBuffer* buffer, const uint8_t* data, uint32_t bytes) {
    void* p1 = nullptr;
    void* p2 = nullptr;
    uint32_t n1 = 0, n2 = 0;
    if (!buffer || buffer->Lock(0, bytes, &p1, &n1, &p2, &n2) != plat::DsResult::Ok) return false;
    std::memcpy(p1, data, n1);
    if (p2 && n2) std::memcpy(p2, data + n1, n2);
    buffer->Unlock(p1, n1, p2, n2);
    return true;
}

int engSound::Init() {
    if (plat::DirectSoundCreate(&gDirectSound) != plat::DsResult::Ok) {
        gDirectSound = nullptr;
        gSoundReady = 0;
        return 0;
    }
    if (gDirectSound->SetCooperativeLevel(gHwnd, plat::CoopLevel::Priority) != plat::DsResult::Ok)
        gDirectSound->SetCooperativeLevel(gHwnd, plat::CoopLevel::Normal);
    plat::SoundBufferDesc primary;
    primary.flags = plat::dsbcaps::PrimaryBuffer;
    gDirectSound->CreateSoundBuffer(primary, &gPrimaryBuffer);
    for (SoundSlot& s : gSoundSlots)
        for (plat::SoundBuffer*& b : s.buffers) b = nullptr;
    gSoundRestoring = 0;
    gSoundReady = 1;
    return 1;
}

void engSound::ResetSlots() {
    for (SoundSlot& s : gSoundSlots) s = SoundSlot{};
}

int engSound::LoadObject(const char* name, int mixCount) {
    if (!gSoundReady) return -1;
    if (mixCount < -SOUND_COPIES || mixCount > SOUND_COPIES) {
        engSystem::ErrorBox(kLoadObject, "ミックス数が多過ぎます");
        return -1;
    }
    const int copies = mixCount < 0 ? -mixCount : mixCount;
    const bool reloading = gSoundRestoring != 0;
    int slot = -1;
    if (reloading) {
        if (!ValidSlot(gSoundLoadSlot)) return -1;
        slot = gSoundLoadSlot;
    } else {
        for (int i = 0; i < SOUND_SLOTS && slot < 0; ++i)
            if (!gSoundSlots[i].used) slot = i;
        if (slot < 0) {
            engSystem::ErrorBox(kLoadObject, "オブジェクト数が多過ぎます");
            return -1;
        }
    }
    if (!name) name = "";
    SoundSlot& s = gSoundSlots[slot];

    // The wave file beside the program, else a resource of that name; a path that does
    // not fit counts as a file that cannot be read.
    uint8_t* fileFormat = nullptr;
    uint8_t* fileData = nullptr;
    uint32_t formatSize = 0, dataSize = 0;
    const uint8_t* format = nullptr;
    const uint8_t* data = nullptr;
    ResourceWave resource;
    char path[256];
    if (engSystem::BuildAssetPath(path, sizeof path, name) &&
        engSound::ReadWave(path, &fileFormat, &formatSize, &fileData, &dataSize) == 0) {
        format = fileFormat;
        data = fileData;
    } else if (FindWaveResource(name, resource)) {
        format = resource.format;
        formatSize = sizeof resource.format;
        data = resource.data;
        dataSize = resource.dataSize;
    } else {
        engSystem::AssetErrorBox(kLoadObject, "WAVEリソースが見つかりません", name,
                                 "damaged (not a wave file that can be read)");
        return -1;
    }

    s.copyCount = copies;
    s.sweepState = mixCount >= 2 ? 0 : -1;
    if (!reloading) s.nextCopy = 0;
    for (int copy = 0; copy < copies; ++copy) {
        // A copy left from an earlier failed load is released before its place is refilled.
        if (s.buffers[copy]) {
            s.buffers[copy]->Release();
            s.buffers[copy] = nullptr;
        }
        plat::SoundBufferDesc desc;
        desc.size = plat::kSoundBufferDescSize;
        desc.flags = plat::dsbcaps::CtrlFrequency | plat::dsbcaps::CtrlPan | plat::dsbcaps::CtrlVolume |
                     plat::dsbcaps::Static;
        desc.bufferBytes = dataSize;
        desc.format = format;
        desc.formatSize = formatSize;
        if (gDirectSound->CreateSoundBuffer(desc, &s.buffers[copy]) != plat::DsResult::Ok) {
            s.buffers[copy] = nullptr;
            engSound::FreeWave(&fileFormat, &fileData);
            engSystem::ErrorBox(kLoadObject, "サウンドバッファが生成できません");
            return -1;
        }
        engSound::FillBuffer(s.buffers[copy], data, dataSize);
        if (!reloading) {
            uint32_t hertz = 0;
            s.buffers[copy]->GetFrequency(&hertz);
            s.frequency[copy] = static_cast<int>(hertz);
            s.baseFrequency = static_cast<int>(hertz);
            s.volume[copy] = 0;
            s.pan[copy] = 0;
        } else {
            s.buffers[copy]->SetVolume(s.volume[copy]);
            s.buffers[copy]->SetFrequency(static_cast<uint32_t>(s.frequency[copy]));
            s.buffers[copy]->SetPan(s.pan[copy]);
        }
    }
    s.used = 1;
    s.stream.streamed = 0;
    engSound::FreeWave(&fileFormat, &fileData);

    if (!reloading) {
        if (std::strlen(name) > SOUND_NAME_LENGTH) {
            s.name[0] = '\0';
            engSystem::ErrorBox(kLoadObject, "ファイル名またはリソース名が長すぎます");
            return -1;
        }
        std::snprintf(s.name, sizeof s.name, "%s", name);
    }
    return slot;
}

int engSound::Play(int slot, int copy) {
    if (!gSoundReady) return 0;
    if (!ValidSlot(slot)) return 0;
    if (copy >= 0) return PlayCopy(slot, copy);
    SoundSlot& s = gSoundSlots[slot];
    if (s.copyCount <= 0) return 0;
    if (copy == -2 && (s.sweepState == 0 || s.sweepState == 1)) {
        engSound::ResetFrequency(slot, -1);
        engSound::ResetPan(slot, -1);
        engSound::ResetVolume(slot, -1);
        s.sweepState = 1;
    }
    PlayCopy(slot, s.nextCopy);
    const int advanced = s.nextCopy + 1;
    s.nextCopy = advanced >= s.copyCount ? 0 : advanced;
    return advanced;
}

void engSound::ResetPan(int slot, int copy) {
    ForCopies(slot, copy, [](SoundSlot& s, int c) {
        if (s.buffers[c]) s.buffers[c]->SetPan(plat::dsbvalue::PanCenter);
        s.pan[c] = plat::dsbvalue::PanCenter;
    });
}

void engSound::ResetFrequency(int slot, int copy) {
    ForCopies(slot, copy, [](SoundSlot& s, int c) {
        if (s.buffers[c]) s.buffers[c]->SetFrequency(static_cast<uint32_t>(s.baseFrequency));
        s.frequency[c] = s.baseFrequency;
    });
}

void engSound::ResetVolume(int slot, int copy) {
    ForCopies(slot, copy, [](SoundSlot& s, int c) {
        if (s.buffers[c]) s.buffers[c]->SetVolume(plat::dsbvalue::VolumeMax);
        s.volume[c] = plat::dsbvalue::VolumeMax;
    });
}

void engSound::ReleaseAll() {
    if (!gSoundReady) return;
    // Every copy still held, also those a failed load left in a free slot.
    for (SoundSlot& s : gSoundSlots) {
        for (plat::SoundBuffer*& b : s.buffers) {
            if (!b) continue;
            b->Stop();
            b->Release();
            b = nullptr;
        }
    }
    if (gPrimaryBuffer) gPrimaryBuffer->Release();
    gPrimaryBuffer = nullptr;
    if (gDirectSound) gDirectSound->Release();
    gDirectSound = nullptr;
    gSoundReady = 0;
}
