/*
 * Tests the Qt airfoil plot drawn onto a PictureBox that keeps a display list of draw operations,
 * checked by kind, colour and position. DrawAirfoilPlot draws one row's view of the workspace
 * contour. Its boolean switches the mean line and its red marker, which the test finds at the x
 * given by the next argument (0.4). AirfoilPlotView connects the box's mouse events to the zoom
 * box, the hover readout and a regeneration callback. Timers queued with QTimer::singleShot fire
 * inside DrawAirfoilPlot, because no other event loop runs in these tests; that is how they show
 * the drawing processing events and deferring regenerations.
 */
#include "geometry/qt/airfoil_plot.h"

#include <QTimer>
#include <gtest/gtest.h>

#include "settings/qt/frmGeometryProperties.h"
#include "common/numtext.h"
#include "common/qwerror.h"
#include "support/plot_context.h"

using namespace qw;
using namespace qw::ui;

namespace {

// A five-point contour (upper TE, upper, LE, lower, lower TE) and a three-point mean line.
void SetAirfoil(Workspace& ws) {
  // Index 0 of GeneratedX and of CamberX holds the count, and the points start at index 1.
  auto& a = ws.airfoil;
  const float x[] = {1.0f, 0.25f, 0.0f, 0.25f, 1.0f}, y[] = {0.0f, 0.06f, 0.0f, -0.04f, 0.0f};
  a.GeneratedX(0) = 5;
  for (int i = 1; i <= 5; ++i) {
    a.GeneratedX(i) = x[i - 1];
    a.GeneratedY(i) = y[i - 1];
  }
  a.CamberX(0) = 3;
  const float cx[] = {0.0f, 0.4f, 1.0f}, cy[] = {0.0f, 0.02f, 0.0f};
  for (int i = 1; i <= 3; ++i) {
    a.CamberX(i) = cx[i - 1];
    a.CamberY(i) = cy[i - 1];
  }
}

// Each matching operation adds the bool's 0 or 1 to the count.
int CountOps(const std::vector<DrawOp>& ops, DrawKind kind, QRgb color) {
  int n = 0;
  for (const auto& op : ops) n += op.kind == kind && op.color == color;
  return n;
}

struct PlotFixture : ::testing::Test {
  test::PlotTestContext ctx;
  PictureBox box;
  PlotFixture() {
    // At 531 by 326 pixels the box has a ratio of about 1.63, close to the 1.62 the standard views
    // use.
    box.resize(531, 326);
    SetAirfoil(ctx.ws);
  }
};

}  // namespace

using AirfoilPlot = PlotFixture;

// The expected counts are 34 light fine-grid lines, 16 grey coarse lines, and 5 grey point circles
// of 1.10 / 250 = 0.0044. The mean line has 3 points, so 2 segments, plus one marker stroke and a
// red marker circle of radius 0.008. The outline has 4 black segments: 5 points with no segment
// back to the start.
TEST_F(AirfoilPlot, DefaultViewDrawsGridPointsMeanLineAndOpenOutline) {
  DrawAirfoilPlot(box, ctx.ws, 4, true, 0.4f, 0.02f);
  const auto ops = box.DisplayList();
  EXPECT_DOUBLE_EQ(box.ScaleLeft(), kDefaultViewLeft);
  EXPECT_DOUBLE_EQ(box.ScaleTop(), kDefaultViewTop);
  EXPECT_EQ(CountOps(ops, DrawKind::Line, qRgb(240, 240, 240)), 34);
  EXPECT_EQ(CountOps(ops, DrawKind::Line, qRgb(192, 192, 192)), 16);
  EXPECT_EQ(CountOps(ops, DrawKind::Circle, qRgb(192, 192, 192)), 5);
  EXPECT_EQ(CountOps(ops, DrawKind::Line, qRgb(192, 0, 0)), 3);  // two mean-line segments, the marker stroke
  EXPECT_EQ(CountOps(ops, DrawKind::Circle, qRgb(192, 0, 0)), 1);
  EXPECT_EQ(CountOps(ops, DrawKind::Line, qRgb(0, 0, 0)), 4);    // no closing segment
  for (const auto& op : ops) {
    if (op.kind == DrawKind::Circle && op.color == qRgb(192, 192, 192)) EXPECT_NEAR(op.radius, 0.0044, 1e-7);
    if (op.kind == DrawKind::Circle && op.color == qRgb(192, 0, 0)) {
      EXPECT_NEAR(op.radius, 0.008, 1e-7);
      EXPECT_NEAR(op.x1, 0.4, 1e-7);
    }
  }
  // Order: grid first, outline last, ending at the lower trailing edge.
  EXPECT_EQ(ops.front().color, qRgb(240, 240, 240));
  EXPECT_NEAR(ops.back().x1, 0.25, 1e-7);
  EXPECT_NEAR(ops.back().y1, -0.04, 1e-7);
  EXPECT_NEAR(ops.back().x2, 1.0, 1e-7);
}

TEST_F(AirfoilPlot, FlagsAndMeanLineConditionChooseWhatIsDrawn) {
  auto& ap = ctx.ws.settings.AirfoilParams;
  ap(ap::ShowSurfacePoints) = SettingValue(0);
  ap(ap::ShowCamberLine) = SettingValue(0);
  DrawAirfoilPlot(box, ctx.ws, 4, true, 0.4f, 0.02f);
  // With marks and mean line off, the grid and the outline remain: 34 + 16 + 4 ops.
  EXPECT_EQ(box.DisplayListSize(), 34 + 16 + 4);
  ap(ap::ShowCamberLine) = SettingValue("1");
  // ShowCamberLine is on, but passing false still leaves the mean line out.
  DrawAirfoilPlot(box, ctx.ws, 4, false, 0.0f, 0.0f);  // a symmetric section has no mean line
  EXPECT_EQ(box.DisplayListSize(), 34 + 16 + 4);
  // Zoomed to the nose the marks shrink with the view.
  ap(ap::ShowSurfacePoints) = SettingValue(1);
  // The nose view is 0.11 wide, so the marks shrink to 0.11 / 250.
  ctx.ws.view.Set(4, {-0.01f, 0.034f, 0.1f, -0.034f});
  DrawAirfoilPlot(box, ctx.ws, 4, false, 0.0f, 0.0f);
  for (const auto& op : box.DisplayList())
    if (op.kind == DrawKind::Circle) EXPECT_NEAR(op.radius, 0.11 / 250, 1e-7);
}

// A single point gives one circle and no segment: 34 + 16 + 1 ops.
TEST_F(AirfoilPlot, OnePointContourIsOneCircleAndNoOutline) {
  ctx.ws.airfoil.GeneratedX(0) = 1;
  DrawAirfoilPlot(box, ctx.ws, 4, false, 0.0f, 0.0f);
  const auto ops = box.DisplayList();
  EXPECT_EQ(CountOps(ops, DrawKind::Circle, qRgb(192, 192, 192)), 1);
  EXPECT_EQ(CountOps(ops, DrawKind::Line, qRgb(0, 0, 0)), 0);
  EXPECT_EQ(box.DisplayListSize(), 34 + 16 + 1);
}

// A zero-width view raises QwError 380 before the old display list is cleared, and the
// regeneration guard is not left busy.
TEST_F(AirfoilPlot, ZeroSizeViewIsRefusedBeforeAnythingIsErased) {
  DrawAirfoilPlot(box, ctx.ws, 4, true, 0.4f, 0.02f);
  const int before = box.DisplayListSize();
  ctx.ws.view.Set(4, {0.5f, 0.0f, 0.5f, -0.34f});
  try {
    DrawAirfoilPlot(box, ctx.ws, 4, true, 0.4f, 0.02f);
    FAIL() << "a zero-width view was drawn";
  } catch (const QwError& e) {
    EXPECT_EQ(e.number(), 380);
  }
  EXPECT_EQ(box.DisplayListSize(), before);
  EXPECT_FALSE(ctx.ws.view.Regeneration.Busy());
}

// The timer fires during the drawing's event processing. The guard holds the request until the
// drawing ends, so the callback sees the complete display list, and it runs exactly once.
TEST_F(AirfoilPlot, RegenerationRequestedWhileDrawingRunsAfterTheDrawing) {
  int drawnWhenRun = -1, runs = 0;
  QTimer::singleShot(0, [&] {
    ctx.ws.view.Regeneration.Run("NACA4", [&] {
      ++runs;
      drawnWhenRun = box.DisplayListSize();
    });
  });
  DrawAirfoilPlot(box, ctx.ws, 4, true, 0.4f, 0.02f);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(drawnWhenRun, box.DisplayListSize());  // the whole airfoil was drawn first
  EXPECT_EQ(ctx.ws.view.Regeneration.Pending(), 0);
}

// The box is deleted from a timer while it is being drawn, and DrawAirfoilPlot must return without
// throwing.
TEST_F(AirfoilPlot, WindowClosedWhileDrawingEndsTheDrawing) {
  auto* gone = new PictureBox;
  gone->resize(200, 100);
  QTimer::singleShot(0, [&] { delete gone; });
  EXPECT_NO_THROW(DrawAirfoilPlot(*gone, ctx.ws, 4, true, 0.4f, 0.02f));
}

// The hint is appended as the last op, a text at (0, 0.3).
TEST_F(AirfoilPlot, ZoomHintAtItsPlace) {
  DrawAirfoilPlot(box, ctx.ws, 4, true, 0.4f, 0.02f);
  PrintZoomHint(box);
  const auto op = box.DisplayList().back();
  EXPECT_EQ(op.kind, DrawKind::Text);
  EXPECT_EQ(op.text, QString("(Using Left mouse button, drag a box to zoom in)"));
  EXPECT_NEAR(op.x1, 0.0, 1e-9);
  EXPECT_NEAR(op.y1, 0.3, 1e-7);
}

// ---- the shared plot behaviour ---------------------------------------------------------------

struct PlotViewFixture : PlotFixture {
  // updates counts the regenerations. The callback redraws row 4 as the constructor does, so each
  // test starts from a full plot.
  int updates = 0;
  AirfoilPlotView view{&box, "NACA4", [this] {
                         ++updates;
                         DrawAirfoilPlot(box, ctx.ws, 4, true, 0.4f, 0.02f);
                       }, nullptr, &ctx.ws};
  PlotViewFixture() { DrawAirfoilPlot(box, ctx.ws, 4, true, 0.4f, 0.02f); }
  // Counts the rubber bands still on the list: boxes drawn with the XOR pen.
  int XorBoxes() const {
    int n = 0;
    for (const auto& op : box.DisplayList()) n += op.kind == DrawKind::Box && op.mode == kXorPen;
    return n;
  }
};

using PlotView = PlotViewFixture;

// Same worked drag as the ZoomBox test: the corner is (0.362, 0.0). The release zooms and
// regenerates once, then restores the copy pen and black, and the redraw removes the band.
TEST_F(PlotView, DragDrawsOneRubberBandAndReleaseZooms) {
  EXPECT_EQ(box.ToolTipText(), QString("Drag A Box To Zoom In"));
  box.SendMouseDown(1, 0, 0.2f, 0.1f);
  box.SendMouseMove(1, 0, 0.3f, 0.0f);
  box.SendMouseMove(1, 0, 0.362f, 0.05f);
  ASSERT_EQ(XorBoxes(), 1);  // the earlier band was erased
  for (const auto& op : box.DisplayList())
    if (op.kind == DrawKind::Box) {
      EXPECT_EQ(op.color, qRgb(255, 255, 255));
      EXPECT_NEAR(op.x2, 0.362, 1e-6);
      EXPECT_NEAR(op.y2, 0.0, 1e-6);
    }
  box.SendMouseUp(1, 0, 0.362f, 0.05f);
  EXPECT_EQ(updates, 1);
  const ViewRect v = ctx.ws.view.Get(4);
  EXPECT_NEAR(v.left, 0.2, 1e-6);
  EXPECT_NEAR(v.top, 0.1, 1e-6);
  EXPECT_NEAR(v.right, 0.362, 1e-6);
  EXPECT_NEAR(v.bottom, 0.0, 1e-6);
  EXPECT_EQ(box.DrawMode(), kCopyPen);
  EXPECT_EQ(box.ForeColor(), draw::color::kBlack);
  EXPECT_EQ(XorBoxes(), 0);  // the redrawn plot replaced the band
  EXPECT_NEAR(box.ScaleLeft(), 0.2, 1e-6);
}

// A click changes nothing. A straight-down drag is cancelled, but still causes one redraw of the
// old view to remove its band. A right-button press and release do nothing.
TEST_F(PlotView, ClickWithoutDragNeitherZoomsNorRegenerates) {
  box.SendMouseDown(1, 0, 0.5f, 0.0f);
  box.SendMouseUp(1, 0, 0.5f, 0.0f);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(ctx.ws.view.Get(4), kStandardDefaultView);
  // A straight-down drag: the band is cleared by a redraw of the old view.
  box.SendMouseDown(1, 0, 0.5f, 0.0f);
  box.SendMouseMove(1, 0, 0.5f, -0.2f);
  box.SendMouseUp(1, 0, 0.5f, -0.2f);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(ctx.ws.view.Get(4), kStandardDefaultView);
  // Right button: nothing.
  box.SendMouseDown(2, 0, 0.5f, 0.0f);
  box.SendMouseUp(2, 0, 0.5f, 0.0f);
  EXPECT_EQ(updates, 1);
}

// RestoreView_Click writes NACA4's default back to row 4 and regenerates once.
TEST_F(PlotView, RestoreViewPutsTheDefaultBackAndRegenerates) {
  ctx.ws.view.Set(4, {0.2f, 0.1f, 0.362f, 0.0f});
  view.RestoreView_Click();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(ctx.ws.view.Get(4), kStandardDefaultView);
}

// The hover loads frmGeometryProperties hidden, only to fill its readout boxes. Point 2 is marked
// with a red circle as the last op. After 100 further moves the list is the same size as before.
TEST_F(PlotView, HoverWritesTheReadoutAndMarksThePoint) {
  box.SendMouseMove(0, 0, 0.26f, 0.05f);
  auto* props = ctx.windows.Find<frmGeometryProperties>();
  ASSERT_TRUE(props);  // loaded, hidden, for the readout
  EXPECT_FALSE(props->IsShown());
  EXPECT_EQ(props->txtXC->text(), QString("25.00%"));
  EXPECT_EQ(props->txtYC->text(), QString("6.00%"));
  EXPECT_EQ(box.ToolTipText(), QString("X/C=25.000%,  Y/C=6.000%"));
  const auto last = box.DisplayList().back();
  EXPECT_EQ(last.kind, DrawKind::Circle);
  EXPECT_EQ(last.color, qRgb(255, 0, 0));
  EXPECT_NEAR(last.x1, 0.25, 1e-7);
  EXPECT_NEAR(last.radius, 0.0044, 1e-7);
  EXPECT_EQ(ctx.ws.settings.AirfoilParams(ap::HighlightedPoint).Num(), 2);
  // Moving on repaints the old point grey; the list does not grow with the moves.
  const int size = box.DisplayListSize();
  for (int i = 0; i < 50; ++i) {
    box.SendMouseMove(0, 0, 0.0f, 0.0f);
    box.SendMouseMove(0, 0, 0.26f, 0.05f);
  }
  EXPECT_EQ(box.DisplayListSize(), size);
}

// An empty contour with stale indices of 1010 draws nothing and leaves the designed tooltip in
// place.
TEST_F(PlotView, StaleHighlightFromAnotherPlotReadsNothing) {
  ctx.ws.airfoil.GeneratedX(0) = 0;
  ctx.ws.settings.AirfoilParams(ap::HighlightedPoint) = SettingValue(1010);
  ctx.ws.settings.AirfoilParams(ap::PreviousHighlightedPoint) = SettingValue(1010);
  const int size = box.DisplayListSize();
  EXPECT_NO_THROW(box.SendMouseMove(0, 0, 0.26f, 0.05f));
  EXPECT_EQ(box.DisplayListSize(), size);
  EXPECT_EQ(box.ToolTipText(), QString("Drag A Box To Zoom In"));
}

// The callback asks for a second regeneration while it is drawing. The guard runs it afterwards,
// so there are two runs and they never nest.
TEST_F(PlotView, ARegenerationAskedForDuringTheDrawingRunsAfterIt) {
  bool inside = false, overlapped = false;
  int runs = 0;
  AirfoilPlotView other(&box, "NACA4", [&] {
    overlapped = overlapped || inside;
    inside = true;
    ++runs;
    if (runs == 1) QTimer::singleShot(0, [&] { other.RestoreView_Click(); });
    DrawAirfoilPlot(box, ctx.ws, 4, true, 0.4f, 0.02f);
    inside = false;
  }, nullptr, &ctx.ws);
  other.RestoreView_Click();
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(overlapped);
}

// frmMixnMatch searches the raw points (RawCount, RawX, RawY) while the generated count is 0, and
// its readout goes to the sink. box.Scale sets the coordinates that the mouse positions are read
// in. With a null callback a zoom changes only row 4.
TEST(PlotViewRawPoints, MixAndMatchSearchesTheRawPoints) {
  test::PlotTestContext ctx;
  PictureBox box;
  box.resize(531, 326);
  auto& a = ctx.ws.airfoil;
  a.RawCount = 2;
  a.RawX(1) = 0.5f;
  a.RawY(1) = 0.05f;
  a.RawX(2) = 0.9f;
  a.RawY(2) = 0.01f;
  a.GeneratedX(0) = 0;
  std::string xc, yc;
  AirfoilPlotView view(&box, "frmMixnMatch", nullptr, nullptr, &ctx.ws);
  view.SetReadoutSink([&](const std::string& x, const std::string& y) { xc = x; yc = y; });
  EXPECT_EQ(box.ToolTipText(), QString("Drag Box To Zoom In"));
  box.Scale(-0.05, 0.34, 1.05, -0.34);
  box.SendMouseMove(0, 0, 0.52f, 0.04f);
  EXPECT_EQ(xc, "50.00%");
  EXPECT_EQ(yc, "5.00%");
  // Without both files chosen there is no regeneration: a zoom only changes the row.
  box.SendMouseDown(1, 0, 0.2f, 0.1f);
  box.SendMouseMove(1, 0, 0.362f, 0.0f);
  EXPECT_NO_THROW(box.SendMouseUp(1, 0, 0.362f, 0.0f));
  EXPECT_NEAR(ctx.ws.view.Get(4).right, 0.362f, 1e-6);
}
