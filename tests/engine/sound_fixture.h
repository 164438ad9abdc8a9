#pragma once
// Helpers of the sound and music tests: wave and MIDI files written by the test into a
// temporary folder beside the test program, and the window the sound device needs.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "platform/headless/control.h"
#include "platform/window.h"

namespace sound_test {

inline void Put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
inline void Put32(std::vector<uint8_t>& v, uint32_t x) {
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}
inline void PutId(std::vector<uint8_t>& v, const char* id) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(id[i]));
}

inline std::vector<uint8_t> Joined(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One chunk: id, size, data and the pad byte of an odd size.
inline std::vector<uint8_t> Chunk(const char* id, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> c;
    PutId(c, id);
    Put32(c, static_cast<uint32_t>(data.size()));
    c.insert(c.end(), data.begin(), data.end());
    if (data.size() & 1) c.push_back(0);
    return c;
}

// A "fmt " chunk's contents: 16 bytes, and for a format other than PCM the extra size and bytes.
inline std::vector<uint8_t> FormatRecord(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                                         const std::vector<uint8_t>& extra = {}) {
    std::vector<uint8_t> f;
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8 ? channels * bits / 8 : 1);
    Put16(f, tag);
    Put16(f, channels);
    Put32(f, rate);
    Put32(f, rate * align);
    Put16(f, align);
    Put16(f, bits);
    if (tag != 1) {
        Put16(f, static_cast<uint32_t>(extra.size()));
        f.insert(f.end(), extra.begin(), extra.end());
    }
    return f;
}

// A RIFF WAVE file of the given chunks in order.
inline std::vector<uint8_t> RiffWave(const std::vector<std::vector<uint8_t>>& chunks) {
    std::vector<uint8_t> body;
    PutId(body, "WAVE");
    for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
    std::vector<uint8_t> file;
    PutId(file, "RIFF");
    Put32(file, static_cast<uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// 16-bit samples, little-endian.
inline std::vector<uint8_t> Samples16(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> v;
    for (int16_t s : samples) Put16(v, static_cast<uint16_t>(s));
    return v;
}

// A canonical 16-bit PCM wave of frames frames, every sample of the value given.
inline std::vector<uint8_t> ConstantWave(int frames, int16_t value, uint16_t channels = 1, uint32_t rate = 44100) {
    return RiffWave({Chunk("fmt ", FormatRecord(1, channels, rate, 16)),
                     Chunk("data", Samples16(std::vector<int16_t>(static_cast<size_t>(frames) * channels, value)))});
}

// A folder of the test's own beside the program, so that names relative to the
// program's directory reach it; removed at the end of the test.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = Directory() + "sndXXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data())) path_ = buf.data();
        name_ = std::filesystem::path(path_).filename().string();
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // Writes a file; returns its name relative to the program's directory.
    std::string Write(const std::string& file, const std::vector<uint8_t>& bytes) const {
        std::ofstream(path_ + "/" + file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return name_ + "/" + file;
    }
    std::string Full(const std::string& relative) const { return Directory() + relative; }
    static std::string Directory() {
        return engSystem::GetModuleDirectory();
    }

private:
    std::string path_;
    std::string name_;
};

// The main window, as the shell makes it, so that the sound device has its window and
// the music's notifications reach the window procedure.
inline void OpenMainWindow() {
    plat::WindowClass wc;
    wc.proc = WndProc;
    wc.className = kWindowClass;
    plat::RegisterClass(wc);
    gHwnd = plat::CreateWindowEx(0, kWindowClass, kWindowTitle, plat::ws::Caption, 0, 0, 368, 631);
}

// The texts of the error boxes shown so far.
inline std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& b : plat::headless::MessageBoxes()) texts.push_back(b.text);
    return texts;
}

// Takes every waiting message through the window procedure.
inline void DispatchMessages() {
    plat::Message msg;
    while (plat::PeekMessage(msg, true)) {
        if (msg.message == plat::Msg::Quit) break;
        plat::DispatchMessage(msg);
    }
}

// A standard MIDI file of one track: a piano note of the given ticks (below 128) at 96 ticks a quarter
// (120 beats a minute, so 96 ticks last half a second).
inline std::vector<uint8_t> OneNoteMidi(uint8_t ticks) {
    std::vector<uint8_t> track = {0x00, 0xC0, 0x00,          // piano
                                  0x00, 0x90, 60, 100,       // note on
                                  ticks, 0x80, 60, 0,        // note off
                                  0x00, 0xFF, 0x2F, 0x00};   // end of track
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
    file.push_back(0);
    file.push_back(0);
    file.push_back(0);
    file.push_back(static_cast<uint8_t>(track.size()));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

}  // namespace sound_test
