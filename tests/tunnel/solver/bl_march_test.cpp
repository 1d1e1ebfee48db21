#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "settings/settings.h"
#include "bl_support.h"
#include "tunnel/solver/boundary_layer_laws.h"

namespace qw {
using namespace bltest;

namespace {

std::vector<Station> Surface(int m, double (*u)(double)) {
  std::vector<Station> s;
  for (int j = 0; j <= m; ++j) {
    double x = static_cast<double>(j) / m;
    s.push_back({static_cast<float>(x), 0.0f, static_cast<float>(u(x))});
  }
  return s;
}

BoundaryLayerResult Solve(TunnelState& t, const BoundaryLayerInputs& in, bool legacy = false) {
  NullProgress p;
  return legacy ? CalcBoundaryLayerOld(t, in, p) : CalcBoundaryLayer(t, in, p);
}

constexpr int kM = 500;

}  // namespace

TEST(BLMarch, StagnationStation) {
  TunnelState t;
  auto s = Surface(50, [](double x) { return 2.0 * x; });  // U = 2 s: a stagnation point
  SetPanelsOnStagnationPanel(t, s, s);
  const double re = 1e6;
  ASSERT_TRUE(Solve(t, Inputs(re)).ok());
  const float u1 = s[1].u, u2 = s[2].u, s1 = s[1].x;
  const float g0 = static_cast<float>((4.0 * u1 - u2) / (2.0 * s1));
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(t.bl.BLLambda(k, 0), 7.052f);
    const double th0 = t.bl.BLMomentumThickness(k, 0);
    EXPECT_NEAR(th0, std::sqrt(0.0770361f / g0) / std::sqrt(re), 1e-6 * th0);
    EXPECT_NEAR(t.bl.BLDisplacementThickness(k, 0) / th0, 2.308, 0.001);
    EXPECT_EQ(t.bl.BLEdgeVelocity(k, 0), 0.0);
  }
}

TEST(BLMarch, ParameterOutsideTheProfileRangeKeepsThePreviousStationsValue) {
  // A plate whose edge velocity steps from 1 to 3.5 over five segments: there K = theta^2 dU/ds
  // rises far above K(7.5) = 0.080, the search cannot meet it, and the station keeps the
  // previous station's Lambda.
  auto s = Plate(100);
  for (int j = 31; j <= 100; ++j) s[j].u = static_cast<float>(1.0 + 0.5 * std::min(j - 30, 5));
  const double re = 1e5;
  TunnelState t;
  SetPanelsOnStagnationPanel(t, s, s);
  ASSERT_TRUE(Solve(t, Inputs(re)).ok());
  const BLState& b = t.bl;
  auto g = [&](int j) {  // dU/ds by the central difference
    return (b.BLEdgeVelocity(1, j + 1) - b.BLEdgeVelocity(1, j - 1)) /
           (static_cast<double>(b.BLSegmentLength(1, j)) + b.BLSegmentLength(1, j + 1));
  };
  int above = 0;
  for (int j = 5; j < 60; ++j) {
    const double thb =
        (b.BLMomentumThickness(1, j) + b.BLMomentumThickness(1, j - 1)) / 2.0 * std::sqrt(re);
    const double k = thb * thb * (g(j) + g(j - 1)) / 2.0;
    if (k > bl::PohlhausenK(bl::kLambdaHigh) + 0.001) {
      ++above;
      EXPECT_EQ(b.BLLambda(1, j), b.BLLambda(1, j - 1)) << j;
    } else if (k < bl::PohlhausenK(bl::kLambdaHigh) - 0.001) {
      EXPECT_NEAR(bl::PohlhausenK(b.BLLambda(1, j)), k, 1.2e-4) << j;
    }
  }
  EXPECT_GE(above, 2);
  // The same on every run: no clock is involved.
  TunnelState t2;
  SetPanelsOnStagnationPanel(t2, s, s);
  ASSERT_TRUE(Solve(t2, Inputs(re)).ok());
  EXPECT_EQ(0, std::memcmp(t.bl.BLLambda.row(1), t2.bl.BLLambda.row(1), sizeof(float) * 101));
  EXPECT_EQ(0, std::memcmp(t.bl.BLMomentumThickness.row(1), t2.bl.BLMomentumThickness.row(1),
                           sizeof(float) * 101));
  EXPECT_EQ(t.bl.SkinFrictionDrag, t2.bl.SkinFrictionDrag);
}

TEST(BLMarch, SeparationMarkIsTheFirstStationBelowTheLimitAndTheMarchGoesOn) {
  TunnelState t;
  auto s = Surface(100, [](double x) { return 1.0 - 0.6 * x; });
  s[1].u = 0.99f;  // a stagnation point with a positive gradient, then deceleration
  SetPanelsOnStagnationPanel(t, s, s);
  ASSERT_TRUE(Solve(t, Inputs(1e5)).ok());
  const int sep = t.bl.BLLaminarSeparationIndex(1);
  ASSERT_LT(sep, 100);
  for (int j = 1; j < sep; ++j) EXPECT_GE(t.bl.BLLambda(1, j), -0.0842f) << j;
  EXPECT_LT(t.bl.BLLambda(1, sep), -0.0842f);
  // Nothing follows from the mark: the laminar march goes on past it.
  EXPECT_GT(t.bl.BLTurbulentStartIndex(1), sep + 1);
  EXPECT_NE(t.bl.BLLambda(1, sep + 1), 0.0f);
}

TEST(BLMarch, ProgressBarAndCaption) {
  struct Case {
    bool quiet, batch;
    int captions, firstValue, writes;
  } cases[] = {
      {true, false, 0, 38, 40},   // counts on from where the caller left the bar
      {false, false, 1, 0, 41},  // caption, reset to 0, then one per station
      {true, true, 0, -1, 0},    // a sweep leaves the bar alone
  };
  for (const auto& c : cases) {
    TunnelState t;
    SetPanelsOnStagnationPanel(t, Plate(20), Plate(20));
    BoundaryLayerInputs in = Inputs(1e5);
    in.QuietBLProgress = c.quiet;
    in.BatchRun = c.batch;
    in.ProgressValue = 37;
    struct FirstValue : RecordingProgress {
      int first = -1;
      void SetValue(int v) override {
        if (valueWrites == 0) first = v;
        RecordingProgress::SetValue(v);
      }
    } p;
    BoundaryLayerResult r = CalcBoundaryLayer(t, in, p);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(static_cast<int>(p.captions.size()), c.captions);
    if (c.captions) EXPECT_EQ(p.captions[0], "Solving boundary layer equations....");
    EXPECT_EQ(p.first, c.firstValue);
    EXPECT_EQ(p.valueWrites, c.writes);
    EXPECT_EQ(r.progressValue, c.batch ? 37 : (c.quiet ? 37 : 0) + 40);
    EXPECT_GT(p.events, 40);  // events pass during every shape-parameter search
  }
}

TEST(BLMarch, CancelIsReportedAndLeavesConsistentArrays) {
  TunnelState full;
  SetPlate(full, 50);
  ASSERT_TRUE(Solve(full, Inputs(1e5)).ok());
  for (bool batch : {false, true}) {
    TunnelState t;
    SetPlate(t, 50);
    // Leftovers of an earlier run on the lower surface.
    for (int j = 0; j <= 50; ++j) t.bl.BLMomentumThickness(2, j) = 9.0f;
    BoundaryLayerInputs in = Inputs(1e5);
    in.BatchRun = batch;
    RecordingProgress p;
    p.cancelAfterEvents = 100;  // during the upper surface
    BoundaryLayerResult r = CalcBoundaryLayer(t, in, p);
    EXPECT_EQ(r.outcome.status, OutcomeStatus::Cancelled);
    EXPECT_EQ(r.outcome.errorNumber, 0);
    EXPECT_EQ(p.cancel, batch);  // a sweep keeps the flag so that it stops too
    EXPECT_EQ(p.events, 100);    // nothing more is searched after the cancel
    EXPECT_EQ(t.bl.SkinFrictionDrag, 0.0f);
    for (int j = 0; j <= 50; ++j) {
      EXPECT_EQ(t.bl.BLMomentumThickness(2, j), 0.0f);
      EXPECT_EQ(t.bl.BLDisplacementThickness(2, j), 0.0f);
    }
    // The stations reached hold the same chord fractions as a completed run.
    int reached = 1;
    while (t.bl.BLDisplacementThickness(1, reached) != 0.0f) ++reached;
    EXPECT_GT(reached, 3);
    EXPECT_LT(reached, 49);
    for (int j = 0; j < reached; ++j) {
      EXPECT_EQ(t.bl.BLMomentumThickness(1, j), full.bl.BLMomentumThickness(1, j)) << j;
      EXPECT_EQ(t.bl.BLDisplacementThickness(1, j), full.bl.BLDisplacementThickness(1, j)) << j;
    }
  }
}

TEST(BLMarch, ForcedTransition) {
  const double re = 3e6;
  TunnelState ref;
  SetPlate(ref, kM);
  ASSERT_TRUE(Solve(ref, Inputs(re)).ok());
  const int instab = ref.bl.BLTransitionStartIndex(1);  // about x = 0.045
  const int natural = ref.bl.BLTurbulentStartIndex(1);  // about x = 0.41 (Schlichting)
  ASSERT_GT(instab, 16);
  ASSERT_LT(instab, 40);
  ASSERT_GT(natural, 101);
  ASSERT_LT(natural, 300);

  struct Case {
    const char* what;
    double upper, lower;
    bool insects;
    int upperStation, lowerStation;  // first station at or past the forced position
  } cases[] = {
      {"ahead of the instability / between instability and transition", 3.1, 20.1, false, 16,
       101},
      {"insects force both surfaces at 5 %", 60.0, 90.0, true, 25, 25},
      {"after the natural transition", 60.1, 90.1, false, 301, 451},
      {"upper natural, lower forced ahead of its own", 60.1, 20.1, false, 301, 101},
  };
  for (const auto& c : cases) {
    TunnelState t;
    SetPlate(t, kM);
    BoundaryLayerInputs in = Inputs(re);
    in.ForcedTransition = true;
    in.TransitionUpperPercent = c.upper;
    in.TransitionLowerPercent = c.lower;
    in.Insects = c.insects;
    BoundaryLayerResult r = Solve(t, in);
    ASSERT_TRUE(r.ok()) << c.what;
    EXPECT_TRUE(r.transitionForced) << c.what;
    for (int k = 1; k <= 2; ++k) {
      const int f = k == 1 ? c.upperStation : c.lowerStation;
      const BLState& b = t.bl;
      EXPECT_EQ(b.BLTransitionStartIndex(k), f < instab ? f : instab) << c.what;
      EXPECT_EQ(b.BLTurbulentStartIndex(k), std::min(f, natural)) << c.what;
      if (f < natural) {
        // Laminar up to the switch; the turbulent layer continues from the momentum thickness
        // reached at the station before (quarter-power law, U = 1), with the factor 1 also when
        // the other surface had a natural transition.
        const double th0 = b.BLMomentumThickness(k, f - 1);
        for (int j : {f, f + 1, kM - 1}) {
          const double expect =
              std::pow(std::pow(th0, 1.25) + 0.016 * std::pow(re, -0.25) * (j - f + 1) / kM, 0.8);
          EXPECT_NEAR(b.BLMomentumThickness(k, j), expect, 1e-5 * expect) << c.what << " " << j;
        }
        const float h = b.BLDisplacementThickness(k, f - 1) / b.BLMomentumThickness(k, f - 1);
        EXPECT_NEAR(b.BLDisplacementThickness(k, f + 5) / b.BLMomentumThickness(k, f + 5), h, 1e-5);
      } else {
        // Already turbulent: the forced position changes nothing.
        for (int j = 1; j < kM; ++j)
          EXPECT_EQ(b.BLMomentumThickness(k, j), ref.bl.BLMomentumThickness(k, j)) << j;
      }
    }
  }
}

TEST(BLMarch, TransitionAtTheTrailingEdgeIsAFailure) {
  // Stations to x = 0.2, then along a vertical edge at x = 1 where the transition comes.
  std::vector<Station> s;
  for (int j = 0; j <= 20; ++j) s.push_back({0.01f * j, 0.0f, 1.0f});
  for (int j = 21; j <= 40; ++j) s.push_back({1.0f, 0.05f * (j - 20), 1.0f});
  TunnelState t;
  SetPanelsOnStagnationPanel(t, s, s);
  BoundaryLayerResult r = Solve(t, Inputs(3e6));
  ASSERT_EQ(r.outcome.status, OutcomeStatus::Failed);
  EXPECT_EQ(r.outcome.errorNumber, 11);
  EXPECT_EQ(t.bl.SkinFrictionDrag, 0.0f);
  for (int j = 0; j <= 40; ++j) {
    EXPECT_TRUE(std::isfinite(t.bl.BLMomentumThickness(1, j)));
    EXPECT_LT(t.bl.BLMomentumThickness(1, j), 0.01f);  // chord fractions, not reduced values
  }
}

TEST(BLMarch, LinearizationAndFrictionDragFactorsOfBothSolvers) {
  const double re = 1e5;  // laminar: both solvers march identically
  struct Case {
    double p, factor;  // the default solver's factor on Cd1 + Cd2
  } cases[] = {{80.0, 2.0 * 1.5 * 1.083}, {95.0, 2.0 * 1.35 * 1.083}};
  for (const auto& c : cases) {
    TunnelState t, o;
    SetPlate(t, kM);
    SetPlate(o, kM);
    BoundaryLayerInputs in = Inputs(re);
    in.BLLinearizationPercent = c.p;
    ASSERT_TRUE(Solve(t, in).ok());
    ASSERT_TRUE(Solve(o, in, true).ok());
    const int ml = static_cast<int>(std::lround(c.p / 100.0 * kM));  // first x >= p / 100
    for (int k = 1; k <= 2; ++k) {
      // From station ml on, the thicknesses lie on one straight line in x (the one through
      // stations ml - 1 and ml).
      const float* x = t.bl.BLStationX.row(k);
      const float* th = o.bl.BLMomentumThickness.row(k);
      const int e = kM - 1;
      const double slope = (static_cast<double>(th[e]) - th[ml]) / (x[e] - x[ml]);
      for (int j = ml; j <= kM; ++j) EXPECT_NEAR(th[j], th[ml] + slope * (x[j] - x[ml]), 1e-6 * th[j]);
      const double before = th[ml] + slope * (x[ml - 1] - x[ml]);
      EXPECT_NEAR(th[ml - 1], before, 1e-4 * th[ml]);
      // The unstraightened layer keeps growing like sqrt(x): far off that line at the end.
      EXPECT_GT(std::fabs(th[ml] + slope * (x[ml - 50] - x[ml]) - th[ml - 50]), 1e-3 * th[ml]);
    }
    // The lower surface's last station keeps its straight-line value in both solvers; the
    // upper one repeats the station before it in the default solver only.
    EXPECT_EQ(t.bl.BLMomentumThickness(2, kM), o.bl.BLMomentumThickness(2, kM));
    EXPECT_EQ(t.bl.BLMomentumThickness(1, kM), t.bl.BLMomentumThickness(1, kM - 1));
    EXPECT_NE(o.bl.BLMomentumThickness(1, kM), o.bl.BLMomentumThickness(1, kM - 1));
    // U = 1 at the trailing edge: each Squire-Young term is the last station's theta.
    const double cd = 2.0 * o.bl.BLMomentumThickness(2, kM);
    EXPECT_NEAR(t.bl.SkinFrictionDrag, c.factor * cd, 2e-7 * c.factor * cd);
    EXPECT_NEAR(o.bl.SkinFrictionDrag, c.factor / 1.083 * cd, 2e-7 * c.factor * cd);
  }
}

TEST(BLMarch, LegacySolverWithoutLinearization) {
  const double re = 3e6;  // natural transition on both surfaces
  TunnelState t, o;
  SetPlate(t, kM);
  SetPlate(o, kM);
  ASSERT_TRUE(Solve(t, Inputs(re)).ok());
  ASSERT_TRUE(Solve(o, Inputs(re), true).ok());
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(o.bl.BLTransitionStartIndex(k), t.bl.BLTransitionStartIndex(k));
    EXPECT_EQ(o.bl.BLTurbulentStartIndex(k), t.bl.BLTurbulentStartIndex(k));
    EXPECT_EQ(o.bl.BLLaminarSeparationIndex(k), t.bl.BLLaminarSeparationIndex(k));
    const int tr = t.bl.BLTurbulentStartIndex(k);
    for (int j = 0; j < kM; ++j) {
      EXPECT_EQ(o.bl.BLMomentumThickness(k, j), t.bl.BLMomentumThickness(k, j)) << j;
      if (j <= tr) {
        EXPECT_EQ(o.bl.BLDisplacementThickness(k, j), t.bl.BLDisplacementThickness(k, j));
        EXPECT_EQ(o.bl.BLLambda(k, j), t.bl.BLLambda(k, j));
      } else {
        EXPECT_NEAR(o.bl.BLDisplacementThickness(k, j) / o.bl.BLMomentumThickness(k, j), 1.343,
                    1e-6);
      }
    }
    // The last station: its own step in the legacy solver, a copy in the default one.
    EXPECT_EQ(t.bl.BLMomentumThickness(k, kM), t.bl.BLMomentumThickness(k, kM - 1));
    EXPECT_GT(o.bl.BLMomentumThickness(k, kM), o.bl.BLMomentumThickness(k, kM - 1));
  }
  // Forced at the first station: shape factor 1.343 instead of 2.
  TunnelState f;
  SetPlate(f, kM);
  BoundaryLayerInputs in = Inputs(re);
  in.ForcedTransition = true;
  in.TransitionUpperPercent = in.TransitionLowerPercent = 0.0;
  ASSERT_TRUE(Solve(f, in, true).ok());
  for (int j = 1; j <= kM; ++j)
    EXPECT_FLOAT_EQ(f.bl.BLDisplacementThickness(1, j), 1.343f * f.bl.BLMomentumThickness(1, j));

  // Laminar to a trailing-edge station that is not the last: the default value less 0.0004.
  TunnelState lt, lo;
  SetPlate(lt, kM);
  SetPlate(lo, kM);
  ASSERT_TRUE(Solve(lt, Inputs(1e5)).ok());
  ASSERT_TRUE(Solve(lo, Inputs(1e5), true).ok());
  EXPECT_FLOAT_EQ(lo.bl.SkinFrictionDrag, lt.bl.SkinFrictionDrag - 0.0004f);
}

TEST(BLMarch, LinearizationPositionNeverReachedIsAFailure) {
  TunnelState t;
  SetPlate(t, 100, 0.5f);  // stations end at x = 0.5
  BoundaryLayerInputs in = Inputs(1e5);
  in.BLLinearizationPercent = 80.0;
  BoundaryLayerResult r = Solve(t, in);
  ASSERT_EQ(r.outcome.status, OutcomeStatus::Failed);
  EXPECT_EQ(r.outcome.errorNumber, 9);
  EXPECT_EQ(t.bl.SkinFrictionDrag, 0.0f);
}

TEST(BLMarch, CoarseSurfaceWithoutAStationAt98PercentUsesItsLastStation) {
  TunnelState t;
  SetPlate(t, 20, 0.9f);
  ASSERT_TRUE(Solve(t, Inputs(1e5)).ok());
  // Both Squire-Young terms from the last station (which repeats the one before it), U = 1.
  EXPECT_FLOAT_EQ(t.bl.SkinFrictionDrag, 4.0f * t.bl.BLMomentumThickness(1, 20));
  EXPECT_GT(t.bl.SkinFrictionDrag, 0.0f);
}

TEST(BLMarch, InputsFromTheSettings) {
  SettingsStore s;
  auto& tp = s.TunnelParams;
  tp(tp::AngleOfAttack) = 4.0;
  tp(tp::ReynoldsNumber) = "2500000";
  tp(tp::ForcedTransition) = 1;
  tp(tp::TransitionUpperPercent) = "15";
  tp(tp::TransitionLowerPercent) = "35";
  tp(tp::BLLinearizationPercent) = "85";
  tp(tp::QuietBLProgress) = 0;
  tp(tp::BatchRun) = 1;
  BoundaryLayerInputs in = BoundaryLayerInputsFromSettings(s, true, TransitionCriterion::Michel);
  EXPECT_EQ(in.AngleOfAttack, 4.0);
  EXPECT_EQ(in.ReynoldsNumber, 2500000.0);
  EXPECT_TRUE(in.ForcedTransition);
  EXPECT_EQ(in.TransitionUpperPercent, 15.0);
  EXPECT_EQ(in.TransitionLowerPercent, 35.0);
  EXPECT_EQ(in.BLLinearizationPercent, 85.0);
  EXPECT_FALSE(in.QuietBLProgress);
  EXPECT_TRUE(in.BatchRun);
  EXPECT_TRUE(in.Insects);
  EXPECT_EQ(in.Criterion, TransitionCriterion::Michel);
}

}  // namespace qw
