// Music: any bytes as the command strings the sequencer reads (mode byte odd: one command a
// line) or as a tune file (mode byte even), opened, played for a moment and closed as the
// engine does. A bad command must be an error number, a bad tune a failed open, never a crash;
// and only a file that passes the MIDI check may reach the synthesizer.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/audio_control.h"
#include "platform/headless/control.h"
#include "platform/mci.h"
#include "platform/window.h"

namespace {

int Send(const std::string& command) {
    char reply[64];
    return plat::mciSendString(command.c_str(), reply, sizeof reply, nullptr);
}

// Plays what is open for a moment and takes the notifications it posted.
void PlayAMoment() {
    plat::headless::RenderAudio(1024);
    plat::Message msg;
    while (plat::PeekMessage(msg, true)) {
    }
}

// A small tune of one note, and the private folder that holds it.
const uint8_t kTune[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0, 15,
                         0x00, 0xC0, 0x00, 0x00, 0x90, 60, 100, 48, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
std::string gFolder;
int gFolderFd = -1;
int gCallerFd = -1;   // the folder the target was started from

void RemoveFolder() { std::filesystem::remove_all(gFolder); }

// Commands name the game's tunes as the game does (MIDI/DRV1.MID, MIDI/DRVEND.MID), relative to
// the working folder: the target makes a private folder that holds a small tune under each name.
bool SetUp() {
    char folder[] = "/tmp/music_fuzz.XXXXXX";
    if (!mkdtemp(folder)) return false;
    gFolder = folder;
    std::atexit(RemoveFolder);
    std::fprintf(stderr, "music_fuzz: tunes in %s\n", folder);
    std::filesystem::create_directory(gFolder + "/MIDI");
    for (const char* name : {"/MIDI/DRV1.MID", "/MIDI/DRVEND.MID"}) {
        FILE* f = std::fopen((gFolder + name).c_str(), "wb");
        if (!f) return false;
        std::fwrite(kTune, 1, sizeof kTune, f);
        std::fclose(f);
    }
    gFolderFd = open(folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
    gCallerFd = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    return gFolderFd >= 0 && gCallerFd >= 0;
}

// An input runs in the private folder; the target is back in the caller's folder whenever it
// returns, as libFuzzer reads and writes the corpus by the paths it was given.
class InPrivateFolder {
public:
    InPrivateFolder() : entered_(fchdir(gFolderFd) == 0) {}
    ~InPrivateFolder() {
        if (entered_ && fchdir(gCallerFd) != 0) std::abort();
    }
    InPrivateFolder(const InPrivateFolder&) = delete;
    InPrivateFolder& operator=(const InPrivateFolder&) = delete;
    bool Entered() const { return entered_; }

private:
    bool entered_;
};

void RunCommands(const uint8_t* data, size_t size) {
    std::vector<std::string> words;   // every word of every line: any alias an open may have made
    for (size_t start = 0; start < size;) {
        const uint8_t* end = static_cast<const uint8_t*>(std::memchr(data + start, '\n', size - start));
        const size_t length = (end ? static_cast<size_t>(end - data) : size) - start;
        const std::string line(reinterpret_cast<const char*>(data + start), std::min<size_t>(length, 255));
        start += length + 1;
        const std::string command = line.c_str();   // up to an embedded NUL, as the caller's string ends there
        plat::mci::Tokenize(command.c_str(), words);
        Send(command);
        PlayAMoment();
    }
    for (const std::string& w : words)
        if (w.find('"') == std::string::npos) Send("close \"" + w + "\"");
    PlayAMoment();
}

void RunTune(const uint8_t* data, size_t size) {
    static const int fd = memfd_create("tune", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return;
    const int opened = Send("open \"" + path + "\" type sequencer alias tune");
    if (opened == 0 && !plat::mci::IsMidiFile(data, size)) __builtin_trap();   // unchecked bytes reached the synthesizer
    if (opened != 0) return;
    Send("seek tune to start");
    Send("play tune notify");
    PlayAMoment();
    Send("status tune mode");
    Send("stop tune");
    Send("close tune");
    PlayAMoment();
}

}  // namespace

// Crash, timeout and leak files are written while an input runs, in the private folder unless
// libFuzzer is told otherwise: they go to the folder the target was started from, where a
// relative -artifact_prefix or -exact_artifact_path is taken from too.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::deque<std::string> rewritten;   // stays where it is as it grows: argv points into it
    static std::vector<char*> args;
    const auto keep = [](std::string arg) { return rewritten.emplace_back(std::move(arg)).data(); };
    char here[4096];
    if (!getcwd(here, sizeof here)) return 0;
    args.assign(*argv, *argv + *argc);
    bool prefixed = false;
    for (size_t i = 1; i < args.size(); ++i)
        for (const std::string flag : {"-artifact_prefix=", "-exact_artifact_path="}) {
            if (std::strncmp(args[i], flag.c_str(), flag.size()) != 0) continue;
            prefixed |= flag == "-artifact_prefix=";
            if (args[i][flag.size()] != '/') args[i] = keep(flag + here + '/' + (args[i] + flag.size()));
        }
    if (!prefixed) args.push_back(keep(std::string("-artifact_prefix=") + here + '/'));
    *argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUp();
    if (!ready || size == 0) return 0;
    const InPrivateFolder folder;
    if (!folder.Entered()) return 0;
    if (data[0] & 1) RunCommands(data + 1, size - 1);
    else RunTune(data + 1, size - 1);
    plat::headless::ClearCalls();
    return 0;
}
