/*
 * Tests the file layouts SaveAirfoilFile writes, and the dialog helpers around them, without any
 * window. SaveTest sets up an N4 airfoil named NACA 0012 with a 71-point contour from
 * qwtest::MakeNaca0012. Each test calls Save with a layout code, chord text and file name in a
 * temporary folder and reads the result with Lines, which also requires CR LF endings. The tests
 * cover line counts, point order and scaling per layout, exact line text, titles, the thickness
 * ratio and locale separators. They also check that invalid chords and failed writes leave
 * existing files unchanged, and that the files read back through the coordinate importer and an
 * external DXF reader.
 */
#include "output/save_formats.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../geometry/analytic_contours.h"
#include "common/numtext.h"
#include "import/coordinate_file.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

// Sets the number format's decimal separator to c for as long as the guard lives, so a test can
// save as if under a decimal-comma locale.
struct SeparatorGuard : num::NumberFormatScope {
  explicit SeparatorGuard(char c) : num::NumberFormatScope(num::NumberFormat{c}) {}
};

// Splits on runs of whitespace, so fields padded to print zones or separated by tabs come out the
// same.
std::vector<std::string> Split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> t;
  std::string w;
  while (in >> w) t.push_back(w);
  return t;
}

class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = folder.path();
    auto& p = settings.AirfoilParams;
    p[ap::TypeCode] = "N4";
    p[ap::AirfoilName] = "NACA 0012";
    p[ap::PointCount] = "71";
    p[ap::FamilyDesignation] = 2412;
    // Flag 1 gives the fixed six-decimal, zone-padded texts; DatLayout switches it to "0" for the
    // general form.
    settings.GeneralSettings[gs::DecimalPointFlag] = 1;
    // Returns the point count, 71 here, which the tests use as n and which is also stored in slot
    // 0.
    n = qwtest::MakeNaca0012(35, airfoil.GeneratedX, airfoil.GeneratedY);
    airfoil.GeneratedX[0] = airfoil.GeneratedY[0] = static_cast<float>(n);
  }
  void TearDown() override {
    // Removes the test folder and everything left in it, including failed-save leftovers.
    fs::remove_all(dir);
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  // The chord goes through BoxNumberOf, so it is parsed as text typed in a box would be, current
  // decimal separator included.
  Outcome Save(int code, const std::string& chord = "1", const std::string& name = "out.txt") {
    return SaveAirfoilFile(BoxNumberOf(chord), Path(name), code, airfoil, settings, boxes);
  }
  // The file's lines; every line must end with CR LF.
  std::vector<std::string> Lines(const std::string& name = "out.txt") {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string all = ss.str();
    std::vector<std::string> out;
    std::size_t a = 0, b;
    // Cuts at each CR LF; text after the last pair, or a lone CR or LF inside a line, fails the
    // test.
    while ((b = all.find("\r\n", a)) != std::string::npos) {
      out.push_back(all.substr(a, b - a));
      a = b + 2;
    }
    EXPECT_EQ(a, all.size()) << "text after the last CR LF";
    for (auto& l : out) EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << l;
    return out;
  }
  std::string Contents(const std::string& name) {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  test::TempFolder folder{"save"};

  fs::path dir;
  SettingsStore settings;
  CurrentAirfoil airfoil;
  // The import-info, mix-and-match and deform title boxes, which Titles shows are used for the
  // type codes IMP, MNM and DEF.
  SaveTitleBoxes boxes{"Imported from e387.dat", "My New Airfoil", "New Airfoil Name Goes Here"};
  int n = 0;
};

}  // namespace

TEST(SaveDialogText, ExtensionSwap) {
  // A known layout tail is replaced in the target layout's case; anything else gets the tail
  // appended without a dot, so "foo.txt" becomes "foo.txtDAT". GRIDGEN's tail is lower case, and
  // code -1 leaves the name unchanged.
  struct { const char* name; int code; const char* out; } cases[] = {
      {"C:\\MyGreatAirfoil.dat", kSaveDat, "C:\\MyGreatAirfoil.DAT"},
      {"C:\\MyGreatAirfoil.DAT", kSaveGridgen, "C:\\MyGreatAirfoil.dat"},
      {"C:\\MyGreatAirfoil.DAT", kSaveMses, "C:\\MyGreatAirfoil.MSE"},
      {"C:\\MyGreatAirfoil.MSE", kSaveDat, "C:\\MyGreatAirfoil.DAT"},
      {"C:\\MyGreatAirfoil.dat", kSaveDxf, "C:\\MyGreatAirfoil.DXF"},
      {"/home/u/rib.f2d", kSaveRccad, "/home/u/rib.XY"},
      {"/home/u/rib.Sd", kSaveQw, "/home/u/rib.QW"},
      {"/home/u/rib.qw", kSaveFun2d, "/home/u/rib.F2D"},
      {"wing", kSaveDxf, "wingDXF"},
      {"C:\\wing", kSaveCmarc, "C:\\wingSD"},
      {"C:\\foo.txt", kSaveDat, "C:\\foo.txtDAT"},
      {"SD", kSaveVellum, "SDSPL"},      // shorter than every tail but ".SD"'s letters
      {".XY", kSaveMicroTunnel, ".SHP"},
      {"", kSaveDat, "DAT"},
      {"C:\\a.DAT", -1, "C:\\a.DAT"},
  };
  for (auto c : cases) EXPECT_EQ(SwapSaveExtension(c.name, c.code), c.out) << c.name << " " << c.code;
  // Twice gives what once gives.
  for (int code = 0; code < kSaveFormatCount; ++code) {
    std::string once = SwapSaveExtension("C:\\MyGreatAirfoil.DAT", code);
    EXPECT_EQ(SwapSaveExtension(once, code), once);
  }
}

// The filter's captions differ from the list's (MSES and RCCAD here); ten caption and pattern
// pairs, each ending in '|', make 20 bars.
TEST(SaveDialogText, FormatListAndFilter) {
  EXPECT_STREQ(kSaveFormats[0].caption, "UIUC Standard Format (*.DAT)");
  EXPECT_STREQ(kSaveFormats[9].caption, "RCCAD Input File Format (*.XY)");
  const std::string f = SaveFilterString();
  EXPECT_EQ(f.substr(0, 49), "UIUC Standard Format (*.DAT)|*.dat|Quillworth For");
  EXPECT_NE(f.find("|MSES Airfoil Format (*.MSES)|*.mses|"), std::string::npos);
  EXPECT_EQ(f.substr(f.size() - 33), "RCCAD Airfoil Format (*.XY)|*.xy|");
  EXPECT_EQ(std::count(f.begin(), f.end(), '|'), 20);
}

// Every layout's points, read back in file order, are the contour's in the layout's order and
// units; the line counts are the layout's.
TEST_F(SaveTest, EveryLayoutsPointsCountOrderAndUnits) {
  struct Layout {
    int code;
    int head;       // lines before the first point line
    int lines;      // lines in the file for 71 points with an open trailing edge
    bool reversed;  // n..1
    bool unitChord;
    int xCol, yCol;
    double scale;   // file value = coordinate * scale
  } layouts[] = {
      {kSaveDat, 1, 1 + 71, false, false, 0, 1, 1.0},
      {kSaveQw, 7, 7 + 71, false, false, 0, 1, 1e6},
      {kSaveGridgen, 1, 4 + 71, false, false, 0, 2, 1.0},
      {kSaveVellum, 1, 1 + 71, true, false, 0, 1, 1.0},
      {kSaveMicroTunnel, 2, 2 + 71, true, true, 0, 1, 1.0},
      {kSaveCmarc, 5, 6 + 71, true, true, 0, 1, 1.0},
      {kSaveMses, 0, 71, true, false, 0, 1, 1.0},
      {kSaveFun2d, 23, 110 + 71, false, false, 1, 2, 1.0},
      {kSaveRccad, 1, 1 + 71, true, false, 0, 1, 1.0},
  };
  // Each layout is saved at two chords, so chord scaling and its absence in the unit-chord layouts
  // both show.
  for (double chord : {1.0, 12.0}) {
    for (const auto& L : layouts) {
      SCOPED_TRACE("code " + std::to_string(L.code) + " chord " + std::to_string(chord));
      ASSERT_TRUE(Save(L.code, num::General(chord)).ok());
      auto lines = Lines();
      ASSERT_EQ(static_cast<int>(lines.size()), L.lines);
      for (int k = 0; k < n; ++k) {
        auto t = Split(lines[L.head + k]);
        ASSERT_GT(static_cast<int>(t.size()), std::max(L.xCol, L.yCol)) << lines[L.head + k];
        // Reversed layouts write point n first: k = 0 reads point 71.
        int i = L.reversed ? n - k : k + 1;
        double c = L.unitChord ? 1.0 : chord;
        // Integer output (QW, scale 1e6) gets 0.5 for rounding; six decimals get half the last
        // digit. Both also allow 1e-6 relative to the scaled chord, for example 0.5 + 12 = 12.5
        // for QW at chord 12, or 0.5e-6 + 12e-6 for DAT.
        double tol = (L.scale > 1 ? 0.5 : 0.5e-6 * L.scale) + 1e-6 * c * L.scale;
        EXPECT_NEAR(std::stod(t[L.xCol]), airfoil.GeneratedX[i] * c * L.scale, tol) << lines[L.head + k];
        EXPECT_NEAR(std::stod(t[L.yCol]), airfoil.GeneratedY[i] * c * L.scale, tol) << lines[L.head + k];
      }
    }
  }
}

TEST_F(SaveTest, DatLayout) {
  ASSERT_TRUE(Save(kSaveDat, "12.0").ok());
  auto l = Lines();
  EXPECT_EQ(l[0], "NACA 0012: MADE BY Quillworth!");
  // Two fields in print zones: the second starts at column 15.
  EXPECT_EQ(l[1], "12.000000     0.015120");
  // Point 36 is the leading edge at the origin; point 1 is 12 * 0.00126 = 0.01512.
  EXPECT_EQ(l[36], "0.000000      0.000000");
  EXPECT_EQ(l[71], "12.000000     -0.015120");

  // A locale with a decimal comma: general texts with a point, three blanks, no zone padding.
  settings.GeneralSettings[gs::DecimalPointFlag] = "0";
  SeparatorGuard g(',');
  ASSERT_TRUE(Save(kSaveDat, "1").ok());
  l = Lines();
  EXPECT_EQ(l[1], "1   0.00126");
  EXPECT_EQ(l[71], "1   -0.00126");
  EXPECT_EQ(l[36], "0   0");
}

TEST_F(SaveTest, Titles) {
  struct { const char* type; const char* title; const char* fun2d; } cases[] = {
      {"N4", "NACA 0012", "2412"},
      {"IMP", "Imported from e387.dat", "Imported from e387.dat"},
      {"MNM", "My New Airfoil", "2412"},
      {"DEF", "New Airfoil Name Goes Here", "New Airfoil Name Goes Here"},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.type);
    settings.AirfoilParams[ap::TypeCode] = c.type;
    ASSERT_TRUE(Save(kSaveDat).ok());
    EXPECT_EQ(Lines()[0], std::string(c.title) + ": MADE BY Quillworth!");
    ASSERT_TRUE(Save(kSaveRccad).ok());
    EXPECT_EQ(Lines()[0], std::string(c.title) + ": MADE BY Quillworth!");
    ASSERT_TRUE(Save(kSaveFun2d).ok());
    auto f = Lines();
    // FUN2D uses the family designation for N4 and MNM, but the box text for IMP and DEF.
    EXPECT_EQ(f[0], std::string("# ") + c.fun2d);
    EXPECT_EQ(f[3], std::string("# Coordinates for: ") + c.fun2d);
    ASSERT_TRUE(Save(kSaveQw).ok());
    EXPECT_EQ(Lines()[2], "NACA 0012");  // the qw layout always takes the airfoil name
  }
  // A title box of several lines is written on one line.
  settings.AirfoilParams[ap::TypeCode] = "IMP";
  // The CR LF pair becomes two blanks, and the file still has 72 lines, so no line was added.
  boxes.importInfo = "E387\r\nfrom a database";
  ASSERT_TRUE(Save(kSaveDat).ok());
  auto l = Lines();
  EXPECT_EQ(l.size(), 72u);
  EXPECT_EQ(l[0], "E387  from a database: MADE BY Quillworth!");
}

TEST_F(SaveTest, QwLayoutCountsThePointsItWrites) {
  // The header count " 71 " comes from the contour in slot 0, not from this stored count.
  settings.AirfoilParams[ap::PointCount] = "99";  // a count that no longer matches the contour
  ASSERT_TRUE(Save(kSaveQw, "12").ok());
  auto l = Lines();
  std::vector<std::string> head = {"qw_format", "//TITLE", "NACA 0012", "//NUMBER OF COORDINATE SETS",
                                   " 71 ", "//NUMBER OF DECIMAL PLACE SHIFTS", " 6 "};
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 7), head);
  // QW values are the coordinates times 1e6 as integers: 12 gives 12000000 and 0.01512 gives
  // 15120, written with leading zeros.
  EXPECT_EQ(l[7], "12000000    0015120");
  EXPECT_EQ(l[77], "12000000    -0015120");
}

TEST_F(SaveTest, DxfLayout) {
  ASSERT_TRUE(Save(kSaveDxf, "1", "rib.dxf").ok());
  auto l = Lines("rib.dxf");
  // Each vertex takes 16 lines; the 64 lines before the first vertex and the 8 after the last make
  // up the other 72.
  ASSERT_EQ(l.size(), 1208u);  // 72 + 16 * 71
  std::vector<std::string> head = {" 0 ", "SECTION", " 2 ", "HEADER", " 9 ", "$EXTMIN", " 10 ", "-25 "};
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 8), head);
  std::vector<std::string> tail = {" 0 ", "SEQEND", " 8 ", "0", " 0 ", "ENDSEC", " 0 ", "EOF"};
  EXPECT_EQ(std::vector<std::string>(l.end() - 8, l.end()), tail);
  // The first vertex: upper trailing edge.
  std::vector<std::string> v1 = {" 0 ", "VERTEX", " 8 ", "0", " 62 ", " 0 ", " 6 ", "CONTINUOUS",
                                 " 10 ", "1.000000", " 20 ", "0.001260", " 30 ", " 0 ", " 70 ", " 32 "};
  EXPECT_EQ(std::vector<std::string>(l.begin() + 64, l.begin() + 80), v1);
}

// An independent DXF reader finds one polyline with the contour's points in order.
TEST_F(SaveTest, DxfReadByEzdxf) {
  if (!fs::exists("/usr/bin/python3")) GTEST_SKIP() << "python3 is not installed";
  // Found from the test data folder: the compiler may record this file's path relative to the
  // build folder, and the test runs in a temporary working folder.
  const std::string script =
      (fs::path(QW_TEST_DATA).parent_path() / "output" / "dxf_readback.py").string();
  for (const char* chord : {"1", "250"}) {
    SCOPED_TRACE(chord);
    ASSERT_TRUE(Save(kSaveDxf, chord, "rib.dxf").ok());
    // 2>&1 brings the script's error text into out, so a missing ezdxf module can be detected and
    // reported as a failure, not a skip.
    std::string cmd = "/usr/bin/python3 '" + script + "' '" + Path("rib.dxf") + "' 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[4096];
    size_t got;
    while ((got = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, got);
    int status = pclose(p);
    if (out.find("No module named 'ezdxf'") != std::string::npos)
      FAIL() << "python3-ezdxf is missing (scripts/setup.sh installs it)";
    ASSERT_EQ(status, 0) << out;
    std::istringstream in(out);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "ERRORS 0") << out;
    std::getline(in, line);
    EXPECT_EQ(line, "POLYLINE 71 0 0") << out;
    double c = std::stod(chord);
    for (int i = 1; i <= n; ++i) {
      ASSERT_TRUE(std::getline(in, line));
      auto t = Split(line);
      ASSERT_EQ(t.size(), 3u);
      EXPECT_NEAR(std::stod(t[0]), airfoil.GeneratedX[i] * c, 0.5e-6 + 1e-6 * c) << i;
      EXPECT_NEAR(std::stod(t[1]), airfoil.GeneratedY[i] * c, 0.5e-6 + 1e-6 * c) << i;
      EXPECT_EQ(std::stod(t[2]), 0.0);
    }
    // Any further output line means a second entity or an extra vertex.
    EXPECT_FALSE(std::getline(in, line)) << "more than one entity: " << line;
  }
}

// The three layouts the importer reads come back through it as the same points (6 decimals).
TEST_F(SaveTest, ImporterReadsTheDatQwAndDxfLayoutsBack) {
  struct { int code; const char* name; const char* title; } cases[] = {
      {kSaveDat, "a.DAT", "NACA 0012: MADE BY Quillworth!"},
      {kSaveQw, "a.QW", "NACA 0012"},
      {kSaveDxf, "a.DXF", "Imported_a.DXF"},
  };
  for (const char* chord : {"1", "12"}) {
    // Both decimal-point settings must read back to the same points.
    for (int flag : {1, 0}) {
      settings.GeneralSettings[gs::DecimalPointFlag] = flag;
      for (auto c : cases) {
        SCOPED_TRACE(std::string(c.name) + " chord " + chord + " flag " + std::to_string(flag));
        ASSERT_TRUE(Save(c.code, chord, c.name).ok());
        CoordinateFile f = ReadCoordinateFile(Path(c.name));
        ASSERT_TRUE(f.outcome.ok()) << f.outcome.message;
        EXPECT_EQ(f.title, c.title);
        ASSERT_EQ(f.points.Count, n);
        const double ch = std::stod(chord);
        for (int i = 1; i <= n; ++i) {
          EXPECT_NEAR(f.points.X[i], airfoil.GeneratedX[i] * ch, 0.5e-6 + 1e-6 * ch) << i;
          EXPECT_NEAR(f.points.Y[i], airfoil.GeneratedY[i] * ch, 0.5e-6 + 1e-6 * ch) << i;
        }
      }
    }
  }
}

TEST_F(SaveTest, GridgenClosingSegment) {
  // y_1 = 0.0012 * chord and y_n = -0.0012 * chord: the second segment n, 1 follows.
  airfoil.GeneratedY[1] = 0.0012f;
  airfoil.GeneratedY[n] = -0.0012f;
  ASSERT_TRUE(Save(kSaveGridgen, "10").ok());
  auto l = Lines();
  ASSERT_EQ(l.size(), 75u);
  EXPECT_EQ(l[0], " 71 ");
  // The fields are x, then 0, then y, so y is the third column, matching yCol 2 in the layout
  // table.
  EXPECT_EQ(l[1], "10.000000  0.000000  0.012000");
  EXPECT_EQ(l[72], " 2 ");
  EXPECT_EQ(l[73], "10.000000  0.000000  -0.012000");
  EXPECT_EQ(l[74], l[1]);
  // Equal y at both ends: one segment only.
  airfoil.GeneratedY[1] = airfoil.GeneratedY[n] = 0.0f;
  ASSERT_TRUE(Save(kSaveGridgen, "10").ok());
  EXPECT_EQ(Lines().size(), 72u);
}

TEST_F(SaveTest, VellumMicroTunnelCmarcMsesRccadLines) {
  ASSERT_TRUE(Save(kSaveVellum, "12").ok());
  auto l = Lines();
  EXPECT_EQ(l[0], "VECTORSPLINE");
  EXPECT_EQ(l[1], "12.000000\t-0.015120\t0.000000");
  ASSERT_TRUE(Save(kSaveMicroTunnel, "12").ok());
  l = Lines();
  EXPECT_EQ(l[0], "shp");
  // The count line holds one less than the number of point lines that follow.
  EXPECT_EQ(l[1], " 70");  // one less than the 71 point lines
  EXPECT_EQ(l[2], " 1.000000      -0.001260");
  EXPECT_EQ(l[72], " 1.000000      0.001260");
  ASSERT_TRUE(Save(kSaveCmarc, "12.0").ok());
  l = Lines();
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 5),
            (std::vector<std::string>{"@crd", "12.000000", "@tcrat", "0.1200", "@coords"}));
  EXPECT_EQ(l[5], "1.000000      -0.001260");
  EXPECT_EQ(l.back(), "@end");
  ASSERT_TRUE(Save(kSaveMses, "12").ok());
  EXPECT_EQ(Lines()[0], "12.000000     -0.015120");
  ASSERT_TRUE(Save(kSaveRccad, "12").ok());
  l = Lines();
  EXPECT_EQ(l[1], "12.000000\t-0.015120");
  EXPECT_EQ(l[71], "12.000000\t0.015120");
}

TEST_F(SaveTest, CmarcThicknessRatioAtAnyChord) {
  // A symmetric 12 % section touching y = +-0.06.
  const int m = 41;
  for (int j = 1; j <= m; ++j) {
    double th = (j - 1) * 2.0 * qwtest::kPi / (m - 1);
    airfoil.GeneratedX[j] = static_cast<float>(0.5 + 0.5 * std::cos(th));
    airfoil.GeneratedY[j] = static_cast<float>(0.06 * std::sin(th));
  }
  // Points 11 and 31 fall at th = pi/2 and 3 pi/2; setting them exactly to plus and minus 0.06
  // makes the thickness exactly 0.12 of the chord.
  airfoil.GeneratedY[11] = 0.06f;
  airfoil.GeneratedY[31] = -0.06f;
  airfoil.GeneratedX[0] = m;
  // Odd and large chords must all give the same ratio, "0.1200".
  for (const char* chord : {"1", "12", "0.3", "1000", "7.77"}) {
    ASSERT_TRUE(Save(kSaveCmarc, chord).ok());
    EXPECT_EQ(Lines()[3], "0.1200") << chord;
  }
}

TEST_F(SaveTest, Fun2dOpenTrailingEdge) {
  ASSERT_TRUE(Save(kSaveFun2d, "1").ok());
  auto l = Lines();
  ASSERT_EQ(l.size(), 110u + 71);
  EXPECT_EQ(l[0], "# 2412");
  EXPECT_EQ(l[9], " 2");
  EXPECT_EQ(l[16], "  2");
  EXPECT_EQ(l[20], "  71");
  EXPECT_EQ(l[23], " 1 " + std::string(11, ' ') + "1.00000000" + std::string(4, ' ') + "0.00126000");
  // Lines after the 23-line head and the 71 knots are addressed as offsets past 23 + 71.
  EXPECT_EQ(l[23 + 71 + 16], "  35  9.5e-4");
  EXPECT_EQ(l[23 + 71 + 17], "  71  3.0e-4");
  // The closing segment: knots (x_n, y_n) then (x_1, y_1).
  EXPECT_EQ(l[23 + 71 + 19], "# Number Of Knots On Segment 2 Of Curve 1");
  EXPECT_EQ(l[23 + 71 + 24], " 1 " + std::string(11, ' ') + "1.00000000" + std::string(4, ' ') + "-0.00126000");
  EXPECT_EQ(l[23 + 71 + 25], " 2 " + std::string(11, ' ') + "1.00000000" + std::string(4, ' ') + "0.00126000");
  EXPECT_EQ(l[23 + 71 + 35], "  20 2 1 1.0002 0 0.5");
  EXPECT_EQ(l[23 + 71 + 41], "  1   3.0e-2");
  EXPECT_EQ(l[23 + 71 + 44], "##########################################");
  // The outer boundary: radius 30 whatever the chord.
  const int ob = 23 + 71 + 44 + 13;
  EXPECT_EQ(l[ob - 1], "# Index and x & y Coordinates of Knots for Segment 1 of Curve 1");
  // Builds a knot line: the index padded to column 14, then x, then blanks up to the next multiple
  // of 14, then y, as the first knot's explicit text shows.
  auto knot = [](const char* i, const char* x, const char* y) {
    std::string s = i, xs = x;
    s.append(14 - s.size(), ' ');
    s += xs;
    s.append(14 - xs.size() % 14, ' ');
    return s + y;
  };
  EXPECT_EQ(l[ob], " 1 " + std::string(11, ' ') + "30.00000000" + std::string(3, ' ') + "0.00000000");
  EXPECT_EQ(l[ob + 1], knot(" 2 ", "25.98076000", "-15.00000000"));
  // The tiny nonzero values at the axis crossings are expected exactly as written.
  EXPECT_EQ(l[ob + 3], knot(" 4 ", "-0.00000001", "-30.00000000"));
  EXPECT_EQ(l[ob + 6], knot(" 7 ", "-30.00000000", "0.00000001"));
  EXPECT_EQ(l[ob + 9], knot(" 10 ", "0.00000002", "30.00000000"));
  EXPECT_EQ(l[ob + 12], knot(" 13 ", "30.00000000", "0.00000000"));
  EXPECT_EQ(l[ob + 22], "  57 2 2 1 0.0000 0.050");
  EXPECT_EQ(l[l.size() - 2], "  1   0.30369E+01");
  EXPECT_EQ(l.back(), "  13  0.30369E+01");
  // The same circle at a chord of 100.
  ASSERT_TRUE(Save(kSaveFun2d, "100").ok());
  EXPECT_EQ(Lines()[ob + 3], knot(" 4 ", "-0.00000001", "-30.00000000"));
}

TEST_F(SaveTest, Fun2dClosedTrailingEdge) {
  // Equal ends make a closed trailing edge: there is no closing segment, and the file is 25 lines
  // shorter.
  airfoil.GeneratedX[n] = airfoil.GeneratedX[1];
  airfoil.GeneratedY[1] = airfoil.GeneratedY[n] = 0.0f;
  ASSERT_TRUE(Save(kSaveFun2d, "1").ok());
  auto l = Lines();
  ASSERT_EQ(l.size(), 85u + 71);
  EXPECT_EQ(l[16], "  1");
  EXPECT_EQ(l[23 + 71 + 18], "#");
  EXPECT_EQ(l[23 + 71 + 19], "##########################################");
  EXPECT_EQ(l[23 + 71 + 20], "######## LAST CURVE: OUTER BOUNDARY ######");
}

// Every layout is written with a point, also in a locale with a decimal comma, and reads the
// chord there with a comma.
TEST_F(SaveTest, PointsInEveryFileWhateverTheLocale) {
  SeparatorGuard g(',');
  for (int code = 0; code < kSaveFormatCount; ++code) {
    // The comma locale also governs chord input, so "12,5" is read as 12.5.
    ASSERT_TRUE(Save(code, "12,5").ok()) << code;
    for (const auto& line : Lines())  // FUN2D's comment lines hold commas of their own
      if (line.rfind("#", 0) != 0) EXPECT_EQ(line.find(','), std::string::npos) << code << ": " << line;
  }
  ASSERT_TRUE(Save(kSaveCmarc, "12,5").ok());
  EXPECT_EQ(Lines()[1], "12.500000");
}

TEST_F(SaveTest, InvalidChordWritesNothing) {
  { std::ofstream(Path("keep.dat"), std::ios::binary) << "old\r\n"; }
  // Text, zero, negative, empty and a value past double's range are all refused with the same
  // message.
  for (const char* chord : {"abc", "0", "-1", "", "1e400"}) {
    SCOPED_TRACE(chord);
    Outcome o = Save(kSaveDat, chord, "new.dat");
    ASSERT_TRUE(o.failed());
    EXPECT_EQ(o.message, "The chord length must be a number greater than 0.  Nothing was saved.");
    EXPECT_FALSE(fs::exists(Path("new.dat")));
    // An existing file is left as it was after a refused save, also for the unit-chord layout.
    ASSERT_TRUE(Save(kSaveMicroTunnel, chord, "keep.dat").failed());
    EXPECT_EQ(Contents("keep.dat"), "old\r\n");
  }
}

// A file that cannot be written is reported in the dialog's own form, with the file and the
// system's reason; a link is written through and the file keeps its permissions.
TEST_F(SaveTest, WriteFailuresNameTheFileAndTheReason) {
  auto expected = [](const std::string& path, const char* cause) {
    return "Error #75 during save.  This means Path/File access error (" + path + ": " + cause +
           ").  Please make sure file is not being used by another application.";
  };
  // A folder named like the target makes the write fail with EISDIR, reported as error 75.
  fs::create_directories(Path("folder.dat"));
  Outcome o = Save(kSaveDat, "1", "folder.dat");
  EXPECT_EQ(o.errorNumber, 75);
  EXPECT_EQ(o.message, expected(Path("folder.dat"), std::strerror(EISDIR)));

  // Root writes into any folder: the save runs as a user without root's rights.
  fs::create_directories(Path("readonly"));
  { std::ofstream(Path("readonly/keep.dat"), std::ios::binary) << "old\r\n"; }
  fs::permissions(Path("readonly"),
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
  // Only a process without root's rights gets EACCES in a read-only folder; an empty result means
  // no such process could run.
  const auto message =
      test::RunUnprivileged([&] { return Save(kSaveDat, "1", "readonly/keep.dat").message; });
  // Owner rights are restored before the checks so TearDown can remove the folder.
  fs::permissions(Path("readonly"), fs::perms::owner_all);
  if (message) EXPECT_EQ(*message, expected(Path("readonly/keep.dat"), std::strerror(EACCES)));
  EXPECT_EQ(Contents("readonly/keep.dat"), "old\r\n");

  fs::create_directories(Path("real"));
  { std::ofstream(Path("real/mine.dat"), std::ios::binary) << "old\r\n"; }
  fs::permissions(Path("real/mine.dat"), fs::perms::owner_read | fs::perms::owner_write);
  // The link is relative, so it resolves inside the test folder; the save must write through it
  // and keep both the link and the target's permissions.
  fs::create_symlink("real/mine.dat", Path("link.dat"));
  ASSERT_TRUE(Save(kSaveDat, "1", "link.dat").ok());
  EXPECT_TRUE(fs::is_symlink(Path("link.dat")));
  EXPECT_EQ(Lines("real/mine.dat").size(), 72u);
  EXPECT_EQ(fs::status(Path("real/mine.dat")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // Skipped only after every other check has run.
  if (!message) GTEST_SKIP() << "the read-only folder was not tried: no process without root's rights could run";
}

TEST_F(SaveTest, FailuresLeaveFilesWhole) {
  // A code outside the list writes nothing and is no failure.
  for (int code : {-1, 10}) {
    // 10 is one past the last layout; no file is made and no failure is reported.
    EXPECT_TRUE(Save(code, "1", "none.dat").ok());
    EXPECT_FALSE(fs::exists(Path("none.dat")));
  }
  // A folder that does not exist.
  Outcome o = SaveAirfoilFile(BoxNumberOf("1"), Path("missing/a.dat"), kSaveDat, airfoil, settings, boxes);
  ASSERT_TRUE(o.failed());
  EXPECT_EQ(o.errorNumber, 76);
  EXPECT_EQ(o.message,
            "Error #76 during save.  This means Path not found.  Please make sure file is not being used "
            "by another application.");
  // A target that is a folder stays a folder.
  fs::create_directories(Path("folder.dat"));
  o = Save(kSaveDat, "1", "folder.dat");
  ASSERT_TRUE(o.failed());
  EXPECT_EQ(o.message.rfind("Error #", 0), 0u);
  EXPECT_TRUE(fs::is_directory(Path("folder.dat")));
  // A contour of more points than the arrays hold is refused before anything is opened.
  airfoil.GeneratedX[0] = 2000;
  o = Save(kSaveDat, "1", "big.dat");
  ASSERT_TRUE(o.failed());
  EXPECT_EQ(o.errorNumber, 9);
  EXPECT_FALSE(fs::exists(Path("big.dat")));
  // No points at all.
  airfoil.GeneratedX[0] = 0;
  o = Save(kSaveDat, "1", "empty.dat");
  ASSERT_TRUE(o.failed());
  EXPECT_FALSE(fs::exists(Path("empty.dat")));
  // A successful save replaces an existing file and leaves nothing beside it.
  airfoil.GeneratedX[0] = static_cast<float>(n);
  { std::ofstream(Path("old.dat"), std::ios::binary) << "old\r\n"; }
  ASSERT_TRUE(Save(kSaveDat, "1", "old.dat").ok());
  EXPECT_EQ(Lines("old.dat").size(), 72u);
  int files = 0;
  // Counts regular files only: folder.dat is a directory, so old.dat must be the only one, with no
  // leftover beside it.
  for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}
