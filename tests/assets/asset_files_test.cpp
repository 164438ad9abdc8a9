// The files of the asset set as the game will read them: every file of the
// load list is there, pictures decode at their sizes with something to show in
// every cell, waves are PCM RIFF files and the tunes are well-formed MIDI.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_table.h"
#include "tests/assets/decoded_picture.h"

namespace {

namespace fs = std::filesystem;
using assets::Picture;

using assets_test::Decode;
using assets_test::kDir;
using assets_test::Pixels;

// Reads the whole file as bytes. A file that cannot be opened gives an empty vector, which the
// callers' size assertions then catch.
std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian read of `bytes` bytes starting at `at`. The loop starts at the last byte so that
// the first byte ends up lowest: bytes 36 00 00 00 give 54. There is no bounds check, so callers
// check the size first.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + i];
    return v;
}

// Big-endian counterpart of Le, used for the MIDI headers: bytes 01 E0 give 480.
uint32_t Be(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | b[at + i];
    return v;
}

// Each table entry must be unique, be a BMP in one of the four picture folders, split evenly into
// cells, and be found again by FindPicture as the very same entry.
TEST(AssetSet, TheTableHoldsEachPictureOfTheLoadListOnce) {
    std::set<std::string> paths;
    for (const Picture& pic : assets::Pictures()) {
        std::string path = pic.path;
        EXPECT_TRUE(paths.insert(path).second) << path;
        EXPECT_EQ(path.substr(path.size() - 4), ".BMP") << path;
        // A path with no slash keeps its whole text here, so it fails the folder check.
        std::string dir = path.substr(0, path.rfind('/'));
        EXPECT_TRUE(dir == "IMAGE" || dir == "IMAGE/BACK" || dir == "IMAGE/BOSS" || dir == "IMAGE/ZAKU") << path;
        EXPECT_EQ(pic.width % pic.cellWidth, 0) << path;
        EXPECT_EQ(pic.height % pic.cellHeight, 0) << path;
        EXPECT_EQ(assets::FindPicture(path), &pic);
    }
    EXPECT_EQ(paths.size(), 237u);  // 238 loads, one file loaded twice
    EXPECT_EQ(assets::FindPicture("IMAGE/NOPE.BMP"), nullptr);
}

TEST(AssetSet, EveryFileOfTheLoadListExists) {
    std::vector<std::string> files{assets::kShotSound, assets::kBombSound, assets::kStageTune, assets::kEndingTune};
    for (const Picture& pic : assets::Pictures()) files.push_back(pic.path);
    for (const std::string& file : files) EXPECT_TRUE(fs::is_regular_file(kDir / file)) << file;
}

TEST(AssetSet, EveryPictureDecodesAtLeastAtItsSizeWithSomethingInEveryCell) {
    for (const Picture& pic : assets::Pictures()) {
        SCOPED_TRACE(pic.path);
        Pixels px = Decode(pic);
        ASSERT_GT(px.width, 0) << SDL_GetError();
        EXPECT_GE(px.width, pic.width);
        EXPECT_GE(px.height, pic.height);
        for (int cell = 0; cell < pic.cells(); ++cell) {
            // Cells run row by row. With 4 columns and 20-pixel cells, cell 5 starts at x0 = 20,
            // y0 = cellHeight.
            const int x0 = cell % pic.columns() * pic.cellWidth, y0 = cell / pic.columns() * pic.cellHeight;
            int shown = 0;
            // The bounds stop at the decoded size as well, so a short decode counts as blank
            // pixels rather than reading past the buffer.
            for (int y = y0; y < y0 + pic.cellHeight && y < px.height; ++y)
                for (int x = x0; x < x0 + pic.cellWidth && x < px.width; ++x) shown += !px.Black(x, y);
            // At least one fiftieth of the cell must be non-black: 8 pixels for a 20 by 20 cell.
            EXPECT_GE(shown, pic.cellWidth * pic.cellHeight / 50) << "cell " << cell;
        }
    }
}

TEST(AssetSet, EveryPictureIsAnUncompressedBottomUp24BitBitmap) {
    for (const Picture& pic : assets::Pictures()) {
        SCOPED_TRACE(pic.path);
        std::vector<uint8_t> b = ReadFile(kDir / pic.path);
        ASSERT_GE(b.size(), 54u);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        // The size field in the file header must equal the real length of the file.
        EXPECT_EQ(Le(b, 2, 4), b.size());
        EXPECT_EQ(Le(b, 14, 4), 40u);  // BITMAPINFOHEADER
        const int32_t width = static_cast<int32_t>(Le(b, 18, 4)), height = static_cast<int32_t>(Le(b, 22, 4));
        EXPECT_GT(height, 0);  // rows stored bottom-up
        EXPECT_EQ(Le(b, 28, 2), 24u);
        EXPECT_EQ(Le(b, 30, 4), 0u);  // no compression
        // Rows are padded to a multiple of 4 bytes: 30 pixels take 90 bytes, stored as 92.
        const uint32_t rowBytes = (width * 3 + 3) & ~3u;
        // The pixel-data offset plus the padded rows must fill the file exactly, with nothing left
        // over or missing.
        EXPECT_EQ(b.size(), Le(b, 10, 4) + rowBytes * static_cast<uint32_t>(height));
    }
}

TEST(AssetSet, EveryShownColourStaysVisibleAtSixteenBitsPerPixel) {
    // 5-6-5 and 5-5-5 keep the top five bits of a channel: a colour with every
    // channel below 8 becomes black there, and black is transparent.
    for (const Picture& pic : assets::Pictures()) {
        Pixels px = Decode(pic);
        int lost = 0;
        // Steps three bytes at a time, one whole pixel, and stops before a partial pixel.
        for (size_t i = 0; i + 2 < px.rgb.size(); i += 3) {
            int top = std::max({px.rgb[i], px.rgb[i + 1], px.rgb[i + 2]});
            lost += top > 0 && top < 8;
        }
        EXPECT_EQ(lost, 0) << pic.path;
    }
}

TEST(AssetSet, BackgroundTilesJoinTheirBottomToTheirTop) {
    // A tile scrolls below a copy of itself: its last row must run on into its
    // first as smoothly as any two neighbouring rows inside it do.
    auto rowDistance = [](const Pixels& px, int a, int b) {
        // The mean absolute channel difference per pixel between rows a and b.
        long sum = 0;
        for (int x = 0; x < px.width; ++x)
            for (int c = 0; c < 3; ++c) sum += std::abs(px.At(x, a)[c] - px.At(x, b)[c]);
        return static_cast<double>(sum) / px.width;
    };
    for (const char* tile : {"IMAGE/BACK/BBACK1S.BMP", "IMAGE/BACK/BBACK2S.BMP", "IMAGE/BACK/BBACK3S.BMP",
                             "IMAGE/BACK/BBACK8S.BMP"}) {
        Pixels px = Decode(*assets::FindPicture(tile));
        // Each tile must be 480 rows tall.
        ASSERT_EQ(px.height, 480) << tile;
        double inside = 0;
        // The roughest seam between two adjacent rows inside the tile is the bar the wrap seam
        // must not exceed.
        for (int y = 0; y + 1 < px.height; ++y) inside = std::max(inside, rowDistance(px, y, y + 1));
        EXPECT_LE(rowDistance(px, px.height - 1, 0), inside) << tile;
    }
}

TEST(AssetSet, SoundsArePcmRiffWavesThatEndInSilence) {
    const struct {
        const char* path;
        double minSeconds, maxSeconds;
    } cases[] = {{assets::kShotSound, 0.05, 0.3}, {assets::kBombSound, 0.4, 2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<uint8_t> b = ReadFile(kDir / c.path);
        ASSERT_GE(b.size(), 12u);
        ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
        ASSERT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
        std::map<std::string, std::pair<size_t, uint32_t>> chunks;  // id -> (data offset, size)
        // Walks the RIFF chunks as 4-byte id, 4-byte size, data. A repeated id overwrites the
        // earlier entry in the map.
        for (size_t at = 12; at + 8 <= b.size();) {
            uint32_t size = Le(b, at + 4, 4);
            ASSERT_LE(at + 8 + size, b.size()) << "chunk runs past the end";
            chunks[std::string(b.begin() + at, b.begin() + at + 4)] = {at + 8, size};
            // A chunk of odd size is followed by one pad byte.
            at += 8 + size + (size & 1);
        }
        ASSERT_TRUE(chunks.count("fmt ") && chunks.count("data"));
        auto [fmt, fmtSize] = chunks["fmt "];
        ASSERT_GE(fmtSize, 16u);
        EXPECT_EQ(Le(b, fmt, 2), 1u);  // PCM
        // Mono. With 16-bit samples, the byte rate is therefore twice the sample rate and the
        // block align is 2.
        EXPECT_EQ(Le(b, fmt + 2, 2), 1u);
        const uint32_t rate = Le(b, fmt + 4, 4);
        EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
        EXPECT_EQ(Le(b, fmt + 8, 4), rate * 2);
        EXPECT_EQ(Le(b, fmt + 12, 2), 2u);
        EXPECT_EQ(Le(b, fmt + 14, 2), 16u);
        auto [data, dataSize] = chunks["data"];
        ASSERT_EQ(dataSize % 2, 0u);
        // The sample count. At 22050 Hz the shot sound must hold at least 1102.5, so 1103 samples.
        const size_t n = dataSize / 2;
        EXPECT_GE(n, rate * c.minSeconds);
        EXPECT_LE(n, rate * c.maxSeconds);
        int peak = 0;
        for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(static_cast<int16_t>(Le(b, data + 2 * i, 2))));
        EXPECT_GT(peak, 1000);  // not silent; how loud against the tune: sound_mix_test.cpp
        // The last sample must be near zero.
        EXPECT_LT(std::abs(static_cast<int16_t>(Le(b, data + 2 * (n - 1), 2))), 300);  // no click at the end
    }
}

// Reads a standard MIDI file event by event, as a sequencer would.
struct TuneReport {
    // Filled in as the reader goes. After a failure, the fields hold what was read up to that
    // point and `error` holds the reason.
    int format = -1, declaredTracks = 0, tracks = 0;
    double seconds = 0;
    int notes = 0, unmatchedNotes = 0, tracksEndingWell = 0;
    std::set<int> channelsPlaying, channelsWithProgram;
    std::string error;
};

// A MIDI variable-length number: 7 bits per byte, with the high bit meaning more bytes follow.
// Bytes 81 00 give 128. It throws on a fifth byte or on reaching `end` mid-number, and advances
// `at` past what it read.
uint32_t VarLen(const std::vector<uint8_t>& b, size_t& at, size_t end) {
    uint32_t v = 0;
    for (int i = 0; i < 4 && at < end; ++i) {
        uint8_t byte = b[at++];
        v = v << 7 | (byte & 0x7f);
        if (!(byte & 0x80)) return v;
    }
    throw std::runtime_error("bad variable-length number");
}

// Every structural problem throws, and the throw is caught below. An empty `error` therefore means
// the whole file parsed.
TuneReport ReadTune(const std::vector<uint8_t>& b) {
    TuneReport r;
    try {
        if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || Be(b, 4, 4) != 6)
            throw std::runtime_error("no MThd header");
        r.format = static_cast<int>(Be(b, 8, 2));
        r.declaredTracks = static_cast<int>(Be(b, 10, 2));
        const uint32_t division = Be(b, 12, 2);
        // A set high bit means SMPTE time rather than ticks per quarter, which the time sum below
        // could not use.
        if (division == 0 || division & 0x8000) throw std::runtime_error("division is not ticks per quarter");
        // Starts at the MIDI default tempo. Tempo events from every track go into this one map,
        // and one at the same tick replaces the earlier one.
        std::map<uint32_t, uint32_t> tempos{{0, 500000}};  // tick -> microseconds per quarter
        uint32_t lastTick = 0;
        for (size_t at = 14; at < b.size();) {
            if (at + 8 > b.size() || std::string(b.begin() + at, b.begin() + at + 4) != "MTrk")
                throw std::runtime_error("expected MTrk");
            const size_t end = at + 8 + Be(b, at + 4, 4);
            if (end > b.size()) throw std::runtime_error("track runs past the end of the file");
            ++r.tracks;
            // Notes are matched per track, so a note-off in another track does not release a note.
            std::map<int, int> sounding;  // channel * 128 + key -> count
            uint32_t tick = 0;
            uint8_t status = 0;
            bool ended = false;
            for (size_t p = at + 8; p < end;) {
                if (ended) throw std::runtime_error("event after end of track");
                tick += VarLen(b, p, end);
                if (p >= end) throw std::runtime_error("event cut off");
                // A byte without the high bit reuses the previous status (running status).
                if (b[p] & 0x80) status = b[p++];
                else if (!status) throw std::runtime_error("running status without a status");
                if (status == 0xff) {
                    if (p >= end) throw std::runtime_error("meta event cut off");
                    const uint8_t type = b[p++];
                    const uint32_t len = VarLen(b, p, end);
                    if (p + len > end) throw std::runtime_error("meta event runs past its track");
                    if (type == 0x51 && len == 3) tempos[tick] = Be(b, p, 3);
                    ended = type == 0x2f && len == 0;
                    p += len;
                    // Meta and system-exclusive events clear the status, so running status right
                    // after them throws.
                    status = 0;
                } else if (status == 0xf0 || status == 0xf7) {
                    p += VarLen(b, p, end);
                    status = 0;
                } else {
                    const int kind = status & 0xf0, channel = status & 0x0f;
                    // Program change and channel pressure carry one data byte; every other channel
                    // event carries two.
                    const size_t len = kind == 0xc0 || kind == 0xd0 ? 1 : 2;
                    if (p + len > end) throw std::runtime_error("channel event runs past its track");
                    const int key = channel * 128 + b[p];
                    if (kind == 0xc0) r.channelsWithProgram.insert(channel);
                    // A note-on with velocity 0 counts as a note-off.
                    if (kind == 0x90 && b[p + 1] > 0) {
                        ++sounding[key];
                        ++r.notes;
                        r.channelsPlaying.insert(channel);
                    } else if (kind == 0x80 || kind == 0x90) {
                        if (sounding[key] > 0) --sounding[key];
                        else ++r.unmatchedNotes;
                    }
                    p += len;
                }
            }
            // Counts a track only if its end-of-track event is also its last three bytes.
            r.tracksEndingWell += ended && end >= 3 && b[end - 3] == 0xff && b[end - 2] == 0x2f && b[end - 1] == 0;
            // Notes still sounding when the track ends count as unmatched.
            for (auto& [key, count] : sounding) r.unmatchedNotes += count;
            // Play time runs to the latest tick of any track.
            lastTick = std::max(lastTick, tick);
            at = end;
        }
        // Play time: each stretch of ticks at the tempo in force over it.
        for (auto it = tempos.begin(); it != tempos.end() && it->first < lastTick; ++it) {
            // Each stretch runs until the next tempo change, or until lastTick if that comes
            // first.
            uint32_t until = std::next(it) == tempos.end() ? lastTick : std::min(lastTick, std::next(it)->first);
            // With division 480 and the default tempo, 960 ticks give 960 × 500000 / 480 / 1e6 = 1
            // s.
            r.seconds += static_cast<double>(until - it->first) * it->second / division / 1e6;
        }
    } catch (const std::exception& e) {
        r.error = e.what();
    }
    return r;
}

// Each tune must be format 1, with at least two tracks, as many tracks as its header declares, and
// more than 200 notes.
TEST(AssetSet, TunesAreWellFormedMidiOfAboutAMinute) {
    for (const char* path : {assets::kStageTune, assets::kEndingTune}) {
        SCOPED_TRACE(path);
        TuneReport r = ReadTune(ReadFile(kDir / path));
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(r.format, 1);
        EXPECT_GE(r.tracks, 2);
        EXPECT_EQ(r.tracks, r.declaredTracks);
        EXPECT_EQ(r.tracksEndingWell, r.tracks);  // each closes with FF 2F 00
        EXPECT_GT(r.notes, 200);
        EXPECT_EQ(r.unmatchedNotes, 0);  // every note is released, so the loop starts clean
        for (int channel : r.channelsPlaying) {
            if (channel == 9) continue;  // drums need no program
            EXPECT_TRUE(r.channelsWithProgram.count(channel)) << "channel " << channel;
        }
        EXPECT_GE(r.seconds, 50.0);
        EXPECT_LE(r.seconds, 75.0);
    }
}

TEST(AssetSet, TheTuneReaderRejectsBrokenFiles) {
    std::vector<uint8_t> good = ReadFile(kDir / assets::kEndingTune);
    ASSERT_EQ(ReadTune(good).error, "");
    // Dropping the last byte leaves the last track's length pointing past the end of the file, so
    // the reader throws.
    std::vector<uint8_t> cut(good.begin(), good.end() - 1);
    EXPECT_NE(ReadTune(cut).error, "");
    std::vector<uint8_t> noEnd = good;
    // The final bytes FF 2F 00 become FF 01 00, a zero-length meta event. The file still parses,
    // but its last track no longer ends.
    noEnd[noEnd.size() - 2] = 0x01;  // end of track becomes a text event
    TuneReport r = ReadTune(noEnd);
    EXPECT_LT(r.tracksEndingWell, r.tracks);
}

}  // namespace
