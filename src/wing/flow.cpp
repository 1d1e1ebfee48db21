#include "wing/flow.h"

#include <cmath>

#include "common/numtext.h"
#include "common/qwerror.h"
#include "wing/wing_inputs.h"

namespace qw::wing {

namespace {
constexpr double kG = 9.81, kR = 287.0;
constexpr double kSeaLevelT = 288.16, kSeaLevelP = 101325.0, kSeaLevelRho = 1.225;

struct Layer {
  double bottom, top, baseT, lapse, reference;
};
constexpr Layer kLayers[] = {
    {0, 11000, 288.16, -0.0065, 0},          {11000, 25000, 216.66, 0, 11001},
    {25000, 47000, 216.66, 0.003, 25001},    {47000, 53000, 282.66, 0, 47001},
    {53000, 79000, 282.66, -0.0045, 53001},  {79000, 90000, 165.66, 0, 79001},
    {90000, 105000, 165.66, 0.004, 90001}};

double Box(const std::string& text) { return num::ToNumber(text); }

template <class Fn>
Outcome Guard(const char* message, Fn fn) {
  return Guarded("cmdDensity_Click", fn, message);
}
}  // namespace

WingAir WingAtmosphere(double h) {
  WingAir a{kSeaLevelT, kSeaLevelP, kSeaLevelRho};
  if (h <= 0) return a;
  for (const Layer& l : kLayers) {
    if (!(h > l.bottom)) break;
    const double hl = h >= l.top ? l.top : h;
    if (l.lapse != 0) {
      a.temperature = l.baseT + l.lapse * (hl - l.reference);
      const double n = kG / (l.lapse * kR);
      const double ratio = a.temperature / l.baseT;
      a.pressure *= std::pow(ratio, -n);
      a.density *= std::pow(ratio, -(n + 1));
    } else {
      a.temperature = l.baseT;
      const double f = std::exp(-kG * (hl - l.reference) / (kR * l.baseT));
      a.pressure *= f;
      a.density *= f;
    }
  }
  return a;
}

Outcome GenerateReynoldsNumber(FlowBoxes& f, const std::string& rootChord) {
  return Guard(kReynoldsFailedMessage, [&] {
    const double re = Box(rootChord) * Div(Box(f.velocity) * Box(f.density), Box(f.viscosity));
    f.reynolds = num::Format(Finite(re), "########");
  });
}

Outcome SpeedFromReynolds(FlowBoxes& f, const std::string& rootChord) {
  double v = 0;
  const Outcome o = Guard(kUpdateFailedMessage, [&] {
    v = Div(Box(f.reynolds) * Box(f.viscosity), Box(rootChord) * Box(f.density));
  });
  if (!o) return o;
  // A speed the window does not take is not shown.
  const std::string text = num::Format(v, "####0.0");
  const Outcome in = CheckValue(rule::Velocity, num::ToNumber(text));
  if (!in) return in;
  f.velocity = text;
  return Outcome::Ok();
}

Outcome WingDensityUpdate(FlowBoxes& f, const std::string& rootChord, double& altitudeFeet,
                          Outcome* reynoldsFailure) {
  // A speed outside the window's range would give no Mach number or dynamic pressure worth
  // showing: refused before anything is written.
  num::TryNumber(f.altitude, altitudeFeet);
  double velocity = 0;
  if (num::TryNumber(f.velocity, velocity)) {
    const Outcome in = CheckValue(rule::Velocity, velocity);
    if (!in) return in;
  }
  const Outcome air = Guard(kUpdateFailedMessage, [&] {
    altitudeFeet = Box(f.altitude);
    const WingAir a = WingAtmosphere(altitudeFeet * 0.3048);
    f.density = num::Format(a.density * 0.00194029865, "0.000000");
    f.temperature = num::Format((a.temperature - 273.15) * 1.8 + 32, "####0.00");
    f.pressure = num::Format(a.pressure * 0.0208852701, "########0.00");
    const double rankine = 9 * a.temperature / 5;
    f.speedOfSound = num::Format(std::sqrt(1.4 * 1716 * 1.8 * a.temperature), "#0.0");
    f.mach = num::Format(Div(Box(f.velocity), Box(f.speedOfSound)), "#0.000");
    f.viscosity = num::Format(0.0226968 * std::pow(rankine, 1.5) / (rankine + 198.72) / 1000000,
                              "###0.0000000000000");
    f.dynamicPressure = num::Format(0.7 * Box(f.pressure) * Box(f.mach) * Box(f.mach), "####0.00");
  });
  if (!air.ok()) return air;
  const Outcome re = GenerateReynoldsNumber(f, rootChord);
  if (reynoldsFailure) *reynoldsFailure = re;
  return SpeedFromReynolds(f, rootChord);
}

bool ValidWingReynolds(const std::string& text, double& value) {
  return ValidReynoldsText(text, value);
}

bool ValidWingAltitude(const std::string& text) {
  double v = 0;
  if (!num::TryNumber(text, v)) return false;
  const double h = v * 0.3048;
  return h >= 0 && h <= kMaxAltitudeMeters;
}

}  // namespace qw::wing
