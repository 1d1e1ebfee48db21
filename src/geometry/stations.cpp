#include "geometry/stations.h"

#include <cmath>

#include "common/constants.h"
#include "common/qwerror.h"

namespace qw {

namespace {
template <class R>
void Stations(int code, R h, int n, Array<float>& x) {
  if (code < 0 || code > 3 || n <= 0) return;
  // pi is a double also for the single-precision stations: a single pi is 8.7e-8 off, which
  // sin(i step) = cos(pi/2 - i step) would carry into the stations next to the leading edge.
  const double pi = kPi;
  // h = 0 is a division by zero for the trigonometric codes (the callers report it); the
  // equal distribution would give an infinite step, which is as wrong, so refuse it too.
  if (h == 0) Raise(err::kDivisionByZero);
  const double hd = static_cast<double>(h);
  R step = code == 0 ? static_cast<R>(pi / hd) : code == 3 ? R(1) / h : static_cast<R>(pi / 2.0 / hd);
  for (int i = 1; i <= n; ++i) {
    R p = static_cast<R>(i) * step;
    // The cosine itself is taken in double precision also when its argument is a single: a
    // single cosine would cost the stations next to the leading edge their last digits.
    double v;
    switch (code) {
      case 0: v = 0.5 - 0.5 * std::cos(static_cast<double>(p)); break;
      case 1: v = 1.0 - std::cos(static_cast<double>(p)); break;
      case 2: v = std::cos(pi / 2.0 - static_cast<double>(p)); break;
      default: v = p; break;
    }
    x[i] = static_cast<float>(v);
  }
}
}  // namespace

void ComputeChordStations(int code, float h, int n, Array<float>& x) { Stations<float>(code, h, n, x); }
void ComputeChordStationsD(int code, double h, int n, Array<float>& x) { Stations<double>(code, h, n, x); }

}  // namespace qw
