/*
 * A Qt window for laying out a wing and reading its flow conditions, built as seven tabs plus a
 * right-hand column, with the figures and layout rules themselves left to the wing functions it
 * calls. Form_Load fills the airfoil choosers and restores every box from the wing and tunnel
 * settings while loading_ keeps the change handlers quiet, then runs the density update, the
 * planform update, the view reset and one build. Station edits and layout buttons go through
 * TypedWing to a wing::Wing, then through wing::UpdateParms or a ColumnTexts action, and write
 * back only the boxes given a new text. Most edits end in WingWarning, which prints a stale-result
 * notice on the 3-D view, and StoreWing copies the boxes back into the settings when the window
 * closes or when StoreOpenWing asks.
 */
#include "wing/qt/frmWingEstimator.h"

#include <QGroupBox>

#include <algorithm>
#include <cmath>

#include "airfoils/store/qt/frmMyAirfoils.h"
#include "airfoils/store/store_files.h"
#include "app/workspace.h"
#include "atmosphere/qt/frmAtmosphere.h"
#include "common/numtext.h"
#include "common/qwerror.h"
#include "platform/qt/qt_platform.h"
#include "tunnel/solver/qt/frmWindTunnel.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/tabstrip.h"
#include "ui/twips.h"
#include "ui/window_registry.h"
#include "wing/qt/wing_controls.h"
#include "wing/view3d.h"

namespace qw {

using platform::FromQ;
using platform::ToQ;

namespace {

// Shown by Form_Load when Restore throws a QwError; the load then stops before the density update
// and the build.
constexpr const char* kLoadFailed =
    "The Wing analyzer was unable to load.  Please reset defaults (File/Reset Defaults) and try again.";
// Shown by StoreWing, unless it is called quiet, when a box cannot be read; a failed close leaves
// the window open.
constexpr const char* kCloseFailed =
    "One of the values you entered is causing a problem.  Please be sure that none of the entry boxes is empty..";
// Shown by txtAOA_Enter when the typed angle fails the root-angle rule.
constexpr const char* kAngleMessage = "Angle-Of-Attack must be a number between -10 and +10. Resetting to 0.";

// Shorthands for the workspace's wing and tunnel settings arrays; the handlers below write single
// slots as values are accepted, and StoreWing writes them all.
SettingsArray& W() { return WS().WingParams(); }
SettingsArray& T() { return WS().TunnelParams(); }

using wingui::Arrow;
using wingui::Box;
using wingui::Button;
using wingui::Frame;
using wingui::Label;
using wingui::Num;
using wingui::SetNewTexts;
using wingui::SetText;
using wingui::Text;

}  // namespace

// Hands out a reference to the stored callable, so the caller can read it or replace it.
std::function<void(frmWingEstimator&)>& frmWingEstimator::BuildAndAnalyze() { return buildStandIn_; }

// Creates every control and the signal connections; nothing is read from the settings until
// Form_Load.
frmWingEstimator::frmWingEstimator() : MdiChild(kName) {
  setWindowTitle(QStringLiteral("SpanSmith(tm): Wing Layout & Preliminary Performance Tool"));
  fixedBorder = true;
  controlBox = false;
  minButton = false;
  maxButton = false;
  // 840 twips wider than the design: the 3-D view is as wide as the stale-result notice it prints.
  resize(ui::TwipsToPx(14775), ui::TwipsToPx(10095));

  // Seven tabs in two rows, all in sight.
  SSTab1 = ui::MakeTabStrip(this, "SSTab1", 120, 120, 8700, 9300, 4);
  // The tab order fixes the widget indices used below: 0 flow, 1 layout, 2 analysis, 3 stall, 4
  // CFD, 5 CAD, 6 import/export, and the tab number OpenWingTool selects.
  const char* captions[] = {"Flow Conditions", "Wing Layout", "ANALYZE", "Stall Speeds / W/S",
                            "CFD Export/Slice", "CAD Export", "WING Imp/Exp"};
  for (const char* c : captions) SSTab1->addTab(new QWidget, QString::fromUtf8(c));

  // The right-hand column: the 3-D view (its picture 1.6 times as wide as high, as the view's
  // rectangle), the second BUILD / ANALYZE, the name, Help and Close and the stall note.
  constexpr double kRight = 8940, kRightWidth = 5700, kViewHeight = 5565;
  // Positions are in twips from the window's top left: the column starts at x 8940 and is 5700
  // wide.
  QGroupBox* view = Frame(this, "3D  Wing  View", kRight, 120, kRightWidth, kViewHeight);
  picWING1 = ui::Make<ui::PictureBox>(view, "picWING1", 120, 300, 5160, 3225);
  picWING1->SetBackColor(palette().color(QPalette::Window));
  // The top of the block under the view: 120 + 5565 + 120 = 5805 twips.
  const double t = 120 + kViewHeight + 120;
  cmdSolve2 = Button(this, "cmdSolve2", "BUILD / ANALYZE", kRight, t, kRightWidth, 600);
  QGroupBox* name = Frame(this, "WING LAYOUT NAME", kRight, t + 720, kRightWidth, 780);
  txtWingName = Box(name, "txtWingName", "My First Wing", 120, 330, kRightWidth - 240);
  // Help and Close split the column with a 120-twip gap: (5700 - 120) / 2 = 2790 each.
  const double half = (kRightWidth - 120) / 2;
  txtHelp = Button(this, "txtHelp", "Help", kRight, t + 1680, half, 420);
  cmdClose = Button(this, "cmdClose", "Close", kRight + half + 120, t + 1680, half, 420);
  QLabel* note = Label(this, "NOTE: Stall is not predicted with this tool.", kRight, t + 2220, kRightWidth, 300);
  ui::SetForeground(note, ui::colour::kRed);

  // BuildOtherTabs must run before the connections below, because it creates cmdSOLVE.
  BuildFlowTab(SSTab1->widget(0));
  BuildLayoutTab(SSTab1->widget(1));
  BuildOtherTabs();
  BuildAnalysisControls();

  // Both BUILD / ANALYZE buttons run the same handler.
  connect(cmdSolve2, &QPushButton::clicked, this, [this] { cmdSolve_Click(); });
  connect(cmdSOLVE, &QPushButton::clicked, this, [this] { cmdSolve_Click(); });
  connect(txtHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("wing0"); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  // Also fires on Restore's setText, which writes the restored name back unchanged.
  connect(txtWingName, &QLineEdit::textChanged, this, [this] { W()[wp::WingName] = Text(txtWingName); });
}

// The atmosphere frame and the Reynolds number and velocity frame, with their handlers.
void frmWingEstimator::BuildFlowTab(QWidget* tab) {
  QGroupBox* air = Frame(tab, "Atmospheric Conditions", 120, 240, 8280, 3420);
  Label(air, "Altitude", 120, 390, 1500);
  txtAltitude = Box(air, "txtAltitude", "0", 1680, 360, 1500);
  Label(air, "Feet", 3300, 390, 900);
  cmdDensity = Button(air, "cmdDensity", "UPDATE", 4440, 330, 1500);
  Label(air, "(Press the UPDATE button after changing ALTITUDE)", 120, 780, 7900);
  // Each row carries the address of the member pointer, so the loop can assign the created box to
  // the right member.
  struct Row {
    const char *caption, *name, *unit;
    QLineEdit** box;
  } rows[] = {{"Density:", "Density", "Slugs/Cubic Foot", &Density},
              {"Temperature:", "Temperature", "\u00B0F", &Temperature},
              {"Pressure:", "Pressure", "Pounds/Square Foot", &Pressure},
              {"Dynamic Pressure:", "DynamicP", "PSF", &DynamicP},
              {"Speed Of Sound:", "txtSOS", "Feet Per Second", &txtSOS},
              {"Viscosity:", "Viscosity", "(lb-sec / Ft^2)", &Viscosity}};
  // The rows sit 360 twips apart: 1140, 1500, ... 2940 for the sixth.
  double t = 1140;
  for (const Row& r : rows) {
    Label(air, r.caption, 120, t + 30, 2400);
    *r.box = Box(air, r.name, "", 2580, t, 2400, true);
    // The unit captions get no object name and are not kept.
    ui::MakeText<QLabel>(air, nullptr, "", 5100, t + 30, 3000, 300)->setText(QString::fromUtf8(r.unit));
    t += 360;
  }

  // The buttons are as wide as their captions need with this platform's fonts; the boxes sit
  // to their right.
  QGroupBox* re = Frame(tab, "Root Airfoil Reynolds Number and Velocity", 120, 3780, 8340, 3300);
  // Button widths follow the captions; the boxes start at x 3360, just right of the 3180-wide
  // buttons.
  cmdReynoldsGet = Button(re, "cmdReynoldsGet", "Get From Atmospheric Model", 120, 360, 3180);
  txtReyN = Box(re, "txtReyN", "7040000", 3360, 390, 1560);
  cmdReynoldsGSendVWT = Button(re, "cmdReynoldsGSendVWT", "Send Value To Virtual Wind Tunnel", 4980, 360, 3300);
  Label(re, "(Note: Based on root chordlength from Wing Layout)", 120, 870, 7900);
  cmdGetReFromSpeed = Button(re, "cmdGetReFromSpeed", "Get Velocity From Reynolds Num", 120, 1320, 3180);
  txtVelocity = Box(re, "txtVelocity", "207.8", 3360, 1350, 1560);
  Label(re, "Feet Per Second", 5040, 1380, 2400);
  cmdReynoldsGet2 = Button(re, "cmdReynoldsGet2", "Get From Atmospheric Model", 120, 1800, 3180);
  Label(re, "Resulting MACH NUMBER:", 120, 2430, 3180);
  MachBox = Box(re, "MachBox", "", 3360, 2400, 1560, true);

  connect(cmdDensity, &QPushButton::clicked, this, [this] { cmdDensity_Click(); });
  connect(cmdGetReFromSpeed, &QPushButton::clicked, this, [this] { cmdGetReFromSpeed_Click(); });
  connect(cmdReynoldsGet, &QPushButton::clicked, this, [this] { cmdReynoldsGet_Click(); });
  // cmdReynoldsGet_Click returns before its own warning when there is no window registry; this
  // button still warns then.
  connect(cmdReynoldsGet2, &QPushButton::clicked, this, [this] {
    cmdReynoldsGet_Click();
    WingWarning();
  });
  connect(cmdReynoldsGSendVWT, &QPushButton::clicked, this, [this] { cmdReynoldsGSendVWT_Click(); });
  // Enter checks and stores the value; plain edits only raise the stale notice.
  connect(txtReyN, &QLineEdit::returnPressed, this, [this] { txtReyN_Enter(); });
  connect(txtAltitude, &QLineEdit::returnPressed, this, [this] { txtAltitude_Enter(); });
  // textEdited fires on typing only, not on the setText calls of Restore or ReceiveFromAtmosphere.
  connect(txtAltitude, &QLineEdit::textEdited, this, [this] { WingWarning(); });
  // textChanged also fires on the window's own setText calls (SetFlow, ReceiveFromAtmosphere), so
  // the handler guards with loading_.
  connect(txtVelocity, &QLineEdit::textChanged, this, [this] { txtVelocity_Change(); });
}

// The station table with its EVENLY and sweep actions, dihedral, trailing-edge thickness and the
// resulting-figure boxes.
void frmWingEstimator::BuildLayoutTab(QWidget* tab) {
  // The sweep options have a row of their own under the EVENLY buttons, right-aligned with the
  // offset column: they need more than its width. The frames below stand that row lower.
  constexpr double kSweepRow = 420;
  // The frame is made kSweepRow taller, and each frame below starts kSweepRow lower, to make room
  // for the sweep row.
  QGroupBox* f = Frame(tab, "Airfoil Assignments", 120, 240, 8400, 4020 + kSweepRow);
  // Left edges of the six columns: check box, chooser, buttline, chord, incidence, quarter-chord
  // offset.
  const double cols[] = {120, 1560, 4380, 5340, 6300, 7260};
  Label(f, "Buttline:", cols[2], 240, 940, 270);
  Label(f, "(span)", cols[2], 510, 940, 270);
  Label(f, "Chord:", cols[3], 240, 940);
  Label(f, "Incidence:", cols[4], 240, 960);
  Label(f, "C/4 Offset:", cols[5], 240, 1080);
  const char* rowCaptions[] = {"Root Airfoil", "Airfoil #1", "Airfoil #2", "Airfoil #3", "Airfoil #4", "Airfoil #5"};
  // One row per station; rowCaptions holds six captions, one per row.
  for (int k = 0; k < kStations; ++k) {
    const double t = 840 + k * 420;
    const std::string n = std::to_string(k);
    // Builds per-row object names such as "txtButtline_2" for station 2.
    auto name = [&](const char* base) { return QString::fromUtf8(base) + "_" + QString::fromStdString(n); };
    chkAirfoil[k] = ui::MakeText<QCheckBox>(f, nullptr, rowCaptions[k], cols[0], t, 1400, 330);
    chkAirfoil[k]->setObjectName(name("chkAirfoil"));
    cmbChosenAirfoil[k] = ui::Make<QComboBox>(f, nullptr, cols[1], t, 2760, 330);
    cmbChosenAirfoil[k]->setObjectName(name("cmbChosenAirfoil"));
    txtButtline[k] = Box(f, nullptr, "0", cols[2], t, 900);
    txtChordlength[k] = Box(f, nullptr, "0", cols[3], t, 900);
    txtIncidence[k] = Box(f, nullptr, "0", cols[4], t, 900);
    txtQuarterChordOffset[k] = Box(f, nullptr, "0", cols[5], t, 900);
    txtButtline[k]->setObjectName(name("txtButtline"));
    txtChordlength[k]->setObjectName(name("txtChordlength"));
    txtIncidence[k]->setObjectName(name("txtIncidence"));
    txtQuarterChordOffset[k]->setObjectName(name("txtQuarterChordOffset"));
    // k is captured by value so each check box reports its own row.
    connect(chkAirfoil[k], &QCheckBox::clicked, this, [this, k] { chkAirfoil_Click(k); });
    // Every text change in any of the four station boxes goes to StationBox_Change, including
    // changes made by the layout actions.
    for (QLineEdit* b : {txtButtline[k], txtChordlength[k], txtIncidence[k], txtQuarterChordOffset[k]})
      connect(b, &QLineEdit::textChanged, this, [this] { StationBox_Change(); });
  }
  // The user cannot switch off the root or the first airfoil, nor edit the root buttline; the
  // root's incidence and offset are read-only.
  chkAirfoil[0]->setEnabled(false);
  chkAirfoil[1]->setEnabled(false);
  txtButtline[0]->setEnabled(false);
  txtIncidence[0]->setReadOnly(true);
  txtQuarterChordOffset[0]->setReadOnly(true);
  QLabel* units = Label(f, "(Unless otherwise noted, all units are in feet.)", cols[1], 240, 2760, 480);
  ui::SetForeground(units, ui::colour::kRed);
  Label(f, "Actions -------->", cols[1], 3420, 2700);
  cmdButtlineEvenly = Button(f, "cmdButtlineEvenly", "EVENLY", cols[2], 3390, 900, 360);
  cmdChordEvenly = Button(f, "cmdChordEvenly", "EVENLY", cols[3], 3390, 900, 360);
  cmdIncidenceEvenly = Button(f, "cmdIncidenceEvenly", "EVENLY", cols[4], 3390, 900, 360);
  // Right edge at cols[5] + 900 = 8160, the right edge of the offset boxes; the 2400-wide combo
  // starts at 5760.
  cmbSweepOptions = ui::Make<QComboBox>(f, "cmbSweepOptions", cols[5] + 900 - 2400, 3390 + kSweepRow, 2400, 360);
  connect(cmdButtlineEvenly, &QPushButton::clicked, this, [this] { cmdButtlineEvenly_Click(); });
  connect(cmdChordEvenly, &QPushButton::clicked, this, [this] { cmdChordEvenly_Click(); });
  connect(cmdIncidenceEvenly, &QPushButton::clicked, this, [this] { cmdIncidenceEvenly_Click(); });
  // activated fires only on a user choice, so filling the combo in Form_Load runs no sweep.
  connect(cmbSweepOptions, &QComboBox::activated, this, [this](int i) { cmbSweepOptions_Click(i); });

  QGroupBox* dihedral = Frame(tab, "Dihedral", 120, 4380 + kSweepRow, 2400, 780);
  txtDihedral = Box(dihedral, "txtDihedral", "0", 240, 330, 1200);
  Label(dihedral, "Deg.", 1560, 360, 700);
  // Text that is not a number skips both the update and the range message, so a half-typed value
  // raises no dialog; the stale notice is raised either way.
  connect(txtDihedral, &QLineEdit::textChanged, this, [this] {
    if (loading_) return;
    double v = 0;
    if (num::TryNumber(Text(txtDihedral), v)) {
      if (wing::WithinRule(wing::rule::Dihedral, v)) UpdateParms();
      else Problem(wing::RangeMessage(wing::rule::Dihedral));
    }
    WingWarning();
  });
  QGroupBox* te = Frame(tab, "Trailing Edge Thickness", 2640, 4380 + kSweepRow, 3000, 780);
  txtTEthickness = Box(te, "txtTEthickness", "0", 240, 330, 1200);
  // Six characters cap the typed thickness.
  txtTEthickness->setMaxLength(6);
  TEup = Arrow(te, "TEup", true, 1500, 315);
  TEdown = Arrow(te, "TEdown", false, 1500, 480);
  Label(te, "inches", 1860, 360, 1000);
  connect(TEup, &QToolButton::clicked, this, [this] { StepTE(+1); });
  connect(TEdown, &QToolButton::clicked, this, [this] { StepTE(-1); });

  // The five figure boxes are read-only and written by UpdateParms and the sweep option.
  QGroupBox* res = Frame(tab, "Resulting Parameters", 120, 5280 + kSweepRow, 4500, 2220);
  struct Fig {
    const char *caption, *name, *unit;
    QLineEdit** box;
  };
  const Fig figs[] = {{"Wing Area:", "txtWingArea", "Sq. Ft.", &txtWingArea},
                      {"Wingspan:", "txtWingSpan", "Ft.", &txtWingSpan},
                      {"Aspect Ratio:", "txtAR", "", &txtAR},
                      {"Taper Ratio:", "txtTaper", "", &txtTaper},
                      {"QC Sweep:", "txtSweepAngle", "Deg.", &txtSweepAngle}};
  double t = 300;
  for (const Fig& g : figs) {
    Label(res, g.caption, 120, t + 30, 1700);
    *g.box = Box(res, g.name, "", 1860, t, 1500, true);
    Label(res, g.unit, 3480, t + 30, 900);
    // Rows 370 twips apart: 300, 670, 1040, 1410, 1780.
    t += 370;
  }
  QGroupBox* mac = Frame(tab, "Mean Aerodynamic Info:", 4740, 5280 + kSweepRow, 3780, 1140);
  Label(mac, "Mean Chord:", 120, 330, 1700);
  txtMAC_C = Box(mac, "txtMAC_C", "", 1860, 300, 1200, true);
  Label(mac, "Ft.", 3120, 330, 500);
  Label(mac, "Span Location:", 120, 730, 1700);
  txtMAC_Y = Box(mac, "txtMAC_Y", "", 1860, 700, 1200, true);
  Label(mac, "Ft.", 3120, 730, 500);
}

// Tabs 2 to 6: analysis options and angle of attack, stall inputs, CFD export, CAD export and wing
// import/export.
void frmWingEstimator::BuildOtherTabs() {
  QWidget* a = SSTab1->widget(2);
  cmdSOLVE = Button(a, "cmdSOLVE", "BUILD / ANALYZE", 120, 240, 4000, 600);
  QGroupBox* opt = Frame(a, "Wing Analysis Options", 120, 960, 4000, 1140);
  chk3DFLOW = ui::MakeText<QCheckBox>(opt, "chk3DFLOW", "Assume elliptical lift degradation", 120, 330, 3700, 300);
  // Checked unless the settings say otherwise.
  chk3DFLOW->setChecked(true);
  Label(opt, "Oswald Efficiency Factor:", 120, 720, 2400);
  txtOswald = Box(opt, "txtOswald", "0.8", 2580, 690, 1200);
  connect(txtOswald, &QLineEdit::textChanged, this, [this] { WingWarning(); });
  QGroupBox* aoa = Frame(a, "Root-Airfoil Angle Of Attack", 4260, 240, 4200, 1140);
  txtAOA = Box(aoa, "txtAOA", "0.000", 120, 390, 1200);
  // Seven characters rather than six: the box shows the angles it is given with three decimals,
  // "-10.000" the longest (a longer text would be cut to the length).
  txtAOA->setMaxLength(7);
  cmdAOAup = Arrow(aoa, "cmdAOAup", true, 1380, 375);
  cmdAOAdown = Arrow(aoa, "cmdAOAdown", false, 1380, 540);
  btnZEROaoa = Button(aoa, "btnZEROaoa", "Set To ZERO", 1800, 360, 2200);
  connect(cmdAOAup, &QToolButton::clicked, this, [this] { StepAOA(+1); });
  connect(cmdAOAdown, &QToolButton::clicked, this, [this] { StepAOA(-1); });
  connect(btnZEROaoa, &QPushButton::clicked, this, [this] { btnZEROaoa_Click(); });
  connect(txtAOA, &QLineEdit::returnPressed, this, [this] { txtAOA_Enter(); });
  connect(txtAOA, &QLineEdit::textEdited, this, [this] { WingWarning(); });
  QGroupBox* moment = Frame(a, "Moment RESULTS", 120, 5520, 8340, 1860);
  optMRC1 = ui::MakeText<QRadioButton>(moment, "optMRC1", "Referenced to Root Quarter Chord", 120, 1080, 4000, 300);
  optMRC2 = ui::MakeText<QRadioButton>(moment, "optMRC2", "Referenced to Root Nose", 4200, 1080, 4000, 300);
  optMRC3 = ui::MakeText<QRadioButton>(moment, "optMRC3", "No Transfer (Debugging Only)", 120, 1440, 4000, 300);
  // The first reference point is the default choice.
  optMRC1->setChecked(true);
  for (QRadioButton* o : {optMRC1, optMRC2, optMRC3})
    connect(o, &QRadioButton::clicked, this, [this] { WingWarning(); });

  QWidget* s = SSTab1->widget(3);
  QGroupBox* stall = Frame(s, "Hypothetical Stall Speeds", 120, 240, 8340, 3660);
  Label(stall, "Hypothetical Vehicle Weight:", 120, 390, 3000);
  txtVehicleWeight = Box(stall, "txtVehicleWeight", "2200", 3240, 360, 1500);
  Label(stall, "Pounds", 4860, 390, 1200);
  Label(stall, "If the maximum overall lift coefficient were (which it's NOT):", 120, 810, 8000);
  Label(stall, "Hypothetical CL_Max:", 120, 1230, 3000);
  txtCLMAX = Box(stall, "txtCLMAX", "1.6", 3240, 1200, 1500);
  // A bare "." or "-" is a half-typed number and is skipped; any text that does not parse leaves
  // the tunnel slot as it was.
  auto storeNumber = [](QLineEdit* b, int slot) {
    double v = 0;
    const std::string text = Text(b);
    if (text != "." && text != "-" && num::TryNumber(text, v)) T()[slot] = v;
  };
  connect(txtVehicleWeight, &QLineEdit::textChanged, this,
          [this, storeNumber] { storeNumber(txtVehicleWeight, tp::VehicleWeight); });
  connect(txtCLMAX, &QLineEdit::textChanged, this, [this, storeNumber] { storeNumber(txtCLMAX, tp::WingCLMax); });

  QWidget* c = SSTab1->widget(4);
  QGroupBox* p3d = Frame(c, "Export Wing to Gridgen 'PLOT3D' Surface File:", 120, 240, 8340, 900);
  txtFilenameGRIDGEN = Box(p3d, "txtFilenameGRIDGEN", "", 2280, 360, 4860);
  QGroupBox* cm = Frame(c, "Export to a CMARC 'Input' file:", 120, 1260, 8340, 900);
  txtFilenameCMARC = Box(cm, "txtFilenameCMARC", "", 2280, 360, 4860);
  QGroupBox* cp = Frame(c, "Control Points And Section Slices", 120, 2280, 8340, 1200);
  Label(cp, "Sections between Airfoils:", 120, 360, 3000);
  Label(cp, "(CMARC only)", 4560, 360, 2400);
  // Read-only: the section count and point total change only through their arrows.
  txtSliceCount = Box(cp, "txtSliceCount", "10", 3240, 330, 900, true);
  cmdWINGspans_UP = Arrow(cp, "cmdWINGspans_UP", true, 4200, 315);
  cmdWINGspans_DOWN = Arrow(cp, "cmdWINGspans_DOWN", false, 4200, 480);
  Label(cp, "Chordwise point total:", 120, 780, 3000);
  Label(cp, "(CMARC/Gridgen)", 4560, 780, 2400);
  txtWingNOP = Box(cp, "txtWingNOP", "71", 3240, 750, 900, true);
  cmdWINGnop_UP = Arrow(cp, "cmdWINGnop_UP", true, 4200, 735);
  cmdWINGnop_DOWN = Arrow(cp, "cmdWINGnop_DOWN", false, 4200, 900);
  connect(cmdWINGspans_UP, &QToolButton::clicked, this, [this] { StepSpans(+1); });
  connect(cmdWINGspans_DOWN, &QToolButton::clicked, this, [this] { StepSpans(-1); });
  connect(cmdWINGnop_UP, &QToolButton::clicked, this, [this] { StepNOP(+1); });
  connect(cmdWINGnop_DOWN, &QToolButton::clicked, this, [this] { StepNOP(-1); });
  QGroupBox* sl = Frame(c, "Create/Save An Interpolated Airfoil 'Slice'", 120, 3600, 8340, 2760);
  Label(sl, "Desired Buttline Location:", 120, 390, 2700);
  txtButtlineLocation = Box(sl, "txtButtlineLocation", "3.00", 2880, 360, 1200);
  txtFilenameSLICE = Box(sl, "txtFilenameSLICE", "", 1080, 810, 6000);

  QWidget* cad = SSTab1->widget(5);
  QGroupBox* rhino = Frame(cad, "Rhinoceros 3D Export", 120, 240, 8340, 2400);
  rhino->setObjectName("frmRhino");
  QGroupBox* sw = Frame(cad, "SolidWorks Export", 120, 2760, 8340, 2640);
  sw->setObjectName("frmSolidWorks");

  QWidget* io = SSTab1->widget(6);
  QGroupBox* qwf = Frame(io, "Import/Export Quillworth Wing File (*.QWF):", 120, 240, 8340, 1320);
  txtImportFilename = Box(qwf, "txtImportFilename", "", 2280, 360, 5940);
  // The hidden check box's state suppresses the planform update in chkAirfoil_Click and
  // StationBox_Change.
  chkIMPORTING = ui::MakeText<QCheckBox>(io, "chkIMPORTING", "IMPORTING", 120, 2760, 2000, 300);
  chkIMPORTING->hide();
  // The export and import frames are passed on so their file controls are placed inside them.
  BuildFileControls(p3d, cm, sl, rhino, sw, qwf);
}

// ---- opening and closing -------------------------------------------------------------------

void frmWingEstimator::FillChooser(int k) {
  // The blocker keeps the clear and the refill from raising change signals; clearing leaves no
  // item selected until the caller sets one.
  const QSignalBlocker quiet(cmbChosenAirfoil[k]);
  cmbChosenAirfoil[k]->clear();
  // Always five entries, n = 0 to 4, taken from the stored-airfoil list.
  for (int n = 0; n < 5; ++n) cmbChosenAirfoil[k]->addItem(ToQ(AirfoilChooserEntry(WS().stored, n)));
}

// Switching a row off disables its chooser and hides its four number boxes; the check box stays
// usable.
void frmWingEstimator::ShowRow(int k, bool on) {
  cmbChosenAirfoil[k]->setEnabled(on);
  for (QLineEdit* b : {txtButtline[k], txtChordlength[k], txtIncidence[k], txtQuarterChordOffset[k]})
    b->setVisible(on);
}

// Opens the window in a fixed order: settings into boxes, atmosphere, planform figures, view
// reset, then a first build.
void frmWingEstimator::Form_Load() {
  Move(200, 200);
  // Marks the tool open so the store's reload handler refreshes the choosers; StoreWing clears it
  // on close.
  W()[wp::WingToolOpen] = 1;
  for (int k = 0; k < kStations; ++k) {
    FillChooser(k);
    cmbChosenAirfoil[k]->setCurrentIndex(0);
  }
  // Connects only when the airfoil store window is already loaded.
  if (ui::WindowRegistry* reg = registry())
    if (auto* store = reg->Find<frmMyAirfoils>())
      connect(store, &frmMyAirfoils::StoreReloaded, this, [this] {
        if (W()(wp::WingToolOpen).Is(1.0)) UpdateAirfoilLists();
      });
  // A throw leaves loading_ set inside Restore, so it is cleared here or every guarded handler
  // would stay silent.
  try {
    Restore();
  } catch (const QwError&) {
    loading_ = false;
    Problem(kLoadFailed);
    return;
  }
  // Fills the atmosphere boxes and Mach from the restored altitude before the first figures are
  // computed.
  cmdDensity_Click();
  UpdateParms();
  DoEvents();
  // The wing view is reset from the buttline column of the wing state that UpdateParms just
  // rebuilt, with the last active station clamped to 0..kStations.
  WS().view.Set(viewrow::Wing, wing::WingResetView(WS().wing.WingStations(
                                   std::clamp(WS().wing.WingStationLast, 0, kStations), wcol::Buttline)));
  {
    // No item is current, so the placeholder shows and choosing any option, the first included,
    // raises activated.
    const QSignalBlocker quiet(cmbSweepOptions);
    cmbSweepOptions->clear();
    for (const char* o : wing::kSweepOptionNames) cmbSweepOptions->addItem(QString::fromUtf8(o));
    cmbSweepOptions->setCurrentIndex(-1);
    cmbSweepOptions->setPlaceholderText(QStringLiteral("Zeros"));
  }
  DoEvents();
  cmdSolve_Click();
  Refresh();
}

// The controls from the settings. The handlers of the restored boxes are quiet meanwhile (a
// half-restored wing is no wing): the load runs the update and the figures once afterwards.
void frmWingEstimator::Restore() {
  // loading_ mutes the velocity, dihedral and station-box handlers while the boxes are refilled
  // one by one.
  loading_ = true;
  SettingsArray& w = W();
  txtVehicleWeight->setText(ToQ(T()(tp::VehicleWeight).Str()));
  txtCLMAX->setText(ToQ(T()(tp::WingCLMax).Str()));
  txtTEthickness->setText(ToQ(T()(tp::TrailingEdgeThickness).Str()));
  txtWingName->setText(ToQ(w(wp::WingName).Str()));
  txtAltitude->setText(ToQ(w(wp::WingAltitude).Str()));
  txtVelocity->setText(ToQ(w(wp::WingVelocity).Str()));
  txtReyN->setText(ToQ(w(wp::WingReynolds).Str()));
  txtDihedral->setText(ToQ(w(wp::WingDihedral).Str()));
  // The root angle is shown with three decimals, the form txtAOA_Enter and the arrows also use.
  txtAOA->setText(ToQ(num::Format(w(wp::WingRootAngle).Num(), "0.000")));
  txtFilenameGRIDGEN->setText(ToQ(w(wp::Plot3dFile).Str()));
  txtFilenameCMARC->setText(ToQ(w(wp::CmarcFile).Str()));
  txtFilenameSLICE->setText(ToQ(w(wp::SliceFile).Str()));
  txtImportFilename->setText(ToQ(w(wp::WingExportFile).Str()));
  txtSliceCount->setText(ToQ(w(wp::SectionsBetweenAirfoils).Str()));
  txtWingNOP->setText(ToQ(w(wp::WingPointCount).Str()));
  txtButtlineLocation->setText(ToQ(num::Format(w(wp::SliceButtline).Num(), "0.00")));
  for (int k = 0; k < kStations; ++k) {
    // A station is on when the integer part of its stored flag is not 0.
    const bool on = num::IntPart(w(wp::StationEnabled + k).Num()) != 0;
    chkAirfoil[k]->setChecked(on);
    ShowRow(k, on);
  }
  // Rows are shown or hidden before their choosers and texts are set.
  for (int k = 0; k < kStations; ++k) {
    const long slot = w(wp::StationAirfoil + k).Lng();
    // A stored airfoil slot outside 0..4 leaves the chooser with no selection.
    cmbChosenAirfoil[k]->setCurrentIndex(slot >= 0 && slot < 5 ? static_cast<int>(slot) : -1);
  }
  for (int k = 0; k < kStations; ++k) txtButtline[k]->setText(ToQ(w(wp::StationButtline + k).Str()));
  for (int k = 0; k < kStations; ++k) txtChordlength[k]->setText(ToQ(w(wp::StationChord + k).Str()));
  for (int k = 0; k < kStations; ++k) txtIncidence[k]->setText(ToQ(w(wp::StationIncidence + k).Str()));
  for (int k = 0; k < kStations; ++k)
    txtQuarterChordOffset[k]->setText(ToQ(w(wp::StationQuarterChordOffset + k).Str()));
  loading_ = false;
}

// Writes the boxes into the settings in order; the first box that throws stops the copy, and slots
// written before it keep their new values. Closing also clears the open flag and stores weight and
// CL_Max in the tunnel settings.
bool frmWingEstimator::StoreWing(bool closing, bool quiet) {
  SettingsArray& w = W();
  try {
    w[wp::WingName] = Text(txtWingName);
    w[wp::WingAltitude] = Num(txtAltitude);
    w[wp::WingVelocity] = Num(txtVelocity);
    w[wp::WingReynolds] = Num(txtReyN);
    w[wp::WingDihedral] = Num(txtDihedral);
    w[wp::WingRootAngle] = Num(txtAOA);
    w[wp::Plot3dFile] = Text(txtFilenameGRIDGEN);
    w[wp::CmarcFile] = Text(txtFilenameCMARC);
    w[wp::SliceFile] = Text(txtFilenameSLICE);
    w[wp::WingExportFile] = Text(txtImportFilename);
    w[wp::SectionsBetweenAirfoils] = Num(txtSliceCount);
    w[wp::WingPointCount] = Num(txtWingNOP);
    w[wp::SliceButtline] = Num(txtButtlineLocation);
    for (int k = 0; k < kStations; ++k) w[wp::StationEnabled + k] = chkAirfoil[k]->isChecked() ? 1 : 0;
    // An empty chooser stores -1, which Restore turns back into no selection.
    for (int k = 0; k < kStations; ++k) w[wp::StationAirfoil + k] = cmbChosenAirfoil[k]->currentIndex();
    for (int k = 0; k < kStations; ++k) w[wp::StationButtline + k] = Num(txtButtline[k]);
    for (int k = 0; k < kStations; ++k) w[wp::StationChord + k] = Num(txtChordlength[k]);
    for (int k = 0; k < kStations; ++k) w[wp::StationIncidence + k] = Num(txtIncidence[k]);
    for (int k = 0; k < kStations; ++k) w[wp::StationQuarterChordOffset + k] = Num(txtQuarterChordOffset[k]);
    if (closing) {
      w[wp::WingToolOpen] = 0;
      T()[tp::VehicleWeight] = Num(txtVehicleWeight);
      T()[tp::WingCLMax] = Num(txtCLMAX);
    }
  } catch (const QwError&) {
    if (!quiet) Problem(kCloseFailed);
    return false;
  }
  return true;
}

// The window unloads only when every box was read; otherwise it stays open with the message.
void frmWingEstimator::cmdClose_Click() {
  if (StoreWing(true)) Unload();
}

// Refills the five-entry choosers after the airfoil store reloads.
void frmWingEstimator::UpdateAirfoilLists() {
  // The choosers keep what the user has selected on screen.
  for (int k = 0; k < kStations; ++k) {
    // The index survives the refill because every chooser always gets five entries.
    const int shown = cmbChosenAirfoil[k]->currentIndex();
    FillChooser(k);
    cmbChosenAirfoil[k]->setCurrentIndex(shown);
  }
}

void frmWingEstimator::Problem(const std::string& text) const {
  Dlg().MsgBox(text, platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
}

// ---- stations and planform -----------------------------------------------------------------

wing::StationRows frmWingEstimator::Rows() const {
  wing::StationRows rows;
  for (int k = 0; k < kStations; ++k)
    rows[k] = {chkAirfoil[k]->isChecked(), cmbChosenAirfoil[k]->currentIndex(), Text(txtButtline[k]),
               Text(txtChordlength[k]), Text(txtIncidence[k]), Text(txtQuarterChordOffset[k])};
  return rows;
}

// Turns the typed rows into a wing; a refusal is reported through RefusalMessage with the planform
// message, and false stops the caller.
bool frmWingEstimator::TypedWing(wing::Wing& w) const {
  const Outcome o = wing::WingFromRows(Rows(), w);
  if (!o) Problem(wing::RefusalMessage(o, wing::kPlanformMessage));
  return o.ok();
}

// Recomputes the planform figures into the shared wing state; per wing::UpdateParms, boxes written
// before a failure keep their new texts, and the message follows.
void frmWingEstimator::UpdateParms() {
  wing::Wing w;
  if (!TypedWing(w)) return;
  wing::PlanformBoxes b;
  const Outcome o = wing::UpdateParms(w, WS().wing, b);
  // Only boxes that received a text are written.
  SetNewTexts({{txtWingArea, &b.area},
               {txtAR, &b.aspectRatio},
               {txtTaper, &b.taper},
               {txtMAC_Y, &b.macY},
               {txtWingSpan, &b.span},
               {txtMAC_C, &b.macC}});
  if (!o.ok()) Problem(o.message);
}

// Runs one layout rule on the typed wing and writes the column only on success, so a refused
// action changes no box.
bool frmWingEstimator::LayoutAction(
    const std::function<Outcome(const wing::Wing&, wing::ColumnTexts&)>& action,
    const std::array<QLineEdit*, kStations>& column) {
  wing::Wing w;
  if (!TypedWing(w)) return false;
  wing::ColumnTexts texts;
  const Outcome o = action(w, texts);
  if (!o) {
    Problem(o.message);
    return false;
  }
  // Each box runs its change handler as an edit does.
  for (int k = 0; k < kStations; ++k)
    if (texts[k]) SetText(column[k], *texts[k]);
  return true;
}

void frmWingEstimator::cmdButtlineEvenly_Click() {
  if (!LayoutAction(wing::ButtlineEvenly, txtButtline)) return;
  UpdateParms();
  WingWarning();
}

void frmWingEstimator::cmdChordEvenly_Click() {
  if (!LayoutAction(wing::ChordEvenly, txtChordlength)) return;
  UpdateParms();
  WingWarning();
}

void frmWingEstimator::cmdIncidenceEvenly_Click() {
  if (!LayoutAction(wing::IncidenceEvenly, txtIncidence)) return;
  UpdateParms();
  WingWarning();
}

void frmWingEstimator::cmbSweepOptions_Click(int index) {
  // Only the four SweepOption values are taken.
  if (index < 0 || index > 3) return;
  std::string angle;
  // The action fills angle through the captured reference; it is only read after LayoutAction
  // succeeds.
  const auto sweep = [&](const wing::Wing& w, wing::ColumnTexts& offsets) {
    return wing::ApplySweepOption(w, static_cast<wing::SweepOption>(index), offsets, angle);
  };
  if (!LayoutAction(sweep, txtQuarterChordOffset)) return;
  SetText(txtSweepAngle, angle);
  // The sweep option rebuilds and analyzes at once, where the EVENLY buttons only raise the stale
  // notice.
  UpdateParms();
  cmdSolve_Click();
}

void frmWingEstimator::chkAirfoil_Click(int k) {
  ShowRow(k, chkAirfoil[k]->isChecked());
  // While importing, the figures are not recomputed on each toggle.
  if (!chkIMPORTING->isChecked()) UpdateParms();
  WingWarning();
}

// Runs for each of the station boxes; the sender tells which box changed.
void frmWingEstimator::StationBox_Change() {
  if (loading_) return;
  auto* box = qobject_cast<QLineEdit*>(sender());
  // Only text that reads as a number triggers the update, so a half-typed "-" or an emptied box
  // raises no planform message.
  if (box && num::IsNumber(Text(box)) && !chkIMPORTING->isChecked()) UpdateParms();
  WingWarning();
}

// ---- flow conditions -----------------------------------------------------------------------

wing::FlowBoxes frmWingEstimator::Flow() const {
  wing::FlowBoxes f;
  f.altitude = Text(txtAltitude);
  f.velocity = Text(txtVelocity);
  f.reynolds = Text(txtReyN);
  f.density = Text(Density);
  f.viscosity = Text(Viscosity);
  f.rootChord = Text(txtChordlength[0]);
  return f;
}

// Only flow boxes given a new text are written; writing txtReyN and txtVelocity fires their change
// handlers.
void frmWingEstimator::SetFlow(const wing::FlowTexts& f) {
  SetNewTexts({{Density, &f.density},
               {Temperature, &f.temperature},
               {Pressure, &f.pressure},
               {DynamicP, &f.dynamicPressure},
               {txtSOS, &f.speedOfSound},
               {Viscosity, &f.viscosity},
               {MachBox, &f.mach},
               {txtReyN, &f.reynolds},
               {txtVelocity, &f.velocity}});
}

// Reads the boxes for an update, computes the atmosphere and, where possible, the Reynolds number,
// and writes whatever texts came back even when a step failed.
void frmWingEstimator::cmdDensity_Click() {
  WingWarning();
  wing::FlowInputs in;
  Outcome o = wing::FlowInputsFromBoxes(Flow(), wing::FlowCommand::Update, in);
  // The altitude is stored as soon as it is read, whatever the other boxes hold.
  if (in.altitude) W()[wp::WingAltitude] = *in.altitude;
  wing::FlowTexts out;
  Outcome reynolds;
  if (o) o = wing::WingDensityUpdate(in, out, &reynolds);
  SetFlow(out);
  // A Reynolds failure is reported first, then any failure of the update itself.
  if (!reynolds.ok()) Problem(reynolds.message);
  else WingWarning();
  if (!o.ok()) Problem(o.message);
}

// Writes any texts produced before a failure; the stale notice is raised only on success.
void frmWingEstimator::GenerateReynoldsNumber() {
  wing::FlowInputs in;
  wing::FlowTexts out;
  Outcome o = wing::FlowInputsFromBoxes(Flow(), wing::FlowCommand::Reynolds, in);
  if (o) o = wing::GenerateReynoldsNumber(in, out);
  SetFlow(out);
  if (!o.ok()) return Problem(o.message);
  WingWarning();
}

// Derives the speed from the Reynolds number and writes the result boxes even after a failure.
void frmWingEstimator::cmdGetReFromSpeed_Click() {
  wing::FlowInputs in;
  wing::FlowTexts out;
  Outcome o = wing::FlowInputsFromBoxes(Flow(), wing::FlowCommand::Speed, in);
  if (o) o = wing::SpeedFromReynolds(in, out);
  SetFlow(out);
  if (!o.ok()) Problem(o.message);
}

// Draws the notice in a temporary 0..10 by 0..-10 scale, lines at y -1 and -3, then puts back the
// stored view scale unless it has zero size.
void frmWingEstimator::WingWarning() {
  picWING1->Scale(0, 0, 10, -10);
  picWING1->SetCurrentX(0);
  picWING1->SetCurrentY(-1);
  picWING1->Print("WARNING: Wing/data may not represent recent change.  ");
  picWING1->SetCurrentX(0);
  picWING1->SetCurrentY(-3);
  picWING1->Print("Push BUILD/ANALYZE to update.");
  // The zoom box reads positions in the view's scale.
  const ViewRect v = WS().view.Get(viewrow::Wing);
  if (!v.IsZeroSize()) picWING1->Scale(v.left, v.top, v.right, v.bottom);
}

void frmWingEstimator::txtReyN_Enter() {
  double v = 0;
  const Outcome o = wing::ReynoldsFromBox(Text(txtReyN), v);
  if (o) {
    // The value is stored before the box is rewritten from the stored value.
    W()[wp::WingReynolds] = v;
    // A grouped entry ("1,000,000") is shown plain: the other commands and the CMARC deck read
    // the box's text as a number.
    SetText(txtReyN, W()(wp::WingReynolds).Str());
    return;
  }
  // On a refusal the box reverts to the stored Reynolds number.
  Dlg().MsgBox(o.message);
  txtReyN->setText(ToQ(W()(wp::WingReynolds).Str()));
}

// Accepts the altitude only on Enter; a refused one shows its message and is not stored.
void frmWingEstimator::txtAltitude_Enter() {
  const std::string text = Text(txtAltitude);
  double feet = 0;
  const Outcome o = wing::AltitudeFromBox(text, feet);
  if (o) {
    // On success the density update also stores the numeric altitude; the line below then stores
    // the typed text.
    cmdDensity_Click();
  } else {
    Dlg().MsgBox(o.message);
  }
  // An altitude outside the model's range is not kept.
  if (o) W()[wp::WingAltitude] = text;
  WingWarning();
}

void frmWingEstimator::txtVelocity_Change() {
  if (loading_) return;
  // Only a speed the window takes is kept; UPDATE says the range of any other.
  double v = 0;
  // A speed outside the velocity rule stays in the box but is not stored.
  if (wing::ReadBox(wing::rule::Velocity, Text(txtVelocity), v)) W()[wp::WingVelocity] = v;
  WingWarning();
}

// Opens the atmosphere window with this window's altitude, root chord and speed, converted to
// metres when that window works in metres, and sets up the send-back.
void frmWingEstimator::cmdReynoldsGet_Click() {
  if (!TheApp().windows) return;
  frmAtmosphere* a = Windows().Load<frmAtmosphere>();
  if (WS().atmosphere.units == atmos::UnitSystem::Feet) {
    a->txtAltitude->setText(txtAltitude->text());
    a->txtReferenceLength->setText(txtChordlength[0]->text());
    a->txtVelocity->setText(txtVelocity->text());
  } else {
    auto metres = [](const QLineEdit* b) {
      double v = 0;
      // Feet to metres by 0.3048: 207.8 ft/s becomes 63.33744; text that is not a number is passed
      // as typed.
      return num::TryNumber(Text(b), v) ? ToQ(num::General(v * 0.3048)) : b->text();
    };
    a->txtAltitude->setText(metres(txtAltitude));
    a->txtReferenceLength->setText(metres(txtChordlength[0]));
    a->txtVelocity->setText(metres(txtVelocity));
  }
  a->btnSendReToWINGTOOL->show();
  a->btnSendReSpeedToWINGTOOL->show();
  a->HighlightReynolds();
  // The send-back looks up the wing window again when called, holding no pointer to this one.
  a->sendToWing = [](const atmos::WingSendBack& back, bool withSpeed) {
    if (!TheApp().windows) return;
    Windows().Load<frmWingEstimator>()->ReceiveFromAtmosphere(back.altitude, back.reynolds, back.velocity,
                                                              withSpeed);
  };
  a->cmdAtmosphere_Click();
  a->Show();
  WingWarning();
}

void frmWingEstimator::ReceiveFromAtmosphere(const std::string& altitude, const std::string& reynolds,
                                             const std::string& velocity, bool withSpeed) {
  // The altitude goes in first because the density update reads it from the box.
  txtAltitude->setText(ToQ(altitude));
  cmdDensity_Click();
  // The returned Reynolds number is set after the density update, so it replaces whatever that
  // update wrote.
  txtReyN->setText(ToQ(reynolds));
  if (withSpeed) {
    txtVelocity->setText(ToQ(velocity));
    double v = 0;
    if (wing::ReadBox(wing::rule::Velocity, velocity, v)) W()[wp::WingVelocity] = v;
  }
  double re = 0;
  // Stored only when the box reads as a number.
  if (num::TryNumber(Text(txtReyN), re)) W()[wp::WingReynolds] = re;
}

void frmWingEstimator::cmdReynoldsGSendVWT_Click() {
  if (!TheApp().windows) return;
  frmWindTunnel* t = Windows().Load<frmWindTunnel>();
  // The tunnel receives both values as box text and in its settings as strings.
  t->txtReyN->setText(txtReyN->text());
  t->txtMACH->setText(MachBox->text());
  T()[tp::ReynoldsNumber] = Text(txtReyN);
  T()[tp::MachNumber] = Text(MachBox);
  // A tunnel that was closed is loaded hidden: shown with the values arrived, as the
  // atmosphere's send-back shows it, so the send is seen.
  t->Show();
}

// ---- small inputs --------------------------------------------------------------------------

namespace {
// A stepper box read as a number; the window's message when it holds none.
bool StepValue(const QLineEdit* box, double& v) {
  if (num::TryNumber(Text(box), v)) return true;
  Dlg().MsgBox(wing::kPlanformMessage, platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
  return false;
}
}  // namespace

void frmWingEstimator::StepAOA(int direction) {
  double v = 0;
  if (!StepValue(txtAOA, v)) return;
  // Steps by 1 only while the result stays within -10..10: 9 steps to 10, 9.5 does not move.
  if (direction > 0 ? v <= 9 : v >= -9) {
    v += direction;
    txtAOA->setText(ToQ(num::Format(v, "#0.000")));
    W()[wp::WingRootAngle] = v;
  }
  WingWarning();
}

void frmWingEstimator::btnZEROaoa_Click() {
  txtAOA->setText(QStringLiteral("0.000"));
  W()[wp::WingRootAngle] = 0;
  WingWarning();
}

void frmWingEstimator::txtAOA_Enter() {
  double v = 0;
  if (wing::ReadBox(wing::rule::RootAngle, Text(txtAOA), v)) {
    W()[wp::WingRootAngle] = v;
    txtAOA->setText(ToQ(num::Format(v, "#0.000")));
  } else {
    Dlg().MsgBox(kAngleMessage);
    txtAOA->setText(QStringLiteral("0.00"));
  }
  WingWarning();
}

void frmWingEstimator::StepTE(int direction) {
  double v = 0;
  if (!StepValue(txtTEthickness, v)) return;
  // Up only when v + 0.05 passes the thickness rule, down only while v is above 0; the stored
  // value is read back from the two-decimal text, so it matches the box.
  if (direction > 0 ? wing::WithinRule(wing::rule::TEThickness, v + 0.05) : v > 0) {
    v += 0.05 * direction;
    txtTEthickness->setText(ToQ(num::Format(v, "#0.00")));
    T()[tp::TrailingEdgeThickness] = num::ToNumber(Text(txtTEthickness));
  }
  WingWarning();
}

void frmWingEstimator::StepNOP(int direction) {
  double v = 0;
  if (!StepValue(txtWingNOP, v)) return;
  // Steps of 4 from the default 71 reach 299 at the top, where v < 299 stops, and 19 at the
  // bottom, since 23 is still above 21.
  if (direction > 0 ? v < 299 : v > 21) {
    txtWingNOP->setText(ToQ(num::General(v + 4 * direction)));
    W()[wp::WingPointCount] = Text(txtWingNOP);
  }
  WingWarning();
}

void frmWingEstimator::StepSpans(int direction) {
  double v = 0;
  if (!StepValue(txtSliceCount, v)) return;
  // A section count below 0 means nothing, and the exports' grids grow with it.
  if (direction > 0 ? v >= wing::rule::kMaxSectionsBetween : v <= 0) return;
  txtSliceCount->setText(ToQ(num::General(v + direction)));
  W()[wp::SectionsBetweenAirfoils] = Text(txtSliceCount);
}

// ---- registration --------------------------------------------------------------------------

void OpenWingTool(int tab) {
  if (!TheApp().windows) return;
  frmWingEstimator* w = Windows().Load<frmWingEstimator>();
  w->Show();
  w->setFocus();
  if (tab >= 0) w->SSTab1->setCurrentIndex(tab);
}

// Registers open and close commands under the window's name; the close command reports success
// after unloading, whatever the window did.
void RegisterWingWindows() {
  ui::WindowCommand c;
  c.open = [] { OpenWingTool(-1); };
  c.close = [] {
    if (TheApp().windows) Windows().Unload<frmWingEstimator>();
    return true;
  };
  TheApp().toolWindows.Register(frmWingEstimator::kName, c);
}

// A store that is not a close: the open flag stays set and the tunnel's weight and CL_Max are not
// written.
void StoreOpenWing() {
  if (!TheApp().windows) return;
  if (frmWingEstimator* w = Windows().Find<frmWingEstimator>()) w->StoreWing(false);
}

}  // namespace qw
