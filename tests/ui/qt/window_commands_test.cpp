/*
 * Registers window commands in the tool table. An empty key is refused, and a key whose close
 * handler returns false makes Close fail. Closing a key with nothing loaded succeeds.
 */
#include "ui/window_commands.h"

#include <gtest/gtest.h>

namespace qw::ui {
namespace {

TEST(WindowCommands, ToolKeysAndEntries) {
  int opened = 0;
  WindowCommand open;
  open.open = [&opened] { ++opened; };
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
