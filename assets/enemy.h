// Hull parts shared by the enemies and the bosses.
#pragma once

#include <cairo.h>

#include <initializer_list>

#include "assets/paint_kit.h"

namespace assets {

// A round gun mount with its barrel along barrelAngle (radians, 0 = right).
void Turret(cairo_t* cr, double x, double y, double r, Rgb color, double barrelAngle);
// A glowing red eye or canopy.
void Eye(cairo_t* cr, double x, double y, double r);
// Thin seams across a hull between x0 and x1 at each y.
void PanelLines(cairo_t* cr, double x0, double x1, std::initializer_list<double> ys, Rgb hull);
// An engine housing whose nozzle faces up at (cx, top).
void EngineBlock(cairo_t* cr, double cx, double top, double w, double h, Rgb hull);

}  // namespace assets
