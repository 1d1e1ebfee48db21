// Every item of the main window's menus, chosen as a click chooses it in a program that has just
// started (the agreement accepted), and again with an airfoil made: no item may crash or leave
// the program unable to go on, whatever state the command finds.
#include <QMenuBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/qt/fMainForm.h"
#include "support/menu_items.h"
#include "support/test_app.h"

namespace qw {
namespace {

enum class Start { Fresh, WithAirfoil };

std::vector<std::string> Items(Start start) {
  ui::TestApp t("menuwalk");
  fMainForm* main = t.MakeMainForm();
  main->EnableMenus(true);
  if (start == Start::WithAirfoil) main->FamilyCommand("N4");
  t.Flush();
  std::vector<std::string> items;
  test::ReachableMenuItems(main->menuBar()->actions(), items);
  return items;
}

// Chooses one item in a program of its own; then a second item (the airfoil families' first)
// must still work, as the user's next click would.
void ChooseInANewProgram(Start start, const std::string& item) {
  SCOPED_TRACE(item);
  ui::TestApp t("menuwalk");
  fMainForm* main = t.MakeMainForm();
  main->EnableMenus(true);
  main->show();
  if (start == Start::WithAirfoil) main->FamilyCommand("N4");
  t.Flush();
  ui::TestApp::Trigger(item.c_str());
  if (t.endCalls > 0) return;  // the program was told to end (File, Exit)
  ui::TestApp::Trigger("mnuNACA4");
  EXPECT_FALSE(main->windows().Loaded().empty());
}

TEST(MenuWalk, EveryItemFromAFreshStart) {
  const std::vector<std::string> items = Items(Start::Fresh);
  EXPECT_GE(items.size(), 40u);
  for (const std::string& item : items) ChooseInANewProgram(Start::Fresh, item);
}

TEST(MenuWalk, EveryItemWithAnAirfoilMade) {
  const std::vector<std::string> items = Items(Start::WithAirfoil);
  EXPECT_GE(items.size(), 40u);
  for (const std::string& item : items) ChooseInANewProgram(Start::WithAirfoil, item);
}

// All of them in turn in one program, as a user trying every command would: each finds the
// windows and the airfoil the ones before it left.
TEST(MenuWalk, EveryItemInTurnInOneProgram) {
  const std::vector<std::string> items = Items(Start::WithAirfoil);
  ui::TestApp t("menuwalk");
  fMainForm* main = t.MakeMainForm();
  main->EnableMenus(true);
  main->show();
  main->FamilyCommand("N4");
  t.Flush();
  for (int pass = 0; pass < 2; ++pass)
    for (const std::string& item : items) {
      if (item == "mnuFileExit") continue;  // last: nothing follows the end of the program
      SCOPED_TRACE(item);
      ui::TestApp::Trigger(item.c_str());
    }
  EXPECT_EQ(t.endCalls, 0);
  ui::TestApp::Trigger("mnuNACA4");
  EXPECT_FALSE(main->windows().Loaded().empty());
  ui::TestApp::Trigger("mnuFileExit");
  EXPECT_EQ(t.endCalls, 1);
}

}  // namespace
}  // namespace qw
