// The Joukowsky section in the wind tunnel's panel method against the exact lift of the
// conformal map: the Kutta circulation round the circle that maps onto the section.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "airfoils/builders/joukowsky.h"
#include "app/workspace.h"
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

// The section has a cusp: its two surfaces meet at zero angle. Where a distribution packs the
// points at the trailing edge (dense endpoints, dense trailing edge), the last panels of the two
// surfaces lie a few millionths of the chord apart, the panel method's collocation across them
// is ill-conditioned and the lift scatters (20 % short for the defaults at 201 points, dense
// endpoints). Resampled with the leading-edge-dense distribution the trailing-edge panels keep
// a normal length and the lift converges to the map's from below: within 1.5 % at 201 points,
// within 0.8 % at 401.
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
      in.ThicknessText = t;
      in.CamberText = c;
      in.Spline = true;
      JoukowskyInputs kept;
      const JoukowskyGeneration g =
          GenerateJoukowskyAirfoil(in, k.nop, kept, ws.airfoil, ws.AirfoilParams(), ws.view);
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
