/*
 * Builds a wing section at any buttline from the already placed sections, then gives it out either
 * as text lines in inches or as a unit-chord airfoil. InterpolateSlice fills a Slice, which
 * SliceFileLines and NormalizeSlice then read separately. Every point count comes from
 * WingSectionCount, so a wing without built sections yields an empty slice.
 */
#include "wing/span_slice.h"

#include <algorithm>

#include "common/numtext.h"
#include "common/qwerror.h"

namespace qw::wing {

// The point count of the built sections, within the arrays.
int WingSectionCount(const WingState& wing) {
  const double n = num::IntPart(static_cast<double>(wing.WingSectionX(0, 0)));
  return n >= 0 && n <= kWingSectionPoints ? static_cast<int>(n) : 0;
}

Outcome InterpolateSlice(const WingState& w, double ys, Slice& slice) {
  const int last = w.WingStationLast;
  // Interpolation needs one interval, which means two stations.
  if (last < 1) return Outcome::Failure("The wing needs at least two stations to be sliced.");
  const double b0 = w.WingStations(0, wcol::Buttline);
  const double bl = w.WingStations(last, wcol::Buttline);
  // The negated test also refuses a NaN buttline, since every comparison with NaN is false.
  if (!(ys >= std::min(b0, bl) && ys <= std::max(b0, bl)))
    return Outcome::Failure("The slice buttline must lie within the span, from " + num::General(b0) + " to " +
                            num::General(bl) + " feet.");
  int i = last - 1;  // the tip buttline takes the last interval
  // Takes the first station whose buttline lies beyond ys. For stations at 0, 2 and 6 ft with ys
  // 3, i is 1.
  for (int k = 0; k < last; ++k)
    if (ys < w.WingStations(k + 1, wcol::Buttline)) {
      i = k;
      break;
    }
  try {
    const double b1 = w.WingStations(i, wcol::Buttline), b2 = w.WingStations(i + 1, wcol::Buttline);
    const int n = WingSectionCount(w);
    slice.x.assign(n, 0.0);
    slice.y.assign(n, 0.0);
    for (int j = 1; j <= n; ++j) {
      const double x1 = w.WingSectionX(i, j), x2 = w.WingSectionX(i + 1, j);
      const double y1 = w.WingSectionY(i, j), y2 = w.WingSectionY(i + 1, j);
      // The same fraction applies to every point. With b1 2, b2 6 and ys 3 it is 0.25, so x is x1
      // + 0.25 (x2 - x1). Equal buttlines make Div raise, which is caught below.
      slice.x[j - 1] = x1 + Div(x2 - x1, b2 - b1) * (ys - b1);
      slice.y[j - 1] = y1 + Div(y2 - y1, b2 - b1) * (ys - b1);
    }
  } catch (const QwError& e) {
    return Outcome::FromError(e, "btnOutputSLICEFile");
  }
  return Outcome::Ok();
}

std::vector<std::string> SliceFileLines(double ys, const Slice& s) {
  std::vector<std::string> lines = {"Interpolated Airfoil @ SPAN=" + num::GeneralPoint(ys)};
  for (std::size_t j = 0; j < s.x.size(); ++j)
    lines.push_back("    " + num::FormatPoint(-12.0 * s.x[j], "#0.0000") + "    " +
                    num::FormatPoint(12.0 * s.y[j], "#0.0000"));
  return lines;
}

Outcome NormalizeSlice(const Slice& s, std::vector<float>& x, std::vector<float>& y, int& leIndex) {
  // The ±1000 starting values are replaced by the first point. The strict < keeps the first of
  // several equally forward points as the leading edge.
  double hi = -1000, lo = 1000;
  leIndex = 1;
  for (std::size_t j = 0; j < s.x.size(); ++j) {
    const double xj = -s.x[j];
    if (xj > hi) hi = xj;
    if (xj < lo) {
      lo = xj;
      leIndex = static_cast<int>(j) + 1;
    }
  }
  try {
    // An empty slice is raised as division by zero here, before s.y[leIndex - 1] could read past
    // the end.
    if (s.x.empty()) Raise(err::kDivisionByZero);
    const double yLE = s.y[leIndex - 1];
    x.assign(s.x.size(), 0.0f);
    y.assign(s.x.size(), 0.0f);
    for (std::size_t j = 0; j < s.x.size(); ++j) {
      // x is scaled by the slice's length. If the negated x runs from -1 to 3, a point at 1 maps
      // to 0.5. y uses the same divisor, so the shape is not distorted.
      x[j] = static_cast<float>(Div(-s.x[j] - lo, hi - lo));
      y[j] = static_cast<float>(Div(s.y[j] - yLE, hi - lo));
    }
  } catch (const QwError& e) {
    return Outcome::FromError(e, "btnOutputSLICEFile");
  }
  return Outcome::Ok();
}

}  // namespace qw::wing
