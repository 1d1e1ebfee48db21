#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "atmosphere/atmosphere.h"
#include "common/numtext.h"

namespace qw::atmos {
namespace {

AtmosphereResult Calc(double h, double length, double v, UnitSystem u = UnitSystem::Feet) {
  return AtmosCalc({h, length, v, u});
}

// ---------------------------------------------------------------- the 1976 standard itself

// The U.S. Standard Atmosphere 1976 from its defining equations, in SI units, at a
// geopotential altitude in metres: the seven layers with their base heights and lapse rates,
// hydrostatic pressure, the ideal gas, and the speed of sound of air with gamma 1.4.
struct Standard {
  double T, p, rho, a;
};
Standard Standard1976(double H) {
  const double g0 = 9.80665, Rstar = 8.31432, M0 = 28.9644e-3, R = Rstar / M0;
  struct Layer {
    double base, lapse;
  };
  const Layer layers[] = {{0, -6.5e-3},    {11000, 0.0},   {20000, 1.0e-3}, {32000, 2.8e-3},
                          {47000, 0.0},    {51000, -2.8e-3}, {71000, -2.0e-3}, {84852, 0.0}};
  double T = 288.15, p = 101325.0;
  for (std::size_t i = 0; i < std::size(layers); ++i) {
    const double top = i + 1 < std::size(layers) ? layers[i + 1].base : 1e9;
    const double dh = std::min(H, top) - layers[i].base;
    const double L = layers[i].lapse;
    if (L == 0.0) {
      p *= std::exp(-g0 * dh / (R * T));
    } else {
      const double T2 = T + L * dh;
      p *= std::pow(T2 / T, -g0 / (R * L));
      T = T2;
    }
    if (H <= top) break;
  }
  return {T, p, p / (R * T), std::sqrt(1.4 * R * T)};
}

constexpr double kFoot = 0.3048;
constexpr double kSlugPerFt3 = 515.3788184;    // kg/m^3 in one slug/ft^3
constexpr double kPsfInPa = 47.88025898;       // Pa in one lb/ft^2

void ExpectRelative(double model, double truth, double tol, const std::string& what) {
  EXPECT_LT(std::fabs(model / truth - 1.0), tol) << what << ": " << model << " vs " << truth;
}

TEST(StandardAtmosphere, AgreesWithThe1976StandardFromItsDefiningEquations) {
  for (double h : {0.0, 10000.0, 30000.0, 36089.0, 65617.0, 104987.0, 154199.0}) {
    const Standard s = Standard1976(h * kFoot);
    const AtmosphereValues v = Calc(h, 1, 100).values;
    const std::string at = std::to_string(h) + " ft";
    ExpectRelative(v.temperature / 1.8, s.T, 1e-4, "temperature at " + at);
    ExpectRelative(v.pressure * kPsfInPa, s.p, 1e-4, "pressure at " + at);
    ExpectRelative(v.density * kSlugPerFt3, s.rho, 1e-4, "density at " + at);
    ExpectRelative(v.speedOfSound * kFoot, s.a, 1e-4, "speed of sound at " + at);
  }
}

TEST(StandardAtmosphere, AgreesWithThePublishedTableAtTheLayerBases) {
  // U.S. Standard Atmosphere 1976, geopotential base heights of the layers:
  // metres, kelvin, pascal, kg/m^3, m/s.
  struct Row {
    double H, T, p, rho, a;
  };
  const Row table[] = {
      {0, 288.15, 101325.0, 1.2250, 340.29},
      {11000, 216.65, 22632.06, 0.36392, 295.07},
      {20000, 216.65, 5474.889, 0.088035, 295.07},
      {32000, 228.65, 868.0187, 0.013225, 303.13},
      {47000, 270.65, 110.9063, 0.0014275, 329.80},
      {51000, 270.65, 66.93887, 0.00086160, 329.80},
      {71000, 214.65, 3.956420, 0.000064211, 293.70},
  };
  for (const Row& r : table) {
    // 71,000 m lies beyond the window's 230,000 ft limit but within the fit.
    const double h = r.H / kFoot;
    const AtmosphereValues v = Calc(h, 1, 100).values;
    const std::string at = std::to_string(r.H) + " m";
    ExpectRelative(v.temperature / 1.8, r.T, 1e-4, "temperature at " + at);
    ExpectRelative(v.pressure * kPsfInPa, r.p, 1e-4, "pressure at " + at);
    ExpectRelative(v.density * kSlugPerFt3, r.rho, 1e-4, "density at " + at);
    ExpectRelative(v.speedOfSound * kFoot, r.a, 1e-4, "speed of sound at " + at);
  }
}

// ---------------------------------------------------------------- the fit and its results

TEST(StandardAtmosphere, SeaLevelGivesTheWindowsDesignTexts) {
  const AtmosphereResult r = Calc(0, 1, 1);
  ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
  const ResultTexts expected = {"0.002377", "2116.22",  "1.000",       "59.00",  "518.7",
                                "1116.4",   "761.2",    "661.5",       "3.73719712e-7", "6360",
                                "0.0009",   "0.0012",   "-839967.50", "0.0167", "0.0145"};
  EXPECT_EQ(r.texts, expected);
  EXPECT_EQ(ResultLabels(UnitSystem::Feet)[kDensity], "(Slugs Per Cubic Foot)");
  EXPECT_EQ(ResultLabels(UnitSystem::Feet)[kRN], "");
}

TEST(StandardAtmosphere, TropopauseTemperature) {
  const AtmosphereResult r = Calc(36089, 1, 1);
  EXPECT_DOUBLE_EQ(StandardRatios(36089).theta, 0.751865);
  EXPECT_NEAR(r.values.temperature, 389.97, 0.005);
  EXPECT_EQ(r.texts[kTemperature1], "-69.70");
  EXPECT_EQ(r.texts[kTemperature2], "390.0");
}

TEST(StandardAtmosphere, LayersMeetAtTheirBoundaries) {
  for (double b : {36089.0, 65617.0, 104987.0, 154199.0, 167323.0}) {
    const AtmosphereRatios below = StandardRatios(b - 1e-7), at = StandardRatios(b);
    EXPECT_NEAR(at.theta / below.theta, 1.0, 1e-4) << b;
    EXPECT_NEAR(at.delta / below.delta, 1.0, 1e-4) << b;
    EXPECT_NEAR(at.sigma / below.sigma, 1.0, 1e-4) << b;
  }
  // Strict bounds: at 154,199 ft the isothermal layer above already holds.
  EXPECT_DOUBLE_EQ(StandardRatios(154199).theta, 0.939268);
  EXPECT_DOUBLE_EQ(StandardRatios(36089).theta, 0.751865);
  const AtmosphereRatios top = StandardRatios(232940);
  EXPECT_EQ(top.theta, 0.0);
  EXPECT_EQ(top.delta, 0.0);
}

TEST(StandardAtmosphere, MetricInputsGiveTheFeetFlowNumbers) {
  struct Case {
    double h, length, v;  // metres, metres, metres per second
  };
  for (const Case& c : {Case{0, 1, 1}, Case{3000, 1.5, 60}, Case{11000, 0.3, 240}, Case{70000, 2, 500}}) {
    const AtmosphereResult m = Calc(c.h, c.length, c.v, UnitSystem::Meters);
    const AtmosphereResult f = Calc(c.h * 3.2808, c.length * 3.2808, c.v * 3.2808);
    ASSERT_TRUE(m.outcome.ok() && f.outcome.ok());
    EXPECT_DOUBLE_EQ(m.values.reynolds, f.values.reynolds);
    EXPECT_DOUBLE_EQ(m.values.mach, f.values.mach);
    for (ResultBox b : {kRN, kMachNumber, kCriticalCP, kFrictionLaminar, kFrictionTurbulent,
                        kPressure2, kSOS3})
      EXPECT_EQ(m.texts[b], f.texts[b]) << kResultBoxNames[b];
  }
  // Metric boxes in their own units: sea level in kg/m^3, Pa, Celsius, kelvin, m/s, km/h.
  const AtmosphereResult s = Calc(0, 1, 1, UnitSystem::Meters);
  EXPECT_EQ(s.texts[kDensity], "1.225000");
  EXPECT_EQ(s.texts[kPressure1], "101327.27");  // 2116.22 / 0.020885
  EXPECT_EQ(s.texts[kTemperature1], "15.00");
  EXPECT_EQ(s.texts[kTemperature2], "288.2");
  EXPECT_EQ(s.texts[kSOS1], "340.3");
  EXPECT_EQ(s.texts[kSOS2], "1225.1");
  EXPECT_EQ(s.texts[kViscosity], "1.78937202e-5");
  EXPECT_EQ(ResultLabels(UnitSystem::Meters)[kTemperature2], "(Degrees Kelvin)");
}

TEST(StandardAtmosphere, UndefinedFlowNumbersAreMarkedAndTheOthersShown) {
  // A Reynolds number below 1 has a negative logarithm, which the turbulent friction raises
  // to a fractional power: that box alone is marked, instead of garbage or a failed update.
  AtmosphereResult r = Calc(0, 1, 1e-4);
  ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
  for (int k = 0; k < kResultBoxCount; ++k) {
    EXPECT_EQ(r.defined[k], k != kFrictionTurbulent) << kResultBoxNames[k];
    EXPECT_EQ(r.texts[k] == kUndefinedText, k == kFrictionTurbulent) << kResultBoxNames[k];
  }
  EXPECT_EQ(r.texts[kDensity], "0.002377");
  EXPECT_EQ(r.texts[kRN], "1");  // 0.636: below 1
  EXPECT_NEAR(r.values.reynolds, 6360.0 * 1e-4, 0.01);
  EXPECT_NEAR(r.values.frictionLaminar, 1.328 / std::sqrt(r.values.reynolds), 1e-12);
  EXPECT_TRUE(std::isnan(r.values.frictionTurbulent));

  // Products beyond the double range: the Reynolds number and what needs it or the squared
  // Mach number are marked; the air and the Mach number itself are shown.
  r = Calc(0, 1e200, 1e200);
  ASSERT_TRUE(r.outcome.ok());
  for (int k : {kRN, kQ, kCriticalCP, kFrictionLaminar, kFrictionTurbulent}) EXPECT_FALSE(r.defined[k]) << k;
  for (int k : {kDensity, kPressure1, kTemperature1, kSOS1, kViscosity, kMachNumber}) EXPECT_TRUE(r.defined[k]) << k;

  // A value that only the metric conversion carries past the largest number: the dynamic
  // pressure of 2.8e154 m/s is finite in pounds per square foot, not in newtons per square metre.
  r = Calc(0, 1, 2.8e154, UnitSystem::Meters);
  ASSERT_TRUE(r.outcome.ok());
  EXPECT_TRUE(std::isfinite(r.values.dynamicPressure));
  EXPECT_FALSE(r.defined[kQ]);
  EXPECT_EQ(r.texts[kQ], kUndefinedText);
  for (double v : {1.0, 1e100, 2.8e154, 1e200, 1e308})
    for (UnitSystem u : {UnitSystem::Feet, UnitSystem::Meters}) {
      const AtmosphereResult s = Calc(0, 1, v, u);
      if (!s.outcome.ok()) continue;  // a speed the conversion itself overflows: the window shows X throughout
      for (int k = 0; k < kResultBoxCount; ++k) {
        double shown = 0;
        EXPECT_TRUE(s.texts[k] == kUndefinedText || (num::TryNumber(s.texts[k], shown) && std::isfinite(shown)))
            << v << " " << kResultBoxNames[k] << " shows " << s.texts[k];
      }
    }
}

// A little above 211,000 ft the Reynolds number of the window's design inputs (1 ft, 1 ft/s)
// falls below 1; the update still shows every value the model defines there.
TEST(StandardAtmosphere, HighAltitudeShowsEveryDefinedValue) {
  for (double h : {212000.0, 220000.0, 230000.0}) {
    const AtmosphereResult r = Calc(h, 1, 1);
    ASSERT_TRUE(r.outcome.ok()) << h;
    const double theta = 1.434843 - h / 337634;  // the top layer of the fit
    EXPECT_NEAR(r.values.temperature, 518.67 * theta, 1e-9) << h;
    EXPECT_EQ(r.texts[kTemperature2], num::Format(518.67 * theta, "####0.0")) << h;
    EXPECT_LT(r.values.reynolds, 1.0) << h;
    EXPECT_FALSE(r.defined[kFrictionTurbulent]) << h;
    EXPECT_EQ(r.texts[kFrictionTurbulent], kUndefinedText) << h;
    for (int k = 0; k < kResultBoxCount; ++k)
      if (k != kFrictionTurbulent) EXPECT_TRUE(r.defined[k]) << h << " " << kResultBoxNames[k];
  }
  const AtmosphereResult below = Calc(211000, 1, 1);  // Re just above 1
  EXPECT_GT(below.values.reynolds, 1.0);
  EXPECT_TRUE(below.defined[kFrictionTurbulent]);
}

// ---------------------------------------------------------------- the window's checks

TEST(AtmosphereChecks, RefuseInTheirOrder) {
  struct Case {
    AtmosphereInputTexts in;
    UnitSystem u;
    const char* message;  // nullptr: accepted
  };
  const UnitSystem F = UnitSystem::Feet, M = UnitSystem::Meters;
  const std::vector<Case> cases = {
      {{"abc", "1", "1"}, F, kAltitudeNumberMessage},
      {{"", "1", "1"}, F, kAltitudeNumberMessage},
      {{"-10", "x", "0"}, F, kAltitudeNegativeMessage},
      {{"230001", "1", "1"}, F, kAltitudeFeetMessage},
      {{"230000", "1", "1"}, F, nullptr},
      {{"71001", "1", "1"}, M, kAltitudeMetersMessage},
      {{"70000", "1", "1"}, M, nullptr},
      {{"80000", "1", "1"}, M, kAltitudeMetersMessage},
      {{"1500.5", "abc", "1"}, F, kLengthNumberMessage},
      {{"0", "0", "1"}, F, kLengthPositiveMessage},
      {{"0", "-2", "1"}, F, kLengthPositiveMessage},
      {{"0", "1", "0"}, F, kVelocityMessage},
      {{"0", "1", "-5"}, F, kVelocityMessage},
      {{"0", "1", "fast"}, F, kVelocityMessage},
      {{" 1 000 ", "1", "1"}, F, nullptr},
  };
  for (const Case& c : cases) {
    AtmosphereInputs out;
    const Outcome o = CheckInputs(c.in, c.u, out);
    if (c.message) {
      EXPECT_TRUE(o.failed()) << c.in.altitude << "/" << c.in.referenceLength << "/" << c.in.velocity;
      EXPECT_EQ(o.message, c.message) << c.in.altitude;
    } else {
      EXPECT_TRUE(o.ok()) << c.in.altitude << ": " << o.message;
    }
  }
  AtmosphereInputs out;
  ASSERT_TRUE(CheckInputs({"70000", "2", "300"}, M, out).ok());
  EXPECT_EQ(out.altitude, 70000.0);
  EXPECT_EQ(out.units, M);
  EXPECT_TRUE(AtmosCalc(out).outcome.ok());  // 229,656 ft is inside the fit
}

TEST(AtmosphereChecks, UnitSwitchRewritesTheInputsWithFourDecimals) {
  AtmosphereInputTexts t{"10000", "1", "200"};
  ASSERT_TRUE(SwitchInputUnits(t, UnitSystem::Meters).ok());
  EXPECT_EQ(t.altitude, "3048.0371");
  EXPECT_EQ(t.referenceLength, "0.3048");
  EXPECT_EQ(t.velocity, "60.9607");
  ASSERT_TRUE(SwitchInputUnits(t, UnitSystem::Feet).ok());
  EXPECT_EQ(t.altitude, "10000.0001");
  EXPECT_EQ(t.referenceLength, "1.0000");
  EXPECT_EQ(t.velocity, "199.9999");

  // A box without a number refuses the switch and leaves every box as it was.
  AtmosphereInputTexts bad{"1000", "1", "X"};
  const Outcome o = SwitchInputUnits(bad, UnitSystem::Meters);
  EXPECT_EQ(o.message, kVelocityMessage);
  EXPECT_EQ(bad.altitude, "1000");
  EXPECT_EQ(bad.velocity, "X");
}

TEST(AtmosphereChecks, SpeedConversion) {
  std::string out = "95.34";
  ASSERT_TRUE(ConvertSpeed("65", 1, UnitSystem::Feet, out).ok());
  EXPECT_EQ(out, "95.34");
  struct Case {
    int option;
    UnitSystem u;
    const char* text;
  };
  for (const Case& c : {Case{1, UnitSystem::Meters, "44.70"}, Case{2, UnitSystem::Feet, "91.13"},
                        Case{2, UnitSystem::Meters, "27.78"}, Case{3, UnitSystem::Feet, "328.08"},
                        Case{3, UnitSystem::Meters, "30.48"}, Case{4, UnitSystem::Feet, "168.90"},
                        Case{4, UnitSystem::Meters, "51.48"}, Case{0, UnitSystem::Feet, "168.90"}}) {
    ASSERT_TRUE(ConvertSpeed("100", c.option, c.u, out).ok());
    EXPECT_EQ(out, c.text) << c.option;
  }
  out = "12.00";
  const Outcome o = ConvertSpeed("sixty", 1, UnitSystem::Feet, out);
  EXPECT_EQ(o.message, kSpeedInputMessage);
  EXPECT_EQ(out, "12.00");
}

TEST(AtmosphereChecks, SendBacksNeedNumbers) {
  EXPECT_EQ(CheckReynoldsText("X").message, kNoReynoldsMessage);
  EXPECT_TRUE(CheckReynoldsText("6360").ok());

  WingSendBack w;
  AtmosphereInputTexts in{"1000.5", "1", "120.26"};
  ASSERT_TRUE(WingReynoldsSendBack(in, UnitSystem::Feet, "6360", w).ok());
  EXPECT_EQ(w.altitude, "1000.5");
  EXPECT_EQ(w.reynolds, "6360");
  ASSERT_TRUE(WingReynoldsSendBack({"100", "1", "1"}, UnitSystem::Meters, "6360", w).ok());
  EXPECT_EQ(w.altitude, "328.08");
  ASSERT_TRUE(WingReynoldsSpeedSendBack(in, UnitSystem::Feet, "7040000", w).ok());
  EXPECT_EQ(w.altitude, "1001");
  EXPECT_EQ(w.reynolds, "7040000");
  EXPECT_EQ(w.velocity, "120.3");
  ASSERT_TRUE(WingReynoldsSpeedSendBack({"100", "1", "60"}, UnitSystem::Meters, "7040000", w).ok());
  EXPECT_EQ(w.altitude, "328");
  EXPECT_EQ(w.velocity, "196.8");

  EXPECT_EQ(WingReynoldsSendBack(in, UnitSystem::Feet, "X", w).message, kNoReynoldsMessage);
  EXPECT_EQ(WingReynoldsSpeedSendBack({"high", "1", "1"}, UnitSystem::Feet, "1", w).message,
            kAltitudeNumberMessage);
  EXPECT_EQ(WingReynoldsSpeedSendBack({"1", "1", "fast"}, UnitSystem::Feet, "1", w).message,
            kVelocityMessage);
}

TEST(AtmosphereChecks, DecimalCommaLocale) {
  AtmosphereInputs in;
  bool accepted = false;
  AtmosphereResult r;
  {
    num::NumberFormatScope comma(num::NumberFormat{','});
    accepted = CheckInputs({"0", "1,5", "1"}, UnitSystem::Feet, in).ok();
    r = AtmosCalc(in);
  }
  EXPECT_TRUE(accepted);
  EXPECT_EQ(in.referenceLength, 1.5);
  EXPECT_EQ(r.texts[kDensity], "0,002377");
}

}  // namespace
}  // namespace qw::atmos
