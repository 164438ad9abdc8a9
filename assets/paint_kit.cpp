/*
 * Implements the shared cairo drawing toolkit: colour arithmetic, a seeded xorshift generator,
 * path builders, gradient fills, additive glows, flames, fireballs, star fields and two kinds of
 * text. Most helpers build a pattern, set it as the source, fill or stroke, and then release their
 * own pattern reference. Each helper that switches to the ADD operator wraps that change in
 * save/restore, so later drawing is unaffected. Randomised pictures take a seed and draw their
 * random values in a fixed order, so the same seed always gives the same picture. FillHull and
 * FillLinear consume the current path, so callers build it just before the call.
 */
#include "assets/paint_kit.h"

#include <algorithm>
#include <cmath>

namespace assets {

// Linear interpolation with no clamping: t = 0 gives a and t = 1 gives b. For example, Mix(base,
// kWhite, 0.35) on a red of 0.4 gives 0.4 + 0.6 * 0.35 = 0.61.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Brightens or darkens by k and caps each channel at 1.0 from above only. For example, Scale({0.8,
// 0.5, 0.2}, 1.5) gives {1.0, 0.75, 0.3}.
Rgb Scale(Rgb c, double k) {
    return {std::min(1.0, c.r * k), std::min(1.0, c.g * k), std::min(1.0, c.b * k)};
}

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

// One xorshift step (shifts 13, 17, 5) on the 32-bit state. Every draw advances the state, so the
// order of calls fixes which values each caller receives.
uint32_t Rng::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Keeps 1,000,000 evenly spaced steps of Next(), so the result lies in [lo, hi) and never reaches
// hi.
double Rng::Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() % 1000000) / 1000000.0; }

// The modulus is the span size, so Int(0, 3) returns one of 0, 1, 2 or 3.
int Rng::Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

// Runs down the right side at cx + x, then walks the same points in reverse at cx - x. For
// example, cx = 50 with {{0,0},{10,20},{4,40}} visits (50,0), (60,20), (54,40), (46,40), (40,20),
// (50,0) and closes.
void SymmetricPath(cairo_t* cr, double cx, std::initializer_list<Point> half) {
    bool first = true;
    for (const Point& p : half) {
        if (first) {
            cairo_move_to(cr, cx + p.x, p.y);
            first = false;
        } else {
            cairo_line_to(cr, cx + p.x, p.y);
        }
    }
    for (auto it = std::rbegin(half); it != std::rend(half); ++it) cairo_line_to(cr, cx - it->x, it->y);
    cairo_close_path(cr);
}

// Moves to the first point, draws lines through the rest, and closes back to the start.
void PolygonPath(cairo_t* cr, std::initializer_list<Point> points) {
    bool first = true;
    for (const Point& p : points) {
        if (first) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
}

namespace {

// The context keeps its own reference to the source, so destroying the local pattern here leaves
// the gradient usable until the source is replaced.
void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const Stop& s : stops) AddStop(p, s.offset, s.color);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

}  // namespace

void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    SetLinear(cr, x0, y0, x1, y1, stops);
    cairo_fill(cr);
}

// Gradient runs from a 35% whitened tint at (x0,y0), through base at 45%, to half brightness at
// (x1,y1). fill_preserve keeps the path so that the rim is stroked over the fill's edge, and that
// final stroke consumes it.
void FillHull(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double rimWidth) {
    SetLinear(cr, x0, y0, x1, y1, {{0.0, Mix(base, kWhite, 0.35)}, {0.45, base}, {1.0, Scale(base, 0.5)}});
    cairo_fill_preserve(cr);
    SetColor(cr, Mix(base, kWhite, 0.5), 0.9);
    cairo_set_line_width(cr, rimWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// With the ADD operator the glow sums onto what is already drawn, so it only brightens. The alpha
// of the core is strength capped at 1. For example, strength 0.7 gives alpha 0.7 at the centre,
// 0.385 at 35% of the radius, and 0 at the edge.
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb color, double strength) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    AddStop(p, 0.0, Mix(color, kWhite, 0.3), std::min(1.0, strength));
    AddStop(p, 0.35, color, 0.55 * std::min(1.0, strength));
    AddStop(p, 1.0, color, 0.0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// The halo spans the full radius, and the body covers 62% of it. Its focus sits 12% of the radius
// up and left, so for radius 10 the highlight centres on (cx - 1.2, cy - 1.2) inside a 6.2 disc.
void Orb(cairo_t* cr, double cx, double cy, double radius, Rgb color) {
    Glow(cr, cx, cy, radius, color, 0.7);
    FillRadialDisc(cr, {cx - radius * 0.12, cy - radius * 0.12}, cx, cy, radius * 0.62,
                   {{0.0, kWhite}, {0.35, Mix(color, kWhite, 0.55)}, {0.8, color}, {1.0, Scale(color, 0.75)}});
}

// The inner circle has radius 0 at the focus, so stop 0 is a point that can sit off-centre. The
// source stays set after the call.
void FillRadialDisc(cairo_t* cr, Point focus, double cx, double cy, double r, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(focus.x, focus.y, 0, cx, cy, r);
    for (const Stop& s : stops) AddStop(p, s.offset, s.color);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The path is rebuilt for each pass because each stroke consumes it. Passes go from wide and faint
// to thin and white, so for width 2.5 the strokes are 6, 3.5, 1.875 and 0.75 wide.
void GlowPath(cairo_t* cr, const std::function<void(cairo_t*)>& path, double width, Rgb color) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const struct {
        double widthScale;
        double whiteness;
        double alpha;
    } passes[] = {{2.4, 0.0, 0.22}, {1.4, 0.1, 0.5}, {0.75, 0.5, 0.9}, {0.3, 1.0, 1.0}};
    for (const auto& pass : passes) {
        cairo_set_line_width(cr, width * pass.widthScale);
        SetColor(cr, Mix(color, kWhite, pass.whiteness), pass.alpha);
        path(cr);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The lambda captures the endpoints by reference, which holds because GlowPath calls it only
// during this call.
void Beam(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb color) {
    GlowPath(cr, [&](cairo_t* c) {
        cairo_move_to(c, x0, y0);
        cairo_line_to(c, x1, y1);
    }, width, color);
}

namespace {

// Teardrop in local units: base across x in [-1, 1] at y = 0, tip at y = 1.
void TeardropPath(cairo_t* cr) {
    cairo_move_to(cr, -1, 0);
    cairo_curve_to(cr, -1, 0.45, -0.25, 0.8, 0, 1);
    cairo_curve_to(cr, 0.25, 0.8, 1, 0.45, 1, 0);
    // The back curve bulges slightly below y = 0, which rounds off the base.
    cairo_curve_to(cr, 1, -0.3, -1, -0.3, -1, 0);
    cairo_close_path(cr);
}

// The gradient starts at y = -0.2, so the rounded back keeps nearly full baseAlpha while alpha
// falls to 0 at the tip. The mid stop falls at y = 0.4.
void FillTeardrop(cairo_t* cr, Rgb base, Rgb tip, double baseAlpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -0.2, 0, 1);
    AddStop(p, 0.0, base, baseAlpha);
    AddStop(p, 0.5, Mix(base, tip, 0.5), baseAlpha * 0.75);
    AddStop(p, 1.0, tip, 0.0);
    cairo_set_source(cr, p);
    TeardropPath(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

// Rotating by atan2(-dx, dy) turns local +y onto (dx, dy). For example, (0, 1) gives 0, and (1, 0)
// gives -pi/2, which maps (0, 1) to (1, 0).
void Flame(cairo_t* cr, double x, double y, double dx, double dy, double width, double length,
           Rgb outer, Rgb inner) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, std::atan2(-dx, dy));
    // Half the width is used because the teardrop spans x from -1 to 1, so the outer flame is
    // exactly width wide. The inner save/restore returns to the rotated but unscaled frame before
    // the inner flame's own scale.
    cairo_save(cr);
    cairo_scale(cr, width / 2, length);
    FillTeardrop(cr, outer, Scale(outer, 0.6), 0.9);
    cairo_restore(cr);
    // The inner core is half as wide and 55% as long, drawn from a whitened inner colour.
    cairo_scale(cr, width / 4, length * 0.55);
    FillTeardrop(cr, Mix(inner, kWhite, 0.5), inner, 1.0);
    cairo_restore(cr);
}

// Fields in declaration order: flash, hot, mid, cool, smoke.
const FirePalette kFire{{1.0, 1.0, 0.85}, {1.0, 0.85, 0.3}, {1.0, 0.5, 0.12}, {0.75, 0.18, 0.1},
                        {0.45, 0.33, 0.3}};
const FirePalette kPlasma{{0.9, 1.0, 1.0}, {0.5, 0.9, 1.0}, {0.25, 0.5, 1.0}, {0.45, 0.2, 0.85},
                          {0.3, 0.28, 0.5}};
const FirePalette kToxic{{0.95, 1.0, 0.85}, {0.7, 1.0, 0.35}, {0.25, 0.85, 0.35}, {0.1, 0.5, 0.45},
                         {0.28, 0.38, 0.36}};

namespace {

// Three linear ramps: hot to mid below 0.25, mid to cool up to 0.6, then cool to smoke, which is
// reached at 0.9 and held beyond. For example, t = 0.4 gives Mix(mid, cool, 0.15 / 0.35), about
// 0.43.
Rgb FireColor(const FirePalette& pal, double t) {
    if (t < 0.25) return Mix(pal.hot, pal.mid, t / 0.25);
    if (t < 0.6) return Mix(pal.mid, pal.cool, (t - 0.25) / 0.35);
    return Mix(pal.cool, pal.smoke, std::min(1.0, (t - 0.6) / 0.3));
}

// A soft puff with a whitened centre, fading to a transparent, darker edge. It uses whatever
// operator is current.
void Blob(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    AddStop(p, 0.0, Mix(c, kWhite, 0.25), alpha);
    AddStop(p, 0.6, c, alpha * 0.8);
    AddStop(p, 1.0, Scale(c, 0.7), 0.0);
    cairo_set_source(cr, p);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

// Each frame reseeds with the same seed, and the puffs take exactly 40 draws before the sparks. So
// every puff and spark keeps its angle and size factors across frames while only growing and
// cooling; changing the puff count reshuffles the sparks.
void Fireball(cairo_t* cr, double cx, double cy, double r, double t, const FirePalette& pal,
              uint32_t seed) {
    Rng rng(seed);
    // Ease-out growth that reaches 1 once t >= 1/1.3 (about 0.77). For example, t = 0.5 gives 1 -
    // 0.35^2 = 0.8775.
    const double grow = 1.0 - std::pow(1.0 - std::min(1.0, t * 1.3), 2.0);
    // Billowing puffs that drift out and cool from yellow to smoke.
    const int puffs = 10;
    // Full opacity until t = 0.6, then falling 1.4 per unit, down to 0.44 at t = 1.
    const double fade = t < 0.6 ? 1.0 : 1.0 - (t - 0.6) * 1.4;
    for (int i = 0; i < puffs; ++i) {
        double a = rng.Uniform(0, 2 * M_PI);
        double dist = r * (0.12 + 0.5 * grow) * rng.Uniform(0.4, 1.0);
        double pr = r * (0.18 + 0.32 * grow) * rng.Uniform(0.7, 1.15);
        // Jittering each puff's colour time spreads the puffs over neighbouring palette colours.
        // The clamp keeps FireColor within [0, 1].
        double tc = std::clamp(t + rng.Uniform(-0.1, 0.15), 0.0, 1.0);
        Blob(cr, cx + std::cos(a) * dist, cy + std::sin(a) * dist, pr, FireColor(pal, tc), fade);
    }
    // The white flash at the start.
    if (t < 0.45) Glow(cr, cx, cy, r * (0.35 + 1.1 * t), pal.flash, 1.0 - t / 0.45);
    // Hot centre while the fire burns.
    if (t < 0.7) Blob(cr, cx, cy, r * (0.25 + 0.2 * grow), FireColor(pal, t * 0.6), 1.0 - t);
    // Sparks flying out, embers at the end.
    cairo_save(cr);
    // Sparks are summed on so they only brighten the puffs drawn beneath them.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 12; ++i) {
        double a = rng.Uniform(0, 2 * M_PI);
        double d = r * (0.25 + 0.7 * grow) * rng.Uniform(0.6, 1.0);
        // The streak length falls to 0 at t = 1, leaving round-capped dots.
        double len = r * 0.12 * (1.0 - t);
        double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
        SetColor(cr, Mix(pal.hot, kWhite, 0.3), 0.9 * (1.0 - 0.6 * t));
        cairo_set_line_width(cr, std::max(1.0, r * 0.035));
        cairo_move_to(cr, x - std::cos(a) * len, y - std::sin(a) * len);
        // The 0.01 offset keeps the segment from having zero length when len is 0.
        cairo_line_to(cr, x + 0.01, y);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Draws three copies of the shape, offset by one height up, none, and one height down.
void Wrapped(int h, const std::function<void(double dy)>& draw) {
    for (double dy : {-static_cast<double>(h), 0.0, static_cast<double>(h)}) draw(dy);
}

void StarField(cairo_t* cr, int w, int h, int count, uint32_t seed, double brightness, bool wrap) {
    Rng rng(seed);
    const Rgb tints[] = {{1, 1, 1}, {0.75, 0.85, 1.0}, {1.0, 0.95, 0.75}, {1.0, 0.8, 0.85}};
    // All five random values are drawn before any drawing, so wrap changes how often a star is
    // drawn but never which stars appear.
    for (int i = 0; i < count; ++i) {
        double x = rng.Uniform(0, w), y = rng.Uniform(0, h);
        double kind = rng.Uniform(0, 1);
        Rgb c = tints[rng.Int(0, 3)];
        double b = brightness * rng.Uniform(0.45, 1.0);
        auto draw = [&](double dy) {
            // About 80% of stars are single pixels, 16% small glows, and 4% larger glows with a
            // 12-pixel cross.
            if (kind < 0.8) {
                SetColor(cr, Scale(c, b));
                // Flooring snaps the single-pixel star onto whole pixels so it stays one sharp
                // pixel.
                cairo_rectangle(cr, std::floor(x), std::floor(y + dy), 1, 1);
                cairo_fill(cr);
            } else if (kind < 0.96) {
                Glow(cr, x, y + dy, 2.5, Scale(c, b), 1.0);
            } else {
                Glow(cr, x, y + dy, 5.0, Scale(c, b), 1.0);
                cairo_save(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
                SetColor(cr, Scale(c, b), 0.6);
                cairo_set_line_width(cr, 1);
                // The +0.5 offsets centre the 1-pixel lines on pixel centres so the cross stays
                // crisp.
                cairo_move_to(cr, x - 6, y + dy + 0.5);
                cairo_line_to(cr, x + 6, y + dy + 0.5);
                cairo_move_to(cr, x + 0.5, y + dy - 6);
                cairo_line_to(cr, x + 0.5, y + dy + 6);
                cairo_stroke(cr);
                cairo_restore(cr);
            }
        };
        if (wrap) Wrapped(h, draw);
        else draw(0);
    }
}

void Title(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb top, Rgb bottom,
           Rgb edge, double edgeWidth, bool mono, double maxWidth) {
    cairo_save(cr);
    cairo_select_font_face(cr, mono ? "DejaVu Sans Mono" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    // Shrinks the font by the ratio of the space left to the measured width. For example, 400 px
    // of text at size 44 with edge 3 and maxWidth 340 becomes size 44 * 334 / 400, about 36.7.
    if (maxWidth > 0 && ext.width + 2 * edgeWidth > maxWidth) {
        cairo_set_font_size(cr, size * (maxWidth - 2 * edgeWidth) / ext.width);
        cairo_text_extents(cr, text, &ext);
    }
    // Subtracting the bearings centres the ink box rather than the origin; y_bearing is negative
    // for text above the baseline.
    double x = cx - (ext.width / 2 + ext.x_bearing);
    double y = cy - (ext.height / 2 + ext.y_bearing);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Half of the doubled stroke falls inside the glyphs and is covered by the fill, leaving
    // edgeWidth of outline visible.
    cairo_set_line_width(cr, edgeWidth * 2);
    SetColor(cr, edge);
    cairo_stroke_preserve(cr);
    // The gradient spans the text's ink height, and this fill consumes the path that
    // stroke_preserve kept.
    FillLinear(cr, 0, cy - ext.height / 2, 0, cy + ext.height / 2, {{0.0, top}, {1.0, bottom}});
    cairo_restore(cr);
}

namespace {

struct Glyph {
    char c;
    uint8_t rows[7];
};

// 5x7 dot-matrix glyphs, bit 4 is the leftmost dot.
constexpr Glyph kGlyphs[] = {
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},
    {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {31, 2, 4, 2, 1, 17, 14}},
    {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},
    {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
    {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {28, 18, 17, 17, 17, 18, 28}},
    {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
    {'I', {14, 4, 4, 4, 4, 4, 14}},      {'J', {7, 2, 2, 2, 2, 18, 12}},
    {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}},
    {'O', {14, 17, 17, 17, 17, 17, 14}}, {'P', {30, 17, 17, 30, 16, 16, 16}},
    {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
    {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},
    {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}},
    {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
    {'Y', {17, 17, 17, 10, 4, 4, 4}},    {'Z', {31, 1, 2, 4, 8, 16, 31}},
    {'!', {4, 4, 4, 4, 4, 0, 4}},        {'?', {14, 17, 1, 2, 4, 0, 4}},
    {':', {0, 12, 12, 0, 12, 12, 0}},    {'.', {0, 0, 0, 0, 0, 12, 12}},
    {'-', {0, 0, 0, 31, 0, 0, 0}},       {' ', {0, 0, 0, 0, 0, 0, 0}},
};

// Linear search. Characters missing from the table return nullptr.
const Glyph* FindGlyph(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

}  // namespace

// Each character advances 6 dots (5 plus a gap), and the trailing gap is dropped. For example,
// "EN:" at scale 1 is 17 px wide.
double DotTextWidth(const std::string& text, double scale) {
    return text.empty() ? 0 : (6.0 * text.size() - 1) * scale;
}

// Unknown characters are skipped but still take their 6-dot cell, matching DotTextWidth.
void DotText(cairo_t* cr, const std::string& text, double x, double y, double scale, Rgb color) {
    cairo_save(cr);
    // With antialiasing off, each dot stays a hard square.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    SetColor(cr, color);
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph* g = FindGlyph(text[i]);
        if (!g) continue;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (g->rows[row] & (16 >> col))
                    cairo_rectangle(cr, x + (6 * i + col) * scale, y + row * scale, scale, scale);
    }
    // All dots gather into one path and are filled in a single call.
    cairo_fill(cr);
    cairo_restore(cr);
}

// The last two arguments passed to draw are the cell's width and height.
void ForEachCell(cairo_t* cr, const Picture& pic,
                 const std::function<void(cairo_t*, int, double, double)>& draw) {
    for (int row = 0; row < pic.rows(); ++row) {
        for (int col = 0; col < pic.columns(); ++col) {
            cairo_save(cr);
            // Cells are visited row by row with index row * columns + col. Each cell gets its
            // origin moved to its corner and a clip, so drawing cannot spill into neighbouring
            // cells.
            cairo_translate(cr, col * pic.cellWidth, row * pic.cellHeight);
            cairo_rectangle(cr, 0, 0, pic.cellWidth, pic.cellHeight);
            cairo_clip(cr);
            draw(cr, row * pic.columns() + col, pic.cellWidth, pic.cellHeight);
            cairo_restore(cr);
        }
    }
}

}  // namespace assets
