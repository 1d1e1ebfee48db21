/*
 * Computes the wing tool's air and flow values. WingAtmosphere walks the layer table upward from
 * sea level, multiplying the pressure and density by each layer's ratio. The three commands turn
 * box numbers into box texts. WingDensityUpdate chains them: it writes the air boxes, puts the
 * rounded numbers they show into a copy of the inputs, then runs the Reynolds step and the speed
 * step on that copy. Each step runs inside Guard, so an error it raises becomes the given message.
 */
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
// Each layer's reference altitude is its bottom plus 1 m (0 for the first), and the temperature
// and ratios are taken relative to it.
constexpr Layer kLayers[] = {
    {0, 11000, 288.16, -0.0065, 0},          {11000, 25000, 216.66, 0, 11001},
    {25000, 47000, 216.66, 0.003, 25001},    {47000, 53000, 282.66, 0, 47001},
    {53000, 79000, 282.66, -0.0045, 53001},  {79000, 90000, 165.66, 0, 79001},
    {90000, 105000, 165.66, 0.004, 90001}};

template <class Fn>
Outcome Guard(const char* message, Fn fn) {
  return Guarded("cmdDensity_Click", fn, message);
}

// A box's number; a box that holds no number fails as reading its text did.
double Need(const std::optional<double>& box) {
  // A missing number raises the type-mismatch error, which Guard turns into the step's failure.
  if (!box) throw QwError(err::kTypeMismatch, ClassicDescription(err::kTypeMismatch));
  return *box;
}

// Writes the box's new text and returns the number it shows, which the next steps read.
double Show(std::optional<std::string>& box, double v, const char* pattern) {
  box = num::Format(v, pattern);
  // Returns the number the new text reads back as, so later steps use the rounded value.
  return num::ToNumber(*box);
}
}  // namespace

WingAir WingAtmosphere(double h) {
  WingAir a{kSeaLevelT, kSeaLevelP, kSeaLevelRho};
  if (h <= 0) return a;
  for (const Layer& l : kLayers) {
    // A layer whose bottom the altitude does not exceed ends the walk; an altitude above a layer's
    // top applies the whole layer before going on.
    if (!(h > l.bottom)) break;
    const double hl = h >= l.top ? l.top : h;
    if (l.lapse != 0) {
      a.temperature = l.baseT + l.lapse * (hl - l.reference);
      // Gradient layer: pressure goes as (T/Tb)^(-g/(lapse R)) and density one power more.
      // Example: lapse -0.0065 gives n of about -5.26, so pressure goes as the ratio to the power
      // 5.26.
      const double n = kG / (l.lapse * kR);
      const double ratio = a.temperature / l.baseT;
      a.pressure *= std::pow(ratio, -n);
      a.density *= std::pow(ratio, -(n + 1));
    } else {
      a.temperature = l.baseT;
      // Isothermal layer: pressure and density both scale by exp(-g (h - ref) / (R T)).
      const double f = std::exp(-kG * (hl - l.reference) / (kR * l.baseT));
      a.pressure *= f;
      a.density *= f;
    }
  }
  return a;
}

Outcome GenerateReynoldsNumber(const FlowInputs& in, FlowTexts& out) {
  std::string text;
  const Outcome o = Guard(kReynoldsFailedMessage, [&] {
    // Re = c V rho / mu; out is written only after the whole step has succeeded.
    const double re = Need(in.rootChord) * Div(Need(in.velocity) * Need(in.density), Need(in.viscosity));
    text = num::Format(Finite(re), "########");
  });
  if (o) out.reynolds = text;
  return o;
}

Outcome SpeedFromReynolds(const FlowInputs& in, FlowTexts& out) {
  double v = 0;
  const Outcome o = Guard(kUpdateFailedMessage, [&] {
    v = Div(Need(in.reynolds) * Need(in.viscosity), Need(in.rootChord) * Need(in.density));
  });
  if (!o) return o;
  // A speed the window does not take is not shown.
  const std::string text = num::Format(v, "####0.0");
  // The rounded speed is checked against the velocity box's rule before anything is written.
  const Outcome shown = CheckValue(rule::Velocity, num::ToNumber(text));
  if (!shown) return shown;
  out.velocity = text;
  return Outcome::Ok();
}

Outcome WingDensityUpdate(const FlowInputs& in, FlowTexts& out, Outcome* reynoldsFailure) {
  // The later steps read the boxes as the earlier ones left them.
  FlowInputs shown = in;
  const Outcome air = Guard(kUpdateFailedMessage, [&] {
    // Altitude in feet becomes metres. The outputs go back to English units: slug/ft^3, degrees
    // Fahrenheit, lb/ft^2.
    const WingAir a = WingAtmosphere(Need(in.altitude) * 0.3048);
    shown.density = Show(out.density, a.density * 0.00194029865, "0.000000");
    Show(out.temperature, (a.temperature - 273.15) * 1.8 + 32, "####0.00");
    const double pressure = Show(out.pressure, a.pressure * 0.0208852701, "########0.00");
    const double rankine = 9 * a.temperature / 5;
    // Speed of sound in ft/s, from sqrt(1.4 * 1716 * T) with T in Rankine (1.8 times kelvin).
    const double sos = Show(out.speedOfSound, std::sqrt(1.4 * 1716 * 1.8 * a.temperature), "#0.0");
    const double mach = Show(out.mach, Div(Need(in.velocity), sos), "#0.000");
    // Sutherland's law in Rankine, with constant 198.72.
    shown.viscosity = Show(out.viscosity, 0.0226968 * std::pow(rankine, 1.5) / (rankine + 198.72) / 1000000,
                           "###0.0000000000000");
    // q = 0.7 p M^2 (gamma / 2 with gamma 1.4), from the shown pressure and Mach number.
    Show(out.dynamicPressure, 0.7 * pressure * mach * mach, "####0.00");
  });
  if (!air) return air;
  const Outcome re = GenerateReynoldsNumber(shown, out);
  // Reported whether the Reynolds step succeeded or not.
  if (reynoldsFailure) *reynoldsFailure = re;
  if (re) {
    // A Reynolds number of 0 shows as an empty box, which holds no number.
    double shownRe = 0;
    shown.reynolds = num::TryNumber(*out.reynolds, shownRe) ? std::optional<double>(shownRe) : std::nullopt;
  }
  // Runs even after a Reynolds failure; shown.reynolds then keeps the value from the inputs.
  return SpeedFromReynolds(shown, out);
}

}  // namespace qw::wing
