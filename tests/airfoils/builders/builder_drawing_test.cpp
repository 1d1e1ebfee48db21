// What the builders' pictures draw, read back from the recording canvas.
#include "airfoils/builders/builder_drawing.h"

#include <gtest/gtest.h>

#include "doubles/recording_canvas.h"
#include "settings/settings.h"

using namespace qw;
using namespace qw::builders;
using draw::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

namespace {

// The colour the raw sample points are expected to be drawn in.
constexpr draw::Rgb kSilver{192, 192, 192};

// Counts the recorded items of one kind drawn in exactly the given colour.
int Count(const RecordingCanvas& c, Kind k, draw::Rgb colour) {
  int n = 0;
  for (const auto* i : c.Of(k)) n += i->color == colour;
  return n;
}

// A 0..50 settings array in which only the point-mark, mean-line and construction-method slots are
// set.
SettingsArray Params(int showPoints, int showCamber, int method = 0) {
  SettingsArray p(0, 50);
  p[ap::ShowSurfacePoints] = showPoints;
  p[ap::ShowCamberLine] = showCamber;
  p[ap::ConstructionMethod] = method;
  return p;
}

// The Joukowsky section at the reset parameters (-0.12, 0.14) with 71 points, drawn raw or
// splined.
JoukowskySection Section(bool spline) {
  JoukowskyInputs in;
  in.Spline = spline;
  return BuildJoukowsky(-0.12, 0.14, in, BoxNumberOf("71"), 0);
}

}  // namespace

TEST(BuilderDrawing, JoukowskyParameterPlot) {
  RecordingCanvas pic;
  // The expected plot window spans x from -1.1 to 0.1 and y from -0.1 to 1.1. Both circles, the
  // red radius-1 circle and the blue radius-0.02 mark, are centred on the given parameters.
  DrawJoukowskyParameters(pic, -0.3, 0.25);
  EXPECT_EQ(pic.left, -1.1);
  EXPECT_EQ(pic.top, 1.1);
  EXPECT_EQ(pic.right, 0.1);
  EXPECT_EQ(pic.bottom, -0.1);
  EXPECT_EQ(Count(pic, Kind::Line, {240, 240, 240}), 82);
  EXPECT_EQ(Count(pic, Kind::Line, draw::color::kBlack), 6);
  const auto circles = pic.Of(Kind::Circle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0]->color, draw::color::kRed);
  EXPECT_EQ(circles[0]->r, 1.0);
  EXPECT_EQ(circles[1]->color, draw::color::kBlue);
  EXPECT_EQ(circles[1]->r, 0.02);
  for (const auto* c : circles) {
    EXPECT_EQ(c->x1, -0.3);
    EXPECT_EQ(c->y1, 0.25);
  }
}

TEST(BuilderDrawing, JoukowskyAirfoilRawAndSpline) {
  PlotViewTable view;
  RecordingCanvas pic;
  // Raw mode joins the 71 points with 70 black segments and draws no red.
  DrawJoukowskyAirfoil(pic, view, Section(false), Params(1, 1));
  EXPECT_EQ(pic.events, 1);
  EXPECT_EQ(pic.left, -0.05f);
  EXPECT_EQ(Count(pic, Kind::Circle, kSilver), 71);
  EXPECT_EQ(Count(pic, Kind::Circle, draw::color::kRed), 0);
  EXPECT_EQ(Count(pic, Kind::Line, draw::color::kBlack), 70);

  RecordingCanvas spline;
  const JoukowskySection s = Section(true);
  DrawJoukowskyAirfoil(spline, view, s, Params(1, 1));
  EXPECT_EQ(Count(spline, Kind::Circle, kSilver), 71);  // the raw samples in both modes
  EXPECT_EQ(Count(spline, Kind::Circle, draw::color::kRed), 71);
  EXPECT_EQ(Count(spline, Kind::Line, draw::color::kRed), 70);
  EXPECT_EQ(Count(spline, Kind::Line, draw::color::kBlack), 0);
  // With point marks off, the spline's red marks disappear.
  RecordingCanvas unmarked;
  DrawJoukowskyAirfoil(unmarked, view, s, Params(0, 1));
  EXPECT_EQ(Count(unmarked, Kind::Circle, draw::color::kRed), 0);
}

// The generators' view row sets the airfoil picture's window, with right edge 0.3. The thickness
// and camber pictures keep their own windows, expected at right 1.05 and bottom -0.34.
TEST(BuilderDrawing, DeformableThreePictures) {
  PlotViewTable view;
  view.Set(viewrow::Generators, ViewRect{0.0f, 0.1f, 0.3f, -0.1f});
  naca::ConstructionParams cp;
  cp.PointCount = BoxNumberOf("21");
  // 21 points with the DeformValues defaults, so the red control points land at x 0.4 on the lower
  // surface and on the camber picture.
  const DeformSection s = BuildDeformable(DeformValues{}, cp);
  RecordingCanvas airfoil, thickness, camber;
  DrawDeformable(airfoil, thickness, camber, view, s, Params(1, 1, 1));
  EXPECT_EQ(airfoil.events, 1);
  EXPECT_EQ(airfoil.right, 0.3f);
  EXPECT_EQ(thickness.right, 1.05f);
  EXPECT_EQ(camber.bottom, -0.34f);

  // Airfoil: a mark at each of the 21 points, the mean line (10 segments, the peak's tick), its
  // marker, the outline.
  EXPECT_EQ(Count(airfoil, Kind::Circle, kSilver), 21);
  EXPECT_EQ(Count(airfoil, Kind::Line, {192, 0, 0}), 11);
  EXPECT_EQ(Count(airfoil, Kind::Circle, {192, 0, 0}), 1);
  EXPECT_EQ(Count(airfoil, Kind::Line, draw::color::kBlack), 20);

  // Thickness: per surface 10 segments and 10 verticals, 10 station marks; the origin mark
  // twice with vertical summation; the two control points in red.
  EXPECT_EQ(Count(thickness, Kind::Line, {0, 192, 0}), 20);
  EXPECT_EQ(Count(thickness, Kind::Line, {255, 192, 128}), 20);
  EXPECT_EQ(Count(thickness, Kind::Circle, {4, 0, 0}), 20);
  EXPECT_EQ(Count(thickness, Kind::Circle, {7, 0, 0}), 2);
  // Collects the red circles in drawing order, so the second one on the thickness picture is the
  // lower control point.
  const auto red = [](const RecordingCanvas& c) {
    std::vector<const RecordingCanvas::Item*> out;
    for (const auto* i : c.Of(Kind::Circle))
      if (i->color == draw::color::kRed) out.push_back(i);
    return out;
  };
  ASSERT_EQ(red(thickness).size(), 2u);
  EXPECT_FLOAT_EQ(red(thickness)[1]->x1, 0.4f);
  EXPECT_FLOAT_EQ(red(thickness)[1]->y1, -0.06f);
  EXPECT_EQ(Count(camber, Kind::Line, {128, 0, 0}), 10);
  ASSERT_EQ(red(camber).size(), 1u);
  EXPECT_FLOAT_EQ(red(camber)[0]->x1, 0.4f);

  // Without marks or mean line, standard construction: no origin mark.
  RecordingCanvas a2, t2, c2;
  // Marks off, mean line off and construction method 0: all three counted items vanish.
  DrawDeformable(a2, t2, c2, view, s, Params(0, 0, 0));
  EXPECT_EQ(Count(a2, Kind::Circle, kSilver), 0);
  EXPECT_EQ(Count(a2, Kind::Line, {192, 0, 0}), 0);
  EXPECT_EQ(Count(t2, Kind::Circle, {7, 0, 0}), 0);
}
