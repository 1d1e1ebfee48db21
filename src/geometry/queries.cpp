#include "geometry/queries.h"

#include <cmath>

#include "common/numtext.h"
#include "common/qwerror.h"

namespace qw {

namespace {

// The closed outline: upper surface from the leading edge to the trailing edge, then the lower
// surface back to the leading edge; the gaps at either end close straight.
struct Outline {
  const Array<float>& ux;
  const Array<float>& uy;
  const Array<float>& lx;
  const Array<float>& ly;
  int nu, nl;
  int size() const { return nu + nl; }
  double X(int i) const { return i < nu ? ux[i + 1] : lx[nl - (i - nu)]; }
  double Y(int i) const { return i < nu ? uy[i + 1] : ly[nl - (i - nu)]; }
};

double SurfaceLength(const Array<float>& x, const Array<float>& y, int n) {
  double len = 0.0;
  for (int i = 2; i <= n; ++i)
    len += std::hypot(static_cast<double>(x[i]) - x[i - 1], static_cast<double>(y[i]) - y[i - 1]);
  return len;
}

int Count(const Array<float>& x) {
  return CountWithin(x[0], x.hi());
}

bool NoAirfoil(const SettingsArray& airfoilParams) {
  return airfoilParams[ap::TypeCode].Str() == "0";
}

QueryMessage Refusal(SettingsArray& airfoilParams, const std::string& text) {
  airfoilParams[ap::CamberToolOpen] = 0;
  QueryMessage m;
  m.text = text;
  m.icon = MessageIcon::Critical;
  m.refused = true;
  return m;
}

}  // namespace

SectionProperties ComputeSectionProperties(const Array<float>& upperX, const Array<float>& upperY,
                                           const Array<float>& lowerX, const Array<float>& lowerY) {
  SectionProperties p;
  const int nu = Count(upperX), nl = Count(lowerX);
  p.upperLength = SurfaceLength(upperX, upperY, nu);
  p.lowerLength = SurfaceLength(lowerX, lowerY, nl);

  // Polygon area and first moments of the closed outline (Green's theorem), so that the
  // centroid height is the section's, not that of the surface segments' midpoints.
  const Outline o{upperX, upperY, lowerX, lowerY, nu, nl};
  const int n = o.size();
  double a2 = 0.0, mx = 0.0, my = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double x0 = o.X(i), y0 = o.Y(i), x1 = o.X(j), y1 = o.Y(j);
    const double cross = x0 * y1 - x1 * y0;
    a2 += cross;
    mx += (x0 + x1) * cross;
    my += (y0 + y1) * cross;
  }
  p.area = std::fabs(a2) / 2.0;
  // A section without thickness (or rounding noise of one) has no centroid to divide out.
  if (p.area > 1e-12) {
    p.xcg = mx / (3.0 * a2);
    p.ycg = my / (3.0 * a2);
    p.hasCentroid = true;
  }
  return p;
}

std::string SectionPropertiesText(const SectionProperties& p) {
  const char cr = '\r';
  auto pct = [](double v) { return num::Format(100.0 * v, "#0.00") + "% X/C"; };
  std::string t;
  t += "Based on a chordlength of 1.0 (unity):";
  t += cr;
  t += cr;
  t += "Estimated two-dimensional area = " + num::Format(p.area, "#0.000");
  t += cr;
  if (p.hasCentroid) {
    t += "Estimated Xcg = " + pct(p.xcg);
    t += cr;
    t += "Estimated Ycg = " + pct(p.ycg);
    t += cr;
  } else {
    t += "Estimated Xcg = undefined (zero area)";
    t += cr;
    t += "Estimated Ycg = undefined (zero area)";
    t += cr;
  }
  t += "Estimated Upper_Surface_Length = " + pct(p.upperLength);
  t += cr;
  t += "Estimated Lower_Surface_Length = " + pct(p.lowerLength);
  t += cr;
  t += "Estimated Total_Surface_Length = " + pct(p.upperLength + p.lowerLength);
  t += cr;
  return t;
}

QueryMessage QueryAreaCgArcLength(const CurrentAirfoil& af, SettingsArray& airfoilParams) {
  if (NoAirfoil(airfoilParams))
    return Refusal(airfoilParams,
                   "You have to create an airfoil before you can calculate such information.");
  QueryMessage m;
  m.text = SectionPropertiesText(ComputeSectionProperties(af.UpperX, af.UpperY, af.LowerX, af.LowerY));
  return m;
}

QueryMessage QueryNoseRadius(SettingsArray& airfoilParams) {
  if (NoAirfoil(airfoilParams))
    return Refusal(airfoilParams,
                   "You have to create an airfoil before you can estimate the nose radius.");
  QueryMessage m;
  m.text = "Estimated nose radius = " +
           num::Format(airfoilParams[ap::NoseRadiusPercent].Num(), "##0.00") + "% X/C";
  return m;
}

}  // namespace qw
