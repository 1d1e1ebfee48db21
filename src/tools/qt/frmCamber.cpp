/*
 * Window of the meanline tool: tabs for NACA 4, 5 and 6 line parameters, a custom line file,
 * export and a simple flap, above a zoomable plot of the result. Each action sets fields of the
 * member state and calls Update_AirfoilName. That reads every box through Params and hands them,
 * with the workspace airfoil, its MeanlineState and the point count, to ModifyMeanline. It then
 * writes the returned names back and redraws. The NACA steppers and ticks only rewrite boxes and
 * designation labels, while the flap arrows run at once. Button handlers that run the engine go
 * through Guarded, and nothing runs until Form_Load has set loaded_.
 */
#include "tools/qt/frmCamber.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include <filesystem>
#include <utility>

#include "app/workspace.h"
#include "common/numtext.h"
#include "platform/qt/qt_platform.h"
#include "settings/qt/frmGeometryProperties.h"
#include "tools/camber_file.h"
#include "settings/construction_params.h"
#include "tools/meanline_view.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/tabstrip.h"
#include "ui/twips.h"
#include "ui/window_registry.h"

namespace qw {

using platform::FromQ;
using platform::ToQ;

namespace {

constexpr double kZoomRatio = 1.62;
// One default file name for both the import and the export box; Form_Load puts each in a different
// folder.
constexpr const char* kCamberFileName = "MyNewCamberLine.cam";

// Locked and 735 by 420 twips unless told otherwise; the custom-file, export and flap boxes pass
// locked=false so they can be typed in.
QLineEdit* ValueBox(QWidget* parent, const char* name, const char* text, double l, double t,
                    double w = 735, double h = 420, bool locked = true) {
  QLineEdit* b = ui::MakeValueBox(parent, name, text, l, t, w, h, locked);
  b->setAlignment(Qt::AlignCenter);
  return b;
}

// The arrows leave the focus where it is, so typing goes on in the box.
QToolButton* Arrow(QWidget* parent, const char* name, Qt::ArrowType type, double l, double t,
                   double w = 255, double h = 210) {
  return ui::MakeArrow(parent, name, type, l, t, w, h, false);
}

// The height of a second row of tabs (twips).
constexpr double kTabRow = 405;

// Word wrap lets the long parameter captions break inside the 480-twip-high label that MakeStepRow
// gives them.
QLabel* Label(QWidget* parent, const char* text, double l, double t, double w, double h) {
  auto* c = ui::MakeText<QLabel>(parent, nullptr, text, l, t, w, h);
  c->setWordWrap(true);
  return c;
}

// A stepper of the parameter tabs: the locked box with its up and down arrows and its label.
ui::Stepper MakeStepRow(QWidget* parent, const char* box, const char* up, const char* down,
                        const char* text, const char* label, double t, double labelWidth = 3900) {
  // One shape for all six stepper rows, so every box and its arrows have the same sizes; the label
  // sits at 1380 twips, 30 twips above the box top.
  static constexpr ui::StepperShape kShape{735, 420, 30, 255, 210, 210, true, false};
  ui::Stepper r = ui::MakeStepper(parent, {box, up, down}, text, 240, t, kShape);
  r.box->setAlignment(Qt::AlignCenter);
  Label(parent, label, 1380, t - 30, labelWidth, 480);
  return r;
}

}  // namespace

// The zoom box works on the Meanline row of the workspace view table, the same row
// DrawMeanlinePlot reads and the restore and load handlers reset, so a drag-zoom shows at the next
// draw.
frmCamber::frmCamber() : MdiChild(kName), zoom_(WS().view, viewrow::Meanline, kZoomRatio) {
  setWindowTitle(QString::fromUtf8(kMeanlineCaption));
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  resize(ui::TwipsToPx(8715), ui::TwipsToPx(11490));

  // BuildTabs has to run before the connects below: it creates the tab buttons, boxes and ticks
  // they bind to, and a connect from a null sender binds nothing.
  BuildTabs();

  // Everything below the tabs stands one row of tabs (kTabRow) lower than a single row of tabs
  // would leave it.
  btnDECAMBER = ui::MakeText<QPushButton>(this, "btnDECAMBER", "DE-CAMBER", 120, 3960 + kTabRow, 2000, 420);
  btnRevert = ui::MakeText<QPushButton>(this, "btnRevert", "Revert To Original", 120, 4440 + kTabRow, 2000, 420);
  for (QPushButton* b : {btnDECAMBER, btnRevert}) ui::SetBackground(b, ui::colour::kGreyE0);
  QGroupBox* mode = ui::MakeBoldFrame(this, "Frame1", "Select Desired Meanline Action", 2280, 3900 + kTabRow, 4140,
                                     1000);
  optCamberReplace =
      ui::MakeText<QRadioButton>(mode, "optCamberReplace", "Replace Existing Meanline", 120, 300, 3900, 300);
  optCamberAdd = ui::MakeText<QRadioButton>(mode, "optCamberAdd", "Add/Subtract To Existing Meanline",
                                            120, 620, 3900, 300);
  optCamberReplace->setChecked(true);
  btnHelp = ui::MakeText<QPushButton>(this, "btnHelp", "Help", 6540, 3960 + kTabRow, 2000, 420);
  btnRestoreView =
      ui::MakeText<QPushButton>(this, "btnRestoreView", "Restore Zoom", 6540, 4440 + kTabRow, 2000, 420);

  picCamber = ui::Make<ui::PictureBox>(this, "picCamber", 120, 5040 + kTabRow, 8415, 5200);
  picCamber->SetBackColor(Qt::white);
  picCamber->SetToolTipText(QStringLiteral("Drag A Box To Zoom In"));

  txtModName = ui::MakeText<QLineEdit>(this, "txtModName", "", 120, 10380 + kTabRow, 8415, 420);
  txtModName->setAlignment(Qt::AlignCenter);
  ui::SetBackground(txtModName, ui::colour::kGreyE0);

  // Handlers.
  auto click = [this](QAbstractButton* b, const char* key, std::function<void()> fn) {
    // Every click made through this helper runs inside Guarded under its key, so it goes through
    // the view's regeneration runner rather than straight to the handler.
    connect(b, &QAbstractButton::clicked, this, [this, key, fn] { Guarded(key, fn); });
  };
  struct Step {
    QToolButton* b;
    MeanlineStepper s;
  };
  // Stepper arrows are connected directly, outside Guarded: they only rewrite parameter boxes and
  // designation labels and never run the engine.
  for (const Step& s : {Step{btnCamberUPn4, MeanlineStepper::HeightUpN4},
                        Step{btnCamberDOWNn4, MeanlineStepper::HeightDownN4},
                        Step{btnCamberLocUPn4, MeanlineStepper::LocationUpN4},
                        Step{btnCamberLocDOWNn4, MeanlineStepper::LocationDownN4},
                        Step{btnCamberUPn5, MeanlineStepper::DigitUpN5},
                        Step{btnCamberDOWNn5, MeanlineStepper::DigitDownN5},
                        Step{btnCamberLocUPn5, MeanlineStepper::LocationUpN5},
                        Step{btnCamberLocDOWNn5, MeanlineStepper::LocationDownN5},
                        Step{btnCLupn6, MeanlineStepper::CLUpN6},
                        Step{btnCLdownn6, MeanlineStepper::CLDownN6},
                        Step{btnMeanlineUPn6, MeanlineStepper::MeanlineUpN6},
                        Step{btnMeanlineDOWNn6, MeanlineStepper::MeanlineDownN6}})
    connect(s.b, &QToolButton::clicked, this, [this, st = s.s] { Stepper_Click(st); });
  // The ticks and the two mode options likewise only change boxes, enablement and captions, with
  // no engine run.
  connect(chkReflex, &QCheckBox::clicked, this, [this] { chkReflex_Click(); });
  connect(chkByTenths, &QCheckBox::clicked, this, [this] { chkByTenths_Click(); });
  connect(chk6A, &QCheckBox::clicked, this, [this] { chk6A_Click(); });
  connect(optCamberReplace, &QRadioButton::clicked, this, [this] { optCamberMode_Click(); });
  connect(optCamberAdd, &QRadioButton::clicked, this, [this] { optCamberMode_Click(); });

  struct Action {
    QPushButton* b;
    const char* code;
    bool add;
  };
  // Each family has an add and a subtract button. The code string, such as "+N4" or "-CUST",
  // becomes MeanlineActionCode, and the add flag picks the handler, so a subtract never sets
  // Decamber.
  for (const Action& a : {Action{btnADDCamberNACA4, "+N4", true}, Action{btnSUBTRACTCamberNACA4, "-N4", false},
                          Action{btnADDCamberNACA5, "+N5", true}, Action{btnSUBTRACTCamberNACA5, "-N5", false},
                          Action{btnADDCamberNACA6, "+N6", true}, Action{btnSUBTRACTCamberNACA6, "-N6", false},
                          Action{btnAddCamberCUSTOM, "+CUST", true},
                          Action{btnSubtractCamberCUSTOM, "-CUST", false}})
    click(a.b, a.code, [this, a] {
      if (a.add) AddButton_Click(a.code);
      else SubtractButton_Click(a.code);
    });
  click(btnDECAMBER, "DECAMBER", [this] { btnDECAMBER_Click(); });
  click(btnRevert, "Revert", [this] { btnRevert_Click(); });
  click(btnRestoreView, "RestoreView", [this] { btnRestoreView_Click(); });
  click(btnBrowse, "Browse", [this] { btnBrowse_Click(); });
  // Help, view-file, Excel and save are not guarded and leave the airfoil as it is.
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("tools_meanline"); });
  connect(btnViewFile, &QPushButton::clicked, this, [this] { btnViewFile_Click(); });
  connect(btnSendToExcel, &QPushButton::clicked, this, [this] { btnSendToExcel_Click(); });
  connect(btnSaveCamber, &QPushButton::clicked, this, [this] { btnSaveCamber_Click(); });
  struct Flap {
    QToolButton* b;
    FlapStepper s;
  };
  // All four flap arrows share the guard key "Flap"; the stepper kind tells Flap_Click which box
  // to change and which radio pair gives its step.
  for (const Flap& f : {Flap{btnHingeLeft, FlapStepper::HingeLeft}, Flap{btnHingeRight, FlapStepper::HingeRight},
                        Flap{btnFlapUp, FlapStepper::DeflectionUp},
                        Flap{btnFlapDown, FlapStepper::DeflectionDown}})
    click(f.b, "Flap", [this, s = f.s] { Flap_Click(s); });

  // Mouse handlers are not guarded; only the redraw after a zoom or cancel goes through Guarded.
  connect(picCamber, &ui::PictureBox::MouseDown, this, &frmCamber::picCamber_MouseDown);
  connect(picCamber, &ui::PictureBox::MouseMove, this, &frmCamber::picCamber_MouseMove);
  connect(picCamber, &ui::PictureBox::MouseUp, this, &frmCamber::picCamber_MouseUp);
  // The flap tab is the one selected at creation; only later changes bring the notice.
  SSTab1->setCurrentIndex(kFlapTab);
  connect(SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
}

// QTabWidget indexes follow addTab order, so they run NACA 4 at 0, NACA 5, NACA 6, custom import,
// export, and the flap tab last at 5.
void frmCamber::BuildTabs() {
  // Six tabs in two rows of three.
  SSTab1 = ui::MakeTabStrip(this, "SSTab1", 120, 120, 8475, 3735 + kTabRow, 3);
  // addTab reparents the page to the tab strip, which then owns it.
  auto page = [this](const char* caption) {
    auto* w = new QWidget;
    SSTab1->addTab(w, QString::fromUtf8(caption));
    return w;
  };
  // The subtract button stands 780 twips below its add button; t moves the pair, as the custom tab
  // does with 1680.
  auto actions = [](QWidget* p, const char* add, const char* sub, QPushButton*& a, QPushButton*& s,
                    double t = 360) {
    a = ui::MakeText<QPushButton>(p, add, "Apply This Meanline", 5760, t, 2430, 600);
    s = ui::MakeText<QPushButton>(p, sub, "SUBTRACT This Meanline", 5760, t + 780, 2430, 600);
  };
  // The grey designation box shows the line's name: Update_LabelN4/N5/N6 rewrite it, and on the
  // custom tab Run writes state.CustomTitle into it.
  auto designation = [](QWidget* p, const char* name, const char* text, double t = 2280) {
    QLineEdit* b = ValueBox(p, name, text, 120, t, 5520, 420);
    ui::SetBackground(b, ui::colour::kGreyE0);
    return b;
  };

  QWidget* t0 = page("NACA 4 Meanlines");
  QGroupBox* f0 = ui::MakeBoldFrame(t0, "Frame4", "NACA 4 Digit Meanlines Parameters", 120, 120, 5520, 1980);
  // The designations below are recomputed only when a stepper or tick changes, so each designation
  // matches its starting values ("2" and "40" here) only because both texts are set to agree.
  ui::Stepper r = MakeStepRow(f0, "txtCamberHEIGHTn4", "btnCamberUPn4", "btnCamberDOWNn4", "2",
                          "Max Camber HEIGHT As Percentage of Chord", 420);
  txtCamberHEIGHTn4 = r.box, btnCamberUPn4 = r.up, btnCamberDOWNn4 = r.down;
  r = MakeStepRow(f0, "txtCamberLOCATIONn4", "btnCamberLocUPn4", "btnCamberLocDOWNn4", "40",
                  "Max Camber LOCATION As Percentage of Chord", 1200);
  txtCamberLOCATIONn4 = r.box, btnCamberLocUPn4 = r.up, btnCamberLocDOWNn4 = r.down;
  txtCamberNameNACA4 = designation(t0, "txtCamberNameNACA4", "NACA 24xx MEANLINE");
  actions(t0, "btnADDCamberNACA4", "btnSUBTRACTCamberNACA4", btnADDCamberNACA4, btnSUBTRACTCamberNACA4);

  QWidget* t1 = page("NACA 5 Meanlines");
  QGroupBox* f1 = ui::MakeBoldFrame(t1, "Frame5", "NACA 5 Digit Meanline Parameters", 120, 120, 5520, 2040);
  r = MakeStepRow(f1, "txtCamberHeightn5", "btnCamberUPn5", "btnCamberDOWNn5", "2",
                  "(FIRST DIGIT) = 20/3 * Lift Coefficient", 360);
  txtCamberHeightn5 = r.box, btnCamberUPn5 = r.up, btnCamberDOWNn5 = r.down;
  r = MakeStepRow(f1, "txtCamberLocationn5", "btnCamberLocUPn5", "btnCamberLocDOWNn5", "15",
                  "Max Camber LOCATION As Percentage of Chord", 1020);
  txtCamberLocationn5 = r.box, btnCamberLocUPn5 = r.up, btnCamberLocDOWNn5 = r.down;
  chkReflex = ui::MakeText<QCheckBox>(f1, "chkReflex", "Reflexed trailing edge for meanline?", 240,
                                      1620, 5160, 300);
  txtCamberNameNACA5 = designation(t1, "txtCamberNameNACA5", "NACA 230xx MEANLINE", 2340);
  actions(t1, "btnADDCamberNACA5", "btnSUBTRACTCamberNACA5", btnADDCamberNACA5, btnSUBTRACTCamberNACA5);

  QWidget* t2 = page("NACA 6 Meanlines");
  QGroupBox* f2 = ui::MakeBoldFrame(t2, "Frame6", "NACA 6 Series Meanline Parameters", 120, 120, 5520, 2040);
  r = MakeStepRow(f2, "txtCL", "btnCLupn6", "btnCLdownn6", "0.2", "Design Lift Coefficient", 360, 2160);
  txtCL = r.box, btnCLupn6 = r.up, btnCLdownn6 = r.down;
  // Its state reaches SetByHundredths through chkByTenths_Click and Params, not the stepper step
  // directly.
  chkByTenths = ui::MakeText<QCheckBox>(f2, "chkByTenths", "Change by 0.01", 3600, 380, 1800, 300);
  r = MakeStepRow(f2, "txtMeanline", "btnMeanlineUPn6", "btnMeanlineDOWNn6", "1.0", "Meanline Parameter (a)",
                  1020);
  txtMeanline = r.box, btnMeanlineUPn6 = r.up, btnMeanlineDOWNn6 = r.down;
  chk6A = ui::MakeText<QCheckBox>(f2, "chk6A", "Modified 6A Series", 240, 1620, 3000, 300);
  txtCamberNameNACA6 = designation(t2, "txtCamberNameNACA6", "NACA 6x-2xx,  A=1.0 MEANLINE", 2340);
  actions(t2, "btnADDCamberNACA6", "btnSUBTRACTCamberNACA6", btnADDCamberNACA6, btnSUBTRACTCamberNACA6);

  QWidget* t3 = page("Import Custom Meanline");
  QGroupBox* f3 =
      ui::MakeBoldFrame(t3, "Frame7", "Filename For Custom Meanline Coordinate File", 120, 120, 8040, 1440);
  // Unlocked so a path can be typed as well as browsed; Params reads it as CamberImportFileName at
  // every run.
  txtCamberImportFileName = ValueBox(f3, "txtCamberImportFileName", "", 120, 360, 7800, 375, false);
  btnBrowse = ui::MakeText<QPushButton>(f3, "btnBrowse", "&Browse", 120, 900, 1500, 405);
  btnViewFile = ui::MakeText<QPushButton>(f3, "btnViewFile", "&View File", 1800, 900, 1500, 405);
  // Replaced by the title Run gets back in state.CustomTitle.
  txtCamberNameCUSTOM = designation(t3, "txtCamberNameCUSTOM", "Empty: File not imported yet!", 1740);
  actions(t3, "btnAddCamberCUSTOM", "btnSubtractCamberCUSTOM", btnAddCamberCUSTOM, btnSubtractCamberCUSTOM,
          1680);

  QWidget* t4 = page("Export/Save Meanline");
  btnSendToExcel = ui::MakeText<QPushButton>(t4, "btnSendToExcel", "SEND TO EXCEL", 240, 360, 3000, 600);
  QGroupBox* f4 =
      ui::MakeBoldFrame(t4, "Frame8", "Save Camber In Quillworth  *.CAM  Format", 120, 1260, 8040, 1080);
  Label(f4, "Filename:", 120, 480, 1100, 300);
  txtExportCamberFilename = ValueBox(f4, "txtExportCamberFilename", "", 1260, 420, 5400, 375, false);
  btnSaveCamber = ui::MakeText<QPushButton>(f4, "btnSaveCamber", "Save", 6840, 400, 1080, 405);

  QWidget* t5 = page("SIMPLE_FLAP_SIM");
  QGroupBox* f5 = ui::MakeBoldFrame(t5, "Frame2", "Hinge Point (%Chord)", 120, 120, 3960, 1800);
  // Flap defaults: hinge at 75 % chord, no deflection, and both step sizes preset to 5's;
  // Flap_Click reads whichever radio pair matches the arrow pressed.
  txtFlapX = ValueBox(f5, "txtFlapX", "75", 240, 480, 900, 420, false);
  btnHingeLeft = Arrow(f5, "btnHingeLeft", Qt::LeftArrow, 1200, 480, 330, 420);
  btnHingeRight = Arrow(f5, "btnHingeRight", Qt::RightArrow, 1560, 480, 330, 420);
  optFlapLocation1 = ui::MakeText<QRadioButton>(f5, "optFlapLocation1", "By 1's", 2160, 360, 1600, 300);
  optFlapLocation5 = ui::MakeText<QRadioButton>(f5, "optFlapLocation5", "By 5's", 2160, 780, 1600, 300);
  optFlapLocation5->setChecked(true);
  QGroupBox* f6 = ui::MakeBoldFrame(t5, "Frame3", "Flap Deflection", 4200, 120, 3960, 1800);
  txtFlapAngle = ValueBox(f6, "txtFlapAngle", "0", 240, 480, 900, 420, false);
  btnFlapUp = Arrow(f6, "btnFlapUp", Qt::UpArrow, 1200, 480);
  btnFlapDown = Arrow(f6, "btnFlapDown", Qt::DownArrow, 1200, 690);
  Label(f6, "(degrees)", 240, 1020, 1500, 300);
  optFlapAng1 = ui::MakeText<QRadioButton>(f6, "optFlapAng1", "By 1's", 2160, 360, 1600, 300);
  optFlapAng5 = ui::MakeText<QRadioButton>(f6, "optFlapAng5", "By 5's", 2160, 780, 1600, 300);
  optFlapAng5->setChecked(true);
}

// ---- loading and closing -------------------------------------------------------------------

void frmCamber::Form_Load() {
  // CamberToolOpen stays 1 from here until Form_Unload sets it back to 0.
  Workspace& ws = WS();
  auto& ap = ws.AirfoilParams();
  ap[ap::CamberToolOpen] = 1;
  Move(800, 800);
  // Each opening starts from the standard view, discarding any zoom left in this row.
  ws.view.Set(viewrow::Meanline, kStandardDefaultView);
  // The default camber file lies in the data folder; saved ones go to the home folder.
  txtCamberImportFileName->setText(
      ToQ((std::filesystem::path(ws.settings.DataFolder) / kCamberFileName).string()));
  txtExportCamberFilename->setText(
      ToQ((std::filesystem::path(ws.settings.InstallFolder) / kCamberFileName).string()));
  const std::string name = ap(ap::AirfoilName).Str();
  txtModName->setText(ToQ(name));
  // OldName keeps the name the airfoil had when the tool opened, while ModName is refilled from
  // the box at each run.
  state.OldName = name;
  // Sets captions and subtract visibility for the checked replace mode before the first run.
  optCamberMode_Click();
  // Must precede the call below, or Update_AirfoilName returns without running or drawing.
  loaded_ = true;
  Update_AirfoilName();
}

void frmCamber::Form_Unload() {
  // Leaving from the flap tab shows the closing notice before anything is undone.
  if (SSTab1->currentIndex() == kFlapTab)
    Dlg().MsgBox(kFlapClosedNotice, platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
  // Re-enables what the flap tab disabled, whichever tab is open.
  SetCLMaxDisabled(false);
  // CamberToolOpen is cleared before the revert, so the regeneration and engine run the revert
  // triggers already find it 0.
  WS().AirfoilParams()[ap::CamberToolOpen] = 0;
  btnRevert_Click();
  // Pending events are handled before the window goes away.
  QCoreApplication::processEvents();
}

// ---- the engine run and the plot -----------------------------------------------------------

void frmCamber::Guarded(const char* key, std::function<void()> fn) {
  // QPointer turns null when the window is destroyed, so a callback the runner invokes after
  // closing does nothing.
  QPointer<frmCamber> self(this);
  // The run key joins kName and the handler key with a dot, e.g. kName + ".Flap" for any flap
  // arrow.
  WS().view.Regeneration.Run(std::string(kName) + "." + key, [self, fn] {
    if (self) fn();
  });
}

// Rebuilt from the boxes at every call; the boxes are the only store of these values, so text
// typed into an unlocked box counts at the next run.
MeanlineParams frmCamber::Params() const {
  MeanlineParams p;
  p.CamberHEIGHTn4 = ui::Number(txtCamberHEIGHTn4);
  p.CamberLOCATIONn4 = ui::Number(txtCamberLOCATIONn4);
  p.CamberHeightn5 = ui::Number(txtCamberHeightn5);
  p.CamberLocationn5 = ui::Number(txtCamberLocationn5);
  p.Reflex = chkReflex->isChecked();
  p.CL = ui::Number(txtCL);
  p.Meanline = ui::Number(txtMeanline);
  p.Modified6A = chk6A->isChecked();
  p.ByTenths = chkByTenths->isChecked();
  p.CamberImportFileName = ui::Text(txtCamberImportFileName);
  p.FlapX = ui::Number(txtFlapX);
  p.FlapAngle = ui::Number(txtFlapAngle);
  return p;
}

// Writing only on a change leaves a box that already shows the text untouched, cursor and
// selection included.
void frmCamber::SetBox(QLineEdit* box, const std::string& text) {
  if (box->text() != ToQ(text)) box->setText(ToQ(text));
}

// Writes back the boxes and the reflex tick only; the 6A and hundredths ticks and the import file
// name stay as they are.
void frmCamber::WriteParams(const MeanlineParams& p) {
  SetBox(txtCamberHEIGHTn4, p.CamberHEIGHTn4.shown);
  SetBox(txtCamberLOCATIONn4, p.CamberLOCATIONn4.shown);
  SetBox(txtCamberHeightn5, p.CamberHeightn5.shown);
  SetBox(txtCamberLocationn5, p.CamberLocationn5.shown);
  chkReflex->setChecked(p.Reflex);
  SetBox(txtCL, p.CL.shown);
  SetBox(txtMeanline, p.Meanline.shown);
  SetBox(txtFlapX, p.FlapX.shown);
  SetBox(txtFlapAngle, p.FlapAngle.shown);
}

// The loaded_ guard keeps signals that arrive before Form_Load from running the engine.
void frmCamber::Update_AirfoilName() {
  if (!loaded_) return;
  Run();
  Draw();
}

void frmCamber::Run() {
  Workspace& ws = WS();
  // The point count is read from the current construction boxes at every run, so a change there
  // alters the stations of the next run.
  const BoxNumber nop = CurrentConstructionBoxes().PointCount();
  // Mode and name reach ModifyMeanline through state, and state.ModName is written back to the box
  // afterwards.
  state.Replace = optCamberReplace->isChecked();
  state.ModName = FromQ(txtModName->text());
  // The name and custom title are written back whatever the outcome, and a failure message shows
  // only after that.
  const Outcome o = ModifyMeanline(ws.airfoil, ws.meanline, ws.AirfoilParams(), state, Params(), nop,
                                   PointDistributionFrom(ws.AirfoilParams()));
  SetBox(txtModName, state.ModName);
  SetBox(txtCamberNameCUSTOM, state.CustomTitle);
  if (!o.ok()) Dlg().MsgBox(o.message, platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
}

void frmCamber::Draw() {
  Workspace& ws = WS();
  // DrawMeanlinePlot returns true both after a full draw and when the box goes away mid-draw; only
  // a zero-size row returns false.
  if (DrawMeanlinePlot(*picCamber, ws.view, ws.airfoil, ws.AirfoilParams())) return;
  // A view of zero size: the default view, and the plot once more in it.
  ws.view.Set(viewrow::Meanline, kStandardDefaultView);
  DrawMeanlinePlot(*picCamber, ws.view, ws.airfoil, ws.AirfoilParams());
}

// The flap is always applied as a replacement: replace mode is forced, the FLAP code set and
// Decamber raised before the run.
void frmCamber::Update_AirfoilNameFlap() {
  optCamberReplace->setChecked(true);
  optCamberMode_Click();
  state.MeanlineActionCode = "FLAP";
  state.Decamber = true;
  Update_AirfoilName();
}

// ---- modes and actions ---------------------------------------------------------------------

void frmCamber::optCamberMode_Click() {
  // Replace mode captions the add buttons "Apply" and hides the subtract buttons; add mode
  // captions them "ADD" and shows the subtract buttons.
  const bool replace = optCamberReplace->isChecked();
  const QString caption = replace ? QStringLiteral("Apply This Meanline") : QStringLiteral("ADD This Meanline");
  for (QPushButton* b : {btnADDCamberNACA4, btnADDCamberNACA5, btnADDCamberNACA6, btnAddCamberCUSTOM})
    b->setText(caption);
  for (QPushButton* b :
       {btnSUBTRACTCamberNACA4, btnSUBTRACTCamberNACA5, btnSUBTRACTCamberNACA6, btnSubtractCamberCUSTOM})
    b->setVisible(!replace);
}

void frmCamber::AddButton_Click(const char* code) {
  // Every action button clears CamberEstablished before its run, as DE-CAMBER does; only replace
  // mode sets Decamber here.
  state.CamberEstablished = false;
  state.MeanlineActionCode = code;
  if (optCamberReplace->isChecked()) state.Decamber = true;
  Update_AirfoilName();
}

void frmCamber::SubtractButton_Click(const char* code) {
  state.CamberEstablished = false;
  state.MeanlineActionCode = code;
  Update_AirfoilName();
}

// The engine runs with the name still in the box; only then is that name passed through
// DecamberName and stored as the AirfoilName setting.
void frmCamber::btnDECAMBER_Click() {
  state.CamberEstablished = false;
  state.Decamber = true;
  // Pending events are handled before the run.
  QCoreApplication::processEvents();
  Update_AirfoilName();
  txtModName->setText(ToQ(DecamberName(FromQ(txtModName->text()))));
  WS().AirfoilParams()[ap::AirfoilName] = FromQ(txtModName->text());
}

void frmCamber::btnRevert_Click() {
  // A TypeCode of "0" or empty asks for no regeneration and shows a message instead.
  const std::string code = WS().AirfoilParams()(ap::TypeCode).Str();
  if (code == "0" || code.empty())
    Dlg().MsgBox(kRevertWithoutAirfoil, platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
  else
    // The family's window composes its designation and makes its airfoil again.
    TheApp().regenerations.Regenerate(code);
  // The engine run and redraw follow either way, then the name box takes the AirfoilName setting
  // as it now stands.
  QCoreApplication::processEvents();
  Update_AirfoilName();
  txtModName->setText(ToQ(WS().AirfoilParams()(ap::AirfoilName).Str()));
}

// ---- parameter steppers and ticks ----------------------------------------------------------

void frmCamber::Stepper_Click(MeanlineStepper s) {
  // The reflex tick's enable state goes in and the new one comes out, so stepping NACA 5 values
  // can enable or disable it.
  MeanlineParams p = Params();
  const bool reflex = StepMeanlineParam(s, p, chkReflex->isEnabled());
  WriteParams(p);
  chkReflex->setEnabled(reflex);
  // The N4 and N5 steppers refresh their own family's label; the default branch covers the four
  // NACA 6 steppers.
  switch (s) {
    case MeanlineStepper::HeightUpN4:
    case MeanlineStepper::HeightDownN4:
    case MeanlineStepper::LocationUpN4:
    case MeanlineStepper::LocationDownN4: Update_LabelN4(); break;
    case MeanlineStepper::DigitUpN5:
    case MeanlineStepper::DigitDownN5:
    case MeanlineStepper::LocationUpN5:
    case MeanlineStepper::LocationDownN5: Update_LabelN5(); break;
    default: Update_LabelN6(); break;
  }
}

void frmCamber::chkByTenths_Click() {
  MeanlineParams p = Params();
  // The tick goes through SetByHundredths, the result back to the boxes, and the NACA 6 label is
  // refreshed; nothing runs.
  SetByHundredths(p, chkByTenths->isChecked());
  WriteParams(p);
  Update_LabelN6();
}

void frmCamber::chk6A_Click() {
  MeanlineParams p = Params();
  const bool ticked = chk6A->isChecked();
  SetModified6A(p, ticked);
  WriteParams(p);
  // With 6A ticked the parameter box turns grey and its arrows are disabled, so it keeps what
  // SetModified6A wrote; unticking restores white and the arrows.
  ui::SetBackground(txtMeanline, ticked ? ui::colour::kGreyE0 : ui::colour::kWhite);
  btnMeanlineUPn6->setEnabled(!ticked);
  btnMeanlineDOWNn6->setEnabled(!ticked);
  Update_LabelN6();
}

void frmCamber::Update_LabelN4() { SetBox(txtCamberNameNACA4, LabelN4(Params())); }
void frmCamber::Update_LabelN5() { SetBox(txtCamberNameNACA5, LabelN5(Params())); }
void frmCamber::Update_LabelN6() { SetBox(txtCamberNameNACA6, LabelN6(Params())); }

// Replace mode is forced first, so the subtract buttons hide even when the step is refused.
void frmCamber::Flap_Click(FlapStepper s) {
  optCamberReplace->setChecked(true);
  optCamberMode_Click();
  const bool hinge = s == FlapStepper::HingeLeft || s == FlapStepper::HingeRight;
  // Hinge arrows step by the hinge pair's radio, deflection arrows by the angle pair's.
  const bool byOnes = hinge ? optFlapLocation1->isChecked() : optFlapAng1->isChecked();
  MeanlineParams p = Params();
  const FlapStep r = StepFlap(s, byOnes, p);
  // Boxes are written back for every result, Refused included, before the message; only Taken runs
  // the engine.
  WriteParams(p);
  if (r == FlapStep::Refused)
    Dlg().MsgBox(FlapBoxMessage(s), platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Exclamation);
  if (r == FlapStep::Taken) Update_AirfoilNameFlap();
}

void frmCamber::SSTab1_Click() {
  // The flap tab shows the notice and disables CLMax; any other tab re-enables it.
  if (SSTab1->currentIndex() == kFlapTab) {
    Dlg().MsgBox(kFlapTabNotice, platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
    SetCLMaxDisabled(true);
  } else {
    SetCLMaxDisabled(false);
  }
}

// ---- view and exports ----------------------------------------------------------------------

void frmCamber::btnRestoreView_Click() {
  // Resets this row to the standard view, then runs and redraws.
  WS().view.Set(viewrow::Meanline, kStandardDefaultView);
  Update_AirfoilName();
}

void frmCamber::picCamber_MouseDown(int button, int, float x, float y) { zoom_.Press(button, x, y); }

void frmCamber::picCamber_MouseMove(int button, int, float x, float y) {
  Workspace& ws = WS();
  const ZoomBox::Drag d = zoom_.Move(button, x, y);
  // With the white XOR pen a rectangle drawn twice vanishes, so the last band is drawn again to
  // erase it and the new one drawn after; a band whose corners coincide is skipped.
  if (d.draw) {
    picCamber->SetForeColor(draw::color::kWhite);
    picCamber->SetDrawMode(ui::kXorPen);
    picCamber->SetDrawStyle(ui::kSolid);
    picCamber->SetDrawWidth(1);
    auto band = [this](const BandRect& b) {
      if (b.x1 != b.x2 || b.y1 != b.y2) picCamber->Box(b.x1, b.y1, b.x2, b.y2);
    };
    band(d.erase);
    band(d.band);
  }
  const auto& af = ws.airfoil;
  // The hover readout runs on every move, dragging or not: grey marks the previously highlighted
  // contour point, red the one highlighted now. The coordinate text goes to the construction
  // window only when the readout is valid and that window exists.
  const HoverReadout h = Hover(ws.AirfoilParams(), ws.view, viewrow::Meanline, af.GeneratedX, af.GeneratedY,
                               ContourCount(af.GeneratedX), x, y);
  if (h.markPrevious) picCamber->MarkCircle(h.prevX, h.prevY, h.radius, draw::Rgb{192, 192, 192});
  if (h.markHighlighted) picCamber->MarkCircle(h.hiX, h.hiY, h.radius, draw::color::kRed);
  if (auto* c = h.valid ? ConstructionWindow() : nullptr) c->SetReadout(h.txtXC, h.txtYC);
}

void frmCamber::picCamber_MouseUp(int button, int, float, float) {
  // Only a release the zoom box ignores leaves the XOR pen in place.
  const ZoomBox::Release r = zoom_.Up(button);
  if (r == ZoomBox::Release::Ignored) return;
  // Every other release restores the black copy pen; a zoom or cancel reruns and redraws under
  // Guarded, and the redraw's Cls wipes the band.
  picCamber->SetForeColor(draw::color::kBlack);
  picCamber->SetDrawMode(ui::kCopyPen);
  picCamber->SetDrawStyle(ui::kSolid);
  if (r == ZoomBox::Release::Zoom || r == ZoomBox::Release::Cancel)
    Guarded("Zoom", [this] { Update_AirfoilName(); });
}

void frmCamber::btnSendToExcel_Click() {
  Workbook book("Airfoil_&_Meanline");
  ExcelMeanlineSheet(book, FromQ(txtModName->text()), WS().airfoil);
  ShowWorkbook(book);
}

// The camber line written is the workspace airfoil's from the last run, under the name now in the
// mod-name box.
void frmCamber::btnSaveCamber_Click() {
  platform::FileRequest req;
  req.title = "Save Camber File";
  req.filter = "Camber Files (*.cam)|*.cam";
  req.initialFile = FromQ(txtExportCamberFilename->text());
  req.defaultExtension = "cam";
  // The save dialog asks before it replaces a file; a cancelled one changes nothing.
  const std::optional<std::string> path = Dlg().SaveFile(req);
  if (!path || path->empty()) return;
  // The export box takes the chosen path before the write, so it shows the new path even when
  // WriteCamberFile fails.
  txtExportCamberFilename->setText(ToQ(*path));
  const auto& af = WS().airfoil;
  const Outcome o = WriteCamberFile(*path, FromQ(txtModName->text()), af.CamberX, af.CamberY);
  if (!o.ok()) Dlg().MsgBox(o.message, platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
}

// The open dialog starts in the ImportFolder general setting.
void frmCamber::btnBrowse_Click() {
  platform::FileRequest req;
  req.title = "Open Camber File";
  req.filter = "Camber Files (*.cam)|*.cam";
  req.initialFolder = WS().GeneralSettings()(gs::ImportFolder).Str();
  const std::optional<std::string> path = Dlg().OpenFile(req);
  // A chosen path goes both to the box and to the CamberFile general setting; a cancelled or empty
  // choice keeps the old name.
  if (path && !path->empty()) {
    txtCamberImportFileName->setText(ToQ(*path));
    WS().GeneralSettings()[gs::CamberFile] = *path;
  }
  // The custom buttons are enabled and the engine runs even when the dialog was cancelled.
  btnAddCamberCUSTOM->setEnabled(true);
  btnSubtractCamberCUSTOM->setEnabled(true);
  Update_AirfoilName();
}

// Shows whatever file the box names, typed or browsed.
void frmCamber::btnViewFile_Click() {
  const std::string path = FromQ(txtCamberImportFileName->text());
  ShowTextFileOrSay(path);
}

}  // namespace qw
