#pragma once
// The generation pipeline every analytic NACA family runs: stations, construction of the two
// surfaces from half thickness and mean line, the leading-edge point, chord normalisation, and
// publishing into the current airfoil. A family supplies only its design values and its
// station law (FamilyLaw); everything else happens here, once.
//
// The section is built in local arrays; the workspace is written only when the whole build
// has succeeded, so a failed generation leaves the previous airfoil untouched.
#include <functional>
#include <optional>
#include <string>

#include "common/array.h"
#include "common/outcome.h"
#include "common/qwerror.h"
#include "geometry/current_airfoil.h"
#include "geometry/plotview.h"
#include "common/box_number.h"
#include "settings/settings.h"

namespace qw {
struct SettingsStore;
}

namespace qw::naca {

// The shared state a generation writes: the current airfoil, the design slots of
// AirfoilParams, and the view table (a failed generation resets its family's row).
struct GenerationTarget {
  CurrentAirfoil& airfoil;
  SettingsArray& airfoilParams;
  PlotViewTable& view;
};
// The target within a state that holds these three parts as the workspace does.
template <class State>
GenerationTarget TargetOf(State& s) {
  return {s.airfoil, s.settings.AirfoilParams, s.view};
}

// The common construction parameters, as the construction-parameters window holds them.
struct ConstructionParams {
  BoxNumber PointCount = BoxNumberOf("71");  // the number-of-points box, read at every generation
  int PointDistribution = 0;          // 0..3, see ComputeChordStations
  bool NormalToMeanLine = true;       // ConstructionMethod 0; any other value adds thickness vertically
  bool NormalizeChord = false;        // NormalizeChord 1
};

// Reads the distribution, construction and normalisation slots (compared as numbers, so a
// text "1" counts as 1) and takes the number-of-points box as given. A distribution slot that
// gives no distribution (PointDistributionFrom) is kept as -1, which the generation then refuses.
ConstructionParams ReadConstructionParams(const SettingsStore& settings, BoxNumber pointCount);

// Station count h from the number-of-points box: (NOP - 1)/2 rounded to the nearest whole
// number, halves to the even neighbour. With wholeCountFirst the number is first made a 16-bit
// whole number the same way (70.5 gives 70 and h = 34); without, the count is taken as it reads
// (70.5 gives h = 35). Error 13 for a box that holds no number.
int StationCount(const BoxNumber& pointCount, bool wholeCountFirst = true);

// What a family contributes to one generation.
struct FamilyLaw {
  float ThicknessPercent = 0.0f;  // T, recorded in ThicknessPercent
  // How the leading-edge radius is found: from the family's formula (NoseRadius, chord units;
  // recorded also as the transfer value), as a fitted value in percent of chord
  // (NoseRadiusPercent; the transfer value is left alone), or measured on the built contour
  // (the circle through the leading edge and its two neighbours; 0 when there is none).
  enum class Nose { Formula, FittedPercent, Measured };
  Nose NoseRule = Nose::Formula;
  float NoseRadius = 0.0f;
  float NoseRadiusPercent = 0.0f;
  // Recorded in TrailingEdgeAngle; without it the thickness law's angle 2 atan(1.16925 t).
  std::optional<double> TrailingEdgeAngle;
  // The designation text; a family run without one leaves AirfoilName as it is.
  std::optional<std::string> AirfoilName;
  // Whether the point-count text is made a whole number before the station count is formed
  // (see StationCount); the 16 series takes the count as it reads.
  bool WholePointCount = true;
  // Fills yt, yc and the mean-line slope s at stations x(1..h). Runs once per generation.
  std::function<void(const Array<float>& x, int h, Array<float>& yt, Array<float>& yc,
                     Array<float>& s)>
      Evaluate;
  // Drawing hints: whether the family has a mean line to show, and its maximum-camber mark.
  bool MeanLineShown = false;
  enum class Mark {
    None,          // the mean line without a mark
    DesignPoint,   // (MarkerX, MarkerY) as given
    CamberPeak,    // height: the largest of 0 and the published mean-line ordinates 2..N
    RisingCamber,  // height: the last station of the rising part of the mean line, before
                   // normalisation (starting from 0)
  };
  Mark MarkRule = Mark::DesignPoint;
  double MarkerX = 0.0, MarkerY = 0.0;
};

// One generated section, in local arrays shaped like the shared ones (0..1005, count in 0).
struct Section {
  Section();
  int N = 0;  // points per surface, leading edge included; the contour has 2N - 1
  Array<float> UpperX, UpperY, LowerX, LowerY, CamberX, CamberY, ContourX, ContourY;
  float XMin = 0.0f;   // least upper-surface abscissa of the construction (never above 0)
  float Chord = 0.0f;  // chord divided out by the normalisation (0 when not normalised)
  float ThicknessPercent = 0.0f;
  float NoseRadius = 0.0f;
  float NoseRadiusPercent = 0.0f;
  bool RecordsNoseRadius = true;   // whether NoseRadius is published as the transfer value
  double TrailingEdgeAngle = 0.0;  // radians
  std::optional<std::string> AirfoilName;
  bool MeanLineShown = false;
  bool MarkerShown = true;
  double MarkerX = 0.0, MarkerY = 0.0;
};

// Runs the pipeline for one family. Throws QwError on any failure (a point count that is no
// number or below 3, a zero chord, an index past the arrays, a failing family law).
Section BuildSection(const ConstructionParams& params, const FamilyLaw& family);

// Error 6 when the section is none a user can use (UnsoundContour), or a number it publishes
// (thickness, nose radius, trailing-edge angle) is not finite. BuildSection ends with it; a
// builder that makes a Section of its own calls it before publishing.
void RequireSoundSection(const Section& s);

// Writes a built section into the current airfoil and the design slots of AirfoilParams:
// AirfoilName (when the section has one), ThicknessPercent, NoseRadiusPercent,
// TrailingEdgeAngle, and NoseRadius (when the family records it). Neither the type code nor
// PointCount is touched.
void PublishSection(const Section& section, CurrentAirfoil& airfoil, SettingsArray& airfoilParams);

// What a window needs after a generation: success, or the error that stopped it, and what
// the plot draws besides the shared arrays.
struct GenerationResult {
  // Not ok until a generation ran; a failure's message is "Error #11:Division by zero".
  Outcome outcome = Outcome::Failure("");
  bool ok() const { return outcome.ok(); }
  int N = 0;              // points per surface of the published section
  bool MeanLineShown = false;
  bool MarkerShown = true;
  double MarkerX = 0.0, MarkerY = 0.0;
};

// Builds the family's section and publishes it on success. On failure nothing is published
// and the family's view (ViewWindow row viewRow, by default the shared row) returns to its
// default rectangle.
GenerationResult RunGeneration(const GenerationTarget& target, const ConstructionParams& params,
                               const std::function<FamilyLaw()>& makeFamily,
                               int viewRow = viewrow::Generators);

}  // namespace qw::naca
