// What can hurt the ship reads at a glance against everything it flies over, and
// the debris that missile hits throw never looks like a bullet or a rock.
//
// A bullet picture is measured, cell by cell, by three tones: its core (the brightest
// fifth of its shown pixels), its rim (the pixels on the edge of its body, the part
// bright enough to read as the shot) and its outline (the shown pixels just outside
// the body: the dark edge the body sits in, where it has one). A surface it flies over
// (its stage's background tile, its boss's body in each damage state) is measured by
// its dominant colours: the coarse colour bins that hold at least 4% of its shown
// pixels. Against every dominant colour:
//  - some tone has a relative-luminance contrast ratio (as WCAG defines it) of at
//    least 3, the ratio WCAG asks of graphical objects that must be made out: a bright
//    core shows on dark space, a dark outline on a light hull;
//  - the rim either has that contrast too, or differs in hue by at least 60 degrees
//    (a whole hue family on the colour wheel: teal against green is only about 55),
//    or is a strong colour against a grey one, so that the shot's colour never melts
//    into what is behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "assets/asset_table.h"
#include "tests/assets/decoded_picture.h"

namespace {

using assets_test::Decode;
using assets_test::Pixels;

constexpr double kMinContrast = 3.0;
constexpr double kMinHueDegrees = 60.0;
constexpr double kGreySaturation = 0.25;    // below this a colour has no hue to speak of
constexpr double kStrongSaturation = 0.5;   // a rim this saturated stands out from grey
constexpr int kBodyLevel = 96;              // a pixel with a channel this bright reads as the shot

struct Colour {
    double r = 0, g = 0, b = 0;  // 0..255
};

double Linear(double c) {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Colour c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double ContrastRatio(Colour a, Colour b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double Saturation(Colour c) {
    const double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi <= 0 ? 0 : (hi - lo) / hi;
}

double Hue(Colour c) {
    const double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
    if (d <= 0) return 0;
    double h = hi == c.r ? std::fmod((c.g - c.b) / d, 6.0) : hi == c.g ? (c.b - c.r) / d + 2 : (c.r - c.g) / d + 4;
    h *= 60;
    return h < 0 ? h + 360 : h;
}

double HueDistance(Colour a, Colour b) {
    const double d = std::fabs(Hue(a) - Hue(b));
    return std::min(d, 360 - d);
}

Colour At(const Pixels& px, int x, int y) {
    const uint8_t* p = px.At(x, y);
    return {static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])};
}

Colour Mean(const std::vector<Colour>& cs) {
    Colour m;
    for (const Colour& c : cs) {
        m.r += c.r / cs.size();
        m.g += c.g / cs.size();
        m.b += c.b / cs.size();
    }
    return m;
}

const Pixels& Loaded(const std::string& path) {
    static std::map<std::string, Pixels> cache;
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.emplace(path, Decode(*assets::FindPicture(path))).first;
    return it->second;
}

// The mean colours of the bins (4 levels a channel) that hold at least 4% of the
// surface's shown pixels.
const std::vector<Colour>& DominantColours(const std::string& path) {
    static std::map<std::string, std::vector<Colour>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const Pixels& px = Loaded(path);
    std::map<int, std::vector<Colour>> bins;
    size_t shown = 0;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            if (px.Black(x, y)) continue;
            const uint8_t* p = px.At(x, y);
            bins[(p[0] >> 6) << 4 | (p[1] >> 6) << 2 | p[2] >> 6].push_back(At(px, x, y));
            ++shown;
        }
    std::vector<Colour>& out = cache[path];
    for (const auto& [bin, members] : bins)
        if (members.size() * 25 >= shown) out.push_back(Mean(members));
    return out;
}

struct Tones {
    Colour core, rim, outline;
    bool any = false, outlined = false;
};

// The core, rim and outline of one cell of a bullet picture.
Tones BulletTones(const Pixels& px, int x0, int y0, int w, int h) {
    auto inside = [&](int x, int y) { return x >= x0 && y >= y0 && x < x0 + w && y < y0 + h; };
    auto body = [&](int x, int y) {
        if (!inside(x, y)) return false;
        const uint8_t* p = px.At(x, y);
        return std::max({p[0], p[1], p[2]}) >= kBodyLevel;
    };
    auto touchesBody = [&](int x, int y) { return body(x - 1, y) || body(x + 1, y) || body(x, y - 1) || body(x, y + 1); };
    std::vector<Colour> shown, rim, outline;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            if (px.Black(x, y)) continue;
            shown.push_back(At(px, x, y));
            if (!body(x, y)) {
                if (touchesBody(x, y)) outline.push_back(At(px, x, y));
            } else if (!body(x - 1, y) || !body(x + 1, y) || !body(x, y - 1) || !body(x, y + 1)) {
                rim.push_back(At(px, x, y));
            }
        }
    Tones t;
    if (rim.empty()) return t;
    std::sort(shown.begin(), shown.end(), [](Colour a, Colour b) { return Luminance(a) > Luminance(b); });
    shown.resize(std::max<size_t>(1, shown.size() / 5));
    t.core = Mean(shown);
    t.rim = Mean(rim);
    t.outlined = !outline.empty();
    if (t.outlined) t.outline = Mean(outline);
    t.any = true;
    return t;
}

// The highest luminance contrast any of the shot's tones has against a surface colour.
double EdgeContrast(const Tones& t, Colour surface) {
    double best = std::max(ContrastRatio(t.core, surface), ContrastRatio(t.rim, surface));
    if (t.outlined) best = std::max(best, ContrastRatio(t.outline, surface));
    return best;
}

// Whether the rim tells itself apart from a surface colour, and by how much.
bool RimDistinct(Colour rim, Colour surface) {
    if (ContrastRatio(rim, surface) >= kMinContrast) return true;
    if (Saturation(surface) < kGreySaturation) return Saturation(rim) >= kStrongSaturation;
    return Saturation(rim) >= kGreySaturation && HueDistance(rim, surface) >= kMinHueDegrees;
}

// What each stage's shots fly over.
const std::vector<std::string> kStage1 = {"IMAGE/BACK/BBACK1S.BMP", "IMAGE/BOSS/BOSS11.BMP"};
const std::vector<std::string> kStage2 = {"IMAGE/BACK/BBACK2S.BMP", "IMAGE/BOSS/BOSS71.BMP", "IMAGE/BOSS/BOSS71_1.BMP",
                                          "IMAGE/BOSS/BOSS71_2.BMP", "IMAGE/BOSS/BOSS71_3.BMP"};
const std::vector<std::string> kStage3 = {"IMAGE/BACK/BBACK3S.BMP", "IMAGE/BOSS/BOSS41.BMP", "IMAGE/BOSS/BOSS41_1.BMP",
                                          "IMAGE/BOSS/BOSS41_2.BMP", "IMAGE/BOSS/BOSS41_3.BMP"};
// The enemies' shots of stages 1 and 2, also over the station the first stage starts on.
const std::vector<std::string> kEnemyStages = {"IMAGE/BACK/BBACK1S.BMP", "IMAGE/BACK/Kiti01.BMP",
                                               "IMAGE/BACK/BBACK2S.BMP"};

struct Flight {
    const char* bullet;
    std::vector<const std::vector<std::string>*> stages;
};

// Every picture of a shot that can hurt the ship, with the stages whose pools draw it.
const Flight kFlights[] = {
    {"IMAGE/VAL16241.BMP", {&kEnemyStages}},                // enemies' spinning aimed shot
    {"IMAGE/VALL302.BMP", {&kEnemyStages, &kStage2}},       // enemies' aimed shot, stage-2 streams
    {"IMAGE/VALL301.BMP", {&kEnemyStages, &kStage1, &kStage2}},  // enemies' and bosses' streams
    {"IMAGE/VALL3011.BMP", {&kStage3}},                     // the last boss's streams
    {"IMAGE/VAL201.BMP", {&kStage1}},                       // animated stream shot
    {"IMAGE/VALL20.BMP", {&kStage1, &kStage2, &kStage3}},   // plain small shot: volleys, sweeps, fans
    {"IMAGE/VAL20241.BMP", {&kStage1, &kStage2, &kStage3}}, // spinning small shot: fans, spirals, rings
    {"IMAGE/VAL404.BMP", {&kStage1}},                       // arc volley columns
    {"IMAGE/VAL405.BMP", {&kStage1, &kStage2, &kStage3}},   // twin volleys
    {"IMAGE/VAL402.BMP", {&kStage2}},                       // arc volley columns
    {"IMAGE/VAL40L.BMP", {&kStage1}},                       // large fan shots
    {"IMAGE/VAL40L2.BMP", {&kStage2}},
    {"IMAGE/VAL40L1.BMP", {&kStage3}},
    {"IMAGE/VAL12.BMP", {&kStage1, &kStage2}},              // clusters
    {"IMAGE/VAL13.BMP", {&kStage3}},
    {"IMAGE/VAL1.BMP", {&kStage2}},
    {"IMAGE/VALARM11.BMP", {&kStage1}},                     // shot chains
    {"IMAGE/VALARM12.BMP", {&kStage1}},
    {"IMAGE/VALARM70.BMP", {&kStage2}},
    {"IMAGE/VALARM71.BMP", {&kStage2}},
    {"IMAGE/VALARM72.BMP", {&kStage2}},
    {"IMAGE/VALARM73.BMP", {&kStage2}},
    {"IMAGE/VALARM74.BMP", {&kStage2}},
    {"IMAGE/VALARM75.BMP", {&kStage2}},
    {"IMAGE/VAL3015A.BMP", {&kStage2, &kStage3}},           // curl bursts
    {"IMAGE/VAL3016A.BMP", {&kStage2, &kStage3}},
    {"IMAGE/VAL3017A.BMP", {&kStage2, &kStage3}},
    {"IMAGE/VAL3018A.BMP", {&kStage2, &kStage3}},
    {"IMAGE/RAY4.BMP", {&kStage3}},                         // curving shots
    {"IMAGE/RAY5.BMP", {&kStage3}},
    {"IMAGE/RAY6.BMP", {&kStage3}},
};

// The tones of every cell of a picture.
std::vector<Tones> CellTones(const std::string& path) {
    const assets::Picture& pic = *assets::FindPicture(path);
    const Pixels& px = Loaded(path);
    std::vector<Tones> out;
    for (int cell = 0; cell < pic.cells(); ++cell)
        out.push_back(BulletTones(px, cell % pic.columns() * pic.cellWidth, cell / pic.columns() * pic.cellHeight,
                                  pic.cellWidth, pic.cellHeight));
    return out;
}

struct Figure {
    double edgeContrast = 1e9;   // lowest of the best tone contrast ratios against a dominant colour
    double rimContrast = 1e9;    // lowest rim contrast ratio
    double rimHue = 360;         // lowest rim hue distance to a coloured dominant colour
    int failures = 0;
    std::string worst;
};

TEST(Readability, EveryHurtingShotStandsOutFromWhatItFliesOver) {
    double lowestEdge = 1e9, lowestHue = 360;
    for (const Flight& f : kFlights) {
        SCOPED_TRACE(f.bullet);
        ASSERT_GT(Loaded(f.bullet).width, 0);
        const std::vector<Tones> cells = CellTones(f.bullet);
        Figure fig;
        for (int cell = 0; cell < static_cast<int>(cells.size()); ++cell) {
            const Tones& t = cells[cell];
            ASSERT_TRUE(t.any) << "cell " << cell << " has no body";
            for (const auto* stage : f.stages)
                for (const std::string& surface : *stage)
                    for (const Colour& d : DominantColours(surface)) {
                        const double edge = EdgeContrast(t, d), rim = ContrastRatio(t.rim, d);
                        fig.edgeContrast = std::min(fig.edgeContrast, edge);
                        fig.rimContrast = std::min(fig.rimContrast, rim);
                        if (Saturation(d) >= kGreySaturation) fig.rimHue = std::min(fig.rimHue, HueDistance(t.rim, d));
                        const bool ok = edge >= kMinContrast && RimDistinct(t.rim, d);
                        if (!ok && fig.failures++ == 0) {
                            char text[200];
                            std::snprintf(text, sizeof text,
                                          "cell %d over %s colour (%.0f,%.0f,%.0f): edge %.2f, rim (%.0f,%.0f,%.0f) "
                                          "%.2f, hue distance %.0f",
                                          cell, surface.c_str(), d.r, d.g, d.b, edge, t.rim.r, t.rim.g, t.rim.b, rim,
                                          HueDistance(t.rim, d));
                            fig.worst = text;
                        }
                    }
        }
        std::printf("%-22s edge contrast %5.2f  rim contrast %5.2f  rim hue distance %3.0f\n", f.bullet,
                    fig.edgeContrast, fig.rimContrast, fig.rimHue);
        lowestEdge = std::min(lowestEdge, fig.edgeContrast);
        lowestHue = std::min(lowestHue, fig.rimHue);
        EXPECT_EQ(fig.failures, 0) << fig.worst;
    }
    std::printf("lowest edge contrast %.2f, lowest rim hue distance %.0f\n", lowestEdge, lowestHue);
}

// The debris that missile hits throw (the only picture the debris arrays draw).
TEST(Readability, MissileDebrisIsSmallDarkSeeThroughAndUnlikeShotsAndRocks) {
    const assets::Picture& pic = *assets::FindPicture("IMAGE/HAHEN2.BMP");
    const Pixels& px = Loaded(pic.path);
    ASSERT_GE(px.width, pic.cellWidth);
    int shown = 0, left = pic.cellWidth, right = -1, top = pic.cellHeight, bottom = -1;
    std::vector<Colour> colours;
    for (int y = 0; y < pic.cellHeight; ++y)
        for (int x = 0; x < pic.cellWidth; ++x) {
            if (px.Black(x, y)) continue;
            ++shown;
            colours.push_back(At(px, x, y));
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GT(shown, 0);
    const int spanX = right - left + 1, spanY = bottom - top + 1;
    // Smaller than its cell: a quarter of the cell at most, within three quarters of its width and height.
    EXPECT_LE(shown * 4, pic.cellWidth * pic.cellHeight);
    EXPECT_LE(spanX * 4, pic.cellWidth * 3);
    EXPECT_LE(spanY * 4, pic.cellHeight * 3);
    // See-through: at most half of its own extent is drawn, where a round shot fills about three quarters.
    EXPECT_LE(shown * 2, spanX * spanY);

    std::sort(colours.begin(), colours.end(), [](Colour a, Colour b) { return Luminance(a) > Luminance(b); });
    const Colour brightest = colours.front(), mean = Mean(colours);
    EXPECT_GE(Saturation(mean), kGreySaturation) << "a grey piece has no hue of its own";
    for (const Flight& f : kFlights) {
        for (const Tones& t : CellTones(f.bullet)) {
            // Darker than any shot: its brightest pixel at most half as bright as a shot's core,
            // and on average darker than a shot's rim.
            EXPECT_LE(Luminance(brightest) * 2, Luminance(t.core)) << f.bullet;
            EXPECT_LT(Luminance(mean), Luminance(t.rim)) << f.bullet;
            // A hue no shot uses.
            if (Saturation(t.rim) >= kGreySaturation) {
                EXPECT_GE(HueDistance(mean, t.rim), kMinHueDegrees) << f.bullet;
            }
        }
    }

    // The second stage's rocks: the warm grey pixels of its tile (its space and stars are cool).
    const Pixels& tile = Loaded("IMAGE/BACK/BBACK2S.BMP");
    std::vector<Colour> rock;
    for (int y = 0; y < tile.height; ++y)
        for (int x = 0; x < tile.width; ++x) {
            const Colour c = At(tile, x, y);
            if (std::max({c.r, c.g, c.b}) >= 48 && Saturation(c) < 0.35 && c.r > c.b) rock.push_back(c);
        }
    ASSERT_GT(rock.size(), 500u);
    const Colour rocks = Mean(rock);
    EXPECT_GE(HueDistance(mean, rocks), kMinHueDegrees) << "rocks " << rocks.r << "," << rocks.g << "," << rocks.b;
    EXPECT_LT(Luminance(mean), Luminance(rocks));
}

}  // namespace
