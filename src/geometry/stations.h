#pragma once
// Chordwise stations of the four point distributions (0 Dense Endpoints, 1 Dense Leading
// Edge, 2 Dense Trailing Edge, 3 Equal Distribution), written into x(1..n).
#include "common/array.h"

namespace qw {

// Analytic generators: step and product held in single precision.
void ComputeChordStations(int code, float h, int n, Array<float>& x);
// Resamplers: step and product held in double precision; stations still stored as singles.
void ComputeChordStationsD(int code, double h, int n, Array<float>& x);

}  // namespace qw
