#include "airfoils/naca/naca_designation.h"

#include <algorithm>

#include "common/numtext.h"

namespace qw::naca {

namespace {
std::string ThicknessPart(const std::string& thickness, double value) {
  return (value < 10.0 ? "0" : "") + thickness;
}
std::string ThicknessPart(const std::string& thickness) {
  return ThicknessPart(thickness, num::ToNumber(thickness));
}
std::string WholePart(double v) { return num::General(num::IntPart(v)); }
std::string Modification(const std::string& leadingEdgeIndex, const std::string& maxThicknessLocation) {
  return "-" + WholePart(num::ToNumber(leadingEdgeIndex)) +
         num::General(num::ToNumber(maxThicknessLocation) / 10.0);
}
}  // namespace

std::string Naca4Designation(const std::string& height, const std::string& location,
                             const std::string& thickness) {
  return "NACA " + height + WholePart(num::ToNumber(location) / 10.0) + ThicknessPart(thickness);
}

std::string Naca4MDesignation(const std::string& height, const std::string& location,
                              const std::string& thickness, const std::string& leadingEdgeIndex,
                              const std::string& maxThicknessLocation) {
  return Naca4Designation(height, location, thickness) +
         Modification(leadingEdgeIndex, maxThicknessLocation);
}

std::string Naca5Designation(const std::string& firstDigit, const std::string& location,
                             bool reflexed, const std::string& thickness) {
  return "NACA " + firstDigit + WholePart(2.0 * num::ToNumber(location) / 10.0) +
         (reflexed ? "1" : "0") + ThicknessPart(thickness);
}

std::string Naca5MDesignation(const std::string& firstDigit, const std::string& location,
                              bool reflexed, const std::string& thickness,
                              const std::string& leadingEdgeIndex,
                              const std::string& maxThicknessLocation) {
  return Naca5Designation(firstDigit, location, reflexed, thickness) +
         Modification(leadingEdgeIndex, maxThicknessLocation);
}

double NumberOrZero(const std::string& text) {
  double v = 0.0;
  return num::TryNumber(text, v) ? v : 0.0;
}

std::string Naca16Designation(const std::string& designCL, const std::string& thickness) {
  return "NACA 16-" +
         num::General(static_cast<long long>(num::RoundHalfEven(10.0 * NumberOrZero(designCL)))) +
         ThicknessPart(thickness, NumberOrZero(thickness));
}

double StepWithin(double value, double delta, double lo, double hi) {
  if (delta > 0 && value < hi) return std::min(value + delta, hi);
  if (delta < 0 && value > lo) return std::max(value + delta, lo);
  return value;
}

CamberPair StepCamberHeight(CamberPair c, int direction) {
  c.Height = StepWithin(c.Height, direction, 0.0, 9.0);
  if (direction > 0 && c.Height == 1.0) c.Location = 10;
  if (direction < 0 && c.Height == 0.0) c.Location = 0;
  return c;
}

CamberPair StepCamberLocation(CamberPair c, int direction) {
  c.Location = StepWithin(c.Location, 10.0 * direction, 0.0, 90.0);
  if (direction > 0 && c.Location == 10.0) c.Height = 1;
  if (direction < 0 && c.Location == 0.0) c.Height = 0;
  return c;
}

}  // namespace qw::naca
