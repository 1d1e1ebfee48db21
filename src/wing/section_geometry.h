#pragma once
// The wing's sections: each active station's stored airfoil resampled to the wing's chordwise
// point total at unit chord (the form the station runs read), then turned into sections in
// feet in place: trailing edge opened or closed to the thickness asked for, scaled to the
// chord about the quarter chord, twisted by the incidence, lifted for the dihedral and shifted
// by the quarter-chord offset.
#include <string>

#include "airfoils/store/stored_airfoils.h"
#include "common/outcome.h"
#include "wing/wing_state.h"

namespace qw::wing {

// Most points of a stored airfoil a station takes.
inline constexpr int kStationInputPoints = 999;

// Rows 0..WingStationLast of the sections from the stored slot in column 1 of each table row:
// pointCount points (odd, at most kWingSectionPoints) placed by the point distribution code,
// contour order (upper trailing edge, leading edge at (n + 1) / 2, lower trailing edge),
// x 0..1, z = 1; element (k, 0) of X holds n. A runtime error (no slot selected, too many
// points) fails with its number; a resampling failure carries the resampler's description.
Outcome ResampleWingSections(WingState& st, const StoredAirfoils& stored, int pointCount,
                             int pointDistribution);

// The unit-chord sections of rows 0..WingStationLast into feet, in order: trailing-edge
// thickness (inches, skipped when negative), scale and place (x forward from the quarter
// chord, z the buttline), incidence about the quarter chord, dihedral shift (degrees), offset.
// sweepAngle receives atan(o / b) of the last row in degrees, "#0.00". A runtime error fails
// with its number and leaves the rows part-way.
Outcome PlaceWingSections(WingState& st, double teThicknessInches, double dihedralDegrees,
                          std::string& sweepAngle);

}  // namespace qw::wing
