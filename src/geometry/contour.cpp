#include "geometry/contour.h"

#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "common/qwerror.h"

namespace qw {

void RotateChordlineFlat(int n, Array<float>& x, Array<float>& y) {
  if (n < 2) return;
  // Trailing edge: the two points of largest x, the last of equal ones each time.
  int i1 = 0;
  float best = -10000.0f;
  for (int i = 1; i <= n; ++i)
    if (x[i] >= best) { best = x[i]; i1 = i; }
  int i2 = 0;
  best = -10000.0f;
  for (int i = 1; i <= n; ++i)
    if (i != i1 && x[i] >= best) { best = x[i]; i2 = i; }
  // Leading edge: the first point of smallest x.
  int le = 0;
  float least = 10000.0f;
  for (int i = 1; i <= n; ++i)
    if (x[i] < least) { least = x[i]; le = i; }
  if (i1 == 0 || i2 == 0 || le == 0) return;  // points beyond +-10000: nothing sensible to level

  const double xTE = (static_cast<double>(x[i1]) + x[i2]) / 2.0;
  const double yTE = (static_cast<double>(y[i1]) + y[i2]) / 2.0;
  // The chord's own direction, whatever the trailing edge's x: taking x = 1 would leave the
  // trailing edge of an unnormalised contour off the axis.
  const double theta = std::atan2(yTE - y[le], xTE - x[le]);
  const double c = std::cos(theta), s = std::sin(theta);
  for (int i = 1; i <= n; ++i) {
    const double xi = x[i], yi = y[i];
    x[i] = ToSingle(xi * c + yi * s);
    y[i] = ToSingle(yi * c - xi * s);
  }
}

void FindExtents(int n, const Array<float>& x, const Array<float>& y, float& xMin, float& xMax,
                 float& yMin, float& yMax, float& yAtXMin) {
  xMin = 10000.0f;
  xMax = -10000.0f;
  yMin = 10000.0f;
  yMax = -10000.0f;
  for (int i = 1; i <= n; ++i) {
    if (x[i] <= xMin) { xMin = x[i]; yAtXMin = y[i]; }
    if (x[i] >= xMax) xMax = x[i];
    if (y[i] <= yMin) yMin = y[i];
    if (y[i] >= yMax) yMax = y[i];
  }
}

NoseCircle NoseCircleThroughLeadingEdge(const Array<float>& x, const Array<float>& y) {
  NoseCircle r;
  try {
    const int n = CountOf(x[0]);
    int le = 0;
    float least = 1000.0f;
    for (int i = 1; i <= n; ++i)
      if (x[i] < least) { least = x[i]; le = i; }
    // Both neighbours must be points of this contour, not element 0 or a stale element past
    // the end.
    if (le <= 1 || le >= n) return r;
    const double xl = x[le], yl = y[le];
    const double xa = x[le - 1], ya = y[le - 1];
    const double xb = x[le + 1], yb = y[le + 1];
    // Normals to the chords from the leading edge, erected at each neighbour, meet at the
    // point of the circle opposite the leading edge.
    const double ma = Div(ya - yl, xa - xl);
    const double mb = Div(yb - yl, xb - xl);
    const double na = Div(-1.0, ma);
    const double nb = Div(-1.0, mb);
    const double ca = ya - na * xa;
    const double cb = yb - nb * xb;
    const double xd = Div(cb - ca, na - nb);
    const double yd = ca + xd * na;
    r.diameter = Finite(std::hypot(xd - xl, yd - yl));
    r.ok = true;
  } catch (const QwError&) {
    r = NoseCircle{};
  }
  return r;
}

bool EstimateNoseRadius(CurrentAirfoil& airfoil, SettingsArray& airfoilParams) {
  const NoseCircle c = NoseCircleThroughLeadingEdge(airfoil.GeneratedX, airfoil.GeneratedY);
  float d = 0.0f;
  bool ok = c.ok;
  if (ok) {
    try {
      d = ToSingle(c.diameter);
    } catch (const QwError&) {
      ok = false;
    }
  }
  airfoil.NoseRadius = d;
  // The slot holds the product of the single-precision diameter as a real, unrounded.
  airfoilParams[ap::NoseRadiusPercent] = static_cast<double>(d) * 0.5 * 100.0;
  return ok;
}

float ArcTan2(float y, float x) {
  const float pi = static_cast<float>(4.0 * std::atan(1.0));
  if (x > 0.0f) return static_cast<float>(std::atan(static_cast<double>(y) / x));
  if (x < 0.0f) return static_cast<float>(std::atan(static_cast<double>(y) / x) + pi);
  if (y > 0.0f) return pi * 0.5f;
  if (y < 0.0f) return pi * 1.5f;
  return 0.0f;
}

int FirstLeastX(int n, const Array<float>& x) {
  int le = 1;
  for (int i = 2; i <= n; ++i)
    if (x[i] < x[le]) le = i;
  return le;
}

std::string BeyondReach(const std::string& what, double chords, const std::string& from) {
  if (chords <= kMaxChordsFromLeadingEdge) return {};
  return what + " reaches " + num::Format(chords, "0.0E+00") + " chords from " + from + ", more than the " +
         num::General(kMaxChordsFromLeadingEdge) + " a section can span";
}

std::string UnsoundContour(const Array<float>& x, const Array<float>& y) {
  const int n = CountWithin(x[0], std::min(x.hi(), y.hi()));
  if (n < 3) return "the section has fewer than three points";
  float xMax = x[1];
  for (int i = 1; i <= n; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
      return "point " + std::to_string(i) + " of the section is not a finite number";
    xMax = std::max(xMax, x[i]);
  }
  const int le = FirstLeastX(n, x);
  const double chord = static_cast<double>(xMax) - x[le];
  if (!(chord > 0.0)) return "the section has no chord: all its points lie at one x";
  double reach = 0.0;
  for (int i = 1; i <= n; ++i) reach = std::max(reach, std::fabs(static_cast<double>(y[i]) - y[le]));
  return BeyondReach("the section", reach / chord, "its leading edge");
}

void RequireSoundContour(const Array<float>& x, const Array<float>& y) {
  const std::string why = UnsoundContour(x, y);
  if (!why.empty()) Raise(err::kOverflow, why);
}

void RequireFiniteValue(double v, const char* what) {
  if (!std::isfinite(v)) Raise(err::kOverflow, std::string(what) + " of the section is not a finite number");
}

}  // namespace qw
