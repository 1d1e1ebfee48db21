#pragma once
// Hand-built wing sections for the export tests: each row a symmetric section of n points
// (cosine-spaced, from the upper trailing edge around the leading edge), scaled to its chord,
// in the wing's axes in feet: x forward with its zero at the quarter chord, y up, z the
// buttline. An open trailing edge unless `closed`.
#include <vector>

#include "output/cad_test_support.h"
#include "wing/wing_state.h"

namespace qwtest {

struct WingRow {
  float buttline, chord;
  float lift = 0.0f;  // y shift of the whole section (dihedral)
};

inline void FillWing(qw::WingState& w, const std::vector<WingRow>& rows, int n, bool closed = false) {
  const Contour unit = Section(n, closed);
  w.WingStationLast = static_cast<int>(rows.size()) - 1;
  for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
    const WingRow& r = rows[k];
    w.WingStations(k, qw::wcol::Buttline) = r.buttline;
    w.WingStations(k, qw::wcol::Chord) = r.chord;
    w.WingSectionX(k, 0) = static_cast<float>(n);
    for (int j = 1; j <= n; ++j) {
      w.WingSectionX(k, j) = r.chord * (0.25f - unit.x[j]);
      w.WingSectionY(k, j) = r.chord * unit.y[j] + r.lift;
      w.WingSectionZ(k, j) = r.buttline;
    }
  }
  w.WingSectionsBuilt = true;
}

}  // namespace qwtest
