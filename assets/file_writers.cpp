/*
 * Turns painted cairo surfaces into the byte layouts the game reads, and writes them to disk. Each
 * writer builds the whole file in a byte vector and hands it to Save, which creates the parent
 * directories and throws if the stream fails. Bitmap and wave fields are written little-endian
 * through Put16 and Put32, while MIDI chunk headers use PutBig32. A MidiTrack only collects events
 * at absolute ticks, in whatever order they are added. Serialize sorts them and turns them into
 * delta times, and WriteMidi wraps each serialized track in its own chunk after one shared header.
 */
#include "assets/file_writers.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace assets {
namespace {

// Below this in every channel a colour turns black at 16 bits per pixel.
constexpr int kDarkest = 16;
// A keyed picture has no partial transparency, so a sprite's faint glow edge
// would show as a dull dark rim: sprites lift their half-covered pixels
// towards their own colour (by the square root of the coverage) and keep only
// what is at least this bright.
constexpr int kSpriteDarkest = 56;

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back((v >> shift) & 0xff);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// MIDI variable-length number: 7 bits per byte, most significant group first, with the top bit set
// on every byte but the last. For example, 200 gives the groups 72 and 1, written as 0x81 0x48; a
// 32-bit value needs at most 5 bytes.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t bytes[5];
    int n = 0;
    do {
        bytes[n++] = v & 0x7f;
        v >>= 7;
    } while (v);
    while (n > 1) out.push_back(bytes[--n] | 0x80);
    out.push_back(bytes[0]);
}

// Truncates any existing file. The stream check after the write catches both a failed open and a
// failed write.
void Save(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

// Makes two passes. The first decides whether the surface is a fully opaque scene or a sprite,
// which picks the darkness threshold. The second converts every pixel.
RgbImage FlattenOnBlack(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    RgbImage image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    bool opaque = true;  // a whole scene rather than a sprite
    // A single pixel with alpha below 255 makes the surface a sprite, and the scan stops at that
    // pixel.
    for (int y = 0; y < image.height && opaque; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width && opaque; ++x) opaque = (row[x] >> 24) == 0xff;
    }
    const int darkest = opaque ? kDarkest : kSpriteDarkest;
    image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            // Premultiplied colour is exactly the colour laid over black.
            int r = (row[x] >> 16) & 0xff, g = (row[x] >> 8) & 0xff, b = row[x] & 0xff;
            const int a = row[x] >> 24;
            // Premultiplied colour times sqrt(255/a) equals the straight colour times sqrt(a/255).
            // For example, pure red at a = 64 is stored as r = 64, and the lift of about 2.0
            // raises it to 127. Fully transparent pixels stay black, and opaque pixels are left
            // unchanged.
            if (!opaque && a > 0 && a < 255) {
                const double lift = std::sqrt(255.0 / a);
                r = std::min(255, static_cast<int>(r * lift));
                g = std::min(255, static_cast<int>(g * lift));
                b = std::min(255, static_cast<int>(b * lift));
            }
            // The brightest channel decides. A sprite pixel whose lifted channels all stay below
            // 56 becomes pure black, which makes it transparent.
            if (std::max({r, g, b}) < darkest) r = g = b = 0;
            uint8_t* px = &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3];
            px[0] = static_cast<uint8_t>(r);
            px[1] = static_cast<uint8_t>(g);
            px[2] = static_cast<uint8_t>(b);
        }
    }
    return image;
}

void WriteBmp(const std::filesystem::path& path, const RgbImage& image) {
    // Each row is padded to a multiple of 4 bytes. For example, a width of 30 gives 90 bytes of
    // pixels, rounded up to 92, so 2 zero bytes follow each row.
    const uint32_t rowBytes = (image.width * 3 + 3) & ~3u;
    const uint32_t pixelBytes = rowBytes * image.height;
    std::vector<uint8_t> out;
    out.reserve(54 + pixelBytes);
    // File header.
    out.push_back('B');
    out.push_back('M');
    // Total size is the 14-byte file header plus the 40-byte info header (54 bytes), plus the
    // pixel data. The last field is the offset to the pixels.
    Put32(out, 54 + pixelBytes);
    Put32(out, 0);
    Put32(out, 54);
    // Info header: bottom-up rows, 24 bits, no compression.
    Put32(out, 40);
    Put32(out, image.width);
    Put32(out, image.height);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, pixelBytes);
    // Horizontal and vertical resolution, in pixels per metre.
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    // Rows go out last row first, and each pixel goes out in B, G, R order, as the format
    // requires.
    for (int y = image.height - 1; y >= 0; --y) {
        const uint8_t* row = &image.rgb[static_cast<size_t>(y) * image.width * 3];
        for (int x = 0; x < image.width; ++x) {
            out.push_back(row[x * 3 + 2]);
            out.push_back(row[x * 3 + 1]);
            out.push_back(row[x * 3]);
        }
        for (uint32_t pad = image.width * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    Save(path, out);
}

void WriteWav(const std::filesystem::path& path, int sampleRate, const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    // RIFF size counts everything after this field: "WAVE" (4), the fmt chunk header (8) and body
    // (16), the data chunk header (8), and the samples.
    Put32(out, 4 + 8 + 16 + 8 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, sampleRate);
    // Byte rate and block align for mono 16-bit audio: 2 bytes per sample frame.
    Put32(out, sampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    Save(path, out);
}

void MidiTrack::Add(uint32_t tick, std::vector<uint8_t> bytes) {
    // The insertion index is stored as order, so the sort in Serialize can keep events at the same
    // tick in the order they were added.
    events_.push_back({tick, static_cast<uint32_t>(events_.size()), std::move(bytes)});
}

void MidiTrack::Tempo(uint32_t tick, int beatsPerMinute) {
    // Set-tempo meta event: microseconds per quarter note in three big-endian bytes. For example,
    // 120 beats per minute gives 500000, written as 0x07 0xA1 0x20.
    uint32_t micros = 60000000u / beatsPerMinute;
    Add(tick, {0xff, 0x51, 0x03, static_cast<uint8_t>(micros >> 16), static_cast<uint8_t>(micros >> 8),
               static_cast<uint8_t>(micros)});
}

void MidiTrack::Name(const std::string& name) {
    // Track-name meta event at tick 0. Its length is written as a single byte.
    std::vector<uint8_t> bytes{0xff, 0x03, static_cast<uint8_t>(name.size())};
    bytes.insert(bytes.end(), name.begin(), name.end());
    Add(0, std::move(bytes));
}

void MidiTrack::Program(uint32_t tick, int channel, int program) {
    Add(tick, {static_cast<uint8_t>(0xc0 | channel), static_cast<uint8_t>(program)});
}

void MidiTrack::Controller(uint32_t tick, int channel, int controller, int value) {
    Add(tick, {static_cast<uint8_t>(0xb0 | channel), static_cast<uint8_t>(controller),
               static_cast<uint8_t>(value)});
}

void MidiTrack::Note(uint32_t start, uint32_t length, int channel, int key, int velocity) {
    Add(start, {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(key), static_cast<uint8_t>(velocity)});
    // The note-off is a separate event at start + length, sent with velocity 0.
    Add(start + length, {static_cast<uint8_t>(0x80 | channel), static_cast<uint8_t>(key), 0});
}

std::vector<uint8_t> MidiTrack::Serialize(uint32_t endTick) const {
    std::vector<Event> sorted = events_;
    // At one tick, note-offs go first so a repeated key is released before it
    // sounds again.
    auto rank = [](const Event& e) { return (e.bytes[0] & 0xf0) == 0x80 ? 0 : 1; };
    // Orders events by tick, then puts note-offs before other events at the same tick, then keeps
    // the order they were added.
    std::sort(sorted.begin(), sorted.end(), [&](const Event& a, const Event& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return a.order < b.order;
    });
    std::vector<uint8_t> out;
    uint32_t now = 0;
    for (const Event& e : sorted) {
        // The delta to end-of-track would underflow if an event came after endTick, so such an
        // event throws instead.
        if (e.tick > endTick) throw std::runtime_error("MIDI event after the end of its track");
        PutVarLen(out, e.tick - now);
        now = e.tick;
        out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    }
    // The end-of-track meta event (FF 2F 00) sits at endTick, so every track of a file has the
    // same length.
    PutVarLen(out, endTick - now);
    out.insert(out.end(), {0xff, 0x2f, 0x00});
    return out;
}

void WriteMidi(const std::filesystem::path& path, int ticksPerQuarter, const std::vector<MidiTrack>& tracks,
               uint32_t endTick) {
    std::vector<uint8_t> out;
    PutTag(out, "MThd");
    PutBig32(out, 6);
    // The header chunk: format 1, then the track count and the ticks per quarter note, each as a
    // big-endian 16-bit value.
    out.insert(out.end(), {0, 1});
    out.push_back(static_cast<uint8_t>(tracks.size() >> 8));
    out.push_back(static_cast<uint8_t>(tracks.size()));
    out.push_back(static_cast<uint8_t>(ticksPerQuarter >> 8));
    out.push_back(static_cast<uint8_t>(ticksPerQuarter));
    for (const MidiTrack& track : tracks) {
        std::vector<uint8_t> data = track.Serialize(endTick);
        PutTag(out, "MTrk");
        PutBig32(out, static_cast<uint32_t>(data.size()));
        out.insert(out.end(), data.begin(), data.end());
    }
    Save(path, out);
}

}  // namespace assets
