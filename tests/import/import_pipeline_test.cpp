/*
 * Tests GenerateImportedAirfoil, which takes a file, or the points already imported, and fills the
 * current airfoil. It writes the raw points, the resampled contour, the upper and lower surfaces
 * and the airfoil parameters, and returns an ImportRun with the outcome and the texts shown to the
 * user. The fixture owns the settings, airfoil, view table, importer state, options and folder
 * passed to each call, so one test can read a file and then delete or reprocess in later calls.
 * The ImportState parameter selects the action: Read takes a path, while Delete and Reprocess work
 * on importer.Raw without one. Failed runs are checked to leave the marks MarkPrevious sets, and
 * StepForcedThickness is tested on its own at the end.
 */
#include "import/import_pipeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "common/numtext.h"
#include "fixture_contours.h"
#include "import_test_support.h"

using namespace qw;
using qw::test::FixturePath;
using qw::test::ImportFolder;

namespace {

class ImportPipeline : public ::testing::Test {
 protected:
  // Starts each test from default settings in the Read state with no highlighted point, so the
  // first Run reads its path.
  ImportPipeline() {
    SetDefaultSettings(settings);
    params()[ap::ImportState] = importstate::Read;
    params()[ap::HighlightedPoint] = kNoHighlightedPoint;
    params()[ap::PreviousHighlightedPoint] = kNoHighlightedPoint;
  }
  SettingsArray& params() { return settings.AirfoilParams; }
  // An empty path suits the Delete and Reprocess states, which work on the importer's kept points.
  ImportRun Run(const std::string& path = "") {
    return GenerateImportedAirfoil(importer, airfoil, params(), view, options, path);
  }
  // A previous airfoil that a failed run must leave whole.
  void MarkPrevious() {
    // Index 0 of the generated and surface arrays holds their point count, as the successful tests
    // check. These marks stand for a small previous contour that ExpectPreviousWhole looks for.
    airfoil.GeneratedX[0] = airfoil.ActiveAirfoilX[0] = 3;
    airfoil.GeneratedX[1] = airfoil.ActiveAirfoilX[1] = 0.75f;
    airfoil.UpperX[0] = 2;
    airfoil.RawCount = 7;
    params()[ap::AirfoilName] = "PREVIOUS";
    params()[ap::PointCount] = 3;
  }
  void ExpectPreviousWhole() {
    EXPECT_EQ(airfoil.GeneratedX[0], 3.0f);
    EXPECT_EQ(airfoil.ActiveAirfoilX[1], 0.75f);
    EXPECT_EQ(airfoil.UpperX[0], 2.0f);
    EXPECT_EQ(airfoil.RawCount, 7);
    EXPECT_EQ(params()[ap::AirfoilName].Str(), "PREVIOUS");
    EXPECT_TRUE(params()[ap::PointCount].Is(3.0));
  }
  std::string Dat(const std::string& name, const std::vector<std::pair<float, float>>& pts,
                  const std::string& title = "T") {
    std::vector<std::string> lines = {title};
    // Each point is written with the pattern 0.0000000 after the title line, one pair per line.
    for (auto [x, y] : pts) lines.push_back(num::Format(x, "0.0000000") + " " + num::Format(y, "0.0000000"));
    return dir.Write(name, lines);
  }

  SettingsStore settings;
  CurrentAirfoil airfoil;
  PlotViewTable view;
  ImporterState importer;
  ImportOptions options;
  ImportFolder dir;
};

TEST_F(ImportPipeline, AFileWithDefaultOptionsKeepsItsPointsAndMakesTheResampledContour) {
  // The three layouts of one contour must give the same raw points in file order, mirrored in
  // importer.Raw, with RawX[0] holding the count 49.
  for (const char* file : {"naca2412_selig.dat", "naca2412_lednicer.dat", "naca2412_crlf.dat"}) {
    const ImportRun r = Run(FixturePath(file));
    ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
    // Raw points: the file's, within 1e-6, from the upper trailing edge round the nose.
    ASSERT_EQ(airfoil.RawCount, test::kNaca2412Count) << file;
    for (int i = 1; i <= airfoil.RawCount; ++i) {
      EXPECT_NEAR(airfoil.RawX[i], test::kNaca2412X[i - 1], 1e-6) << file << " " << i;
      EXPECT_NEAR(airfoil.RawY[i], test::kNaca2412Y[i - 1], 1e-6) << file << " " << i;
      EXPECT_EQ(importer.Raw.X[i], airfoil.RawX[i]);
    }
    EXPECT_EQ(airfoil.RawX[0], test::kNaca2412Count);
    EXPECT_EQ(r.errorSummary, "No duplicates found.");
    EXPECT_EQ(r.totalText, "49");
    EXPECT_EQ(r.chordText, "1.000");
    EXPECT_FALSE(r.surfaceCounts);
  }
  // R-Spline, 71 points: both surfaces 36 points from the shared leading edge 36.
  EXPECT_EQ(airfoil.GeneratedX[0], 71.0f);
  EXPECT_EQ(airfoil.ActiveAirfoilX[0], 71.0f);
  EXPECT_TRUE(params()[ap::PointCount].Is(71.0));
  EXPECT_EQ(airfoil.UpperX[0], 36.0f);
  EXPECT_EQ(airfoil.LowerX[0], 36.0f);
  // The upper surface runs from the nose back, so it is generated points 36 down to 1: UpperX[1]
  // is GeneratedX[36] and UpperX[36] is GeneratedX[1]. The lower surface runs from 36 to 71, and
  // 36 + 36 - 1 = 71 with the nose shared.
  EXPECT_EQ(airfoil.UpperX[1], airfoil.GeneratedX[36]);
  EXPECT_EQ(airfoil.LowerX[1], airfoil.GeneratedX[36]);
  EXPECT_EQ(airfoil.UpperX[36], airfoil.GeneratedX[1]);
  EXPECT_EQ(airfoil.LowerY[36], airfoil.GeneratedY[71]);
  EXPECT_EQ(airfoil.GeneratedX[36], 0.0f);
  for (int i = 1; i <= 71; ++i) EXPECT_EQ(airfoil.ActiveAirfoilY[i], airfoil.GeneratedY[i]);
  // A NACA 2412 is 12 % thick; its leading-edge radius is 1.58 % of the chord.
  EXPECT_NEAR(params()[ap::ThicknessPercent].Num(), 12.0, 0.1);
  // The checks after the loop see the last file read, so the name is the CR LF fixture's title.
  EXPECT_EQ(params()[ap::AirfoilName].Str(), "NACA 2412 (Windows line ends)");
  EXPECT_GT(params()[ap::NoseRadiusPercent].Num(), 0.5);
  EXPECT_LT(params()[ap::NoseRadiusPercent].Num(), 3.0);
}

TEST_F(ImportPipeline, AltSplineAndPointCounts) {
  options.spline = ImportSpline::AltSpline;
  // An entered count of 71 splits into 36 + 36 points sharing the nose.
  options.pointCount = BoxNumberOf("71");
  ASSERT_TRUE(Run(FixturePath("naca0012_blunt.dat")).outcome.ok());
  EXPECT_EQ(airfoil.GeneratedX[0], 71.0f);
  EXPECT_EQ(airfoil.UpperX[0], 36.0f);
  EXPECT_TRUE(params()[ap::PointCount].Is(71.0));
  // An even or fractional entry gives the odd count the Alt-Spline rule makes of it, in both
  // spline modes, and the surfaces split at that count's middle.
  for (auto spline : {ImportSpline::RSpline, ImportSpline::AltSpline}) {
    options.spline = spline;
    options.pointCount = BoxNumberOf("72");
    ASSERT_TRUE(Run(FixturePath("naca0012_blunt.dat")).outcome.ok());
    // Here 72 becomes 73, the next odd count, split into 37 + 37 - 1.
    EXPECT_EQ(airfoil.GeneratedX[0], 73.0f);
    EXPECT_EQ(airfoil.UpperX[0], 37.0f);
    EXPECT_EQ(airfoil.LowerX[0], 37.0f);
  }
}

TEST_F(ImportPipeline, RawModeSplitsAtTheLastLeastXPoint) {
  options.spline = ImportSpline::RawPoints;
  options.rotateFlat = false;
  // 61 points, least x at 31; then the same with 30 and 31 sharing it.
  std::vector<std::pair<float, float>> p;
  for (int i = 1; i <= 61; ++i) {
    // x = |i - 31| / 30 is 1 at both ends and 0 only at i = 31. The surfaces are points 1 to 31
    // and 31 to 61, each 31 long and sharing the nose.
    const float x = std::fabs(i - 31) / 30.0f;
    p.emplace_back(x, (i < 31 ? 0.06f : -0.04f) * std::sqrt(x) * (1 - x));
  }
  ImportRun r = Run(Dat("sixtyone.dat", p));
  ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
  EXPECT_TRUE(r.surfaceCounts);
  EXPECT_EQ(r.upperText, "31");
  EXPECT_EQ(r.lowerText, "31");
  EXPECT_EQ(airfoil.UpperX[1], airfoil.GeneratedX[31]);
  EXPECT_EQ(airfoil.UpperX[31], airfoil.GeneratedX[1]);
  EXPECT_EQ(airfoil.LowerX[31], airfoil.GeneratedX[61]);
  EXPECT_TRUE(params()[ap::PointCount].Is(61.0));

  // 25 upper points before the nose and 40 after it: 26 and 41.
  p.clear();
  for (int i = 0; i <= 25; ++i) p.emplace_back(1.0f - i / 25.0f, 0.05f * std::sin(3.14159f * i / 25.0f));
  for (int i = 1; i <= 40; ++i) p.emplace_back(i / 40.0f, -0.03f * std::sin(3.14159f * i / 40.0f));
  r = Run(Dat("uneven.dat", p));
  ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
  EXPECT_EQ(r.upperText, "26");
  EXPECT_EQ(r.lowerText, "41");
}

TEST_F(ImportPipeline, RawModeWithMorePointsThanAContourHoldsIsReportedAndChangesNothing) {
  options.spline = ImportSpline::RawPoints;
  std::vector<std::pair<float, float>> p;
  for (int i = 0; i < 1008; ++i) {
    const float x = std::fabs(i - 504) / 504.0f;
    p.emplace_back(x, (i < 504 ? 0.05f : -0.05f) * std::sqrt(x) * (1 - x) + (i == 0 ? 0.001f : 0.0f));
  }
  MarkPrevious();
  // 1008 points fit the reading but not a raw contour, and the message names 1005. The previous
  // airfoil stays, while the Generators view ends at kStandardDefaultView rather than the
  // rectangle set here.
  view.Set(viewrow::Generators, ViewRect{0.1f, 0.1f, 0.5f, -0.1f});
  const ImportRun r = Run(Dat("big.dat", p));
  EXPECT_FALSE(r.outcome.ok());
  EXPECT_NE(r.outcome.message.find("more than the 1005"), std::string::npos) << r.outcome.message;
  ExpectPreviousWhole();
  EXPECT_EQ(view.Get(viewrow::Generators), kStandardDefaultView);
  // The same file resampled is fine.
  options.spline = ImportSpline::RSpline;
  EXPECT_TRUE(Run(Dat("big.dat", p)).outcome.ok());
  // All 1008 points stay as raw points when the contour is resampled.
  EXPECT_EQ(airfoil.RawCount, 1008);
}

TEST_F(ImportPipeline, DuplicatesAreCountedInTheSummary) {
  std::vector<std::pair<float, float>> p;
  for (int i = 0; i < test::kNaca2412Count; ++i) p.emplace_back(test::kNaca2412X[i], test::kNaca2412Y[i]);
  // Exact copies of three points already present are inserted, making 52. The 3 copies are
  // removed, leaving the 49 shown in totalText.
  p.insert(p.begin() + 10, p[5]);
  p.insert(p.begin() + 20, p[15]);
  p.push_back(p[30]);
  const ImportRun r = Run(Dat("dups.dat", p));
  ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
  EXPECT_EQ(r.errorSummary, "3 duplicate points removed.");
  EXPECT_EQ(r.totalText, "49");
}

TEST_F(ImportPipeline, DeletingTheHighlightedPointKeepsTheOrderOfTheRest) {
  options.rotateFlat = false;
  ASSERT_TRUE(Run(FixturePath("naca2412_selig.dat")).outcome.ok());
  const PointSet before = importer.Raw;
  // With point 12 highlighted, Delete removes raw point 12 and moves 13 to 49 down by one, leaving
  // 48. The state becomes Reprocess for the next call.
  params()[ap::ImportState] = importstate::Delete;
  params()[ap::HighlightedPoint] = 12;
  const ImportRun r = Run();
  ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
  EXPECT_TRUE(params()[ap::ImportState].Is(importstate::Reprocess));
  ASSERT_EQ(importer.Raw.Count, 48);
  for (int i = 1; i <= 48; ++i) {
    const int from = i < 12 ? i : i + 1;
    EXPECT_EQ(importer.Raw.X[i], before.X[from]) << i;
    EXPECT_EQ(importer.Raw.Y[i], before.Y[from]) << i;
  }
  // The window follows with a reprocessing: both highlights are cleared, the deletion stays.
  const ImportRun again = Run();
  ASSERT_TRUE(again.outcome.ok());
  EXPECT_EQ(again.errorSummary, "No duplicates found.");
  EXPECT_TRUE(params()[ap::HighlightedPoint].Is(kNoHighlightedPoint));
  EXPECT_TRUE(params()[ap::PreviousHighlightedPoint].Is(kNoHighlightedPoint));
  EXPECT_EQ(airfoil.RawCount, 48);
  // A new reading brings every point back.
  params()[ap::ImportState] = importstate::Read;
  ASSERT_TRUE(Run(FixturePath("naca2412_selig.dat")).outcome.ok());
  EXPECT_EQ(airfoil.RawCount, 49);
}

TEST_F(ImportPipeline, DeletingWithNoPointHighlightedDeletesNothing) {
  ASSERT_TRUE(Run(FixturePath("naca2412_selig.dat")).outcome.ok());
  // kNoHighlightedPoint, 50 (one past the 49 points) and 999 select no raw point, so nothing is
  // removed, yet the state still moves to Reprocess.
  for (int h : {kNoHighlightedPoint, 50, 999}) {
    params()[ap::ImportState] = importstate::Delete;
    params()[ap::HighlightedPoint] = h;
    ASSERT_TRUE(Run().outcome.ok());
    EXPECT_EQ(importer.Raw.Count, 49) << h;
    EXPECT_TRUE(params()[ap::ImportState].Is(importstate::Reprocess));
  }
}

TEST_F(ImportPipeline, DeletingBelowFourPointsIsRefusedAndKeepsThePoints) {
  ASSERT_TRUE(Run(Dat("four.dat", {{1, 0}, {0.5f, 0.05f}, {0, 0}, {0.5f, -0.05f}})).outcome.ok());
  params()[ap::ImportState] = importstate::Delete;
  params()[ap::HighlightedPoint] = 2;
  // Deleting one of four points would leave three. The message names the rule and the file, the
  // four points stay, and the state still becomes Reprocess.
  const ImportRun r = Run();
  EXPECT_FALSE(r.outcome.ok());
  EXPECT_NE(r.outcome.message.find("at least 4 distinct points"), std::string::npos) << r.outcome.message;
  EXPECT_NE(r.outcome.message.find("four.dat"), std::string::npos) << r.outcome.message;
  EXPECT_EQ(importer.Raw.Count, 4);
  EXPECT_TRUE(params()[ap::ImportState].Is(importstate::Reprocess));
}

TEST_F(ImportPipeline, NormalisationShiftsScalesAndForcesTheThickness) {
  options.rotateFlat = false;
  options.spline = ImportSpline::RawPoints;
  // x from 10 to 20 without the shift: divided by the chord 10.
  options.shiftLeadingEdge = false;
  ImportRun r = Run(Dat("far.dat", {{20, 0}, {15, 0.6f}, {10, 0}, {15, -0.4f}}));
  ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
  EXPECT_EQ(r.chordText, "1.000");
  // Without the shift, x keeps its offset: 20 / 10 = 2 and 10 / 10 = 1.
  EXPECT_FLOAT_EQ(airfoil.RawX[1], 2.0f);
  EXPECT_FLOAT_EQ(airfoil.RawX[3], 1.0f);
  // With the shift and a forced 12 %, a 10 % point set is stretched by 1.2.
  options.shiftLeadingEdge = true;
  options.forceThickness = true;
  options.forcedThickness = BoxNumberOf("12.0");
  r = Run(Dat("ten.dat", {{1, 0}, {0.5f, 0.06f}, {0, 0}, {0.5f, -0.04f}}));
  ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
  // The y span 0.06 - (-0.04) = 0.10 is 10 %. Forcing 12 % multiplies y by 1.2, giving 0.072 and
  // -0.048.
  EXPECT_FLOAT_EQ(airfoil.RawY[2], 0.072f);
  EXPECT_FLOAT_EQ(airfoil.RawY[4], -0.048f);
  EXPECT_EQ(r.thicknessText, "12.000%");
  EXPECT_NEAR(params()[ap::ThicknessPercent].Num(), 12.0, 1e-5);
}

TEST_F(ImportPipeline, UnusableEntriesAndPointsAreReportedAndChangeNothing) {
  struct Case {
    std::function<void(ImportOptions&)> set;
    std::vector<std::pair<float, float>> points;
    std::string reason;
  } cases[] = {
      {[](ImportOptions& o) { o.forceThickness = true; o.forcedThickness = BoxNumberOf("abc"); }, {}, "forced thickness \"abc\""},
      {[](ImportOptions& o) { o.forceThickness = true; o.forcedThickness = BoxNumberOf("0"); }, {}, "greater than 0 and at most 50"},
      {[](ImportOptions& o) { o.forceThickness = true; o.forcedThickness = BoxNumberOf("50.5"); }, {}, "at most 50"},
      {[](ImportOptions& o) { o.pointCount = BoxNumberOf("many"); }, {}, "number of points \"many\" is not a number"},
      {[](ImportOptions& o) { o.pointCount = BoxNumberOf("1"); }, {}, "odd whole number from 3 to 999"},
      {[](ImportOptions&) {}, {{0.5f, 0}, {0.5f, 0.1f}, {0.5f, -0.1f}, {0.5f, 0.2f}}, "the chord is zero"},
      {[](ImportOptions&) {}, {{1, 0}, {0, 0}, {1, 0}}, "at least 4 distinct points"},
      // A surface that does not run behind the nose would be extrapolated over the whole chord.
      {[](ImportOptions&) {}, {{1, 0}, {0.6f, 0.05f}, {0.3f, 0.06f}, {0, 0}, {0, -0.02f}, {0, -0.03f}},
       "its lower surface (points "},
      {[](ImportOptions& o) { o.spline = ImportSpline::AltSpline; }, {{0, 0.03f}, {0, 0.01f}, {0, 0}, {0.4f, -0.05f}, {1, 0}},
       "its upper surface (points "},
  };
  // Each case changes the options or the points and runs on a fixture marked with a previous
  // airfoil. It must fail with its reason and the file path, keep the previous airfoil and leave
  // HasAirfoil false, and the options are restored before the next case.
  int k = 0;
  for (const auto& c : cases) {
    ImportOptions saved = options;
    c.set(options);
    MarkPrevious();
    // Cases without their own points use a four-point, 10 % thick contour; the same points import
    // successfully in the normalisation test.
    const auto pts = c.points.empty() ? std::vector<std::pair<float, float>>{{1, 0}, {0.5f, 0.06f}, {0, 0}, {0.5f, -0.04f}}
                                      : c.points;
    const std::string path = Dat("case" + std::to_string(k++) + ".dat", pts);
    const ImportRun r = Run(path);
    EXPECT_FALSE(r.outcome.ok()) << c.reason;
    EXPECT_NE(r.outcome.message.find(c.reason), std::string::npos) << r.outcome.message;
    EXPECT_NE(r.outcome.message.find(path), std::string::npos) << r.outcome.message;
    ExpectPreviousWhole();
    EXPECT_FALSE(importer.HasAirfoil);
    options = saved;
  }
}

TEST_F(ImportPipeline, AnUnreadableFileIsReportedAndTheImportedPointsStay) {
  ASSERT_TRUE(Run(FixturePath("naca2412_selig.dat")).outcome.ok());
  const float generated = airfoil.GeneratedY[10];
  // A file with one point and a lone value fails. The previous import's 49 raw points, FileInfo,
  // name and generated contour stay, and the state stays Read.
  const ImportRun r = Run(dir.WriteRaw("cut.dat", "T\n1 0\n0.5"));
  EXPECT_FALSE(r.outcome.ok());
  EXPECT_FALSE(r.refused);
  EXPECT_NE(r.outcome.message.find("cut.dat"), std::string::npos);
  EXPECT_EQ(importer.Raw.Count, 49);
  EXPECT_EQ(importer.FileInfo, "NACA 2412");
  EXPECT_EQ(params()[ap::AirfoilName].Str(), "NACA 2412");
  EXPECT_EQ(airfoil.GeneratedY[10], generated);
  EXPECT_TRUE(params()[ap::ImportState].Is(importstate::Read));

  // A refused extension sets refused and leaves the Generators view as set, unlike the raw-mode
  // failure with too many points, which ends at the default view.
  view.Set(viewrow::Generators, ViewRect{0.1f, 0.1f, 0.5f, -0.1f});
  const ImportRun refused = Run(dir.Write("wing.txt", {"T", "1 0"}));
  EXPECT_TRUE(refused.refused);
  EXPECT_EQ(refused.outcome.message, kRefusedExtensionMessage);
  EXPECT_EQ(view.Get(viewrow::Generators), (ViewRect{0.1f, 0.1f, 0.5f, -0.1f}));
  EXPECT_EQ(importer.Raw.Count, 49);
}

TEST_F(ImportPipeline, TheMeanLineOfThePreviousAirfoilStaysAndForeignRawPointsAreNotUsed) {
  // The mean line set before the read must survive it. Then the shared RawX, RawY and RawCount are
  // overwritten with 20 points at 7, and Reprocess must rebuild from importer.Raw, restoring 49
  // points starting at x = 1.
  airfoil.CamberX[0] = 5;
  airfoil.CamberY[3] = 0.02f;
  ASSERT_TRUE(Run(FixturePath("naca2412_selig.dat")).outcome.ok());
  EXPECT_EQ(airfoil.CamberX[0], 5.0f);
  EXPECT_EQ(airfoil.CamberY[3], 0.02f);
  // Another tool fills the shared raw arrays; a reprocessing starts from the importer's own.
  for (int i = 1; i <= 20; ++i) airfoil.RawX[i] = airfoil.RawY[i] = 7.0f;
  airfoil.RawCount = 20;
  params()[ap::ImportState] = importstate::Reprocess;
  ASSERT_TRUE(Run().outcome.ok());
  EXPECT_EQ(airfoil.RawCount, 49);
  EXPECT_NEAR(airfoil.RawX[1], 1.0f, 1e-6);
}

TEST_F(ImportPipeline, ALowerSurfaceAboveTheUpperGivesZeroThickness) {
  options.spline = ImportSpline::RawPoints;
  options.rotateFlat = false;
  // Here the points after the nose lie above those before it, and the thickness parameter must
  // come out as 0.
  ASSERT_TRUE(Run(Dat("upside.dat", {{1, 0}, {0.5f, -0.05f}, {0, 0}, {0.5f, 0.06f}, {1, 0.001f}})).outcome.ok());
  EXPECT_TRUE(params()[ap::ThicknessPercent].Is(0.0));
}

TEST_F(ImportPipeline, SortModesOrderAShuffledDxfLikeFile) {
  // The contour's points in a scrambled order, as a drawing may list them.
  std::vector<std::pair<float, float>> p;
  // The index (i * 17) % 49 visits each of the 49 points once, since 17 and 49 share no factor.
  // Fuzzy sorting must restore the fixture order within 1e-6.
  for (int i = 0; i < test::kNaca2412Count; ++i)
    p.emplace_back(test::kNaca2412X[(i * 17) % test::kNaca2412Count], test::kNaca2412Y[(i * 17) % test::kNaca2412Count]);
  options.sort = ImportSortMode::Fuzzy;
  options.spline = ImportSpline::RawPoints;
  const ImportRun r = Run(Dat("scrambled.dat", p));
  ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
  ASSERT_EQ(airfoil.RawCount, test::kNaca2412Count);
  for (int i = 1; i <= airfoil.RawCount; ++i) {
    EXPECT_NEAR(airfoil.RawX[i], test::kNaca2412X[i - 1], 1e-6) << i;
    EXPECT_NEAR(airfoil.RawY[i], test::kNaca2412Y[i - 1], 1e-6) << i;
  }
}

// The step moves the value up or down and reports whether it changed. 49.5 + 1 is held at 50,
// while 50 + 1, 0.5 - 1 and 1 - 1 (which would reach 0) change nothing. 1 - 0.1 gives 0.9, and
// unreadable text or a zero step leave it alone.
TEST(StepForcedThickness, StaysAboveZeroAndAtMostFifty) {
  struct Case {
    const char* text;
    double step;
    bool up;
    bool changed;
    double value;
  } cases[] = {
      {"12.0", 1, true, true, 13},   {"49.5", 1, true, true, 50},  {"50", 1, true, false, 0},
      {"12", 1, false, true, 11},    {"0.5", 1, false, false, 0},  {"1", 1, false, false, 0},
      {"1", 0.1, false, true, 0.9},  {"abc", 1, true, false, 0},   {"12", 0, true, false, 0},
  };
  for (const auto& c : cases) {
    // v starts at -1 and is checked only when a change is reported.
    double v = -1;
    EXPECT_EQ(StepForcedThickness(BoxNumberOf(c.text), c.step, c.up, v), c.changed) << c.text;
    if (c.changed) EXPECT_NEAR(v, c.value, 1e-12) << c.text;
  }
}

}  // namespace
