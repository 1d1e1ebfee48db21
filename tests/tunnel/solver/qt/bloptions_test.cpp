/*
 * Exercises the boundary-layer options window loaded through a WindowRegistry, with the workspace,
 * scripted dialogs and registry installed in TheApp. The cases cover how the window loads from the
 * tunnel parameter slots, where the stepper buttons stop, OK storing and Cancel restoring, and OK
 * refusing bad values with one message while leaving every slot unchanged. TearDown unloads the
 * windows and flushes deferred deletes before TheApp is reset, so no window outlives the fixture's
 * workspace.
 */
#include "tunnel/solver/qt/BLOptions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/workspace.h"
#include "doubles/scripted_dialogs.h"
#include "support/test_settings.h"
#include "tunnel/solver/polar_sweep.h"
#include "ui/app.h"
#include "ui/window_registry.h"

using namespace qw;

namespace {

// Default settings are written into a temporary folder so each case starts from the same slot
// values, such as 16 and -5 for the polar angles.
struct BLOptionsTest : ::testing::Test {
  void SetUp() override {
    test::DefaultSettingsIn(ws.settings, folder);
    TheApp().ws = &ws;
    TheApp().dialogs = &dlg;
    TheApp().windows = &reg;
  }
  void TearDown() override {
    reg.UnloadAll();
    // Runs the deleteLater deletions now, while the workspace and registry the windows point at
    // still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TheApp() = App{};
  }
  BLOptions* Load() { return reg.Load<BLOptions>(); }
  // Unloads and flushes deletions so the next Load builds a new window that reads the slots again.
  void Reload() {
    reg.Unload<BLOptions>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  SettingsArray& tp() { return ws.TunnelParams(); }
  test::TempFolder folder{"bloptions"};
  Workspace ws;
  platform::ScriptedDialogs dlg;
  ui::WindowRegistry reg;
};

}  // namespace

// CLMaxOption 1 selects Predict and ForcedTransition "1", given as text, selects forced
// transition. That leaves the forced-CL boxes disabled and the transition controls enabled. The
// lowest angle box is read-only and the turbulence box hidden under the first criterion.
TEST_F(BLOptionsTest, LoadsFromTheSlotsHidden) {
  tp()(tp::CLMaxOption) = 1;
  tp()(tp::ForcedTransition) = "1";  // as read back from the settings file
  BLOptions* o = Load();
  EXPECT_FALSE(o->IsShown());
  EXPECT_EQ(o->windowTitle(), "Boundary Layer Prediction Options");
  EXPECT_TRUE(o->optCL_Predict->isChecked());
  EXPECT_TRUE(o->optTrans2->isChecked());
  EXPECT_FALSE(o->txtCL_Force->isEnabled());
  EXPECT_FALSE(o->txtAOA_Force->isEnabled());
  for (QWidget* c : std::initializer_list<QWidget*>{o->Label1, o->Label3, o->USTransition, o->LSTransition, o->USUP,
                                                    o->USDOWN, o->LSUP, o->LSDOWN, o->Label4, o->Label5})
    EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_EQ(o->txtHighAngle->text(), "16");
  EXPECT_EQ(o->txtLowAngle->text(), "-5");
  EXPECT_TRUE(o->txtLowAngle->isReadOnly());
  EXPECT_FALSE(o->txtHighAngle->isReadOnly());
  EXPECT_TRUE(o->optTransCriterion1->isChecked());
  EXPECT_FALSE(o->txtTurbParm->isVisibleTo(o));
}

// The boxes keep their text between cases because one window serves them all. The cases show the
// stop limits of each stepper. Transition goes from 3 to 91, the multiplier from 70 to 100 in
// steps of 5, and the high angle from 5 to 20. The low angle runs from -20 to -5, and the
// turbulence value moves by 0.002. Text that is no number is left as it is.
TEST_F(BLOptionsTest, SteppersKeepTheirLimits) {
  BLOptions* o = Load();
  o->optTrans2->click();  // the percentage steppers work with forced transition
  struct Case {
    QLineEdit* box;
    QToolButton* button;
    const char* from;
    std::vector<const char*> after;
  };
  const Case cases[] = {
      {o->USTransition, o->USUP, "90", {"91", "91"}},
      {o->USTransition, o->USDOWN, "3", {"3"}},
      {o->LSTransition, o->LSUP, "89", {"90", "91", "91"}},
      {o->txtMultiplier, o->btnMultiplyUP, "100", {"100"}},
      {o->txtMultiplier, o->btnMultiplyDOWN, "75", {"70", "70"}},
      {o->txtHighAngle, o->btnHighAngleUP, "19", {"20", "20"}},
      {o->txtHighAngle, o->btnHighAngleDOWN, "6", {"5", "5"}},
      {o->txtLowAngle, o->btnLowAngleUP, "-6", {"-5", "-5"}},
      {o->txtLowAngle, o->btnLowAngleDOWN, "-19", {"-20", "-20"}},
      {o->txtTurbParm, o->btnTurbDOWN, "-0.060", {"-0.058"}},
      {o->txtTurbParm, o->btnTurbUp, "-0.060", {"-0.060"}},
      {o->txtHighAngle, o->btnHighAngleUP, "high", {"high"}},
  };
  for (const Case& c : cases) {
    c.box->setText(c.from);
    for (const char* expected : c.after) {
      c.button->click();
      EXPECT_EQ(c.box->text(), expected) << c.button->objectName().toStdString() << " from " << c.from;
    }
  }
}

// Force stores CLMaxOption 2, the second criterion stores 1, and the highest angle is stored as
// the text "16"; choosing No later stores 0 but leaves ForcedCLMax at 1.3.
TEST_F(BLOptionsTest, OkStoresCancelRestores) {
  BLOptions* o = Load();
  o->Show();
  o->optCL_Force->click();
  EXPECT_TRUE(o->txtCL_Force->isEnabled());
  o->txtCL_Force->setText("1.3");
  o->txtAOA_Force->setText("14");
  o->optTransCriterion2->setChecked(true);
  o->chkHalfAngles->setChecked(true);
  o->btnOK->click();
  EXPECT_FALSE(o->IsShown());
  EXPECT_EQ(tp()(tp::CLMaxOption).Num(), 2.0);
  EXPECT_EQ(tp()(tp::ForcedCLMax).Num(), 1.3);
  EXPECT_EQ(tp()(tp::ForcedStallAngle).Num(), 14.0);
  EXPECT_EQ(tp()(tp::TransitionCriterion).Num(), 1.0);
  EXPECT_EQ(tp()(tp::PolarHalfSteps).Num(), 1.0);
  EXPECT_EQ(tp()(tp::PolarHighAngle).Str(), "16");
  o->optCL_NO->click();
  o->btnOK->click();
  EXPECT_EQ(tp()(tp::CLMaxOption).Num(), 0.0);
  EXPECT_EQ(tp()(tp::ForcedCLMax).Num(), 1.3);
  // A stepped value goes back to its slot on Cancel.
  o->USUP->setEnabled(true);
  o->txtMultiplier->setText("100");
  o->btnMultiplyDOWN->click();
  EXPECT_EQ(o->txtMultiplier->text(), "95");
  o->btnCancel->click();
  // Cancel puts the multiplier back to the value in its slot, since the stepped 95 was never
  // stored.
  EXPECT_EQ(o->txtMultiplier->text(), "100");
  // Michel comes back after a reload.
  Reload();
  EXPECT_TRUE(Load()->optTransCriterion2->isChecked());
}

// Each refused OK raises exactly one message and stores nothing, so the slots keep 16 and 1.
TEST_F(BLOptionsTest, OkRefusesTextsThatAreNoNumbers) {
  BLOptions* o = Load();
  o->txtHighAngle->setText("twenty");
  o->btnOK->click();
  EXPECT_EQ(dlg.MessageCount(), 1);
  EXPECT_EQ(tp()(tp::PolarHighAngle).Num(), 16.0);
  o->txtHighAngle->setText("18");
  o->optCL_Force->click();
  o->txtCL_Force->setText("x");
  o->btnOK->click();
  EXPECT_EQ(dlg.MessageCount(), 2);
  EXPECT_EQ(tp()(tp::CLMaxOption).Num(), 1.0);
}

// The values that made every later run fail (a text in the linearisation or transition boxes)
// or crashed the polar plot (angles beyond single precision) are refused where they are typed.
TEST_F(BLOptionsTest, OkRefusesValuesOutOfRange) {
  // Each bad text is undone before the next, so every OK sees one bad value. The forced-transition
  // choice is stored only by the last OK, once every box is valid, which shows a refused OK stores
  // none of the window's fields.
  BLOptions* o = Load();
  o->optTrans2->click();
  struct Case {
    QLineEdit* box;
    const char* text;
  } cases[] = {
      {o->txtHighAngle, "1e39"}, {o->txtLowAngle, "-1e39"}, {o->txtHighAngle, "1e300"},
      {o->txtMultiplier, "abc"}, {o->txtMultiplier, "150"}, {o->USTransition, "abc"},
      {o->LSTransition, "-3"},   {o->txtTurbParm, "1e39"},
  };
  int asked = 0;
  for (const Case& c : cases) {
    const QString before = c.box->text();
    c.box->setText(c.text);
    o->btnOK->click();
    EXPECT_EQ(dlg.MessageCount(), ++asked) << c.text;
    c.box->setText(before);
  }
  EXPECT_EQ(tp()(tp::PolarHighAngle).Num(), 16.0);
  EXPECT_EQ(tp()(tp::PolarLowAngle).Num(), -5.0);
  EXPECT_EQ(tp()(tp::BLLinearizationPercent).Num(), 100.0);
  EXPECT_EQ(tp()(tp::TransitionUpperPercent).Num(), 5.0);
  EXPECT_EQ(tp()(tp::ForcedTransition).Num(), 0.0);  // nothing was stored
  o->btnOK->click();
  EXPECT_EQ(dlg.MessageCount(), asked);
  EXPECT_EQ(tp()(tp::ForcedTransition).Num(), 1.0);
}

// The angle range states and takes the tunnel's angles, -20 to 20 degrees, and a lowest angle
// above the highest is refused where it is set, so no sweep fails on it later.
TEST_F(BLOptionsTest, PolarRangeIsTheTunnelsAngles) {
  // Each refusal names the box at fault, or gives the sweep's own range message for a reversed
  // range, and leaves both slots at 16 and -5.
  BLOptions* o = Load();
  const struct {
    const char *high, *low, *message;
  } cases[] = {
      {"25", "-5", "The Highest Angle must be a number from -20 to 20."},
      {"90", "-5", "The Highest Angle must be a number from -20 to 20."},
      {"16", "-21", "The Lowest Angle must be a number from -20 to 20."},
      {"-10", "-5", kPolarRangeMessage},
  };
  int asked = 0;
  for (const auto& c : cases) {
    o->txtHighAngle->setText(c.high);
    o->txtLowAngle->setText(c.low);
    o->btnOK->click();
    ASSERT_EQ(dlg.MessageCount(), ++asked) << c.high;
    EXPECT_EQ(dlg.Messages().back(), c.message);
    EXPECT_EQ(tp()(tp::PolarHighAngle).Num(), 16.0);
    EXPECT_EQ(tp()(tp::PolarLowAngle).Num(), -5.0);
  }
  o->txtHighAngle->setText("20");
  o->txtLowAngle->setText("-20");
  o->btnOK->click();
  EXPECT_EQ(dlg.MessageCount(), asked);
  EXPECT_EQ(tp()(tp::PolarHighAngle).Num(), 20.0);
  EXPECT_EQ(tp()(tp::PolarLowAngle).Num(), -20.0);
  // The sweep takes the same range: the whole of it, and nothing beyond it.
  EXPECT_EQ(SweepInputs(tp(), "3000000", false).angles.size(), 41u);
  tp()(tp::PolarHighAngle) = 20.5;  // as an older settings file may hold it
  const PolarSweepInputs beyond = SweepInputs(tp(), "3000000", false);
  EXPECT_EQ(beyond.outcome.message, kPolarRangeMessage);
  EXPECT_TRUE(beyond.angles.empty());
}
