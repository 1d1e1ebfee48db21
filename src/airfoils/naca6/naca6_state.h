#pragma once
// What the NACA 6-series family keeps between generations: the designation's lift counter and
// the mean lines the section is built from.
#include <vector>

namespace qw {

namespace naca6 {
// One NACA 6-series mean line: design lift coefficient and mean-line parameter a.
struct MeanLine {
  float CL = 0.0f;
  float A = 1.0f;
  bool operator==(const MeanLine&) const = default;
};
}  // namespace naca6

struct Naca6State {
  // Ten times the design lift coefficient the designation shows (the sum of the compounded
  // lines' in compound mode).
  float NACA6CLTenths = 0.0f;
  // The mean lines summed into the section: the present line outside compound mode; in
  // compound mode the line present when compounding began and each line added since. They are
  // evaluated at the stations of every generation, so a regeneration with other stations (a
  // zoom, another point count) rebuilds the same compound line.
  std::vector<naca6::MeanLine> MeanLines;
};

}  // namespace qw
