#pragma once
// What the wing tool keeps beside its window's controls: the station table of the active
// stations, packed from the root, and the sections BUILD / ANALYZE leaves for the view and the
// exports.
#include "common/array.h"

namespace qw {

inline constexpr int kWingStationCount = 6;  // station rows 0..5 of the window
inline constexpr int kWingSectionPoints = 299;  // most points of a wing section

// Columns of WingStations.
namespace wcol {
constexpr int Airfoil = 1, Buttline = 2, Chord = 3, Incidence = 4, Offset = 5, SectionCL = 7,
              SectionCD = 8, SectionCM = 9;
}

struct WingState {
  WingState() {
    WingStations.Redim(0, 6, 0, 9);
    WingSectionX.Redim(0, kWingStationCount - 1, 0, kWingSectionPoints);
    WingSectionY.Redim(0, kWingStationCount - 1, 0, kWingSectionPoints);
    WingSectionZ.Redim(0, kWingStationCount - 1, 0, kWingSectionPoints);
  }
  // Row r: the r-th active station from the root; rows after WingStationLast keep stale values.
  Array2<float> WingStations;
  int WingStationLast = 0;  // index of the last active row
  // Sections of rows 0..WingStationLast, points 1..n; element (k, 0) of X holds n. In feet once
  // built (x forward from the root quarter chord, y up, z the buttline).
  Array2<float> WingSectionX, WingSectionY, WingSectionZ;
  // True only after a BUILD / ANALYZE that completed; the exports read the sections only then.
  bool WingSectionsBuilt = false;
  // The Rhinoceros export has asked the user to open the program; cleared whenever the
  // construction-parameters window is loaded or unloaded.
  bool RhinoPromptShown = false;
};

}  // namespace qw
