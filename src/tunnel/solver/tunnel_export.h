#pragma once
// The spreadsheet tables of a tunnel run (ExcelTunnelSheet): one sheet "AIRFOIL" with the
// airfoil's name and the flow conditions in rows 1..4, headings in row 6 and the data from
// row 7, for the pressure, the velocity or the boundary-layer table.
#include <string>

#include "platform/spreadsheet.h"
#include "settings/settings.h"
#include "tunnel/solver/tunnel_state.h"

namespace qw {

// The boundary-layer thicknesses as the plot, its pointer readout and the table show them: as
// single-precision values, multiplied by the square root of the Reynolds number they were
// computed with (`thicknessReynolds`; 0: the ReynoldsNumber setting; by 1 when neither is
// positive).
double BLThicknessScale(const SettingsArray& tunnelParams, double thicknessReynolds);
float ShownBLThickness(const BLState& bl, int k, int j, bool displacement, double scale);
// The station of surface k nearest to chord position xc, the first of equal distances (0 when
// the surface has no stations).
int NearestBLStation(const BLState& bl, int k, double xc);

enum class TunnelTable { Pressure, Velocity, BoundaryLayer };

// `compressibility` is the tunnel window's "Compressibility effects:" box: unticked, the Mach
// cell reads "N/A". The boundary-layer thicknesses are written as the boundary-layer plot
// shows them, multiplied by the square root of `thicknessReynolds`, the Reynolds number they
// were computed with (0: the ReynoldsNumber setting).
Workbook ExcelTunnelSheet(const TunnelState& tunnel, const SettingsStore& settings, TunnelTable table,
                          bool compressibility, double thicknessReynolds = 0.0);

// The file title of each table's workbook.
std::string TunnelTableTitle(const SettingsArray& airfoilParams, TunnelTable table);

}  // namespace qw
