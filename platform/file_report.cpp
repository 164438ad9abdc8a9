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

namespace {

// The first folder on the way to the file that keeps it from being opened, named as the user
// knows it: "<folder> is missing", "<folder> is not a folder" or "<folder> cannot be opened
// (reason)"; nullptr when every folder on the way can be searched.
const char* FolderProblem(const char* path, char* out, size_t size) {
    char folder[4096];
    const int length = std::snprintf(folder, sizeof folder, "%s", path);
    if (length <= 0 || length >= static_cast<int>(sizeof folder)) return nullptr;
    for (char* slash = std::strchr(folder + 1, '/'); slash; slash = std::strchr(slash + 1, '/')) {
        *slash = '\0';
        struct stat st {};
        const char* why = nullptr;
        int error = 0;
        if (stat(folder, &st) != 0) {
            error = errno;
            why = error == ENOENT ? "is missing" : "cannot be opened";
        } else if (!S_ISDIR(st.st_mode)) {
            why = "is not a folder";
        } else if (access(folder, X_OK) != 0) {
            error = errno;
            why = "cannot be opened";
        }
        if (why) {
            const char* name = ProgramRelativePath(folder);
            if (error == 0 || error == ENOENT) std::snprintf(out, size, "%s %s", name, why);
            else std::snprintf(out, size, "%s %s (%s)", name, why, std::strerror(error));
            return out;
        }
        *slash = '/';
    }
    return nullptr;
}

}  // namespace

void ReportFile(const char* prefix, const char* path, const char* damaged) {
    char reason[512];
    const char* problem = FileProblem(path, reason, sizeof reason);
    // A file that cannot be opened may stand in a folder that is at fault: that folder is named.
    if (problem)
        if (const char* folder = FolderProblem(path, reason, sizeof reason)) problem = folder;
    std::fprintf(stderr, "%s %s: %s\n", prefix, ProgramRelativePath(path), problem ? problem : damaged);
}

}  // namespace plat
