#pragma once
// The tunnel's inputs, typed. TunnelInputsFrom turns the settings slots, the tunnel window's
// boxes (for a run of that window) and the options its windows hold into the values one
// analysis takes, or says which box or slot cannot be used; SweepInputs (polar_sweep.h) does
// the same for a drag-polar sweep. The engines (analysis.h, polar_sweep.h) take these values
// and read no slot or box themselves.
#include <optional>
#include <string>

#include "common/outcome.h"
#include "settings/settings.h"
#include "settings/slot_checks.h"
#include "tunnel/solver/boundary_layer.h"
#include "tunnel/solver/coefficients.h"
#include "tunnel/solver/panel_method.h"
#include "tunnel/solver/tunnel_options.h"

namespace qw {

// The messages of the tunnel window's three boxes; each names the value the box goes back to.
inline constexpr const char* kAngleRangeMessage =
    "Angle-Of-Attack must be a number between -20 and +20. Resetting to 0.";
inline constexpr const char* kReynoldsRangeMessage =
    "The Reynolds Number must be a number between 90,000 and 9million.  Resetting to previous value.";
inline constexpr const char* kMachRangeMessage =
    "The Mach number must be within the range: 0 to 0.7. Resetting to 0.2";

// The angle box: a number from -20 to 20, both ends included; `shown` is the text the box
// shows afterwards ("#0.000"), whose number a run takes.
bool ValidAngleText(const std::string& text, double& value, std::string& shown);
// A Reynolds number the tunnel admits: numeric text, 90000..9000000, both ends included; the
// locale's digit grouping is taken, as the message's own "90,000" writes it.
bool ValidReynoldsText(const std::string& text, double& value);
// The Mach box: a number from 0 to 0.7, both ends included.
bool ValidMachText(const std::string& text, double& value);

// The ReynoldsNumber setting, read here and nowhere else: its number (0 when the slot is
// empty), nothing when it holds a text that is no number.
std::optional<double> ReynoldsNumberSetting(const SettingsArray& tunnelParams);
// The setting as stored: the text the Reynolds box goes back to after a refused entry.
std::string ReynoldsNumberText(const SettingsArray& tunnelParams);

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

// The tunnel window's boxes as typed, for a run of that window.
struct TunnelBoxes {
  std::string angle;             // txtAOA
  std::string reynolds;          // txtReyN
  std::string mach;              // txtMACH
  bool compressibility = false;  // chkMACH
};
enum class TunnelBox { None, Reynolds, Angle, Mach };

// The tunnel's own analysis (a run or an angle of a sweep: the ellipse rule and the
// maximum-lift estimate) or a wing station (neither).
enum class TunnelAnalysisKind { Tunnel, WingStation };

struct TunnelInputs {
  TunnelControls controls;
  PanelOptions panel;
  BoundaryLayerInputs boundaryLayer;
  CoefficientOptions coefficients;  // SkinFrictionDrag comes from the boundary layer
  MaxLiftInputs maxLift;            // the analysis points it at the current airfoil
  // With the boxes: the angle box's text after its check ("#0.000"), and the numbers of the
  // Reynolds and Mach boxes (the Mach number also when compressibility is off; the window keeps
  // it in its setting). The Reynolds number is there when only a later box was refused.
  std::string angleBoxText;
  double boxReynoldsNumber = 0.0;
  double boxMachNumber = 0.0;
};

// A failed outcome's message is the box's message, or the error box of the routine that reads
// the slot ("An error has occured during the subroutine CalcCoefficients. ..."), as the
// analysis would have shown it on reaching that slot.
struct TunnelInputsResult {
  TunnelInputs inputs;
  Outcome outcome;
  TunnelBox box = TunnelBox::None;     // the refused box
  SlotArray slotArray = SlotArray::Tunnel;
  int slot = 0;                        // the slot that holds no usable number (0: none)
  bool ok() const { return outcome.ok(); }
};

// Reads what `kind` uses, in the order the analysis reads it: the boxes when given (Reynolds,
// angle, Mach; they stand for the AngleOfAttack, ReynoldsNumber, MachNumber and
// CompressibilityOn slots), then the slots of the panel method, the boundary layer, the
// coefficients and, unless the estimate is disabled, the maximum lift.
TunnelInputsResult TunnelInputsFrom(const SettingsStore& settings, const TunnelControls& controls,
                                    TunnelAnalysisKind kind, const TunnelBoxes* boxes = nullptr);

// The flow a wing station is analysed in, which the wing computes for each station: it stands
// for the AngleOfAttack, ReynoldsNumber and MachNumber slots (the Mach number is taken when the
// CompressibilityOn slot turns compressibility on). A station shows the progress of its steps.
struct StationFlow {
  double AngleOfAttack = 0.0;
  double ReynoldsNumber = 0.0;
  double MachNumber = 0.0;
};
// The inputs of a wing station (TunnelAnalysisKind::WingStation): its flow, and the other slots
// as TunnelInputsFrom reads them.
TunnelInputsResult WingStationInputsFrom(const SettingsStore& settings, const TunnelControls& controls,
                                         const StationFlow& flow);

}  // namespace qw
