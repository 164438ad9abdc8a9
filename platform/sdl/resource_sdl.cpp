// Resources of the deliverables: the programs are built without any, so every
// look-up answers that there is none and the engine takes its files.
#include "platform/resource.h"

namespace plat {

ResourceHandle FindResource(const char*, const char*) { return nullptr; }
ResourceHandle LoadResource(ResourceHandle resource) { return resource; }
const void* LockResource(ResourceHandle) { return nullptr; }
uint32_t SizeofResource(ResourceHandle) { return 0; }

}  // namespace plat
