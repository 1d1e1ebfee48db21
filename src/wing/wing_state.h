#pragma once
// What the wing tool keeps beside its window's controls: the station table of the active
// stations, packed from the root.
#include "common/array.h"

namespace qw {

inline constexpr int kWingStationCount = 6;  // station rows 0..5 of the window

// Columns of WingStations.
namespace wcol {
constexpr int Airfoil = 1, Buttline = 2, Chord = 3, Incidence = 4, Offset = 5, SectionCL = 7,
              SectionCD = 8, SectionCM = 9;
}

struct WingState {
  WingState() { WingStations.Redim(0, 6, 0, 9); }
  // Row r: the r-th active station from the root; rows after WingStationLast keep stale values.
  Array2<float> WingStations;
  int WingStationLast = 0;  // index of the last active row
};

}  // namespace qw
