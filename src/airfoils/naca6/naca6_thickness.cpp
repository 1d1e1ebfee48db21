/*
 * Computes the half thickness of any 6- or 6A-series section from the tabulated forms. First, at
 * each of the 26 table stations, it interpolates across the tabulated thicknesses within each
 * series, then across the series at the series digit s. Both steps use InterpolateNACA6Forms, a
 * Stineman interpolation whose node slopes come from NodeSlope's three-point parabolas. Second, it
 * carries those station values to the caller's stations: a square-root curve near the nose and a
 * cubic through four table points elsewhere. EstimateNACA6LeRadius is separate, evaluating fitted
 * curves per series.
 */
#include "airfoils/naca6/naca6_thickness.h"

#include <cmath>

#include "airfoils/naca6/naca6_forms.h"
#include "common/qwerror.h"
#include "geometry/cubic.h"

namespace qw::naca6 {

namespace {

// Slope at node p of the parabola through three neighbouring nodes (p in the middle where it
// can be).
double NodeSlope(int n, const Array<double>& tx, const Array<double>& ty, int p) {
  // The three nodes are r, r+1 and r+2. For n = 8: p = 1 uses nodes 1–3, p = 4 uses 3–5, and p = 7
  // or 8 uses 6–8.
  const int r = (p >= 2 && p <= n - 2) ? p - 1 : (p == 1 ? 1 : n - 2);
  const float u1 = static_cast<float>(tx[r] - tx[r + 1]);
  const float u2 = static_cast<float>(tx[r + 2] - tx[r + 1]);
  const float d1 = static_cast<float>(ty[r] - ty[r + 1]);
  const float d2 = static_cast<float>(ty[r + 2] - ty[r + 1]);
  const double du1 = u1, du2 = u2;
  // The parabola is written as y - ty(r+1) = c1 u + c2 u², with u = x - tx(r+1). Dividing each of
  // d1 and d2 by its own u and subtracting isolates c2; cross-weighting them isolates c1. The
  // returned slope is the derivative at tx(p).
  const float c2 = ToSingle(Div(Div(d1, du1) - Div(d2, du2), du1 - du2));
  const float c1 = ToSingle(Div(Div(d1 * du2, du1) - Div(d2 * du1, du2), du2 - du1));
  return c1 + 2.0 * c2 * (tx[p] - tx[r + 1]);
}

}  // namespace

double InterpolateNACA6Forms(int n, const Array<double>& tx, const Array<double>& ty, double q) {
  if (n == 1) return ty[1];
  int lo = 1, hi = n;
  // Bisection keeps tx(lo) <= q < tx(hi) for a q inside the range. A q below tx(1) keeps lo = 1,
  // and a q above tx(n) ends with lo = n - 1, so the end interval's formula is used.
  while (hi - lo >= 2) {
    const int mid = (lo + hi) / 2;
    if (tx[mid] > q) hi = mid;
    else lo = mid;
    if (q == tx[lo]) return ty[lo];
  }
  hi = lo + 1;
  // m0 is the chord slope of the interval, and yl is the straight-line value at q.
  const float m0 = ToSingle(Div(ty[hi] - ty[lo], tx[hi] - tx[lo]));
  const float yl = ToSingle(ty[lo] + (q - tx[lo]) * m0);
  const double s1 = NodeSlope(n, tx, ty, lo), s2 = NodeSlope(n, tx, ty, hi);
  // Each deviation is how far the tangent at one end node lies from the chord line at q.
  const double dev1 = ty[lo] + (q - tx[lo]) * s1 - yl;
  const double dev2 = ty[hi] + (q - tx[hi]) * s2 - yl;
  const float p = ToSingle(dev1 * dev2);
  // Deviations of the same sign give yl + dev1·dev2 / (dev1 + dev2). Opposite signs use the
  // weighted form on the next line. A zero product leaves the linear value.
  if (p > 0.0f) return yl + Div(p, dev1 + dev2);
  if (p < 0.0f) return yl + Div(p * (2.0 * q - tx[lo] - tx[hi]), (dev1 - dev2) * (tx[hi] - tx[lo]));
  return yl;
}

void CalcNACA6Thickness(double s, double t, bool sixA, const Array<float>& x, int h,
                        Array<float>& yt) {
  const Naca6Tables& tables = LoadNACA6Tables();
  const Array2<double>& forms = sixA ? tables.NACA6AFormY : tables.NACA6FormY;
  const int series = sixA ? kSeriesA : kSeries;
  const int perSeries = sixA ? kFormsPerSeriesA : kFormsPerSeries;
  const double* thickness = sixA ? kFormThicknessA : kFormThickness;
  const float tc = ToSingle(t / 100.0);

  // A. The section at the table stations: across thickness within each series, then across
  // the series.
  constexpr int kN = data::kStations;
  Array<double> xs(1, kN), thick(1, perSeries), col(1, perSeries), seriesDigit(1, series), w(1, series);
  Array<float> ys(1, kN);
  for (int m = 1; m <= perSeries; ++m) thick[m] = thickness[m - 1];
  // The series axis holds the digits 3, 4, … (2 + series), so s is interpolated on the same scale.
  // For example, 5.5 lies between 65 and 66.
  for (int k = 1; k <= series; ++k) seriesDigit[k] = k + 2;
  for (int j = 1; j <= kN; ++j) {
    xs[j] = tables.NACA6StationX[j];
    for (int k = 1; k <= series; ++k) {
      const int first = perSeries * (k - 1);
      // The comparison is done in singles. Below the thinnest form, that form is scaled linearly:
      // t = 4 % gives the 6 % ordinate × 0.04 / 0.06. The branch below scales the thickest form
      // the same way.
      if (tc < static_cast<float>(thickness[0])) {
        w[k] = forms(first + 1, j) * tc / thickness[0];
      } else if (tc > static_cast<float>(thickness[perSeries - 1])) {
        w[k] = forms(first + perSeries, j) * tc / thickness[perSeries - 1];
      } else {
        for (int m = 1; m <= perSeries; ++m) col[m] = forms(first + m, j);
        w[k] = InterpolateNACA6Forms(perSeries, thick, col, tc);
      }
    }
    ys[j] = ToSingle(InterpolateNACA6Forms(series, seriesDigit, w, s));
  }

  // B. Along the chord.
  Array<double> yd(1, kN);
  // The cubics need double points, so the single station values are copied into yd.
  for (int j = 1; j <= kN; ++j) yd[j] = ys[j];
  for (int i = 1; i <= h; ++i) {
    const float xi = x[i];
    if (xi <= 0.005f) {
      // Nose: y = A sqrt(x) + B x through the table points at 0.005 and 0.0075; its point at
      // 0.0025 then stands for the leading edge in the cubics of the stations that follow.
      const double x2 = xs[2], x3 = xs[3], y2 = ys[2], y3 = ys[3];
      // A and B come from the two equations y2 = A√x2 + B x2 and y3 = A√x3 + B x3.
      const double a = Div(y3 - y2 * x3 / x2, Sqrt(x3) - x3 / Sqrt(x2));
      const double b = Div(y2 - a * Sqrt(x2), x2);
      yt[i] = ToSingle(b * xi + a * Sqrt(xi));
      // Table point 1 is replaced by the curve's value at 0.0025, where √0.0025 = 0.05. Stations
      // are rising, so every later cubic that starts at point 1 uses this point instead of the
      // leading edge. If no station reaches the nose branch, point 1 keeps its table value.
      xs[1] = 0.0025;
      ys[1] = ToSingle(0.0025 * b + 0.05 * a);
      yd[1] = ys[1];
      continue;
    }
    int k = 1;
    while (k <= kN && xs[k] < xi) ++k;  // the first table station at or behind x
    // p is the last table station ahead of x. Because xi > 0.005 = xs(2), p is at least 2.
    const int p = k - 1;
    // The cubic runs through points p-1 to p+2, clamped to stay in the table: p = 25 gives points
    // 23–26, and p = 2 gives points 1–4.
    const int first = p >= kN - 2 ? kN - 3 : p - 1;
    yt[i] = ToSingle(CubicThroughSingleLeading(&xs[first], &yd[first])(xi));
  }
}

float EstimateNACA6LeRadius(double s, double t, bool sixA) {
  struct Fit {
    double limit, a3, a2, a1, a0, b1, b0;
  };
  static constexpr Fit kPlain[] = {
      {21, -0.0002, 0.0107, -0.0093, 0.0013, 0.1767, -1.06},    // 63
      {21, -0.0001, 0.0099, -0.0137, 0.0012, 0.2253, -1.848},   // 64
      {21, -0.0002, 0.0113, -0.0216, 0.0002, 0.18, -1.28},      // 65
      {21, -0.0001, 0.0094, -0.0138, -0.0011, 0.1983, -1.615},  // 66
      {15, 0.0001, 0.0049, 0.0006, -0.0008, 0.2047, -1.547},    // 67
  };
  static constexpr Fit kSixA[] = {
      {15, -0.0001, 0.0093, -0.0088, 0.0003, 0.1863, -1.165},     // 63A
      {15, 0.00001, 0.0067, -0.0002, 0.0004, 0.189, -1.27},       // 64A
      {15, 0.000008, 0.0063, 0.0001, -0.000005, 0.1747, -1.174},  // 65A
  };
  // A zero thickness returns a fixed 0.01 rather than evaluating a fit.
  if (t == 0.0) return 0.01f;
  int bracket = -1;
  // bracket is the first series whose digit is s or above. s = 5 picks 65, s = 5.5 picks 66, and s
  // above 7 leaves no bracket.
  for (int k = 0; k < kSeries && bracket < 0; ++k)
    if (s <= k + 3) bracket = k;
  if (bracket < 0) return 0.0f;
  // The 6A fits exist only for brackets 0–2. A 6A request with s above 5 falls back to the plain
  // fit.
  const Fit& f = sixA && bracket < kSeriesA ? kSixA[bracket] : kPlain[bracket];
  // The cubic applies up to the fit's limit and the line beyond it. For example, series 65 at t =
  // 25 gives 0.18 × 25 - 1.28 = 3.22.
  const double r = t <= f.limit ? ((f.a3 * std::pow(t, 3) + f.a2 * std::pow(t, 2)) + f.a1 * t) + f.a0
                                : f.b1 * t + f.b0;
  return ToSingle(r);
}

}  // namespace qw::naca6
