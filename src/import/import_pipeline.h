#pragma once
// The import pipeline behind the importer window: which points a run works on (the chosen file
// read afresh, the points of the last run, or those less one deleted point), duplicate
// removal, the two measuring and normalising passes with the optional leading-edge shift and
// forced thickness, the ordering and rotation, then the resampling (or the raw points), the
// surfaces, the thickness and the nose radius.
//
// A run works in its own buffers and publishes into the current airfoil, the importer's raw
// points and the settings only when every step succeeded; a failure leaves the previous
// airfoil, its name and the importer's points whole and comes back with a message naming the
// file and the reason.
#include <string>
#include <vector>

#include "airfoils/store/forced_thickness.h"
#include "common/box_number.h"
#include "common/outcome.h"
#include "geometry/current_airfoil.h"
#include "geometry/plotview.h"
#include "import/coordinate_file.h"
#include "import/point_ordering.h"
#include "settings/settings.h"

namespace qw {

// The importer's own points, kept apart from the shared raw arrays that other tools also fill,
// so that a later reprocessing or deletion never starts from foreign points.
struct ImporterState {
  PointSet Raw;          // the points as the last successful run left them (normalised, ordered)
  std::string FileInfo;  // the notes text: the file's title, also the airfoil's name
  std::vector<std::string> Notes;  // what the reading of that file has to say (lines not read, ...)
  std::string Path;      // the file the points came from
  bool HasAirfoil = false;  // a run has succeeded since the window was loaded

  // Forgets the file's description: its title (which the save reads) and the reading's notes.
  void ClearFileDescription() {
    FileInfo.clear();
    Notes.clear();
  }
};

// What HighlightedPoint and PreviousHighlightedPoint hold while no point is highlighted; no
// valid index (1..1010) can be mistaken for it.
inline constexpr int kNoHighlightedPoint = 0;

// ImportState (AirfoilParams slot 30).
namespace importstate {
constexpr int Read = 0, Reprocess = 1, Delete = 2;
}

enum class ImportSpline { RawPoints, RSpline, AltSpline };

// The importer window's choices and the construction parameters a run reads.
struct ImportOptions {
  ImportSortMode sort = ImportSortMode::None;
  bool shiftLeadingEdge = true;       // "Auto Shift Leading Edge"
  bool rotateFlat = true;             // "Rotate Chordline Flat"
  bool forceThickness = false;        // "Force Thickness?"
  BoxNumber forcedThickness = BoxNumberOf("12.0");  // percent of chord, read in the user's locale
  ImportSpline spline = ImportSpline::RSpline;
  bool altNose = false;               // "Alt Nose", for the Alt-Spline
  BoxNumber pointCount = BoxNumberOf("71");  // the construction parameters' number of points
  int pointDistribution = 0;          // AirfoilParams slot 7
};

// What one run shows in the importer's boxes (valid when the run succeeded).
struct ImportRun {
  Outcome outcome;
  bool refused = false;         // the file's extension was refused (the message has its own title)
  std::string errorSummary;     // "No duplicates found." or "3 duplicate points removed."
  std::string totalText;        // the raw point count
  std::string chordText;        // "####0.000"
  std::string thicknessText;    // "####0.000" followed by "%"
  bool surfaceCounts = false;   // raw mode: the two counts below are shown
  std::string upperText, lowerText;
};

// The forced thickness a box asks for, in percent of chord: its number when greater than 0 and
// at most 50; otherwise an ImportFailure that quotes the box.
double ForcedThicknessPercent(const BoxNumber& box);

// One run. `path` is the chosen file (read only in the read state). Reads ImportState and
// HighlightedPoint and moves the state on as a run does whether or not it succeeds (delete
// becomes reprocess; reprocess clears both highlight slots). On success writes the importer's
// points and notes, RawX/RawY/RawCount, GeneratedX/Y, ActiveAirfoilX/Y, the surfaces,
// NoseRadius and the slots AirfoilName, PointCount, ThicknessPercent and NoseRadiusPercent.
// On failure puts the default rectangle into the shared view (row 4) and writes nothing else.
ImportRun GenerateImportedAirfoil(ImporterState& importer, CurrentAirfoil& airfoil,
                                  SettingsArray& airfoilParams, PlotViewTable& view,
                                  const ImportOptions& options, const std::string& path);

// ---- the steps, for the pipeline and its tests ----------------------------------------------

struct ImportMeasure {
  double chord = 0;      // x extent before the pass normalised it
  double thickness = 0;  // y extent / x extent before the pass
};
// One measuring and normalising pass over points 1..Count: x extent to 1 (with the shift, the
// least-x point to the origin), then, when forcedPercent > 0, the y extent to that percentage.
// Throws QwError 11 on a zero chord.
ImportMeasure MeasureAndNormalize(PointSet& p, bool shiftLeadingEdge, double forcedPercent);

// The contour made from the prepared points: the output (count in element 0), and the two
// surfaces from the leading edge (count in element 0 each).
struct ImportedContour {
  ImportedContour();
  Array<float> GX, GY, UX, UY, LX, LY;
  int N = 0, H = 0, L = 0;
};
// Why a run of the pipeline stopped, in words that follow "cannot be made into an airfoil: ".
struct ImportFailure {
  std::string reason;
};
// Resamples (or copies) points 1..Count and splits the contour at its leading edge. Throws
// ImportFailure: a point count that is no odd number from 3 to 999, more raw points than an
// airfoil holds, or a failed resampling (with the resampler's description).
ImportedContour ResampleImportedContour(const PointSet& p, const ImportOptions& options);

// Makes a resampled contour the current airfoil: the raw points, the contour and its surfaces,
// the name, point count and thickness (t, a fraction of the chord), and its own nose radius.
void PublishImportedContour(const PointSet& raw, const ImportedContour& c, float t,
                            const std::string& name, CurrentAirfoil& air, SettingsArray& params);

// The largest distance between the surfaces' points paired by index from the leading edge.
float MeasureSurfaceThickness(const ImportedContour& c);

}  // namespace qw
