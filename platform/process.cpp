// The program's own path and the input method switch.
#include <unistd.h>

#include "platform/system.h"

namespace plat {
namespace {
bool gImeEnabled = true;
}

size_t GetModuleFileName(char* buf, size_t size) {
    if (!buf || size == 0) return 0;
    const ssize_t n = readlink("/proc/self/exe", buf, size - 1);
    if (n <= 0) {
        buf[0] = '\0';
        return 0;
    }
    buf[n] = '\0';
    return static_cast<size_t>(n);
}

void EnableIME(bool on) { gImeEnabled = on; }
bool IsIMEEnabled() { return gImeEnabled; }

}  // namespace plat
