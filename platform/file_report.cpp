// Failed loads named on standard error.
#include "platform/file_report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/system.h"

namespace plat {

const char* ProgramRelativePath(const char* path) {
    if (!path) return "";
    char program[4096];
    const size_t length = GetModuleFileName(program, sizeof program);
    if (length == 0 || length >= sizeof program - 1) return path;
    const char* slash = std::strrchr(program, '/');
    if (!slash) return path;
    const size_t folder = static_cast<size_t>(slash - program) + 1;
    return std::strncmp(path, program, folder) == 0 ? path + folder : path;
}

const char* FileProblem(const char* path, char* out, size_t size) {
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return "missing";
        std::snprintf(out, size, "unreadable (%s)", std::strerror(errno));
        return out;
    }
    struct stat st {};
    const bool read = fstat(fd, &st) == 0;
    const int error = errno;
    close(fd);
    if (!read) {
        std::snprintf(out, size, "unreadable (%s)", std::strerror(error));
        return out;
    }
    if (!S_ISREG(st.st_mode)) return "not a file";
    if (st.st_size == 0) return "empty";
    return nullptr;
}

void ReportFile(const char* prefix, const char* path, const char* damaged) {
    char reason[160];
    const char* problem = FileProblem(path, reason, sizeof reason);
    std::fprintf(stderr, "%s %s: %s\n", prefix, ProgramRelativePath(path), problem ? problem : damaged);
}

}  // namespace plat
