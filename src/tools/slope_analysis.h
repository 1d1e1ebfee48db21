#pragma once
// The slope analysis of the current airfoil: finite-difference first and second derivatives of
// each surface from its own points, their plot (the derivative times x against x, upper surface
// red, lower blue) and the two spreadsheet sheets.
#include <string>

#include "common/array.h"
#include "common/canvas.h"
#include "common/outcome.h"
#include "geometry/current_airfoil.h"
#include "geometry/plotview.h"
#include "platform/spreadsheet.h"

namespace qw {

enum class SlopeDerivative { First = 0, Second = 1 };

// One surface, points 1..Count from the leading edge to the trailing edge, single precision:
// S(i) = (y(i) - y(i-1)) / (x(i) - x(i-1)) for i >= 2, the slope of the segment ending at i;
// T(i) = 2 (S(i) - S(i-1)) / (x(i) - x(i-2)) for i >= 3, exact for a parabola (y = x^2 gives 2).
// Entries where no difference is formed hold 0. A zero x interval gives an infinite or
// undefined value, which the plot and the sheet report.
struct SurfaceSlopes {
  int Count = 0;
  Array<float> X, Y, S, T;  // 0..Count
};

struct SlopeTable {
  SurfaceSlopes Upper, Lower;
};

// Every point of a surface: the count is element 0 of x, held inside the arrays' bounds.
SurfaceSlopes ComputeSurfaceSlopes(const Array<float>& x, const Array<float>& y);
SlopeTable ComputeSlopeTable(const CurrentAirfoil& airfoil);

// The ordinate labels beside the plot, saying what the curves show.
inline constexpr const char* kSlopeLabelFirst = "(X/C)\u00B7dY/dX";
inline constexpr const char* kSlopeLabelSecond = "(X/C)\u00B7d\u00B2Y/dX\u00B2";
inline constexpr const char* kSlopeLabelX = "(X/C)";

inline constexpr const char* kSlopeDivisionMessage =
    "A division by zero has occured.  This may mean your coordinates have a hard-to-detect double "
    "coordinate that shares the same X-value.  Please examine your list of coordinates carefully "
    "to eliminate any double X values.";

// Draws one analysis into the box in the view: clears it first when `clear`, grid, axes, then
// for i = 2, 3, ... the upper and the lower segment ending at point i of x * D (D = S or T),
// each with a tiny circle at its end. Lets pending events through once, after the grid
// (stops there, cancelled, when the box went away). A plotted value that is no finite number
// stops the drawing there with the division-by-zero message (error 11).
Outcome DrawSlopeAnalysis(draw::Canvas& box, const ViewRect& view, const SlopeTable& table,
                          SlopeDerivative which, bool clear);

// The readout of the mouse position in the plot: "25.000%" for the construction parameters'
// boxes and "X/C= 0.25, Y/C= 0.01" for the tooltip.
std::string SlopeReadoutText(float v);
std::string SlopeReadoutToolTip(float x, float y);

// Fills a new workbook (one sheet) with "Upper_Surface" and "Lower_Surface": headers in row 1,
// "#0.00000" on A2:D5000, row i + 1 = x, y, S, T of point i. Point 1 has "INF" for both
// derivatives; the second difference at point 2 is not formed (empty cell); an infinite value
// is the text "INF", an undefined one an empty cell.
void ExcelSlopeSheets(Workbook& book, const SlopeTable& table);

}  // namespace qw
