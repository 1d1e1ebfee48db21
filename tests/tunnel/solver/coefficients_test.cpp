#include "tunnel/solver/coefficients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace qw {
namespace {

const double kPi = 4.0 * std::atan(1.0);

// A two-panel plate: node 1 (1, 0) lower trailing edge, node 2 (0, 0), node 3 (1, gap).
void Plate(PanelState& p, float cpLower, float cpUpper, float gap = 0.0f) {
  p.BodyX(0) = 3;
  p.BodyXRaw(1) = 1;
  p.BodyYRaw(1) = 0;
  p.BodyXRaw(2) = 0;
  p.BodyYRaw(2) = 0;
  p.BodyXRaw(3) = 1;
  p.BodyYRaw(3) = gap;
  for (int i = 1; i <= 2; ++i) {
    p.PanelMidXRaw(i) = (p.BodyXRaw(i) + p.BodyXRaw(i + 1)) / 2;
    p.PanelMidYRaw(i) = (p.BodyYRaw(i) + p.BodyYRaw(i + 1)) / 2;
  }
  p.PanelCp(1) = cpLower;
  p.PanelCp(2) = cpUpper;
}

struct Fixed {
  double v;
  double operator()() const { return v; }
};

TEST(Coefficients, PlateWithKnownPressuresGivesLiftMomentAndCentre) {
  PanelState p;
  Plate(p, 0.5f, -0.5f);
  CoefficientOptions o;
  o.MomentReference = 0.25;
  ASSERT_TRUE(CalcCoefficientsWing(p, o).ok());
  // Normal force lower minus upper = 1, acting at mid-chord: nose down about the quarter chord.
  EXPECT_DOUBLE_EQ(p.SectionCL, 1.0);
  EXPECT_FLOAT_EQ(p.SectionCM, -0.25f);
  ASSERT_TRUE(p.CenterOfPressureDefined);
  EXPECT_FLOAT_EQ(p.CenterOfPressure, 50.0f);
  EXPECT_DOUBLE_EQ(p.SectionCD, 0.0004);
  // Speeds from pressures where Cp <= 1.
  EXPECT_FLOAT_EQ(p.PanelVelocity(1), std::sqrt(0.5f));
  EXPECT_FLOAT_EQ(p.PanelVelocity(2), std::sqrt(1.5f));
}

TEST(Coefficients, DragIsFrictionPlusPressureMagnitudeTimesSineOfTheAngle) {
  struct Case {
    double alpha;
  } cases[] = {{0.0}, {6.0}, {-6.0}};
  for (auto c : cases) {
    PanelState p;
    Plate(p, 0.5f, -0.5f);
    CoefficientOptions o;
    o.AngleOfAttack = c.alpha;
    o.SkinFrictionDrag = 0.006;
    ASSERT_TRUE(CalcCoefficientsWing(p, o).ok());
    const double a = c.alpha * kPi / 180;
    // CX = 0, CY = 1: Cdp = sin a.
    const double expected = 0.006 + std::fabs(std::sin(a)) * std::sin(std::fabs(a)) + 0.0004;
    EXPECT_NEAR(p.SectionCD, expected, 1e-15) << c.alpha;
    EXPECT_NEAR(p.SectionCL, std::cos(a), 1e-15) << c.alpha;
  }
}

TEST(Coefficients, TrailingEdgeBaseClosesAConstantPressureBody) {
  // A constant pressure on an open body gives a net force only through the gap; the base
  // term with the mean trailing-edge pressure closes it, so no pressure drag remains.
  PanelState p;
  Plate(p, -0.4f, -0.4f, 0.02f);
  CoefficientOptions o;
  o.AngleOfAttack = 10.0;
  ASSERT_TRUE(CalcCoefficientsWing(p, o).ok());
  EXPECT_NEAR(p.SectionCD, 0.0004, 1e-12);
  // Without the base the gap would have left CX = Cp * gap.
  const double a = 10 * kPi / 180;
  EXPECT_NEAR(p.SectionCL, 0.0 * std::cos(a) - (-0.4 * 0.02) * std::sin(a), 1e-9);
}

TEST(Coefficients, BaseTermOnlyForAnOpenTrailingEdge) {
  // Cp1 = -0.2 on the lower panel, CpNP = -0.6 on the upper one, at 10 degrees. By hand:
  // CY = -(-0.2)(-1) - (-0.6)(1) = 0.4; the panels give CX = CpNP * h; an open edge with
  // node N a gap h above node 1 adds -h (Cp1 + CpNP) / 2 to CX after the lift is formed.
  const double a = 10 * kPi / 180;
  struct Case {
    float gap;
    double cxPanels, cxBase;
  } cases[] = {{0.0f, 0.0, 0.0}, {0.02f, -0.6 * 0.02, -0.02 * (-0.2 - 0.6) / 2}};
  for (auto c : cases) {
    PanelState p;
    Plate(p, -0.2f, -0.6f, c.gap);
    CoefficientOptions o;
    o.AngleOfAttack = 10.0;
    o.SkinFrictionDrag = 0.005;
    ASSERT_TRUE(CalcCoefficientsWing(p, o).ok());
    const double cy = 0.4, cx = c.cxPanels + c.cxBase;
    EXPECT_NEAR(p.SectionCL, cy * std::cos(a) - c.cxPanels * std::sin(a), 1e-7) << c.gap;
    EXPECT_NEAR(p.SectionCD,
                0.005 + std::fabs(cy * std::sin(a) + cx * std::cos(a)) * std::sin(a) + 0.0004,
                1e-7)
        << c.gap;
  }
}

TEST(Coefficients, CpAboveOneKeepsThePanelSpeed) {
  PanelState p;
  Plate(p, 1.2f, -0.5f);
  p.PanelVelocity(1) = 0.3f;
  CoefficientOptions o;
  ASSERT_TRUE(CalcCoefficientsWing(p, o).ok());
  EXPECT_EQ(p.PanelVelocity(1), 0.3f);
}

TEST(Coefficients, ZeroLiftLeavesTheCentreOfPressureUndefinedAndBlank) {
  PanelState p;
  Plate(p, 0.3f, 0.3f);
  p.CenterOfPressure = 12.0f;
  CoefficientOptions o;
  MaxLiftInputs ml;
  ml.CLMaxOption = 0;
  RandomSource rnd = Fixed{0.0};
  CoefficientTexts texts;
  Outcome r = CalcCoefficients(p, o, false, ml, rnd, &texts);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(p.SectionCL, 0.0);
  EXPECT_FALSE(p.CenterOfPressureDefined);
  ASSERT_TRUE(texts.written);
  EXPECT_EQ(texts.txtCOP, "");
  EXPECT_EQ(texts.txtCL, "0.000");
  EXPECT_EQ(texts.txtCD, "0.0004");
}

TEST(Coefficients, TextsAreWrittenOnlyOutsideABatchRun) {
  PanelState p;
  Plate(p, 0.5f, -0.5f);
  CoefficientOptions o;
  o.MomentReference = 0.25;
  MaxLiftInputs ml;
  ml.CLMaxOption = 0;
  RandomSource rnd = Fixed{0.0};
  CoefficientTexts texts;
  ASSERT_TRUE(CalcCoefficients(p, o, false, ml, rnd, &texts).ok());
  EXPECT_EQ(texts.txtCL, "1.000");
  EXPECT_EQ(texts.txtCM, "-0.250");
  EXPECT_EQ(texts.txtCOP, "50.00");
  EXPECT_EQ(texts.txtCD, "0.0004");
  CoefficientTexts batch;
  o.BatchRun = true;
  ASSERT_TRUE(CalcCoefficients(p, o, false, ml, rnd, &batch).ok());
  EXPECT_FALSE(batch.written);
}

TEST(Coefficients, EmptyBodyIsAReportedFailure) {
  PanelState p;  // N = 0
  CoefficientOptions o;
  Outcome r = CalcCoefficientsWing(p, o);
  ASSERT_TRUE(r.failed());
  EXPECT_EQ(r.message.rfind("An error has occured during the subroutine CalcCoefficients.", 0), 0u);
}

// ---------------------------------------------------------------- maximum lift

// A contour with its crests at x (upper and lower), enough for the crest scan.
struct Contour {
  Array<float> x{0, 1005}, y{0, 1005};
  explicit Contour(float crest) {
    x(0) = 5;
    const float xs[] = {1.0f, crest, 0.0f, crest, 1.0f};
    const float ys[] = {0.0f, 0.06f, 0.0f, -0.06f, 0.0f};
    for (int k = 1; k <= 5; ++k) {
      x(k) = xs[k - 1];
      y(k) = ys[k - 1];
    }
  }
};

MaxLiftInputs Inputs(const Contour& c, double t, double rho) {
  MaxLiftInputs in;
  in.CLMaxOption = 1;
  in.ReynoldsNumber = 3000000;
  in.ThicknessPercent = t;
  in.NoseRadiusPercent = rho;
  in.GeneratedX = &c.x;
  in.GeneratedY = &c.y;
  return in;
}

TEST(MaxLift, WorkedExampleTwelvePercentWithOneAndAHalfPercentNose) {
  // r = 8: stall at 11.035 + 7.7464 - 4.0512 = 14.7302 degrees, base CLmax 1.5628. With the
  // lift through zero at zero angle (no camber term), crests at 25 % and Re = 3e6 the
  // estimate is 1.5628 - 0.15 + 0.2 = 1.6128, reached exactly at the stall angle.
  Contour c(0.25f);
  RandomSource rnd = Fixed{0.0};
  const double stall = 14.7302;
  double cl = 0.117 * stall;
  ASSERT_TRUE(AltCL(cl, stall, Inputs(c, 12, 1.5), rnd).ok());
  EXPECT_NEAR(cl, 1.6128, 1e-9);
  // Symmetric about the stall angle where the linear lift lies above the parabola...
  double lo = 0.117 * (stall - 0.5), hi = 0.117 * (stall + 0.5);
  ASSERT_TRUE(AltCL(lo, stall - 0.5, Inputs(c, 12, 1.5), rnd).ok());
  ASSERT_TRUE(AltCL(hi, stall + 0.5, Inputs(c, 12, 1.5), rnd).ok());
  EXPECT_NEAR(lo, hi, 1e-9);
  EXPECT_LT(lo, 1.6128);
  // ...and never above it.
  double capped = 0.117 * (stall - 2);
  ASSERT_TRUE(AltCL(capped, stall - 2, Inputs(c, 12, 1.5), rnd).ok());
  EXPECT_NEAR(capped, 0.117 * (stall - 2), 1e-12);
}

TEST(MaxLift, CamberAndReynoldsNumberTerms) {
  // Lift 0.5 at zero angle takes 0.1 x 0.5 off the base 1.5628; the Reynolds term adds 0.2 at
  // 3 million and 0.4 at 9 million. At the stall angle the linear lift (0.5 + 0.117 x 14.7302)
  // lies above the estimate, which the parabola then reaches exactly.
  Contour c(0.25f);
  RandomSource rnd = Fixed{0.0};
  const double stall = 14.7302;
  struct Case {
    double re, clmax;
  } cases[] = {{3000000, 1.5628 - 0.05 - 0.15 + 0.2}, {9000000, 1.5628 - 0.05 - 0.15 + 0.4}};
  for (auto k : cases) {
    MaxLiftInputs in = Inputs(c, 12, 1.5);
    in.ReynoldsNumber = k.re;
    double cl = 0.5 + 0.117 * stall;
    ASSERT_TRUE(AltCL(cl, stall, in, rnd).ok());
    EXPECT_NEAR(cl, k.clmax, 1e-9) << k.re;
  }
}

TEST(MaxLift, CrestsAtFortyPercentTakeAFurtherPointThree) {
  Contour c(0.40f);
  RandomSource rnd = Fixed{0.0};
  const double stall = 14.7302;
  double cl = 0.117 * stall;
  ASSERT_TRUE(AltCL(cl, stall, Inputs(c, 12, 1.5), rnd).ok());
  EXPECT_NEAR(cl, 1.6128 - 0.3, 1e-6);
}

TEST(MaxLift, RatioLimitsAndThinSections) {
  Contour c(0.25f);
  RandomSource rnd = Fixed{0.0};
  // Nose radius 0, or a ratio above 18: r = 18, stall 11.035 + 17.4294 - 20.5092 = 7.9552.
  const double stall18 = 11.035 + 0.9683 * 18 - 0.0633 * 18 * 18;
  const double base18 = 0.6924 + 0.224 * 18 - 0.0168 * 324 + 0.0003 * 5832;
  // Lift 1 at zero angle (camber term -0.1), so that the linear lift lies above the peak.
  for (double rho : {0.0, 0.5}) {
    double cl = 1.0 + 0.117 * stall18;
    ASSERT_TRUE(AltCL(cl, stall18, Inputs(c, 12, rho), rnd).ok());
    EXPECT_NEAR(cl, std::max(base18, 1.0) - 0.1 + 0.05, 1e-9) << rho;
  }
  // 8 % or thinner: base 1 whatever the ratio (r = 8 here, stall 14.7302).
  double cl = 1.0 + 0.117 * 14.7302;
  ASSERT_TRUE(AltCL(cl, 14.7302, Inputs(c, 8, 1.0), rnd).ok());
  EXPECT_NEAR(cl, 1.0 - 0.1 + 0.05, 1e-9);
}

TEST(MaxLift, ForcedValuesLinearBelowPeakAtStallAndScatteredAbove) {
  Contour c(0.25f);
  MaxLiftInputs in = Inputs(c, 12, 1.5);
  in.CLMaxOption = 2;
  in.ForcedCLMax = 1.5;
  in.ForcedStallAngle = 15;
  RandomSource rnd = Fixed{0.5};
  double below = 0.117 * 6.0;  // 0.702 < 0.9
  const double before = below;
  ASSERT_TRUE(AltCL(below, 6.0, in, rnd).ok());
  EXPECT_EQ(below, before);  // bit for bit
  double at = 0.117 * 15;
  ASSERT_TRUE(AltCL(at, 15, in, rnd).ok());
  EXPECT_NEAR(at, 1.5, 1e-12);
  // Past 2 x 15 - 7.69 degrees the parabola is below 0.9: the scattered plateau.
  double past = 0.117 * 25;
  ASSERT_TRUE(AltCL(past, 25, in, rnd).ok());
  EXPECT_NEAR(past, 0.667 * 1.5 + 0.05, 1e-12);
  for (double u : {0.0, 0.999}) {
    RandomSource r2 = Fixed{u};
    double v = 0.117 * 25;
    ASSERT_TRUE(AltCL(v, 25, in, r2).ok());
    EXPECT_GE(v, 1.0005 - 1e-12);
    EXPECT_LE(v, 1.0005 + 0.1);
  }
}

TEST(MaxLift, OptionZeroLeavesTheLiftLinearAndStallAtTheBendStartFails) {
  Contour c(0.25f);
  MaxLiftInputs in = Inputs(c, 12, 1.5);
  in.CLMaxOption = 0;
  RandomSource rnd = Fixed{0.0};
  double cl = 3.0;
  ASSERT_TRUE(AltCL(cl, 25, in, rnd).ok());
  EXPECT_EQ(cl, 3.0);

  in.CLMaxOption = 2;
  in.ForcedCLMax = 1.5;
  const double alpha = 20, linear = 2.07;
  in.ForcedStallAngle = (0.6 * 1.5 - (linear - 0.117 * alpha)) / 0.117;  // the bend start
  double v = linear;
  Outcome r = AltCL(v, alpha, in, rnd);
  ASSERT_TRUE(r.failed());
  EXPECT_EQ(r.routine, "AltCL");
  EXPECT_EQ(r.message.rfind("An error has occured during the subroutine AltCL.  Error "
                            "Description: Division by zero.",
                            0),
            0u);
  EXPECT_EQ(v, linear);
}

TEST(MaxLift, ClassicGeneratorRepeatsItsFixedSequence) {
  ClassicRandom r;
  EXPECT_NEAR(r(), 0.7055475, 1e-7);
  EXPECT_NEAR(r(), 0.533424, 1e-6);
  EXPECT_NEAR(r(), 0.5795186, 1e-7);
  ClassicRandom again;
  EXPECT_NEAR(again(), 0.7055475, 1e-7);
}

TEST(MaxLift, TwoAnalysesPastTheStallScatterByTheNextRandomValues) {
  // Forced 1.5 at 15 degrees, analysed twice at 25 degrees: 1.0005 plus 0.1 times the first
  // and then the second value of the fixed sequence.
  Contour c(0.25f);
  MaxLiftInputs in = Inputs(c, 12, 1.5);
  in.CLMaxOption = 2;
  in.ForcedCLMax = 1.5;
  in.ForcedStallAngle = 15;
  ClassicRandom classic;
  RandomSource rnd = std::ref(classic);
  double first = 0.117 * 25, second = 0.117 * 25;
  ASSERT_TRUE(AltCL(first, 25, in, rnd).ok());
  ASSERT_TRUE(AltCL(second, 25, in, rnd).ok());
  EXPECT_NEAR(first, 1.0005 + 0.07055475, 1e-8);
  EXPECT_NEAR(second, 1.0005 + 0.0533424, 1e-7);
}

TEST(MaxLift, DisabledBoxKeepsTheLinearLiftInTheTexts) {
  PanelState p;
  Plate(p, 1.0f, -2.0f);  // CL = 3 at zero angle: far past any estimate
  CoefficientOptions o;
  Contour c(0.25f);
  MaxLiftInputs in = Inputs(c, 12, 1.5);
  RandomSource rnd = Fixed{0.0};
  CoefficientTexts texts;
  ASSERT_TRUE(CalcCoefficients(p, o, true, in, rnd, &texts).ok());
  EXPECT_EQ(texts.txtCL, "3.000");
  PanelState q;
  Plate(q, 1.0f, -2.0f);
  ASSERT_TRUE(CalcCoefficients(q, o, false, in, rnd, &texts).ok());
  EXPECT_LT(q.SectionCL, 3.0);
  // The wing's twin never bends the lift.
  PanelState w;
  Plate(w, 1.0f, -2.0f);
  ASSERT_TRUE(CalcCoefficientsWing(w, o).ok());
  EXPECT_EQ(w.SectionCL, 3.0);
}

}  // namespace
}  // namespace qw
