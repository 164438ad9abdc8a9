// The two sound effects and the two tunes.
#pragma once

#include <filesystem>

namespace assets {

void WriteSounds(const std::filesystem::path& outDir);
void WriteTunes(const std::filesystem::path& outDir);

}  // namespace assets
