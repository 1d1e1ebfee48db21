#include "tools/meanline_engine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "airfoils/naca/naca_generators.h"
#include "airfoils/store/store_files.h"
#include "app/workspace.h"
#include "tools/camber_file.h"

#include "../airfoils/naca/naca_test_params.h"
#include "support/temp_folder.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

// The NACA 4-digit mean line from its published definition.
double Naca4(double m, double p, double x) {
  return x < p ? m / (p * p) * (2 * p * x - x * x)
               : m / ((1 - p) * (1 - p)) * ((1 - 2 * p) + 2 * p * x - x * x);
}

// A NACA 4-digit section built by vertical summation (surfaces = mean line +- thickness at
// the same stations) becomes the current airfoil.
void MakeNaca4(Workspace& ws, double camber, double location, const char* nop = "71") {
  naca::Naca4Options o;
  o.Construction = naca::test::Params(nop, 0, false, false);
  o.CamberHeight = camber;
  o.CamberLocation = location;
  o.Thickness = 12;
  ASSERT_TRUE(naca::GenerateNACA4Airfoil(naca::TargetOf(ws), o).ok());
}

class MeanlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = folder.path();
    ws.AirfoilParams()(ap::PointDistribution) = SettingValue(0);
  }

  // Opens the tool on the current airfoil: names from the airfoil, a refresh run at the
  // airfoil's point count.
  void Open(const std::string& name) {
    c = MeanlineControls{};
    c.OldName = c.ModName = name;
    nop = std::to_string(static_cast<int>(ws.airfoil.ActiveAirfoilX[0]));
    ASSERT_TRUE(Run().ok());
  }
  Outcome Run(const std::string& code = "", const char* count = nullptr) {
    c.MeanlineActionCode = code;
    return ModifyMeanline(ws.airfoil, ws.meanline, ws.settings.AirfoilParams, c, p,
                          BoxNumberOf(count ? std::string(count) : nop),
                          PointDistributionFrom(ws.settings.AirfoilParams));
  }
  // An ADD press: Replace mode removes the present camber first.
  Outcome Add(const std::string& code) {
    c.CamberEstablished = false;
    c.Decamber = c.Replace;
    return Run(code);
  }
  Outcome Flap(const char* hinge, const char* angle, const char* count = nullptr) {
    c.Replace = true;
    c.Decamber = true;
    p.FlapX = BoxNumberOf(hinge);
    p.FlapAngle = BoxNumberOf(angle);
    return Run("FLAP", count);
  }
  int LE() const { return static_cast<int>(ws.airfoil.CamberX[0]); }
  float MaxCamber(float* at = nullptr) const {
    float best = -1, x = 0;
    for (int i = 1; i <= LE(); ++i)
      if (ws.airfoil.CamberY[i] > best) {
        best = ws.airfoil.CamberY[i];
        x = ws.airfoil.CamberX[i];
      }
    if (at) *at = x;
    return best;
  }

  test::TempFolder folder{"meanline"};

  fs::path dir;
  std::string nop = "71";  // the number-of-points box
  Workspace ws;
  MeanlineControls c;
  MeanlineParams p;
};

}  // namespace

// A refresh resamples the airfoil (here onto its own points), splits it at the leading edge and
// derives the mean line; nothing is modified and no name written.
TEST_F(MeanlineTest, RefreshSplitsTheResampledContour) {
  MakeNaca4(ws, 2, 40);
  const CurrentAirfoil before = ws.airfoil;
  ws.AirfoilParams()(ap::AirfoilName) = SettingValue("NACA 2412");
  Open("NACA 2412");
  const auto& a = ws.airfoil;
  ASSERT_EQ(LE(), 36);
  EXPECT_EQ(a.GeneratedX[0], 71);
  EXPECT_EQ(a.ActiveAirfoilX[0], 71);
  EXPECT_EQ(a.RawX[0], 71);
  EXPECT_EQ(ws.AirfoilParams()(ap::PointCount).Num(), 71);
  for (int i = 1; i <= 71; ++i) {
    EXPECT_NEAR(a.ActiveAirfoilX[i], before.ActiveAirfoilX[i], 1e-6) << i;
    EXPECT_NEAR(a.ActiveAirfoilY[i], before.ActiveAirfoilY[i], 1e-7) << i;
  }
  EXPECT_EQ(a.UpperX[1], 0.0f);
  EXPECT_EQ(a.UpperX[36], 1.0f);
  for (int i = 1; i <= 36; ++i) {
    EXPECT_EQ(a.UpperX[i], a.LowerX[i]);
    EXPECT_EQ(a.CamberX[i], a.UpperX[i]);
    EXPECT_NEAR(a.CamberY[i], Naca4(0.02, 0.4, a.CamberX[i]), 2e-7) << i;
  }
  EXPECT_EQ(c.ModName, "NACA 2412");
  EXPECT_EQ(c.MeanlineActionCode, "");
  EXPECT_EQ(ws.AirfoilParams()(ap::AirfoilName).Str(), "NACA 2412");

  // Another point count resamples the current contour to it.
  ASSERT_TRUE(Run("", "101").ok());
  EXPECT_EQ(LE(), 51);
  EXPECT_EQ(ws.airfoil.ActiveAirfoilX[0], 101);
  EXPECT_EQ(ws.AirfoilParams()(ap::PointCount).Num(), 101);
}

// De-cambering a NACA 2412 built by vertical summation leaves the NACA 0012 at the same
// stations, in either mode, once.
TEST_F(MeanlineTest, DecamberLeavesTheSymmetricSection) {
  MakeNaca4(ws, 0, 0);
  const CurrentAirfoil naca0012 = ws.airfoil;
  for (bool replace : {true, false}) {
    MakeNaca4(ws, 2, 40);
    Open("NACA 2412");
    c.Replace = replace;
    c.Decamber = true;
    ASSERT_TRUE(Run().ok());
    EXPECT_FALSE(c.Decamber);
    const auto& a = ws.airfoil;
    for (int i = 1; i <= 71; ++i) {
      EXPECT_NEAR(a.GeneratedY[i], naca0012.GeneratedY[i], 1e-6) << i;
      EXPECT_EQ(a.ActiveAirfoilY[i], a.GeneratedY[i]);
    }
    for (int i = 1; i <= 36; ++i) {
      EXPECT_NEAR(a.UpperY[i], -a.LowerY[i], 1e-8) << i;
      EXPECT_EQ(a.CamberY[i], 0.0f);
    }
    EXPECT_EQ(a.GeneratedY[36], 0.0f);
    EXPECT_EQ(c.ModName, "NACA 2412");  // the window adds " -CAMBER "
  }
}

// Replacing the mean line of the NACA 2412 by the 4-digit "24" line gives the NACA 2412 back.
TEST_F(MeanlineTest, ReplaceByNaca4GivesTheSectionBack) {
  MakeNaca4(ws, 2, 40);
  const CurrentAirfoil naca2412 = ws.airfoil;
  Open("NACA 2412");
  p.CamberHEIGHTn4 = BoxNumberOf("9");
  ASSERT_TRUE(Add("+N4").ok());  // some other line first
  p.CamberHEIGHTn4 = BoxNumberOf("2");
  ASSERT_TRUE(Add("+N4").ok());
  for (int i = 1; i <= 71; ++i) EXPECT_NEAR(ws.airfoil.ActiveAirfoilY[i], naca2412.ActiveAirfoilY[i], 1e-5) << i;
  EXPECT_EQ(c.ModName, "NACA 2412 +N4(24XX)");
  EXPECT_EQ(ws.AirfoilParams()(ap::AirfoilName).Str(), "NACA 2412 +N4(24XX)");
  EXPECT_EQ(c.MeanlineActionCode, "");
}

// Adding a line and subtracting it again returns the airfoil; the names accumulate.
TEST_F(MeanlineTest, AddThenSubtractReturnsTheAirfoil) {
  MakeNaca4(ws, 2, 40);
  Open("NACA 2412");
  const CurrentAirfoil start = ws.airfoil;
  c.Replace = false;
  p.CamberHeightn5 = BoxNumberOf("3");
  ASSERT_TRUE(Add("+N5").ok());
  EXPECT_GT(MaxCamber(), 0.04f);
  ASSERT_TRUE(Add("-N5").ok());
  for (int i = 1; i <= 71; ++i) EXPECT_NEAR(ws.airfoil.ActiveAirfoilY[i], start.ActiveAirfoilY[i], 1e-7) << i;
  EXPECT_EQ(c.ModName, "NACA 2412 +N5(330XX) -N5(330XX)");
}

// A height of 0 moves nothing in Add/Subtract mode but still names the action; in Replace mode
// the section becomes symmetric.
TEST_F(MeanlineTest, ZeroHeightNaca4) {
  MakeNaca4(ws, 2, 40);
  Open("NACA 2412");
  const CurrentAirfoil start = ws.airfoil;
  p.CamberHEIGHTn4 = p.CamberLOCATIONn4 = BoxNumberOf("0");
  c.Replace = false;
  ASSERT_TRUE(Add("+N4").ok());
  for (int i = 1; i <= 71; ++i) EXPECT_EQ(ws.airfoil.ActiveAirfoilY[i], start.ActiveAirfoilY[i]);
  EXPECT_EQ(c.ModName, "NACA 2412 +N4(00XX)");
  c.Replace = true;
  ASSERT_TRUE(Add("+N4").ok());
  EXPECT_LT(std::fabs(MaxCamber()), 1e-7f);
  EXPECT_EQ(c.ModName, "NACA 2412 +N4(00XX)");
}

// In Replace mode a second line takes the place of the first.
TEST_F(MeanlineTest, ReplaceModeKeepsOnlyTheLastLine) {
  MakeNaca4(ws, 0, 0, "201");
  Open("NACA 0012");
  ASSERT_TRUE(Add("+N4").ok());
  float at = 0;
  EXPECT_NEAR(MaxCamber(&at), 0.02f, 2e-5);
  EXPECT_NEAR(at, 0.4f, 0.02f);
  EXPECT_EQ(ws.airfoil.CamberY[1], 0.0f);
  EXPECT_NEAR(ws.airfoil.CamberY[LE()], 0.0f, 1e-7);
  ASSERT_TRUE(Add("+N5").ok());
  // The 5-digit line of digit 2 at 15 % (table row 3) peaks at 15 % with about 1.84 %.
  EXPECT_NEAR(MaxCamber(&at), 0.018386f, 5e-5);
  EXPECT_NEAR(at, 0.15f, 0.01f);
  EXPECT_EQ(c.ModName, "NACA 0012 +N5(230XX)");
}

// The 5-digit lines by table and by iteration, through the engine.
TEST_F(MeanlineTest, Naca5Lines) {
  MakeNaca4(ws, 0, 0, "401");
  Open("NACA 0012");
  struct { const char* digit; const char* location; bool reflex; float peak, at; const char* name; } cases[] = {
      {"2", "15", false, 0.01839f, 0.15f, "N5(230XX)"},
      {"2", "15", true, 0.02079f, 0.15f, "N5(231XX)"},
      {"3", "15", false, 0.02759f, 0.15f, "N5(330XX)"},
      {"2", "30", true, 0.02394f, 0.30f, "N5(261XX)"},
      {"2", "5", false, 0.01113f, 0.05f, "N5(210XX)"},
      {"2", "40", false, 0.02480f, 0.40f, "N5(280XX)"},
  };
  for (auto k : cases) {
    p.CamberHeightn5 = BoxNumberOf(k.digit);
    p.CamberLocationn5 = BoxNumberOf(k.location);
    p.Reflex = k.reflex;
    ASSERT_TRUE(Add("+N5").ok()) << k.name;
    float at = 0;
    EXPECT_NEAR(MaxCamber(&at), k.peak, 0.00005f) << k.name;
    EXPECT_NEAR(at, k.at, 0.02f) << k.name;
    EXPECT_NEAR(ws.airfoil.CamberY[LE()], 0.0f, 2e-6) << k.name;
    EXPECT_EQ(c.ModName, std::string("NACA 0012 +") + k.name);
  }
}

// The default camber file put in place of the camber of a symmetric section: the new camber
// line follows the file's 4-digit line.
TEST_F(MeanlineTest, CustomLineFromTheDefaultFile) {
  ASSERT_TRUE(WriteDefaultCamberFile(dir.string()));
  MakeNaca4(ws, 0, 0);
  Open("NACA 0012");
  p.CamberImportFileName = (dir / kCamberFileName).string();
  ASSERT_TRUE(Add("+CUST").ok());
  // 71 points lie at the file's cosine stations: the cubics pass through the file's points.
  for (int i = 1; i <= LE(); ++i)
    EXPECT_NEAR(ws.airfoil.CamberY[i], Naca4(0.02, 0.2, ws.airfoil.CamberX[i]), 1e-6) << i;
  EXPECT_EQ(c.ModName, "NACA 0012 +CUST(" + p.CamberImportFileName + ")");
  EXPECT_EQ(c.CustomTitle, "Quillworth Basic Camber");
}

// A camber line saved and read back in Replace mode reproduces itself within the file's
// six decimals.
TEST_F(MeanlineTest, SavedCamberLineReadsBack) {
  MakeNaca4(ws, 2, 40);
  Open("NACA 2412");
  const CurrentAirfoil start = ws.airfoil;
  p.CamberImportFileName = (dir / "line.cam").string();
  ASSERT_TRUE(WriteCamberFile(p.CamberImportFileName, c.ModName, ws.airfoil.CamberX, ws.airfoil.CamberY).ok());
  c.Replace = false;
  ASSERT_TRUE(Add("-CUST").ok());
  EXPECT_LT(std::fabs(MaxCamber()), 1e-6f);
  EXPECT_EQ(c.ModName, "NACA 2412 -CUST(" + p.CamberImportFileName + ")");
  c.Replace = true;
  ASSERT_TRUE(Add("+CUST").ok());
  for (int i = 1; i <= LE(); ++i) EXPECT_NEAR(ws.airfoil.CamberY[i], start.CamberY[i], 1e-6) << i;
}

// A failed run changes nothing but consumes its request.
TEST_F(MeanlineTest, FailuresLeaveTheAirfoil) {
  MakeNaca4(ws, 2, 40, "21");
  const CurrentAirfoil start = ws.airfoil;
  ws.AirfoilParams()(ap::AirfoilName) = SettingValue("NACA 2412");
  ws.AirfoilParams()(ap::PointCount) = SettingValue(21);
  c.OldName = c.ModName = "NACA 2412";
  c.Decamber = true;
  p.CamberImportFileName = (dir / "none.cam").string();
  const char* count = "between 5 and 1005";
  struct { const char* code; const char* nop; std::string flapAngle; int error; const char* says; } cases[] = {
      {"+CUST", "71", "0", 53, "none.cam"}, {"+N4", "abc", "0", 13, ""}, {"+N4", "70", "0", 0, count},
      {"", "1", "0", 0, count}, {"", "3", "0", 0, count}, {"FLAP", "3", "10", 0, count}, {"", "1007", "0", 0, count},
      {"FLAP", "71", "ten", 0, "from -89 to 89"}};
  for (auto k : cases) {
    c.Decamber = true;
    p.FlapAngle = BoxNumberOf(k.flapAngle);
    const Outcome o = Run(k.code, k.nop);
    EXPECT_TRUE(o.failed()) << k.code << k.nop;
    EXPECT_EQ(o.errorNumber, k.error) << k.code << k.nop << ": " << o.message;
    EXPECT_FALSE(o.message.empty());
    EXPECT_EQ(c.MeanlineActionCode, "");
    EXPECT_FALSE(c.Decamber);
    EXPECT_FALSE(c.CamberEstablished);
    EXPECT_EQ(c.ModName, "NACA 2412");
    EXPECT_EQ(ws.airfoil.ActiveAirfoilX[0], 21);
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(ws.airfoil.ActiveAirfoilY[i], start.ActiveAirfoilY[i]);
    EXPECT_EQ(ws.AirfoilParams()(ap::AirfoilName).Str(), "NACA 2412");
    EXPECT_EQ(ws.AirfoilParams()(ap::PointCount).Num(), 21);
    // A count or a flap box the tool cannot work with: the message names the range.
    EXPECT_NE(o.message.find(k.says), std::string::npos) << o.message;
  }
  // Lines that have no value for their inputs: the 6A line with a = 1, a 5-digit line whose
  // maximum camber lies beyond the reach of its relation (about 44 %).
  p.FlapAngle = BoxNumberOf("0");
  p.Modified6A = true;
  p.Meanline = BoxNumberOf("1.0");
  EXPECT_TRUE(Run("+N6", "71").failed());
  p.CamberLocationn5 = BoxNumberOf("50");
  EXPECT_TRUE(Run("+N5", "71").failed());
  for (int i = 1; i <= 21; ++i) EXPECT_EQ(ws.airfoil.ActiveAirfoilY[i], start.ActiveAirfoilY[i]);
}

// Five points is the fewest the tool makes, and every later run on them works; a contour of
// three points (made elsewhere) is refused with a message instead of a resampling error.
TEST_F(MeanlineTest, TheFewestPointsKeepLaterRunsPossible) {
  MakeNaca4(ws, 2, 40);
  Open("NACA 2412");
  ASSERT_TRUE(Run("", "5").ok());
  EXPECT_EQ(ws.airfoil.ActiveAirfoilX[0], 5);
  for (const char* code : {"", "+N4", "FLAP"}) {
    c.Decamber = code == std::string("FLAP");
    EXPECT_TRUE(Run(code, "5").ok()) << code;
    EXPECT_EQ(ws.airfoil.ActiveAirfoilX[0], 5) << code;
  }
  EXPECT_TRUE(Run("", "71").ok());
  EXPECT_EQ(ws.airfoil.ActiveAirfoilX[0], 71);

  ws.airfoil.ActiveAirfoilX[0] = 3;
  const Outcome o = Run("", "71");
  EXPECT_TRUE(o.failed());
  EXPECT_EQ(o.errorNumber, 0) << o.message;
  EXPECT_NE(o.message.find("has 3 points"), std::string::npos) << o.message;
  EXPECT_EQ(ws.airfoil.ActiveAirfoilX[0], 3);
}

// A flap whose box holds no number within the range of its geometry changes nothing; at the
// ends of the ranges the airfoil stays finite.
TEST_F(MeanlineTest, AFlapOutsideItsGeometryIsRefused) {
  MakeNaca4(ws, 2, 40);
  Open("NACA 2412");
  const CurrentAirfoil start = ws.airfoil;
  struct { const char *hinge, *angle, *range; } refused[] = {
      {"1e300", "10", "from 0 to 100"}, {"-1e300", "10", "from 0 to 100"}, {"NaN", "10", "from 0 to 100"},
      {"-1e38", "10", "from 0 to 100"}, {"75", "90", "from -89 to 89"},    {"75", "1e300", "from -89 to 89"},
      {"75", "-1e300", "from -89 to 89"}, {"75", "NaN", "from -89 to 89"}, {"75", "inf", "from -89 to 89"}};
  for (auto k : refused) {
    const Outcome o = Flap(k.hinge, k.angle);
    EXPECT_TRUE(o.failed()) << k.hinge << " " << k.angle;
    EXPECT_NE(o.message.find(k.range), std::string::npos) << o.message;
    for (int i = 1; i <= 71; ++i) ASSERT_EQ(ws.airfoil.ActiveAirfoilY[i], start.ActiveAirfoilY[i]);
    EXPECT_EQ(c.ModName, "NACA 2412");
  }
  for (auto [hinge, angle] : {std::pair{"0", "89"}, std::pair{"0", "-89"}, std::pair{"100", "89"},
                              std::pair{"1e-307", "1e-307"}}) {
    ASSERT_TRUE(Flap(hinge, angle).ok()) << hinge << " " << angle;
    for (int i = 1; i <= 71; ++i) {
      ASSERT_TRUE(std::isfinite(ws.airfoil.ActiveAirfoilY[i]));
      // The trailing edge moves by at most tan 89 deg times the flap's chord.
      ASSERT_LT(std::fabs(ws.airfoil.ActiveAirfoilY[i]), 58.0f) << hinge << " " << angle;
    }
  }
}

// A flap of 10 degrees at 75 % shears the camber line behind the hinge by the slope of the
// deflection: the trailing edge drops by 0.25 tan 10 deg; the thickness stays.
TEST_F(MeanlineTest, FlapShearsBehindTheHinge) {
  MakeNaca4(ws, 0, 0);
  Open("NACA 0012");
  const CurrentAirfoil start = ws.airfoil;
  const double drop = 0.25 * std::tan(10.0 * std::acos(-1.0) / 180.0);
  ASSERT_NEAR(drop, 0.0441, 1e-4);
  for (int pass = 0; pass < 2; ++pass) {  // a second run with the same values changes nothing
    ASSERT_TRUE(Flap("75", "10").ok());
    const auto& a = ws.airfoil;
    EXPECT_NEAR(a.ActiveAirfoilY[1], start.ActiveAirfoilY[1] - drop, 1e-6);
    EXPECT_NEAR(a.ActiveAirfoilY[71], start.ActiveAirfoilY[71] - drop, 1e-6);
    for (int i = 1; i <= 36; ++i) {
      const double x = a.CamberX[i];
      EXPECT_NEAR(a.UpperY[i] - a.LowerY[i], start.UpperY[i] - start.LowerY[i], 1e-6) << i;
      EXPECT_NEAR(a.CamberY[i], x < 0.75 ? 0.0 : -(x - 0.75) * std::tan(10.0 * std::acos(-1.0) / 180.0), 1e-6) << i;
    }
    EXPECT_EQ(c.ModName, "NACA 0012 FLAP(LOC=75, ANG=10)");
    EXPECT_TRUE(c.CamberEstablished);
  }
  ASSERT_TRUE(Flap("75", "-10").ok());
  EXPECT_NEAR(ws.airfoil.ActiveAirfoilY[1], start.ActiveAirfoilY[1] + drop, 1e-6);
  ASSERT_TRUE(Flap("75", "0").ok());
  for (int i = 1; i <= 71; ++i) EXPECT_NEAR(ws.airfoil.ActiveAirfoilY[i], start.ActiveAirfoilY[i], 1e-7) << i;
  EXPECT_EQ(c.ModName, "NACA 0012 FLAP(LOC=75, ANG=0)");
  EXPECT_EQ(ws.AirfoilParams()(ap::AirfoilName).Str(), "NACA 0012 FLAP(LOC=75, ANG=0)");
}

// The flap after a Replace of the mean line shears the new line; a change of the point count
// between flap steps still takes the line captured before, at the new stations.
TEST_F(MeanlineTest, FlapOnTheCapturedLine) {
  MakeNaca4(ws, 0, 0);
  Open("NACA 0012");
  ASSERT_TRUE(Add("+N4").ok());
  ASSERT_TRUE(Flap("80", "5").ok());
  const double s = std::tan(5.0 * std::acos(-1.0) / 180.0);
  for (const char* count : {"71", "101", "41"}) {
    ASSERT_TRUE(Flap("80", "5", count).ok()) << count;
    for (int i = 1; i <= LE(); ++i) {
      const double x = ws.airfoil.CamberX[i];
      EXPECT_NEAR(ws.airfoil.CamberY[i], Naca4(0.02, 0.4, x) - (x < 0.8 ? 0.0 : s * (x - 0.8)), 2e-5)
          << count << " " << i;
    }
  }
}

// The NACA 6 uniform-load line (a = 1) in place of the camber: symmetric about mid-chord with
// its peak CL ln 2 / (4 pi) there, 0 at the last station, the tangent at 0.005 at the nose. Its
// slopes go to the tool's own array; the NACA 6 generator's state is not touched.
TEST_F(MeanlineTest, Naca6UniformLoadLine) {
  MakeNaca4(ws, 0, 0, "201");
  Open("NACA 0012");
  ws.naca6.NACA6CLTenths = 3.0f;
  ws.naca6.MeanLines = {{0.3f, 0.5f}};
  ws.meanline.MeanSlope.Fill(7.0);
  ASSERT_TRUE(Add("+N6").ok());
  const auto& a = ws.airfoil;
  const int n = LE();
  const double pi = std::acos(-1.0), k = static_cast<double>(0.2f) / (4 * pi);  // CL a single
  auto y = [&](double x) { return -k * ((1 - x) * std::log(1 - x) + x * std::log(x)); };
  auto s = [&](double x) { return k * (std::log(1 - x) - std::log(x)); };
  float at = 0;
  EXPECT_NEAR(MaxCamber(&at), 0.2 * std::log(2.0) / (4 * pi), 1e-6);
  EXPECT_NEAR(at, 0.5f, 1e-6f);
  EXPECT_NEAR(a.CamberY[1], y(0.005) - 0.005 * s(0.005), 1e-8);
  EXPECT_EQ(a.CamberY[n], 0.0f);
  for (int i = 2; i < n; ++i) {
    const double x = a.CamberX[i];
    if (x > 0.005) {
      EXPECT_NEAR(a.CamberY[i], y(x), 2e-8) << i;
      EXPECT_NEAR(ws.meanline.MeanSlope[i], s(a.CamberX[i]), 1e-12) << i;
    }
  }
  EXPECT_EQ(ws.meanline.MeanSlope[0], 0.0);
  EXPECT_EQ(ws.meanline.MeanSlope[n], 0.0);
  EXPECT_EQ(ws.meanline.MeanSlope[n + 1], 7.0);  // above the stations: kept
  EXPECT_EQ(c.ModName, "NACA 0012 +N6(6x-2xx, A=1.0) ");
  EXPECT_EQ(ws.naca6.NACA6CLTenths, 3.0f);
  ASSERT_EQ(ws.naca6.MeanLines.size(), 1u);
  EXPECT_EQ(ws.naca6.MeanLines[0].CL, 0.3f);
}

// The a-series and the 6A lines; the 6A line is one continuous line that ends slightly below
// the chord on its straight rear part.
TEST_F(MeanlineTest, Naca6AFamilyAnd6ALines) {
  MakeNaca4(ws, 0, 0, "401");
  Open("NACA 0012");
  p.Meanline = BoxNumberOf("0.8");
  ASSERT_TRUE(Add("+N6").ok());
  float at = 0;
  EXPECT_NEAR(MaxCamber(&at), 0.0136f, 0.0001f);
  EXPECT_NEAR(at, 0.52f, 0.03f);
  EXPECT_NEAR(ws.airfoil.CamberY[LE()], 0.0f, 1e-7);
  EXPECT_EQ(c.ModName, "NACA 0012 +N6(6x-2xx, A=0.8) ");

  p.Modified6A = true;
  ASSERT_TRUE(Add("+N6").ok());
  const auto& a = ws.airfoil;
  EXPECT_NEAR(a.CamberY[LE()], 0.2 * (0.0302164 - 0.245209 * (1 - 0.87437)), 1e-7);
  EXPECT_LT(a.CamberY[LE()], 0.0f);
  // No step where the straight part begins (a step would be about 1.3e-4 here): each rise
  // between neighbouring stations follows the mean of the line's slopes there.
  for (int i = 2; i <= LE(); ++i) {
    const double dx = a.CamberX[i] - a.CamberX[i - 1];
    const double rise = (ws.meanline.MeanSlope[i - 1] + ws.meanline.MeanSlope[i]) / 2 * dx;
    if (a.CamberX[i - 1] > 0.84 && a.CamberX[i] < 0.95)
      EXPECT_NEAR(a.CamberY[i] - a.CamberY[i - 1], rise, 1e-6) << i;
  }
  EXPECT_EQ(c.ModName, "NACA 0012 +N6(6xA2xx, A=0.8) ");
}

// CL 0 moves nothing but names the action; the designation's bracketed forms.
TEST_F(MeanlineTest, Naca6Designations) {
  MakeNaca4(ws, 2, 40);
  Open("NACA 2412");
  const CurrentAirfoil start = ws.airfoil;
  c.Replace = false;
  p.CL = BoxNumberOf("0");
  ASSERT_TRUE(Add("-N6").ok());
  for (int i = 1; i <= 71; ++i) EXPECT_EQ(ws.airfoil.ActiveAirfoilY[i], start.ActiveAirfoilY[i]);
  for (int i = 0; i <= LE(); ++i) EXPECT_EQ(ws.meanline.MeanSlope[i], 0.0);
  EXPECT_EQ(c.ModName, "NACA 2412 -N6(6x-0xx, A=1.0) ");
  struct { const char* cl; const char* a; bool tenths, sixA; const char* text; } cases[] = {
      {"0.2", "1.0", false, false, "N6(6x-2xx, A=1.0) "},
      {"0.25", "1.0", true, false, "N6(6x-(2.5)xx, A=1.0) "},
      {"0.20", "0.5", true, false, "N6(6x-(2)xx, A=0.5) "},
      {"1.0", "1.0", false, false, "N6(6x-(10)xx, A=1.0) "},
      {"-0.1", "0.0", false, false, "N6(6x-(-1)xx, A=0.0) "},
      {"0.2", "0.8", false, true, "N6(6xA2xx, A=0.8) "},
      {"0.35", "0.8", true, true, "N6(6xA(3.5)xx, A=0.8) "},
  };
  for (auto k : cases) {
    MeanlineParams q;
    q.CL = BoxNumberOf(k.cl);
    q.Meanline = BoxNumberOf(k.a);
    q.ByTenths = k.tenths;
    q.Modified6A = k.sixA;
    EXPECT_EQ(Naca6Suffix(q), k.text);
  }
}
