/*
 * Tests the toolkit-free plot-view logic: the table of view rectangles per row, the table of plot
 * windows, the rubber-band zoom box driven by press, move and up, the hover readout, the grid
 * layout and the regeneration guard. Hover reads and writes the HighlightedPoint and
 * PreviousHighlightedPoint settings, so each call sees what the one before it left there. The zoom
 * box and hover share one PlotViewTable: a drag records its moving corner in the table, and the
 * hover then uses that corner to size its marks. Contours follow the array rule used across these
 * tests: element 0 of x holds the point count and the points start at index 1.
 */
#include "geometry/plotview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/settings.h"
#include "common/numtext.h"

using namespace qw;

namespace {

// Both highlight indices start at 999, which is past every contour built here, so the first hover
// has no earlier point to repaint.
struct Fixture {
  PlotViewTable table;
  SettingsStore settings;
  // Both arrays cover indices 0 to 1005, so a count of up to 1005 points fits in them.
  Array<float> x{0, 1005}, y{0, 1005};
  Fixture() {
    settings.AirfoilParams(ap::ShowSurfacePoints) = SettingValue(1);
    settings.AirfoilParams(ap::HighlightedPoint) = SettingValue(999);
    settings.AirfoilParams(ap::PreviousHighlightedPoint) = SettingValue(999);
  }
  // Only the count and the first pts.size() points are written; entries after them keep what
  // earlier calls left there.
  void SetContour(const std::vector<std::pair<float, float>>& pts) {
    x(0) = static_cast<float>(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
      x(static_cast<int>(i) + 1) = pts[i].first;
      y(static_cast<int>(i) + 1) = pts[i].second;
    }
  }
  // Hovers on row 4 of the fixture's own table. ContourCount limits the count in x(0) to what the
  // arrays can hold.
  HoverReadout Move(float px, float py, int row = 4) {
    return Hover(settings.AirfoilParams, table, row, x, y, ContourCount(x), px, py);
  }
};

}  // namespace

// Rows 1 to 25 start at the standard rectangle with a zero corner, and row 0 is all zeros. The
// rectangle is 1.10 wide and 0.68 tall: 1.10 / 0.68 ≈ 1.62, the ratio the standard windows use.
TEST(PlotViewTable, StartsAtTheDefaultRectangle) {
  PlotViewTable t;
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(t.Get(r), kStandardDefaultView) << r;
    EXPECT_EQ(t.ViewWindow(r, 0), 0.0f);
    EXPECT_EQ(t.ViewWindow(r, 1), 0.0f);
  }
  EXPECT_EQ(t.Get(0), (ViewRect{0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(kStandardDefaultView.right - kStandardDefaultView.left, 1.10f);
  EXPECT_FLOAT_EQ(kStandardDefaultView.top - kStandardDefaultView.bottom, 0.68f);
}

// Of the 11 windows, only NACA6 uses row 11, only ELLIPSE is square with its own default view, and
// only frmMixnMatch searches raw points. The tooltip, button name and caption differ from window
// to window, frmIMPORT is not in the table, and frmMixnMatch prints no zoom hint.
TEST(PlotWindows, ElevenWindowsWithTheirRowsRatiosAndPoints) {
  int n = 0;
  const PlotWindow* windows = PlotWindows(&n);
  ASSERT_EQ(n, 11);
  for (int i = 0; i < n; ++i) {
    const std::string w = windows[i].window;
    EXPECT_EQ(windows[i].row, w == "NACA6" ? 11 : 4) << w;
    EXPECT_DOUBLE_EQ(windows[i].ratio, w == "ELLIPSE" ? 1.0 : 1.62) << w;
    EXPECT_EQ(windows[i].points == PlotPoints::Raw, w == "frmMixnMatch") << w;
    EXPECT_EQ(windows[i].defaultView, w == "ELLIPSE" ? kEllipseDefaultView : kStandardDefaultView);
  }
  const auto* mm = FindPlotWindow("frmMyAirfoils");
  ASSERT_TRUE(mm);
  EXPECT_STREQ(mm->designedToolTip, "Drag Box To Zoom In");
  EXPECT_STREQ(mm->restoreButton, "btnRestoreView");
  EXPECT_STREQ(mm->restoreCaption, "Restore View");
  const auto* n4 = FindPlotWindow("NACA4");
  ASSERT_TRUE(n4);
  EXPECT_STREQ(n4->designedToolTip, "Drag A Box To Zoom In");
  EXPECT_STREQ(n4->restoreButton, "btn_RestoreView");
  EXPECT_STREQ(n4->restoreCaption, "Generate / Restore View");
  EXPECT_FALSE(FindPlotWindow("frmIMPORT"));
  EXPECT_FALSE(FindPlotWindow("frmMixnMatch")->printsZoomHint);
}

// Drags from (0.2, 0.1): the box keeps the window's ratio and lies on the pointer's side.
TEST(ZoomBox, WorkedDragsAndReleases) {
  // The box height is its width over the ratio. For the first case the width is 0.362 - 0.2 =
  // 0.162 and the height is 0.162 / 1.62 = 0.1, so the corner lands at y = 0.0 whatever the
  // pointer's y (see the second case). A pointer above the anchor puts the corner at 0.2. At ratio
  // 1.0 the corner is at 0.1 - 0.162 = -0.062. The view after release is normalised, with left <
  // right and top > bottom.
  struct Case {
    double ratio;
    float px, py;           // pointer at the end of the drag
    float cx, cy;           // moving corner drawn
    ViewRect view;          // after the release
  } cases[] = {
      {1.62, 0.362f, 0.05f, 0.362f, 0.0f, {0.2f, 0.1f, 0.362f, 0.0f}},
      {1.62, 0.362f, -0.3f, 0.362f, 0.0f, {0.2f, 0.1f, 0.362f, 0.0f}},
      {1.62, 0.038f, 0.15f, 0.038f, 0.2f, {0.038f, 0.2f, 0.2f, 0.1f}},
      {1.0, 0.362f, 0.05f, 0.362f, -0.062f, {0.2f, 0.1f, 0.362f, -0.062f}},
  };
  for (const auto& c : cases) {
    PlotViewTable t;
    ZoomBox z(t, 4, c.ratio);
    z.Press(1, 0.2f, 0.1f);
    // The first move after a press draws a band and erases the zero-size one at the anchor.
    auto first = z.Move(1, 0.3f, 0.0f);
    // Right after the press the band to erase is the zero-size one at the anchor.
    EXPECT_TRUE(first.draw);
    EXPECT_FLOAT_EQ(first.erase.x2, 0.2f);
    EXPECT_FLOAT_EQ(first.erase.y2, 0.1f);
    auto d = z.Move(1, c.px, c.py);
    ASSERT_TRUE(d.draw);
    EXPECT_FLOAT_EQ(d.band.x1, 0.2f);
    EXPECT_FLOAT_EQ(d.band.y1, 0.1f);
    EXPECT_NEAR(d.band.x2, c.cx, 1e-6);
    EXPECT_NEAR(d.band.y2, c.cy, 1e-6);
    // Each move erases exactly the band drawn by the move before it, so only one band stays
    // visible.
    EXPECT_FLOAT_EQ(d.erase.x2, first.band.x2);  // the band drawn before is removed
    EXPECT_FLOAT_EQ(d.erase.y2, first.band.y2);
    EXPECT_EQ(z.Up(1), ZoomBox::Release::Zoom);
    ViewRect v = t.Get(4);
    EXPECT_NEAR(v.left, c.view.left, 1e-6);
    EXPECT_NEAR(v.top, c.view.top, 1e-6);
    EXPECT_NEAR(v.right, c.view.right, 1e-6);
    EXPECT_NEAR(v.bottom, c.view.bottom, 1e-6);
    // The release writes only the rectangle; the row's corner keeps the last drawn position.
    EXPECT_NEAR(t.ViewWindow(4, 0), c.cx, 1e-6);  // the corner as last drawn stays
    EXPECT_NEAR(t.ViewWindow(4, 1), c.cy, 1e-6);
  }
}

// An up with no move gives Click. A move that keeps x gives zero width, and therefore zero height,
// so the release gives Cancel; in both cases the view stays as it was.
TEST(ZoomBox, ClickOrZeroSizeBoxKeepsTheView) {
  PlotViewTable t;
  ZoomBox z(t, 4, 1.62);
  // A click without a drag.
  z.Press(1, 0.5f, 0.0f);
  EXPECT_EQ(z.Up(1), ZoomBox::Release::Click);
  EXPECT_EQ(t.Get(4), kStandardDefaultView);
  // A drag straight down: zero width and height.
  z.Press(1, 0.5f, 0.0f);
  auto d = z.Move(1, 0.5f, -0.2f);
  EXPECT_TRUE(d.draw);
  EXPECT_EQ(z.Up(1), ZoomBox::Release::Cancel);
  EXPECT_EQ(t.Get(4), kStandardDefaultView);
}

// Only button 1 starts a drag, so a move or up before its press is ignored. A move with button
// value 3 draws nothing, but the box from the last button-1 move is kept and applied on release.
TEST(ZoomBox, OtherButtonsNeitherPressDragNorRelease) {
  PlotViewTable t;
  ZoomBox z(t, 4, 1.62);
  z.Press(2, 0.5f, 0.0f);
  EXPECT_EQ(t.Get(4), kStandardDefaultView);
  EXPECT_FALSE(z.Move(1, 0.6f, 0.0f).draw);  // no press seen: no band
  EXPECT_EQ(z.Up(2), ZoomBox::Release::Ignored);
  EXPECT_EQ(z.Up(1), ZoomBox::Release::Ignored);
  // Left and right held together draw nothing; the later left release applies the last box.
  z.Press(1, 0.2f, 0.1f);
  z.Move(1, 0.362f, 0.0f);
  EXPECT_FALSE(z.Move(3, 0.9f, -0.3f).draw);
  EXPECT_EQ(z.Up(1), ZoomBox::Release::Zoom);
  EXPECT_NEAR(t.Get(4).right, 0.362f, 1e-6);
}

// Restore writes the window's default view to that window's row (row 4 for ELLIPSE, row 11 for
// NACA6) and leaves the stored corner as it is.
TEST(ZoomBox, RestoreViewPutsTheWindowsDefaultBack) {
  PlotViewTable t;
  t.Set(4, {0.1f, 0.2f, 0.3f, 0.1f});
  t.ViewWindow(4, 0) = 0.7f;
  ZoomBox::Restore(t, *FindPlotWindow("ELLIPSE"));
  EXPECT_EQ(t.Get(4), kEllipseDefaultView);
  EXPECT_EQ(t.ViewWindow(4, 0), 0.7f);
  t.Set(11, {0.1f, 0.2f, 0.3f, 0.1f});
  ZoomBox::Restore(t, *FindPlotWindow("NACA6"));
  EXPECT_EQ(t.Get(11), kStandardDefaultView);
}

// The readout uses two decimals and the tooltip three. The decimal separator follows the
// NumberFormatScope in force.
TEST(Readout, WorkedTexts) {
  EXPECT_EQ(ReadoutText(100.0f * 0.25f), "25.00%");
  EXPECT_EQ(ReadoutText(100.0f * 0.06f), "6.00%");
  EXPECT_EQ(ReadoutToolTip(100.0f * 0.25f, 100.0f * 0.06f), "X/C=25.000%,  Y/C=6.000%");
  EXPECT_EQ(ReadoutText(-100.0f * 0.0123f), "-1.23%");
  num::NumberFormatScope comma(num::NumberFormat{','});
  EXPECT_EQ(ReadoutText(25.0f), "25,00%");
}

// The mark radius is the view width over 250: 1.10 / 250 = 0.0044 for the default view, and 0.11 /
// 250 = 0.00044 when zoomed in.
TEST(Readout, PointMarkRadiusOfTheDefaultView) {
  EXPECT_NEAR(PointMarkRadius(kDefaultViewLeft, kDefaultViewRight), 0.0044f, 1e-7);
  EXPECT_NEAR(PointMarkRadius(-0.01f, 0.1f), 0.11f / 250.0f, 1e-8);
}

// From (0.26, 0.05) the nearest point is 2 at (0.25, 0.06). Both indices are then set to 2, so the
// next move repaints point 2 as the previous point. The 999 left from the fixture is past the
// count of 5, so nothing earlier is marked.
TEST(Hover, NearestPointReadoutAndMarks) {
  Fixture f;
  f.SetContour({{1, 0}, {0.25f, 0.06f}, {0, 0}, {0.25f, -0.04f}, {1, 0}});
  auto r = f.Move(0.26f, 0.05f);
  EXPECT_TRUE(r.valid);
  EXPECT_EQ(r.highlighted, 2);
  EXPECT_EQ(r.txtXC, "25.00%");
  EXPECT_EQ(r.txtYC, "6.00%");
  EXPECT_EQ(r.toolTip, "X/C=25.000%,  Y/C=6.000%");
  EXPECT_NEAR(r.radius, 0.0044f, 1e-7);
  EXPECT_TRUE(r.markHighlighted);
  EXPECT_FALSE(r.markPrevious);  // 999 is no point of this contour
  EXPECT_EQ(f.settings.AirfoilParams(ap::HighlightedPoint).Num(), 2);
  EXPECT_EQ(f.settings.AirfoilParams(ap::PreviousHighlightedPoint).Num(), 2);
  // Next move: the previous point is repainted grey, the new one red.
  r = f.Move(0.0f, 0.001f);
  EXPECT_EQ(r.highlighted, 3);
  EXPECT_TRUE(r.markPrevious);
  EXPECT_FLOAT_EQ(r.prevX, 0.25f);
  EXPECT_FLOAT_EQ(r.prevY, 0.06f);
  // Equal distances keep the lower index (points 1 and 5 coincide).
  EXPECT_EQ(f.Move(1.1f, 0.0f).highlighted, 1);
}

// With ShowSurfacePoints off no marks are drawn but the readout is still filled. The text value
// "1" counts as on, just like the number 1.
TEST(Hover, SurfacePointsOffDrawsNoMarksButReadsOut) {
  Fixture f;
  f.SetContour({{0.25f, 0.06f}});
  f.settings.AirfoilParams(ap::ShowSurfacePoints) = SettingValue(0);
  auto r = f.Move(0.2f, 0.0f);
  EXPECT_FALSE(r.markHighlighted);
  EXPECT_FALSE(r.markPrevious);
  EXPECT_EQ(r.txtXC, "25.00%");
  f.settings.AirfoilParams(ap::ShowSurfacePoints) = SettingValue("1");  // as read from the file
  EXPECT_TRUE(f.Move(0.2f, 0.0f).markHighlighted);
}

// A count of 0 skips the search, and the index of 1010 is neither changed nor used. A count of
// 5000 is held to 1005, the arrays' upper index.
TEST(Hover, StaleIndexOfAnotherPlotIsNeverUsed) {
  Fixture f;
  // Empty contour: nothing searched, the index keeps its value, nothing is read or marked.
  f.x(0) = 0;
  f.settings.AirfoilParams(ap::HighlightedPoint) = SettingValue(1010);
  auto r = f.Move(0.5f, 0.0f);
  EXPECT_EQ(r.highlighted, 1010);
  EXPECT_FALSE(r.valid);
  EXPECT_FALSE(r.markHighlighted);
  EXPECT_FALSE(r.markPrevious);
  EXPECT_TRUE(r.txtXC.empty());
  EXPECT_EQ(f.settings.AirfoilParams(ap::HighlightedPoint).Num(), 1010);
  // A previous index past this contour's count is not marked.
  f.SetContour({{0, 0}, {1, 0}});
  f.settings.AirfoilParams(ap::PreviousHighlightedPoint) = SettingValue(40);
  f.settings.AirfoilParams(ap::HighlightedPoint) = SettingValue(40);
  r = f.Move(0.9f, 0.0f);
  EXPECT_EQ(r.highlighted, 2);
  EXPECT_FALSE(r.markPrevious);
  EXPECT_TRUE(r.markHighlighted);
  // A count beyond the arrays is held inside them.
  f.x(0) = 5000;
  EXPECT_EQ(ContourCount(f.x), 1005);
  EXPECT_NO_THROW(f.Move(0.5f, 0.0f));
}

// During a drag the radius comes from the box width, not from the view width: (0.45 - 0.2) / 250 =
// 0.001.
TEST(Hover, MarkRadiusDuringADragIsTheBoxWidthOver250) {
  Fixture f;
  f.SetContour({{0.25f, 0.06f}});
  ZoomBox z(f.table, 4, 1.62);
  z.Press(1, 0.2f, 0.1f);
  z.Move(1, 0.45f, 0.0f);
  EXPECT_NEAR(f.Move(0.45f, 0.0f).radius, 0.25f / 250.0f, 1e-7);
}

// The default view gives 13 horizontal lines (indices 0 to 12, y from -0.30 to 0.30, spanning x
// from -0.05 to 1.05), then 21 vertical ones (indices 13 to 33, x from 0 to 1, spanning the view's
// y from -0.34 to 0.34). The square view given 10 gives 21 horizontal lines from -0.5 to 0.5 out
// of 42 in all. The coarse grid has 16 lines.
TEST(AirfoilPlotLayout, GridOfTheDefaultView) {
  auto fine = FineGridLines(kStandardDefaultView);
  ASSERT_EQ(fine.size(), 34u);
  EXPECT_FLOAT_EQ(fine.front().y1, -0.30f);
  EXPECT_FLOAT_EQ(fine[12].y1, 0.30f);
  EXPECT_FLOAT_EQ(fine.front().x1, -0.05f);
  EXPECT_FLOAT_EQ(fine.front().x2, 1.05f);
  EXPECT_FLOAT_EQ(fine[13].x1, 0.0f);
  EXPECT_FLOAT_EQ(fine.back().x1, 1.0f);
  EXPECT_FLOAT_EQ(fine.back().y1, -0.34f);
  EXPECT_FLOAT_EQ(fine.back().y2, 0.34f);
  // The square ellipse plot's fine grid runs from y = -0.5 to 0.5.
  auto square = FineGridLines(kEllipseDefaultView, 10);
  ASSERT_EQ(square.size(), 42u);
  EXPECT_FLOAT_EQ(square.front().y1, -0.5f);
  EXPECT_FLOAT_EQ(square[20].y1, 0.5f);
  auto coarse = CoarseGridLines();
  ASSERT_EQ(coarse.size(), 16u);
  EXPECT_FLOAT_EQ(coarse.front().y1, -0.2f);
  EXPECT_FLOAT_EQ(coarse.front().x2, 1.0f);
  EXPECT_FLOAT_EQ(coarse.back().y1, -0.2f);
  EXPECT_FLOAT_EQ(coarse.back().y2, 0.2f);
}

// While a Scope is open, Run returns false and queues the request. A second request for the same
// window replaces the first ("first request" never runs). The queue runs in the order the windows
// first asked, once the outer work has ended.
TEST(RegenerationGuard, ARequestDuringADrawingRunsAfterIt) {
  RegenerationGuard g;
  std::vector<std::string> log;
  g.Run("NACA4", [&] {
    log.push_back("start");
    {
      // A Scope marks a drawing in progress; the requests below stand for events processed during
      // that drawing.
      RegenerationGuard::Scope drawing(g);
      // Pending events run here: two requests for one window, one for another.
      EXPECT_FALSE(g.Run("NACA4", [&] { log.push_back("first request"); }));
      EXPECT_FALSE(g.Run("NACA4", [&] { log.push_back("NACA4 again"); }));
      EXPECT_FALSE(g.Run("frmGeometryProperties", [&] { log.push_back("params"); }));
      log.push_back("drawing goes on");
    }
    log.push_back("end");
  });
  EXPECT_EQ(log, (std::vector<std::string>{"start", "drawing goes on", "end", "NACA4 again", "params"}));
  EXPECT_FALSE(g.Busy());
  EXPECT_EQ(g.Pending(), 0);
  // A drawing outside any regeneration runs the queued request when it ends.
  log.clear();
  {
    RegenerationGuard::Scope drawing(g);
    // With no regeneration running, the request waits only until this Scope closes.
    g.Run("x", [&] { log.push_back("x"); });
    EXPECT_TRUE(log.empty());
  }
  EXPECT_EQ(log, (std::vector<std::string>{"x"}));
}
