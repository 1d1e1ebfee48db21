/*
 * Runs the Mix-N-Match window, which builds one airfoil from an upper-surface file and a
 * lower-surface file taken from one folder's *.dat files. The two lists only pick names: FileClick
 * copies the full path into the hidden txtUpperFile or txtLowerFile box, and Inputs() reads those
 * boxes together with the switches, the forced thickness and the spline option. Every change ends
 * in Update_AirfoilName, which calls GenerateMixnMatchAirfoil only once both files are chosen.
 * That method hands the inputs to builders::GenerateMixnMatchAirfoil, keeps the result in last_,
 * stores the inputs in the workspace for later regenerations, fills the read-only boxes and draws.
 * Form_Load restores the stored inputs and relists the folder while EventsEnabled is held at 0.
 */
#include "airfoils/builders/qt/mix_n_match_window.h"

#include <QSignalBlocker>

#include <filesystem>
#include <optional>
#include <vector>

#include "common/numtext.h"
#include "import/import_view.h"
#include "settings/qt/frmGeometryProperties.h"
#include "ui/controls.h"
#include "ui/twips.h"
#include "ui/window_registry.h"

namespace qw {

using ui::Number;
using ui::Text;

namespace {

// The only pattern SetFolder passes to ListImportFiles, so both lists show nothing but files that
// match it.
constexpr const char* kDatPattern = "*.dat";
constexpr const char* kFolderMissing = "Folder could not be found. Resetting To C:";
// Form_Load writes this value when the stored forced thickness is not numeric, not above zero or
// above kMaxForcedThickness.
constexpr double kDefaultForcedThickness = 12.0;

void SetText(QLineEdit* box, const std::string& s) { box->setText(QString::fromStdString(s)); }

// Returns a reference, so assigning through it changes the general setting itself rather than a
// copy.
SettingValue& Setting(int slot) { return WS().GeneralSettings()[slot]; }

// EventsEnabled is 0 while the load fills the lists and 1 again however the load ends.
class EventsOff {
 public:
  EventsOff() { Setting(gs::EventsEnabled) = 0; }
  ~EventsOff() { Setting(gs::EventsEnabled) = 1; }
  // Copying is deleted so that each scope holds exactly one guard, and the flag is set back to 1
  // once.
  EventsOff(const EventsOff&) = delete;
  EventsOff& operator=(const EventsOff&) = delete;
};

bool EventsEnabled() {
  const SettingValue& v = Setting(gs::EventsEnabled);
  // A non-numeric value counts as enabled; only a numeric 0 turns events off, and outside a live
  // EventsOff guard that is never the case.
  return !v.IsNumeric() || v.Num() != 0;
}

constexpr QRgb kDarkRed = qRgb(128, 0, 0);

// A locked, light grey box the builder writes.
QLineEdit* Locked(QWidget* parent, const char* name, const char* text, double l, double t, double w,
                  double h, bool centred) {
  QLineEdit* box = ui::MakeValueBox(parent, name, text, l, t, w, h, true);
  ui::SetBackground(box, ui::colour::kGreyE0);
  box->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft);
  return box;
}

// The two hints a fresh window shows until the first drawing clears them.
void PrintHints(draw::Canvas& box) {
  box.SetCurrentX(0);
  box.SetCurrentY(0);
  // The empty prints move the print position down line by line: 9 lines before the first hint and
  // 12 more before the second.
  for (int i = 0; i < 9; ++i) box.Print("");
  box.Print("<----- Step 1: Select an airfoil from the 'UPPER Surface File' list of files shown at left.");
  for (int i = 0; i < 12; ++i) box.Print("");
  box.Print("<----- Step 2: Select an airfoil from the 'LOWER Surface File' list of files shown at left.");
}

}  // namespace

// ---- the file list ---------------------------------------------------------------------------

MixFileList::MixFileList(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // A row of -1 means the selection was cleared, and that is not a click. Setting a row from
    // code, as btnFindSource_Click does, is a click.
    if (row >= 0) emit Click();
  });
}

bool MixFileList::SetFolder(const std::string& folder) {
  folder_ = folder;
  std::vector<std::string> names;
  // The result is saved first, and the list is then rebuilt from whatever names came back, whether
  // or not the listing succeeded.
  const bool ok = ListImportFiles(folder, kDatPattern, names);
  // Blocking signals keeps clear(), addItem() and setCurrentRow(-1) from emitting
  // currentRowChanged, so refilling a list never starts a regeneration.
  const QSignalBlocker quiet(this);
  clear();
  for (const auto& n : names) addItem(QString::fromStdString(n));
  setCurrentRow(-1);
  return ok;
}

std::string MixFileList::FileName() const {
  // The row is checked first, so with no selection the result is "" even if Qt still reports a
  // current item.
  const QListWidgetItem* i = currentRow() >= 0 ? currentItem() : nullptr;
  return i ? i->text().toStdString() : std::string();
}

// ---- the window ------------------------------------------------------------------------------

frmMixnMatch::frmMixnMatch() : NacaWindow(kName, "Mix-N-Match Workshop", 12765, 8265) {
  // Arguments are left, top, width and height, in the same units as the window size given to
  // NacaWindow.
  btnFindSource = ui::MakeButton(this, "btnFindSource", "Find  *.DAT  Source Folder", 480, 240, 3135, 495);
  {
    QFont f = btnFindSource->font();
    f.setBold(true);
    f.setUnderline(true);
    btnFindSource->setFont(f);
  }

  // The two file frames.
  struct Side {
    // The members are held by reference so the loop below assigns File1, chkUpperSwitch and the
    // other members directly. The two sides differ only in names, captions and top.
    QGroupBox*& frame;
    MixFileList*& list;
    QCheckBox*& mirror;
    QLineEdit*& title;
    const char *frameName, *caption, *listName, *mirrorName, *mirrorCaption, *titleName;
    double top;
  };
  Side sides[] = {
      {Frame1, File1, chkUpperSwitch, txtFile1Description, "Frame1", "UPPER Surface File", "File1",
       "chkUpperSwitch", "Use lower surface coordinates instead", "txtFile1Description", 1200},
      {Frame2, File2, chkLowerSwitch, txtFile2Description, "Frame2", "LOWER Surface File", "File2",
       "chkLowerSwitch", "Use upper surface coordinates instead", "txtFile2Description", 4800},
  };
  for (Side& s : sides) {
    s.frame = MakeFrame(this, s.frameName, s.caption, 120, s.top, 3840, 3300);
    ui::SetForeground(s.frame, kDarkRed);
    // The list's parent is the frame, so its position is measured from the frame, not from the
    // window.
    s.list = ui::Make<MixFileList>(s.frame, s.listName, 120, 360, 3570, 1455);
    s.mirror = ui::MakeCheck(s.frame, s.mirrorName, s.mirrorCaption, 120, 1920, 3600, 192);
    s.title = Locked(s.frame, s.titleName, "No File Selected Yet", 120, 2280, 3570, 285, true);
  }
  btnViewFile1 = ui::MakeButton(Frame1, "btnViewFile1", "View  UPPER  File Contents", 480, 2760, 2700, 375);
  btnViewFile2 = ui::MakeButton(this, "btnViewFile2", "View  LOWER  File Contents", 600, 7560, 2700, 375);

  Picture1 = ui::Make<ui::PictureBox>(this, "Picture1", 4200, 240, 8325, 5175);
  Picture1->SetToolTipText(QStringLiteral("Drag Box To Zoom In"));
  // Update_AirfoilName is given to the plot view as its callback, so a regeneration started from
  // the plot takes the same route as a control change.
  plotView = new AirfoilPlotView(Picture1, kName, [this] { Update_AirfoilName(); }, this);
  txtUpperFile = ui::MakeValueBox(this, "txtUpperFile", kNoFileChosen, 6720, 5400, 1000, 285);
  txtLowerFile = ui::MakeValueBox(this, "txtLowerFile", kNoFileChosen, 9480, 5400, 1000, 285);
  // The boxes are hidden but still hold the chosen paths. FileClick and SetInputs write them, and
  // Inputs and ViewFile read them.
  txtUpperFile->hide();
  txtLowerFile->hide();

  Frame5 = MakeFrame(this, "Frame5", "Complete Airfoil Information", 4200, 5640, 3255, 2415);
  ui::MakeLabel(Frame5, "Label1", "Enter New Description:", 120, 360, 2895, 240);
  txtDescription = ui::MakeValueBox(Frame5, "txtDescription", "My New Airfoil", 120, 600, 2895, 288);
  txtDescription->setAlignment(Qt::AlignCenter);
  // Each edit is copied into the workspace at once, including changes made by SetInputs and by
  // ClearFileDescription.
  connect(txtDescription, &QLineEdit::textChanged, this,
          [](const QString& t) { WS().builders.mixDescription = t.toStdString(); });
  ui::MakeLabel(Frame5, "Label3", "UPPER Number of Points:", 120, 1200, 2130, 285);
  txtNOPupper = Locked(Frame5, "txtNOPupper", "0", 2280, 1200, 735, 285, false);
  ui::MakeLabel(Frame5, "Label4", "LOWER Number of Points:", 120, 1680, 2130, 285);
  txtNOPlower = Locked(Frame5, "txtNOPlower", "0", 2280, 1680, 735, 285, false);

  Frame3 = MakeFrame(this, "Frame3", "Thickness Information", 7680, 5640, 2775, 2415);
  ui::MakeLabel(Frame3, "Label2", "Raw Percent Thickness:", 360, 360, 2200, 240);
  txtThickness = Locked(Frame3, "txtThickness", "0.0", 360, 615, 1860, 285, false);
  auto* line2 = ui::Make<QFrame>(Frame3, "Line2", 120, 1080, 2400, 15);
  line2->setFrameShape(QFrame::HLine);
  chkThickness = ui::MakeCheck(Frame3, "chkThickness", "Force Thickness?", 480, 1215, 1815, 195);
  txtNewThickness = ui::MakeValueBox(Frame3, "txtNewThickness", "12.0", 960, 1455, 855, 375, true);
  txtNewThickness->setAlignment(Qt::AlignCenter);
  SetFont(txtNewThickness, 9.75, false);
  btnThicknessUP = ui::MakeArrow(Frame3, "btnThicknessUP", true, 1830, 1455, 255, 195);
  btnThicknessDOWN = ui::MakeArrow(Frame3, "btnThicknessDOWN", false, 1830, 1650, 255, 195);
  // The forced-thickness controls start disabled. chkThickness_Click and SetInputs enable them
  // together with the check box.
  for (QWidget* w : {static_cast<QWidget*>(txtNewThickness), static_cast<QWidget*>(btnThicknessUP),
                     static_cast<QWidget*>(btnThicknessDOWN)})
    w->setEnabled(false);

  btnRestoreView = ui::MakeButton(this, "btnRestoreView", "Restore View", 10680, 5760, 1845, 364);
  ui::SetBackground(btnRestoreView, ui::colour::kLightCyan);
  btnHelp = ui::MakeButton(this, "btnHelp", "Help", 10680, 6240, 1875, 364);
  SetFont(btnHelp, 0, true);
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("airfoil_mixnmatch"); });
  Frame4 = MakeFrame(this, "Frame4", "Spline Options", 10680, 6720, 1815, 1290);
  ui::SetForeground(Frame4, kDarkRed);
  optionNoSpline = ui::MakeOption(Frame4, "optionNoSpline", "Use Raw Points", 120, 240, 1650, 240);
  optionSpline = ui::MakeOption(Frame4, "optionSpline", "Use R-Splining", 120, 480, 1650, 240);
  optionSplineOLD = ui::MakeOption(Frame4, "optionSplineOLD", "Use Alt-Spline", 120, 720, 1650, 240);
  // R-splining is the default, and Inputs maps any state other than the two other options to
  // RSpline.
  optionSpline->setChecked(true);
  optNOSE = ui::MakeCheck(Frame4, "optNOSE", "Alt Nose", 480, 960, 1200, 240);
  // optNOSE becomes usable only through Output with altNose set, which happens only for
  // Alt-Spline.
  optNOSE->setEnabled(false);

  OnClick(btnFindSource, &frmMixnMatch::btnFindSource_Click);
  OnClick(btnViewFile1, &frmMixnMatch::btnViewFile1_Click);
  OnClick(btnViewFile2, &frmMixnMatch::btnViewFile2_Click);
  OnClick(chkUpperSwitch, &frmMixnMatch::Update_AirfoilName);
  OnClick(chkLowerSwitch, &frmMixnMatch::Update_AirfoilName);
  OnClick(optNOSE, &frmMixnMatch::Update_AirfoilName);
  OnClick(chkThickness, &frmMixnMatch::chkThickness_Click);
  OnClick(btnThicknessUP, &frmMixnMatch::btnThicknessUP_Click);
  OnClick(btnThicknessDOWN, &frmMixnMatch::btnThicknessDOWN_Click);
  OnClick(optionNoSpline, &frmMixnMatch::optionNoSpline_Click);
  OnClick(optionSpline, &frmMixnMatch::optionSpline_Click);
  OnClick(optionSplineOLD, &frmMixnMatch::optionSplineOLD_Click);
  OnClick(btnRestoreView, &frmMixnMatch::btnRestoreView_Click);
  // self turns null when the window is destroyed, so a click handed to Regeneration.Run does
  // nothing once the window is gone.
  QPointer<frmMixnMatch> self(this);
  connect(File1, &MixFileList::Click, this, [self] {
    WS().view.Regeneration.Run("frmMixnMatch.File1", [self] { if (self) self->File1_Click(); });
  });
  connect(File2, &MixFileList::Click, this, [self] {
    WS().view.Regeneration.Run("frmMixnMatch.File2", [self] { if (self) self->File2_Click(); });
  });
}

MixInputs frmMixnMatch::Inputs() const {
  MixInputs in;
  in.UpperFile = Text(txtUpperFile);
  in.LowerFile = Text(txtLowerFile);
  in.UpperSwitch = chkUpperSwitch->isChecked();
  in.LowerSwitch = chkLowerSwitch->isChecked();
  in.ForceThickness = chkThickness->isChecked();
  in.NewThickness = Number(txtNewThickness);
  // Raw points win over Alt-Spline, and every other state means R-splining.
  in.Spline = optionNoSpline->isChecked()    ? ImportSpline::RawPoints
              : optionSplineOLD->isChecked() ? ImportSpline::AltSpline
                                             : ImportSpline::RSpline;
  in.AltNose = optNOSE->isChecked();
  in.Description = Text(txtDescription);
  return in;
}

void frmMixnMatch::SetInputs(const MixInputs& in) {
  SetText(txtUpperFile, in.UpperFile);
  SetText(txtLowerFile, in.LowerFile);
  chkUpperSwitch->setChecked(in.UpperSwitch);
  chkLowerSwitch->setChecked(in.LowerSwitch);
  chkThickness->setChecked(in.ForceThickness);
  // The enabled state follows the restored flag, as it does in chkThickness_Click.
  for (QWidget* w : {static_cast<QWidget*>(txtNewThickness), static_cast<QWidget*>(btnThicknessUP),
                     static_cast<QWidget*>(btnThicknessDOWN)})
    w->setEnabled(in.ForceThickness);
  (in.Spline == ImportSpline::RawPoints   ? optionNoSpline
   : in.Spline == ImportSpline::AltSpline ? optionSplineOLD
                                          : optionSpline)
      ->setChecked(true);
  optNOSE->setChecked(in.AltNose);
  SetText(txtDescription, in.Description);
}

void frmMixnMatch::Form_Load() {
  Workspace& ws = WS();
  // Marks the current airfoil parameters as coming from this builder.
  ws.AirfoilParams()[ap::TypeCode] = "MNM";
  Picture1->SetBackColor(Qt::white);
  Move(200, 200);
  // A window loaded only to regenerate (the construction parameters changed after it was
  // closed) starts from the files and choices of its last run; a family command has reset them.
  SetInputs(ws.builders.mixnmatch);
  ws.builders.mixDescription = Text(txtDescription);
  {
    EventsOff guard;
    const std::string folder = Setting(gs::MixFolder).Str();
    // File2 is listed only when File1's listing succeeded, because && stops at the first false.
    const bool listed = File1->SetFolder(folder) && File2->SetFolder(folder);
    if (!listed) {
      Picture1->Cls();
      ClearFileDescription();
      Dlg().MsgBox(kFolderMissing, platform::Buttons::OK, platform::kMessageTitle);
      // The next opening lists the user's home folder, which always exists.
      Setting(gs::MixFolder) = ws.settings.InstallFolder;
      // Returning here skips the thickness setup and the hints. The guard's destructor still turns
      // events back on.
      return;
    }
    SettingValue& forced = ws.AirfoilParams()[ap::ForcedThickness];
    double t = forced.IsNumeric() ? forced.Num() : 0.0;
    // Example: a stored 0 fails t > 0, so t becomes 12.0 and is written back to the parameter; a
    // positive value within the limit is kept.
    if (!(t > 0.0 && t <= kMaxForcedThickness)) {
      t = kDefaultForcedThickness;
      forced = t;
    }
    // The three-decimal format turns 12.0 into "12.000".
    SetText(txtNewThickness, num::Format(t, "#.000"));
    // Passes the current spline choice on to the construction window. The rule is RawPoints only
    // for "Use Raw Points", and Alt Nose is enabled only for Alt-Spline.
    Output(optionNoSpline->isChecked()    ? ConstructionRule::RawPoints
           : ConstructionRule::SplineOption, optionSplineOLD->isChecked());
  }
  // The hints are printed only when the builder's BothFilesChosen check fails on the current
  // inputs.
  if (!builders::BothFilesChosen(Inputs())) PrintHints(*Picture1);
}

void frmMixnMatch::ClearFileDescription() {
  txtDescription->clear();
  WS().builders.mixDescription.clear();
}

void frmMixnMatch::Update_AirfoilName() {
  if (builders::BothFilesChosen(Inputs())) GenerateMixnMatchAirfoil();
}

void frmMixnMatch::GenerateMixnMatchAirfoil() {
  Workspace& ws = WS();
  // The point count comes from the construction window's boxes, not from this window.
  const BoxNumber nop = CurrentConstructionBoxes().PointCount();
  const MixInputs in = Inputs();
  last_ = builders::GenerateMixnMatchAirfoil(in, nop, PointDistributionFrom(ws.AirfoilParams()), ws.airfoil,
                                             ws.AirfoilParams(), ws.view);
  // On failure only the message is shown: the stored inputs, the read-only boxes and the plot keep
  // the last successful run, while last_ already holds the failed outcome.
  if (!last_.outcome.ok()) {
    Dlg().MsgBox(last_.outcome.message, platform::Buttons::OK, platform::kMessageTitle,
                 platform::Icon::Critical);
    return;
  }
  // The inputs are stored only after a successful run, so a regeneration of the closed window
  // restarts from inputs that are known to generate.
  ws.builders.mixnmatch = in;
  SetText(txtFile1Description, last_.UpperTitle);
  SetText(txtFile2Description, last_.LowerTitle);
  // What the reading of each file has to say (lines after the last point not read, ...).
  for (auto [box, notes] : {std::pair{txtFile1Description, &last_.UpperNotes},
                            std::pair{txtFile2Description, &last_.LowerNotes}}) {
    std::string tip;
    // The notes are joined with newlines. With no notes the tooltip becomes empty, which removes
    // the previous one.
    for (const std::string& n : *notes) tip += (tip.empty() ? "" : "\n") + n;
    box->setToolTip(QString::fromStdString(tip));
  }
  SetText(txtNOPupper, std::to_string(last_.UpperCount));
  SetText(txtNOPlower, std::to_string(last_.LowerCount));
  SetText(txtThickness, last_.ThicknessText);
  // Surface points are drawn only when the parameter is numerically exactly 1.
  const SettingValue& show = ws.AirfoilParams()[ap::ShowSurfacePoints];
  builders::DrawMixnMatchAirfoil(*Picture1, ws.view, last_, ws.airfoil, in.Spline,
                                 show.IsNumeric() && show.Num() == 1);
}

void frmMixnMatch::FileClick(MixFileList* list, QLineEdit* path) {
  // While events are off (during Form_Load), or when nothing is selected, the path box keeps its
  // value, but the regeneration check still runs. Example: folder "D:/foils" and entry "a.dat"
  // give "D:/foils/a.dat".
  if (EventsEnabled() && !list->FileName().empty())
    SetText(path, (std::filesystem::path(list->Folder()) / list->FileName()).string());
  Update_AirfoilName();
}

void frmMixnMatch::File1_Click() { FileClick(File1, txtUpperFile); }
void frmMixnMatch::File2_Click() { FileClick(File2, txtLowerFile); }

void frmMixnMatch::btnFindSource_Click() {
  platform::FileRequest r;
  r.filter = "Archive Files (*.dat)|*.dat| Quillworth Format (*.qw)|*.qw| AutoCAD DXF Format (*.dxf)|*.dxf";
  r.initialFolder = Setting(gs::ImportFolder).Str();
  const std::optional<std::string> chosen = Dlg().OpenFile(r);
  if (!chosen || chosen->empty()) return;  // cancelled: nothing changes
  // Only the folder counts; the lists show its *.dat files whatever type was picked.
  const std::string folder = std::filesystem::path(*chosen).parent_path().string();
  Setting(gs::MixFolder) = folder;
  File1->SetFolder(folder);
  File2->SetFolder(folder);
  // SetFolder always clears the selection, so this selects the first entry of both lists whenever
  // the folder has files. Each setCurrentRow emits Click, which fills the path boxes through
  // Regeneration.Run.
  if (File1->currentRow() < 0 && File1->count() > 0) {
    File1->setCurrentRow(0);
    File2->setCurrentRow(0);
  }
  Update_AirfoilName();
}

void frmMixnMatch::ViewFile(const QLineEdit* path) {
  const std::string file = Text(path);
  std::error_code ec;
  // The error_code overload does not throw, so an empty path, a folder or an unreadable path all
  // lead to the message.
  if (!std::filesystem::is_regular_file(file, ec)) {
    Dlg().MsgBox("No file is chosen, or it cannot be found: " + file, platform::Buttons::OK,
                 platform::kMessageTitle, platform::Icon::Exclamation);
    return;
  }
  ShowTextFileOrSay(file);
}

void frmMixnMatch::btnViewFile1_Click() { ViewFile(txtUpperFile); }
void frmMixnMatch::btnViewFile2_Click() { ViewFile(txtLowerFile); }

void frmMixnMatch::chkThickness_Click() {
  const bool on = chkThickness->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(txtNewThickness), static_cast<QWidget*>(btnThicknessUP),
                     static_cast<QWidget*>(btnThicknessDOWN)})
    w->setEnabled(on);
  Update_AirfoilName();
}

void frmMixnMatch::StepThickness(bool up) {
  // The step size comes from the construction window's boxes.
  const double step = CurrentConstructionBoxes().ThicknessStep();
  double v;
  // When StepForcedThickness returns false, the box and the parameter keep their values, but the
  // airfoil is still regenerated.
  if (StepForcedThickness(Number(txtNewThickness), step, up, v)) {
    SetText(txtNewThickness, num::General(v));
    WS().AirfoilParams()[ap::ForcedThickness] = v;
  }
  Update_AirfoilName();
}

void frmMixnMatch::btnThicknessUP_Click() { StepThickness(true); }
void frmMixnMatch::btnThicknessDOWN_Click() { StepThickness(false); }

void frmMixnMatch::Output(ConstructionRule rule, bool altNose) {
  // Without a construction window only the Alt Nose box changes.
  if (auto* p = ConstructionWindow()) p->ApplyRule(rule);
  optNOSE->setEnabled(altNose);
}

void frmMixnMatch::optionNoSpline_Click() {
  Output(ConstructionRule::RawPoints, false);
  Update_AirfoilName();
}
void frmMixnMatch::optionSpline_Click() {
  Output(ConstructionRule::SplineOption, false);
  Update_AirfoilName();
}
void frmMixnMatch::optionSplineOLD_Click() {
  // Alt-Spline uses the same construction rule as R-splining; only the Alt Nose box is different.
  Output(ConstructionRule::SplineOption, true);
  Update_AirfoilName();
}

}  // namespace qw
