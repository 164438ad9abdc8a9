// Backgrounds, the launch base, the title, the ending pictures, the score
// digits and the words the game shows as pictures.
#include <cmath>
#include <string>
#include <vector>

#include "assets/paint_kit.h"
#include "assets/ship.h"

namespace assets {
namespace {

// Flat base colour, cloud colours used in turn, and the number of stars.
struct SpaceLook {
    Rgb base;
    std::vector<Rgb> clouds;
    int stars;
};

// Deep space: a flat base, soft clouds and stars. With wrap the picture joins
// its own bottom edge to its top edge.
void Space(cairo_t* cr, int w, int h, const SpaceLook& look, uint32_t seed, bool wrap) {
    // cairo_paint covers the whole surface, so the base replaces anything drawn before it.
    SetColor(cr, look.base);
    cairo_paint(cr);
    Rng rng(seed);
    // Each cloud's values are drawn before wrapping, so wrap changes only how many copies appear.
    // Cloud colours cycle through the look's list.
    for (int i = 0; i < 14; ++i) {
        double x = rng.Uniform(0, w), y = rng.Uniform(0, h), r = rng.Uniform(50, 150);
        Rgb c = look.clouds[i % look.clouds.size()];
        double strength = rng.Uniform(0.15, 0.35);
        auto cloud = [&](double dy) { Glow(cr, x, y + dy, r, Scale(c, 0.8), strength); };
        if (wrap) Wrapped(h, cloud);
        else cloud(0);
    }
    // seed + 1 gives the stars a random stream separate from the clouds.
    StarField(cr, w, h, look.stars, seed + 1, 1.0, wrap);
}

// Base colour, cloud colours, star count.
const SpaceLook kNebula{{0.05, 0.07, 0.18}, {{0.5, 0.2, 0.6}, {0.2, 0.35, 0.8}}, 170};
const SpaceLook kTealSpace{{0.04, 0.11, 0.14}, {{0.1, 0.55, 0.5}, {0.2, 0.45, 0.3}}, 140};
const SpaceLook kVioletSpace{{0.1, 0.05, 0.17}, {{0.6, 0.15, 0.55}, {0.3, 0.2, 0.7}}, 120};

// Captures look by value, so the painter stays valid after the arguments are gone. Extra 1 adds
// rocks, 2 adds streaks, and any other value adds nothing. seed + 7 keeps these draws apart from
// the Space seeds.
Painter Background(SpaceLook look, uint32_t seed, int extra) {
    return [=](cairo_t* cr, const Picture& pic) {
        const int w = pic.width, h = pic.height;
        Space(cr, w, h, look, seed, true);
        Rng rng(seed + 7);
        if (extra == 1) {
            // Drifting rocks.
            for (int i = 0; i < 9; ++i) {
                // All nine radii are drawn before Wrapped, so the three wrapped copies share one
                // outline.
                double x = rng.Uniform(0, w), y = rng.Uniform(0, h), r = rng.Uniform(6, 20);
                std::vector<double> radii;
                for (int k = 0; k < 9; ++k) radii.push_back(r * rng.Uniform(0.7, 1.1));
                Wrapped(h, [&](double dy) {
                    // Clears any leftover path so that the first line_to begins a fresh outline.
                    cairo_new_path(cr);
                    for (int k = 0; k < 9; ++k)
                        cairo_line_to(cr, x + std::cos(k * 0.698) * radii[k], y + dy + std::sin(k * 0.698) * radii[k]);
                    cairo_close_path(cr);
                    // The gradient box matches the rock's bounding square.
                    FillHull(cr, {0.42, 0.37, 0.33}, x - r, y + dy - r, x + r, y + dy + r, 1.0);
                });
            }
        } else if (extra == 2) {
            // Speed streaks for the fast third stage.
            for (int i = 0; i < 40; ++i) {
                double x = rng.Uniform(0, w), y = rng.Uniform(0, h), len = rng.Uniform(40, 170);
                Rgb c = Mix({0.6, 0.5, 1.0}, kWhite, rng.Uniform(0, 0.5));
                double a = rng.Uniform(0.25, 0.7);
                Wrapped(h, [&](double dy) {
                    // Alpha rises from 0 at the streak's top to a at its bottom.
                    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + dy, 0, y + dy + len);
                    AddStop(p, 0, c, 0);
                    AddStop(p, 1, c, a);
                    cairo_set_source(cr, p);
                    cairo_rectangle(cr, std::floor(x), y + dy, 1.5, len);
                    cairo_fill(cr);
                    cairo_pattern_destroy(p);
                });
            }
        }
    };
}

// The overlay layer is added onto the stage's own layer: bright wisps only.
void Overlay(cairo_t* cr, const Picture& pic) {
    // Opaque black adds nothing, so the wisps fade out smoothly.
    SetColor(cr, {0, 0, 0});
    cairo_paint(cr);
    // Fixed seeds 88 and 89 make the overlay the same on every run.
    Rng rng(88);
    for (int i = 0; i < 10; ++i) {
        double x = rng.Uniform(0, pic.width), y = rng.Uniform(0, pic.height), r = rng.Uniform(30, 80);
        Wrapped(pic.height, [&](double dy) { Glow(cr, x, y + dy, r, {0.25, 0.3, 0.55}, 0.4); });
    }
    StarField(cr, pic.width, pic.height, 40, 89, 1.0, true);
}

// The launch base the ship starts from: a deck with its pad where the ship
// stands at the start of a game (centre 180, 315).
void Base(cairo_t* cr, const Picture&) {
    // Steel for the deck, dark for panels and the pad, hazard yellow for lines and the ring.
    const Rgb steel{0.42, 0.47, 0.58}, dark{0.27, 0.3, 0.38}, hazard{1.0, 0.8, 0.2};
    PolygonPath(cr, {{110, 20}, {250, 20}, {300, 60}, {340, 60}, {340, 250}, {300, 290}, {300, 352},
                     {60, 352}, {60, 290}, {20, 250}, {20, 60}, {60, 60}});
    FillHull(cr, steel, 20, 20, 340, 352, 2.0);
    SetColor(cr, dark, 0.9);
    cairo_set_line_width(cr, 1);
    // Plate seams are gathered into one path and stroked once; the +0.5 keeps the 1-pixel lines
    // crisp.
    for (int y = 40; y < 350; y += 30) {
        cairo_move_to(cr, 60, y + 0.5);
        cairo_line_to(cr, 300, y + 0.5);
    }
    for (int x = 90; x < 300; x += 40) {
        cairo_move_to(cr, x + 0.5, 30);
        cairo_line_to(cr, x + 0.5, 350);
    }
    cairo_stroke(cr);
    // Hangars and domes along the sides.
    for (int side : {-1, 1}) {
        // side -1 and 1 place the hangar and dome columns at x 50 and 310.
        double x = 180 + side * 130;
        cairo_rectangle(cr, x - 22, 80, 44, 70);
        FillHull(cr, dark, x - 22, 80, x + 22, 150, 1.5);
        for (int k = 0; k < 3; ++k) Glow(cr, x - 12 + k * 12, 90, 3, {0.4, 1.0, 0.5});
        cairo_arc(cr, x, 200, 24, 0, 2 * M_PI);
        FillHull(cr, {0.5, 0.6, 0.75}, x - 24, 176, x + 24, 224, 1.5);
        Glow(cr, x, 200, 6, {1.0, 0.3, 0.3}, 0.8);
    }
    // Cargo along the top edge, pipes down the sides, radar dishes.
    const Rgb cargo[] = {{0.9, 0.5, 0.2}, {0.2, 0.6, 0.6}, {0.8, 0.25, 0.3}, {0.5, 0.55, 0.25}};
    for (int i = 0; i < 6; ++i) {
        double x = 122 + i * 20;
        // Odd crates sit 4 px lower, while the gradient box stays at 26..42.
        cairo_rectangle(cr, x, 26 + (i % 2) * 4, 16, 12);
        FillHull(cr, cargo[i % 4], x, 26, x + 16, 42, 1.0);
    }
    for (int side : {-1, 1}) {
        cairo_set_line_width(cr, 2);
        SetColor(cr, {0.62, 0.66, 0.76});
        for (double dx : {150.0, 156.0}) {
            cairo_move_to(cr, 180 + side * dx, 160);
            cairo_line_to(cr, 180 + side * dx, 244);
        }
        cairo_stroke(cr);
        cairo_arc(cr, 180 + side * 96, 50, 9, 0, 2 * M_PI);
        FillHull(cr, {0.7, 0.75, 0.85}, 180 + side * 96 - 9, 41, 180 + side * 96 + 9, 59, 1.0);
        Glow(cr, 180 + side * 96, 50, 3, {1.0, 0.3, 0.3});
        // The runway's edge lines and the gantry arms beside the pad.
        SetColor(cr, hazard);
        // The line width of 2 set for the pipes above still applies here.
        cairo_move_to(cr, 180 + side * 44, 34);
        cairo_line_to(cr, 180 + side * 44, 262);
        cairo_stroke(cr);
        cairo_rectangle(cr, side < 0 ? 106 : 226, 306, 28, 10);
        FillHull(cr, {0.55, 0.58, 0.66}, side < 0 ? 106 : 226, 306, side < 0 ? 134 : 254, 316, 1.0);
    }
    // Runway lights leading up from the pad.
    for (int y = 40; y < 260; y += 20)
        for (int side : {-1, 1}) Glow(cr, 180 + side * 34, y, 3.5, y % 40 ? Rgb{0.4, 1.0, 0.5} : kCyan);
    // The pad with its hazard ring and marking.
    cairo_arc(cr, 180, 315, 46, 0, 2 * M_PI);
    // The gradient box 134..226 by 269..361 is the pad's bounding square, radius 46 around (180,
    // 315).
    FillHull(cr, dark, 134, 269, 226, 361, 2.0);
    for (int i = 0; i < 16; ++i) {
        // A new path for each segment keeps the arcs from joining the previous one. Each segment
        // fills half of its pi/8 step between radii 36 and 42, leaving 16 yellow blocks with gaps.
        cairo_new_path(cr);
        cairo_arc(cr, 180, 315, 42, i * M_PI / 8, (i + 0.5) * M_PI / 8);
        cairo_arc_negative(cr, 180, 315, 36, (i + 0.5) * M_PI / 8, i * M_PI / 8);
        cairo_close_path(cr);
        SetColor(cr, hazard);
        cairo_fill(cr);
    }
    SetColor(cr, Mix(steel, kWhite, 0.4));
    // The two uprights and the crossbar form an H on the pad.
    cairo_rectangle(cr, 164, 296, 6, 38);
    cairo_rectangle(cr, 190, 296, 6, 38);
    cairo_rectangle(cr, 164, 312, 32, 6);
    cairo_fill(cr);
    // Eight cyan lights on radius 50, just outside the pad's edge.
    for (int i = 0; i < 8; ++i) Glow(cr, 180 + 50 * std::cos(i * M_PI / 4), 315 + 50 * std::sin(i * M_PI / 4), 4, kCyan);
}

// A planet lit from the upper left: sea, land, clouds and a glowing rim of air.
void Planet(cairo_t* cr, double cx, double cy, double r, Rgb sea, Rgb land, Rgb air, uint32_t seed) {
    // The 1.08 radius halo is drawn before the clip so it shows outside the disc.
    Glow(cr, cx, cy, r * 1.08, air, 1.0);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    SetColor(cr, sea);
    cairo_paint(cr);
    Rng rng(seed);
    for (int i = 0; i < 40; ++i) {
        // Taking the square root of the uniform value spreads the blobs evenly over the disc's
        // area rather than bunching them at the centre.
        double a = rng.Uniform(0, 2 * M_PI), d = r * std::sqrt(rng.Uniform(0, 1));
        double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d, s = r * rng.Uniform(0.05, 0.16);
        // Every third blob is a wider, paler, translucent cloud. For land blobs only, the colour
        // ternary draws one more random value, so cloud blobs consume one draw fewer.
        bool cloud = i % 3 == 0;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Scaling before the unit arc turns it into an ellipse. The path survives the restore
        // below, so the fill uses normal device scale.
        cairo_scale(cr, s * (cloud ? 2.5 : 1.3), s);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, cloud ? Mix(air, kWhite, 0.7) : Mix(land, sea, rng.Uniform(0, 0.3)), cloud ? 0.45 : 0.9);
        cairo_fill(cr);
    }
    // The shade is a radial gradient offset toward the upper left: a faint white highlight there,
    // clear by 60%, and darkening to 0.55 black at the rim.
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.45, r * 0.2, cx, cy, r);
    AddStop(shade, 0, kWhite, 0.15);
    AddStop(shade, 0.6, {0, 0, 0}, 0.0);
    AddStop(shade, 1, {0, 0, 0}, 0.55);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
    // The glowing rim runs from just below the left point, over the top, to the upper right, on
    // the lit side.
    GlowPath(cr, [&](cairo_t* g) { cairo_arc(g, cx, cy, r, M_PI * 0.9, M_PI * 1.75); }, 2.5, air);
}

// The player's ship at a larger size, its flame below it.
void BigShip(cairo_t* cr, double cx, double top, double scale) {
    // The flame is drawn first, at 60 units below top pointing down, so the ship covers its base.
    Flame(cr, cx, top + 60 * scale, 0, 1, 12 * scale, 34 * scale, {1.0, 0.45, 0.1}, {1.0, 0.9, 0.45});
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, scale, scale);
    DrawPlayerShip(cr, 0, 0, kPlayerColors);
    cairo_restore(cr);
}

void TitleScreen(cairo_t* cr, const Picture& pic) {
    Space(cr, pic.width, pic.height, kNebula, 5, false);
    // The centre at y 760 with radius 380 puts the planet's top edge at y 380.
    Planet(cr, 180, 760, 380, {0.12, 0.3, 0.65}, {0.25, 0.55, 0.4}, {0.3, 0.7, 1.0}, 3);
    BigShip(cr, 180, 228, 2.0);
    Glow(cr, 180, 118, 150, {0.3, 0.3, 0.8}, 0.5);
    Title(cr, "DRAVENTHOLM", 180, 104, 44, kWhite, kCyan, kTextEdge, 3, false, 340);
    Title(cr, "SHOOTING GAME", 180, 150, 28, kPaleGold, kGold, {0.45, 0.2, 0.05}, 2.5, false, 300);
    Title(cr, "PRESS ENTER", 180, 412, 20, kWhite, {1.0, 0.9, 0.5}, kTextEdge, 2);
    const std::string keys = "K KEYS  M MOUSE  O NO DAMAGE";
    // The 28-character line is 167 px wide, so it starts at x 96.5.
    DotText(cr, keys, 180 - DotTextWidth(keys, 1) / 2, 446, 1, {0.75, 0.8, 1.0});
}

void EndingHome(cairo_t* cr, const Picture& pic) {
    Space(cr, pic.width, pic.height, kTealSpace, 15, false);
    // The ship heads up towards its home world, the sun rising behind it.
    Glow(cr, 90, 110, 110, {1.0, 0.85, 0.5}, 1.0);
    Planet(cr, 220, 170, 150, {0.12, 0.32, 0.7}, {0.3, 0.6, 0.3}, {0.5, 0.85, 1.0}, 9);
    // The sun glow and planet are drawn before the ship so the ship stays in front.
    BigShip(cr, 110, 330, 1.1);
    Title(cr, "HOMEWARD", 180, 440, 34, kWhite, kCyan, kTextEdge, 3);
}

void EndingThanks(cairo_t* cr, const Picture& pic) {
    Space(cr, pic.width, pic.height, kNebula, 25, false);
    Title(cr, "THE END", 180, 180, 56, kPaleGold, kGold, {0.45, 0.2, 0.05}, 3);
    Title(cr, "THANK YOU FOR PLAYING", 180, 250, 20, kWhite, kCyan, kTextEdge, 2, false, 330);
    BigShip(cr, 180, 300, 1.0);
    const std::string name = "DRAVENTHOLM SHOOTING GAME";
    // The 25 characters are 149 px wide, so the name starts at x 105.5.
    DotText(cr, name, 180 - DotTextWidth(name, 1) / 2, 440, 1, {0.7, 0.75, 0.95});
}

// A message: one or two lines of large text, optionally on a framed panel.
Painter Words(const char* line1, const char* line2, double size1, double size2, Rgb top, Rgb bottom,
              bool panel) {
    // Copies the two pointers, so the strings they point to must outlive the painter.
    return [=](cairo_t* cr, const Picture& pic) {
        const double w = pic.width, h = pic.height;
        if (panel) {
            // The panel is a rounded rectangle inset 4 px with corner radius 12, built from four
            // quarter arcs clockwise from the top right.
            const double r = 12, x0 = 4, y0 = 4, x1 = w - 4, y1 = h - 4;
            cairo_new_path(cr);
            cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
            cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
            cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
            cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
            cairo_close_path(cr);
            SetColor(cr, {0.08, 0.1, 0.3});
            cairo_fill_preserve(cr);
            SetColor(cr, kCyan);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        // A single line is centred at half height; with a second line, the first moves up to 40%
        // and the second sits at 75%.
        const double y1 = line2 ? h * 0.4 : h * 0.5;
        // w - 16 lets Title shrink long text to fit inside the panel.
        Title(cr, line1, w / 2, y1, size1, top, bottom, kTextEdge, 2.5, false, w - 16);
        if (line2) Title(cr, line2, w / 2, h * 0.75, size2, {1.0, 0.95, 0.6}, kGold, kTextEdge, 2, false, w - 16);
    };
}

void RankingHeading(cairo_t* cr, const Picture& pic) {
    Title(cr, "RANKING", pic.width / 2.0, 46, 48, kPaleGold, kGold, {0.45, 0.2, 0.05}, 3);
    Beam(cr, 50, 86, pic.width - 50, 86, 2.5, kCyan);
    // Glows at x 70 and 330 at y 40.
    for (double x : {70.0, 330.0}) Glow(cr, x, 40, 10, kCyan, 1.0);
}

Painter Digits(Rgb top, Rgb bottom) {
    return [=](cairo_t* cr, const Picture& pic) {
        ForEachCell(cr, pic, [&](cairo_t* c, int cell, double w, double h) {
            // Cell index 0 becomes '0', and the zero byte ends the string.
            const char digit[2] = {static_cast<char>('0' + cell), 0};
            // The mono face keeps every digit the same advance width.
            Title(c, digit, w / 2, h / 2, 23, top, bottom, kTextEdge, 1.6, true);
        });
    };
}

// The text is drawn eight times shifted one pixel in edge colour, then once in colour on top,
// giving a 1-pixel outline.
void OutlinedDots(cairo_t* cr, const std::string& text, double x, double y, Rgb color) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) DotText(cr, text, x + dx, y + dy, 1, kTextEdge);
    DotText(cr, text, x, y, 1, color);
}

// The panel strip: its bottom row y 70..80 is what the game takes.
void PanelStrip(cairo_t* cr, const Picture&) {
    OutlinedDots(cr, "HI-SCORE", 8, 8, {1.0, 0.9, 0.4});
    OutlinedDots(cr, "ENERGY", 8, 24, {0.5, 1.0, 0.6});
    cairo_save(cr);
    cairo_translate(cr, 160, 2);
    cairo_scale(cr, 0.8, 0.8);
    DrawPlayerShip(cr, 30, 0, kPlayerColors);
    cairo_restore(cr);
    // Ten 7x10 digits at x 8 + 7d.
    for (int d = 0; d < 10; ++d) OutlinedDots(cr, std::string(1, static_cast<char>('0' + d)), 8 + 7 * d + 1, 71, kWhite);
    // Seven 3x10 falling star streaks at x 139 + 3k, brightest at the bottom.
    const Rgb tints[] = {{1, 1, 1}, {0.7, 0.8, 1.0}, {1.0, 0.95, 0.7}, {0.5, 0.9, 1.0},
                         {1.0, 0.7, 0.85}, {0.6, 0.6, 0.7}, {0.5, 0.6, 1.0}};
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (int k = 0; k < 7; ++k) {
        for (int y = 0; y < 10; ++y) {
            // Brightness climbs from 0.25 in the top row to 1.0 in the bottom row.
            double b = 0.25 + 0.75 * y / 9.0;
            SetColor(cr, Scale(tints[k], b));
            cairo_rectangle(cr, 139 + 3 * k + 1, 70 + y, 1, 1);
            cairo_fill(cr);
            // The bottom four rows add half-bright pixels on each side, widening the streak to 3
            // px.
            if (y >= 6) {
                SetColor(cr, Scale(tints[k], b * 0.5));
                cairo_rectangle(cr, 139 + 3 * k, 70 + y, 1, 1);
                cairo_rectangle(cr, 139 + 3 * k + 2, 70 + y, 1, 1);
                cairo_fill(cr);
            }
        }
    }
    cairo_restore(cr);
    // The energy label in (200,70)-(224,80).
    OutlinedDots(cr, "EN:", 204, 71, {0.5, 1.0, 0.6});
}

}  // namespace

void AddScreenPainters(PainterTable& table) {
    // Each stage background gets its own seed, and the extra effects cycle 0, 1, 2 across the two
    // sets of three.
    table["IMAGE/BACK/BBACK1S.BMP"] = Background(kNebula, 101, 0);
    table["IMAGE/BACK/BBACK2S.BMP"] = Background(kTealSpace, 202, 1);
    table["IMAGE/BACK/BBACK3S.BMP"] = Background(kVioletSpace, 303, 2);
    table["IMAGE/BACK/BBACK4S.BMP"] = Background({{0.16, 0.05, 0.06}, {{0.7, 0.2, 0.15}}, 120}, 404, 0);
    table["IMAGE/BACK/BBACK5S.BMP"] = Background({{0.05, 0.12, 0.06}, {{0.2, 0.6, 0.25}}, 120}, 505, 1);
    table["IMAGE/BACK/BBACK6S.BMP"] = Background({{0.14, 0.11, 0.04}, {{0.7, 0.55, 0.2}}, 120}, 606, 2);
    // Plain functions convert to Painter directly.
    table["IMAGE/BACK/BBACK8S.BMP"] = Overlay;
    table["IMAGE/BACK/Kiti01.BMP"] = Base;

    table["IMAGE/TITLEC.BMP"] = TitleScreen;
    table["IMAGE/PFCG1.BMP"] = EndingHome;
    table["IMAGE/PFCG2.BMP"] = EndingThanks;
    // Words builds each message painter from its line texts, sizes and colours, and whether to
    // draw a panel.
    table["IMAGE/CONTINU1.BMP"] = Words("CONTINUE?", "PRESS Y", 28, 20, kWhite, kCyan, true);
    table["IMAGE/MYGOODN.BMP"] = Words("MISSION COMPLETE", "GOOD WORK, PILOT!", 30, 20, kWhite, kCyan, false);
    table["IMAGE/MYEND.BMP"] = Words("GAME OVER", nullptr, 40, 0, kWhite, {1.0, 0.4, 0.4}, false);
    table["IMAGE/MYENDF.BMP"] = Words("FINISH", nullptr, 40, 0, kWhite, kGold, false);
    table["IMAGE/MESO1.BMP"] = Words("WARNING", "BOSS APPROACHING", 32, 14, {1.0, 0.6, 0.5}, {1.0, 0.2, 0.2}, true);
    table["IMAGE/LEVEL0.BMP"] = Words("LEVEL 0", nullptr, 30, 0, kWhite, kCyan, false);
    table["IMAGE/LEVEL1.BMP"] = Words("LEVEL 1", nullptr, 30, 0, kWhite, kCyan, false);
    table["IMAGE/RANKING1.BMP"] = RankingHeading;
    // Two digit sets share the layout and differ only in gradient colours.
    table["IMAGE/SUJI09_2.BMP"] = Digits(kWhite, kCyan);
    table["IMAGE/SUJI09.BMP"] = Digits(kPaleGold, kGold);
    table["IMAGE/MYMY.BMP"] = PanelStrip;
}

}  // namespace assets
