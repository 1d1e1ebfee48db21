#include "tunnel/solver/vector_elementary.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tunnel/solver/panel_method.h"

namespace qw {
namespace {

// Against the C library over many decades and every quadrant: a few units in the last place.
TEST(VectorElementary, LogAndArcTangentAgreeWithTheLibrary) {
  double worstLog = 0.0, worstAtan = 0.0;
  for (int k = -400; k <= 400; ++k) {
    const double x = std::pow(10.0, k / 20.0) * (1.0 + 0.37 * std::sin(k));
    const vec::D4 v = vec::Log(vec::D4{x, x * 0.5, x * 1.999, 1.0 + 1e-9 * k});
    const double want[4] = {std::log(x), std::log(x * 0.5), std::log(x * 1.999), std::log(1.0 + 1e-9 * k)};
    for (int l = 0; l < 4; ++l)
      worstLog = std::max(worstLog, std::fabs(v[l] - want[l]) / std::max(1.0, std::fabs(want[l])));
    for (double sy : {1.0, -1.0})
      for (double sx : {1.0, -1.0}) {
        const double y = sy * x, xx = sx * std::pow(10.0, std::sin(0.7 * k) * 6.0);
        const vec::D4 g = vec::ArcTan2(vec::Splat(y), vec::Splat(xx));
        worstAtan = std::max(worstAtan, std::fabs(g[0] - panel_internal::ArcTan2d(y, xx)));
      }
  }
  EXPECT_LT(worstLog, 1e-15);
  EXPECT_LT(worstAtan, 2e-15);
  // The axes and the signed zeros of the kernel's range.
  const vec::D4 axes = vec::ArcTan2(vec::D4{1.0, -1.0, 0.0, -0.0}, vec::D4{0.0, 0.0, 0.0, -1.0});
  EXPECT_DOUBLE_EQ(axes[0], M_PI / 2);
  EXPECT_DOUBLE_EQ(axes[1], 1.5 * M_PI);
  EXPECT_EQ(axes[2], 0.0);
  EXPECT_DOUBLE_EQ(axes[3], M_PI);
  // Odd to the bit.
  for (double t : {1e-8, 0.3, 0.66, 0.7, 2.4, 2.5, 1e8}) {
    const vec::D4 a = vec::Atan(vec::D4{t, -t, t, -t});
    EXPECT_EQ(a[0], -a[1]) << t;
    EXPECT_NEAR(a[0], std::atan(t), 4e-16 * std::max(1.0, std::atan(t))) << t;
  }
}

}  // namespace
}  // namespace qw
