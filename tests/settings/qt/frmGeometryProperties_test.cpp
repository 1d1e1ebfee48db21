/*
 * Drives the geometry properties window through its controls and checks three things: what it
 * writes to the airfoil settings slots, how it asks the registered family window to regenerate,
 * and what it keeps in the workspace for other windows to read. The fixture swaps the "N4"
 * regeneration for a fake window that only counts its loads and name updates. It also sets the
 * type code slot to "N4" so that handlers dispatch to the fake, and its destructor puts the
 * earlier registration back. Each test fills slots, loads the window through the plot context and
 * works a control the way a user would. It then reads the slots, the fake's counters and the
 * dialogs the context recorded.
 */
#include "settings/qt/frmGeometryProperties.h"

#include <gtest/gtest.h>

#include "app/qt/fMainForm.h"
#include "common/numtext.h"
#include "ui/register_windows.h"
#include "support/plot_context.h"

using namespace qw;

namespace {

// Stands in for a family window: counts its loads and regenerations.
class FakeFamilyWindow : public ui::MdiChild {
  Q_OBJECT
 public:
  // The name the window registry knows the fake by; the type-code-zero test looks it up under this
  // name to show it was never loaded.
  static constexpr const char* kName = "NACA4";
  // Static, because the registry makes and destroys the fake window itself; the fixture sets them
  // back to zero before each test.
  static inline int loads = 0, updates = 0;
  FakeFamilyWindow() : MdiChild(kName) {}
  // The dispatch loads a family window that is not yet loaded before it regenerates, so this count
  // shows whether that step ran.
  void Form_Load() override { ++loads; }
  // The call a regeneration makes; every test counts regenerations through this number.
  void Update_AirfoilName() { ++updates; }
};

struct GeometryPropertiesTest : ::testing::Test {
  test::PlotTestContext ctx;
  frmGeometryProperties* w = nullptr;
  // Member initializers run before the constructor body, so this picks up the real registration
  // before the fake replaces it.
  ui::WindowCommand realN4 = TheApp().regenerations.Find("N4");
  GeometryPropertiesTest() {
    // The counters are shared by every test and would otherwise carry over from the one before.
    FakeFamilyWindow::loads = FakeFamilyWindow::updates = 0;
    ui::RegisterAirfoilWindow<FakeFamilyWindow>("N4");
    // With "N4" every handler dispatches to the fake; a type code of "0" stores slots but
    // regenerates nothing.
    ctx.ws.settings.AirfoilParams(ap::TypeCode) = SettingValue("N4");
  }
  ~GeometryPropertiesTest() override {
    // Put back the real window's registration for the tests that follow.
    if (realN4.regenerate) TheApp().regenerations.Register("N4", realN4);
    else TheApp().regenerations.Unregister("N4");
  }
  SettingsArray& AP() { return ctx.ws.settings.AirfoilParams; }
  // w stays null until this runs, so each test calls it before it touches a control.
  void Load() { w = ctx.windows.Load<frmGeometryProperties>(); }
  // What the other windows read of the boxes.
  ConstructionBoxes Boxes() { return ConstructionBoxesOf(ctx.ws.construction, AP()); }
  // setText alone confirms nothing, because the generators read the typed text as it stands;
  // returnPressed is what runs the checks on the count.
  void Enter(const char* text) {
    w->txtNOP->setText(QString::fromUtf8(text));
    emit w->txtNOP->returnPressed();
  }
};

}  // namespace

TEST_F(GeometryPropertiesTest, LoadFillsTheControlsFromTheSlots) {
  // Slots hold texts as they were read from the file. The load turns "3" into the last of the four
  // distribution items and "2" into the thickness step 0.01.
  AP()(ap::PointDistribution) = SettingValue("3");
  AP()(ap::ThicknessIncrement) = SettingValue("2");
  AP()(ap::ShowCamberLine) = SettingValue(0);
  AP()(ap::PointCount) = SettingValue("101");
  Load();
  EXPECT_EQ(w->windowTitle(), QString("Airfoil Construction Parameters (COMMON)"));
  EXPECT_EQ(w->cmbPointDistribution->count(), 4);
  EXPECT_EQ(w->cmbPointDistribution->currentText(), QString("Equal Distribution"));
  EXPECT_EQ(w->cmbThicknessIncrements->currentText(), QString("0.01"));
  EXPECT_DOUBLE_EQ(Boxes().ThicknessStep(), 0.01);
  EXPECT_EQ(w->cmbConstructionMethod->currentText(), QString("Standard NACA"));
  EXPECT_EQ(w->cmbNormalized->currentText(), QString("Normalize to 1.0"));
  EXPECT_TRUE(w->chkCircles->isChecked());
  EXPECT_FALSE(w->chkCAMBER->isChecked());
  EXPECT_EQ(w->txtNOP->text(), QString("101"));
  EXPECT_EQ(w->txtNOP->maxLength(), 3);
  EXPECT_EQ(w->txtXC->text(), QString("0.00"));
  EXPECT_TRUE(w->txtXC->isReadOnly());
  EXPECT_FALSE(w->chkCLMAX->isChecked());
  // The load leaves the events flag on, so handlers answer the user from the start.
  EXPECT_TRUE(ctx.ws.settings.GeneralSettings(gs::EventsEnabled).Is(1.0));
  EXPECT_EQ(FakeFamilyWindow::updates, 0);  // the load regenerates nothing
  EXPECT_FALSE(w->cmbThicknessIncrements->isEditable());
}

TEST_F(GeometryPropertiesTest, BadSlotAtLoadGivesTheFirstItemsAnd71) {
  // Index 7 lies past the four distribution items, so the load falls back to the first item.
  AP()(ap::PointDistribution) = SettingValue("7");
  // A construction method of 1 found at load is set back to 0, both in the chooser and in the
  // slot.
  AP()(ap::ConstructionMethod) = SettingValue(1);
  Load();
  EXPECT_EQ(w->cmbPointDistribution->currentIndex(), 0);
  EXPECT_EQ(w->cmbThicknessIncrements->currentIndex(), 0);
  EXPECT_EQ(w->cmbConstructionMethod->currentIndex(), 0);
  EXPECT_EQ(w->cmbNormalized->currentIndex(), 0);
  // The load shows 71 points and also stores that value in the slot; none of these repairs raises
  // a message.
  EXPECT_EQ(w->txtNOP->text(), QString("71"));
  EXPECT_EQ(AP()(ap::PointCount).Num(), 71);
  EXPECT_EQ(AP()(ap::ConstructionMethod).Num(), 0);
  EXPECT_EQ(ctx.dialogs.MessageCount(), 0);
}

TEST_F(GeometryPropertiesTest, ChangingTheDistributionStoresItsSlotAndRegenerates) {
  Load();
  // setCurrentIndex runs no handler; emitting activated sends what a user's choice would send.
  w->cmbPointDistribution->setCurrentIndex(2);
  emit w->cmbPointDistribution->activated(2);
  EXPECT_EQ(AP()(ap::PointDistribution).Num(), 2);
  // The family window was not loaded: the dispatch loads it hidden, then regenerates.
  auto* family = ctx.windows.Find<FakeFamilyWindow>();
  ASSERT_TRUE(family);
  EXPECT_FALSE(family->IsShown());
  EXPECT_EQ(FakeFamilyWindow::loads, 1);
  EXPECT_EQ(FakeFamilyWindow::updates, 1);
  // Loaded now: the next change only regenerates.
  w->cmbNormalized->setCurrentIndex(0);
  emit w->cmbNormalized->activated(0);
  EXPECT_EQ(AP()(ap::NormalizeChord).Num(), 0);
  EXPECT_EQ(FakeFamilyWindow::loads, 1);
  EXPECT_EQ(FakeFamilyWindow::updates, 2);
  // A thickness step regenerates too, although the airfoil does not change.
  w->cmbThicknessIncrements->setCurrentIndex(1);
  emit w->cmbThicknessIncrements->activated(1);
  EXPECT_EQ(AP()(ap::ThicknessIncrement).Num(), 1);
  // Index 1 gives a step of 0.1, while index 2 gives 0.01.
  EXPECT_DOUBLE_EQ(Boxes().ThicknessStep(), 0.1);
  EXPECT_EQ(FakeFamilyWindow::updates, 3);
  // Changing the construction method also regenerates, which makes four regenerations in all.
  w->cmbConstructionMethod->setCurrentIndex(1);
  emit w->cmbConstructionMethod->activated(1);
  EXPECT_EQ(AP()(ap::ConstructionMethod).Num(), 1);
  EXPECT_EQ(FakeFamilyWindow::updates, 4);
}

TEST_F(GeometryPropertiesTest, SurfacePointsTwiceTogglesBackAndRegeneratesTwice) {
  Load();
  // click() toggles the box and sends its signal: from checked the slot goes to 0, and the second
  // click puts it back to 1, with one regeneration per click.
  w->chkCircles->click();
  EXPECT_EQ(AP()(ap::ShowSurfacePoints).Num(), 0);
  w->chkCircles->click();
  EXPECT_EQ(AP()(ap::ShowSurfacePoints).Num(), 1);
  EXPECT_EQ(FakeFamilyWindow::updates, 2);
  w->chkCAMBER->click();
  EXPECT_EQ(AP()(ap::ShowCamberLine).Num(), 0);
  EXPECT_EQ(FakeFamilyWindow::updates, 3);
}

TEST_F(GeometryPropertiesTest, TypeCodeZeroStoresButRegeneratesNothing) {
  // A type code of "0" names no family, so the handler stores the slot and asks no window to
  // regenerate or load.
  AP()(ap::TypeCode) = SettingValue("0");
  Load();
  w->cmbPointDistribution->setCurrentIndex(1);
  emit w->cmbPointDistribution->activated(1);
  EXPECT_EQ(AP()(ap::PointDistribution).Num(), 1);
  EXPECT_EQ(FakeFamilyWindow::updates, 0);
  EXPECT_FALSE(ctx.windows.IsLoaded("NACA4"));
}

TEST_F(GeometryPropertiesTest, HandlersDoNothingWhileEventsAreOff) {
  Load();
  // With events off after the load, each handler returns before it stores anything, so the slots
  // keep what the load left (1 and 0).
  ctx.ws.settings.GeneralSettings(gs::EventsEnabled) = SettingValue(0);
  w->chkCircles->click();
  w->cmbPointDistribution->setCurrentIndex(3);
  emit w->cmbPointDistribution->activated(3);
  EXPECT_EQ(AP()(ap::ShowSurfacePoints).Num(), 1);
  EXPECT_EQ(AP()(ap::PointDistribution).Num(), 0);
  EXPECT_EQ(FakeFamilyWindow::updates, 0);
}

TEST_F(GeometryPropertiesTest, NumberOfPointsOnEnter) {
  Load();
  const std::string geometry =
      "Due to geometry requirements, the Number Of Points must be an odd integer.  Resetting to 71.";
  const std::string range = "Number Of Points must be an odd integer between 3 and 999.  Resetting to 71.";
  struct Case {
    const char* typed;
    const char* shown;
    int slot;
    std::string message, title;
    platform::Icon icon;
  } cases[] = {
      {"70", "71", 71, geometry, "Message From Quillworth", platform::Icon::Critical},
      {"7.5", "71", 71, geometry, "Message From Quillworth", platform::Icon::Critical},
      {"abc", "71", 71, "Something other than an odd number was entered.  Resetting to 71.", "Error:",
       platform::Icon::None},
      {"999", "999", 999, "", "", platform::Icon::None},
      {"1", "71", 71, range, "Message From Quillworth", platform::Icon::Critical},
      {"-1", "71", 71, range, "Message From Quillworth", platform::Icon::Critical},
      {"101", "101", 101, "", "", platform::Icon::None},
  };
  int updates = 0;
  for (const auto& c : cases) {
    ctx.dialogs.asked.clear();
    // The slot is set to 5 before each case, so a stored 71 can only come from the handler's
    // repair.
    AP()(ap::PointCount) = SettingValue(5);
    Enter(c.typed);
    EXPECT_EQ(w->txtNOP->text(), QString::fromUtf8(c.shown)) << c.typed;
    EXPECT_EQ(AP()(ap::PointCount).Num(), c.slot) << c.typed;
    // The counter grows by one per case, valid entries and repaired ones alike.
    EXPECT_EQ(FakeFamilyWindow::updates, ++updates) << c.typed;  // regenerated in every case
    if (c.message.empty()) {
      EXPECT_EQ(ctx.dialogs.MessageCount(), 0) << c.typed;
    } else {
      ASSERT_EQ(ctx.dialogs.MessageCount(), 1) << c.typed;
      EXPECT_EQ(ctx.dialogs.asked[0].text, c.message);
      EXPECT_EQ(ctx.dialogs.asked[0].title, c.title);
      EXPECT_EQ(ctx.dialogs.asked[0].icon, c.icon);
      EXPECT_EQ(ctx.dialogs.asked[0].buttons, platform::Buttons::OK);
    }
  }
  // A fourth character cannot be typed.
  w->txtNOP->setText("1234");
  EXPECT_EQ(w->txtNOP->text(), QString("123"));
  // Keys other than Enter pass unchanged.
  int key = 'a';
  // The key is taken by reference: any key but Enter is left as it came.
  w->txtNOP_KeyPress(key);
  EXPECT_EQ(key, 'a');
  key = 13;
  // A valid count is set first so that Enter passes the checks; the key is then cleared to 0,
  // which means the press was used.
  w->txtNOP->setText("71");
  w->txtNOP_KeyPress(key);
  EXPECT_EQ(key, 0);
}

TEST_F(GeometryPropertiesTest, ReadoutBoxesAlternateTheirGreys) {
  Load();
  auto base = [](QLineEdit* b) { return b->palette().color(QPalette::Base).rgb(); };
  EXPECT_EQ(base(w->txtXC), qRgb(0xe0, 0xe0, 0xe0));
  // Each readout swaps the greys: first x gets c0 and y gets d0, then the next readout reverses
  // them.
  w->SetReadout("25.00%", "6.00%");
  EXPECT_EQ(w->txtXC->text(), QString("25.00%"));
  EXPECT_EQ(w->txtYC->text(), QString("6.00%"));
  EXPECT_EQ(base(w->txtXC), qRgb(0xc0, 0xc0, 0xc0));
  EXPECT_EQ(base(w->txtYC), qRgb(0xd0, 0xd0, 0xd0));
  w->SetReadout("26.00%", "6.00%");
  EXPECT_EQ(base(w->txtXC), qRgb(0xd0, 0xd0, 0xd0));
  EXPECT_EQ(base(w->txtYC), qRgb(0xc0, 0xc0, 0xc0));
}

TEST_F(GeometryPropertiesTest, OtherWindowsSwitchTheEnabledStates) {
  Load();
  // RawPoints disables every construction control.
  w->ApplyRule(ConstructionRule::RawPoints);
  for (QWidget* c : std::initializer_list<QWidget*>{w->chkCAMBER, w->txtNOP, w->cmbPointDistribution,
                                                    w->cmbConstructionMethod, w->cmbNormalized,
                                                    w->cmbThicknessIncrements})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  // SplineOption enables the point count and the distribution again but keeps normalizing
  // disabled.
  w->ApplyRule(ConstructionRule::SplineOption);
  EXPECT_TRUE(w->txtNOP->isEnabled());
  EXPECT_TRUE(w->cmbPointDistribution->isEnabled());
  EXPECT_FALSE(w->cmbNormalized->isEnabled());
  // StoredCompress enables the camber line and normalizing, and leaves the point count box as it
  // was.
  w->ApplyRule(ConstructionRule::StoredCompress);
  EXPECT_TRUE(w->chkCAMBER->isEnabled());
  EXPECT_TRUE(w->cmbNormalized->isEnabled());
  EXPECT_TRUE(w->txtNOP->isEnabled());  // unchanged
  // A new window starts with everything enabled and the hidden flags cleared.
  w->chkCLMAX->setChecked(true);
  ctx.windows.Unload<frmGeometryProperties>();
  Load();
  EXPECT_TRUE(w->cmbNormalized->isEnabled());
  EXPECT_FALSE(w->chkCLMAX->isChecked());
}

TEST_F(GeometryPropertiesTest, ARegenerationAskedForDuringADrawingWaitsForIt) {
  Load();
  {
    // While the scope lives, a regeneration that is asked for waits; it runs once the scope
    // closes.
    RegenerationGuard::Scope drawing(ctx.ws.view.Regeneration);
    w->chkCircles->click();
    EXPECT_EQ(FakeFamilyWindow::updates, 0);
    EXPECT_EQ(AP()(ap::ShowSurfacePoints).Num(), 0);  // the slot is stored at once
  }
  EXPECT_EQ(FakeFamilyWindow::updates, 1);
}

TEST_F(GeometryPropertiesTest, PlacedAtTheRightEdgeOfTheMainWindow) {
  fMainForm main;
  main.resize(1200, 800);
  ctx.saved.mainForm = TheApp().mainForm;
  // The test points the application at a local main form, 1200 by 800, so that it can check where
  // the window is placed.
  TheApp().mainForm = &main;
  Load();
  EXPECT_NEAR(w->Top(), 20, 15);
  EXPECT_NEAR(w->Left(), main.Width() - w->Width() - 1000, 15);
  // The window is unloaded and the pointer cleared before main, a local object, is destroyed.
  ctx.windows.Unload<frmGeometryProperties>();
  TheApp().mainForm = nullptr;
}

#include "frmGeometryProperties_test.moc"

// The other windows read the number of points and the thickness step from the workspace: the
// window keeps them there from its load on, typed text included, and clears them when it
// unloads; without the window they are what its load would show.
TEST_F(GeometryPropertiesTest, KeepsItsBoxesInTheWorkspaceWhileLoaded) {
  AP()(ap::PointCount) = SettingValue("101");
  AP()(ap::ThicknessIncrement) = SettingValue("1");
  // Before any load the workspace holds no boxes, so ConstructionBoxesOf works them out from the
  // slots.
  EXPECT_FALSE(ctx.ws.construction.boxes.has_value());
  EXPECT_EQ(Boxes().PointCountText, "101");  // as the load would show
  EXPECT_EQ(Boxes().ThicknessIncrement, 1);
  EXPECT_EQ(ctx.windows.Find<frmGeometryProperties>(), nullptr);  // and no window was made

  Load();
  ASSERT_TRUE(ctx.ws.construction.boxes.has_value());
  EXPECT_EQ(Boxes().PointCountText, "101");
  w->txtNOP->setText("5");  // typed, not yet confirmed: the generators read it as it stands
  EXPECT_EQ(Boxes().PointCountText, "5");
  // No activated signal is sent here: the boxes follow the chooser's current index at once.
  w->cmbThicknessIncrements->setCurrentIndex(2);
  EXPECT_DOUBLE_EQ(Boxes().ThicknessStep(), 0.01);
  // The window keeps the Rhinoceros flag in the workspace along with the boxes.
  w->chkRhinoOpenAirfoil->setChecked(true);
  EXPECT_TRUE(ctx.ws.construction.RhinoOpenAirfoil);

  ctx.windows.Unload<frmGeometryProperties>();
  // Unloading clears both the boxes and the flag, so readers fall back to the slots again.
  EXPECT_FALSE(ctx.ws.construction.boxes.has_value());
  EXPECT_FALSE(ctx.ws.construction.RhinoOpenAirfoil);
  EXPECT_EQ(Boxes().PointCountText, "101");
  EXPECT_EQ(Boxes().ThicknessIncrement, 1);
  // A slot the load would repair reads as the repair gives it, and stays as it is.
  AP()(ap::PointCount) = SettingValue("abc");
  // The repair happens only on the way out: the slot still holds "abc".
  EXPECT_EQ(Boxes().PointCountText, "71");
  EXPECT_EQ(AP()(ap::PointCount).Str(), "abc");
}

// The airfoil's and the wing's Rhinoceros prompt flags live as long as the window, both alike.
TEST_F(GeometryPropertiesTest, RhinocerosPromptFlagsLiveAsLongAsTheWindow) {
  ctx.ws.construction.RhinoOpenAirfoil = true;  // set by exports while no window was loaded
  ctx.ws.wing.RhinoPromptShown = true;
  Load();
  // The load clears both flags, even though they were set while no window existed.
  EXPECT_FALSE(ctx.ws.construction.RhinoOpenAirfoil);
  EXPECT_FALSE(ctx.ws.wing.RhinoPromptShown);
  w->chkRhinoOpenAirfoil->setChecked(true);
  ctx.ws.wing.RhinoPromptShown = true;
  // Unloading clears them as well, whatever happened while the window was loaded.
  ctx.windows.Unload<frmGeometryProperties>();
  EXPECT_FALSE(ctx.ws.construction.RhinoOpenAirfoil);
  EXPECT_FALSE(ctx.ws.wing.RhinoPromptShown);
}

TEST_F(GeometryPropertiesTest, CLMaxFlagIsSetWithoutLoadingTheWindowAndShownWhenItLoads) {
  // SetCLMaxDisabled writes the tunnel option and creates no window.
  SetCLMaxDisabled(true);
  EXPECT_TRUE(ctx.ws.tunnel.options.CLMaxDisabled);
  EXPECT_EQ(ctx.windows.Find<frmGeometryProperties>(), nullptr);
  Load();
  EXPECT_TRUE(w->chkCLMAX->isChecked());
  // Once the window is loaded, the check box follows every later change of the option.
  SetCLMaxDisabled(false);
  EXPECT_FALSE(w->chkCLMAX->isChecked());
  EXPECT_FALSE(ctx.ws.tunnel.options.CLMaxDisabled);
}
