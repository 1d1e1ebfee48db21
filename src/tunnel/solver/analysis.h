#pragma once
// One analysis of the tunnel, in its order: body preparation, panel method, boundary layer,
// section coefficients with the maximum-lift estimate. The first failure stops it and is
// reported once; a Cancel seen by the boundary layer is reported as such. On either the caller
// shows the message (failure only), hides the progress window and shows no results:
// TunnelState::ResultsComplete stays false. The analyses take typed inputs (tunnel_inputs.h);
// the entry procedures that take the settings read them with TunnelInputsFrom first and report
// a slot that cannot be used as the failure of the routine that reads it.
#include <functional>
#include <string>

#include "airfoils/store/stored_airfoils.h"
#include "common/progress.h"
#include "geometry/current_airfoil.h"
#include "settings/settings.h"
#include "tunnel/solver/boundary_layer.h"
#include "tunnel/solver/coefficients.h"
#include "tunnel/solver/solver_report.h"
#include "tunnel/solver/tunnel_inputs.h"
#include "tunnel/solver/tunnel_state.h"

namespace qw {

// What the windows apply afterwards.
struct AnalysisResult {
  Outcome report;
  std::string AngleBoxText;         // non-empty: the angle box's new text (ellipse at 0)
  CoefficientTexts texts;           // result boxes, when not a batch run
  std::string txtLoverD;            // L/D of the texts shown, when the drag text is a number
  bool transitionForced = false;    // the tunnel caption reports forced transition
  bool ok() const { return report.ok(); }
};

// The whole run of the tunnel window's run button (body from the chosen airfoil).
AnalysisResult RunTunnelAnalysis(TunnelState& tunnel, const TunnelInputs& in, const CurrentAirfoil& airfoil,
                                 const StoredAirfoils& stored, Progress& progress, RandomSource& random);
AnalysisResult RunTunnelAnalysis(TunnelState& tunnel, const SettingsStore& settings,
                                 const CurrentAirfoil& airfoil, const StoredAirfoils& stored,
                                 const TunnelControls& c, Progress& progress, RandomSource& random);

// The solver part on the body already prepared, as each angle of a polar sweep runs it.
AnalysisResult AnalyseTunnelBody(TunnelState& tunnel, const TunnelInputs& in, const CurrentAirfoil& airfoil,
                                 Progress& progress, RandomSource& random);
AnalysisResult AnalyseTunnelBody(TunnelState& tunnel, const SettingsStore& settings,
                                 const CurrentAirfoil& airfoil, const TunnelControls& c,
                                 Progress& progress, RandomSource& random);

// Called before each solver step of a wing station, so the wing can name it.
enum class StationStep { PanelMethod, BoundaryLayer, Coefficients };
using StationStepHook = std::function<void(StationStep)>;

// One wing station: body from wing section j, then panel method, boundary layer and the
// wing's coefficients (no maximum-lift estimate, no texts). The ellipse's 0-degree
// substitution of the tunnel's own run does not apply to a wing section. The inputs are those
// WingStationInputsFrom reads with the station's flow.
AnalysisResult AnalyseWingStation(TunnelState& tunnel, const TunnelInputs& in,
                                  const Array2<float>& WingSectionX,
                                  const Array2<float>& WingSectionY, int j, Progress& progress,
                                  const StationStepHook& step = {});

}  // namespace qw
