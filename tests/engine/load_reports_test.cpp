// Failed loads name their file on standard error, beside the error box, whose text stays
// as it was: pictures, waves and the pack, each missing, unreadable, damaged or a FIFO (passed
// over without waiting for a writer), or in a folder that is missing, not a folder or cannot
// be opened.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/engine/draw_fixture.h"
#include "tests/support/fifo_guard.h"

using namespace drawtest;

namespace {

// What a case puts where the file should be; the last four put it into a folder of the case's
// name, in place of which they put nothing, a plain file, a link to itself or a closed folder.
enum class Put { Nothing, Empty, Garbage, Folder, LinkLoop, Fifo, NoFolder, FileForFolder, LoopForFolder, ClosedFolder };
enum class Kind { Picture, Wave, Pack };

struct LoadCase {
    const char* what;
    Kind kind;
    Put put;
    const char* box;
    const char* problem;   // the end of the line on standard error, '@' standing for the case's folder
};

bool InItsOwnFolder(Put put) { return put >= Put::NoFolder; }

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.what; }

void Place(const std::string& path, Put put) {
    std::error_code ec;
    switch (put) {
        case Put::Nothing: break;
        case Put::Empty: WriteFile(path, {}); break;
        case Put::Garbage: WriteFile(path, {'B', 'M', 'R', 'I', 'F', 'F', 0, 0, 0, 0, 1, 2, 3}); break;
        case Put::Folder: std::filesystem::create_directory(path, ec); break;
        case Put::LinkLoop: std::filesystem::create_symlink(path, path, ec); break;   // a link to itself: no open
        case Put::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
        case Put::NoFolder: break;
        case Put::FileForFolder: Place(path, Put::Garbage); break;
        case Put::LoopForFolder: Place(path, Put::LinkLoop); break;
        case Put::ClosedFolder:
            Place(path, Put::Folder);
            std::filesystem::permissions(path, std::filesystem::perms::none, ec);
            break;
    }
}

class FailedLoad : public ::testing::TestWithParam<LoadCase> {
protected:
    void SetUp() override { ASSERT_EQ(SetUpScreen(), 1); }   // the screen's set-up starts the sound too
    void TearDown() override { ShutDownScreen(); }
};

TEST_P(FailedLoad, TheBoxKeepsItsTextAndStandardErrorNamesTheFile) {
    const LoadCase& c = GetParam();
    if (c.put == Put::ClosedFolder && geteuid() == 0) GTEST_SKIP() << "root opens a closed folder all the same";
    // Relative to the program's folder, and within the thirty characters a picture's name may have.
    const std::string folder = Pictures::Get().Folder() + c.what;
    const std::string name = InItsOwnFolder(c.put) ? folder + "/P" : folder;
    Place(Pictures::Get().FullPath(folder), c.put);
    hl::ClearMessageBoxes();
    testing::internal::CaptureStderr();
    test_support::RunWithoutWaitingOn(Pictures::Get().FullPath(name), [&] {
        switch (c.kind) {
            case Kind::Picture: EXPECT_EQ(engDraw::LoadObject(name.c_str(), 2), 0); break;
            case Kind::Wave: EXPECT_EQ(engSound::LoadObject(name.c_str(), 1), -1); break;
            case Kind::Pack:
                std::snprintf(gPackFileName, sizeof gPackFileName, "%s", Pictures::Get().FullPath(name).c_str());
                EXPECT_EQ(engDraw::SwapPack("A", 4, 2), 0);
                break;
        }
    });
    const std::string err = testing::internal::GetCapturedStderr();
    if (c.put == Put::ClosedFolder)   // opened again, for the folder's removal
        std::filesystem::permissions(Pictures::Get().FullPath(folder), std::filesystem::perms::owner_all);
    std::string problem = c.problem;
    if (const size_t at = problem.find('@'); at != std::string::npos) problem.replace(at, 1, folder);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
    EXPECT_EQ(err, "cannot load " + name + ": " + problem + "\n");
}

constexpr const char* kPictureBox = "engDraw::LoadObject : BMPファイルを読み込めません";
constexpr const char* kWaveBox = "engSound::LoadObject : WAVEリソースが見つかりません";
constexpr const char* kPackMissingBox = "engDraw::SwapPack : パックファイル名が指定されていません";
constexpr const char* kPackPictureBox = "engDraw::SwapPack : BMPファイルを読み込めません";
constexpr const char* kLoop = "unreadable (Too many levels of symbolic links)";

INSTANTIATE_TEST_SUITE_P(
    Table, FailedLoad,
    ::testing::Values(
        LoadCase{"PictureMissing", Kind::Picture, Put::Nothing, kPictureBox, "missing"},
        LoadCase{"PictureEmpty", Kind::Picture, Put::Empty, kPictureBox, "empty"},
        LoadCase{"PictureDamaged", Kind::Picture, Put::Garbage, kPictureBox, "damaged (not a picture that can be read)"},
        LoadCase{"PictureFolder", Kind::Picture, Put::Folder, kPictureBox, "not a file"},
        LoadCase{"PictureUnreadable", Kind::Picture, Put::LinkLoop, kPictureBox, kLoop},
        LoadCase{"PictureFifo", Kind::Picture, Put::Fifo, kPictureBox, "not a file"},
        LoadCase{"PictureInNoFolder", Kind::Picture, Put::NoFolder, kPictureBox, "@ is missing"},
        LoadCase{"PictureInAPlainFile", Kind::Picture, Put::FileForFolder, kPictureBox, "@ is not a folder"},
        LoadCase{"PictureInALinkLoop", Kind::Picture, Put::LoopForFolder, kPictureBox,
                 "@ cannot be opened (Too many levels of symbolic links)"},
        LoadCase{"PictureInClosedDir", Kind::Picture, Put::ClosedFolder, kPictureBox,
                 "@ cannot be opened (Permission denied)"},
        LoadCase{"WaveInAPlainFile", Kind::Wave, Put::FileForFolder, kWaveBox, "@ is not a folder"},
        LoadCase{"WaveMissing", Kind::Wave, Put::Nothing, kWaveBox, "missing"},
        LoadCase{"WaveEmpty", Kind::Wave, Put::Empty, kWaveBox, "empty"},
        LoadCase{"WaveDamaged", Kind::Wave, Put::Garbage, kWaveBox, "damaged (not a wave file that can be read)"},
        LoadCase{"WaveUnreadable", Kind::Wave, Put::LinkLoop, kWaveBox, kLoop},
        LoadCase{"WaveFifo", Kind::Wave, Put::Fifo, kWaveBox, "not a file"},
        LoadCase{"PackMissing", Kind::Pack, Put::Nothing, kPackMissingBox, "missing"},
        LoadCase{"PackUnreadable", Kind::Pack, Put::LinkLoop, kPackMissingBox, kLoop},
        LoadCase{"PackFifo", Kind::Pack, Put::Fifo, kPackMissingBox, "not a file"},
        LoadCase{"PackEmpty", Kind::Pack, Put::Empty, kPackPictureBox, "empty"},
        LoadCase{"PackWithoutThePicture", Kind::Pack, Put::Garbage, kPackPictureBox, "damaged, or without that picture"}),
    [](const auto& info) { return std::string(info.param.what); });

// A name whose path does not fit is said so, with the name as given.
TEST(FailedLoadPath, ANameTooLongForThePathIsNamed) {
    ASSERT_EQ(SetUpScreen(), 1);
    const std::string name = "SOUND/" + std::string(280, 'A');
    testing::internal::CaptureStderr();
    EXPECT_EQ(engSound::LoadObject(name.c_str(), 1), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "cannot load " + name + ": its path is too long\n");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kWaveBox});
    ShutDownScreen();
}

}  // namespace
