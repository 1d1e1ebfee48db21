// The family laws of the 5-digit, modified 4-digit, 16-series and modified 5-digit
// generators, checked against worked values and against the published equations evaluated
// here independently of the generator.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "airfoils/naca/naca_generators.h"
#include "app/workspace.h"
#include "naca_test_params.h"

using namespace qw;
using namespace qw::naca;
using qw::naca::test::Params;

namespace {

const double kPi = 3.14159265358979323846;

// With 161 equally spaced points the stations are the multiples of 1/80, which include the
// classic stations of the published ordinate tables.
const double kClassic[] = {0.0125, 0.025, 0.05, 0.075, 0.1, 0.15, 0.2, 0.25, 0.3,
                           0.4,    0.5,   0.6,  0.7,   0.8, 0.9,  0.95, 1.0};
int ClassicIndex(double x) { return static_cast<int>(std::lround(x * 80)) + 1; }  // after the LE point

struct Point { double xu, yu, xl, yl; };
Point Construct(double x, double yt, double yc, double slope, bool normal) {
  if (!normal) return {x, yc + yt, x, yc - yt};
  const double th = std::atan(slope);
  return {x - yt * std::sin(th), yc + yt * std::cos(th), x + yt * std::sin(th), yc - yt * std::cos(th)};
}

void ExpectSurfacesAt(const Section& s, double x, const Point& ref, double tol) {
  const int i = ClassicIndex(x);
  EXPECT_NEAR(s.UpperX[i], ref.xu, tol) << "x " << x;
  EXPECT_NEAR(s.UpperY[i], ref.yu, tol) << "x " << x;
  EXPECT_NEAR(s.LowerX[i], ref.xl, tol) << "x " << x;
  EXPECT_NEAR(s.LowerY[i], ref.yl, tol) << "x " << x;
}

}  // namespace

// ---- 5-digit mean line -------------------------------------------------------------------

TEST(FiveDigitMeanLine, TableBranchForFirstDigitTwo) {
  struct { double loc; bool reflexed; double m, k1, r; } cases[] = {
      {15, false, 0.2025, 15.957, NAN}, {15, true, 0.217, 15.793, 0.0067674},
      {5, true, 0.0586, 363, 0.0000248}, {10, true, 0.13, 51.99, 0.000764},
      {20, true, 0.318, 6.52, 0.030309}, {25, true, 0.441, 3.191, 0.135547},
      {5, false, 0.058, 361.4, NAN},    {25, false, 0.391, 3.23, NAN}};
  for (auto c : cases) {
    FiveDigitMeanLine ml = FiveDigitMeanLine::Make(2, c.loc, c.reflexed);
    EXPECT_TRUE(ml.fromTable);
    EXPECT_EQ(ml.m, c.m);
    EXPECT_EQ(ml.k1, c.k1);
    if (!std::isnan(c.r)) EXPECT_NEAR(ml.r, c.r, 5e-7) << c.loc;
  }
}

TEST(FiveDigitMeanLine, IterationBranch) {
  struct { double digit, loc; double m, k1, q; int passes; } cases[] = {
      {2, 30, 0.51072, 1.71235, NAN, 0},    {2, 35, 0.65851, 0.94914, NAN, 0},
      {2, 40, 0.86227, 0.52053, NAN, 18},   {4, 15, 0.2027, 31.8423, 0.113, 0},
      {3, 15, 0.202674, 23.8817, 0.113057, 7}, {3, 5, 0.0581, NAN, NAN, 5}};
  for (auto c : cases) {
    FiveDigitMeanLine ml = FiveDigitMeanLine::Make(c.digit, c.loc, false);
    EXPECT_FALSE(ml.fromTable);
    EXPECT_NEAR(ml.m, c.m, 5e-5) << c.digit << " " << c.loc;
    if (!std::isnan(c.k1)) EXPECT_NEAR(ml.k1, c.k1, 5e-5) << c.digit << " " << c.loc;
    if (!std::isnan(c.q)) EXPECT_NEAR(ml.Q, c.q, 5e-4);
    if (c.passes) EXPECT_EQ(ml.passes, c.passes) << c.digit << " " << c.loc;
    // The line's highest point lies at the design position.
    double yc, dyc;
    ml.At(c.loc / 100, yc, dyc);
    EXPECT_NEAR(dyc, 0.0, 1e-4);
  }
  // Reflexed at 30 %: the same m from the standard relation, and a small negative ratio.
  FiveDigitMeanLine r = FiveDigitMeanLine::Make(2, 30, true);
  EXPECT_NEAR(r.m, 0.51072, 5e-5);
  EXPECT_NEAR(r.r, -6e-5, 2e-5);
}

// The 5-digit generator scales by 9 D'/Q with D' = digit/10, the modified one by 0.9 D/Q.
TEST(FiveDigitMeanLine, ScaleFactorForm) {
  int differing = 0;
  for (double digit : {1.0, 3.0, 4.0, 6.0, 9.0}) {
    const FiveDigitMeanLine tenths = FiveDigitMeanLine::Make(digit, 15, false);
    const FiveDigitMeanLine whole =
        FiveDigitMeanLine::Make(digit, 15, false, FiveDigitMeanLine::DigitForm::Whole);
    EXPECT_EQ(tenths.Q, whole.Q);
    EXPECT_EQ(tenths.k1, 9 * (digit / 10) / tenths.Q) << digit;
    EXPECT_EQ(whole.k1, 0.9 * digit / whole.Q) << digit;
    differing += tenths.k1 != whole.k1;
  }
  EXPECT_GT(differing, 0);
  EXPECT_TRUE(FiveDigitMeanLine::Make(2, 25, true, FiveDigitMeanLine::DigitForm::Whole).fromTable);
}

TEST(FiveDigitMeanLine, IterationIsBoundedAndReportsFailure) {
  for (double loc : {45.0, 50.0, 60.0, 100.0})
    EXPECT_THROW(FiveDigitMeanLine::Make(3, loc, false), QwError) << loc;
  EXPECT_THROW(FiveDigitMeanLine::Make(3, 0, false), QwError);

  Workspace ws;
  Naca5Options o;
  o.Construction = Params("71", 0, true, true);
  ASSERT_TRUE(GenerateNACA5Airfoil(naca::TargetOf(ws), o).ok());
  const float te = ws.airfoil.UpperY[36];
  o.CamberLocation = 50;
  o.AirfoilName = "NACA 210012";
  GenerationResult r = GenerateNACA5Airfoil(naca::TargetOf(ws), o);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(ws.airfoil.UpperY[36], te);
  EXPECT_EQ(ws.AirfoilParams()[ap::AirfoilName].Str(), "NACA 23012");
}

TEST(FiveDigitMeanLine, BothLawsCloseAtTheEndsAndJoinSmoothly) {
  for (bool reflexed : {false, true}) {
    for (double loc : {5.0, 15.0, 25.0, 30.0, 40.0}) {
      FiveDigitMeanLine ml = FiveDigitMeanLine::Make(2, loc, reflexed);
      double y0, d0, y1, d1, ya, da, yb, db;
      ml.At(0, y0, d0);
      ml.At(1, y1, d1);
      EXPECT_NEAR(y0, 0, 1e-12);
      EXPECT_NEAR(y1, 0, 1e-9) << loc << reflexed;
      ml.At(ml.m, ya, da);
      ml.At(ml.m + 1e-9, yb, db);
      EXPECT_NEAR(ya, yb, 1e-7);
      EXPECT_NEAR(da, db, 1e-6);
    }
  }
}

// NACA 23012 at the classic stations: 4-digit thickness and the standard 5-digit mean line with
// m = 0.2025, k1 = 15.957, written out here from the published equations.
TEST(FiveDigitSection, Naca23012AgreesWithThePublishedEquations) {
  const double m = 0.2025, k1 = 15.957, t = 0.12;
  for (bool normal : {true, false}) {
    Naca5Options o;
    o.Construction = Params("161", 3, normal, false);
    Section s = BuildSection(o.Construction, Naca5Family(o));
    for (double x : kClassic) {
      const double yt = 5 * t * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x +
                                 0.2843 * x * x * x - 0.1015 * x * x * x * x);
      const double yc = x < m ? k1 / 6 * (x * x * x - 3 * m * x * x + m * m * (3 - m) * x)
                              : k1 / 6 * m * m * m * (1 - x);
      const double dyc = x < m ? k1 / 6 * (3 * x * x - 6 * m * x + m * m * (3 - m))
                               : -k1 / 6 * m * m * m;
      ExpectSurfacesAt(s, x, Construct(x, yt, yc, dyc, normal), 2e-6);
    }
  }
}

TEST(FiveDigitSection, DesignValuesAndMark) {
  Workspace ws;
  Naca5Options o;
  o.Construction = Params("161", 3, true, false);
  GenerationResult r = GenerateNACA5Airfoil(naca::TargetOf(ws), o);
  ASSERT_TRUE(r.ok());
  const SettingsArray& p = ws.AirfoilParams();
  EXPECT_EQ(p[ap::AirfoilName].Str(), "NACA 23012");
  EXPECT_FLOAT_EQ(p[ap::ThicknessPercent].Sng(), 12.0f);
  EXPECT_NEAR(p[ap::NoseRadiusPercent].Num(), 1.58674, 1e-5);
  EXPECT_NEAR(p[ap::TrailingEdgeAngle].Num(), 0.278800, 1e-6);
  // The mark at the design position, at the highest mean-line ordinate (about 0.018386).
  EXPECT_TRUE(r.MeanLineShown);
  EXPECT_DOUBLE_EQ(r.MarkerX, 0.15);
  EXPECT_NEAR(r.MarkerY, 0.018386, 2e-6);
}

// ---- modified thickness ------------------------------------------------------------------

TEST(ModifiedThickness, WorkedCoefficients) {
  struct { double M, d1; } d1s[] = {{0.2, 0.1999}, {0.3, 0.2336}, {0.4, 0.3144}, {0.5, 0.4643}};
  for (auto c : d1s) EXPECT_NEAR(ModifiedThickness::Make(c.M, 6).d1, c.d1, 5e-5) << c.M;

  ModifiedThickness s16 = ModifiedThickness::Make(0.5, 4);
  EXPECT_NEAR(s16.d1, 0.4643494, 1e-7);
  EXPECT_NEAR(s16.d2, -0.6813975, 1e-7);
  EXPECT_NEAR(s16.d3, 0.2893975, 1e-7);
  EXPECT_NEAR(s16.a0, 0.197936, 1e-7);
  EXPECT_NEAR(s16.r1, 0.4043651, 1e-7);
  EXPECT_NEAR(s16.a1, -0.0485077, 1e-7);
  EXPECT_NEAR(s16.a2, -0.0055881, 1e-7);
  EXPECT_NEAR(s16.a3, -0.1144882, 1e-7);
  EXPECT_NEAR(ModifiedThickness::Make(0.3, 9).a0, 0.445356, 1e-6);
}

TEST(ModifiedThickness, MaximumAtMWithZeroSlopeAndMatchingCurvature) {
  for (int k = 1; k <= 9; ++k) {
    for (double I : {0.0, 3.0, 6.0, 9.0}) {
      const double M = k / 10.0;
      ModifiedThickness th = ModifiedThickness::Make(M, I);
      EXPECT_NEAR(th.Unit(M), 0.1, 1e-12) << M << " " << I;  // t/2 after the factor 5t
      EXPECT_NEAR(th.Unit(M + 1e-12), 0.1, 1e-10);
      const double e = 1e-5;
      const double before = (th.Unit(M) - th.Unit(M - e)) / e;
      const double after = (th.Unit(M + e) - th.Unit(M)) / e;
      EXPECT_NEAR(before, 0.0, 1e-3) << M << " " << I;
      EXPECT_NEAR(after, 0.0, 1e-3) << M << " " << I;
      const double curvBefore = (th.Unit(M) - 2 * th.Unit(M - e) + th.Unit(M - 2 * e)) / (e * e);
      const double curvAfter = (th.Unit(M + 2 * e) - 2 * th.Unit(M + e) + th.Unit(M)) / (e * e);
      EXPECT_NEAR(curvBefore, curvAfter, 2e-2 * std::max(1.0, std::fabs(curvAfter))) << M << " " << I;
      EXPECT_EQ(th.Unit(0), 0.0);
      EXPECT_NEAR(th.Unit(1), 0.002, 1e-15);  // trailing-edge half thickness 0.01 t
    }
  }
}

// The 16-series and modified 5-digit generators form the coefficients step by step, in the
// published order and grouping; the modified 4-digit one over combined denominators.
TEST(ModifiedThickness, StepwiseGrouping) {
  int differing = 0;
  for (int k = 1; k <= 9; ++k) {
    for (int I = 0; I <= 9; ++I) {
      const double x = k * 10 / 100.0;
      const ModifiedThickness s = ModifiedThickness::Make(x, I, ModifiedThickness::Grouping::Stepwise);
      const double d1 = (2.24 - 5.42 * x + 12.3 * x * x) / 10 / (1 - 0.878 * x);
      const double d2 = (0.294 - 2 * (1 - x) * d1) / ((1 - x) * (1 - x));
      const double d3 = (-0.196 + (1 - x) * d1) / ((1 - x) * (1 - x) * (1 - x));
      const double a0 = 0.296904 * I / 6;
      const double r1 = ((1 - x) * (1 - x) / 5) / (0.588 - 2 * d1 * (1 - x));
      const double a1 = 0.3 / x - (15 * a0 / 8) / std::sqrt(x) - (x / 10) / r1;
      const double a2 = -0.3 / (x * x) + (5 * a0 / 4) / std::pow(x, 1.5) + (1.0 / 5) / r1;
      const double a3 = 0.1 / (x * x * x) - (0.375 * a0) / std::pow(x, 2.5) - ((1.0 / 10) / r1) / x;
      EXPECT_EQ(s.d1, d1);
      EXPECT_EQ(s.d2, d2);
      EXPECT_EQ(s.d3, d3);
      EXPECT_EQ(s.a0, a0);
      EXPECT_EQ(s.r1, r1);
      EXPECT_EQ(s.a1, a1) << x << " " << I;
      EXPECT_EQ(s.a2, a2) << x << " " << I;
      EXPECT_EQ(s.a3, a3) << x << " " << I;
      const ModifiedThickness c = ModifiedThickness::Make(x, I);
      differing += c.a1 != a1 || c.a2 != a2 || c.a3 != a3;
    }
  }
  EXPECT_GT(differing, 0);
}

// x = M itself belongs to the front polynomial of the modified families and to the aft one of
// the 16 series (the two agree there only to the last bits of a double).
TEST(ModifiedThickness, WhichPieceServesXEqualM) {
  ModifiedThickness th = ModifiedThickness::Make(0.1, 0);
  const double M = th.M, u = 1 - M;
  const double front = th.a0 * std::sqrt(M) + th.a1 * M + th.a2 * M * M + th.a3 * M * M * M;
  const double aft = 0.002 + th.d1 * u + th.d2 * u * u + th.d3 * u * u * u;
  ASSERT_NE(front, aft);
  EXPECT_EQ(th.Unit(M), front);
  th.frontIncludesM = false;
  EXPECT_EQ(th.Unit(M), aft);
}

// The recorded leading-edge radius is that of the drawn nose: near x = 0 the half thickness
// behaves like 5 t a0 sqrt(x), a circle of radius (5 t a0)^2 / 2.
TEST(ModifiedThickness, NoseRadiusIsTheDrawnSections) {
  const float t = 0.12f;
  for (double I : {0.0, 3.0, 4.0, 6.0, 9.0}) {
    const double a0 = ModifiedThickness::Make(0.3, I).a0;
    const double drawn = std::pow(5 * t * a0, 2) / 2;
    EXPECT_NEAR(ModifiedNoseRadius(t, I), drawn, 1e-5 * std::max(drawn, 1e-3)) << I;
  }
  EXPECT_NEAR(ModifiedNoseRadius(t, 6), 1.1019 * 0.0144, 1e-8);
  EXPECT_NEAR(ModifiedNoseRadius(t, 9), 2.25 * 1.1019 * 0.0144, 1e-8);
}

// ---- modified 4-digit --------------------------------------------------------------------

// Both modified families record 1.1019 (t I/6)^2, the radius of the nose they draw.
TEST(ModifiedFamilies, RecordTheNoseTheyDraw) {
  struct { double I, percent; } cases[] = {{6, 1.586736}, {3, 0.396684}, {9, 3.570156}, {0, 0.0}};
  for (auto c : cases) {
    Workspace ws;
    Naca4MOptions o4;
    o4.Construction = Params("71", 0, true, true);
    o4.LeadingEdgeIndex = c.I;
    ASSERT_TRUE(GenerateNACA4MAirfoil(naca::TargetOf(ws), o4).ok());
    EXPECT_NEAR(ws.AirfoilParams()[ap::NoseRadiusPercent].Num(), c.percent, 2e-6) << c.I;
    EXPECT_NEAR(ws.AirfoilParams()[ap::TrailingEdgeAngle].Num(), 0.278800, 1e-6);
    EXPECT_EQ(ws.AirfoilParams()[ap::AirfoilName].Str(), "NACA 2412-63");

    Naca5MOptions o5;
    o5.Construction = o4.Construction;
    o5.LeadingEdgeIndex = c.I;
    o5.Reflexed = true;
    ASSERT_TRUE(GenerateNACA5MAirfoil(naca::TargetOf(ws), o5).ok());
    EXPECT_NEAR(ws.AirfoilParams()[ap::NoseRadiusPercent].Num(), c.percent, 2e-6) << c.I;
    EXPECT_NEAR(ws.airfoil.NoseRadius, c.percent / 100, 2e-8);
  }
}

TEST(Modified4Digit, ThicknessPeaksAtTheChosenPosition) {
  for (double M : {10.0, 30.0, 50.0, 90.0}) {
    Naca4MOptions o;
    o.CamberHeight = 0;
    o.CamberLocation = 0;
    o.MaxThicknessLocation = M;
    o.Construction = Params("161", 3, false, false);
    Section s = BuildSection(o.Construction, Naca4MFamily(o));
    EXPECT_NEAR(s.UpperY[ClassicIndex(M / 100)], 0.06, 1e-6) << M;
    if (M <= 50) {  // from 70 % on the law's curvature there changes sign: no maximum
      float highest = 0;
      for (int i = 1; i <= s.N; ++i) highest = std::max(highest, s.UpperY[i]);
      EXPECT_NEAR(highest, 0.06f, 1e-6) << M;
    }
    EXPECT_NEAR(s.UpperY[s.N], 0.0012, 1e-7);
    EXPECT_NEAR(s.LowerY[s.N], -0.0012, 1e-7);
  }
  // Camber as the 4-digit line, with the mark at the design point.
  Workspace ws;
  Naca4MOptions o;
  o.Construction = Params("71", 0, true, true);
  GenerationResult r = GenerateNACA4MAirfoil(naca::TargetOf(ws), o);
  EXPECT_DOUBLE_EQ(r.MarkerX, 0.4);
  EXPECT_DOUBLE_EQ(r.MarkerY, 0.02);
}

// ---- 16 series ---------------------------------------------------------------------------

// NACA 16-212 at the classic stations: the published 16-series thickness coefficients and the
// a = 1.0 mean line cl/(4 pi) [-(1 - x) ln(1 - x) - x ln x].
TEST(SixteenSeries, Naca16212AgreesWithThePublishedEquations) {
  const double t = 0.12, cl = 0.2;
  for (bool normal : {true, false}) {
    Naca16Options o;
    o.Construction = Params("161", 3, normal, false);
    Section s = BuildSection(o.Construction, Naca16Family(o));
    double lastSlope = 0;
    for (double x : kClassic) {
      const double u = 1 - x;
      const double yt = x < 0.5
          ? 5 * t * (0.197936 * std::sqrt(x) - 0.0485077 * x - 0.0055881 * x * x - 0.1144882 * x * x * x)
          : 5 * t * (0.002 + 0.4643494 * u - 0.6813975 * u * u + 0.2893975 * u * u * u);
      double yc = 0, slope = lastSlope;
      if (x < 1) {
        yc = cl / (4 * kPi) * (-(u * std::log(u)) - x * std::log(x));
        slope = cl / (4 * kPi) * std::log(u / x);
      } else {
        // At the trailing edge the generator repeats the last interior station's slope.
        const double xp = 79.0 / 80;
        slope = cl / (4 * kPi) * std::log((1 - xp) / xp);
      }
      lastSlope = slope;
      ExpectSurfacesAt(s, x, Construct(x, yt, yc, slope, normal), 3e-6);
    }
  }
}

// The a = 1.0 line's slope is the derivative of its bracket taken term by term.
TEST(SixteenSeries, UniformLoadSlopeTermByTerm) {
  const double cl = static_cast<double>(0.3f), f = -cl / (4 * kPi);
  int differing = 0;
  for (int i = 1; i < 80; ++i) {
    const double x = static_cast<double>(static_cast<float>(i / 80.0)), u = 1 - x;
    double yc, dyc;
    UniformLoadMeanLine(cl, x, yc, dyc);
    EXPECT_EQ(yc, f * (u * std::log(u) + x * std::log(x)));
    EXPECT_EQ(dyc, f * (-1 / u - std::log(u) + x / u + std::log(x) + 1)) << x;
    differing += dyc != f * (std::log(x) - std::log(u));
  }
  EXPECT_GT(differing, 0);
}

TEST(SixteenSeries, DesignValuesAndMark) {
  Workspace ws;
  Naca16Options o;
  o.Construction = Params("161", 3, true, true);
  GenerationResult r = GenerateNACA16Airfoil(naca::TargetOf(ws), o);
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(ws.airfoil.NoseRadius, 0.0070522, 1e-7);
  EXPECT_NEAR(ws.AirfoilParams()[ap::NoseRadiusPercent].Num(), 0.70522, 1e-5);
  EXPECT_NEAR(ws.AirfoilParams()[ap::TrailingEdgeAngle].Num(), 0.27880, 1e-5);
  EXPECT_EQ(ws.AirfoilParams()[ap::AirfoilName].Str(), "NACA 16-212");
  EXPECT_TRUE(r.MeanLineShown);
  EXPECT_EQ(r.MarkerX, 0.5);
  // Mid-chord is a station here, so the mark sits at the line's peak c ln2 / (4 pi).
  EXPECT_NEAR(r.MarkerY, 0.2 * std::log(2.0) / (4 * kPi), 1e-7);

  o.DesignCL = 0;
  o.Construction = Params("71", 0, true, true);
  r = GenerateNACA16Airfoil(naca::TargetOf(ws), o);
  EXPECT_FALSE(r.MeanLineShown);
  for (int i = 1; i <= 36; ++i) {
    EXPECT_EQ(ws.airfoil.CamberY[i], 0.0f);
    EXPECT_EQ(ws.airfoil.UpperY[i], -ws.airfoil.LowerY[i]);
  }
}

// ---- modified 5-digit --------------------------------------------------------------------

TEST(Modified5Digit, FiveDigitCamberWithModifiedThickness) {
  Naca5MOptions o;
  o.Construction = Params("161", 3, false, false);
  Section s = BuildSection(o.Construction, Naca5MFamily(o));
  const int i = ClassicIndex(0.3);
  EXPECT_NEAR(s.UpperY[i] - s.CamberY[i], 0.06, 1e-6);
  FiveDigitMeanLine ml = FiveDigitMeanLine::Make(2, 15, false);
  double yc, dyc;
  ml.At(s.CamberX[i], yc, dyc);
  EXPECT_NEAR(s.CamberY[i], yc, 1e-7);
  EXPECT_NEAR(s.UpperY[s.N] - s.LowerY[s.N], 0.0024, 1e-7);
  EXPECT_EQ(s.AirfoilName, "NACA 23012-63");
  EXPECT_NEAR(s.MarkerY, 0.018386, 2e-6);
  EXPECT_DOUBLE_EQ(s.MarkerX, 0.15);
}

TEST(Modified5Digit, EveryWindowPositionGenerates) {
  Workspace ws;
  for (double digit = 1; digit <= 9; ++digit)
    for (double loc = 5; loc <= 40; loc += 5)
      for (double M = 10; M <= 90; M += 10) {
        Naca5MOptions o;
        o.FirstDigit = digit;
        o.CamberLocation = loc;
        o.MaxThicknessLocation = M;
        o.Reflexed = digit == 2;
        ASSERT_TRUE(GenerateNACA5MAirfoil(naca::TargetOf(ws), o).ok()) << digit << " " << loc << " " << M;
      }
}

// A fractional point-count text: the 4-digit-based generators and the modified 5-digit one make
// it a whole number first (70.5 -> 70, h = 34), the 16 series forms h = (70.5 - 1)/2 = 34.75
// rounded (35).
TEST(PointCountText, FractionalCountPerFamily) {
  struct { const char* nop; int whole, sixteen; } cases[] = {
      {"70.5", 69, 71}, {"71.5", 73, 71}, {"72.5", 73, 73}, {"71", 71, 71}, {"3.4", 3, 3}};
  for (auto c : cases) {
    const ConstructionParams p = Params(c.nop, 0, true, true);
    Naca4Options o4;
    Naca5MOptions o5m;
    Naca16Options o16;
    o4.Construction = o5m.Construction = o16.Construction = p;
    EXPECT_EQ(BuildSection(p, Naca4Family(o4)).ContourX[0], c.whole) << c.nop;
    EXPECT_EQ(BuildSection(p, Naca5MFamily(o5m)).ContourX[0], c.whole) << c.nop;
    EXPECT_EQ(BuildSection(p, Naca16Family(o16)).ContourX[0], c.sixteen) << c.nop;
  }
}

// Thickness 0 puts both surfaces on the mean line with no nose radius; a negative thickness
// (one step below 0 before the steppers were bounded, or a stored designation) swaps the
// surfaces, keeps the nose radius positive and makes the trailing-edge angle negative. The mark
// of the 5-digit families stays at the design position also when normalised.
TEST(EveryFamily, ZeroAndNegativeThickness) {
  const ConstructionParams p = Params("31", 0, true, true);
  auto sections = [&](double T) {
    Naca4Options o4; Naca5Options o5; Naca4MOptions o4m; Naca16Options o16; Naca5MOptions o5m;
    o4.Thickness = o5.Thickness = o4m.Thickness = o16.Thickness = o5m.Thickness = T;
    return std::vector<Section>{BuildSection(p, Naca4Family(o4)), BuildSection(p, Naca5Family(o5)),
                                BuildSection(p, Naca4MFamily(o4m)), BuildSection(p, Naca16Family(o16)),
                                BuildSection(p, Naca5MFamily(o5m))};
  };
  int k = 0;
  for (const Section& s : sections(0)) {
    EXPECT_EQ(s.NoseRadius, 0.0f) << k;
    EXPECT_EQ(s.NoseRadiusPercent, 0.0f);
    EXPECT_EQ(s.TrailingEdgeAngle, 0.0);
    for (int i = 1; i <= s.N; ++i) {
      EXPECT_EQ(s.UpperY[i], s.CamberY[i]) << k << " " << i;
      EXPECT_EQ(s.LowerY[i], s.CamberY[i]);
      EXPECT_EQ(s.UpperX[i], s.CamberX[i]);
    }
    ++k;
  }
  k = 0;
  for (const Section& s : sections(-0.5)) {
    EXPECT_GT(s.NoseRadius, 0.0f) << k;
    EXPECT_NEAR(s.TrailingEdgeAngle, -2 * std::atan(1.16925 * 0.005), 1e-9);
    EXPECT_LT(s.UpperY[8], s.CamberY[8]) << k;
    EXPECT_GT(s.LowerY[8], s.CamberY[8]) << k;
    ++k;
  }
  Naca5MOptions o;
  o.CamberLocation = 25;
  EXPECT_DOUBLE_EQ(BuildSection(p, Naca5MFamily(o)).MarkerX, 0.25);
  EXPECT_DOUBLE_EQ(BuildSection(p, Naca5Family(Naca5Options{p, 2, 25})).MarkerX, 0.25);
}
