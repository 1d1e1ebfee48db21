/*
 * The wind-tunnel window. It lays out its controls at fixed positions and keeps what the user
 * types in the workspace's tunnel settings. It can run an analysis at one angle or a drag-polar
 * sweep over many angles, then shows the results in text boxes and on three plot tabs. The
 * constructor builds the widgets and wires their handlers, and Form_Load then fills them from the
 * stored settings. cmdSolve_Click and cmdDragPolar_Click check the boxes first, set busy_ while
 * the computation runs, and clear it through EndBusy on every finishing path. EndBusy also carries
 * out a close that was asked for during the run. Drawing, the atmosphere helper and the polar
 * window go through a shared set of function hooks, and an empty hook makes its step do nothing.
 */
#include "tunnel/solver/qt/frmWindTunnel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <optional>

#include "airfoils/store/qt/frmMyAirfoils.h"
#include "app/workspace.h"
#include "common/numtext.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/spreadsheet_desktop.h"
#include "platform/spreadsheet.h"
#include "tunnel/solver/body.h"
#include "tunnel/solver/polar_sweep.h"
#include "tunnel/solver/qt/BLOptions.h"
#include "tunnel/solver/qt/Progress.h"
#include "tunnel/solver/tunnel_export.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/twips.h"
#include "ui/picturebox.h"
#include "ui/window_registry.h"

namespace qw {

using platform::Icon;

namespace {

// The key code that eventFilter passes to the key handlers for both the Return key and the keypad
// Enter key.
constexpr int kEnter = 13;
// The most characters the user may type into the angle box. eventFilter enforces this limit, and
// texts the window writes itself may be longer.
constexpr int kAngleBoxMaxLength = 6;


using ui::Make;
using ui::MakeButton;
using ui::MakeCheck;
using ui::MakeFrame;
using ui::MakeOption;
using ui::SetBackground;
namespace colour = ui::colour;

// A caption label with no object name, for labels that no code looks up later.
QLabel* MakeLabel(QWidget* parent, const char* caption, double l, double t, double w, double h) {
  return ui::MakeLabel(parent, nullptr, caption, l, t, w, h);
}

// The coefficient boxes are locked; the pressure summary boxes are not.
QLineEdit* MakeResult(QWidget* parent, const char* name, double l, double t, double w, double h, bool locked = true) {
  // Result boxes start out showing "EMPTY", which is the same text ShowFailedRun writes back after
  // a failed run.
  QLineEdit* c = ui::MakeValueBox(parent, name, "EMPTY", l, t, w, h, locked);
  SetBackground(c, colour::kLightGreen);
  return c;
}

// A slot's number, or `fallback` when it holds no number.
double SlotNum(const SettingValue& v, double fallback) { return v.IsNumeric() ? v.Num() : fallback; }

// Restores the arrow pointer however a handler ends.
struct WaitCursor {
  // Used inside std::optional by the run handlers, so the cursor can be restored early, before a
  // message box appears, and not only when the scope ends.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// A function-local static, so every window shares one set of hooks, created on first use. Each
// caller checks its hook for emptiness before calling it.
TunnelWindowHooks& frmWindTunnel::Hooks() {
  static TunnelWindowHooks hooks;
  return hooks;
}

// Sizes are given in twips and converted to pixels, the same units all the layout calls below use.
frmWindTunnel::frmWindTunnel() : MdiChild(kName) {
  setWindowTitle(kCaption);
  resize(ui::TwipsToPx(14475), ui::TwipsToPx(12795));
  // The analysis and the sweep draw their random numbers through this callable, so both use this
  // window's own generator.
  randomSource_ = [this] { return random_(); };
  // The design's captions were laid out for a small dialog font.
  ui::ScaleFont(this, 0.9);
  // The widgets, and their signal connections, exist before the progress window is created.
  Build();
  progress_ = new tunnel::Progress(this);
}

frmWindTunnel::~frmWindTunnel() = default;

// The order matters. BuildPlotOptions rescales btnOptions1, which BuildFlowFrame creates, and
// ConnectHandlers needs every widget to exist already.
void frmWindTunnel::Build() {
  BuildRunColumn();
  BuildFlowFrame();
  BuildPlotOptions();
  BuildSummaries();
  BuildPlotTabs();
  ConnectHandlers();
}

// The top of the left column: the angle, the airfoil chooser, the run and drag-polar buttons
// and help.
void frmWindTunnel::BuildRunColumn() {
  fraAOA = MakeFrame(this, "fraAOA", "Angle Of Attack", 120, 60, 4140, 1140);
  // One box with up and down buttons. The box shows "0.000" until Form_Load writes the stored
  // angle into it.
  const ui::Stepper aoa = ui::MakeStepper(fraAOA, {"txtAOA", "cmdAOAup", "cmdAOAdown"}, "0.000", 120, 300,
                                          {1320, 435, 60, 330, 210, 225, false});
  txtAOA = aoa.box;
  cmdAOAup = aoa.up;
  cmdAOAdown = aoa.down;
  ui::SetFont(txtAOA, 12, true);
  MakeLabel(fraAOA, "Degrees", 1920, 360, 900, 300);
  btnZEROaoa = MakeButton(fraAOA, "btnZEROaoa", "Set To ZERO", 120, 780, 1700, 300);

  fraChooser = MakeFrame(this, "fraChooser", "Select Airfoil For Analysis", 120, 1260, 4140, 780);
  cmbChosenAirfoil = Make<QComboBox>(fraChooser, "cmbChosenAirfoil", 120, 330, 3900, 345);
  // A list to choose from: a typed text would name no airfoil.
  cmbChosenAirfoil->setEditable(false);
  ui::SetForeground(cmbChosenAirfoil, colour::kDarkGreen);
  ui::SetFont(cmbChosenAirfoil, 0, true);
  // A placeholder entry only; FillChooser replaces the whole list at load time.
  cmbChosenAirfoil->addItem(kCurrentAirfoilEntry);

  cmdSOLVE = MakeButton(this, "cmdSOLVE", "PUSH  TO  RUN  ANALYSIS", 120, 2100, 4140, 780);
  SetBackground(cmdSOLVE, colour::kGreen);

  fraDragPolar = MakeFrame(this, "fraDragPolar", "Drag Polar", 120, 2940, 4140, 1620);
  cmdDragPolar = MakeButton(fraDragPolar, "cmdDragPolar", "Create New 2D Drag Polar Plot", 120, 300, 3900, 420);
  SetBackground(cmdDragPolar, colour::kCyan);
  ui::SetFont(cmdDragPolar, 0, true);
  cmdViewPolars = MakeButton(fraDragPolar, "cmdViewPolars", "View Existing Polar Plots", 120, 750, 3900, 375);
  ui::SetFont(cmdViewPolars, 0, true);
  // Stays disabled until a drag polar has been started, because cmdDragPolar_Click enables it.
  cmdViewPolars->setEnabled(false);
  btnOptions2 = MakeButton(fraDragPolar, "btnOptions2", "View Drag Polar Options", 120, 1155, 3900, 345);

  btnVWTHELP = MakeButton(this, "btnVWTHELP", "HELP", 120, 4620, 4140, 375);
}

// "Boundary Layer / Mach Parameters": Reynolds number, compressibility with the Mach number,
// insects and the options window's button.
void frmWindTunnel::BuildFlowFrame() {
  fraBL = MakeFrame(this, "fraBL", "Boundary Layer / Mach Parameters", 120, 5055, 4140, 2640);
  MakeLabel(fraBL, "Reynolds Number:", 120, 330, 1620, 300);
  txtReyN = ui::MakeValueBox(fraBL, "txtReyN", "3000000", 1740, 300, 1140, 345);
  btnGetReynoldsNumber = MakeButton(fraBL, "btnGetReynoldsNumber", "?", 2940, 300, 420, 345);
  SetBackground(btnGetReynoldsNumber, colour::kRose);
  chkMACH = MakeCheck(fraBL, "chkMACH", "Compressibility effects:", 120, 780, 3900, 300);
  lblMach = ui::MakeLabel(fraBL, "lblMach", "Mach Number:", 360, 1140, 1260, 300);
  txtMACH = ui::MakeValueBox(fraBL, "txtMACH", "0.2", 1620, 1110, 900, 345);
  // The Mach label and box stay disabled until compressibility is checked; chkMACH_Click switches
  // both.
  lblMach->setEnabled(false);
  txtMACH->setEnabled(false);
  chkInsects = MakeCheck(fraBL, "chkInsects", "Add insects to Leading Edge", 120, 1560, 3900, 300);
  btnOptions1 = MakeButton(fraBL, "btnOptions1", "Boundary Layer Options/Force Transition", 120, 1980, 3900, 420);
}

// The bottom of the left column: the plot options, the trailing-edge treatment and the two
// hidden controls.
void frmWindTunnel::BuildPlotOptions() {
  fraPlotOptions = MakeFrame(this, "fraPlotOptions", "Plot Options", 120, 7755, 4140, 1620);
  chkShowMRC = MakeCheck(fraPlotOptions, "chkShowMRC", "Show Pitching moment Reference Center (MRC)", 120, 270, 3960, 300);
  chkShowCOP = MakeCheck(fraPlotOptions, "chkShowCOP", "Show Center Of Pressure Location (COP)", 120, 600, 3960, 300);
  chkBLtransitions = MakeCheck(fraPlotOptions, "chkBLtransitions", "Show Boundary Layer Transitions", 120, 930, 3960, 300);
  chkShowAirfoil = MakeCheck(fraPlotOptions, "chkShowAirfoil", "Show Airfoil", 120, 1260, 3960, 300);
  for (QCheckBox* c : {chkShowMRC, chkShowCOP, chkBLtransitions, chkShowAirfoil}) {
    // These defaults are set before ConnectHandlers runs, so no handler fires and no setting is
    // written here.
    c->setChecked(true);
    ui::ScaleFont(c, 0.9);
  }
  // The button belongs to the flow frame, so BuildFlowFrame must already have run.
  ui::ScaleFont(btnOptions1, 0.9);

  fraTE = MakeFrame(this, "fraTE", "Trailing Edge Treatment", 120, 9435, 4140, 1020);
  optTEclose = MakeOption(fraTE, "optTEclose", "Close Trailing Edge (Default)", 120, 300, 3900, 300);
  optTEraw = MakeOption(fraTE, "optTEraw", "Use Raw Trailing Edge (w/ gap)", 120, 630, 3900, 300);
  // Raw and closed are exclusive radio buttons, and closed is the design default. It is set before
  // handlers exist, so it writes no TrailingEdgeOption.
  optTEclose->setChecked(true);

  txtMaxV = Make<QLineEdit>(this, "txtMaxV", 120, 10500, 1000, 300);
  txtMaxV->hide();
  // Hidden, but KeepOptions still copies its state into the workspace options, and its toggle is
  // connected.
  chkOLDBL = MakeCheck(this, "chkOLDBL", "OLDBL", 1200, 10500, 1000, 300);
  chkOLDBL->hide();
}

// The coefficient and pressure summaries along the top right.
void frmWindTunnel::BuildSummaries() {
  fraCoefficients = MakeFrame(this, "fraCoefficients", "2D AERO Coefficient Summary", 4380, 60, 4920, 1560);
  MakeLabel(fraCoefficients, "Lift", 120, 330, 1200, 300);
  txtCL = MakeResult(fraCoefficients, "txtCL", 1320, 300, 1200, 300);
  MakeLabel(fraCoefficients, "Drag", 120, 660, 1200, 300);
  txtCD = MakeResult(fraCoefficients, "txtCD", 1320, 630, 1200, 300);
  MakeLabel(fraCoefficients, "Pitch Moment", 120, 990, 1200, 300);
  txtCM = MakeResult(fraCoefficients, "txtCM", 1320, 960, 1200, 300);
  MakeLabel(fraCoefficients, "L/D:", 2700, 330, 600, 300);
  txtLoverD = MakeResult(fraCoefficients, "txtLoverD", 3300, 300, 1440, 300);
  btnMomentModify = MakeButton(fraCoefficients, "btnMomentModify", "Modify MRC", 2700, 930, 2040, 375);

  fraPressure = MakeFrame(this, "fraPressure", "PRESSURE Coefficient Summary", 9420, 60, 4920, 1560);
  MakeLabel(fraPressure, "Pressure Coefficient (MIN):", 120, 330, 2400, 300);
  // The pressure summaries are the unlocked boxes; see MakeResult.
  txtMINCP = MakeResult(fraPressure, "txtMINCP", 2640, 300, 1200, 300, false);
  MakeLabel(fraPressure, "Pressure Coefficient (MAX):", 120, 660, 2400, 300);
  txtMAXCP = MakeResult(fraPressure, "txtMAXCP", 2640, 630, 1200, 300, false);
  MakeLabel(fraPressure, "Center-Of-Pressure (X/C):", 120, 990, 2400, 300);
  txtCOP = MakeResult(fraPressure, "txtCOP", 2640, 960, 1200, 300, false);
  MakeLabel(fraPressure, "%  X/C", 3900, 990, 900, 300);
}

// The three plots on their tabs, each with its clipboard and spreadsheet buttons; the
// boundary-layer tab with its thickness choice and readout.
void frmWindTunnel::BuildPlotTabs() {
  tabsVWT = Make<QTabWidget>(this, "tabsVWT", 4380, 1680, 9960, 10980);
  auto makeTab = [this](const char* caption) {
    QWidget* page = new QWidget;
    tabsVWT->addTab(page, caption);
    return page;
  };
  // Each tab's picture is a 9000-twip white square placed above that tab's buttons.
  auto makePic = [](QWidget* page, const char* name) {
    auto* pic = Make<ui::PictureBox>(page, name, 120, 120, 9000, 9000);
    pic->SetBackColor(Qt::white);
    return pic;
  };
  QWidget* tabCP = makeTab("Pressure Coefficients");
  picCP = makePic(tabCP, "picCP");
  cmdClipboardCP = MakeButton(tabCP, "cmdClipboardCP", "Copy To Clipboard", 120, 9240, 1800, 375);
  cmdExcelCP = MakeButton(tabCP, "cmdExcelCP", "Send To Excel", 2040, 9240, 1800, 375);
  // The pressure tab's buttons stay disabled until a run succeeds; cmdSolve_Click enables them.
  cmdClipboardCP->setEnabled(false);
  cmdExcelCP->setEnabled(false);
  MakeLabel(tabCP, "NOTE: CL_Max prediction for flapped airfoils is invalid.", 4080, 9270, 5400, 300);

  QWidget* tabV = makeTab("V/V_Freestream");
  picV = makePic(tabV, "picV");
  cmdClipboardVV = MakeButton(tabV, "cmdClipboardVV", "Copy To Clipboard", 120, 9240, 1800, 375);
  cmdExcelVV = MakeButton(tabV, "cmdExcelVV", "Send To Excel", 2040, 9240, 1800, 375);

  QWidget* tabBL = makeTab("Boundary Layers");
  picBL = makePic(tabBL, "picBL");
  cmdClipboardBL = MakeButton(tabBL, "cmdClipboardBL", "Copy To Clipboard", 120, 9180, 1800, 375);
  cmdExcelBL = MakeButton(tabBL, "cmdExcelBL", "Send To Excel", 120, 9630, 1800, 375);
  fraDraw = MakeFrame(tabBL, "fraDraw", "Draw:", 2040, 9120, 3720, 1020);
  optBLdelta1 = MakeOption(fraDraw, "optBLdelta1", "Displacement Thickness (Delta1)", 90, 270, 3540, 300);
  optBLdelta2 = MakeOption(fraDraw, "optBLdelta2", "Momentum Thickness (Delta2)", 90, 600, 3540, 300);
  // Momentum thickness is the default choice. Both choices stay disabled until cmdSolve_Click
  // enables them at the first run.
  optBLdelta2->setChecked(true);
  optBLdelta1->setEnabled(false);
  optBLdelta2->setEnabled(false);
  fraThickness = MakeFrame(tabBL, "fraThickness", "Non-Dimensional Thickness:", 5880, 9120, 3360, 1020);
  MakeLabel(fraThickness, "Top:", 90, 300, 720, 300);
  // Readouts that picBL_MouseMove rewrites whenever the pointer moves over the boundary-layer
  // plot.
  txtBLthicknessUpper = ui::MakeValueBox(fraThickness, "txtBLthicknessUpper", "0.000", 840, 270, 1200, 300);
  MakeLabel(fraThickness, "Bottom:", 90, 630, 720, 300);
  txtBLthicknessLower = ui::MakeValueBox(fraThickness, "txtBLthicknessLower", "0.000", 840, 600, 1200, 300);
}

void frmWindTunnel::ConnectHandlers() {
  // Keys and focus changes in these two boxes reach their handlers through eventFilter, not
  // through signals.
  txtAOA->installEventFilter(this);
  txtReyN->installEventFilter(this);
  connect(cmdAOAup, &QToolButton::clicked, this, [this] { cmdAOAup_Click(); });
  connect(cmdAOAdown, &QToolButton::clicked, this, [this] { cmdAOAdown_Click(); });
  connect(btnZEROaoa, &QPushButton::clicked, this, [this] { btnZEROaoa_Click(); });
  connect(cmdSOLVE, &QPushButton::clicked, this, [this] { cmdSolve_Click(); });
  connect(cmdDragPolar, &QPushButton::clicked, this, [this] { cmdDragPolar_Click(); });
  connect(cmdViewPolars, &QPushButton::clicked, this, [this] { cmdViewPolars_Click(); });
  connect(btnOptions1, &QPushButton::clicked, this, [this] { btnOptions1_Click(); });
  connect(btnOptions2, &QPushButton::clicked, this, [this] { btnOptions2_Click(); });
  connect(btnVWTHELP, &QPushButton::clicked, this, [this] { btnVWTHELP_Click(); });
  connect(btnGetReynoldsNumber, &QPushButton::clicked, this, [this] { btnGetReynoldsNumber_Click(); });
  connect(chkMACH, &QCheckBox::toggled, this, [this] { chkMACH_Click(); });
  connect(txtMACH, &QLineEdit::textChanged, this, [this] { txtMach_Change(); });
  connect(chkInsects, &QCheckBox::toggled, this, [this] { chkInsects_Click(); });
  // A radio button emits toggled when it turns on and again when it turns off. Testing on makes
  // each change of choice run only the handler for the button that is now on.
  connect(optTEraw, &QRadioButton::toggled, this, [this](bool on) { if (on) optTEraw_Click(); });
  connect(optTEclose, &QRadioButton::toggled, this, [this](bool on) { if (on) optTEclose_Click(); });
  connect(optBLdelta1, &QRadioButton::toggled, this, [this](bool on) { if (on) optBLdelta1_Click(); });
  connect(optBLdelta2, &QRadioButton::toggled, this, [this](bool on) { if (on) optBLdelta2_Click(); });
  connect(chkShowAirfoil, &QCheckBox::toggled, this, [this] { chkShowAirfoil_Click(); });
  // The hidden old-BL box only needs its state copied into the options.
  connect(chkOLDBL, &QCheckBox::toggled, this, [this] { KeepOptions(); });
  connect(btnMomentModify, &QPushButton::clicked, this, [this] { btnMomentModify_Click(); });
  connect(cmdClipboardCP, &QPushButton::clicked, this, [this] { cmdClipboardCP_Click(); });
  connect(cmdClipboardVV, &QPushButton::clicked, this, [this] { cmdClipboardVV_Click(); });
  connect(cmdClipboardBL, &QPushButton::clicked, this, [this] { cmdClipboardBL_Click(); });
  connect(cmdExcelCP, &QPushButton::clicked, this, [this] { cmdExcelCP_Click(); });
  connect(cmdExcelVV, &QPushButton::clicked, this, [this] { cmdExcelVV_Click(); });
  connect(cmdExcelBL, &QPushButton::clicked, this, [this] { cmdExcelBL_Click(); });
  // Forwards the picture's pointer position so the thickness readouts can follow the mouse.
  connect(picBL, &ui::PictureBox::MouseMove, this,
          [this](int b, int s, float x, float y) { picBL_MouseMove(b, s, x, y); });
}

// Index 0 to 4 are the five stored slots, each labelled with its number and name, and the
// current-airfoil entry comes last. Controls passes the chosen index on unchanged. Clearing the
// list drops the earlier choice, so every refill selects the current airfoil again.
void frmWindTunnel::FillChooser() {
  const StoredAirfoils& st = WS().stored;
  cmbChosenAirfoil->clear();
  for (int s = 0; s <= 4; ++s)
    cmbChosenAirfoil->addItem(platform::ToQ("MyAirfoil_" + std::to_string(s + 1) + ": " + st.MyAirfoilNames(s)));
  cmbChosenAirfoil->addItem(kCurrentAirfoilEntry);
  cmbChosenAirfoil->setCurrentIndex(kChooserCurrentAirfoil);
}

void frmWindTunnel::Form_Load() {
  SettingsArray& tp = WS().TunnelParams();
  SetTop(200);
  // The open flag is read by the reload handler below and cleared in Form_Unload. A store reload
  // after the window is unloaded therefore leaves the chooser alone.
  tp(tp::TunnelOpen) = 1;
  FillChooser();
  // The connection is made only if both the registry and the store window exist when this window
  // loads.
  if (ui::WindowRegistry* reg = registry())
    if (auto* store = reg->Find<frmMyAirfoils>())
      connect(store, &frmMyAirfoils::StoreReloaded, this, [this] {
        if (WS().TunnelParams()(tp::TunnelOpen).Is(1.0)) FillChooser();
      });
  // Writing these texts and check states fires the handlers connected in the constructor. For
  // example, the Mach text runs txtMach_Change and the Mach check runs chkMACH_Click, so the
  // caution line may already be printed on the plots.
  txtAOA->setText(platform::ToQ(num::Format(SlotNum(tp(tp::AngleOfAttack), 0), "##0.000")));
  txtMACH->setText(platform::ToQ(num::Format(SlotNum(tp(tp::MachNumber), 0.2), "0.00")));
  chkMACH->setChecked(SlotNum(tp(tp::CompressibilityOn), 0) == 1);
  // The button changes only for a non-standard centre. For example, a stored 0.3 turns it into a
  // bold "WARNING".
  if (SlotNum(tp(tp::MomentReference), 0.25) != 0.25) SetMomentButton(SlotNum(tp(tp::MomentReference), 0.25));
  // The insects choice has a slot of its own: restored from the forced-transition slot, a forced
  // transition chosen in the options window would come back as insects (5 % on both surfaces).
  chkInsects->setChecked(SlotNum(tp(tp::InsectsOnLeadingEdge), 0) == 1);
  // With no stored Reynolds number, the box shows 3000000.
  txtReyN->setText(platform::ToQ(num::Format(ReynoldsNumberSetting(tp).value_or(3000000), "##0")));
  // Copies the restored control states into the workspace options, because checks that did not
  // change fired no handler.
  KeepOptions();

  // The start hint on the pressure plot.
  picCP->Scale(0, 100, 100, 0);
  constexpr draw::Rgb green{0, 255, 0};
  picCP->Line(1, 94, 10, 99, green);
  picCP->Line(10, 99, 10, 96, green);
  picCP->Line(10, 96, 25, 96, green);
  picCP->Line(1, 94, 10, 89, green);
  picCP->Line(10, 89, 10, 92, green);
  picCP->Line(10, 92, 25, 92, green);
  picCP->Line(25, 96, 25, 92, green);
  picCP->SetForeColor(draw::color::kRed);
  picCP->SetFontBold(true);
  picCP->SetCurrentX(27);
  picCP->SetCurrentY(95);
  picCP->Print("PUSH THE GREEN BUTTON TO RUN ANALYSIS");
  // Puts the colour and weight back to their normal values for later drawing on this picture.
  picCP->SetForeColor(draw::color::kBlack);
  picCP->SetFontBold(false);
}

void frmWindTunnel::Form_Unload() {
  if (busy_) progress_->Command1_Click();  // the computation stops at its next look at the flag
  // From here on, the chooser's reload handler sees the window as closed.
  WS().TunnelParams()(tp::TunnelOpen) = 0;
  // A window loaded again starts from its design values; until then the options say so.
  TunnelWindowOptions& o = WS().tunnel.options;
  o.CloseTrailingEdge.reset();
  o.Insects.reset();
  o.OldBoundaryLayer = false;
  if (ui::WindowRegistry* reg = registry()) {
    // Windows that serve only this one are unloaded with it.
    reg->Unload(BLOptions::kName);
    reg->Unload("frmDragPolar");
  }
  progress_->CloseWindow();
}

// While a run is in progress the close is refused and remembered in closePending_; EndBusy
// performs it once the run has ended.
void frmWindTunnel::closeEvent(QCloseEvent* e) {
  if (busy_) {
    // The shared arrays belong to the running analysis: ask it to stop and close afterwards.
    closePending_ = true;
    progress_->Command1_Click();
    e->ignore();
    return;
  }
  MdiChild::closeEvent(e);
}

// Every path that ends a run or a sweep comes through here. The flag is cleared before Unload, so
// a second call does not unload the window a second time.
void frmWindTunnel::EndBusy() {
  busy_ = false;
  if (closePending_) {
    closePending_ = false;
    Unload();
  }
}

// Key presses are turned into one code: kEnter for either Enter key, the first character's code
// otherwise (for example 53 for '5'), and 0 for keys with no text, such as the arrow keys.
bool frmWindTunnel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtAOA || watched == txtReyN) {
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
      // The angle box takes at most 6 typed characters; texts the window writes may be longer.
      if (watched == txtAOA && !enter && !k->text().isEmpty() && k->text().at(0).isPrint() &&
          !txtAOA->hasSelectedText() && txtAOA->text().size() >= kAngleBoxMaxLength) {
        // A printable seventh character is dropped and only the caution line is printed. When text
        // is selected, the key replaces the selection, so it is let through.
        ChangeWarning();
        return true;
      }
      const int code = enter ? kEnter : (k->text().isEmpty() ? 0 : k->text().at(0).unicode());
      if (watched == txtAOA)
        txtAOA_KeyPress(code);
      else
        txtReyN_KeyPress(code);
      // Other keys go on to the box after the handler, so each handler runs before the character
      // appears in the box.
      return enter;  // Enter is consumed
    }
    // Switching windows or opening a popup does not count as leaving the box, so neither one
    // triggers validation.
    if (watched == txtAOA && event->type() == QEvent::FocusOut) {
      auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) txtAOA_LostFocus();
    }
  }
  return MdiChild::eventFilter(watched, event);
}

// --- inputs ------------------------------------------------------------------------------------

bool frmWindTunnel::ValidateAngleBox() {
  // On success, both the stored angle and the box take the normalized text that ValidAngleText
  // gives back; on failure, RefuseAngleBox handles it.
  double v = 0;
  std::string shown;
  if (ValidAngleText(platform::FromQ(txtAOA->text()), v, shown)) {
    WS().TunnelParams()(tp::AngleOfAttack) = v;
    txtAOA->setText(platform::ToQ(shown));
    return true;
  }
  RefuseAngleBox();
  return false;
}

void frmWindTunnel::RefuseAngleBox() {
  // Guards against the message box's own focus change causing a second refusal.
  if (inAngleCheck_) return;
  inAngleCheck_ = true;  // the message box takes the focus: that is no second leave
  Dlg().MsgBox(kAngleRangeMessage);
  // Only the box is reset here; the stored angle keeps its last accepted value.
  txtAOA->setText("0.00");
  inAngleCheck_ = false;
}

void frmWindTunnel::txtAOA_KeyPress(int keyAscii) {
  // Only Enter validates, but every key prints the caution line, because the shown results may no
  // longer match the inputs.
  if (keyAscii == kEnter) ValidateAngleBox();
  ChangeWarning();
}

void frmWindTunnel::txtAOA_LostFocus() {
  // Skipped while the refusal message is showing.
  if (!inAngleCheck_) ValidateAngleBox();
}

void frmWindTunnel::cmdAOAup_Click() {
  double v = 0;
  // The test is on the whole part of the value before the step: 19.5 still steps to 20.500.
  if (num::TryNumber(platform::FromQ(txtAOA->text()), v) && num::IntPart(v) <= 19) {
    txtAOA->setText(platform::ToQ(num::Format(v + 1, "#0.000")));
    // The setting is read back from the formatted box text, so the stored angle matches the
    // displayed three decimals. A box holding no number is left unchanged.
    WS().TunnelParams()(tp::AngleOfAttack) = num::ToNumber(platform::FromQ(txtAOA->text()));
  }
  ChangeWarning();
}

void frmWindTunnel::cmdAOAdown_Click() {
  double v = 0;
  // Mirrors the up step, with -19 as the bound on the whole part.
  if (num::TryNumber(platform::FromQ(txtAOA->text()), v) && num::IntPart(v) >= -19) {
    txtAOA->setText(platform::ToQ(num::Format(v - 1, "#0.000")));
    WS().TunnelParams()(tp::AngleOfAttack) = num::ToNumber(platform::FromQ(txtAOA->text()));
  }
  ChangeWarning();
}

void frmWindTunnel::btnZEROaoa_Click() {
  txtAOA->setText("0.000");
  WS().TunnelParams()(tp::AngleOfAttack) = 0.0;
  ChangeWarning();
}

// Only the stored number is updated; the box keeps the text as the user typed it.
bool frmWindTunnel::ValidateReynoldsBox() {
  double v = 0;
  SettingsArray& tp = WS().TunnelParams();
  if (ValidReynoldsText(platform::FromQ(txtReyN->text()), v)) {
    tp(tp::ReynoldsNumber) = v;
    return true;
  }
  RefuseReynoldsBox();
  return false;
}

void frmWindTunnel::RefuseReynoldsBox() {
  Dlg().MsgBox(kReynoldsRangeMessage);
  // Puts back the text of the last accepted Reynolds number from the settings.
  txtReyN->setText(platform::ToQ(ReynoldsNumberText(WS().TunnelParams())));
}

void frmWindTunnel::txtReyN_KeyPress(int keyAscii) {
  if (keyAscii == kEnter) ValidateReynoldsBox();
  ChangeWarning();
}

void frmWindTunnel::chkMACH_Click() {
  const bool on = chkMACH->isChecked();
  lblMach->setEnabled(on);
  txtMACH->setEnabled(on);
  ChangeWarning();
}

// Runs on every edit. A text that is not yet a number, such as an empty box, is neither refused
// nor stored. Only the text is kept here; the Mach number itself is stored when a run starts.
void frmWindTunnel::txtMach_Change() {
  double v = 0;
  const std::string text = platform::FromQ(txtMACH->text());
  if (num::TryNumber(text, v)) {
    if (!ValidMachText(text, v)) RefuseMachBox();  // the reset runs this handler again
    WS().TunnelParams()(tp::MachText) = platform::FromQ(txtMACH->text());
  }
  ChangeWarning();
}

void frmWindTunnel::RefuseMachBox() {
  Dlg().MsgBox(kMachRangeMessage, platform::Buttons::OK, "Message from Quillworth");
  // Setting "0.2" runs this window's change handler again, and that call stores "0.2".
  txtMACH->setText("0.2");
}

void frmWindTunnel::btnGetReynoldsNumber_Click() {
  if (Hooks().ShowAtmosphere) Hooks().ShowAtmosphere(*this);
}

// Form_Unload resets these three options, so the values are only valid while a window is loaded.
void frmWindTunnel::KeepOptions() {
  TunnelWindowOptions& o = WS().tunnel.options;
  o.CloseTrailingEdge = optTEclose->isChecked();
  o.Insects = chkInsects->isChecked();
  o.OldBoundaryLayer = chkOLDBL->isChecked();
}

void frmWindTunnel::chkInsects_Click() {
  // Insects set both the forced-transition slot and their own slot, which Form_Load reads back
  // when the window opens.
  WS().TunnelParams()(tp::ForcedTransition) = chkInsects->isChecked() ? 1 : 0;
  WS().TunnelParams()(tp::InsectsOnLeadingEdge) = chkInsects->isChecked() ? 1 : 0;
  KeepOptions();
  ChangeWarning();
}

void frmWindTunnel::optTEraw_Click() {
  // The raw trailing edge is stored as 1; the closed trailing edge, below, is stored as 2.
  WS().TunnelParams()(tp::TrailingEdgeOption) = 1;
  KeepOptions();
  ChangeWarning();
}

void frmWindTunnel::optTEclose_Click() {
  WS().TunnelParams()(tp::TrailingEdgeOption) = 2;
  KeepOptions();
  ChangeWarning();
}

// The thickness choice is drawn only by a run, so a change only marks the plots as stale.
void frmWindTunnel::optBLdelta1_Click() { ChangeWarning(); }
void frmWindTunnel::optBLdelta2_Click() { ChangeWarning(); }

void frmWindTunnel::chkShowAirfoil_Click() {
  // Unchecking the airfoil also unchecks transitions, but checking it again does not bring them
  // back.
  if (!chkShowAirfoil->isChecked()) chkBLtransitions->setChecked(false);
}

// Anything other than exactly 0.25 gives a bold "WARNING" caption; 0.25 gives the normal caption
// in normal weight.
void frmWindTunnel::SetMomentButton(double mrc) {
  ui::SetFont(btnMomentModify, 0, mrc != 0.25);
  btnMomentModify->setText(mrc != 0.25 ? "WARNING" : "Modify MRC");
}

// Cancel or a text that is not a number leaves the centre as it was. A number from 0 to 1, such as
// 0.3, is accepted. One outside that range, such as 1.5, resets the centre to 0.25.
void frmWindTunnel::btnMomentModify_Click() {
  SettingsArray& tp = WS().TunnelParams();
  const std::string current = tp(tp::MomentReference).Str();
  std::optional<std::string> answer = Dlg().InputBox(
      "The current Moment Reference Center (MRC) is X/C=" + current +
          "\n\nThe historical industry standard is X/C=0.25 (quarter chord).\n\n"
          "Please enter a new value or press Cancel to keep the old value.",
      "New Moment Reference Center", current);
  double v = 0;
  if (answer && num::TryNumber(*answer, v)) {
    if (v >= 0 && v <= 1) {
      tp(tp::MomentReference) = v;
      Dlg().MsgBox("From this time forward, the Pitching Moment Coefficient will be referenced to the location: X/C=" +
                   num::General(v) + "\n\nPlease keep in mind that the industry standard for airfoils is X/C= 0.25");
      SetMomentButton(v);
      // The pressure plot's moment no longer matches the new reference, so it is cleared.
      picCP->Cls();
    } else {
      Dlg().MsgBox("The Moment Reference Center (MRC) must be a number between 0.0 and 1.0.  Resetting to 0.25",
                   platform::Buttons::OK, platform::kMessageTitle, Icon::Critical);
      tp(tp::MomentReference) = 0.25;
      SetMomentButton(0.25);
    }
  }
  ChangeWarning();
}

void frmWindTunnel::btnOptions1_Click() {
  // Both options buttons open the same boundary-layer options window through the registry.
  if (auto* reg = registry()) reg->Load<BLOptions>()->Show();
}

void frmWindTunnel::btnOptions2_Click() { btnOptions1_Click(); }

void frmWindTunnel::cmbChosenAirfoil_Change() { picCP->Cls(); }

void frmWindTunnel::cmdViewPolars_Click() {
  if (Hooks().ShowDragPolar) Hooks().ShowDragPolar(*this);
}

void frmWindTunnel::btnVWTHELP_Click() { ShowHelpTopic("tools_vwt"); }

// Prints the caution text at the top left of each plot without clearing it. Each picture is left
// in a 0 to 1 scale, so later drawing on it must set its own scale.
void frmWindTunnel::ChangeWarning() {
  for (ui::PictureBox* pic : {picCP, picV, picBL}) {
    pic->Scale(0, 1, 1, 0);
    pic->PSet(0.2, 1, draw::color::kBlack);
    pic->Print(kCaution);
  }
}

// The text is not checked here; Enter or the next run checks it. Focusing the box and selecting
// its text lets the user confirm with Enter or type over it.
void frmWindTunnel::ReceiveReynoldsNumber(const QString& text) {
  txtReyN->setText(text);
  ChangeWarning();
  Show();
  txtReyN->setFocus(Qt::OtherFocusReason);
  txtReyN->selectAll();
}

void frmWindTunnel::picBL_MouseMove(int, int, float x, float y) {
  // The pointer in chord units over the plot's x range, -0.1 at the left edge, 1.05 at the right.
  const double w = picBL->width();
  const double frac = w > 0 ? picBL->ToPixel(x, y).x() / w : 0.0;
  // Worked example: a pointer at half the width gives frac = 0.5, so xc = -0.1 + 0.575 = 0.475.
  const double xc = -0.1 + frac * 1.15;
  const Workspace& ws = WS();
  const BLState& bl = ws.tunnel.bl;
  const bool delta1 = optBLdelta1->isChecked();
  // Uses the Reynolds number saved at the last run, not the box's current text, so the readout
  // matches the plot that is drawn.
  const double scale = BLThicknessScale(ws.settings.TunnelParams, thicknessReynolds_);
  // k = 1 is the upper surface and k = 2 the lower; the empty first entry lets k index the array
  // directly.
  QLineEdit* boxes[] = {nullptr, txtBLthicknessUpper, txtBLthicknessLower};
  for (int k = 1; k <= 2; ++k) {
    const int best = NearestBLStation(bl, k, xc);
    // A station index of zero or less means no station was found, and the readout shows 0.000.
    const double value = best > 0 ? ShownBLThickness(bl, k, best, delta1, scale) : 0.0;
    boxes[k]->setText(platform::ToQ(num::Format(value, "0.000")));
  }
}

// --- the run -----------------------------------------------------------------------------------

TunnelControls frmWindTunnel::Controls() {
  const Workspace& ws = WS();
  // The chooser's index goes through unchanged; index 0 to 4 are the stored slots, as FillChooser
  // builds them.
  return TunnelControlsFrom(ws.tunnel.options, ws.settings.TunnelParams, cmbChosenAirfoil->currentIndex());
}

TunnelBoxes frmWindTunnel::Boxes() const {
  // Raw box texts. TunnelInputsFrom checks them, and AcceptBoxes acts on what it finds.
  TunnelBoxes b;
  b.angle = platform::FromQ(txtAOA->text());
  b.reynolds = platform::FromQ(txtReyN->text());
  b.mach = platform::FromQ(txtMACH->text());
  b.compressibility = chkMACH->isChecked();
  return b;
}

bool frmWindTunnel::AcceptBoxes(const TunnelInputsResult& in) {
  SettingsArray& tp = WS().TunnelParams();
  // The Reynolds box is checked as Enter in it checks it, with the caution line at its end.
  if (in.box == TunnelBox::Reynolds) {
    RefuseReynoldsBox();
    ChangeWarning();
    return false;
  }
  tp(tp::ReynoldsNumber) = in.inputs.boxReynoldsNumber;
  ChangeWarning();
  if (in.box == TunnelBox::Angle) {
    RefuseAngleBox();
    return false;
  }
  // The angle box takes the normalized text before the Mach box is looked at.
  txtAOA->setText(platform::ToQ(in.inputs.angleBoxText));
  if (in.box == TunnelBox::Mach) {
    RefuseMachBox();
    return false;
  }
  return true;
}

void frmWindTunnel::ShowFailedRun(const Outcome& report) {
  // The first failure stops the run. A failure empties the result boxes, so no earlier run's
  // coefficients stand beside its message; after a Cancel they and the plots keep the last
  // complete run's results, marked as old.
  if (report.failed())
    for (QLineEdit* box : {txtCL, txtCD, txtCM, txtLoverD, txtMINCP, txtMAXCP, txtCOP}) box->setText("EMPTY");
  // Runs on failure and on Cancel alike, so the progress window closes and busy_ is cleared on
  // both.
  progress_->CloseWindow();
  if (report.failed() && !report.message.empty()) Dlg().MsgBox(report.message, platform::Buttons::OK);
  ChangeWarning();
  EndBusy();
}

void frmWindTunnel::ShowResultTexts(const AnalysisResult& r) {
  // With no texts written, the boxes keep what they showed before.
  if (!r.texts.written) return;
  txtCL->setText(platform::ToQ(r.texts.txtCL));
  txtCD->setText(platform::ToQ(r.texts.txtCD));
  txtCM->setText(platform::ToQ(r.texts.txtCM));
  txtCOP->setText(platform::ToQ(r.texts.txtCOP));
  // Blank when the drag text is zero: no stale ratio from the previous run.
  txtLoverD->setText(platform::ToQ(r.txtLoverD));
}

void frmWindTunnel::cmdSolve_Click() {
  // Also blocks a second click while a sweep is running.
  if (busy_) return;  // a run or a sweep is already computing
  // Every box the run reads is checked first; an invalid one is reset and nothing runs.
  Workspace& ws = WS();
  const TunnelBoxes boxes = Boxes();
  const TunnelInputsResult in = TunnelInputsFrom(ws.settings, Controls(), TunnelAnalysisKind::Tunnel, &boxes);
  if (!AcceptBoxes(in)) return;

  SettingsArray& tp = ws.TunnelParams();
  // The caption marks the run, and a forced transition changes it again below.
  setWindowTitle(kRunCaption);
  // Held in an optional so the arrow pointer comes back before any failure message is shown.
  std::optional<WaitCursor> wait(std::in_place);
  tp(tp::AngleOfAttack) = in.inputs.panel.AngleOfAttack;
  tp(tp::CompressibilityOn) = boxes.compressibility ? 1 : 0;
  tp(tp::MachNumber) = in.inputs.boxMachNumber;
  // Snapshot of the Reynolds number used by the thickness readout and the spreadsheet table, so
  // later edits to the box do not change either one.
  thicknessReynolds_ = in.inputs.boxReynoldsNumber;
  optBLdelta1->setEnabled(true);
  optBLdelta2->setEnabled(true);

  progress_->Place(100, 100);
  progress_->SetMax(100);
  progress_->SetValue(0);
  progress_->ShowWindow();

  // Set before the first failure path, because ShowFailedRun ends with EndBusy.
  busy_ = true;
  if (!in.ok()) {
    // A setting without a usable number: the routine that reads it reports it.
    wait.reset();
    ShowFailedRun(in.outcome);
    return;
  }
  AnalysisResult r = RunTunnelAnalysis(ws.tunnel, in.inputs, ws.airfoil, ws.stored, *progress_, randomSource_);
  // The analysis may hand back a new angle text, which replaces the box text.
  if (!r.AngleBoxText.empty()) txtAOA->setText(platform::ToQ(r.AngleBoxText));
  if (r.transitionForced) setWindowTitle(kTransitionForcedCaption);
  if (!r.ok()) {
    wait.reset();
    ShowFailedRun(r.report);
    return;
  }
  ShowResultTexts(r);

  DrawCP();
  DrawV();
  DrawBL();
  // Transitions are drawn only when their plot option is checked.
  if (chkBLtransitions->isChecked()) DrawTransition();

  // Only the pressure tab's buttons depend on a completed run.
  cmdClipboardCP->setEnabled(true);
  cmdExcelCP->setEnabled(true);
  progress_->CloseWindow();
  EndBusy();
}

void frmWindTunnel::cmdDragPolar_Click() {
  if (busy_) return;
  cmdViewPolars->setEnabled(true);
  Workspace& ws = WS();
  const TunnelControls controls = Controls();
  // Reads the insects choice from the current options and the Reynolds box text as typed.
  const PolarSweepInputs in = SweepInputs(ws.settings.TunnelParams, platform::FromQ(txtReyN->text()), controls.Insects);
  // The sweep takes the Reynolds box as a run does: an invalid one is reset and nothing runs.
  if (in.box == TunnelBox::Reynolds) {
    RefuseReynoldsBox();
    ChangeWarning();
    return;
  }
  // The accepted Reynolds number is stored before the sweep reads the settings.
  ws.TunnelParams()(tp::ReynoldsNumber) = in.ReynoldsNumber;
  std::optional<WaitCursor> wait(std::in_place);
  TunnelWindowHooks& h = Hooks();
  if (h.LoadDragPolar) h.LoadDragPolar(*this);

  PolarSweepHooks sweep;
  // Both lambdas hold references to locals of this handler, which is safe only because CalcDP
  // calls them before the handler returns.
  sweep.PrepareBody = [&controls, &w = ws] {
    return PrepareBodyCoordinates(w.tunnel.panel, w.airfoil, w.stored, controls.ChosenAirfoil);
  };
  // Each angle reads the settings the sweep has set for it (its angle, BatchRun).
  sweep.AnalyseAngle = [this, &controls, &w = ws](qw::Progress& p) {
    AnalysisResult a = AnalyseTunnelBody(w.tunnel, w.settings, w.airfoil, controls, p, randomSource_);
    // A forced transition is reported in the caption during a sweep as during a run.
    if (a.transitionForced) setWindowTitle(kTransitionForcedCaption);
    // Only the report goes back to the sweep; the per-angle results stay in the workspace.
    return a.report;
  };

  progress_->Place(100, 100);
  progress_->ShowWindow();
  busy_ = true;
  PolarSweepResult r = CalcDP(ws.tunnel, ws.settings, ws.airfoil, in, *progress_, sweep);
  // A refused sweep leaves the thickness Reynolds number from the last run in place.
  if (!r.refused) thicknessReynolds_ = ReynoldsNumberSetting(ws.settings.TunnelParams).value_or(0);
  if (r.drawPolars) {
    // The progress window is hidden before the polar is drawn, so it does not cover the plot.
    progress_->hide();
    if (h.DrawDP) h.DrawDP(*this);
  }
  progress_->CloseWindow();
  // The batch flag is cleared whatever the sweep's outcome, so the next single run does not see
  // it.
  ws.TunnelParams()(tp::BatchRun) = 0;
  // The cursor comes back before any message is shown.
  wait.reset();
  if (!r.outcome.message.empty()) Dlg().MsgBox(r.outcome.message);
  if (h.EnablePolarDelete) h.EnablePolarDelete(*this);
  EndBusy();
}

// --- plots -------------------------------------------------------------------------------------

// The plots belong to their own subsystem, which fills the hooks.
void frmWindTunnel::DrawCP() {
  // Each draw step does nothing while its hook is empty.
  if (Hooks().DrawCP) Hooks().DrawCP(*this);
}
void frmWindTunnel::DrawV() {
  if (Hooks().DrawV) Hooks().DrawV(*this);
}
void frmWindTunnel::DrawBL() {
  if (Hooks().DrawBL) Hooks().DrawBL(*this);
}
void frmWindTunnel::DrawTransition() {
  if (Hooks().DrawTransition) Hooks().DrawTransition(*this);
}

// --- clipboard and spreadsheet -------------------------------------------------------------

void frmWindTunnel::CopyPicture(ui::PictureBox* pic) {
  // With no clipboard, nothing is copied; either way the event loop gets a turn before the handler
  // returns.
  if (auto* clip = TheApp().clipboard) clip->SetImage(pic->Image());
  QCoreApplication::processEvents();
}

void frmWindTunnel::cmdClipboardCP_Click() { CopyPicture(picCP); }
void frmWindTunnel::cmdClipboardVV_Click() { CopyPicture(picV); }
void frmWindTunnel::cmdClipboardBL_Click() { CopyPicture(picBL); }

// A spreadsheet set on the window is used first. Otherwise a desktop one is made on first need and
// kept for later calls.
Spreadsheet& frmWindTunnel::Sheet() {
  if (spreadsheet_) return *spreadsheet_;
  if (!desktopSheet_) desktopSheet_ = MakeDesktopSpreadsheet();
  return *desktopSheet_;
}

void frmWindTunnel::SendToSpreadsheet(TunnelTable table) {
  try {
    // Builds the table from the last run's stored state and from the current compressibility
    // check.
    Workbook book =
        ExcelTunnelSheet(WS().tunnel, WS().settings, table, chkMACH->isChecked(), thicknessReynolds_);
    SpreadsheetResult r = Sheet().Show(book);
    if (!r.ok()) Dlg().MsgBox(r.outcome.message);
  } catch (const QwError& e) {
    Dlg().MsgBox("The spreadsheet table could not be made: " + ErrorText(e));
  }
}

// Each spreadsheet button picks its table kind; they share one path in SendToSpreadsheet.
void frmWindTunnel::cmdExcelCP_Click() { SendToSpreadsheet(TunnelTable::Pressure); }
void frmWindTunnel::cmdExcelVV_Click() { SendToSpreadsheet(TunnelTable::Velocity); }
void frmWindTunnel::cmdExcelBL_Click() { SendToSpreadsheet(TunnelTable::BoundaryLayer); }

}  // namespace qw
