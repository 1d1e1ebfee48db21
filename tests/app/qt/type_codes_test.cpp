// The airfoils' type codes, which name the family windows and their regenerations: only the
// shell knows them.
#include <gtest/gtest.h>

#include "app/qt/program_windows.h"

namespace qw {
namespace {

TEST(TypeCodeWindows, TheTwelveCodesWithTheirWindows) {
  ASSERT_EQ(TypeCodeWindows().size(), 12u);
  EXPECT_STREQ(TypeCodeWindows()[0].window, "NACA4");
  EXPECT_STREQ(TypeCodeWindows()[11].code, "MYARF");
}

ui::WindowCommand Regeneration(int& count) {
  ui::WindowCommand c;
  c.regenerate = [&count] { ++count; };
  return c;
}

TEST(KeyByTypeCodes, RegenerationsByTypeCode) {
  ui::WindowCommands d;
  KeyByTypeCodes(d);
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

TEST(KeyByTypeCodes, FamilyWindowsByTypeCode) {
  ui::WindowCommands families;
  KeyByTypeCodes(families);
  ui::WindowCommand empty;
  EXPECT_FALSE(families.Register("N4", empty));  // opens nothing
  int opened = 0;
  ui::WindowCommand open;
  open.open = [&opened] { ++opened; };
  EXPECT_FALSE(families.Register("XYZ", open));  // no such type code
  EXPECT_TRUE(families.Register("IMP", open));
  EXPECT_EQ(families.WindowName("IMP"), "frmIMPORT");
  EXPECT_EQ(families.WindowName("0"), "");
  EXPECT_TRUE(families.Open("IMP"));
  EXPECT_FALSE(families.Open("N4"));
  EXPECT_FALSE(families.SetFilePattern("IMP", "*.DXF"));  // no pattern hook
  EXPECT_EQ(opened, 1);
}

// A registry keyed later keeps what it took under a type code and drops the rest.
TEST(KeyByTypeCodes, EntriesUnderOtherKeysGo) {
  ui::WindowCommands d;  // no rules yet: any key is taken
  int n4 = 0, other = 0;
  ASSERT_TRUE(d.Register("XYZ", Regeneration(other)));
  ASSERT_TRUE(d.Register("N4", Regeneration(n4)));
  KeyByTypeCodes(d);
  EXPECT_EQ(d.Keys(), std::vector<std::string>{"N4"});
  EXPECT_FALSE(d.Regenerate("XYZ"));
  EXPECT_TRUE(d.Regenerate("N4"));
  EXPECT_EQ(d.WindowName("N4"), "NACA4");
  EXPECT_EQ(n4, 1);
  EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace qw
