// Single-instance lock: a per-user lock file in a folder only the user can write to,
// held with flock for as long as the program runs, and a Unix socket beside it
// on which the running copy accepts a second copy's request to raise its window.
// Both files are removed when the lock is released.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/instance_requests.h"
#include "platform/system.h"

namespace plat {

struct InstanceLock {
    int lockFd = -1;
    int listenFd = -1;
    char lockPath[sizeof(sockaddr_un::sun_path)] = {};
    char socketPath[sizeof(sockaddr_un::sun_path)] = {};
};

namespace {

// The lock this copy holds; read by a signal handler that removes its files.
std::atomic<InstanceLock*> gHeld{nullptr};
char gOtherSocket[sizeof(sockaddr_un::sun_path)] = {};  // the socket of the copy that holds it
Window gRemoteWindow = [] {
    Window w;
    w.remote = true;
    return w;
}();

bool PrivateTo(const struct stat& st, unsigned uid, mode_t closed) {
    return S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & closed) == 0;
}

}  // namespace

bool FolderPrivateTo(const struct stat& folder, unsigned uid) { return PrivateTo(folder, uid, S_IWGRP | S_IWOTH); }

// $XDG_RUNTIME_DIR when it is this user's and closed to the writes of others (anyone
// who could write there could take the lock's name first), else a private folder in
// /tmp that must belong to this user and be closed to everyone else.
bool InstanceLockFolder(char* out, size_t size) {
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && xdg[0] == '/') {
        struct stat st;
        if (stat(xdg, &st) == 0 && FolderPrivateTo(st, getuid()))
            return std::snprintf(out, size, "%s", xdg) < static_cast<int>(size);
    }
    if (std::snprintf(out, size, "/tmp/shooter-%u", static_cast<unsigned>(getuid())) >= static_cast<int>(size))
        return false;
    if (mkdir(out, 0700) != 0 && errno != EEXIST) return false;
    struct stat st;
    return lstat(out, &st) == 0 && PrivateTo(st, getuid(), 077);
}

namespace {

// Lock and socket paths from the lock's name, every character outside [A-Za-z0-9._-] as '_'.
bool LockPaths(const char* name, char* lockPath, size_t lockSize, char* sockPath, size_t sockSize) {
    char dir[256];
    if (!InstanceLockFolder(dir, sizeof dir)) return false;
    char safe[96];
    size_t n = 0;
    for (const char* p = name; *p && n + 1 < sizeof safe; ++p) {
        const char c = *p;
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-' || c == '_';
        safe[n++] = ok ? c : '_';
    }
    safe[n] = '\0';
    const int a = std::snprintf(lockPath, lockSize, "%s/%s.lock", dir, safe);
    const int b = std::snprintf(sockPath, sockSize, "%s/%s.sock", dir, safe);
    return a > 0 && a < static_cast<int>(lockSize) && b > 0 && b < static_cast<int>(sockSize);
}

bool FillAddress(sockaddr_un& addr, const char* path) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    return std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path) < static_cast<int>(sizeof addr.sun_path);
}

int Listen(const char* path) {
    sockaddr_un addr;
    if (!FillAddress(addr, path)) return -1;
    unlink(path);  // a socket left by a copy that died; we hold the lock, so it is stale
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 4) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// True when the open file is still the one at the path: a copy that releases its lock
// removes the file first, and a lock taken on the removed file would guard nothing.
bool StillAtPath(int fd, const char* path) {
    struct stat held, now;
    return fstat(fd, &held) == 0 && stat(path, &now) == 0 && held.st_dev == now.st_dev && held.st_ino == now.st_ino;
}

}  // namespace

InstanceLock* CreateInstanceLock(const char* name, bool& alreadyExists) {
    alreadyExists = false;
    auto* lock = new InstanceLock;
    if (!name || !LockPaths(name, lock->lockPath, sizeof lock->lockPath, lock->socketPath, sizeof lock->socketPath)) {
        delete lock;
        return nullptr;
    }
    for (int attempt = 0; attempt < 3 && lock->lockFd < 0; ++attempt) {
        const int fd = open(lock->lockPath, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) break;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            alreadyExists = errno == EWOULDBLOCK;
            std::snprintf(gOtherSocket, sizeof gOtherSocket, "%s", lock->socketPath);
            close(fd);
            break;
        }
        if (StillAtPath(fd, lock->lockPath)) lock->lockFd = fd;
        else close(fd);
    }
    if (lock->lockFd < 0) {
        delete lock;
        return nullptr;
    }
    gHeld = lock;   // from here on an end signal removes the files
    lock->listenFd = Listen(lock->socketPath);
    return lock;
}

void ReleaseInstanceLock(InstanceLock* lock) {
    if (!lock) return;
    if (gHeld == lock) gHeld = nullptr;
    if (lock->listenFd >= 0) {
        close(lock->listenFd);
        unlink(lock->socketPath);
    }
    if (lock->lockFd >= 0) {
        unlink(lock->lockPath);  // while still held, so no other copy locks the removed file
        close(lock->lockFd);     // closing drops the flock
    }
    delete lock;
}

void RemoveInstanceLockFiles() {
    const InstanceLock* lock = gHeld.load();
    if (!lock) return;
    unlink(lock->socketPath);
    unlink(lock->lockPath);
}

WindowHandle RemoteInstanceWindow() { return gOtherSocket[0] ? &gRemoteWindow : nullptr; }

namespace {

// How long a second copy waits for the first to take its request: connecting and sending.
constexpr long long kRaiseRequestMs = 1000;

long long MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Connects the nonblocking socket before the deadline. A first copy that is stopped, hung or
// still loading does not accept; once its queue is full a connect is refused at once (EAGAIN)
// instead of waiting, so it is tried again every few milliseconds until the deadline.
bool ConnectBefore(int fd, const sockaddr_un& addr, long long deadline) {
    for (;;) {
        if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) return true;
        const int error = errno;
        if (error == EISCONN) return true;
        const long long left = deadline - MonotonicMs();
        if (left <= 0) return false;
        if (error == EINPROGRESS || error == EALREADY) {
            pollfd out{fd, POLLOUT, 0};
            const int ready = poll(&out, 1, static_cast<int>(left));
            if (ready < 0 && errno == EINTR) continue;
            int result = -1;
            socklen_t length = sizeof result;
            return ready == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &result, &length) == 0 && result == 0;
        }
        if (error != EAGAIN && error != EINTR) return false;
        poll(nullptr, 0, static_cast<int>(left < 10 ? left : 10));
    }
}

}  // namespace

bool SendRaiseRequest() {
    const long long deadline = MonotonicMs() + kRaiseRequestMs;
    sockaddr_un addr;
    if (!gOtherSocket[0] || !FillAddress(addr, gOtherSocket)) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool sent = false;
    if (ConnectBefore(fd, addr, deadline)) {
        // The request fits in an empty socket's buffer; a send that would wait counts as no answer.
        const char request[] = "raise\n";
        sent = send(fd, request, sizeof request - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof request - 1);
    }
    close(fd);
    // Only a second copy asks: it ends next, and tells the player why.
    std::fprintf(stderr, "%s\n",
                 sent ? "Another copy of the game is already running: it was asked to bring its window to the front. "
                        "This copy ends."
                      : "Another copy of the game is already running but did not answer, so its window was not "
                        "raised. This copy ends.");
    return sent;
}

void PollInstanceRequests() {
    const InstanceLock* held = gHeld.load();
    if (!held || held->listenFd < 0) return;
    for (;;) {
        const int fd = accept4(held->listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        // Only a copy run by this same user may raise the window; what it sends does not matter.
        ucred cred{};
        socklen_t len = sizeof cred;
        if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == getuid())
            backend::OnRaiseRequest();
        close(fd);
    }
}

}  // namespace plat
