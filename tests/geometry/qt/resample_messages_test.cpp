/*
 * Checks that ReportResample returns the resample's success as a bool and shows a message, titled
 * "Quillworth" with an OK button, only on failure.
 */
#include "geometry/qt/resample_messages.h"

#include <gtest/gtest.h>

#include "support/plot_context.h"

using namespace qw;

TEST(ReportResample, FailureShowsItsDescriptionUnderTheApplicationTitle) {
  test::PlotTestContext ctx;
  Array<float> x(0, 1010), y(0, 1010), xo(0, 1005), yo(0, 1005);
  // For j = 1..5 this gives x = 0.5, 0.25, 0, 0.25, 0.5 and y = 0.02 down to -0.02, a V-shaped
  // contour with its nose at j = 3.
  for (int j = 1; j <= 5; ++j) { x[j] = 0.25f * std::abs(j - 3); y[j] = 0.01f * (3 - j); }
  EXPECT_TRUE(ReportResample(ResampleRSpline(5, x, y, 3, 0, xo, yo)));
  EXPECT_EQ(ctx.dialogs.MessageCount(), 0);
  // A point count of 1 gives no station step, so the resample fails with "Division by zero".
  EXPECT_FALSE(ReportResample(ResampleAltSpline(5, x, y, 1, 0, false, xo, yo)));
  ASSERT_EQ(ctx.dialogs.MessageCount(), 1);
  EXPECT_EQ(ctx.dialogs.asked[0].text, "Division by zero");
  EXPECT_EQ(ctx.dialogs.asked[0].title, "Quillworth");
  EXPECT_EQ(ctx.dialogs.asked[0].icon, platform::Icon::None);
  EXPECT_EQ(ctx.dialogs.asked[0].buttons, platform::Buttons::OK);
}
