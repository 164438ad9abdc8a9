// Streamed sound slots: before each play, the sound's data is reloaded from its pack file into copy 0.
#include <cstdio>
#include <cstdlib>

#include "engine/sound.h"
#include "engine/system.h"
#include "platform/regular_file.h"

int engSound::ResetStream(int slot) {
    if (!gSoundReady) return 0;
    if (slot < 0 || slot >= SOUND_SLOTS) return 0;
    SoundStream& stream = gSoundSlots[slot].stream;
    char packName[sizeof stream.packName];
    std::snprintf(packName, sizeof packName, "%.*s", static_cast<int>(sizeof packName - 1), stream.packName);
    FILE* file = plat::OpenRegularFile(packName);
    if (!file)
        return engSystem::FileErrorBox("engSound::ResetStream", "パックファイル名が指定されていません", packName,
                                       "unreadable");
    // The data must lie inside the file: a seek past its end, or data that the file does not
    // hold in full, cannot be streamed.
    long end = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) end = std::ftell(file);
    if (stream.dataOffset < 0 || stream.chunkSize < 0 || end < 0 || stream.dataOffset > end ||
        stream.chunkSize > end - stream.dataOffset || std::fseek(file, stream.dataOffset, SEEK_SET) != 0) {
        std::fclose(file);
        return engSystem::ErrorBox("engSound::ResetStream", "ストリーミング再生できません");
    }
    const size_t bytes = static_cast<size_t>(stream.chunkSize);
    auto* block = static_cast<uint8_t*>(std::malloc(bytes ? bytes : 1));
    const size_t read = block ? std::fread(block, 1, bytes, file) : 0;
    std::fclose(file);
    // Without the whole chunk, or a first copy that takes it, nothing is copied.
    const bool copied = block && read == bytes &&
                        engSound::FillBuffer(gSoundSlots[slot].buffers[0], block, static_cast<uint32_t>(bytes));
    std::free(block);
    return copied ? 1 : 0;
}
