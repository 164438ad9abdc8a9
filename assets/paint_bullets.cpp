// The bosses' and enemies' shots: round bullets, spinning needles and stars whose
// cells loop without a jump, rings, diamonds and the large comet-like shot chains,
// each with a white-hot core, a rim of its hue and a deep edge.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/paint_kit.h"

namespace assets {
namespace {

// Hurting shots are drawn in hues that neither the stage they fly in nor its boss
// uses: a white-hot core, a rim of the hue, and a deep shade of the hue around it,
// so that a shot keeps a bright centre on dark space and a dark edge on a light hull.
constexpr Rgb kLime{0.62, 1.0, 0.18};       // every stage: red, teal and violet all lie far from it
constexpr Rgb kChartreuse{0.7, 1.0, 0.2};
constexpr Rgb kSpring{0.3, 1.0, 0.45};
constexpr Rgb kAqua{0.25, 1.0, 0.9};        // stage 1, against the red boss
constexpr Rgb kOrchid{1.0, 0.42, 1.0};      // stages 1 and 2, against red and teal
constexpr Rgb kAmber{1.0, 0.62, 0.12};      // stages 2 and 3, against teal and violet
constexpr Rgb kSun{1.0, 0.88, 0.2};
constexpr Rgb kScarlet{1.0, 0.28, 0.22};
constexpr Rgb kRose{1.0, 0.35, 0.55};

Rgb Edge(Rgb c) { return Scale(c, 0.28); }

// A round shot of radius r: deep edge, coloured rim, white-hot core.
void HazardOrb(cairo_t* cr, double cx, double cy, double r, Rgb color) {
    SetColor(cr, Edge(color));
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    SetColor(cr, color);
    cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * M_PI);
    cairo_fill(cr);
    FillRadialDisc(cr, {cx, cy}, cx, cy, r * 0.56, {{0.0, kWhite}, {0.55, kWhite}, {1.0, Mix(color, kWhite, 0.45)}});
}

// Strokes the path that path() builds three times: deep edge, rim colour, white core.
void HazardStroke(cairo_t* cr, const std::function<void(cairo_t*)>& path, double width, Rgb color) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const struct {
        double extra, scale;
        Rgb color;
    } passes[] = {{2.0, 1.0, Edge(color)}, {0.0, 1.0, color}, {0.0, 0.4, kWhite}};
    for (const auto& pass : passes) {
        cairo_set_line_width(cr, width * pass.scale + pass.extra);
        SetColor(cr, pass.color);
        path(cr);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// One orb per cell, each cell in the next colour.
Painter OrbCells(std::vector<Rgb> colors, double radiusShare) {
    return [=](cairo_t* cr, const Picture& pic) {
        ForEachCell(cr, pic, [&](cairo_t* c, int cell, double w, double h) {
            HazardOrb(c, w / 2, h / 2, w * radiusShare, colors[cell % colors.size()]);
        });
    };
}

// A large orb inside the 39x39 corner that the game takes, with a bright ring inside.
Painter LargeOrb(Rgb color) {
    return [=](cairo_t* cr, const Picture&) {
        HazardOrb(cr, 19.5, 19.5, 17.5, color);
        cairo_set_line_width(cr, 1.5);
        SetColor(cr, Mix(color, kWhite, 0.7));
        cairo_arc(cr, 19.5, 19.5, 11.5, 0, 2 * M_PI);
        cairo_stroke(cr);
    };
}

// Cells that loop: frame k of n spins the shape by k * turn / n, where turn is
// the shape's own symmetry, so the last cell leads back into the first.
Painter Spinner(int arms, Rgb color, double armShare, double width) {
    return [=](cairo_t* cr, const Picture& pic) {
        const int n = pic.cells();
        ForEachCell(cr, pic, [&](cairo_t* c, int cell, double w, double h) {
            const double turn = arms == 2 ? M_PI : 2 * M_PI / arms;
            const double a0 = cell * turn / n, cx = w / 2, cy = h / 2, len = w * armShare;
            HazardStroke(c, [&](cairo_t* g) {
                for (int k = 0; k < (arms == 2 ? 1 : arms); ++k) {
                    // a needle is one line through the centre
                    const double a = a0 + k * 2 * M_PI / arms;
                    if (arms == 2) cairo_move_to(g, cx - std::cos(a) * len, cy - std::sin(a) * len);
                    else cairo_move_to(g, cx, cy);
                    cairo_line_to(g, cx + std::cos(a) * len, cy + std::sin(a) * len);
                }
            }, width, color);
            if (arms > 2) HazardOrb(c, cx, cy, w * 0.2, color);
        });
    };
}

// A bullet that swells and shrinks over its cells.
Painter Pulse(Rgb color) {
    return [=](cairo_t* cr, const Picture& pic) {
        const int n = pic.cells();
        ForEachCell(cr, pic, [&](cairo_t* c, int cell, double w, double h) {
            HazardOrb(c, w / 2, h / 2, w * (0.36 + 0.06 * std::sin(cell * 2 * M_PI / n)), color);
        });
    };
}

// A hollow ring with a hot centre.
Painter Ring(Rgb color) {
    return [=](cairo_t* cr, const Picture& pic) {
        const double c = pic.width / 2.0, r = pic.width * 0.33;
        HazardStroke(cr, [&](cairo_t* g) { cairo_arc(g, c, c, r, 0, 2 * M_PI); }, pic.width * 0.12, color);
        HazardOrb(cr, c, c, pic.width * 0.15, color);
    };
}

// A diamond leaning by lean radians, for the curling bursts.
Painter Diamond(double lean, Rgb color) {
    return [=](cairo_t* cr, const Picture& pic) {
        const double c = pic.width / 2.0;
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, lean);
        PolygonPath(cr, {{0, -12}, {6, 0}, {0, 12}, {-6, 0}});
        SetColor(cr, Edge(color));
        cairo_set_line_width(cr, 3.0);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        FillLinear(cr, -6, 0, 6, 0, {{0, color}, {0.5, kWhite}, {1, color}});
        cairo_restore(cr);
    };
}

Painter Star(Rgb color) {
    return [=](cairo_t* cr, const Picture& pic) {
        const double c = pic.width / 2.0;
        HazardStroke(cr, [&](cairo_t* g) {
            cairo_move_to(g, c - 12, c);
            cairo_line_to(g, c + 12, c);
            cairo_move_to(g, c, c - 12);
            cairo_line_to(g, c, c + 12);
        }, 2.5, color);
        HazardOrb(cr, c, c, 7, color);
    };
}

// A big shot with its head at (hx, hy) in picture shares and its tail trailing
// along (tx, ty).
Painter Comet(double hx, double hy, double radiusShare, double tx, double ty, Rgb color) {
    return [=](cairo_t* cr, const Picture& pic) {
        const double w = pic.width, h = pic.height, x = hx * w, y = hy * h;
        const double r = radiusShare * std::min(w, h);
        const double norm = std::hypot(tx, ty);
        const double tail = std::hypot(tx * w, ty * h) / norm;
        Flame(cr, x, y, tx / norm, ty / norm, r * 1.9, tail, color, Mix(color, kWhite, 0.5));
        HazardOrb(cr, x, y, r, color);
    };
}

}  // namespace

void AddBulletPainters(PainterTable& table) {
    // Enemies' shots (stages 1 and 2).
    table["IMAGE/VAL16241.BMP"] = Spinner(2, kChartreuse, 0.4, 2.4);
    table["IMAGE/VALL302.BMP"] = OrbCells({kLime}, 0.42);
    table["IMAGE/VALL301.BMP"] = OrbCells({kOrchid}, 0.42);
    // Shots of every boss.
    table["IMAGE/VAL20241.BMP"] = Spinner(3, kLime, 0.42, 2.6);
    table["IMAGE/VALL20.BMP"] = OrbCells({kLime}, 0.44);
    table["IMAGE/VAL405.BMP"] = OrbCells({kLime, kChartreuse, kLime, kChartreuse, kLime}, 0.42);
    // The first boss's (red hull, blue space).
    table["IMAGE/VAL201.BMP"] = Pulse(kAqua);
    table["IMAGE/VAL404.BMP"] = OrbCells({kLime, kSpring, kAqua, kChartreuse, kAqua, kSpring, kLime}, 0.42);
    table["IMAGE/VAL40L.BMP"] = LargeOrb(kAqua);
    table["IMAGE/VAL12.BMP"] = OrbCells({kOrchid}, 0.45);
    // The second boss's (teal hull, teal space).
    table["IMAGE/VAL402.BMP"] = OrbCells({kScarlet, kAmber, kSun, kRose, kOrchid}, 0.42);
    table["IMAGE/VAL40L2.BMP"] = LargeOrb(kAmber);
    table["IMAGE/VAL1.BMP"] = Spinner(4, kSun, 0.42, 2.0);
    // The second and the last boss's curl bursts.
    table["IMAGE/VAL3015A.BMP"] = Diamond(0.5, kSun);
    table["IMAGE/VAL3016A.BMP"] = Diamond(-0.5, kSun);
    table["IMAGE/VAL3017A.BMP"] = Star(kAmber);
    table["IMAGE/VAL3018A.BMP"] = Star(kAmber);
    // The last boss's (violet hull, violet space).
    table["IMAGE/VALL3011.BMP"] = OrbCells({kAmber}, 0.42);
    table["IMAGE/VAL40L1.BMP"] = LargeOrb(kSun);
    table["IMAGE/VAL13.BMP"] = OrbCells({kSpring}, 0.45);
    table["IMAGE/RAY4.BMP"] = Ring(kAmber);
    table["IMAGE/RAY5.BMP"] = Ring(kSun);
    table["IMAGE/RAY6.BMP"] = Ring(kScarlet);

    // Loaded but never drawn.
    table["IMAGE/VAL2.BMP"] = Spinner(4, kGreen, 0.42, 2.0);
    table["IMAGE/VAL3.BMP"] = Spinner(4, kCyan, 0.42, 2.0);
    table["IMAGE/VAL20.BMP"] = OrbCells({kYellow}, 0.46);
    table["IMAGE/ZAL20.BMP"] = OrbCells({kGreen}, 0.46);
    table["IMAGE/VAL20w.BMP"] = OrbCells({kWhite}, 0.46);
    table["IMAGE/VAL21w.BMP"] = OrbCells({kCyan}, 0.46);
    table["IMAGE/VAL30w.BMP"] = OrbCells({kWhite}, 0.44);
    table["IMAGE/VAL11.BMP"] = OrbCells({kRed}, 0.47);
    table["IMAGE/VAL401.BMP"] = OrbCells({{0.6, 0.7, 0.9}}, 0.44);
    table["IMAGE/VAL15L.BMP"] = LargeOrb(kOrange);
    table["IMAGE/VAL151L.BMP"] = LargeOrb(kYellow);
    table["IMAGE/VAL30L.BMP"] = LargeOrb(kCyan);
    const Rgb spare[] = {kRed, kOrange, kYellow, kCyan, kBlue, kGreen, kPink, kViolet};
    const char* spareNames[] = {"3013", "3014", "3015", "3016", "3017", "3018", "3019", "3020"};
    for (int i = 0; i < 8; ++i) table[std::string("IMAGE/VALL") + spareNames[i] + ".BMP"] = OrbCells({spare[i]}, 0.44);
    table["IMAGE/RAY7.BMP"] = Ring(kCyan);
    table["IMAGE/RAY8.BMP"] = Ring(kGreen);
    table["IMAGE/RAY10.BMP"] = Ring(kYellow);
    table["IMAGE/VALARM31.BMP"] = Comet(0.5, 0.66, 0.2, 0, -0.62, kRed);
    table["IMAGE/VALARM32.BMP"] = Comet(0.5, 0.66, 0.2, 0, -0.62, kOrange);
    table["IMAGE/VALARM33.BMP"] = Comet(0.5, 0.66, 0.2, 0, -0.62, kBlue);
    table["IMAGE/VALARM34.BMP"] = Comet(0.5, 0.66, 0.2, 0, -0.62, kViolet);
    table["IMAGE/VALARM51.BMP"] = Comet(0.5, 0.66, 0.2, 0, -0.62, kYellow);
    table["IMAGE/VALARM7.BMP"] = Comet(0.5, 0.66, 0.2, 0, -0.62, kCyan);

    // Shot chains: heads lead the way they fly, tails trail behind.
    table["IMAGE/VALARM11.BMP"] = Comet(0.5, 0.72, 0.26, 0, -0.7, kLime);
    table["IMAGE/VALARM12.BMP"] = Comet(0.5, 0.72, 0.26, 0, -0.7, kAqua);
    table["IMAGE/VALARM70.BMP"] = Comet(0.5, 0.66, 0.2, 0, -0.62, kAmber);
    table["IMAGE/VALARM71.BMP"] = Comet(0.33, 0.66, 0.2, 0.55, -0.55, kAmber);
    table["IMAGE/VALARM72.BMP"] = Comet(0.67, 0.66, 0.2, -0.55, -0.55, kAmber);
    table["IMAGE/VALARM73.BMP"] = Comet(0.5, 0.74, 0.36, 0, -0.68, kRose);
    table["IMAGE/VALARM74.BMP"] = Comet(0.36, 0.64, 0.26, 0.5, -0.5, kRose);
    table["IMAGE/VALARM75.BMP"] = Comet(0.64, 0.64, 0.26, -0.5, -0.5, kRose);
}

}  // namespace assets
