#pragma once
// The drag-polar sweep (CalcDP): runs the whole analysis at every angle of the range set in
// the options and collects lift, drag, moment and centre of pressure into one slot of the
// drag-polar store.
//
// SweepInputs checks the Reynolds number and the angle range before the sweep takes a slot;
// the sweep computes into a buffer and commits only the angles that were analysed completely:
// an angle whose analysis failed is left out, an angle cut short by Cancel is not stored and
// ends the sweep, and a sweep with no complete angle leaves the store as it was. BatchRun, the
// angle of attack and the cancel flag are restored on every way out.
#include <functional>
#include <string>
#include <vector>

#include "common/progress.h"
#include "geometry/current_airfoil.h"
#include "settings/settings.h"
#include "tunnel/solver/solver_report.h"
#include "tunnel/solver/tunnel_inputs.h"
#include "tunnel/solver/tunnel_state.h"

namespace qw {

inline constexpr const char* kPolarProgressCaption = "Generating Drag Polar. Please wait.";
inline constexpr const char* kPolarRangeMessage =
    "The Drag Polar Angle Range cannot be swept: the Highest and Lowest Angle must be numbers "
    "from -20 to 20 degrees, the angles the Virtual Wind Tunnel takes, and the Lowest Angle must "
    "not be above the Highest Angle.  Please correct the range in the Drag Polar Options.";
// The angles a sweep may take, the tunnel's own.
inline constexpr double kPolarLowestAngle = -20.0, kPolarHighestAngle = 20.0;

// The sweep's angles from lo to hi, both included, in steps of 1 or 0.5 degree; empty when the
// range cannot be swept (lo above hi, not finite, or more than 200 angles).
std::vector<float> PolarSweepAngles(double lo, double hi, bool halfSteps);

struct PolarSweepInputs {
  // Failed: the sweep is refused before it changes anything (the Reynolds box's message, the
  // range's, or the error box of a slot without a number).
  Outcome outcome;
  TunnelBox box = TunnelBox::None;  // the Reynolds box when it was the one refused
  std::string ReynoldsText;         // the tunnel window's Reynolds box, as typed
  double ReynoldsNumber = 0.0;      // its number
  std::vector<float> angles;        // the range, lowest first
  double MomentReference = 0.25;
  // The transition the boundary layer is computed with, kept with the polar for its legend.
  bool ForcedTransition = false;
  double TransitionUpperPercent = 0.0;
  double TransitionLowerPercent = 0.0;
};

// A sweep's inputs from the tunnel window's Reynolds box and insects box and the settings: the
// Reynolds number the tunnel admits, the angles of the range (PolarFullRange, PolarLowAngle,
// PolarHighAngle, PolarHalfSteps; both ends within -20..20 and the lowest not above the
// highest), the moment reference, and the transition its boundary layer
// uses: forced by the ForcedTransition setting at the insects' position or at the set
// percentages (one that is no number counts as 0).
PolarSweepInputs SweepInputs(const SettingsArray& tunnelParams, const std::string& reynoldsText,
                             bool insects);

struct PolarSweepHooks {
  // Copies the airfoil chosen in the tunnel window into the body; once per sweep.
  std::function<Outcome()> PrepareBody;
  // Panel method, boundary layer and coefficients at TunnelParams' AngleOfAttack (BatchRun is 1).
  std::function<Outcome(Progress&)> AnalyseAngle;
};

// The outcome is ok when every angle was tried (the polar holds the complete ones; the message
// then names the angles left out, if any), cancelled when Cancel stopped it (the angles before
// it were kept), and failed when the inputs were refused (`refused`: SweepInputs' outcome,
// nothing changed), the body could not be prepared, no angle succeeded, or the sweep itself
// failed.
struct PolarSweepResult {
  Outcome outcome;
  bool refused = false;
  int slot = 0;                      // the slot filled, 0 when the store is unchanged
  int points = 0;                    // points stored in it
  std::vector<float> skippedAngles;  // angles left out because their analysis failed
  bool drawPolars = false;           // a completed sweep: DrawDP shows the polars
};

// Reads the panel method's coefficients of each angle from `tunnel` and stores the polar in
// its polar store; the label names the airfoil (AirfoilName) and its point count (GeneratedX).
// Writes ReynoldsNumber, BatchRun, AngleOfAttack (each angle in turn, restored at the end),
// PolarAngleIndex and PolarCount, as the analyses and the drag-polar window read them.
PolarSweepResult CalcDP(TunnelState& tunnel, SettingsStore& settings, const CurrentAirfoil& airfoil,
                        const PolarSweepInputs& in, Progress& progress, const PolarSweepHooks& hooks);

}  // namespace qw
