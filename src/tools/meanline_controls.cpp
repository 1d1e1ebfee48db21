/*
 * Carries out the meanline tool's control logic on a MeanlineParams value, with no window
 * involved. Each stepper click rewrites a box through BoxNumberOf from newly formatted text, so
 * the box's number and the text that LabelN4, LabelN5 and LabelN6 quote stay in step. StepFlap
 * checks its typed box with FlapBoxValue before it steps. When StepFlap refuses a box,
 * FlapBoxMessage gives the text to show.
 */
#include "tools/meanline_controls.h"

#include "common/numtext.h"

namespace qw {

namespace {

// Rounds half to even before the fraction is dropped, so 2.5 shows as 2 and 3.5 as 4.
std::string Whole(double v) { return num::General(static_cast<long long>(num::RoundHalfEven(v))); }

// The classic integer division: both sides rounded to whole numbers, the quotient truncated.
long IntDiv(double a, long b) { return num::RoundHalfEven(a) / b; }

}  // namespace

bool StepMeanlineParam(MeanlineStepper s, MeanlineParams& p, bool reflexEnabled) {
  using S = MeanlineStepper;
  // Returns the value after the step, or the unchanged value when the test failed. The couplings
  // below compare this return, so a click down while a NACA 4 box already sits at 0 still rewrites
  // the partner box to 0.
  auto step = [](BoxNumber& box, double delta, bool taken) {
    const double v = box.Number() + (taken ? delta : 0.0);
    box = BoxNumberOf(Whole(v));
    return v;
  };
  auto value = [](const BoxNumber& box) { return box.Number(); };
  switch (s) {
    case S::HeightUpN4:
      // Leaving zero height sets the location to 10. Reaching zero height sets the location to 0,
      // and the location steppers couple back to the height in the same way.
      if (step(p.CamberHEIGHTn4, 1, value(p.CamberHEIGHTn4) < 9) == 1) p.CamberLOCATIONn4 = BoxNumberOf("10");
      break;
    case S::HeightDownN4:
      if (step(p.CamberHEIGHTn4, -1, value(p.CamberHEIGHTn4) > 0) == 0) p.CamberLOCATIONn4 = BoxNumberOf("0");
      break;
    case S::LocationUpN4:
      if (step(p.CamberLOCATIONn4, 10, value(p.CamberLOCATIONn4) < 90) == 10) p.CamberHEIGHTn4 = BoxNumberOf("1");
      break;
    case S::LocationDownN4:
      if (step(p.CamberLOCATIONn4, -10, value(p.CamberLOCATIONn4) > 0) == 0) p.CamberHEIGHTn4 = BoxNumberOf("0");
      break;
    case S::DigitUpN5:
    case S::DigitDownN5: {
      const bool up = s == S::DigitUpN5;
      const double v = value(p.CamberHeightn5);
      const double d = step(p.CamberHeightn5, up ? 1 : -1, up ? v < 9 : v > 1);
      // The reflexed line exists for the digit 2 only.
      reflexEnabled = d == 2;
      if (!reflexEnabled) p.Reflex = false;
      break;
    }
    case S::LocationUpN5:
      step(p.CamberLocationn5, 5, value(p.CamberLocationn5) < 40);
      break;
    case S::LocationDownN5:
      step(p.CamberLocationn5, -5, value(p.CamberLocationn5) > 5);
      break;
    case S::CLUpN6:
    case S::CLDownN6: {
      const bool up = s == S::CLUpN6;
      const double v = value(p.CL);
      if (up ? v < 1 : v > -1) {
        const double d = p.ByTenths ? 0.01 : 0.1;
        // Formatting to the step's decimals rounds away float drift, so 0.2 plus 0.1 is written as
        // "0.3"; the value stays within -1 to 1.
        p.CL = BoxNumberOf(num::Format(v + (up ? d : -d), p.ByTenths ? "0.00" : "0.0"));
      }
      break;
    }
    case S::MeanlineUpN6:
    case S::MeanlineDownN6: {
      const bool up = s == S::MeanlineUpN6;
      const double v = value(p.Meanline);
      const bool taken = up ? v < 1 : v > 0;
      // The box is reformatted even when no step is taken, so a at 1 clicked up is rewritten as
      // "1.0".
      p.Meanline = BoxNumberOf(num::Format(v + (taken ? (up ? 0.1 : -0.1) : 0.0), "0.0"));
      break;
    }
  }
  return reflexEnabled;
}

std::string LabelN4(const MeanlineParams& p) {
  return "NACA " + p.CamberHEIGHTn4.shown +
         num::General(static_cast<long long>(IntDiv(p.CamberLOCATIONn4.Number(), 10))) +
         "xx MEANLINE";
}

std::string LabelN5(const MeanlineParams& p) {
  return "NACA " + p.CamberHeightn5.shown +
         Whole(2.0 * p.CamberLocationn5.Number() + (p.Reflex ? 1 : 0)) + "xx MEANLINE";
}

std::string LabelN6(const MeanlineParams& p) {
  const double cl = p.CL.Number();
  // cl 0.2 gives "NACA 6x-2xx,  A=1.0 MEANLINE". A cl of 1, a negative cl, or hundredths steps put
  // ten times cl in brackets, as in "NACA 6x-(10)xx,  A=1.0 MEANLINE".
  const bool bracketed = cl == 1.0 || cl < 0.0 || p.ByTenths;
  std::string prefix = p.Modified6A ? "NACA 6xA" : "NACA 6x-";
  std::string middle = "xx,  A=";
  if (bracketed) {
    prefix += "(";
    middle = ")" + middle;
  }
  return prefix + num::General(10.0 * cl) + middle + p.Meanline.shown + " MEANLINE";
}

void SetByHundredths(MeanlineParams& p, bool ticked) {
  p.ByTenths = ticked;
  p.CL = BoxNumberOf(num::Format(p.CL.Number(), ticked ? "0.00" : "0.0"));
}

void SetModified6A(MeanlineParams& p, bool ticked) {
  p.Modified6A = ticked;
  p.Meanline = BoxNumberOf(num::Format(0.8, "0.0"));
}

FlapStep StepFlap(FlapStepper s, bool byOnes, MeanlineParams& p) {
  using F = FlapStepper;
  const bool hinge = s == F::HingeLeft || s == F::HingeRight;
  BoxNumber& box = hinge ? p.FlapX : p.FlapAngle;
  double v = 0;
  // A text that is no number, or one outside 0..100 for the hinge or -89..89 for the deflection,
  // is reset and nothing steps.
  if (!FlapBoxValue(hinge ? FlapBox::Hinge : FlapBox::Deflection, box, v)) {
    box = BoxNumberOf(hinge ? "75" : "0");
    return FlapStep::Refused;
  }
  // Steps of 1 stop one short of the limit, steps of 5 five short, so the limits are reached
  // from the start values.
  double d = 0;
  switch (s) {
    // From 75, a step of 5 left gives 70; at 70 the test v >= 75 fails, so the result is AtLimit.
    // A typed 50 steps right, toward the span, but not left.
    case F::HingeLeft: d = byOnes ? (v >= 71 ? -1 : 0) : (v >= 75 ? -5 : 0); break;
    case F::HingeRight: d = byOnes ? (v <= 94 ? 1 : 0) : (v <= 90 ? 5 : 0); break;
    case F::DeflectionUp: d = byOnes ? (v <= 19 ? 1 : 0) : (v <= 15 ? 5 : 0); break;
    case F::DeflectionDown: d = byOnes ? (v >= -19 ? -1 : 0) : (v >= -15 ? -5 : 0); break;
  }
  if (d == 0) return FlapStep::AtLimit;
  // A typed fraction is kept: 72.5 plus 1 becomes 73.5.
  box = BoxNumberOf(num::General(v + d));
  return FlapStep::Taken;
}

std::string FlapBoxMessage(FlapStepper s) {
  if (s == FlapStepper::HingeLeft || s == FlapStepper::HingeRight)
    return FlapBoxRange(FlapBox::Hinge) + "  It has been reset to 75.";
  return FlapBoxRange(FlapBox::Deflection) + "  It has been reset to 0.";
}

std::string DecamberName(const std::string& modName) {
  // The search omits the suffix's trailing blank, so a name that already holds " -CAMBER " comes
  // back unchanged and repeated de-cambers do not stack the suffix.
  return modName.find(" -CAMBER") == std::string::npos ? modName + kDecamberSuffix : modName;
}

}  // namespace qw
