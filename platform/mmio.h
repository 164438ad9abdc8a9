#pragma once
// Buffered file reading with RIFF chunk navigation, for wave files. Every chunk
// size is checked against the file (and the enclosing chunk) before it is trusted.
#include <cstdint>

namespace plat {

using FourCC = uint32_t;
constexpr FourCC MakeFourCC(char a, char b, char c, char d) {
    return static_cast<FourCC>(static_cast<uint8_t>(a)) | (static_cast<FourCC>(static_cast<uint8_t>(b)) << 8) |
           (static_cast<FourCC>(static_cast<uint8_t>(c)) << 16) | (static_cast<FourCC>(static_cast<uint8_t>(d)) << 24);
}

struct ChunkInfo {
    FourCC id = 0;            // chunk id ("RIFF", "fmt ", "data", ...)
    uint32_t size = 0;        // bytes of data (for "RIFF" and "LIST" including the form type)
    FourCC formType = 0;      // form type of a "RIFF" or "LIST" chunk
    uint32_t dataOffset = 0;  // file offset of the data (of the form type for "RIFF" and "LIST")
};

enum class MmResult { Ok, CannotOpen, ChunkNotFound, CannotSeek, CannotRead, InvalidParam };

// Flags of mmioOpen and mmioDescend (our own values).
namespace mmioflag {
constexpr unsigned Read = 0x0, AllocBuf = 0x10000;
constexpr unsigned FindChunk = 0x10, FindRiff = 0x20, FindList = 0x40;
}

enum class SeekFrom { Start, Current, End };

struct MmioFile;   // opaque; owned by the layer
using MmioHandle = MmioFile*;

// Opens a file for reading; null when it cannot be opened.
MmioHandle mmioOpen(const char* path, unsigned flags);
MmResult mmioClose(MmioHandle file);
// Reads up to bytes bytes; returns the number read (less at the end of the file), -1 on error.
long mmioRead(MmioHandle file, void* buffer, long bytes);
// Moves the read position; returns the new position, -1 when it would leave the file.
long mmioSeek(MmioHandle file, long offset, SeekFrom origin);
// Reads the chunk header at the read position (flags 0), or searches from there, within parent
// when given, for the chunk of chunk.id (FindChunk) or the "RIFF"/"LIST" chunk of chunk.formType
// (FindRiff/FindList). Leaves the read position at the chunk's data (after a form type).
MmResult mmioDescend(MmioHandle file, ChunkInfo& chunk, const ChunkInfo* parent, unsigned flags);
// Moves the read position to the end of the chunk (after its pad byte).
MmResult mmioAscend(MmioHandle file, ChunkInfo& chunk);

}  // namespace plat
