/*
 * Checks that each recorded item keeps the pen, fill and scale set before it, that Print moves one
 * line in whichever direction the y axis runs, and that Cls and DoEvents are counted.
 */
#include "doubles/recording_canvas.h"

#include <gtest/gtest.h>

namespace qw::draw {
namespace {

TEST(RecordingCanvas, KeepsEachPrimitiveWithThePenAndScaleInForce) {
  RecordingCanvas c;
  c.Scale(0, 10, 100, 0);
  c.SetForeColor(color::kRed);
  c.SetDrawStyle(LineStyle::Dash);
  c.SetDrawMode(DrawMode::Xor);
  c.Line(1, 2, 3, 4);  // fore colour
  c.SetFillStyle(FillStyle::Solid);
  c.SetFillColor(color::kBlue);
  // The radius is negative on purpose, and the position moves to the centre, which is why CurrentX
  // is then 5.
  c.Circle(5, 5, -2, color::kBlack);
  ASSERT_EQ(c.items.size(), 2u);
  const auto& line = c.items[0];
  EXPECT_EQ(line.color, color::kRed);
  EXPECT_EQ(line.style, LineStyle::Dash);
  EXPECT_EQ(line.mode, DrawMode::Xor);
  EXPECT_EQ(line.top, 10);
  const auto& circle = c.items[1];
  EXPECT_TRUE(circle.filled);
  EXPECT_EQ(circle.fillColor, color::kBlue);
  EXPECT_EQ(circle.r, 2);  // a radius is a length
  EXPECT_EQ(c.CurrentX(), 5);
}

TEST(RecordingCanvas, PrintMovesDownOneLineWhicheverWayTheAxisRuns) {
  for (double bottom : {0.0, 20.0}) {
    RecordingCanvas c;
    // The two passes flip the y axis: first top 20 and bottom 0, then top 0 and bottom 20.
    const double top = bottom == 0 ? 20 : 0;
    c.Scale(-5, top, 95, bottom);
    c.Text(10, 8, "ab");
    ASSERT_NE(c.FindText("ab"), nullptr);
    EXPECT_EQ(c.FindText("ab")->x1, 10);
    // A width of 100 and a height of 20 give 2 * 100 / 100 = 2 and 20 / 40 = 0.5.
    EXPECT_DOUBLE_EQ(c.TextWidth("ab"), 2.0);
    EXPECT_DOUBLE_EQ(c.TextHeight("ab"), 0.5);
    EXPECT_EQ(c.CurrentX(), -5);
    // From y 8 the next line is at 8 - 0.5 when y runs upward and at 8 + 0.5 when it runs
    // downward, while x goes back to the left edge, -5.
    EXPECT_DOUBLE_EQ(c.CurrentY(), bottom == 0 ? 7.5 : 8.5);
  }
}

TEST(RecordingCanvas, ClsForgetsThePicture) {
  RecordingCanvas c;
  c.Box(0, 0, 1, 1);
  c.Cls();
  EXPECT_TRUE(c.items.empty());
  EXPECT_EQ(c.clears, 1);
  // DoEvents always answers true and is counted even after a clear.
  EXPECT_TRUE(c.DoEvents());
  EXPECT_EQ(c.events, 1);
}

}  // namespace
}  // namespace qw::draw
