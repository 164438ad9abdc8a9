// Makes the game's pictures, sounds and tunes:
//   make_assets --out DIR                 writes every file under DIR
//   make_assets --contact-sheet FILE.png  one sheet of every picture with its name
//   --only TEXT                           limits the sheet to names containing TEXT
//   --zoom N                              shows the sheet's pictures N times larger
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/asset_table.h"
#include "assets/audio.h"
#include "assets/file_writers.h"
#include "assets/paint_kit.h"

namespace assets {
namespace {

// Command-line settings. An empty outDir means no files are written, and an empty sheet means no
// contact sheet is made.
struct Options {
    std::string outDir;
    std::string sheet;
    std::string only;
    double zoom = 1;
};

// Paints one picture onto a transparent ARGB32 surface of the table's size, then flattens it the
// way the game will load it.
RgbImage Paint(const Picture& pic, const Painter& painter) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.width, pic.height);
    cairo_t* cr = cairo_create(surface);
    painter(cr, pic);
    // A cairo error stays recorded on the context, so this one check after the painter catches a
    // failure in any of its drawing calls.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string(pic.path) + ": " + cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    RgbImage image = FlattenOnBlack(surface);
    cairo_surface_destroy(surface);
    return image;
}

// The picture as the game shows it: black is see-through.
cairo_surface_t* KeyedSurface(const RgbImage& image) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    // The surface is flushed before its pixel memory is written directly. mark_dirty afterwards
    // tells cairo the memory has changed.
    cairo_surface_flush(s);
    uint8_t* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* px = &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3];
            // Only an exact black pixel becomes fully transparent, mirroring the key that
            // FlattenOnBlack prepares.
            bool key = px[0] == 0 && px[1] == 0 && px[2] == 0;
            row[x] = key ? 0u : (0xff000000u | px[0] << 16 | px[1] << 8 | px[2]);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

// Lays the pictures out left to right, wrapping to a new row when one would pass the sheet's
// width. Then it paints each picture with a frame and a label.
void WriteContactSheet(const std::string& file, const std::vector<std::pair<const Picture*, RgbImage>>& items,
                       double zoom) {
    constexpr double kSheetWidth = 2400, kGap = 16, kLabel = 18;
    // Upper limit for a picture's size on the sheet, which grows with the zoom.
    const double kMaxW = 820 * std::max(1.0, zoom), kMaxH = 480 * std::max(1.0, zoom);
    struct Place {
        double x, y, scale;
    };
    std::vector<Place> places;
    double x = kGap, y = kGap, rowHeight = 0, usedWidth = 0;
    for (const auto& [pic, image] : items) {
        // A picture is drawn at the zoom unless that would exceed the limit. For example, a
        // 360x480 picture at zoom 1 gets min(1, 2.28, 1) = 1; at zoom 4 the limits become
        // 3280x1920 and the scale stays 4.
        double scale = std::min({zoom, kMaxW / image.width, kMaxH / image.height});
        // Each cell is at least 110 wide so short pictures still leave room for their label. An
        // 18-pixel band below each picture holds the label.
        double w = std::max(image.width * scale, 110.0), h = image.height * scale + kLabel;
        if (x + w > kSheetWidth - kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.push_back({x, y, scale});
        x += w + kGap;
        usedWidth = std::max(usedWidth, x);
        rowHeight = std::max(rowHeight, h);
    }
    // The row's full height is added to y here because y points to the top of the last row.
    const int height = static_cast<int>(y + rowHeight + kGap);
    // usedWidth already includes one trailing gap, because x was advanced past it.
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(usedWidth), height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.14, 0.15, 0.22);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& [pic, image] = items[i];
        const Place& p = places[i];
        cairo_surface_t* keyed = KeyedSurface(image);
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_set_source_rgb(cr, 0.3, 0.32, 0.42);
        cairo_set_line_width(cr, 1);
        // The half-pixel offset centres the 1-pixel frame on pixel boundaries, just outside the
        // picture.
        cairo_rectangle(cr, -0.5, -0.5, image.width * p.scale + 1, image.height * p.scale + 1);
        cairo_stroke(cr);
        cairo_scale(cr, p.scale, p.scale);
        cairo_set_source_surface(cr, keyed, 0, 0);
        // Smooth filtering when shrinking; nearest-pixel filtering when enlarging, so each game
        // pixel stays a crisp block.
        cairo_pattern_set_filter(cairo_get_source(cr), p.scale < 1 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(keyed);
        std::string label = pic->path;
        // Appended, not " " + string: GCC 12 warns falsely (-Wrestrict) on that form at -O3.
        label.append(" ").append(std::to_string(image.width)).append("x").append(std::to_string(image.height));
        cairo_set_source_rgb(cr, 0.85, 0.88, 0.95);
        // The label's baseline lies 13 pixels below the picture, inside the label band.
        cairo_move_to(cr, p.x, p.y + image.height * p.scale + 13);
        cairo_show_text(cr, label.c_str());
    }
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(sheet, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
    cairo_surface_destroy(sheet);
}

// Every table entry must have a painter, even when nothing is written. A missing one stops the run
// with status 1, after any earlier bitmaps have already been written.
int Run(const Options& opt) {
    PainterTable painters;
    AddShipPainters(painters);
    AddEnemyPainters(painters);
    AddBossPainters(painters);
    AddBulletPainters(painters);
    AddScreenPainters(painters);

    std::vector<std::pair<const Picture*, RgbImage>> sheetItems;
    for (const Picture& pic : Pictures()) {
        auto it = painters.find(pic.path);
        if (it == painters.end()) {
            std::fprintf(stderr, "make_assets: no painter for %s\n", pic.path);
            return 1;
        }
        // With no --only, the empty text matches every path, so the sheet shows all pictures.
        bool onSheet = !opt.sheet.empty() && std::strstr(pic.path, opt.only.c_str());
        // A picture is painted only when it will be written or shown on the sheet.
        if (opt.outDir.empty() && !onSheet) continue;
        RgbImage image = Paint(pic, it->second);
        if (!opt.outDir.empty()) WriteBmp(std::filesystem::path(opt.outDir) / pic.path, image);
        if (onSheet) sheetItems.emplace_back(&pic, std::move(image));
    }
    // Sounds and tunes are written only with --out, after all the bitmaps.
    if (!opt.outDir.empty()) {
        WriteSounds(opt.outDir);
        WriteTunes(opt.outDir);
    }
    if (!opt.sheet.empty()) WriteContactSheet(opt.sheet, sheetItems, opt.zoom);
    return 0;
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
    assets::Options opt;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Each option takes the next argument. An option given last, or an unknown argument, falls
        // through to the usage message with status 2.
        if (i + 1 < argc && arg == "--out") opt.outDir = argv[++i];
        else if (i + 1 < argc && arg == "--contact-sheet") opt.sheet = argv[++i];
        else if (i + 1 < argc && arg == "--only") opt.only = argv[++i];
        else if (i + 1 < argc && arg == "--zoom") opt.zoom = std::max(1.0, std::atof(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--out DIR] [--contact-sheet FILE.png [--only TEXT] [--zoom N]]\n", argv[0]);
            return 2;
        }
    }
    try {
        // With neither --out nor --contact-sheet, Run still checks that every picture has a
        // painter, then writes nothing and returns 0.
        int status = assets::Run(opt);
        // Hand back the font and cache memory so leak checkers see none.
        cairo_debug_reset_static_data();
        FcFini();
        return status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_assets: %s\n", e.what());
        return 1;
    }
}
