#pragma once
// The importer's plot: grid, the raw points as grey rings, the resampled points as red marks,
// and the outline (black through the raw points in the raw mode, red through the resampled
// contour in the spline modes). Written once against the common drawing interface.
#include "common/canvas.h"
#include "geometry/current_airfoil.h"
#include "geometry/plotview.h"
#include "import/import_pipeline.h"

namespace qw {

// Draws into the box in the shared view (row 4). A view of zero width or height is replaced by
// the default rectangle first. Before any import has succeeded only the grid is drawn. Lets
// pending events through once, after the grid, and stops when the box went away.
void DrawImportPlot(draw::Canvas& box, PlotViewTable& view, const ImporterState& importer,
                    const CurrentAirfoil& airfoil, ImportSpline mode, bool showSurfacePoints);

}  // namespace qw
