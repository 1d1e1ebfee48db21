#include "airfoils/store/stored_generator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "airfoils/store/forced_thickness.h"
#include "airfoils/store/store_files.h"
#include "app/workspace.h"
#include "common/numtext.h"
#include "settings/settings_file.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

struct StoredGeneratorTest : ::testing::Test {
  Workspace ws;
  fs::path dir;
  StoredGeneratorTest() {
    SetDefaultSettings(ws.settings);
    dir = fs::temp_directory_path() /
          ("qw_stored_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
           "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    SetStorePaths(ws.settings, dir.string(), dir.string());
    fs::create_directories(ws.settings.DataFolder);
    // Every slot holds the default 21-point section.
    for (int k = 0; k < kStoredSlots; ++k) {
      ws.stored.MyAirfoilNames[k] = kDefaultStoreTitle;
      ws.stored.MyAirfoilCounts[k] = kDefaultStorePoints;
      for (int i = 1; i <= kDefaultStorePoints; ++i) {
        ws.stored.MyAirfoilX(k, i) = kDefaultStoreX[i - 1];
        ws.stored.MyAirfoilY(k, i) = kDefaultStoreY[i - 1];
      }
    }
  }
  ~StoredGeneratorTest() override { fs::remove_all(dir); }
  StoredGeneration Run(const StoredOptions& o) {
    return GenerateStoredAirfoil(ws.stored, o, ws.airfoil, ws.AirfoilParams());
  }
};

}  // namespace

TEST_F(StoredGeneratorTest, RawPointsSplitAtTheLeadingEdge) {
  ws.airfoil.CamberX[0] = 36;  // a mean line and nose of an earlier airfoil
  ws.AirfoilParams()[ap::NoseRadiusPercent] = 9.0;
  StoredOptions o;
  o.spline = false;
  const StoredGeneration g = Run(o);
  ASSERT_TRUE(g.outcome.ok()) << g.outcome.message;
  EXPECT_EQ(g.thicknessText, "12.074%");
  EXPECT_EQ(g.countText, "21");
  EXPECT_EQ(ws.airfoil.UpperX[0], 11.0f);
  EXPECT_EQ(ws.airfoil.LowerX[0], 11.0f);
  EXPECT_EQ(ws.airfoil.UpperX[1], 0.0f);
  EXPECT_EQ(ws.airfoil.UpperX[11], 1.0f);
  EXPECT_EQ(ws.airfoil.LowerY[11], -0.00126f);
  EXPECT_EQ(ws.airfoil.GeneratedX[0], 21.0f);
  EXPECT_EQ(ws.airfoil.RawX[0], 21.0f);
  EXPECT_NEAR(ws.AirfoilParams()[ap::ThicknessPercent].Num(), 12.074, 1e-4);
  EXPECT_EQ(ws.AirfoilParams()[ap::AirfoilName].Str(), "NACA 2412");
  EXPECT_EQ(ws.AirfoilParams()[ap::PointCount].Num(), 21.0);
  // Its own nose and no mean line, never the earlier airfoil's.
  EXPECT_EQ(ws.airfoil.CamberX[0], 0.0f);
  EXPECT_NE(ws.AirfoilParams()[ap::NoseRadiusPercent].Num(), 9.0);
}

TEST_F(StoredGeneratorTest, RSplineAndForcedThickness) {
  StoredOptions o;
  o.spline = true;
  o.pointCount = BoxNumberOf("71");
  Run(o);
  EXPECT_EQ(ws.airfoil.GeneratedX[0], 71.0f);
  EXPECT_EQ(ws.airfoil.ActiveAirfoilX[0], 71.0f);
  EXPECT_EQ(ws.airfoil.RawX[0], 71.0f);
  EXPECT_EQ(ws.airfoil.UpperX[0], 36.0f);
  EXPECT_EQ(ws.airfoil.LowerX[0], 36.0f);
  EXPECT_EQ(ws.AirfoilParams()[ap::PointCount].Num(), 71.0);

  o.spline = false;
  o.forceThickness = true;
  o.forcedThickness = 15;
  const StoredGeneration g = Run(o);
  EXPECT_EQ(g.thicknessText, "12.074%");  // the raw height
  EXPECT_NEAR(ws.airfoil.GeneratedY[6], 0.07854 * 15 / 12.074, 1e-6);
}

TEST_F(StoredGeneratorTest, AnEmptySlotKeepsThePreviousAirfoil) {
  StoredOptions o;
  o.spline = false;
  Run(o);
  ws.stored.MyAirfoilCounts[2] = 0;
  o.slot = 2;
  const StoredGeneration g = Run(o);
  EXPECT_FALSE(g.outcome.ok());
  EXPECT_EQ(ws.airfoil.GeneratedX[0], 21.0f);
  EXPECT_EQ(ws.AirfoilParams()[ap::AirfoilName].Str(), "NACA 2412");
}

TEST_F(StoredGeneratorTest, APointCountBeyondAnyContourKeepsThePreviousAirfoil) {
  // The construction box is checked only on Enter, so any text reaches the spline. A count
  // that would not fit an int once doubled is refused like any other too large one.
  StoredOptions o;
  o.spline = false;
  Run(o);
  o.spline = true;
  struct { const char* box; const char* message; } cases[] = {
      {"4001", "Stored airfoil 1 could not be resampled (Subscript out of range). The previous airfoil is kept."},
      {"40000", "Stored airfoil 1 could not be used (Error #6:Overflow). The previous airfoil is kept."},
      {"3e9", "Stored airfoil 1 could not be used (Error #6:Overflow). The previous airfoil is kept."},
      {"abc", "Stored airfoil 1 could not be used (Error #13:Type mismatch). The previous airfoil is kept."}};
  for (auto k : cases) {
    o.pointCount = BoxNumberOf(k.box);
    const StoredGeneration g = Run(o);
    EXPECT_FALSE(g.outcome.ok()) << k.box;
    EXPECT_EQ(g.outcome.message, k.message) << k.box;
    EXPECT_EQ(ws.airfoil.GeneratedX[0], 21.0f) << k.box;
  }
}

// A stored file's fields are whole numbers up to eight digits: a point 99 chords out reads in,
// but no section that far out is published.
TEST_F(StoredGeneratorTest, ASectionFarBeyondItsChordKeepsThePreviousAirfoil) {
  StoredOptions o;
  o.spline = false;
  Run(o);
  ws.stored.MyAirfoilY(3, 5) = 99.999999f;
  o.slot = 3;
  const StoredGeneration g = Run(o);
  EXPECT_FALSE(g.outcome.ok());
  EXPECT_EQ(g.outcome.message.rfind("Stored airfoil 4 could not be used (the section reaches 1.0E+02 chords", 0), 0u)
      << g.outcome.message;
  EXPECT_EQ(ws.airfoil.GeneratedY[5], kDefaultStoreY[4]);
  EXPECT_EQ(ws.AirfoilParams()[ap::AirfoilName].Str(), "NACA 2412");
}

// A contour lying wholly beyond x = 10000 (a file of a large shift) still splits at its own
// leading edge: the two surfaces share it and hold the contour's points, nothing more.
TEST_F(StoredGeneratorTest, AContourFarAlongXSplitsAtItsLeadingEdge) {
  for (int i = 1; i <= kDefaultStorePoints; ++i) ws.stored.MyAirfoilX(1, i) = 100000.0f + 10000.0f * kDefaultStoreX[i - 1];
  StoredOptions o;
  o.slot = 1;
  o.spline = false;
  ASSERT_TRUE(Run(o).outcome.ok());
  const int le = 11;  // the default section's nose
  EXPECT_EQ(ws.airfoil.UpperX[0], le);
  EXPECT_EQ(ws.airfoil.LowerX[0], kDefaultStorePoints - le + 1);
  EXPECT_EQ(ws.airfoil.UpperX[1], ws.airfoil.LowerX[1]);
  EXPECT_EQ(ws.airfoil.UpperX[1], 100000.0f);
}

TEST_F(StoredGeneratorTest, StoredSlotReadsBackAfterARestart) {
  // A 5-point contour made current, stored in slot 3, read by a fresh workspace.
  const float x[] = {1.0f, 0.5f, 0.0f, 0.5f, 1.0f}, y[] = {0.0f, 0.05f, 0.0f, -0.0304899f, 0.0f};
  for (int i = 1; i <= 5; ++i) {
    ws.airfoil.ActiveAirfoilX[i] = x[i - 1];
    ws.airfoil.ActiveAirfoilY[i] = y[i - 1];
  }
  ws.airfoil.ActiveAirfoilX[0] = 5;
  ws.AirfoilParams()[ap::PointCount] = 71;  // not the contour's count: the contour's count is written
  ws.AirfoilParams()[ap::AirfoilName] = std::string("Mine, with commas");
  ASSERT_TRUE(StoreCurrentAirfoil(ws.airfoil, ws.AirfoilParams(), ws.settings.DataFolder, 3).ok());

  Workspace fresh;
  SetDefaultSettings(fresh.settings);
  SetStorePaths(fresh.settings, dir.string(), dir.string());
  ASSERT_TRUE(ReadStoreFile(StoreFilePath(fresh.settings.DataFolder, 3), fresh.stored, 3).ok());
  EXPECT_EQ(fresh.stored.MyAirfoilNames[3], "Mine, with commas");
  ASSERT_EQ(fresh.stored.MyAirfoilCounts[3], 5);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FLOAT_EQ(fresh.stored.MyAirfoilX(3, i), x[i - 1]);
    EXPECT_NEAR(fresh.stored.MyAirfoilY(3, i), y[i - 1], 5e-7);
  }
}

TEST(StoredThicknessSteps, StayWithinTheSection) {
  // The stored window writes back the value it read when the step refuses to move it.
  struct { const char* box; bool up; double value; } cases[] = {
      {"12", true, 13}, {"49.5", true, 50}, {"50", true, 50}, {"0.5", false, 0.5}, {"1.5", false, 0.5}};
  for (auto k : cases) {
    const BoxNumber box = BoxNumberOf(k.box);
    double v = *box.number;
    StepForcedThickness(box, 1, k.up, v);
    EXPECT_EQ(v, k.value) << k.box;
  }
}
