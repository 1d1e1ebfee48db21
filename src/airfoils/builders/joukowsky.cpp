#include "airfoils/builders/joukowsky.h"

#include <cmath>

#include "airfoils/builders/box_values.h"
#include "common/constants.h"
#include "common/numtext.h"
#include "geometry/contour.h"
#include "geometry/plotview.h"
#include "geometry/resample.h"

namespace qw::builders {

namespace {

constexpr int kWorkHi = 1010;  // samples and raw contour of one generation
constexpr const char* kRoutine = "GenerateJoukowskyAirfoil";

// Point counts of one generation: n angle steps (n + 1 raw points) and, for the resampled
// contour, an odd count (an even box text gives the odd count below or above it, 70 -> 69,
// 72 -> 73, as the other resamplers do).
struct Counts {
  int n = 0;
  int spline = 0;
};

Counts CountsFor(const BoxNumber& pointCount) {
  const double nop = pointCount.Number();
  if (nop < 3.0) Raise(err::kInvalidCall, "The number of points must be at least 3");
  if (nop > kMaxAirfoilPoints) Raise(err::kSubscript);
  Counts c;
  c.n = static_cast<int>(num::RoundHalfEven(nop - 1.0));
  c.spline = 2 * static_cast<int>(num::RoundHalfEven((num::IntPart(nop) - 1.0) / 2.0)) + 1;
  return c;
}

// The estimate the window shows: twice the largest half thickness of the upper part for a
// symmetric section, otherwise the fitted quadratic in T; a circle centred on the axis of
// thickness (T = 0) is a thin arc.
double ThicknessEstimate(const JoukowskySection& s) {
  double v;
  if (s.C == 0.0) {
    double ymax = 0.0;
    for (int j = 1; j <= s.RawLeadingEdge; ++j)
      if (s.RawY[j] > ymax) ymax = s.RawY[j];
    v = 200.0 * ymax;
  } else {
    v = -31.57 * s.T * s.T - 137.24 * s.T - 0.3162;
  }
  return s.T == 0.0 ? 0.0 : v;
}

}  // namespace

JoukowskySection::JoukowskySection() {
  RawX.Redim(0, kWorkHi);
  RawY.Redim(0, kWorkHi);
  X.Redim(0, kMaxAirfoilPoints);
  Y.Redim(0, kMaxAirfoilPoints);
}

void JoukowskyImage(double T, double C, double b, double theta, double& x, double& y) {
  const double c = std::cos(theta), s = std::sin(theta);
  const double A = c + b - T, Cm = c - b - T, B = s + C;
  const double p = B * B + A * Cm, q = (Cm - A) * B;
  const double m = B * B * B * B + 2.0 * (Cm * B) * (Cm * B) + Cm * Cm * Cm * Cm;
  if (m == 0.0) {  // zeta = b: the limit of the map is the trailing edge 2b
    x = 2.0 * b;
    y = 0.0;
    return;
  }
  const double u = p * p + m - q * q, v = 2.0 * p * q, d = u - 2.0 * m;
  const double den = v * v + d * d;
  x = 2.0 * b * Div(u * d + v * v, den);
  y = 2.0 * b * Div(v * d - u * v, den);
}

JoukowskySection BuildJoukowsky(double T, double C, const JoukowskyInputs& texts,
                                const BoxNumber& pointCount, int pointDistribution) {
  const Counts counts = CountsFor(pointCount);
  const int n = counts.n;
  JoukowskySection s;
  s.T = T;
  s.C = C;
  s.Spline = texts.Spline;
  s.b = Sqrt(1.0 - C * C) - T;

  // Samples clockwise once round the circle, from the circle's real point b round to it again:
  // its image is the cusp 2b, so both surfaces end exactly at the trailing edge. (Sampled from
  // any other angle, the cusp falls between two samples and the contour's end panel crosses
  // the trailing edge.) The image lies the square of the circle angle away from the cusp, so
  // equal angle steps would set the samples next to the cusp a few ten-thousandths of the
  // chord apart across a far thinner gap; the tunnel's panel method is ill-conditioned there
  // and its lift swings with the point count. So the angle from b grows as the square root of
  // the step: the samples step about evenly along the chord near the trailing edge, and a
  // little closer than equal steps round the nose. The cusp itself is set exactly, as the
  // map's quotient form cancels badly next to it.
  Array<double> px(0, n), py(0, n);
  const double cuspAngle = -std::asin(C);  // b = (cos a - T) + i (sin a + C)
  for (int i = 1; i < n; ++i) {
    const double u = static_cast<double>(i) / n;
    const double fromCusp =
        2.0 * i <= n ? kPi * std::sqrt(2.0 * u) : 2.0 * kPi - kPi * std::sqrt(2.0 - 2.0 * u);
    JoukowskyImage(T, C, s.b, cuspAngle - fromCusp, px[i], py[i]);
  }
  px[0] = px[n] = 2.0 * s.b;
  py[0] = py[n] = 0.0;

  // Raw contour from the trailing edge round to it again.
  const int nop = n + 1;
  s.RawCount = nop;
  for (int k = 1; k <= nop; ++k) {
    s.RawX[k] = px[k - 1];
    s.RawY[k] = py[k - 1];
  }

  // Unit chord from the least x of the samples to the trailing edge; y is only scaled.
  for (int i = 0; i <= n; ++i)
    if (px[i] < s.xmin) s.xmin = px[i];
  for (int k = 1; k <= nop; ++k)
    if (s.RawX[k] - s.xmin > s.chord) s.chord = s.RawX[k] - s.xmin;
  for (int k = 1; k <= nop; ++k) {
    s.RawX[k] = Div(s.RawX[k] - s.xmin, s.chord);
    s.RawY[k] = Div(s.RawY[k], s.chord);
  }
  s.RawX[0] = s.RawY[0] = nop;

  for (int j = 2; j <= nop - 1; ++j)
    if (s.RawX[j] < s.RawX[j - 1] && s.RawX[j] < s.RawX[j + 1]) {
      s.RawLeadingEdge = j;
      break;
    }

  if (s.Spline) {
    const ResampleStatus r = ResampleRSpline(nop, s.RawX, s.RawY, counts.spline,
                                             pointDistribution, s.X, s.Y);
    if (!r.ok()) Raise(r.outcome.errorNumber ? r.outcome.errorNumber : err::kInvalidCall, r.outcome.message);
    s.Count = r.nop;
  } else {
    s.Count = nop;
    for (int j = 1; j <= nop; ++j) {
      s.X[j] = ToSingle(s.RawX[j]);
      s.Y[j] = ToSingle(s.RawY[j]);
    }
  }
  s.X[0] = s.Y[0] = static_cast<float>(s.Count);

  float least = 1000.0f;
  for (int j = 1; j <= s.Count; ++j)
    if (s.X[j] < least) {
      least = s.X[j];
      s.LeadingEdge = j;
    }

  const NoseCircle nose = NoseCircleThroughLeadingEdge(s.X, s.Y);
  if (nose.ok) s.NoseRadius = ToSingle(nose.diameter);

  s.ThicknessPercent = ThicknessEstimate(s);
  s.ThicknessText = num::General(s.ThicknessPercent);
  s.AirfoilName = s.ThicknessText + "% Joukowsky. Parms.: T=" + texts.Thickness.shown +
                  ", C=" + texts.Camber.shown;
  RequireSoundContour(s.X, s.Y);
  RequireFiniteValue(s.ThicknessPercent, "the thickness");
  RequireFiniteValue(s.NoseRadius, "the nose radius");
  return s;
}

void PublishJoukowsky(const JoukowskySection& s, CurrentAirfoil& a, SettingsArray& p) {
  const int m = s.Count, le = s.LeadingEdge;
  for (int j = 0; j <= m; ++j) {
    a.GeneratedX[j] = a.ActiveAirfoilX[j] = s.X[j];
    a.GeneratedY[j] = a.ActiveAirfoilY[j] = s.Y[j];
  }
  // Both surfaces from the leading edge: the upper back to the first point, the lower on to
  // the last.
  a.UpperX[0] = a.UpperY[0] = static_cast<float>(le);
  for (int i = 1; i <= le; ++i) {
    a.UpperX[i] = s.X[le - i + 1];
    a.UpperY[i] = s.Y[le - i + 1];
  }
  a.LowerX[0] = a.LowerY[0] = static_cast<float>(m - le + 1);
  for (int i = 1; i <= m - le + 1; ++i) {
    a.LowerX[i] = s.X[le + i - 1];
    a.LowerY[i] = s.Y[le + i - 1];
  }
  // The section has no mean line of its own: an empty one, not the previous airfoil's.
  a.CamberX[0] = a.CamberY[0] = 0.0f;
  a.NoseRadius = s.NoseRadius;
  p[ap::NoseRadiusPercent] = static_cast<double>(s.NoseRadius) * 0.5 * 100.0;
  p[ap::TrailingEdgeAngle] = 0.01;
  p[ap::PointCount] = m;
  p[ap::ThicknessPercent] = s.ThicknessPercent;
  p[ap::AirfoilName] = s.AirfoilName;
}

JoukowskyGeneration GenerateJoukowskyAirfoil(const JoukowskyInputs& boxes,
                                             const BoxNumber& pointCount, int pointDistribution,
                                             JoukowskyInputs& kept, CurrentAirfoil& airfoil,
                                             SettingsArray& airfoilParams, PlotViewTable& view) {
  JoukowskyGeneration g;
  g.boxes = boxes;
  std::string notice;
  if (view.Get(viewrow::Generators).IsZeroSize())
    view.Set(viewrow::Generators, kStandardDefaultView);
  // The boxes take what the steppers and the parameter plot offer.
  const BoxRule thickness{"Thickness", BoxRule::Range::Closed, kJoukowskyThicknessMin,
                          kJoukowskyThicknessMax};
  const BoxRule camber{"Camber", BoxRule::Range::Closed, kJoukowskyCamberMin, kJoukowskyCamberMax};
  try {
    CountsFor(pointCount);  // a count that cannot serve is no fault of the two boxes
    double T = ReadBox(g.boxes.Thickness, kept.Thickness, thickness, notice);
    double C = ReadBox(g.boxes.Camber, kept.Camber, camber, notice);
    try {
      g.section = BuildJoukowsky(T, C, g.boxes, pointCount, pointDistribution);
    } catch (const QwError& e) {
      // The pair gives no section: back to the pair that last gave one, tried once.
      if (g.boxes.Thickness.shown == kept.Thickness.shown && g.boxes.Camber.shown == kept.Camber.shown)
        throw;
      AddLine(notice, "T=" + g.boxes.Thickness.shown + ", C=" + g.boxes.Camber.shown +
                          " give no airfoil (" + ErrorText(e) + "). Resetting to T=" +
                          kept.Thickness.shown + ", C=" + kept.Camber.shown + ".");
      g.boxes.Thickness = kept.Thickness;
      g.boxes.Camber = kept.Camber;
      T = kept.Thickness.Number();
      C = kept.Camber.Number();
      g.section = BuildJoukowsky(T, C, g.boxes, pointCount, pointDistribution);
    }
  } catch (const QwError& e) {
    g.outcome = PreviousAirfoilKept(e, kRoutine, "Joukowsky", notice);
    return g;
  }
  PublishJoukowsky(g.section, airfoil, airfoilParams);
  kept = g.boxes;
  g.outcome.message = notice;
  return g;
}

}  // namespace qw::builders
