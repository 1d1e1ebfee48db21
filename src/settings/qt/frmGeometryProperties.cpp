/*
 * Builds and runs the construction-parameters window: the constructor lays out frames, combos,
 * boxes and two hidden check boxes in twips and wires every signal, and Form_Load fills the lists
 * from the workspace's AirfoilParams through LoadConstructionControls. User changes go through
 * Store, which writes one slot and asks for a regeneration, while KeepBoxes copies the point-count
 * text and thickness row into WS().construction on every change so that other code reads them
 * without the window. Form_Unload clears that state and the CL_Max and Rhinoceros flags. The
 * GeneralSettings EventsEnabled slot is the shared switch: Store does nothing while it is 0, which
 * the load uses while it sets the controls.
 */
#include "settings/qt/frmGeometryProperties.h"

#include "app/workspace.h"
#include "common/numtext.h"
#include "platform/dialogs.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace qw {

namespace {

QComboBox* Combo(QWidget* parent, const char* name, double l, double t, double w, double h) {
  auto* c = ui::Make<QComboBox>(parent, name, l, t, w, h);
  // Only the listed items can be chosen: a typed value would serve as a step or an index that
  // no generator expects.
  c->setEditable(false);
  return c;
}

// The list is cleared first so a second load does not add the items twice; items follow the table
// order, so a row index is exactly the value stored in the slot.
void Fill(QComboBox* c, const char* const* names, int n) {
  c->clear();
  for (int i = 0; i < n; ++i) c->addItem(QString::fromUtf8(names[i]));
}

using ui::Background;
using ui::SetBackground;
using ui::colour::kGreyC0;
using ui::colour::kGreyD0;

}  // namespace

frmGeometryProperties::frmGeometryProperties() : MdiChild(kName) {
  setWindowTitle(QString::fromUtf8(kCaption));
  fixedBorder = true;
  controlBox = false;
  minButton = false;
  maxButton = false;
  // 5235 by 3900 twips converted to pixels; the window keeps a fixed border with no control box or
  // min/max buttons.
  resize(ui::TwipsToPx(5235), ui::TwipsToPx(3900));

  fraPointDistribution = ui::MakeBoldFrame(this, "fraPointDistribution", "Point Distribution", 120, 120, 2412, 732, 8.25);
  cmbPointDistribution = Combo(fraPointDistribution, "cmbPointDistribution", 120, 300, 2175, 315);

  fraNumberOfPoints = ui::MakeBoldFrame(this, "fraNumberOfPoints", "Number Of Points", 2691, 117, 2412, 732, 8.25);
  // The box starts at "71" and takes at most three characters, matching the largest count, 999.
  txtNOP = ui::MakeValueBox(fraNumberOfPoints, "txtNOP", "71", 720, 240, 975, 420);
  txtNOP->setAlignment(Qt::AlignCenter);
  txtNOP->setMaxLength(3);
  ui::SetFont(txtNOP, 12, false);

  fraThickness = ui::MakeBoldFrame(this, "fraThickness", "Thickness Increments", 120, 936, 2412, 732, 8.25);
  cmbThicknessIncrements = Combo(fraThickness, "cmbThicknessIncrements", 120, 300, 2175, 315);

  fraCoordinates = ui::MakeBoldFrame(this, "fraCoordinates", "Coordinate Values", 2691, 936, 2412, 732, 8.25);
  lblXC = ui::MakeLabel(fraCoordinates, "lblXC", "X/C:", 90, 330, 390, 255);
  txtXC = ui::MakeValueBox(fraCoordinates, "txtXC", "0.00", 480, 300, 720, 315, true);
  lblYC = ui::MakeLabel(fraCoordinates, "lblYC", "Y/C:", 1260, 330, 360, 255);
  txtYC = ui::MakeValueBox(fraCoordinates, "txtYC", "0.00", 1620, 300, 720, 315, true);
  // Both readouts start at grey E0; since that is not C0, the first change of txtXC takes the else
  // branch of txtXC_Change.
  for (QLineEdit* box : {txtXC, txtYC}) {
    box->setAlignment(Qt::AlignCenter);
    SetBackground(box, ui::colour::kGreyE0);
  }

  fraMethod = ui::MakeBoldFrame(this, "fraMethod", "Construction Method", 117, 1755, 2412, 950, 8.25);
  cmbConstructionMethod = Combo(fraMethod, "cmbConstructionMethod", 120, 360, 2175, 315);

  fraDraw = ui::MakeBoldFrame(this, "fraDraw", "Draw Elements", 2691, 1755, 2412, 950, 8.25);
  chkCircles = ui::MakeCheck(fraDraw, "chkCircles", "Surface Points", 240, 260, 2040, 285);
  chkCAMBER = ui::MakeCheck(fraDraw, "chkCAMBER", "Camber Lines", 240, 580, 2040, 285);

  fraNormalized = ui::MakeBoldFrame(this, "fraNormalized", "Normalized Chordlength?", 117, 2808, 2700, 950, 8.25);
  cmbNormalized = Combo(fraNormalized, "cmbNormalized", 120, 360, 2175, 315);

  btnHelp = ui::MakeButton(this, "btnHelp", "HELP", 3276, 3042, 1768, 715);
  ui::SetFont(btnHelp, 12, true);
  SetBackground(btnHelp, ui::colour::kLightGreen);

  // Hidden boxes that hold state for other code; they are never shown, so their place and size do
  // not matter.
  chkRhinoOpenAirfoil = ui::MakeCheck(this, "chkRhinoOpenAirfoil", "RhinoOpenAirfoil", 0, 0, 1500, 285);
  chkCLMAX = ui::MakeCheck(this, "chkCLMAX", "CL_Max disabled", 0, 0, 1500, 285);
  for (QCheckBox* c : {chkRhinoOpenAirfoil, chkCLMAX}) c->setVisible(false);
  // Set before the toggled handler is connected below, so this first tick does not write the flag
  // back into the workspace.
  chkCLMAX->setChecked(WS().tunnel.options.CLMaxDisabled);

  connect(chkCircles, &QCheckBox::clicked, this, [this] { chkCircles_Click(); });
  connect(chkCAMBER, &QCheckBox::clicked, this, [this] { chkCAMBER_Click(); });
  connect(cmbPointDistribution, &QComboBox::activated, this, [this] { cmbPointDistribution_Click(); });
  connect(cmbThicknessIncrements, &QComboBox::activated, this, [this] { cmbThicknessIncrements_Click(); });
  connect(cmbConstructionMethod, &QComboBox::activated, this, [this] { cmbConstructionMethod_Click(); });
  connect(cmbNormalized, &QComboBox::activated, this, [this] { cmbNormalized_Click(); });
  // Enter is passed as key code 13, the only key txtNOP_KeyPress acts on.
  connect(txtNOP, &QLineEdit::returnPressed, this, [this] {
    int key = 13;
    txtNOP_KeyPress(key);
  });
  connect(txtXC, &QLineEdit::textChanged, this, [this] { txtXC_Change(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelp_Click(); });
  // The tunnel's maximum-lift estimate reads the flag from the workspace, not from this box.
  connect(chkCLMAX, &QCheckBox::toggled, this, [](bool on) { WS().tunnel.options.CLMaxDisabled = on; });
  // The generators and tools read the number of points and the thickness step from the
  // workspace: every change of the two boxes is kept there, typed text included.
  connect(txtNOP, &QLineEdit::textChanged, this, [this] { KeepBoxes(); });
  // currentIndexChanged also fires on programmatic changes, such as Fill clearing the list (row
  // -1) and the load's setCurrentIndex; the KeepBoxes call at the end of Form_Load stores the
  // final values anyway.
  connect(cmbThicknessIncrements, &QComboBox::currentIndexChanged, this, [this] { KeepBoxes(); });
  connect(chkRhinoOpenAirfoil, &QCheckBox::toggled, this,
          [](bool on) { WS().construction.RhinoOpenAirfoil = on; });
}

// EventsEnabled is 0 while the controls are set, so any Store reached meanwhile writes nothing and
// regenerates nothing; it goes back to 1 only at the end.
void frmGeometryProperties::Form_Load() {
  // The two Rhinoceros prompt flags live as long as this window: unticked at its load (whatever
  // an export set while it was not loaded) and cleared at its unload.
  WS().construction.RhinoOpenAirfoil = false;
  WS().wing.RhinoPromptShown = false;
  auto& g = WS().GeneralSettings();
  auto& a = WS().AirfoilParams();
  g(gs::EventsEnabled) = SettingValue(0);

  // The workspace's own array is passed, so a failed step writes the reset values (0 for the four
  // lists, 71 points) into the live settings.
  const ConstructionControls c = LoadConstructionControls(a);
  Fill(cmbPointDistribution, kPointDistributionNames, kPointDistributionItems);
  cmbPointDistribution->setCurrentIndex(c.pointDistribution);
  Fill(cmbThicknessIncrements, kThicknessStepNames, kThicknessItems);
  cmbThicknessIncrements->setCurrentIndex(c.thicknessIncrement);
  Fill(cmbConstructionMethod, kConstructionMethodNames, kMethodItems);
  cmbConstructionMethod->setCurrentIndex(c.constructionMethod);
  Fill(cmbNormalized, kNormalizeNames, kNormalizeItems);
  cmbNormalized->setCurrentIndex(c.normalized);
  // A box is only ticked here, never unticked, when its slot holds exactly 1.
  if (c.circles) chkCircles->setChecked(true);
  if (c.camber) chkCAMBER->setChecked(true);
  txtNOP->setText(QString::fromStdString(c.nop));
  KeepBoxes();

  // Without a main form the window keeps its place; with one it sits 20 twips from the top, its
  // right edge 1000 twips left of the main form's right edge.
  if (QWidget* main = TheApp().mainForm) {
    SetTop(20);
    SetLeft(static_cast<int>(ui::PxToTwips(main->width())) - Width() - 1000);
  }
  g(gs::EventsEnabled) = SettingValue(1);
}

// A window loaded again shows "CL_Max disabled" and "RhinoOpenAirfoil" unticked, and its boxes
// as its load sets them; no Rhinoceros prompt flag outlives it.
void frmGeometryProperties::Form_Unload() {
  WS().tunnel.options.CLMaxDisabled = false;
  // An empty ConstructionState drops the boxes, so ConstructionBoxesOf falls back to what a load
  // would show from the slots.
  WS().construction = ConstructionState{};
  WS().wing.RhinoPromptShown = false;
}

// The text is kept as typed, unchecked; the row is -1 when the list is empty, which
// ThicknessStepFor turns into a step of 1.
void frmGeometryProperties::KeepBoxes() {
  ConstructionBoxes b;
  b.PointCountText = txtNOP->text().toStdString();
  b.ThicknessIncrement = cmbThicknessIncrements->currentIndex();
  WS().construction.boxes = b;
}

bool frmGeometryProperties::EventsOn() const {
  return WS().GeneralSettings()(gs::EventsEnabled).Is(1.0);
}

// Every list and check box handler goes through here: while events are off the click changes only
// the control, and the slot keeps its old value.
void frmGeometryProperties::Store(int slot, int value) {
  if (!EventsOn()) return;
  WS().AirfoilParams()(slot) = SettingValue(value);
  GenerateAirfoil();
}

// The check boxes toggle their slot without reading the box: the load set the box from it.
void frmGeometryProperties::chkCircles_Click() {
  // The new value comes from the slot: a slot of 1 stores 0, anything else stores 1.
  Store(ap::ShowSurfacePoints, WS().AirfoilParams()(ap::ShowSurfacePoints).Is(1.0) ? 0 : 1);
}

void frmGeometryProperties::chkCAMBER_Click() {
  Store(ap::ShowCamberLine, WS().AirfoilParams()(ap::ShowCamberLine).Is(1.0) ? 0 : 1);
}

void frmGeometryProperties::cmbPointDistribution_Click() { Store(ap::PointDistribution, cmbPointDistribution->currentIndex()); }

void frmGeometryProperties::cmbThicknessIncrements_Click() { Store(ap::ThicknessIncrement, cmbThicknessIncrements->currentIndex()); }

void frmGeometryProperties::cmbConstructionMethod_Click() { Store(ap::ConstructionMethod, cmbConstructionMethod->currentIndex()); }

void frmGeometryProperties::cmbNormalized_Click() { Store(ap::NormalizeChord, cmbNormalized->currentIndex()); }

// Every verdict ends in a regeneration, and KeyAscii is set to 0 so the caller takes the key as
// handled.
void frmGeometryProperties::txtNOP_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13) return;
  const PointCountCheck check = CheckPointCount(txtNOP->text().toStdString());
  auto& count = WS().AirfoilParams()(ap::PointCount);
  switch (check.verdict) {
    case PointCountCheck::Accepted:
      count = SettingValue(check.count);
      break;
    case PointCountCheck::NotANumber:
      count = SettingValue(kDefaultPointCount);
      // setText fires textChanged, so KeepBoxes also stores "71" as the box's text.
      txtNOP->setText(QStringLiteral("71"));
      Dlg().MsgBox(check.message, platform::Buttons::OK, check.title, platform::Icon::None);
      break;
    case PointCountCheck::NotOddInteger:
    case PointCountCheck::OutOfRange:
      Dlg().MsgBox(check.message, platform::Buttons::OK, check.title, platform::Icon::Critical);
      txtNOP->setText(QStringLiteral("71"));
      count = SettingValue(kDefaultPointCount);
      break;
  }
  GenerateAirfoil();
  KeyAscii = 0;
}

// The request is handed to WS().view.Regeneration.Run under this name; the lambda captures nothing
// and reads everything from the workspace when it runs.
void frmGeometryProperties::GenerateAirfoil() {
  // The type code is read when the regeneration runs: a request that had to wait for a drawing
  // regenerates whatever airfoil is current by then.
  WS().view.Regeneration.Run("frmGeometryProperties.GenerateAirfoil", [] {
    // Regenerate is given the TypeCode slot as text; any std::exception it raises ends here.
    const std::string code = WS().AirfoilParams()(ap::TypeCode).Str();
    try {
      TheApp().regenerations.Regenerate(code);
    } catch (const std::exception&) {
      // Each generator reports its own failures; nothing is reported here.
    }
  });
}

void frmGeometryProperties::SetReadout(const std::string& xc, const std::string& yc) {
  txtXC->setText(QString::fromStdString(xc));
  txtYC->setText(QString::fromStdString(yc));
}

void frmGeometryProperties::txtXC_Change() {
  // The two boxes alternate between two greys so that every new readout is noticed.
  if (Background(txtXC) == kGreyC0) {
    SetBackground(txtXC, kGreyD0);
    SetBackground(txtYC, kGreyC0);
  } else {
    SetBackground(txtXC, kGreyC0);
    SetBackground(txtYC, kGreyD0);
  }
}

void frmGeometryProperties::btnHelp_Click() { ShowHelpTopic("windows_construction_parameters"); }

// A control whose entry is nullopt keeps its enabled state; only the other controls are switched.
void frmGeometryProperties::ApplyRule(ConstructionRule rule) {
  const ConstructionEnabled e = EnabledStatesFor(rule);
  auto apply = [](QWidget* w, const std::optional<bool>& on) {
    if (on) w->setEnabled(*on);
  };
  apply(chkCAMBER, e.chkCAMBER);
  apply(txtNOP, e.txtNOP);
  apply(cmbPointDistribution, e.cmbPointDistribution);
  apply(cmbConstructionMethod, e.cmbConstructionMethod);
  apply(cmbNormalized, e.cmbNormalized);
  apply(cmbThicknessIncrements, e.cmbThicknessIncrements);
}

// The workspace flag is set first; ticking the box then runs its toggled handler, which writes the
// same value again.
void SetCLMaxDisabled(bool on) {
  WS().tunnel.options.CLMaxDisabled = on;
  if (auto* w = TheApp().windows ? TheApp().windows->Find<frmGeometryProperties>() : nullptr)
    w->chkCLMAX->setChecked(on);
}

// While the window is loaded this returns what its boxes hold; otherwise it returns what a load
// would show, leaving the slots unwritten.
ConstructionBoxes CurrentConstructionBoxes() { return ConstructionBoxesOf(WS().construction, WS().AirfoilParams()); }

// Goes through Load where SetCLMaxDisabled uses Find; the result is nullptr only when the
// application has no window registry.
frmGeometryProperties* ConstructionWindow() {
  return TheApp().windows ? TheApp().windows->Load<frmGeometryProperties>() : nullptr;
}

}  // namespace qw
