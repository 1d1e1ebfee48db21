#pragma once
// Closed analytic contours for the geometry tests, from the upper trailing edge around the
// leading edge (at the origin) to the lower trailing edge.
#include <cmath>

#include "common/array.h"

namespace qwtest {

inline const double kPi = 4.0 * std::atan(1.0);

// Half thickness of the NACA 0012 section (closed-form 4-digit thickness law, t = 0.12).
inline double Naca0012(double x) {
  if (x <= 0.0) return 0.0;
  return 5.0 * 0.12 *
         (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
          0.1015 * x * x * x * x);
}

// NACA 0012 with `per` intervals per surface on cosine-spaced stations: 2 * per + 1 points.
inline int MakeNaca0012(int per, qw::Array<float>& x, qw::Array<float>& y) {
  const int n = 2 * per + 1;
  for (int j = 1; j <= n; ++j) {
    const int i = j <= per + 1 ? per + 1 - j : j - per - 1;
    const double xi = 0.5 - 0.5 * std::cos(i * kPi / per);
    x[j] = static_cast<float>(xi);
    y[j] = static_cast<float>((j <= per + 1 ? 1.0 : -1.0) * Naca0012(xi));
  }
  return n;
}

// Circle of diameter 1 through the origin and (1, 0), `n` points at equal angles, starting at
// (1, 0) over the upper side.
inline int MakeCircle(int n, qw::Array<float>& x, qw::Array<float>& y) {
  for (int j = 1; j <= n; ++j) {
    const double th = (j - 1) * 2.0 * kPi / (n - 1);
    x[j] = static_cast<float>(0.5 + 0.5 * std::cos(th));
    y[j] = static_cast<float>(0.5 * std::sin(th));
  }
  return n;
}

// Distance of (x, y) from that circle.
inline double CircleDistance(double x, double y) {
  return std::fabs(std::hypot(x - 0.5, y) - 0.5);
}

}  // namespace qwtest
