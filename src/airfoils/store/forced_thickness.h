#pragma once
// The forced thickness that the importer, the mix-and-match builder and the stored airfoils
// scale a section to, in percent of chord: its range and its step buttons. It lives with the
// stored airfoils because theirs is the lowest layer of the three.
#include <algorithm>
#include <cmath>

#include "common/box_number.h"

namespace qw {

// The forced thickness must lie in (0, 50] percent of chord.
inline constexpr double kMaxForcedThickness = 50.0;

// The forced-thickness step buttons: up adds the step while the value is below 50 and stops at
// 50; down takes the step off only when the result stays above 0, so the section never folds
// over. False (nothing changes, value untouched) when the box or the step holds no positive
// number, or the value cannot move.
inline bool StepForcedThickness(const BoxNumber& box, double step, bool up, double& value) {
  if (!box.number || !(step > 0.0) || !std::isfinite(step)) return false;
  double v = *box.number;
  if (up) {
    if (v >= kMaxForcedThickness) return false;
    v = std::min(v + step, kMaxForcedThickness);
  } else {
    if (!(v - step > 0.0)) return false;
    v -= step;
  }
  value = v;
  return true;
}

}  // namespace qw
