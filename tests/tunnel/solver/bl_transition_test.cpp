// Transition, the start of the turbulent layer and the Squire-Young terms on surfaces whose
// edge velocity varies, so that the mean and the local velocities of a station differ.
#include <gtest/gtest.h>

#include <cmath>

#include "bl_support.h"
#include "tunnel/solver/boundary_layer_laws.h"

namespace qw {
using namespace bltest;

namespace {

constexpr int kM = 200;

// Stations x = x0 + (1 - x0) j / m, j = 0..m, at speed u(x).
std::vector<Station> Surface(double (*u)(double), double x0 = 0.0, int m = kM) {
  std::vector<Station> s;
  for (int j = 0; j <= m; ++j) {
    const double x = x0 + (1.0 - x0) * j / m;
    s.push_back({static_cast<float>(x), 0.0f, static_cast<float>(u(x))});
  }
  return s;
}

double Decelerating(double x) { return 1.2 - 0.3 * x; }
double Accelerating(double x) { return 0.8 + 0.4 * x; }

// The turbulent momentum thickness at station j (chord fractions) of a layer that started with
// thickness th0 carried at velocity u0 and whose turbulent integral runs over stations
// first..j, with the thickness factor f.
double Turbulent(const BLState& b, int k, int first, int j, double th0, double u0, double re,
                 double f) {
  double sum = 0.0;
  for (int i = first; i <= j; ++i) {
    const double ub = (b.BLEdgeVelocity(k, i) + b.BLEdgeVelocity(k, i - 1)) / 2.0;
    sum += b.BLSegmentLength(k, i) * std::pow(ub, 3.662);
  }
  const double uj = b.BLEdgeVelocity(k, j);
  return f * std::pow(std::pow(th0, 1.25) * std::pow(u0 / uj, 3.662) +
                          0.016 * std::pow(re, -0.25) * sum * std::pow(uj, -3.662),
                      0.8);
}

// 2 (Cd_1 + Cd_2) with Cd_k = theta U^((H + 5) / 2) at station i of each surface.
double SquireYoung(const BLState& b, int i) {
  double cd = 0.0;
  for (int k = 1; k <= 2; ++k) {
    const double th = b.BLMomentumThickness(k, i), d1 = b.BLDisplacementThickness(k, i);
    cd += th * std::pow(b.BLEdgeVelocity(k, i), (d1 / th + 5.0) / 2.0);
  }
  return 2.0 * cd;
}

constexpr int kTE = kM * 98 / 100;  // first station at x >= 0.98

}  // namespace

TEST(BLTransition, NaturalTransitionStartsFromTheMeanVelocityOfItsSegment) {
  const double re = 3e6, alpha = 3.0;
  TunnelState t;
  const auto s = Surface(Decelerating);
  SetPanelsOnStagnationPanel(t, s, s);
  BoundaryLayerInputs in = Inputs(re);
  in.AngleOfAttack = alpha;
  NullProgress p;
  ASSERT_TRUE(CalcBoundaryLayer(t, in, p).ok());
  const BLState& b = t.bl;
  const int tr = b.BLTurbulentStartIndex(1);
  ASSERT_GT(tr, 5);
  ASSERT_LT(tr, kM / 2);
  // theta_{t+1} = f [theta_t^1.25 (Ubar_t / U_{t+1})^3.662 + 0.016 Re^-0.25 ...]^0.8, the line
  // f running from 1 at x_t to 0.85 + 0.15 sin(alpha) at x = 1.
  const double ubT = (b.BLEdgeVelocity(1, tr) + b.BLEdgeVelocity(1, tr - 1)) / 2.0;
  const double xt = b.BLStationX(1, tr);
  const double e = 0.85 + 0.15 * std::sin(alpha * M_PI / 180.0);
  for (int j : {tr + 1, tr + 2, kM - 1}) {
    const double f = 1.0 + (e - 1.0) * (b.BLStationX(1, j) - xt) / (1.0 - xt);
    const double expect = Turbulent(b, 1, tr + 1, j, b.BLMomentumThickness(1, tr), ubT, re, f);
    EXPECT_NEAR(b.BLMomentumThickness(1, j), expect, 1e-5 * expect) << j;
  }
  // The trailing-edge terms use the turbulent shape factor there.
  EXPECT_NEAR(b.SkinFrictionDrag, SquireYoung(b, kTE), 1e-6 * b.SkinFrictionDrag);
}

TEST(BLTransition, ForcedSwitchCarriesTheMomentumThicknessOfTheStationBefore) {
  const double re = 5e5;
  TunnelState ref;
  const auto s = Surface(Decelerating);
  SetPanelsOnStagnationPanel(ref, s, s);
  NullProgress p;
  ASSERT_TRUE(CalcBoundaryLayer(ref, Inputs(re), p).ok());
  const int f = kM / 20 + 1;  // first station past 5 %
  ASSERT_GT(ref.bl.BLTurbulentStartIndex(1), f);

  TunnelState t;
  SetPanelsOnStagnationPanel(t, s, s);
  BoundaryLayerInputs in = Inputs(re);
  in.ForcedTransition = true;
  in.TransitionUpperPercent = in.TransitionLowerPercent = 5.1;
  ASSERT_TRUE(CalcBoundaryLayer(t, in, p).ok());
  const BLState& b = t.bl;
  ASSERT_EQ(b.BLTurbulentStartIndex(1), f);
  for (int j = 0; j < f; ++j) EXPECT_EQ(b.BLMomentumThickness(1, j), ref.bl.BLMomentumThickness(1, j));
  // The layer continues from theta_{f-1} at U_{f-1}; no natural transition in the call, so the
  // factor is 1.
  const double th0 = b.BLMomentumThickness(1, f - 1);
  const double u0 = b.BLEdgeVelocity(1, f - 1);
  for (int j : {f, f + 1, kM / 2, kM - 1}) {
    const double expect = Turbulent(b, 1, f, j, th0, u0, re, 1.0);
    EXPECT_NEAR(b.BLMomentumThickness(1, j), expect, 1e-5 * expect) << j;
  }
  EXPECT_GT(b.BLMomentumThickness(1, f), th0);
}

TEST(BLTransition, LaminarTrailingEdgeTermUsesTheLaminarShapeFactor) {
  TunnelState t;
  const auto s = Surface(Accelerating);
  SetPanelsOnStagnationPanel(t, s, s);
  NullProgress p;
  ASSERT_TRUE(CalcBoundaryLayer(t, Inputs(1e5), p).ok());
  const BLState& b = t.bl;
  ASSERT_EQ(b.BLTurbulentStartIndex(1), kM);
  const double h = b.BLDisplacementThickness(1, kTE) / b.BLMomentumThickness(1, kTE);
  EXPECT_GT(h, 2.2);  // a laminar profile, well away from the turbulent 2 or 1.343
  EXPECT_NE(b.BLEdgeVelocity(1, kTE), 1.0);
  EXPECT_NEAR(b.SkinFrictionDrag, SquireYoung(b, kTE), 1e-6 * b.SkinFrictionDrag);
}

TEST(BLTransition, MichelsCriterionNeverFiresAtOrAheadOfTheLeadingEdge) {
  // A section whose nose lies ahead of x = 0: stations at x < 0 and one at x = 0 exactly. Re_x
  // is zero or negative there, where the criterion's limit is unbounded.
  const double x0 = -0.05;
  TunnelState t;
  const auto s = Surface(Decelerating, x0, 210);
  ASSERT_EQ(s[10].x, 0.0f);
  SetPanelsOnStagnationPanel(t, s, s);
  BoundaryLayerInputs in = Inputs(3e6);
  in.Criterion = TransitionCriterion::Michel;
  NullProgress p;
  BoundaryLayerResult r = CalcBoundaryLayer(t, in, p);
  ASSERT_TRUE(r.ok()) << r.outcome.message;
  for (int k = 1; k <= 2; ++k) {
    const int tr = t.bl.BLTurbulentStartIndex(k);
    EXPECT_GT(t.bl.BLStationX(k, tr), 0.0f);
    EXPECT_LT(tr, 210);
  }
}

TEST(BLTransition, TransitionAtTheLastStationLeavesNoTurbulentStation) {
  // On a plate the reduced thicknesses and Lambda do not depend on Re, so Schlichting's
  // transition comes at station j once sqrt(Re) > r_j = 3 Re_crit(Lambda_j) / delta1_j
  // (reduced). The legacy solver keeps each last station's own values to read r_j from.
  constexpr int m = 20;
  const double reRef = 1e4;
  TunnelState ref;
  SetPlate(ref, m, 0.9f);
  NullProgress p;
  ASSERT_TRUE(CalcBoundaryLayerOld(ref, Inputs(reRef), p).ok());
  auto r = [&](int j) {
    return 3.0 * bl::InstabilityReDelta1(ref.bl.BLLambda(1, j)) /
           (ref.bl.BLDisplacementThickness(1, j) * std::sqrt(reRef));
  };
  ASSERT_LT(r(m), r(m - 1));
  const double sqrtRe = std::sqrt(r(m) * r(m - 1));
  TunnelState t;
  SetPlate(t, m, 0.9f);
  BoundaryLayerResult res = CalcBoundaryLayer(t, Inputs(sqrtRe * sqrtRe), p);
  ASSERT_TRUE(res.ok()) << res.outcome.message;
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(t.bl.BLTurbulentStartIndex(k), m);
    EXPECT_EQ(t.bl.BLLastTurbulentIndex(k), m);
    EXPECT_LT(t.bl.BLTransitionStartIndex(k), m);
    // Every station laminar: the same reduced thicknesses as the laminar reference.
    for (int j = 1; j < m; ++j) {
      const double d1 = t.bl.BLDisplacementThickness(k, j) * sqrtRe;
      EXPECT_NEAR(d1, ref.bl.BLDisplacementThickness(k, j) * std::sqrt(reRef), 1e-5 * d1) << j;
    }
  }
  // The same reckoning one station earlier gives one turbulent station.
  TunnelState e;
  SetPlate(e, m, 0.9f);
  ASSERT_TRUE(CalcBoundaryLayer(e, Inputs(r(m - 1) * r(m - 2)), p).ok());
  EXPECT_EQ(e.bl.BLTurbulentStartIndex(1), m - 1);
  EXPECT_EQ(e.bl.BLLastTurbulentIndex(1), m);
}

}  // namespace qw
