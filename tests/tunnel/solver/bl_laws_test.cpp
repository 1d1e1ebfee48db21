/*
 * Checks the Pohlhausen profile laws: the profile ratios, the rise of K between the low and high
 * Lambda limits, the Lambda search that inverts K with an event callback able to cancel it, and
 * the instability, Michel and thickness-factor limits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tunnel/solver/boundary_layer_laws.h"

namespace qw::bl {

TEST(BLLaws, PohlhausenRatiosAndRangeOfK) {
  // Profile ratios at the flat-plate and stagnation values of Lambda.
  EXPECT_NEAR(F1(0.0) / F2(0.0), 0.3 * 315.0 / 37.0, 1e-12);  // 2.554
  EXPECT_NEAR(F1(kLambdaStagnation) / F2(kLambdaStagnation), 2.308, 0.001);
  EXPECT_NEAR(PohlhausenK(kLambdaHigh), 0.080, 0.0005);
  EXPECT_NEAR(PohlhausenK(kLambdaLow), -0.165, 0.0005);
  EXPECT_NEAR(PohlhausenK(kLambdaStagnation), kKStagnation, 0.0001);
  for (double l = kLambdaLow; l < kLambdaHigh; l += 0.01)
    EXPECT_LT(PohlhausenK(l), PohlhausenK(l + 0.01)) << l;
}

TEST(BLLaws, LambdaSearchMeetsTheToleranceOrGivesUpAfterAFixedCount) {
  struct Case {
    double k;
    bool converged;
  } cases[] = {{0.0, true}, {0.05, true}, {-0.1, true}, {0.0801, true}, {0.085, false},
               {-0.2, false}};
  // Targets of 0.085 and -0.2 lie beyond K at the high and low limits (0.080 and -0.165), so those
  // searches run the full count without converging.
  for (const auto& c : cases) {
    int calls = 0;
    LambdaSearch r = SearchLambda(c.k, [&] {
      ++calls;
      return false;
    });
    EXPECT_EQ(r.converged, c.converged) << c.k;
    EXPECT_EQ(calls, r.iterations) << c.k;  // events once per iteration, also the last one
    if (c.converged) {
      EXPECT_LT(std::fabs(PohlhausenK(r.lambda) - c.k), kKTolerance);
      EXPECT_LE(r.iterations, 20);
    } else {
      EXPECT_EQ(r.iterations, kLambdaSearchIterations);
    }
    // Same answer every time.
    LambdaSearch again = SearchLambda(c.k, [] { return false; });
    EXPECT_EQ(again.lambda, r.lambda);
  }
  EXPECT_NEAR(SearchLambda(0.0, [] { return false; }).lambda, 0.0, 0.02);
}

TEST(BLLaws, LambdaSearchStopsAtOnceOnCancel) {
  int calls = 0;
  LambdaSearch r = SearchLambda(0.085, [&] { return ++calls == 3; });
  // A true return from the callback ends the search on that call and marks it with -1 instead of
  // an iteration count.
  EXPECT_EQ(r.iterations, -1);
  EXPECT_EQ(calls, 3);
}

TEST(BLLaws, StabilityAndTransitionLimits) {
  EXPECT_NEAR(InstabilityReDelta1(0.0), 645.0, 1e-9);
  EXPECT_NEAR(3.0 * InstabilityReDelta1(0.0), 1935.0, 1e-9);
  EXPECT_NEAR(InstabilityReDelta1(2.0), 1931.0, 1.0);
  EXPECT_NEAR(3.0 * InstabilityReDelta1(2.0), 5792.0, 2.0);
  // At Re_x = 1e5 the limit is 1.174 × (1 + 22400/1e5) × 1e5^0.46 = 1.174 × 1.224 × 199.5 ≈ 287.
  EXPECT_NEAR(MichelReThetaLimit(1e5), 287.0, 1.0);
  EXPECT_NEAR(MichelReThetaLimit(1e6), 691.0, 1.0);
  EXPECT_NEAR(MichelReThetaLimit(3e6), 1128.0, 1.0);
  EXPECT_NEAR(ThicknessFactorEnd(0.0), 0.85, 1e-12);
  // The factor is 0.85 + 0.15 sin(alpha): sin(-10°) = -0.1736 gives 0.85 - 0.026 = 0.824.
  EXPECT_NEAR(ThicknessFactorEnd(-10.0 * M_PI / 180.0), 0.824, 0.0005);
}

}  // namespace qw::bl
