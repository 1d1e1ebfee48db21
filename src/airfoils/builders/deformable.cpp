#include "airfoils/builders/deformable.h"

#include <algorithm>
#include <cmath>

#include "airfoils/builders/box_values.h"
#include "common/numtext.h"
#include "geometry/contour.h"
#include "geometry/plotview.h"
#include "geometry/stations.h"

namespace qw::builders {

namespace {
constexpr int kWorkHi = 1010;  // working arrays of one generation
constexpr const char* kRoutine = "GenerateDeformItAirfoil";

// Stations behind the leading edge, from the construction parameters alone.
int StationsFor(const naca::ConstructionParams& params) {
  const int h = naca::StationCount(params.PointCount);
  if (h < 1) Raise(err::kInvalidCall, "The number of points must be at least 3");
  // An unknown distribution lays out no stations and leaves every point at the nose.
  if (params.PointDistribution < 0 || params.PointDistribution > 3)
    Raise(err::kInvalidCall, "Unknown point distribution");
  if (2 * h + 1 > kMaxAirfoilPoints) Raise(err::kSubscript);
  return h;
}

}  // namespace

HalfThickness HalfThickness::Through(double xm, double ym, double e) {
  const double r = std::sqrt(xm);
  const double A = Div(2.0 * ym, r), B = 2.0 * std::pow(xm, 1.5), C = 1.0 - Div(0.5, r),
               D = 1.0 - 2.0 * xm;
  HalfThickness h;
  h.E = Div(e - C * A, D + C * B);
  h.F = A + h.E * B;
  h.G = -(h.F / (2.0 * r) + 2.0 * h.E * xm);
  return h;
}

double HalfThickness::At(double x) const { return F * std::sqrt(x) + G * x + E * x * x; }

DeformSection::DeformSection() {
  for (auto* a : {&StationX, &ThicknessUpper, &ThicknessLower, &MeanY})
    a->Redim(0, kWorkHi);
}

DeformSection BuildDeformable(const DeformValues& v, const naca::ConstructionParams& params) {
  const int h = StationsFor(params);
  const int n = h + 1;

  DeformSection s;
  s.h = h;
  s.shape.N = n;
  s.v = v;
  s.shape.ThicknessPercent = ToSingle(100.0 * (v.UpperY + v.LowerY));
  const double t = s.shape.ThicknessPercent / 100.0;
  s.shape.NoseRadius = ToSingle(1.1019 * t * t);
  s.shape.NoseRadiusPercent = 100.0 * static_cast<double>(s.shape.NoseRadius);
  s.shape.TrailingEdgeAngle = 2.0 * std::atan(1.16925 * t);
  s.shape.AirfoilName = v.Name;

  Array<float>& x = s.StationX;
  ComputeChordStations(params.PointDistribution, static_cast<float>(h), h, x);

  // Half thicknesses; the elliptic nose replaces both curves ahead of the upper point.
  s.Upper = HalfThickness::Through(v.UpperX, v.UpperY, v.TEHeight);
  s.Lower = HalfThickness::Through(v.LowerX, v.LowerY, v.TEHeight);
  const auto ellipse = [](double xi, double xm, double ym) {
    const double r = Div(xi - xm, xm);
    return ym * Sqrt(1.0 - r * r);
  };
  float largest = 0.0f;
  for (int i = 1; i <= h; ++i) {
    const double xi = x[i];
    const bool nose = v.Elliptic && xi < v.UpperX;
    s.ThicknessUpper[i] = ToSingle(nose ? ellipse(xi, v.UpperX, v.UpperY) : s.Upper.At(xi));
    s.ThicknessLower[i] = ToSingle(nose ? ellipse(xi, v.LowerX, v.LowerY) : s.Lower.At(xi));
    const float sum = s.ThicknessUpper[i] + s.ThicknessLower[i];
    if (sum > largest) {
      largest = sum;
      s.ThicknessText = num::Format(100.0 * sum, "00.0") + "%";
    }
  }

  // A control point a hair from the nose passes each box's own rule, but its curve swings out
  // to many chords (1e36 for x = 2.65e-40): no section, however the construction and the
  // normalisation then fold it.
  for (const bool upper : {true, false}) {
    const Array<float>& yt = upper ? s.ThicknessUpper : s.ThicknessLower;
    double reach = 0.0;
    for (int i = 1; i <= h; ++i) reach = std::max(reach, std::fabs(static_cast<double>(yt[i])));
    const std::string why = BeyondReach(std::string("the ") + (upper ? "upper" : "lower") + " half-thickness curve",
                                        reach, "the chord line");
    if (!why.empty()) Raise(err::kOverflow, why);
  }

  // 4-digit mean line through the peak (p, m); flat when either is 0.
  const double p = v.CamberX, m = v.CamberY;
  Array<float> slope(0, n);
  for (int i = 1; i <= h; ++i) {
    const double xi = x[i];
    double yc = 0.0, dy = 0.0;
    if (m != 0.0 && p != 0.0) {
      const double k = xi < p ? Div(m, p * p) : Div(m, (1.0 - p) * (1.0 - p));
      yc = xi < p ? k * (2.0 * p * xi - xi * xi) : k * ((1.0 - 2.0 * p) + 2.0 * p * xi - xi * xi);
      dy = 2.0 * k * (p - xi);
    }
    s.MeanY[i] = ToSingle(yc);
    slope[i] = ToSingle(dy);
  }

  // Surfaces, normal to the mean line or by vertical summation; the leading-edge point (0, 0)
  // goes in front of both surfaces and the mean line.
  Array<float>&xu = s.shape.UpperX, &yu = s.shape.UpperY, &xl = s.shape.LowerX, &yl = s.shape.LowerY, &cx = s.shape.CamberX,
  &cy = s.shape.CamberY;
  float xmin = 0.0f;
  for (int i = 1; i <= h; ++i) {
    const double xi = x[i], tu = s.ThicknessUpper[i], tl = s.ThicknessLower[i], c = s.MeanY[i];
    if (params.NormalToMeanLine) {
      const double th = std::atan(static_cast<double>(slope[i]));
      const double sn = std::sin(th), cs = std::cos(th);
      xu[i + 1] = ToSingle(xi - tu * sn);
      yu[i + 1] = ToSingle(c + tu * cs);
      xl[i + 1] = ToSingle(xi + tl * sn);
      yl[i + 1] = ToSingle(c - tl * cs);
      xmin = std::min({xmin, xu[i + 1], xl[i + 1]});
    } else {
      xu[i + 1] = xl[i + 1] = x[i];
      yu[i + 1] = ToSingle(c + tu);
      yl[i + 1] = ToSingle(c - tl);
    }
    cx[i + 1] = x[i];
    cy[i + 1] = s.MeanY[i];
  }

  // Normalisation: shift by the least x, divide by the largest. The mean line is scaled with
  // the surfaces, so that it stays between them.
  s.shape.XMin = xmin;
  if (params.NormalizeChord) {
    float chord = 0.0f;
    for (int i = 1; i <= n; ++i) {
      xu[i] -= xmin;
      xl[i] -= xmin;
      cx[i] -= xmin;
      chord = std::max({chord, xu[i], xl[i]});
    }
    for (int i = 1; i <= h; ++i) x[i] -= xmin;
    if (chord == 0.0f) Raise(err::kDivisionByZero);
    for (int i = 1; i <= n; ++i) {
      xu[i] /= chord; yu[i] /= chord;
      xl[i] /= chord; yl[i] /= chord;
      cx[i] /= chord; cy[i] /= chord;
    }
    for (int i = 1; i <= h; ++i) x[i] /= chord;
    s.shape.Chord = chord;
  }

  const int count = 2 * n - 1;
  for (auto* a : {&xu, &yu, &xl, &yl, &cx, &cy}) (*a)[0] = static_cast<float>(n);
  s.shape.ContourX[0] = s.shape.ContourY[0] = static_cast<float>(count);
  for (int i = 1; i <= n; ++i) {
    s.shape.ContourX[i] = xu[n - i + 1];
    s.shape.ContourY[i] = yu[n - i + 1];
  }
  for (int i = 2; i <= n; ++i) {
    s.shape.ContourX[n + i - 1] = xl[i];
    s.shape.ContourY[n + i - 1] = yl[i];
  }

  // The measured nose replaces the formula's radius when the contour has a nose circle.
  const NoseCircle nose = NoseCircleThroughLeadingEdge(s.shape.ContourX, s.shape.ContourY);
  if (nose.ok) {
    s.shape.NoseRadius = ToSingle(nose.diameter);
    s.shape.NoseRadiusPercent = static_cast<double>(s.shape.NoseRadius) * 0.5 * 100.0;
  }
  naca::RequireSoundSection(s.shape);
  return s;
}

void PublishDeformable(const DeformSection& s, CurrentAirfoil& a, SettingsArray& p) {
  naca::PublishSection(s.shape, a, p);
  p[ap::PointCount] = 2 * s.shape.N - 1;
}

namespace {

// The boxes' values, each box checked alone; a refused box takes its kept text.
DeformValues ReadValues(DeformInputs& b, const DeformInputs& kept, std::string& notice) {
  using R = BoxRule::Range;
  DeformValues v;
  v.UpperX = std::fabs(ReadBox(b.UpperX, kept.UpperX, {"UpperX", R::OpenMagnitude, 0, 1}, notice));
  v.UpperY = std::fabs(ReadBox(b.UpperY, kept.UpperY, {"UpperY"}, notice));
  v.LowerX = std::fabs(ReadBox(b.LowerX, kept.LowerX, {"LowerX", R::OpenMagnitude, 0, 1}, notice));
  v.LowerY = std::fabs(ReadBox(b.LowerY, kept.LowerY, {"LowerY"}, notice));
  v.CamberX = ToSingle(ReadBox(b.CamberX, kept.CamberX, {"Camber peak X/C", R::Closed, 0, 1}, notice));
  v.CamberY = ToSingle(ReadBox(b.CamberY, kept.CamberY, {"Camber peak Y/C"}, notice));
  v.TEHeight = ReadBox(b.TEHeight, kept.TEHeight, {"TE Height"}, notice);
  v.Elliptic = b.Elliptic;
  v.Name = b.Name;
  return v;
}

bool SameValues(const DeformInputs& a, const DeformInputs& b) {
  // As the boxes show them: the same texts are the same values.
  return a.UpperX.shown == b.UpperX.shown && a.UpperY.shown == b.UpperY.shown &&
         a.LowerX.shown == b.LowerX.shown && a.LowerY.shown == b.LowerY.shown &&
         a.CamberX.shown == b.CamberX.shown && a.CamberY.shown == b.CamberY.shown &&
         a.TEHeight.shown == b.TEHeight.shown && a.Elliptic == b.Elliptic;
}

}  // namespace

DeformGeneration GenerateDeformItAirfoil(const DeformInputs& boxes,
                                         const naca::ConstructionParams& params,
                                         DeformInputs& kept, CurrentAirfoil& airfoil,
                                         SettingsArray& airfoilParams, PlotViewTable& view) {
  DeformGeneration g;
  g.boxes = boxes;
  std::string notice;
  if (view.Get(viewrow::Generators).IsZeroSize())
    view.Set(viewrow::Generators, kStandardDefaultView);
  try {
    // What cannot be cured by the boxes fails before they are read.
    StationsFor(params);
    try {
      g.section = BuildDeformable(ReadValues(g.boxes, kept, notice), params);
    } catch (const QwError& e) {
      // The values give no section together: back to the values that last gave one, tried once.
      if (SameValues(g.boxes, kept)) throw;
      AddLine(notice, "These values give no airfoil (" + ErrorText(e) +
                          "). Resetting to the last values that did.");
      DeformInputs back = kept;
      back.Name = g.boxes.Name;
      g.boxes = back;
      g.section = BuildDeformable(ReadValues(g.boxes, kept, notice), params);
    }
  } catch (const QwError& e) {
    g.outcome = PreviousAirfoilKept(e, kRoutine, "deformable", notice);
    return g;
  }
  PublishDeformable(g.section, airfoil, airfoilParams);
  const DeformInputs& b = g.boxes;
  airfoilParams[ap::DeformCamberX] = b.CamberX.shown;
  airfoilParams[ap::DeformCamberY] = b.CamberY.shown;
  airfoilParams[ap::DeformUpperX] = b.UpperX.shown;
  airfoilParams[ap::DeformUpperY] = b.UpperY.shown;
  airfoilParams[ap::DeformLowerX] = b.LowerX.shown;
  airfoilParams[ap::DeformLowerY] = b.LowerY.shown;
  kept = b;
  g.outcome.message = notice;
  return g;
}

}  // namespace qw::builders
