#pragma once
// Construction parameters for the generator tests.
#include "airfoils/naca/naca_pipeline.h"

namespace qw::naca::test {

inline ConstructionParams Params(const char* nop, int distribution, bool normal, bool normalize) {
  ConstructionParams p;
  p.PointCount = BoxNumberOf(nop);
  p.PointDistribution = distribution;
  p.NormalToMeanLine = normal;
  p.NormalizeChord = normalize;
  return p;
}

}  // namespace qw::naca::test
