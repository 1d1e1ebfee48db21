/*
 * Draws the meanline tool's plot of the current airfoil and fills its spreadsheet table. The plot
 * scales the canvas to the tool's row of the view table, then draws the grid, the contour points,
 * the contour and the camber line. The sheet writes upper, lower and camber stations in six
 * columns. Each loop caps its count at a second array's upper bound.
 */
#include "tools/meanline_view.h"

#include <algorithm>
#include <cmath>

#include "geometry/airfoil_drawing.h"

namespace qw {

namespace {
constexpr draw::Rgb kAirfoil = draw::color::kRed;
}  // namespace

bool DrawMeanlinePlot(draw::Canvas& box, PlotViewTable& view, const CurrentAirfoil& a,
                      const SettingsArray& ap) {
  const ViewRect v = view.Get(viewrow::Meanline);
  if (v.IsZeroSize()) return false;
  RegenerationGuard::Scope drawing(view.Regeneration);
  box.Scale(v.left, v.top, v.right, v.bottom);
  box.Cls();
  DrawAirfoilGrid(box, v);
  if (!box.DoEvents()) return true;

  // The contour count is capped at GeneratedY's upper bound, so both arrays are read only within
  // range: a count of 200 with Y dimensioned to 150 draws 150 points.
  const int n = std::min(ContourCount(a.GeneratedX), a.GeneratedY.hi());
  if (ap(ap::ShowSurfacePoints).Is(1.0)) {
    // fabs keeps the radius positive on a reversed axis; a view from -0.1 to 1.1 gives 1.2/500 =
    // 0.0024.
    const double r = std::fabs(static_cast<double>(v.right) - v.left) / 500.0;
    for (int i = 1; i <= n; ++i) box.Circle(a.GeneratedX(i), a.GeneratedY(i), r, kAirfoil);
  }
  for (int i = 2; i <= n; ++i)
    box.Line(a.GeneratedX(i - 1), a.GeneratedY(i - 1), a.GeneratedX(i), a.GeneratedY(i), kAirfoil);
  const int le = std::min(ContourCount(a.CamberX), a.CamberY.hi());
  for (int i = 2; i <= le; ++i)
    box.Line(a.CamberX(i - 1), a.CamberY(i - 1), a.CamberX(i), a.CamberY(i), kAirfoil);
  return true;
}

void ExcelMeanlineSheet(Workbook& book, const std::string& modName, const CurrentAirfoil& a) {
  Worksheet& sh = book.Sheet(1);
  sh.SetText(1, 1, modName);
  sh.SetName("Airfoil_&_Meanline");
  const char* heads[6] = {"X_Upper", "Y_Upper", "X_Lower", "Y_Lower", "Camber_X", "Camber_Y"};
  for (int c = 0; c < 6; ++c) sh.SetText(3, c + 1, heads[c]);
  sh.SetNumberFormat(3, 1, 5000, 6, "#0.00000");
  const Array<float>* cols[6] = {&a.UpperX, &a.UpperY, &a.LowerX, &a.LowerY, &a.CamberX, &a.CamberY};
  const int n = std::min(ContourCount(a.UpperX), a.CamberY.hi());
  for (int i = 1; i <= n; ++i)
    for (int c = 0; c < 6; ++c) sh.SetNumber(i + 3, c + 1, (*cols[c])(i));
}

}  // namespace qw
