// The player's ship, its flame, weapons, muzzle flashes, laser columns and
// hit burst. The ship's colours are cool white and blue; its shots are cyan,
// green and violet, with gold for the level-3 set.
#include <cmath>
#include <string>

#include "assets/paint_kit.h"
#include "assets/ship.h"

namespace assets {

// The three colours follow ShipColors' field order (hull, wing, accent). The accent also sets the
// wing stripe and the cockpit gradient below.
const ShipColors kPlayerColors{{0.76, 0.8, 0.9}, {0.22, 0.42, 0.85}, {0.3, 0.9, 1.0}};

void DrawPlayerShip(cairo_t* cr, double cx, double bank, const ShipColors& colors) {
    // Wings first; banking narrows the wing that dips and darkens it.
    for (int side : {-1, 1}) {
        // Only the wing on the side the ship banks toward narrows, down to 55% at full bank; the
        // other keeps its width. Its brightness moves the opposite way. For bank = 1 the right
        // wing (side 1) gets narrow 0.55 and light 0.75, while the left gets narrow 1.0 and light
        // 1.25.
        double narrow = 1.0 - 0.45 * std::max(0.0, bank * side);
        double light = 1.0 + 0.25 * bank * -side;
        // The x offsets below are measured outward from the centre line; side mirrors them and
        // narrow pulls them in.
        auto wx = [&](double x) { return cx + side * x * narrow; };
        cairo_move_to(cr, wx(5), 27);
        cairo_line_to(cr, wx(27), 47);
        cairo_line_to(cr, wx(28), 56);
        cairo_line_to(cr, wx(21), 59);
        cairo_line_to(cr, wx(6), 56);
        cairo_close_path(cr);
        // The box given here covers both wings at full width, so it stays the same whatever narrow
        // is.
        FillHull(cr, Scale(colors.wing, light), cx - 28, 27, cx + 28, 60);
        Beam(cr, wx(9), 37, wx(23), 50, 1.6, colors.accent);
        // Tail fin and wing-tip light.
        cairo_move_to(cr, wx(4), 49);
        cairo_line_to(cr, wx(11), 58);
        cairo_line_to(cr, wx(11), 65);
        cairo_line_to(cr, wx(4), 62);
        cairo_close_path(cr);
        FillHull(cr, Scale(colors.wing, 0.8 * light), cx - 11, 49, cx + 11, 65, 0.8);
        // The left tip is red and the right tip green, as side decides.
        Glow(cr, wx(27), 52, 3.5, side < 0 ? Rgb{1.0, 0.3, 0.3} : Rgb{0.3, 1.0, 0.4});
    }
    // The fuselage shifts up to 1.5 px toward the bank, so bank = -1 puts it at cx - 1.5.
    const double fx = cx + bank * 1.5;
    // The box passed to FillHull next, fx ± 7 by y 1..66, matches the largest first value and the
    // y range of these pairs.
    SymmetricPath(cr, fx, {{0, 1}, {3, 8}, {6, 22}, {7, 40}, {7, 56}, {5, 64}, {0, 66}});
    FillHull(cr, colors.hull, fx - 7, 1, fx + 7, 66);
    // Air intakes and the cockpit.
    SetColor(cr, Scale(colors.wing, 0.55));
    cairo_rectangle(cr, fx - 6, 34, 2, 10);
    cairo_rectangle(cr, fx + 4, 34, 2, 10);
    cairo_fill(cr);
    // The ellipse is built under a scaled transform and restored before filling. The path keeps
    // its 3.2 by 7.5 shape, spanning y 15.5..30.5, while the gradient below uses plain coordinates
    // over y 16..31.
    cairo_save(cr);
    cairo_translate(cr, fx, 23);
    cairo_scale(cr, 3.2, 7.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillLinear(cr, 0, 16, 0, 31, {{0, Mix(colors.accent, kWhite, 0.6)}, {1, Scale(colors.accent, 0.45)}});
    // Nozzle.
    SetColor(cr, {0.55, 0.35, 0.25});
    cairo_rectangle(cr, fx - 4, 61, 8, 4);
    cairo_fill(cr);
    Glow(cr, fx, 65, 4, {1.0, 0.6, 0.2}, 0.8);
}

namespace {

const Rgb kFlameOuter{1.0, 0.45, 0.1};
const Rgb kFlameInner{1.0, 0.9, 0.45};

// A shot with a bright head: tail from (x, y + len) to the head at
// (x + tilt * len, y), pointing up; a negative len points it down.
void Needle(cairo_t* cr, double x, double y, double len, double tilt, double width, Rgb color) {
    // Using abs(len) makes tilt lean the head the same way whether the needle points up or down.
    // With len = -34 and tilt 0.2, the head sits 6.8 px right of x and the tail lies 34 px above
    // y.
    double hx = x + tilt * std::abs(len);
    Beam(cr, x, y + len, hx, y, width, color);
    Glow(cr, hx, y, width * 2.2, color, 1.0);
}

void ShipSheet(cairo_t* cr, const Picture& pic, const ShipColors& colors) {
    ForEachCell(cr, pic, [&](cairo_t* c, int cell, double w, double) {
        // Cell 3 is level, and each cell away adds a third of full bank: cell 0 gives -1 and cell
        // 6 gives 1.
        DrawPlayerShip(c, w / 2, (cell - 3) / 3.0, colors);
    });
}

void FlameSheet(cairo_t* cr, const Picture& pic) {
    const double lengths[] = {17, 21, 14};
    ForEachCell(cr, pic, [&](cairo_t* c, int cell, double w, double) {
        // Frames cycle through the three lengths. The main flame is 4 longer and the two side jets
        // are 0.55 as long, so cell 1 gives 25 and 11.55.
        double len = lengths[cell % 3];
        Flame(c, w / 2, 58, 0, 1, 10, len + 4, kFlameOuter, kFlameInner);
        Flame(c, w / 2 - 5, 60, -0.15, 1, 5, len * 0.55, kFlameOuter, kFlameInner);
        Flame(c, w / 2 + 5, 60, 0.15, 1, 5, len * 0.55, kFlameOuter, kFlameInner);
    });
}

// Forward shots: a pair of needles for the centre, one leaning needle a side.
Painter ForwardShot(double tilt, Rgb color) {
    return [=](cairo_t* cr, const Picture& pic) {
        double cx = pic.width / 2.0;
        // A tilt of exactly 0 picks the twin needles 12 px apart, which is what the trios and
        // spares pass for centre shots.
        if (tilt == 0) {
            Needle(cr, cx - 6, 10, 30, 0, 3, color);
            Needle(cr, cx + 6, 10, 30, 0, 3, color);
        } else {
            // The tail is offset against the tilt so the shot stays near the middle. With tilt 0.2
            // the tail is at cx - 2.4 and the head at cx + 4.4.
            Needle(cr, cx - tilt * 12, 8, 34, tilt, 3.4, color);
        }
    };
}

// Spread shots: crescent waves opening upwards.
Painter SpreadShot(double lean, Rgb color) {
    return [=](cairo_t* cr, const Picture& pic) {
        // Pictures wider than 100 px get a larger, wider arc. Its centre sits r + 14 down, so with
        // lean 0 its top reaches y = 14.
        double cx = pic.width / 2.0, r = pic.width > 100 ? 46 : 22;
        // Cairo's y axis points down, so -π/2 is straight up and lean turns it sideways.
        double mid = -M_PI / 2 + lean, half = pic.width > 100 ? 0.95 : 0.8;
        GlowPath(cr, [&](cairo_t* c) { cairo_arc(c, cx, r + 14, r, mid - half, mid + half); }, 4, color);
        Glow(cr, cx + std::cos(mid) * r, r + 14 + std::sin(mid) * r, 7, color);
    };
}

// Needles in each cell, leaning by the cell's entry of tilts; down points them down.
Painter NeedleCells(std::initializer_list<double> tilts, bool down, Rgb color) {
    // The tilts are copied because an initializer_list's array does not outlive this call, while
    // the painter does.
    std::vector<double> t(tilts);
    return [=](cairo_t* cr, const Picture& pic) {
        ForEachCell(cr, pic, [&](cairo_t* c, int cell, double w, double h) {
            // Pointing down puts the tail at h - 42 and the head at h - 8.
            if (down) Needle(c, w / 2 - t[cell] * 30, h - 8, -34, t[cell], 3.4, color);
            else Needle(c, w / 2 - t[cell] * 30, 8, 34, t[cell], 3.4, color);
        });
    };
}

// Muzzle flash: a starburst around (cx, cy) with its rays fanned upwards.
Painter MuzzleFlash(double cyShare, double spread, Rgb color) {
    return [=](cairo_t* cr, const Picture& pic) {
        // cyShare places the centre as a fraction of the picture height.
        double cx = pic.width / 2.0, cy = pic.height * cyShare;
        Glow(cr, cx, cy, pic.height * 0.3, color, 1.0);
        for (int i = -2; i <= 2; ++i) {
            // Five rays fan out from straight up, i * spread apart. The middle one is longest
            // (0.55 of the height, against 0.38). With spread 0.35 the outer rays lean 0.7 rad.
            double a = -M_PI / 2 + i * spread;
            double len = pic.height * (i == 0 ? 0.55 : 0.38);
            Beam(cr, cx, cy, cx + std::cos(a) * len, cy + std::sin(a) * len, 2.2, color);
        }
        Glow(cr, cx, cy, pic.height * 0.18, kWhite, 1.0);
    };
}

Painter Missile(double radius, Rgb color) {
    return [=](cairo_t* cr, const Picture& pic) {
        double c = pic.width / 2.0;
        // Both coordinates use width / 2, so the shot is centred only on a square picture.
        Orb(cr, c, c, radius, color);
        Beam(cr, c - radius * 0.9, c, c + radius * 0.9, c, 1.0, color);
        Beam(cr, c, c - radius * 0.9, c, c + radius * 0.9, 1.0, color);
    };
}

void SpiralBall(cairo_t* cr, const Picture& pic) {
    const double c = pic.width / 2.0;
    const Rgb blue{0.35, 0.6, 1.0};
    Glow(cr, c, c, c - 1, blue, 0.8);
    for (int arm = 0; arm < 3; ++arm) {
        GlowPath(cr, [&](cairo_t* g) {
            for (int i = 0; i <= 20; ++i) {
                // The three arms start 120° apart and each turns 3.2 rad, while the radius grows
                // from 6 to c - 4.
                double f = i / 20.0, a = arm * 2 * M_PI / 3 + f * 3.2, r = 6 + f * (c - 10);
                if (i == 0) cairo_move_to(g, c + std::cos(a) * r, c + std::sin(a) * r);
                else cairo_line_to(g, c + std::cos(a) * r, c + std::sin(a) * r);
            }
        }, 3, Mix(blue, kCyan, 0.5));
    }
    Orb(cr, c, c, 18, Mix(blue, kWhite, 0.3));
}

// The drone that hovers above the ship and feeds the laser columns.
Painter LaserPanel(Rgb glow) {
    return [=](cairo_t* cr, const Picture& pic) {
        const double cx = pic.width / 2.0;
        const Rgb steel{0.45, 0.55, 0.75};
        for (int side : {-1, 1}) {
            PolygonPath(cr, {{cx + side * 8, 30}, {cx + side * 18, 10}, {cx + side * 22, 12}, {cx + side * 16, 36}});
            FillHull(cr, steel, cx - 22, 10, cx + 22, 36, 1.0);
            Glow(cr, cx + side * 20, 10, 8, glow, 1.0);
        }
        SymmetricPath(cr, cx, {{0, 20}, {10, 24}, {12, 34}, {8, 44}, {0, 46}});
        FillHull(cr, steel, cx - 12, 20, cx + 12, 46);
        Orb(cr, cx, 33, 8, glow);
    };
}

// Laser column frame k of n: the beam shoots up from its emitter at the bottom
// of each half, holds with a flicker and thins away.
Painter LaserColumn(int k, int n, Rgb color) {
    return [=](cairo_t* cr, const Picture& pic) {
        // f runs from 0 to 1 over the n frames, so n must exceed 1. The column reaches full height
        // by f = 0.18 (frame 3 of 16). For frame 15 of 16, fade is 0.15.
        const double f = static_cast<double>(k) / (n - 1);
        const double grow = std::min(1.0, (f + 0.07) * 4.0);
        const double fade = f < 0.75 ? 1.0 : (1.0 - f) / 0.25 + 0.15;
        ForEachCell(cr, pic, [&](cairo_t* c, int cell, double w, double h) {
            // At full growth the top reaches 4 px below the cell's top.
            const double cx = w / 2, bottom = h - 12, top = bottom - (h - 16) * grow;
            // The width flickers between 4 * fade + 2 and 10 * fade + 2, out of step between
            // frames and cells.
            const double width = (7 + 3 * std::sin(k * 1.7 + cell)) * fade + 2;
            Rgb col = Scale(color, 0.55 + 0.45 * fade);
            Beam(c, cx, bottom, cx, top, width, col);
            Glow(c, cx, bottom, 16 + 6 * fade, col, 1.0);
            // The sparkles are seeded from the frame and cell, so every run draws the same ones.
            Rng rng(900 + k * 7 + cell);
            for (int i = 0; i < 6; ++i) {
                double y = rng.Uniform(top, bottom), x = cx + rng.Uniform(-width, width);
                Glow(c, x, y, rng.Uniform(3, 6), Mix(col, kWhite, 0.5), fade);
            }
        });
    };
}

Painter BurstSheet(const FirePalette& pal) {
    // pal is captured by reference, so the palette must outlive the painter. The calls below pass
    // kPlasma and kFire.
    return [&pal](cairo_t* cr, const Picture& pic) {
        ForEachCell(cr, pic, [&](cairo_t* c, int cell, double w, double h) {
            // Row 0 holds steps 0..7 and row 1 steps 8..14 from its second cell.
            int column = cell % 8, row = cell / 8;
            // For example, cell 10 is row 1, column 2, giving t = 9/14. Row 1, column 7 gives 1.0,
            // and row 1, column 0 repeats 0.5.
            double t = row == 0 ? column / 14.0 : column == 0 ? 0.5 : (7 + column) / 14.0;
            // Each cell gets its own seed, 300 + cell, so every burst frame is reproducible.
            Fireball(c, w / 2, h / 2, w * 0.45, t, pal, 300 + cell);
        });
    };
}

}  // namespace

void AddShipPainters(PainterTable& table) {
    table["IMAGE/MYME1.BMP"] = [](cairo_t* cr, const Picture& pic) { ShipSheet(cr, pic, kPlayerColors); };
    table["IMAGE/MYME1B.BMP"] = [](cairo_t* cr, const Picture& pic) {
        ShipSheet(cr, pic, {{0.85, 0.75, 0.7}, {0.8, 0.25, 0.25}, {1.0, 0.75, 0.3}});
    };
    // Twenty level-bank variants each shift the wing and accent colours by hue = i / 20. Taking i
    // = 5: the wing is about {0.8, 0.425, 0.775} and the accent {0.85, 0.8, 0.55}.
    for (int i = 1; i <= 20; ++i) {
        double hue = i / 20.0;
        ShipColors colors{{0.78, 0.8, 0.85},
                          {0.3 + 0.5 * std::sin(hue * 6.28) * 0.5 + 0.25, 0.35 + 0.3 * hue, 0.9 - 0.5 * hue},
                          {1.0 - 0.6 * hue, 0.8, 0.4 + 0.6 * hue}};
        // colors is captured by value, so each entry keeps its own palette after the loop moves
        // on.
        table["IMAGE/MYME1L" + std::to_string(i) + ".BMP"] = [colors](cairo_t* cr, const Picture& pic) {
            DrawPlayerShip(cr, pic.width / 2.0, 0, colors);
        };
    }
    table["IMAGE/MYME1F1.BMP"] = FlameSheet;

    // Each weapon's centre, left and right shots, in the level 1-2 and level 3 colours.
    const struct {
        // Both ForwardShot and SpreadShot fit this pointer. For ForwardShot the lean arrives as
        // its tilt.
        Painter (*shot)(double lean, Rgb color);
        double lean;
        const char* names[3];
        Rgb color;
    } trios[] = {{ForwardShot, 0.2, {"SFLH6", "SFLH7", "SFLH8"}, kCyan},
                 {ForwardShot, 0.2, {"SFLH11", "SFLH22", "SFLH33"}, kGold},
                 {SpreadShot, 0.35, {"FLW1_3", "FLW2_1", "FLW3_2"}, kGreen},
                 {SpreadShot, 0.35, {"FLW11", "FLW22", "FLW33"}, kMagenta}};
    for (const auto& trio : trios)
        for (int i = 0; i < 3; ++i)
            table[std::string("IMAGE/") + trio.names[i] + ".BMP"] = trio.shot(trio.lean * (i == 0 ? 0 : i == 1 ? -1 : 1), trio.color);
    // SFLH1 to SFLH5 are centre twin shots in these colours, in order.
    const Rgb spares[] = {kGreen, kMagenta, kViolet, kGold, kCyan};
    for (int i = 1; i <= 5; ++i)
        table["IMAGE/SFLH" + std::to_string(i) + ".BMP"] = ForwardShot(0, spares[i - 1]);

    // Front-rear weapon: forward needles, and rear needles leaning as their
    // groups drift (far left, left, centre, right, far right).
    table["IMAGE/SFLHV1.BMP"] = NeedleCells({-0.15, 0.15, 0}, false, kViolet);
    // The tilt list sets the cell count read by index, five cells here and three above.
    table["IMAGE/SFLHV2.BMP"] = NeedleCells({-0.2, -0.1, 0, 0.1, 0.2}, true, kViolet);

    // A lower cyShare raises the burst, and a wider spread opens its rays further.
    table["IMAGE/FLHST12.BMP"] = MuzzleFlash(0.42, 0.35, kCyan);
    table["IMAGE/FLHST11.BMP"] = MuzzleFlash(0.42, 0.35, kGold);
    table["IMAGE/FLHST2.BMP"] = MuzzleFlash(0.5, 0.5, kGreen);
    table["IMAGE/FLHST22.BMP"] = MuzzleFlash(0.55, 0.7, kGreen);
    table["IMAGE/FLHST3.BMP"] = MuzzleFlash(0.5, 0.5, kGold);
    table["IMAGE/FLHST33.BMP"] = MuzzleFlash(0.55, 0.7, kGold);

    table["IMAGE/RAY1.BMP"] = Missile(10, {1.0, 0.6, 0.2});
    table["IMAGE/RAY2.BMP"] = Missile(7.5, {1.0, 0.75, 0.25});
    table["IMAGE/RAY11.BMP"] = Missile(10, kGreen);
    table["IMAGE/RAY22.BMP"] = Missile(7.5, kGreen);
    table["IMAGE/RAY3.BMP"] = Missile(10, kViolet);
    table["IMAGE/HOMINGL1.BMP"] = Missile(10, kMagenta);
    table["IMAGE/FBOM1.BMP"] = SpiralBall;
    table["IMAGE/OPMY1.BMP"] = [](cairo_t* cr, const Picture& pic) {
        Orb(cr, pic.width / 2.0, pic.height / 2.0, 20, kCyan);
    };
    table["IMAGE/FRAY1.BMP"] = ForwardShot(0, kViolet);

    table["IMAGE/RPANEL3R.BMP"] = LaserPanel(kViolet);
    table["IMAGE/RPANEL2R.BMP"] = LaserPanel(kGreen);
    // These are frames MYRCL51 to MYRCL66, built once with a blue-violet colour (suffix G) and
    // once in green.
    for (int k = 0; k < 16; ++k) {
        std::string n = std::to_string(51 + k);
        table["IMAGE/MYRCL" + n + "G.BMP"] = LaserColumn(k, 16, {0.55, 0.45, 1.0});
        table["IMAGE/MYRCL" + n + ".BMP"] = LaserColumn(k, 16, kGreen);
    }
    // The gold set has 21 frames, MYRCL51TH to MYRCL71TH, so its rise and fade span more frames
    // than the 16-frame sets.
    for (int k = 0; k < 21; ++k)
        table["IMAGE/MYRCL" + std::to_string(51 + k) + "TH.BMP"] = LaserColumn(k, 21, kGold);

    table["IMAGE/GFBAK1.BMP"] = BurstSheet(kPlasma);
    table["IMAGE/FBAK1.BMP"] = BurstSheet(kFire);
}

}  // namespace assets
