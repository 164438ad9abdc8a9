// The player's ship, shared by its sprite sheet and the screens that show it.
#pragma once

#include <cairo.h>

#include "assets/paint_kit.h"

namespace assets {

struct ShipColors {
    Rgb hull, wing, accent;
};
extern const ShipColors kPlayerColors;

// The ship in a 60x70 box whose top edge is y = 0, centred on cx; bank runs
// from -1 (rolled left) to 1 (rolled right).
void DrawPlayerShip(cairo_t* cr, double cx, double bank, const ShipColors& colors);

}  // namespace assets
