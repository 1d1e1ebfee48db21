/*
 * Builds the five NACA generator windows and registers them. Each constructor lays out Frame1,
 * then Frame2 for the modified families, then the help button and the plot, with tops chosen so
 * each part starts below the one above it. Every change ends in the family's Update_AirfoilName,
 * which writes the designation from the boxes and then calls the family's Generate method. That
 * method collects the boxes into the family's options through CommonOptions, hands them with
 * naca::TargetOf(WS()) to the family generator and passes the result to DrawGeneration. The
 * 4-digit and 5-digit windows share the camber rows and differ in how those rows step.
 */
#include "airfoils/naca/qt/naca_windows.h"

#include "airfoils/naca/naca_designation.h"
#include "airfoils/naca/naca_generators.h"
#include "ui/register_windows.h"
#include "settings/qt/frmGeometryProperties.h"

namespace qw {

using ui::Number;
using ui::Text;

namespace {
// Row placement inside the parameters frames (twips).
constexpr double kRow1 = 300, kRow2 = 780, kRow3 = 1260, kReflexRow = 1740;
}  // namespace

void RegisterNacaWindows() {
  // Regeneration by type code (the construction-parameters window) and the family commands.
  ui::RegisterAirfoilWindow<NACA4>("N4");
  ui::RegisterAirfoilWindow<NACA4M>("N4M");
  ui::RegisterAirfoilWindow<NACA5>("N5");
  ui::RegisterAirfoilWindow<NACA5M>("N5M");
  ui::RegisterAirfoilWindow<NACA16>("N16");
  ui::RegisterFamilyWindow<NACA4>("N4");
  ui::RegisterFamilyWindow<NACA4M>("N4M");
  ui::RegisterFamilyWindow<NACA5>("N5");
  ui::RegisterFamilyWindow<NACA5M>("N5M");
  ui::RegisterFamilyWindow<NACA16>("N16");
}

// ---- camber rows ---------------------------------------------------------------------------

void CamberWindow::MakeCamberRows(QWidget* parent, const char* heightLabel, const char* location) {
  // Both rows start 120 twips from the left. The height box starts at 2 and the location box at
  // the caller's value, 40 for the 4-digit and 15 for the 5-digit windows. The arrows are not
  // connected here, because each subclass connects its own handlers.
  const Stepper h = MakeStepper(parent, {"txtCamberHEIGHT", "btnCamberUP", "btnCamberDOWN"}, "2", 120,
                                kRow1, 12, "Label1", heightLabel);
  const Stepper l = MakeStepper(parent, {"txtCamberLOCATION", "btnCamberLocUP", "btnCamberLocDOWN"},
                                location, 120, kRow2, 12, "Label2",
                                "Max Camber LOCATION As Percentage of Chord");
  txtCamberHEIGHT = h.box;
  btnCamberUP = h.up;
  btnCamberDOWN = h.down;
  txtCamberLOCATION = l.box;
  btnCamberLocUP = l.up;
  btnCamberLocDOWN = l.down;
}

// ---- 4-digit camber --------------------------------------------------------------------------

void FourDigitCamberWindow::MakeRows(QWidget* parent) {
  MakeCamberRows(parent, "Max Camber HEIGHT As Percentage of Chord", "40");
  MakeThicknessRow(parent, "Label3", 120, kRow3);
  OnClick(btnCamberUP, &FourDigitCamberWindow::btnCamberUP_Click);
  OnClick(btnCamberDOWN, &FourDigitCamberWindow::btnCamberDOWN_Click);
  OnClick(btnCamberLocUP, &FourDigitCamberWindow::btnCamberLocUP_Click);
  OnClick(btnCamberLocDOWN, &FourDigitCamberWindow::btnCamberLocDOWN_Click);
}

void FourDigitCamberWindow::StepCamber(bool height, int direction) {
  // Both boxes are read because a step of one may also change the other; naca::StepCamberHeight
  // and StepCamberLocation return the whole new pair.
  naca::CamberPair c{Value(txtCamberHEIGHT), Value(txtCamberLOCATION)};
  const naca::CamberPair n =
      height ? naca::StepCamberHeight(c, direction) : naca::StepCamberLocation(c, direction);
  // Each box is written only when it is its own button's or the coupling moved it.
  if (height || n.Height != c.Height) SetValue(txtCamberHEIGHT, n.Height);
  if (!height || n.Location != c.Location) SetValue(txtCamberLOCATION, n.Location);
  Update_AirfoilName();
}

void FourDigitCamberWindow::btnCamberUP_Click() { StepCamber(true, +1); }
void FourDigitCamberWindow::btnCamberDOWN_Click() { StepCamber(true, -1); }
void FourDigitCamberWindow::btnCamberLocUP_Click() { StepCamber(false, +1); }
void FourDigitCamberWindow::btnCamberLocDOWN_Click() { StepCamber(false, -1); }

// ---- 5-digit camber --------------------------------------------------------------------------

void FiveDigitCamberWindow::MakeRows(QWidget* parent) {
  // In the 5-digit windows the height box holds the first digit, and StepFirstDigit moves it by 1
  // within 1..9.
  MakeCamberRows(parent, "(FIRST DIGIT) = 20/3 * Lift Coefficient", "15");
  MakeThicknessRow(parent, "Label4", 120, kRow3);
  // The reflex check sits on its own row at 1740 twips, below the thickness row at 1260, and
  // NACA5's 2130-twip frame leaves room for it.
  chkReflex = ui::MakeCheck(parent, "chkReflex", "Reflexed meanline?", 120, kReflexRow, 2400, 285);
  OnClick(btnCamberUP, &FiveDigitCamberWindow::btnCamberUp_Click);
  OnClick(btnCamberDOWN, &FiveDigitCamberWindow::btnCamberDown_Click);
  OnClick(btnCamberLocUP, &FiveDigitCamberWindow::btnCamberLocUP_Click);
  OnClick(btnCamberLocDOWN, &FiveDigitCamberWindow::btnCamberLocDOWN_Click);
  // QCheckBox is a QAbstractButton, so OnClick queues its clicks the same way as the arrows'.
  OnClick(chkReflex, &FiveDigitCamberWindow::chkReflex_Click);
}

void FiveDigitCamberWindow::StepFirstDigit(int direction) {
  SetValue(txtCamberHEIGHT, naca::StepWithin(Value(txtCamberHEIGHT), direction, 1, 9));
  // The reflexed line exists for the first digit 2 only.
  const bool two = Value(txtCamberHEIGHT) == 2;
  // The check is cleared before it is disabled, so a reflex chosen at digit 2 is not carried into
  // the designation for another digit.
  if (!two) chkReflex->setChecked(false);
  chkReflex->setEnabled(two);
  Update_AirfoilName();
}

void FiveDigitCamberWindow::btnCamberUp_Click() { StepFirstDigit(+1); }
void FiveDigitCamberWindow::btnCamberDown_Click() { StepFirstDigit(-1); }
void FiveDigitCamberWindow::btnCamberLocUP_Click() { Step(txtCamberLOCATION, +5, 5, 40); }
void FiveDigitCamberWindow::btnCamberLocDOWN_Click() { Step(txtCamberLOCATION, -5, 5, 40); }
// Toggling the reflex only recomposes the designation and regenerates, and it is queued through
// OnClick like any button.
void FiveDigitCamberWindow::chkReflex_Click() { Update_AirfoilName(); }

// ---- NACA4 -----------------------------------------------------------------------------------

NACA4::NACA4() : FourDigitCamberWindow(kName, "NACA 4-Digit Airfoil Generator", 8220, 7155) {
  // Frame1's 1800 twips hold the three rows at 300, 780 and 1260. The plot's top of 2040 is 120 +
  // 1800 + 120, just below Frame1.
  MakeParametersFrame("NACA 4 Digit Airfoil Parameters", 1800);
  MakeRows(Frame1);
  btn_NACA4help = MakeHelpButton("btn_NACA4help", "NACA 4-Digit History/HELP", "airfoil_naca4");
  MakePlot("NACA 2412", 2040, 7969, 4890);
}

void NACA4::Update_AirfoilName() {
  // The designation is composed from ui::Number readings, while the generator receives the boxes
  // through Value.
  txtAirfoilName->setText(QString::fromStdString(
      naca::Naca4Designation(Number(txtCamberHEIGHT), Number(txtCamberLOCATION), Number(txtThickness))));
  // Generation must come after the setText above, because CommonOptions reads txtAirfoilName into
  // AirfoilName; this way the generator receives the designation just written.
  GenerateNACA4Airfoil();
}

void NACA4::GenerateNACA4Airfoil() {
  // CommonOptions fills in the construction parameters, the thickness and the name, so only the
  // camber fields are added here.
  auto o = CommonOptions<naca::Naca4Options>();
  o.CamberHeight = Value(txtCamberHEIGHT);
  o.CamberLocation = Value(txtCamberLOCATION);
  DrawGeneration(naca::GenerateNACA4Airfoil(naca::TargetOf(WS()), o));
}

// ---- NACA4M ----------------------------------------------------------------------------------

NACA4M::NACA4M() : FourDigitCamberWindow(kName, "Modified  NACA 4-Digit Airfoil Generator", 8235, 8520) {
  MakeParametersFrame("Standard NACA 4-Digit Airfoil Parameters", 1800);
  MakeRows(Frame1);
  // Frame2 starts 120 twips below Frame1 (120 + 1800 + 120 = 2040). The plot at 3420 sits 120
  // twips below Frame2's 1260-twip height.
  MakeModificationFrame("MODIFIED  NACA 4-Digit Airfoil Parameters", 2040);
  btn_AirfoilHelp =
      MakeHelpButton("btn_AirfoilHelp", "Mod NACA Mod 4-Digit HELP", "airfoil_naca4mod");
  MakePlot("NACA 2412-13", 3420, 7969, 4886);
}

void NACA4M::Update_AirfoilName() {
  txtAirfoilName->setText(QString::fromStdString(
      naca::Naca4MDesignation(Number(txtCamberHEIGHT), Number(txtCamberLOCATION), Number(txtThickness),
                              Number(txtMOD1), Number(txtMOD2))));
  GenerateNACA4MAirfoil();
}

void NACA4M::GenerateNACA4MAirfoil() {
  auto o = CommonOptions<naca::Naca4MOptions>();
  o.CamberHeight = Value(txtCamberHEIGHT);
  o.CamberLocation = Value(txtCamberLOCATION);
  o.LeadingEdgeIndex = Value(txtMOD1);
  o.MaxThicknessLocation = Value(txtMOD2);
  DrawGeneration(naca::GenerateNACA4MAirfoil(naca::TargetOf(WS()), o));
}

// ---- NACA5 -----------------------------------------------------------------------------------

NACA5::NACA5() : FiveDigitCamberWindow(kName, "NACA 5-Digit Airfoil Generator", 8220, 7245) {
  // This frame is taller than NACA4's so that it holds the reflex row at 1740, whose check is 285
  // twips high.
  MakeParametersFrame("NACA 5 Digit Airfoil Parameters", 2130);
  MakeRows(Frame1);
  btn_NACA4help = MakeHelpButton("btn_NACA4help", "NACA 5-Digit History/HELP", "airfoil_naca5");
  MakePlot("NACA 23012", 2310, 7969, 4886);
}

void NACA5::Update_AirfoilName() {
  txtAirfoilName->setText(QString::fromStdString(naca::Naca5Designation(
      Number(txtCamberHEIGHT), Number(txtCamberLOCATION), chkReflex->isChecked(), Number(txtThickness))));
  GenerateNACA5Airfoil();
}

void NACA5::GenerateNACA5Airfoil() {
  auto o = CommonOptions<naca::Naca5Options>();
  // The height box carries the first digit, which the 5-digit options take as FirstDigit.
  o.FirstDigit = Value(txtCamberHEIGHT);
  o.CamberLocation = Value(txtCamberLOCATION);
  o.Reflexed = chkReflex->isChecked();
  DrawGeneration(naca::GenerateNACA5Airfoil(naca::TargetOf(WS()), o));
}

// ---- NACA5M ----------------------------------------------------------------------------------

NACA5M::NACA5M() : FiveDigitCamberWindow(kName, "Modified  NACA 5-Digit Airfoil Generator", 8235, 8865) {
  MakeParametersFrame("NACA 5-Digit Airfoil Parameters", 2130);
  MakeRows(Frame1);
  // The top of 2370 is 120 + 2130 + 120, below the taller 5-digit Frame1. The plot at 3750 is 2370
  // + 1260 + 120.
  MakeModificationFrame("MODIFIED  NACA 5-Digit Airfoil Parameters", 2370);
  btn_NACA5Mhelp = MakeHelpButton("btn_NACA5Mhelp", "Mod NACA 5-Digit HELP", "airfoil_naca5mod");
  MakePlot("NACA 23012-63", 3750, 7969, 4886);
}

void NACA5M::Update_AirfoilName() {
  txtAirfoilName->setText(QString::fromStdString(naca::Naca5MDesignation(
      Number(txtCamberHEIGHT), Number(txtCamberLOCATION), chkReflex->isChecked(), Number(txtThickness),
      Number(txtMOD1), Number(txtMOD2))));
  GenerateNACA5MAirfoil();
}

void NACA5M::GenerateNACA5MAirfoil() {
  auto o = CommonOptions<naca::Naca5MOptions>();
  o.FirstDigit = Value(txtCamberHEIGHT);
  o.CamberLocation = Value(txtCamberLOCATION);
  o.Reflexed = chkReflex->isChecked();
  o.LeadingEdgeIndex = Value(txtMOD1);
  o.MaxThicknessLocation = Value(txtMOD2);
  DrawGeneration(naca::GenerateNACA5MAirfoil(naca::TargetOf(WS()), o));
}

// ---- NACA16 ----------------------------------------------------------------------------------

NACA16::NACA16() : NacaWindow(kName, "NACA 16-Series Airfoil Generator", 8595, 7530) {
  MakeParametersFrame("NACA 16-Series Airfoil Parameters", 1320);
  // The design lift coefficient row reuses the camber button names for its arrows. Frame1 holds
  // only this row and the thickness row, which is why it is 1320 twips high.
  const Stepper c = MakeStepper(Frame1, {"txtCL", "btnCamberUP", "btnCamberDOWN"}, "0.2", 120, kRow1,
                                12, "Label1", "Design Lift Coefficient");
  txtCL = c.box;
  btnCamberUP = c.up;
  btnCamberDOWN = c.down;
  MakeThicknessRow(Frame1, "Label3", 120, kRow2);
  OnClick(btnCamberUP, &NACA16::btnCamberUP_Click);
  OnClick(btnCamberDOWN, &NACA16::btnCamberDOWN_Click);
  btn_NACA16help = MakeHelpButton("btn_NACA16help", "NACA 16-Series History/HELP", "airfoil_naca16");
  MakePlot("NACA 16-212", 2190, 8325, 5235);
}

// The coefficient moves by 0.1 within 0..0.9, starting from 0.2.
void NACA16::btnCamberUP_Click() { Step(txtCL, +0.1, 0, 0.9); }
void NACA16::btnCamberDOWN_Click() { Step(txtCL, -0.1, 0, 0.9); }

void NACA16::Update_AirfoilName() {
  txtAirfoilName->setText(
      QString::fromStdString(naca::Naca16Designation(Number(txtCL), Number(txtThickness))));
  GenerateNACA16Airfoil();
}

void NACA16::GenerateNACA16Airfoil() {
  // The boxes are locked and filled by the steppers; should one hold no number, it reads as 0.
  auto o = CommonOptions<naca::Naca16Options>(Number(txtThickness).number.value_or(0.0));
  o.DesignCL = Number(txtCL).number.value_or(0.0);
  DrawGeneration(naca::GenerateNACA16Airfoil(naca::TargetOf(WS()), o));
}

}  // namespace qw
