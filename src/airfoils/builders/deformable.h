#pragma once
// The deformable classic airfoil: for each surface a half-thickness curve through its control
// point (the highest point of the upper surface, the lowest of the lower) with zero slope there,
// ending at the trailing-edge height; a 4-digit mean line peaking at the camber point; the two
// surfaces built about it, the leading-edge point, and the chord normalised on request.
//
// The section is built in its own arrays; the current airfoil is written only when the whole
// build has succeeded, so a failed generation leaves the previous airfoil as it was.
#include <string>

#include "airfoils/builders/builders_state.h"
#include "airfoils/naca/naca_pipeline.h"
#include "common/array.h"
#include "common/outcome.h"
#include "geometry/current_airfoil.h"
#include "settings/settings.h"

namespace qw {
struct PlotViewTable;
}

namespace qw::builders {

// y(x) = F sqrt(x) + G x + E x^2 with y(xm) = ym, y'(xm) = 0 and y(1) = e.
struct HalfThickness {
  double F = 0.0, G = 0.0, E = 0.0;
  static HalfThickness Through(double xm, double ym, double e);  // error 11 for xm = 0 or 1
  double At(double x) const;
};

// The values one generation reads of the window, as numbers.
struct DeformValues {
  double UpperX = 0.2, UpperY = 0.06;   // magnitudes of the box values
  double LowerX = 0.4, LowerY = 0.06;
  float CamberX = 0.4f, CamberY = 0.02f;
  double TEHeight = 0.002;
  bool Elliptic = false;
  std::string Name;
};

struct DeformSection {
  DeformSection();
  int h = 0;  // stations behind the leading edge
  DeformValues v;
  HalfThickness Upper, Lower;
  // What the thickness and mean-line pictures draw, stations 0..h (0 is the leading edge at the
  // origin): the station x after normalisation, the two half thicknesses and the mean line, not
  // scaled.
  Array<float> StationX, ThicknessUpper, ThicknessLower, MeanY;
  // The section as the analytic families publish it: surfaces, mean line and contour shaped
  // like the shared arrays, the chord normalisation, T = 100 (yu + yl), the nose radius (the
  // measured nose circle, or the formula 1.1019 t^2 when the contour has none), the
  // trailing-edge angle and the name.
  naca::Section shape;
  std::string ThicknessText;        // the greatest total thickness, "11.5%" ("" when none > 0)
  std::string AirfoilName;
};

// Builds the section. Throws QwError: a point count that is no number or below 3, an unknown
// distribution, a control point at x = 0 or 1, a camber peak at x = 1 with a height, a square
// root of a negative number in the elliptic nose, a zero chord, a count past the arrays.
DeformSection BuildDeformable(const DeformValues& v, const naca::ConstructionParams& params);

// Writes the section into the current airfoil and AirfoilParams: AirfoilName, PointCount,
// ThicknessPercent, NoseRadiusPercent, TrailingEdgeAngle.
void PublishDeformable(const DeformSection& s, CurrentAirfoil& airfoil, SettingsArray& airfoilParams);

struct DeformGeneration {
  Outcome outcome;        // its message is shown once, also after a success with a box put back
  DeformInputs boxes;     // the texts the window's boxes hold afterwards
  DeformSection section;  // the published section, when the outcome is ok
};

// One generation as the window runs it. A box whose text is no number (or a control point's x
// outside 0..1, a camber peak's x outside 0..1) goes back to its kept value, the others stay; a
// set of values that gives no section goes back to the kept set and is tried once more; when
// that fails too, or the failure lies elsewhere (the number of points, the distribution), the
// previous airfoil stays and the outcome says why. A view of zero width or height is put back
// to the default rectangle. On success `kept` becomes the boxes' values and slots 41..46 their
// texts.
DeformGeneration GenerateDeformItAirfoil(const DeformInputs& boxes,
                                         const naca::ConstructionParams& params,
                                         DeformInputs& kept, CurrentAirfoil& airfoil,
                                         SettingsArray& airfoilParams, PlotViewTable& view);

}  // namespace qw::builders
