// Text written straight onto the back surface: a block opens a font and the
// surface's device context, lines are written into it, and the block is closed
// before the next blit.
#include <cstdio>
#include <cstring>

#include "engine/draw.h"

plat::LogFont* gLogFont = nullptr;
plat::Font* gFont = nullptr;
plat::Font* gOldFont = nullptr;
plat::DeviceContext* gTextDC = nullptr;

void engDraw::InitFonts() {
    // A second set-up reuses the description rather than leaving the first one behind.
    if (gLogFont) *gLogFont = plat::LogFont{};
    else gLogFont = new plat::LogFont{};
}

void engDraw::ReleaseFonts() {
    delete gLogFont;
    gLogFont = nullptr;
}

void engDraw::BeginText(int face, int height, int angle, int weight, int italic, int underline) {
    if (!gLogFont || !gBackSurface) return;  // no set-up, no text
    if (face == 0) std::snprintf(gLogFont->faceName, sizeof gLogFont->faceName, "%s", "標準明朝");
    else if (face == 1) std::snprintf(gLogFont->faceName, sizeof gLogFont->faceName, "%s", "標準ゴシック");
    gLogFont->height = height;
    gLogFont->width = 0;
    gLogFont->escapement = angle * 10;
    gLogFont->weight = weight == 1 ? 700 : weight == 0 ? 400 : 0;
    gLogFont->italic = static_cast<uint8_t>(italic);
    gLogFont->underline = static_cast<uint8_t>(underline);
    gLogFont->charSet = plat::kShiftJisCharset;
    gFont = plat::CreateFontIndirect(gLogFont);
    gBackSurface->GetDC(&gTextDC);
    gOldFont = plat::SelectObject(gTextDC, gFont);
}

void engDraw::SetTextColors(plat::ColorRef text, plat::ColorRef back, int transparent) {
    plat::SetTextColor(gTextDC, text);
    plat::SetBkColor(gTextDC, back);
    plat::SetBkMode(gTextDC, transparent != 0 ? plat::BkMode::Transparent : plat::BkMode::Opaque);
}

void engDraw::PutText(int x, int y, const char* text) {
    plat::TextOut(gTextDC, x, y, text, static_cast<int>(std::strlen(text)));
}

void engDraw::EndText() {
    plat::SelectObject(gTextDC, gOldFont);
    plat::DeleteObject(gFont);
    gFont = nullptr;
    if (gBackSurface && gTextDC) gBackSurface->ReleaseDC(gTextDC);
    gTextDC = nullptr;
}
