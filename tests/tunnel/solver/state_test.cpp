/*
 * Checks that a fresh TunnelState gives its panel and polar arrays fixed index bounds, fills them
 * with zero, and throws QwError on an index past those bounds.
 */
#include <gtest/gtest.h>

#include "tunnel/solver/tunnel_state.h"

namespace qw {

TEST(TunnelState, ArraysHaveTheirBoundsAndStartAtZero) {
  TunnelState t;
  EXPECT_EQ(t.panel.BodyX.lo(), 0);
  EXPECT_EQ(t.panel.BodyX.hi(), 1005);
  EXPECT_EQ(t.panel.PanelCp.hi(), 1005);
  EXPECT_EQ(t.panel.BodyX(0), 0.0f);
  EXPECT_EQ(t.panel.StagnationPanel, 0);
  EXPECT_THROW(t.panel.BodyX(1006), QwError);
  EXPECT_EQ(t.polars.PolarCL.hi1(), 8);
  EXPECT_EQ(t.polars.PolarCL.hi2(), 200);
  EXPECT_THROW(t.polars.PolarCL(1, 201), QwError);
}

}  // namespace qw
