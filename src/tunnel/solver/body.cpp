/*
 * Copies an airfoil contour into the panel body in reverse point order. The same values go into
 * both the working and raw arrays, and the point count is stored as a float in BodyX(0). Errors
 * raised while copying come back as a failure named PrepareBodyCoordinates from both entries.
 */
#include "tunnel/solver/body.h"

#include "common/numtext.h"

namespace qw {

namespace {

constexpr int kWingSectionLastPoint = 299;

template <class GetX, class GetY>
void CopyReversed(PanelState& p, int n, GetX x, GetY y) {
  // Written before any point, so a failure during the copy leaves the new count in place.
  p.BodyX(0) = static_cast<float>(n);
  for (int i = 1; i <= n; ++i) {
    // For n = 3: BodyX(1) = x(3), BodyX(2) = x(2), BodyX(3) = x(1).
    const int k = n - i + 1;
    p.BodyX(i) = x(k);
    p.BodyXRaw(i) = x(k);
    p.BodyY(i) = y(k);
    p.BodyYRaw(i) = y(k);
  }
}

}  // namespace

Outcome PrepareBodyCoordinates(PanelState& p, const CurrentAirfoil& current,
                                    const StoredAirfoils& stored, int chosen) {
  try {
    if (chosen == kChooserCurrentAirfoil) {
      // The current airfoil keeps its count as a float in element 0, rounded half to even here.
      const int n = static_cast<int>(num::RoundHalfEven(current.ActiveAirfoilX(0)));
      CopyReversed(p, n, [&](int k) { return current.ActiveAirfoilX(k); },
                   [&](int k) { return current.ActiveAirfoilY(k); });
    } else {
      // Also covers -1, when the chooser has no selection.
      if (chosen < 0 || chosen > 4) Raise(err::kSubscript);
      const int s = chosen;
      const int n = stored.MyAirfoilCounts(s);
      CopyReversed(p, n, [&](int k) { return stored.MyAirfoilX(s, k); },
                   [&](int k) { return stored.MyAirfoilY(s, k); });
    }
  } catch (const QwError& e) {
    return RoutineFailure("PrepareBodyCoordinates", e);
  }
  return {};
}

Outcome PrepareBodyCoordinatesWing(PanelState& p, const Array2<float>& WingSectionX,
                                        const Array2<float>& WingSectionY, int j) {
  try {
    if (j < 0 || j > 5) Raise(err::kSubscript);
    const int n = static_cast<int>(num::RoundHalfEven(WingSectionX(j, 0)));
    CopyReversed(
        p, n,
        [&](int k) {
          // Because k starts at n, a count above 299 fails on the very first point.
          if (k > kWingSectionLastPoint) Raise(err::kSubscript);
          return WingSectionX(j, k);
        },
        [&](int k) { return WingSectionY(j, k); });
  } catch (const QwError& e) {
    return RoutineFailure("PrepareBodyCoordinates", e);
  }
  return {};
}

}  // namespace qw
