/*
 * Tests how ReadCoordinateFile turns airfoil coordinate files into a CoordinateFile: the outcome,
 * the detected layout, the title, the points indexed from 1, and notes on what was skipped. Each
 * input is either written into a temporary ImportFolder or taken from a fixture, read, and
 * compared field by field. The extension picks the reading: .dat and .imp take the DAT reading,
 * .qw the qw save reading and .dxf the DXF reading, while others such as .txt are refused. The DAT
 * cases cover line layouts, Lednicer blocks, the kMaxRawPoints limit and text after the points.
 * The qw cases cover the decimal shift and broken headers, and the DXF cases cover which entity is
 * taken as the airfoil. RemoveDuplicatePoints is tested last on its own, working in place on a
 * count and two arrays.
 */
#include "import/coordinate_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "fixture_contours.h"
#include "import_test_support.h"

using namespace qw;
using qw::test::FixturePath;
using qw::test::ImportFolder;

namespace {

// Copies points 1 to Count into pairs so that a whole contour can be compared with one EXPECT_EQ;
// slot 0 of X and Y is not read.
std::vector<std::pair<float, float>> Points(const PointSet& p) {
  std::vector<std::pair<float, float>> v;
  for (int i = 1; i <= p.Count; ++i) v.emplace_back(p.X[i], p.Y[i]);
  return v;
}

// Each DAT layout found in the wild gives the same closed contour, point for point.
struct DatCase {
  const char* file;
  const char* title;
  CoordinateLayout layout;
  // x and y point to fixture arrays of n values indexed from 0, while the read points start at 1,
  // so the test pairs point i with x[i - 1].
  const float* x;
  const float* y;
  int n;
};

class DatFixtures : public ::testing::TestWithParam<DatCase> {};

// Each case must give exactly the fixture's count and every coordinate within 1e-6, so a layout
// that drops, adds or reorders a point fails at that point's index.
TEST_P(DatFixtures, GiveTheContourFromTheUpperTrailingEdgeRoundTheNose) {
  const DatCase c = GetParam();
  const CoordinateFile f = ReadCoordinateFile(FixturePath(c.file));
  ASSERT_TRUE(f.outcome.ok()) << f.outcome.message;
  EXPECT_EQ(f.layout, c.layout);
  EXPECT_EQ(f.title, c.title);
  ASSERT_EQ(f.points.Count, c.n);
  for (int i = 1; i <= c.n; ++i) {
    EXPECT_NEAR(f.points.X[i], c.x[i - 1], 1e-6) << c.file << " point " << i;
    EXPECT_NEAR(f.points.Y[i], c.y[i - 1], 1e-6) << c.file << " point " << i;
  }
}

using namespace qw::test;
// The untitled case expects the file's own name as its title; the Lednicer, tab, CR LF and comma
// variants must all give the same NACA 2412 points as the Selig file.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DatFixtures,
    ::testing::Values(
        DatCase{"naca2412_selig.dat", "NACA 2412", CoordinateLayout::SeligDat, kNaca2412X, kNaca2412Y, kNaca2412Count},
        DatCase{"naca2412_untitled.dat", "naca2412_untitled.dat", CoordinateLayout::SeligDat, kNaca2412X, kNaca2412Y, kNaca2412Count},
        DatCase{"naca2412_lednicer.dat", "NACA 2412 (Lednicer layout)", CoordinateLayout::LednicerDat, kNaca2412X, kNaca2412Y, kNaca2412Count},
        DatCase{"naca2412_tabs.dat", "NACA 2412\twith tabs", CoordinateLayout::SeligDat, kNaca2412X, kNaca2412Y, kNaca2412Count},
        DatCase{"naca2412_crlf.dat", "NACA 2412 (Windows line ends)", CoordinateLayout::SeligDat, kNaca2412X, kNaca2412Y, kNaca2412Count},
        DatCase{"naca2412_commas.dat", "NACA 2412, comma separated", CoordinateLayout::SeligDat, kNaca2412X, kNaca2412Y, kNaca2412Count},
        DatCase{"naca0012_blunt.dat", "NACA 0012 blunt trailing edge", CoordinateLayout::SeligDat, kNaca0012BluntX, kNaca0012BluntY, kNaca0012BluntCount}));

// The same five points are written four ways: pairs with CR LF; one value per line; commas with
// bare CR and forms such as .5, +0.5 and -4E-2; and several pairs on a line with a blank line
// between. All four must give the same title and points, and .DAT, .Dat and .imp in mixed case all
// take the DAT reading.
TEST(DatReading, LineStructureDoesNotMatterAndEveryLineEndCounts) {
  ImportFolder dir;
  const std::vector<std::pair<float, float>> want = {{1, 0}, {0.5f, 0.06f}, {0, 0}, {0.5f, -0.04f}, {1, 0}};
  const std::string pairs = "SAMPLE 12\r\n1.0 0.0\r\n0.5 0.06\r\n0 0\r\n0.5 -0.04\r\n1 0\r\n";
  const std::string single = "SAMPLE 12\n1.0\n0.0\n0.5\n0.06\n0\n0\n0.5\n-0.04\n1\n0\n";
  const std::string commas = "SAMPLE 12\r1.0,0.0\r.5, .06\r0,0\r+0.5,-4E-2\r1,0";
  const std::string bom = "\xEF\xBB\xBFSAMPLE 12\n1.0 0.0 0.5 0.06\n\n0 0 0.5 -0.04 1 0\n";
  for (const auto& [name, bytes] : {std::pair{"pairs.dat", pairs}, {"single.DAT", single},
                                    {"commas.Dat", commas}, {"bom.imp", bom}}) {
    // The three bytes ahead of SAMPLE in the last file must not end up in the title, which must
    // read SAMPLE 12 for all four.
    const CoordinateFile f = ReadCoordinateFile(dir.WriteRaw(name, bytes));
    ASSERT_TRUE(f.outcome.ok()) << name << ": " << f.outcome.message;
    EXPECT_EQ(f.title, "SAMPLE 12") << name;
    EXPECT_EQ(Points(f.points), want) << name;
  }
}

TEST(DatReading, CountsBeforeAnUnmatchedStreamAreAPointAsInSeligFiles) {
  ImportFolder dir;
  // Two counts whose blocks the file does not hold: not a Lednicer file, so the counts are
  // read as the first point.
  const CoordinateFile f =
      ReadCoordinateFile(dir.Write("odd.dat", {"TITLE", "61. 61.", "1 0", "0 0", "1 0"}));
  ASSERT_TRUE(f.outcome.ok());
  EXPECT_EQ(f.layout, CoordinateLayout::SeligDat);
  // The counts line becomes point 1 at (61, 61), so the three lines after it make a Count of 4
  // rather than 3.
  ASSERT_EQ(f.points.Count, 4);
  EXPECT_EQ(f.points.X[1], 61.0f);
  EXPECT_EQ(f.points.Y[1], 61.0f);
}

TEST(DatReading, LednicerBlocksWithTheirOwnLeadingEdgesKeepBoth) {
  ImportFolder dir;
  // The lower block starts at a point of its own (a gap at the nose): nothing is dropped.
  const CoordinateFile f = ReadCoordinateFile(dir.Write(
      "led.dat", {"L", "3. 3.", "", "0 0", "0.5 0.05", "1 0", "", "0 -0.001", "0.5 -0.04", "1 0"}));
  ASSERT_TRUE(f.outcome.ok()) << f.outcome.message;
  EXPECT_EQ(f.layout, CoordinateLayout::LednicerDat);
  // The first block, listed from the nose to the trailing edge, comes first reversed, and the
  // second block follows as written. Its first point (0, -0.001) differs from the nose (0, 0), so
  // both stay: 3 + 3 = 6 points.
  const std::vector<std::pair<float, float>> want = {
      {1, 0}, {0.5f, 0.05f}, {0, 0}, {0, -0.001f}, {0.5f, -0.04f}, {1, 0}};
  EXPECT_EQ(Points(f.points), want);
}

// The unpaired 0.7 on an extra line must be removed before the layout is judged, so the result
// equals the clean file's. Both blocks start at (0, 0), and the wanted list holds that point once:
// 3 + 3 - 1 = 5.
TEST(DatReading, AStrayValueAfterALednicerFileIsDroppedBeforeTheLayoutIsDecided) {
  ImportFolder dir;
  const std::vector<std::string> lednicer = {"L", "3.  3.", "", "0 0", "0.5 0.05", "1 0", "",
                                             "0 0", "0.5 -0.04", "1 0"};
  std::vector<std::string> stray = lednicer;
  stray.push_back("0.7");
  const CoordinateFile clean = ReadCoordinateFile(dir.Write("clean.dat", lednicer));
  const CoordinateFile f = ReadCoordinateFile(dir.Write("stray.dat", stray));
  ASSERT_TRUE(f.outcome.ok()) << f.outcome.message;
  EXPECT_EQ(f.layout, CoordinateLayout::LednicerDat);
  EXPECT_EQ(Points(f.points), Points(clean.points));
  const std::vector<std::pair<float, float>> want = {{1, 0}, {0.5f, 0.05f}, {0, 0}, {0.5f, -0.04f}, {1, 0}};
  EXPECT_EQ(Points(f.points), want);  // no point at x = 3 from the counts line
  EXPECT_EQ(f.notes, std::vector<std::string>{"The last value (line 11) has no partner and was not read."});
}

// Each file has MANY as its title and one pair per line, with x stepping by 0.001. Exactly
// kMaxRawPoints pairs are read whole. One, two or thousands more fail with a message naming 1010
// and the file, and leave Count at 0 rather than a cut-down set.
TEST(DatReading, MostPointsTheArraysHoldAreReadAndOneMoreIsRefused) {
  ImportFolder dir;
  auto file = [&](int pairs) {
    std::vector<std::string> lines = {"MANY"};
    for (int i = 0; i < pairs; ++i) lines.push_back(std::to_string(i * 0.001) + " 0.01");
    return dir.Write("many" + std::to_string(pairs) + ".dat", lines);
  };
  const CoordinateFile full = ReadCoordinateFile(file(kMaxRawPoints));
  ASSERT_TRUE(full.outcome.ok());
  EXPECT_EQ(full.points.Count, kMaxRawPoints);
  for (int pairs : {kMaxRawPoints + 1, kMaxRawPoints + 2, 5000}) {
    const CoordinateFile f = ReadCoordinateFile(file(pairs));
    EXPECT_FALSE(f.outcome.ok()) << pairs;
    EXPECT_NE(f.outcome.message.find("more than 1010 points"), std::string::npos) << f.outcome.message;
    EXPECT_NE(f.outcome.message.find("many" + std::to_string(pairs) + ".dat"), std::string::npos);
    EXPECT_EQ(f.points.Count, 0);
  }
}

// Each broken file must fail with its reason and its full path in the message. The huge case fails
// because 1e39 is above the largest float, about 3.4e38. The long case holds a line of 2 << 20 =
// 2097152 characters.
TEST(DatReading, BrokenOrEmptyFilesAreReportedWithTheirReason) {
  ImportFolder dir;
  struct Case {
    std::string name, bytes, reason;
  } cases[] = {
      {"title.dat", "ONLY A TITLE\n\n", "holds no point"},
      {"comments.dat", "TITLE\n# no points here\nsee the web page\n", "holds no point"},
      {"empty.dat", "", "the file is empty"},
      {"huge.dat", "T\n1 0\n1e39 0\n0 0\n", "line 3 holds a value too large"},
      {"long.dat", "T\n" + std::string(2 << 20, '1') + "\n", "line 2 is too long"},
  };
  for (const auto& c : cases) {
    const CoordinateFile f = ReadCoordinateFile(dir.WriteRaw(c.name, c.bytes));
    EXPECT_FALSE(f.outcome.ok()) << c.name;
    EXPECT_NE(f.outcome.message.find(c.reason), std::string::npos) << c.name << ": " << f.outcome.message;
    EXPECT_NE(f.outcome.message.find(dir.Path(c.name)), std::string::npos) << f.outcome.message;
  }
  const CoordinateFile missing = ReadCoordinateFile(dir.Path("missing.dat"));
  EXPECT_FALSE(missing.outcome.ok());
  EXPECT_NE(missing.outcome.message.find("cannot be opened"), std::string::npos);
}

// Text after the points ends the reading: the complete points are kept and the notes say what
// was not read; an unpaired last value is dropped; header lines after the title are skipped.
TEST(DatReading, WhatIsNotAPointEndsTheReadingAndTheNotesSaySo) {
  ImportFolder dir;
  struct Case {
    std::string name, bytes;
    std::vector<std::pair<float, float>> points;
    std::vector<std::string> notes;  // a part of each note, in order
  } cases[] = {
      {"credit.dat", "T\n1 0\n0 0\n1 -0.01\nFrom http://example.org/x.dat\n\n(c) someone\n",
       {{1, 0}, {0, 0}, {1, -0.01f}},
       {"2 lines after the last point were not read (from line 5: \"From http://example.org/x.dat\")"}},
      {"word.dat", "T\n1 0\n0.5 abc\n", {{1, 0}}, {"1 line after the last point was not read (from line 3"}},
      {"nan.dat", "T\n1 0\nnan 0\n1 0\n", {{1, 0}}, {"2 lines after the last point were not read"}},
      {"odd.dat", "T\n1 0\n0.5 0.05\n0\n", {{1, 0}, {0.5f, 0.05f}},
       {"The last value (line 4) has no partner and was not read."}},
      {"header.dat", "T\n# from a report\nchord 100 mm\n\n1 0\n0 0\n1 0\n", {{1, 0}, {0, 0}, {1, 0}},
       {"2 lines between the title and the first point were skipped."}},
  };
  for (const auto& c : cases) {
    const CoordinateFile f = ReadCoordinateFile(dir.WriteRaw(c.name, c.bytes));
    ASSERT_TRUE(f.outcome.ok()) << c.name << ": " << f.outcome.message;
    EXPECT_EQ(f.title, "T") << c.name;
    EXPECT_EQ(Points(f.points), c.points) << c.name;
    ASSERT_EQ(f.notes.size(), c.notes.size()) << c.name;
    for (std::size_t k = 0; k < c.notes.size(); ++k)
      EXPECT_NE(f.notes[k].find(c.notes[k]), std::string::npos) << c.name << ": " << f.notes[k];
  }
  // A clean file has nothing to note.
  EXPECT_TRUE(ReadCoordinateFile(FixturePath("naca2412_selig.dat")).notes.empty());
}

TEST(DatReading, ATitleInAWindowsCodePageIsShownAsItsCharacters) {
  ImportFolder dir;
  // "Profil 12\xB0 \x96 M\xFCller" in Windows-1252: a degree sign, an en dash and a u umlaut.
  const CoordinateFile f = ReadCoordinateFile(dir.WriteRaw("cp.dat", "Profil 12\xB0 \x96 M\xFCller\n1 0\n0 0\n1 0\n"));
  ASSERT_TRUE(f.outcome.ok());
  EXPECT_EQ(f.title, "Profil 12\u00B0 \u2013 M\u00FCller");
  // A title already in UTF-8 stays as it is.
  const CoordinateFile g = ReadCoordinateFile(dir.WriteRaw("utf.dat", "Profil 12\u00B0\n1 0\n0 0\n1 0\n"));
  EXPECT_EQ(g.title, "Profil 12\u00B0");
}

TEST(CoordinateFileDispatch, ExtensionsChooseTheReadingAndOthersAreRefused) {
  ImportFolder dir;
  const std::vector<std::string> dat = {"T", "1 0", "0 0", "1 0.01", "0.5 0"};
  // A minimal qw save holds one coordinate set with shift 6, so its single point 1000000 0000000
  // is (1, 0).
  const std::vector<std::string> qw = {"qw_format", "//TITLE", "Q", "//NUMBER OF COORDINATE SETS",
                                       " 1 ", "//NUMBER OF DECIMAL PLACE SHIFTS", " 6 ",
                                       "1000000    0000000"};
  for (const char* name : {"WING.Dat", "wing.DAT", "wing.imp"})
    EXPECT_EQ(ReadCoordinateFile(dir.Write(name, dat)).layout, CoordinateLayout::SeligDat) << name;
  for (const char* name : {"wing.QW", "wing2.qw"})
    EXPECT_EQ(ReadCoordinateFile(dir.Write(name, qw)).layout, CoordinateLayout::QwSave) << name;
  for (const char* name : {"wing.txt", "wing.data", "wingqw", "wing.xqw"}) {
    const CoordinateFile f = ReadCoordinateFile(dir.Write(name, dat));
    EXPECT_EQ(f.layout, CoordinateLayout::Refused) << name;
    EXPECT_EQ(f.outcome.message, kRefusedExtensionMessage);
    EXPECT_EQ(f.points.Count, 0);
  }
}

// ---- qw -----------------------------------------------------------------------------------

std::vector<std::string> QwSave(const std::string& title, const std::string& count, const std::string& shift,
                                const std::vector<std::string>& points) {
  // Builds the header in the order the reader expects: marker, title, set count and decimal shift,
  // each value on the line after its // label. The point lines follow unchanged.
  std::vector<std::string> l = {"qw_format", "//TITLE", title, "//NUMBER OF COORDINATE SETS", count,
                                "//NUMBER OF DECIMAL PLACE SHIFTS", shift};
  l.insert(l.end(), points.begin(), points.end());
  return l;
}

TEST(QwReading, TheSaveLayoutScalesByItsShift) {
  ImportFolder dir;
  // A chord-2 save: the field 2000000 is 2.0.
  const CoordinateFile chord2 = ReadCoordinateFile(dir.Write(
      "chord2.qw", QwSave("NACA 0012 x2", " 3 ", " 6 ",
                          {"2000000    0000000", "0000000    0120000", "2000000    -0017500"})));
  // The leading zeros in 0120000 and the signed -0017500 still scale by 10^6, giving 0.12 and
  // -0.0175.
  ASSERT_TRUE(chord2.outcome.ok()) << chord2.outcome.message;
  EXPECT_EQ(chord2.title, "NACA 0012 x2");
  EXPECT_EQ(Points(chord2.points),
            (std::vector<std::pair<float, float>>{{2.0f, 0.0f}, {0.0f, 0.12f}, {2.0f, -0.0175f}}));

  // With shift 3, each field is divided by 1000, so 500 is 0.5 and 25 is 0.025. The count 3 bounds
  // the reading, so the fourth line, which is no point, causes no error.
  const CoordinateFile shift3 = ReadCoordinateFile(
      dir.Write("shift3.qw", QwSave("S", "3", " 3 ", {"1000    0", "500    25", "0    0", "extra line"})));
  ASSERT_TRUE(shift3.outcome.ok()) << shift3.outcome.message;
  EXPECT_EQ(Points(shift3.points),
            (std::vector<std::pair<float, float>>{{1.0f, 0.0f}, {0.5f, 0.025f}, {0.0f, 0.0f}}));
}

// A //LIST OF X AND Y COORDINATES line sits between the shift and the points. That layout must be
// refused with no points and a message naming a stored-airfoil file, even with a .qw extension.
TEST(QwReading, TheStoreLayoutIsNotTheImportersAndSaysSo) {
  ImportFolder dir;
  auto lines = QwSave("NACA 2412", " 2 ", " 6 ", {"//LIST OF X AND Y COORDINATES", "1000000    0000000", "0000000    0000000"});
  const CoordinateFile f = ReadCoordinateFile(dir.Write("MyAirfoil0.qw", lines));
  EXPECT_FALSE(f.outcome.ok());
  EXPECT_EQ(f.points.Count, 0);
  EXPECT_NE(f.outcome.message.find("stored-airfoil file"), std::string::npos) << f.outcome.message;
}

// A count of 0 or below has no point, and 1011 is over the limit. Both 2.5 and a word fail as
// counts, and a shift of -400 is refused. A count of 3 with one complete line and then a lone
// field breaks off after 1 point, and a file ending at the count label has no count.
TEST(QwReading, BadCountsShiftsAndShortFilesAreReported) {
  ImportFolder dir;
  struct Case {
    std::vector<std::string> lines;
    std::string reason;
  } cases[] = {
      {QwSave("T", " 0 ", " 6 ", {}), "holds no point"},
      {QwSave("T", " -3 ", " 6 ", {}), "holds no point"},
      {QwSave("T", " 1011 ", " 6 ", {"0 0"}), "more than 1010 points"},
      {QwSave("T", " 2.5 ", " 6 ", {"0 0"}), "not a whole number"},
      {QwSave("T", "seventy", " 6 ", {"0 0"}), "should hold the point count"},
      {QwSave("T", " 3 ", " -400 ", {"0 0", "1 1", "2 2"}), "decimal shift"},
      {QwSave("T", " 3 ", " 6 ", {"1000000    0000000", "0500000"}), "breaks off after 1 of its 3 points"},
      {{"qw_format", "//TITLE", "T", "//NUMBER OF COORDINATE SETS"}, "ends before its point count"},
  };
  int k = 0;
  for (const auto& c : cases) {
    const std::string name = "bad" + std::to_string(k++) + ".qw";
    const CoordinateFile f = ReadCoordinateFile(dir.Write(name, c.lines));
    EXPECT_FALSE(f.outcome.ok()) << name;
    EXPECT_NE(f.outcome.message.find(c.reason), std::string::npos) << name << ": " << f.outcome.message;
  }
}

// ---- DXF ----------------------------------------------------------------------------------

std::vector<std::string> Group(int code, const std::string& value) {
  // A DXF group is two lines: the code, written here with two leading spaces, then its value.
  return {"  " + std::to_string(code), value};
}

// A drawing as the airfoil save writes one: header extents, one polyline of 3-D vertices
// without a point of its own, then a line.
std::vector<std::string> RibDxf(int vertices, bool withEof = true) {
  // The header's $EXTMIN and $EXTMAX and the VPORT table carry 10/20 values that are not airfoil
  // points, so only the polyline's vertices may be taken. Vertex i lies at x = 1 - i / 40, y =
  // 0.001 i, so vertex 0 is (1, 0) and vertex 39 is (0.025, 0.039).
  std::vector<std::string> l;
  auto add = [&](int code, const std::string& v) { for (auto& s : Group(code, v)) l.push_back(s); };
  add(0, "SECTION"); add(2, "HEADER");
  add(9, "$EXTMIN"); add(10, "-5.0"); add(20, "-6.0"); add(30, "0.0");
  add(9, "$EXTMAX"); add(10, "15.0"); add(20, "16.0"); add(30, "0.0");
  add(0, "ENDSEC");
  add(0, "SECTION"); add(2, "TABLES");
  add(0, "TABLE"); add(2, "VPORT"); add(0, "VPORT"); add(2, "*ACTIVE"); add(10, "0.0"); add(20, "0.0");
  add(11, "1.0"); add(21, "1.0"); add(0, "ENDTAB");
  add(0, "ENDSEC");
  add(0, "SECTION"); add(2, "ENTITIES");
  // The POLYLINE head gives no 10/20 pair of its own, so every point must come from a VERTEX.
  add(0, "POLYLINE"); add(8, "0"); add(66, "1");
  for (int i = 0; i < vertices; ++i) {
    add(0, "VERTEX"); add(8, "0");
    add(10, std::to_string(1.0 - i / 40.0)); add(20, std::to_string(0.001 * i)); add(30, "0.0");
  }
  add(0, "SEQEND");
  add(0, "LINE"); add(8, "0"); add(10, "3.5"); add(20, "4.5"); add(30, "0.0");
  add(11, "7.0"); add(21, "8.0"); add(31, "0.0");
  add(0, "ENDSEC");
  if (withEof) add(0, "EOF");
  return l;
}

// Point i must be vertex i - 1, in order. The title is Imported_ followed by the file name, and
// the note counts the LINE after SEQEND as the one entity passed over.
TEST(DxfReading, APolylineOf40VerticesGives40PointsAndTheLineIsPassedOver) {
  ImportFolder dir;
  const CoordinateFile f = ReadCoordinateFile(dir.Write("rib.dxf", RibDxf(40)));
  ASSERT_TRUE(f.outcome.ok()) << f.outcome.message;
  EXPECT_EQ(f.layout, CoordinateLayout::Dxf);
  EXPECT_EQ(f.title, "Imported_rib.dxf");
  ASSERT_EQ(f.points.Count, 40);
  for (int i = 1; i <= 40; ++i) {
    EXPECT_FLOAT_EQ(f.points.X[i], static_cast<float>(1.0 - (i - 1) / 40.0));
    EXPECT_FLOAT_EQ(f.points.Y[i], static_cast<float>(0.001 * (i - 1)));
  }
  ASSERT_EQ(f.notes.size(), 1u);
  EXPECT_EQ(f.notes[0], "Taken as the airfoil: the POLYLINE of 40 points; 1 other entity passed over.");
}

// Without SECTION markers, the $EXTMIN pair (-5, -6) must still not become a point. The two POINT
// entities are joined into one carrier of two points, and the CIRCLE's centre (10, 0.5) is left
// out.
TEST(DxfReading, WithoutSectionsEveryEntityCountsButHeaderPointsAreSkipped) {
  ImportFolder dir;
  std::vector<std::string> l;
  for (auto g : {Group(9, "$EXTMIN"), Group(10, "-5"), Group(20, "-6"), Group(0, "POINT"), Group(10, "0.25"),
                 Group(20, "0.06"), Group(0, "POINT"), Group(10, "0.5"), Group(20, "0.07"), Group(0, "CIRCLE"),
                 Group(10, "10"), Group(20, "0.5"), Group(40, "1"), Group(0, "EOF")})
    l.insert(l.end(), g.begin(), g.end());
  const CoordinateFile f = ReadCoordinateFile(dir.Write("bare.DXF", l));
  ASSERT_TRUE(f.outcome.ok()) << f.outcome.message;
  // The run of points is one carrier; the circle's centre is no airfoil point.
  EXPECT_EQ(Points(f.points), (std::vector<std::pair<float, float>>{{0.25f, 0.06f}, {0.5f, 0.07f}}));
  ASSERT_EQ(f.notes.size(), 1u);
  EXPECT_NE(f.notes[0].find("2 POINT entities"), std::string::npos) << f.notes[0];
}

// A drawing without EOF still gives its 40 points; the first note names the polyline and the
// second the missing EOF. A file of only EOF has no point, and 1011 vertices exceed the limit. A
// group code line holding a word fails with its line number, 3.
TEST(DxfReading, AFileWithoutEofKeepsItsPointsAndOneWithoutPointsIsReported) {
  ImportFolder dir;
  const CoordinateFile cut = ReadCoordinateFile(dir.Write("cut.dxf", RibDxf(40, false)));
  ASSERT_TRUE(cut.outcome.ok()) << cut.outcome.message;
  EXPECT_EQ(cut.points.Count, 40);
  ASSERT_EQ(cut.notes.size(), 2u);
  EXPECT_EQ(cut.notes[1], "The file ends without its EOF line; the points up to its end were read.");
  const CoordinateFile none = ReadCoordinateFile(dir.Write("none.dxf", {"  0", "EOF"}));
  EXPECT_FALSE(none.outcome.ok());
  EXPECT_NE(none.outcome.message.find("holds no point"), std::string::npos);
  const CoordinateFile many = ReadCoordinateFile(dir.Write("many.dxf", RibDxf(1011)));
  EXPECT_FALSE(many.outcome.ok());
  EXPECT_NE(many.outcome.message.find("more than 1010"), std::string::npos);
  const CoordinateFile broken = ReadCoordinateFile(dir.Write("broken.dxf", {"  0", "SECTION", "two", "ENTITIES"}));
  EXPECT_FALSE(broken.outcome.ok());
  EXPECT_NE(broken.outcome.message.find("line 3 should hold a group code"), std::string::npos) << broken.outcome.message;
}

// A rib drawn with a frame: whichever comes first and however the frame is drawn (a closed
// polyline or four lines), the airfoil is taken; lines drawn end to end are one carrier.
TEST(DxfReading, OfSeveralEntitiesTheAirfoilIsTaken) {
  ImportFolder dir;
  auto add = [](std::vector<std::string>& l, int code, const std::string& v) {
    for (auto& s : Group(code, v)) l.push_back(s);
  };
  // The rib runs from (100, 1) round the nose (0, 0) to (100, -1), a chord of 100. The frame spans
  // -10 to 110 in x and -20 to 20 in y, enclosing it.
  const std::vector<std::pair<double, double>> rib = {{100, 1}, {50, 8}, {0, 0}, {50, -4}, {100, -1}};
  // Writes an LWPOLYLINE with group 90 holding the vertex count and group 70 set to 1 when closed,
  // then one 10/20 pair per vertex.
  auto lw = [&](std::vector<std::string>& l, const std::vector<std::pair<double, double>>& pts, bool closed) {
    add(l, 0, "LWPOLYLINE"); add(l, 8, "0"); add(l, 90, std::to_string(pts.size())); add(l, 70, closed ? "1" : "0");
    for (auto [x, y] : pts) { add(l, 10, std::to_string(x)); add(l, 20, std::to_string(y)); }
  };
  auto line = [&](std::vector<std::string>& l, double x0, double y0, double x1, double y1) {
    add(l, 0, "LINE"); add(l, 8, "0");
    add(l, 10, std::to_string(x0)); add(l, 20, std::to_string(y0)); add(l, 11, std::to_string(x1)); add(l, 21, std::to_string(y1));
  };
  const std::vector<std::pair<double, double>> frame = {{-10, -20}, {110, -20}, {110, 20}, {-10, 20}};
  // A frame of four corners, closed, before the rib.
  std::vector<std::string> a;
  add(a, 0, "SECTION"); add(a, 2, "ENTITIES");
  lw(a, frame, true);
  lw(a, rib, false);
  add(a, 0, "ENDSEC"); add(a, 0, "EOF");
  // The rib as four lines end to end, and the frame as four lines of its own.
  std::vector<std::string> b;
  // Case b has four LINE entities from rib[k] to rib[k + 1], each starting where the last ended.
  // Then come four frame edges, the last wrapping from corner 3 back to corner 0 through (k + 1) %
  // 4.
  for (std::size_t k = 0; k + 1 < rib.size(); ++k) line(b, rib[k].first, rib[k].second, rib[k + 1].first, rib[k + 1].second);
  for (std::size_t k = 0; k < frame.size(); ++k)
    line(b, frame[k].first, frame[k].second, frame[(k + 1) % 4].first, frame[(k + 1) % 4].second);
  add(b, 0, "EOF");
  // A rib of four points beside a frame of four corners that is longer in x: the frame is no
  // airfoil, though it ties in points and is longer.
  std::vector<std::string> c;
  lw(c, {{100, 1}, {40, 8}, {0, 0}, {60, -4}}, false);
  lw(c, frame, true);
  add(c, 0, "EOF");
  const CoordinateFile four = ReadCoordinateFile(dir.Write("four.dxf", c));
  ASSERT_TRUE(four.outcome.ok()) << four.outcome.message;
  // The rib has 4 points and spans 100 in x, while the closed frame has 4 points and spans 120.
  // The rib's points must still come out, in file order.
  EXPECT_EQ(Points(four.points), (std::vector<std::pair<float, float>>{{100, 1}, {40, 8}, {0, 0}, {60, -4}}));

  const std::vector<std::pair<float, float>> want = {{100, 1}, {50, 8}, {0, 0}, {50, -4}, {100, -1}};
  // In both a and b the same five rib points must be taken, and the note names the entity kind,
  // the point count and how many other entities were passed over.
  for (const auto& [name, lines, note] :
       {std::tuple{"framed.dxf", a, "Taken as the airfoil: the LWPOLYLINE of 5 points; 1 other entity passed over."},
        std::tuple{"lines.dxf", b, "Taken as the airfoil: 4 LINE entities joined end to end (5 points); 4 other entities passed over."}}) {
    const CoordinateFile f = ReadCoordinateFile(dir.Write(name, lines));
    ASSERT_TRUE(f.outcome.ok()) << name << ": " << f.outcome.message;
    EXPECT_EQ(Points(f.points), want) << name;
    ASSERT_EQ(f.notes.size(), 1u) << name;
    EXPECT_EQ(f.notes[0], note);
  }
}

// ---- duplicates ---------------------------------------------------------------------------

struct Pts {
  // These arrays are indexed from 1 like the importer's and sized with kMaxRawPoints. n counts the
  // points the constructor set, and v() lists points 1 to n for comparison.
  Array<float> x{0, kMaxRawPoints}, y{0, kMaxRawPoints};
  int n = 0;
  // Fills slots 1 to n in list order; slot 0 is not written.
  Pts(std::initializer_list<std::pair<float, float>> p) {
    for (auto [a, b] : p) {
      ++n;
      x[n] = a;
      y[n] = b;
    }
  }
  std::vector<std::pair<float, float>> v() const {
    std::vector<std::pair<float, float>> out;
    for (int i = 1; i <= n; ++i) out.emplace_back(x[i], y[i]);
    return out;
  }
};

// The first and last points are both (1, 0), a closed contour's trailing edge. They must not count
// as a repeat, so nothing is removed and the arrays are unchanged.
TEST(RemoveDuplicatePoints, KeepsAClosedContoursTrailingEdgeTwice) {
  Pts p{{1, 0}, {0.5f, 0.05f}, {0, 0}, {0.5f, -0.04f}, {1, 0}};
  const auto before = p.v();
  EXPECT_EQ(RemoveDuplicatePoints(p.n, p.x, p.y), 0);
  EXPECT_EQ(p.v(), before);
}

// (0.5, 0.02) appears at 3, 8 and 12. The copies at 8 and 12 go, so 13 points become 11: old 9 to
// 11 move to 8 to 10, and old 13 moves to 11. The (1, 0) pair at both ends stays.
TEST(RemoveDuplicatePoints, KeepsTheFirstOfEqualPointsInPlace) {
  Pts p{{1, 0}, {0.8f, 0.03f}, {0.5f, 0.02f}, {0.3f, 0.05f}, {0.1f, 0.04f}, {0, 0}, {0.1f, -0.02f},
        {0.5f, 0.02f}, {0.3f, -0.03f}, {0.6f, -0.02f}, {0.8f, -0.01f}, {0.5f, 0.02f}, {1, 0}};
  EXPECT_EQ(RemoveDuplicatePoints(p.n, p.x, p.y), 2);
  EXPECT_EQ(p.n, 11);
  EXPECT_EQ(p.x[3], 0.5f);
  EXPECT_EQ(p.y[3], 0.02f);
  EXPECT_EQ(p.x[8], 0.3f);   // the points after each removal moved down in order
  EXPECT_EQ(p.x[10], 0.8f);
  EXPECT_EQ(p.x[11], 1.0f);
}

// Only exact equality of both coordinates counts. Points sharing x = 0.5 with opposite y stay, and
// 0.2500001f lies about three float steps above 0.25f, so both stay. An empty set returns 0.
TEST(RemoveDuplicatePoints, NearPointsAndEqualXAreNotRepeats) {
  Pts p{{1, 0}, {0.5f, 0.02f}, {0.5f, -0.02f}, {0.2500001f, 0.01f}, {0.25f, 0.01f}, {0, 0}};
  EXPECT_EQ(RemoveDuplicatePoints(p.n, p.x, p.y), 0);
  EXPECT_EQ(p.n, 6);
  Pts none{};
  EXPECT_EQ(RemoveDuplicatePoints(none.n, none.x, none.y), 0);
}

}  // namespace
