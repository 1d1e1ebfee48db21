#pragma once
// The closed-form pieces of the boundary-layer march: the Pohlhausen profile ratios, the
// shape-parameter search, the stability and transition limits and the guarded power.
#include <cmath>

#include "common/qwerror.h"

namespace qw::bl {

// Pohlhausen fourth-degree profile: delta1/delta and theta/delta as functions of Lambda.
inline double F1(double lambda) { return 3.0 / 10.0 - lambda / 120.0; }
inline double F2(double lambda) {
  return 37.0 / 315.0 - lambda / 945.0 - lambda * lambda / 9072.0;
}
// K = theta^2 dU/ds (reduced) of the profile with parameter Lambda; rises monotonically on
// [kLambdaLow, kLambdaHigh] from about -0.165 to about 0.080.
inline double PohlhausenK(double lambda) {
  double f2 = F2(lambda);
  return lambda * f2 * f2;
}

constexpr double kLambdaLow = -13.0;
constexpr double kLambdaHigh = 7.5;
constexpr double kLambdaStagnation = 7.052;
constexpr double kKStagnation = 0.0770361;
constexpr double kKTolerance = 0.0001;
constexpr double kLambdaSeparation = -0.0842;
// Bisection halves [-13, 7.5] each time; any K inside the range meets the tolerance within
// about a dozen halvings, so this bound is only reached by a K outside the range.
constexpr int kLambdaSearchIterations = 60;

struct LambdaSearch {
  double lambda = 0.0;
  bool converged = false;
  int iterations = 0;
};

// Bisection on K for Lambda. `each` runs once per iteration (also the converging one) and
// returns true to abandon the search (Cancel); the search then reports iterations < 0.
template <class EachIteration>
LambdaSearch SearchLambda(double k, EachIteration&& each) {
  LambdaSearch r;
  double lo = kLambdaLow, hi = kLambdaHigh;
  for (int it = 1; it <= kLambdaSearchIterations; ++it) {
    double lm = lo + 0.5 * (hi - lo);
    double km = PohlhausenK(lm);
    r.iterations = it;
    if (std::fabs(km - k) < kKTolerance) {
      r.lambda = lm;
      r.converged = true;
    }
    if (k > km) lo = lm;
    if (k < km) hi = lm;
    if (each()) {
      r.iterations = -1;
      return r;
    }
    if (r.converged) return r;
  }
  return r;
}

// Critical displacement-thickness Reynolds number of instability.
inline double InstabilityReDelta1(double lambda) { return 645.0 * std::exp(0.5482 * lambda); }
// Michel's limit on Re_theta at chord Reynolds number Re_x (> 0).
inline double MichelReThetaLimit(double reX) {
  return 1.174 * (1.0 + 22400.0 / reX) * std::pow(reX, 0.46);
}
// The turbulent thickness factor at the trailing edge, alpha in radians.
inline double ThicknessFactorEnd(double alphaRad) { return 0.85 + 0.15 * std::sin(alphaRad); }

}  // namespace qw::bl
