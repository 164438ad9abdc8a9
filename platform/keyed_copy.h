// The copy behind a colour-keyed blit: a picture's opaque runs, row by row, onto a surface.
// The surface finds the runs once (when the picture gets its key, is unlocked or restored);
// the functions here only copy them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::keyed {

// Columns start to start + length - 1 of a row hold no key colour.
struct Run {
    uint16_t start;
    uint16_t length;
};

// A row's columns are grouped in blocks of this many, so that a blit of a picture's
// middle columns (one frame of a strip of frames) starts at the runs of its own block
// instead of stepping over every run to its left.
constexpr int kColumnsPerBlock = 16;
inline int BlocksPerRow(int width) { return width / kColumnsPerBlock + 1; }

// One keyed copy of h rows, columns left to right - 1. Row r of the block is source row
// top + r; the picture's tables are given from row top on:
//   runs[rowRuns[r]] up to runs[rowRuns[r + 1]]  the runs of row r, left to right;
//   packed + (rowPacked[r] - rowPacked[0])       the pixels of those runs, one after another;
//   firstRun[r * blocksPerRow + b]               the offset from rowRuns[r] of row r's first
//                                                run ending after column b * kColumnsPerBlock.
struct Job {
    uint8_t* dst;              // column 0 of the first target row
    ptrdiff_t dstPitch;
    ptrdiff_t shift;           // bytes from a source column's offset in its row to its target byte
    int pixelShift;            // log2 of the bytes per pixel
    int h;
    int left, right;
    const Run* runs;
    const uint32_t* rowRuns;
    // Read from the left edge (left 0): the packed pixels.
    const uint8_t* packed;
    const uint32_t* rowPacked;
    // Read from another column: the picture's rows, column 0 of the first one.
    const uint8_t* src;
    ptrdiff_t srcPitch;
    const uint16_t* firstRun;
    int blocksPerRow;
};

// Every column (left 0, right the picture's width): reads the packed pixels in order.
void CopyWholeRows(const Job& job);
// left must be 0: reads the packed pixels, row by row.
void CopyFromLeftEdge(const Job& job);
// Any left: reads the picture's rows.
void CopyColumns(const Job& job);

// Which copy of short runs is used. Wide copies, where the processor has them (AVX-512 with
// byte masks), copy each run with masked vector moves and no branch on its length; the
// portable copy is used everywhere else. Both give the same pixels; tests run both.
enum class Copier { Portable, Wide };
bool WideAvailable();
Copier Current();
// For tests and benchmarks: returns false (and changes nothing) for Wide where it is not available.
bool Use(Copier copier);

}  // namespace plat::keyed
