#pragma once
// The wing tool's flow conditions, free of the window: its own seven-layer atmosphere model
// (SI inside, English units on output: 288.16 K at sea level, g 9.81, R 287, each layer's
// reference altitude 1 m above its base), and the boxes of its two frames, each computed from
// the texts of the boxes it reads so that every box's rounding carries on.
#include <string>

#include "common/outcome.h"
#include "tunnel/solver/polar_sweep.h"

namespace qw::wing {

inline constexpr double kMaxAltitudeMeters = 105000;

struct WingAir {
  double temperature = 0;  // K
  double pressure = 0;     // Pa
  double density = 0;      // kg/m^3
};
// The model at an altitude in metres: sea level at 0 and below, 105000 m above it.
WingAir WingAtmosphere(double altitudeMeters);

// The boxes of the "Flow Conditions" tab as texts.
struct FlowBoxes {
  std::string altitude = "0";  // ft, as typed
  std::string density, temperature, pressure, dynamicPressure, speedOfSound, viscosity, mach;
  std::string reynolds = "7040000";
  std::string velocity = "207.8";  // ft/s
};

inline constexpr const char* kUpdateFailedMessage =
    "There has been a problem. It's probably a division by zero caused by an empty field.";
inline constexpr const char* kReynoldsFailedMessage =
    "There has been a problem. It's probably a division by zero caused by an empty field. Please "
    "make sure the Absolute Viscocity is not zero.";
// The root's Reynolds number goes to the tunnel: the tunnel's range and message.
inline constexpr const char* kReynoldsRangeMessage = qw::kReynoldsRangeMessage;
inline constexpr const char* kAltitudeRangeMessage =
    "Woops! Quillworth only likes altitudes from 0 to 105000 meters or 344000 feet.";

// Reynolds number of the root chord from the speed: c V rho / mu, "########". A failure
// (kReynoldsFailedMessage) leaves the box as it was.
Outcome GenerateReynoldsNumber(FlowBoxes& f, const std::string& rootChord);
// The speed that gives the Reynolds number: Re mu / (c rho), "####0.0"; a speed outside the
// velocity box's range is refused with its message and not shown.
Outcome SpeedFromReynolds(FlowBoxes& f, const std::string& rootChord);

// The update (UPDATE): the air at the altitude box, the Mach number of the speed box, the
// dynamic pressure, then the Reynolds number from the speed and the speed from the rounded
// Reynolds number. A speed outside the velocity box's range is refused first, with its message
// (wing/wing_inputs.h), and nothing is written. `altitudeFeet` receives the altitude's number for its setting. A failure
// stops it with kUpdateFailedMessage; the boxes written before it keep their new values. A
// failure of the Reynolds step alone is reported in `reynoldsFailure` and the update goes on.
Outcome WingDensityUpdate(FlowBoxes& f, const std::string& rootChord, double& altitudeFeet,
                          Outcome* reynoldsFailure = nullptr);

// Enter in the Reynolds box: accepted as the tunnel accepts it (90000 to 9000000).
bool ValidWingReynolds(const std::string& text, double& value);
// Enter in the altitude box: a number whose metres lie in 0..105000.
bool ValidWingAltitude(const std::string& text);

}  // namespace qw::wing
