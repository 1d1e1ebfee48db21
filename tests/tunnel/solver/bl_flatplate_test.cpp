// A flat plate at zero incidence, edge velocity 1 on both sides, against the closed forms of
// laminar (Blasius, Thwaites) and turbulent (one-seventh power law) boundary layers.
#include <gtest/gtest.h>

#include <cmath>

#include "bl_support.h"

namespace qw {
using namespace bltest;

namespace {
constexpr int kM = 500;  // stations 0..500 at x = j / 500 (1001 panels)
constexpr double kS = 1.0 / kM;
double X(int j) { return static_cast<double>(static_cast<float>(j) / kM); }
// The constructed plate starts from the stagnation station's zero velocity: over the first
// segment the mean velocity is 1/2, so the quadrature of U^5 (laminar) or U^3.662 (turbulent)
// lags the sharp-edged plate by (1 - 0.5^n) s. Thwaites with that offset is exact for it.
double LaminarTheta(double x, double re) {
  return std::sqrt(0.46984 * (x - kS * (1.0 - std::pow(0.5, 5))) / re);
}
constexpr int kTE = 490;  // first station at x >= 0.98
}  // namespace

TEST(BLFlatPlate, LaminarLayerFollowsThwaitesAndBlasius) {
  TunnelState t;
  SetPlate(t, kM);
  const double re = 1e5;  // low enough to stay laminar to the trailing edge
  NullProgress p;
  ASSERT_TRUE(CalcBoundaryLayer(t, Inputs(re), p).ok());
  const BLState& b = t.bl;
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(b.BLTransitionStartIndex(k), kM);
    EXPECT_EQ(b.BLTurbulentStartIndex(k), kM);
    EXPECT_EQ(b.BLLaminarSeparationIndex(k), kM);
    for (int j = 100; j < kM; j += 25) {
      const double x = X(j), rex = re * x;
      const double th = b.BLMomentumThickness(k, j), d1 = b.BLDisplacementThickness(k, j);
      // Thwaites' quadrature with this method's constant: theta^2 = 0.46984 x / Re.
      EXPECT_NEAR(th, std::sqrt(0.46984 * x / re), 0.01 * th) << x;
      EXPECT_NEAR(th, LaminarTheta(x, re), 1e-5 * th) << x;
      // Blasius: theta = 0.664 x / sqrt(Re_x), delta* = 1.7208 x / sqrt(Re_x).
      EXPECT_NEAR(th, 0.664 * x / std::sqrt(rex), 0.04 * th) << x;
      EXPECT_NEAR(d1, 1.7208 * x / std::sqrt(rex), 0.04 * d1) << x;
      // Zero pressure gradient: the Pohlhausen parameter is 0 and delta*/theta is its 2.554.
      EXPECT_NEAR(b.BLLambda(k, j), 0.0, 0.02) << x;
      EXPECT_NEAR(d1 / th, 0.3 * 315.0 / 37.0, 0.02) << x;
    }
  }
  // Friction drag of both sides, from the momentum thickness at the first station at 98 %:
  // Blasius gives a mean skin-friction coefficient 1.328 / sqrt(Re_x) per side.
  const double xte = X(kTE);
  EXPECT_NEAR(b.SkinFrictionDrag, 4.0 * LaminarTheta(xte, re), 1e-5 * b.SkinFrictionDrag);
  EXPECT_NEAR(b.SkinFrictionDrag, 2.0 * 1.328 * xte / std::sqrt(re * xte),
              0.04 * b.SkinFrictionDrag);
  EXPECT_EQ(b.SkinFrictionDrag, static_cast<float>(4.0 * b.BLMomentumThickness(1, kTE)));
}

TEST(BLFlatPlate, TurbulentLayerFollowsTheSeventhPowerLaw) {
  TunnelState t;
  SetPlate(t, kM);
  const double re = 3e6;
  BoundaryLayerInputs in = Inputs(re);
  in.ForcedTransition = true;  // turbulent from the first station on
  in.TransitionUpperPercent = 0.0;
  in.TransitionLowerPercent = 0.0;
  NullProgress p;
  BoundaryLayerResult r = CalcBoundaryLayer(t, in, p);
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r.transitionForced);
  const BLState& b = t.bl;
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(b.BLTransitionStartIndex(k), 1);
    EXPECT_EQ(b.BLTurbulentStartIndex(k), 1);
    EXPECT_EQ(b.BLLastTurbulentIndex(k), kM);
    for (int j = 100; j < kM; j += 25) {
      const double x = X(j);
      const double th = b.BLMomentumThickness(k, j);
      // theta = 0.036 x Re_x^-0.2, the one-seventh power law with the quarter-power friction law.
      EXPECT_NEAR(th, 0.036 * x * std::pow(re * x, -0.2), 0.03 * th) << x;
      // The quadrature closed form: theta^1.25 Re^0.25 = 0.016 (x - offset).
      const double offset = kS * (1.0 - std::pow(0.5, 3.662));
      EXPECT_NEAR(th, std::pow(0.016 * (x - offset), 0.8) * std::pow(re, -0.2), 1e-5 * th) << x;
      // A surface switched at its first station carries the shape factor 2.
      EXPECT_FLOAT_EQ(b.BLDisplacementThickness(k, j), 2.0f * b.BLMomentumThickness(k, j));
    }
  }
  // Mean skin friction 0.072 Re^-0.2 per side.
  const double xte = X(kTE);
  EXPECT_NEAR(b.SkinFrictionDrag, 2.0 * 0.072 * xte * std::pow(re * xte, -0.2),
              0.03 * b.SkinFrictionDrag);
}

TEST(BLFlatPlate, NaturalTransitionWhereTheCriteriaSay) {
  const double re = 3e6;
  // Laminar Pohlhausen plate (Lambda = 0): delta1 = 2.554 theta.
  const double h0 = 0.3 * 315.0 / 37.0;
  auto crossing = [&](auto&& over) {
    double lo = 1e-3, hi = 1.0;
    for (int i = 0; i < 100; ++i) {
      double mid = 0.5 * (lo + hi);
      (over(mid) ? hi : lo) = mid;
    }
    return lo;
  };
  auto reD1 = [&](double x) { return h0 * LaminarTheta(x, re) * re; };
  // Instability at Re_delta1 = 645; Schlichting's transition at three times that.
  const double xInstab = crossing([&](double x) { return reD1(x) >= 645.0; });
  const double xSchl = crossing([&](double x) { return reD1(x) > 1935.0; });
  // Michel: Re_theta meets 1.174 (1 + 22400 / Re_x) Re_x^0.46.
  const double xMichel = crossing([&](double x) {
    double rex = re * x;
    return LaminarTheta(x, re) * re > 1.174 * (1 + 22400 / rex) * std::pow(rex, 0.46);
  });

  struct Case {
    TransitionCriterion criterion;
    double xTransition;
    double alpha, factorAtTrailingEdge;  // 0.85 + 0.15 sin(alpha)
  } cases[] = {{TransitionCriterion::Schlichting, xSchl, 0.0, 0.85},
               {TransitionCriterion::Michel, xMichel, -10.0, 0.824}};
  for (const auto& c : cases) {
    TunnelState t;
    SetPlate(t, kM);
    BoundaryLayerInputs in = Inputs(re);
    in.Criterion = c.criterion;
    in.AngleOfAttack = c.alpha;
    NullProgress p;
    BoundaryLayerResult r = CalcBoundaryLayer(t, in, p);
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.transitionForced);
    const BLState& b = t.bl;
    for (int k = 1; k <= 2; ++k) {
      // Within a station, and the 1 % in Re_delta1 that the tolerance of the Lambda search
      // allows (2 % in x).
      EXPECT_NEAR(X(b.BLTransitionStartIndex(k)), xInstab, 0.02 * xInstab + kS);
      const int tr = b.BLTurbulentStartIndex(k);
      EXPECT_NEAR(X(tr), c.xTransition, (c.criterion == TransitionCriterion::Michel ? 0.0 : 0.02) *
                                            c.xTransition + kS);
      // Turbulent stations carry the last laminar shape factor.
      const double h = b.BLDisplacementThickness(k, tr) / b.BLMomentumThickness(k, tr);
      for (int j = tr + 1; j < kM; ++j)
        EXPECT_NEAR(b.BLDisplacementThickness(k, j) / b.BLMomentumThickness(k, j), h, 1e-5);
      // The first turbulent station grows from the transition thickness; the factor line runs
      // from 1 at the transition to 0.85 + 0.15 sin(alpha) at x = 1.
      const double xt = static_cast<float>(X(tr));
      const double tht = b.BLMomentumThickness(k, tr);
      for (int j : {tr + 1, tr + 2, kM - 1}) {
        const double f = 1.0 + (c.factorAtTrailingEdge - 1.0) * (X(j) - xt) / (1.0 - xt);
        const double expect =
            f * std::pow(std::pow(tht, 1.25) + 0.016 * std::pow(re, -0.25) * (j - tr) / kM, 0.8);
        EXPECT_NEAR(b.BLMomentumThickness(k, j), expect, 5e-4 * expect) << j;
      }
    }
  }
}

}  // namespace qw
