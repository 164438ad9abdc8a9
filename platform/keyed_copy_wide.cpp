// The wide copy of opaque runs: each run in 32-byte vector moves, the last one masked to the
// run's length, so no run is split by size and no library call is made. The build compiles
// this file alone for AVX-512 (byte and word masks, 256-bit registers) and BMI2; nothing
// here runs unless the processor has them.
#include "platform/keyed_copy_wide.h"

#if defined(__AVX512BW__) && defined(__AVX512VL__) && defined(__BMI2__)
#include <immintrin.h>

#include "platform/keyed_copy_rows.h"

namespace plat::keyed {
namespace {

inline __m256i Load(const uint8_t* s) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)); }
inline void Store(uint8_t* d, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), v); }

struct WideMove {
    static inline void Copy(uint8_t* d, const uint8_t* s, size_t n) {
        for (; n > 128; n -= 128, d += 128, s += 128) {
            const __m256i a = Load(s), b = Load(s + 32), c = Load(s + 64), e = Load(s + 96);
            Store(d, a);
            Store(d + 32, b);
            Store(d + 64, c);
            Store(d + 96, e);
        }
        for (; n > 32; n -= 32, d += 32, s += 32) Store(d, Load(s));
        // Bytes outside the mask are neither read nor written.
        const __mmask32 mask = _bzhi_u32(0xFFFFFFFFu, static_cast<unsigned>(n));
        _mm256_mask_storeu_epi8(d, mask, _mm256_maskz_loadu_epi8(mask, s));
    }
};

}  // namespace

bool WideBuilt() { return true; }
void WideWholeRows(const Job& job) { WholeRows<WideMove>(job); }
void WideFromLeftEdge(const Job& job) { FromLeftEdge<WideMove>(job); }
void WideColumns(const Job& job) { Columns<WideMove>(job); }

}  // namespace plat::keyed

#else

namespace plat::keyed {
bool WideBuilt() { return false; }
void WideWholeRows(const Job&) {}
void WideFromLeftEdge(const Job&) {}
void WideColumns(const Job&) {}
}  // namespace plat::keyed

#endif
