/*
 * Qt windows for the NACA 6-series and the ellipse/circle generators. In the NACA6 window each
 * stepper or check box gets its box's new text from the naca6 rules, writes it with StepBox, and,
 * where the change affects the section, calls Update_AirfoilName. That leads to Compose, which
 * updates the mean lines in WS().naca6, writes the designation into txtAirfoilName and generates
 * under that name. Compound mode locks position and thickness and holds back changes to lift and a
 * until "Compound Now!" adds them as a line. The ELLIPSE window regenerates from its thickness
 * text on Enter, a stepper press or the circle box. A failed generation keeps the previous airfoil
 * and is reported once.
 */
#include "airfoils/naca6/qt/naca6_windows.h"

#include <QKeyEvent>

#include <algorithm>

#include "airfoils/naca/naca_designation.h"
#include "airfoils/naca6/naca6_designation.h"
#include "airfoils/naca6/naca6_generators.h"
#include "common/numtext.h"
#include "settings/qt/frmGeometryProperties.h"
#include "ui/register_windows.h"
#include "ui/twips.h"

namespace qw {

using ui::Number;
using ui::Text;

namespace {
void SetText(QLineEdit* box, const std::string& s) { box->setText(QString::fromStdString(s)); }

// A generation that failed has published nothing; the user is told once.
void TellFailure(const naca::GenerationResult& r) {
  // Nothing is shown when the generation succeeded, or when the application runs without dialogs.
  if (r.ok() || !TheApp().dialogs) return;
  Dlg().MsgBox("The airfoil could not be generated (" + r.outcome.message +
                   "). The previous airfoil is kept.",
               platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
}

// Rows of the NACA 6 parameters frame (twips).
constexpr double kRowMinPressure = 300, kRowCL = 900, kRowThickness = 1500, kRowMeanline = 2100;
// The option check boxes sit one row below the mean-line row, 600 twips apart like the stepper
// rows.
constexpr double kOptionsRow = 2700;
}  // namespace

// Each window is registered both as an airfoil window and as a family window under the same short
// key.
void RegisterNaca6Windows() {
  ui::RegisterAirfoilWindow<NACA6>("N6");
  ui::RegisterAirfoilWindow<ELLIPSE>("ELL");
  ui::RegisterFamilyWindow<NACA6>("N6");
  ui::RegisterFamilyWindow<ELLIPSE>("ELL");
}

// ---- NACA6 -----------------------------------------------------------------------------------

NacaWindow::Stepper NACA6::MakeRow(const char* box, const char* up, const char* down,
                                   const char* text, const char* labelName, const char* label,
                                   double top, double labelHeight) {
  // The stepper box sits at the frame's left, 120 twips in. Its label goes to the right at 1230,
  // 30 twips above the row, and word-wraps so the 480-twip thickness label takes two lines.
  const Stepper s = ui::MakeStepper(Frame1, {box, up, down}, text, 120, top, kStepperShape);
  s.box->setAlignment(Qt::AlignCenter);
  SetFont(s.box, 12, false);
  MakeControl<QLabel>(Frame1, labelName, label, 1230, top - 30, 3360, labelHeight)->setWordWrap(true);
  return s;
}

NACA6::NACA6() : NacaWindow(kName, "NACA 6-Series Airfoil Generator", 8595, 9360) {
  MakeParametersFrame("NACA 6 Series Airfoil Parameters", 3420);
  Stepper p = MakeRow("txtMinPressure", "btnMinPressureUP", "btnMinPressureDOWN", "50", "Label1",
                      "Min Pressure LOCATION", kRowMinPressure, 255);
  txtMinPressure = p.box;
  btnMinPressureUP = p.up;
  btnMinPressureDOWN = p.down;
  // Two characters are enough for positions 30–70 stepped by 1 or 10. Five allow a lift such as
  // "-0.25".
  txtMinPressure->setMaxLength(2);
  chkByOnes = MakeControl<QCheckBox>(Frame1, "chkByOnes", "Change by 1", 1230, kRowMinPressure + 240, 2400, 255);

  Stepper c = MakeRow("txtCL", "btnCLup", "btnCLdown", "0.2", "Label2", "Design Lift Coefficient",
                      kRowCL, 255);
  txtCL = c.box;
  btnCLup = c.up;
  btnCLdown = c.down;
  txtCL->setMaxLength(5);
  chkByTenths = MakeControl<QCheckBox>(Frame1, "chkByTenths", "Change by 0.01", 1230, kRowCL + 240, 2400, 255);

  Stepper t = MakeRow("txtThickness", "btnThicknessUP", "btnThicknessDOWN", "15", "Label3",
                      "Max AIRFOIL Thickness As Percentage Of Chord", kRowThickness, 480);
  txtThickness = t.box;
  btnThicknessUP = t.up;
  btnThicknessDOWN = t.down;
  txtThickness->setMaxLength(5);

  Stepper m = MakeRow("txtMeanline", "btnMeanlineUP", "btnMeanlineDOWN", "1.0", "Label4",
                      "Meanline Parameter (a)", kRowMeanline, 255);
  txtMeanline = m.box;
  btnMeanlineUP = m.up;
  btnMeanlineDOWN = m.down;
  // Three characters fit the a values 0.0–1.0 that the stepper writes.
  txtMeanline->setMaxLength(3);

  opt6A = MakeControl<QCheckBox>(Frame1, "opt6A", "Modified 6A Series", 120, kOptionsRow, 2160, 255);
  optCompoundMeanlines =
      MakeControl<QCheckBox>(Frame1, "optCompoundMeanlines", "Compound Meanlines", 2400, kOptionsRow, 2160, 255);
  btnCompound = MakeControl<QPushButton>(Frame1, "btnCompound", "Compound Now!", 2400, kOptionsRow + 330, 2160, 375);
  // The button is shown only while compound mode is ticked, by optCompoundMeanlines_Click.
  btnCompound->setVisible(false);

  btn_NACA6help = MakeHelpButton("btn_NACA6help", "NACA 6-Series History/HELP", "airfoil_naca6");
  // The opening caption matches the default boxes: 50, 0.2, 15 and a = 1.0.
  MakePlot("NACA 65-215", 3660, 8325, 5235);

  OnClick(btnMinPressureUP, &NACA6::btnMinPressureUP_Click);
  OnClick(btnMinPressureDOWN, &NACA6::btnMinPressureDOWN_Click);
  OnClick(btnCLup, &NACA6::btnCLup_Click);
  OnClick(btnCLdown, &NACA6::btnCLdown_Click);
  OnClick(btnThicknessUP, &NACA6::btnNaca6ThicknessUP_Click);
  OnClick(btnThicknessDOWN, &NACA6::btnNaca6ThicknessDOWN_Click);
  OnClick(btnMeanlineUP, &NACA6::btnMeanlineUP_Click);
  OnClick(btnMeanlineDOWN, &NACA6::btnMeanlineDOWN_Click);
  OnClick(chkByOnes, &NACA6::chkByOnes_Click);
  OnClick(chkByTenths, &NACA6::chkByTenths_Click);
  OnClick(opt6A, &NACA6::opt6A_Click);
  OnClick(optCompoundMeanlines, &NACA6::optCompoundMeanlines_Click);
  OnClick(btnCompound, &NACA6::btnCompound_Click);
}

double NACA6::ThicknessStep() const { return CurrentConstructionBoxes().ThicknessStep(); }

void NACA6::Update_AirfoilName() { Compose(false); }

// The order matters: the mean lines and counter are updated first because the designation's lift
// digit reads NACA6CLTenths. The name is then written and repainted so it shows before the
// generation that takes it as the airfoil name.
void NACA6::Compose(bool addLine) {
  Naca6State& state = WS().naca6;
  const bool compound = optCompoundMeanlines->isChecked();
  naca6::UpdateNACA6MeanLines(state, compound, addLine, Value(txtCL),
                              naca6::MeanlineParameter(Number(txtMeanline)));
  naca6::Naca6Values v;
  v.MinPressure = Value(txtMinPressure);
  v.ByOnes = chkByOnes->isChecked();
  v.SixA = opt6A->isChecked();
  v.ByTenths = chkByTenths->isChecked();
  v.Thickness = Value(txtThickness);
  // The construction window's thickness-step row chooses how many decimals the thickness is
  // written with.
  v.ThicknessStepRow = CurrentConstructionBoxes().ThicknessIncrement;
  v.Compound = compound;
  v.MeanlineText = Text(txtMeanline);
  SetText(txtAirfoilName, naca6::Naca6Designation(v, state.NACA6CLTenths));
  txtAirfoilName->repaint();
  GenerateNACA6Airfoil(Text(txtAirfoilName));
}

void NACA6::GenerateNACA6Airfoil(std::optional<std::string> name) {
  // An even count is reported and reset to 71 in both the box and the workspace, and generation
  // then continues.
  if (naca6::IsEvenPointCount(CurrentConstructionBoxes().PointCount())) {
    Dlg().MsgBox(naca6::kEvenPointCountMessage, platform::Buttons::OK, platform::kMessageTitle,
                 platform::Icon::Critical);
    // The box is put back to 71 (the window keeps that in the workspace).
    if (auto* p = ConstructionWindow()) p->txtNOP->setText(QStringLiteral("71"));
    WS().AirfoilParams()[ap::PointCount] = std::string("71");
  }
  naca6::Naca6Options o;
  o.Construction = Construction();
  o.MinPressure = Value(txtMinPressure);
  o.Thickness = Value(txtThickness);
  o.SixA = opt6A->isChecked();
  // The section uses the stored lines, not the boxes. In compound mode a lift or a change
  // therefore reaches the section only through "Compound Now!".
  o.MeanLines = WS().naca6.MeanLines;
  o.AirfoilName = std::move(name);
  const naca::GenerationResult r = naca6::GenerateNACA6Airfoil(naca::TargetOf(WS()), o);
  // The result is drawn first; a failure is then reported once by TellFailure.
  DrawGeneration(r);
  TellFailure(r);
}

void NACA6::StepBox(QLineEdit* box, const std::string& text, bool regenerate) {
  SetText(box, text);
  // The box text is set before regenerating, because Compose reads the values back from the boxes.
  if (regenerate) Update_AirfoilName();
}

void NACA6::btnMinPressureUP_Click() {
  StepBox(txtMinPressure,
          naca6::StepMinPressure(Value(txtMinPressure), +1, chkByOnes->isChecked(), opt6A->isChecked()),
          true);
}
void NACA6::btnMinPressureDOWN_Click() {
  StepBox(txtMinPressure,
          naca6::StepMinPressure(Value(txtMinPressure), -1, chkByOnes->isChecked(), opt6A->isChecked()),
          true);
}
// In compound mode the lift coefficient and a only change their boxes: "Compound Now!" adds
// the line they make.
void NACA6::btnCLup_Click() {
  // In compound mode regenerate is false, so only the box changes.
  StepBox(txtCL, naca6::StepDesignCL(Value(txtCL), +1, chkByTenths->isChecked()),
          !optCompoundMeanlines->isChecked());
}
void NACA6::btnCLdown_Click() {
  StepBox(txtCL, naca6::StepDesignCL(Value(txtCL), -1, chkByTenths->isChecked()),
          !optCompoundMeanlines->isChecked());
}
void NACA6::btnNaca6ThicknessUP_Click() {
  // The step comes from the construction window's thickness-step setting.
  StepBox(txtThickness, naca6::StepNaca6Thickness(Value(txtThickness), +1, ThicknessStep()), true);
}
void NACA6::btnNaca6ThicknessDOWN_Click() {
  StepBox(txtThickness, naca6::StepNaca6Thickness(Value(txtThickness), -1, ThicknessStep()), true);
}
void NACA6::btnMeanlineUP_Click() {
  StepBox(txtMeanline, naca6::StepMeanline(Value(txtMeanline), +1), !optCompoundMeanlines->isChecked());
}
void NACA6::btnMeanlineDOWN_Click() {
  StepBox(txtMeanline, naca6::StepMeanline(Value(txtMeanline), -1), !optCompoundMeanlines->isChecked());
}

void NACA6::chkByOnes_Click() {
  // Toggling reformats the position and regenerates: clearing "Change by 1" turns 57 into 50.
  StepBox(txtMinPressure, naca6::MinPressureByOnes(Value(txtMinPressure), chkByOnes->isChecked()), true);
}

void NACA6::chkByTenths_Click() {
  // Toggling rewrites the lift to two decimals or one, so 0.2 ticked becomes 0.20, and then
  // regenerates.
  StepBox(txtCL, naca6::DesignCLByTenths(Value(txtCL), chkByTenths->isChecked()), true);
}

void NACA6::SetFixed(QLineEdit* box, bool fixed) {
  // A grey background marks a locked box; otherwise the palette's base colour is restored.
  ui::SetBackground(box, fixed ? ui::colour::kGreyE0 : palette().color(QPalette::Base).rgb());
}

void NACA6::opt6A_Click() {
  const bool sixA = opt6A->isChecked();
  if (sixA) {
    // 6A holds the position at 50 or below and fixes a at 0.8; its box is locked and its steppers
    // disabled.
    if (Value(txtMinPressure) > naca6::kSixAMaxMinPressure) SetText(txtMinPressure, "50");
    SetText(txtMeanline, naca6::kSixAMeanline);
  } else {
    // Clearing 6A leaves a at 0.8 but makes its box and steppers usable again.
    SetText(txtMeanline, num::Format(0.8, "0.0"));
  }
  SetFixed(txtMeanline, sixA);
  btnMeanlineUP->setEnabled(!sixA);
  btnMeanlineDOWN->setEnabled(!sixA);
  // Compound mean lines are unavailable while 6A is ticked.
  optCompoundMeanlines->setEnabled(!sixA);
  Update_AirfoilName();
}

void NACA6::optCompoundMeanlines_Click() {
  const bool compound = optCompoundMeanlines->isChecked();
  btnCompound->setVisible(compound);
  // Position and thickness stay as they are for every line added in compound mode.
  SetFixed(txtMinPressure, compound);
  SetFixed(txtThickness, compound);
  btnMinPressureUP->setEnabled(!compound);
  btnMinPressureDOWN->setEnabled(!compound);
  btnThicknessUP->setEnabled(!compound);
  // The 6A choice cannot change in the middle of compounding.
  opt6A->setEnabled(!compound);
  // Ticking changes neither the designation nor the section.
  if (!compound) Update_AirfoilName();
}

// Adds the line in the lift and a boxes to the stored lines and counter, then redraws.
void NACA6::btnCompound_Click() { Compose(true); }

// ---- ELLIPSE ---------------------------------------------------------------------------------

ELLIPSE::ELLIPSE() : NacaWindow(kName, "Elliptical And Circular Airfoil Generator", 9945, 7125) {
  // The hidden txtLast holds the thickness text while the circle is ticked, so clearing the circle
  // brings the text back.
  Frame2 = MakeFrame(this, "Frame2", "Percent  Thickness", 240, 240, 2625, 1575);
  txtThickness = MakeControl<QLineEdit>(Frame2, "txtThickness", "12", 840, 480, 825, 375);
  txtThickness->setAlignment(Qt::AlignCenter);
  txtThickness->setMaxLength(4);
  SetFont(txtThickness, 12, false);
  // The filter catches Enter in the thickness box, which then regenerates.
  txtThickness->installEventFilter(this);
  btnThicknessUP = MakeArrow(Frame2, "btnThicknessUp", true, 1680, 480);
  btnThicknessDOWN = MakeArrow(Frame2, "btnThicknessDown", false, 1680, 675);
  chkCircle = MakeControl<QCheckBox>(Frame2, "chkCircle", "Circle (100% Thickness)", 120, 1080, 2445, 255);
  txtLast = MakeControl<QLineEdit>(this, "txtLast", "25", 600, 5400, 1815, 375);
  txtLast->setVisible(false);
  btnRestoreView = MakeControl<QPushButton>(this, "btnRestoreView", "Restore View", 240, 2880, 2625, 435);
  SetFont(btnRestoreView, 9.75, true);
  ui::SetBackground(btnRestoreView, ui::colour::kLightCyan);
  btnHelp = MakeControl<QPushButton>(this, "btnHelp", "Ellipse/Circle Help", 240, 4200, 2625, 435);
  SetFont(btnHelp, 9.75, true);
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("airfoil_ellipse"); });

  Picture1 = ui::Make<ui::PictureBox>(this, "Picture1", 3360, 360, 6200, 6200);
  // The plot view calls back to regenerate when the view needs a new section.
  plotView = new AirfoilPlotView(Picture1, kName, [this] { Update_AirfoilName(); }, this);

  OnClick(btnThicknessUP, &ELLIPSE::btnThicknessUp_Click);
  OnClick(btnThicknessDOWN, &ELLIPSE::btnThicknessDown_Click);
  OnClick(chkCircle, &ELLIPSE::chkCircle_Click);
  OnClick(btnRestoreView, &ELLIPSE::btnRestoreView_Click);
}

void ELLIPSE::Form_Load() {
  Refresh();
  Picture1->SetBackColor(Qt::white);
  Move(200, 200);
  // The default view row is set before the first generation so the section is drawn in it.
  WS().view.Set(viewrow::Generators, kEllipseDefaultView);
  Update_AirfoilName();
  PrintZoomHint(*Picture1);
}

bool ELLIPSE::eventFilter(QObject* watched, QEvent* e) {
  if (watched == txtThickness && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter is passed on as key code 13 and consumed here, so the base filter does not see it.
      txtThickness_KeyPress(13);
      return true;
    }
  }
  return NacaWindow::eventFilter(watched, e);
}

void ELLIPSE::txtThickness_KeyPress(int keyAscii) {
  if (keyAscii == 13) WS().view.Regeneration.Run("ELLIPSE.txtThickness", [this] { Update_AirfoilName(); });
}

void ELLIPSE::GenerateEllipseAirfoil() {
  naca6::EllipseOptions o;
  o.Construction = Construction();
  o.ThicknessText = Text(txtThickness);
  // A text that is no number stops here with a message, before anything is generated or published.
  if (!num::TryNumber(o.ThicknessText, o.Thickness)) {
    Dlg().MsgBox("Percent Thickness must be a number. The previous airfoil is kept.",
                 platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
    return;
  }
  const naca::GenerationResult r = naca6::GenerateEllipseAirfoil(naca::TargetOf(WS()), o);
  DrawGeneration(r, 10);
  TellFailure(r);
}

void ELLIPSE::StepEllipse(int direction) {
  double t = 0.0;
  // A text that is no number is left for the generation to report.
  if (num::TryNumber(Text(txtThickness), t)) {
    const double step = CurrentConstructionBoxes().ThicknessStep();
    // Up while below 50 (49.5 becomes 50.5); down while above 0, never below it.
    if (direction > 0 && t < 50.0) t += step;
    else if (direction < 0 && t > 0.0) t = std::max(0.0, t - step);
    SetValue(txtThickness, t);
  }
  Update_AirfoilName();
}

void ELLIPSE::btnThicknessUp_Click() { StepEllipse(+1); }
void ELLIPSE::btnThicknessDown_Click() { StepEllipse(-1); }

void ELLIPSE::chkCircle_Click() {
  const bool circle = chkCircle->isChecked();
  if (circle) {
    // Ticking saves the current text, writes 100 and disables editing; clearing restores the saved
    // text.
    txtLast->setText(txtThickness->text());
    txtThickness->setText(QStringLiteral("100"));
    txtThickness->setEnabled(false);
  } else {
    txtThickness->setEnabled(true);
    txtThickness->setText(txtLast->text());
  }
  // The steppers are disabled while the circle is ticked, as the thickness stays at 100.
  btnThicknessUP->setEnabled(!circle);
  btnThicknessDOWN->setEnabled(!circle);
  Update_AirfoilName();
}

void ELLIPSE::btnRestoreView_Click() { plotView->RestoreView_Click(); }

}  // namespace qw
