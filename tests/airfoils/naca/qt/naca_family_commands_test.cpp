// The NACA family commands of the main window's Airfoil and New Airfoil menus.
#include <QAction>
#include <QPushButton>
#include <gtest/gtest.h>

#include "airfoils/naca/qt/naca_windows.h"
#include "airfoils/store/qt/frmMyAirfoils.h"
#include "app/qt/family_commands.h"
#include "settings/qt/frmGeometryProperties.h"
#include "support/test_app.h"

using namespace qw;

namespace {

// Each test builds its own app context and main form, so window and slot state never carries
// between tests; Slot reads one airfoil-parameter slot as text for the comparisons.
struct NacaFamilyCommandsTest : ::testing::Test {
  ui::TestApp t{"naca_family"};
  fMainForm* main = t.MakeMainForm();
  std::string Slot(int s) { return t.ws.AirfoilParams()(s).Str(); }
};

}  // namespace

// Every family has two commands, one in the Airfoil menu and a "new" twin in New Airfoil, and each
// must set the same type code, default designation and name and leave only its own family window
// open.
TEST_F(NacaFamilyCommandsTest, EachFamilyOpensFromItsMenuAndItsTwin) {
  struct { const char* item; const char* twin; const char* code; const char* designation;
           const char* window; const char* name; } cases[] = {
      {"mnuNACA4", "mnuNACA4new", "N4", "2412", "NACA4", "NACA 2412"},
      {"mnuNACA4M", "mnuNACA4Mnew", "N4M", "241263", "NACA4M", "NACA 2412-63"},
      {"mnuNACA5", "mnuNACA5new", "N5", "23012", "NACA5", "NACA 23012"},
      {"mnuNACA5M", "mnuNACA5Mnew", "N5M", "2301263", "NACA5M", "NACA 23012-63"},
      {"mnuNACA16", "mnuNACA16new", "N16", "16212", "NACA16", "NACA 16-212"}};
  for (auto& c : cases) {
    for (const char* item : {c.item, c.twin}) {
      // Resetting the name before each trigger makes the name checks prove that this command wrote
      // it, not an earlier pass of the loop.
      t.ws.AirfoilParams()(ap::AirfoilName) = SettingValue("none");
      t.Trigger(item);
      EXPECT_EQ(Slot(ap::TypeCode), c.code) << item;
      EXPECT_EQ(Slot(ap::FamilyDesignation), c.designation);
      EXPECT_EQ(Slot(ap::AirfoilName), c.name);
      ui::MdiChild* w = main->windows().Find(QString::fromUtf8(c.window));
      ASSERT_NE(w, nullptr) << c.window;
      EXPECT_TRUE(w->IsShown());
      // Exactly one family window is open.
      int families = 0;
      // Adding up IsLoaded over all five family windows catches a switch that opens the new
      // family's window but leaves the previous one loaded.
      for (const char* other : {"NACA4", "NACA4M", "NACA5", "NACA5M", "NACA16"})
        families += main->windows().IsLoaded(QString::fromUtf8(other));
      EXPECT_EQ(families, 1) << item;
    }
  }
}

TEST_F(NacaFamilyCommandsTest, DesktopIsPreparedForTheNewFamily) {
  t.Trigger("mnuNACA4");
  auto* props = main->windows().Find<frmGeometryProperties>();
  auto* store = main->windows().Find<frmMyAirfoils>();
  ASSERT_NE(props, nullptr);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(props->IsShown());
  EXPECT_TRUE(store->IsShown());
  EXPECT_EQ(store->Left(), props->Left());
  // The stored-airfoils window is placed 4500 below the construction-parameters window, with a
  // tolerance of 15.
  EXPECT_NEAR(store->Top(), props->Top() + 4500, 15);
  for (QPushButton* b : store->cmdStore) EXPECT_TRUE(b->isEnabled());
  EXPECT_TRUE(main->Menu("mnuTools")->isEnabled());
  EXPECT_TRUE(main->Menu("mnuExport")->isEnabled());

  // A zoom does not carry over to the next family; choosing the same family starts afresh.
  t.ws.view.Set(4, ViewRect{0.1f, 0.1f, 0.3f, -0.1f});
  auto* w = main->windows().Find<NACA4>();
  w->btnCamberUP->click();
  EXPECT_EQ(Slot(ap::AirfoilName), "NACA 3412");
  t.Trigger("mnuNACA4");
  EXPECT_EQ(t.ws.view.Get(4), kStandardDefaultView);
  EXPECT_EQ(Slot(ap::AirfoilName), "NACA 2412");
  EXPECT_EQ(main->windows().Find<NACA4>()->txtCamberHEIGHT->text(), QString("2"));
}

TEST_F(NacaFamilyCommandsTest, AnOpenMeanlineToolIsReappliedAfterTheNewAirfoil) {
  int reapplied = 0;
  // The hook is called at most once per new airfoil, and by the time it runs the name already
  // reads NACA 23012, so the mean-line tool is reapplied only after generation.
  SetMeanlineReapply([&] {
    ++reapplied;
    EXPECT_EQ(t.ws.AirfoilParams()(ap::AirfoilName).Str(), "NACA 23012");
  });
  t.ws.AirfoilParams()(ap::CamberToolOpen) = SettingValue(1);
  t.Trigger("mnuNACA5");
  t.ws.AirfoilParams()(ap::CamberToolOpen) = SettingValue(0);
  t.Trigger("mnuNACA5");
  // Only the first trigger, made while CamberToolOpen is 1, reapplies the tool.
  EXPECT_EQ(reapplied, 1);
  // The lambda captures the local counter by reference, so the hook is cleared before that counter
  // goes out of scope.
  SetMeanlineReapply(nullptr);
}
