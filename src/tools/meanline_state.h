#pragma once
// What the meanline tool keeps between its runs, beside the current airfoil.
#include "common/array.h"

namespace qw {

struct MeanlineState {
  MeanlineState() {
    SavedCamberX.Redim(0, 1005);
    SavedCamberY.Redim(0, 1005);
    MeanSlope.Redim(0, 1010);
  }
  // The camber line the flap shears (count in element 0, stations from 1), captured at the
  // first flap run after an ADD, SUBTRACT or DE-CAMBER. Its stations are kept too, so a flap
  // run at other stations (the point count changed in between) takes the same line.
  Array<float> SavedCamberX, SavedCamberY;
  // Slopes dyc/dx of the last NACA 6 line the tool applied, at its stations 1..N (0..N reset
  // first). The tool's own: the NACA 6 generator's compound mean line is never touched.
  Array<double> MeanSlope;
};

}  // namespace qw
