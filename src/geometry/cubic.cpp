/*
 * Fits the cubic through four points in closed form. Differences against the fourth point remove
 * d, one cross-multiplied pair removes c, and the remaining pair gives a; b, c and d then follow
 * by back substitution. Both public entry points share Solve.
 */
#include "geometry/cubic.h"

#include "common/qwerror.h"

namespace qw {

namespace {
Cubic Solve(const double s[4], const double w[4], bool singleLeading) {
  const double s1 = s[0], s2 = s[1], s3 = s[2], s4 = s[3];
  const double w1 = w[0], w2 = w[1], w3 = w[2], w4 = w[3];
  const double p = s3 - s4;
  // Eliminating c between points 2 and 3 leaves r = a*t + b*q, which gives b once a is known.
  const double q = p * (s2 * s2 - s4 * s4) - (s2 - s4) * (s3 * s3 - s4 * s4);
  const double r = p * (w2 - w4) - (s2 - s4) * (w3 - w4);
  const double t = p * (s2 * s2 * s2 - s4 * s4 * s4) - (s2 - s4) * (s3 * s3 * s3 - s4 * s4 * s4);
  const double num = p * q * (w1 - w4) - p * r * (s1 * s1 - s4 * s4) - q * (w3 - w4) * (s1 - s4) +
                     r * (s3 * s3 - s4 * s4) * (s1 - s4);
  double den = p * q * (s1 * s1 * s1 - s4 * s4 * s4) - p * t * (s1 * s1 - s4 * s4) -
               q * (s3 * s3 * s3 - s4 * s4 * s4) * (s1 - s4) + t * (s3 * s3 - s4 * s4) * (s1 - s4);
  if (den == 0.0) den = 0.000001;  // a repeated first point: the fit falls back to a quadratic
  Cubic f;
  f.a = Div(num, den);
  // With the leading coefficients rounded, c and d are still worked out from points 3 and 4, so
  // those two points stay met.
  if (singleLeading) f.a = ToSingle(f.a);
  f.b = Div(r - f.a * t, q);
  if (singleLeading) f.b = ToSingle(f.b);
  f.c = Div((w3 - w4) - f.a * (s3 * s3 * s3 - s4 * s4 * s4) - f.b * (s3 * s3 - s4 * s4), p);
  f.d = Finite(w4 - f.a * s4 * s4 * s4 - f.b * s4 * s4 - f.c * s4);
  return f;
}
}  // namespace

Cubic CubicThrough(const double s[4], const double w[4]) { return Solve(s, w, false); }
Cubic CubicThroughSingleLeading(const double s[4], const double w[4]) { return Solve(s, w, true); }

}  // namespace qw
