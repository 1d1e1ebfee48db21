#pragma once
// The mix-and-match airfoil: the upper surface of one coordinate file joined to the lower
// surface of another. Each file is brought to unit chord with its leading edge at the origin
// and its chord line level; the first file's points up to its leading edge and the second
// file's points after its own leading edge make one closed contour, which is normalised again,
// optionally forced to a thickness, and delivered as the joined points or resampled.
//
// Both files are read afresh at every run. A run works in its own buffers and publishes only
// when every step succeeded; a failure leaves the previous airfoil whole and says why.
#include <string>
#include <vector>

#include "airfoils/builders/builders_state.h"
#include "common/canvas.h"
#include "common/outcome.h"
#include "geometry/current_airfoil.h"
#include "geometry/plotview.h"
#include "import/coordinate_file.h"
#include "import/import_pipeline.h"
#include "settings/construction_params.h"
#include "settings/settings.h"

namespace qw::builders {

// Only with both files chosen does a change run the builder.
bool BothFilesChosen(const MixInputs& in);

// What one run shows: the files' titles and point counts (all points read, also those of the
// surface not used), and the thickness. Joined holds the joined, normalised points.
struct MixRun {
  Outcome outcome;
  std::string UpperTitle, LowerTitle;
  std::vector<std::string> UpperNotes, LowerNotes;  // what each file's reading has to say
  int UpperCount = 0, LowerCount = 0;
  std::string ThicknessText;
  PointSet Joined;
};

// One run. pointCount is the construction parameters' number of points (spline modes);
// pointDistribution their distribution: once the files are joined, a slot that holds no whole
// number is refused with its error (13 or 6); one outside the list is the resampler's refusal.
// On success writes RawX/RawY/RawCount (the joined points), GeneratedX/Y, ActiveAirfoilX/Y,
// the surfaces, an empty mean line, NoseRadius and the slots AirfoilName, PointCount,
// ThicknessPercent and NoseRadiusPercent. On failure puts the default rectangle into the shared
// view (row 4) and writes nothing else.
MixRun GenerateMixnMatchAirfoil(const MixInputs& in, const BoxNumber& pointCount,
                                const PointDistributionInput& pointDistribution,
                                CurrentAirfoil& airfoil, SettingsArray& airfoilParams,
                                PlotViewTable& view);

// The plot of a successful run in the shared view: grid, the joined points ringed in grey, and
// the outline (black through the joined points, or red through the resampled contour, whose
// points are marked in the R-Spline mode when showSurfacePoints). Lets pending events through
// once, after the grid.
void DrawMixnMatchAirfoil(draw::Canvas& box, PlotViewTable& view, const MixRun& run,
                          const CurrentAirfoil& airfoil, ImportSpline mode, bool showSurfacePoints);

// ---- the steps, for the builder and its tests -----------------------------------------------

// Reverses the order of points 1..p.Count and negates every y: the file's other surface takes
// the place of the one the join uses, mirrored.
void ReverseAndMirror(PointSet& p);

// Unit chord, the leading-edge point (index le) at the origin, the chord line level, and
// unit chord again (a levelled tilted file reaches past x = 1).
// Throws QwError 11 when every point lies at one x.
void NormalizeSurfaceFile(PointSet& p, int le);

}  // namespace qw::builders
