// Reading RIFF WAVE files: the format record with its extra bytes, and the samples.
#include <cstdlib>
#include <cstring>

#include "engine/sound.h"
#include "platform/mmio.h"

void engSound::FreeWave(uint8_t** format, uint8_t** data) {
    if (format) {
        std::free(*format);
        *format = nullptr;
    }
    if (data) {
        std::free(*data);
        *data = nullptr;
    }
}

int engSound::ReadWave(const char* path, uint8_t** format, uint32_t* formatSize, uint8_t** data, uint32_t* dataSize) {
    *format = nullptr;
    *data = nullptr;
    *formatSize = 0;
    *dataSize = 0;
    plat::MmioHandle file = plat::mmioOpen(path, plat::mmioflag::Read | plat::mmioflag::AllocBuf);
    if (!file) return 1;
    auto fail = [&]() {
        plat::mmioClose(file);
        engSound::FreeWave(format, data);
        *formatSize = 0;
        *dataSize = 0;
        return 1;
    };

    plat::ChunkInfo riff;
    riff.formType = plat::MakeFourCC('W', 'A', 'V', 'E');
    if (plat::mmioDescend(file, riff, nullptr, plat::mmioflag::FindRiff) != plat::MmResult::Ok) return fail();

    plat::ChunkInfo chunk;
    chunk.id = plat::MakeFourCC('f', 'm', 't', ' ');
    if (plat::mmioDescend(file, chunk, &riff, plat::mmioflag::FindChunk) != plat::MmResult::Ok) return fail();
    if (chunk.size < 16) return fail();
    uint8_t head[16];
    if (plat::mmioRead(file, head, sizeof head) != static_cast<long>(sizeof head)) return fail();
    // PCM has no extra bytes; any other format says how many follow.
    uint16_t extra = 0;
    if ((head[0] | (head[1] << 8)) != plat::kWaveFormatPcm) {
        uint8_t size[2];
        if (plat::mmioRead(file, size, sizeof size) != static_cast<long>(sizeof size)) return fail();
        extra = static_cast<uint16_t>(size[0] | (size[1] << 8));
    }
    const uint32_t recordSize = static_cast<uint32_t>(plat::kWaveFormatHeaderSize) + extra;
    *format = static_cast<uint8_t*>(std::malloc(recordSize));
    if (!*format) return fail();
    std::memcpy(*format, head, sizeof head);
    (*format)[16] = static_cast<uint8_t>(extra & 0xFF);
    (*format)[17] = static_cast<uint8_t>(extra >> 8);
    if (extra && plat::mmioRead(file, *format + plat::kWaveFormatHeaderSize, extra) != static_cast<long>(extra))
        return fail();
    *formatSize = recordSize;
    if (plat::mmioAscend(file, chunk) != plat::MmResult::Ok) return fail();

    // Back to the start of the form's contents: the samples may come before the format.
    if (plat::mmioSeek(file, static_cast<long>(riff.dataOffset) + 4, plat::SeekFrom::Start) < 0) return fail();
    chunk = plat::ChunkInfo{};
    chunk.id = plat::MakeFourCC('d', 'a', 't', 'a');
    if (plat::mmioDescend(file, chunk, &riff, plat::mmioflag::FindChunk) != plat::MmResult::Ok) return fail();
    // The chunk reader has checked the size against the file, so this never asks for more than the file holds.
    *data = static_cast<uint8_t*>(std::malloc(chunk.size ? chunk.size : 1));
    if (!*data) return fail();
    if (plat::mmioRead(file, *data, static_cast<long>(chunk.size)) != static_cast<long>(chunk.size)) return fail();
    *dataSize = chunk.size;
    plat::mmioClose(file);
    return 0;
}
