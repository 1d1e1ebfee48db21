/*
 * Builds the NACA 6-series designation text from the window's values, and holds the rules that
 * give a value box its new text after a stepper press or a check-box change. UpdateNACA6MeanLines
 * keeps the lift counter and mean-line list in the shared Naca6State in step with the boxes. The
 * window calls it before Naca6Designation, because the lift digit is read from that counter rather
 * than from the box.
 */
#include "airfoils/naca6/naca6_designation.h"

#include "airfoils/naca/naca_designation.h"
#include "common/numtext.h"
#include "common/qwerror.h"

namespace qw::naca6 {

using num::Format;

namespace {
std::string Bracketed(const std::string& s) { return "(" + s + ")"; }
}  // namespace

std::string Naca6Designation(const Naca6Values& v, float clTenths) {
  std::string d = "NACA 6";
  const double series = v.MinPressure / 10.0;
  // The series digit is MinPressure / 10. With "Change by 1" a position of 55 gives "(5.5)".
  // Otherwise it is written with no decimals, so 50 gives "5".
  d += v.ByOnes ? Bracketed(Format(series, "0.0")) : Format(series, "0");
  d += v.SixA ? "A" : "-";

  // The lift digit: a single digit as it is, anything else in brackets.
  const double c = clTenths;
  // c is ten times the design lift coefficient: cl 0.2 gives 2, written as "2". cl 1.0 gives 10,
  // written as "(10)", or as "(10.0)" when stepping by tenths. A positive c with tenths, such as
  // 2.5, is bracketed as "(2.5)", and any negative c is always bracketed.
  if (c == 10.0) d += Bracketed(Format(c, v.ByTenths ? "00.0" : "00"));
  else if (c == -10.0) d += Bracketed(Format(c, "#00"));
  else if (c >= 0.0) d += v.ByTenths ? Bracketed(Format(c, "0.0")) : Format(c, "0");
  else d += Bracketed(Format(c, v.ByTenths ? "#0.0" : "#0"));

  // Row 0 (step 1.00) writes 15 as "15". Row 1 writes 15.1 as "(15.1)". Row 2, and any other row,
  // uses two decimals in brackets.
  switch (v.ThicknessStepRow) {
    case 0: d += Format(v.Thickness, "00"); break;
    case 1: d += Bracketed(Format(v.Thickness, "00.0")); break;
    default: d += Bracketed(Format(v.Thickness, "00.00")); break;
  }
  // Compound mode sums lines that may have different a values, so no single a is shown and "MOD"
  // stands in its place.
  d += v.Compound ? "  a=MOD" : "  a=" + v.MeanlineText;
  return d;
}

float MeanlineParameter(const BoxNumber& box) {
  // The box is written with the locale's separator, so its own number comes first.
  return ToSingle(box.number ? *box.number : num::Val(box.shown));
}

void UpdateNACA6MeanLines(Naca6State& state, bool compound, bool addLine, double cl, float a) {
  // The counter is ten times cl, rounded to a single: cl 0.2 gives 2.0.
  const float line = ToSingle(10.0 * cl);
  const MeanLine present{ToSingle(cl), a};
  if (!compound) {
    state.NACA6CLTenths = line;
    state.MeanLines.clear();
    // A zero-lift line is not stored, so the list can be empty; the section is then symmetric.
    if (present.CL != 0.0f) state.MeanLines.push_back(present);
  } else if (addLine && present.CL != 0.0f) {
    // The sum is taken in double and then rounded back to a single. A counter of 2 plus an added
    // cl of 0.1 gives 3.
    state.NACA6CLTenths = ToSingle(static_cast<double>(state.NACA6CLTenths) + line);
    state.MeanLines.push_back(present);
  }
}

bool IsEvenPointCount(const BoxNumber& pointCount) {
  // With no number in the box there is nothing to test, and the count is reported as odd.
  if (!pointCount.number) return false;
  const double nop = *pointCount.number;
  try {
    // A negative odd count gives a remainder of -1, so it also counts as odd. For example, -3
    // gives false.
    return num::CInt(nop) % 2 == 0;
  } catch (const QwError&) {
    return false;  // beyond a whole count: the generation refuses it
  }
}

std::string StepMinPressure(double v, int direction, bool byOnes, bool sixA) {
  // With 6A the upper bound is kSixAMaxMinPressure, so a 6A section cannot be stepped past 50.
  const double step = byOnes ? 1.0 : 10.0;
  return num::General(naca::StepWithin(v, direction * step, 30.0, sixA ? kSixAMaxMinPressure : 70.0));
}

std::string StepDesignCL(double v, int direction, bool byTenths) {
  // The step and the display format match, so "Change by 0.01" shows two decimals.
  const double step = byTenths ? 0.01 : 0.1;
  return Format(naca::StepWithin(v, direction * step, -1.0, 1.0), byTenths ? "0.00" : "0.0");
}

std::string StepNaca6Thickness(double v, int direction, double step) {
  return num::General(naca::StepWithin(v, direction * step, 3.0, 50.0));
}

std::string StepMeanline(double v, int direction) {
  return Format(naca::StepWithin(v, direction * 0.1, 0.0, 1.0), "0.0");
}

std::string MinPressureByOnes(double v, bool byOnes) {
  // Clearing "Change by 1" truncates the position to its tens: 57 becomes 10 × IntPart(5.7) = 50.
  // Ticking it keeps the value as it is.
  return Format(byOnes ? v : 10.0 * num::IntPart(v / 10.0), "00");
}

std::string DesignCLByTenths(double v, bool byTenths) { return Format(v, byTenths ? "0.00" : "0.0"); }

}  // namespace qw::naca6
