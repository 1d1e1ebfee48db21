#include "settings/qt/frmGeometryProperties.h"

#include <QPalette>

#include "common/numtext.h"
#include "platform/dialogs.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace qw {

namespace {

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, double l, double t,
                 double w, double h) {
  QGroupBox* f = ui::MakeFrame(parent, name, caption, l, t, w, h);
  QFont font = f->font();
  font.setPointSizeF(8.25);
  font.setBold(true);
  f->setFont(font);
  return f;
}

template <class W>
W* Control(QWidget* parent, const char* name, double l, double t, double w, double h) {
  W* c = ui::Make<W>(parent, name, l, t, w, h);
  // Controls keep the normal weight inside the bold frame captions.
  QFont font = c->font();
  font.setBold(false);
  c->setFont(font);
  return c;
}

QComboBox* Combo(QWidget* parent, const char* name, double l, double t, double w, double h) {
  auto* c = Control<QComboBox>(parent, name, l, t, w, h);
  // Only the listed items can be chosen: a typed value would serve as a step or an index that
  // no generator expects.
  c->setEditable(false);
  return c;
}

void Fill(QComboBox* c, const char* const* names, int n) {
  c->clear();
  for (int i = 0; i < n; ++i) c->addItem(QString::fromLatin1(names[i]));
}

constexpr QRgb kReadoutStart = 0xffe0e0e0, kGreyC0 = 0xffc0c0c0, kGreyD0 = 0xffd0d0d0;

}  // namespace

frmGeometryProperties::frmGeometryProperties() : MdiChild(kName) {
  setWindowTitle(QString::fromLatin1(kCaption));
  fixedBorder = true;
  controlBox = false;
  minButton = false;
  maxButton = false;
  resize(ui::TwipsToPx(5235), ui::TwipsToPx(3900));

  fraPointDistribution = Frame(this, "fraPointDistribution", "Point Distribution", 120, 120, 2412, 732);
  cmbPointDistribution = Combo(fraPointDistribution, "cmbPointDistribution", 120, 300, 2175, 315);

  fraNumberOfPoints = Frame(this, "fraNumberOfPoints", "Number Of Points", 2691, 117, 2412, 732);
  txtNOP = Control<QLineEdit>(fraNumberOfPoints, "txtNOP", 720, 240, 975, 420);
  txtNOP->setAlignment(Qt::AlignCenter);
  txtNOP->setMaxLength(3);
  {
    QFont f = txtNOP->font();
    f.setPointSize(12);
    txtNOP->setFont(f);
  }
  txtNOP->setText(QStringLiteral("71"));

  fraThickness = Frame(this, "fraThickness", "Thickness Increments", 120, 936, 2412, 732);
  cmbThicknessIncrements = Combo(fraThickness, "cmbThicknessIncrements", 120, 300, 2175, 315);

  fraCoordinates = Frame(this, "fraCoordinates", "Coordinate Values", 2691, 936, 2412, 732);
  lblXC = Control<QLabel>(fraCoordinates, "lblXC", 90, 330, 420, 255);
  lblXC->setText(QStringLiteral("X/C:"));
  txtXC = Control<QLineEdit>(fraCoordinates, "txtXC", 480, 300, 720, 315);
  lblYC = Control<QLabel>(fraCoordinates, "lblYC", 1260, 330, 420, 255);
  lblYC->setText(QStringLiteral("Y/C:"));
  txtYC = Control<QLineEdit>(fraCoordinates, "txtYC", 1620, 300, 720, 315);
  for (QLineEdit* box : {txtXC, txtYC}) {
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setText(QStringLiteral("0.00"));
    SetBackground(box, kReadoutStart);
  }

  fraMethod = Frame(this, "fraMethod", "Construction Method", 117, 1755, 2412, 950);
  cmbConstructionMethod = Combo(fraMethod, "cmbConstructionMethod", 120, 360, 2175, 315);

  fraDraw = Frame(this, "fraDraw", "Draw Elements", 2691, 1755, 2412, 950);
  chkCircles = Control<QCheckBox>(fraDraw, "chkCircles", 240, 260, 2040, 285);
  chkCircles->setText(QStringLiteral("Surface Points"));
  chkCAMBER = Control<QCheckBox>(fraDraw, "chkCAMBER", 240, 580, 2040, 285);
  chkCAMBER->setText(QStringLiteral("Camber Lines"));

  fraNormalized = Frame(this, "fraNormalized", "Normalized Chordlength?", 117, 2808, 2412, 950);
  cmbNormalized = Combo(fraNormalized, "cmbNormalized", 120, 360, 2175, 315);

  btnHelp = Control<QPushButton>(this, "btnHelp", 3276, 3042, 1768, 715);
  btnHelp->setText(QStringLiteral("HELP"));
  {
    QFont f = btnHelp->font();
    f.setPointSize(12);
    f.setBold(true);
    btnHelp->setFont(f);
    btnHelp->setStyleSheet(QStringLiteral("background-color: #C0FFC0;"));
  }

  chkRhinoOpenAirfoil = Control<QCheckBox>(this, "chkRhinoOpenAirfoil", 0, 0, 1500, 285);
  chkRhinoOpenAirfoil->setText(QStringLiteral("RhinoOpenAirfoil"));
  chkRhinoOpenWing = Control<QCheckBox>(this, "chkRhinoOpenWing", 0, 0, 1500, 285);
  chkRhinoOpenWing->setText(QStringLiteral("RhinoOpenWing"));
  chkCLMAX = Control<QCheckBox>(this, "chkCLMAX", 0, 0, 1500, 285);
  chkCLMAX->setText(QStringLiteral("CL_Max disabled"));
  for (QCheckBox* c : {chkRhinoOpenAirfoil, chkRhinoOpenWing, chkCLMAX}) c->setVisible(false);

  connect(chkCircles, &QCheckBox::clicked, this, [this] { chkCircles_Click(); });
  connect(chkCAMBER, &QCheckBox::clicked, this, [this] { chkCAMBER_Click(); });
  connect(cmbPointDistribution, &QComboBox::activated, this, [this] { cmbPointDistribution_Click(); });
  connect(cmbThicknessIncrements, &QComboBox::activated, this, [this] { cmbThicknessIncrements_Click(); });
  connect(cmbConstructionMethod, &QComboBox::activated, this, [this] { cmbConstructionMethod_Click(); });
  connect(cmbNormalized, &QComboBox::activated, this, [this] { cmbNormalized_Click(); });
  connect(txtNOP, &QLineEdit::returnPressed, this, [this] {
    int key = 13;
    txtNOP_KeyPress(key);
  });
  connect(txtXC, &QLineEdit::textChanged, this, [this] { txtXC_Change(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelp_Click(); });
}

void frmGeometryProperties::Form_Load() {
  auto& g = WS().GeneralSettings();
  auto& a = WS().AirfoilParams();
  g(gs::EventsEnabled) = SettingValue(0);

  const ConstructionControls c = LoadConstructionControls(a);
  Fill(cmbPointDistribution, kPointDistributionNames, kPointDistributionItems);
  cmbPointDistribution->setCurrentIndex(c.pointDistribution);
  Fill(cmbThicknessIncrements, kThicknessStepNames, kThicknessItems);
  cmbThicknessIncrements->setCurrentIndex(c.thicknessIncrement);
  Fill(cmbConstructionMethod, kConstructionMethodNames, kMethodItems);
  cmbConstructionMethod->setCurrentIndex(c.constructionMethod);
  Fill(cmbNormalized, kNormalizeNames, kNormalizeItems);
  cmbNormalized->setCurrentIndex(c.normalized);
  if (c.circles) chkCircles->setChecked(true);
  if (c.camber) chkCAMBER->setChecked(true);
  txtNOP->setText(QString::fromStdString(c.nop));

  if (QWidget* main = TheApp().mainForm) {
    SetTop(20);
    SetLeft(static_cast<int>(ui::PxToTwips(main->width())) - Width() - 1000);
  }
  g(gs::EventsEnabled) = SettingValue(1);
}

bool frmGeometryProperties::EventsOn() const {
  return WS().GeneralSettings()(gs::EventsEnabled).Is(1.0);
}

void frmGeometryProperties::Store(int slot, int value) {
  if (!EventsOn()) return;
  WS().AirfoilParams()(slot) = SettingValue(value);
  GenerateAirfoil();
}

// The check boxes toggle their slot without reading the box: the load set the box from it.
void frmGeometryProperties::chkCircles_Click() {
  Store(ap::ShowSurfacePoints, WS().AirfoilParams()(ap::ShowSurfacePoints).Is(1.0) ? 0 : 1);
}

void frmGeometryProperties::chkCAMBER_Click() {
  Store(ap::ShowCamberLine, WS().AirfoilParams()(ap::ShowCamberLine).Is(1.0) ? 0 : 1);
}

void frmGeometryProperties::cmbPointDistribution_Click() { Store(ap::PointDistribution, cmbPointDistribution->currentIndex()); }

void frmGeometryProperties::cmbThicknessIncrements_Click() { Store(ap::ThicknessIncrement, cmbThicknessIncrements->currentIndex()); }

void frmGeometryProperties::cmbConstructionMethod_Click() { Store(ap::ConstructionMethod, cmbConstructionMethod->currentIndex()); }

void frmGeometryProperties::cmbNormalized_Click() { Store(ap::NormalizeChord, cmbNormalized->currentIndex()); }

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

void frmGeometryProperties::GenerateAirfoil() {
  // The type code is read when the regeneration runs: a request that had to wait for a drawing
  // regenerates whatever airfoil is current by then.
  WS().view.Regeneration.Run("frmGeometryProperties.GenerateAirfoil", [] {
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

void frmGeometryProperties::SetBackground(QLineEdit* box, QRgb rgb) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, QColor(rgb));
  box->setPalette(p);
}

QRgb frmGeometryProperties::Background(const QLineEdit* box) {
  return box->palette().color(QPalette::Base).rgb();
}

}  // namespace qw
