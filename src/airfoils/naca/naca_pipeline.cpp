#include "airfoils/naca/naca_pipeline.h"

#include <cmath>

#include "common/numtext.h"
#include "geometry/contour.h"
#include "geometry/plotview.h"
#include "geometry/stations.h"
#include "settings/construction_params.h"

namespace qw::naca {

namespace {
constexpr int kWorkHi = 1010;  // working arrays of one generation
}

ConstructionParams ReadConstructionParams(const SettingsStore& settings, BoxNumber pointCount) {
  const SettingsArray& a = settings.AirfoilParams;
  ConstructionParams p;
  p.PointCount = std::move(pointCount);
  p.PointDistribution = PointDistributionFrom(a).code;  // -1, no distribution: the generation refuses it
  p.NormalToMeanLine = a[ap::ConstructionMethod].Is(0.0);
  p.NormalizeChord = a[ap::NormalizeChord].Is(1.0);
  return p;
}

int StationCount(const BoxNumber& pointCount, bool wholeCountFirst) {
  double nop = pointCount.Number();
  if (wholeCountFirst) nop = num::CInt(nop);
  return static_cast<int>(num::RoundHalfEven((nop - 1) / 2.0));
}

Section::Section() {
  for (auto* a : {&UpperX, &UpperY, &LowerX, &LowerY, &CamberX, &CamberY, &ContourX, &ContourY})
    a->Redim(0, kMaxAirfoilPoints);
}

Section BuildSection(const ConstructionParams& params, const FamilyLaw& family) {
  const int h = StationCount(params.PointCount, family.WholePointCount);
  // Below three points there is no station interval (and no chord to normalise by).
  if (h < 1) Raise(err::kInvalidCall, "The number of points must be at least 3");
  // An unknown distribution would lay out no stations and leave every point at the nose.
  if (params.PointDistribution < 0 || params.PointDistribution > 3)
    Raise(err::kInvalidCall, "Unknown point distribution");

  Section s;
  s.ThicknessPercent = family.ThicknessPercent;
  s.NoseRadius = family.NoseRadius;
  s.NoseRadiusPercent = family.NoseRadiusPercent;
  if (family.NoseRule == FamilyLaw::Nose::Formula) s.NoseRadiusPercent = 100.0f * family.NoseRadius;
  s.RecordsNoseRadius = family.NoseRule != FamilyLaw::Nose::FittedPercent;
  const float t = family.ThicknessPercent / 100.0f;
  s.TrailingEdgeAngle = family.TrailingEdgeAngle
                            ? *family.TrailingEdgeAngle
                            : 2.0 * std::atan(1.16925 * static_cast<double>(t));
  s.AirfoilName = family.AirfoilName;

  // h is limited by the working size; the arrays themselves hold just this generation's h + 1
  // points, so a regeneration clears no thousand-point buffers.
  if (h + 1 > kWorkHi) Raise(err::kSubscript);
  const int n = h + 1;
  Array<float> x(0, n), yt(0, n), yc(0, n), slope(0, n);
  Array<float> xu(0, n), yu(0, n), xl(0, n), yl(0, n), cx(0, n), cy(0, n);

  ComputeChordStations(params.PointDistribution, static_cast<float>(h), h, x);
  family.Evaluate(x, h, yt, yc, slope);

  // Surfaces, normal to the mean line or by vertical summation.
  float xmin = 0.0f;
  for (int i = 1; i <= h; ++i) {
    const double xi = x[i], t_i = yt[i], c_i = yc[i];
    if (params.NormalToMeanLine) {
      const float theta = static_cast<float>(std::atan(static_cast<double>(slope[i])));
      const double sn = std::sin(static_cast<double>(theta)), cs = std::cos(static_cast<double>(theta));
      xu[i] = ToSingle(xi - t_i * sn);
      yu[i] = ToSingle(c_i + t_i * cs);
      xl[i] = ToSingle(xi + t_i * sn);
      yl[i] = ToSingle(c_i - t_i * cs);
    } else {
      xu[i] = x[i];
      yu[i] = ToSingle(c_i + t_i);
      xl[i] = x[i];
      yl[i] = ToSingle(c_i - t_i);
    }
    if (xu[i] < xmin) xmin = xu[i];
    cx[i] = x[i];
    cy[i] = yc[i];
  }

  // The leading-edge point (0, 0) goes in front of every surface and the mean line.
  for (int i = n; i >= 2; --i) {
    xu[i] = xu[i - 1]; yu[i] = yu[i - 1];
    xl[i] = xl[i - 1]; yl[i] = yl[i - 1];
    cx[i] = cx[i - 1]; cy[i] = cy[i - 1];
  }
  xu[1] = yu[1] = xl[1] = yl[1] = cx[1] = cy[1] = 0.0f;

  // Normalisation: shift by the least upper abscissa, then divide by the largest one. The mean
  // line is scaled with the surfaces so that it stays between them.
  s.XMin = xmin;
  s.MeanLineShown = family.MeanLineShown;
  s.MarkerShown = family.MarkRule != FamilyLaw::Mark::None;
  s.MarkerX = family.MarkerX;
  s.MarkerY = family.MarkerY;
  if (family.MarkRule == FamilyLaw::Mark::RisingCamber) {
    float rising = 0.0f;
    for (int i = 2; i <= h; ++i)
      if (yc[i] >= yc[i - 1]) rising = yc[i];
    s.MarkerY = rising;
  }
  if (params.NormalizeChord) {
    float chord = 0.0f;
    for (int i = 1; i <= n; ++i) {
      xu[i] -= xmin;
      xl[i] -= xmin;
      cx[i] -= xmin;
      if (xu[i] > chord) chord = xu[i];
    }
    if (chord == 0.0f) Raise(err::kDivisionByZero);
    for (int i = 1; i <= n; ++i) {
      xu[i] /= chord; yu[i] /= chord;
      xl[i] /= chord; yl[i] /= chord;
      cx[i] /= chord; cy[i] /= chord;
    }
    s.Chord = chord;
  }

  // Surfaces, mean line and the closed contour (upper trailing edge round to the lower one).
  const int m = 2 * n - 1;
  if (m > kMaxAirfoilPoints) Raise(err::kSubscript);
  s.N = n;
  for (auto* a : {&s.UpperX, &s.UpperY, &s.LowerX, &s.LowerY, &s.CamberX, &s.CamberY})
    (*a)[0] = static_cast<float>(n);
  s.ContourX[0] = s.ContourY[0] = static_cast<float>(m);
  for (int i = 1; i <= n; ++i) {
    s.UpperX[i] = xu[i]; s.UpperY[i] = yu[i];
    s.LowerX[i] = xl[i]; s.LowerY[i] = yl[i];
    s.CamberX[i] = cx[i]; s.CamberY[i] = cy[i];
    s.ContourX[i] = xu[n - i + 1];
    s.ContourY[i] = yu[n - i + 1];
  }
  for (int i = 2; i <= n; ++i) {
    s.ContourX[n + i - 1] = xl[i];
    s.ContourY[n + i - 1] = yl[i];
  }

  if (family.NoseRule == FamilyLaw::Nose::Measured) {
    // A nose without a circle (a flat section) has no radius: 0, never an earlier airfoil's.
    const NoseCircle c = NoseCircleThroughLeadingEdge(s.ContourX, s.ContourY);
    s.NoseRadius = c.ok ? ToSingle(c.diameter) : 0.0f;
    s.NoseRadiusPercent = c.ok ? ToSingle(50.0 * c.diameter) : 0.0f;
  }

  if (family.MarkRule == FamilyLaw::Mark::CamberPeak) {
    float peak = 0.0f;
    for (int i = 2; i <= n; ++i)
      if (cy[i] >= peak) peak = cy[i];
    s.MarkerY = peak;
  }
  RequireSoundSection(s);
  return s;
}

void RequireSoundSection(const Section& s) {
  RequireSoundContour(s.ContourX, s.ContourY);
  RequireFiniteValue(s.ThicknessPercent, "the thickness");
  RequireFiniteValue(s.NoseRadius, "the nose radius");
  RequireFiniteValue(s.NoseRadiusPercent, "the nose radius");
  RequireFiniteValue(s.TrailingEdgeAngle, "the trailing-edge angle");
}

void PublishSection(const Section& s, CurrentAirfoil& a, SettingsArray& p) {
  const int n = s.N, m = 2 * n - 1;
  for (int i = 0; i <= n; ++i) {
    a.UpperX[i] = s.UpperX[i]; a.UpperY[i] = s.UpperY[i];
    a.LowerX[i] = s.LowerX[i]; a.LowerY[i] = s.LowerY[i];
    a.CamberX[i] = s.CamberX[i]; a.CamberY[i] = s.CamberY[i];
  }
  for (int i = 0; i <= m; ++i) {
    a.ActiveAirfoilX[i] = a.GeneratedX[i] = s.ContourX[i];
    a.ActiveAirfoilY[i] = a.GeneratedY[i] = s.ContourY[i];
  }
  if (s.RecordsNoseRadius) a.NoseRadius = s.NoseRadius;
  p[ap::ThicknessPercent] = s.ThicknessPercent;
  p[ap::NoseRadiusPercent] = s.NoseRadiusPercent;
  p[ap::TrailingEdgeAngle] = s.TrailingEdgeAngle;
  if (s.AirfoilName) p[ap::AirfoilName] = *s.AirfoilName;
}

GenerationResult RunGeneration(const GenerationTarget& target, const ConstructionParams& params,
                               const std::function<FamilyLaw()>& makeFamily, int viewRow) {
  GenerationResult r;
  try {
    Section s = BuildSection(params, makeFamily());
    PublishSection(s, target.airfoil, target.airfoilParams);
    r.outcome = Outcome::Ok();
    r.N = s.N;
    r.MeanLineShown = s.MeanLineShown;
    r.MarkerShown = s.MarkerShown;
    r.MarkerX = s.MarkerX;
    r.MarkerY = s.MarkerY;
  } catch (const QwError& e) {
    r.outcome = Outcome::FromError(e, "RunGeneration");
    target.view.Set(viewRow, kStandardDefaultView);
  }
  return r;
}

}  // namespace qw::naca
