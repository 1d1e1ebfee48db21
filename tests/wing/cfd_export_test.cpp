// The CMARC deck and the PLOT3D grid from hand-built sections. The grid is read back by a
// short reader of the ASCII multiple-grid layout written here from the format alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "wing/cfd_export.h"
#include "wing_sections.h"

using namespace qw;
using namespace qw::wing;

namespace {

int CountPrefix(const std::vector<std::string>& l, const std::string& p) {
  return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const std::string& s) { return s.rfind(p, 0) == 0; }));
}
int CountEqual(const std::vector<std::string>& l, const std::string& p) {
  return static_cast<int>(std::count(l.begin(), l.end(), p));
}
bool IsPointLine(const std::string& s) { return s.rfind("    ", 0) == 0 && s.size() > 4 && s[4] != ' '; }
std::vector<std::string> Tokens(const std::string& s) {
  std::stringstream in(s);
  std::vector<std::string> t;
  for (std::string w; in >> w;) t.push_back(w);
  return t;
}

CmarcInputs Inputs(double sections = 10) {
  CmarcInputs in;
  in.name = "My First Wing";
  in.aoa = 0;
  in.meanChord = 4.58;
  in.area = 176.55;
  in.span = 36.6;
  in.reynolds = 7042572;
  in.sectionsPerPanel = sections;
  return in;
}

// A PLOT3D multiple-grid ASCII file: grid count, I J K of each grid, then per grid all x, all
// y, all z. Whitespace-separated numbers only.
struct Grid {
  int I, J, K;
  std::vector<double> x, y, z;
  double X(int i, int j) const { return x[(j - 1) * I + (i - 1)]; }
  double Y(int i, int j) const { return y[(j - 1) * I + (i - 1)]; }
  double Z(int i, int j) const { return z[(j - 1) * I + (i - 1)]; }
};
std::vector<Grid> ReadPlot3d(const std::vector<std::string>& lines, bool& exact) {
  std::stringstream in;
  for (const auto& l : lines) in << l << "\n";
  int n = 0;
  in >> n;
  std::vector<Grid> g(n);
  for (Grid& k : g) in >> k.I >> k.J >> k.K;
  for (Grid& k : g)
    for (auto* c : {&k.x, &k.y, &k.z}) {
      c->resize(static_cast<std::size_t>(k.I) * k.J * k.K);
      for (double& v : *c) in >> v;
    }
  std::string rest;
  exact = !in.fail() && !(in >> rest);
  return g;
}

}  // namespace

TEST(CmarcDeck, DefaultLayoutSectionsAndValues) {
  WingState w;
  qwtest::FillWing(w, {{0, 5.33f}, {8.33f, 4.6f}, {18, 3.75f}}, 71);
  w.WingSectionX(1, 71) = 1.25f;  // the first point written of row 1
  w.WingSectionY(1, 71) = 0.1f;
  w.WingSectionZ(1, 71) = 8.3f;
  std::vector<std::string> l;
  ASSERT_TRUE(CmarcLines(w, Inputs(), l).ok());
  EXPECT_EQ(l[0], "My First Wing");
  EXPECT_EQ(l[7], " &BINP8 ALDEG=0 YAWDEG=0.00 PHIDOT=0.0 THEDOT=0.0 PSIDOT=0.0 &END");
  EXPECT_EQ(l[10], " &BINP9 CBAR=54.96 SREF=25423.2 SSPAN=219.6 RMPX=0.00 RMPY=0.00 RMPZ=0.00 &END");
  EXPECT_NE(l[17].find(" RN=7042572 KVISC"), std::string::npos);
  EXPECT_EQ(l[19], " ");
  EXPECT_EQ(l[26], "My First Wing %%1");
  EXPECT_EQ(l[28], "  TNODS=0, TNPS=0, TINTS=0, &END");
  EXPECT_EQ(l.back(), "  &SLIN1 NSTLIN=0 &END");
  EXPECT_EQ(l[l.size() - 3], "  &BLPARAM RN=7042572 VISC=0.02304 NSLBL=0 &END");
  // 21 sections of 71 points: 20 before the tip, 19 separators between them, the tip header.
  EXPECT_EQ(std::count_if(l.begin(), l.end(), IsPointLine), 21 * 71);
  EXPECT_EQ(CountEqual(l, " TNODS=0, TNPS=0, TINTS=0, &END"), 19);
  EXPECT_EQ(CountEqual(l, " &BPNODE TNODE=3, TNPC=0, TINTC=0, &END"), 20);
  EXPECT_EQ(CountEqual(l, "  TNODS=5, TNPS=0, TINTS=0, &END"), 1);
  // The tip header directly after the last interpolated section; no section without points.
  const auto tip = std::find(l.begin(), l.end(), "  TNODS=5, TNPS=0, TINTS=0, &END");
  EXPECT_TRUE(IsPointLine(*(tip - 3)));
  for (auto it = l.begin() + 29; it != tip; ++it)
    if (*it == " TNODS=0, TNPS=0, TINTS=0, &END") EXPECT_TRUE(IsPointLine(*(it + 1)));
  // Row 1 is section 11: after 10 sections of 71 points and their 10 separators.
  EXPECT_EQ(l[29 + 10 * 71 + 10 * 3], "    -15.0000    99.6000    1.2000");
  // Section 2 lies at 0.833 ft: every point's y_f is 12 x 0.833.
  for (int p = 1; p < 71; ++p) EXPECT_EQ(Tokens(l[29 + 71 + 3 + p])[1], "9.9960");  // but the moved point

  CmarcInputs in = Inputs(1);
  in.aoa = -2.5;
  ASSERT_TRUE(CmarcLines(w, in, l).ok());
  EXPECT_NE(l[7].find("ALDEG=-2.5 YAWDEG"), std::string::npos);
  EXPECT_EQ(CountEqual(l, " TNODS=0, TNPS=0, TINTS=0, &END"), 1);  // one section per row, the tip under its header
  EXPECT_EQ(std::count_if(l.begin(), l.end(), IsPointLine), 3 * 71);
}

TEST(CmarcDeck, RefusalsChangeNothing) {
  WingState w;
  qwtest::FillWing(w, {{0, 5}, {8, 4}, {8, 3}}, 11);
  std::vector<std::string> l = {"kept"};
  EXPECT_EQ(CmarcLines(w, Inputs(0), l).message, kSliceCountMessage);
  EXPECT_EQ(CmarcLines(w, Inputs(-1), l).message, kSliceCountMessage);
  EXPECT_EQ(CmarcLines(w, Inputs(2.5), l).message, kSliceCountMessage);
  EXPECT_EQ(CmarcLines(w, Inputs(2), l).errorNumber, 11);  // two stations at 8 ft
  EXPECT_EQ(l, std::vector<std::string>{"kept"});
  EXPECT_TRUE(CmarcLines(w, Inputs(1), l).ok());  // no interpolation: nothing to divide
}

TEST(Plot3dGrid, NetworksReadBackAndShareTheirEdges) {
  WingState w;
  qwtest::FillWing(w, {{0, 5.33f}, {8.33f, 4.6f, 0.3f}, {18, 3.75f, 0.6f}}, 71);
  std::vector<std::string> l;
  ASSERT_TRUE(Plot3dLines(w, 0.0, l).ok());
  EXPECT_EQ(l[0], " 3 ");
  // Print zones of 14 columns: the numbers start in columns 1, 15 and 29.
  const std::string gap(10, ' ');
  EXPECT_EQ(l[1], " 36 " + gap + " 3 " + gap + " " + " 1 ");
  EXPECT_EQ(l[2], l[1]);
  EXPECT_EQ(l[3], " 36 " + gap + " 2 " + gap + " " + " 1 ");
  // Each coordinate of a surface: 108 values in 27 lines; of a tip row 36 values in 9.
  EXPECT_EQ(l.size(), 4u + 2 * 3 * 27 + 3 * 2 * 9);
  for (std::size_t k = 4; k < l.size(); ++k) EXPECT_EQ(Tokens(l[k]).size(), 4u) << k;
  EXPECT_EQ(Tokens(l[4])[0], "-1.59900000000e+001");  // the root leading edge, 1.3325 ft ahead
  bool exact = false;
  const std::vector<Grid> g = ReadPlot3d(l, exact);
  ASSERT_TRUE(exact);
  ASSERT_EQ(g.size(), 3u);
  const Grid &up = g[0], &lo = g[1], &tip = g[2];
  for (int j = 1; j <= 3; ++j) {
    // The leading-edge line is shared; the trailing edges are the contour's ends.
    EXPECT_EQ(up.X(1, j), lo.X(1, j));
    EXPECT_EQ(up.Z(1, j), lo.Z(1, j));
    EXPECT_NEAR(up.X(1, j), -12.0 * w.WingSectionX(j - 1, 36), 5e-6 * 60);
    EXPECT_NEAR(up.Z(36, j), 12.0 * w.WingSectionY(j - 1, 1), 1e-6 * 10);
    EXPECT_NEAR(lo.Z(36, j), 12.0 * w.WingSectionY(j - 1, 71), 1e-6 * 10);
    EXPECT_NEAR(up.Y(10, j), -12.0 * w.WingStations(j - 1, wcol::Buttline), 1e-4);
  }
  EXPECT_EQ(up.Y(5, 1), 0.0);  // the root at buttline 0
  for (int i = 1; i <= 36; ++i) {
    EXPECT_EQ(tip.X(i, 1), up.X(i, 3));
    EXPECT_EQ(tip.Z(i, 2), lo.Z(i, 3));
  }
}

TEST(Plot3dGrid, ThickTrailingEdgeAndRaggedLines) {
  WingState w;
  qwtest::FillWing(w, {{0, 5}, {8, 4}, {18, 3}}, 75);
  std::vector<std::string> l;
  ASSERT_TRUE(Plot3dLines(w, 0.25, l).ok());
  EXPECT_EQ(l[0], " 4 ");
  EXPECT_EQ(l[4], " 2 " + std::string(11, ' ') + " 3 " + std::string(11, ' ') + " 1 ");
  // h = 38: a surface coordinate is 114 values, 28 lines of four and one of two.
  EXPECT_EQ(Tokens(l[5 + 28]).size(), 2u);
  EXPECT_EQ(Tokens(l[5 + 29]).size(), 4u);
  bool exact = false;
  const std::vector<Grid> g = ReadPlot3d(l, exact);
  ASSERT_TRUE(exact);
  ASSERT_EQ(g.size(), 4u);
  // The base joins the two trailing edges of each row.
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(g[3].Z(1, j), g[0].Z(38, j));
    EXPECT_EQ(g[3].Z(2, j), g[1].Z(38, j));
  }
  // Six rows: base coordinates of 12 values in three lines; five rows: two lines and one of two.
  for (int rows : {6, 5}) {
    std::vector<qwtest::WingRow> r;
    for (int k = 0; k < rows; ++k) r.push_back({3.0f * k, 5});
    qwtest::FillWing(w, r, 19);
    ASSERT_TRUE(Plot3dLines(w, 0.1, l).ok());
    EXPECT_EQ(Tokens(l.back()).size(), rows == 6 ? 4u : 2u);
    ASSERT_TRUE(ReadPlot3d(l, exact).size() == 4 && exact);
  }
  w.WingSectionX(0, 0) = 20;  // an even point count has no single leading-edge point
  EXPECT_EQ(Plot3dLines(w, 0, l).message, kPlot3dPointsMessage);
}
