/*
 * Draws the Joukowsky and deformable builders' pictures and the drag markers onto canvases. The
 * airfoil drawers scale and clear their canvases and draw the grids first. They then let pending
 * events through once and stop there if that call returns false, so only the grids remain.
 */
#include "airfoils/builders/builder_drawing.h"

#include "geometry/airfoil_drawing.h"

namespace qw::builders {

namespace {
constexpr draw::Rgb kParameterGrid{240, 240, 240};
constexpr draw::Rgb kSilver{192, 192, 192};
constexpr draw::Rgb kMeanLine{192, 0, 0};
constexpr draw::Rgb kUpperThickness{0, 192, 0};
constexpr draw::Rgb kLowerThickness{255, 192, 128};
// The classic colour numbers 7 and 4 taken as colour values: nearly black.
constexpr draw::Rgb kStationMark{4, 0, 0};
constexpr draw::Rgb kOriginMark{7, 0, 0};
constexpr draw::Rgb kMeanLinePicture{128, 0, 0};
constexpr double kStationMarkRadius = 0.005;

// Joins points from..to with to - from segments, so from 1 to count draws count - 1 lines, and
// nothing when to <= from.
void Polyline(draw::Canvas& pic, const Array<float>& x, const Array<float>& y, int from, int to,
              draw::Rgb c) {
  for (int i = from + 1; i <= to; ++i) pic.Line(x[i - 1], y[i - 1], x[i], y[i], c);
}

void Scale(draw::Canvas& pic, const ViewRect& v) { pic.Scale(v.left, v.top, v.right, v.bottom); }

}  // namespace

void DrawJoukowskyParameters(draw::Canvas& pic, double T, double C) {
  pic.Cls();
  // The view runs over -1.1..0.1 in T and 1.1..-0.1 in C, the allowed box with a 0.1 margin. The
  // grid below spans -2..2 so it fills the view.
  pic.Scale(-1.1, 1.1, 0.1, -0.1);
  for (int i = -20; i <= 20; ++i) pic.Line(-2, i / 10.0, 2, i / 10.0, kParameterGrid);
  for (int i = -20; i <= 20; ++i) pic.Line(i / 10.0, -2, i / 10.0, 2, kParameterGrid);
  // These six lines take the canvas's default colour, unlike the grey grid, to pick out the lines
  // at 0 and ±1.
  pic.Line(-2, 0, 0, 0);
  pic.Line(-2, 1, 0, 1);
  pic.Line(-2, -1, 0, -1);
  pic.Line(0, 2, 0, 0);
  pic.Line(1, 2, 1, 0);
  pic.Line(-1, 2, -1, 0);
  pic.SetDrawWidth(1);
  pic.Circle(T, C, 1.0, draw::color::kRed);
  pic.Circle(T, C, 0.02, draw::color::kBlue);
}

void DrawJoukowskyAirfoil(draw::Canvas& pic, PlotViewTable& view, const JoukowskySection& s,
                          const SettingsArray& ap) {
  // The scope lasts until the function returns, the early return included.
  RegenerationGuard::Scope drawing(view.Regeneration);
  const ViewRect v = view.Get(viewrow::Generators);
  Scale(pic, v);
  pic.Cls();
  DrawAirfoilGrid(pic, v);
  if (!pic.DoEvents()) return;

  const float r = PointMarkRadius(v.left, v.right);
  // The raw samples are always marked, whichever outline follows.
  for (int j = 1; j <= s.RawCount; ++j) pic.Circle(s.RawX[j], s.RawY[j], r, kSilver);
  if (s.Spline) {
    if (ap(ap::ShowSurfacePoints).Is(1.0))
      for (int j = 1; j <= s.Count; ++j) pic.Circle(s.X[j], s.Y[j], r / 2, draw::color::kRed);
    Polyline(pic, s.X, s.Y, 1, s.Count, draw::color::kRed);
  } else {
    for (int j = 2; j <= s.RawCount; ++j)
      pic.Line(s.RawX[j - 1], s.RawY[j - 1], s.RawX[j], s.RawY[j], draw::color::kBlack);
  }
}

void DrawDeformable(draw::Canvas& airfoil, draw::Canvas& thickness, draw::Canvas& camber,
                    PlotViewTable& view, const DeformSection& s, const SettingsArray& ap) {
  RegenerationGuard::Scope drawing(view.Regeneration);
  const ViewRect v = view.Get(viewrow::Generators);
  Scale(airfoil, v);
  Scale(thickness, kDeformPictureView);
  Scale(camber, kDeformPictureView);
  airfoil.Cls();
  thickness.Cls();
  camber.Cls();
  DrawAirfoilGrid(airfoil, v);
  DrawAirfoilGrid(thickness, kDeformPictureView);
  DrawAirfoilGrid(camber, kDeformPictureView);
  if (!airfoil.DoEvents()) return;

  // The airfoil.
  const int count = 2 * s.shape.N - 1;
  if (ap(ap::ShowSurfacePoints).Is(1.0)) {
    const float r = PointMarkRadius(v.left, v.right);
    // The contour holds 2N - 1 points because both surfaces share the leading edge, so N = 51
    // gives 101.
    for (int i = 1; i <= count; ++i) airfoil.Circle(s.shape.ContourX[i], s.shape.ContourY[i], r, kSilver);
  }
  const double p = s.v.CamberX, m = s.v.CamberY;
  // A flat mean line (m = 0) gets neither the line nor its peak marker.
  if (ap(ap::ShowCamberLine).Is(1.0) && m != 0.0) {
    Polyline(airfoil, s.shape.CamberX, s.shape.CamberY, 1, s.shape.N, kMeanLine);
    airfoil.Line(p, m + kCamberMarkerSize, p, m - kCamberMarkerSize, kMeanLine);
    airfoil.Circle(p, m, kCamberMarkerSize, kMeanLine);
  }
  Polyline(airfoil, s.shape.ContourX, s.shape.ContourY, 1, count, draw::color::kBlack);

  // The two half thicknesses from the leading edge at the origin, the lower drawn downwards,
  // each station marked and joined to the chord.
  const Array<float>& x = s.StationX;
  // Under this construction method each curve also marks the origin.
  const bool vertical = ap(ap::ConstructionMethod).Is(1.0);
  // Draws each segment from station i - 1 to station i, marks station i, and drops a line from it
  // to the chord. Station 0 is the leading edge, so the curve starts at t[0].
  const auto curve = [&](const Array<float>& t, double sign, draw::Rgb c) {
    if (vertical) thickness.Circle(0, 0, kStationMarkRadius, kOriginMark);
    for (int i = 1; i <= s.h; ++i) {
      const double y0 = sign * t[i - 1], y1 = sign * t[i];
      thickness.Line(x[i - 1], y0, x[i], y1, c);
      thickness.Circle(x[i], y1, kStationMarkRadius, kStationMark);
      thickness.Line(x[i], 0, x[i], y1, c);
    }
  };
  curve(s.ThicknessUpper, 1.0, kUpperThickness);
  // A sign of -1 mirrors the lower half thickness below the chord.
  curve(s.ThicknessLower, -1.0, kLowerThickness);

  Polyline(camber, x, s.MeanY, 0, s.h, kMeanLinePicture);

  thickness.Circle(s.v.UpperX, s.v.UpperY, kDragHitRadius, draw::color::kRed);
  // The lower y is negated to sit on the mirrored lower curve.
  thickness.Circle(s.v.LowerX, -s.v.LowerY, kDragHitRadius, draw::color::kRed);
  camber.Circle(p, m, kDragHitRadius, draw::color::kRed);
}

void DrawDragMarkers(draw::Canvas& pic, const DragResult& r) {
  for (const DragMarker& m : r.markers) {
    // Blue and Green map to their colours, and any other value draws red.
    const draw::Rgb c = m.colour == MarkerColour::Blue    ? draw::color::kBlue
                        : m.colour == MarkerColour::Green ? draw::Rgb{0, 255, 0}
                                                          : draw::color::kRed;
    pic.Circle(m.x, m.y, kDragHitRadius, c);
  }
}

}  // namespace qw::builders
