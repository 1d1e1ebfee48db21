#include "tunnel/solver/panel_method.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bl_support.h"
#include "common/numtext.h"
#include "support/fixtures.h"
#include "geometry/contour.h"
#include "tunnel/solver/coefficients.h"

namespace qw {
namespace {

using fixtures::Contour;
using fixtures::kPi;

PanelRun Solve(PanelState& p, const PanelOptions& o) {
  NullProgress progress;
  return CalcPanelMethod(p, o, progress);
}

double LiftOf(PanelState& p, double alpha) {
  CoefficientOptions co;
  co.AngleOfAttack = alpha;
  EXPECT_TRUE(CalcCoefficientsWing(p, co).ok());
  return p.SectionCL;
}

// ---------------------------------------------------------------- arc tangent

TEST(PanelArcTan2, InfluenceAngleFollowsTheSharedArcTangentOverTheFullTurn) {
  // Every quadrant, both axes and signed zeros: the double version of the influence angle
  // agrees with the geometry kernel's.
  const double pi = kPi;
  struct Case {
    double y, x, angle;
    bool single;  // representable in single precision as well
  } cases[] = {{1, 1, pi / 4, true},           {1, -1, 3 * pi / 4, true},
               {-1, -1, 5 * pi / 4, true},     {-1, 1, -pi / 4, true},
               {1, 0, pi / 2, true},           {-1, 0, 3 * pi / 2, true},
               {0, 0, 0, true},                {0, -1, pi, true},
               {-0.0, -1, pi, true},           {-0.0, 1, 0, true},
               {0, -0.0, 0, true},             {-1e-30, -1, pi, true},
               {-1e300, 1e-300, -pi / 2, false}};
  for (auto c : cases) {
    EXPECT_NEAR(panel_internal::ArcTan2d(c.y, c.x), c.angle, 1e-15) << c.y << " " << c.x;
    if (c.single) {
      const float y = static_cast<float>(c.y), x = static_cast<float>(c.x);
      EXPECT_NEAR(ArcTan2(y, x), c.angle, 1e-6) << c.y << " " << c.x;
    }
  }
}

// ---------------------------------------------------------------- trailing edge

// A seven-point body whose last panels are given: upper (0.9, yu9) -> (1, yu), lower
// (0.9, yl9) -> (1, yl); the closing step looks at nothing else.
Contour TrailingEdgeBody(double yu9, double yu, double yl9, double yl, double xu9 = 0.9) {
  Contour c;
  c.x = {1.0, xu9, 0.3, 0.0, 0.3, 0.9, 1.0};
  c.y = {yu, yu9, 0.06, 0.0, -0.04, yl9, yl};
  return c;
}

TEST(PanelTrailingEdge, ConvergingEdgeMeetingAt102IsClosedAndRescaledToOne) {
  // Upper line y = 0.004 - 0.16 (x - 1), lower y = -0.0012 + 0.1 (x - 1): they meet at
  // x = 1.02, y = 0.0008.
  PanelState p;
  fixtures::LoadBody(p, TrailingEdgeBody(0.02, 0.004, -0.0112, -0.0012));
  ASSERT_TRUE(Solve(p, {}).report.ok());
  const int N = 7;
  EXPECT_NEAR(p.BodyX(1), 1.0, 1e-6);
  EXPECT_EQ(p.BodyX(N), p.BodyX(1));
  EXPECT_NEAR(p.BodyY(1), 0.0008, 1e-6);
  EXPECT_EQ(p.BodyY(N), p.BodyY(1));
  EXPECT_EQ(p.BodyX(4), 0.0f);  // the leading edge stays
  // x / (1 + (X1 - 1) x / X1) with X1 = 1.02: not a linear scaling.
  EXPECT_NEAR(p.BodyX(2), 0.9 / (1 + 0.02 * 0.9 / 1.02), 1e-6);
  EXPECT_NEAR(p.BodyX(3), 0.3 / (1 + 0.02 * 0.3 / 1.02), 1e-6);
  // The raw body is never changed.
  EXPECT_EQ(p.BodyXRaw(1), 1.0f);
  EXPECT_EQ(p.BodyYRaw(1), -0.0012f);
  EXPECT_EQ(p.BodyYRaw(N), 0.004f);
  // Midpoints: the working ones of the closed body, the raw ones of the body as prepared.
  EXPECT_EQ(p.PanelMidX(1), (p.BodyX(1) + p.BodyX(2)) / 2);
  EXPECT_EQ(p.PanelMidY(N - 1), (p.BodyY(N - 1) + p.BodyY(N)) / 2);
  EXPECT_NEAR(p.PanelMidXRaw(1), 0.95, 1e-7);
  EXPECT_NEAR(p.PanelMidYRaw(N - 1), (0.02 + 0.004) / 2, 1e-7);
  // A sweep's next angle finds the edge closed at x = 1 and leaves it there.
  const PanelState first = p;
  ASSERT_TRUE(Solve(p, {}).report.ok());
  for (int i = 1; i <= N; ++i) {
    EXPECT_NEAR(p.BodyX(i), first.BodyX(i), 1e-6) << i;
    EXPECT_NEAR(p.BodyY(i), first.BodyY(i), 1e-6) << i;
  }
}

TEST(PanelTrailingEdge, ParallelOrFarMeetingEdgesGetTheMeanYOnly) {
  struct Case {
    const char* name;
    Contour body;
  } cases[] = {
      // Same slope -0.1 on both last panels, the upper one longer: converging, parallel.
      {"parallel", TrailingEdgeBody(0.04, 0.02, -0.01, -0.02, 0.8)},
      // Lines meet at x = 1.5, outside 0.95..1.05.
      {"blunt", TrailingEdgeBody(0.025, 0.02, -0.015, -0.01)},
  };
  for (auto& c : cases) {
    PanelState p;
    fixtures::LoadBody(p, c.body);
    ASSERT_TRUE(Solve(p, {}).report.ok()) << c.name;
    const float ym = static_cast<float>((double(p.BodyYRaw(1)) + p.BodyYRaw(7)) / 2.0);
    EXPECT_EQ(p.BodyY(1), ym) << c.name;
    EXPECT_EQ(p.BodyY(7), ym) << c.name;
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(p.BodyX(i), p.BodyXRaw(i)) << c.name << i;
  }
}

TEST(PanelTrailingEdge, WideningEdgeOrRawOptionLeaveTheBodyAsPrepared) {
  struct Case {
    const char* name;
    Contour body;
    bool close;
  } cases[] = {
      {"widening", TrailingEdgeBody(0.02, 0.03, -0.01, -0.02), true},
      {"raw option", TrailingEdgeBody(0.02, 0.004, -0.0112, -0.0012), false},
  };
  for (auto& c : cases) {
    PanelState p;
    fixtures::LoadBody(p, c.body);
    PanelOptions o;
    o.CloseTrailingEdge = c.close;
    ASSERT_TRUE(Solve(p, o).report.ok()) << c.name;
    for (int i = 1; i <= 7; ++i) {
      EXPECT_EQ(p.BodyX(i), p.BodyXRaw(i)) << c.name;
      EXPECT_EQ(p.BodyY(i), p.BodyYRaw(i)) << c.name;
    }
  }
}

TEST(PanelTrailingEdge, SharpEdgeCountsAsConvergingAndRerunKeepsIt) {
  PanelState p;
  fixtures::LoadBody(p, fixtures::Naca4(2, 4, 12, 61));
  ASSERT_TRUE(Solve(p, {}).report.ok());
  const float x1 = p.BodyX(1), y1 = p.BodyY(1);
  EXPECT_EQ(p.BodyX(61), x1);
  EXPECT_NEAR(x1, 1.0, 1e-6);
  ASSERT_TRUE(Solve(p, {}).report.ok());  // as a sweep's second angle
  EXPECT_NEAR(p.BodyX(1), x1, 1e-6);
  EXPECT_NEAR(p.BodyY(1), y1, 1e-6);
}

// ---------------------------------------------------------------- ellipse at zero

TEST(PanelAngle, EllipseAtExactlyZeroIsAnalysedAtFiveHundredthsOfADegree) {
  const Contour e = fixtures::Ellipse(0.2, 61);
  PanelState a, b;
  fixtures::LoadBody(a, e);
  fixtures::LoadBody(b, e);
  PanelOptions o;
  o.EllipseBody = true;
  PanelRun r = Solve(a, o);
  ASSERT_TRUE(r.report.ok());
  EXPECT_EQ(r.AngleBoxText, "0.05");
  PanelOptions o2;
  o2.AngleOfAttack = 0.05;
  ASSERT_TRUE(Solve(b, o2).report.ok());
  for (int i = 1; i < 61; ++i) EXPECT_EQ(a.PanelCp(i), b.PanelCp(i));

  {
    num::NumberFormatScope comma(num::NumberFormat{','});
    fixtures::LoadBody(a, e);
    EXPECT_EQ(Solve(a, o).AngleBoxText, "0,05");
  }

  // Other angles, or other families at zero: the angle as given.
  o.AngleOfAttack = 1.0;
  fixtures::LoadBody(a, e);
  EXPECT_EQ(Solve(a, o).AngleBoxText, "");
  PanelOptions plain;
  fixtures::LoadBody(a, e);
  EXPECT_EQ(Solve(a, plain).AngleBoxText, "");
}

// ---------------------------------------------------------------- stagnation panel

TEST(PanelStagnation, SymmetricBodyAtZeroStagnatesAtTheLeadingEdge) {
  // The flow is symmetric: panel i and its mirror have the same speed, to single-precision
  // rounding. So the two panels at the leading-edge node (n + 1) / 2 are equally slow: the walk
  // marks the node with minus the number of the first of them when their speeds agree to 1e-6,
  // else it takes the slower one; which, the last bits of the solution decide.
  struct Case {
    const char* name;
    Contour body;
    int expected;
  } cases[] = {
      {"circle 41", fixtures::Ellipse(1.0, 41), -20},
      {"NACA 0012, 71", fixtures::Naca4(0, 0, 12, 71), -35},
      {"NACA 0012, 201", fixtures::Naca4(0, 0, 12, 201), -100},
  };
  for (auto& c : cases) {
    PanelState p;
    fixtures::LoadBody(p, c.body);
    ASSERT_TRUE(Solve(p, {}).report.ok()) << c.name;
    const int first = -c.expected, panels = 2 * first;
    EXPECT_TRUE(p.StagnationPanel == c.expected || p.StagnationPanel == first ||
                p.StagnationPanel == first + 1)
        << c.name << ": " << p.StagnationPanel;
    for (int i = 1; i <= panels; ++i)
      EXPECT_NEAR(p.PanelVelocity(i), p.PanelVelocity(panels + 1 - i), 1e-5) << c.name << " " << i;
  }
}

TEST(PanelStagnation, LiftingBodyTakesTheSlowestPanelAheadOfTwentyPercent) {
  PanelState p;
  fixtures::LoadBody(p, fixtures::Naca4(2, 4, 12, 101));
  PanelOptions o;
  o.AngleOfAttack = 4.0;
  ASSERT_TRUE(Solve(p, o).report.ok());
  const int n = p.StagnationPanel;
  ASSERT_GT(n, 0);
  EXPECT_LT(n, 51);  // on the lower surface, below the leading-edge node 51
  for (int i = 1; i <= 100; ++i) {
    if (p.BodyX(i) < 0.2f && i != n) {
      EXPECT_GT(p.PanelVelocity(i), p.PanelVelocity(n)) << i;
    }
  }
}

// ---------------------------------------------------------------- compressibility

TEST(PanelCompressibility, PrandtlGlauertWithAFloorAtTheCriticalPressure) {
  const Contour c = fixtures::Naca4(2, 4, 12, 101);
  PanelState inc, com;
  fixtures::LoadBody(inc, c);
  fixtures::LoadBody(com, c);
  PanelOptions o;
  o.AngleOfAttack = 8.0;
  inc.CriticalCp = -0.5f;  // left by an earlier run
  ASSERT_TRUE(Solve(inc, o).report.ok());
  EXPECT_EQ(inc.CriticalCp, -0.5f);  // off: kept
  EXPECT_FLOAT_EQ(inc.CriticalVelocity, std::sqrt(1.5f));
  o.CompressibilityOn = true;
  o.MachNumber = 0.6;
  ASSERT_TRUE(Solve(com, o).report.ok());
  // Cp* at Mach 0.6 from the isentropic relation.
  const double M = 0.6;
  const double cpStar = 2.0 / (1.4 * M * M) * (std::pow((1 + 0.2 * M * M) / 1.2, 3.5) - 1);
  EXPECT_NEAR(com.CriticalCp, cpStar, 1e-6);
  EXPECT_NEAR(com.CriticalCp, -1.2943, 1e-4);
  EXPECT_FLOAT_EQ(com.CriticalVelocity, std::sqrt(1.0f - com.CriticalCp));
  const double beta = std::sqrt(1 - M * M);
  int floored = 0;
  for (int i = 1; i <= 100; ++i) {
    const float scaled = static_cast<float>(inc.PanelCp(i) / beta);
    if (scaled < com.CriticalCp) {
      EXPECT_EQ(com.PanelCp(i), com.CriticalCp) << i;
      ++floored;
    } else {
      EXPECT_EQ(com.PanelCp(i), scaled) << i;
    }
    EXPECT_EQ(com.PanelVelocity(i), inc.PanelVelocity(i));  // speeds are not corrected here
  }
  EXPECT_GT(floored, 0);
}

TEST(PanelCompressibility, MachZeroIsRefusedBeforeAnythingIsTouched) {
  PanelState p;
  fixtures::LoadBody(p, fixtures::Naca4(0, 0, 12, 31));
  p.PanelCp(1) = 7.0f;
  PanelOptions o;
  o.CompressibilityOn = true;
  o.MachNumber = 0.0;
  bltest::RecordingProgress progress;
  PanelRun r = CalcPanelMethod(p, o, progress);
  ASSERT_TRUE(r.report.failed());
  EXPECT_EQ(r.report.message.find("Check to make sure the airfoil thickness"), std::string::npos);
  EXPECT_NE(r.report.message.find("Mach number"), std::string::npos);
  EXPECT_EQ(p.PanelCp(1), 7.0f);
  EXPECT_TRUE(progress.statuses.empty());
}

// ---------------------------------------------------------------- failures

TEST(PanelFailure, CoincidentPointsGiveTheDivisionMessageAndClearTheCancelFlag) {
  Contour c = fixtures::Naca4(0, 0, 12, 31);
  c.x[10] = c.x[9];
  c.y[10] = c.y[9];
  PanelState p;
  fixtures::LoadBody(p, c);
  bltest::RecordingProgress progress;
  progress.cancel = true;
  PanelRun r = CalcPanelMethod(p, {}, progress);
  ASSERT_TRUE(r.report.failed());
  EXPECT_EQ(r.report.errorNumber, 11);
  EXPECT_EQ(r.report.message,
            "There has been an error with the Virtual Wind Tunnel computations. Technically, the "
            "system says: Error #11:Division by zero. It is most likely a division by zero "
            "somewhere. Check to make sure the airfoil thickness is not zero. The Virtual Wind "
            "Tunnel can't deal with that. Also, if your desktop uses a number format other than "
            "English, you may experience a division by zero error; currently, the only fix is to "
            "set the number format (LC_NUMERIC) in your desktop's region settings to English "
            "(United States).");
  EXPECT_FALSE(progress.cancel);
}

TEST(PanelFailure, EmptyOrOversizedBodyIsReported) {
  for (float n : {0.0f, 1.0f, 1006.0f}) {
    PanelState p;
    p.BodyX(0) = n;
    PanelRun r = Solve(p, {});
    ASSERT_TRUE(r.report.failed()) << n;
    EXPECT_EQ(r.report.errorNumber, 9) << n;
  }
}

TEST(PanelFailure, VerticalLastPanelWhenClosing) {
  // Lower last panel vertical (X(1) = X(2)): its slope divides by zero before any arc tangent.
  Contour c = TrailingEdgeBody(0.02, 0.004, -0.0112, -0.0012);
  c.x[5] = 1.0;
  PanelState p;
  fixtures::LoadBody(p, c);
  PanelRun r = Solve(p, {});
  ASSERT_TRUE(r.report.failed());
  EXPECT_EQ(r.report.errorNumber, 11);
  EXPECT_NE(r.report.message.find("number format (LC_NUMERIC)"), std::string::npos);
}

TEST(PanelFailure, AfterTheInfluenceCoefficientsTheLocaleSentenceFollowsTheirLastAngle) {
  // The last panel is vertical (its dx, the last x of step 4, is 0), but the influence terms
  // prepare arc-tangent arguments after it; the last of them, for control point NP on panel
  // NP - 1, is not 0. A failure at the end (the square root of 1 - Cp* with a Cp* above 1)
  // therefore gets no locale sentence, built afresh or with reused factors alike.
  Contour c = TrailingEdgeBody(0.02, 0.004, -0.0112, -0.0012, 1.0);
  PanelState p;
  fixtures::LoadBody(p, c);
  PanelOptions o;
  o.CloseTrailingEdge = false;
  PanelSolverCache cache;
  NullProgress np;
  for (int run = 0; run < 2; ++run) {
    p.CriticalCp = 2.0f;
    PanelRun r = CalcPanelMethod(p, o, np, &cache);
    ASSERT_TRUE(r.report.failed()) << run;
    EXPECT_EQ(r.report.errorNumber, 5) << run;
    EXPECT_EQ(r.report.message.find("number format (LC_NUMERIC)"), std::string::npos) << run;
    p.CriticalCp = 0.0f;
    ASSERT_TRUE(CalcPanelMethod(p, o, np, &cache).report.ok());  // leaves factors to reuse
  }
  EXPECT_GE(cache.reuses, 1u);
}

TEST(PanelFailure, ControlPointOnAnotherNodeIsReportedNotPropagated) {
  // Node 5 sits on the midpoint of panel 1: the influence terms of that pair divide by zero
  // or take the logarithm of zero.
  Contour c;
  c.x = {1.0, 0.9, 0.75, 0.5, 0.0, 0.5, 1.0};
  c.y = {0.0, 0.05, -0.05, 0.1, 0.0, -0.1, 0.0};
  PanelState p;
  fixtures::LoadBody(p, c);
  PanelOptions o;
  o.CloseTrailingEdge = false;
  PanelRun r = Solve(p, o);
  ASSERT_TRUE(r.report.failed());
  EXPECT_TRUE(r.report.errorNumber == 5 || r.report.errorNumber == 11) << r.report.errorNumber;
  EXPECT_EQ(r.report.message.rfind("There has been an error with the Virtual Wind Tunnel", 0), 0u);
}

// ---------------------------------------------------------------- progress

TEST(PanelProgress, InteractiveRunReportsItsStepsAndBatchRunOnlyLetsEventsThrough) {
  const Contour c = fixtures::Naca4(2, 4, 12, 21);
  PanelState p;
  fixtures::LoadBody(p, c);
  bltest::RecordingProgress ui;
  ASSERT_TRUE(CalcPanelMethod(p, {}, ui).report.ok());
  EXPECT_EQ(ui.max, 63);
  EXPECT_EQ(ui.statuses,
            (std::vector<std::string>{"Setting up coordinates....", "Building panels....",
                                      "Building influence coefficients...",
                                      "Calculating velocities and pressures..."}));
  EXPECT_EQ(ui.captions, std::vector<std::string>{"Solving velocity matrix...."});
  EXPECT_EQ(ui.events, 3 * 20);
  EXPECT_EQ(ui.value, 21 + 20);  // the columns, then one per panel

  bltest::RecordingProgress batch;
  PanelOptions o;
  o.BatchRun = true;
  fixtures::LoadBody(p, c);
  ASSERT_TRUE(CalcPanelMethod(p, o, batch).report.ok());
  EXPECT_TRUE(batch.statuses.empty());
  EXPECT_TRUE(batch.captions.empty());
  EXPECT_EQ(batch.valueWrites, 0);
  EXPECT_EQ(batch.events, 3 * 20);
}

// ---------------------------------------------------------------- reuse

TEST(PanelReuse, UnchangedBodyReusesTheFactorsWithIdenticalResults) {
  const Contour c = fixtures::Naca4(2, 4, 12, 81);
  PanelState cached, fresh;
  fixtures::LoadBody(cached, c);
  PanelSolverCache cache;
  PanelOptions o;
  o.AngleOfAttack = 2.0;
  ASSERT_TRUE(Solve(cached, o).report.ok());  // closes the edge as a sweep's first angle does
  NullProgress np;
  ASSERT_TRUE(CalcPanelMethod(cached, o, np, &cache).report.ok());
  EXPECT_EQ(cache.builds, 1u);
  fresh = cached;
  o.AngleOfAttack = 7.0;
  ASSERT_TRUE(CalcPanelMethod(cached, o, np, &cache).report.ok());
  EXPECT_EQ(cache.builds, 1u);
  EXPECT_EQ(cache.reuses, 1u);
  ASSERT_TRUE(CalcPanelMethod(fresh, o, np).report.ok());
  // Both superpose the unit solutions of their body: a reused body gives the results of a
  // new one to the bit.
  EXPECT_TRUE(cache.unitReady);
  for (int i = 1; i <= 80; ++i) {
    EXPECT_EQ(cached.PanelCp(i), fresh.PanelCp(i));
    EXPECT_EQ(cached.VortexStrength(i), fresh.VortexStrength(i));
  }
  EXPECT_EQ(cached.StagnationPanel, fresh.StagnationPanel);

  // A different body rebuilds.
  fixtures::LoadBody(cached, fixtures::Naca4(0, 0, 12, 81));
  ASSERT_TRUE(CalcPanelMethod(cached, o, np, &cache).report.ok());
  EXPECT_EQ(cache.builds, 2u);
}

// ---------------------------------------------------------------- elimination

// Gaussian elimination column by column, as written: the pivot is the first row of largest
// magnitude, rows are exchanged whole, and each row below loses f times the pivot row.
void EliminateColumnByColumn(std::vector<float>& a, int n, std::vector<int>& pivot) {
  pivot.assign(n, 0);
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(a[i * n + k]) > std::fabs(a[p * n + k])) p = i;
    pivot[k] = p;
    for (int j = 0; j < n; ++j) std::swap(a[k * n + j], a[p * n + j]);
    for (int i = k + 1; i < n; ++i) {
      const float f = a[i * n + k] / a[k * n + k];
      a[i * n + k] = f;
      for (int j = k + 1; j < n; ++j) a[i * n + j] = a[i * n + j] - f * a[k * n + j];
    }
  }
}

TEST(PanelElimination, BlockedFactorsAreThoseOfTheColumnByColumnEliminationToTheBit) {
  // Sizes around and across the block width, with ties in the pivot column and rows that
  // need exchanging; the system matrix of a real body as well.
  std::vector<std::vector<float>> matrices;
  std::vector<int> sizes;
  for (int n : {1, 5, 63, 64, 65, 130, 203}) {
    std::vector<float> a(static_cast<std::size_t>(n) * n);
    std::uint32_t r = 12345u + n;
    for (float& v : a) {
      r = r * 1664525u + 1013904223u;
      v = static_cast<float>((r >> 8) % 2001) / 1000.0f - 1.0f;  // -1..1 in steps of 0.001
    }
    matrices.push_back(a);
    sizes.push_back(n);
  }
  // Mostly exact zeros of either sign, with a full diagonal so that it factorises: multipliers
  // of 0 in every part of a block, at sizes that leave part-vectors and part-blocks.
  for (int n : {9, 45, 77, 150}) {
    std::vector<float> a(static_cast<std::size_t>(n) * n);
    std::uint32_t r = 777u + n;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        r = r * 1664525u + 1013904223u;
        const int pick = (r >> 8) % 8;
        float& v = a[static_cast<std::size_t>(i) * n + j];
        v = pick < 3 ? 0.0f : pick < 6 ? -0.0f : static_cast<float>((r >> 12) % 1999 + 1) / 997.0f - 1.0f;
        if (i == j) v = 2.0f + static_cast<float>(i % 7);
      }
    matrices.push_back(a);
    sizes.push_back(n);
  }
  {
    // The leading square of a body's tangential influence matrix: dense, of the kind the
    // method eliminates.
    PanelState p;
    fixtures::LoadBody(p, fixtures::Naca4(2, 4, 12, 161));
    PanelSolverCache cache;
    NullProgress np;
    ASSERT_TRUE(CalcPanelMethod(p, {}, np, &cache).report.ok());
    std::vector<float> at(160 * 160);
    for (int i = 0; i < 160; ++i)
      for (int j = 0; j < 160; ++j) at[i * 160 + j] = cache.AT[i * 161 + j];
    matrices.push_back(at);
    sizes.push_back(160);
  }
  // Both widths of every kernel (the wide ones where the machine has them). The reference
  // subtracts 0 times a row where the elimination skips a zero multiplier, which can turn a
  // -0 into +0: against it zeros compare by value, between the widths by their bits.
  for (std::size_t c = 0; c < matrices.size(); ++c) {
    const int n = sizes[c];
    std::vector<float> reference = matrices[c];
    std::vector<int> pr;
    EliminateColumnByColumn(reference, n, pr);
    std::vector<float> blocked[2];
    for (int wide : {0, 1}) {
      blocked[wide] = matrices[c];
      std::vector<int> pb;
      int singular = 0;
      panel_internal::AllowWideVectors(wide == 1);
      panel_internal::Factorise(blocked[wide], n, pb, singular);
      panel_internal::AllowWideVectors(true);
      EXPECT_EQ(pb, pr) << n << " wide " << wide;
      std::size_t differ = 0;
      for (std::size_t k = 0; k < reference.size(); ++k)
        if (std::memcmp(&blocked[wide][k], &reference[k], sizeof(float)) != 0 &&
            !(blocked[wide][k] == 0 && reference[k] == 0))
          ++differ;
      EXPECT_EQ(differ, 0u) << n << " wide " << wide;
    }
    EXPECT_EQ(0, std::memcmp(blocked[0].data(), blocked[1].data(), blocked[0].size() * sizeof(float))) << n;
  }
}

// Factorises a copy of `a` with the wide or the narrow kernels: true when the factorisation
// raised, which must be the overflow error.
bool FactoriseRaises(std::vector<float> a, int n, bool wide, int& singular) {
  std::vector<int> pivot;
  panel_internal::AllowWideVectors(wide);
  bool raised = false;
  try {
    panel_internal::Factorise(a, n, pivot, singular);
  } catch (const QwError& e) {
    raised = true;
    EXPECT_EQ(e.number(), err::kOverflow);
  }
  panel_internal::AllowWideVectors(true);
  return raised;
}

TEST(PanelElimination, AZeroPivotColumnFailsUnlessItIsTheLast) {
  for (int n : {7, 70}) {
    // A zero column: a division by zero once rows remain below it.
    for (int zeroColumn : {0, n / 2, n - 1}) {
      std::vector<float> a(static_cast<std::size_t>(n) * n);
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) a[i * n + j] = j == zeroColumn ? 0.0f : 1.0f / (i + j + 1.0f) + (i == j);
      for (int wide : {0, 1}) {
        int singular = -1;
        const bool raised = FactoriseRaises(a, n, wide == 1, singular);
        EXPECT_EQ(raised, zeroColumn < n - 1) << n << " " << zeroColumn;
        if (!raised) EXPECT_EQ(singular, n) << n;
      }
    }
  }
}

TEST(PanelElimination, AFactorThatOverflowsFailsWhereverItIsFinal) {
  // Row r loses -1 times row 0, so entry (r, c) becomes a[r][c] + a[0][c]: past the largest
  // single-precision number when both are 3e38. Sizes of three blocks and a part-block; the
  // entry ends below the diagonal (a multiplier), right of a block in the block's rows, in the
  // last block, or at the last column.
  const int n = 150;
  struct Case {
    int r, c;
    float big;
    bool overflows;
  };
  for (const Case& k : {Case{5, 3, 3e38f, true}, Case{100, 30, 3e38f, true}, Case{3, 100, 3e38f, true},
                        Case{70, 140, 3e38f, true}, Case{140, 145, 3e38f, true}, Case{149, 149, 3e38f, true},
                        Case{100, 30, 1e38f, false}, Case{3, 100, 1e38f, false}}) {
    std::vector<float> a(static_cast<std::size_t>(n) * n);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) a[i * n + j] = i == j ? 1.0f : static_cast<float>((i * 7 + j * 3) % 11) * 1e-4f;
    a[k.r * n] = -1.0f;
    a[k.c] = k.big;
    a[k.r * n + k.c] = k.big;
    for (int wide : {0, 1}) {
      int singular = 0;
      const bool raised = FactoriseRaises(a, n, wide == 1, singular);
      EXPECT_EQ(raised, k.overflows) << k.r << " " << k.c << " wide " << wide;
    }
  }
}

// The wide and the narrow vector kernels give the whole method the same bits (the machine
// running this may have only the narrow ones: then both runs take them).
TEST(PanelElimination, WideAndNarrowKernelsGiveTheSameBits) {
  for (const fixtures::Contour& body : {fixtures::Naca4(2, 4, 12, 203), fixtures::Ellipse(0.12, 71)}) {
    PanelSolverCache caches[2];
    PanelState states[2];
    for (int wide = 0; wide < 2; ++wide) {
      fixtures::LoadBody(states[wide], body);
      PanelOptions o;
      o.AngleOfAttack = 4.0;
      NullProgress np;
      panel_internal::AllowWideVectors(wide == 1);
      const bool ok = CalcPanelMethod(states[wide], o, np, &caches[wide]).report.ok();
      panel_internal::AllowWideVectors(true);
      ASSERT_TRUE(ok);
    }
    EXPECT_EQ(caches[0].pivot, caches[1].pivot);
    EXPECT_EQ(0, std::memcmp(caches[0].LU.data(), caches[1].LU.data(), caches[0].LU.size() * sizeof(float)));
    EXPECT_EQ(0, std::memcmp(caches[0].AT.data(), caches[1].AT.data(), caches[0].AT.size() * sizeof(float)));
    for (int i = 1; i < body.size(); ++i)
      EXPECT_EQ(states[0].PanelVelocity(i), states[1].PanelVelocity(i)) << i;
  }
}

// ---------------------------------------------------------------- exact potential flow
// The panels' midpoints lie inside a curved surface by the sagitta and the speed is taken
// there, so speeds and lift carry a first-order error in the panel length: the tolerances
// below are a small multiple of 1/n (n points, each panel about 1/n of the perimeter).

TEST(PanelExactFlow, CircleSurfaceSpeedIsTwoSinThetaAndItHasNoLift) {
  for (int n : {41, 101, 201}) {
    PanelState p;
    fixtures::LoadBody(p, fixtures::Ellipse(1.0, n));
    ASSERT_TRUE(Solve(p, {}).report.ok());
    for (int i = 1; i < n; ++i) {
      const double theta = std::atan2(p.PanelMidY(i), p.PanelMidX(i) - 0.5);
      EXPECT_NEAR(p.PanelVelocity(i), 2.0 * std::fabs(std::sin(theta)), 2.0 / n) << n << " " << i;
    }
    EXPECT_NEAR(LiftOf(p, 0.0), 0.0, 1e-4) << n;
  }
}

TEST(PanelExactFlow, EllipseLiftIsTwoPiOnePlusTSinAlpha) {
  for (int n : {61, 201}) {
    for (double t : {0.12, 0.3}) {
      for (double a : {2.0, 6.0}) {
        PanelState p;
        fixtures::LoadBody(p, fixtures::Ellipse(t, n));
        PanelOptions o;
        o.AngleOfAttack = a;
        ASSERT_TRUE(Solve(p, o).report.ok());
        const double exact = 2 * kPi * (1 + t) * std::sin(a * kPi / 180);
        EXPECT_NEAR(LiftOf(p, a) / exact, 1.0, 1.5 / n) << n << " t=" << t << " a=" << a;
      }
    }
  }
}

TEST(PanelExactFlow, JoukowskySectionLiftIsTheCirculationTheorems) {
  for (int n : {61, 201}) {
    const auto j = fixtures::JoukowskySection(0.1, 0.08, n);
    for (double a : {0.0, 5.0}) {
      PanelState p;
      fixtures::LoadBody(p, j.contour);
      PanelOptions o;
      o.AngleOfAttack = a;
      ASSERT_TRUE(Solve(p, o).report.ok());
      // Absolute: at zero angle the exact lift is the camber's alone. The cusp's panels are
      // the shortest, so the error is a little larger than the ellipse's.
      const double exact = j.ExactCL(a * kPi / 180);
      EXPECT_NEAR(LiftOf(p, a), exact, 3.0 / n) << n << " a=" << a;
    }
  }
}

}  // namespace
}  // namespace qw
