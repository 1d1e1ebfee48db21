/*
 * Builds NACA designation strings from box numbers and steps the camber height and location within
 * their limits. The 4- and 5-digit designations join the boxes' shown text with digits derived
 * from their numbers, and the modified variants append a "-" part made from the leading-edge index
 * and the maximum-thickness location. The camber steppers keep a zero height and a zero location
 * together.
 */
#include "airfoils/naca/naca_designation.h"

#include <algorithm>

#include "common/numtext.h"

namespace qw::naca {

namespace {
std::string ThicknessPart(const BoxNumber& thickness, double value) {
  // A value below 10 gets a leading zero, so a box showing "6" gives "06" and one showing "12"
  // gives "12".
  return (value < 10.0 ? "0" : "") + thickness.shown;
}
std::string ThicknessPart(const BoxNumber& thickness) { return ThicknessPart(thickness, thickness.Number()); }
std::string WholePart(double v) { return num::General(num::IntPart(v)); }
std::string Modification(const BoxNumber& leadingEdgeIndex, const BoxNumber& maxThicknessLocation) {
  // Example: index 6 and location 40 give "-" + "6" + the general form of 4.0.
  return "-" + WholePart(leadingEdgeIndex.Number()) + num::General(maxThicknessLocation.Number() / 10.0);
}
}  // namespace

std::string Naca4Designation(const BoxNumber& height, const BoxNumber& location, const BoxNumber& thickness) {
  // Example: height "2", location 40 and thickness "12" give "NACA 2" + the integer part of 4.0 +
  // "12".
  return "NACA " + height.shown + WholePart(location.Number() / 10.0) + ThicknessPart(thickness);
}

std::string Naca4MDesignation(const BoxNumber& height, const BoxNumber& location, const BoxNumber& thickness,
                              const BoxNumber& leadingEdgeIndex, const BoxNumber& maxThicknessLocation) {
  return Naca4Designation(height, location, thickness) +
         Modification(leadingEdgeIndex, maxThicknessLocation);
}

std::string Naca5Designation(const BoxNumber& firstDigit, const BoxNumber& location, bool reflexed,
                             const BoxNumber& thickness) {
  // The location number is doubled before dividing by 10. Example: first digit "2", location 15,
  // not reflexed and thickness "12" give "NACA 2" + the integer part of 3.0 + "0" + "12".
  return "NACA " + firstDigit.shown + WholePart(2.0 * location.Number() / 10.0) +
         (reflexed ? "1" : "0") + ThicknessPart(thickness);
}

std::string Naca5MDesignation(const BoxNumber& firstDigit, const BoxNumber& location, bool reflexed,
                              const BoxNumber& thickness, const BoxNumber& leadingEdgeIndex,
                              const BoxNumber& maxThicknessLocation) {
  return Naca5Designation(firstDigit, location, reflexed, thickness) +
         Modification(leadingEdgeIndex, maxThicknessLocation);
}

std::string Naca16Designation(const BoxNumber& designCL, const BoxNumber& thickness) {
  return "NACA 16-" +
         num::General(static_cast<long long>(num::RoundHalfEven(10.0 * designCL.number.value_or(0.0)))) +
         ThicknessPart(thickness, thickness.number.value_or(0.0));
}

double StepWithin(double value, double delta, double lo, double hi) {
  // The value moves only toward the limit on the side of delta and is clamped there. Example: 8.5
  // stepped by +1 with hi 9 gives 9, and 9 stepped by +1 stays 9.
  if (delta > 0 && value < hi) return std::min(value + delta, hi);
  if (delta < 0 && value > lo) return std::max(value + delta, lo);
  return value;
}

CamberPair StepCamberHeight(CamberPair c, int direction) {
  c.Height = StepWithin(c.Height, direction, 0.0, 9.0);
  // Raising the height from 0 to 1 puts the location at 10, and lowering it to 0 puts the location
  // at 0, so a zero height never keeps a location.
  if (direction > 0 && c.Height == 1.0) c.Location = 10;
  if (direction < 0 && c.Height == 0.0) c.Location = 0;
  return c;
}

CamberPair StepCamberLocation(CamberPair c, int direction) {
  c.Location = StepWithin(c.Location, 10.0 * direction, 0.0, 90.0);
  // Mirrors StepCamberHeight: moving the location up to 10 sets the height to 1, and moving it
  // down to 0 sets the height to 0.
  if (direction > 0 && c.Location == 10.0) c.Height = 1;
  if (direction < 0 && c.Location == 0.0) c.Height = 0;
  return c;
}

}  // namespace qw::naca
