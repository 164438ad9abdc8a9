// The single-instance lock: which folder may hold it, its files while the game
// runs and after it ends, and what a second copy tells the player, within a second
// even when the first copy does not take its request.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/shell.h"
#include "platform/headless/control.h"
#include "platform/instance_requests.h"
#include "platform/system.h"
#include "tests/support/fake_game.h"

namespace hl = plat::headless;

namespace {

constexpr const char* kGameLock = "DRAVENTHOLM SHOOTING GAME VERSION2:EngMutex";
constexpr const char* kGameLockFile = "DRAVENTHOLM_SHOOTING_GAME_VERSION2_EngMutex";
constexpr const char* kAsked =
    "Another copy of the game is already running: it was asked to bring its window to the front. This copy ends.\n";
constexpr const char* kNoAnswer =
    "Another copy of the game is already running but did not answer, so its window was not raised. "
    "This copy ends.\n";

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string PrivateFolder() { return "/tmp/shooter-" + std::to_string(getuid()); }

// A fresh folder in /tmp with the given mode, named as the runtime folder for the test's
// run, and removed (with what the lock left there) at the end.
class RuntimeFolder {
public:
    explicit RuntimeFolder(mode_t mode) {
        char name[] = "/tmp/lock-test-XXXXXX";
        path_ = mkdtemp(name) ? name : "";
        chmod(path_.c_str(), mode);
        setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
    }
    ~RuntimeFolder() {
        for (const char* ext : {".lock", ".sock"}) unlink(File(kGameLockFile, ext).c_str());
        rmdir(path_.c_str());
        unsetenv("XDG_RUNTIME_DIR");
    }
    const std::string& path() const { return path_; }
    std::string File(const std::string& stem, const char* ext) const { return path_ + "/" + stem + ext; }

private:
    std::string path_;
};

// Whether the lock goes to the private folder instead of the runtime folder, and leaves nothing
// behind in either. Each test run takes a lock of its own name.
void ExpectLockInPrivateFolder(const RuntimeFolder& folder) {
    char where[256];
    ASSERT_TRUE(plat::InstanceLockFolder(where, sizeof where));
    EXPECT_EQ(std::string(where), PrivateFolder());

    const std::string stem = "lock-test-" + std::to_string(getpid());
    bool exists = true;
    plat::InstanceLock* lock = plat::CreateInstanceLock(stem.c_str(), exists);
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(exists);
    EXPECT_TRUE(Exists(PrivateFolder() + "/" + stem + ".lock"));
    EXPECT_TRUE(Exists(PrivateFolder() + "/" + stem + ".sock"));
    EXPECT_FALSE(Exists(folder.File(stem, ".lock")));
    EXPECT_FALSE(Exists(folder.File(stem, ".sock")));
    plat::ReleaseInstanceLock(lock);
    EXPECT_FALSE(Exists(PrivateFolder() + "/" + stem + ".lock"));
    EXPECT_FALSE(Exists(PrivateFolder() + "/" + stem + ".sock"));
}

}  // namespace

TEST(InstanceLock, OnlyAFolderOfTheUsersOwnClosedToOthersWritesMayHoldIt) {
    const unsigned me = 1000, other = 1001;
    struct Row {
        mode_t mode;
        unsigned owner;
        bool allowed;
    };
    const Row rows[] = {
        {S_IFDIR | 0700, me, true},     {S_IFDIR | 0755, me, true},     {S_IFDIR | 0500, me, true},
        {S_IFDIR | 0770, me, false},    {S_IFDIR | 0720, me, false},    {S_IFDIR | 0702, me, false},
        {S_IFDIR | 0777, me, false},    {S_IFDIR | 01777, me, false},   {S_IFDIR | 0700, other, false},
        {S_IFDIR | 0755, other, false}, {S_IFREG | 0600, me, false},
    };
    for (const Row& row : rows) {
        struct stat st{};
        st.st_mode = row.mode;
        st.st_uid = row.owner;
        EXPECT_EQ(plat::FolderPrivateTo(st, me), row.allowed) << std::oct << row.mode << " owned by " << std::dec << row.owner;
    }
}

TEST(InstanceLock, ARuntimeFolderOthersMayWriteToIsPassedOverForThePrivateFolder) {
    for (mode_t mode : {0777, 0770, 0703, 01777}) {
        SCOPED_TRACE(mode);
        RuntimeFolder folder(mode);
        ExpectLockInPrivateFolder(folder);
    }
}

TEST(InstanceLock, ARuntimeFolderOfAnotherUserIsPassedOverForThePrivateFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root; the rule's table covers it";
    RuntimeFolder folder(0700);
    ASSERT_EQ(chown(folder.path().c_str(), 65534, 65534), 0);
    ExpectLockInPrivateFolder(folder);
}

TEST(InstanceLock, APrivateRuntimeFolderHoldsTheLockAndItsSocketUntilTheGameEnds) {
    RuntimeFolder folder(0700);
    char where[256];
    ASSERT_TRUE(plat::InstanceLockFolder(where, sizeof where));
    EXPECT_EQ(std::string(where), folder.path());

    int titleFrames = 0;
    fake_game::hooks().scene = [&](int scene) {
        if (scene != 1) return;
        ++titleFrames;
        EXPECT_TRUE(Exists(folder.File(kGameLockFile, ".lock")));
        EXPECT_TRUE(Exists(folder.File(kGameLockFile, ".sock")));
        hl::PostToMain(plat::Msg::Close);
    };
    EXPECT_EQ(WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal), 0);
    EXPECT_EQ(titleFrames, 1);
    EXPECT_FALSE(Exists(folder.File(kGameLockFile, ".lock")));
    EXPECT_FALSE(Exists(folder.File(kGameLockFile, ".sock")));
}

TEST(InstanceLock, ASecondCopySaysInOneLineThatItEndsAndWhetherItRaisedTheFirst) {
    struct Row {
        bool firstListens;
        const char* says;
        int raises;
    };
    const Row rows[] = {{true, kAsked, 1}, {false, kNoAnswer, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.firstListens ? "the first copy listens" : "the first copy's socket is gone");
        RuntimeFolder folder(0700);
        bool exists = true;
        plat::InstanceLock* first = plat::CreateInstanceLock(kGameLock, exists);
        ASSERT_NE(first, nullptr);
        if (!row.firstListens) unlink(folder.File(kGameLockFile, ".sock").c_str());
        const int raisesBefore = hl::RaiseRequests();
        const int windowsBefore = hl::WindowsCreated();

        testing::internal::CaptureStderr();
        EXPECT_EQ(WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), row.says);
        EXPECT_EQ(hl::WindowsCreated(), windowsBefore);

        plat::Message msg;
        plat::PeekMessage(msg, true);  // the first copy serves its requests as it pumps messages
        EXPECT_EQ(hl::RaiseRequests() - raisesBefore, row.raises);
        plat::ReleaseInstanceLock(first);
    }
}

namespace {

// Connections that fill the queue of the socket at path, left waiting: the first copy has not
// accepted them, as when it is stopped, hung or still loading.
std::vector<int> FillQueue(const std::string& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
    std::vector<int> waiting;
    for (;;) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) break;
        if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
            close(fd);
            break;
        }
        waiting.push_back(fd);
    }
    return waiting;
}

struct SecondCopy {
    bool ended = false;    // within the five seconds it is given
    int status = -1;       // the child's, when it ended
    double seconds = 0;    // from its start to its end
    std::string says;      // on standard error
};

// Runs a second copy of the game in a child process, so that a copy that waits forever fails the
// test instead of holding it up: a child that has not ended after five seconds is killed. The first
// copy (this process) takes what waits in its queue after roomAfterMs, or never when negative.
SecondCopy RunSecondCopy(int roomAfterMs) {
    SecondCopy copy;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return copy;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDERR_FILENO);
        alarm(10);   // a child the test fails to kill does not outlive it by long
        const int windowsBefore = hl::WindowsCreated();
        const int result = WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal);
        _exit(result == 0 && hl::WindowsCreated() == windowsBefore ? 0 : 1);
    }
    close(out[1]);
    if (child < 0) {
        close(out[0]);
        return copy;
    }
    const auto deadline = start + std::chrono::seconds(5);
    auto msLeft = [&] {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        return left.count() > 0 ? static_cast<int>(left.count()) : 0;
    };
    if (roomAfterMs >= 0) {
        poll(nullptr, 0, roomAfterMs);
        plat::PollInstanceRequests();
    }
    pollfd in{out[0], POLLIN, 0};
    char chunk[256];
    for (ssize_t n; poll(&in, 1, msLeft()) == 1 && (n = read(out[0], chunk, sizeof chunk)) > 0;) copy.says.append(chunk, n);
    close(out[0]);
    while (!copy.ended && msLeft() > 0) {
        copy.ended = waitpid(child, &copy.status, WNOHANG) == child;
        if (!copy.ended) poll(nullptr, 0, 10);
    }
    copy.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!copy.ended) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return copy;
}

}  // namespace

TEST(InstanceLock, ASecondCopyWaitsAtMostASecondForTheFirstToTakeItsRequest) {
    struct Row {
        const char* what;
        int roomAfterMs;   // when the first copy takes what waits in its queue; never when negative
        const char* says;
    };
    const Row rows[] = {
        {"the first copy never takes its queue", -1, kNoAnswer},
        {"the first copy takes its queue within the second", 300, kAsked},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RuntimeFolder folder(0700);
        bool exists = true;
        plat::InstanceLock* first = plat::CreateInstanceLock(kGameLock, exists);
        ASSERT_NE(first, nullptr);
        const std::vector<int> waiting = FillQueue(folder.File(kGameLockFile, ".sock"));
        EXPECT_FALSE(waiting.empty());

        const SecondCopy second = RunSecondCopy(row.roomAfterMs);
        EXPECT_TRUE(second.ended) << "the second copy was still waiting after five seconds";
        EXPECT_LT(second.seconds, 2.0);
        EXPECT_EQ(second.says, row.says);
        EXPECT_TRUE(second.ended && WIFEXITED(second.status) && WEXITSTATUS(second.status) == 0)
            << "the second copy did not end as it does without a first copy's answer";

        for (int fd : waiting) close(fd);
        plat::PollInstanceRequests();   // what is still queued is served before the lock goes
        plat::ReleaseInstanceLock(first);
    }
}
