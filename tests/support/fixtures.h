#pragma once
// Test and benchmark bodies: closed-form NACA 4-digit sections, circles, ellipses and
// Joukowsky sections as contours in the order the tunnel takes them (upper trailing edge,
// around the leading edge, lower trailing edge), unit chord.
#include <cmath>
#include <complex>
#include <vector>

#include "geometry/current_airfoil.h"
#include "settings/settings.h"
#include "tunnel/solver/panel_state.h"

namespace qw::fixtures {

struct Contour {
  std::vector<double> x, y;  // 0-based, contour order
  int size() const { return static_cast<int>(x.size()); }
};

inline const double kPi = 4.0 * std::atan(1.0);

// NACA 4-digit m p tt (e.g. 2, 4, 12 for 2412) with n points (odd), cosine spacing, the
// classic thickness form with its open trailing edge (-0.1015).
inline Contour Naca4(double m, double p, double t, int n) {
  m /= 100.0;
  p /= 10.0;
  t /= 100.0;
  const int half = (n - 1) / 2;  // stations beyond the leading edge per surface
  std::vector<double> xu, yu, xl, yl;
  for (int k = 0; k <= half; ++k) {
    const double x = 0.5 * (1.0 - std::cos(kPi * k / half));
    const double yt = 5.0 * t *
                      (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x +
                       0.2843 * x * x * x - 0.1015 * x * x * x * x);
    double yc = 0.0, dyc = 0.0;
    if (m > 0.0) {
      if (x < p) {
        yc = m / (p * p) * (2.0 * p * x - x * x);
        dyc = 2.0 * m / (p * p) * (p - x);
      } else {
        yc = m / ((1 - p) * (1 - p)) * ((1.0 - 2.0 * p) + 2.0 * p * x - x * x);
        dyc = 2.0 * m / ((1 - p) * (1 - p)) * (p - x);
      }
    }
    const double th = std::atan(dyc);
    xu.push_back(x - yt * std::sin(th));
    yu.push_back(yc + yt * std::cos(th));
    xl.push_back(x + yt * std::sin(th));
    yl.push_back(yc - yt * std::cos(th));
  }
  Contour c;
  for (int k = half; k >= 0; --k) {
    c.x.push_back(xu[k]);
    c.y.push_back(yu[k]);
  }
  for (int k = 1; k <= half; ++k) {
    c.x.push_back(xl[k]);
    c.y.push_back(yl[k]);
  }
  return c;
}

// Ellipse of thickness ratio t (t = 1: a circle of diameter 1), centre (0.5, 0), n points
// with the first and last at the trailing edge (x = 1), uniform in the eccentric angle.
inline Contour Ellipse(double t, int n) {
  Contour c;
  for (int k = 0; k < n; ++k) {
    const double phi = 2.0 * kPi * k / (n - 1);
    c.x.push_back(0.5 + 0.5 * std::cos(phi));
    c.y.push_back(0.5 * t * std::sin(phi));
  }
  c.y.back() = 0.0;
  c.x.back() = 1.0;
  return c;
}

// Joukowsky section: circle through zeta = b with centre (-mx, my), mapped by
// z = zeta + b^2/zeta, scaled to unit chord along x. Exact lift coefficient at angle alpha
// (radians, to the x axis): 8 pi R sin(alpha + beta) / chord.
struct Joukowsky {
  Contour contour;
  double R = 0.0, beta = 0.0, chord = 0.0;
  double ExactCL(double alpha) const { return 8.0 * kPi * R * std::sin(alpha + beta) / chord; }
};

inline Joukowsky JoukowskySection(double mx, double my, int n) {
  const double b = 1.0;
  Joukowsky j;
  const std::complex<double> mu(-mx, my);
  j.R = std::abs(std::complex<double>(b, 0.0) - mu);
  j.beta = std::atan2(my, b + mx);
  std::vector<std::complex<double>> z;
  for (int k = 0; k < n; ++k) {
    const double phi = -j.beta + 2.0 * kPi * k / (n - 1);
    const std::complex<double> zeta = mu + j.R * std::polar(1.0, phi);
    z.push_back(zeta + b * b / zeta);
  }
  z.front() = z.back() = std::complex<double>(2.0 * b, 0.0);
  double xmin = 1e9;
  for (auto& v : z) xmin = std::min(xmin, v.real());
  j.chord = 2.0 * b - xmin;
  for (auto& v : z) {
    j.contour.x.push_back((v.real() - xmin) / j.chord);
    j.contour.y.push_back(v.imag() / j.chord);
  }
  return j;
}

// The contour as the current airfoil (active and generated pairs, count in element 0).
inline void Load(CurrentAirfoil& a, const Contour& c) {
  const int n = c.size();
  a.ActiveAirfoilX(0) = a.GeneratedX(0) = static_cast<float>(n);
  for (int k = 1; k <= n; ++k) {
    a.ActiveAirfoilX(k) = a.GeneratedX(k) = static_cast<float>(c.x[k - 1]);
    a.ActiveAirfoilY(k) = a.GeneratedY(k) = static_cast<float>(c.y[k - 1]);
  }
}

// The contour straight into the tunnel body (reversed, both pairs), as the preparation does.
inline void LoadBody(PanelState& p, const Contour& c) {
  const int n = c.size();
  p.BodyX(0) = static_cast<float>(n);
  for (int i = 1; i <= n; ++i) {
    const int k = n - i;
    p.BodyX(i) = p.BodyXRaw(i) = static_cast<float>(c.x[k]);
    p.BodyY(i) = p.BodyYRaw(i) = static_cast<float>(c.y[k]);
  }
}

// The tunnel's default settings at an angle, with the current airfoil's thickness and nose
// radius of a 12 % section.
inline void TunnelDefaults(SettingsStore& s, double alpha) {
  SettingsArray& t = s.TunnelParams;
  t(tp::AngleOfAttack) = alpha;
  t(tp::CompressibilityOn) = 0;
  t(tp::MachNumber) = 0.3;
  t(tp::ReynoldsNumber) = 3000000;
  t(tp::ForcedTransition) = 0;
  t(tp::TransitionUpperPercent) = 5;
  t(tp::TransitionLowerPercent) = 5;
  t(tp::BLLinearizationPercent) = 100;
  t(tp::MomentReference) = 0.265;
  t(tp::QuietBLProgress) = 1;
  t(tp::CLMaxOption) = 1;
  t(tp::ForcedCLMax) = 1.5;
  t(tp::ForcedStallAngle) = 15;
  t(tp::TurbulenceParameter) = -0.06;
  t(tp::BatchRun) = 0;
  s.AirfoilParams(ap::TypeCode) = "N4";
  s.AirfoilParams(ap::ThicknessPercent) = 12;
  s.AirfoilParams(ap::NoseRadiusPercent) = 1.58;
}

}  // namespace qw::fixtures
