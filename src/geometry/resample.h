#pragma once
// The two resamplers of a closed airfoil contour (one trailing edge around the leading edge to
// the other) to the chord stations of a point distribution:
// - ResampleRSpline: local cubics in arc length along the unfolded contour;
// - ResampleAltSpline: each surface as y against x, with special curves at the nose.
// Both work in local tables and write xOut/yOut only when the whole contour is made, so a
// failure leaves the caller's previous contour as it was. The failure's description comes back
// in the status for the window layer to show in a message box.
#include <string>

#include "common/array.h"
#include "common/outcome.h"
#include "common/box_number.h"

namespace qw {

struct ResampleStatus {
  Outcome outcome;  // a failure's message is the error's description
  int nop = 0;      // points written to xOut/yOut (also in xOut(0)); 0 on failure
  bool ok() const { return outcome.ok(); }
};

// Input points 1..n (4..2000) of x/y, element 0 not read; nop output points, odd, 3..2000;
// pointDistribution the code 0..3 of the chord stations. On success xOut(0) = nop, and
// xOut/yOut(1..nop) hold the contour in the input's direction with the leading edge (x = 0)
// at (nop + 1) / 2; yOut(0) is not written.
ResampleStatus ResampleRSpline(int n, const Array<float>& x, const Array<float>& y, int nop,
                               int pointDistribution, Array<float>& xOut, Array<float>& yOut);
ResampleStatus ResampleRSpline(int n, const Array<double>& x, const Array<double>& y, int nop,
                               int pointDistribution, Array<float>& xOut, Array<float>& yOut);

// The spline count a number-of-points box asks for, as every spline generator counts: the
// whole part w of its number gives h = (w - 1) / 2 rounded half to even and 2h + 1 points (70
// gives 69, 72 gives 73, an odd entry stays). Raises error 13 for a box that holds no number and
// error 6 for a whole part beyond 32767 either way, so the count always fits an int; whether
// a resampler can make that many points is its own check.
int SplinePointCount(const BoxNumber& nopBox);

// nop as for ResampleRSpline (1 is error 11, below 1 or above 2000 error 9, even error 5).
// altNose is the "Alt Nose" tick of the window whose airfoil is built (the importer's, or the
// mix-and-match builder's for its own airfoil). The leading-edge output point is (0, 0); the
// trailing-edge points are input points 1 and n.
ResampleStatus ResampleAltSpline(int n, const Array<float>& x, const Array<float>& y, int nop,
                                 int pointDistribution, bool altNose, Array<float>& xOut,
                                 Array<float>& yOut);

}  // namespace qw
