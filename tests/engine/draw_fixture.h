#pragma once
// Shared by the drawing tests: the window and the screen set up as the game
// does it, small BMP pictures written by the test itself, and pixel helpers.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "layouts/layout.h"
#include "platform/headless/control.h"
#include "platform/headless/draw_control.h"
#include "platform/system.h"

namespace drawtest {

namespace hl = plat::headless;

// The window of the layout, as WinMain makes it, with its first messages handled.
inline void OpenWindow() {
    engSystem::InitGlobals();
    plat::WindowClass wc;
    wc.proc = WndProc;
    wc.className = kWindowClass;
    plat::RegisterClass(wc);
    if (FULL_SCREEN == 0) {
        gFullScreen = 0;
        gWindowOptions = 3;
        gHwnd = plat::CreateWindowEx(0, kWindowClass, kWindowTitle,
                                     plat::ws::Caption | plat::ws::SysMenu | plat::ws::MinimizeBox, 100, 50,
                                     PLAY_FIELD_WIDTH + 6, FIELD_HEIGHT + 6 + 19);
    } else {
        gHwnd = plat::CreateWindowEx(0, kWindowClass, kWindowTitle, plat::ws::Popup | plat::ws::SysMenu, 0, 0, 1920,
                                     1080);
    }
    plat::ShowWindow(gHwnd, plat::ShowCmd::Normal);
    plat::Message msg;
    while (plat::PeekMessage(msg, true)) plat::DispatchMessage(msg);
}

// Window, screen and the play field's clip rectangle, as the asset loader sets them up.
inline int SetUpScreen(int memoryKind = 1) {
    OpenWindow();
    const int result = engDraw::Screen(FIELD_WIDTH, FIELD_HEIGHT, memoryKind);
    engDraw::SetClipRect(FIELD_X, 0, FIELD_X + PLAY_FIELD_WIDTH, FIELD_HEIGHT);
    return result;
}

// Everything the set-up made, given back as the shut-down does, before a test sets up again.
inline void ShutDownScreen() {
    engSound::ReleaseAll();
    engDraw::ReleaseAll();
    plat::DestroyWindow(gHwnd);
}

inline uint32_t Pixel(plat::ColorRef colour) { return plat::ColorToPixel(gBackSurface->Format(), colour); }
inline uint32_t BackPixel(int x, int y) { return gBackSurface->PixelAt(x, y); }

inline void FillBack(plat::ColorRef colour) {
    const uint32_t value = Pixel(colour);
    for (int y = 0; y < gBackSurface->Height(); ++y) {
        for (int x = 0; x < gBackSurface->Width(); ++x) gBackSurface->SetPixelAt(x, y, value);
    }
}

inline std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : hl::MessageBoxes()) texts.push_back(box.text);
    return texts;
}

// Pictures of the test, in a folder of this process beside the test program (the program's
// directory is where the engine looks); removed at exit.
class Pictures {
public:
    static Pictures& Get() {
        static Pictures pictures;
        return pictures;
    }
    // The folder's name relative to the program's directory, with its trailing '/'.
    const std::string& Folder() const { return folder_; }
    std::string FullPath(const std::string& name) const { return dir_ + name; }
    ~Pictures() {
        std::error_code ec;
        std::filesystem::remove_all(dir_ + folder_, ec);
    }

private:
    Pictures() {
        char exe[512];
        const size_t n = plat::GetModuleFileName(exe, sizeof exe);
        dir_ = std::string(exe, n);
        dir_.erase(dir_.rfind('/') + 1);
        // Appended, not "t" + string: GCC 12 warns falsely (-Wrestrict) on that form at -O3.
        folder_ = std::string("t").append(std::to_string(getpid())).append("/");
        std::filesystem::create_directories(dir_ + folder_);
    }
    std::string dir_;
    std::string folder_;
};

using ColorAt = std::function<plat::ColorRef(int x, int y)>;

// Bytes of a 24-bit BMP file; bottom-up rows unless topDown.
inline std::vector<uint8_t> Bmp24(int w, int h, const ColorAt& colour, bool topDown = false) {
    const int rowBytes = (w * 3 + 3) & ~3;
    const uint32_t dataSize = static_cast<uint32_t>(rowBytes * h);
    std::vector<uint8_t> b(54 + dataSize, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<uint32_t>(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(w));
    put32(22, static_cast<uint32_t>(topDown ? -h : h));
    b[26] = 1;
    b[28] = 24;
    put32(34, dataSize);
    for (int y = 0; y < h; ++y) {
        const int fileRow = topDown ? y : h - 1 - y;
        for (int x = 0; x < w; ++x) {
            const plat::ColorRef c = colour(x, y);
            uint8_t* p = &b[54 + static_cast<size_t>(fileRow) * rowBytes + x * 3];
            p[0] = static_cast<uint8_t>(c >> 16);
            p[1] = static_cast<uint8_t>(c >> 8);
            p[2] = static_cast<uint8_t>(c);
        }
    }
    return b;
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Writes a picture under the test's folder; returns its name relative to the program's directory.
inline std::string WritePicture(const std::string& file, int w, int h, const ColorAt& colour, bool topDown = false) {
    const std::string name = Pictures::Get().Folder() + file;
    WriteFile(Pictures::Get().FullPath(name), Bmp24(w, h, colour, topDown));
    return name;
}

// A picture through SDL's own writer from an SDL surface of any format.
inline std::string WriteSdlPicture(const std::string& file, SDL_Surface* surface) {
    const std::string name = Pictures::Get().Folder() + file;
    EXPECT_EQ(SDL_SaveBMP(surface, Pictures::Get().FullPath(name).c_str()), 0) << SDL_GetError();
    return name;
}

inline ColorAt Solid(plat::ColorRef c) {
    return [c](int, int) { return c; };
}

}  // namespace drawtest
