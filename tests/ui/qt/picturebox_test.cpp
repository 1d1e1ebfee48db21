/*
 * Tests PictureBox, a Qt widget that draws in user coordinates set by Scale, records each drawing
 * call in a display list and replays that list to paint its image. Scale maps left, top, right and
 * bottom user values to the widget's edges in either direction, and refuses a zero width or height
 * with QwError 380 while keeping the old scale. Drawing calls take the current style, width,
 * colour and mode; Line and Print move the current position, and Cls empties the list. XOR boxes
 * drawn twice and repeated MarkCircle marks do not pile up in the list. Mouse events are
 * re-emitted as signals in user coordinates with the program's button and shift codes.
 */
#include "ui/picturebox.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "common/qwerror.h"

using namespace qw;
using namespace qw::ui;

namespace {
// Only pure white counts as background, so any other pixel, anti-aliased grey included, counts as
// drawn.
bool IsWhite(const QImage& img, int x, int y) { return img.pixel(x, y) == qRgb(255, 255, 255); }
int CountNonWhite(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += !IsWhite(img, x, y);
  return n;
}
}  // namespace

// With a 110x68 widget and x running from -0.05 to 1.05, each x unit is 100 pixels, so x 0.5 lands
// at pixel 55; y running from 0.34 down to -0.34 puts y 0 at pixel 34.
TEST(PictureBox, ScaleEitherWayAndRefusesZeroSize) {
  PictureBox pb;
  pb.resize(110, 68);
  pb.Scale(-0.05, 0.34, 1.05, -0.34);
  EXPECT_NEAR(pb.ToPixel(-0.05, 0.34).x(), 0, 1e-9);
  EXPECT_NEAR(pb.ToPixel(-0.05, 0.34).y(), 0, 1e-9);
  EXPECT_NEAR(pb.ToPixel(1.05, -0.34).x(), 110, 1e-9);
  EXPECT_NEAR(pb.ToPixel(1.05, -0.34).y(), 68, 1e-9);
  EXPECT_NEAR(pb.ToPixel(0.0, 0.0).y(), 34, 1e-9);  // y grows upward
  EXPECT_NEAR(pb.ToUser(QPointF(55, 34)).x(), 0.5, 1e-9);
  // On 110 pixels, x 0.25 maps to (1 - 0.25) * 110 = 82.5, and y 0.5 maps to 0.5 * 68 = 34.
  pb.Scale(1, 0, 0, 1);  // x runs right to left, y downward
  EXPECT_NEAR(pb.ToPixel(1, 0).x(), 0, 1e-9);
  EXPECT_NEAR(pb.ToPixel(0.25, 0.5).x(), 82.5, 1e-9);
  EXPECT_NEAR(pb.ToPixel(0.25, 0.5).y(), 34, 1e-9);
  try {
    // Equal left and right give a zero width.
    pb.Scale(0.2, 0.1, 0.2, 0.0);
    FAIL() << "a zero-width scale was accepted";
  } catch (const QwError& e) {
    EXPECT_EQ(e.number(), 380);
  }
  // Equal top and bottom are refused the same way.
  EXPECT_THROW(pb.Scale(0, 0.1, 1, 0.1), QwError);
  EXPECT_EQ(pb.ScaleLeft(), 1.0);  // the refused scale left the old one
}

// Line records its endpoints with the style, width and colour set at that moment and leaves the
// current position at its end point, where LineTo then starts.
TEST(PictureBox, DisplayListRecordsPrimitivesWithScalePenAndPosition) {
  PictureBox pb;
  pb.resize(200, 100);
  pb.Scale(0, 1, 2, 0);
  pb.SetDrawStyle(kDot);
  pb.SetDrawWidth(2);
  pb.Line(0.1, 0.2, 0.3, 0.4, draw::Rgb{192, 0, 0});
  EXPECT_DOUBLE_EQ(pb.CurrentX(), 0.3);
  EXPECT_DOUBLE_EQ(pb.CurrentY(), 0.4);
  pb.SetDrawStyle(kSolid);
  pb.SetDrawWidth(1);
  // No colour is passed here, so the entry takes the fore colour, black by default.
  pb.LineTo(0.5, 0.5);
  pb.Circle(1, 0.5, 0.1, draw::Rgb{255, 0, 0});
  pb.PSet(1.5, 0.5);
  pb.SetCurrentX(0);
  pb.SetCurrentY(0.3);
  // Print draws at the current position and then moves down a text line; with y growing upward in
  // this scale, CurrentY falls below 0.3.
  pb.Print("(hint)");
  auto ops = pb.DisplayList();
  ASSERT_EQ(ops.size(), 5u);
  EXPECT_EQ(ops[0].kind, DrawKind::Line);
  EXPECT_EQ(ops[0].color, qRgb(192, 0, 0));
  EXPECT_EQ(ops[0].style, kDot);
  EXPECT_EQ(ops[0].width, 2);
  EXPECT_DOUBLE_EQ(ops[0].scale.right, 2.0);
  EXPECT_DOUBLE_EQ(ops[1].x1, 0.3);  // LineTo starts at the current position
  EXPECT_DOUBLE_EQ(ops[1].y1, 0.4);
  EXPECT_EQ(ops[1].color, qRgb(0, 0, 0));  // fore colour
  EXPECT_EQ(ops[2].kind, DrawKind::Circle);
  EXPECT_DOUBLE_EQ(ops[2].radius, 0.1);
  EXPECT_EQ(ops[3].kind, DrawKind::Point);
  EXPECT_EQ(ops[4].kind, DrawKind::Text);
  EXPECT_EQ(ops[4].text, QString("(hint)"));
  EXPECT_DOUBLE_EQ(ops[4].x1, 0.0);
  EXPECT_DOUBLE_EQ(ops[4].y1, 0.3);
  EXPECT_LT(pb.CurrentY(), 0.3);  // the next line lies lower on the screen
  EXPECT_GT(pb.TextWidth("(hint)"), 0);
  // Cls empties the list, resets the current position and clears the image to white.
  pb.Cls();
  EXPECT_EQ(pb.DisplayListSize(), 0);
  EXPECT_EQ(pb.CurrentX(), 0);
  EXPECT_EQ(CountNonWhite(pb.Image()), 0);
}

// On 200x100 with a unit square, a radius of 0.1 x units is 20 pixels both across and down, so the
// circle stays round though a y unit spans only 100 pixels.
TEST(PictureBox, CircleIsTrueWithRadiusInXUnits) {
  PictureBox pb;
  pb.resize(200, 100);
  pb.Scale(0, 1, 1, 0);  // 200 pixels per x unit, 100 per y unit
  pb.Circle(0.5, 0.5, 0.1);
  QImage img = pb.Image();
  EXPECT_FALSE(IsWhite(img, 120, 50));  // 20 pixels right
  EXPECT_FALSE(IsWhite(img, 100, 70));  // 20 pixels down as well
  EXPECT_TRUE(IsWhite(img, 100, 60));
  EXPECT_TRUE(IsWhite(img, 100, 50));
  // Rendered at twice the size the whole picture scales.
  QImage big = pb.RenderImage(QSize(400, 200));
  EXPECT_FALSE(IsWhite(big, 240, 100));
  EXPECT_TRUE(IsWhite(big, 220, 100));
}

// Before the box, only the horizontal line on pixel row 50 is drawn; the XOR box is then drawn
// twice in white, and the second copy must restore every pixel.
TEST(PictureBox, XorRubberBandErasesItselfAndLeavesNoTrace) {
  PictureBox pb;
  pb.resize(100, 100);
  pb.Scale(0, 1, 1, 0);
  pb.Line(0, 0.5, 1, 0.5, draw::color::kBlack);
  const int before = CountNonWhite(pb.Image());
  pb.SetDrawMode(kXorPen);
  pb.SetForeColor(draw::color::kWhite);
  pb.Box(0.2, 0.8, 0.6, 0.2);
  QImage img = pb.Image();
  EXPECT_EQ(img.pixel(20, 20), qRgb(0, 0, 0));        // white XOR white
  EXPECT_EQ(img.pixel(40, 50), qRgb(0, 0, 0));        // the line inside the box is untouched
  EXPECT_EQ(img.pixel(20, 50), qRgb(255, 255, 255));  // where the box crosses the line it inverts it
  pb.Box(0.2, 0.8, 0.6, 0.2);
  EXPECT_EQ(CountNonWhite(pb.Image()), before);
  EXPECT_EQ(pb.DisplayListSize(), 1);  // the pair cancelled out of the list too
  // A replay (as after a resize or expose) shows the same picture.
  pb.Box(0.1, 0.9, 0.3, 0.7);
  QImage live = pb.Image();
  pb.resize(101, 100);
  pb.resize(100, 100);
  EXPECT_EQ(pb.Image(), live);
}

// 4000 hover marks at two places leave the list at three entries, the line plus one per place.
TEST(PictureBox, RepeatedHoverMarksDoNotGrowTheList) {
  PictureBox pb;
  pb.resize(100, 100);
  pb.Scale(0, 1, 1, 0);
  pb.Line(0, 0, 1, 1);
  for (int i = 0; i < 2000; ++i) {
    pb.MarkCircle(0.3, 0.3, 0.01, draw::Rgb{192, 192, 192});
    pb.MarkCircle(0.6, 0.6, 0.01, draw::Rgb{255, 0, 0});
  }
  EXPECT_EQ(pb.DisplayListSize(), 3);
  // Plain circles are all kept, even where they coincide.
  pb.Circle(0.3, 0.3, 0.01, draw::Rgb{192, 192, 192});
  pb.Circle(0.6, 0.6, 0.01, draw::Rgb{255, 0, 0});
  EXPECT_EQ(pb.DisplayListSize(), 5);
  auto ops = pb.DisplayList();
  EXPECT_EQ(ops.back().color, qRgb(255, 0, 0));
  QImage img = pb.Image();
  // Resizing away and back replays the list and must reproduce the picture with the later red
  // circle on top.
  pb.resize(99, 100);
  pb.resize(100, 100);
  EXPECT_EQ(pb.Image(), img);
}

// Uses the same scale as the first test: pixel (55, 34) is user (0.5, 0), pixel (0, 0) is (-0.05,
// 0.34), and pixel x 11 is 11/100 - 0.05 = 0.06.
TEST(PictureBox, MouseEventsArriveInUserCoordinatesWithButtonCodes) {
  PictureBox pb;
  pb.resize(110, 68);
  pb.Scale(-0.05, 0.34, 1.05, -0.34);
  struct Ev { int button, shift; float x, y; };
  std::vector<Ev> down, move, up;
  QObject::connect(&pb, &PictureBox::MouseDown, [&](int b, int s, float x, float y) { down.push_back({b, s, x, y}); });
  QObject::connect(&pb, &PictureBox::MouseMove, [&](int b, int s, float x, float y) { move.push_back({b, s, x, y}); });
  QObject::connect(&pb, &PictureBox::MouseUp, [&](int b, int s, float x, float y) { up.push_back({b, s, x, y}); });
  auto send = [&](QEvent::Type t, QPointF at, Qt::MouseButton b, Qt::MouseButtons held, Qt::KeyboardModifiers m) {
    QMouseEvent e(t, at, pb.mapToGlobal(at), b, held, m);
    QCoreApplication::sendEvent(&pb, &e);
  };
  // Press and release report the button that changed, while a move reports every button held; the
  // Shift modifier becomes kShiftMask.
  send(QEvent::MouseButtonPress, QPointF(55, 34), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  send(QEvent::MouseMove, QPointF(11, 0), Qt::NoButton, Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
  send(QEvent::MouseButtonRelease, QPointF(0, 0), Qt::RightButton, Qt::LeftButton, Qt::NoModifier);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].button, kLeftButton);
  EXPECT_EQ(down[0].shift, kShiftMask);
  EXPECT_NEAR(down[0].x, 0.5f, 1e-5);
  EXPECT_NEAR(down[0].y, 0.0f, 1e-5);
  ASSERT_EQ(move.size(), 1u);
  EXPECT_EQ(move[0].button, kLeftButton | kRightButton);  // the set held
  EXPECT_NEAR(move[0].x, 0.06f, 1e-5);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].button, kRightButton);  // the button that changed
  EXPECT_NEAR(up[0].x, -0.05f, 1e-5);
  EXPECT_NEAR(up[0].y, 0.34f, 1e-5);
}

// A later SetToolTipText replaces the first text, and the new text is what Qt's own toolTip()
// returns.
TEST(PictureBox, ToolTipCanBeChangedAtAnyTime) {
  PictureBox pb;
  pb.SetToolTipText("Drag A Box To Zoom In");
  EXPECT_EQ(pb.ToolTipText(), QString("Drag A Box To Zoom In"));
  pb.SetToolTipText("X/C=25.000%,  Y/C=6.000%");
  EXPECT_EQ(pb.toolTip(), QString("X/C=25.000%,  Y/C=6.000%"));
}
