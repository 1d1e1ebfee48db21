/*
 * Checks that ConnectQueryMenus makes the area and nose-radius menu items on an fMainForm show
 * their messages through the scripted dialogs of a PlotTestContext. The first pass uses type code
 * "0", so both items refuse. The second pass uses "N4" and a small diamond section, and checks the
 * reported numbers and the dialog layout.
 */
#include "geometry/qt/query_menus.h"

#include <QAction>
#include <gtest/gtest.h>

#include "app/qt/fMainForm.h"
#include "common/numtext.h"
#include "plot_test_context.h"

using namespace qw;

TEST(QueryMenus, AnswerFromTheMenuWithTheMessageLayout) {
  test::PlotTestContext ctx;
  // Fixes the separator so the expected texts below can use '.'.
  num::SetDecimalSeparator('.');
  fMainForm form;
  ConnectQueryMenus(form);
  auto& ap = ctx.ws.settings.AirfoilParams;
  auto& af = ctx.ws.airfoil;

  // Type code "0" makes both queries refuse, and each refusal resets the camber-tool flag to 0.
  ap(ap::TypeCode) = SettingValue("0");
  ap(ap::CamberToolOpen) = SettingValue(1);
  form.Menu("mnuArea")->trigger();
  form.Menu("mnuNoseRadius")->trigger();
  // asked keeps the messages in trigger order, so asked[0] comes from mnuArea.
  ASSERT_EQ(ctx.dialogs.MessageCount(), 2);
  EXPECT_EQ(ctx.dialogs.asked[0].text, "You have to create an airfoil before you can calculate such information.");
  EXPECT_EQ(ctx.dialogs.asked[0].icon, platform::Icon::Critical);
  EXPECT_EQ(ctx.dialogs.asked[0].title, "Message From Quillworth");
  EXPECT_EQ(ctx.dialogs.asked[1].text, "You have to create an airfoil before you can estimate the nose radius.");
  EXPECT_EQ(ap(ap::CamberToolOpen).Num(), 0);

  // Cleared so that the second pass indexes its own messages from 0.
  ctx.dialogs.asked.clear();
  ap(ap::TypeCode) = SettingValue("N4");
  ap(ap::NoseRadiusPercent) = SettingValue(2.5);
  const float x[] = {0.0f, 0.5f, 1.0f};
  // Element 0 of each coordinate array holds the point count, and the points themselves sit at
  // 1..3.
  af.UpperX(0) = af.LowerX(0) = 3;
  for (int i = 1; i <= 3; ++i) {
    af.UpperX(i) = af.LowerX(i) = x[i - 1];
    af.UpperY(i) = i == 2 ? 0.1f : 0.0f;
    af.LowerY(i) = i == 2 ? -0.1f : 0.0f;
  }
  // Triggered in the opposite order to the first pass, so asked[0] is now the nose radius.
  form.Menu("mnuNoseRadius")->trigger();
  form.Menu("mnuArea")->trigger();
  ASSERT_EQ(ctx.dialogs.MessageCount(), 2);
  EXPECT_EQ(ctx.dialogs.asked[0].text, "Estimated nose radius = 2.50% X/C");
  EXPECT_EQ(ctx.dialogs.asked[0].icon, platform::Icon::None);
  EXPECT_EQ(ctx.dialogs.asked[0].buttons, platform::Buttons::OK);
  // For the diamond with apex 0.1 at x = 0.5, the area is 1 * 0.1 = 0.100, and each surface is 2 *
  // sqrt(0.25 + 0.01) = 1.0198, which gives 101.98% and a total of 203.96%.
  EXPECT_EQ(ctx.dialogs.asked[1].text,
            "Based on a chordlength of 1.0 (unity):\r\r"
            "Estimated two-dimensional area = 0.100\r"
            "Estimated Xcg = 50.00% X/C\r"
            "Estimated Ycg = 0.00% X/C\r"
            "Estimated Upper_Surface_Length = 101.98% X/C\r"
            "Estimated Lower_Surface_Length = 101.98% X/C\r"
            "Estimated Total_Surface_Length = 203.96% X/C\r");
  EXPECT_EQ(ctx.dialogs.asked[1].title, "Message From Quillworth");
  EXPECT_EQ(ctx.dialogs.asked[1].icon, platform::Icon::None);
}
