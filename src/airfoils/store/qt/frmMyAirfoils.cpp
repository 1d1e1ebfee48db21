/*
 * Builds and runs the stored-airfoils window. Each slot has a name box, a store button, a VIEW
 * option in the same place and a thumbnail; the plot and the description, thickness and spline
 * frames are shown only while expanded. Form_Load reads the store and redraws the titles and
 * thumbnails, and storing into a slot writes it and then reloads through Form_Load.
 * btnEstablish_Click switches between the compressed and expanded views, using oldAirfoil_
 * ("MYARF" while compressed) to swap the current type code and family window. While expanded, the
 * VIEW, thickness and spline controls all regenerate through GenerateStoredAirfoil, which draws in
 * Picture1.
 */
#include "airfoils/store/qt/frmMyAirfoils.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "airfoils/store/forced_thickness.h"
#include "airfoils/store/store_files.h"
#include "airfoils/store/stored_generator.h"
#include "common/numtext.h"
#include "geometry/qt/airfoil_plot.h"
#include "settings/construction_params.h"
#include "settings/qt/frmGeometryProperties.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/picturebox.h"
#include "ui/register_windows.h"
#include "ui/twips.h"
#include "ui/window_registry.h"

namespace qw {


namespace {
// Sizes and positions in twips: the compressed width fits the slot column, and the expanded width
// also takes in the plot and frames on the right.
constexpr double kCompressedWidth = 5310, kExpandedWidth = 13080, kHeight = 7320;
constexpr double kCompressedTop = 4520, kExpandedLeft = 200, kExpandedTop = 200;
// Each expand or compress runs this many Move steps; frame i lies at i/5 of the way, so the last
// frame lands exactly on the target.
constexpr int kAnimationFrames = 5;
const QString kExpand = QStringLiteral("<---- EXPAND VIEW ---->");
const QString kCompress = QStringLiteral("------> COMPRESS VIEW <------");
// Slot titles are grey, except that red marks the shown slot while expanded.
constexpr QRgb kGrey = ui::colour::kGreyE0, kRed = ui::colour::kRed;

// A function-local static, so the switch exists before any window is built; until SetMenuSwitch is
// called it is empty and SwitchMenu does nothing.
std::function<void(const char*, bool)>& MenuSwitch() {
  static std::function<void(const char*, bool)> fn;
  return fn;
}
void SwitchMenu(const char* menu, bool on) {
  if (MenuSwitch()) MenuSwitch()(menu, on);
}

// The family window of a type code, when it is loaded.
ui::MdiChild* FamilyWindow(const std::string& code) {
  // Null when there is no window list, when the code maps to no window name, or when no loaded
  // window has that name.
  if (!TheApp().windows) return nullptr;
  const std::string name = TheApp().familyWindows.WindowName(code);
  return name.empty() ? nullptr : TheApp().windows->Find(QString::fromStdString(name));
}

}  // namespace

void RegisterStoredAirfoilWindow() { ui::RegisterAirfoilWindow<frmMyAirfoils>("MYARF"); }

void frmMyAirfoils::SetMenuSwitch(std::function<void(const char*, bool)> fn) { MenuSwitch() = std::move(fn); }

frmMyAirfoils::frmMyAirfoils() : MdiChild(kName) {
  SetCaption("My Airfoils (Long Term Storage)");
  resize(ui::TwipsToPx(kCompressedWidth - 120), ui::TwipsToPx(kHeight));
  // Slot k is a 1000-twip band starting at 120 + k*1000; for example slot 2 starts at 2120 and its
  // button at 2440. The store button and VIEW option share a place, and SetExpandedControls shows
  // only one of the two.
  for (int k = 0; k < kStoredSlots; ++k) {
    const double top = 120 + k * 1000;
    const std::string n = std::to_string(k);
    auto* name = ui::MakeValueBox(this, ("txtMA_Name_" + n).c_str(), "No Airfoil Yet -- 0%THICKNESS", 120, top,
                                  3000, 285, true);
    ui::SetBackground(name, kGrey);
    txtMA_Name.push_back(name);
    const std::string caption = "PUSH TO STORE STORAGE- " + std::to_string(k + 1);
    auto* store = ui::MakeButton(this, ("cmdStore_" + n).c_str(), caption.c_str(), 120, top + 320, 3000, 360);
    // The store buttons are enabled by the first btnEstablish_Click.
    store->setEnabled(false);
    cmdStore.push_back(store);
    auto* view = ui::MakeOption(this, ("optStore_" + n).c_str(), "VIEW", 120, top + 320, 1000, 300);
    // Slot 0 starts as the shown slot, which matches ShownSlot's fallback.
    view->setChecked(k == 0);
    view->hide();
    optStore.push_back(view);
    auto* thumb = ui::Make<ui::PictureBox>(this, ("Picture_MA_" + n).c_str(), 3240, top, 1800, 720);
    Picture_MA.push_back(thumb);
    // Capturing k by value ties each button to its own slot.
    connect(store, &QPushButton::clicked, this, [this, k] { cmdStore_Click(k); });
    connect(view, &QRadioButton::clicked, this, [this, k] {
      WS().view.Regeneration.Run("frmMyAirfoils.optStore", [this, k] { optStore_Click(k); });
    });
  }
  btnEstablish = ui::MakeButton(this, "btnEstablish", "", 120, 5160, 4850, 420);
  btnEstablish->setText(kExpand);
  connect(btnEstablish, &QPushButton::clicked, this, [this] {
    WS().view.Regeneration.Run("frmMyAirfoils.btnEstablish", [this] { btnEstablish_Click(); });
  });

  // The expanded view, right of the compressed column.
  Picture1 = ui::Make<ui::PictureBox>(this, "Picture1", 5400, 120, 7500, 4370);
  Picture1->SetToolTipText(QStringLiteral("Drag Box To Zoom In"));
  // The plot view gets Update_AirfoilName as its way to regenerate the shown slot.
  plotView = new AirfoilPlotView(Picture1, kName, [this] { Update_AirfoilName(); }, this);

  Frame5 = ui::MakeFrame(this, "Frame5", "Basic Airfoil Information", 5400, 4590, 3720, 1320);
  ui::MakeLabel(Frame5, "Label1", "Enter New Description:", 120, 270, 2100, 255);
  txtDescription = ui::MakeValueBox(Frame5, "txtDescription", "My New Airfoil", 2250, 240, 1350, 315);
  ui::MakeLabel(Frame5, "Label2", "Raw Number Of Points:", 120, 780, 2100, 255);
  txtNOP = ui::MakeValueBox(Frame5, "txtNOP", "0", 2250, 750, 900, 315);
  txtNOP->setReadOnly(true);

  Frame3 = ui::MakeFrame(this, "Frame3", "Thickness Information", 9240, 4590, 3660, 1320);
  ui::MakeLabel(Frame3, "Label3", "Raw Percent Thickness:", 120, 270, 2160, 255);
  txtThickness = ui::MakeValueBox(Frame3, "txtThickness", "0.0", 2310, 240, 1200, 315);
  txtThickness->setReadOnly(true);
  chkThickness = ui::MakeCheck(Frame3, "chkThickness", "Force Thickness?", 120, 780, 2100, 255);
  txtNewThickness = ui::MakeValueBox(Frame3, "txtNewThickness", "12.0", 2310, 750, 900, 315);
  // The forced thickness cannot be typed; it changes only through the arrows (StepForced).
  txtNewThickness->setReadOnly(true);
  txtNewThickness->setMaxLength(5);
  btnThicknessUP = ui::MakeArrow(Frame3, "btnThicknessUP", true, 3240, 720, 255, 195);
  btnThicknessDOWN = ui::MakeArrow(Frame3, "btnThicknessDOWN", false, 3240, 915, 255, 195);
  // These stay disabled until chkThickness_Click turns them on.
  for (QWidget* w : {static_cast<QWidget*>(txtNewThickness), static_cast<QWidget*>(btnThicknessUP),
                     static_cast<QWidget*>(btnThicknessDOWN)})
    w->setEnabled(false);

  Frame4 = ui::MakeFrame(this, "Frame4", "Spline Options", 5400, 6000, 2400, 900);
  optionNoSpline = ui::MakeOption(Frame4, "optionNoSpline", "Use Raw Points", 120, 270, 2100, 255);
  optionSpline = ui::MakeOption(Frame4, "optionSpline", "Use R-Spline", 120, 570, 2100, 255);
  optionSpline->setChecked(true);
  btnRestoreView = ui::MakeButton(this, "btnRestoreView", "Restore View", 7920, 6120, 2200, 420);
  ui::SetBackground(btnRestoreView, ui::colour::kLightCyan);
  btnHelp = ui::MakeButton(this, "btnHelp", "Help", 10700, 6120, 2200, 420);
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("tools_myairfoils"); });

  // Connects a button so that its handler runs inside a named regeneration. The key is copied into
  // a std::string because the lambda outlives this call.
  const auto on = [this](QAbstractButton* b, const char* key, void (frmMyAirfoils::*fn)()) {
    const std::string k = key;
    connect(b, &QAbstractButton::clicked, this, [this, k, fn] {
      WS().view.Regeneration.Run(k, [this, fn] { (this->*fn)(); });
    });
  };
  on(chkThickness, "frmMyAirfoils.chkThickness", &frmMyAirfoils::chkThickness_Click);
  on(btnThicknessUP, "frmMyAirfoils.btnThicknessUP", &frmMyAirfoils::btnThicknessUP_Click);
  on(btnThicknessDOWN, "frmMyAirfoils.btnThicknessDOWN", &frmMyAirfoils::btnThicknessDOWN_Click);
  on(optionNoSpline, "frmMyAirfoils.optionNoSpline", &frmMyAirfoils::optionNoSpline_Click);
  on(optionSpline, "frmMyAirfoils.optionSpline", &frmMyAirfoils::optionSpline_Click);
  on(btnRestoreView, "frmMyAirfoils.btnRestoreView", &frmMyAirfoils::btnRestoreView_Click);
  // The window starts compressed: only the slot column and store buttons show.
  SetExpandedControls(false);
}

void frmMyAirfoils::Form_Load() {
  SetWidth(kCompressedWidth);
  Workspace& ws = WS();
  // The slot titles are filled in after the load, so slots the load replaced with the default show
  // its name.
  StoreLoadResult r = LoadStoredAirfoils(ws.stored, ws.airfoil, ws.settings.DataFolder);
  for (int k = 0; k < kStoredSlots; ++k)
    txtMA_Name[k]->setText(QString::fromStdString(ws.stored.MyAirfoilNames[k]));
  // A failed outcome still leaves the arrays usable, so the thumbnails are drawn anyway.
  if (!r.outcome)
    Dlg().MsgBox("Not every stored airfoil (MyAirfoils) could be used as it was.  The slots named "
                 "below hold the default airfoil; the others are unchanged.\n" + r.outcome.message,
                 platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Exclamation);
  // The thumbnails: each slot's contour as its points run.
  for (int k = 0; k < kStoredSlots; ++k) {
    ui::PictureBox* p = Picture_MA[k];
    p->SetBackColor(Qt::white);
    // x runs from -0.05 to 1.05, and y runs from 0.1 at the top to -0.1 at the bottom, so a
    // unit-chord section fits with margins.
    p->Scale(-0.05, 0.1, 1.05, -0.1);
    // The clamp keeps a stored count inside the arrays. Points are 1-based, so segment j joins
    // point j-1 to j, and a count below 2 draws nothing.
    const int n = std::clamp(ws.stored.MyAirfoilCounts[k], 0, kMaxStoredPoints);
    for (int j = 2; j <= n; ++j)
      p->Line(ws.stored.MyAirfoilX(k, j - 1), ws.stored.MyAirfoilY(k, j - 1), ws.stored.MyAirfoilX(k, j),
              ws.stored.MyAirfoilY(k, j), p->ForeColor());
  }
  // Emitted only after every slot is refilled, so listeners see the new contents.
  emit StoreReloaded();
  PrintZoomHint(*Picture1);
}

int frmMyAirfoils::ShownSlot() const {
  for (int k = 0; k < kStoredSlots; ++k)
    if (optStore[k]->isChecked()) return k;
  return 0;
}

// Pass -1 to make every title grey.
void frmMyAirfoils::SetTitleColours(int red) {
  for (int k = 0; k < kStoredSlots; ++k) ui::SetBackground(txtMA_Name[k], k == red ? kRed : kGrey);
}

void frmMyAirfoils::cmdStore_Click(int index) {
  // Selects the slot first, so that while expanded the stored slot becomes the shown and
  // highlighted one.
  optStore[index]->setChecked(true);
  optStore_Click(index);
  Workspace& ws = WS();
  const Outcome o = StoreCurrentAirfoil(ws.airfoil, ws.AirfoilParams(), ws.settings.DataFolder, index);
  if (!o) {
    // The slot's file stays as it was; the other slots are not touched.
    Dlg().MsgBox("The airfoil could not be stored in slot " + std::to_string(index + 1) + ".\n" + o.message,
                 platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Exclamation);
    return;
  }
  // Rereads every slot, so the new title, the thumbnail and the StoreReloaded listeners see what
  // was written.
  Form_Load();
}

void frmMyAirfoils::optStore_Click(int index) {
  // When expanded, the clicked slot is regenerated and marked red; when compressed, its title is
  // only reset to grey.
  if (Expanded()) {
    Update_AirfoilName();
    SetTitleColours(index);
  } else {
    ui::SetBackground(txtMA_Name[index], kGrey);
  }
}

void frmMyAirfoils::SetExpandedControls(bool expanded) {
  for (QWidget* w : {static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Frame5),
                     static_cast<QWidget*>(Frame3), static_cast<QWidget*>(Frame4),
                     static_cast<QWidget*>(btnRestoreView), static_cast<QWidget*>(btnHelp)})
    w->setVisible(expanded);
  for (int k = 0; k < kStoredSlots; ++k) {
    cmdStore[k]->setVisible(!expanded);
    optStore[k]->setVisible(expanded);
  }
}

// A few frames from one place and width to the other; no events are let through meanwhile.
void frmMyAirfoils::Animate(double l0, double t0, double w0, double l1, double t1, double w1) {
  // Linear steps. For example, expanding with the construction window at left 300, frame 1 is at
  // left 280, top 3656 and width 6864; the height stays kHeight.
  for (int i = 1; i <= kAnimationFrames; ++i) {
    const double f = static_cast<double>(i) / kAnimationFrames;
    Move(l0 + f * (l1 - l0), t0 + f * (t1 - t0), w0 + f * (w1 - w0), kHeight);
    Show();
    Refresh();
  }
}

void frmMyAirfoils::btnEstablish_Click() {
  Workspace& ws = WS();
  // Read before the code is overwritten below.
  const std::string prev = ws.AirfoilParams()[ap::TypeCode].Str();
  const bool expanding = !Expanded();
  // Remembers the code in force when expanding, so compressing can restore it.
  if (expanding) oldAirfoil_ = prev;
  ws.AirfoilParams()[ap::TypeCode] = std::string("MYARF");
  // "0" and "MYARF" have no family window to hide.
  if (prev != "0" && prev != "MYARF")
    if (ui::MdiChild* w = FamilyWindow(prev)) w->Hide();
  ws.view.Set(viewrow::Generators, kStandardDefaultView);
  for (QPushButton* b : cmdStore) b->setEnabled(true);
  auto* props = ConstructionWindow();
  // The animation starts or ends at the construction window's left edge, or at kExpandedLeft when
  // that window is not loaded.
  const double propsLeft = props ? props->Left() : kExpandedLeft;

  if (expanding) {
    // The new and airfoil menus stay off for as long as the window is expanded.
    SwitchMenu("mnuNew", false);
    SwitchMenu("mnuAirfoil", false);
    btnEstablish->setText(kCompress);
    ui::SetBackground(btnEstablish, ui::colour::kLavender);
    ui::PlaceTwips(btnEstablish, 120, 5160, 3777, 420);
    SetTitleColours(ShownSlot());
    SetExpandedControls(true);
    Animate(propsLeft, kCompressedTop, kCompressedWidth, kExpandedLeft, kExpandedTop, kExpandedWidth);
    if (props) props->ApplyRule(ConstructionRule::SplineOption);
    Update_AirfoilName();
  } else {
    SetExpandedControls(false);
    Animate(kExpandedLeft, kExpandedTop, kExpandedWidth, propsLeft, kCompressedTop, kCompressedWidth);
    const std::string code = oldAirfoil_;
    ws.AirfoilParams()[ap::TypeCode] = code;
    // Resetting to "MYARF" makes Expanded() false again.
    oldAirfoil_ = "MYARF";
    if (ui::MdiChild* w = FamilyWindow(code)) {
      w->Show();
      // The restored family's window is shown and its section regenerated, replacing the stored
      // airfoil.
      TheApp().regenerations.Regenerate(code);
    }
    if (props) props->ApplyRule(ConstructionRule::StoredCompress);
    btnEstablish->setText(kExpand);
    // Restores the button's default colour, replacing the expanded lavender.
    ui::SetBackground(btnEstablish, palette().color(QPalette::Button).rgb());
    ui::PlaceTwips(btnEstablish, 120, 5160, 4850, 420);
    SetTitleColours(-1);
    SwitchMenu("mnuNew", true);
    SwitchMenu("mnuAirfoil", true);
  }
  SwitchMenu("mnuTools", true);
  SwitchMenu("mnuExport", true);
}

void frmMyAirfoils::Update_AirfoilName() { GenerateStoredAirfoil(); }

void frmMyAirfoils::GenerateStoredAirfoil() {
  Workspace& ws = WS();
  StoredOptions o;
  o.slot = ShownSlot();
  o.spline = optionSpline->isChecked();
  o.forceThickness = chkThickness->isChecked();
  num::TryNumber(txtNewThickness->text().toStdString(), o.forcedThickness);
  o.pointCount = CurrentConstructionBoxes().PointCount();
  o.pointDistribution = PointDistributionFrom(ws.AirfoilParams()).code;  // -1: the resampling refuses it
  const StoredGeneration g = qw::GenerateStoredAirfoil(ws.stored, o, ws.airfoil, ws.AirfoilParams());
  // The count and description are shown even when generation fails.
  txtNOP->setText(QString::fromStdString(g.countText));
  txtDescription->setText(QString::fromStdString(g.description));
  if (!g.outcome) {
    Dlg().MsgBox(g.outcome.message, platform::Buttons::OK, platform::kMessageTitle,
                 platform::Icon::Exclamation);
    // On failure the thickness box and the plot keep their previous contents.
    return;
  }
  txtThickness->setText(QString::fromStdString(g.thicknessText));
  // A zero-size view leaves nothing to draw into, so the standard view replaces it.
  if (ws.view.Get(viewrow::Generators).IsZeroSize()) ws.view.Set(viewrow::Generators, kStandardDefaultView);
  DrawStoredAirfoil(*Picture1, ws.view, ws.stored, o.slot, ws.airfoil, ws.AirfoilParams(), o.spline);
}

void frmMyAirfoils::chkThickness_Click() {
  const bool on = chkThickness->isChecked();
  txtNewThickness->setEnabled(on);
  btnThicknessUP->setEnabled(on);
  btnThicknessDOWN->setEnabled(on);
  Update_AirfoilName();
}

// The step comes from the construction boxes. With step 1, 49.5 goes up to 50, while 50 going up
// and 0.5 going down both stay put. The value is written back and kept as the ForcedThickness
// parameter; a box holding no number changes nothing but still regenerates.
void frmMyAirfoils::StepForced(bool up) {
  const BoxNumber box = ui::Number(txtNewThickness);
  if (box.number) {
    // A value that cannot move is written back as it stands.
    double v = *box.number;
    StepForcedThickness(box, CurrentConstructionBoxes().ThicknessStep(), up, v);
    txtNewThickness->setText(QString::fromStdString(num::General(v)));
    WS().AirfoilParams()[ap::ForcedThickness] = v;
  }
  Update_AirfoilName();
}

void frmMyAirfoils::btnThicknessUP_Click() { StepForced(true); }
void frmMyAirfoils::btnThicknessDOWN_Click() { StepForced(false); }

void frmMyAirfoils::optionNoSpline_Click() {
  // The construction window's rule is applied before regenerating, so the spline choice and the
  // construction settings agree.
  if (auto* p = ConstructionWindow()) p->ApplyRule(ConstructionRule::RawPoints);
  Update_AirfoilName();
}

void frmMyAirfoils::optionSpline_Click() {
  if (auto* p = ConstructionWindow()) p->ApplyRule(ConstructionRule::SplineOption);
  Update_AirfoilName();
}

// Restoring the zoom is left to the plot view, which calls back to regenerate.
void frmMyAirfoils::btnRestoreView_Click() { plotView->RestoreView_Click(); }

}  // namespace qw
