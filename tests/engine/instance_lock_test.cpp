// The single-instance lock: which folder may hold it, its files while the game
// runs and after it ends, and what a second copy tells the player.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/shell.h"
#include "platform/headless/control.h"
#include "platform/instance_requests.h"
#include "platform/system.h"
#include "tests/support/fake_game.h"

namespace hl = plat::headless;

namespace {

constexpr const char* kGameLock = "DRAVENTHOLM SHOOTING GAME VERSION2:EngMutex";
constexpr const char* kGameLockFile = "DRAVENTHOLM_SHOOTING_GAME_VERSION2_EngMutex";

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
    const Row rows[] = {
        {true, "Another copy of the game is already running: it was asked to bring its window to the front. "
               "This copy ends.\n", 1},
        {false, "Another copy of the game is already running but did not answer, so its window was not raised. "
                "This copy ends.\n", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.firstListens ? "the first copy listens" : "the first copy's socket is gone");
        RuntimeFolder folder(0700);
        bool exists = true;
        plat::InstanceLock* first = plat::CreateInstanceLock(kGameLock, exists);
        ASSERT_NE(first, nullptr);
        if (!row.firstListens) unlink(folder.File(kGameLockFile, ".sock").c_str());
        const int raisesBefore = hl::RaiseRequests();

        testing::internal::CaptureStderr();
        EXPECT_EQ(WinMain(nullptr, nullptr, "", plat::ShowCmd::Normal), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), row.says);
        EXPECT_EQ(hl::WindowsCreated(), 0);

        plat::Message msg;
        plat::PeekMessage(msg, true);  // the first copy serves its requests as it pumps messages
        EXPECT_EQ(hl::RaiseRequests() - raisesBefore, row.raises);
        plat::ReleaseInstanceLock(first);
    }
}
