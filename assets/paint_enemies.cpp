// Enemies and what they leave behind: ten hulls that fly nose down with their
// engines at the top, thruster flames, explosions, coins, the power-up item
// and boss debris. Enemy hulls are warm and saturated, with red eyes.
#include <cmath>
#include <string>

#include "assets/enemy.h"
#include "assets/paint_kit.h"

namespace assets {

void Turret(cairo_t* cr, double x, double y, double r, Rgb color, double barrelAngle) {
    double dx = std::cos(barrelAngle), dy = std::sin(barrelAngle);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.55);
    SetColor(cr, Mix(color, kWhite, 0.25));
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + dx * r * 2.1, y + dy * r * 2.1);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    FillHull(cr, color, x - r, y - r, x + r, y + r, 1.0);
    Glow(cr, x + dx * r * 2.1, y + dy * r * 2.1, r * 0.7, {1.0, 0.5, 0.3}, 0.8);
}

// Every enemy eye is the same red orb; only the radius changes.
void Eye(cairo_t* cr, double x, double y, double r) { Orb(cr, x, y, r, {1.0, 0.25, 0.25}); }

// All the lines go into one path and are stroked once, at 55% of the hull colour and 0.8 alpha.
// The +0.5 puts each 1-px line on pixel centres so it stays sharp.
void PanelLines(cairo_t* cr, double x0, double x1, std::initializer_list<double> ys, Rgb hull) {
    SetColor(cr, Scale(hull, 0.55), 0.8);
    cairo_set_line_width(cr, 1.0);
    for (double y : ys) {
        cairo_move_to(cr, x0, y + 0.5);
        cairo_line_to(cr, x1, y + 0.5);
    }
    cairo_stroke(cr);
}

// A w x h box hanging down from top, centred on cx. A grey nozzle strip 4 px tall, inset 2 px each
// side, runs along its top, with an orange glow of radius 0.45·w there. The boss painters use this
// too.
void EngineBlock(cairo_t* cr, double cx, double top, double w, double h, Rgb hull) {
    cairo_rectangle(cr, cx - w / 2, top, w, h);
    FillHull(cr, Scale(hull, 0.8), cx - w / 2, top, cx + w / 2, top + h);
    SetColor(cr, {0.5, 0.4, 0.38});
    cairo_rectangle(cr, cx - w / 2 + 2, top, w - 4, 4);
    cairo_fill(cr);
    Glow(cr, cx, top + 2, w * 0.45, {1.0, 0.55, 0.2}, 0.7);
}

namespace {

const Rgb kPurple{0.6, 0.3, 0.85};
const Rgb kCrimson{0.8, 0.2, 0.25};
const Rgb kAmber{0.9, 0.55, 0.15};
const Rgb kTeal{0.15, 0.7, 0.55};
const Rgb kPlum{0.8, 0.25, 0.7};
const Rgb kRust{0.85, 0.32, 0.15};

// Drawn in a fixed 60 x 60 area centred at 30, whatever the picture size. Four spikes point along
// the diagonals, each 28 long with a base 12 wide across the spike's direction. Over them come the
// body disc, an inner ring, four lights on the axes and the eye.
void Drone(cairo_t* cr, const Picture&) {
    const double c = 30;
    for (int i = 0; i < 4; ++i) {
        double a = M_PI / 4 + i * M_PI / 2;
        double px = std::cos(a), py = std::sin(a);
        PolygonPath(cr, {{c + px * 28, c + py * 28}, {c - py * 6, c + px * 6}, {c + py * 6, c - px * 6}});
        FillHull(cr, Scale(kPurple, 0.75), c - 28, c - 28, c + 28, c + 28, 1.0);
    }
    cairo_arc(cr, c, c, 19, 0, 2 * M_PI);
    FillHull(cr, kPurple, c - 19, c - 19, c + 19, c + 19, 1.5);
    SetColor(cr, Mix(kPurple, kWhite, 0.4));
    cairo_set_line_width(cr, 1.5);
    cairo_arc(cr, c, c, 13, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) Glow(cr, c + 16 * std::cos(i * M_PI / 2), c + 16 * std::sin(i * M_PI / 2), 3, {1, 0.9, 0.3});
    Eye(cr, c, c, 9);
}

// Centred at 35, so 70 wide, nose down at y 78. The wings go first, with gun beams at ±27, then
// the engine, then the fuselage over both.
void Fighter(cairo_t* cr, const Picture&) {
    const double c = 35;
    SymmetricPath(cr, c, {{6, 28}, {31, 44}, {33, 58}, {24, 61}, {6, 52}});
    FillHull(cr, Scale(kCrimson, 0.85), c - 33, 28, c + 33, 61);
    for (int side : {-1, 1}) Beam(cr, c + side * 27, 50, c + side * 27, 66, 2, {1.0, 0.6, 0.4});
    EngineBlock(cr, c, 12, 16, 16, kCrimson);
    SymmetricPath(cr, c, {{0, 16}, {7, 18}, {9, 34}, {8, 56}, {4, 70}, {0, 78}});
    FillHull(cr, kCrimson, c - 9, 16, c + 9, 78);
    PanelLines(cr, c - 7, c + 7, {30, 40}, kCrimson);
    Eye(cr, c, 58, 5);
}

// Two side pods at c±25, each with its own engine and glow, then the central body over the wing.
void TwinPod(cairo_t* cr, const Picture&) {
    const double c = 40;
    SymmetricPath(cr, c, {{8, 22}, {26, 24}, {28, 38}, {14, 52}, {8, 50}});
    FillHull(cr, Scale(kAmber, 0.8), c - 28, 22, c + 28, 52);
    for (int side : {-1, 1}) {
        EngineBlock(cr, c + side * 25, 6, 12, 10, kAmber);
        cairo_rectangle(cr, c + side * 25 - 6, 14, 12, 36);
        FillHull(cr, kAmber, c + side * 25 - 6, 14, c + side * 25 + 6, 50);
        Glow(cr, c + side * 25, 48, 4, {1, 0.4, 0.3});
    }
    SymmetricPath(cr, c, {{0, 14}, {10, 20}, {12, 44}, {8, 64}, {0, 78}});
    FillHull(cr, kAmber, c - 12, 14, c + 12, 78);
    PanelLines(cr, c - 10, c + 10, {28, 36}, kAmber);
    Eye(cr, c, 56, 6);
}

// The engines are drawn first so the wing partly covers them.
void Arrowhead(cairo_t* cr, const Picture&) {
    const double c = 40;
    for (int side : {-1, 1}) EngineBlock(cr, c + side * 13, 20, 10, 14, kTeal);
    SymmetricPath(cr, c, {{0, 26}, {11, 30}, {30, 26}, {38, 32}, {0, 78}});
    FillHull(cr, kTeal, c - 38, 26, c + 38, 78);
    SymmetricPath(cr, c, {{0, 28}, {5, 34}, {4, 64}, {0, 72}});
    FillHull(cr, Mix(kTeal, kWhite, 0.3), c - 5, 28, c + 5, 72, 0.8);
    for (int side : {-1, 1}) Glow(cr, c + side * 34, 34, 3, {1, 0.9, 0.3});
    Eye(cr, c, 52, 5.5);
}

void Crab(cairo_t* cr, const Picture&) {
    const double c = 40;
    for (int side : {-1, 1}) {
        EngineBlock(cr, c + side * 18, 14, 12, 12, kPlum);
        cairo_move_to(cr, c + side * 16, 44);
        // One claw per side, with x mirrored by side·p.x around the centre, from (c±16, 44) down
        // to y 77.
        for (Point p : {Point{34, 56}, {30, 77}, {22, 66}, {18, 72}, {12, 56}}) cairo_line_to(cr, c + side * p.x, p.y);
        cairo_close_path(cr);
        FillHull(cr, Scale(kPlum, 0.85), c - 34, 44, c + 34, 77);
    }
    // Unit circle scaled to a 40 x 44 ellipse centred at y 42, restored before the fill like the
    // boss ellipses.
    cairo_save(cr);
    cairo_translate(cr, c, 42);
    cairo_scale(cr, 20, 22);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillHull(cr, kPlum, c - 20, 20, c + 20, 64, 1.5);
    PanelLines(cr, c - 14, c + 14, {32, 40}, kPlum);
    Eye(cr, c - 7, 52, 4.5);
    Eye(cr, c + 7, 52, 4.5);
}

// Eight spikes of length 37 at 45° steps. The octagon body of radius 26 is turned by π/8, so each
// spike leaves from the middle of a side. Lights at radius 19 line up with the spikes.
void Mine(cairo_t* cr, const Picture&) {
    const double c = 40;
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4, px = std::cos(a), py = std::sin(a);
        PolygonPath(cr, {{c + px * 37, c + py * 37}, {c - py * 7, c + px * 7}, {c + py * 7, c - px * 7}});
        FillHull(cr, Scale(kRust, 0.8), c - 37, c - 37, c + 37, c + 37, 1.0);
    }
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        double a = M_PI / 8 + i * M_PI / 4;
        cairo_line_to(cr, c + 26 * std::cos(a), c + 26 * std::sin(a));
    }
    cairo_close_path(cr);
    FillHull(cr, kRust, c - 26, c - 26, c + 26, c + 26, 1.5);
    for (int i = 0; i < 8; ++i) Glow(cr, c + 19 * std::cos(i * M_PI / 4), c + 19 * std::sin(i * M_PI / 4), 3, {1, 0.85, 0.3});
    Orb(cr, c, c, 12, {1.0, 0.3, 0.2});
}

// Large cruisers: engines at x 90 and 150 near the top, hull down to the nose.
Painter Cruiser(Rgb hull, int style) {
    // c = 120, so the picture is 240 wide, with the nose at y 296. Style 0 and 1 pick their wing
    // outline; any other style uses the third. The wing fill box, c±118 by 56..256, covers all
    // three outlines.
    return [=](cairo_t* cr, const Picture&) {
        const double c = 120;
        for (int side : {-1, 1}) EngineBlock(cr, c + side * 30, 40, 24, 50, hull);
        if (style == 0) {
            SymmetricPath(cr, c, {{40, 100}, {112, 150}, {116, 192}, {96, 200}, {48, 190}});
        } else if (style == 1) {
            SymmetricPath(cr, c, {{48, 70}, {118, 56}, {114, 110}, {56, 170}});
        } else {
            SymmetricPath(cr, c, {{48, 120}, {84, 110}, {100, 130}, {100, 240}, {84, 256}, {48, 230}});
        }
        FillHull(cr, Scale(hull, 0.8), c - 118, 56, c + 118, 256, 1.5);
        SymmetricPath(cr, c, {{0, 40}, {40, 44}, {52, 80}, {56, 150}, {48, 230}, {26, 275}, {0, 296}});
        FillHull(cr, hull, c - 56, 40, c + 56, 296, 2.0);
        SymmetricPath(cr, c, {{0, 70}, {14, 80}, {16, 220}, {8, 250}, {0, 256}});
        FillHull(cr, Mix(hull, kWhite, 0.25), c - 16, 70, c + 16, 256, 1.0);
        PanelLines(cr, c - 50, c + 50, {110, 140, 170, 200}, hull);
        // Vents down both flanks and running lights along the keel.
        for (int side : {-1, 1}) {
            // Five vents per flank, at y 92, 120, 148, 176 and 204, each 10 x 16 and centred 38 px
            // from the keel.
            for (double y = 92; y < 232; y += 28) {
                cairo_rectangle(cr, c + side * 38 - 5, y, 10, 16);
                FillHull(cr, Scale(hull, 0.6), c + side * 38 - 5, y, c + side * 38 + 5, y + 16, 0.8);
            }
        }
        // Ten running lights every 18 px, from y 80 to 242.
        for (double y = 80; y < 250; y += 18) Glow(cr, c, y, 2.5, Mix(hull, kWhite, 0.6));
        // Puts the wing turrets on that style's wings: style 1's wings are high (y 56..170), so
        // its turrets go at y 100; the others at 175. Style 2's wings are narrower at their outer
        // edge (100), so its turrets go at 92.
        const double wingX = style == 2 ? 92 : 84, wingY = style == 1 ? 100 : 175;
        for (int side : {-1, 1}) {
            Turret(cr, c + side * 36, 130, 9, Scale(hull, 0.9), M_PI / 2);
            Turret(cr, c + side * wingX, wingY, 8, Scale(hull, 0.9), M_PI / 2);
            Glow(cr, c + side * (style == 1 ? 116 : 110), style == 1 ? 60 : 190, 4, {1, 0.9, 0.4});
        }
        Eye(cr, c, 240, 10);
    };
}

// 240 wide and down to y 438, with a grey deck strip 32 wide from y 100 to 390 down the middle.
void Carrier(cairo_t* cr, const Picture&) {
    const double c = 120;
    const Rgb hull{0.7, 0.25, 0.3};
    for (int side : {-1, 1}) EngineBlock(cr, c + side * 40, 40, 28, 60, hull);
    SymmetricPath(cr, c, {{60, 140}, {112, 170}, {116, 260}, {96, 300}, {64, 290}});
    FillHull(cr, Scale(hull, 0.75), c - 116, 140, c + 116, 300, 1.5);
    SymmetricPath(cr, c, {{0, 40}, {64, 48}, {82, 100}, {86, 330}, {60, 400}, {30, 430}, {0, 438}});
    FillHull(cr, hull, c - 86, 40, c + 86, 438, 2.0);
    cairo_rectangle(cr, c - 16, 100, 32, 290);
    FillHull(cr, {0.45, 0.42, 0.5}, c - 16, 100, c + 16, 390, 1.0);
    SetColor(cr, {1.0, 0.85, 0.3});
    // Twelve yellow deck dashes, 10 px long and 24 px apart, from y 110 to 374, with green lights
    // 12 px to either side.
    for (int y = 110; y < 380; y += 24) {
        cairo_rectangle(cr, c - 1.5, y, 3, 10);
        Glow(cr, c - 12, y + 5, 2.5, {0.4, 1.0, 0.5});
        Glow(cr, c + 12, y + 5, 2.5, {0.4, 1.0, 0.5});
    }
    SetColor(cr, {1.0, 0.85, 0.3});
    cairo_fill(cr);
    // Panel lines on both sides stop at c±20, short of the deck strip.
    PanelLines(cr, c - 80, c - 20, {130, 180, 230, 280, 330}, hull);
    PanelLines(cr, c + 20, c + 80, {130, 180, 230, 280, 330}, hull);
    for (int side : {-1, 1}) {
        // Three turrets down each side of the hull and one on each wing.
        for (double y : {150.0, 250.0, 340.0}) Turret(cr, c + side * 52, y, 10, Scale(hull, 0.9), M_PI / 2);
        Turret(cr, c + side * 100, 230, 9, Scale(hull, 0.9), M_PI / 2);
    }
    Eye(cr, c, 408, 10);
}

Painter Thrusters(Rgb outer, Rgb inner) {
    return [=](cairo_t* cr, const Picture& pic) {
        ForEachCell(cr, pic, [&](cairo_t* c, int cell, double w, double h) {
            // The two sines keep the flame length irregular across cells, within 26..58. Cell 0
            // gives 42; cell 1 gives 42 + 9.64 + 1.44 ≈ 53.1. The flame rises from 4 px above the
            // cell's bottom.
            double len = 42 + 10 * std::sin(cell * 1.3) + 6 * std::sin(cell * 2.9);
            Flame(c, w / 2, h - 4, 0, -1, 12, len, outer, inner);
        });
    };
}

Painter ExplosionStrip(const FirePalette& pal, uint32_t seed) {
    // The palette is captured by reference, so the FirePalette passed in must outlive the returned
    // painter. Progress runs from 0 in the first cell to 1 in the last, which needs at least two
    // cells. Each cell's fireball gets seed + 31·cell.
    return [&pal, seed](cairo_t* cr, const Picture& pic) {
        ForEachCell(cr, pic, [&](cairo_t* c, int cell, double w, double h) {
            Fireball(c, w / 2, h / 2, w * 0.46, cell / (pic.cells() - 1.0), pal, seed + cell * 31);
        });
    };
}

// A plus-shaped glint: two crossing beams of half-length size, with a glow of 0.6·size.
void Sparkle(cairo_t* cr, double x, double y, double size, Rgb color) {
    Beam(cr, x - size, y, x + size, y, 1.2, color);
    Beam(cr, x, y - size, x, y + size, 1.2, color);
    Glow(cr, x, y, size * 0.6, color);
}

void CoinBurst(cairo_t* cr, const Picture& pic) {
    const Rgb gold{1.0, 0.8, 0.25};
    ForEachCell(cr, pic, [&](cairo_t* c, int cell, double w, double h) {
        // t runs from 0 to 1 across the cells. A central flash shows only while t < 0.35 and fades
        // to nothing at 0.35. The ring grows from radius 8 to 36 while its width drops from 3 to
        // 0.5, so at t = 0.5 it is 22 wide in radius and 1.75 thick.
        double t = cell / (pic.cells() - 1.0), cx = w / 2, cy = h / 2;
        if (t < 0.35) Glow(c, cx, cy, 10 + 20 * t, Mix(gold, kWhite, 0.3), 1.0 - t / 0.35);
        GlowPath(c, [&](cairo_t* g) { cairo_arc(g, cx, cy, 8 + 28 * t, 0, 2 * M_PI); }, 2.5 * (1.2 - t),
                 Scale(gold, 1.0 - 0.6 * t));
        for (int i = 0; i < 8; ++i) {
            // The eight sparkles turn by t radians as they fly out. Odd ones travel 70% as far,
            // and all shrink from 5.5 to 0.5.
            double a = i * M_PI / 4 + t, r = 6 + 30 * t * (i % 2 ? 0.7 : 1.0);
            Sparkle(c, cx + std::cos(a) * r, cy + std::sin(a) * r, 5 * (1.1 - t), Mix(gold, kWhite, 0.4));
        }
    });
}

Painter Coin(Rgb metal, bool star) {
    return [=](cairo_t* cr, const Picture& pic) {
        const double c = pic.width / 2.0;
        Glow(cr, c, c, c, metal, 0.5);
        // The gradient's inner circle sits 4 px up and left of the centre, which puts the bright
        // spot at the upper left of the 12.5-radius disc.
        cairo_pattern_t* p = cairo_pattern_create_radial(c - 4, c - 4, 1, c, c, 13);
        AddStop(p, 0, Mix(metal, kWhite, 0.6));
        AddStop(p, 0.7, metal);
        AddStop(p, 1, Scale(metal, 0.55));
        cairo_set_source(cr, p);
        cairo_arc(cr, c, c, 12.5, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        SetColor(cr, Mix(metal, kWhite, 0.45));
        cairo_set_line_width(cr, 1.2);
        cairo_arc(cr, c, c, 9, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_new_path(cr);
        for (int i = 0; i < (star ? 10 : 4); ++i) {
            // The star has ten points 36° apart, alternating radius 7 and 3; the plain emblem is a
            // diamond of radius 6. Both start straight up at -π/2.
            double a = -M_PI / 2 + i * M_PI / (star ? 5 : 2), r = star ? (i % 2 ? 3 : 7) : 6;
            cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
        }
        cairo_close_path(cr);
        SetColor(cr, Mix(metal, kWhite, 0.7));
        cairo_fill(cr);
        Glow(cr, c - 5, c - 6, 4, kWhite, 0.9);
    };
}

void PowerUp(cairo_t* cr, const Picture& pic) {
    const double cx = pic.width / 2.0, cy = pic.height / 2.0;
    const Rgb red{1.0, 0.3, 0.25};
    Glow(cr, cx, cy, 29, {1.0, 0.5, 0.3}, 0.6);
    // A capsule: two round-ended halves.
    cairo_new_path(cr);
    // Left half-circle around cx-10, then right half-circle around cx+10. The path joins them with
    // straight edges, giving a 44 x 24 pill.
    cairo_arc(cr, cx - 10, cy, 12, M_PI / 2, 3 * M_PI / 2);
    cairo_arc(cr, cx + 10, cy, 12, -M_PI / 2, M_PI / 2);
    cairo_close_path(cr);
    FillHull(cr, red, cx - 22, cy - 12, cx + 22, cy + 12, 1.5);
    SetColor(cr, {1.0, 0.85, 0.4});
    cairo_rectangle(cr, cx - 1, cy - 12, 2, 24);
    cairo_fill(cr);
    Title(cr, "P", cx, cy, 20, kWhite, {1.0, 0.85, 0.5}, {0.55, 0.1, 0.1}, 1.5);
}

// A thin torn sliver of plating in the middle of the cell: dark, cool and dithered
// (every other pixel left see-through) so that it reads as drifting scrap, never
// as a bright round shot or a warm grey rock. A lighter torn edge gives it its shape.
Painter Debris(Rgb metal) {
    return [=](cairo_t* cr, const Picture&) {
        // A 2 x 2 alpha tile with only its diagonal pixels opaque. Direct writes must come after a
        // flush and before mark_dirty. The second row is found through the stride because A8 rows
        // are padded.
        cairo_surface_t* dots = cairo_image_surface_create(CAIRO_FORMAT_A8, 2, 2);
        cairo_surface_flush(dots);
        unsigned char* a = cairo_image_surface_get_data(dots);
        const int stride = cairo_image_surface_get_stride(dots);
        a[0] = 255;
        a[1] = 0;
        a[stride] = 0;
        a[stride + 1] = 255;
        cairo_surface_mark_dirty(dots);
        cairo_pattern_t* checker = cairo_pattern_create_for_surface(dots);
        // Repeat tiling with nearest filtering spreads the tile as an exact one-pixel checkerboard
        // with no blur.
        cairo_pattern_set_extend(checker, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(checker, CAIRO_FILTER_NEAREST);

        // With antialiasing off, the clip's edges make no partly covered pixels, so every pixel is
        // either dithered metal or empty.
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_save(cr);
        PolygonPath(cr, {{3, 9}, {8, 4}, {11, 3}, {9, 7}, {5, 11}});
        cairo_clip(cr);
        SetColor(cr, metal);
        cairo_mask(cr, checker);
        cairo_restore(cr);
        SetColor(cr, Mix(metal, kWhite, 0.2));
        cairo_set_line_width(cr, 1.0);
        // Half-pixel coordinates centre the 1-px torn edge on pixel rows and columns.
        cairo_move_to(cr, 3.5, 8.5);
        cairo_line_to(cr, 10.5, 3.5);
        cairo_stroke(cr);
        cairo_pattern_destroy(checker);
        cairo_surface_destroy(dots);
    };
}

}  // namespace

// The plain functions become Painters directly. Each explosion strip has its own seed, so no two
// strips burst alike.
void AddEnemyPainters(PainterTable& table) {
    table["IMAGE/ZAKU/SZAK1.BMP"] = Drone;
    table["IMAGE/ZAKU/SZAK2.BMP"] = Fighter;
    table["IMAGE/ZAKU/SZAK3.BMP"] = TwinPod;
    table["IMAGE/ZAKU/SZAK4.BMP"] = Arrowhead;
    table["IMAGE/ZAKU/SZAK5.BMP"] = Crab;
    table["IMAGE/ZAKU/SZAK6.BMP"] = Mine;
    table["IMAGE/ZAKU/SZAK7.BMP"] = Cruiser({0.75, 0.22, 0.28}, 0);
    table["IMAGE/ZAKU/SZAK8.BMP"] = Cruiser({0.4, 0.35, 0.75}, 1);
    table["IMAGE/ZAKU/SZAK9.BMP"] = Cruiser({0.45, 0.6, 0.25}, 2);
    table["IMAGE/ZAKU/SZAK10.BMP"] = Carrier;
    table["IMAGE/ZFIRE1.BMP"] = Thrusters({1.0, 0.5, 0.1}, {1.0, 0.9, 0.5});
    table["IMAGE/ZFIRE2.BMP"] = Thrusters({1.0, 0.3, 0.65}, {1.0, 0.85, 1.0});

    table["IMAGE/ZBAK1B.BMP"] = ExplosionStrip(kFire, 11);
    table["IMAGE/ZBAK2B.BMP"] = ExplosionStrip(kPlasma, 23);
    table["IMAGE/ZBAK3B.BMP"] = ExplosionStrip(kFire, 37);
    table["IMAGE/ZBAK4B.BMP"] = ExplosionStrip(kToxic, 41);
    table["IMAGE/ZBAK5B.BMP"] = ExplosionStrip(kPlasma, 53);
    table["IMAGE/ZBAK6B.BMP"] = ExplosionStrip(kFire, 67);
    table["IMAGE/BBAK1B.BMP"] = ExplosionStrip(kFire, 79);
    table["IMAGE/COINBK1.BMP"] = CoinBurst;

    table["IMAGE/COIN1.BMP"] = Coin({1.0, 0.75, 0.15}, true);
    table["IMAGE/COIN2.BMP"] = Coin({0.45, 0.8, 1.0}, false);
    table["IMAGE/SPOWER1.BMP"] = PowerUp;
    table["IMAGE/HAHEN2.BMP"] = Debris({0.26, 0.27, 0.46});
    table["IMAGE/HAHEN.BMP"] = Debris({0.26, 0.27, 0.46});
}

}  // namespace assets
