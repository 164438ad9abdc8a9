#pragma once
// One line on standard error for a file the game could not use: its path as the user
// knows it (relative to the program's folder) and what is wrong with it.
#include <cstddef>

namespace plat {

// The path without the program's folder in front, when it lies inside that folder.
const char* ProgramRelativePath(const char* path);

// What keeps the file from being read at all: "missing", "unreadable (reason)", "not a file",
// "empty"; nullptr when it opens and holds bytes (its contents are then at fault). The text is
// written into out (size bytes) when it needs the system's reason.
const char* FileProblem(const char* path, char* out, size_t size);

// Writes "<prefix> <path relative to the program>: <problem>" to standard error, the problem being
// FileProblem's answer, or damaged when the file itself reads. When a folder on the way keeps the
// file from being opened, the problem names that folder instead (relative to the program):
// "<folder> is missing", "<folder> is not a folder", "<folder> cannot be opened (reason)".
void ReportFile(const char* prefix, const char* path, const char* damaged);

}  // namespace plat
