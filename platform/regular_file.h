#pragma once
// Files the game reads: opened only when they are regular files, without waiting.
#include <cstdio>

namespace plat {

// The file at path opened for reading, or nullptr when it cannot be opened or is not a regular
// file (then *notAFile, when given, is set). The open itself never waits: a FIFO or a device at
// the path would otherwise hold the game up for ever, at the open or at the first read.
std::FILE* OpenRegularFile(const char* path, bool* notAFile = nullptr);

}  // namespace plat
