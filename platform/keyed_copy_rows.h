// The keyed copy's row loops, shared by the portable and the wide copy. Included by
// keyed_copy.cpp and keyed_copy_wide.cpp only: each compiles its own loops around its own
// copy of one run, so the two never share a compiled function (they are built for
// different processors), hence the unnamed namespace.
#pragma once

#include "platform/keyed_copy.h"

namespace plat::keyed {
namespace {

// Move::Copy(d, s, n) copies n bytes (n >= 2) between blocks that do not overlap.
// The loops copy the job's fields into locals first: the copies write through byte pointers,
// which could alias the job, so the compiler would otherwise read its fields again after each
// run. A target byte is reached as row + (shift + offset), so no pointer is formed outside the row.
// Every column: FromLeftEdge with nothing to cut, kept apart because reading the packed
// pixels straight through, with no clamp per run and no look-up per row, is the common case.
template <typename Move>
inline void WholeRows(const Job& job) {
    uint8_t* dst = job.dst;
    const ptrdiff_t dstPitch = job.dstPitch, shift = job.shift;
    const int p = job.pixelShift, h = job.h;
    const Run* run = job.runs + job.rowRuns[0];
    const uint32_t* const rowRuns = job.rowRuns;
    const Run* const runs = job.runs;
    const uint8_t* src = job.packed;
    for (int row = 0; row < h; ++row, dst += dstPitch) {
        const Run* const end = runs + rowRuns[row + 1];
        for (; run != end; ++run) {
            const size_t n = static_cast<size_t>(run->length) << p;
            Move::Copy(dst + (shift + (static_cast<ptrdiff_t>(run->start) << p)), src, n);
            src += n;
        }
    }
}

template <typename Move>
inline void FromLeftEdge(const Job& job) {
    uint8_t* dst = job.dst;
    const ptrdiff_t dstPitch = job.dstPitch, shift = job.shift;
    const int p = job.pixelShift, h = job.h, right = job.right;
    const Run* const runs = job.runs;
    const uint32_t* const rowRuns = job.rowRuns;
    const uint8_t* const packed = job.packed;
    const uint32_t* const rowPacked = job.rowPacked;
    for (int row = 0; row < h; ++row, dst += dstPitch) {
        const uint8_t* src = packed + (rowPacked[row] - rowPacked[0]);
        const Run* const end = runs + rowRuns[row + 1];
        for (const Run* run = runs + rowRuns[row]; run != end && run->start < right; ++run) {
            const int to = run->start + run->length < right ? run->start + run->length : right;
            Move::Copy(dst + (shift + (static_cast<ptrdiff_t>(run->start) << p)), src,
                       static_cast<size_t>(to - run->start) << p);
            src += static_cast<size_t>(run->length) << p;
        }
    }
}

template <typename Move>
inline void Columns(const Job& job) {
    const uint8_t* src = job.src;
    uint8_t* dst = job.dst;
    const ptrdiff_t srcPitch = job.srcPitch, dstPitch = job.dstPitch, shift = job.shift;
    const int p = job.pixelShift, h = job.h, left = job.left, right = job.right, blocksPerRow = job.blocksPerRow;
    const Run* const runs = job.runs;
    const uint32_t* const rowRuns = job.rowRuns;
    const uint16_t* firstRun = job.firstRun + left / kColumnsPerBlock;
    for (int row = 0; row < h; ++row, src += srcPitch, dst += dstPitch, firstRun += blocksPerRow) {
        const Run* const end = runs + rowRuns[row + 1];
        for (const Run* run = runs + rowRuns[row] + *firstRun; run != end && run->start < right; ++run) {
            const int from = run->start > left ? run->start : left;
            const int to = run->start + run->length < right ? run->start + run->length : right;
            const ptrdiff_t at = static_cast<ptrdiff_t>(from) << p;
            if (from < to) Move::Copy(dst + (shift + at), src + at, static_cast<size_t>(to - from) << p);
        }
    }
}

}  // namespace
}  // namespace plat::keyed
