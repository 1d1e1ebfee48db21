#include "airfoils/builders/mix_n_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/numtext.h"
#include "doubles/recording_canvas.h"
#include "import/fixture_contours.h"
#include "import/import_test_support.h"
#include "settings/settings_file.h"

using namespace qw;
using namespace qw::builders;
using qw::test::FixturePath;
using qw::test::ImportFolder;

namespace {

// The NACA four-digit section from its published equations: camber m at p, thickness t, and
// the last thickness coefficient (-0.1036 closes the trailing edge, -0.1015 leaves it blunt).
struct Naca4 {
  double m, p, t, a4;
  double Thickness(double x) const {
    return t / 0.2 *
           (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x + a4 * x * x * x * x);
  }
  double Camber(double x, double& slope) const {
    if (m == 0) return slope = 0, 0.0;
    if (x < p) {
      slope = 2 * m / (p * p) * (p - x);
      return m / (p * p) * (2 * p * x - x * x);
    }
    slope = 2 * m / ((1 - p) * (1 - p)) * (p - x);
    return m / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x);
  }
  // The surface point at chord station xc; upper for sign +1, lower for -1.
  void Surface(double xc, int sign, double& x, double& y) const {
    double s;
    const double yc = Camber(xc, s), th = std::atan(s), yt = Thickness(xc);
    x = xc - sign * yt * std::sin(th);
    y = yc + sign * yt * std::cos(th);
  }
  // The surface's y at x, solving for the chord station by bisection.
  double SurfaceYAt(double x, int sign) const {
    double lo = 0, hi = 1, px, py;
    for (int k = 0; k < 60; ++k) {
      const double mid = 0.5 * (lo + hi);
      Surface(mid, sign, px, py);
      (px < x ? lo : hi) = mid;
    }
    Surface(0.5 * (lo + hi), sign, px, py);
    return py;
  }
};
constexpr Naca4 kNaca2412{0.02, 0.4, 0.12, -0.1036};
constexpr Naca4 kNaca0012Blunt{0.0, 0.4, 0.12, -0.1015};
constexpr Naca4 kNaca0012{0.0, 0.4, 0.12, -0.1036};

// A contour of the section from the upper trailing edge over the nose, `perSurface` cosine
// stations per surface, through the transform x' = x0 + s (x cos a - y sin a), y' likewise.
std::vector<std::string> NacaLines(const Naca4& n, int perSurface, double s = 1, double x0 = 0,
                                   double y0 = 0, double a = 0) {
  std::vector<std::string> lines{"NACA from its equations"};
  auto add = [&](double xc, int sign) {
    double x, y;
    n.Surface(xc, sign, x, y);
    char buf[80];
    std::snprintf(buf, sizeof buf, "%.7f %.7f", x0 + s * (x * std::cos(a) - y * std::sin(a)),
                  y0 + s * (x * std::sin(a) + y * std::cos(a)));
    lines.emplace_back(buf);
  };
  const int h = perSurface - 1;
  for (int i = h; i >= 0; --i) add(0.5 - 0.5 * std::cos(M_PI * i / h), +1);
  for (int i = 1; i <= h; ++i) add(0.5 - 0.5 * std::cos(M_PI * i / h), -1);
  return lines;
}

class MixnMatch : public ::testing::Test {
 protected:
  MixnMatch() {
    SetDefaultSettings(settings);
    in.UpperFile = FixturePath("naca2412_selig.dat");
    in.LowerFile = FixturePath("naca0012_blunt.dat");
  }
  SettingsArray& params() { return settings.AirfoilParams; }
  MixRun Run(const std::string& nop = "71") {
    return GenerateMixnMatchAirfoil(in, BoxNumberOf(nop), PointDistributionFrom(params()), airfoil, params(), view);
  }
  // A previous airfoil that a failed run must leave whole.
  void MarkPrevious() {
    airfoil.GeneratedX[0] = airfoil.ActiveAirfoilX[0] = 3;
    airfoil.GeneratedX[1] = 0.75f;
    airfoil.UpperX[0] = 2;
    airfoil.RawCount = 7;
    params()[ap::AirfoilName] = "PREVIOUS";
    params()[ap::PointCount] = 3;
    view.Set(viewrow::Generators, ViewRect{0.1f, 0.2f, 0.5f, -0.2f});
  }
  void ExpectPreviousWhole() {
    EXPECT_EQ(airfoil.GeneratedX[0], 3);
    EXPECT_EQ(airfoil.GeneratedX[1], 0.75f);
    EXPECT_EQ(airfoil.ActiveAirfoilX[0], 3);
    EXPECT_EQ(airfoil.UpperX[0], 2);
    EXPECT_EQ(airfoil.RawCount, 7);
    EXPECT_EQ(params()[ap::AirfoilName].Str(), "PREVIOUS");
    EXPECT_EQ(params()[ap::PointCount].Num(), 3);
    EXPECT_EQ(view.Get(viewrow::Generators), kStandardDefaultView);
  }

  SettingsStore settings;
  CurrentAirfoil airfoil;
  PlotViewTable view;
  MixInputs in;
};

TEST_F(MixnMatch, RawPointsJoinTheFirstFilesUpperToTheSecondFilesLower) {
  in.Spline = ImportSpline::RawPoints;
  in.Description = "2412 over 0012";
  const MixRun r = Run();
  ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
  EXPECT_EQ(r.UpperTitle, "NACA 2412");
  EXPECT_EQ(r.LowerTitle, "NACA 0012 blunt trailing edge");
  EXPECT_EQ(r.UpperCount, 49);  // every point read, not only those used
  EXPECT_EQ(r.LowerCount, 49);

  // Points 1..25 of the first file (its upper surface and nose), 26..49 of the second.
  ASSERT_EQ(airfoil.RawCount, 49);
  ASSERT_EQ(airfoil.GeneratedX[0], 49);
  for (int i = 1; i <= 49; ++i) {
    const bool upper = i <= 25;
    const float x = upper ? test::kNaca2412X[i - 1] : test::kNaca0012BluntX[i - 1];
    const float y = upper ? test::kNaca2412Y[i - 1] : test::kNaca0012BluntY[i - 1];
    EXPECT_NEAR(airfoil.RawX[i], x, 1e-6) << i;
    EXPECT_NEAR(airfoil.RawY[i], y, 1e-6) << i;
    EXPECT_EQ(airfoil.GeneratedX[i], airfoil.RawX[i]);
    EXPECT_EQ(airfoil.ActiveAirfoilY[i], airfoil.RawY[i]);
  }
  // The split at the last point of least x: the nose counts in both surfaces.
  EXPECT_EQ(airfoil.UpperX[0], 25);
  EXPECT_EQ(airfoil.LowerX[0], 25);
  EXPECT_EQ(airfoil.UpperX[0] + airfoil.LowerX[0], airfoil.RawCount + 1);
  EXPECT_EQ(airfoil.UpperX[1], 0.0f);
  EXPECT_NEAR(airfoil.UpperY[25], test::kNaca2412Y[0], 1e-6);
  EXPECT_NEAR(airfoil.LowerY[25], test::kNaca0012BluntY[48], 1e-6);
  EXPECT_EQ(params()[ap::AirfoilName].Str(), "2412 over 0012");
  EXPECT_EQ(params()[ap::PointCount].Num(), 49);
  EXPECT_EQ(airfoil.CamberX[0], 0);  // no borrowed mean line
  EXPECT_GT(params()[ap::NoseRadiusPercent].Num(), 0);
}

// In both spline modes the resampled surfaces lie on the sections the equations give.
TEST_F(MixnMatch, SplineModesLieOnTheFirstUpperAndTheSecondLowerSurface) {
  for (ImportSpline mode : {ImportSpline::RSpline, ImportSpline::AltSpline}) {
    SCOPED_TRACE(mode == ImportSpline::RSpline ? "R-Spline" : "Alt-Spline");
    in.Spline = mode;
    const MixRun r = Run("71");
    ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
    ASSERT_EQ(airfoil.GeneratedX[0], 71);
    ASSERT_EQ(airfoil.UpperX[0], 36);
    ASSERT_EQ(airfoil.LowerX[0], 36);
    EXPECT_EQ(params()[ap::PointCount].Num(), 71);
    // Both surfaces start at the nose, the first file's leading edge at the origin.
    EXPECT_EQ(airfoil.UpperX[1], 0.0f);
    EXPECT_EQ(airfoil.UpperY[1], 0.0f);
    double thickness = 0;
    for (int i = 2; i <= 36; ++i) {
      const double xu = airfoil.UpperX[i], xl = airfoil.LowerX[i];
      EXPECT_NEAR(airfoil.UpperY[i], kNaca2412.SurfaceYAt(xu, +1), 4e-4) << i;
      EXPECT_NEAR(airfoil.LowerY[i], kNaca0012Blunt.SurfaceYAt(xl, -1), 4e-4) << i;
      EXPECT_NEAR(xu, xl, 1e-6);
      thickness = std::max(thickness, kNaca2412.SurfaceYAt(xu, +1) - kNaca0012Blunt.SurfaceYAt(xl, -1));
    }
    EXPECT_NEAR(params()[ap::ThicknessPercent].Num(), 100 * thickness, 0.05);
    EXPECT_EQ(r.ThicknessText, num::Format(params()[ap::ThicknessPercent].Num(), "####0.000") + "%");
  }
}

// A file in any unit, moved and tilted, comes to unit chord with its nose at the origin and its
// chord level.
TEST_F(MixnMatch, EachFileIsNormalisedAndLevelledBeforeTheJoin) {
  ImportFolder dir;
  in.UpperFile = dir.Write("big.dat", NacaLines(kNaca0012, 31, 2.5, 0.3, -0.2, 0.05));
  in.LowerFile = dir.Write("unit.dat", NacaLines(kNaca0012, 31));
  in.Spline = ImportSpline::RawPoints;
  ASSERT_TRUE(Run().outcome.ok());
  ASSERT_EQ(airfoil.RawCount, 61);
  for (int i = 1; i <= 61; ++i) {
    const int k = i <= 31 ? 31 - i : i - 31;  // the chord station of the point
    double x, y;
    kNaca0012.Surface(0.5 - 0.5 * std::cos(M_PI * k / 30), i <= 31 ? +1 : -1, x, y);
    EXPECT_NEAR(airfoil.RawX[i], x, 2e-6) << i;
    EXPECT_NEAR(airfoil.RawY[i], y, 2e-6) << i;
  }
}

// The same file twice with the first one switched: its lower surface mirrored above, itself
// below, a symmetric section.
TEST_F(MixnMatch, SwitchGivesTheOtherSurfaceMirrored) {
  in.LowerFile = in.UpperFile;
  in.UpperSwitch = true;
  in.Spline = ImportSpline::RawPoints;
  ASSERT_TRUE(Run().outcome.ok());
  ASSERT_EQ(airfoil.RawCount, 49);
  for (int i = 1; i <= 24; ++i) {
    EXPECT_FLOAT_EQ(airfoil.RawX[i], airfoil.RawX[50 - i]);
    EXPECT_FLOAT_EQ(airfoil.RawY[i], -airfoil.RawY[50 - i]);
    EXPECT_NEAR(airfoil.RawY[50 - i], test::kNaca2412Y[49 - i], 1e-6);
  }
  // Without a switch the join is the file itself.
  in.UpperSwitch = false;
  ASSERT_TRUE(Run().outcome.ok());
  for (int i = 1; i <= 49; ++i) EXPECT_NEAR(airfoil.RawY[i], test::kNaca2412Y[i - 1], 1e-6);
}

TEST_F(MixnMatch, ForcedThicknessSetsTheBoundingBoxHeight) {
  in.LowerFile = in.UpperFile;
  in.ForceThickness = true;
  in.NewThickness = BoxNumberOf("15");
  ASSERT_TRUE(Run().outcome.ok());
  float lo = 1, hi = -1;
  for (int i = 1; i <= airfoil.RawCount; ++i) {
    lo = std::min(lo, airfoil.RawY[i]);
    hi = std::max(hi, airfoil.RawY[i]);
  }
  EXPECT_NEAR(hi - lo, 0.15, 1e-6);
  // On a cambered section the thickness at common stations stays below the box height.
  EXPECT_LT(params()[ap::ThicknessPercent].Num(), 15);
  EXPECT_GT(params()[ap::ThicknessPercent].Num(), 13);
}

TEST_F(MixnMatch, FailuresKeepThePreviousAirfoil) {
  ImportFolder dir;
  std::vector<std::string> flat{"one x"};
  for (int i = 0; i < 10; ++i) flat.push_back("0.5 " + std::to_string(0.01 * i));
  const std::string flatFile = dir.Write("flat.dat", flat);
  const std::string noPoint = dir.Write("bad.dat", {"bad", "O.5 0.1", "see the web page"});
  std::vector<std::string> many = NacaLines(kNaca0012, 506);  // 1011 points
  const std::string tooMany = dir.Write("many.dat", many);
  const std::string missing = dir.Path("missing.dat");
  const std::string good = FixturePath("naca2412_selig.dat");

  struct Case {
    const char* what;
    std::string upper, lower, nop, thickness;
  };
  const Case cases[] = {
      {"no upper file", kNoFileChosen, good, "71", ""},
      {"no readable file", good, missing, "71", ""},
      {"no point", noPoint, good, "71", ""},
      {"1011 points", tooMany, good, "71", ""},
      {"zero chord", flatFile, good, "71", ""},
      {"point count no number", good, good, "abc", ""},
      {"forced thickness 0", good, good, "71", "0"},
      {"forced thickness past 50", good, good, "71", "50.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MarkPrevious();
    in.UpperFile = c.upper;
    in.LowerFile = c.lower;
    in.ForceThickness = !c.thickness.empty();
    in.NewThickness = BoxNumberOf(c.thickness);
    const MixRun r = Run(c.nop);
    EXPECT_TRUE(r.outcome.failed());
    EXPECT_NE(r.outcome.message.find("cannot be made"), std::string::npos) << r.outcome.message;
    EXPECT_EQ(r.outcome.message.find(".."), std::string::npos) << r.outcome.message;
    EXPECT_EQ(r.outcome.message.back(), '.') << r.outcome.message;
    ExpectPreviousWhole();
  }
}

// The same short file for both surfaces, whose points behind the nose all lie within 1e-32 of
// it: resampled over the whole chord that surface was extrapolated to y near 1e30. It is
// refused by name and the previous airfoil stays.
TEST_F(MixnMatch, ASurfaceWithoutAChordIsRefusedByName) {
  ImportFolder dir;
  const std::string shortFile =
      dir.Write("short.dat", {"short", "1 0.001", "0.6 0.05", "0.3 0.06", "0.1 0.04", "0 0", "1e-32 -0.02", "1e-32 -0.03"});
  for (ImportSpline mode : {ImportSpline::AltSpline, ImportSpline::RSpline}) {
    SCOPED_TRACE(mode == ImportSpline::RSpline ? "R-Spline" : "Alt-Spline");
    MarkPrevious();
    in.UpperFile = in.LowerFile = shortFile;
    in.Spline = mode;
    const MixRun r = Run("35");
    ASSERT_TRUE(r.outcome.failed());
    EXPECT_EQ(r.outcome.message.rfind("The Mix-N-Match airfoil cannot be made: its lower surface (points ", 0), 0)
        << r.outcome.message;
    EXPECT_NE(r.outcome.message.find("runs over only 0.00% of the chord"), std::string::npos) << r.outcome.message;
    ExpectPreviousWhole();
  }
}

// Text after the last point, and a last value without its partner, end the reading as in the
// importer: the points read are joined and the notes say what was not read.
TEST_F(MixnMatch, FilesWithTextAfterTheirPointsAreJoinedWithNotes) {
  in.UpperFile = FixturePath("naca2412_credit.dat");
  in.LowerFile = FixturePath("naca2412_odd.dat");
  const MixRun r = Run("71");
  ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
  EXPECT_EQ(r.UpperTitle, "NACA 2412");
  EXPECT_EQ(r.UpperCount, 49);
  EXPECT_EQ(r.LowerCount, 48);
  ASSERT_EQ(r.UpperNotes.size(), 1u);
  EXPECT_NE(r.UpperNotes[0].find("2 lines after the last point were not read"), std::string::npos);
  ASSERT_EQ(r.LowerNotes.size(), 1u);
  EXPECT_NE(r.LowerNotes[0].find("has no partner"), std::string::npos);
  EXPECT_EQ(airfoil.GeneratedX[0], 71);
}

TEST_F(MixnMatch, AFileOf1010PointsIsJoined) {
  ImportFolder dir;
  std::vector<std::string> lines = NacaLines(kNaca0012, 506);
  lines.pop_back();  // 1010 points
  in.UpperFile = in.LowerFile = dir.Write("full.dat", lines);
  const MixRun r = Run("201");
  ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
  EXPECT_EQ(r.UpperCount, 1010);
  EXPECT_EQ(airfoil.RawCount, 1010);
  EXPECT_EQ(airfoil.GeneratedX[0], 201);
}

TEST_F(MixnMatch, DrawingRingsTheJoinedPointsAndMarksOnlyTheRSplinePoints) {
  for (ImportSpline mode : {ImportSpline::RawPoints, ImportSpline::RSpline, ImportSpline::AltSpline}) {
    in.Spline = mode;
    const MixRun r = Run("71");
    ASSERT_TRUE(r.outcome.ok());
    draw::RecordingCanvas box;
    DrawMixnMatchAirfoil(box, view, r, airfoil, mode, true);
    int grey = 0, red = 0;
    for (const auto* c : box.Of(draw::RecordingCanvas::Kind::Circle))
      ++(c->color == draw::Rgb{255, 0, 0} ? red : grey);
    EXPECT_EQ(grey, 49);
    EXPECT_EQ(red, mode == ImportSpline::RSpline ? 71 : 0);
  }
}

}  // namespace
