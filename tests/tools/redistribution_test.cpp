/*
 * Tests that an X_List of chord stations is read and checked, then used to resample a master
 * airfoil's contour by linear interpolation, plotted and written to a spreadsheet. The fixture
 * builds a NACA 2412 in a workspace and picks it as master through ChooseMaster. Redistribute then
 * resamples it, and helpers turn failed outcomes into test failures that carry the outcome's
 * message. Results are compared with an independent interpolation over the master's two parts,
 * which the tests cut at point 36 of 71, where x turns. Store masters, unusable masters and list
 * refusals check the error paths.
 */
#include "tools/redistribution.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "airfoils/naca/naca_generators.h"
#include "airfoils/store/store_files.h"
#include "app/workspace.h"
#include "common/numtext.h"
#include "doubles/recording_canvas.h"
#include "settings/settings_file.h"

#include "../airfoils/naca/naca_test_params.h"
#include "support/temp_folder.h"
#include "support/xlsx_readback.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

using Kind = draw::RecordingCanvas::Kind;

class Redistribution_ : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = folder.path();
    ws.AirfoilParams()(ap::PointDistribution) = SettingValue(0);
  }
  void TearDown() override {
    // Each test writes sample lists or store files into the temporary folder; removing it keeps
    // tests from reading one another's files.
    fs::remove_all(dir);
  }
  std::string File(const std::string& name, const std::string& text) {
    const std::string p = (dir / name).string();
    // Binary mode writes the text byte for byte, so "\r\n" endings reach the parser as given.
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  XList Parse(const std::string& text) {
    XList l;
    // The name passed here is the one that appears in refusal messages, as ListRefusals checks.
    const Outcome o = ParseXList(text, "list.x_list", l);
    EXPECT_TRUE(o.ok()) << o.message;
    return l;
  }
  void MakeNaca2412() {
    naca::Naca4Options o;
    // Asks for 71 contour points, the count that Current() later sees as m.Count.
    o.Construction = naca::test::Params("71", 0, false, false);
    o.CamberHeight = 2;
    o.CamberLocation = 40;
    o.Thickness = 12;
    ASSERT_TRUE(naca::GenerateNACA4Airfoil(naca::TargetOf(ws), o).ok());
  }
  MasterAirfoil Current() {
    MasterAirfoil m;
    // The name given here becomes the master's name for the current-airfoil choice; PlotAndSheet
    // finds it in the sheet's first cell.
    EXPECT_TRUE(ChooseMaster(kCurrentAirfoilChoice, ws.airfoil, ws.stored, "NACA 2412", m).ok());
    return m;
  }
  Redistribution Run(const MasterAirfoil& m, const std::vector<float>& v) {
    Redistribution r;
    const Outcome o = Redistribute(m, v, r);
    EXPECT_TRUE(o.ok()) << o.message;
    return r;
  }
  test::TempFolder folder{"redistribution"};
  fs::path dir;
  Workspace ws;
};

// The height of a part of the contour at x by straight lines between its points (the part's
// points sorted by x): an independent reading of "linear interpolation of the master".
double Interpolate(std::vector<std::pair<double, double>> pts, double x) {
  // Sorting by x lets one upward scan serve both parts, since the upper part runs from the
  // trailing edge down to x = 0.
  std::sort(pts.begin(), pts.end());
  for (size_t i = 1; i < pts.size(); ++i)
    if (x <= pts[i].first) {
      const auto [x0, y0] = pts[i - 1];
      const auto [x1, y1] = pts[i];
      return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    }
  // An x past the last point takes the last height rather than extrapolating.
  return pts.back().second;
}

// The sample must read back to 0.0, 0.1 … 1.0 whichever decimal separator is in force, both when
// writing and when reading.
TEST_F(Redistribution_, ProgramsOwnSampleListReadsBackInEveryLocale) {
  for (char sep : {'.', ','}) {
    const num::NumberFormatScope format(num::NumberFormat{sep});
    ASSERT_TRUE(WriteSampleXList(dir.string()).ok());
    XList l;
    ASSERT_TRUE(ReadXList((dir / kSampleXListName).string(), l).ok());
    EXPECT_EQ(l.Title, "TITLE: This file contains a sample customized chord location set.");
    ASSERT_EQ(l.Values.size(), 11u) << sep;
    for (int k = 0; k <= 10; ++k) EXPECT_FLOAT_EQ(l.Values[k], 0.1f * k);
  }
}

TEST_F(Redistribution_, Naca2412OntoTheSampleStationsInterpolatesTheContour) {
  MakeNaca2412();
  XList l;
  ASSERT_TRUE(WriteSampleXList(dir.string()).ok());
  ASSERT_TRUE(ReadXList((dir / kSampleXListName).string(), l).ok());
  const MasterAirfoil m = Current();
  ASSERT_EQ(m.Count, 71);
  const Redistribution r = Run(m, l.Values);
  // Eleven values give 21 stations: each value once on each part, with the shared x = 0 counted
  // once, so 2 * 11 - 1.
  ASSERT_EQ(r.Count, 21);
  // Station 11 is the leading edge, where the upper run ends and the lower run begins.
  EXPECT_EQ(r.Split, 11);
  std::vector<std::pair<double, double>> upper, lower;
  for (int i = 1; i <= 36; ++i) upper.emplace_back(m.X[i], m.Y[i]);
  // Point 36 is put in both lists, so either part can interpolate at x = 0.
  for (int i = 36; i <= 71; ++i) lower.emplace_back(m.X[i], m.Y[i]);
  for (int k = 1; k <= 21; ++k) {
    // Station 1 is x = 1.0 on the upper part, station 11 is x = 0, and station 21 is x = 1.0 again
    // on the lower part.
    const double x = k <= 11 ? (11 - k) / 10.0 : (k - 11) / 10.0;
    EXPECT_NEAR(r.X[k], x, 1e-6) << k;
    EXPECT_NEAR(r.Y[k], Interpolate(k < 11 ? upper : lower, r.X[k]), 2e-6) << k;
  }
  // Upper above lower at every inner station; both surfaces meet the trailing edge's points.
  for (int k = 2; k <= 10; ++k) EXPECT_GT(r.Y[k], r.Y[22 - k]);
  EXPECT_NEAR(r.Y[1], m.Y[1], 1e-6);
  EXPECT_NEAR(r.Y[21], m.Y[71], 1e-6);
}

TEST_F(Redistribution_, ListFormat) {
  // Blank lines, a missing leading zero, commas and blanks inside a line, the end mark.
  XList l = Parse("my stations\r\n\r\n 0 \r\n.25, .5\t0.75\r\n1\r\n999\r\n17\r\n");
  EXPECT_EQ(l.Title, "my stations");
  EXPECT_EQ(l.Values, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  EXPECT_EQ(Parse("").Values.size(), 0u);          // an empty title, no values
  EXPECT_EQ(Parse("title\n999\n").Values.size(), 0u);
  EXPECT_EQ(Parse("title\n0\n0.5").Values.size(), 2u);  // 999 is optional
  // At most 1000 values; whatever follows is not read.
  std::string many = "title\n";
  // The values are 0, 2 … 1998, so the last value kept shows exactly where the 1000-value limit
  // cuts.
  for (int i = 0; i < 1000; ++i) many += std::to_string(2 * i) + "\n";
  many += "not read\n";
  l = Parse(many);
  ASSERT_EQ(l.Values.size(), 1000u);
  EXPECT_EQ(l.Values.back(), 1998.0f);
}

TEST_F(Redistribution_, ListRefusals) {
  XList l;
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"0.5\n1\n", kXListTitleMessage},
      {" 12 \n1\n", kXListTitleMessage},
      {"title\n0.5\nhalf\n", "The X_List file list.x_list cannot be used: \"half\" is not a number."},
      {"title\n1e60\n", "The X_List file list.x_list cannot be used: \"1e60\" is not a number."},
  };
  // Every refusal must leave the list as it was, which the preset title "kept" shows.
  for (const auto& c : cases) {
    l.Title = "kept";
    const Outcome o = ParseXList(c.text, "list.x_list", l);
    ASSERT_TRUE(o.failed()) << c.text;
    EXPECT_EQ(o.message, c.message);
    EXPECT_EQ(l.Title, "kept");
  }
  num::NumberFormatScope comma(num::NumberFormat{','});
  // Under a comma separator "0,5" reads as a number, so a first line holding only it counts as a
  // missing title.
  EXPECT_EQ(ParseXList("0,5\n", "x", l).message, kXListTitleMessage);
  EXPECT_EQ(ReadXList("", l).message, kXListNameMessage);
  const Outcome missing = ReadXList((dir / "none.x_list").string(), l);
  EXPECT_EQ(missing.errorNumber, 53);
  EXPECT_NE(missing.message.find("none.x_list was not found"), std::string::npos);
}

TEST_F(Redistribution_, StationsSpanTheChordWhateverTheUnit) {
  MakeNaca2412();
  const MasterAirfoil m = Current();
  const Redistribution a = Run(m, {0, 0.5f, 1});
  // Percent stations give the same result as fractions, and 0.2, 0.6, 1 also maps onto 0, 0.5, 1:
  // the list is stretched so that its span covers the chord.
  const Redistribution b = Run(m, {0, 50, 100});
  const Redistribution c = Run(m, {0.2f, 0.6f, 1.0f});
  ASSERT_EQ(a.Count, 5);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_FLOAT_EQ(a.X[k], b.X[k]);
    EXPECT_FLOAT_EQ(a.Y[k], b.Y[k]);
    EXPECT_NEAR(a.X[k], c.X[k], 1e-6);
    EXPECT_NEAR(a.Y[k], c.Y[k], 1e-6);
  }
  // A descending list places every station on the upper part.
  const Redistribution d = Run(m, {1, 0.5f, 0});
  // With a descending list the leading edge is the last of the five stations.
  EXPECT_EQ(d.Split, 5);
  EXPECT_FLOAT_EQ(d.X[4], 0.5f);
  EXPECT_GT(d.Y[4], 0.02f);  // on the upper surface of the cambered section
  EXPECT_EQ(d.Y[4], d.Y[2]);
  // A single value: one station, on the lower part.
  const Redistribution s = Run(m, {0.5f});
  ASSERT_EQ(s.Count, 1);
  EXPECT_EQ(s.Split, 0);
  EXPECT_FLOAT_EQ(s.X[1], 0.5f);
  EXPECT_LT(s.Y[1], 0.0f);
  // An empty list yields no stations and no failure.
  EXPECT_EQ(Run(m, {}).Count, 0);
}

TEST_F(Redistribution_, EveryPointOfALongListAndALargeMaster) {
  naca::Naca4Options o;
  o.Construction = naca::test::Params("1005", 0, false, false);
  o.CamberHeight = 2;
  o.CamberLocation = 40;
  o.Thickness = 12;
  ASSERT_TRUE(naca::GenerateNACA4Airfoil(naca::TargetOf(ws), o).ok());
  const MasterAirfoil m = Current();
  ASSERT_EQ(m.Count, 1005);
  std::vector<float> v;
  for (int i = 0; i < kMaxXListValues; ++i) v.push_back(static_cast<float>(i));
  const Redistribution r = Run(m, v);
  // A thousand values over a 1005-point master give 2 * 1000 - 1 stations, with the leading edge
  // at station 1000.
  ASSERT_EQ(r.Count, 1999);
  EXPECT_FLOAT_EQ(r.X[1], 1.0f);
  EXPECT_FLOAT_EQ(r.X[1000], 0.0f);
  EXPECT_FLOAT_EQ(r.X[1999], 1.0f);
  EXPECT_NEAR(r.Y[1999], m.Y[1005], 1e-6);
}

TEST_F(Redistribution_, MastersFromTheStoreAndUnusableMasters) {
  MakeNaca2412();
  ASSERT_TRUE(WriteDefaultStoreFiles(ws.airfoil, dir.string()).ok());
  // Loads store file 2 into slot 2 of the workspace store, which choice 2 then reads.
  ASSERT_TRUE(ReadStoreFile(StoreFilePath(dir.string(), 2), ws.stored, 2).ok());
  ws.stored.MyAirfoilNames(2) = "Stored one";
  MasterAirfoil m;
  ASSERT_TRUE(ChooseMaster(2, ws.airfoil, ws.stored, "NACA 2412", m).ok());
  EXPECT_EQ(m.Name, "Stored one");
  EXPECT_EQ(m.Count, kDefaultStorePoints);
  // The master's arrays count from 1 while the default table counts from 0, hence index 3 against
  // index 2.
  EXPECT_EQ(m.X[3], kDefaultStoreX[2]);
  // Two values give three stations: both ends on the upper part, then the trailing edge again on
  // the lower part.
  EXPECT_EQ(Run(m, {0, 1}).Count, 3);
  EXPECT_EQ(AirfoilChooserEntry(ws.stored, 2), "MyAirfoil_3: Stored one");
  EXPECT_EQ(AirfoilChooserEntry(ws.stored, 5), "Most  Recent  Active  Airfoil");

  // Choices -1 and 6 lie outside the accepted range, and a stored count of 5000 is refused too.
  EXPECT_TRUE(ChooseMaster(-1, ws.airfoil, ws.stored, "", m).failed());
  EXPECT_TRUE(ChooseMaster(6, ws.airfoil, ws.stored, "", m).failed());
  ws.stored.MyAirfoilCounts(1) = 5000;
  EXPECT_TRUE(ChooseMaster(1, ws.airfoil, ws.stored, "", m).failed());

  // A contour that does not turn at a leading edge cannot be cut there.
  MasterAirfoil line;
  line.Name = "line";
  line.Count = 3;
  line.X.Redim(0, 3);
  line.Y.Redim(0, 3);
  // Here x only decreases, so there is no point where the contour turns back.
  line.X[1] = 1, line.X[2] = 0.5f, line.X[3] = 0;
  Redistribution r;
  const Outcome o = Redistribute(line, {0, 1}, r);
  ASSERT_TRUE(o.failed());
  EXPECT_NE(o.message.find("line cannot be redistributed"), std::string::npos);
}

TEST_F(Redistribution_, PlotAndSheet) {
  MakeNaca2412();
  const MasterAirfoil m = Current();
  std::vector<float> v;
  for (int k = 0; k <= 10; ++k) v.push_back(0.1f * k);
  const Redistribution r = Run(m, v);

  draw::RecordingCanvas box;
  ASSERT_TRUE(DrawRedistribution(box, m, r));
  // The checked view bounds are left -0.05 and top 0.34.
  EXPECT_FLOAT_EQ(box.left, -0.05f);
  EXPECT_FLOAT_EQ(box.top, 0.34f);
  EXPECT_EQ(box.events, 1);
  int outline = 0;
  for (const auto& it : box.items) outline += it.kind == Kind::Line && it.color == draw::color::kBlack;
  // The 71-point outline gives 70 black segments, one between each pair of neighbouring points.
  EXPECT_EQ(outline, 70);
  const auto marks = box.Of(Kind::Circle);
  // There is one unfilled red circle of radius 0.005 for each of the 21 stations.
  ASSERT_EQ(marks.size(), 21u);
  EXPECT_DOUBLE_EQ(marks[0]->r, 0.005);
  EXPECT_EQ(marks[0]->color, draw::color::kRed);
  EXPECT_FALSE(marks[0]->filled);

  Workbook book;
  ExcelCoordinateSheet(book, m.Name, r);
  const std::string path = (dir / "coords.xlsx").string();
  ASSERT_TRUE(XlsxSpreadsheet::WriteXlsx(book, path).ok());
  const auto sheets = test::ReadXlsx(path);
  ASSERT_EQ(sheets.size(), 1u);
  const auto& sh = sheets[0];
  EXPECT_EQ(sh.name, "AIRFOIL");
  EXPECT_EQ(sh.Text(1, 1), "NACA 2412");
  EXPECT_EQ(sh.Text(2, 1), "INDEX");
  EXPECT_EQ(sh.Text(2, 2), "X_Coord");
  EXPECT_EQ(sh.Text(2, 3), "Y_Coord");
  // Two header rows plus 21 stations end column 1 at row 23.
  EXPECT_EQ(sh.LastRowOfColumn(1), 23);
  for (int k = 1; k <= 21; ++k) {
    EXPECT_EQ(sh.Number(k + 2, 1), k);
    EXPECT_FLOAT_EQ(sh.Number(k + 2, 2), r.X[k]);
    EXPECT_FLOAT_EQ(sh.Number(k + 2, 3), r.Y[k]);
    EXPECT_EQ(sh.Format(k + 2, 2), "#0.000000");
    EXPECT_EQ(sh.Format(k + 2, 3), "#0.000000");
  }
}

}  // namespace
