#pragma once
// The wing tool's flow conditions, free of the window: its own seven-layer atmosphere model
// (SI inside, English units on output: 288.16 K at sea level, g 9.81, R 287, each layer's
// reference altitude 1 m above its base), and the boxes of its two frames, computed from the
// typed flow inputs (wing/wing_inputs.h).
#include <optional>
#include <string>

#include "common/outcome.h"
#include "wing/wing_inputs.h"

namespace qw::wing {

struct WingAir {
  double temperature = 0;  // K
  double pressure = 0;     // Pa
  double density = 0;      // kg/m^3
};
// The model at an altitude in metres: sea level at 0 and below, 105000 m above it.
WingAir WingAtmosphere(double altitudeMeters);

// The new texts of the boxes a flow command wrote; none where a box is left as it was.
struct FlowTexts {
  std::optional<std::string> density, temperature, pressure, dynamicPressure, speedOfSound, viscosity, mach;
  std::optional<std::string> reynolds, velocity;
};

// Each command computes from the numbers of the boxes it reads (FlowInputsFromBoxes), and a
// step that reads a box another step wrote reads the number the box shows, so every box's
// rounding carries on. A box that holds no number fails the step that reads it.

// Reynolds number of the root chord from the speed: c V rho / mu, "########". A failure
// (kReynoldsFailedMessage) writes nothing.
Outcome GenerateReynoldsNumber(const FlowInputs& in, FlowTexts& out);
// The speed that gives the Reynolds number: Re mu / (c rho), "####0.0". A failure
// (kUpdateFailedMessage) or a speed outside the velocity box's range (its message) writes
// nothing.
Outcome SpeedFromReynolds(const FlowInputs& in, FlowTexts& out);

// The update (UPDATE), with the inputs read for FlowCommand::Update: the air at the altitude,
// the Mach number of the speed, the dynamic pressure, then the Reynolds number from the speed
// and the speed from the rounded Reynolds number. A failure stops it with
// kUpdateFailedMessage; the boxes written before it keep their new texts. A failure of the
// Reynolds step alone is reported in `reynoldsFailure` and the update goes on with the speed
// step, which then reads the Reynolds box as it was.
Outcome WingDensityUpdate(const FlowInputs& in, FlowTexts& out, Outcome* reynoldsFailure = nullptr);

}  // namespace qw::wing
