// Gives every test process its own runtime folder, so that single-instance locks
// of tests running side by side never meet, and removes it at exit.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {

struct PrivateRuntimeDir {
    char path[64] = "/tmp/shooter-test-XXXXXX";
    PrivateRuntimeDir() {
        if (mkdtemp(path)) setenv("XDG_RUNTIME_DIR", path, 1);
        else path[0] = '\0';
    }
    ~PrivateRuntimeDir() {
        std::error_code ec;
        if (path[0]) std::filesystem::remove_all(path, ec);
    }
};

PrivateRuntimeDir gRuntimeDir;

}  // namespace
