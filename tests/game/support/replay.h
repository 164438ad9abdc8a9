#pragma once
// Replays of recorded games: an input script played through the whole-game harness
// (real WinMain and main loop, headless backend, the script's frame period for every
// vertical-blank wait, the fixed calendar time as seed), with the game's state written
// as one readable line at each checkpoint: every `every` frames, on each frame whose
// scene differs from the last frame's, at the script's own checkpoints and at the end.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw.h"
#include "engine/shell.h"
#include "game/game.h"
#include "platform/headless/control.h"
#include "platform/headless/draw_control.h"
#include "tests/game/support/game_run.h"
#include "tests/game/support/input_script.h"

namespace replay {

// Active shots of the bosses' 188 pools.
inline int ActiveBossShots() {
    int n = 0;
#define SHOOTER_COUNT_ACTIVE(number, name, record, size) \
    for (const record& s : g##name) n += s.active == 1;
    SHOOTER_KINDS(SHOOTER_COUNT_ACTIVE)
#undef SHOOTER_COUNT_ACTIVE
    return n;
}

template <typename Record, size_t N>
int ActiveIn(const Record (&pool)[N]) {
    int n = 0;
    for (const Record& r : pool) n += r.active == 1;
    return n;
}

// Active shots of the player's weapons (the laser columns are drawn, not shot).
inline int ActivePlayerShots() {
    return ActiveIn(gForwardShots) + ActiveIn(gSpreadShots) + ActiveIn(gFrontRearShots) +
           ActiveIn(gCurvingMissiles) + ActiveIn(gSpiralShots);
}

// Active shots of the small enemies.
inline int ActiveEnemyShots() {
    int n = ActiveIn(gEnemyAimedShots);
    for (const auto& stream : gEnemyAimedStreams) n += ActiveIn(stream);
    return n;
}

// FNV-1a over the back surface's pixels, row after row (the pitch's padding left out).
inline uint64_t BackSurfaceHash() {
    uint64_t h = 14695981039346656037ull;
    if (!gBackSurface) return 0;
    const plat::Surface& s = *gBackSurface;
    const size_t rowBytes = static_cast<size_t>(s.Width() * s.BytesPerPixel());
    for (int y = 0; y < s.Height(); ++y) {
        const uint8_t* row = s.Row(y);
        for (size_t i = 0; i < rowBytes; ++i) {
            h ^= row[i];
            h *= 1099511628211ull;
        }
    }
    return h;
}

// The state after `frame` frames as one line of name=value fields; floats with nine
// significant digits, enough to tell any two floats apart.
inline std::string StateLine(int frame, const char* why) {
    char line[512];
    std::snprintf(line, sizeof line,
                  "frame=%d at=%s scene=%d clock=%.9g score=%d high=%d energy=%d player=%.9g,%.9g "
                  "boss1=%.9g boss2=%.9g boss3=%.9g bossshots=%d playershots=%d enemyshots=%d pixels=%016llx",
                  frame, why, gScene, static_cast<double>(gStageClock), gScore, gHighScore, gEnergy,
                  static_cast<double>(gPlayerX), static_cast<double>(gPlayerY), static_cast<double>(gStage1Boss.hp),
                  static_cast<double>(gStage2Boss.hp), static_cast<double>(gStage3Boss.hp), ActiveBossShots(),
                  ActivePlayerShots(), ActiveEnemyShots(), static_cast<unsigned long long>(BackSurfaceHash()));
    return line;
}

struct Replay {
    std::vector<std::string> checkpoints;
    std::vector<int> scenes;   // the scenes in the order they were entered, the first included
    int frames = 0;
    bool ranOut = false;
    int result = -1;
};

// Per-frame observer of a replay: called before each frame with the frame count.
using Watch = std::function<void(int frame)>;

// Plays `script` through the real main loop; `watch`, when given, looks at every frame.
inline Replay Run(const Script& script, const Watch& watch = nullptr) {
    Replay out;
    plat::headless::SetFramePeriod(script.framePeriod);
    game_run::GameRun run;
    size_t next = 0;
    int lastScene = -1;
    int lastMouseX = 0, lastMouseY = 0;
    auto mouseAt = [&] { return static_cast<intptr_t>((lastMouseY & 0xFFFF) << 16 | (lastMouseX & 0xFFFF)); };
    out.result = run.Play(
        [&](game_run::GameRun& r, int frame) {
            if (watch) watch(frame);
            std::string why;
            if (gScene != lastScene) {
                out.scenes.push_back(gScene);
                if (lastScene != -1) why = "scene";
                lastScene = gScene;
            }
            if (why.empty() && frame > 0 && script.checkpointEvery > 0 && frame % script.checkpointEvery == 0)
                why = "every";
            // The state after `frame` frames, before this frame's events act.
            size_t due = next;
            for (; due < script.events.size() && script.events[due].frame <= frame; ++due) {
                if (why.empty() && script.events[due].kind == EventKind::Checkpoint) why = "mark";
            }
            if (!why.empty()) out.checkpoints.push_back(StateLine(frame, why.c_str()));
            for (; next < due; ++next) {
                const Event& e = script.events[next];
                switch (e.kind) {
                case EventKind::KeyDown: r.KeyDown(e.a); break;
                case EventKind::KeyUp: r.KeyUp(e.a); break;
                case EventKind::MouseMove:
                    lastMouseX = e.a;
                    lastMouseY = e.b;
                    r.Post(plat::Msg::MouseMove, 0, mouseAt());
                    break;
                case EventKind::LButtonDown: r.Post(plat::Msg::LButtonDown, 0, mouseAt()); break;
                case EventKind::LButtonUp: r.Post(plat::Msg::LButtonUp, 0, mouseAt()); break;
                case EventKind::RButtonDown: r.Post(plat::Msg::RButtonDown, 0, mouseAt()); break;
                case EventKind::RButtonUp: r.Post(plat::Msg::RButtonUp, 0, mouseAt()); break;
                case EventKind::EnterStage: game_run::EnterStage(e.a); break;
                case EventKind::Checkpoint: break;
                case EventKind::Close: r.Close(); break;
                }
            }
        },
        script.frameLimit);
    out.frames = run.Frames();
    out.ranOut = run.RanOut();
    out.checkpoints.push_back(StateLine(out.frames, "end"));
    return out;
}

// The lines of an expected file, comments (#) and blank lines left out.
inline std::vector<std::string> ReadExpected(const std::string& path, bool& found) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    found = static_cast<bool>(in);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
    }
    return lines;
}

namespace detail {

// The fields of a state line, in order, as (name, value).
inline std::vector<std::pair<std::string, std::string>> Fields(const std::string& line) {
    std::vector<std::pair<std::string, std::string>> out;
    std::istringstream words(line);
    std::string w;
    while (words >> w) {
        const size_t eq = w.find('=');
        out.emplace_back(w.substr(0, eq), eq == std::string::npos ? std::string() : w.substr(eq + 1));
    }
    return out;
}

}  // namespace detail

// Where two lists of state lines first part, in words; empty when they agree.
inline std::string FirstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    const size_t common = std::min(expected.size(), actual.size());
    for (size_t i = 0; i < common; ++i) {
        if (expected[i] == actual[i]) continue;
        std::string text = "checkpoint " + std::to_string(i + 1) + " differs:\n  expected: " + expected[i] +
                           "\n  replayed: " + actual[i] + "\n  fields:";
        const auto want = detail::Fields(expected[i]);
        const auto got = detail::Fields(actual[i]);
        for (size_t f = 0; f < std::max(want.size(), got.size()); ++f) {
            const std::string name = f < want.size() ? want[f].first : got[f].first;
            const std::string w = f < want.size() ? want[f].second : "(none)";
            const std::string g = f < got.size() ? got[f].second : "(none)";
            if (w != g || (f < want.size() && f < got.size() && want[f].first != got[f].first))
                text += " " + name + " " + w + " -> " + g + ";";
        }
        if (i > 0) text += "\n  last agreeing: " + expected[i - 1];
        return text;
    }
    if (expected.size() == actual.size()) return "";
    if (expected.size() > actual.size())
        return "the replay ended after " + std::to_string(actual.size()) + " checkpoints; expected next: " +
               expected[actual.size()];
    return "the replay made " + std::to_string(actual.size() - expected.size()) +
           " more checkpoints than expected; first extra: " + actual[expected.size()];
}

// With SHOOTER_RERECORD=1 in the environment the expected files are written anew.
inline bool Rerecording() {
    const char* v = std::getenv("SHOOTER_RERECORD");
    return v && std::string(v) == "1";
}

inline bool WriteExpected(const std::string& path, const std::string& scriptName, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) return false;
    out << "# Checkpoints of " << scriptName << ", written by SHOOTER_RERECORD=1; see README.md.\n";
    for (const std::string& l : lines) out << l << '\n';
    return static_cast<bool>(out);
}

}  // namespace replay
