#include "tunnel/plots/tunnel_plots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/workspace.h"
#include "common/numtext.h"
#include "doubles/recording_canvas.h"
#include "plot_fixture.h"

namespace qw::plots {
namespace {

using draw::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

bool InWindow(const RecordingCanvas::Item& it, double l, double t, double r, double b) {
  return it.left == l && std::abs(it.top - t) < 1e-9 && it.right == r && it.bottom == b;
}

std::vector<const RecordingCanvas::Item*> Lines(const RecordingCanvas& c, Rgb color) {
  std::vector<const RecordingCanvas::Item*> out;
  for (const auto* it : c.Of(Kind::Line))
    if (it->color == color) out.push_back(it);
  return out;
}

// The window's options after a run: txtCOP holds the coefficients' centre of pressure.
TunnelPlotOptions RunOptions() {
  TunnelPlotOptions o;
  o.centerOfPressure = 27.5;
  return o;
}

std::vector<std::string> TickLabels(const RecordingCanvas& c) {
  std::vector<std::string> out;
  for (const auto* t : c.Texts())
    if (t->x1 == -0.08) out.push_back(t->text);
  return out;
}

TEST(PlotFarLevels, HalvesRoundToEven) {
  struct Case { double v; double far; } cp[] = {{-1.3, -1.5}, {-0.4, -0.5}, {-1.5, -2.5}, {-2.5, -2.5}};
  for (auto c : cp) EXPECT_DOUBLE_EQ(PressureFarLevel(c.v), c.far) << c.v;
  struct Case2 { double v; double far; } vv[] = {{1.6, 2.5}, {1.5, 2.5}, {2.5, 2.5}, {1.4, 1.5}};
  for (auto c : vv) EXPECT_DOUBLE_EQ(VelocityFarLevel(c.v), c.far) << c.v;
}

TEST(PlotInfoBox, LinesForTheRun) {
  struct Case { double aoa, re; bool comp; double mach, cl, cm, cd; std::array<std::string, 6> lines; };
  const Case cases[] = {
      {0, 999999, false, 0.5, 0, 0, 0.0081,
       {"AOA= +0.000", "ReN= 1000K", "M  = N/A", "CL = +0.000", "CM = 0.000", "CD = 0.0081"}},
      {-2.5, 1000000, true, 0.7, -0.25, 0.0125, 0.01234,
       {"AOA= -2.500", "ReN= 1.0x10^6", "M  = 0.700", "CL = -0.250", "CM = +0.013", "CD = 0.0123"}},
      {3, 3000000, false, 0.3, 0.4123, -0.0123, 0.00812,
       {"AOA= +3.000", "ReN= 3.0x10^6", "M  = N/A", "CL = +0.412", "CM = -0.012", "CD = 0.0081"}},
      {5, 250000, false, 0, 1, 0, 0.02, {"AOA= +5.000", "ReN= 250K", "M  = N/A", "CL = +1.000", "CM = 0.000", "CD = 0.0200"}},
  };
  for (const auto& c : cases) EXPECT_EQ(InfoBoxLines(c.aoa, c.re, c.comp, c.mach, c.cl, c.cm, c.cd), c.lines);
}

TEST(DrawCP, InvertedAxisWithFarLevelAndOnePointPerPanel) {
  Workspace ws;
  testing::FillSyntheticRun(ws, 41, -1.3f);
  RecordingCanvas pic;
  CpSummary sum;
  TunnelPlotOptions opt = RunOptions();
  opt.centerOfPressure = 27.5;
  ASSERT_FALSE(DrawCP(pic, testing::PlotData(ws), opt, &sum));
  EXPECT_EQ(sum.txtMINCP, "-1.300");
  EXPECT_FLOAT_EQ(ws.tunnel.panel.MinimumCp, -1.3f);

  // Data window (-0.1, L - 0.25)-(1.05, 1.2) with L = -1.5: suction at the top.
  auto grid = Lines(pic, color::kGridLight);
  ASSERT_FALSE(grid.empty());
  EXPECT_TRUE(InWindow(*grid[0], -0.1, -1.75, 1.05, 1.2));
  EXPECT_LT(grid[0]->top, grid[0]->bottom);
  EXPECT_EQ(TickLabels(pic), (std::vector<std::string>{"1.0", "0.5", "0.0", "-0.5", "-1.0", "-1.5"}));
  std::vector<double> major;
  for (auto* l : Lines(pic, color::kGridMajor)) major.push_back(l->y1);
  EXPECT_EQ(major, (std::vector<double>{1, 0, -1}));
  // Minor lines from 1 to -1.75 (after the 11 vertical ones).
  EXPECT_EQ(grid.size(), 11u + 12u);
  EXPECT_DOUBLE_EQ(grid.back()->y1, -1.75);
  // Vertical grid from 1.05 L to 1.
  EXPECT_DOUBLE_EQ(grid[0]->y1, 1.05 * -1.5);

  // The curve: one segment per panel (n - 1 plus the closing one), lower surface dotted.
  const int n = 40;
  auto curve = Lines(pic, color::kBlue);
  ASSERT_EQ(static_cast<int>(curve.size()), n);
  for (int i = 2; i <= n; ++i) {
    const auto* seg = curve[i - 2];
    EXPECT_FLOAT_EQ(seg->x1, ws.tunnel.panel.PanelMidXRaw(i));
    EXPECT_FLOAT_EQ(seg->y1, ws.tunnel.panel.PanelCp(i));
    EXPECT_EQ(seg->style, i > n / 2 ? LineStyle::Solid : LineStyle::Dot) << i;
  }
  EXPECT_FLOAT_EQ(curve.back()->x2, ws.tunnel.panel.PanelMidXRaw(n));
  EXPECT_EQ(curve.back()->style, LineStyle::Solid);

  // Outline, stagnation circle, COP and MRC labels, information box and titles.
  EXPECT_EQ(Lines(pic, color::kOutline).size(), static_cast<size_t>(n));
  EXPECT_TRUE(pic.HasText("COP=27.50%"));
  EXPECT_TRUE(pic.HasText("MRC=26.50%"));
  for (const char* s : {"AOA= +3.000", "ReN= 3.0x10^6", "M  = N/A", "CL = +0.412", "CM = -0.012",
                        "CD = 0.0081", "Cp", "0%", "100%", "X/C Location (in Percentage Chord)"})
    EXPECT_TRUE(pic.HasText(s)) << s;
  const auto* aoa = pic.FindText("AOA= +3.000");
  EXPECT_EQ(aoa->x1, 78);
  EXPECT_EQ(aoa->y1, 98);
  EXPECT_EQ(pic.Of(Kind::Box).size(), 1u);
  EXPECT_FALSE(pic.HasText("WARNING: Sonic velocities experienced on airfoil."));
  EXPECT_TRUE(Lines(pic, color::kOrange).empty());
}

// A printed text's rectangle in fractions of the picture, from its top-left corner.
struct Rect {
  double l, t, r, b;
  bool ApartFrom(const Rect& o) const { return r <= o.l || o.r <= l || b <= o.t || o.b <= t; }
  bool Inside() const { return l >= -1e-9 && t >= -1e-9 && r <= 1 + 1e-9 && b <= 1 + 1e-9; }
};
Rect InPicture(const RecordingCanvas& c, const RecordingCanvas::Item& it, double y) {
  const double l = (it.x1 - it.left) / (it.right - it.left), t = (y - it.top) / (it.bottom - it.top);
  return {l, t, l + c.TextWidth(it.text) / std::fabs(c.right - c.left),
          t + c.TextHeight(it.text) / std::fabs(c.bottom - c.top)};
}
Rect InPicture(const RecordingCanvas& c, const RecordingCanvas::Item& it) { return InPicture(c, it, it.y1); }

// A long Cp or velocity axis brings its far tick label up to the y-axis title's place and hangs
// its base label past the picture's bottom edge; on a very long one the labels stand closer
// than a line. The title and the labels stay inside the picture and apart: the title moves
// past the axis and the labels only where a label would cover it, the base label rises to end
// on the bottom edge, and a label is left out only where it would cover one printed.
TEST(PlotFrame, AxisTitleAndTickLabelsStandApartInsideThePicture) {
  for (float minCp : {-1.3f, -4.3f, -9.6f, -20.3f, -32.4f, -120.2f}) {
    Workspace ws;
    testing::FillSyntheticRun(ws, 41, minCp);
    float maxV = 0;
    for (int i = 1; i <= 40; ++i) maxV = std::max(maxV, ws.tunnel.panel.PanelVelocity(i));
    RecordingCanvas cp, v, bl;
    ASSERT_FALSE(DrawCP(cp, testing::PlotData(ws), RunOptions(), nullptr));
    ASSERT_FALSE(DrawV(v, testing::PlotData(ws), RunOptions()));
    ASSERT_FALSE(DrawBL(bl, testing::PlotData(ws), RunOptions()));
    struct Plot { const RecordingCanvas& pic; std::string title; double base, far, step, offset; } plots[] = {
        {cp, "Cp", 1, PressureFarLevel(minCp), -0.5, -0.02},
        {v, "V/V_inf", 0, VelocityFarLevel(maxV), 0.5, 0.02},
        {bl, "BL Thickness (NON-Dimensionalized)", 0, 6, 0.5, 0.02}};
    for (const Plot& p : plots) {
      SCOPED_TRACE(p.title + " " + std::to_string(minCp));
      const auto* title = p.pic.FindText(p.title);
      ASSERT_TRUE(title);
      const Rect t = InPicture(p.pic, *title);
      EXPECT_TRUE(t.Inside());
      EXPECT_EQ(title->y1, 98);
      std::vector<Rect> ticks;
      double right = 0.1 / 1.15;  // the axis
      for (const auto* it : p.pic.Texts())
        if (it->x1 == -0.08) {
          const Rect r = InPicture(p.pic, *it);
          EXPECT_TRUE(r.Inside()) << it->text;
          EXPECT_TRUE(r.ApartFrom(t)) << it->text;
          for (const Rect& o : ticks) EXPECT_TRUE(r.ApartFrom(o)) << it->text;
          ticks.push_back(r);
          right = std::max(right, r.r);
        }
      ASSERT_FALSE(ticks.empty());
      // Every level is labelled at its place, but for the base label risen to the bottom edge
      // and the labels left out where they would cover one printed.
      const RecordingCanvas::Item& first = *p.pic.FindText(num::Format(p.base, "0.0"));
      for (double level = p.base; p.step < 0 ? level > p.far - 0.5 : level <= p.far; level += p.step) {
        const auto* it = p.pic.FindText(num::Format(level, "0.0"));
        const Rect usual = InPicture(p.pic, it ? *it : first, level + p.offset);
        if (!it) {
          const auto covers = [&](const Rect& o) { return !usual.ApartFrom(o); };
          EXPECT_TRUE(std::any_of(ticks.begin(), ticks.end(), covers)) << level << " left out";
        } else if (usual.b > 1) {
          EXPECT_NEAR(InPicture(p.pic, *it).b, 1, 1e-9) << level;
        } else {
          EXPECT_NEAR(it->y1, level + p.offset, 1e-9) << level;
        }
      }
      // The title stays at its place unless a label covers it there; else it stands one blank
      // past the axis and the labels.
      const Rect there{0.04, t.t, 0.04 + t.r - t.l, t.b};
      if (std::all_of(ticks.begin(), ticks.end(), [&](const Rect& o) { return there.ApartFrom(o); })) {
        EXPECT_EQ(title->x1, 4);
      } else {
        EXPECT_NEAR(t.l, right + 0.01, 1e-9);
      }
    }
  }
}

TEST(DrawCP, CompressibleRunDrawsCriticalLineAndWarning) {
  Workspace ws;
  testing::FillSyntheticRun(ws, 41, -1.3f);
  ws.tunnel.panel.CriticalCp = -1.3f;  // reached exactly
  RecordingCanvas pic;
  TunnelPlotOptions opt = RunOptions();
  opt.compressibility = true;
  ASSERT_FALSE(DrawCP(pic, testing::PlotData(ws), opt, nullptr));
  auto orange = Lines(pic, color::kOrange);
  ASSERT_EQ(orange.size(), 1u);
  EXPECT_FLOAT_EQ(orange[0]->y1, -1.3f);
  EXPECT_TRUE(pic.HasText("WARNING: Sonic velocities experienced on airfoil."));
  EXPECT_TRUE(pic.HasText("Critical CP=-1.30, Coefficients may be invalid."));
}

TEST(DrawCP, HiddenAirfoilDrawsNoOutlineNorMarkers) {
  Workspace ws;
  testing::FillSyntheticRun(ws);
  RecordingCanvas pic;
  TunnelPlotOptions opt = RunOptions();
  opt.showAirfoil = false;
  opt.centerOfPressure = 30;
  ASSERT_FALSE(DrawCP(pic, testing::PlotData(ws), opt, nullptr));
  EXPECT_TRUE(Lines(pic, color::kOutline).empty());
  EXPECT_TRUE(pic.Of(Kind::Circle).empty());
  EXPECT_FALSE(pic.HasText("COP=30.00%"));
}

TEST(DrawCP, CentreOfPressureBoxWithoutANumberFailsAtTheMarker) {
  Workspace ws;
  testing::FillSyntheticRun(ws);
  RecordingCanvas pic;
  TunnelPlotOptions opt = RunOptions();
  opt.centerOfPressure.reset();  // txtCOP still "EMPTY"
  CpSummary sum;
  auto msg = DrawCP(pic, testing::PlotData(ws), opt, &sum);
  EXPECT_EQ(sum.txtMINCP, "-1.300");  // the summary boxes are written all the same
  ASSERT_TRUE(msg);
  EXPECT_EQ(msg->rfind("An error has occured during the subroutine DrawCP.  Error Description: "
                       "Type mismatch.  Please send this to ", 0), 0u);
  // The curve and the outline stay; neither marker nor information box is drawn.
  EXPECT_EQ(Lines(pic, color::kBlue).size(), 40u);
  EXPECT_EQ(Lines(pic, color::kOutline).size(), 40u);
  EXPECT_FALSE(pic.HasText("MRC=26.50%"));
  EXPECT_TRUE(pic.Of(Kind::Box).empty());
  // Without the marker wanted the box is never read; a blank box (zero lift, no centre of
  // pressure) draws the plot without the marker.
  for (bool blank : {false, true}) {
    opt.showCOP = blank;
    opt.centerOfPressureBlank = blank;
    EXPECT_FALSE(DrawCP(pic, testing::PlotData(ws), opt, nullptr));
    EXPECT_TRUE(pic.HasText("MRC=26.50%"));
    EXPECT_TRUE(pic.HasText("CD = 0.0081"));
    for (const auto* t : pic.Texts()) EXPECT_NE(t->text.rfind("COP=", 0), 0u) << t->text;
  }
}

TEST(DrawCP, BadChooserIndexReportsTheRoutine) {
  Workspace ws;
  testing::FillSyntheticRun(ws);
  RecordingCanvas pic;
  TunnelPlotOptions opt = RunOptions();
  opt.chosenAirfoil = -1;
  auto msg = DrawCP(pic, testing::PlotData(ws), opt, nullptr);
  ASSERT_TRUE(msg);
  EXPECT_EQ(msg->rfind("An error has occured during the subroutine DrawCP.  Error Description: "
                       "Subscript out of range.  Please send this to ", 0), 0u);
}

TEST(DrawCP, StoredAirfoilGivesItsCountMinusOne) {
  Workspace ws;
  testing::FillSyntheticRun(ws, 41);
  ws.stored.MyAirfoilCounts(2) = 31;
  RecordingCanvas pic;
  TunnelPlotOptions opt = RunOptions();
  opt.chosenAirfoil = 2;
  ASSERT_FALSE(DrawCP(pic, testing::PlotData(ws), opt, nullptr));
  EXPECT_EQ(Lines(pic, color::kBlue).size(), 30u);
  EXPECT_EQ(PlotPanelCount(ws.airfoil, ws.stored, 5), 40);
}

TEST(DrawV, UpwardAxisAndNoClosingSegment) {
  Workspace ws;
  testing::FillSyntheticRun(ws, 41, -1.3f);  // largest V = sqrt(2.3) = 1.52 -> T = 2.5
  RecordingCanvas pic;
  TunnelPlotOptions opt = RunOptions();
  ASSERT_FALSE(DrawV(pic, testing::PlotData(ws), opt));
  auto grid = Lines(pic, color::kGridLight);
  EXPECT_TRUE(InWindow(*grid[0], -0.1, 2.6, 1.05, -0.2));
  EXPECT_EQ(TickLabels(pic), (std::vector<std::string>{"0.0", "0.5", "1.0", "1.5", "2.0", "2.5"}));
  EXPECT_EQ(Lines(pic, color::kBlue).size(), 39u);
  EXPECT_TRUE(pic.HasText("V/V_inf"));
  // Compressibility unticked: CriticalCp untouched, nothing orange.
  EXPECT_FLOAT_EQ(ws.tunnel.panel.CriticalCp, -2.0f);
  EXPECT_TRUE(Lines(pic, color::kOrange).empty());
}

TEST(DrawV, MachSevenTenthsGivesCriticalCp) {
  Workspace ws;
  testing::FillSyntheticRun(ws);
  RecordingCanvas pic;
  TunnelPlotOptions opt = RunOptions();
  opt.compressibility = true;
  opt.machText = "0.7";
  ws.tunnel.panel.MinimumCp = -1.3f;  // as the pressure plot leaves it
  ASSERT_FALSE(DrawV(pic, testing::PlotData(ws), opt));
  EXPECT_NEAR(ws.tunnel.panel.CriticalCp, -0.779, 0.001);
  EXPECT_EQ(Lines(pic, color::kOrange).size(), 1u);
  // Minimum Cp -1.3 below the critical: the warning.
  EXPECT_TRUE(pic.HasText("Critical CP=-0.78, Coefficients may be invalid."));
}

TEST(DrawV, MachZeroOrNoNumberStopsAfterTheCurve) {
  struct Case { const char* mach; const char* description; } cases[] = {
      {"0", "Division by zero"}, {"abc", "Type mismatch"}};
  for (const auto& c : cases) {
    Workspace ws;
    testing::FillSyntheticRun(ws);
    ws.tunnel.panel.CriticalCp = -0.5f;
    RecordingCanvas pic;
    TunnelPlotOptions opt = RunOptions();
    opt.compressibility = true;
    opt.machText = c.mach;
    auto msg = DrawV(pic, testing::PlotData(ws), opt);
    ASSERT_TRUE(msg);
    EXPECT_NE(msg->find(std::string("DrawV.  Error Description: ") + c.description), std::string::npos) << *msg;
    EXPECT_EQ(Lines(pic, color::kBlue).size(), 39u);
    EXPECT_TRUE(Lines(pic, color::kOutline).empty());
    EXPECT_TRUE(pic.Of(Kind::Box).empty());
    EXPECT_FLOAT_EQ(ws.tunnel.panel.CriticalCp, -0.5f);
  }
}

TEST(DrawBL, ScalesForDisplayOnlySoRedrawsAgree) {
  Workspace ws;
  testing::FillSyntheticRun(ws);
  auto& bl = ws.tunnel.bl;
  bl.BLMomentumThickness(1, 5) = 0.002f;
  const float before = bl.BLDisplacementThickness(2, 7);
  TunnelPlotOptions opt = RunOptions();
  RecordingCanvas first, second;
  ASSERT_FALSE(DrawBL(first, testing::PlotData(ws), opt));
  ASSERT_FALSE(DrawBL(second, testing::PlotData(ws), opt));
  // The shared arrays keep chord fractions.
  EXPECT_FLOAT_EQ(bl.BLMomentumThickness(1, 5), 0.002f);
  EXPECT_FLOAT_EQ(bl.BLDisplacementThickness(2, 7), before);
  auto a = Lines(first, color::kBlue), b = Lines(second, color::kBlue);
  ASSERT_EQ(a.size(), 40u);  // 20 segments per surface
  ASSERT_EQ(a.size(), b.size());
  for (size_t k = 0; k < a.size(); ++k) EXPECT_EQ(a[k]->y1, b[k]->y1);
  // 0.002 chord at Re 3,000,000 shows as about 3.464; segment j ends at station j - 1.
  EXPECT_NEAR(a[4]->y1, 3.464, 0.001);
  EXPECT_EQ(a[4]->style, LineStyle::Solid);
  EXPECT_EQ(a[25]->style, LineStyle::Dot);
  EXPECT_NEAR(DisplayThickness(0.002f, 90000), 0.6, 1e-6);
  // Frame: window (-0.1, 6.6)-(1.05, -1), labels 0.0 .. 6.0, no stagnation circle.
  EXPECT_TRUE(InWindow(*Lines(first, color::kGridLight)[0], -0.1, 6.6, 1.05, -1));
  auto labels = TickLabels(first);
  EXPECT_EQ(labels.front(), "0.0");
  EXPECT_EQ(labels.back(), "6.0");
  for (const auto* c : first.Of(Kind::Circle)) EXPECT_NE(c->color, color::kBlue);
  EXPECT_TRUE(first.HasText("BL Thickness (NON-Dimensionalized)"));
  EXPECT_EQ(first.events, 1);
  // The information box is drawn solid.
  EXPECT_EQ(first.Of(Kind::Box)[0]->style, LineStyle::Solid);
}

TEST(DrawBL, DisplacementThicknessWhenChosen) {
  Workspace ws;
  testing::FillSyntheticRun(ws);
  TunnelPlotOptions opt = RunOptions();
  opt.displacementThickness = true;
  RecordingCanvas pic;
  ASSERT_FALSE(DrawBL(pic, testing::PlotData(ws), opt));
  auto a = Lines(pic, color::kBlue);
  EXPECT_NEAR(a[0]->y1, 0.00025f * 1 * std::sqrt(3e6), 1e-4);
}

TEST(DrawBL, SurfaceWithoutStationsDrawsNoSegment) {
  Workspace ws;
  testing::FillSyntheticRun(ws);
  ws.tunnel.bl.BLStationCount(2) = 0;
  RecordingCanvas pic;
  ASSERT_FALSE(DrawBL(pic, testing::PlotData(ws), RunOptions()));
  auto a = Lines(pic, color::kBlue);
  EXPECT_EQ(a.size(), 20u);
  for (const auto* l : a) EXPECT_EQ(l->style, LineStyle::Solid);
}

TEST(DrawBL, StationCountPastTheArraysFails) {
  Workspace ws;
  testing::FillSyntheticRun(ws);
  ws.tunnel.bl.BLStationCount(2) = 1001;
  RecordingCanvas pic;
  auto msg = DrawBL(pic, testing::PlotData(ws), RunOptions());
  ASSERT_TRUE(msg);
  EXPECT_NE(msg->find("subroutine DrawBL."), std::string::npos);
  EXPECT_TRUE(pic.items.empty());
}

TEST(DrawTransition, LabelsAtTheSolverStationsOnAllThreeBoxes) {
  Workspace ws;
  testing::FillSyntheticRun(ws);
  auto& bl = ws.tunnel.bl;
  bl.BLStationX(1, 8) = 0.425f;
  RecordingCanvas cp, v, b;
  ASSERT_FALSE(DrawTransition(cp, v, b, ws.tunnel.bl));
  for (RecordingCanvas* pic : {&cp, &v, &b}) {
    EXPECT_EQ(pic->left, -0.1);
    EXPECT_EQ(pic->top, 0.55);
    const auto* up = pic->FindText("Transition Start=42.50%");
    ASSERT_TRUE(up);
    EXPECT_NEAR(up->x1, 0.425 + 0.055, 1e-6);
    EXPECT_NEAR(up->y1, bl.BLStationY(1, 8) + 0.12, 1e-6);
    EXPECT_EQ(up->color, color::kMagenta);
    EXPECT_TRUE(pic->HasText("Turbulent Start=45.00%"));
    EXPECT_TRUE(pic->HasText("Transition Start=60.00%"));
    EXPECT_TRUE(pic->HasText("Turbulent Start=65.00%"));
    // No bubble: separation index equals the station count.
    EXPECT_FALSE(pic->HasText("B"));
    auto circles = pic->Of(Kind::Circle);
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_DOUBLE_EQ(circles[0]->r, 0.006);
    EXPECT_DOUBLE_EQ(circles[1]->r, 0.008);
  }
  EXPECT_EQ(cp.clears, 0);
}

TEST(DrawTransition, BubbleOnlyAheadOfTransition) {
  struct Case { int sep, trans; bool bubble; } cases[] = {{5, 8, true}, {8, 8, false}, {9, 8, false}};
  for (auto c : cases) {
    Workspace ws;
    testing::FillSyntheticRun(ws);
    ws.tunnel.bl.BLLaminarSeparationIndex(1) = static_cast<std::int16_t>(c.sep);
    ws.tunnel.bl.BLTransitionStartIndex(1) = static_cast<std::int16_t>(c.trans);
    RecordingCanvas cp, v, b;
    ASSERT_FALSE(DrawTransition(cp, v, b, ws.tunnel.bl));
    EXPECT_EQ(b.HasText("B"), c.bubble) << c.sep;
    EXPECT_EQ(b.HasText("->Laminar bubble may exist at green circles."), c.bubble);
    if (c.bubble) EXPECT_EQ(b.Of(Kind::Circle)[0]->color, color::kBubbleGreen);
  }
}

TEST(DrawTransition, BubblesOnBothSurfacesAndConcentricMarks) {
  Workspace ws;
  testing::FillSyntheticRun(ws);
  auto& bl = ws.tunnel.bl;
  bl.BLLaminarSeparationIndex(1) = 6;
  bl.BLLaminarSeparationIndex(2) = 10;
  bl.BLTurbulentStartIndex(1) = 8;  // same station as the transition start
  RecordingCanvas cp, v, b;
  ASSERT_FALSE(DrawTransition(cp, v, b, ws.tunnel.bl));
  for (RecordingCanvas* pic : {&cp, &v, &b}) {
    std::vector<const RecordingCanvas::Item*> green, bees, advice;
    for (const auto* c : pic->Of(Kind::Circle))
      if (c->color == color::kBubbleGreen) green.push_back(c);
    for (const auto* t : pic->Texts()) {
      if (t->text == "B") bees.push_back(t);
      if (t->text == "->Recommend forcing transition early to prevent separation.") advice.push_back(t);
    }
    ASSERT_EQ(green.size(), 2u);
    EXPECT_DOUBLE_EQ(green[0]->r, 0.008);
    ASSERT_EQ(bees.size(), 2u);
    // "B" above the upper station, below the lower one.
    EXPECT_NEAR(bees[0]->x1, bl.BLStationX(1, 6) - 0.01, 1e-6);
    EXPECT_NEAR(bees[0]->y1, bl.BLStationY(1, 6) + 0.04, 1e-6);
    EXPECT_NEAR(bees[1]->y1, bl.BLStationY(2, 10) - 0.015, 1e-6);
    ASSERT_EQ(advice.size(), 2u);
    EXPECT_EQ(advice[0]->x1, 0.05);
    EXPECT_EQ(advice[1]->y1, -0.33);
    // Upper transition and turbulent start share a centre: radii 0.006 and 0.008.
    std::vector<double> radii;
    for (const auto* c : pic->Of(Kind::Circle))
      if (c->color == color::kMagenta && c->x1 == bl.BLStationX(1, 8) && c->y1 == bl.BLStationY(1, 8))
        radii.push_back(c->r);
    EXPECT_EQ(radii, (std::vector<double>{0.006, 0.008}));
    EXPECT_TRUE(pic->HasText("Transition Start=40.00%"));
    EXPECT_TRUE(pic->HasText("Turbulent Start=40.00%"));
  }
}

// Stations close together on a sloping surface put the two labels of a surface at one
// height: the transition label moves outward with its leader until the labels stand clear.
TEST(DrawTransition, TheTwoLabelsOfASurfaceDoNotCoverEachOther) {
  Workspace ws;
  testing::FillSyntheticRun(ws);
  auto& bl = ws.tunnel.bl;
  // Upper: the turbulent station 0.04 higher, so both labels' tops are at y + 0.12; lower:
  // 0.04 lower, both tops at y - 0.1.
  bl.BLStationX(1, 8) = 0.02f, bl.BLStationY(1, 8) = 0.02f;
  bl.BLStationX(1, 9) = 0.05f, bl.BLStationY(1, 9) = 0.06f;
  bl.BLTurbulentStartIndex(1) = 9;
  bl.BLStationX(2, 12) = 0.03f, bl.BLStationY(2, 12) = -0.02f;
  bl.BLStationX(2, 13) = 0.06f, bl.BLStationY(2, 13) = -0.06f;
  bl.BLTransitionStartIndex(2) = 12;
  bl.BLTurbulentStartIndex(2) = 13;
  RecordingCanvas cp, v, b;
  ASSERT_FALSE(DrawTransition(cp, v, b, ws.tunnel.bl));
  for (RecordingCanvas* pic : {&cp, &v, &b}) {
    for (int s = 1; s <= 2; ++s) {
      const std::string trans = TransitionStartLabel(bl.BLStationX(s, bl.BLTransitionStartIndex(s)));
      const std::string turb = TurbulentStartLabel(bl.BLStationX(s, bl.BLTurbulentStartIndex(s)));
      const auto* a = pic->FindText(trans);
      const auto* c = pic->FindText(turb);
      ASSERT_TRUE(a && c) << s;
      const double h = pic->TextHeight(trans);
      // The rectangles of the two texts (each hangs below its top) do not meet.
      const bool apartX = a->x1 + pic->TextWidth(trans) <= c->x1 || c->x1 + pic->TextWidth(turb) <= a->x1;
      const bool apartY = a->y1 - h >= c->y1 || c->y1 - h >= a->y1;
      EXPECT_TRUE(apartX || apartY) << s;
      // The transition label is the outer one, still beside its station.
      const float y = bl.BLStationY(s, bl.BLTransitionStartIndex(s));
      EXPECT_EQ(a->y1 > c->y1, s == 1) << s;
      EXPECT_NEAR(a->x1, bl.BLStationX(s, bl.BLTransitionStartIndex(s)) + 0.055, 1e-6);
      // Its leader reaches the label where it reaches it at the usual place.
      const RecordingCanvas::Item* leader = nullptr;
      for (const auto* l : pic->Of(Kind::Line))
        if (l->color == color::kMagenta && l->y1 == y && !leader) leader = l;
      ASSERT_TRUE(leader) << s;
      EXPECT_NEAR(leader->y2, s == 1 ? a->y1 - 0.02 : a->y1, 1e-9);
      EXPECT_GT(std::fabs(leader->y2 - y), 0.1) << s;  // longer than the usual 0.1
    }
  }
}

// Labels of stations near the trailing edge would run past the picture's right edge: each
// moves left until it ends on the edge, its leader still ending where the station puts it, and
// the transition label still stands clear of the turbulent one where it has moved to.
TEST(DrawTransition, LabelsNearTheTrailingEdgeEndInsideThePicture) {
  struct Station { float x, y; };
  struct Case { Station trans[2], turb[2]; bool cleared; } cases[] = {
      // Labels at their own heights.
      {{{0.90f, 0.005f}, {0.95f, -0.003f}}, {{1.0f, 0.0f}, {0.99f, -0.001f}}, false},
      // Turbulent stations 0.04 further out: both labels of a surface at one height once moved.
      {{{0.95f, 0.02f}, {0.96f, -0.02f}}, {{0.97f, 0.06f}, {0.98f, -0.06f}}, true},
      // The transition labels fit where they are; the turbulent ones, moved, come to cover them.
      {{{0.72f, 0.02f}, {0.71f, -0.02f}}, {{0.97f, 0.06f}, {0.98f, -0.06f}}, true},
  };
  for (const auto& c : cases) {
    Workspace ws;
    testing::FillSyntheticRun(ws);
    auto& bl = ws.tunnel.bl;
    for (int s = 1; s <= 2; ++s) {
      bl.BLStationX(s, 8) = c.trans[s - 1].x, bl.BLStationY(s, 8) = c.trans[s - 1].y;
      bl.BLStationX(s, 9) = c.turb[s - 1].x, bl.BLStationY(s, 9) = c.turb[s - 1].y;
      bl.BLTransitionStartIndex(s) = 8;
      bl.BLTurbulentStartIndex(s) = 9;
    }
    RecordingCanvas cp, v, b;
    ASSERT_FALSE(DrawTransition(cp, v, b, ws.tunnel.bl));
    for (RecordingCanvas* pic : {&cp, &v, &b}) {
      for (int s = 1; s <= 2; ++s) {
        const bool upper = s == 1;
        const Station tr = c.trans[s - 1], tu = c.turb[s - 1];
        const std::string trans = TransitionStartLabel(tr.x), turb = TurbulentStartLabel(tu.x);
        const auto* a = pic->FindText(trans);
        const auto* t = pic->FindText(turb);
        ASSERT_TRUE(a && t) << s;
        // At its own place when it ends inside the picture, else ending on the right edge.
        EXPECT_NEAR(a->x1, std::min(tr.x + 0.055, 1.05 - pic->TextWidth(trans)), 1e-6) << trans;
        EXPECT_NEAR(t->x1 + pic->TextWidth(turb), 1.05, 1e-9) << turb;
        const double h = pic->TextHeight(trans);
        // A label moved over its leader's end stands clear of it (above it on the upper
        // surface, below it on the lower), so the leader meets the text's edge.
        auto over = [&](const RecordingCanvas::Item* text, const std::string& str, double endX) {
          return endX >= text->x1 && endX <= text->x1 + pic->TextWidth(str);
        };
        const double turbTop = upper ? tu.y + 0.08 : tu.y - 0.06;
        const double turbEnd = upper ? tu.y + 0.075 : tu.y - 0.075;
        EXPECT_NEAR(t->y1, !over(t, turb, tu.x + 0.07) ? turbTop : upper ? std::max(turbTop, turbEnd + h) : std::min(turbTop, turbEnd),
                    1e-6);
        EXPECT_TRUE(a->y1 - h >= t->y1 || t->y1 - h >= a->y1) << s << " the labels cover each other";
        EXPECT_EQ(std::fabs(a->y1 - tr.y) > 0.13, c.cleared) << s;
        // Leaders from the stations, ending as their stations place them.
        auto leader = [&](Station st, double dx) -> const RecordingCanvas::Item* {
          for (const auto* l : Lines(*pic, color::kMagenta))
            if (l->x1 == st.x && l->y1 == st.y && std::fabs(l->x2 - (st.x + dx)) < 1e-9) return l;
          return nullptr;
        };
        const auto* lt = leader(tr, 0.05);
        const auto* lu = leader(tu, 0.07);
        ASSERT_TRUE(lt && lu) << s;
        const double clearedEnd = upper ? (over(a, trans, tr.x + 0.05) ? a->y1 - h : a->y1 - 0.02) : a->y1;
        EXPECT_NEAR(lt->y2, c.cleared ? clearedEnd : upper ? tr.y + 0.1 : tr.y - 0.1, 1e-6) << s;
        EXPECT_NEAR(lu->y2, turbEnd, 1e-6) << s;
        // No leader ends inside its label's text.
        for (auto [text, str, l] : {std::tuple{a, trans, lt}, std::tuple{t, turb, lu}}) {
          const bool inX = l->x2 > text->x1 && l->x2 < text->x1 + pic->TextWidth(str);
          const bool inY = l->y2 < text->y1 - 1e-9 && l->y2 > text->y1 - h + 1e-9;
          EXPECT_FALSE(inX && inY) << str;
        }
      }
    }
  }
}

TEST(DrawTransition, LabelsFormatPercent) {
  EXPECT_EQ(TransitionStartLabel(1.0f), "Transition Start=100.00%");
  EXPECT_EQ(TransitionStartLabel(0.05f), "Transition Start=5.00%");
  EXPECT_EQ(TurbulentStartLabel(0.425f), "Turbulent Start=42.50%");
}

}  // namespace
}  // namespace qw::plots
