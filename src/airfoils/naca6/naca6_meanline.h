#pragma once
// The NACA 6-series mean lines, scaled by the design lift coefficient CL: the uniform-load line
// (a = 1), the a-series lines (0 <= a < 1) and the modified a = 0.8 line of the 6A series.
// Plain functions of their arguments, used by the 6-series generator and the meanline tool.
//
// Precision: stations, CL and a are singles (and stations are compared with the line's break
// points as singles); the arithmetic is double.
#include "common/array.h"

namespace qw::naca6 {

struct MeanLinePoint {
  double y = 0.0;      // ordinate y_c/c
  double slope = 0.0;  // dy_c/dx
};

// The line at one station 0 < x < 1. The slope of every line is infinite at the leading
// edge, so close to it (x <= 0.005; x < 0.005 for the modified line) the line's tangent at
// 0.005 stands in. modified6A selects the 6A line (a then is its parameter, 0.8); otherwise
// a = 1 gives the uniform-load line and any other a the a-series line (a = 0 is taken as
// 0.0001). The uniform-load and a-series lines give 0 and slope 0 at x >= 1. Throws QwError
// for a parameter outside 0..1.
MeanLinePoint Naca6MeanLineAt(float cl, float a, bool modified6A, float x);

// Adds the line to y(i) and slope(i) at the stations x(1..h) (rising; x(h) the trailing
// edge). At the trailing-edge station the uniform-load and a-series lines set 0 instead of
// adding; the modified line ends on its straight rear part, slightly below the chord.
void AddNACA6MeanLine(float cl, float a, bool modified6A, const Array<float>& x, int h,
                      Array<double>& y, Array<double>& slope);

// The straight rear part of the modified 6A line (per unit CL): y = kRearY + kRearSlope (x -
// kRearStart) from kRearStart on, where it meets the curved part in ordinate and slope.
constexpr double kRearStart = 0.87437, kRearY = 0.0302164, kRearSlope = -0.245209;

}  // namespace qw::naca6
