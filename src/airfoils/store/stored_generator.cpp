/*
 * Makes a stored slot the current airfoil, plots it, and writes the active contour back into a
 * store file. GenerateStoredAirfoil copies the slot into local arrays and measures its height. It
 * may scale the points to a forced thickness, then either resamples them by R-spline or keeps them
 * and takes the least x as the leading edge. It checks the contour with UnsoundContour and only
 * then writes RawX/Y, GeneratedX/Y, ActiveAirfoilX/Y, the two surfaces and the settings slots.
 * Every failure returns before the first of these writes. DrawStoredAirfoil reads what a
 * generation published, and StoreCurrentAirfoil writes ActiveAirfoilX/Y.
 */
#include "airfoils/store/stored_generator.h"

#include <algorithm>
#include <limits>

#include "airfoils/store/store_files.h"
#include "common/numtext.h"
#include "common/qwerror.h"
#include "common/text_files.h"
#include "geometry/airfoil_drawing.h"
#include "geometry/contour.h"
#include "geometry/resample.h"

namespace qw {

namespace {
constexpr const char* kRoutine = "GenerateStoredAirfoil";
constexpr draw::Rgb kRawMark{192, 192, 192};
constexpr draw::Rgb kResampled{255, 0, 0};
constexpr draw::Rgb kOutline{0, 0, 0};

// Element 0 of each 1-based contour array holds its point count as a float; points start at
// element 1.
void SetCount(Array<float>& a, int n) { a[0] = static_cast<float>(n); }
}  // namespace

StoredGeneration GenerateStoredAirfoil(const StoredAirfoils& st, const StoredOptions& o,
                                       CurrentAirfoil& airfoil, SettingsArray& ap) {
  StoredGeneration g;
  // Both the slot and its count are clamped, so any option index reads one of slots 0..4 and no
  // loop runs past the 1005-point arrays.
  const int s = std::clamp(o.slot, 0, kStoredSlots - 1);
  const int n = std::clamp(st.MyAirfoilCounts[s], 0, kMaxStoredPoints);
  g.countText = num::General(static_cast<long long>(n));
  g.description = st.MyAirfoilNames[s];
  // Fewer than three points cannot make a contour. The return comes before any write, so the
  // previous airfoil stays whole.
  if (n < 3) {
    g.outcome = Outcome::Failure("Stored airfoil " + std::to_string(s + 1) +
                                     " holds no airfoil (" + g.countText +
                                     " points). The previous airfoil is kept.",
                                 0, kRoutine);
    return g;
  }
  Array<float> rx(0, kMaxRawPoints), ry(0, kMaxRawPoints);
  // Thickness is the raw points' height, highest y minus lowest y. For the default slot that is
  // 0.07854 - (-0.0422) = 0.12074, shown as "12.074%".
  float ymax = -100.0f, ymin = 100.0f;
  for (int i = 1; i <= n; ++i) {
    rx[i] = st.MyAirfoilX(s, i);
    ry[i] = st.MyAirfoilY(s, i);
    ymax = std::max(ymax, ry[i]);
    ymin = std::min(ymin, ry[i]);
  }
  const float t = ymax - ymin;
  g.thicknessText = num::Format(100.0 * t, "####0.000") + "%";
  // Scales every y by forcedThickness / (100 t); with t = 0.12074 and 12 percent the factor is
  // about 0.9939. A flat contour (t = 0) or a non-positive target skips the forcing, and
  // ThicknessPercent still gets the unforced height.
  if (o.forceThickness && t != 0.0f && o.forcedThickness > 0.0)
    for (int i = 1; i <= n; ++i) ry[i] = static_cast<float>(o.forcedThickness * ry[i] / (100.0 * t));

  Array<float> gx(0, kMaxAirfoilPoints), gy(0, kMaxAirfoilPoints);
  int N = n, H = 0, L = 0;
  try {
    if (o.spline) {
      N = SplinePointCount(o.pointCount);
      const ResampleStatus r = ResampleRSpline(n, rx, ry, N, o.pointDistribution, gx, gy);
      if (!r.ok()) {
        g.outcome = r.outcome;
        g.outcome.message = "Stored airfoil " + std::to_string(s + 1) + " could not be resampled (" +
                            r.outcome.description + "). The previous airfoil is kept.";
        return g;
      }
      // The spline's own point count replaces the one asked for. Its leading edge is taken as the
      // middle point: N = 71 gives H = L = 36, and point 36 starts both surfaces.
      N = r.nop;
      H = L = (N + 1) / 2;
    } else {
      // From the first point, not from x = 10000: a contour lying wholly beyond that would
      // find no leading edge and publish a lower surface of n + 1 points, its count read as one.
      float least = std::numeric_limits<float>::infinity();
      for (int i = 1; i <= n; ++i) {
        gx[i] = rx[i];
        gy[i] = ry[i];
        // With <=, the last of several equal least x values becomes the leading edge. For the
        // default slot x = 0 is point 11, so H = 11.
        if (rx[i] <= least) {  // a tie goes to the later point
          least = rx[i];
          H = i;
        }
      }
      // The leading-edge point belongs to both surfaces: 21 points with H = 11 give L = 21 - 11 +
      // 1 = 11.
      L = n - H + 1;
    }
  } catch (const QwError& e) {
    g.outcome = Outcome::FromError(e, kRoutine);
    g.outcome.message = "Stored airfoil " + std::to_string(s + 1) + " could not be used (" +
                        ErrorText(e) + "). The previous airfoil is kept.";
    return g;
  }

  // UnsoundContour reads the count from element 0, so it is set before the check.
  gx[0] = static_cast<float>(N);
  if (const std::string why = UnsoundContour(gx, gy); !why.empty()) {
    g.outcome = Outcome::Failure("Stored airfoil " + std::to_string(s + 1) + " could not be used (" + why +
                                     "). The previous airfoil is kept.",
                                 0, kRoutine);
    return g;
  }

  // Publish.
  for (int i = 1; i <= n; ++i) {
    airfoil.RawX[i] = rx[i];
    airfoil.RawY[i] = ry[i];
  }
  airfoil.RawX[0] = airfoil.RawY[0] = static_cast<float>(o.spline ? N : n);
  for (int i = 1; i <= N; ++i) {
    airfoil.GeneratedX[i] = airfoil.ActiveAirfoilX[i] = gx[i];
    airfoil.GeneratedY[i] = airfoil.ActiveAirfoilY[i] = gy[i];
  }
  for (auto* a : {&airfoil.GeneratedX, &airfoil.GeneratedY, &airfoil.ActiveAirfoilX, &airfoil.ActiveAirfoilY})
    SetCount(*a, N);
  // Upper from the leading edge back to point 1, lower on to point N.
  for (int i = 1; i <= H; ++i) {
    // The upper surface is read backwards from the leading edge to point 1, so both surfaces start
    // at the leading edge.
    airfoil.UpperX[i] = gx[H + 1 - i];
    airfoil.UpperY[i] = gy[H + 1 - i];
  }
  for (int i = 1; i <= L; ++i) {
    airfoil.LowerX[i] = gx[H - 1 + i];
    airfoil.LowerY[i] = gy[H - 1 + i];
  }
  SetCount(airfoil.UpperX, H);
  SetCount(airfoil.UpperY, H);
  SetCount(airfoil.LowerX, L);
  SetCount(airfoil.LowerY, L);
  // A stored contour has no mean line of its own.
  SetCount(airfoil.CamberX, 0);
  SetCount(airfoil.CamberY, 0);
  // The settings slots are written after the contour. EstimateNoseRadius therefore reads the new
  // contour, not the previous one.
  ap[ap::AirfoilName] = g.description;
  ap[ap::PointCount] = N;
  ap[ap::ThicknessPercent] = 100.0 * t;
  EstimateNoseRadius(airfoil, ap);
  return g;
}

void DrawStoredAirfoil(draw::Canvas& box, PlotViewTable& view, const StoredAirfoils& st, int slot,
                       const CurrentAirfoil& af, const SettingsArray& ap, bool spline) {
  // The guard scope lasts for the whole draw, including the DoEvents call.
  RegenerationGuard::Scope drawing(view.Regeneration);
  const ViewRect v = view.Get(viewrow::Generators);
  box.Scale(v.left, v.top, v.right, v.bottom);
  box.Cls();
  DrawAirfoilGrid(box, v);
  // When DoEvents returns false, drawing stops after the grid.
  if (!box.DoEvents()) return;
  const float r = PointMarkRadius(v.left, v.right);
  const int s = std::clamp(slot, 0, kStoredSlots - 1);
  const int n = std::clamp(st.MyAirfoilCounts[s], 0, kMaxStoredPoints);
  for (int i = 1; i <= n; ++i) box.Circle(st.MyAirfoilX(s, i), st.MyAirfoilY(s, i), r, kRawMark);
  // The published count is clamped before it drives the loops, so a bad element 0 cannot index
  // past the arrays.
  const int m = std::clamp(static_cast<int>(af.GeneratedX[0]), 0, kMaxAirfoilPoints);
  if (spline) {
    // Resampled points are marked only when ShowSurfacePoints is exactly 1; the red line through
    // them is drawn either way.
    if (ap(ap::ShowSurfacePoints).Is(1.0))
      for (int i = 1; i <= m; ++i) box.Circle(af.GeneratedX[i], af.GeneratedY[i], r / 2, kResampled);
    for (int i = 2; i <= m; ++i)
      box.Line(af.GeneratedX[i - 1], af.GeneratedY[i - 1], af.GeneratedX[i], af.GeneratedY[i], kResampled);
  } else {
    // In raw mode the outline follows RawX/Y with the count from RawX's element 0, as
    // GenerateStoredAirfoil set it.
    const int k = std::clamp(static_cast<int>(af.RawX[0]), 0, kMaxRawPoints);
    for (int i = 2; i <= k; ++i)
      box.Line(af.RawX[i - 1], af.RawY[i - 1], af.RawX[i], af.RawY[i], kOutline);
  }
}

Outcome StoreCurrentAirfoil(const CurrentAirfoil& airfoil, const SettingsArray& ap,
                            const std::string& dataFolder, int k) {
  // The count written is the count of the points written: the contour's own.
  const int n = std::clamp(static_cast<int>(airfoil.ActiveAirfoilX[0]), 0, kMaxStoredPoints);
  const std::string title = ap(ap::AirfoilName).Str();
  const auto lines = QwStoreLines(title, num::FileNumber(static_cast<long long>(n)),
                                  airfoil.ActiveAirfoilX.data() + 1, airfoil.ActiveAirfoilY.data() + 1, n);
  return WriteTextFileReplacing(StoreFilePath(dataFolder, k), lines);
}

}  // namespace qw
