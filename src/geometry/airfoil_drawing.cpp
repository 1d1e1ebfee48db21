#include "geometry/airfoil_drawing.h"

#include <algorithm>

#include "common/numtext.h"
#include "common/qwerror.h"

namespace qw {

namespace {
constexpr draw::Rgb kFineGrid{240, 240, 240};
constexpr draw::Rgb kCoarseGrid{192, 192, 192};
constexpr draw::Rgb kPointMark{192, 192, 192};
constexpr draw::Rgb kMeanLine{192, 0, 0};
constexpr draw::Rgb kOutline{0, 0, 0};
}  // namespace

void DrawAirfoilPlot(draw::Canvas& box, PlotViewTable& view, const CurrentAirfoil& af,
                     const SettingsArray& ap, int row, bool hasMeanLine, float xm, float ym,
                     bool marked, int fineGridHalfRows) {
  RegenerationGuard::Scope drawing(view.Regeneration);
  const ViewRect v = view.Get(row);
  box.Scale(v.left, v.top, v.right, v.bottom);
  box.Cls();
  DrawAirfoilGrid(box, v, fineGridHalfRows);

  // The plot may be repainted here showing the grid alone. The window may even be closed by
  // an event: then there is nothing left to draw into.
  if (!box.DoEvents()) return;

  const float r = PointMarkRadius(v.left, v.right);
  const int n = std::min(ContourCount(af.GeneratedX), af.GeneratedY.hi());
  if (ap(ap::ShowSurfacePoints).Is(1.0))
    for (int i = 1; i <= n; ++i) box.Circle(af.GeneratedX(i), af.GeneratedY(i), r, kPointMark);
  if (ap(ap::ShowCamberLine).Is(1.0) && hasMeanLine) {
    const int nc = std::min(ContourCount(af.CamberX), af.CamberY.hi());
    for (int i = 2; i <= nc; ++i)
      box.Line(af.CamberX(i - 1), af.CamberY(i - 1), af.CamberX(i), af.CamberY(i), kMeanLine);
    if (marked) {
      box.Line(xm, ym + kCamberMarkerSize, xm, ym - kCamberMarkerSize, kMeanLine);
      box.Circle(xm, ym, kCamberMarkerSize, kMeanLine);
    }
  }
  // The outline stays open at the trailing edge, as the points run.
  for (int i = 2; i <= n; ++i)
    box.Line(af.GeneratedX(i - 1), af.GeneratedY(i - 1), af.GeneratedX(i), af.GeneratedY(i), kOutline);
}

void DrawAirfoilGrid(draw::Canvas& box, const ViewRect& v, int fineGridHalfRows) {
  for (const Segment& s : FineGridLines(v, fineGridHalfRows)) box.Line(s.x1, s.y1, s.x2, s.y2, kFineGrid);
  for (const Segment& s : CoarseGridLines()) box.Line(s.x1, s.y1, s.x2, s.y2, kCoarseGrid);
}

void PrintZoomHint(draw::Canvas& box) { box.Text(kZoomHintX, kZoomHintY, kZoomHint); }

void DrawAirfoilPicture(draw::Canvas& box, const CurrentAirfoil& airfoil, int penWidth) {
  box.Cls();
  box.SetDrawWidth(penWidth);
  box.Scale(-0.05, 0.34375, 1.05, -0.34375);
  const Array<float>& x = airfoil.ActiveAirfoilX;
  const Array<float>& y = airfoil.ActiveAirfoilY;
  // A count beyond the arrays draws the points they hold.
  const int n = CountWithin(x[0], x.hi());
  for (int i = 2; i <= n; ++i) box.Line(x[i - 1], y[i - 1], x[i], y[i]);
  if (n >= 2) box.Line(x[n], y[n], x[1], y[1]);
}

}  // namespace qw
