#pragma once
// One analysis of the tunnel, in its order: body preparation, panel method, boundary layer,
// section coefficients with the maximum-lift estimate. The first failure stops it and is
// reported once; a Cancel seen by the boundary layer is reported as such. On either the caller
// shows the message (failure only), hides the progress window and shows no results:
// TunnelState::ResultsComplete stays false. Inputs come from the settings of the workspace
// (angle, Reynolds and Mach numbers, compressibility, batch flag, moment reference, maximum-lift
// options, type code) and from the controls below.
#include <functional>
#include <string>

#include "airfoils/current_airfoil.h"
#include "airfoils/store/stored_airfoils.h"
#include "common/progress.h"
#include "tunnel/solver/boundary_layer.h"
#include "tunnel/solver/coefficients.h"
#include "tunnel/solver/solver_report.h"
#include "tunnel/solver/tunnel_state.h"
#include "settings/settings.h"

namespace qw {

// What the solver reads of the tunnel, options and construction-parameters windows.
struct TunnelControls {
  int ChosenAirfoil = 5;            // cmbChosenAirfoil's selected index; -1 when none
  bool CloseTrailingEdge = true;    // "Close Trailing Edge (Default)" selected
  bool Insects = false;             // "Add insects to Leading Edge"
  TransitionCriterion Criterion = TransitionCriterion::Schlichting;
  bool OldBoundaryLayer = false;    // the hidden "OLDBL" switch
  bool CLMaxDisabled = false;       // the hidden "CL_Max disabled" box
};

// The controls as the windows keep them in `options`; for a window that is not loaded, what
// loading it would show: the closed trailing edge, the insects of InsectsOnLeadingEdge, the
// criterion of TransitionCriterion (0 Schlicting, anything else Michel). `chosenAirfoil` is
// the tunnel window's chooser (5, the current airfoil, where there is none).
TunnelControls TunnelControlsFrom(const TunnelWindowOptions& options, const SettingsArray& tunnelParams,
                                  int chosenAirfoil = 5);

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
AnalysisResult RunTunnelAnalysis(TunnelState& tunnel, const SettingsStore& settings,
                                 const CurrentAirfoil& airfoil, const StoredAirfoils& stored,
                                 const TunnelControls& c, Progress& progress, RandomSource& random);

// The solver part on the body already prepared, as each angle of a polar sweep runs it.
AnalysisResult AnalyseTunnelBody(TunnelState& tunnel, const SettingsStore& settings,
                                 const CurrentAirfoil& airfoil, const TunnelControls& c,
                                 Progress& progress, RandomSource& random);

// Called before each solver step of a wing station, so the wing can name it.
enum class StationStep { PanelMethod, BoundaryLayer, Coefficients };
using StationStepHook = std::function<void(StationStep)>;

// One wing station: body from wing section j, then panel method, boundary layer and the
// wing's coefficients (no maximum-lift estimate, no texts). The ellipse's 0-degree
// substitution of the tunnel's own run does not apply to a wing section.
AnalysisResult AnalyseWingStation(TunnelState& tunnel, const SettingsStore& settings,
                                  const Array2<float>& WingSectionX,
                                  const Array2<float>& WingSectionY, int j,
                                  const TunnelControls& c, Progress& progress,
                                  const StationStepHook& step = {});

}  // namespace qw
