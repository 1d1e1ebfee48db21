#pragma once
// The designation texts and stepper rules of the analytic NACA windows, kept free of any
// window so they can be tested and shared. A box's text goes into the designation as the box
// holds it; a number taken from a box becomes text in the general number form.
#include <string>

#include "common/box_number.h"

namespace qw::naca {

// "NACA " + height text + whole part of location/10 + ("0" when T < 10) + thickness text.
// Error 13 when a box read as a number holds none.
std::string Naca4Designation(const BoxNumber& height, const BoxNumber& location, const BoxNumber& thickness);
// 4-digit designation + "-" + whole part of I + (location of maximum thickness)/10.
std::string Naca4MDesignation(const BoxNumber& height, const BoxNumber& location, const BoxNumber& thickness,
                              const BoxNumber& leadingEdgeIndex, const BoxNumber& maxThicknessLocation);
// "NACA " + first digit text + whole part of 2*location/10 + reflex digit + thickness part.
std::string Naca5Designation(const BoxNumber& firstDigit, const BoxNumber& location, bool reflexed,
                             const BoxNumber& thickness);
std::string Naca5MDesignation(const BoxNumber& firstDigit, const BoxNumber& location, bool reflexed,
                              const BoxNumber& thickness, const BoxNumber& leadingEdgeIndex,
                              const BoxNumber& maxThicknessLocation);
// "NACA 16-" + 10*cl rounded + thickness part. A box that holds no number counts as 0.
std::string Naca16Designation(const BoxNumber& designCL, const BoxNumber& thickness);

// One press of a stepper: the value moves by delta only while it is inside its range on that
// side, and never past the bound (a thickness of 49.5 steps up to 50, not 50.5).
double StepWithin(double value, double delta, double lo, double hi);

// Thickness range of every analytic NACA window, % chord.
constexpr double kThicknessMin = 0.0, kThicknessMax = 50.0;

// Camber height and position of the 4-digit windows move together: zero height goes with zero
// position, and leaving zero on one puts the other at its first step.
struct CamberPair {
  double Height = 2, Location = 40;
};
CamberPair StepCamberHeight(CamberPair c, int direction);    // +1 up, -1 down; 0..9
CamberPair StepCamberLocation(CamberPair c, int direction);  // steps of 10; 0..90

}  // namespace qw::naca
