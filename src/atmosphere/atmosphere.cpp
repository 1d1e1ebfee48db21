#include "atmosphere/atmosphere.h"

#include <cmath>
#include <limits>

#include "common/numtext.h"
#include "common/qwerror.h"

namespace qw::atmos {

AtmosphereRatios StandardRatios(double h) {
  // The layers are tested from the top down with the last true test deciding; testing from the
  // bottom up and stopping at the first true test gives the same layer for every altitude and
  // evaluates only its formulas (the others may be undefined far outside their layer).
  if (h < 36089.0) {
    const double theta = 1.0 - h / 145442.0;
    return {theta, Pow(theta, 4.255876), Pow(theta, 5.255876)};
  }
  if (h < 65617.0) {
    const double e = Exp((36089.0 - h) / 20806.0);
    return {0.751865, 0.297076 * e, 0.223361 * e};
  }
  if (h < 104987.0)
    return {0.682457 + h / 945374.0, Pow(0.978261 + h / 659515.0, -35.16319),
            Pow(0.988626 + h / 652600.0, -34.16319)};
  if (h < 154199.0)
    return {0.482561 + h / 337634.0, Pow(0.857003 + h / 190115.0, -13.20114),
            Pow(0.898309 + h / 181373.0, -12.20114)};
  if (h < 167323.0) {
    const double e = Exp(-(h - 154200.0) / 25992.0);
    return {0.939268, 0.00116533 * e, 0.00109456 * e};
  }
  if (h < 232940.0)
    return {1.434843 - h / 337634.0, Pow(0.79899 - h / 606330.0, 11.20114),
            Pow(0.838263 - h / 577922.0, 12.20114)};
  if (h > 232939.0) return {0.0, 0.0, 0.0};
  return {};
}

ResultTexts ResultLabels(UnitSystem units) {
  ResultTexts l;
  const bool m = units == UnitSystem::Meters;
  l[kDensity] = m ? "(Kilograms Per Cubic Meter)" : "(Slugs Per Cubic Foot)";
  l[kPressure1] = m ? "(Newtons Per Square Meter)" : "(Pounds Per Square Foot)";
  l[kPressure2] = "(Atmospheres)";
  l[kTemperature1] = m ? "(Degrees Celsius)" : "(Degrees Fahrenheit)";
  l[kTemperature2] = m ? "(Degrees Kelvin)" : "(Degrees Rankine)";
  l[kSOS1] = m ? "(Meters Per Second)" : "(Feet Per Second)";
  l[kSOS2] = m ? "(Kilometers Per Hour)" : "(Miles Per Hour)";
  l[kSOS3] = "(Knots)";
  l[kViscosity] = m ? "(N-sec / Meter^2)" : "(lb-sec / Foot^2)";
  l[kQ] = m ? "(Newtons Per Square Meter)" : "(Pounds Per Square Foot)";
  return l;
}

namespace {

constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

// A value the model defines at the inputs, or NaN where its formula is not defined there or
// a value it takes is not (Finite raises on a NaN).
template <class F>
double Defined(F&& formula) {
  try {
    return formula();
  } catch (const QwError&) {
    return kUndefined;
  }
}

// The air at the altitude, then each flow value from what it needs; a value that is not
// defined leaves the others as they are.
AtmosphereValues Compute(const AtmosphereInputs& in) {
  const double k = in.units == UnitSystem::Meters ? kFeetPerMeter : 1.0;
  const double h = in.altitude * k;
  const double length = Finite(in.referenceLength * k);
  const double v = Finite(in.velocity * k);
  const AtmosphereRatios r = StandardRatios(h);

  AtmosphereValues o;
  o.temperature = kSeaLevelTemperature * r.theta;
  o.density = kSeaLevelDensity * r.sigma;
  o.pressure = kSeaLevelPressure * r.delta;
  o.viscosity = Defined([&] { return Div(2.26968e-8 * Pow(o.temperature, 1.5), o.temperature + 198.72); });
  o.speedOfSound = Defined([&] { return Sqrt(1.4 * 1716.56 * o.temperature); });
  o.mach = Defined([&] { return Div(v, Finite(o.speedOfSound)); });
  const double m2 = Defined([&] { return Finite(Finite(o.mach) * o.mach); });
  o.dynamicPressure = Defined([&] { return Finite(0.7 * o.pressure * Finite(m2)); });
  o.reynolds = Defined([&] { return Div(Finite(o.density * v * length), Finite(o.viscosity)); });
  o.criticalCp = Defined([&] { return Div(Pow(1.0 / 1.2 + Finite(m2) / 6.0, 3.5) - 1.0, 0.7 * m2); });
  o.frictionLaminar = Defined([&] { return Div(1.328, Sqrt(Finite(o.reynolds))); });
  o.frictionTurbulent =
      Defined([&] { return Div(0.455, Pow(Div(Log(Finite(o.reynolds)), std::log(10.0)), 2.58)); });
  return o;
}

// A box's text: the value in its pattern, or the mark of a value that is not defined. This is
// where every value is shown, after its unit conversion: a value that the conversion carries
// past the largest number (an absurd speed's dynamic pressure in newtons per square metre) is
// not defined either, never "Inf".
std::string Format(double v, const char* pattern) {
  return std::isfinite(v) ? num::Format(v, pattern) : std::string(kUndefinedText);
}

ResultTexts Texts(const AtmosphereValues& v, UnitSystem units) {
  const bool m = units == UnitSystem::Meters;
  const double t = v.temperature, p = v.pressure, a = v.speedOfSound;
  ResultTexts s;
  s[kDensity] = Format(m ? v.density * 1.225 / kSeaLevelDensity : v.density, "0.000000");
  s[kPressure1] = Format(m ? p / 0.020885 : p, "########0.00");
  s[kPressure2] = Format(p / 2116.7, "########0.000");  // 2116.7, not the model's 2116.22
  s[kTemperature1] = Format(m ? (t - 491.67) / 1.8 : t - 459.67, "####0.00");
  s[kTemperature2] = Format(m ? 5.0 * t / 9.0 : t, "####0.0");
  s[kSOS1] = Format(m ? 0.3048 * a : a, "######0.0");
  s[kSOS2] = Format(m ? 1.0973 * a : 0.68182 * a, "######0.0");
  s[kSOS3] = Format(0.59248 * a, "######0.0");
  s[kViscosity] =
      Format(m ? v.viscosity * 1.789e-5 / 3.73642014e-7 : v.viscosity, "0.00000000e+0");
  s[kRN] = Format(v.reynolds, "########0");
  s[kMachNumber] = Format(v.mach, "###0.0000");
  s[kQ] = Format(m ? v.dynamicPressure / 0.020885 : v.dynamicPressure, "###0.0000");
  s[kCriticalCP] = Format(v.criticalCp, "###0.00");
  s[kFrictionLaminar] = Format(v.frictionLaminar, "#0.0000");
  s[kFrictionTurbulent] = Format(v.frictionTurbulent, "#0.0000");
  return s;
}

bool Number(const std::string& text, double& v) { return num::TryNumber(text, v); }

}  // namespace

AtmosphereResult AtmosCalc(const AtmosphereInputs& in) {
  AtmosphereResult r;
  try {
    r.values = Compute(in);
    r.texts = Texts(r.values, in.units);
    for (int k = 0; k < kResultBoxCount; ++k) r.defined[k] = r.texts[k] != kUndefinedText;
  } catch (const QwError& e) {
    r.outcome = Outcome::FromError(e, "AtmosCalc");
  }
  return r;
}

Outcome CheckInputs(const AtmosphereInputTexts& texts, UnitSystem units, AtmosphereInputs& out) {
  double h = 0.0, length = 0.0, v = 0.0;
  if (!Number(texts.altitude, h)) return Outcome::Failure(kAltitudeNumberMessage);
  if (h < 0.0) return Outcome::Failure(kAltitudeNegativeMessage);
  if (units == UnitSystem::Feet && h > 230000.0) return Outcome::Failure(kAltitudeFeetMessage);
  if (units == UnitSystem::Meters && h > 71000.0) return Outcome::Failure(kAltitudeMetersMessage);
  if (!Number(texts.referenceLength, length)) return Outcome::Failure(kLengthNumberMessage);
  // A length of zero or less has no Reynolds number to take a root or a logarithm of.
  if (length <= 0.0) return Outcome::Failure(kLengthPositiveMessage);
  if (!Number(texts.velocity, v) || v <= 0.0) return Outcome::Failure(kVelocityMessage);
  out = {h, length, v, units};
  return Outcome::Ok();
}

Outcome SwitchInputUnits(AtmosphereInputTexts& texts, UnitSystem to) {
  double h = 0.0, length = 0.0, v = 0.0;
  if (!Number(texts.altitude, h)) return Outcome::Failure(kAltitudeNumberMessage);
  if (!Number(texts.referenceLength, length)) return Outcome::Failure(kLengthNumberMessage);
  if (!Number(texts.velocity, v)) return Outcome::Failure(kVelocityMessage);
  const double k = to == UnitSystem::Meters ? 1.0 / kFeetPerMeter : kFeetPerMeter;
  try {
    AtmosphereInputTexts t;
    t.altitude = num::Format(Finite(h * k), "#0.0000");
    t.referenceLength = num::Format(Finite(length * k), "#0.0000");
    t.velocity = num::Format(Finite(v * k), "#0.0000");
    texts = t;
  } catch (const QwError& e) {
    return Outcome::FromError(e);
  }
  return Outcome::Ok();
}

double SpeedFactor(int option, UnitSystem units) {
  const bool m = units == UnitSystem::Meters;
  switch (option) {
    case 1: return m ? 0.44704 : 1.4667;  // miles per hour
    case 2: return m ? 0.27778 : 0.9113;  // kilometres per hour
    case 3: return m ? 0.3048 : 3.2808;   // feet per second / metres per second
    default: return m ? 0.5148 : 1.689;   // knots: the option left when none of the others is
  }
}

Outcome ConvertSpeed(const std::string& input, int option, UnitSystem units, std::string& output) {
  double v = 0.0;
  if (!Number(input, v)) return Outcome::Failure(kSpeedInputMessage);
  try {
    output = num::Format(Finite(v * SpeedFactor(option, units)), "#0.00");
  } catch (const QwError& e) {
    return Outcome::FromError(e);
  }
  return Outcome::Ok();
}

Outcome CheckReynoldsText(const std::string& reynolds) {
  double re = 0.0;
  return Number(reynolds, re) ? Outcome::Ok() : Outcome::Failure(kNoReynoldsMessage);
}

Outcome WingReynoldsSendBack(const AtmosphereInputTexts& inputs, UnitSystem units,
                             const std::string& reynolds, WingSendBack& out) {
  double h = 0.0;
  if (Outcome o = CheckReynoldsText(reynolds); !o) return o;
  if (!Number(inputs.altitude, h)) return Outcome::Failure(kAltitudeNumberMessage);
  try {
    out.altitude =
        units == UnitSystem::Meters ? num::General(Finite(h * kFeetPerMeter)) : inputs.altitude;
  } catch (const QwError& e) {
    return Outcome::FromError(e);
  }
  out.reynolds = reynolds;
  out.velocity.clear();
  return Outcome::Ok();
}

Outcome WingReynoldsSpeedSendBack(const AtmosphereInputTexts& inputs, UnitSystem units,
                                  const std::string& reynolds, WingSendBack& out) {
  double h = 0.0, v = 0.0, re = 0.0;
  if (Outcome o = CheckReynoldsText(reynolds); !o) return o;
  Number(reynolds, re);
  if (!Number(inputs.altitude, h)) return Outcome::Failure(kAltitudeNumberMessage);
  if (!Number(inputs.velocity, v)) return Outcome::Failure(kVelocityMessage);
  const double k = units == UnitSystem::Meters ? kFeetPerMeter : 1.0;
  try {
    out.altitude = num::Format(Finite(h * k), "#0");
    out.reynolds = num::General(re);
    out.velocity = num::Format(Finite(v * k), "#0.0");
  } catch (const QwError& e) {
    return Outcome::FromError(e);
  }
  return Outcome::Ok();
}

}  // namespace qw::atmos
