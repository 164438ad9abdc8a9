// Fonts and text through SDL_ttf with the IPA fonts: the gothic face for
// "標準ゴシック", the mincho face for "標準明朝", the gothic for any other name.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "platform/draw_backend.h"
#include "platform/gdi_internal.h"
#include "platform/regular_file.h"

namespace plat {

// Holds only a copy of the LogFont; the TTF font is looked up from that description again at each
// TextOut.
class Font {
public:
    LogFont logFont;
};

namespace {

// Paths are tried in this order, and the first one that opens as a regular file wins.
const char* const kGothicFiles[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
};
const char* const kMinchoFiles[] = {
    "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-mincho.ttf",
};

// The file is opened only to prove that it is readable and is closed at once. Returns null when no
// path opens.
const char* FirstReadable(const char* const* files, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (std::FILE* f = OpenRegularFile(files[i])) {
            std::fclose(f);
            return files[i];
        }
    }
    return nullptr;
}

// The file search runs once per run through the function-local statics. Mincho is chosen only for
// the exact face "標準明朝" when a mincho file exists. Every other face, the empty one included, gets
// gothic, falling back to mincho. The result is null when neither is installed.
const char* FontFile(const char* face) {
    static const char* gothic = FirstReadable(kGothicFiles, std::size(kGothicFiles));
    static const char* mincho = FirstReadable(kMinchoFiles, std::size(kMinchoFiles));
    if (std::strcmp(face, "標準明朝") == 0 && mincho) return mincho;
    return gothic ? gothic : mincho;
}

// Open fonts, by file and point size; kept for the whole run (opening one parses the whole
// file) and closed at exit, so the table itself must outlive every static destructor.
std::map<std::pair<std::string, int>, TTF_Font*>& OpenFonts() {
    static auto* fonts = new std::map<std::pair<std::string, int>, TTF_Font*>;
    return *fonts;
}

TTF_Font* OpenAt(const char* file, int points) {
    // A failed open is cached too, as null, so a missing or broken file is not parsed again on
    // every call. CloseFonts skips those null entries.
    auto key = std::make_pair(std::string(file), points);
    auto it = OpenFonts().find(key);
    if (it != OpenFonts().end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file, points);
    OpenFonts()[key] = font;
    return font;
}

// The font whose cell (ascent plus descent) is `cell` pixels high.
TTF_Font* OpenForCell(const char* file, int cell) {
    // The first open uses cell as the point size, and one proportional correction follows.
    // Example: cell 16, height 19 gives points = (256 + 9) / 19 = 13. If the rescaled open fails,
    // the first font is kept.
    TTF_Font* font = OpenAt(file, cell);
    if (!font) return nullptr;
    const int height = TTF_FontHeight(font);
    if (height > 0 && height != cell) {
        const int points = (cell * cell + height / 2) / height;
        if (points > 0 && points != cell) {
            if (TTF_Font* scaled = OpenAt(file, points)) return scaled;
        }
    }
    return font;
}

// Closes every font and SDL_ttf itself at exit.
void CloseFonts() {
    // Null entries are failed opens and have nothing to close.
    for (auto& [key, font] : OpenFonts()) {
        if (font) TTF_CloseFont(font);
    }
    // Clearing the table stops a later lookup from handing out a closed font.
    OpenFonts().clear();
    // SDL_ttf is shut down only after every font it opened has been closed.
    TTF_Quit();
}

// Each message text is printed at most once per run, so a warning repeated on every frame does not
// flood stderr.
void Warn(const char* what) {
    static std::map<std::string, bool> told;
    if (told[what]) return;
    told[what] = true;
    std::fprintf(stderr, "TextOut: %s\n", what);
}

// Blends colour into the surface pixel at (x, y) with coverage alpha (0..255).
void BlendPixel(Surface& s, int x, int y, ColorRef colour, int alpha) {
    const PixelFormat& f = s.Format();
    uint32_t pixel;
    // Full coverage writes the colour straight away, without reading the pixel underneath.
    if (alpha >= 255) {
        pixel = ColorToPixel(f, colour);
    } else {
        const ColorRef under = PixelToColor(f, s.PixelAt(x, y));
        // This is a rounded weighted average per channel. Example: alpha 128, text 255, under 0
        // gives (32640 + 127) / 255 = 128.
        auto mix = [&](int shift) {
            const int a = (colour >> shift) & 0xFF, b = (under >> shift) & 0xFF;
            return (a * alpha + b * (255 - alpha) + 127) / 255;
        };
        pixel = ColorToPixel(f, Rgb(mix(0), mix(8), mix(16)));
    }
    s.SetPixelAt(x, y, pixel);
}

}  // namespace

// Fails when the draw backend is told to fail this call or when logFont is null. Forcing the last
// faceName byte to NUL keeps FontFile's strcmp inside the array.
Font* CreateFontIndirect(const LogFont* logFont) {
    if (drawbackend::Fails("CreateFontIndirect") || !logFont) return nullptr;
    auto* font = new Font;
    font->logFont = *logFont;
    font->logFont.faceName[sizeof font->logFont.faceName - 1] = '\0';
    return font;
}

// Deleting null does nothing, so false is returned only for a null font.
bool DeleteObject(Font* font) {
    delete font;
    return font != nullptr;
}

bool TextOut(DeviceContext* dc, int x, int y, const char* text, int length) {
    if (drawbackend::Fails("TextOut")) return false;
    // Only contexts with a surface can be drawn on; memory and window contexts without one return
    // false.
    if (!dc || !dc->surface || !text || length < 0) return false;
    // Empty text succeeds without starting SDL_ttf.
    if (length == 0) return true;
    // SDL_ttf is started lazily on the first text. Since TTF_WasInit is true afterwards,
    // CloseFonts is registered only once.
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Warn("SDL_ttf cannot start; no text is drawn");
            return false;
        }
        std::atexit(CloseFonts);
    }
    // With no font selected, the defaults apply: a 16-pixel cell and the gothic face.
    const LogFont lf = dc->font ? dc->font->logFont : LogFont{};
    const char* file = FontFile(lf.faceName);
    if (!file) {
        Warn("no IPA font is installed (fonts-ipafont-gothic, fonts-ipafont-mincho); no text is drawn");
        return false;
    }
    if (lf.escapement != 0) Warn("text at an angle is not offered; it is drawn upright");
    if (lf.width != 0) Warn("a set character width is not offered; the font's own is used");
    // A negative height counts by its magnitude, so -12 gives a 12-pixel cell.
    int cell = lf.height < 0 ? -lf.height : lf.height;
    if (cell == 0) cell = 16;
    TTF_Font* font = OpenForCell(file, cell);
    if (!font) {
        Warn("the font file cannot be opened; no text is drawn");
        return false;
    }
    int style = TTF_STYLE_NORMAL;
    // Weights from 600 up draw bold; 0 and 400 draw normal.
    if (lf.weight >= 600) style |= TTF_STYLE_BOLD;
    if (lf.italic) style |= TTF_STYLE_ITALIC;
    if (lf.underline) style |= TTF_STYLE_UNDERLINE;
    if (lf.strikeOut) style |= TTF_STYLE_STRIKETHROUGH;
    TTF_SetFontStyle(font, style);

    // The copy supplies the terminator that a counted, unterminated text lacks.
    const std::string line(text, static_cast<size_t>(length));
    // Glyphs are rendered in white because only their alpha is used below; the colour comes from
    // dc->textColor.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return false;
    // The conversion gives each pixel 32 bits with alpha in the top byte, which the loop reads as
    // v >> 24.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    if (!argb) return false;

    Surface& s = *dc->surface;
    // The opaque background fills the font's full cell height across the rendered width, clipped
    // to the surface.
    const int cellHeight = TTF_FontHeight(font);
    if (dc->bkMode == BkMode::Opaque) {
        for (int row = 0; row < cellHeight; ++row) {
            for (int col = 0; col < argb->w; ++col) {
                const int tx = x + col, ty = y + row;
                if (tx >= 0 && ty >= 0 && tx < s.Width() && ty < s.Height()) BlendPixel(s, tx, ty, dc->bkColor, 255);
            }
        }
    }
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        // Each row starts at a multiple of pitch, since rows may be padded beyond w * 4 bytes.
        const auto* src = reinterpret_cast<const uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(row) * argb->pitch;
        for (int col = 0; col < argb->w; ++col) {
            uint32_t v;
            // memcpy reads the pixel without relying on the alignment of src.
            std::memcpy(&v, src + col * 4, sizeof v);
            const int alpha = static_cast<int>(v >> 24);
            const int tx = x + col, ty = y + row;
            // Fully transparent pixels and pixels outside the surface are skipped, so the
            // background shows through.
            if (alpha == 0 || tx < 0 || ty < 0 || tx >= s.Width() || ty >= s.Height()) continue;
            BlendPixel(s, tx, ty, dc->textColor, alpha);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

}  // namespace plat
