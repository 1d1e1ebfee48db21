/*
 * Draws the built wing sections as a wire frame, with both halves turned by the pitch and yaw
 * sliders. Rotate3D turns each point. WingResetView gives a default view rectangle sized to the
 * span, and DrawWing fills the canvas inside the rectangle it is given. The mirrored half uses z
 * negated and is drawn in kMirrorColor.
 */
#include "wing/view3d.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/numtext.h"

namespace qw::wing {

void Rotate3D(double x, double y, double z, double& xr, double& yr, double& zr, double pitch, double yaw) {
  // The pitch angle turns points in the x-y plane. The yaw angle then turns the result in the y-z
  // plane.
  const double p = pitch * 3.14159 / 180, w = yaw * 3.14159 / 180;
  const double sp = std::sin(p), cp = std::cos(p), sw = std::sin(w), cw = std::cos(w);
  xr = x * cp + y * sp;
  yr = -x * sp * cw + y * cp * cw + z * sw;
  zr = x * sp * sw - y * cp * sw + z * cw;
}

ViewRect WingResetView(float lastButtline) {
  double b = 1.05 * lastButtline;
  // A zero or non-finite tip buttline falls back to b = 1.05, so the canvas never gets an empty or
  // NaN scale.
  if (b == 0 || !std::isfinite(b)) b = 1.05;
  // The height is the width divided by 1.618. For a tip at 10 ft, b is 10.5, giving a view of
  // -10.5..10.5 across and 6.49..-6.49 up.
  return ViewRect{static_cast<float>(-b), static_cast<float>(b / 1.618), static_cast<float>(b),
                  static_cast<float>(-b / 1.618)};
}

void DrawWing(draw::Canvas& c, const WingState& st, int lastRow, const ViewRect& view, int pitchSlider,
              int yawSlider, draw::Rgb pen) {
  c.Cls();
  c.Scale(view.left, view.top, view.right, view.bottom);
  const int n = CountWithin(st.WingSectionX(0, 0), kWingSectionPoints);
  const int last = std::min(lastRow, kWingStationCount - 1);
  if (n < 1 || last < 0) return;
  const double pitch = -pitchSlider, yaw = yawSlider;

  // The turned points of both halves: across (zr) and up (xr), per section.
  struct Pt {
    double across, up;
  };
  // Slot 0 of each section is left unused, so index j matches the 1-based point numbering.
  std::vector<Pt> right((last + 1) * (n + 1)), left((last + 1) * (n + 1));
  auto at = [n](std::vector<Pt>& v, int s, int j) -> Pt& { return v[s * (n + 1) + j]; };
  for (int s = 0; s <= last; ++s)
    for (int j = 1; j <= n; ++j) {
      const double x = st.WingSectionX(s, j), y = st.WingSectionY(s, j), z = st.WingSectionZ(s, j);
      double xr, yr, zr;
      Rotate3D(x, y, -z, xr, yr, zr, pitch, yaw);
      at(left, s, j) = {zr, xr};
      Rotate3D(x, y, z, xr, yr, zr, pitch, yaw);
      at(right, s, j) = {zr, xr};
    }
  auto segment = [&](const Pt& a, const Pt& b, draw::Rgb colour) { c.Line(a.across, a.up, b.across, b.up, colour); };

  for (int s = 0; s <= last; ++s)
    for (int j = 2; j <= n; ++j) {
      segment(at(left, s, j - 1), at(left, s, j), kMirrorColor);
      segment(at(right, s, j - 1), at(right, s, j), pen);
    }
  // k is the leading-edge index. Spanwise lines join the leading edges at k and the trailing edges
  // at point 1 of neighbouring stations.
  const int k = static_cast<int>(num::RoundHalfEven((n + 1) / 2.0));
  for (int s = 0; s < last; ++s) {
    segment(at(right, s, k), at(right, s + 1, k), pen);
    segment(at(right, s, 1), at(right, s + 1, 1), pen);
    segment(at(left, s, k), at(left, s + 1, k), pen);
    segment(at(left, s, 1), at(left, s + 1, 1), pen);
  }
}

}  // namespace qw::wing
