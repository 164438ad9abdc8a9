// The wide copy of opaque runs (keyed_copy_wide.cpp, built for AVX-512 with byte masks).
// Called only when the processor has those instructions (keyed_copy.cpp checks).
#pragma once

#include "platform/keyed_copy.h"

namespace plat::keyed {

// False where the wide copy could not be built (another processor family or compiler).
bool WideBuilt();
void WideWholeRows(const Job& job);
void WideFromLeftEdge(const Job& job);
void WideColumns(const Job& job);

}  // namespace plat::keyed
