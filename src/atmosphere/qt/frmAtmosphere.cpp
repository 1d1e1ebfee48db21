/*
 * The atmosphere window and its speed-conversion helper, built on the atmosphere module's checks
 * and calculation. The window reads its three input boxes as text, checks them, runs the
 * calculation and writes the fifteen result texts into read-only boxes. Its unit option rewrites
 * the inputs in the other system, relabels them and reruns the update; the unit system is kept
 * both in units_ and in the workspace's atmosphere state, which the conversion window reads when
 * it converts. A send-back checks the Reynolds box for a number, delivers the values, hides its
 * button and unloads the window.
 */
#include "atmosphere/qt/frmAtmosphere.h"

#include <QGroupBox>

#include "app/workspace.h"
#include "common/numtext.h"
#include "platform/qt/qt_platform.h"
#include "tunnel/solver/qt/frmWindTunnel.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/register_windows.h"
#include "ui/twips.h"
#include "ui/window_registry.h"

namespace qw {

using atmos::UnitSystem;
using platform::FromQ;
using platform::ToQ;

namespace {

// Every refusal in both windows goes through this one critical message box with an OK button.
void Critical(const std::string& text) {
  Dlg().MsgBox(text, platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
}

}  // namespace

frmAtmosphere::frmAtmosphere() : MdiChild(kName) {
  setWindowTitle(QStringLiteral("Standard Atmosphere Model"));
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  resize(ui::TwipsToPx(9480), ui::TwipsToPx(10140));

  QGroupBox* inputs = ui::MakeBoldFrame(this, "Frame1", "INPUTS", 120, 120, 6120, 2220);
  // Each input row is a caption, the edit box and a unit label at the same top t, the labels 30
  // lower to line up with the box text; the edit and label pointers are written through the
  // references, so the members are set here.
  auto row = [&](const char* caption, const char* box, const char* text, const char* unitName,
                 const char* unit, double t, QLineEdit*& edit, QLabel*& label) {
    ui::MakeText<QLabel>(inputs, nullptr, caption, 120, t + 30, 1680, 300);
    edit = ui::MakeText<QLineEdit>(inputs, box, text, 1860, t, 1560, 345);
    label = ui::MakeText<QLabel>(inputs, unitName, unit, 3540, t + 30, 2460, 300);
  };
  row("ALTITUDE:", "txtAltitude", "0", "lblAltitude", "(FEET)", 360, txtAltitude, lblAltitude);
  row("REF. LENGTH:", "txtReferenceLength", "1", "lblRefLength", "(FEET)", 840, txtReferenceLength,
      lblRefLength);
  row("FLIGHT SPEED:", "txtVelocity", "1", "lblVelocity", "(Feet Per Second)", 1320, txtVelocity, lblVelocity);
  btnConversion = ui::MakeText<QPushButton>(inputs, "btnConversion", "Help  Convert", 1860, 1740, 1560, 360);

  QGroupBox* units = ui::MakeBoldFrame(this, "Frame2", "UNITS", 6420, 120, 2880, 1140);
  optFEET = ui::MakeText<QRadioButton>(units, "optFEET", "FEET", 240, 330, 2400, 300);
  optMETERS = ui::MakeText<QRadioButton>(units, "optMETERS", "METERS", 240, 690, 2400, 300);
  // Feet is checked at construction; Form_Unload also sets the workspace's unit system back to
  // feet, so a window loaded again shows feet.
  optFEET->setChecked(true);
  cmdHelp = ui::MakeText<QPushButton>(this, "cmdHelp", "Help", 6420, 1440, 2880, 420);

  cmdAtmosphere =
      ui::MakeText<QPushButton>(this, "cmdAtmosphere", "PUSH  TO  UPDATE ALL  VALUES", 120, 2460, 9180, 600);
  QFont big = cmdAtmosphere->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.3);
  cmdAtmosphere->setFont(big);

  btnSendReToVWT = ui::MakeText<QPushButton>(
      this, "btnSendReToVWT", "SEND  UPDATED  REYNOLDS NUMBER  BACK  TO  VIRTUAL  WIND  TUNNEL", 120, 3180, 9180, 480);
  btnSendReToWINGTOOL =
      ui::MakeText<QPushButton>(this, "btnSendReToWINGTOOL", "SEND  BACK REYNOLDS NUMBER", 120, 3180, 4500, 480);
  btnSendReSpeedToWINGTOOL = ui::MakeText<QPushButton>(this, "btnSendReSpeedToWINGTOOL",
                                                       "SEND  BACK REYNOLDS NUMBER and SPEED", 4800, 3180, 4500, 480);
  // All three send-back buttons start hidden; the tunnel's button shares its top with the two wing
  // buttons, which split the width between them.
  for (QPushButton* b : {btnSendReToVWT, btnSendReToWINGTOOL, btnSendReSpeedToWINGTOOL}) {
    ui::SetBackground(b, ui::colour::kRose);
    b->hide();
  }

  QGroupBox* res =
      ui::MakeBoldFrame(this, "Frame3", "RESULTING  ATMOSPHERIC  AND PERFORMANCE  VALUES", 120, 3780, 9180, 5880);
  struct Caption {
    atmos::ResultBox first;
    const char* text;
  };
  // Only the first box of each quantity has a caption; the second and third boxes of pressure,
  // temperature and speed of sound sit under it and differ only by their unit labels.
  const Caption captions[] = {{atmos::kDensity, "DENSITY:"},
                              {atmos::kPressure1, "PRESSURE:"},
                              {atmos::kTemperature1, "TEMPERATURE:"},
                              {atmos::kSOS1, "SPEED OF SOUND:"},
                              {atmos::kViscosity, "VISCOSITY:"},
                              {atmos::kRN, "REYNOLDS NUMBER:"},
                              {atmos::kMachNumber, "MACH NUMBER:"},
                              {atmos::kQ, "DYNAMIC PRESSURE (Q):"},
                              {atmos::kCriticalCP, "CRITICAL CP (where Sonic flow appears):"},
                              {atmos::kFrictionLaminar, "FRICTION COEFFICIENT (Assuming Laminar):"},
                              {atmos::kFrictionTurbulent, "FRICTION COEFFICIENT (Assuming Turbulent):"}};
  // The boxes open with the result of the default inputs (altitude 0, length 1, speed 1, feet), so
  // the window starts with a full set of values.
  const atmos::AtmosphereResult design = atmos::AtmosCalc(atmos::AtmosphereInputs{});
  const atmos::ResultTexts labels = atmos::ResultLabels(UnitSystem::Feet);
  for (int k = 0; k < atmos::kResultBoxCount; ++k) {
    // Boxes are 370 apart: box 0 at 300 and box 14 at 300 + 14 * 370 = 5480, inside the frame's
    // height of 5880.
    const double t = 300 + k * 370;
    for (const Caption& c : captions)
      if (c.first == k) ui::MakeText<QLabel>(res, nullptr, c.text, 120, t + 30, 4140, 300);
    QLineEdit* box = ui::Make<QLineEdit>(res, atmos::kResultBoxNames[k], 4320, t, 1800, 330);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    ui::SetBackground(box, ui::colour::kGreyE0);
    box->setText(ToQ(design.texts[k]));
    results[k] = box;
    resultUnits[k] = ui::MakeText<QLabel>(res, nullptr, labels[k].c_str(), 6180, t + 30, 2880, 300);
  }
  // txtRN is the Reynolds result box itself; the send-backs read it and the tunnel hook highlights
  // it.
  txtRN = results[atmos::kRN];

  connect(cmdAtmosphere, &QPushButton::clicked, this, [this] { cmdAtmosphere_Click(); });
  connect(optFEET, &QRadioButton::clicked, this, [this] { optUnits_Click(UnitSystem::Feet); });
  connect(optMETERS, &QRadioButton::clicked, this, [this] { optUnits_Click(UnitSystem::Meters); });
  connect(cmdHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("basics_fluids_atmosphere"); });
  connect(btnConversion, &QPushButton::clicked, this, [this] { btnConversion_Click(); });
  connect(btnSendReToVWT, &QPushButton::clicked, this, [this] { btnSendReToVWT_Click(); });
  connect(btnSendReToWINGTOOL, &QPushButton::clicked, this, [this] { btnSendReToWINGTOOL_Click(); });
  connect(btnSendReSpeedToWINGTOOL, &QPushButton::clicked, this, [this] { btnSendReSpeedToWINGTOOL_Click(); });
}

atmos::AtmosphereInputTexts frmAtmosphere::InputTexts() const {
  return {FromQ(txtAltitude->text()), FromQ(txtReferenceLength->text()), FromQ(txtVelocity->text())};
}

void frmAtmosphere::XoutValues() {
  // Every box gets "X", defined or not, so no result from an earlier update survives a refused
  // one.
  for (QLineEdit* b : results) b->setText(QStringLiteral("X"));
}

void frmAtmosphere::ShowFailure(const std::string& message) {
  Critical(message);
  XoutValues();
}

// The checks run first, so AtmosCalc only sees accepted numbers; either kind of failure shows its
// message and then marks every box with "X".
void frmAtmosphere::cmdAtmosphere_Click() {
  atmos::AtmosphereInputs in;
  const Outcome checked = atmos::CheckInputs(InputTexts(), units_, in);
  if (!checked.ok()) return ShowFailure(checked.message);
  const atmos::AtmosphereResult r = atmos::AtmosCalc(in);
  if (!r.outcome.ok()) return ShowFailure(r.outcome.message);
  // A value the model does not define at these inputs is marked in its own box only.
  for (int k = 0; k < atmos::kResultBoxCount; ++k) {
    results[k]->setText(ToQ(r.texts[k]));
    // Defined boxes get an empty tooltip, which clears one left by an earlier update.
    results[k]->setToolTip(r.defined[k] ? QString() : QStringLiteral("Not defined for these inputs"));
  }
}

void frmAtmosphere::SetUnitLabels() {
  const bool m = units_ == UnitSystem::Meters;
  lblAltitude->setText(m ? QStringLiteral("(METERS)") : QStringLiteral("(FEET)"));
  // The reference length takes the same label text as the altitude.
  lblRefLength->setText(lblAltitude->text());
  lblVelocity->setText(m ? QStringLiteral("(METERS PER SEC)") : QStringLiteral("(FEET PER SECOND)"));
  const atmos::ResultTexts labels = atmos::ResultLabels(units_);
  for (int k = 0; k < atmos::kResultBoxCount; ++k) resultUnits[k]->setText(ToQ(labels[k]));
}

void frmAtmosphere::optUnits_Click(UnitSystem to) {
  // Clicking the option already shown rewrites nothing and does not rerun the update.
  if (to == units_) return;
  atmos::AtmosphereInputTexts texts = InputTexts();
  const Outcome o = atmos::SwitchInputUnits(texts, to);
  if (!o.ok()) {
    // Nothing changes: the option goes back to the system the inputs are in.
    (units_ == UnitSystem::Feet ? optFEET : optMETERS)->setChecked(true);
    Critical(o.message);
    return;
  }
  units_ = to;
  // Also stored in the workspace, where the speed-conversion window reads it each time it
  // converts.
  WS().atmosphere.units = to;
  txtAltitude->setText(ToQ(texts.altitude));
  txtReferenceLength->setText(ToQ(texts.referenceLength));
  txtVelocity->setText(ToQ(texts.velocity));
  SetUnitLabels();
  // The update reruns with the converted inputs, and may refuse them: 71000 m becomes 71000 *
  // 3.2808 = 232936.8 ft, above the 230000 ft limit, so the boxes are marked "X".
  cmdAtmosphere_Click();
}

// A window loaded again shows feet.
void frmAtmosphere::Form_Unload() { WS().atmosphere.units = UnitSystem::Feet; }

void frmAtmosphere::HighlightReynolds() { ui::SetBackground(txtRN, ui::colour::kRose); }

void frmAtmosphere::btnConversion_Click() {
  // Without the window registry there is no conversion window to load.
  if (!TheApp().windows) return;
  frmSpeedConversion* c = Windows().Load<frmSpeedConversion>();
  // SetUnits changes only the titles and the third option's text; the conversion itself reads the
  // workspace's unit system when its button is pressed.
  c->SetUnits(units_);
  c->Show();
}

void frmAtmosphere::btnSendReToVWT_Click() {
  const std::string re = FromQ(txtRN->text());
  const Outcome o = atmos::CheckReynoldsText(re);
  // The "X" left by a failed update is not a number, so it is refused here with a message.
  if (!o.ok()) return Critical(o.message);
  // A tunnel window closed meanwhile is loaded again (its load fills its boxes from the
  // settings first), so the number is not lost.
  if (TheApp().windows) Windows().Load<frmWindTunnel>()->ReceiveReynoldsNumber(ToQ(re));
  // The button is hidden again before unloading; the tunnel hook shows it each time it opens this
  // window.
  btnSendReToVWT->hide();
  Unload();
}

// Both wing send-backs go through here; if no sendToWing receiver is set, nothing is delivered,
// but the buttons are still hidden and the window still unloads.
void frmAtmosphere::WingSendBack(bool withSpeed) {
  atmos::WingSendBack back;
  const std::string re = FromQ(txtRN->text());
  const Outcome o = withSpeed ? atmos::WingReynoldsSpeedSendBack(InputTexts(), units_, re, back)
                              : atmos::WingReynoldsSendBack(InputTexts(), units_, re, back);
  if (!o.ok()) return Critical(o.message);
  if (sendToWing) sendToWing(back, withSpeed);
  btnSendReToWINGTOOL->hide();
  // The Reynolds-only send-back leaves the speed button as it was.
  if (withSpeed) btnSendReSpeedToWINGTOOL->hide();
  Unload();
}

void frmAtmosphere::btnSendReToWINGTOOL_Click() { WingSendBack(false); }
void frmAtmosphere::btnSendReSpeedToWINGTOOL_Click() { WingSendBack(true); }

// ---- speed conversion ----------------------------------------------------------------------

frmSpeedConversion::frmSpeedConversion() : MdiChild(kName) {
  setWindowTitle(QStringLiteral("Convert Speeds to FEET-PER-SECOND"));
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  resize(ui::TwipsToPx(5160), ui::TwipsToPx(5400));
  QGroupBox* f1 = ui::MakeBoldFrame(this, "Frame1", "STEP 1:  ENTER SPEED", 120, 120, 4800, 840);
  txtSpeedINPUT = ui::MakeText<QLineEdit>(f1, "txtSpeedINPUT", "65", 1200, 330, 2400, 345);
  txtSpeedINPUT->setAlignment(Qt::AlignCenter);
  QGroupBox* f2 = ui::MakeBoldFrame(this, "Frame2", "STEP 2:  SELECT ORIGINAL UNITS", 120, 1080, 4800, 1620);
  opt1 = ui::MakeText<QRadioButton>(f2, "opt1", "Miles Per Hour", 240, 300, 4320, 300);
  opt2 = ui::MakeText<QRadioButton>(f2, "opt2", "Kilometers Per Hour", 240, 600, 4320, 300);
  opt3 = ui::MakeText<QRadioButton>(f2, "opt3", "Meters Per Second", 240, 900, 4320, 300);
  opt4 = ui::MakeText<QRadioButton>(f2, "opt4", "KNOTS", 240, 1200, 4320, 300);
  opt1->setChecked(true);
  Frame3 = ui::MakeBoldFrame(this, "Frame3", "STEP 3: CONVERT TO FEET PER SECOND", 120, 2820, 4800, 1380);
  btnConvert = ui::MakeText<QPushButton>(Frame3, "btnConvert", "PUSH  TO  CONVERT", 1200, 330, 2400, 405);
  txtSpeedOUTPUT = ui::MakeText<QLineEdit>(Frame3, "txtSpeedOUTPUT", "95.34", 1200, 840, 2400, 345);
  txtSpeedOUTPUT->setAlignment(Qt::AlignCenter);
  btnReturnValueToAtmosphere =
      ui::MakeText<QPushButton>(this, "btnReturnValueToAtmosphere", "RETURN  CONVERSION", 720, 4380, 3600, 450);
  connect(btnConvert, &QPushButton::clicked, this, [this] { btnConvert_Click(); });
  connect(btnReturnValueToAtmosphere, &QPushButton::clicked, this, [this] { btnReturnValueToAtmosphere_Click(); });
}

void frmSpeedConversion::SetUnits(UnitSystem units) {
  const bool m = units == UnitSystem::Meters;
  setWindowTitle(m ? QStringLiteral("Convert Speeds To METERS-PER-SECOND")
                   : QStringLiteral("Convert Speeds To FEET-PER-SECOND"));
  Frame3->setTitle(m ? QStringLiteral("STEP 3: CONVERT TO METERS-PER-SECOND")
                     : QStringLiteral("STEP 3: CONVERT TO FEET-PER-SECOND"));
  // The third option names the other length unit per second, matching SpeedFactor's case 3: 0.3048
  // from feet per second to metres per second, 3.2808 the other way.
  opt3->setText(m ? QStringLiteral("Feet Per Second") : QStringLiteral("Meters Per Second"));
}

void frmSpeedConversion::btnConvert_Click() {
  // The atmosphere window's unit system at the moment of the press.
  const UnitSystem units = WS().atmosphere.units;
  // Option 4 (knots) is taken whenever none of the first three is checked, as in SpeedFactor's
  // default case.
  const int option = opt1->isChecked() ? 1 : opt2->isChecked() ? 2 : opt3->isChecked() ? 3 : 4;
  // With the defaults, 65 miles per hour in feet gives 65 * 1.4667 = 95.3355, written "95.34", the
  // box's starting text.
  std::string out = FromQ(txtSpeedOUTPUT->text());
  const Outcome o = atmos::ConvertSpeed(FromQ(txtSpeedINPUT->text()), option, units, out);
  if (!o.ok()) return Critical(o.message);
  txtSpeedOUTPUT->setText(ToQ(out));
}

void frmSpeedConversion::btnReturnValueToAtmosphere_Click() {
  if (TheApp().windows)
    if (frmAtmosphere* a = Windows().Find<frmAtmosphere>()) {
      // The converted text is copied into the velocity box as it stands and the update reruns, so
      // the checks judge it like typed input.
      a->txtVelocity->setText(txtSpeedOUTPUT->text());
      a->cmdAtmosphere_Click();
    }
  // If the atmosphere window is not open, nothing is returned and this window only hides.
  Hide();
}

// ---- registration --------------------------------------------------------------------------

void RegisterAtmosphereWindows() {
  ui::RegisterToolWindow<frmAtmosphere>();
  // The tunnel's hook loads or reuses the atmosphere window, shows only the tunnel send-back
  // button and marks the Reynolds box before showing the window.
  frmWindTunnel::Hooks().ShowAtmosphere = [](frmWindTunnel&) {
    if (!TheApp().windows) return;
    frmAtmosphere* a = Windows().Load<frmAtmosphere>();
    a->btnSendReToVWT->show();
    a->HighlightReynolds();
    a->Show();
  };
}

}  // namespace qw
