// The wing tool's own atmosphere model and its Reynolds number and speed boxes, through the
// flow boxes' input function as the window runs them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/numtext.h"
#include "wing/flow.h"

using namespace qw;
using namespace qw::wing;

namespace {

struct WingFlowTest : ::testing::Test {
};

// A command as the window runs it: the boxes read, then the engine.
Outcome RunCommand(FlowCommand command, const FlowBoxes& boxes, FlowTexts& out, Outcome* reynolds = nullptr,
                   FlowInputs* read = nullptr) {
  FlowInputs in;
  Outcome o = FlowInputsFromBoxes(boxes, command, in);
  if (read) *read = in;
  if (!o) return o;
  switch (command) {
    case FlowCommand::Update: return WingDensityUpdate(in, out, reynolds);
    case FlowCommand::Reynolds: return GenerateReynoldsNumber(in, out);
    case FlowCommand::Speed: return SpeedFromReynolds(in, out);
  }
  return o;
}

FlowBoxes SeaLevel() {
  FlowBoxes f;
  f.altitude = "0";
  f.velocity = "207.8";
  f.rootChord = "5.33";
  f.density = "0.002377";
  f.viscosity = "0.0000003737298";
  f.reynolds = "7044403";
  return f;
}

bool Written(const FlowTexts& t) {
  for (const auto* box : {&t.density, &t.temperature, &t.pressure, &t.dynamicPressure, &t.speedOfSound,
                          &t.viscosity, &t.mach, &t.reynolds, &t.velocity})
    if (*box) return true;
  return false;
}

}  // namespace

TEST_F(WingFlowTest, SeaLevelWorkedValues) {
  FlowBoxes f = SeaLevel();
  f.reynolds = "1";
  FlowTexts out;
  FlowInputs in;
  ASSERT_TRUE(RunCommand(FlowCommand::Update, f, out, nullptr, &in).ok());
  EXPECT_EQ(in.altitude, 0.0);
  EXPECT_EQ(out.density, "0.002377");
  EXPECT_EQ(out.temperature, "59.02");
  EXPECT_EQ(out.pressure, "2116.20");
  EXPECT_EQ(out.speedOfSound, "1116.3");
  EXPECT_EQ(out.viscosity, "0.0000003737298");
  EXPECT_EQ(out.mach, "0.186");
  EXPECT_EQ(out.dynamicPressure, "51.25");
  EXPECT_EQ(out.reynolds, "7044403");
  EXPECT_EQ(out.velocity, "207.8");
  // The two buttons alone give the same from the boxes the update wrote.
  FlowTexts re, speed;
  ASSERT_TRUE(RunCommand(FlowCommand::Reynolds, SeaLevel(), re).ok());
  EXPECT_EQ(re.reynolds, "7044403");
  EXPECT_FALSE(re.velocity);
  ASSERT_TRUE(RunCommand(FlowCommand::Speed, SeaLevel(), speed).ok());
  EXPECT_EQ(speed.velocity, "207.8");
  EXPECT_FALSE(speed.reynolds);
}

TEST_F(WingFlowTest, LayersOfTheModel) {
  EXPECT_NEAR(WingAtmosphere(11000).temperature, 216.66, 1e-9);
  EXPECT_NEAR(WingAtmosphere(-50).temperature, 288.16, 1e-12);
  // Just above 11000 m the isothermal layer starts 1 m below its reference altitude.
  const WingAir a = WingAtmosphere(11000), b = WingAtmosphere(11000.5);
  EXPECT_GT(b.pressure, a.pressure);
  const WingAir top = WingAtmosphere(105000), above = WingAtmosphere(200000);
  EXPECT_EQ(top.pressure, above.pressure);
  EXPECT_NEAR(top.temperature, 165.66 + 0.004 * (105000 - 90001), 1e-9);
}

TEST_F(WingFlowTest, FailuresAndEntries) {
  FlowBoxes f = SeaLevel();
  f.altitude = "high";
  FlowTexts out;
  EXPECT_EQ(RunCommand(FlowCommand::Update, f, out).message, kUpdateFailedMessage);
  EXPECT_FALSE(Written(out));
  f.altitude = "0";
  f.rootChord = "";
  Outcome reFailure;
  const Outcome o = RunCommand(FlowCommand::Update, f, out, &reFailure);
  EXPECT_EQ(reFailure.message, kReynoldsFailedMessage);
  EXPECT_EQ(o.message, kUpdateFailedMessage);
  EXPECT_EQ(out.density, "0.002377");
  EXPECT_FALSE(out.reynolds);
  EXPECT_FALSE(out.velocity);

  double re = 0;
  EXPECT_TRUE(ReynoldsFromBox("90000", re).ok());
  EXPECT_TRUE(ReynoldsFromBox("9000000", re).ok());
  EXPECT_EQ(ReynoldsFromBox("89999", re).message, wing::kReynoldsRangeMessage);
  EXPECT_EQ(ReynoldsFromBox("many", re).message, wing::kReynoldsRangeMessage);
  // Digit grouping, as the range message writes "90,000".
  EXPECT_TRUE(ReynoldsFromBox("1,000,000", re).ok());
  EXPECT_EQ(re, 1000000.0);
  EXPECT_FALSE(ReynoldsFromBox("1,00,000", re).ok());
  EXPECT_EQ(re, 1000000.0);  // a refused entry leaves the number as it was
  double feet = 0;
  EXPECT_TRUE(AltitudeFromBox("344000", feet).ok());
  EXPECT_EQ(feet, 344000.0);
  EXPECT_EQ(AltitudeFromBox("400000", feet).message, kAltitudeRangeMessage);
  EXPECT_FALSE(AltitudeFromBox("-1", feet).ok());
  EXPECT_FALSE(AltitudeFromBox("", feet).ok());
  EXPECT_EQ(feet, 344000.0);
}

// UPDATE takes any altitude: the sea-level air at 0 ft and below, that of 105000 m above it.
// Up there the density shows as 0, so the Reynolds number is 0 (an empty box) and the speed
// step stops.
TEST_F(WingFlowTest, TheUpdateTakesAltitudesBeyondTheModel) {
  FlowTexts low, sea, high, top;
  FlowBoxes f = SeaLevel();
  f.altitude = "-5000";
  ASSERT_TRUE(RunCommand(FlowCommand::Update, f, low).ok());
  f.altitude = "0";
  ASSERT_TRUE(RunCommand(FlowCommand::Update, f, sea).ok());
  EXPECT_EQ(low.pressure, sea.pressure);
  EXPECT_EQ(low.temperature, sea.temperature);
  f.altitude = "400000";
  EXPECT_EQ(RunCommand(FlowCommand::Update, f, high).message, kUpdateFailedMessage);
  f.altitude = num::General(rule::kMaxAltitudeMeters / 0.3048);
  EXPECT_EQ(RunCommand(FlowCommand::Update, f, top).message, kUpdateFailedMessage);
  EXPECT_EQ(high.pressure, top.pressure);
  EXPECT_EQ(high.temperature, top.temperature);
  EXPECT_EQ(high.density, "0.000000");
  EXPECT_EQ(high.reynolds, "");
  EXPECT_FALSE(high.velocity);
}

// Every box a command reads, with texts that are no number: the step that reads it fails with
// the command's message and writes nothing, while the steps of the update before it keep what
// they wrote. A speed outside its range is refused by the update before anything is computed,
// naming the box.
TEST_F(WingFlowTest, EveryFlowBoxTheCommandsCannotRead) {
  using Box = std::string FlowBoxes::*;
  const struct {
    FlowCommand command;
    const char* message;
    std::vector<Box> boxes;
  } commands[] = {
      {FlowCommand::Update, kUpdateFailedMessage, {&FlowBoxes::altitude}},
      {FlowCommand::Reynolds,
       kReynoldsFailedMessage,
       {&FlowBoxes::rootChord, &FlowBoxes::velocity, &FlowBoxes::density, &FlowBoxes::viscosity}},
      {FlowCommand::Speed,
       kUpdateFailedMessage,
       {&FlowBoxes::reynolds, &FlowBoxes::viscosity, &FlowBoxes::rootChord, &FlowBoxes::density}}};
  for (const auto& c : commands)
    for (const Box box : c.boxes)
      for (const char* text : {"", "letters", "NaN", "1e400", "-"}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.command)) + " " + text);
        FlowBoxes f = SeaLevel();
        f.*box = text;
        FlowTexts out;
        Outcome reynolds;
        const Outcome o = RunCommand(c.command, f, out, &reynolds);
        EXPECT_EQ(o.message, c.message);
        EXPECT_TRUE(reynolds.ok());
        EXPECT_FALSE(Written(out));
      }

  // The update's speed: the air is shown up to the speed of sound, then it stops.
  for (const char* text : {"", "fast", "NaN"}) {
    SCOPED_TRACE(text);
    FlowBoxes f = SeaLevel();
    f.velocity = text;
    FlowTexts out;
    EXPECT_EQ(RunCommand(FlowCommand::Update, f, out).message, kUpdateFailedMessage);
    EXPECT_EQ(out.density, "0.002377");
    EXPECT_EQ(out.speedOfSound, "1116.3");
    EXPECT_FALSE(out.mach || out.viscosity || out.dynamicPressure || out.reynolds || out.velocity);
  }
  for (const char* text : {"1e308", "-1e308", "2000.1", "-0.1"}) {
    SCOPED_TRACE(text);
    FlowBoxes f = SeaLevel();
    f.velocity = text;
    FlowTexts out;
    FlowInputs in;
    const Outcome o = RunCommand(FlowCommand::Update, f, out, nullptr, &in);
    EXPECT_EQ(o.message, RangeMessage(rule::Velocity));
    EXPECT_EQ(o.routine, "txtVelocity");
    EXPECT_FALSE(Written(out));
    EXPECT_EQ(in.altitude, 0.0);  // read all the same, for its setting
  }
  // The buttons read a speed of any size; what it gives is guarded.
  FlowBoxes f = SeaLevel();
  f.velocity = "5000";
  FlowTexts out;
  EXPECT_TRUE(RunCommand(FlowCommand::Speed, f, out).ok());
  EXPECT_EQ(out.velocity, "207.8");
}

// A Reynolds step that fails inside the update does not stop it: the speed step reads the
// Reynolds box as it was.
TEST_F(WingFlowTest, TheUpdateGoesOnPastAFailedReynoldsStep) {
  FlowBoxes f = SeaLevel();
  f.rootChord = "1e303";  // c V rho / mu overflows
  FlowTexts out;
  Outcome reynolds;
  EXPECT_TRUE(RunCommand(FlowCommand::Update, f, out, &reynolds).ok());
  EXPECT_EQ(reynolds.message, kReynoldsFailedMessage);
  EXPECT_EQ(out.mach, "0.186");
  EXPECT_FALSE(out.reynolds);
  EXPECT_EQ(out.velocity, "0.0");  // 7044403 over a chord of 1e303 ft
}

// Failures of the computations themselves: a root chord of 0 gives a Reynolds number of 0 (an
// empty box) and no speed; a viscosity of 0 no Reynolds number, a density of 0 no speed; a
// speed outside the velocity box is not shown.
TEST_F(WingFlowTest, DivisionsByZeroAndSpeedsPastTheBox) {
  FlowBoxes f = SeaLevel();
  f.rootChord = "0";
  FlowTexts out;
  Outcome reynolds;
  EXPECT_EQ(RunCommand(FlowCommand::Update, f, out, &reynolds).message, kUpdateFailedMessage);
  EXPECT_TRUE(reynolds.ok());
  EXPECT_EQ(out.reynolds, "");
  EXPECT_FALSE(out.velocity);

  f = SeaLevel();
  f.viscosity = "0";
  FlowTexts none;
  EXPECT_EQ(RunCommand(FlowCommand::Reynolds, f, none).message, kReynoldsFailedMessage);
  f = SeaLevel();
  f.density = "0";
  EXPECT_EQ(RunCommand(FlowCommand::Speed, f, none).message, kUpdateFailedMessage);
  f = SeaLevel();
  f.rootChord = "1e308";
  EXPECT_EQ(RunCommand(FlowCommand::Reynolds, f, none).message, kReynoldsFailedMessage);
  EXPECT_FALSE(Written(none));

  for (const char* chord : {"0.001", "-5.33"}) {
    SCOPED_TRACE(chord);
    f = SeaLevel();
    f.rootChord = chord;  // 7044403 over a chord 5330 times shorter: far past 2000 ft/s; or backwards
    EXPECT_EQ(RunCommand(FlowCommand::Speed, f, none).message, RangeMessage(rule::Velocity));
    EXPECT_FALSE(Written(none));
  }
  f = SeaLevel();
  f.reynolds = "1e308";
  EXPECT_EQ(RunCommand(FlowCommand::Speed, f, none).message, RangeMessage(rule::Velocity));
  EXPECT_FALSE(Written(none));
}
