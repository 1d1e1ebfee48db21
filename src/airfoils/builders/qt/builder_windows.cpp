/*
 * Qt windows for three airfoil builders: the Joukowsky generator (JOUK), the deformable classic
 * airfoil (DeformIt), and the registration of all three family commands, mix-and-match included.
 * Each window reads its boxes into an inputs struct (Boxes), lets a builders:: rule, stepper or
 * drag handler change that struct, and writes it back (SetBoxes). A generation passes the boxes,
 * the kept inputs in WS().builders, the current airfoil, AirfoilParams and the shared view to the
 * builder. It then always writes back the boxes the builder returned, draws only on success, and
 * shows the outcome's message once. Mouse and step events run inside WS().view.Regeneration.Run
 * under a key per source.
 */
#include "airfoils/builders/qt/builder_windows.h"

#include "airfoils/builders/builder_drawing.h"
#include "airfoils/builders/deformable.h"
#include "airfoils/builders/joukowsky.h"
#include "airfoils/builders/qt/mix_n_match_window.h"
#include "settings/construction_params.h"
#include "settings/qt/frmGeometryProperties.h"
#include "ui/register_windows.h"
#include "ui/twips.h"

namespace qw {

using builders::DeformStepper;
using ui::Number;
using ui::Text;

namespace {
// Compares first, so a box whose text already matches gets no SetBoxText call; only a real change
// is written.
void SetText(QLineEdit* box, const std::string& s) {
  if (Text(box) != s) ui::SetBoxText(box, QString::fromStdString(s));
}
// A BoxNumber is written as the text it shows, so the box keeps the exact form the builder
// returned rather than a reformatted value.
void SetText(QLineEdit* box, const BoxNumber& b) { SetText(box, b.shown); }

// A generation's message (a box put back, or the failure that kept the previous airfoil),
// shown once.
void Tell(const Outcome& o) {
  // An empty message (a plain success) shows nothing, and so does an absent dialogs service. An ok
  // outcome that still carries a message, such as a box put back, gets the exclamation icon; a
  // failure gets the critical icon.
  if (o.message.empty() || !TheApp().dialogs) return;
  Dlg().MsgBox(o.message, platform::Buttons::OK, platform::kMessageTitle,
               o.ok() ? platform::Icon::Exclamation : platform::Icon::Critical);
}

// Like every Make call here, the box takes left, top, width and height in the same layout units;
// only the tooltip is added.
ui::PictureBox* MakePicture(QWidget* parent, const char* name, const char* tip, double l, double t,
                            double w, double h) {
  auto* p = ui::Make<ui::PictureBox>(parent, name, l, t, w, h);
  p->SetToolTipText(QString::fromUtf8(tip));
  return p;
}

// A family command starts from the initial values; the kept values are those of the last
// generation, which a window loaded only to regenerate starts from.
template <class W, class Inputs>
void RegisterBuilder(const char* code, Inputs BuilderState::*kept) {
  // The window type is registered under its code first, so OpenFamilyWindow can find it by the
  // same key.
  ui::RegisterAirfoilWindow<W>(code);
  const std::string key = code;
  ui::WindowCommand c;
  // Opening through the family command resets the kept inputs to a default-constructed Inputs
  // before the window loads. Form_Load therefore starts from initial values, while a window loaded
  // by other paths starts from the last generation's values.
  c.open = [key, kept] {
    WS().builders.*kept = Inputs{};
    ui::OpenFamilyWindow<W>(key);
  };
  // Unloads the window only when a window manager exists; the close always reports success.
  c.close = [] {
    if (TheApp().windows) TheApp().windows->Unload<W>();
    return true;
  };
  TheApp().familyWindows.Register(key, std::move(c));
}
}  // namespace

void RegisterBuilderWindows() {
  // Each code is paired with the BuilderState member that holds that builder's kept inputs.
  RegisterBuilder<JOUK>("JOU", &BuilderState::joukowsky);
  RegisterBuilder<DeformIt>("DEF", &BuilderState::deform);
  RegisterBuilder<frmMixnMatch>("MNM", &BuilderState::mixnmatch);
}

// ---- JOUK ------------------------------------------------------------------------------------

JOUK::JOUK() : NacaWindow(kName, "Joukowsky Conformal Airfoil Generator", 8580, 9465) {
  Frame1 = MakeFrame(this, "Frame1", "Circle Conformal Parameters", 240, 120, 5745, 3675);
  SetFont(MakeControl<QLabel>(Frame1, "Label5", "Camber", 510, 705, 1200, 255), 9.75, true);
  txtCamber = MakeControl<QLineEdit>(Frame1, "txtCamber", "0.14", 510, 960, 885, 375);
  btnCamberUp = MakeArrow(Frame1, "btnCamberUp", true, 1395, 960);
  btnCamberDown = MakeArrow(Frame1, "btnCamberDown", false, 1395, 1155);
  SetFont(MakeControl<QLabel>(Frame1, "Label1", "Y:", 240, 1020, 255, 255), 8.25, true);
  Command5 = MakeControl<QPushButton>(Frame1, "Command5", "Reset", 660, 1410, 660, 285);
  SetFont(MakeControl<QLabel>(Frame1, "Label4", "Thickness", 450, 2115, 1200, 255), 9.75, true);
  // The initial Thickness is negative and Camber is positive, matching the ranges the generator
  // accepts (T within -1..0, C within 0..1); a value outside them is put back to the kept one at
  // generation.
  txtThickness = MakeControl<QLineEdit>(Frame1, "txtThickness", "-0.12", 510, 2370, 885, 360);
  // Both parameter boxes are centred and limited to six characters.
  for (QLineEdit* b : {txtCamber, txtThickness}) {
    b->setAlignment(Qt::AlignCenter);
    b->setMaxLength(6);
    SetFont(b, 12, false);
  }
  btnThicknessLeft = ui::MakeArrow(Frame1, "btnThicknessLeft", Qt::LeftArrow, 780, 2730, 195, 255);
  btnThicknessRight = ui::MakeArrow(Frame1, "btnThicknessRight", Qt::RightArrow, 975, 2730, 195, 255);
  SetFont(MakeControl<QLabel>(Frame1, "Label2", "X:", 240, 2440, 255, 255), 8.25, true);
  picParameters = MakePicture(Frame1, "picParameters", "Click to move Circle Center", 2280, 360, 3120, 3000);

  cmdHelp = MakeControl<QPushButton>(this, "cmdHelp", "Joukowsky Help", 6120, 240, 2115, 315);
  SetFont(cmdHelp, 9.75, true);
  connect(cmdHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("airfoil_jouk"); });
  btn_RestoreView = MakeControl<QPushButton>(this, "btn_RestoreView", "Restore View", 6120, 840, 2175, 315);
  ui::SetBackground(btn_RestoreView, ui::colour::kLightCyan);
  Frame4 = MakeFrame(this, "Frame4", "Spline Options", 6120, 1440, 2115, 1065);
  optionNoSpline = MakeControl<QRadioButton>(Frame4, "optionNoSpline", "Use Raw Points", 234, 240, 1800, 255);
  optionSpline = MakeControl<QRadioButton>(Frame4, "optionSpline", "Use Alt-Spline", 234, 600, 1800, 255);
  optionNoSpline->setChecked(true);
  Frame2 = MakeFrame(this, "Frame2", "Estimated Thickness", 6120, 2880, 2235, 885);
  Thickness = MakeControl<QLineEdit>(Frame2, "Thickness", "N/A", 240, 360, 1605, 315);
  Thickness->setAlignment(Qt::AlignCenter);
  Thickness->setReadOnly(true);

  Picture1 = MakePicture(this, "Picture1", "Drag A Box To Zoom In", 240, 3960, 8050, 5200);
  // The plot view is given Update_AirfoilName as its callback, so the plot calls back into the
  // window through it.
  plotView = new AirfoilPlotView(Picture1, kName, [this] { Update_AirfoilName(); }, this);

  OnClick(btnCamberUp, &JOUK::btnCamberUp_Click);
  OnClick(btnCamberDown, &JOUK::btnCamberDown_Click);
  OnClick(btnThicknessRight, &JOUK::btnThicknessRight_Click);
  OnClick(btnThicknessLeft, &JOUK::btnThicknessLeft_Click);
  OnClick(Command5, &JOUK::Command5_Click);
  OnClick(optionNoSpline, &JOUK::optionNoSpline_Click);
  OnClick(optionSpline, &JOUK::optionSpline_Click);
  OnClick(btn_RestoreView, &NacaWindow::btn_RestoreView_Click);
  // A click on the parameter picture is not handled directly: it runs through Regeneration.Run
  // under the key "JOUK.picParameters", with the picture coordinates passed on unchanged.
  connect(picParameters, &ui::PictureBox::MouseDown, this, [this](int b, int s, float x, float y) {
    WS().view.Regeneration.Run("JOUK.picParameters", [this, b, s, x, y] { picParameters_MouseDown(b, s, x, y); });
  });
}

// Both boxes are read through ui::Number, so each carries its shown text alongside its parsed
// value; the spline choice comes from the radio button.
JoukowskyInputs JOUK::Boxes() const {
  JoukowskyInputs b;
  b.Thickness = Number(txtThickness);
  b.Camber = Number(txtCamber);
  b.Spline = optionSpline->isChecked();
  return b;
}

// Only texts that differ are rewritten. Checking one radio button unchecks the other, because both
// sit in Frame4 and Qt radio buttons in one parent are exclusive.
void JOUK::SetBoxes(const JoukowskyInputs& b) {
  SetText(txtThickness, b.Thickness);
  SetText(txtCamber, b.Camber);
  (b.Spline ? optionSpline : optionNoSpline)->setChecked(true);
}

// Starts from the kept inputs in WS().builders.joukowsky, then calls Update_AirfoilName and prints
// the zoom hint on the main picture.
void JOUK::Form_Load() {
  SetBoxes(WS().builders.joukowsky);
  Picture1->SetBackColor(Qt::white);
  picParameters->SetBackColor(Qt::white);
  Move(200, 200);
  Update_AirfoilName();
  PrintZoomHint(*Picture1);
}

// The point count comes from the construction parameter boxes and the distribution code from
// AirfoilParams. The builder may change the kept inputs, the airfoil, the params and the view.
void JOUK::GenerateJoukowskyAirfoil() {
  Workspace& ws = WS();
  const BoxNumber nop = CurrentConstructionBoxes().PointCount();
  const builders::JoukowskyGeneration g = builders::GenerateJoukowskyAirfoil(
      Boxes(), nop, PointDistributionFrom(ws.AirfoilParams()).code, ws.builders.joukowsky, ws.airfoil,
      ws.AirfoilParams(), ws.view);
  // Written back even on failure, so a box the builder put back (for example T = 0.5 returned to
  // the kept -0.12) shows the kept value.
  SetBoxes(g.boxes);
  // The thickness text and both pictures change only for a published section; after a failure they
  // keep showing the previous airfoil.
  if (g.outcome.ok()) {
    Thickness->setText(QString::fromStdString(g.section.ThicknessText));
    builders::DrawJoukowskyParameters(*picParameters, g.section.T, g.section.C);
    builders::DrawJoukowskyAirfoil(*Picture1, ws.view, g.section, ws.AirfoilParams());
  }
  // The message is shown after any drawing, and for every outcome that carries one.
  Tell(g.outcome);
}

// The rule is a plain function pointer, so only capture-free lambdas and free functions fit, as at
// the step buttons. The rule edits a copy of the boxes, which is written back before
// Update_AirfoilName.
void JOUK::Change(void (*rule)(JoukowskyInputs&)) {
  JoukowskyInputs b = Boxes();
  rule(b);
  SetBoxes(b);
  Update_AirfoilName();
}

void JOUK::btnCamberUp_Click() {
  Change([](JoukowskyInputs& b) { builders::StepJoukowsky(builders::JoukowskyStepper::CamberUp, b); });
}
void JOUK::btnCamberDown_Click() {
  Change([](JoukowskyInputs& b) { builders::StepJoukowsky(builders::JoukowskyStepper::CamberDown, b); });
}
void JOUK::btnThicknessRight_Click() {
  Change([](JoukowskyInputs& b) { builders::StepJoukowsky(builders::JoukowskyStepper::ThicknessRight, b); });
}
void JOUK::btnThicknessLeft_Click() {
  Change([](JoukowskyInputs& b) { builders::StepJoukowsky(builders::JoukowskyStepper::ThicknessLeft, b); });
}
void JOUK::Command5_Click() { Change(builders::ResetJoukowsky); }

// ClickJoukowskyParameters turns the picture coordinates into new T and C values inside b; the
// result then goes through the same write-back and Update_AirfoilName path as the buttons.
void JOUK::picParameters_MouseDown(int, int, float x, float y) {
  JoukowskyInputs b = Boxes();
  builders::ClickJoukowskyParameters(x, y, b);
  SetBoxes(b);
  Update_AirfoilName();
}

// The spline choice is applied as a construction rule to the construction window, only when that
// window exists. The radio state itself is read again by Boxes at the next generation.
void JOUK::Spline(bool on) {
  if (auto* p = ConstructionWindow())
    p->ApplyRule(on ? ConstructionRule::SplineOption : ConstructionRule::JoukowskyRawPoints);
  Update_AirfoilName();
}

void JOUK::optionNoSpline_Click() { Spline(false); }
void JOUK::optionSpline_Click() { Spline(true); }

// ---- DeformIt --------------------------------------------------------------------------------

namespace {
// Rows of the thickness tab below its picture (twips), close enough for the trailing-edge row
// to stay inside the page.
constexpr double kXRow = 3900, kYRow = 4380, kTERow = 4860;
// Left edges of the upper-surface and lower-surface columns on the thickness tab.
constexpr double kUpperColumn = 240, kLowerColumn = 3360;
constexpr double kLabelWidth = 1000, kBoxWidth = 1000, kBoxHeight = 345;
}  // namespace

// The label is named "lbl" plus the box name and sits 45 lower than the box, to line up with its
// text. The box starts kLabelWidth to the right, so a column at l = 240 puts its box at 1240.
QLineEdit* DeformIt::MakeBox(QWidget* parent, const char* name, const char* label, const char* text,
                             double l, double t) {
  MakeControl<QLabel>(parent, (std::string("lbl") + name).c_str(), label, l, t + 45, kLabelWidth, 255);
  auto* b = MakeControl<QLineEdit>(parent, name, text, l + kLabelWidth, t, kBoxWidth, kBoxHeight);
  b->setAlignment(Qt::AlignCenter);
  return b;
}

DeformIt::DeformIt() : NacaWindow(kName, "Deformable Classic Airfoil", 7260, 12105) {
  SSTab1 = ui::Make<QTabWidget>(this, "SSTab1", 120, 120, 6735, 5760);
  auto* thicknessTab = new QWidget;
  auto* camberTab = new QWidget;
  SSTab1->addTab(thicknessTab, QStringLiteral("THICKNESS  DISTRIBUTION"));
  SSTab1->addTab(camberTab, QStringLiteral("CAMBERLINE"));

  picThickness = MakePicture(thicknessTab, "picThickness", "Drag One Of The Red Circles", 240, 120, 6000, 3700);
  // Arrow column offset: 1000 + 1000 + 60 = 2060, so the upper column's left arrow sits at 2300
  // and its right arrow 210 further, at 2510.
  const double arrows = kBoxWidth + kLabelWidth + 60;
  // Vertical arrows are 255 wide and 195 high, horizontal ones the reverse. Each button is
  // recorded with its stepper in stepButtons, which the constructor connects after all are made.
  auto arrow = [&](QWidget* parent, const char* name, Qt::ArrowType type, double l, double t,
                   DeformStepper s) {
    const bool vertical = type == Qt::UpArrow || type == Qt::DownArrow;
    auto* b = ui::MakeArrow(parent, name, type, l, t, vertical ? 255 : 195, vertical ? 195 : 255, false);
    stepButtons.emplace_back(s, b);
  };
  // One column is an X box and a Y box with the same background colour, a ten-character limit,
  // left/right arrows on the X row and up/down arrows around the Y row.
  auto column = [&](double l, const char* xName, const char* yName, const char* xLabel,
                    const char* yLabel, const char* xText, const char* yText, QLineEdit*& x,
                    QLineEdit*& y, const char* left, const char* right, const char* up,
                    const char* down, DeformStepper sl, DeformStepper sr, DeformStepper su,
                    DeformStepper sd, QRgb colour) {
    x = MakeBox(thicknessTab, xName, xLabel, xText, l, kXRow);
    y = MakeBox(thicknessTab, yName, yLabel, yText, l, kYRow);
    for (QLineEdit* b : {x, y}) {
      b->setMaxLength(10);
      ui::SetBackground(b, colour);
    }
    arrow(thicknessTab, left, Qt::LeftArrow, l + arrows, kXRow + 45, sl);
    arrow(thicknessTab, right, Qt::RightArrow, l + arrows + 210, kXRow + 45, sr);
    arrow(thicknessTab, up, Qt::UpArrow, l + arrows, kYRow - 30, su);
    arrow(thicknessTab, down, Qt::DownArrow, l + arrows, kYRow + 180, sd);
  };
  column(kUpperColumn, "Xmaxupper", "Ymaxupper", "UpperX", "UpperY", "0.20", "0.06", Xmaxupper,
         Ymaxupper, "btnUPPxLEFT", "btnUPPxRIGHT", "btnUPPyUP", "btnUPPyDOWN",
         DeformStepper::UpperXLeft, DeformStepper::UpperXRight, DeformStepper::UpperYUp,
         DeformStepper::UpperYDown, ui::colour::kMidGreen);
  column(kLowerColumn, "Xmaxlower", "Ymaxlower", "LowerX", "LowerY", "0.40", "-0.06", Xmaxlower,
         Ymaxlower, "btnLOWxLEFT", "btnLOWxRIGHT", "btnLOWyUP", "btnLOWyDOWN",
         DeformStepper::LowerXLeft, DeformStepper::LowerXRight, DeformStepper::LowerYUp,
         DeformStepper::LowerYDown, ui::colour::kOrange);
  // The trailing-edge height has only up and down steppers, placed in the upper column's arrow
  // position.
  txtTEHeight = MakeBox(thicknessTab, "txtTEHeight", "TE Height", "0.002", kUpperColumn, kTERow);
  arrow(thicknessTab, "btnTEHeightUp", Qt::UpArrow, kUpperColumn + arrows, kTERow - 30, DeformStepper::TEHeightUp);
  arrow(thicknessTab, "btnTEHeightDown", Qt::DownArrow, kUpperColumn + arrows, kTERow + 180,
        DeformStepper::TEHeightDown);

  picCamber = MakePicture(camberTab, "picCamber", "Drag The Red Circle", 240, 120, 6000, 3700);
  Frame1 = MakeFrame(camberTab, "Frame1", "Camber \"Peak\" Location", 240, 3960, 6000, 1320);
  txtCamberX = MakeBox(Frame1, "txtCamberX", "X/C  Value:", "0.40", 120, 330);
  txtCamberY = MakeBox(Frame1, "txtCamberY", "Y/C  Value:", "0.02", 120, 810);
  // The camber peak boxes accept no typing; their values change only through the arrows, a drag on
  // picCamber, or the DEFAULT and ZERO buttons.
  for (QLineEdit* b : {txtCamberX, txtCamberY}) b->setEnabled(false);
  arrow(Frame1, "btnCamberXleft", Qt::LeftArrow, 120 + arrows, 375, DeformStepper::CamberXLeft);
  arrow(Frame1, "btnCamberXright", Qt::RightArrow, 120 + arrows + 210, 375, DeformStepper::CamberXRight);
  arrow(Frame1, "btnCamberYup", Qt::UpArrow, 120 + arrows, 780, DeformStepper::CamberYUp);
  arrow(Frame1, "btnCamberYdown", Qt::DownArrow, 120 + arrows, 990, DeformStepper::CamberYDown);
  btnCamberDefault = MakeControl<QPushButton>(Frame1, "btnCamberDefault", "DEFAULT", 3600, 300, 1800, 375);
  btnZeroCamberY = MakeControl<QPushButton>(Frame1, "btnZeroCamberY", "ZERO", 3600, 780, 1800, 375);

  Picture1 = MakePicture(this, "Picture1", "Drag A Box To Zoom In", 120, 6000, 6735, 4155);
  plotView = new AirfoilPlotView(Picture1, kName, [this] { Update_AirfoilName(); }, this);

  Frame2 = MakeFrame(this, "Frame2", "Various Parameters", 120, 10275, 4935, 1320);
  btn_RestoreView = MakeControl<QPushButton>(Frame2, "btn_RestoreView", "Restore View", 120, 270, 2220, 375);
  ui::SetBackground(btn_RestoreView, ui::colour::kLightCyan);
  btn_DEFORMhelp =
      MakeControl<QPushButton>(Frame2, "btn_DEFORMhelp", "Deformable Airfoil HELP", 2460, 270, 2340, 375);
  connect(btn_DEFORMhelp, &QPushButton::clicked, this, [] { ShowHelpTopic("airfoil_deformit"); });
  MakeControl<QLabel>(Frame2, "Label9", "Airfoil Thickness:", 120, 780, 1500, 255);
  txtThickness = MakeControl<QLineEdit>(Frame2, "txtThickness", "15.0%", 1620, 735, 900, kBoxHeight);
  txtThickness->setReadOnly(true);
  txtThickness->setAlignment(Qt::AlignCenter);
  txtAirfoilName = MakeControl<QLineEdit>(Frame2, "txtAirfoilName", "New Airfoil Name Goes Here", 2580,
                                          735, 2220, kBoxHeight);
  btnReset = MakeControl<QPushButton>(this, "btnReset", "RESET  ALL VALUES", 5175, 10395, 1950, 1080);
  chkElliptic = MakeControl<QCheckBox>(this, "chkElliptic", "Elliptic Nose", 5175, 9900, 1500, 255);
  // Hidden, yet Boxes still reads its state, and a click writes the elliptic-nose parameter and
  // regenerates.
  chkElliptic->setVisible(false);

  // Each step runs inside Regeneration.Run under one shared key. The QPointer lets the inner call
  // skip the step when the window no longer exists by the time it runs.
  for (auto& [s, b] : stepButtons) {
    const DeformStepper which = s;
    QPointer<DeformIt> self(this);
    connect(b, &QToolButton::clicked, this, [self, which] {
      WS().view.Regeneration.Run("DeformIt.step", [self, which] {
        if (self) self->StepValue(which);
      });
    });
  }
  OnClick(btnCamberDefault, &DeformIt::btnCamberDefault_Click);
  OnClick(btnZeroCamberY, &DeformIt::btnZeroCamberY_Click);
  OnClick(btnReset, &DeformIt::btnReset_Click);
  OnClick(chkElliptic, &DeformIt::chkElliptic_Click);
  OnClick(btn_RestoreView, &NacaWindow::btn_RestoreView_Click);
  // Every change is the airfoil's name and the save's title, not only at the next generation.
  connect(txtAirfoilName, &QLineEdit::textChanged, this, [](const QString& t) {
    WS().AirfoilParams()[ap::AirfoilName] = t.toStdString();
    WS().builders.deform.Name = t.toStdString();
  });
  // Connects down, move and up on one picture to the given member handlers; all three run through
  // Regeneration.Run under that picture's key.
  auto mouse = [this](ui::PictureBox* pic, const char* key,
                      void (DeformIt::*down)(int, int, float, float),
                      void (DeformIt::*move)(int, int, float, float),
                      void (DeformIt::*up)(int, int, float, float)) {
    const std::string k = key;
    for (auto [signal, handler] : {std::pair{&ui::PictureBox::MouseDown, down},
                                   std::pair{&ui::PictureBox::MouseMove, move},
                                   std::pair{&ui::PictureBox::MouseUp, up}}) {
      connect(pic, signal, this, [this, k, handler](int b, int s, float x, float y) {
        WS().view.Regeneration.Run(k, [this, handler, b, s, x, y] { (this->*handler)(b, s, x, y); });
      });
    }
  };
  mouse(picThickness, "DeformIt.picThickness", &DeformIt::picThickness_MouseDown,
        &DeformIt::picThickness_MouseMove, &DeformIt::picThickness_MouseUp);
  mouse(picCamber, "DeformIt.picCamber", &DeformIt::picCamber_MouseDown,
        &DeformIt::picCamber_MouseMove, &DeformIt::picCamber_MouseUp);
}

// Reads every box, including the disabled camber boxes and the hidden elliptic check, so a
// generation always sees the full set of inputs.
DeformInputs DeformIt::Boxes() const {
  DeformInputs b;
  b.UpperX = Number(Xmaxupper);
  b.UpperY = Number(Ymaxupper);
  b.LowerX = Number(Xmaxlower);
  b.LowerY = Number(Ymaxlower);
  b.CamberX = Number(txtCamberX);
  b.CamberY = Number(txtCamberY);
  b.TEHeight = Number(txtTEHeight);
  b.Name = Text(txtAirfoilName);
  b.Elliptic = chkElliptic->isChecked();
  return b;
}

void DeformIt::SetBoxes(const DeformInputs& b) {
  SetText(Xmaxupper, b.UpperX);
  SetText(Ymaxupper, b.UpperY);
  SetText(Xmaxlower, b.LowerX);
  SetText(Ymaxlower, b.LowerY);
  SetText(txtCamberX, b.CamberX);
  SetText(txtCamberY, b.CamberY);
  SetText(txtTEHeight, b.TEHeight);
  SetText(txtAirfoilName, b.Name);
  chkElliptic->setChecked(b.Elliptic);
}

// Both small pictures get the fixed kDeformPictureView scale before the boxes are set, so the drag
// coordinates use that scale. The boxes then come from DeformBoxesAtLoad, which combines
// AirfoilParams with the kept deform inputs.
void DeformIt::Form_Load() {
  Refresh();
  Picture1->SetBackColor(Qt::white);
  Move(200, 200);
  const ViewRect v = builders::kDeformPictureView;
  for (ui::PictureBox* p : {picThickness, picCamber}) p->Scale(v.left, v.top, v.right, v.bottom);
  SetBoxes(builders::DeformBoxesAtLoad(WS().AirfoilParams(), WS().builders.deform));
  Update_AirfoilName();
  PrintZoomHint(*Picture1);
}

// Every change in this window passes through here: the name box goes into AirfoilParams first,
// then the section is generated.
void DeformIt::Update_AirfoilName() {
  WS().AirfoilParams()[ap::AirfoilName] = Text(txtAirfoilName);
  GenerateDeformItAirfoil();
}

// Same flow as the Joukowsky generation, except the construction settings come from Construction()
// rather than separate point-count and distribution values.
void DeformIt::GenerateDeformItAirfoil() {
  Workspace& ws = WS();
  const builders::DeformGeneration g = builders::GenerateDeformItAirfoil(
      Boxes(), Construction(), ws.builders.deform, ws.airfoil, ws.AirfoilParams(), ws.view);
  SetBoxes(g.boxes);
  if (g.outcome.ok()) {
    txtThickness->setText(QString::fromStdString(g.section.ThicknessText));
    builders::DrawDeformable(*Picture1, *picThickness, *picCamber, ws.view, g.section, ws.AirfoilParams());
  }
  Tell(g.outcome);
}

void DeformIt::Change(void (*rule)(DeformInputs&)) {
  DeformInputs b = Boxes();
  rule(b);
  SetBoxes(b);
  Update_AirfoilName();
}

// Same path as Change, but with the stepper chosen at runtime, which a captureless rule pointer
// could not carry.
void DeformIt::StepValue(DeformStepper s) {
  DeformInputs b = Boxes();
  builders::StepDeform(s, b);
  SetBoxes(b);
  Update_AirfoilName();
}

void DeformIt::btnCamberDefault_Click() { Change(builders::CamberDefault); }
void DeformIt::btnZeroCamberY_Click() { Change(builders::ZeroCamber); }

// The shared view is put back to the default rectangle before the reset, so the regenerated
// airfoil is drawn in that view.
void DeformIt::btnReset_Click() {
  WS().view.Set(viewrow::Generators, kStandardDefaultView);
  Change(builders::ResetDeform);
}

// Stores 1 or 0 in DeformEllipticNose before regenerating, so the builder sees the new choice.
void DeformIt::chkElliptic_Click() {
  WS().AirfoilParams()[ap::DeformEllipticNose] = chkElliptic->isChecked() ? 1 : 0;
  Update_AirfoilName();
}

// The markers show what the pointer holds after the pictures are drawn again.
void DeformIt::AfterDrag(ui::PictureBox* pic, const builders::DragResult& r, const DeformInputs& b) {
  // The boxes take the values the drag handler wrote into b. Regeneration happens only when the
  // result asks for it, and the markers are drawn last, on top of the redrawn pictures.
  SetBoxes(b);
  if (r.regenerate) Update_AirfoilName();
  builders::DrawDragMarkers(*pic, r);
}

void DeformIt::picThickness_MouseDown(int, int, float x, float y) {
  DeformInputs b = Boxes();
  // drag_ carries the drag state from down through move to up.
  const builders::DragResult r = builders::ThicknessMouseDown(drag_, b, x, y);
  AfterDrag(picThickness, r, b);
}

void DeformIt::picThickness_MouseMove(int button, int, float x, float y) {
  DeformInputs b = Boxes();
  // A move counts as a drag only while the left-button bit is set in the button mask.
  const builders::DragResult r =
      builders::ThicknessMouseMove(drag_, b, (button & ui::kLeftButton) != 0, x, y);
  AfterDrag(picThickness, r, b);
}

// Releasing ends the drag in drag_ only; it neither regenerates nor redraws.
void DeformIt::picThickness_MouseUp(int, int, float, float) { builders::ThicknessMouseUp(drag_); }

void DeformIt::picCamber_MouseDown(int, int, float x, float y) {
  // The boxes are passed as const, so a press on the camber picture cannot change any value; only
  // a following move can.
  const DeformInputs b = Boxes();
  const builders::DragResult r = builders::CamberMouseDown(drag_, b, x, y);
  AfterDrag(picCamber, r, b);
}

void DeformIt::picCamber_MouseMove(int button, int, float x, float y) {
  DeformInputs b = Boxes();
  const builders::DragResult r =
      builders::CamberMouseMove(drag_, b, (button & ui::kLeftButton) != 0, x, y);
  AfterDrag(picCamber, r, b);
}

void DeformIt::picCamber_MouseUp(int, int, float, float) { builders::CamberMouseUp(drag_); }

}  // namespace qw
