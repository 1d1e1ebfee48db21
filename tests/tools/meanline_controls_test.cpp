/*
 * Drives the mean-line window's box logic without a window. Each test fills MeanlineParams boxes
 * from text with BoxNumberOf, presses a stepper through StepMeanlineParam or StepFlap, and checks
 * the text shown and the designation labels. The steppers keep coupled boxes consistent, stop at
 * the ends of their ranges and start from whatever was typed. Flap boxes outside their geometry
 * are refused and reset. The bool passed to and returned by StepMeanlineParam is an enabled state
 * that the 5-digit tests tie to the digit 2.
 */
#include "tools/meanline_controls.h"

#include <gtest/gtest.h>

#include "common/numtext.h"

using namespace qw;

namespace {

using S = MeanlineStepper;

// Height and location are zero together or non-zero together. Stepping either one up from 0/0
// lifts both to 1/10, and stepping either down from 1/10 drops both to 0/0. At 9 and 90 the up
// steps stay put. The label's second digit is the location divided by 10, so 40 gives "34xx".
TEST(MeanlineControls, Naca4BoxesLeaveAndReachZeroTogether) {
  struct Case {
    const char *h, *p;
    S step;
    const char *h2, *p2, *label;
  } cases[] = {
      {"0", "0", S::HeightUpN4, "1", "10", "NACA 11xx MEANLINE"},
      {"0", "0", S::LocationUpN4, "1", "10", "NACA 11xx MEANLINE"},
      {"1", "10", S::HeightDownN4, "0", "0", "NACA 00xx MEANLINE"},
      {"1", "10", S::LocationDownN4, "0", "0", "NACA 00xx MEANLINE"},
      {"9", "40", S::HeightUpN4, "9", "40", "NACA 94xx MEANLINE"},
      {"2", "90", S::LocationUpN4, "2", "90", "NACA 29xx MEANLINE"},
      {"2", "40", S::HeightUpN4, "3", "40", "NACA 34xx MEANLINE"},
  };
  for (const auto& c : cases) {
    MeanlineParams p;
    p.CamberHEIGHTn4 = BoxNumberOf(c.h);
    p.CamberLOCATIONn4 = BoxNumberOf(c.p);
    StepMeanlineParam(c.step, p, true);
    EXPECT_EQ(p.CamberHEIGHTn4.shown, c.h2) << c.h << " " << c.p;
    EXPECT_EQ(p.CamberLOCATIONn4.shown, c.p2) << c.h << " " << c.p;
    EXPECT_EQ(LabelN4(p), c.label);
  }
  // The default parameters are height 2 at 40 %.
  EXPECT_EQ(LabelN4(MeanlineParams{}), "NACA 24xx MEANLINE");
}

TEST(MeanlineControls, Naca5DigitReflexAndPosition) {
  MeanlineParams p;
  // The default is digit 2 at 15 %. The label's middle digit is the location divided by 5, so 15
  // gives 3 and 40 gives 8, and its third digit is 1 with reflex.
  EXPECT_EQ(LabelN5(p), "NACA 230xx MEANLINE");
  p.Reflex = true;
  EXPECT_EQ(LabelN5(p), "NACA 231xx MEANLINE");
  // Leaving digit 2 clears reflex and returns false; coming back to 2 returns true.
  bool enabled = StepMeanlineParam(S::DigitUpN5, p, true);
  EXPECT_FALSE(enabled);
  EXPECT_FALSE(p.Reflex);
  EXPECT_EQ(LabelN5(p), "NACA 330xx MEANLINE");
  enabled = StepMeanlineParam(S::DigitDownN5, p, enabled);
  EXPECT_TRUE(enabled);
  EXPECT_FALSE(p.Reflex);
  p.CamberHeightn5 = BoxNumberOf("1");
  // Stepping down from 1 changes nothing, and the result is false because the digit is not 2.
  EXPECT_FALSE(StepMeanlineParam(S::DigitDownN5, p, true));  // stays 1: not the digit 2
  EXPECT_EQ(p.CamberHeightn5.shown, "1");
  p.CamberLocationn5 = BoxNumberOf("5");
  // 5 is the lowest location and 40 the highest, so steps past them change nothing.
  StepMeanlineParam(S::LocationDownN5, p, false);
  EXPECT_EQ(p.CamberLocationn5.shown, "5");
  p.CamberLocationn5 = BoxNumberOf("40");
  StepMeanlineParam(S::LocationUpN5, p, false);
  EXPECT_EQ(p.CamberLocationn5.shown, "40");
  p.CamberHeightn5 = BoxNumberOf("2");
  EXPECT_EQ(LabelN5(p), "NACA 280xx MEANLINE");
}

TEST(MeanlineControls, Naca6LiftCoefficientAndParameter) {
  MeanlineParams p;
  // The default is CL 0.2 with a = 1.0. The label shows ten times CL, in brackets when that is not
  // one digit: 1.0 gives (10), -0.3 gives (-3) and 0.25 gives (2.5).
  EXPECT_EQ(LabelN6(p), "NACA 6x-2xx,  A=1.0 MEANLINE");
  p.CL = BoxNumberOf("0.9");
  // CL steps by 0.1 and stays within -1.0 to 1.0.
  StepMeanlineParam(S::CLUpN6, p, true);
  EXPECT_EQ(p.CL.shown, "1.0");
  EXPECT_EQ(LabelN6(p), "NACA 6x-(10)xx,  A=1.0 MEANLINE");
  StepMeanlineParam(S::CLUpN6, p, true);
  EXPECT_EQ(p.CL.shown, "1.0");
  p.CL = BoxNumberOf("-0.9");
  StepMeanlineParam(S::CLDownN6, p, true);
  StepMeanlineParam(S::CLDownN6, p, true);
  EXPECT_EQ(p.CL.shown, "-1.0");
  p.CL = BoxNumberOf("-0.3");
  EXPECT_EQ(LabelN6(p), "NACA 6x-(-3)xx,  A=1.0 MEANLINE");

  p.CL = BoxNumberOf("0.2");
  // Hundredths shows two decimals and steps by 0.01. Switching back rounds to one decimal, so 0.27
  // becomes 0.3.
  SetByHundredths(p, true);
  EXPECT_EQ(p.CL.shown, "0.20");
  StepMeanlineParam(S::CLUpN6, p, true);
  EXPECT_EQ(p.CL.shown, "0.21");
  p.CL = BoxNumberOf("0.25");
  EXPECT_EQ(LabelN6(p), "NACA 6x-(2.5)xx,  A=1.0 MEANLINE");
  p.CL = BoxNumberOf("0.27");
  SetByHundredths(p, false);
  EXPECT_EQ(p.CL.shown, "0.3");

  p.CL = BoxNumberOf("0.4");
  // The 6A option sets a to 0.8 and writes A before the CL digits in the label; clearing the
  // option keeps 0.8.
  SetModified6A(p, true);
  EXPECT_EQ(p.Meanline.shown, "0.8");
  EXPECT_EQ(LabelN6(p), "NACA 6xA4xx,  A=0.8 MEANLINE");
  SetModified6A(p, false);
  EXPECT_EQ(p.Meanline.shown, "0.8");
  p.Meanline = BoxNumberOf("1.0");
  // a steps by 0.1 and stays within 0.0 to 1.0.
  StepMeanlineParam(S::MeanlineUpN6, p, true);
  EXPECT_EQ(p.Meanline.shown, "1.0");
  p.Meanline = BoxNumberOf("0.1");
  StepMeanlineParam(S::MeanlineDownN6, p, true);
  StepMeanlineParam(S::MeanlineDownN6, p, true);
  EXPECT_EQ(p.Meanline.shown, "0.0");

  // Under a decimal comma the boxes are read and written with it.
  num::NumberFormatScope comma(num::NumberFormat{','});
  p.CL = BoxNumberOf("0,9");
  StepMeanlineParam(S::CLUpN6, p, true);
  EXPECT_EQ(p.CL.shown, "1,0");
}

TEST(MeanlineControls, FlapSteppersKeepTheirRanges) {
  MeanlineParams p;  // hinge 75, deflection 0, both by 5's
  // With the second argument false the flap steps by 5, and with true by 1. A step at the end of
  // its range returns AtLimit.
  EXPECT_EQ(StepFlap(FlapStepper::HingeLeft, false, p), FlapStep::Taken);
  EXPECT_EQ(p.FlapX.shown, "70");
  EXPECT_EQ(StepFlap(FlapStepper::HingeLeft, false, p), FlapStep::AtLimit);
  for (int i = 0; i < 5; ++i) StepFlap(FlapStepper::HingeRight, false, p);
  EXPECT_EQ(p.FlapX.shown, "95");
  EXPECT_EQ(StepFlap(FlapStepper::HingeRight, true, p), FlapStep::AtLimit);
  EXPECT_EQ(StepFlap(FlapStepper::HingeLeft, true, p), FlapStep::Taken);
  EXPECT_EQ(p.FlapX.shown, "94");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(StepFlap(FlapStepper::DeflectionUp, false, p), FlapStep::Taken);
  EXPECT_EQ(p.FlapAngle.shown, "20");
  EXPECT_EQ(StepFlap(FlapStepper::DeflectionUp, false, p), FlapStep::AtLimit);
  // Nine presses of 5 from 20 would pass -20, but the value stops there.
  for (int i = 0; i < 9; ++i) StepFlap(FlapStepper::DeflectionDown, false, p);
  EXPECT_EQ(p.FlapAngle.shown, "-20");
  EXPECT_EQ(StepFlap(FlapStepper::DeflectionDown, true, p), FlapStep::AtLimit);
  p.FlapAngle = BoxNumberOf("7");  // typed: the next press starts from it
  StepFlap(FlapStepper::DeflectionUp, true, p);
  EXPECT_EQ(p.FlapAngle.shown, "8");
  // A box without a number refuses the step and is reset to its default, 75 for the hinge and 0
  // for the deflection.
  p.FlapX = BoxNumberOf("far");
  EXPECT_EQ(StepFlap(FlapStepper::HingeRight, true, p), FlapStep::Refused);
  EXPECT_EQ(p.FlapX.shown, "75");
  EXPECT_EQ(FlapBoxMessage(FlapStepper::HingeRight),
            "The hinge point must be a number from 0 to 100 (percent of chord).  It has been reset to 75.");
  EXPECT_EQ(FlapBoxMessage(FlapStepper::DeflectionUp),
            "The flap deflection must be a number from -89 to 89 (degrees).  It has been reset to 0.");
}

// The boxes take what the flap's geometry allows: the hinge on the chord, the deflection short
// of a right angle; a typed value inside that range is where the next step starts.
TEST(MeanlineControls, FlapBoxesTakeTheRangesOfTheirGeometry) {
  using S = FlapStepper;
  // Each case types a value into the stepper's box. Values outside 0 to 100 for the hinge or -89
  // to 89 for the deflection, NaN and infinities are refused and reset. 1e-307 is taken and steps
  // to 1, and moving outward from 0 or 89 gives AtLimit.
  struct Case {
    S stepper;
    const char* typed;
    FlapStep result;
    const char* after;
  } cases[] = {
      {S::HingeRight, "1e300", FlapStep::Refused, "75"},   {S::HingeLeft, "-1e300", FlapStep::Refused, "75"},
      {S::HingeRight, "NaN", FlapStep::Refused, "75"},     {S::HingeRight, "-1e38", FlapStep::Refused, "75"},
      {S::HingeRight, "100.5", FlapStep::Refused, "75"},   {S::HingeLeft, "-0.5", FlapStep::Refused, "75"},
      {S::HingeRight, "1e-307", FlapStep::Taken, "1"},     {S::HingeLeft, "100", FlapStep::Taken, "99"},
      {S::HingeRight, "0", FlapStep::Taken, "1"},          {S::HingeLeft, "0", FlapStep::AtLimit, "0"},
      {S::DeflectionUp, "1e300", FlapStep::Refused, "0"},  {S::DeflectionDown, "-1e300", FlapStep::Refused, "0"},
      {S::DeflectionUp, "NaN", FlapStep::Refused, "0"},    {S::DeflectionDown, "90", FlapStep::Refused, "0"},
      {S::DeflectionUp, "-90", FlapStep::Refused, "0"},    {S::DeflectionUp, "inf", FlapStep::Refused, "0"},
      {S::DeflectionUp, "1e-307", FlapStep::Taken, "1"},   {S::DeflectionDown, "89", FlapStep::Taken, "88"},
      {S::DeflectionUp, "-89", FlapStep::Taken, "-88"},    {S::DeflectionUp, "89", FlapStep::AtLimit, "89"},
  };
  for (const Case& c : cases) {
    MeanlineParams p;
    // The hinge steppers use FlapX and the deflection steppers use FlapAngle.
    const bool hinge = c.stepper == S::HingeLeft || c.stepper == S::HingeRight;
    (hinge ? p.FlapX : p.FlapAngle) = BoxNumberOf(c.typed);
    EXPECT_EQ(StepFlap(c.stepper, true, p), c.result) << c.typed;
    EXPECT_EQ((hinge ? p.FlapX : p.FlapAngle).shown, c.after) << c.typed;
  }
}

TEST(MeanlineControls, DecamberAppendsItsSuffixOnce) {
  // DecamberName adds " -CAMBER " with a trailing space, and applying it twice adds nothing more.
  // A name like "mine -CAMBERED" is also left as it is.
  EXPECT_EQ(DecamberName("NACA 2412"), "NACA 2412 -CAMBER ");
  EXPECT_EQ(DecamberName(DecamberName("NACA 2412")), "NACA 2412 -CAMBER ");
  EXPECT_EQ(DecamberName("mine -CAMBERED"), "mine -CAMBERED");
}

}  // namespace
