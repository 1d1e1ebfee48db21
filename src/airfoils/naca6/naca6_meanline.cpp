#include "airfoils/naca6/naca6_meanline.h"

#include <cmath>

#include "common/constants.h"
#include "common/qwerror.h"

namespace qw::naca6 {

namespace {

constexpr double kTangentX = 0.005;   // where the tangent rule takes over near the nose
constexpr double kModifiedScale = 1.0209;

MeanLinePoint UniformLoad(float cl, double x) {
  const double k = cl / (4.0 * kPi);
  const double u = 1.0 - x;
  return {-k * (u * Log(u) + x * Log(x)), k * (Log(u) - Log(x))};
}

// dZero: what a zero distance a - x becomes (the logarithm of |a - x| is taken). The guarded
// logarithms refuse a parameter outside 0 < a < 1.
MeanLinePoint ASeries(float cl, float a, double x, double dZero) {
  const double ad = a;
  const double k = cl / (2.0 * kPi * (ad + 1.0));
  const double g = -(ad * ad * (0.5 * Log(ad) - 0.25) + 0.25) / (1.0 - ad);
  const double hh = (1.0 - ad) * (0.5 * Log(1.0 - ad) - 0.25) + g;
  double d = ad - x;
  if (d == 0.0) d = dZero;
  const double u = 1.0 - x;
  const double lnd = Log(std::fabs(d)), lnu = Log(u), lnx = Log(x);
  const double y = k * ((0.5 * d * d * lnd - 0.5 * u * u * lnu + 0.25 * u * u - 0.25 * d * d) /
                            (1.0 - ad) -
                        x * lnx + g - hh * x);
  const double s = k * ((u * lnu - d * lnd) / (1.0 - ad) - lnx - 1.0 - hh);
  return {y, s};
}

MeanLinePoint Modified(float cl, float a, double x) {
  const MeanLinePoint p = ASeries(cl, a, x, 0.00001);
  return {p.y / kModifiedScale, p.slope / kModifiedScale};
}

// The line's tangent at kTangentX, evaluated at x.
template <class Line>
MeanLinePoint Tangent(Line line, double x) {
  const MeanLinePoint p0 = line(kTangentX);
  return {p0.slope * x + (p0.y - kTangentX * p0.slope), p0.slope};
}

}  // namespace

MeanLinePoint Naca6MeanLineAt(float cl, float a, bool modified6A, float x) {
  const double xd = x;
  if (modified6A) {
    if (x >= static_cast<float>(kRearStart))
      return {cl * (kRearY + kRearSlope * (xd - kRearStart)), kRearSlope * cl};
    auto curved = [&](double at) { return Modified(cl, a, at); };
    return x < static_cast<float>(kTangentX) ? Tangent(curved, xd) : curved(xd);
  }
  if (x >= 1.0f) return {};
  if (a == 1.0f) {
    auto line = [&](double at) { return UniformLoad(cl, at); };
    return x <= static_cast<float>(kTangentX) ? Tangent(line, xd) : line(xd);
  }
  const float aa = a == 0.0f ? 0.0001f : a;  // ln a is undefined at 0
  auto line = [&](double at) { return ASeries(cl, aa, at, 0.0001); };
  return x <= static_cast<float>(kTangentX) ? Tangent(line, xd) : line(xd);
}

void AddNACA6MeanLine(float cl, float a, bool modified6A, const Array<float>& x, int h,
                      Array<double>& y, Array<double>& slope) {
  const bool uniform = !modified6A && a == 1.0f;
  for (int i = h; i >= 1; --i) {
    // The trailing edge of the uniform-load line is its last station, of the a-series line
    // any station at x >= 1: there the line is 0 (its slope would be infinite or undefined).
    if (!modified6A && ((uniform && i == h) || x[i] >= 1.0f)) {
      y[i] = 0.0;
      slope[i] = 0.0;
      continue;
    }
    const MeanLinePoint p = Naca6MeanLineAt(cl, a, modified6A, x[i]);
    y[i] += p.y;
    slope[i] += p.slope;
  }
}

}  // namespace qw::naca6
