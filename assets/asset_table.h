// The game's files: every picture with its size and cell layout, the two
// sounds and the two tunes. The generator makes exactly these files and the
// asset tests check them against this one table.
#pragma once

#include <span>
#include <string_view>

namespace assets {

struct Picture {
    const char* path;   // relative to the program's directory, exact case
    int width;          // size of the file we write
    int height;
    int cellWidth;      // animation cells, left to right then top to bottom;
    int cellHeight;     // a single picture is one cell of its whole size
    bool drawn;         // false: loaded by the game but never put on screen

    int columns() const { return width / cellWidth; }
    int rows() const { return height / cellHeight; }
    int cells() const { return columns() * rows(); }
};

// The 237 distinct bitmap files, in the order the game loads them.
std::span<const Picture> Pictures();

// Null when the path is not in the table.
const Picture* FindPicture(std::string_view path);

inline constexpr const char* kShotSound = "SOUND/SHOT.WAV";
inline constexpr const char* kBombSound = "SOUND/BOM.WAV";
inline constexpr const char* kStageTune = "MIDI/DRV1.MID";
inline constexpr const char* kEndingTune = "MIDI/DRVEND.MID";

}  // namespace assets
