#pragma once
// The five stored airfoils ("MyAirfoils"): slots 0..4 used, slot 5 declared and never read.
#include <string>

#include "common/array.h"

namespace qw {

struct StoredAirfoils {
  StoredAirfoils() {
    MyAirfoilNames.Redim(0, 5);
    MyAirfoilCounts.Redim(0, 5);
    MyAirfoilX.Redim(0, 5, 0, 1005);
    MyAirfoilY.Redim(0, 5, 0, 1005);
  }
  Array<std::string> MyAirfoilNames;
  Array<int> MyAirfoilCounts;
  Array2<float> MyAirfoilX, MyAirfoilY;
};

}  // namespace qw
