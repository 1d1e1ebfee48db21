#include "import/import_plot.h"

#include <algorithm>

#include "geometry/airfoil_drawing.h"

namespace qw {

namespace {
constexpr draw::Rgb kRawMark{192, 192, 192};
constexpr draw::Rgb kResampled{255, 0, 0};
constexpr draw::Rgb kRawOutline{0, 0, 0};
}  // namespace

void DrawImportPlot(draw::Canvas& box, PlotViewTable& view, const ImporterState& importer,
                    const CurrentAirfoil& af, ImportSpline mode, bool showSurfacePoints) {
  RegenerationGuard::Scope drawing(view.Regeneration);
  // A zoom box of zero size cannot be shown: the default view takes its place.
  if (view.Get(viewrow::Generators).IsZeroSize()) view.Set(viewrow::Generators, kStandardDefaultView);
  const ViewRect v = view.Get(viewrow::Generators);
  box.Scale(v.left, v.top, v.right, v.bottom);
  box.Cls();
  DrawAirfoilGrid(box, v);
  if (!box.DoEvents() || !importer.HasAirfoil) return;

  const float r = PointMarkRadius(v.left, v.right);
  const PointSet& raw = importer.Raw;
  for (int i = 1; i <= raw.Count; ++i) box.Circle(raw.X[i], raw.Y[i], r, kRawMark);
  if (mode == ImportSpline::RawPoints) {
    for (int i = 2; i <= raw.Count; ++i)
      box.Line(raw.X[i - 1], raw.Y[i - 1], raw.X[i], raw.Y[i], kRawOutline);
    return;
  }
  const int n = std::min(ContourCount(af.GeneratedX), af.GeneratedY.hi());
  if (showSurfacePoints)
    for (int i = 1; i <= n; ++i) box.Circle(af.GeneratedX[i], af.GeneratedY[i], r / 2, kResampled);
  // The outline stays open at the trailing edge, as the points run.
  for (int i = 2; i <= n; ++i)
    box.Line(af.GeneratedX[i - 1], af.GeneratedY[i - 1], af.GeneratedX[i], af.GeneratedY[i], kResampled);
}

}  // namespace qw
