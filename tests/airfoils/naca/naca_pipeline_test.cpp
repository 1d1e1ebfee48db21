// The shared generation pipeline, exercised through the 4-digit generator.
#include <gtest/gtest.h>

#include <cmath>

#include "airfoils/naca/naca_generators.h"
#include "app/workspace.h"
#include "naca_test_params.h"

using namespace qw;
using namespace qw::naca;
using qw::naca::test::Params;

namespace {

// Camber height and position and thickness are given in percent, as in the designation (2, 40, 12
// for NACA 2412); every other option keeps its default.
Naca4Options Naca4(double h, double l, double t, ConstructionParams p) {
  Naca4Options o;
  o.CamberHeight = h;
  o.CamberLocation = l;
  o.Thickness = t;
  o.Construction = p;
  return o;
}

// Runs only the section construction, so a test can read Section fields such as XMin and Chord
// without a Workspace or the publishing step.
Section Build4(const Naca4Options& o) { return BuildSection(o.Construction, Naca4Family(o)); }

}  // namespace

// 71 contour points give N = 36 stations per surface, because the leading edge is shared: 2 × 36 −
// 1 = 71. Before normalising, the chord is slightly above 1, since normal construction moves the
// lower trailing edge back to x ≈ 0.999832.
TEST(NacaPipeline, Naca2412With71PointsNormalised) {
  Workspace ws;
  Naca4Options o = Naca4(2, 40, 12, Params("71", 0, true, true));
  Section s = Build4(o);
  EXPECT_EQ(s.N, 36);
  EXPECT_EQ(s.XMin, 0.0f);
  EXPECT_NEAR(s.Chord, 1.0000838, 2e-7);

  GenerationResult r = GenerateNACA4Airfoil(naca::TargetOf(ws), o);
  ASSERT_TRUE(r.ok()) << r.outcome.message;
  const CurrentAirfoil& a = ws.airfoil;
  // Element 0 of each published array holds its count: 36 for each surface and the mean line, 71
  // for the contour arrays.
  EXPECT_EQ(a.UpperX[0], 36.0f);
  EXPECT_EQ(a.LowerY[0], 36.0f);
  EXPECT_EQ(a.CamberX[0], 36.0f);
  EXPECT_EQ(a.ActiveAirfoilX[0], 71.0f);
  EXPECT_EQ(a.GeneratedY[0], 71.0f);
  EXPECT_FLOAT_EQ(a.UpperX[36], 1.0f);
  EXPECT_NEAR(a.UpperY[36], 0.0012571, 1e-7);
  EXPECT_NEAR(a.LowerX[36], 0.999832, 1e-6);
  EXPECT_NEAR(a.LowerY[36], -0.0012571, 1e-7);
  // Contour: upper trailing edge first, the leading edge once at N, lower trailing edge last.
  EXPECT_EQ(a.ActiveAirfoilX[1], a.UpperX[36]);
  EXPECT_EQ(a.ActiveAirfoilX[36], 0.0f);
  EXPECT_EQ(a.ActiveAirfoilY[36], 0.0f);
  // Contour point 37 is LowerX[2], not LowerX[1], because the leading edge is written once at 36.
  // That gives 36 upper points plus 35 lower points, 71 in all.
  EXPECT_EQ(a.ActiveAirfoilX[37], a.LowerX[2]);
  EXPECT_EQ(a.ActiveAirfoilX[71], a.LowerX[36]);
  for (int i = 0; i <= 71; ++i) {
    EXPECT_EQ(a.GeneratedX[i], a.ActiveAirfoilX[i]);
    EXPECT_EQ(a.GeneratedY[i], a.ActiveAirfoilY[i]);
  }
  const SettingsArray& p = ws.AirfoilParams();
  EXPECT_NEAR(p[ap::NoseRadiusPercent].Num(), 1.586736, 2e-6);
  EXPECT_NEAR(a.NoseRadius, 0.01586736, 2e-8);
  EXPECT_FLOAT_EQ(p[ap::ThicknessPercent].Sng(), 12.0f);
  // With t = 0.12 the expected trailing-edge angle is 2 atan(1.16925 t). The families test checks
  // the same form with t = −0.005.
  EXPECT_NEAR(p[ap::TrailingEdgeAngle].Num(), 2 * std::atan(1.16925 * 0.12), 1e-7);
  EXPECT_EQ(p[ap::AirfoilName].Str(), "NACA 2412");
  EXPECT_TRUE(p[ap::TypeCode].IsEmpty());
  EXPECT_TRUE(p[ap::PointCount].IsEmpty());
  // The mark stands at the design point (p, m); the mean line is shown.
  EXPECT_TRUE(r.MeanLineShown);
  EXPECT_DOUBLE_EQ(r.MarkerX, 0.4);
  EXPECT_DOUBLE_EQ(r.MarkerY, 0.02);
}

TEST(NacaPipeline, Naca0012FivePointsVerticalNotNormalised) {
  Workspace ws;
  ASSERT_TRUE(GenerateNACA4Airfoil(naca::TargetOf(ws), Naca4(0, 0, 12, Params("5", 3, false, false))).ok());
  const CurrentAirfoil& a = ws.airfoil;
  const double yt = 0.0529403, te = 0.00126;
  const float upX[] = {3, 0, 0.5f, 1};
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(a.UpperX[i], upX[i]);
    EXPECT_EQ(a.LowerX[i], upX[i]);
    EXPECT_EQ(a.CamberX[i], upX[i]);
  }
  EXPECT_EQ(a.UpperY[0], 3.0f);
  EXPECT_EQ(a.UpperY[1], 0.0f);
  EXPECT_NEAR(a.UpperY[2], yt, 1e-7);
  EXPECT_NEAR(a.UpperY[3], te, 1e-7);
  EXPECT_NEAR(a.LowerY[2], -yt, 1e-7);
  EXPECT_NEAR(a.LowerY[3], -te, 1e-7);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(a.CamberY[i], 0.0f);
  // The contour opens with its count (5), runs from the upper trailing edge to the leading edge,
  // then goes back along the lower surface.
  const float cx[] = {5, 1, 0.5f, 0, 0.5f, 1};
  const double cy[] = {5, te, yt, 0, -yt, -te};
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(a.ActiveAirfoilX[i], cx[i]);
    EXPECT_NEAR(a.ActiveAirfoilY[i], cy[i], 1e-7);
    EXPECT_EQ(a.GeneratedX[i], cx[i]);
  }
}

// With 9 % camber at 10 % and 40 % thickness, normal construction pushes the upper surface ahead
// of x = 0 (XMin ≈ −0.044). Normalising subtracts XMin and divides by the chord, so the leading
// edge goes to 0.044020 / 1.044844 ≈ 0.0421.
TEST(NacaPipeline, StronglyCamberedSectionShiftsAndScales) {
  Section s = Build4(Naca4(9, 10, 40, Params("71", 0, true, true)));
  EXPECT_NEAR(s.XMin, -0.044020, 1e-6);
  EXPECT_NEAR(s.Chord, 1.044844, 1e-6);
  // The leading-edge point moves with the shift; the least upper abscissa lands on 0.
  EXPECT_NEAR(s.UpperX[1], 0.044020 / 1.044844, 1e-6);
  float least = 1;
  for (int i = 2; i <= s.N; ++i) least = std::min(least, s.UpperX[i]);
  EXPECT_NEAR(least, 0.0f, 1e-7);
}

// The request becomes h = (n − 1)/2, and half-station cases go to the even N: 70 → 34.5 → 34 → 69,
// 72 → 35.5 → 36 → 73, 74 → 36.5 → 36 → 73. This is checked for each distribution code 0 to 3.
TEST(NacaPipeline, PointCountsRoundThroughTheStationCount) {
  struct { const char* nop; int contour; } cases[] = {
      {"70", 69}, {"72", 73}, {"74", 73}, {"76", 77}, {"3", 3}, {"999", 999}, {"71", 71}};
  for (auto c : cases) {
    for (int code = 0; code <= 3; ++code) {
      Section s = Build4(Naca4(2, 40, 12, Params(c.nop, code, true, true)));
      EXPECT_EQ(s.ContourX[0], c.contour) << c.nop;
      EXPECT_EQ(2 * s.N - 1, c.contour);
      EXPECT_NEAR(s.UpperX[s.N], 1.0f, 1e-6) << c.nop << " code " << code;
    }
  }
}

// The stations follow sin(i pi/(2h)) for the dense trailing edge to the last digits of a single
// also next to the leading edge: the single step and product cost at most a few units of the
// last digit, a single pi would add 4.4e-8 (about 12 units at x(1) for 71 points).
TEST(NacaPipeline, DenseTrailingEdgeStationsNearTheLeadingEdge) {
  // h = 35, 100 and 499 mean 71, 201 and 999 points. CamberX[i + 1] is compared because index 1 is
  // the leading edge itself. The relative tolerance 2.5e-7 allows only a few units in the last
  // place of a float.
  const double pi = 4.0 * std::atan(1.0);
  for (int h : {35, 100, 499}) {
    const std::string nop = std::to_string(2 * h + 1);
    Section s = Build4(Naca4(0, 0, 12, Params(nop.c_str(), 2, false, false)));
    for (int i = 1; i <= 5; ++i) {
      const double x = std::sin(i * pi / (2 * h));
      EXPECT_NEAR(s.CamberX[i + 1], x, 2.5e-7 * x) << h << " " << i;
    }
  }
}

TEST(NacaPipeline, VerticalSummationKeepsTheStations) {
  // Vertical construction with normalising on: every station keeps its x on both surfaces, so XMin
  // is already 0, the chord already 1, and normalising changes nothing.
  Section s = Build4(Naca4(4, 40, 15, Params("31", 1, false, true)));
  EXPECT_EQ(s.XMin, 0.0f);
  EXPECT_FLOAT_EQ(s.Chord, 1.0f);
  for (int i = 1; i <= s.N; ++i) EXPECT_EQ(s.UpperX[i], s.LowerX[i]);
}

TEST(NacaPipeline, ZeroAndNegativeThickness) {
  // At zero thickness both surfaces coincide with the mean line. A negative thickness puts the
  // upper surface below the lower one, and yet the nose radius stays positive.
  Section z = Build4(Naca4(2, 40, 0, Params("21", 0, true, false)));
  EXPECT_EQ(z.NoseRadius, 0.0f);
  EXPECT_EQ(z.TrailingEdgeAngle, 0.0);
  for (int i = 1; i <= z.N; ++i) {
    EXPECT_EQ(z.UpperY[i], z.CamberY[i]);
    EXPECT_EQ(z.LowerY[i], z.CamberY[i]);
  }
  Section n = Build4(Naca4(0, 0, -0.5, Params("21", 0, true, false)));
  EXPECT_GT(n.NoseRadius, 0.0f);
  EXPECT_LT(n.TrailingEdgeAngle, 0.0);
  EXPECT_LT(n.UpperY[5], n.LowerY[5]);
}

TEST(NacaPipeline, SymmetricSectionHasNoMeanLineToShow) {
  Workspace ws;
  // Zero height and zero position give no mean line to show.
  GenerationResult r = GenerateNACA4Airfoil(naca::TargetOf(ws), Naca4(0, 0, 12, Params("71", 0, true, true)));
  EXPECT_FALSE(r.MeanLineShown);
  // Position 0 with a height: a flat line, shown, its mark at (0, m).
  r = GenerateNACA4Airfoil(naca::TargetOf(ws), Naca4(3, 0, 12, Params("71", 0, true, true)));
  EXPECT_TRUE(r.MeanLineShown);
  EXPECT_EQ(r.MarkerX, 0.0);
  EXPECT_DOUBLE_EQ(r.MarkerY, 0.03);
  // The mark is recorded at height 0.03, while the flat line itself is drawn on y = 0.
  EXPECT_EQ(ws.airfoil.CamberY[10], 0.0f);
}

TEST(NacaPipeline, AFailedGenerationPublishesNothing) {
  Workspace ws;
  ASSERT_TRUE(GenerateNACA4Airfoil(naca::TargetOf(ws), Naca4(2, 40, 12, Params("71", 0, true, true))).ok());
  const CurrentAirfoil before = ws.airfoil;
  const std::string name = ws.AirfoilParams()[ap::AirfoilName].Str();
  const double nose = ws.AirfoilParams()[ap::NoseRadiusPercent].Num();
  // The view rectangle is disturbed first, so that its reset on failure can be observed.
  ws.view.ViewWindow(4, 2) = 0.3f;
  ws.view.ViewWindow(4, 4) = 0.3f;

  // These cover a non-numeric count, an empty count, counts too small or not positive, and one too
  // large. Each is tried with and without normalising, and each must report an error number and a
  // message.
  const char* bad[] = {"abc", "", "1", "2", "0", "-5", "2001"};
  for (const char* nop : bad) {
    for (bool normalize : {true, false}) {
      Naca4Options o = Naca4(4, 30, 9, Params(nop, 0, true, normalize));
      o.AirfoilName = "NACA 4309";
      GenerationResult r = GenerateNACA4Airfoil(naca::TargetOf(ws), o);
      EXPECT_FALSE(r.ok()) << nop;
      EXPECT_NE(r.outcome.errorNumber, 0);
      EXPECT_FALSE(r.outcome.message.empty());
    }
  }
  for (int code : {-1, 4, 7}) {  // no stations for an unknown distribution
    Naca4Options o = Naca4(4, 30, 9, Params("71", code, true, false));
    EXPECT_FALSE(GenerateNACA4Airfoil(naca::TargetOf(ws), o).ok()) << code;
  }
  // The arrays are compared element by element against the snapshot from the good run, so a
  // failure must leave every earlier output intact.
  for (int i = 0; i <= kMaxAirfoilPoints; ++i) {
    ASSERT_EQ(ws.airfoil.UpperX[i], before.UpperX[i]);
    ASSERT_EQ(ws.airfoil.GeneratedY[i], before.GeneratedY[i]);
    ASSERT_EQ(ws.airfoil.CamberY[i], before.CamberY[i]);
  }
  EXPECT_EQ(ws.AirfoilParams()[ap::AirfoilName].Str(), name);
  EXPECT_EQ(ws.AirfoilParams()[ap::NoseRadiusPercent].Num(), nose);
  // The shared view returns to its default rectangle.
  EXPECT_EQ(ws.view.ViewWindow(4, 2), kDefaultViewLeft);
  EXPECT_EQ(ws.view.ViewWindow(4, 3), kDefaultViewTop);
  EXPECT_EQ(ws.view.ViewWindow(4, 4), kDefaultViewRight);
  EXPECT_EQ(ws.view.ViewWindow(4, 5), kDefaultViewBottom);
}

// The slots hold padded strings; the parsed values show the padding is accepted.
// ConstructionMethod 1 selects vertical construction, and 0 selects normal construction.
TEST(NacaPipeline, ConstructionParamsFromTheSettingsSlots) {
  SettingsStore st;
  st.AirfoilParams[ap::PointDistribution] = " 2 ";
  st.AirfoilParams[ap::ConstructionMethod] = " 1 ";
  st.AirfoilParams[ap::NormalizeChord] = " 1 ";
  ConstructionParams p = ReadConstructionParams(st, BoxNumberOf("31"));
  EXPECT_EQ(p.PointDistribution, 2);
  EXPECT_FALSE(p.NormalToMeanLine);
  EXPECT_TRUE(p.NormalizeChord);
  EXPECT_EQ(p.PointCount.shown, "31");
  st.AirfoilParams[ap::ConstructionMethod] = 0;
  st.AirfoilParams[ap::NormalizeChord] = 0;
  p = ReadConstructionParams(st, BoxNumberOf("71"));
  EXPECT_TRUE(p.NormalToMeanLine);
  EXPECT_FALSE(p.NormalizeChord);
  st.AirfoilParams[ap::PointDistribution] = "abc";
  // An unreadable distribution code does not stop the read. It is caught only when generating,
  // which then fails.
  p = ReadConstructionParams(st, BoxNumberOf("71"));
  Workspace ws;
  Naca4Options o;
  o.Construction = p;
  EXPECT_FALSE(GenerateNACA4Airfoil(naca::TargetOf(ws), o).ok());
}

// The stored airfoil that a reset writes is this generator's NACA 2412: 21 points, dense
// leading edge, standard construction, normalised. The table keeps five decimals (the store
// file six), so every point agrees within half a unit of the fifth decimal.
TEST(NacaPipeline, DefaultStoredAirfoilIsTheGeneratedNaca2412) {
  // Each row is one contour point (x, y), from the upper trailing edge through (0, 0) to the lower
  // trailing edge.
  const double table[21][2] = {
      {1, 0.00126},        {0.84454, 0.030321}, {0.69214, 0.05278},  {0.54677, 0.06862},
      {0.41226, 0.07754},  {0.29126, 0.07854},  {0.188, 0.07128},    {0.10548, 0.05756},
      {0.04586, 0.03968},  {0.0105, 0.01993},   {0, 0},              {0.01412, -0.0175},
      {0.05202, -0.03049}, {0.11249, -0.03873}, {0.19393, -0.0422},  {0.29447, -0.04142},
      {0.4121, -0.03756},  {0.54516, -0.03099}, {0.68971, -0.02219}, {0.84245, -0.01218},
      {0.99983, -0.00126}};
  // 21 points with distribution code 1, the dense leading edge.
  Section s = Build4(Naca4(2, 40, 12, Params("21", 1, true, true)));
  ASSERT_EQ(s.ContourX[0], 21.0f);
  for (int i = 1; i <= 21; ++i) {
    for (int k = 0; k < 2; ++k) {
      const double v = table[i - 1][k];
      const double g = k == 0 ? s.ContourX[i] : s.ContourY[i];
      // Half a unit in the fifth decimal covers the table's rounding, and the extra 1e-7 covers
      // the float storage of the generated points.
      EXPECT_NEAR(g, v, 0.5e-5 + 1e-7) << "point " << i << (k ? " y" : " x");
    }
  }
}
