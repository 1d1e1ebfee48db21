// The Joukowsky section in the wind tunnel's panel method against the exact lift of the
// conformal map: the Kutta circulation round the circle that maps onto the section.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "airfoils/builders/joukowsky.h"
#include "app/workspace.h"
#include "common/numtext.h"
#include "common/progress.h"
#include "tunnel/solver/body.h"
#include "tunnel/solver/coefficients.h"
#include "tunnel/solver/panel_method.h"

using namespace qw;
using namespace qw::builders;

namespace {

const double kPi = 4.0 * std::atan(1.0);

// The circle of centre (-T, C) through b lies partly inside |zeta| = b; its image under
// zeta -> b^2/zeta is the circle through b that encloses -b, whose exterior the map takes onto
// the exterior of the same section. Lift per unit span and chord c: 8 pi R sin(alpha + beta) / c
// with b - centre = R exp(-i beta).
double ExactLift(double T, double C, double alphaDeg, double chord) {
  const double b = std::sqrt(1.0 - C * C) - T;
  const std::complex<double> c(-T, C);
  const double k = std::norm(c) - 1.0;
  const std::complex<double> mu = b * b * std::conj(c) / k;
  const double R = b * b / std::fabs(k);
  EXPECT_NEAR(std::abs(b - mu), R, 1e-12);  // still through b
  const double beta = std::atan2(mu.imag(), b - mu.real());
  return 8.0 * kPi * R * std::sin(alphaDeg * kPi / 180.0 + beta) / chord;
}

// The lift of the section as the tunnel's panel method gives it, at an angle in degrees.
double PanelLift(Workspace& ws, double alpha) {
  PanelState& p = ws.tunnel.panel;
  EXPECT_TRUE(PrepareBodyCoordinates(p, ws.airfoil, ws.stored, kChooserCurrentAirfoil).ok());
  PanelOptions o;
  o.AngleOfAttack = alpha;
  NullProgress progress;
  EXPECT_TRUE(CalcPanelMethod(p, o, progress).report.ok());
  CoefficientOptions co;
  co.AngleOfAttack = alpha;
  EXPECT_TRUE(CalcCoefficientsWing(p, co).ok());
  return p.SectionCL;
}

}  // namespace

// The section has a cusp: its two surfaces meet at zero angle. Resampled with the
// leading-edge-dense distribution the trailing-edge panels keep a normal length and the lift
// converges to the map's from below: within 1.5 % at 201 points, within 0.8 % at 401.
TEST(JoukowskyTunnel, PanelLiftConvergesToTheCirculationOfTheMap) {
  struct Case {
    const char* nop;
    double tolerance;
  };
  for (auto [t, c] : {std::pair{"-0.120", "0.14"}, std::pair{"-0.08", "0.05"}}) {
    for (const Case k : {Case{"201", 0.015}, Case{"401", 0.008}}) {
      Workspace ws;
      ws.AirfoilParams()[ap::PointDistribution] = 1;  // "Dense Leading Edge"
      JoukowskyInputs in;
      in.Thickness = BoxNumberOf(t);
      in.Camber = BoxNumberOf(c);
      in.Spline = true;
      JoukowskyInputs kept;
      const JoukowskyGeneration g = GenerateJoukowskyAirfoil(
          in, BoxNumberOf(k.nop), PointDistributionFrom(ws.AirfoilParams()).code, kept, ws.airfoil,
          ws.AirfoilParams(), ws.view);
      ASSERT_TRUE(g.outcome.ok()) << g.outcome.message;
      for (double alpha : {0.0, 4.0, 8.0}) {
        const double exact = ExactLift(g.section.T, g.section.C, alpha, g.section.chord);
        const double ratio = PanelLift(ws, alpha) / exact;
        EXPECT_LT(ratio, 1.0) << t << " " << c << " " << k.nop << " alpha " << alpha;
        EXPECT_GT(ratio, 1.0 - k.tolerance) << t << " " << c << " " << k.nop << " alpha " << alpha;
      }
    }
  }
}

// The tunnel's inviscid lift of the section as the window makes it, raw points and spline,
// against the exact lift of the same map at 0 and 5 degrees. Both surfaces end at the cusp, so
// the lift no longer swings with the point count: it approaches the map's from below, closer
// at every count. (With the cusp between two samples it ran from -19 % to +47 % for the
// defaults.) The error falls about as one over the count: a cusp leaves the panel method its
// trailing-edge panels as the only length over which the flow leaves the section.
TEST(JoukowskyTunnel, InviscidLiftApproachesTheMapsAtEveryCount) {
  struct Count {
    const char* nop;
    double tolerance;  // largest shortfall, fraction of the exact lift
  };
  const Count counts[] = {{"71", 0.05}, {"101", 0.035}, {"161", 0.025}, {"201", 0.02}};
  struct Mode {
    bool spline;
    int distribution;
  };
  for (auto [t, c] : {std::pair{"-0.120", "0.14"}, std::pair{"-0.08", "0.05"},
                      std::pair{"-0.2", "0.3"}, std::pair{"-0.1", "0"}}) {
    for (const Mode m : {Mode{false, 0}, Mode{true, 1}}) {
      for (double alpha : {0.0, 5.0}) {
        if (num::ToNumber(c) == 0.0 && alpha == 0.0) continue;  // no lift to compare
        double previous = 1.0;
        for (const Count& k : counts) {
          Workspace ws;
          ws.AirfoilParams()[ap::PointDistribution] = m.distribution;
          JoukowskyInputs in;
          in.Thickness = BoxNumberOf(t);
          in.Camber = BoxNumberOf(c);
          in.Spline = m.spline;
          JoukowskyInputs kept;
          const JoukowskyGeneration g = GenerateJoukowskyAirfoil(
              in, BoxNumberOf(k.nop), PointDistributionFrom(ws.AirfoilParams()).code, kept, ws.airfoil,
              ws.AirfoilParams(), ws.view);
          ASSERT_TRUE(g.outcome.ok()) << g.outcome.message;
          const double exact = ExactLift(g.section.T, g.section.C, alpha, g.section.chord);
          const double shortfall = 1.0 - PanelLift(ws, alpha) / exact;
          const std::string where = std::string("T=") + t + " C=" + c +
                                    (m.spline ? " spline " : " raw ") + k.nop + " alpha " +
                                    std::to_string(alpha);
          EXPECT_GT(shortfall, 0.0) << where;
          EXPECT_LT(shortfall, k.tolerance) << where;
          EXPECT_LT(shortfall, previous) << where;
          previous = shortfall;
        }
      }
    }
  }
}
