#pragma once
// The drag-polar sweep (CalcDP): runs the whole analysis at every angle of the range set in
// the options and collects lift, drag, moment and centre of pressure into one slot of the
// drag-polar store.
//
// The sweep checks its Reynolds number and its angle range before it takes a slot, computes
// into a buffer and commits only the angles that were analysed completely: an angle whose
// analysis failed is left out, an angle cut short by Cancel is not stored and ends the sweep,
// and a sweep with no complete angle leaves the store as it was. BatchRun, the angle of attack
// and the cancel flag are restored on every way out.
#include <functional>
#include <string>
#include <vector>

#include "airfoils/current_airfoil.h"
#include "common/progress.h"
#include "settings/settings.h"
#include "tunnel/solver/solver_report.h"
#include "tunnel/solver/tunnel_state.h"

namespace qw {


inline constexpr const char* kPolarProgressCaption = "Generating Drag Polar. Please wait.";
inline constexpr const char* kReynoldsRangeMessage =
    "The Reynolds Number must be a number between 90,000 and 9million.  Resetting to previous value.";
inline constexpr const char* kPolarRangeMessage =
    "The Drag Polar Angle Range cannot be swept: the Highest and Lowest Angle must be numbers, "
    "the Lowest Angle must not be above the Highest Angle, and a polar holds at most 200 angles.  "
    "Please correct the range in the Drag Polar Options.";

// A Reynolds number the tunnel admits: numeric text, 90000..9000000, both ends included; the
// locale's digit grouping is taken, as the message's own "90,000" writes it.
bool ValidReynoldsText(const std::string& text, double& value);

// The sweep's angles from lo to hi, both included, in steps of 1 or 0.5 degree; empty when the
// range cannot be swept (lo above hi, not finite, or more than 200 angles).
std::vector<float> PolarSweepAngles(double lo, double hi, bool halfSteps);

struct PolarSweepInputs {
  std::string ReynoldsText;  // the tunnel window's Reynolds box, as typed
  // The transition the boundary layer is computed with, kept with the polar for its legend.
  bool ForcedTransition = false;
  double TransitionUpperPercent = 0.0;
  double TransitionLowerPercent = 0.0;
};

// A sweep's inputs from the tunnel window's Reynolds box and insects box, with the transition
// its boundary layer uses: forced by the ForcedTransition setting at the insects' position or
// at the set percentages (one that is no number counts as 0).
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
// it were kept), and failed when the inputs were refused (`refused`: an invalid Reynolds
// number or angle range, nothing changed), the body could not be prepared, no angle
// succeeded, or the sweep itself failed.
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
PolarSweepResult CalcDP(TunnelState& tunnel, SettingsStore& settings, const CurrentAirfoil& airfoil,
                        const PolarSweepInputs& in, Progress& progress, const PolarSweepHooks& hooks);

}  // namespace qw
