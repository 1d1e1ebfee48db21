/*
 * Builds the family laws of the NACA 6-series and ellipse generators and runs them through
 * naca::RunGeneration. Each law's Evaluate closure fills the half thickness, the camber ordinate
 * and the camber slope at the stations the pipeline hands it. For 6-series sections the camber is
 * the sum of the stored mean lines, and the thickness comes from the tabulated forms. Publish
 * writes the point count to the airfoil parameters only when the generation succeeded.
 */
#include "airfoils/naca6/naca6_generators.h"

#include <cmath>

#include "airfoils/naca6/naca6_meanline.h"
#include "airfoils/naca6/naca6_thickness.h"

namespace qw::naca6 {

namespace {
naca::GenerationResult Publish(const naca::GenerationTarget& target, const naca::ConstructionParams& c,
                               const std::function<naca::FamilyLaw()>& family, int viewRow) {
  naca::GenerationResult r = naca::RunGeneration(target, c, family, viewRow);
  // N is the pipeline's station count, and the published count is 2N - 1: N = 36 gives 71.
  if (r.ok()) target.airfoilParams[ap::PointCount] = 2 * r.N - 1;
  return r;
}
}  // namespace

naca::FamilyLaw Naca6Family(const Naca6Options& o) {
  naca::FamilyLaw f;
  // The series digit s is MinPressure / 10, so 50 gives 5 and 55 gives 5.5, which is blended
  // between series 65 and 66.
  const double s = o.MinPressure / 10.0, t = o.Thickness;
  const bool sixA = o.SixA;
  f.ThicknessPercent = ToSingle(t);
  f.NoseRule = naca::FamilyLaw::Nose::FittedPercent;
  f.NoseRadiusPercent = EstimateNACA6LeRadius(s, t, sixA);
  f.TrailingEdgeAngle = kTrailingEdgeAngleNotSet;
  f.AirfoilName = o.AirfoilName;
  f.MeanLineShown = true;
  f.MarkRule = naca::FamilyLaw::Mark::None;
  // The lines are copied and captured by value, so the closure does not depend on the options
  // object once the law exists.
  const std::vector<MeanLine> lines = o.MeanLines;
  f.Evaluate = [s, t, sixA, lines](const Array<float>& x, int h, Array<float>& yt,
                                   Array<float>& yc, Array<float>& slope) {
    Array<double> y(0, h), m(0, h);
    // Every line with nonzero CL adds into y and m at each station, which is how compound mean
    // lines sum into one camber.
    for (const MeanLine& l : lines)
      if (l.CL != 0.0f) AddNACA6MeanLine(l.CL, l.A, sixA, x, h, y, m);
    CalcNACA6Thickness(s, t, sixA, x, h, yt);
    for (int i = 1; i <= h; ++i) {
      yc[i] = ToSingle(y[i]);
      slope[i] = ToSingle(m[i]);
    }
  };
  return f;
}

naca::GenerationResult GenerateNACA6Airfoil(const naca::GenerationTarget& target, const Naca6Options& o) {
  // The lambda captures o by reference. The pipeline builds the family from it during this call.
  return Publish(target, o.Construction, [&] { return Naca6Family(o); }, viewrow::NACA6);
}

naca::FamilyLaw EllipseFamily(const EllipseOptions& o) {
  naca::FamilyLaw f;
  const float t = ToSingle(o.Thickness);
  // With chord 1 the semi-major axis is 0.5. A 12 % section therefore has b = 0.06, half its
  // thickness.
  const float b = t / 200.0f;  // the semi-minor axis
  f.ThicknessPercent = t;
  f.NoseRule = naca::FamilyLaw::Nose::Measured;
  f.TrailingEdgeAngle = kTrailingEdgeAngleNotSet;
  f.AirfoilName = "Ellipse " + o.ThicknessText + "% Thick";
  f.MarkRule = naca::FamilyLaw::Mark::None;
  f.Evaluate = [t, b](const Array<float>& x, int h, Array<float>& yt, Array<float>& yc,
                      Array<float>& slope) {
    for (int i = 1; i <= h; ++i) {
      const double u = static_cast<double>(x[i]) - 0.5;
      // The absolute value keeps stations a rounding beyond the chord ends real.
      const double r = t == 100.0f ? 0.25 - u * u
                                   : static_cast<double>(b) * b * (1.0 - (u / 0.5) * (u / 0.5));
      yt[i] = ToSingle(std::sqrt(std::fabs(r)));
      yc[i] = 0.0f;
      slope[i] = 0.0f;
    }
  };
  return f;
}

naca::GenerationResult GenerateEllipseAirfoil(const naca::GenerationTarget& target, const EllipseOptions& o) {
  return Publish(target, o.Construction, [&] { return EllipseFamily(o); }, viewrow::Generators);
}

}  // namespace qw::naca6
