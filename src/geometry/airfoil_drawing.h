#pragma once
// The airfoil drawings, written once against the common drawing interface: the plot of the
// generator and stored-airfoil windows, its zoom hint, and the clipboard's airfoil picture.
#include "common/canvas.h"
#include "geometry/current_airfoil.h"
#include "geometry/plotview.h"
#include "settings/settings.h"

namespace qw {

// Draws grid, surface points, mean line with its marker (when `marked`) and outline of
// GeneratedX/GeneratedY into the box, scaled to view row `row`, with the drawing options of
// AirfoilParams; fineGridHalfRows as FineGridLines takes it. Lets
// pending events through once, after the grid, and stops there when the box went away; a
// regeneration requested meanwhile waits until the drawing is done. A row of zero width or
// height raises error 380 before anything is erased (the generator's failure path puts a
// default rectangle into the row and draws again).
void DrawAirfoilPlot(draw::Canvas& box, PlotViewTable& view, const CurrentAirfoil& airfoil,
                     const SettingsArray& airfoilParams, int row, bool hasMeanLine, float xm,
                     float ym, bool marked = true, int fineGridHalfRows = 6);

// The grid under every airfoil plot: the fine lines across the view v (fineGridHalfRows as
// FineGridLines takes it), the coarse lines over the chord.
void DrawAirfoilGrid(draw::Canvas& box, const ViewRect& v, int fineGridHalfRows = 6);

// Prints "(Using Left mouse button, drag a box to zoom in)" with its upper-left corner at (0, 0.3).
void PrintZoomHint(draw::Canvas& box);

// Clears the box and draws the closed contour ActiveAirfoilX/Y (point count in element 0) with
// a pen penWidth pixels wide, scaled so that one chord unit is as long in y as in x.
void DrawAirfoilPicture(draw::Canvas& box, const CurrentAirfoil& airfoil, int penWidth);

}  // namespace qw
