#pragma once
// The Joukowsky section: the unit circle centred at (-T, C), which passes through the real
// point b = sqrt(1 - C^2) - T, mapped by z = zeta + b^2/zeta. The image is sampled once round
// the circle from b, whose image is the cusp, so the contour starts and ends at the trailing
// edge and runs over the upper surface first; it is scaled to unit chord and, on request,
// resampled to the construction parameters' point distribution.
//
// The section is built in its own arrays; the current airfoil is written only when the whole
// build has succeeded, so a failed generation leaves the previous airfoil as it was.
#include <string>

#include "airfoils/builders/builders_state.h"
#include "common/array.h"
#include "common/outcome.h"
#include "geometry/current_airfoil.h"
#include "settings/settings.h"

namespace qw {
struct PlotViewTable;
}

namespace qw::builders {

struct JoukowskySection {
  JoukowskySection();
  double T = 0.0, C = 0.0;
  double b = 0.0;        // the circle's real point, image of the trailing edge
  double xmin = 0.0;     // least x of the samples (at most 0), before scaling
  double chord = 0.0;    // largest distance in x from xmin along the raw contour
  // The raw contour: samples from the trailing edge over the upper surface round to the
  // trailing edge again, normalised, points 1..RawCount (count also in element 0).
  int RawCount = 0;
  Array<double> RawX, RawY;
  int RawLeadingEdge = 1;  // first local minimum of x along the raw contour (1 when none)
  // The published contour (raw or resampled), points 1..Count, count in element 0.
  int Count = 0;
  Array<float> X, Y;
  int LeadingEdge = 0;     // the contour's smallest-x point, first of equal ones
  bool Spline = false;
  double ThicknessPercent = 0.0;  // the estimate of the maximum thickness, % chord
  std::string ThicknessText;      // as the Thickness box shows it
  std::string AirfoilName;
  float NoseRadius = 0.0f;        // diameter of the nose circle, chord units; 0 when none
};

// Image of the circle point at angle theta (radians) in the real arithmetic of the classic
// evaluation; the circle's real point itself maps to (2b, 0).
void JoukowskyImage(double T, double C, double b, double theta, double& x, double& y);

// Builds the section from T and C as read from their boxes (the texts go into the name as they
// stand). Throws QwError: a point count that is no number or below 3, a count past the
// arrays, a circle that gives no chord (b = 0), a failed resampling.
JoukowskySection BuildJoukowsky(double T, double C, const JoukowskyInputs& texts,
                                const BoxNumber& pointCount, int pointDistribution);

// Writes the section into the current airfoil (generated and active contour, the two surfaces
// split at the smallest-x point, an empty mean line) and into AirfoilParams: AirfoilName,
// PointCount, ThicknessPercent, NoseRadiusPercent, TrailingEdgeAngle (0.01).
void PublishJoukowsky(const JoukowskySection& s, CurrentAirfoil& airfoil,
                      SettingsArray& airfoilParams);

struct JoukowskyGeneration {
  Outcome outcome;          // its message is shown once, also after a success with a box put back
  JoukowskyInputs boxes;    // the texts the window's boxes hold afterwards
  JoukowskySection section; // the published section, when the outcome is ok
};

// One generation as the window runs it. A box that is no number, or that holds a value the
// window does not offer (T outside -1..0, C outside 0..1), goes back to its kept value; a pair that gives no section goes back to the kept pair and is tried
// once more; when that fails too, or the failure lies elsewhere (the number of points), the
// previous airfoil stays and the outcome says why. A view of zero width or height is put back
// to the default rectangle. On success `kept` becomes the boxes' values. pointDistribution is
// the code of PointDistributionFrom: -1 (no distribution) is refused at the resampling.
JoukowskyGeneration GenerateJoukowskyAirfoil(const JoukowskyInputs& boxes,
                                             const BoxNumber& pointCount, int pointDistribution,
                                             JoukowskyInputs& kept, CurrentAirfoil& airfoil,
                                             SettingsArray& airfoilParams, PlotViewTable& view);

}  // namespace qw::builders
