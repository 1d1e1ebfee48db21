// Coordinate files in the shapes real ones come in (tests/data/import/README.md): each is read
// into the contour from the upper trailing edge round the nose to the lower trailing edge, as
// the file gives its points, and the import pipeline makes an airfoil of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_contours.h"
#include "import/coordinate_file.h"
#include "import/import_pipeline.h"
#include "import_test_support.h"
#include "settings/settings_file.h"

using namespace qw;
using qw::test::FixturePath;

namespace {

struct RealFile {
  const char* file;
  const char* title;
  int count;             // points read
  float chord, x0, y0;   // the file's units: file point = (x0, y0) + chord * contour point
  float leX, leY;        // the leading edge (least x) in the file's units
  float upperTeX, upperTeY, lowerTeX, lowerTeY;  // first and last point, the file's units
  const char* note;      // a part of the notes ("" for none)
};

class RealFiles : public ::testing::TestWithParam<RealFile> {};

TEST_P(RealFiles, GiveTheContourAsTheFileHasItAndMakeAnAirfoil) {
  const RealFile c = GetParam();
  const CoordinateFile f = ReadCoordinateFile(FixturePath(c.file));
  ASSERT_TRUE(f.outcome.ok()) << c.file << ": " << f.outcome.message;
  EXPECT_EQ(f.title, c.title);
  const PointSet& p = f.points;
  ASSERT_EQ(p.Count, c.count) << c.file;
  // Every point is the file's, in contour order: the published contour in the file's units.
  for (int i = 1; i <= p.Count; ++i) {
    EXPECT_NEAR((p.X[i] - c.x0) / c.chord, test::kNaca2412X[i - 1], 1e-6) << c.file << " point " << i;
    EXPECT_NEAR((p.Y[i] - c.y0) / c.chord, test::kNaca2412Y[i - 1], 1e-6) << c.file << " point " << i;
  }
  int le = 1;
  for (int i = 2; i <= p.Count; ++i)
    if (p.X[i] < p.X[le]) le = i;
  EXPECT_FLOAT_EQ(p.X[le], c.leX) << c.file;
  EXPECT_FLOAT_EQ(p.Y[le], c.leY) << c.file;
  EXPECT_NEAR(p.X[1], c.upperTeX, 1e-6 * c.chord) << c.file;
  EXPECT_NEAR(p.Y[1], c.upperTeY, 1e-6 * c.chord) << c.file;
  EXPECT_NEAR(p.X[p.Count], c.lowerTeX, 1e-6 * c.chord) << c.file;
  EXPECT_NEAR(p.Y[p.Count], c.lowerTeY, 1e-6 * c.chord) << c.file;
  if (*c.note) {
    std::string all;
    for (const std::string& n : f.notes) all += n + "\n";
    EXPECT_NE(all.find(c.note), std::string::npos) << c.file << ":\n" << all;
  }

  // The importer makes the 71-point airfoil of it: leading edge at the origin, unit chord.
  SettingsStore settings;
  SetDefaultSettings(settings);
  settings.AirfoilParams[ap::ImportState] = importstate::Read;
  CurrentAirfoil airfoil;
  PlotViewTable view;
  ImporterState importer;
  const ImportRun run = GenerateImportedAirfoil(importer, airfoil, settings.AirfoilParams, view, ImportOptions{},
                                                FixturePath(c.file));
  ASSERT_TRUE(run.outcome.ok()) << c.file << ": " << run.outcome.message;
  EXPECT_EQ(airfoil.GeneratedX[0], 71.0f);
  EXPECT_NEAR(airfoil.GeneratedX[36], 0.0f, 1e-6) << c.file;
  EXPECT_NEAR(airfoil.GeneratedY[36], 0.0f, 1e-6) << c.file;
  EXPECT_NEAR(airfoil.GeneratedX[1], 1.0f, 1e-3) << c.file;
  EXPECT_NEAR(settings.AirfoilParams[ap::ThicknessPercent].Num(), 12.0, 0.2) << c.file;
  EXPECT_EQ(importer.FileInfo, c.title);
  EXPECT_EQ(importer.Notes, f.notes);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RealFiles,
    ::testing::Values(
        RealFile{"naca2412_credit.dat", "NACA 2412", 49, 1, 0, 0, 0, 0, 1, 0, 1, 0,
                 "2 lines after the last point were not read (from line 51: \"https://example.org/"},
        RealFile{"naca2412_comments.dat", "NACA 2412 airfoil", 49, 1, 0, 0, 0, 0, 1, 0, 1, 0,
                 "2 lines between the title and the first point were skipped."},
        RealFile{"naca2412_tabs_untitled.dat", "naca2412_tabs_untitled.dat", 49, 1, 0, 0, 0, 0, 1, 0, 1, 0, ""},
        RealFile{"naca2412_crlf_unended.dat", "NACA 2412 (no final line end)", 49, 1, 0, 0, 0, 0, 1, 0, 1, 0, ""},
        RealFile{"naca2412_counts_packed.dat", "NACA 2412 (counts, no blank lines)", 49, 1, 0, 0, 0, 0, 1, 0, 1, 0, ""},
        RealFile{"naca2412_report_c100.dat", "NACA 2412 ordinates, chord 100 mm", 49, 100, 0, 0, 0, 0, 100, 0, 100, 0,
                 "read as the upper, then the lower surface"},
        RealFile{"rib_frame.dxf", "Imported_rib_frame.dxf", 49, 150, 10, 20, 10, 20, 160, 20, 160, 20,
                 "Taken as the airfoil: the LWPOLYLINE of 49 points; 2 other entities passed over."},
        RealFile{"rib_r12.dxf", "Imported_rib_r12.dxf", 49, 200, 0, 0, 0, 0, 200, 0, 200, 0, ""},
        RealFile{"naca2412_odd.dat", "NACA 2412 (last value alone)", 48, 1, 0, 0, 0, 0, 1, 0, 0.995681f, -0.000335f,
                 "The last value (line 50) has no partner and was not read."}));

}  // namespace
