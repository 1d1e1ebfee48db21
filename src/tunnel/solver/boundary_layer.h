#pragma once
// The integral boundary layer of the tunnel: stations along both surfaces from the stagnation
// point, a Pohlhausen/Holstein-Bohlen laminar march, instability and transition (natural or
// forced), a quarter-power-law turbulent march, optional straightening of the thickness curves
// near the trailing edge, and the Squire-Young friction drag.
//
// Reads the panel results in TunnelState::panel (BodyX(0), StagnationPanel, PanelVelocity,
// PanelMidXRaw, PanelMidYRaw), writes every array of TunnelState::bl and makes StagnationPanel
// positive. Inputs that the windows hold (insects box, criterion option) come in as values.
//
// Progress: with QuietBLProgress off the caption becomes "Solving boundary layer equations...."
// and the bar restarts at 0; unless BatchRun the bar moves by one per station. Pending events
// are let through and the Cancel flag is polled once per iteration of every shape-parameter
// search, and nowhere else.
//
// The caller acts on the status: on Failed it shows `message` once (title "Message From
// Quillworth", OK only) and on Failed or Cancelled it hides the progress window and does not use
// the results as complete. The Cancel flag has already been cleared unless BatchRun (so that a
// polar sweep sees it and stops). The thickness arrays hold chord fractions in every case.
#include <optional>
#include <string>

#include "common/outcome.h"
#include "common/progress.h"
#include "common/qwerror.h"
#include "tunnel/solver/tunnel_options.h"
#include "tunnel/solver/tunnel_state.h"

namespace qw {

struct SettingsStore;

// Insects on the leading edge force the transition here on both surfaces.
inline constexpr double kInsectTransitionPercent = 5.0;

struct BoundaryLayerInputs {
  double AngleOfAttack = 0.0;          // degrees
  double ReynoldsNumber = 3000000.0;   // used in single precision
  bool ForcedTransition = false;
  double TransitionUpperPercent = 10.0;  // percent of chord, read only when forced
  double TransitionLowerPercent = 10.0;
  bool Insects = false;                // frmWindTunnel.chkInsects: forced at kInsectTransitionPercent
  TransitionCriterion Criterion = TransitionCriterion::Schlichting;  // BLOptions.optTransCriterion1
  double BLLinearizationPercent = 100.0;  // 100 = off
  double TurbulenceParameter = -0.06;  // carried along; neither solver uses it
  bool QuietBLProgress = true;
  bool BatchRun = false;
  int ProgressValue = 0;               // the bar's value as the caller left it
};

// The inputs from the TunnelParams slots, with the two values the windows hold; error 13 for a
// slot that holds no number (tunnel_inputs.cpp, where the tunnel's slots are read).
BoundaryLayerInputs BoundaryLayerInputsFromSettings(const SettingsStore& settings, bool insects,
                                                    TransitionCriterion criterion);

struct BoundaryLayerResult {
  Outcome outcome;                // a failure's message is the message box text
  bool transitionForced = false;  // the tunnel window's caption becomes kTransitionForcedCaption
  int progressValue = 0;          // the bar's value at the end
  bool ok() const { return outcome.ok(); }
};

inline constexpr const char* kBLProgressCaption = "Solving boundary layer equations....";
inline constexpr const char* kTransitionForcedCaption = "Virtual Wind Tunnel:  Transition Forced!!!!!";

// The refusal of a surface (1 upper, 2 lower) with no positive speed gradient at its
// stagnation point.
std::string StagnationRefusalMessage(int surface);

// The failure box text of the default (legacy = false) or the legacy solver.
std::string BoundaryLayerFailureMessage(const QwError& e, bool legacy);

BoundaryLayerResult CalcBoundaryLayer(TunnelState& tunnel, const BoundaryLayerInputs& in,
                                      Progress& progress);
// The older variant: constant turbulent shape factor 1.343, no last-station copy, other drag
// corrections and its own failure text.
BoundaryLayerResult CalcBoundaryLayerOld(TunnelState& tunnel, const BoundaryLayerInputs& in,
                                         Progress& progress);

}  // namespace qw
