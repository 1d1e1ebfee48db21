/*
 * The boundary-layer options window. The constructor lays out the frames, option buttons and
 * number boxes with their arrows in twips, and wires each control to its handler. Form_Load copies
 * the TunnelParams slots into the controls. btnOK_Click checks the boxes through CheckSlotEntry
 * and the angle order before it writes any slot, so a refused entry leaves every slot as it was.
 * Cancel hides the window and reloads the controls from the slots. The selected transition
 * criterion is put into the workspace's tunnel options on load and on each toggle, and cleared on
 * unload.
 */
#include "tunnel/solver/qt/BLOptions.h"


#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <tuple>

#include "app/workspace.h"
#include "common/numtext.h"
#include "platform/qt/qt_platform.h"
#include "settings/slot_checks.h"
#include "tunnel/solver/polar_sweep.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace qw {

namespace {

using ui::Make;
using ui::MakeFrame;
using ui::MakeLabel;
using ui::MakeOption;

// A number box with its up and down arrows: the arrows stand 60 twips right of the box, the
// down arrow 180 twips below the up one.
std::tuple<QLineEdit*, QToolButton*, QToolButton*> MakeStepper(QWidget* p, ui::StepperNames n, const char* text,
                                                               bool locked, double l, double t, double w) {
  const ui::Stepper s = ui::MakeStepper(p, n, text, l, t, {w, 345, 60, 255, 150, 180, locked});
  // Only the box and its two arrows are returned, so each caller can std::tie them straight into
  // its members.
  return {s.box, s.up, s.down};
}

// A stepper: reads the box as a number and writes the stepped value back only when the test
// on the current value holds. A box holding no number is left as it is.
void Step(QLineEdit* box, bool (*test)(double), double delta, bool threeDecimals = false) {
  double v = 0;
  // The limit is tested on the value before the step. For example, the multiplier at 95 passes v
  // <= 95 and becomes 100; at 100 the test fails and the box stays. Text that is no number, or a
  // typed value past the limit, is never stepped.
  if (!num::TryNumber(box->text().toStdString(), v) || !test(v)) return;
  // The turbulence box keeps three decimals (-0.060, -0.058) through this fixed format; the other
  // boxes use the general format.
  box->setText(platform::ToQ(threeDecimals ? num::Format(v + delta, "0.000") : num::General(v + delta)));
}

// A slot that is not numeric matches no number. Form_Load's chains then fall to their last branch:
// forced CL max, forced transition, the Michel criterion, and whole-degree steps.
bool Checked(const SettingValue& v, double n) {
  return v.IsNumeric() && v.Num() == n;
}

}  // namespace

BLOptions::BLOptions() : MdiChild(kName) {
  setWindowTitle(kCaption);
  fixedBorder = true;
  controlBox = false;
  minButton = false;
  maxButton = false;
  resize(ui::TwipsToPx(9090), ui::TwipsToPx(5100));
  // The design's captions were laid out for a small dialog font.
  ui::ScaleFont(this, 0.85);

  fraCriterion = MakeFrame(this, "fraCriterion", "Transition Criterion", 120, 60, 2520, 1020);
  optTransCriterion1 = MakeOption(fraCriterion, "optTransCriterion1", "Schlicting", 120, 300, 2300, 300);
  optTransCriterion2 = MakeOption(fraCriterion, "optTransCriterion2", "Michel", 120, 630, 2300, 300);
  // These defaults show until Form_Load sets the controls from the slots.
  optTransCriterion1->setChecked(true);

  fraLinearization = MakeFrame(this, "fraLinearization", "BL Linearization %", 2760, 60, 1680, 1020);
  std::tie(txtMultiplier, btnMultiplyUP, btnMultiplyDOWN) = MakeStepper(
      fraLinearization, {"txtMultiplier", "btnMultiplyUP", "btnMultiplyDOWN"}, "80", true, 120, 420, 900);

  fraTransition = MakeFrame(this, "fraTransition", "Transition Options", 120, 1200, 4320, 2160);
  optTrans1 = MakeOption(fraTransition, "optTrans1", "Allow Natural Transition", 120, 300, 3000, 300);
  optTrans2 = MakeOption(fraTransition, "optTrans2", "Force Transition", 120, 630, 3000, 300);
  optTrans1->setChecked(true);
  Label1 = MakeLabel(fraTransition, "Label1", "Upper Surface Percentage", 240, 1020, 2100, 300);
  std::tie(USTransition, USUP, USDOWN) =
      MakeStepper(fraTransition, {"USTransition", "USUP", "USDOWN"}, "10", true, 2400, 990, 600);
  Label4 = MakeLabel(fraTransition, "Label4", "% Chord", 3360, 1020, 900, 300);
  Label3 = MakeLabel(fraTransition, "Label3", "Lower Surface Percentage", 240, 1560, 2100, 300);
  std::tie(LSTransition, LSUP, LSDOWN) =
      MakeStepper(fraTransition, {"LSTransition", "LSUP", "LSDOWN"}, "10", true, 2400, 1530, 600);
  Label5 = MakeLabel(fraTransition, "Label5", "% Chord", 3360, 1560, 900, 300);
  // This matches the natural-transition default: the forced positions stay greyed until Force
  // Transition is chosen.
  EnableForced(false);

  fraPolarRange = MakeFrame(this, "fraPolarRange", "Drag Polar Angle Range", 4560, 60, 4380, 1620);
  Label2 = MakeLabel(fraPolarRange, "Label2", "Highest Angle", 120, 330, 1380, 300);
  std::tie(txtHighAngle, btnHighAngleUP, btnHighAngleDOWN) = MakeStepper(
      fraPolarRange, {"txtHighAngle", "btnHighAngleUP", "btnHighAngleDOWN"}, "20", false, 1560, 300, 720);
  Label7 = MakeLabel(fraPolarRange, "Label7", "Degrees", 2700, 330, 1000, 300);
  Label6 = MakeLabel(fraPolarRange, "Label6", "Lowest Angle", 120, 810, 1380, 300);
  std::tie(txtLowAngle, btnLowAngleUP, btnLowAngleDOWN) = MakeStepper(
      fraPolarRange, {"txtLowAngle", "btnLowAngleUP", "btnLowAngleDOWN"}, "-5", true, 1560, 780, 720);
  Label8 = MakeLabel(fraPolarRange, "Label8", "Degrees", 2700, 810, 1000, 300);
  chkHalfAngles = ui::MakeCheck(fraPolarRange, "chkHalfAngles", "Use half angles", 120, 1230, 3000, 300);

  fraCLMax = MakeFrame(this, "fraCLMax", "Lift Coefficient Calculation Options", 4560, 1800, 4380, 2160);
  optCL_NO = MakeOption(fraCLMax, "optCL_NO", "Do NOT Predict CL_Max", 120, 300, 4140, 300);
  optCL_Predict = MakeOption(fraCLMax, "optCL_Predict", "Predict CL_Max Using Proprietary Halvard Method", 120, 630, 4140, 300);
  optCL_Force = MakeOption(fraCLMax, "optCL_Force", "Force CL_Max Based On Data Below (Brassick Method)", 120, 960, 4140, 300);
  // Predict is the default, so the two forced CL_Max boxes start disabled below.
  optCL_Predict->setChecked(true);
  for (QRadioButton* o : {optCL_NO, optCL_Predict, optCL_Force}) ui::ScaleFont(o, 0.9);
  Label9 = MakeLabel(fraCLMax, "Label9", "CL_Max:", 360, 1380, 1200, 300);
  txtCL_Force = ui::MakeValueBox(fraCLMax, "txtCL_Force", "1.5", 1620, 1350, 900, 345);
  Label10 = MakeLabel(fraCLMax, "Label10", "AOA_CL_Max:", 360, 1770, 1200, 300);
  txtAOA_Force = ui::MakeValueBox(fraCLMax, "txtAOA_Force", "16", 1620, 1740, 900, 345);
  txtCL_Force->setEnabled(false);
  txtAOA_Force->setEnabled(false);

  // Stored and shown only; never visible.
  Label11 = MakeLabel(this, "Label11", "TurbParm", 120, 3480, 900, 300);
  std::tie(txtTurbParm, btnTurbUp, btnTurbDOWN) =
      MakeStepper(this, {"txtTurbParm", "btnTurbUp", "btnTurbDOWN"}, "-0.060", true, 1080, 3450, 900);
  // Hidden, but Form_Load still fills the box and OK still checks it and stores it in
  // TurbulenceParameter.
  for (QWidget* w : std::initializer_list<QWidget*>{Label11, txtTurbParm, btnTurbUp, btnTurbDOWN}) w->hide();

  btnCancel = ui::MakeButton(this, "btnCancel", "Cancel", 4980, 4200, 1200, 420);
  btnHelp = ui::MakeButton(this, "btnHelp", "&Help", 6300, 4200, 1200, 420);
  btnOK = ui::MakeButton(this, "btnOK", "OK", 7620, 4200, 1200, 420);

  connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelp_Click(); });
  connect(optCL_NO, &QRadioButton::clicked, this, [this] { optCL_NO_Click(); });
  connect(optCL_Predict, &QRadioButton::clicked, this, [this] { optCL_Predict_Click(); });
  connect(optCL_Force, &QRadioButton::clicked, this, [this] { optCL_Force_Click(); });
  connect(optTrans1, &QRadioButton::clicked, this, [this] { optTrans1_Click(); });
  connect(optTrans2, &QRadioButton::clicked, this, [this] { optTrans2_Click(); });
  connect(btnMultiplyUP, &QToolButton::clicked, this, [this] { btnMultiplyUP_Click(); });
  connect(btnMultiplyDOWN, &QToolButton::clicked, this, [this] { btnMultiplyDOWN_Click(); });
  connect(btnHighAngleUP, &QToolButton::clicked, this, [this] { btnHighAngleUP_Click(); });
  connect(btnHighAngleDOWN, &QToolButton::clicked, this, [this] { btnHighAngleDOWN_Click(); });
  connect(btnLowAngleUP, &QToolButton::clicked, this, [this] { btnLowAngleUP_Click(); });
  connect(btnLowAngleDOWN, &QToolButton::clicked, this, [this] { btnLowAngleDOWN_Click(); });
  connect(USUP, &QToolButton::clicked, this, [this] { USUP_Click(); });
  connect(USDOWN, &QToolButton::clicked, this, [this] { USDOWN_Click(); });
  connect(LSUP, &QToolButton::clicked, this, [this] { LSUP_Click(); });
  connect(LSDOWN, &QToolButton::clicked, this, [this] { LSDOWN_Click(); });
  connect(btnTurbUp, &QToolButton::clicked, this, [this] { btnTurbUp_Click(); });
  connect(btnTurbDOWN, &QToolButton::clicked, this, [this] { btnTurbDOWN_Click(); });
  // The criterion has no handler of its own; the solvers take the one selected now.
  connect(optTransCriterion1, &QRadioButton::toggled, this, [this] { WS().tunnel.options.Criterion = Criterion(); });
}

void BLOptions::Form_Load() {
  // Move takes the same 9090 by 5100 twips as the resize in the constructor.
  if (!placed_) {  // the design place; Cancel reloads the controls but leaves the window where it is
    Move(2055, 990, 9090, 5100);
    placed_ = true;
  }
  const SettingsArray& tp = WS().TunnelParams();
  txtCL_Force->setText(platform::ToQ(tp(tp::ForcedCLMax).Str()));
  txtAOA_Force->setText(platform::ToQ(tp(tp::ForcedStallAngle).Str()));
  if (Checked(tp(tp::CLMaxOption), 0)) {
    optCL_NO->setChecked(true);
    // setChecked does not emit clicked, so the handler is called here to set the forced boxes'
    // enabled state to match the option.
    optCL_NO_Click();
  } else if (Checked(tp(tp::CLMaxOption), 1)) {
    optCL_Predict->setChecked(true);
    optCL_Predict_Click();
  } else {
    optCL_Force->setChecked(true);
    optCL_Force_Click();
  }
  txtMultiplier->setText(platform::ToQ(tp(tp::BLLinearizationPercent).Str()));
  USTransition->setText(platform::ToQ(tp(tp::TransitionUpperPercent).Str()));
  LSTransition->setText(platform::ToQ(tp(tp::TransitionLowerPercent).Str()));
  txtTurbParm->setText(platform::ToQ(tp(tp::TurbulenceParameter).Str()));
  txtHighAngle->setText(platform::ToQ(tp(tp::PolarHighAngle).Str()));
  txtLowAngle->setText(platform::ToQ(tp(tp::PolarLowAngle).Str()));
  chkHalfAngles->setChecked(Checked(tp(tp::PolarHalfSteps), 1));
  // Re-enables the whole window, whatever state it was left in.
  setEnabled(true);
  if (Checked(tp(tp::ForcedTransition), 0)) {
    optTrans1->setChecked(true);
    optTrans1_Click();
  } else {
    optTrans2->setChecked(true);
    optTrans2_Click();
  }
  // Changing optTransCriterion1 here fires its toggled connection, which updates the criterion.
  // The assignment below also covers a load where the selection did not change.
  if (Checked(tp(tp::TransitionCriterion), 0))
    optTransCriterion1->setChecked(true);
  else
    optTransCriterion2->setChecked(true);
  WS().tunnel.options.Criterion = Criterion();
}

// Once the window is unloaded, the tunnel options hold no criterion from it.
void BLOptions::Form_Unload() { WS().tunnel.options.Criterion.reset(); }

void BLOptions::btnOK_Click() {
  SettingsArray& tp = WS().TunnelParams();
  // Every text is checked here, where it is entered: a text that is no number, or one out of
  // range, would otherwise fail every later run and survive in the settings file.
  double clmax = 0, aoa = 0, value = 0, high = 0, low = 0;
  std::string message;
  // CheckSlotEntry parses the text into v and, when the text is refused, fills message. The &&
  // chain below stops at the first refused box, so the message box names that one.
  auto usable = [&](int slot, QLineEdit* box, double& v) {
    return CheckSlotEntry(SlotArray::Tunnel, slot, box->text().toStdString(), v, message);
  };
  // The forced CL boxes are checked only in force mode; otherwise their text may be anything, and
  // their slots are not written.
  const bool ok =
      (!optCL_Force->isChecked() || (usable(tp::ForcedCLMax, txtCL_Force, clmax) &&
                                     usable(tp::ForcedStallAngle, txtAOA_Force, aoa))) &&
      usable(tp::BLLinearizationPercent, txtMultiplier, value) &&
      usable(tp::TransitionUpperPercent, USTransition, value) &&
      usable(tp::TransitionLowerPercent, LSTransition, value) &&
      usable(tp::TurbulenceParameter, txtTurbParm, value) &&
      usable(tp::PolarHighAngle, txtHighAngle, high) && usable(tp::PolarLowAngle, txtLowAngle, low);
  if (!ok) {
    Dlg().MsgBox(message);
    return;
  }
  // A range the sweep could not take is refused here, where it is set.
  if (low > high) {
    Dlg().MsgBox(kPolarRangeMessage);
    return;
  }
  if (optCL_NO->isChecked()) {
    tp(tp::CLMaxOption) = 0;
  } else if (optCL_Predict->isChecked()) {
    tp(tp::CLMaxOption) = 1;
  } else {
    // The forced values are stored as the parsed numbers, and only in force mode; the other modes
    // keep the earlier forced values.
    tp(tp::CLMaxOption) = 2;
    tp(tp::ForcedCLMax) = clmax;
    tp(tp::ForcedStallAngle) = aoa;
  }
  // These texts passed CheckSlotEntry above and are stored as typed, not as their parsed numbers.
  tp(tp::BLLinearizationPercent) = txtMultiplier->text().toStdString();
  tp(tp::TransitionUpperPercent) = USTransition->text().toStdString();
  tp(tp::TransitionLowerPercent) = LSTransition->text().toStdString();
  tp(tp::TurbulenceParameter) = txtTurbParm->text().toStdString();
  tp(tp::PolarHighAngle) = txtHighAngle->text().toStdString();
  tp(tp::PolarLowAngle) = txtLowAngle->text().toStdString();
  tp(tp::PolarHalfSteps) = chkHalfAngles->isChecked() ? 1 : 0;
  // 0 is natural transition (optTrans1) and 1 is forced, as Form_Load reads them back.
  tp(tp::ForcedTransition) = optTrans1->isChecked() ? 0 : 1;
  tp(tp::TransitionCriterion) = optTransCriterion1->isChecked() ? 0 : 1;
  // The window is hidden, not unloaded, so its criterion stays in the tunnel options.
  Hide();
}

void BLOptions::btnCancel_Click() {
  Hide();
  // Reloading from the slots drops the unsaved edits. placed_ keeps the window where the user left
  // it.
  Form_Load();
}

void BLOptions::btnHelp_Click() { ShowHelpTopic("tools_vwt"); }

void BLOptions::optCL_NO_Click() {
  txtCL_Force->setEnabled(false);
  txtAOA_Force->setEnabled(false);
}
// Predicting CL_Max uses no forced values, so the boxes are greyed just as for NO.
void BLOptions::optCL_Predict_Click() { optCL_NO_Click(); }
void BLOptions::optCL_Force_Click() {
  txtCL_Force->setEnabled(true);
  txtAOA_Force->setEnabled(true);
}

void BLOptions::EnableForced(bool on) {
  // The labels, boxes and arrows of both forced positions change together. The option buttons stay
  // enabled.
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label3, LSTransition, USTransition, USUP, LSUP,
                                                    USDOWN, LSDOWN, Label4, Label5})
    w->setEnabled(on);
}
void BLOptions::optTrans1_Click() { EnableForced(false); }
void BLOptions::optTrans2_Click() { EnableForced(true); }

// Steps of 5 keep the multiplier from 70 to 100: 75 down gives 70, and 95 up gives 100.
void BLOptions::btnMultiplyUP_Click() { Step(txtMultiplier, [](double v) { return v <= 95; }, 5); }
void BLOptions::btnMultiplyDOWN_Click() { Step(txtMultiplier, [](double v) { return v >= 75; }, -5); }
// The highest angle steps within 5..20 and the lowest within -20..-5, so a range built with the
// arrows always has low at or below high.
void BLOptions::btnHighAngleUP_Click() { Step(txtHighAngle, [](double v) { return v < 20; }, 1); }
void BLOptions::btnHighAngleDOWN_Click() { Step(txtHighAngle, [](double v) { return v > 5; }, -1); }
void BLOptions::btnLowAngleUP_Click() { Step(txtLowAngle, [](double v) { return v < -5; }, 1); }
void BLOptions::btnLowAngleDOWN_Click() { Step(txtLowAngle, [](double v) { return v > -20; }, -1); }
// Both transition percentages step within 3..91: 90 up gives 91, and 4 down gives 3.
void BLOptions::USUP_Click() { Step(USTransition, [](double v) { return v <= 90; }, 1); }
void BLOptions::USDOWN_Click() { Step(USTransition, [](double v) { return v > 3; }, -1); }
void BLOptions::LSUP_Click() { Step(LSTransition, [](double v) { return v <= 90; }, 1); }
void BLOptions::LSDOWN_Click() { Step(LSTransition, [](double v) { return v > 3; }, -1); }
// Here Up lowers the value and DOWN raises it. Each step is 0.002, and the arrows keep the box
// between -0.060 and -0.002.
void BLOptions::btnTurbUp_Click() { Step(txtTurbParm, [](double v) { return v > -0.06; }, -0.002, true); }
void BLOptions::btnTurbDOWN_Click() { Step(txtTurbParm, [](double v) { return v < -0.002; }, 0.002, true); }

TransitionCriterion BLOptions::Criterion() const {
  // Reads the live selection, which may differ from the saved TransitionCriterion slot until OK.
  return optTransCriterion1->isChecked() ? TransitionCriterion::Schlichting : TransitionCriterion::Michel;
}

}  // namespace qw
