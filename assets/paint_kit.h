// Drawing helpers shared by every painter: colours, glows, symmetric hulls,
// flames, fireballs, star fields and text. Every painter draws onto a
// transparent surface; the picture is later laid on black, which the game
// treats as transparent.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "assets/asset_table.h"

namespace assets {

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb c, double k);
void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

// The set's shared colours: saturated, and far enough from black to show.
inline constexpr Rgb kWhite{1.0, 1.0, 1.0};
inline constexpr Rgb kRed{1.0, 0.3, 0.3};
inline constexpr Rgb kOrange{1.0, 0.55, 0.2};
inline constexpr Rgb kYellow{1.0, 0.9, 0.3};
inline constexpr Rgb kGold{1.0, 0.8, 0.28};
inline constexpr Rgb kPaleGold{1.0, 0.95, 0.7};
inline constexpr Rgb kGreen{0.4, 1.0, 0.5};
inline constexpr Rgb kCyan{0.32, 0.88, 1.0};
inline constexpr Rgb kBlue{0.4, 0.55, 1.0};
inline constexpr Rgb kViolet{0.65, 0.5, 1.0};
inline constexpr Rgb kMagenta{1.0, 0.4, 0.85};
inline constexpr Rgb kPink{1.0, 0.35, 0.65};
inline constexpr Rgb kTextEdge{0.1, 0.14, 0.42};

// A small deterministic generator so that every build draws the same set.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    uint32_t Next();
    double Uniform(double lo, double hi);  // [lo, hi)
    int Int(int lo, int hi);               // [lo, hi]

private:
    uint32_t state_;
};

struct Point {
    double x, y;
};

// Closed path through the given points (x measured from the axis cx, >= 0),
// down the right side and mirrored back up the left side.
void SymmetricPath(cairo_t* cr, double cx, std::initializer_list<Point> half);
void PolygonPath(cairo_t* cr, std::initializer_list<Point> points);

// Fills the current path with a metal-like gradient of base (lit from the top
// left) and strokes a bright rim; the path is consumed.
void FillHull(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1,
              double rimWidth = 1.2);

// Fills (and clears) the current path with a linear gradient through the stops.
struct Stop {
    double offset;
    Rgb color;
};
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);

// Fills a disc of radius r at (cx, cy) with a radial gradient from the focus out to its edge.
void FillRadialDisc(cairo_t* cr, Point focus, double cx, double cy, double r, std::initializer_list<Stop> stops);
// Soft radial glow added onto what is there: core colour at the centre.
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb color, double strength = 1.0);
// A round glowing bullet: halo, coloured body and a white-hot core.
void Orb(cairo_t* cr, double cx, double cy, double radius, Rgb color);
// Strokes the path that path() builds several times, wide and faint to thin
// and white, so it glows.
void GlowPath(cairo_t* cr, const std::function<void(cairo_t*)>& path, double width, Rgb color);
// A glowing beam or needle from (x0,y0) to (x1,y1) with round ends.
void Beam(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb color);
// A flame with its base at (x, y), pointing along (dx, dy) (a unit vector).
void Flame(cairo_t* cr, double x, double y, double dx, double dy, double width, double length,
           Rgb outer, Rgb inner);

// One frame of an explosion at time t in [0, 1] inside radius r.
struct FirePalette {
    Rgb flash, hot, mid, cool, smoke;
};
extern const FirePalette kFire;
extern const FirePalette kPlasma;
extern const FirePalette kToxic;
void Fireball(cairo_t* cr, double cx, double cy, double r, double t, const FirePalette& pal,
              uint32_t seed);

// Stars over a w x h area; with wrap, stars near an edge repeat across it so
// the picture tiles vertically.
void StarField(cairo_t* cr, int w, int h, int count, uint32_t seed, double brightness, bool wrap);
// Calls draw(dy) for dy = -h, 0, +h so shapes crossing the top or bottom edge
// continue on the other side.
void Wrapped(int h, const std::function<void(double dy)>& draw);

// Text centred on (cx, cy) in a bold sans face, with an outline and a
// vertical gradient fill from top to bottom colour; a maxWidth above 0 shrinks
// the text to fit.
void Title(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb top,
           Rgb bottom, Rgb edge, double edgeWidth = 3.0, bool mono = false, double maxWidth = 0);
// Crisp 5x7 dot-matrix text with its top-left at (x, y), one dot = scale px.
void DotText(cairo_t* cr, const std::string& text, double x, double y, double scale, Rgb color);
double DotTextWidth(const std::string& text, double scale);

// Painters: one per picture, drawing the whole picture at its table size.
using Painter = std::function<void(cairo_t*, const Picture&)>;
using PainterTable = std::map<std::string, Painter>;

// Calls draw(cr, cell index, cell x, cell y) with the origin at each cell.
void ForEachCell(cairo_t* cr, const Picture& pic, const std::function<void(cairo_t*, int, double, double)>& draw);

void AddShipPainters(PainterTable& table);
void AddEnemyPainters(PainterTable& table);
void AddBossPainters(PainterTable& table);
void AddBulletPainters(PainterTable& table);
void AddScreenPainters(PainterTable& table);

}  // namespace assets
