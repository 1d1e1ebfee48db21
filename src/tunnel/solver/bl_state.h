#pragma once
// The boundary-layer arrays of the tunnel. Surface k = 1 is the upper surface, k = 2 the
// lower (element 0 of the surface index is unused). Station j = 0 is the stagnation station;
// stations 1..BLStationCount(k) run to the trailing edge. Fixed arrays, zero at start, never
// resized: entries past the current counts are left from earlier runs and readers stay within
// 0..BLStationCount(k).
//
// After a run the two thickness arrays hold chord fractions (also after a cancelled or failed
// run); plots and exports that show them scaled by the square root of the Reynolds number scale
// their own copies.
#include <cstdint>

#include "common/array.h"

namespace qw {

constexpr int kBLMaxStation = 1005;    // station positions and edge velocities
constexpr int kBLMaxSegment = 1010;    // segment lengths and shape parameters
constexpr int kBLMaxThickness = 1000;  // thicknesses: the last station a surface may have

struct BLState {
  BLState() {
    for (auto* a : {&BLStationCount, &BLLaminarSeparationIndex, &BLTransitionStartIndex,
                    &BLTurbulentStartIndex, &BLLastTurbulentIndex})
      a->Redim(0, 2);
    BLStationX.Redim(0, 2, 0, kBLMaxStation);
    BLStationY.Redim(0, 2, 0, kBLMaxStation);
    BLEdgeVelocity.Redim(0, 2, 0, kBLMaxStation);
    BLSegmentLength.Redim(0, 2, 0, kBLMaxSegment);
    BLLambda.Redim(0, 2, 0, kBLMaxSegment);
    BLDisplacementThickness.Redim(0, 2, 0, kBLMaxThickness);
    BLMomentumThickness.Redim(0, 2, 0, kBLMaxThickness);
  }

  Array<std::int16_t> BLStationCount;       // (k): index of the last station of surface k
  Array2<float> BLStationX;                 // (k, j): raw-body midpoint x of the station's panel
  Array2<float> BLStationY;                 // (k, j): raw-body midpoint y of the station's panel
  Array2<double> BLEdgeVelocity;            // (k, j): edge velocity U; 0 at station 0
  Array2<float> BLSegmentLength;            // (k, j): distance from station j-1 to j (j >= 1)
  Array2<float> BLLambda;                   // (k, j): Pohlhausen parameter of laminar stations
  Array2<float> BLDisplacementThickness;    // (k, j): delta1, chord fractions
  Array2<float> BLMomentumThickness;        // (k, j): theta, chord fractions
  Array<std::int16_t> BLLaminarSeparationIndex;  // (k): first station with Lambda < -0.0842
  Array<std::int16_t> BLTransitionStartIndex;    // (k): instability or forced switch station
  Array<std::int16_t> BLTurbulentStartIndex;     // (k): first turbulent station
  Array<std::int16_t> BLLastTurbulentIndex;      // (k): last station of the turbulent march
  float SkinFrictionDrag = 0.0f;                 // friction drag of both surfaces
};

}  // namespace qw
