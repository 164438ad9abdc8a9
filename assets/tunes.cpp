// The two tunes, written as standard MIDI files with General MIDI sounds:
// DRV1.MID, a driving stage tune in E minor, and DRVEND.MID, a calm ending tune
// in C major. Each lasts one minute and ends on a chord that leads back into
// its first bar, since the game restarts a tune when it ends.
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/asset_table.h"
#include "assets/audio.h"
#include "assets/file_writers.h"

namespace assets {
namespace {

constexpr int kPpq = 480;
constexpr uint32_t kEighth = kPpq / 2;
constexpr uint32_t kBar = kPpq * 4;
constexpr int kDrums = 9;

// Key number of a note name such as "F#5" or "Bb3" (C4 = 60).
int Key(const std::string& name, size_t& pos) {
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int key = kSteps[std::toupper(name[pos]) - 'A'];
    ++pos;
    if (pos < name.size() && name[pos] == '#') key += 1, ++pos;
    else if (pos < name.size() && name[pos] == 'b') key -= 1, ++pos;
    int octave = 0;
    while (pos < name.size() && std::isdigit(static_cast<unsigned char>(name[pos])))
        octave = octave * 10 + (name[pos++] - '0');
    return key + 12 * (octave + 1);
}

// A chord such as "Em", "B7", "G/B": its root (octave 2), the third and fifth
// above the root, and the bass note (the root unless a slash names another).
struct Chord {
    int root, third, fifth, seventh, bass;
};

Chord ParseChord(const std::string& name) {
    size_t pos = 0;
    std::string rootName = name.substr(0, name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1);
    pos = rootName.size();
    size_t p0 = 0;
    Chord c{};
    c.root = Key(rootName + "2", p0);
    c.third = 4;
    c.fifth = 7;
    c.seventh = 12;
    if (pos < name.size() && name[pos] == 'm') c.third = 3, ++pos;
    if (pos < name.size() && name[pos] == '7') c.seventh = 10, ++pos;
    c.bass = c.root;
    if (pos < name.size() && name[pos] == '/') {
        size_t b = 0;
        c.bass = Key(name.substr(pos + 1) + "2", b);
        if (c.bass > c.root) c.bass -= 12;
    }
    return c;
}

std::vector<Chord> Chords(const std::string& text) {
    std::vector<Chord> out;
    std::istringstream in(text);
    std::string word;
    while (in >> word) out.push_back(ParseChord(word));
    return out;
}

// Notes written as NAME/EIGHTHS ("E5/2"), "-/n" for a rest; "|" marks bars.
// Returns the tick after the last note.
uint32_t Melody(MidiTrack& track, int channel, uint32_t start, const std::string& text, int velocity,
                double legato) {
    std::istringstream in(text);
    std::string word;
    uint32_t tick = start;
    while (in >> word) {
        if (word == "|") continue;
        size_t slash = word.find('/');
        if (slash == std::string::npos) throw std::runtime_error("bad note " + word);
        uint32_t length = static_cast<uint32_t>(std::stoi(word.substr(slash + 1))) * kEighth;
        if (word[0] != '-') {
            size_t pos = 0;
            track.Note(tick, static_cast<uint32_t>(length * legato), channel, Key(word, pos), velocity);
        }
        tick += length;
    }
    // Every phrase fills whole bars, so the parts stay in step.
    if ((tick - start) % kBar != 0) throw std::runtime_error("phrase does not fill its bars: " + text);
    return tick;
}

void Setup(MidiTrack& track, const char* name, int channel, int program, int volume, int pan, int reverb) {
    track.Name(name);
    track.Controller(0, channel, 7, volume);
    track.Controller(0, channel, 10, pan);
    track.Controller(0, channel, 91, reverb);
    if (channel != kDrums) track.Program(0, channel, program);
}

// Eighth-note bass: each bar's pattern of offsets from the chord's bass note.
void Bass(MidiTrack& track, int channel, const std::vector<Chord>& chords, const std::vector<int>& pattern,
          int velocity, int octave) {
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        uint32_t length = kBar / static_cast<uint32_t>(pattern.size());
        for (size_t i = 0; i < pattern.size(); ++i) {
            int accent = i % 2 == 0 ? 12 : 0;
            track.Note(bar * kBar + i * length, length * 9 / 10, channel,
                       chords[bar].bass + 12 * octave + pattern[i], velocity + accent);
        }
    }
}

// Broken chords in eighths over the chord tones, climbing and falling.
void Arpeggio(MidiTrack& track, int channel, const std::vector<Chord>& chords, size_t firstBar,
              size_t lastBar, int octave, int velocity) {
    for (size_t bar = firstBar; bar < lastBar && bar < chords.size(); ++bar) {
        const Chord& c = chords[bar];
        const int steps[] = {0, c.fifth, 12, 12 + c.third, 12 + c.fifth, 12 + c.third, 12, c.fifth};
        for (int i = 0; i < 8; ++i)
            track.Note(bar * kBar + i * kEighth, kEighth * 9 / 10, channel, c.root + 12 * octave + steps[i],
                       velocity + (i % 4 == 0 ? 10 : 0));
    }
}

// Whole-bar triads.
void Pads(MidiTrack& track, int channel, const std::vector<Chord>& chords, size_t firstBar, size_t lastBar,
          int octave, int velocity) {
    for (size_t bar = firstBar; bar < lastBar && bar < chords.size(); ++bar) {
        const Chord& c = chords[bar];
        for (int offset : {0, c.third, c.fifth})
            track.Note(bar * kBar, kBar - 20, channel, c.root + 12 * octave + offset, velocity);
    }
}

// The first track: the tune's name, its tempo and 4/4 time.
MidiTrack Conductor(const char* name, int beatsPerMinute) {
    MidiTrack track;
    track.Name(name);
    track.Tempo(0, beatsPerMinute);
    track.Add(0, {0xff, 0x58, 0x04, 4, 2, 24, 8});
    return track;
}

void StageTune(const std::filesystem::path& file) {
    // Intro, verse, chorus, bridge, chorus: 36 bars of 4/4 at 144 beats a
    // minute make one minute; the last bar's B major leads back to E minor.
    const std::vector<Chord> chords = Chords(
        "Em Em C D "
        "Em C G D Em C Am B "
        "C D Bm Em C D B B "
        "Am Em Am B Am Em C D "
        "C D Bm Em C D Em B");
    const size_t bars = chords.size();
    const uint32_t end = static_cast<uint32_t>(bars) * kBar;

    MidiTrack conductor = Conductor("DRV1", 144);

    MidiTrack lead;
    Setup(lead, "Lead", 0, 80, 92, 64, 40);
    const std::string verse =
        "B4/2 E5/2 F#5/1 G5/1 F#5/2 | E5/3 D5/1 C5/2 B4/2 | D5/2 G5/2 A5/1 B5/1 A5/2 | F#5/4 D5/2 A4/2 | "
        "B4/2 E5/2 F#5/1 G5/1 A5/2 | G5/3 F#5/1 E5/2 G5/2 | A5/2 C6/2 B5/2 A5/2 | F#5/6 D#5/2";
    const std::string chorusHead =
        "E5/1 G5/1 C6/4 B5/2 | A5/2 F#5/2 D5/2 A5/2 | B5/3 A5/1 F#5/2 D5/2 | E5/6 -/2 | "
        "E5/1 G5/1 C6/4 D6/2 | D6/2 C6/2 B5/2 A5/2 | ";
    const std::string bridge =
        "C5/4 E5/4 | B4/4 G4/4 | A4/2 C5/2 E5/2 A5/2 | D#5/4 F#5/4 | "
        "E5/4 C5/4 | G5/4 B5/4 | C6/3 B5/1 A5/2 G5/2 | F#5/4 A5/4";
    uint32_t t = Melody(lead, 0, 4 * kBar, verse, 100, 0.92);
    t = Melody(lead, 0, t, chorusHead + "B5/2 A5/1 G5/1 F#5/2 D#5/2 | F#5/8", 108, 0.92);
    t = Melody(lead, 0, t, bridge, 84, 0.98);
    Melody(lead, 0, t, chorusHead + "G5/2 F#5/2 E5/4 | D#5/2 F#5/2 B5/4", 108, 0.92);

    MidiTrack bass;
    Setup(bass, "Bass", 1, 38, 110, 64, 10);
    Bass(bass, 1, chords, {0, 0, 12, 0, 0, 0, 12, 7}, 92, 0);

    MidiTrack guitar;
    Setup(guitar, "Power chords", 2, 30, 78, 40, 30);
    for (size_t bar = 0; bar < bars; ++bar) {
        const Chord& c = chords[bar];
        bool bridgeBar = bar >= 20 && bar < 28;
        const std::vector<std::pair<int, int>> hits = bridgeBar ? std::vector<std::pair<int, int>>{{0, 8}}
                                                                : std::vector<std::pair<int, int>>{{0, 3}, {3, 3}, {6, 2}};
        for (auto [at, len] : hits)
            for (int offset : {0, 7, 12})
                guitar.Note(bar * kBar + at * kEighth, len * kEighth - 30, 2, c.root + 12 + offset,
                            bridgeBar ? 62 : 88);
    }

    MidiTrack pad;
    Setup(pad, "Strings", 3, 50, 70, 88, 70);
    Pads(pad, 3, chords, 4, bars, 2, 58);

    MidiTrack arp;
    Setup(arp, "Arpeggio", 4, 81, 58, 96, 60);
    Arpeggio(arp, 4, chords, 0, 4, 2, 70);
    Arpeggio(arp, 4, chords, 12, 36, 2, 66);

    MidiTrack drums;
    Setup(drums, "Drums", kDrums, 0, 110, 64, 30);
    for (size_t bar = 0; bar < bars; ++bar) {
        const uint32_t b = static_cast<uint32_t>(bar) * kBar, s = kPpq / 4;  // a sixteenth
        bool half = bar >= 20 && bar < 28;
        bool fill = bar % 8 == 3;
        if (bar % 8 == 0 || bar == 4) drums.Note(b, s * 4, kDrums, 49, 110);
        for (int i = 0; i < 16; i += 2) drums.Note(b + i * s, s, kDrums, i == 14 && !half ? 46 : 42, i % 4 ? 60 : 80);
        for (int i : half ? std::vector<int>{0, 10} : std::vector<int>{0, 7, 8, 10}) drums.Note(b + i * s, s, kDrums, 36, 112);
        for (int i : half ? std::vector<int>{8} : std::vector<int>{4, 12})
            if (!(fill && i == 12)) drums.Note(b + i * s, s, kDrums, 38, 108);
        if (fill) {
            const int toms[] = {50, 48, 47, 45};
            for (int i = 0; i < 4; ++i) drums.Note(b + (12 + i) * s, s, kDrums, toms[i], 100 + 4 * i);
        }
    }

    WriteMidi(file, kPpq, {conductor, lead, bass, guitar, pad, arp, drums}, end);
}

void EndingTune(const std::filesystem::path& file) {
    // 20 bars of 4/4 at 80 beats a minute; the closing G leads back to C.
    const std::vector<Chord> chords = Chords(
        "C G/B Am F C F G G "
        "Am Em F C Dm G C C "
        "F G Am G");
    const uint32_t end = static_cast<uint32_t>(chords.size()) * kBar;

    MidiTrack conductor = Conductor("DRVEND", 80);

    MidiTrack flute;
    Setup(flute, "Flute", 0, 73, 112, 64, 70);
    Melody(flute, 0, 0,
           "E5/3 D5/1 C5/2 E5/2 | D5/6 G4/2 | C5/3 B4/1 A4/2 C5/2 | A4/4 C5/2 F5/2 | "
           "E5/3 F5/1 G5/2 E5/2 | A5/4 G5/2 F5/2 | E5/2 D5/2 C5/2 D5/2 | D5/6 -/2 | "
           "C5/2 E5/2 A5/4 | G5/3 E5/1 D5/2 B4/2 | C5/2 F5/2 A5/4 | G5/6 E5/2 | "
           "F5/3 E5/1 D5/2 A4/2 | B4/2 D5/2 G5/4 | E5/2 G5/2 C6/4 | C6/6 -/2 | "
           "A5/3 G5/1 F5/2 C5/2 | D5/3 E5/1 F5/2 B4/2 | C5/4 E5/4 | D5/6 -/2",
           100, 0.95);

    MidiTrack piano;
    Setup(piano, "Piano", 1, 0, 100, 44, 60);
    Arpeggio(piano, 1, chords, 0, chords.size(), 1, 66);

    MidiTrack strings;
    Setup(strings, "Strings", 2, 48, 92, 84, 80);
    Pads(strings, 2, chords, 0, chords.size(), 2, 64);

    MidiTrack bass;
    Setup(bass, "Bass", 3, 33, 104, 64, 20);
    Bass(bass, 3, chords, {0, 7}, 84, 0);

    WriteMidi(file, kPpq, {conductor, flute, piano, strings, bass}, end);
}

}  // namespace

void WriteTunes(const std::filesystem::path& outDir) {
    StageTune(outDir / kStageTune);
    EndingTune(outDir / kEndingTune);
}

}  // namespace assets
