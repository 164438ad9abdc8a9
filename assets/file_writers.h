// Writers for the three file formats the game reads: 24-bit Windows bitmaps,
// PCM RIFF waves and standard MIDI files.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assets {

// Pixels as the game will see them, top row first, 3 bytes (R, G, B) each.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

// Lays a transparent ARGB32 surface on black and clears every pixel too dark
// to survive a 16-bit screen, so black stays the only transparent colour; a
// sprite (a surface with transparent parts) also loses its dim glow edge.
RgbImage FlattenOnBlack(cairo_surface_t* surface);

void WriteBmp(const std::filesystem::path& path, const RgbImage& image);
void WriteWav(const std::filesystem::path& path, int sampleRate, const std::vector<int16_t>& samples);

// One track of a MIDI file: events at absolute ticks, written in tick order
// (events at the same tick keep the order they were added in).
class MidiTrack {
public:
    void Add(uint32_t tick, std::vector<uint8_t> bytes);
    void Tempo(uint32_t tick, int beatsPerMinute);
    void Name(const std::string& name);
    void Program(uint32_t tick, int channel, int program);
    void Controller(uint32_t tick, int channel, int controller, int value);
    void Note(uint32_t start, uint32_t length, int channel, int key, int velocity);
    // Event data with delta times, closed by the end-of-track event at endTick.
    std::vector<uint8_t> Serialize(uint32_t endTick) const;

private:
    struct Event {
        uint32_t tick;
        uint32_t order;
        std::vector<uint8_t> bytes;
    };
    std::vector<Event> events_;
};

// Format 1: the tracks play together; every track ends at endTick.
void WriteMidi(const std::filesystem::path& path, int ticksPerQuarter,
               const std::vector<MidiTrack>& tracks, uint32_t endTick);

}  // namespace assets
