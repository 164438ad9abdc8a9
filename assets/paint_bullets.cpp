// The bosses' and enemies' shots: round glowing bullets in many colours,
// spinning needles and stars whose cells loop without a jump, rings, diamonds
// and the large comet-like shot chains.
#include <cmath>
#include <string>
#include <vector>

#include "assets/paint_kit.h"

namespace assets {
namespace {

// One orb per cell, each cell in the next colour.
Painter OrbCells(std::vector<Rgb> colors, double radiusShare) {
    return [=](cairo_t* cr, const Picture& pic) {
        ForEachCell(cr, pic, [&](cairo_t* c, int cell, double w, double h) {
            Orb(c, w / 2, h / 2, w * radiusShare, colors[cell % colors.size()]);
        });
    };
}

// A large orb inside the 39x39 corner that the game takes.
Painter LargeOrb(Rgb color) {
    return [=](cairo_t* cr, const Picture&) {
        Orb(cr, 19.5, 19.5, 18.5, color);
        GlowPath(cr, [](cairo_t* g) { cairo_arc(g, 19.5, 19.5, 13, 0, 2 * M_PI); }, 1.2, color);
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
            for (int k = 0; k < arms; ++k) {
                double a = a0 + k * 2 * M_PI / arms;
                if (arms == 2 && k == 1) break;  // a needle is one line through the centre
                double x0 = arms == 2 ? cx - std::cos(a) * len : cx, y0 = arms == 2 ? cy - std::sin(a) * len : cy;
                Beam(c, x0, y0, cx + std::cos(a) * len, cy + std::sin(a) * len, width, color);
            }
            Glow(c, cx, cy, w * 0.3, Mix(color, kWhite, 0.4), 1.0);
        });
    };
}

// A bullet that swells and shrinks over its cells.
Painter Pulse(Rgb color) {
    return [=](cairo_t* cr, const Picture& pic) {
        const int n = pic.cells();
        ForEachCell(cr, pic, [&](cairo_t* c, int cell, double w, double h) {
            Orb(c, w / 2, h / 2, w * (0.38 + 0.08 * std::sin(cell * 2 * M_PI / n)), color);
        });
    };
}

Painter Ring(Rgb color) {
    return [=](cairo_t* cr, const Picture& pic) {
        const double c = pic.width / 2.0, r = pic.width * 0.32;
        Glow(cr, c, c, c, color, 0.5);
        GlowPath(cr, [&](cairo_t* g) { cairo_arc(g, c, c, r, 0, 2 * M_PI); }, pic.width * 0.09, color);
        Glow(cr, c, c, r * 0.5, kWhite, 0.9);
    };
}

// A diamond leaning by lean radians, for the curling bursts.
Painter Diamond(double lean, Rgb color) {
    return [=](cairo_t* cr, const Picture& pic) {
        const double c = pic.width / 2.0;
        Glow(cr, c, c, c, color, 0.6);
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, lean);
        PolygonPath(cr, {{0, -12}, {5, 0}, {0, 12}, {-5, 0}});
        FillLinear(cr, -5, 0, 5, 0, {{0, color}, {0.5, kWhite}, {1, color}});
        cairo_restore(cr);
    };
}

Painter Star(Rgb color) {
    return [=](cairo_t* cr, const Picture& pic) {
        const double c = pic.width / 2.0;
        Glow(cr, c, c, c, color, 0.8);
        Beam(cr, c - 12, c, c + 12, c, 2.5, color);
        Beam(cr, c, c - 12, c, c + 12, 2.5, color);
        Beam(cr, c - 6, c - 6, c + 6, c + 6, 1.5, color);
        Beam(cr, c - 6, c + 6, c + 6, c - 6, 1.5, color);
        Orb(cr, c, c, 7, Mix(color, kWhite, 0.4));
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
        Glow(cr, x, y, r * 1.35, color, 0.9);
        Orb(cr, x, y, r, color);
    };
}

}  // namespace

void AddBulletPainters(PainterTable& table) {
    table["IMAGE/VAL16241.BMP"] = Spinner(2, {1.0, 0.45, 0.3}, 0.4, 2.2);
    table["IMAGE/VAL20241.BMP"] = Spinner(3, kBlue, 0.42, 2.6);
    table["IMAGE/VAL1.BMP"] = Spinner(4, {1.0, 0.5, 0.8}, 0.42, 2.0);
    table["IMAGE/VAL2.BMP"] = Spinner(4, kGreen, 0.42, 2.0);
    table["IMAGE/VAL3.BMP"] = Spinner(4, kCyan, 0.42, 2.0);
    table["IMAGE/VAL201.BMP"] = Pulse(kPink);
    table["IMAGE/VALL20.BMP"] = OrbCells({kOrange}, 0.46);
    table["IMAGE/VAL20.BMP"] = OrbCells({kYellow}, 0.46);
    table["IMAGE/ZAL20.BMP"] = OrbCells({kGreen}, 0.46);
    table["IMAGE/VAL20w.BMP"] = OrbCells({kWhite}, 0.46);
    table["IMAGE/VAL21w.BMP"] = OrbCells({kCyan}, 0.46);
    table["IMAGE/VAL30w.BMP"] = OrbCells({kWhite}, 0.44);
    table["IMAGE/VAL12.BMP"] = OrbCells({kYellow}, 0.47);
    table["IMAGE/VAL13.BMP"] = OrbCells({kCyan}, 0.47);
    table["IMAGE/VAL11.BMP"] = OrbCells({kRed}, 0.47);
    table["IMAGE/VAL405.BMP"] = OrbCells({kRed, kOrange, kYellow, kGreen, kBlue}, 0.44);
    table["IMAGE/VAL404.BMP"] = OrbCells({kRed, kOrange, kYellow, kGreen, kCyan, kBlue, kViolet}, 0.44);
    table["IMAGE/VAL402.BMP"] = OrbCells({{0.3, 1.0, 0.8}, kCyan, kBlue, kViolet, kPink}, 0.44);
    table["IMAGE/VAL401.BMP"] = OrbCells({{0.6, 0.7, 0.9}}, 0.44);
    table["IMAGE/VAL40L.BMP"] = LargeOrb(kRed);
    table["IMAGE/VAL40L1.BMP"] = LargeOrb(kViolet);
    table["IMAGE/VAL40L2.BMP"] = LargeOrb(kGreen);
    table["IMAGE/VAL15L.BMP"] = LargeOrb(kOrange);
    table["IMAGE/VAL151L.BMP"] = LargeOrb(kYellow);
    table["IMAGE/VAL30L.BMP"] = LargeOrb(kCyan);

    table["IMAGE/VALL301.BMP"] = OrbCells({kPink}, 0.44);
    table["IMAGE/VALL302.BMP"] = OrbCells({kGreen}, 0.44);
    table["IMAGE/VALL3011.BMP"] = OrbCells({kViolet}, 0.44);
    const Rgb spare[] = {kRed, kOrange, kYellow, kCyan, kBlue, kGreen, kPink, kViolet};
    const char* spareNames[] = {"3013", "3014", "3015", "3016", "3017", "3018", "3019", "3020"};
    for (int i = 0; i < 8; ++i) table[std::string("IMAGE/VALL") + spareNames[i] + ".BMP"] = OrbCells({spare[i]}, 0.44);
    table["IMAGE/VAL3015A.BMP"] = Diamond(0.5, kCyan);
    table["IMAGE/VAL3016A.BMP"] = Diamond(-0.5, kCyan);
    table["IMAGE/VAL3017A.BMP"] = Star(kCyan);
    table["IMAGE/VAL3018A.BMP"] = Star(kCyan);

    table["IMAGE/RAY4.BMP"] = Ring({1.0, 0.35, 0.9});
    table["IMAGE/RAY5.BMP"] = Ring({1.0, 0.45, 0.6});
    table["IMAGE/RAY6.BMP"] = Ring({0.8, 0.4, 1.0});
    table["IMAGE/RAY7.BMP"] = Ring(kCyan);
    table["IMAGE/RAY8.BMP"] = Ring(kGreen);
    table["IMAGE/RAY10.BMP"] = Ring(kYellow);

    // Shot chains: heads lead the way they fly, tails trail behind.
    table["IMAGE/VALARM11.BMP"] = Comet(0.5, 0.72, 0.26, 0, -0.7, {1.0, 0.45, 0.2});
    table["IMAGE/VALARM12.BMP"] = Comet(0.5, 0.72, 0.26, 0, -0.7, {0.8, 0.35, 1.0});
    table["IMAGE/VALARM70.BMP"] = Comet(0.5, 0.66, 0.2, 0, -0.62, kGreen);
    table["IMAGE/VALARM71.BMP"] = Comet(0.33, 0.66, 0.2, 0.55, -0.55, kGreen);
    table["IMAGE/VALARM72.BMP"] = Comet(0.67, 0.66, 0.2, -0.55, -0.55, kGreen);
    table["IMAGE/VALARM73.BMP"] = Comet(0.5, 0.74, 0.36, 0, -0.68, {0.4, 1.0, 0.85});
    table["IMAGE/VALARM74.BMP"] = Comet(0.36, 0.64, 0.26, 0.5, -0.5, {0.4, 1.0, 0.85});
    table["IMAGE/VALARM75.BMP"] = Comet(0.64, 0.64, 0.26, -0.5, -0.5, {0.4, 1.0, 0.85});
    table["IMAGE/VALARM31.BMP"] = Comet(0.5, 0.66, 0.2, 0, -0.62, kRed);
    table["IMAGE/VALARM32.BMP"] = Comet(0.5, 0.66, 0.2, 0, -0.62, kOrange);
    table["IMAGE/VALARM33.BMP"] = Comet(0.5, 0.66, 0.2, 0, -0.62, kBlue);
    table["IMAGE/VALARM34.BMP"] = Comet(0.5, 0.66, 0.2, 0, -0.62, kViolet);
    table["IMAGE/VALARM51.BMP"] = Comet(0.5, 0.66, 0.2, 0, -0.62, kYellow);
    table["IMAGE/VALARM7.BMP"] = Comet(0.5, 0.66, 0.2, 0, -0.62, kCyan);
}

}  // namespace assets
