#pragma once
// The standard atmosphere: a layered fit of the 1976 standard atmosphere in English units (the
// altitude taken as geopotential), the flow quantities derived from it for a reference length
// and a flight speed, and the texts of the atmosphere window's inputs, results and speed
// conversion. Everything is recomputed from the inputs; nothing is kept between runs.
#include <array>
#include <string>

#include "common/outcome.h"

namespace qw::atmos {

enum class UnitSystem { Feet, Meters };

// Metres (and metres per second) to feet, as the window converts its inputs.
inline constexpr double kFeetPerMeter = 3.2808;

// Sea-level values of the model.
inline constexpr double kSeaLevelTemperature = 518.67;  // degrees Rankine
inline constexpr double kSeaLevelDensity = 0.00237689;  // slug / ft^3
inline constexpr double kSeaLevelPressure = 2116.22;    // lb / ft^2

// Temperature, density and pressure over their sea-level values.
struct AtmosphereRatios {
  double theta = 1.0;
  double sigma = 1.0;
  double delta = 1.0;
};

// The layered fit at an altitude in feet: zero ratios from 232,940 ft up.
AtmosphereRatios StandardRatios(double altitudeFeet);

// The three inputs as numbers in the window's unit system.
struct AtmosphereInputs {
  double altitude = 0.0;
  double referenceLength = 1.0;
  double velocity = 1.0;
  UnitSystem units = UnitSystem::Feet;
};

// The model's values in feet, seconds, slugs and degrees Rankine.
struct AtmosphereValues {
  double temperature = 0.0;      // T
  double density = 0.0;          // rho
  double pressure = 0.0;         // p
  double viscosity = 0.0;        // mu, Sutherland
  double speedOfSound = 0.0;     // a
  double mach = 0.0;             // M
  double dynamicPressure = 0.0;  // q
  double reynolds = 0.0;         // Re
  double criticalCp = 0.0;       // Cp*
  double frictionLaminar = 0.0;  // Cf, laminar flat plate
  double frictionTurbulent = 0.0;
};

// The fifteen result boxes of the atmosphere window, in the order they are written.
enum ResultBox {
  kDensity, kPressure1, kPressure2, kTemperature1, kTemperature2, kSOS1, kSOS2, kSOS3,
  kViscosity, kRN, kMachNumber, kQ, kCriticalCP, kFrictionLaminar, kFrictionTurbulent,
  kResultBoxCount
};
inline constexpr std::array<const char*, kResultBoxCount> kResultBoxNames = {
    "txtDensity",    "txtPressure1",  "txtPressure2", "txtTemperature1",    "txtTemperature2",
    "txtSOS1",       "txtSOS2",       "txtSOS3",      "txtViscosity",       "txtRN",
    "txtMachNumber", "txtQ",          "txtCriticalCP", "txtFrictionLaminar", "txtFrictionTurbulent"};
using ResultTexts = std::array<std::string, kResultBoxCount>;

// The unit label beside each result box ("" where a box has none).
ResultTexts ResultLabels(UnitSystem units);

// The text of a result box whose value the model does not define at the inputs given.
inline constexpr const char* kUndefinedText = "X";

struct AtmosphereResult {
  Outcome outcome;          // failed only where the air itself cannot be computed
  AtmosphereValues values;  // feet system; NaN where a value is not defined
  ResultTexts texts;        // the boxes' texts in the unit system of the inputs
  // Whether each box's value is defined: a Reynolds number below 1 (high up, slow or short)
  // has no turbulent friction, a speed whose square underflows no critical pressure
  // coefficient. An undefined box shows kUndefinedText; the others show their values.
  std::array<bool, kResultBoxCount> defined{};
};

// The whole update after the checks have accepted the inputs.
AtmosphereResult AtmosCalc(const AtmosphereInputs& in);

// What other windows read of the atmosphere window: the unit system its option shows, kept by
// the window while it is loaded (feet otherwise, as loading it shows).
struct AtmosphereState {
  UnitSystem units = UnitSystem::Feet;
};

// The window's three input boxes as text.
struct AtmosphereInputTexts {
  std::string altitude = "0";
  std::string referenceLength = "1";
  std::string velocity = "1";
};

// The update's messages, in the order its checks run.
inline constexpr const char* kAltitudeNumberMessage = "Altitude must be a whole number.";
inline constexpr const char* kAltitudeNegativeMessage =
    "Altitude must be a whole number greater than or equal to zero.";
inline constexpr const char* kAltitudeFeetMessage =
    "The 1976 Standard Atmosphere model only goes up to 230 kilo-feet.  Please choose a smaller value.";
inline constexpr const char* kAltitudeMetersMessage =
    "Standard atmospheric model only goes up to 71000 meters.  Please choose a smaller value.";
inline constexpr const char* kLengthNumberMessage = "The reference length must be a number.";
inline constexpr const char* kLengthPositiveMessage =
    "The reference length must be a number (and positive).";
inline constexpr const char* kVelocityMessage =
    "The velocity length must be a number (and positive).";

// The update's checks in their order; the first that fails gives the outcome's message.
// On success `out` holds the three numbers and the unit system.
Outcome CheckInputs(const AtmosphereInputTexts& texts, UnitSystem units, AtmosphereInputs& out);

// The unit switch: each input number divided (to metres) or multiplied (to feet) by 3.2808
// and written "#0.0000". A box that holds no number refuses the switch with the message of
// that box's number check and leaves all three texts as they were.
Outcome SwitchInputUnits(AtmosphereInputTexts& texts, UnitSystem to);

// Speed conversion: option 1 miles per hour, 2 kilometres per hour, 3 the other length unit
// per second, 4 knots, to feet per second (Feet) or metres per second (Meters).
double SpeedFactor(int option, UnitSystem units);
inline constexpr const char* kSpeedInputMessage = "The speed to convert must be a number.";
// The converted speed "#0.00"; refuses a text that holds no number and leaves `output` alone.
Outcome ConvertSpeed(const std::string& input, int option, UnitSystem units, std::string& output);

// What a send-back writes into its opener. The Reynolds box must hold a number (not the "X" of
// a failed update); the wing send-backs also need numbers in the altitude and speed boxes.
inline constexpr const char* kNoReynoldsMessage =
    "There is no Reynolds number to send back.  Please correct the inputs and push the update button.";
Outcome CheckReynoldsText(const std::string& reynolds);

struct WingSendBack {
  std::string altitude;  // feet
  std::string reynolds;
  std::string velocity;  // feet per second ("" for the Reynolds-only send-back)
};
// "SEND  BACK REYNOLDS NUMBER": the altitude text as typed in feet, or its number x 3.2808 in
// the general number form in metres; the Reynolds text unchanged.
Outcome WingReynoldsSendBack(const AtmosphereInputTexts& inputs, UnitSystem units,
                             const std::string& reynolds, WingSendBack& out);
// "SEND  BACK REYNOLDS NUMBER and SPEED": the altitude in feet "#0", the Reynolds number in
// the general number form, the speed in feet per second "#0.0".
Outcome WingReynoldsSpeedSendBack(const AtmosphereInputTexts& inputs, UnitSystem units,
                                  const std::string& reynolds, WingSendBack& out);

}  // namespace qw::atmos
