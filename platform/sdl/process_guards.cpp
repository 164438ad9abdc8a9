// Standard descriptors and signals of the deliverables.
#include "platform/sdl/process_guards.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "platform/instance_requests.h"

namespace plat::sdl {
namespace {

std::atomic<bool> gLoopRuns{false};
std::atomic<bool> gEndRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "read and written from a signal handler");

void OnEndSignal(int) {
    if (!gLoopRuns.load()) {
        RemoveInstanceLockFiles();
        _exit(0);
    }
    gEndRequested.store(true);
}

}  // namespace

void OpenClosedStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is taken, and every lower one is open by now: this is fd.
        const int opened = open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

void InstallSignalHandlers() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);

    for (const int sig : {SIGINT, SIGTERM}) {
        struct sigaction was {};
        // A signal the shell set to be ignored (a job started with & in a script) stays so.
        if (sigaction(sig, nullptr, &was) != 0 || was.sa_handler == SIG_IGN) continue;
        struct sigaction take {};
        take.sa_handler = OnEndSignal;
        sigemptyset(&take.sa_mask);
        take.sa_flags = SA_RESTART;
        sigaction(sig, &take, nullptr);
    }
}

bool TakeEndSignal() {
    gLoopRuns.store(true);
    return gEndRequested.exchange(false);
}

}  // namespace plat::sdl
