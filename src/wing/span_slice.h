#pragma once
// The span slice: the wing section at any buttline, interpolated linearly in buttline between
// the built three-dimensional sections of its two neighbouring stations; written as a
// coordinate file in inches, or rescaled to unit chord as stored airfoil 5.
#include <string>
#include <vector>

#include "common/outcome.h"
#include "wing/wing_state.h"

namespace qw::wing {

inline constexpr const char* kSliceFailure =
    "Exporting to the desired Interpolated Airfoil file isn't working.  Please email details to ";
inline constexpr const char* kSliceStoreTitle = "Interpolated Airfoil";
inline constexpr int kSliceStoreSlot = 4;  // stored airfoil 5

// The point count n of the built sections (the whole part of element (0, 0) of
// WingSectionX), 0 when it lies outside the arrays. Every export reads it.
int WingSectionCount(const WingState& wing);

// The interpolated section at buttline `ys` (feet): points 1..n of the built sections, x
// forward and y up in feet. The stations' buttline range includes both ends (the tip buttline
// uses the last interval); a buttline outside it is refused with a message saying so, and an
// interval of no width with error 11.
struct Slice {
  std::vector<double> x, y;
};
Outcome InterpolateSlice(const WingState& wing, double ys, Slice& slice);

// The slice file: "Interpolated Airfoil @ SPAN=" and the buttline, then one line per point:
// four blanks, -12 x "#0.0000", four blanks, 12 y "#0.0000" (inches, x growing aft).
std::vector<std::string> SliceFileLines(double ys, const Slice& slice);

// The slice as a stored airfoil: x := -x, shifted and scaled so that x runs from 0 at the
// most forward point to 1 at the most aft one and the leading-edge point (the first of the
// smallest x) lies at y = 0. `leIndex` receives that point (1-based). Error 11 for a slice of
// no length.
Outcome NormalizeSlice(const Slice& slice, std::vector<float>& x, std::vector<float>& y, int& leIndex);

}  // namespace qw::wing
