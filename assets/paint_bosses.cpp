// The three bosses, each in its damage states, and the stage-1 intro picture.
// A boss faces down the screen with its engines at the top; its middle lies on
// the middle of the play field when the game places it. Damage is scorches,
// glowing cracks, burst plates and small fires, kept to the hull.
#include <cmath>
#include <vector>

#include "assets/enemy.h"
#include "assets/paint_kit.h"

namespace assets {
namespace {

// The three colours of one boss: hull fills the body, trim the raised strips, spokes, pod turrets
// and rear beams, and core the glowing orb in the middle.
struct BossColors {
    Rgb hull, trim, core;
};

using HullFn = void (*)(cairo_t*, double w, double h, const BossColors&);

// Shared as the trim colour of the violet and the green ring ship.
const Rgb kGoldTrim{1.0, 0.8, 0.3};

// The battleship is drawn back to front: engines, then wings, then the keel, so each later fill
// covers the inner edges of the earlier ones. The height argument is unused; every coordinate is a
// fixed pixel offset from c, half the width. The wings reach c±214 and the hull runs from y 8 to
// 358, so it needs a picture at least 428 wide; Rising uses 440 x 360.
void Battleship(cairo_t* cr, double w, double, const BossColors& col) {
    const double c = w / 2;
    for (int side : {-1, 1}) {
        EngineBlock(cr, c + side * 40, 8, 28, 44, col.hull);
        EngineBlock(cr, c + side * 112, 74, 26, 40, col.hull);
    }
    // Wing outline, with x given as offsets from the centre line c. The FillHull box that follows,
    // c-214 to c+214, matches its widest point.
    SymmetricPath(cr, c, {{60, 60}, {200, 120}, {214, 190}, {190, 232}, {120, 242}, {60, 205}});
    FillHull(cr, Scale(col.hull, 0.8), c - 214, 60, c + 214, 242, 2.0);
    for (int side : {-1, 1}) {
        // A unit circle scaled by 22 and 44 gives an ellipse 44 wide and 88 tall. The restore
        // comes before the fill, so the path keeps its shape but neither the line width nor the
        // fill is scaled.
        cairo_save(cr);
        cairo_translate(cr, c + side * 170, 200);
        cairo_scale(cr, 22, 44);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        FillHull(cr, col.trim, c + side * 170 - 22, 156, c + side * 170 + 22, 244, 1.5);
        Turret(cr, c + side * 170, 226, 11, col.hull, M_PI / 2);
        Glow(cr, c + side * 206, 190, 5, {1, 0.9, 0.4});
        // The two ranges mirror each other: -200..-90 on the left and 90..200 on the right, across
        // each wing only.
        PanelLines(cr, c + (side < 0 ? -200 : 90), c + (side < 0 ? -90 : 200), {150, 180}, col.hull);
    }
    SymmetricPath(cr, c, {{0, 20}, {50, 24}, {72, 60}, {80, 150}, {72, 250}, {46, 320}, {18, 352}, {0, 358}});
    FillHull(cr, col.hull, c - 80, 20, c + 80, 358, 2.0);
    SymmetricPath(cr, c, {{0, 60}, {36, 80}, {40, 200}, {24, 280}, {0, 300}});
    FillHull(cr, col.trim, c - 40, 60, c + 40, 300, 1.5);
    PanelLines(cr, c - 70, c + 70, {110, 240, 270}, col.hull);
    for (int side : {-1, 1}) {
        Beam(cr, c + side * 20, 290, c + side * 20, 340, 5, Scale(col.trim, 0.8));
        Turret(cr, c + side * 60, 150, 13, col.hull, M_PI / 2);
        Turret(cr, c + side * 58, 250, 12, col.hull, M_PI / 2);
        Turret(cr, c + side * 130, 170, 11, col.hull, M_PI / 2);
    }
    // The halo is drawn before the orb, and with radius 32 against the orb's 26 it shows as a ring
    // around the core.
    GlowPath(cr, [&](cairo_t* g) { cairo_arc(g, c, 190, 32, 0, 2 * M_PI); }, 2, col.core);
    Orb(cr, c, 190, 26, col.core);
}

// Three engines at c-150, c and c+150 on top. Next come the cross deck, the two side pods and the
// central hull, which covers the middle of both.
void Carrier(cairo_t* cr, double w, double, const BossColors& col) {
    const double c = w / 2;
    for (double dx : {-150.0, 0.0, 150.0}) EngineBlock(cr, c + dx, 6, 36, 40, col.hull);
    // This rectangle is the path that the following FillHull fills, with the same box.
    cairo_rectangle(cr, c - 160, 120, 320, 74);
    FillHull(cr, Scale(col.hull, 0.75), c - 160, 120, c + 160, 194, 2.0);
    for (int side : {-1, 1}) {
        double x = c + side * 150;
        PolygonPath(cr, {{x - 40, 30}, {x + 40, 30}, {x + 52, 250}, {x + 30, 345}, {x - 30, 345}, {x - 52, 250}});
        FillHull(cr, Scale(col.hull, 0.9), x - 52, 30, x + 52, 345, 2.0);
        PanelLines(cr, x - 44, x + 44, {90, 210, 290}, col.hull);
        Beam(cr, x, 320, x, 372, 9, Scale(col.trim, 0.8));
        Turret(cr, x, 320, 18, col.trim, M_PI / 2);
        // Three lights per pod down its outer edge, at x+44 on the right and x-44 on the left.
        for (double y : {60.0, 150.0, 240.0}) Glow(cr, x + side * 44, y, 4, {1, 0.9, 0.4});
    }
    SymmetricPath(cr, c, {{0, 20}, {70, 30}, {100, 120}, {96, 260}, {60, 360}, {0, 396}});
    FillHull(cr, col.hull, c - 100, 20, c + 100, 396, 2.0);
    // Hexagonal armour plates down the middle.
    for (int row = 0; row < 4; ++row) {
        for (int k = -1; k <= 1; ++k) {
            // Rows sit 56 apart, at y 80, 136, 192 and 248. Even rows put plates at c-46, c and
            // c+46. Odd rows shift by half a step, 23, so their plates at c-23 and c+23 sit
            // between those of the rows around them.
            double hx = c + k * 46 + (row % 2) * 23 - (row % 2 && k == 1 ? 46 : 0), hy = 80 + row * 56;
            if (std::abs(hx - c) > 60) continue;
            cairo_new_path(cr);
            // Six corners 60° apart at radius 24, starting at angle 0, so the hexagon has points
            // left and right. The first line_to on the fresh path acts as a move_to.
            for (int i = 0; i < 6; ++i) cairo_line_to(cr, hx + 24 * std::cos(i * M_PI / 3), hy + 24 * std::sin(i * M_PI / 3));
            cairo_close_path(cr);
            FillHull(cr, Mix(col.hull, col.trim, 0.35), hx - 24, hy - 24, hx + 24, hy + 24, 1.2);
        }
    }
    Beam(cr, c, 340, c, 398, 14, Scale(col.trim, 0.8));
    Turret(cr, c, 340, 24, col.trim, M_PI / 2);
    // The carrier's core sits at y 190 without a halo, unlike the other two bosses.
    Orb(cr, c, 190, 30, col.core);
}

void RingShip(cairo_t* cr, double w, double, const BossColors& col) {
    const double c = w / 2, cy = 175;
    for (int side : {-1, 1}) EngineBlock(cr, c + side * 42, 2, 30, 60, col.hull);
    // Even-odd filling of two circles of radius 155 and 115 leaves a ring 40 wide. The new
    // sub-path keeps the two arcs from being joined by a line. The rule is put back to winding
    // right after, so later fills are not hollowed.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, c, cy, 155, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, cy, 115, 0, 2 * M_PI);
    FillHull(cr, col.hull, c - 155, cy - 155, c + 155, cy + 155, 2.0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColor(cr, col.trim);
    cairo_set_line_width(cr, 2);
    // The trim line runs at radius 135, the middle of the band.
    cairo_arc(cr, c, cy, 135, 0, 2 * M_PI);
    cairo_stroke(cr);
    // Four spokes at 45°, 135°, 225° and 315°, from radius 60 out to 118, just past the ring's
    // inner edge at 115.
    for (int i = 0; i < 4; ++i) {
        double a = M_PI / 4 + i * M_PI / 2;
        Beam(cr, c + 60 * std::cos(a), cy + 60 * std::sin(a), c + 118 * std::cos(a), cy + 118 * std::sin(a), 8,
             Scale(col.trim, 0.7));
    }
    SymmetricPath(cr, c, {{0, 230}, {52, 245}, {44, 320}, {0, 376}});
    FillHull(cr, Scale(col.hull, 0.85), c - 52, 230, c + 52, 376, 2.0);
    // Same scaled-arc ellipse trick: 140 wide and 184 tall, centred at cy+10, which matches the
    // fill box cy-82..cy+102.
    cairo_save(cr);
    cairo_translate(cr, c, cy + 10);
    cairo_scale(cr, 70, 92);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillHull(cr, Mix(col.hull, kWhite, 0.12), c - 70, cy - 82, c + 70, cy + 102, 2.0);
    // Turrets at 0°, 90°, 180° and 270° on the trim line.
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2;
        Turret(cr, c + 135 * std::cos(a), cy + 135 * std::sin(a), 14, col.trim, M_PI / 2);
    }
    for (int i = 0; i < 12; ++i) {
        // Offset by 15° and spaced 30°, the twelve lights never share an angle with the four
        // turrets.
        double a = i * M_PI / 6 + M_PI / 12;
        Glow(cr, c + 148 * std::cos(a), cy + 148 * std::sin(a), 4, {1, 0.9, 0.5});
    }
    Turret(cr, c, 330, 14, col.trim, M_PI / 2);
    GlowPath(cr, [&](cairo_t* g) { cairo_arc(g, c, cy + 10, 42, 0, 2 * M_PI); }, 2, col.core);
    Orb(cr, c, cy + 10, 34, col.core);
}

// True only where the hull picture's pixel is nearly opaque (alpha above 200 of 255), so soft
// anti-aliased edges and empty space both count as off the hull. Points outside the surface return
// false. The body must be ARGB32, whose alpha is the top byte of each native 32-bit pixel, and
// must have been flushed. The cast truncates, so x = -0.5 still reads column 0.
bool OnHull(cairo_surface_t* body, double x, double y) {
    int ix = static_cast<int>(x), iy = static_cast<int>(y);
    if (ix < 0 || iy < 0 || ix >= cairo_image_surface_get_width(body) || iy >= cairo_image_surface_get_height(body))
        return false;
    const uint8_t* row = cairo_image_surface_get_data(body) + iy * cairo_image_surface_get_stride(body);
    return (reinterpret_cast<const uint32_t*>(row)[ix] >> 24) > 200;
}

// Draws up to 200 random points from the middle 80% of the picture and returns the first one on
// the hull. For a 440 x 360 body that means x in 44..396 and y in 36..324. If every try misses, it
// returns the centre without testing it.
Point SpotOnHull(cairo_surface_t* body, Rng& rng) {
    const double w = cairo_image_surface_get_width(body), h = cairo_image_surface_get_height(body);
    for (int tries = 0; tries < 200; ++tries) {
        Point p{rng.Uniform(0.1 * w, 0.9 * w), rng.Uniform(0.1 * h, 0.9 * h)};
        if (OnHull(body, p.x, p.y)) return p;
    }
    return {w / 2, h / 2};
}

// Marks of damage levels 1..level; a higher level keeps the marks of the lower.
void DamageMarks(cairo_t* cr, cairo_surface_t* body, int level, uint32_t seed) {
    const Rgb ember{1.0, 0.55, 0.15};
    for (int l = 1; l <= level; ++l) {
        // Each level gets its own generator seeded from seed + 101·l, so level l's marks land in
        // the same places whatever the total level. With seed 1, level 1 uses 102 and level 2 uses
        // 203. Adding or removing a draw inside a level moves every later mark of that level.
        Rng rng(seed + l * 101);
        // Seven soft scorches per level, each a radial fade of a dark brown from 0.9 alpha at the
        // centre to 0 at a radius of 10..24.
        for (int i = 0; i < 7; ++i) {
            Point p = SpotOnHull(body, rng);
            double r = rng.Uniform(10, 24);
            cairo_pattern_t* g = cairo_pattern_create_radial(p.x, p.y, 0, p.x, p.y, r);
            AddStop(g, 0, {0.28, 0.15, 0.11}, 0.9);
            AddStop(g, 1, {0.28, 0.15, 0.11}, 0.0);
            cairo_set_source(cr, g);
            cairo_arc(cr, p.x, p.y, r, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        // Glowing cracks: 4, 6 and 8 for levels 1, 2 and 3. Each crack has five segments of 7..14
        // px, each turning up to ±0.8 rad from the last, so it is at most 70 px long.
        for (int i = 0; i < 2 + 2 * l; ++i) {
            Point p = SpotOnHull(body, rng);
            double a = rng.Uniform(0, 2 * M_PI);
            std::vector<Point> pts{p};
            for (int s = 0; s < 5; ++s) {
                a += rng.Uniform(-0.8, 0.8);
                double len = rng.Uniform(7, 14);
                pts.push_back({pts.back().x + std::cos(a) * len, pts.back().y + std::sin(a) * len});
            }
            GlowPath(cr, [&](cairo_t* g) {
                for (const Point& q : pts) cairo_line_to(g, q.x, q.y);
            }, 1.5, ember);
        }
        // Burst plates start at level 2: 3 at level 2 and 5 at level 3. Their radius of 6..10 plus
        // 3·l gives 12..16 px at level 2. Nine corners each jitter between 0.6 and 1.1 of that
        // radius.
        for (int i = 0; l >= 2 && i < 2 * l - 1; ++i) {
            Point p = SpotOnHull(body, rng);
            double r = rng.Uniform(6, 10) + 3 * l;
            cairo_new_path(cr);
            for (int k = 0; k < 9; ++k) {
                double a = k * 2 * M_PI / 9, rr = r * rng.Uniform(0.6, 1.1);
                cairo_line_to(cr, p.x + std::cos(a) * rr, p.y + std::sin(a) * rr);
            }
            cairo_close_path(cr);
            SetColor(cr, {0.4, 0.1, 0.07});
            // Fill with the path preserved so the same jagged outline can be stroked in ember.
            cairo_fill_preserve(cr);
            SetColor(cr, ember);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            Glow(cr, p.x, p.y, r * 0.9, {1.0, 0.35, 0.1}, 0.8);
            // Only level 3 and above adds fires, pointing up the picture (0, -1).
            if (l >= 3) Flame(cr, p.x, p.y, 0, -1, r * 1.4, r * 2.6, {1.0, 0.45, 0.1}, {1.0, 0.9, 0.5});
        }
    }
}

// Renders one hull into a new ARGB32 surface of w x h. The caller owns the surface and must
// destroy it. The flush makes the pixels ready for OnHull to read directly.
cairo_surface_t* PaintHull(HullFn hull, int w, int h, const BossColors& col) {
    cairo_surface_t* body = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* b = cairo_create(body);
    hull(b, w, h, col);
    cairo_destroy(b);
    cairo_surface_flush(body);
    return body;
}

// The painter captures everything by value and repaints the hull on every call, at the picture's
// full size from its top-left corner. Damage 0 gives a clean hull.
Painter Boss(HullFn hull, BossColors col, int damage, uint32_t seed) {
    return [=](cairo_t* cr, const Picture& pic) {
        cairo_surface_t* body = PaintHull(hull, pic.width, pic.height, col);
        cairo_set_source_surface(cr, body, 0, 0);
        cairo_paint(cr);
        if (damage > 0) {
            // The marks go into a group and are then painted through the hull as a mask. Anything
            // that falls outside the silhouette is cut away, and on soft edges the marks fade with
            // the hull's alpha.
            cairo_push_group(cr);
            DamageMarks(cr, body, damage, seed);
            cairo_pop_group_to_source(cr);
            cairo_mask_surface(cr, body, 0, 0);
        }
        cairo_surface_destroy(body);
    };
}

// A boss turned nose up and rising, flames trailing below it from the
// engines at the given points of the hull picture.
Painter Rising(HullFn hull, BossColors col, int hullW, int hullH, std::initializer_list<Point> enginePoints) {
    // The list is copied into a vector because the painter runs after this call has returned; the
    // lambda keeps its own copy.
    std::vector<Point> engines(enginePoints);
    return [=](cairo_t* cr, const Picture& pic) {
        // Fits the hull into 95% of the width and 80% of the height. For a 640 x 480 picture with
        // a 440 x 360 hull: min(1.382, 1.067) = 1.067.
        const double scale = std::min(pic.width * 0.95 / hullW, pic.height * 0.8 / hullH);
        // The centre sits at 45% of the height, leaving room for the flames below.
        const double cx = pic.width / 2.0, cy = pic.height * 0.45;
        auto place = [&](double x, double y) {
            // Maps a point of the hull picture to the screen under the half-turn: both axes are
            // mirrored about the hull's centre. With a 440 x 360 hull, (220, 0) goes to (cx, cy +
            // 180·scale), the bottom edge.
            return Point{cx + (hullW / 2.0 - x) * scale, cy + (hullH / 2.0 - y) * scale};
        };
        // Flames are drawn before the hull, and 4 px higher, so the hull covers their roots.
        for (Point e : engines) {
            Point p = place(e.x, e.y);
            Flame(cr, p.x, p.y - 4, 0, 1, 26 * scale, 70 * scale, {1.0, 0.5, 0.12}, {1.0, 0.92, 0.6});
        }
        cairo_surface_t* body = PaintHull(hull, hullW, hullH, col);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Translate, then rotate, then scale: with the surface drawn at -hullW/2, -hullH/2, the
        // hull turns nose up about its own centre.
        cairo_rotate(cr, M_PI);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, body, -hullW / 2.0, -hullH / 2.0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(body);
    };
}

}  // namespace

// Each boss's damage states share one seed, so each state shows the marks of the one before it
// plus its own.
void AddBossPainters(PainterTable& table) {
    const BossColors crimson{{0.78, 0.2, 0.2}, {0.92, 0.5, 0.3}, {1.0, 0.75, 0.2}};
    const BossColors teal{{0.12, 0.55, 0.55}, {0.55, 0.8, 0.7}, {0.4, 1.0, 0.5}};
    const BossColors violet{{0.45, 0.25, 0.75}, kGoldTrim, {1.0, 0.3, 0.7}};
    table["IMAGE/BOSS/BOSS11.BMP"] = Boss(Battleship, crimson, 0, 1);
    table["IMAGE/BOSS/BOSS11_1.BMP"] = Boss(Battleship, crimson, 1, 1);
    table["IMAGE/BOSS/BOSS11_2.BMP"] = Boss(Battleship, crimson, 2, 1);
    table["IMAGE/BOSS/BOSS11_3.BMP"] = Boss(Battleship, crimson, 3, 1);
    table["IMAGE/BOSS/BOSS31.BMP"] = Boss(Battleship, {{0.25, 0.4, 0.8}, {0.5, 0.7, 0.95}, {0.5, 0.9, 1.0}}, 0, 3);
    table["IMAGE/BOSS/BOSS71.BMP"] = Boss(Carrier, teal, 0, 7);
    table["IMAGE/BOSS/BOSS71_1.BMP"] = Boss(Carrier, teal, 1, 7);
    table["IMAGE/BOSS/BOSS71_2.BMP"] = Boss(Carrier, teal, 2, 7);
    table["IMAGE/BOSS/BOSS71_3.BMP"] = Boss(Carrier, teal, 3, 7);
    table["IMAGE/BOSS/BOSS41.BMP"] = Boss(RingShip, violet, 0, 4);
    table["IMAGE/BOSS/BOSS41_1.BMP"] = Boss(RingShip, violet, 1, 4);
    table["IMAGE/BOSS/BOSS41_2.BMP"] = Boss(RingShip, violet, 2, 4);
    table["IMAGE/BOSS/BOSS41_3.BMP"] = Boss(RingShip, violet, 3, 4);
    table["IMAGE/BOSS/BOSS51.BMP"] = Boss(RingShip, {{0.3, 0.6, 0.3}, kGoldTrim, {0.6, 1.0, 0.4}}, 0, 5);
    // With w = 440, c = 220, so these are the battleship's engine blocks: c±40 = 180/260 at top 8
    // and c±112 = 108/332 at top 74.
    table["IMAGE/BOSS/BOS111.BMP"] = Rising(Battleship, crimson, 440, 360, {{108, 74}, {180, 8}, {260, 8}, {332, 74}});
    // The ring ship's engines sit at c±42 = 178/262 with top 2.
    table["IMAGE/BOSS/BOS511.BMP"] = Rising(RingShip, violet, 440, 380, {{178, 2}, {262, 2}});
}

}  // namespace assets
