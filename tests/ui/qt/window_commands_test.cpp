#include "ui/window_commands.h"

#include <gtest/gtest.h>

#include "settings/construction_params.h"

namespace qw::ui {
namespace {

WindowCommand Regeneration(int& count) {
  WindowCommand c;
  c.regenerate = [&count] { ++count; };
  return c;
}

TEST(AirfoilRegenerations, RegisteredWindowsByTypeCode) {
  WindowCommands d = AirfoilRegenerations();
  int n4 = 0, jou = 0, other = 0;
  EXPECT_TRUE(d.Register("N4", Regeneration(n4)));
  EXPECT_TRUE(d.Register("JOU", Regeneration(jou)));
  EXPECT_FALSE(d.Register("0", Regeneration(other)));
  EXPECT_FALSE(d.Register("n4", Regeneration(other)));  // codes compare exactly
  EXPECT_TRUE(d.Regenerate("N4"));
  EXPECT_FALSE(d.Regenerate("0"));
  EXPECT_FALSE(d.Regenerate("N5"));  // not registered
  EXPECT_TRUE(d.Regenerate("JOU"));
  EXPECT_EQ(n4, 1);
  EXPECT_EQ(jou, 1);
  EXPECT_EQ(other, 0);
  d.Unregister("N4");
  EXPECT_FALSE(d.Regenerate("N4"));
}

TEST(WindowCommands, FamilyAndToolKeysAndEntries) {
  WindowCommands families = FamilyWindowCommands();
  WindowCommand empty;
  EXPECT_FALSE(families.Register("N4", empty));  // opens nothing
  int opened = 0;
  WindowCommand open;
  open.open = [&opened] { ++opened; };
  EXPECT_FALSE(families.Register("XYZ", open));  // no such type code
  EXPECT_TRUE(families.Register("IMP", open));
  EXPECT_EQ(families.WindowName("IMP"), "frmIMPORT");
  EXPECT_EQ(families.WindowName("0"), "");
  EXPECT_TRUE(families.Open("IMP"));
  EXPECT_FALSE(families.Open("N4"));
  EXPECT_FALSE(families.SetFilePattern("IMP", "*.DXF"));  // no pattern hook
  EXPECT_EQ(opened, 1);

  WindowCommands tools = ToolWindowCommands();
  EXPECT_FALSE(tools.Register("", open));
  WindowCommand busy = open;
  busy.close = [] { return false; };
  EXPECT_TRUE(tools.Register("frmWindTunnel", busy));
  EXPECT_EQ(tools.WindowName("frmWindTunnel"), "frmWindTunnel");
  EXPECT_FALSE(tools.Close("frmWindTunnel"));  // refused: busy
  EXPECT_TRUE(tools.Close("frmCamber"));       // nothing loaded, nothing to refuse
}

}  // namespace
}  // namespace qw::ui
