#pragma once
// The wing's flow-solver exports, from the built three-dimensional sections (feet): the
// CMARC input deck (.in), a namelist template with the wing's reference values and one patch
// of chordwise sections from root to tip with interpolated sections between the stations,
// and the PLOT3D surface grid (.p3d), three or four single-layer networks (upper and lower
// surface, tip cap, trailing-edge base) in the ASCII multiple-grid layout. Both in inches.
#include <string>
#include <vector>

#include "common/outcome.h"
#include "wing/wing_state.h"

namespace qw::wing {

inline constexpr const char* kCmarcFailure =
    "Exporting to the desired CMARC file isn't working.  Please email details to ";
inline constexpr const char* kPlot3dFailure =
    "Exporting to the desired Gridgen segment file isn't working.  Please email details to ";
inline constexpr const char* kPlot3dPointsMessage =
    "The Chordwise point total must be an odd number of at least 3 for the grid: each surface "
    "then ends at one leading-edge point.";
inline constexpr const char* kSliceCountMessage =
    "The Sections between Airfoils must be a whole number of at least 1.";

// What the CMARC deck takes from the window: the name as typed, the root angle of attack
// (degrees), the mean chord, area and span as shown (feet), the Reynolds number and the number
// of sections per panel.
struct CmarcInputs {
  std::string name;
  double aoa = 0, meanChord = 0, area = 0, span = 0;
  double reynolds = 0;
  double sectionsPerPanel = 10;
};

// The lines of the deck. A count of sections below 1 or not whole is refused
// (kSliceCountMessage); two neighbouring stations at one buttline with 2 or more sections per
// panel fail with error 11. Nothing is returned on failure.
Outcome CmarcLines(const WingState& wing, const CmarcInputs& in, std::vector<std::string>& lines);

// The lines of the grid; `teThickness` (inches) above 0 adds the trailing-edge base network.
// A section point count that is even (no single leading-edge point) or below 3 is refused
// (kPlot3dPointsMessage).
Outcome Plot3dLines(const WingState& wing, double teThickness, std::vector<std::string>& lines);

}  // namespace qw::wing
