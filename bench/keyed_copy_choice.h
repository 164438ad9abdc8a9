#pragma once
// The copy of a keyed blit's runs that a drawing benchmark measures: the one the processor
// runs by default (wide where it has AVX-512 with byte masks), or the portable one with
// --portable_copy (taken out of the arguments before Google Benchmark reads them).
#include <cstdio>
#include <cstring>

#include "platform/keyed_copy.h"

inline void ChooseKeyedCopy(int& argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--portable_copy") != 0) continue;
        plat::keyed::Use(plat::keyed::Copier::Portable);
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        --i;
    }
}

inline void PrintKeyedCopy() {
    std::printf("\nKeyed blits copied by the %s copy%s.\n",
                plat::keyed::Current() == plat::keyed::Copier::Wide ? "wide" : "portable",
                plat::keyed::WideAvailable() ? "" : " (this processor has no wide copy)");
}
