#pragma once
// Body preparation: copies an airfoil contour into the tunnel body, reversing its order so
// that node 1 is the lower trailing edge and node N the upper trailing edge.
#include "airfoils/store/stored_airfoils.h"
#include "common/array.h"
#include "geometry/current_airfoil.h"
#include "tunnel/solver/panel_state.h"
#include "tunnel/solver/solver_report.h"

namespace qw {

constexpr int kChooserCurrentAirfoil = 5;  // chooser entries 0..4 are the stored slots

// chosen: the selected index of the tunnel's airfoil chooser (-1 when none is selected).
// On failure whatever was copied before it stays, as the arrays are shared.
Outcome PrepareBodyCoordinates(PanelState& p, const CurrentAirfoil& current,
                                    const StoredAirfoils& stored, int chosen);

// Wing station j (0..5) of the wing sections (station, point 0..299, count in point 0).
Outcome PrepareBodyCoordinatesWing(PanelState& p, const Array2<float>& WingSectionX,
                                        const Array2<float>& WingSectionY, int j);

}  // namespace qw
