// The boundary layer behind the panel method on a real section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "support/fixtures.h"
#include "tunnel/solver/boundary_layer.h"
#include "tunnel/solver/panel_method.h"

namespace qw {

TEST(BLAirfoil, Naca0012AtZeroIncidence) {
  for (int n : {71, 201}) {
    TunnelState t;
    NullProgress p;
    fixtures::LoadBody(t.panel, fixtures::Naca4(0, 0, 12, n));
    PanelOptions po;
    ASSERT_TRUE(CalcPanelMethod(t.panel, po, p).report.ok());
    BoundaryLayerInputs in;
    in.ReynoldsNumber = 3e6;
    ASSERT_TRUE(CalcBoundaryLayer(t, in, p).ok()) << n;
    const BLState& b = t.bl;
    // A symmetric flow: the two surfaces mirror each other. The march starts at the
    // leading-edge node or at one of its two panels, whichever the last bits of the panel
    // speeds pick, so one surface may have one station more at the nose, and the laminar
    // thicknesses near the nose differ with the start. Counted from the trailing edge the
    // stations and the transition coincide, and the thicknesses from the turbulent start on.
    const int c1 = b.BLStationCount(1), c2 = b.BLStationCount(2);
    ASSERT_LE(std::abs(c1 - c2), 1) << n;
    EXPECT_NEAR(b.BLStationX(1, b.BLTransitionStartIndex(1)),
                b.BLStationX(2, b.BLTransitionStartIndex(2)), 1e-6) << n;
    EXPECT_NEAR(b.BLStationX(1, b.BLTurbulentStartIndex(1)),
                b.BLStationX(2, b.BLTurbulentStartIndex(2)), 1e-6) << n;
    for (int j = 0; j < std::min(c1, c2); ++j) {
      EXPECT_NEAR(b.BLStationX(1, c1 - j), b.BLStationX(2, c2 - j), 1e-6) << n << " " << j;
      if (c1 - j >= b.BLTurbulentStartIndex(1))
        EXPECT_NEAR(b.BLMomentumThickness(1, c1 - j), b.BLMomentumThickness(2, c2 - j),
                    1e-3 * b.BLMomentumThickness(1, c1 - j)) << n << " " << j;
    }
    EXPECT_NEAR(b.BLMomentumThickness(1, c1), b.BLMomentumThickness(2, c2),
                1e-4 * b.BLMomentumThickness(1, c1)) << n;
    // Transition on the forward half; thicknesses in chord fractions, growing downstream.
    const int tr = b.BLTurbulentStartIndex(1);
    EXPECT_GT(b.BLStationX(1, tr), 0.05);
    EXPECT_LT(b.BLStationX(1, tr), 0.5);
    EXPECT_LT(b.BLMomentumThickness(1, tr), b.BLMomentumThickness(1, b.BLStationCount(1) - 1));
    EXPECT_LT(b.BLDisplacementThickness(1, b.BLStationCount(1)), 0.01);
    // Measured profile drag of the smooth section at Re = 3 million is about 0.0058.
    EXPECT_NEAR(b.SkinFrictionDrag, 0.0058, 0.2 * 0.0058) << n;
  }
}

}  // namespace qw
