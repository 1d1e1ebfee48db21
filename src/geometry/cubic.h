#pragma once
// The cubic polynomial through four points, solved in closed form. The resampler fits its
// contour with it; the meanline tool interpolates mean lines given as points.

namespace qw {

struct Cubic {
  double a = 0, b = 0, c = 0, d = 0;
  double operator()(double s) const { return a * s * s * s + b * s * s + c * s + d; }
};

// The cubic through (s[0], w[0]) .. (s[3], w[3]). Coincident abscissae other than the first
// pair make a zero divisor, which raises error 11; a repeated first abscissa makes the fit
// fall back to a quadratic.
Cubic CubicThrough(const double s[4], const double w[4]);

// The same with the two leading coefficients held as singles and the lower two worked out from
// them, so that the cubic still meets the last two points exactly (the NACA 6-series thickness
// along the chord is computed so).
Cubic CubicThroughSingleLeading(const double s[4], const double w[4]);

}  // namespace qw
