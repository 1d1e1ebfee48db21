#pragma once
// The NACA 6-series window's rules, kept free of the window: the designation text, what a
// designation update does to the family's mean lines, and the stepper and check-box rules of
// the four locked value boxes.
#include <string>

#include "airfoils/naca6/naca6_state.h"
#include "common/box_number.h"

namespace qw::naca6 {

// The window's values as the designation reads them.
struct Naca6Values {
  double MinPressure = 50;    // position of minimum pressure, % chord
  bool ByOnes = false;        // "Change by 1": the series written with a decimal, "6(5.5)"
  bool SixA = false;          // "Modified 6A Series"
  bool ByTenths = false;      // "Change by 0.01": the lift digit written with a decimal
  double Thickness = 15;      // % chord
  int ThicknessStepRow = 0;   // row of the thickness-step list: 0 "1.00", 1 "0.10", 2 "0.01"
  bool Compound = false;      // "Compound Meanlines"
  std::string MeanlineText = "1.0";
};

// "NACA 65-215  a=1.0", "NACA 65A215  a=0.8", "NACA 6(5.5)-(10.0)(15.1)  a=1.0",
// "NACA 65-1115  a=MOD"; clTenths is the lift counter (Naca6State::NACA6CLTenths).
std::string Naca6Designation(const Naca6Values& v, float clTenths);

// The mean-line parameter a of its box: the box's number (the leading number of its text when
// the text is not one; 0 when there is none), as a single.
float MeanlineParameter(const BoxNumber& box);

// What a designation update does to the family's state. Outside compound mode the present
// line (cl, a) becomes the only line and the counter 10 cl. In compound mode only "Compound
// Now!" (addLine) changes them: the present line is added and 10 cl counted; a line of cl 0
// adds nothing, so the designation and the section keep agreeing.
void UpdateNACA6MeanLines(Naca6State& state, bool compound, bool addLine, double cl, float a);

// The even-count rule: true when the count (the box's number made whole) is even, 0 included.
// A box that holds no number is not even (the generation then refuses it).
bool IsEvenPointCount(const BoxNumber& pointCount);
constexpr const char* kEvenPointCountMessage =
    "Due to geometry requirements, the Number Of Points must be an odd integer.  Resetting to 71.";

// Stepper rules: the box's new text after one press (+1 up, -1 down). A value moves only
// while it is inside its range on that side, and never past the bound.
std::string StepMinPressure(double v, int direction, bool byOnes, bool sixA);  // 30..70 (50 with 6A)
std::string StepDesignCL(double v, int direction, bool byTenths);              // -1..1
std::string StepNaca6Thickness(double v, int direction, double step);          // 3..50
std::string StepMeanline(double v, int direction);                             // 0..1

// Check-box rules: the position when "Change by 1" is ticked or cleared (57 becomes "50"),
// and the lift coefficient when "Change by 0.01" is ticked or cleared.
std::string MinPressureByOnes(double v, bool byOnes);
std::string DesignCLByTenths(double v, bool byTenths);
// "Modified 6A Series" holds a at 0.8 and the position at 50 or below.
constexpr const char* kSixAMeanline = "0.8";
constexpr double kSixAMaxMinPressure = 50.0;

}  // namespace qw::naca6
