// Buffered file reading with RIFF chunk navigation.
#include "platform/mmio.h"

#include <cstdio>

#include "platform/audio_backend.h"
#include "platform/regular_file.h"

namespace plat {

// The size is measured once at open and the position is tracked here rather than asked of the
// stream, so every bound check compares against these two numbers; size never exceeds INT32_MAX.
struct MmioFile {
    FILE* file = nullptr;
    int64_t size = 0;
    int64_t position = 0;
};

namespace {

constexpr FourCC kRiff = MakeFourCC('R', 'I', 'F', 'F');
constexpr FourCC kList = MakeFourCC('L', 'I', 'S', 'T');

// Accepts any offset from 0 to the size inclusive, so the end itself is a valid position; on
// refusal the tracked position is left as it was.
bool SeekTo(MmioFile& f, int64_t at) {
    if (at < 0 || at > f.size || fseeko(f.file, static_cast<off_t>(at), SEEK_SET) != 0) return false;
    f.position = at;
    return true;
}

// A read longer than what is left is refused before the stream is touched; a short read still
// advances the position by what arrived and returns false.
bool ReadExactly(MmioFile& f, void* buffer, size_t bytes) {
    if (static_cast<int64_t>(bytes) > f.size - f.position) return false;
    const size_t n = std::fread(buffer, 1, bytes, f.file);
    f.position += static_cast<int64_t>(n);
    return n == bytes;
}

// Little-endian: bytes 10 00 00 00 give 16.
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

MmioHandle mmioOpen(const char* path, unsigned flags) {
    // Since Read is 0, only flags of 0 or AllocBuf alone are accepted; any search flag here gives
    // null.
    if (audio_backend::CallFails("mmioOpen") || !path || (flags & ~mmioflag::AllocBuf) != mmioflag::Read)
        return nullptr;
    FILE* file = OpenRegularFile(path);
    if (!file) return nullptr;
    // The whole chunk arithmetic is 32-bit: larger files (and directories) are refused.
    if (fseeko(file, 0, SEEK_END) != 0) {
        std::fclose(file);
        return nullptr;
    }
    const int64_t size = ftello(file);
    // The size limit keeps every data offset within the uint32_t of ChunkInfo::dataOffset.
    if (size < 0 || size > INT32_MAX || fseeko(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return nullptr;
    }
    return new MmioFile{file, size, 0};
}

MmResult mmioClose(MmioHandle file) {
    if (!file) return MmResult::InvalidParam;
    std::fclose(file->file);
    delete file;
    return MmResult::Ok;
}

long mmioRead(MmioHandle file, void* buffer, long bytes) {
    if (audio_backend::CallFails("mmioRead") || !file || !buffer || bytes < 0) return -1;
    const int64_t available = file->size - file->position;
    // Clamped to the bytes left: asking 100 at 10 bytes before the end returns 10, and at the end
    // returns 0.
    const size_t wanted = static_cast<size_t>(bytes < available ? bytes : available);
    const size_t n = std::fread(buffer, 1, wanted, file->file);
    file->position += static_cast<int64_t>(n);
    return static_cast<long>(n);
}

long mmioSeek(MmioHandle file, long offset, SeekFrom origin) {
    if (audio_backend::CallFails("mmioSeek") || !file) return -1;
    // Offsets are added in 64 bits and SeekTo rejects the result if it leaves the file.
    const int64_t base = origin == SeekFrom::Start ? 0 : origin == SeekFrom::Current ? file->position : file->size;
    return SeekTo(*file, base + offset) ? static_cast<long>(file->position) : -1;
}

MmResult mmioDescend(MmioHandle file, ChunkInfo& chunk, const ChunkInfo* parent, unsigned flags) {
    if (audio_backend::CallFails("mmioDescend") || !file) return MmResult::InvalidParam;
    // Nothing may reach past the end of the file or of the enclosing chunk.
    int64_t end = file->size;
    if (parent) {
        // Summed in 64 bits so a parent near the 32-bit limit cannot wrap around to a small end.
        const int64_t parentEnd = static_cast<int64_t>(parent->dataOffset) + parent->size;
        if (parentEnd < end) end = parentEnd;
    }
    const bool findChunk = flags & mmioflag::FindChunk;
    const bool findRiff = flags & mmioflag::FindRiff;
    const bool findList = flags & mmioflag::FindList;
    for (;;) {
        uint8_t header[8];
        // A header that does not fit before the end fails the search, even if the bytes exist
        // further on.
        if (file->position + 8 > end || !ReadExactly(*file, header, sizeof header)) return MmResult::ChunkNotFound;
        ChunkInfo found;
        found.id = Le32(header);
        found.size = Le32(header + 4);
        found.dataOffset = static_cast<uint32_t>(file->position);
        // The declared size must fit in what remains before the end, so a later skip or read never
        // leaves the bounds.
        if (found.size > end - file->position) return MmResult::ChunkNotFound;
        const bool form = found.id == kRiff || found.id == kList;
        if (form) {
            uint8_t type[4];
            // A form chunk must hold its 4-byte type; after reading it the position is past the
            // type while dataOffset still points at it.
            if (found.size < 4 || !ReadExactly(*file, type, sizeof type)) return MmResult::ChunkNotFound;
            found.formType = Le32(type);
        }
        // FindChunk takes precedence over FindRiff, which takes precedence over FindList; with
        // none of these flags set, the first chunk read matches.
        const bool match = findChunk   ? found.id == chunk.id
                           : findRiff ? found.id == kRiff && found.formType == chunk.formType
                           : findList ? found.id == kList && found.formType == chunk.formType
                                      : true;
        if (match) {
            chunk = found;
            return MmResult::Ok;
        }
        // Skip the chunk and its pad byte; a missing pad byte at the very end ends the search.
        const int64_t next = static_cast<int64_t>(found.dataOffset) + found.size + (found.size & 1);
        if (next > end || !SeekTo(*file, next)) return MmResult::ChunkNotFound;
    }
}

MmResult mmioAscend(MmioHandle file, ChunkInfo& chunk) {
    if (audio_backend::CallFails("mmioAscend") || !file) return MmResult::InvalidParam;
    int64_t next = static_cast<int64_t>(chunk.dataOffset) + chunk.size;
    // A chunk at 100 of size 7 in a 107-byte file ends at 107, because the pad byte is skipped
    // only when it lies inside the file.
    if ((chunk.size & 1) && next < file->size) ++next;
    return SeekTo(*file, next) ? MmResult::Ok : MmResult::CannotSeek;
}

}  // namespace plat
