#pragma once
// BUILD / ANALYZE of the wing, free of the window: the station table, the unit-chord sections,
// the tunnel's solver at every station, the strip integration along the half span with the
// elliptic reduction and the Oswald factor, the totals, the stall speeds, and the sections in
// feet. The inputs are typed (wing/wing_inputs.h: the planform figures with the two decimals
// they show); the results are the texts of the result boxes. Lengths in feet, forces in
// pounds, angles in degrees.
#include <string>

#include "airfoils/store/stored_airfoils.h"
#include "common/outcome.h"
#include "common/progress.h"
#include "settings/settings.h"
#include "tunnel/solver/analysis.h"
#include "wing/wing_inputs.h"
#include "wing/wing_state.h"

namespace qw::wing {

std::string WingAnalyzerMessage();  // the answer to any runtime error of the command

struct ResultBoxes {
  std::string meanChord, totalLift, cl, totalMoment, cm;
  std::string frictionDrag, inducedDrag, totalDrag, cdFriction, cdInduced, cdTotal;
  std::string cdsFriction, cdsInduced, cdsTotal, ld;
};

struct StallBoxes {
  std::string mph, fps, kts, wingLoading;
};

// The strip integration of the table's rows with their section results (columns 7 to 9) and
// the totals. Panels under 1 ft get 10 strips, others 100; the coefficients are linear in the
// span between rows; with the elliptic reduction a strip's lift and moment coefficients take
// 0.93 sqrt|1 - (y/b)^2|. The section moment is scaled by the local chord times the mean chord
// shown. The total drag is twice the strip friction plus the strip induced drag, whereas the
// induced-drag box is the wing's, from the lift coefficient shown: the two drag boxes do not
// add up to the total. The mean chord box is rewritten from the chord-squared integral.
Outcome IntegrateSpan(const WingState& st, const AnalysisInputs& in, ResultBoxes& out);

// The level-flight stall speed of the weight at CL_max (ft/s, mph, knots, "#0.0"; "N/A" for a
// CL_max of 0) and the wing loading W/S ("#0.00").
Outcome StallSpeeds(const AnalysisInputs& in, StallBoxes& out);

// The tunnel's solver at every row of the unit-chord sections: at the root angle plus the
// row's incidence, the Mach number shown and the root Reynolds number scaled by the chord
// ratio; columns 7 to 9 take the section coefficients. Each station's flow is given to the
// solver, not written to the settings, and the runs work on `scratch`, so the tunnel's
// settings and results stay as they were. The first failure or a Cancel stops it.
Outcome RunStations(WingState& st, TunnelState& scratch, const SettingsStore& settings,
                    const AnalysisInputs& in, const TunnelControls& c, Progress& progress);

struct WingBuild {
  Outcome outcome;
  bool analysed = false;  // the results below are filled (not in geometry-only mode)
  ResultBoxes results;
  StallBoxes stall;
  std::string sweepAngle;
};

// The whole command after the wing has been stored and its planform figured: the table from
// the rows, the sections, the station runs, the integration, the stall speeds and the
// sections in feet. Everything is built on a copy of the wing and kept only when every step
// ends well: on a failure or a Cancel the table's results and the sections stay as they were
// and WingSectionsBuilt is false. Every failure's message is WingAnalyzerMessage() (a station
// without a stored airfoil, one of more points than a station takes, a division by zero...),
// but a station solver's, which carries its own.
WingBuild BuildAndAnalyzeWing(WingState& state, const Wing& wing, const StoredAirfoils& stored,
                              const SettingsStore& settings, const AnalysisInputs& in,
                              const TunnelControls& c, Progress& progress);

}  // namespace qw::wing
