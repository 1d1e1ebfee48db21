#pragma once
// The meanline tool's plot and its spreadsheet table, free of the window: the resampled (and
// perhaps modified) current airfoil with its points and its camber line over the two-level
// grid, in the tool's own row of the plot-view table.
#include <string>

#include "common/canvas.h"
#include "geometry/current_airfoil.h"
#include "geometry/plotview.h"
#include "platform/spreadsheet.h"
#include "settings/settings.h"

namespace qw {

// Draws the plot in view row 5: grid, events let through once, then (when ShowSurfacePoints is
// 1) a red circle of a 500th of the view's width at every contour point, the open contour
// GeneratedX/Y and the camber line CamberX/Y (points 1..CamberX(0), the engine's stations) in
// red. A row of zero width or height draws nothing and returns false: the window then puts the
// default view back and runs the engine again. A box that went away meanwhile ends the drawing.
bool DrawMeanlinePlot(draw::Canvas& box, PlotViewTable& view, const CurrentAirfoil& airfoil,
                      const SettingsArray& airfoilParams);

// The sheet "Airfoil_&_Meanline" of a new workbook: A1 the modified name, the six headers in
// row 3, then one row per station i = 1..UpperX(0) from the leading edge: UpperX/Y, LowerX/Y,
// CamberX/Y; "#0.00000" on A3:F5000.
void ExcelMeanlineSheet(Workbook& book, const std::string& modName, const CurrentAirfoil& airfoil);

}  // namespace qw
