#pragma once
// The wing's inputs as the engine takes them: the station rows turned into a `Wing` of typed
// stations, and the boxes BUILD / ANALYZE reads turned into typed analysis inputs. Each box
// has one rule (the values the computations can use, with its unit), checked where a value
// enters: typed into the window, read from the settings or from a wing file. A refusal names
// the box and says its range, so no engine ever parses a box's text itself.
#include <array>
#include <optional>
#include <string>

#include "common/outcome.h"
#include "tunnel/solver/tunnel_inputs.h"
#include "wing/wing_state.h"

namespace qw::wing {

// What a box takes: a number from lo to hi (inclusive), whole and odd where it says so.
struct BoxRule {
  const char* box;    // the control, as a refusal names it
  const char* label;  // what the user knows the value by
  double lo, hi;
  const char* unit;   // "" when the value has none
  bool whole = false;
  bool odd = false;
};

namespace rule {
// The station rows (feet and degrees).
inline constexpr BoxRule Buttline{"txtButtline", "Buttline", 0, 1000, "feet"};
inline constexpr BoxRule Chord{"txtChordlength", "Chord", 0, 1000, "feet"};
inline constexpr BoxRule Incidence{"txtIncidence", "Incidence", -90, 90, "degrees"};
inline constexpr BoxRule Offset{"txtQuarterChordOffset", "C/4 Offset", -1000, 1000, "feet"};
inline constexpr BoxRule Dihedral{"txtDihedral", "Dihedral", -90, 90, "degrees"};
// Negative: the trailing edge is left as the airfoils have it.
inline constexpr BoxRule TEThickness{"txtTEthickness", "Trailing Edge Thickness", -100, 100, "inches"};
// The flow conditions: the wing model's altitudes (0 to 105000 m), a speed the estimate is
// meant for, and the Reynolds numbers and air the update can give.
inline constexpr double kMaxAltitudeMeters = 105000;
inline constexpr double kMaxAltitudeFeet = 344488;  // 105000 m
inline constexpr BoxRule Altitude{"txtAltitude", "Altitude", 0, kMaxAltitudeFeet, "feet"};
inline constexpr BoxRule Velocity{"txtVelocity", "Velocity", 0, 2000, "feet per second"};
inline constexpr BoxRule Reynolds{"txtReyN", "Reynolds Number", 1, 1e12, ""};
inline constexpr BoxRule Density{"Density", "Density", 0, 1, "slugs per cubic foot"};
inline constexpr BoxRule Mach{"MachBox", "Mach Number", 0, 10, ""};
// The planform figures as shown.
inline constexpr BoxRule WingArea{"txtWingArea", "Wing Area", 0, 1e12, "square feet"};
inline constexpr BoxRule AspectRatio{"txtAR", "Aspect Ratio", 0, 1e12, ""};
inline constexpr BoxRule MeanChord{"txtMAC_C", "Mean Chord", 0, 1e12, "feet"};
// The analysis options and the stall-speed inputs.
inline constexpr BoxRule Oswald{"txtOswald", "Oswald Efficiency Factor", 0, 1, ""};
inline constexpr BoxRule RootAngle{"txtAOA", "Angle-Of-Attack", -10, 10, "degrees"};
inline constexpr BoxRule VehicleWeight{"txtVehicleWeight", "Vehicle Weight", 0, 1e7, "pounds"};
inline constexpr BoxRule CLMax{"txtCLMAX", "CL_Max", 0, 10, ""};
// The exports' counts and the slice.
inline constexpr int kMaxSectionsBetween = 100;
inline constexpr BoxRule PointTotal{"txtWingNOP", "Chordwise point total", 3, kWingSectionPoints, "", true, true};
inline constexpr BoxRule SectionsBetween{"txtSliceCount", "Sections between Airfoils", 0, kMaxSectionsBetween, "",
                                         true};
inline constexpr BoxRule SliceButtline{"txtButtlineLocation", "Desired Buttline Location", 0, 1000, "feet"};
}  // namespace rule

// "The Chord must be a number from 0 to 1000 feet." (odd whole numbers say so).
std::string RangeMessage(const BoxRule& r);
// Whether v is one of the rule's values (false for NaN and infinities).
bool WithinRule(const BoxRule& r, double v);
// The box's text as a number of its rule. A refusal is a failure of the box (its routine is
// the control's name, with the station index where one is given): error 13 for a text that
// is no number, error 5 for a number outside the rule; its message is RangeMessage.
Outcome ReadBox(const BoxRule& r, const std::string& text, double& value, int station = -1);
// The same for a value that is already a number.
Outcome CheckValue(const BoxRule& r, double value, int station = -1);
// What the window says of a refused box: the message its command gives a text that is no
// number (the planform's, the analyzer's...), or the box's range message for a number outside it.
std::string RefusalMessage(const Outcome& refusal, const std::string& noNumber);

// One station of the wing: its switch, its stored airfoil (-1 when none is chosen) and its
// place, size and setting.
struct Station {
  bool enabled = false;
  int airfoil = 0;
  double buttline = 0, chord = 0, incidence = 0, offset = 0;  // ft, ft, deg, ft
};
// The wing's six stations, root first, as the window's rows hold them.
struct Wing {
  std::array<Station, kWingStationCount> stations;
};

// One row of the window: the switch, the chooser's list index (stored slot, -1 for none) and
// the four boxes' texts.
struct StationRow {
  bool enabled = false;
  int airfoil = 0;
  std::string buttline = "0", chord = "0", incidence = "0", offset = "0";
};
using StationRows = std::array<StationRow, kWingStationCount>;

// The rows into the wing. Only the active rows' boxes are read (a hidden row's boxes are not
// the wing's); the first bad box refuses the whole, and `wing` is then left as it was.
Outcome WingFromRows(const StationRows& rows, Wing& wing);

// Where the strip lift's moment is carried: about the root quarter chord, the root nose, or
// not at all (the section moments alone).
enum class MomentTransfer { RootQuarterChord, RootNose, None };

// The boxes BUILD / ANALYZE reads, as their texts.
struct AnalysisBoxes {
  std::string density = "0.002377";  // slug/ft^3
  std::string velocity = "207.8";    // ft/s
  std::string mach = "0";
  std::string reynolds = "7040000";  // of the root chord
  std::string wingArea, aspectRatio, meanChord;  // as the planform figures show them
  std::string oswald = "0.8";
  std::string dihedral = "0";
  std::string rootChord;             // the root's chord box
  std::string rootAngle = "0";       // deg
  std::string pointCount = "71";     // chordwise points
  std::string teThickness = "0";     // inches
  std::string vehicleWeight = "2200", clMax = "1.6";
  bool elliptic = true;              // "Assume elliptical lift degradation"
  MomentTransfer transfer = MomentTransfer::RootQuarterChord;
  bool geometryOnly = false;         // the hidden "StoreInMyairfoils" box: sections only
};

// The same as the engine takes them (units as above).
struct AnalysisInputs {
  double density = 0.002377, velocity = 207.8, mach = 0, reynolds = 7040000;
  double wingArea = 0, aspectRatio = 0, meanChord = 0;
  double oswald = 0.8, dihedral = 0, rootChord = 0, rootAngle = 0;
  int pointCount = 71;
  double teThickness = 0, vehicleWeight = 2200, clMax = 1.6;
  bool elliptic = true;
  MomentTransfer transfer = MomentTransfer::RootQuarterChord;
  bool geometryOnly = false;
};

// The boxes into typed inputs; the first bad box refuses (see ReadBox).
Outcome AnalysisInputsFromBoxes(const AnalysisBoxes& boxes, AnalysisInputs& in);
// The four boxes of the stall speeds alone (weight, CL_max, wing area, density) into `in`.
Outcome StallInputsFromBoxes(const AnalysisBoxes& boxes, AnalysisInputs& in);

// What the flow commands say of a box that holds no number or a division by zero: the
// update's and the speed button's message, and the Reynolds step's.
inline constexpr const char* kUpdateFailedMessage =
    "There has been a problem. It's probably a division by zero caused by an empty field.";
inline constexpr const char* kReynoldsFailedMessage =
    "There has been a problem. It's probably a division by zero caused by an empty field. Please "
    "make sure the Absolute Viscocity is not zero.";
// The root's Reynolds number goes to the tunnel: the tunnel's range and message.
inline constexpr const char* kReynoldsRangeMessage = qw::kReynoldsRangeMessage;
inline constexpr const char* kAltitudeRangeMessage =
    "Woops! Quillworth only likes altitudes from 0 to 105000 meters or 344000 feet.";

// The boxes the flow commands read, as their texts: those of the "Flow Conditions" tab and
// the root station's chord box, which the Reynolds number belongs to.
struct FlowBoxes {
  std::string altitude = "0";        // ft, as typed
  std::string velocity = "207.8";    // ft/s
  std::string reynolds = "7040000";  // of the root chord
  std::string density, viscosity;    // slug/ft^3, lb s/ft^2, as the update shows them
  std::string rootChord;             // ft
};

// The same as numbers (units as above). A box that holds no number has none here: the step
// of a command that reads it fails with the command's message, as reading its text would.
struct FlowInputs {
  std::optional<double> altitude, velocity, reynolds, density, viscosity, rootChord;
};

// The three commands that read the flow boxes, and the boxes each reads:
//   Update    (UPDATE): the altitude, the velocity and the root chord (and the Reynolds box
//             when the Reynolds step fails, since the speed step then reads it as it is);
//   Reynolds  (the Reynolds number from the speed): root chord, velocity, density, viscosity;
//   Speed     ("Get Velocity From Reynolds Num"): Reynolds number, viscosity, root chord, density.
enum class FlowCommand { Update, Reynolds, Speed };

// The boxes into `in`. The update refuses a velocity that is a number outside its rule with
// the box's range message (naming txtVelocity), before anything is computed; `in` is filled
// all the same, so that the update can store the altitude it has read. Nothing else is
// refused here: the commands take any number the other boxes hold, and the computations
// guard themselves.
Outcome FlowInputsFromBoxes(const FlowBoxes& boxes, FlowCommand command, FlowInputs& in);

// Enter in the altitude box: a number whose metres lie in 0..105000, or kAltitudeRangeMessage.
Outcome AltitudeFromBox(const std::string& text, double& feet);
// Enter in the Reynolds box: a number the tunnel takes (90000 to 9000000, digit grouping
// allowed), or kReynoldsRangeMessage.
Outcome ReynoldsFromBox(const std::string& text, double& value);

}  // namespace qw::wing
