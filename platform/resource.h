#pragma once
// Data built into the program under a name and a type.
#include <cstdint>

namespace plat {

struct Resource;                        // opaque; owned by the layer
using ResourceHandle = const Resource*;

// Resource types: a type name ("WAVE") or one of these numbered types.
namespace rt {
constexpr const char* RcData = "#10";   // raw data
}

// Null when the program holds no resource of that name and type.
ResourceHandle FindResource(const char* name, const char* type);
ResourceHandle LoadResource(ResourceHandle resource);
const void* LockResource(ResourceHandle resource);
uint32_t SizeofResource(ResourceHandle resource);

}  // namespace plat
