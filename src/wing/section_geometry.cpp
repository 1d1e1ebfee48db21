/*
 * Turns stored airfoils into the wing's three-dimensional sections, held in the WingSectionX,
 * WingSectionY and WingSectionZ arrays of the wing state. ResampleWingSections must run first: it
 * writes each station's unit-chord contour and puts the point count in element (0, 0) of X.
 * PlaceWingSections then reads that count and changes the same arrays in place, one pass per
 * transform. The passes run in a fixed order, so each pass works on the previous one's result.
 */
#include "wing/section_geometry.h"

#include <cmath>

#include "common/constants.h"
#include "common/numtext.h"
#include "geometry/contour.h"
#include "geometry/resample.h"

namespace qw::wing {

namespace {

int SectionCount(const WingState& st) {
  const int n = CountOf(st.WingSectionX(0, 0));
  // Element (0, 0) is written by ResampleWingSections, so a wing that was never resampled stops
  // here before any array access.
  if (n < 1 || n > kWingSectionPoints) Raise(err::kSubscript);
  return n;
}

}  // namespace

Outcome ResampleWingSections(WingState& st, const StoredAirfoils& stored, int pointCount,
                             int pointDistribution) {
  Array<float> x(0, kStationInputPoints), y(0, kStationInputPoints);
  Array<float> xo(0, kWingSectionPoints + 2), yo(0, kWingSectionPoints + 2);
  for (int k = 0; k <= st.WingStationLast; ++k) {
    int m = 0;
    // Copying runs inside Guarded so that a bad slot or point count raised below comes back as a
    // failed Outcome rather than escaping the loop.
    Outcome copied = Guarded("ResampleWingSections", [&] {
      if (pointCount < 1 || pointCount > kWingSectionPoints) Raise(err::kSubscript);
      const int s = static_cast<int>(st.WingStations(k, wcol::Airfoil));
      m = stored.MyAirfoilCounts(s);
      for (int i = 1; i <= m; ++i) {
        x(i) = stored.MyAirfoilX(s, i);
        y(i) = stored.MyAirfoilY(s, i);
      }
    });
    if (!copied.ok()) return copied;
    const ResampleStatus r = ResampleRSpline(m, x, y, pointCount, pointDistribution, xo, yo);
    if (!r.ok()) return r.outcome;
    // Rows already done keep their new points if a later station fails, because each row is
    // written as soon as it is resampled.
    st.WingSectionX(k, 0) = static_cast<float>(pointCount);
    for (int i = 1; i <= pointCount; ++i) {
      st.WingSectionX(k, i) = xo(i);
      st.WingSectionY(k, i) = yo(i);
      st.WingSectionZ(k, i) = 1.0f;
    }
  }
  return Outcome::Ok();
}

Outcome PlaceWingSections(WingState& st, double teThicknessInches, double dihedralDegrees,
                          std::string& sweepAngle) {
  return Guarded("PlaceWingSections", [&] {
    const int last = st.WingStationLast;
    const int n = SectionCount(st);
    auto& X = st.WingSectionX;
    auto& Y = st.WingSectionY;
    auto& Z = st.WingSectionZ;
    auto col = [&](int k, int c) { return static_cast<double>(st.WingStations(k, c)); };

    // The trailing edge in chord units, growing linearly from the leading edge, so an upper
    // edge at or above the lower one ends up exactly t/c above it.
    const double te = teThicknessInches;
    if (te >= 0) {
      // m is the leading-edge index: for n = 61 it is 31. Points before it form the upper surface
      // and points after it the lower one; the leading-edge point itself never moves.
      const int m = static_cast<int>(num::IntPart((n + 1) / 2.0));
      const double t = te / 12;
      for (int k = 0; k <= last; ++k) {
        const double gap = std::fabs(static_cast<double>(Y(k, 1)) - Y(k, n));
        // h is half the change needed in the trailing-edge gap. For a chord of 4 ft, te 0.6 in
        // gives t/c 0.0125; with a current gap of 0.002, h is 0.00525, and the gap at x = 1
        // becomes 0.0125.
        const double h = (Div(t, col(k, wcol::Chord)) - gap) / 2;
        for (int i = 1; i <= n; ++i) {
          if (i < m) Y(k, i) = ToSingle(Y(k, i) + h * X(k, i));
          else if (i > m) Y(k, i) = ToSingle(Y(k, i) - h * X(k, i));
        }
      }
    }

    for (int k = 0; k <= last; ++k) {
      const double c = col(k, wcol::Chord);
      const float z = st.WingStations(k, wcol::Buttline);
      for (int i = 1; i <= n; ++i) {
        // The quarter chord lands on the origin and x now grows forward. The leading edge (x 0)
        // goes to 0.25 c and the trailing edge to -0.75 c.
        X(k, i) = ToSingle(c * (0.25 - X(k, i)));
        Y(k, i) = ToSingle(c * Y(k, i));
        Z(k, i) = z;
      }
    }

    // About each section's own quarter chord, still at the origin.
    for (int k = 0; k <= last; ++k) {
      const double incidence = col(k, wcol::Incidence);
      // A zero incidence is skipped, so untwisted sections keep their exact coordinates and take
      // no polar round trip.
      if (incidence == 0) continue;
      const double a = kPi * incidence / 180;
      for (int i = 1; i <= n; ++i) {
        const double x = X(k, i), y = Y(k, i);
        const double r = std::sqrt(x * x + y * y);
        const double theta = ArcTan2(Y(k, i), X(k, i));
        X(k, i) = ToSingle(r * std::cos(a + theta));
        Y(k, i) = ToSingle(r * std::sin(a + theta));
      }
    }

    // The sections are lifted and stay upright.
    const double dihedral = dihedralDegrees;
    if (dihedral != 0) {
      for (int k = 0; k <= last; ++k) {
        // dz grows with buttline, so the root at buttline 0 stays in place.
        const double dz = col(k, wcol::Buttline) * std::sin(kPi * dihedral / 180);
        for (int i = 1; i <= n; ++i) Y(k, i) = ToSingle(Y(k, i) + dz);
      }
    }

    for (int k = 0; k <= last; ++k) {
      const double o = col(k, wcol::Offset);
      for (int i = 1; i <= n; ++i) X(k, i) = ToSingle(X(k, i) + o);
    }

    // The sweep is measured from the origin to the last row's quarter chord. A zero tip buttline
    // goes through Div and fails the call.
    sweepAngle = num::Format(180 / 3.14159 * std::atan(Div(col(last, wcol::Offset), col(last, wcol::Buttline))),
                             "#0.00");
  });
}

}  // namespace qw::wing
