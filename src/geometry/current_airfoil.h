#pragma once
// The current airfoil's coordinate arrays, single precision, 0..1005 with the point count in
// element 0, and the raw point arrays of an imported or joined file (0..1010).
#include "common/array.h"

namespace qw {

constexpr int kMaxAirfoilPoints = 1005;
constexpr int kMaxRawPoints = 1010;

struct CurrentAirfoil {
  CurrentAirfoil() {
    for (auto* a : {&UpperX, &UpperY, &LowerX, &LowerY, &ActiveAirfoilX, &ActiveAirfoilY,
                    &GeneratedX, &GeneratedY, &CamberX, &CamberY})
      a->Redim(0, kMaxAirfoilPoints);
    RawX.Redim(0, kMaxRawPoints);
    RawY.Redim(0, kMaxRawPoints);
  }
  Array<float> UpperX, UpperY;                   // leading edge to trailing edge
  Array<float> LowerX, LowerY;                   // leading edge to trailing edge
  Array<float> ActiveAirfoilX, ActiveAirfoilY;   // upper TE around the LE to lower TE
  Array<float> GeneratedX, GeneratedY;           // contour as last generated or resampled
  Array<float> CamberX, CamberY;                 // mean line
  Array<float> RawX, RawY;                       // points before resampling
  int RawCount = 0;
  double NoseRadius = 0.0;                       // transfer value on the way to AirfoilParams 10
};

}  // namespace qw
