// The NACA 6-series and ellipse generators through the shared pipeline: published sections,
// compound mean lines, the published slots and arrays, failures, and exact ellipse geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "../naca/naca_test_params.h"
#include "airfoils/naca6/naca6_designation.h"
#include "airfoils/naca6/naca6_generators.h"
#include "airfoils/naca6/naca6_meanline.h"
#include "airfoils/naca6/naca6_thickness.h"
#include "app/workspace.h"
#include "common/constants.h"
#include "common/numtext.h"

using namespace qw;
using namespace qw::naca6;
using qw::naca::test::Params;

namespace {

// Published half-thickness ordinates (% chord) of the NACA 65-010 and 64A010 thickness forms
// at 5, 10, 15, ... 100 % chord (NACA Report 824; NACA Report 903).
const double k65010[] = {2.177, 3.040, 3.666, 4.143, 4.503, 4.760, 4.924, 4.996, 4.963, 4.812,
                         4.530, 4.146, 3.682, 3.156, 2.584, 1.987, 1.385, 0.810, 0.306, 0.000};
const double k64A010[] = {2.327, 3.199, 3.813, 4.272, 4.606, 4.837, 4.968, 4.995, 4.894, 4.684,
                          4.388, 4.021, 3.597, 3.127, 2.623, 2.103, 1.582, 1.062, 0.541, 0.021};

Naca6Options Section(double position, double cl, double t, bool sixA, const char* nop,
                     int distribution) {
  Naca6Options o;
  o.Construction = Params(nop, distribution, true, true);
  o.MinPressure = position;
  o.Thickness = t;
  o.SixA = sixA;
  o.MeanLines.clear();
  if (cl != 0) o.MeanLines.push_back({static_cast<float>(cl), sixA ? 0.8f : 1.0f});
  return o;
}

EllipseOptions Ellipse(double t, const char* nop, int distribution) {
  EllipseOptions o;
  o.Construction = Params(nop, distribution, true, true);
  o.Thickness = t;
  o.ThicknessText = qw::num::General(t);
  return o;
}

}  // namespace

TEST(Naca6Generator, PublishedSymmetricSectionsAtTheTableStations) {
  struct Case {
    const char* name;
    double position;
    bool sixA;
    const double* published;
  };
  for (const Case& c : {Case{"65-010", 50, false, k65010}, Case{"64A010", 40, true, k64A010}}) {
    Workspace ws;
    const naca::GenerationResult r = GenerateNACA6Airfoil(naca::TargetOf(ws), Section(c.position, 0, 10, c.sixA, "41", 3));
    ASSERT_TRUE(r.ok()) << r.outcome.message;
    const CurrentAirfoil& a = ws.airfoil;
    ASSERT_EQ(a.UpperX[0], 21.0f);
    for (int k = 1; k <= 20; ++k) {  // x = k/20
      EXPECT_NEAR(a.UpperX[k + 1], k / 20.0, 1e-7) << c.name;
      EXPECT_NEAR(a.UpperY[k + 1], c.published[k - 1] / 100, 2e-7) << c.name << " x " << k * 5;
      EXPECT_NEAR(a.LowerY[k + 1], -c.published[k - 1] / 100, 2e-7) << c.name;
      EXPECT_EQ(a.CamberY[k + 1], 0.0f);
    }
  }
}

TEST(Naca6Generator, DefaultSection) {
  Workspace ws;
  ws.AirfoilParams()[ap::AirfoilName] = "before";
  ws.airfoil.NoseRadius = 0.123;
  Naca6Options o = Section(50, 0.2, 15, false, "71", 0);
  const naca::GenerationResult r = GenerateNACA6Airfoil(naca::TargetOf(ws), o);
  ASSERT_TRUE(r.ok()) << r.outcome.message;
  const CurrentAirfoil& a = ws.airfoil;
  EXPECT_EQ(a.UpperX[0], 36.0f);
  EXPECT_EQ(a.GeneratedX[0], 71.0f);
  EXPECT_EQ(a.CamberX[2], static_cast<float>(0.5 - 0.5 * std::cos(kPi / 35)));
  EXPECT_EQ(a.ActiveAirfoilX[36], 0.0f);
  EXPECT_EQ(a.ActiveAirfoilY[36], 0.0f);
  // The mean line is the uniform-load line of CL 0.2, 0 at the trailing edge; the normalisation
  // shifts it by the foremost upper point and scales it with the surfaces.
  const naca::Section s = naca::BuildSection(o.Construction, Naca6Family(o));
  for (int i = 3; i <= 35; ++i) {  // station 1 (x = 0.002) takes the line's tangent at 0.005
    const double x = static_cast<float>(0.5 - 0.5 * std::cos((i - 1) * kPi / 35));
    EXPECT_NEAR(a.CamberX[i], (x - s.XMin) / s.Chord, 1e-7);
    EXPECT_NEAR(a.CamberY[i] * s.Chord,
                -0.2 / (4 * kPi) * ((1 - x) * std::log(1 - x) + x * std::log(x)), 3e-8);
  }
  EXPECT_EQ(a.CamberY[36], 0.0f);
  const SettingsArray& p = ws.AirfoilParams();
  EXPECT_EQ(p[ap::PointCount].Num(), 71);
  EXPECT_FLOAT_EQ(p[ap::ThicknessPercent].Sng(), 15.0f);
  EXPECT_EQ(p[ap::TrailingEdgeAngle].Num(), 999);
  EXPECT_EQ(p[ap::NoseRadiusPercent].Sng(), EstimateNACA6LeRadius(5, 15, false));
  EXPECT_EQ(p[ap::AirfoilName].Str(), "before");  // no designation given: left as it is
  EXPECT_EQ(a.NoseRadius, 0.123);                 // the fitted radius is no transfer value
  o.AirfoilName = "NACA 65-215  a=1.0";
  GenerateNACA6Airfoil(naca::TargetOf(ws), o);
  EXPECT_EQ(p[ap::AirfoilName].Str(), "NACA 65-215  a=1.0");
}

TEST(Naca6Generator, PointDistributionsAndConstruction) {
  const double first[] = {0.5 - 0.5 * std::cos(kPi / 35), 1 - std::cos(kPi / 70), std::sin(kPi / 70),
                          1.0 / 35};
  for (int d = 0; d <= 3; ++d) {
    Workspace ws;
    Naca6Options o = Section(50, 0.5, 12, false, "71", d);
    o.Construction.NormalToMeanLine = false;
    ASSERT_TRUE(GenerateNACA6Airfoil(naca::TargetOf(ws), o).ok());
    const CurrentAirfoil& a = ws.airfoil;
    EXPECT_NEAR(a.CamberX[2], first[d], 1e-7) << d;
    for (int i = 1; i <= 36; ++i) {  // vertical summation: one abscissa per station
      EXPECT_EQ(a.UpperX[i], a.CamberX[i]);
      EXPECT_EQ(a.LowerX[i], a.CamberX[i]);
    }
  }
}

TEST(Naca6Generator, CompoundLinesAreEvaluatedAtTheStationsOfEachGeneration) {
  // Lines of CL 0.2 and 0.3 (same a) sum to the line of CL 0.5, at any stations.
  for (const char* nop : {"71", "41", "101"}) {
    Workspace one, two;
    Naca6Options sum = Section(50, 0.5, 12, false, nop, 0);
    Naca6Options parts = Section(50, 0.2, 12, false, nop, 0);
    parts.MeanLines.push_back({0.3f, 1.0f});
    ASSERT_TRUE(GenerateNACA6Airfoil(naca::TargetOf(one), sum).ok());
    ASSERT_TRUE(GenerateNACA6Airfoil(naca::TargetOf(two), parts).ok());
    const int n = static_cast<int>(one.airfoil.UpperX[0]);
    for (int i = 1; i <= n; ++i) {
      EXPECT_NEAR(two.airfoil.CamberY[i], one.airfoil.CamberY[i], 1e-8) << nop;
      EXPECT_NEAR(two.airfoil.UpperY[i], one.airfoil.UpperY[i], 1e-7) << nop;
    }
  }
}

TEST(Naca6Generator, CompoundNowTwiceThenRegeneratingLeavesTheSection) {
  Workspace ws;
  Naca6State& st = ws.naca6;
  UpdateNACA6MeanLines(st, false, false, 0.2, 1.0f);  // the window's first generation
  EXPECT_EQ(st.NACA6CLTenths, 2.0f);
  // Compounding: CL stepped to 0.3, "Compound Now!" twice.
  UpdateNACA6MeanLines(st, true, true, 0.3, 1.0f);
  UpdateNACA6MeanLines(st, true, true, 0.3, 1.0f);
  EXPECT_EQ(st.NACA6CLTenths, 8.0f);
  Naca6Options o = Section(50, 0, 15, false, "73", 0);
  o.MeanLines = st.MeanLines;
  ASSERT_TRUE(GenerateNACA6Airfoil(naca::TargetOf(ws), o).ok());
  const CurrentAirfoil before = ws.airfoil;
  // A zoom, a step-size box, a construction change: regenerations that add nothing.
  for (int k = 0; k < 3; ++k) UpdateNACA6MeanLines(st, true, false, 0.3, 1.0f);
  o.MeanLines = st.MeanLines;
  ASSERT_TRUE(GenerateNACA6Airfoil(naca::TargetOf(ws), o).ok());
  for (int i = 0; i <= 73; ++i) EXPECT_EQ(ws.airfoil.GeneratedY[i], before.GeneratedY[i]);
  // The sum of the three lines: the line of CL 0.8 (mid-chord is station 18).
  const naca::Section s = naca::BuildSection(o.Construction, Naca6Family(o));
  EXPECT_NEAR(s.CamberY[19] * s.Chord, 0.8 * std::log(2.0) / (4 * kPi), 3e-8);
  // A CL 0 step adds nothing; leaving compound mode keeps only the present line.
  UpdateNACA6MeanLines(st, true, true, 0.0, 1.0f);
  EXPECT_EQ(st.NACA6CLTenths, 8.0f);
  EXPECT_EQ(st.MeanLines.size(), 3u);
  UpdateNACA6MeanLines(st, false, false, -0.3, 0.5f);
  EXPECT_EQ(st.NACA6CLTenths, -3.0f);
  ASSERT_EQ(st.MeanLines.size(), 1u);
  EXPECT_EQ(st.MeanLines[0], (MeanLine{-0.3f, 0.5f}));
}

TEST(Naca6Generator, AFailedGenerationKeepsTheAirfoilAndResetsItsView) {
  Workspace ws;
  ASSERT_TRUE(GenerateNACA6Airfoil(naca::TargetOf(ws), Section(50, 0.2, 15, false, "71", 0)).ok());
  const CurrentAirfoil before = ws.airfoil;
  ws.view.Set(viewrow::NACA6, {0.1f, 0.2f, 0.3f, 0.1f});
  ws.view.Set(viewrow::Generators, {0.1f, 0.2f, 0.3f, 0.1f});
  for (const char* nop : {"abc", "1", "-5"}) {
    const naca::GenerationResult r = GenerateNACA6Airfoil(naca::TargetOf(ws), Section(50, 0.2, 15, false, nop, 0));
    EXPECT_FALSE(r.ok()) << nop;
    EXPECT_FALSE(r.outcome.message.empty());
  }
  EXPECT_EQ(ws.view.Get(viewrow::NACA6), kStandardDefaultView);
  EXPECT_EQ(ws.view.Get(viewrow::Generators), (ViewRect{0.1f, 0.2f, 0.3f, 0.1f}));
  for (int i = 0; i <= 71; ++i) EXPECT_EQ(ws.airfoil.GeneratedY[i], before.GeneratedY[i]);
  EXPECT_EQ(ws.AirfoilParams()[ap::PointCount].Num(), 71);
}

TEST(EllipseGenerator, TwelvePercentEllipse) {
  Workspace ws;
  const naca::GenerationResult r = GenerateEllipseAirfoil(naca::TargetOf(ws), Ellipse(12, "41", 3));
  ASSERT_TRUE(r.ok()) << r.outcome.message;
  const CurrentAirfoil& a = ws.airfoil;
  EXPECT_EQ(a.UpperX[11], 0.5f);
  EXPECT_FLOAT_EQ(a.UpperY[11], 0.06f);
  EXPECT_FLOAT_EQ(a.LowerY[11], -0.06f);
  // Every point lies on the ellipse ((x - 0.5)/0.5)^2 + (y/0.06)^2 = 1.
  for (int i = 1; i <= 41; ++i) {
    const double u = (a.GeneratedX[i] - 0.5) / 0.5, v = a.GeneratedY[i] / 0.06;
    EXPECT_NEAR(u * u + v * v, 1.0, 2e-6) << i;
  }
  EXPECT_EQ(a.GeneratedX[1], 1.0f);
  EXPECT_EQ(a.GeneratedY[1], 0.0f);
  EXPECT_EQ(a.GeneratedX[41], 1.0f);
  EXPECT_EQ(a.GeneratedX[21], 0.0f);
  for (int i = 0; i <= 21; ++i) {
    EXPECT_EQ(a.CamberX[i], a.UpperX[i]);
    if (i > 0) EXPECT_EQ(a.CamberY[i], 0.0f);
  }
  const SettingsArray& p = ws.AirfoilParams();
  EXPECT_EQ(p[ap::AirfoilName].Str(), "Ellipse 12% Thick");
  EXPECT_FLOAT_EQ(p[ap::ThicknessPercent].Sng(), 12.0f);
  EXPECT_EQ(p[ap::TrailingEdgeAngle].Num(), 999);
  EXPECT_EQ(p[ap::PointCount].Num(), 41);
  EXPECT_FALSE(r.MeanLineShown);
}

TEST(EllipseGenerator, CircleAndItsNose) {
  Workspace ws;
  ASSERT_TRUE(GenerateEllipseAirfoil(naca::TargetOf(ws), Ellipse(100, "41", 3)).ok());
  const CurrentAirfoil& a = ws.airfoil;
  EXPECT_FLOAT_EQ(a.UpperY[11], 0.5f);
  EXPECT_FLOAT_EQ(a.UpperX[2], 0.05f);
  EXPECT_NEAR(a.UpperY[2], 0.21794, 1e-5);
  EXPECT_NEAR(a.LowerY[2], -0.21794, 1e-5);
  // The leading edge and its neighbours lie on the circle of diameter 1.
  EXPECT_NEAR(a.NoseRadius, 1.0, 2e-6);
  EXPECT_NEAR(ws.AirfoilParams()[ap::NoseRadiusPercent].Num(), 50.0, 1e-4);
  // A thin ellipse's nose circle through the three points is larger than its curvature radius.
  ASSERT_TRUE(GenerateEllipseAirfoil(naca::TargetOf(ws), Ellipse(12, "71", 0)).ok());
  EXPECT_GT(ws.AirfoilParams()[ap::NoseRadiusPercent].Num(), 0.72);
  // A flat section has no nose circle: radius 0, not the previous airfoil's.
  ASSERT_TRUE(GenerateEllipseAirfoil(naca::TargetOf(ws), Ellipse(0, "71", 0)).ok());
  EXPECT_EQ(ws.AirfoilParams()[ap::NoseRadiusPercent].Num(), 0.0);
  EXPECT_EQ(ws.airfoil.NoseRadius, 0.0);
}

TEST(EllipseGenerator, PointCountsAndNormalisation) {
  for (auto [nop, count] : {std::pair{"70", 69}, std::pair{"72", 73}, std::pair{"71", 71}}) {
    Workspace ws;
    ASSERT_TRUE(GenerateEllipseAirfoil(naca::TargetOf(ws), Ellipse(12, nop, 0)).ok());
    EXPECT_EQ(ws.airfoil.GeneratedX[0], count) << nop;
    EXPECT_EQ(ws.AirfoilParams()[ap::PointCount].Num(), count) << nop;
  }
  for (int d = 0; d <= 3; ++d) {
    Workspace plain, normalised;
    EllipseOptions o = Ellipse(30, "51", d);
    ASSERT_TRUE(GenerateEllipseAirfoil(naca::TargetOf(normalised), o).ok());
    o.Construction.NormalizeChord = false;
    ASSERT_TRUE(GenerateEllipseAirfoil(naca::TargetOf(plain), o).ok());
    for (int i = 1; i <= 51; ++i) {
      EXPECT_NEAR(plain.airfoil.GeneratedX[i], normalised.airfoil.GeneratedX[i], 2e-7) << d;
      EXPECT_NEAR(plain.airfoil.GeneratedY[i], normalised.airfoil.GeneratedY[i], 2e-7) << d;
    }
  }
}

TEST(Naca6Generator, SixASectionEndsOnItsStraightMeanLineWithAnOpenTrailingEdge) {
  Workspace ws;
  const Naca6Options o = Section(40, 0.2, 10, true, "71", 0);  // 64A210
  ASSERT_TRUE(GenerateNACA6Airfoil(naca::TargetOf(ws), o).ok());
  const naca::Section s = naca::BuildSection(o.Construction, Naca6Family(o));
  const CurrentAirfoil& a = ws.airfoil;
  EXPECT_NEAR(a.CamberY[36] * s.Chord, 0.2 * (0.0302164 - 0.245209 * (1 - 0.87437)), 1e-8);
  EXPECT_LT(a.CamberY[36], 0.0f);
  // The 10 % 6A forms end at 0.021 % chord on each side, laid off normal to the rear line.
  const double theta = std::atan(-0.245209 * 0.2);
  EXPECT_NEAR((a.UpperY[36] - a.LowerY[36]) * s.Chord, 2 * 0.00021 * std::cos(theta), 1e-7);
  EXPECT_NEAR(ws.AirfoilParams()[ap::NoseRadiusPercent].Num(),
              0.00001 * 1000 + 0.0067 * 100 - 0.0002 * 10 + 0.0004, 1e-6);
}
