// Wave files: any bytes as a wave file, read by the engine's wave reader and, when read,
// made into a sound buffer as the loader makes one and played through the mixer for a
// moment. A bad file must be a failed read, never a crash or a read beyond the file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/sound.h"
#include "platform/dsound.h"
#include "platform/headless/audio_control.h"
#include "platform/headless/control.h"
#include "platform/window.h"

namespace {

intptr_t Proc(plat::WindowHandle, plat::Msg, uintptr_t, intptr_t) { return 0; }

plat::DirectSound* Device() {
    static plat::DirectSound* device = [] {
        plat::WindowClass wc;
        wc.proc = Proc;
        wc.className = "FUZZ";
        plat::RegisterClass(wc);
        plat::WindowHandle window = plat::CreateWindowEx(0, "FUZZ", "FUZZ", 0, 0, 0, 64, 64);
        plat::DirectSound* d = nullptr;
        if (plat::DirectSoundCreate(&d) == plat::DsResult::Ok) d->SetCooperativeLevel(window, plat::CoopLevel::Priority);
        return d;
    }();
    return device;
}

// The input lives in a memory file, reached by a path as the reader wants it.
struct InputFile {
    int fd = memfd_create("wave", 0);
    std::string path = "/proc/self/fd/" + std::to_string(fd);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const InputFile input;
    if (input.fd < 0 || ftruncate(input.fd, 0) != 0 || pwrite(input.fd, data, size, 0) != static_cast<ssize_t>(size))
        return 0;
    uint8_t* format = nullptr;
    uint8_t* samples = nullptr;
    uint32_t formatSize = 0, sampleBytes = 0;
    if (engSound::ReadWave(input.path.c_str(), &format, &formatSize, &samples, &sampleBytes) != 0) return 0;
    plat::SoundBufferDesc desc;
    desc.flags = plat::dsbcaps::CtrlFrequency | plat::dsbcaps::CtrlPan | plat::dsbcaps::CtrlVolume | plat::dsbcaps::Static;
    desc.bufferBytes = sampleBytes;
    desc.format = format;
    desc.formatSize = formatSize;
    plat::SoundBuffer* buffer = nullptr;
    if (Device() && Device()->CreateSoundBuffer(desc, &buffer) == plat::DsResult::Ok) {
        engSound::FillBuffer(buffer, samples, sampleBytes);
        buffer->SetPan(size % 2 ? 3000 : -3000);
        buffer->Play(plat::dsbplay::Looping);
        plat::headless::RenderAudio(300);
        buffer->Release();
    }
    engSound::FreeWave(&format, &samples);
    plat::headless::ClearCalls();   // the record of calls would grow with every run
    return 0;
}
