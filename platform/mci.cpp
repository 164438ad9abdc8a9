// The music sequencer: parses the command strings and plays standard MIDI files
// through fluidsynth, rendered into the same audio output as the sound buffers.
#include "platform/mci.h"

#include <fcntl.h>
#include <fluidsynth.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/audio_backend.h"
#include "platform/backend.h"
#include "platform/file_report.h"
#include "platform/regular_file.h"
#include "platform/soundfont.h"

namespace plat {
namespace {

constexpr size_t kMaxMidiFileBytes = 8u << 20;

// One open tune, known by its alias.
struct Sequence {
    std::string alias;
    std::vector<uint8_t> file;
    fluid_player_t* player = nullptr;
    bool playing = false;
    bool atEnd = false;       // played to its end; a play now completes at once
    WindowHandle notifyWindow = nullptr;
    bool notifyPending = false;
    uintptr_t id = 0;
};

// Shared with the audio thread: changed and read under audio::Lock() only.
fluid_settings_t* gSettings = nullptr;
fluid_synth_t* gSynth = nullptr;
std::vector<Sequence*>& Sequences() {
    static auto* sequences = new std::vector<Sequence*>;   // never destroyed: the audio thread may outlive statics
    return *sequences;
}
uintptr_t gNextId = 1;

bool Is(const std::string& token, const char* word) { return strcasecmp(token.c_str(), word) == 0; }

// Takes the flag out of the words after the device name; true when it was there.
bool TakeFlag(std::vector<std::string>& words, const char* flag) {
    auto it = std::find_if(words.begin() + std::min<size_t>(2, words.size()), words.end(),
                           [&](const std::string& w) { return Is(w, flag); });
    if (it == words.end()) return false;
    words.erase(it);
    return true;
}

Sequence* Find(const std::string& alias) {
    for (Sequence* s : Sequences())
        if (strcasecmp(s->alias.c_str(), alias.c_str()) == 0) return s;
    return nullptr;
}

// Sends the pending notification of the sequence's last play with the given code.
void EndNotification(Sequence& s, uintptr_t code) {
    if (!s.notifyPending) return;
    s.notifyPending = false;
    PostMessage(s.notifyWindow, Msg::MciNotify, code, static_cast<intptr_t>(s.id));
}

// A fresh player at the start of the tune (lock held).
bool Rewind(Sequence& s) {
    if (s.player) {
        fluid_player_stop(s.player);
        delete_fluid_player(s.player);
        s.player = nullptr;
    }
    s.playing = false;
    s.atEnd = false;
    fluid_synth_all_sounds_off(gSynth, -1);
    s.player = new_fluid_player(gSynth);
    if (!s.player) return false;
    return fluid_player_add_mem(s.player, s.file.data(), s.file.size()) == FLUID_OK;
}

// Says once per file and cause why a tune stays silent (for the first few dozen such files:
// a program that names ever new files cannot fill standard error).
void ReportTune(const std::string& path, const char* problem) {
    static auto* reported = new std::vector<std::string>;   // "problem\npath" of each line written
    constexpr size_t kMaxReported = 64;
    const std::string key = std::string(problem) + '\n' + path;
    if (reported->size() >= kMaxReported || std::find(reported->begin(), reported->end(), key) != reported->end())
        return;
    reported->push_back(key);
    std::fprintf(stderr, "music: %s: %s; the game goes on without music\n", ProgramRelativePath(path.c_str()),
                 problem);
}

int ReadMidiFile(const std::string& path, std::vector<uint8_t>& out) {
    char reason[160];
    if (const char* problem = FileProblem(path.c_str(), reason, sizeof reason)) {
        ReportTune(path, problem);
        const bool missing = std::strcmp(problem, "missing") == 0 || std::strncmp(problem, "unreadable", 10) == 0;
        return missing ? mcierr::FileNotFound : mcierr::InvalidFile;
    }
    FILE* file = OpenRegularFile(path.c_str());
    if (!file) {
        ReportTune(path, "unreadable");
        return mcierr::FileNotFound;
    }
    uint8_t chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0 && out.size() <= kMaxMidiFileBytes)
        out.insert(out.end(), chunk, chunk + n);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    const char* problem = failed                              ? "unreadable"
                          : out.size() > kMaxMidiFileBytes    ? "too large for a tune"
                          : !mci::IsMidiFile(out.data(), out.size()) ? "not a MIDI file"
                                                              : nullptr;
    if (!problem) return 0;
    ReportTune(path, problem);
    return failed ? mcierr::FileNotFound : mcierr::InvalidFile;
}

// The synthesizer with the first soundfont that loads, made at the first open; false without
// one. The search is made once: a machine without a soundfont is told so once.
bool EnsureSynth(int sampleRate) {
    static bool searched = false;
    {
        std::lock_guard<std::mutex> lock(audio::Lock());
        if (gSynth) return true;
    }
    if (searched) return false;
    searched = true;
    // Only real errors reach standard error.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings) return false;
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    fluid_settings_setstr(settings, "player.timing-source", "sample");   // the rendering drives the tune
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (!synth) {
        delete_fluid_settings(settings);
        return false;
    }
    // A soundfont that does not load is passed over, and the search says so in its own words:
    // what the synthesizer and its loaders would print meanwhile is kept from standard error.
    fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
    const std::string found = soundfont::Find(
        std::getenv(soundfont::kVariable), audio_backend::SoundFontCandidates(), [&](const std::string& path) {
            std::fflush(stderr);
            const int saved = dup(STDERR_FILENO);
            const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
            if (null >= 0) dup2(null, STDERR_FILENO);
            const bool loaded = fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED;
            std::fflush(stderr);
            if (saved >= 0) dup2(saved, STDERR_FILENO);
            for (int fd : {saved, null})
                if (fd >= 0) close(fd);
            return loaded;
        });
    fluid_set_log_function(FLUID_ERR, fluid_default_log_function, nullptr);
    if (found.empty()) {
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return false;
    }
    std::lock_guard<std::mutex> lock(audio::Lock());
    gSettings = settings;
    gSynth = synth;
    return true;
}

int Open(std::vector<std::string>& words, bool notify, WindowHandle window) {
    if (words.size() < 2) return mcierr::MissingParameter;
    const std::string path = words[1];
    std::string alias = path;
    for (size_t i = 2; i < words.size(); i += 2) {
        if (i + 1 >= words.size()) return mcierr::MissingParameter;
        if (Is(words[i], "type")) {
            if (!Is(words[i + 1], "sequencer")) return mcierr::UnsupportedParameter;
        } else if (Is(words[i], "alias")) {
            alias = words[i + 1];
        } else {
            return mcierr::UnsupportedParameter;
        }
    }
    {
        std::lock_guard<std::mutex> lock(audio::Lock());
        if (Find(alias)) return mcierr::DuplicateAlias;
    }
    int rate = 0;
    if (!audio::OpenOutput(rate)) return mcierr::NoDevice;
    auto* s = new Sequence;
    s->alias = alias;
    if (const int err = ReadMidiFile(path, s->file)) {
        delete s;
        return err;
    }
    if (!EnsureSynth(rate)) {
        delete s;
        return mcierr::NoDevice;
    }
    std::lock_guard<std::mutex> lock(audio::Lock());
    if (!Rewind(*s)) {
        if (s->player) delete_fluid_player(s->player);
        delete s;
        return mcierr::Failed;
    }
    s->id = gNextId++;
    Sequences().push_back(s);
    if (notify) PostMessage(window, Msg::MciNotify, mcinotify::Successful, static_cast<intptr_t>(s->id));
    return 0;
}

void Halt(Sequence& s) {
    if (s.playing) fluid_player_stop(s.player);
    s.playing = false;
    fluid_synth_all_sounds_off(gSynth, -1);
    EndNotification(s, mcinotify::Aborted);
}

int Command(std::vector<std::string>& words, bool notify, WindowHandle window, char* reply, size_t replySize) {
    if (words.size() < 2) return mcierr::MissingParameter;
    std::lock_guard<std::mutex> lock(audio::Lock());
    Sequence* s = Find(words[1]);
    if (!s) return mcierr::InvalidDevice;
    const std::string& verb = words[0];
    if (Is(verb, "status")) {
        if (words.size() != 3 || !Is(words[2], "mode")) return mcierr::UnsupportedParameter;
        if (reply && replySize) std::snprintf(reply, replySize, "%s", s->playing ? "playing" : "stopped");
    } else if (Is(verb, "seek")) {
        if (words.size() != 4 || !Is(words[2], "to") || !Is(words[3], "start")) return mcierr::UnsupportedParameter;
        EndNotification(*s, mcinotify::Aborted);
        if (!Rewind(*s)) return mcierr::Failed;
    } else if (Is(verb, "play")) {
        if (words.size() != 2) return mcierr::UnsupportedParameter;
        EndNotification(*s, mcinotify::Superseded);
        if (s->atEnd) {
            // Already at the end: the play is complete at once.
            s->playing = false;
        } else {
            if (!s->playing && fluid_player_play(s->player) != FLUID_OK) return mcierr::Failed;
            s->playing = true;
            if (notify) {
                s->notifyWindow = window;
                s->notifyPending = true;
                return 0;
            }
        }
    } else if (Is(verb, "stop")) {
        if (words.size() != 2) return mcierr::UnsupportedParameter;
        Halt(*s);
    } else if (Is(verb, "close")) {
        if (words.size() != 2) return mcierr::UnsupportedParameter;
        Halt(*s);
        delete_fluid_player(s->player);
        auto& all = Sequences();
        all.erase(std::remove(all.begin(), all.end(), s), all.end());
        delete s;
        if (notify) PostMessage(window, Msg::MciNotify, mcinotify::Successful, 0);
        return 0;
    } else {
        return mcierr::UnrecognizedCommand;
    }
    if (notify) PostMessage(window, Msg::MciNotify, mcinotify::Successful, static_cast<intptr_t>(s->id));
    return 0;
}

}  // namespace

namespace mci {

// Words separated by blanks; a double-quoted word may hold blanks and loses its quotes.
bool Tokenize(const char* command, std::vector<std::string>& out) {
    const char* p = command;
    for (;;) {
        while (*p == ' ' || *p == '\t') ++p;
        if (!*p) return true;
        if (*p == '"') {
            const char* end = std::strchr(p + 1, '"');
            if (!end) return false;
            out.emplace_back(p + 1, end);
            p = end + 1;
        } else {
            const char* start = p;
            while (*p && *p != ' ' && *p != '\t') ++p;
            out.emplace_back(start, p);
        }
    }
}

// A standard MIDI file: an "MThd" header of at least 6 bytes, then chunks that all fit, one "MTrk" at least.
bool IsMidiFile(const uint8_t* f, size_t size) {
    auto be32 = [&](size_t at) {
        return (uint32_t{f[at]} << 24) | (uint32_t{f[at + 1]} << 16) | (uint32_t{f[at + 2]} << 8) | f[at + 3];
    };
    if (size < 14 || std::memcmp(f, "MThd", 4) != 0 || be32(4) < 6) return false;
    size_t at = 8 + static_cast<size_t>(be32(4));
    bool track = false;
    while (at + 8 <= size) {
        const size_t chunk = be32(at + 4);
        if (chunk > size - at - 8) return false;
        track = track || std::memcmp(f + at, "MTrk", 4) == 0;
        at += 8 + chunk;
    }
    return track;
}

}  // namespace mci

int mciSendString(const char* command, char* reply, size_t replySize, WindowHandle notifyWindow) {
    if (reply && replySize) reply[0] = '\0';
    if (!command) return mcierr::UnrecognizedCommand;
    const char* target = !notifyWindow ? "no window" : notifyWindow == MainWindow() ? "main window" : "other window";
    audio_backend::Note(std::string("mciSendString: ") + command + " | " + target);
    if (audio_backend::CallFails("mciSendString")) return mcierr::Failed;
    std::vector<std::string> words;
    if (!mci::Tokenize(command, words)) return mcierr::MissingParameter;
    if (words.empty()) return mcierr::UnrecognizedCommand;
    const bool notify = TakeFlag(words, "notify");
    if (TakeFlag(words, "wait")) return mcierr::UnsupportedParameter;   // nothing here blocks the caller
    if (Is(words[0], "open")) return Open(words, notify, notifyWindow);
    return Command(words, notify, notifyWindow, reply, replySize);
}

void audio::RenderMusic(float* mix, int frames, int) {
    if (!gSynth) return;
    bool playing = false;
    for (const Sequence* s : Sequences()) playing = playing || s->playing;
    if (!playing && fluid_synth_get_active_voice_count(gSynth) == 0) return;
    constexpr int kChunk = 256;
    float left[kChunk], right[kChunk];
    for (int done = 0; done < frames;) {
        const int n = std::min(frames - done, kChunk);
        fluid_synth_write_float(gSynth, n, left, 0, 1, right, 0, 1);
        for (int i = 0; i < n; ++i) {
            mix[2 * (done + i)] += left[i] * 32767.0f;
            mix[2 * (done + i) + 1] += right[i] * 32767.0f;
        }
        done += n;
    }
    // A tune ends with its last event (the player itself would go on while the last notes
    // fade); it then tells the window that asked to be told.
    for (Sequence* s : Sequences()) {
        if (!s->playing) continue;
        const int total = fluid_player_get_total_ticks(s->player);
        if (fluid_player_get_status(s->player) == FLUID_PLAYER_DONE ||
            (total > 0 && fluid_player_get_current_tick(s->player) >= total)) {
            fluid_player_stop(s->player);
            s->playing = false;
            s->atEnd = true;
            EndNotification(*s, mcinotify::Successful);
        }
    }
}

}  // namespace plat
