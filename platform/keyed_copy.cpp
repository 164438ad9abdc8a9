// The portable copy of opaque runs, and the choice between it and the wide one.
#include "platform/keyed_copy.h"

#include <cstring>

#include "platform/keyed_copy_rows.h"
#include "platform/keyed_copy_wide.h"

namespace plat::keyed {
namespace {

// A sprite's opaque runs are mostly a few pixels long: those are copied inline, as two
// fixed-size copies that may overlap each other, both read into registers before either is
// written. Longer runs go 32 bytes at a time up to their last 64, copied the same way.
template <typename Word>
inline void CopyTwoWords(uint8_t* d, const uint8_t* s, size_t n) {
    Word head, tail;
    std::memcpy(&head, s, sizeof head);
    std::memcpy(&tail, s + n - sizeof tail, sizeof tail);
    std::memcpy(d, &head, sizeof head);
    std::memcpy(d + n - sizeof tail, &tail, sizeof tail);
}
typedef unsigned char Vec16 __attribute__((vector_size(16)));
template <int Count>
inline void CopyTwoVectorChunks(uint8_t* d, const uint8_t* s, size_t n) {
    constexpr size_t kChunk = 16 * Count;
    Vec16 head[Count], tail[Count];
    for (int i = 0; i < Count; ++i) {
        std::memcpy(&head[i], s + 16 * i, 16);
        std::memcpy(&tail[i], s + n - kChunk + 16 * i, 16);
    }
    for (int i = 0; i < Count; ++i) {
        std::memcpy(d + 16 * i, &head[i], 16);
        std::memcpy(d + n - kChunk + 16 * i, &tail[i], 16);
    }
}

struct PortableMove {
    static inline void Copy(uint8_t* d, const uint8_t* s, size_t n) {
        if (n <= 4) CopyTwoWords<uint16_t>(d, s, n);
        else if (n <= 8) CopyTwoWords<uint32_t>(d, s, n);
        else if (n <= 16) CopyTwoWords<uint64_t>(d, s, n);
        else if (n <= 32) CopyTwoVectorChunks<1>(d, s, n);
        else {
            for (; n > 64; n -= 32, d += 32, s += 32) {
                Vec16 a, b;
                std::memcpy(&a, s, 16);
                std::memcpy(&b, s + 16, 16);
                std::memcpy(d, &a, 16);
                std::memcpy(d + 16, &b, 16);
            }
            CopyTwoVectorChunks<2>(d, s, n);
        }
    }
};

bool HasWide() {
#if defined(__x86_64__) && defined(__GNUC__)
    return WideBuilt() && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") &&
           __builtin_cpu_supports("bmi2");
#else
    return false;
#endif
}

const bool gWideAvailable = HasWide();
Copier gCopier = gWideAvailable ? Copier::Wide : Copier::Portable;

}  // namespace

void CopyWholeRows(const Job& job) {
    if (gCopier == Copier::Wide) WideWholeRows(job);
    else WholeRows<PortableMove>(job);
}

void CopyFromLeftEdge(const Job& job) {
    if (gCopier == Copier::Wide) WideFromLeftEdge(job);
    else FromLeftEdge<PortableMove>(job);
}

void CopyColumns(const Job& job) {
    if (gCopier == Copier::Wide) WideColumns(job);
    else Columns<PortableMove>(job);
}

bool WideAvailable() { return gWideAvailable; }
Copier Current() { return gCopier; }

bool Use(Copier copier) {
    if (copier == Copier::Wide && !gWideAvailable) return false;
    gCopier = copier;
    return true;
}

}  // namespace plat::keyed
