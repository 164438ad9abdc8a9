#pragma once
// Input scripts of recorded games: a text file, one setting or event a line.
//
//     # a comment; blank lines are skipped
//     period 16          frame period in milliseconds (each vertical-blank wait); 16 unless set
//     limit 20000        the window is closed after this many frames; 20000 unless set
//     every 300          a checkpoint every this many frames (0: none); 300 unless set
//     2 down Enter       key down before frame 2: a key name or a decimal virtual-key code
//     4 up 13            key up
//     9 mouse 120 300    mouse moved to client point (120, 300)
//     9 lbutton down     left button (also rbutton; down or up), at the last mouse point
//     500 stage 6        the next frame starts that stage afresh (the test's shortcut)
//     800 checkpoint     a checkpoint of its own
//     900 close          the window's close button
//
// Frame f means "before the frame numbered f runs", after f frames have run. Events come
// in the order of their frames; those of one frame are delivered in the file's order, one
// message a pass of the main loop.
#include <cctype>
#include <cstdint>
#include <fstream>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

namespace replay {

enum class EventKind { KeyDown, KeyUp, MouseMove, LButtonDown, LButtonUp, RButtonDown, RButtonUp, EnterStage, Checkpoint, Close };

struct Event {
    int frame = 0;
    EventKind kind = EventKind::Close;
    int a = 0;   // the virtual key, the mouse x or the stage's scene number
    int b = 0;   // the mouse y
};

struct Script {
    uint32_t framePeriod = 16;
    int frameLimit = 20000;
    int checkpointEvery = 300;
    std::vector<Event> events;
};

// The virtual-key code of a key name (case does not matter) or of a decimal code; -1 if neither.
// Names: Enter (Return), Esc (Escape), Space, Shift, Ctrl (Control), Left, Up, Right, Down and
// the letters A to Z. A bare number is always a code, so digit keys are written as codes (48-57).
inline int KeyCode(const std::string& word) {
    if (word.empty()) return -1;
    if (std::isdigit(static_cast<unsigned char>(word[0]))) {
        int code = 0;
        for (char c : word) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
            code = code * 10 + (c - '0');
            if (code > 255) return -1;
        }
        return code;
    }
    std::string name;
    for (char c : word) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return name[0] - 'a' + 'A';
    struct Named {
        const char* name;
        int code;
    };
    static constexpr Named kNames[] = {{"enter", 13}, {"return", 13}, {"esc", 27},    {"escape", 27},
                                       {"space", 32}, {"shift", 16},  {"ctrl", 17},   {"control", 17},
                                       {"left", 37},  {"up", 38},     {"right", 39},  {"down", 40}};
    for (const Named& n : kNames) {
        if (name == n.name) return n.code;
    }
    return -1;
}

struct ParseResult {
    Script script;
    std::string error;   // "line N: what is wrong"; empty when the script was read whole
};

namespace detail {

inline bool ReadInt(std::istringstream& words, int& out) {
    std::string w;
    if (!(words >> w) || w.empty()) return false;
    size_t used = 0;
    try {
        out = std::stoi(w, &used);
    } catch (...) {
        return false;
    }
    return used == w.size();
}

inline bool AtEnd(std::istringstream& words) {
    std::string rest;
    return !(words >> rest);
}

// One event line after its frame number; false with `why` set when it is not one.
inline bool ReadEvent(std::istringstream& words, Event& e, std::string& why) {
    std::string verb;
    words >> verb;
    if (verb == "down" || verb == "up") {
        std::string key;
        words >> key;
        e.kind = verb == "down" ? EventKind::KeyDown : EventKind::KeyUp;
        e.a = KeyCode(key);
        if (e.a < 0) {
            why = "unknown key \"" + key + "\"";
            return false;
        }
    } else if (verb == "mouse") {
        e.kind = EventKind::MouseMove;
        if (!ReadInt(words, e.a) || !ReadInt(words, e.b)) {
            why = "mouse wants x and y";
            return false;
        }
    } else if (verb == "lbutton" || verb == "rbutton") {
        std::string state;
        words >> state;
        if (state != "down" && state != "up") {
            why = verb + " wants down or up";
            return false;
        }
        const bool left = verb == "lbutton";
        const bool down = state == "down";
        e.kind = left ? (down ? EventKind::LButtonDown : EventKind::LButtonUp)
                      : (down ? EventKind::RButtonDown : EventKind::RButtonUp);
    } else if (verb == "stage") {
        e.kind = EventKind::EnterStage;
        if (!ReadInt(words, e.a) || (e.a != 2 && e.a != 3 && e.a != 6)) {
            why = "stage wants a stage's scene number (2, 3 or 6)";
            return false;
        }
    } else if (verb == "checkpoint") {
        e.kind = EventKind::Checkpoint;
    } else if (verb == "close") {
        e.kind = EventKind::Close;
    } else {
        why = "unknown event \"" + verb + "\"";
        return false;
    }
    if (!AtEnd(words)) {
        why = "more words than the event takes";
        return false;
    }
    return true;
}

// A setting line; false with `why` set when its value is wrong.
inline bool ReadSetting(const std::string& name, std::istringstream& words, Script& s, std::string& why) {
    int value = 0;
    if (!ReadInt(words, value) || !AtEnd(words)) {
        why = name + " wants one number";
        return false;
    }
    if (name == "period") {
        if (value < 1 || value > 100) {
            why = "period must lie between 1 and 100 milliseconds";
            return false;
        }
        s.framePeriod = static_cast<uint32_t>(value);
    } else if (name == "limit") {
        if (value < 1) {
            why = "limit must be positive";
            return false;
        }
        s.frameLimit = value;
    } else {
        if (value < 0) {
            why = "every must not be negative";
            return false;
        }
        s.checkpointEvery = value;
    }
    return true;
}

}  // namespace detail

inline ParseResult ParseScript(std::istream& in) {
    ParseResult r;
    std::string line;
    int number = 0;
    int lastFrame = 0;
    auto fail = [&](const std::string& why) {
        r.error = "line " + std::to_string(number) + ": " + why;
        return r;
    };
    while (std::getline(in, line)) {
        ++number;
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        std::string why;
        if (first == "period" || first == "limit" || first == "every") {
            if (!r.script.events.empty()) return fail(first + " must come before the events");
            if (!detail::ReadSetting(first, words, r.script, why)) return fail(why);
            continue;
        }
        Event e;
        std::istringstream frameWord(first);
        if (!detail::ReadInt(frameWord, e.frame) || e.frame < 0)
            return fail("\"" + first + "\" is neither a setting nor a frame number");
        if (e.frame < lastFrame)
            return fail("frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(lastFrame));
        lastFrame = e.frame;
        if (!detail::ReadEvent(words, e, why)) return fail(why);
        r.script.events.push_back(e);
    }
    return r;
}

inline ParseResult ReadScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        ParseResult r;
        r.error = "cannot open " + path;
        return r;
    }
    return ParseScript(in);
}

}  // namespace replay
