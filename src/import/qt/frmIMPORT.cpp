/*
 * The importer window's Qt side builds the widgets at twip positions and wires their signals to
 * handlers. It turns each change into a run of the import pipeline. Each handler stores its choice
 * in AirfoilParams and calls Update_AirfoilName, which, only while events are enabled, runs
 * Generate under the view's regeneration guard. Generate gathers Options from the widgets, runs
 * GenerateImportedAirfoil on the selected file, fills the result boxes and redraws the plot. Mouse
 * input on the plot drives the shared zoom box and the Shift pan, and deletes the highlighted
 * point by setting the delete state before a run.
 */
#include "import/qt/frmIMPORT.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <type_traits>

#include "app/workspace.h"
#include "airfoils/store/qt/frmMyAirfoils.h"
#include "common/numtext.h"
#include "geometry/airfoil_drawing.h"
#include "import/import_plot.h"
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

// Description and pattern pairs separated by '|', as Dlg().OpenFile takes them.
constexpr const char* kBrowseFilter =
    "Archive Files (*.dat)|*.dat| Quillworth Format (*.qw)|*.qw| AutoCAD DXF Format (*.dxf)|*.dxf";
constexpr draw::Rgb kPreviousMark{192, 192, 192};
constexpr draw::Rgb kHighlightMark{255, 0, 0};
constexpr double kZoomRatio = 1.62;

SettingsArray& AP() { return WS().AirfoilParams(); }
SettingsArray& GS() { return WS().GeneralSettings(); }

// A slot read as a whole number (truncated); `otherwise` when it holds no number or one no int
// holds.
int SlotInt(const SettingValue& v, int otherwise) {
  double d = 0;
  // A text slot counts only when it parses as a number. An empty slot or an unparsable text gives
  // `otherwise`.
  if (v.IsEmpty() || (v.IsText() && !num::TryNumber(v.Str(), d))) return otherwise;
  if (!v.IsText()) d = v.Num();
  // The bounds lie one past the int range, so 2147483647.9 truncates to INT_MAX while 2147483648
  // is refused. NaN fails both comparisons.
  if (!(d > -2147483649.0 && d < 2147483648.0)) return otherwise;  // NaN too
  return static_cast<int>(d);
}

// The pipeline's result boxes: grey, read-only, centred.
QLineEdit* ResultBox(QWidget* parent, const char* name, const char* text, double l, double t, double w,
                     double h) {
  QLineEdit* b = ui::MakeValueBox(parent, name, text, l, t, w, h, true);
  b->setAlignment(Qt::AlignCenter);
  ui::SetBackground(b, ui::colour::kGreyC0);
  return b;
}

}  // namespace

// ---- the file list ---------------------------------------------------------------------------

bool ImportFileList::SetFolder(const std::string& folder) {
  // A new folder drops the selection first, so Refill has no name to keep and nothing ends up
  // selected. The same folder keeps the chosen file when it is still there.
  if (folder != folder_) setCurrentRow(-1);
  folder_ = folder;
  return Refill();
}

bool ImportFileList::SetPattern(const std::string& pattern) {
  pattern_ = pattern;
  return Refill();
}

bool ImportFileList::Refill() {
  // The selected name is taken before clear() empties the list.
  const std::string keep = FileName();
  std::vector<std::string> names;
  const bool ok = ListImportFiles(folder_, pattern_, names);
  // With signals blocked, clearing and reselecting emit no currentRowChanged, so refilling runs no
  // import.
  const QSignalBlocker quiet(this);
  clear();
  for (const auto& n : names) {
    addItem(QString::fromStdString(n));
    // The kept name is matched exactly, case included.
    if (!keep.empty() && n == keep) setCurrentRow(count() - 1);
  }
  // On a failed listing, names is empty and the list is left empty.
  return ok;
}

std::string ImportFileList::FileName() const {
  const QListWidgetItem* i = currentRow() >= 0 ? currentItem() : nullptr;
  return i ? i->text().toStdString() : std::string();
}

std::string ImportFileList::Path() const {
  const std::string name = FileName();
  // No selection gives an empty path, which btnShowContents_Click treats as nothing to show.
  if (name.empty()) return {};
  return (std::filesystem::path(folder_) / name).string();
}

void ImportFileList::mousePressEvent(QMouseEvent* e) {
  // A change of the selected row clicks through currentRowChanged; a press on the row that was
  // already selected is a click as well.
  const int before = currentRow();
  QListWidget::mousePressEvent(e);
  const QListWidgetItem* hit = itemAt(e->position().toPoint());
  // This fires only for a left press on the row that was selected before and still is. A press on
  // another row has already clicked through currentRowChanged, so the import does not run twice.
  if (e->button() == Qt::LeftButton && hit && before >= 0 && row(hit) == before && currentRow() == before)
    emit Click();
}

// ---- the window ------------------------------------------------------------------------------

template <class B>
void frmIMPORT::OnClick(B* b, void (frmIMPORT::*handler)()) {
  // The handler reaches the window through a QPointer, so a window closed before the guarded run
  // is not touched.
  QPointer<frmIMPORT> self(this);
  // The key "frmIMPORT.<objectName>" names this handler's run to the regeneration guard.
  const std::string key = std::string(kName) + "." + b->objectName().toStdString();
  auto run = [self, handler, key] {
    WS().view.Regeneration.Run(key, [self, handler] {
      if (self) (self.data()->*handler)();
    });
  };
  if constexpr (std::is_same_v<B, QPushButton> || std::is_same_v<B, QToolButton>)
    connect(b, &QAbstractButton::clicked, this, run);
  else  // check and option boxes: a change made from code runs the handler too
    connect(b, &QAbstractButton::toggled, this, [b, run](bool on) {
      // An option box runs the handler only when it turns on, so switching a group runs once and
      // not for the box turned off too. A check box runs on both changes.
      if (on || qobject_cast<QCheckBox*>(b)) run();
    });
}

frmIMPORT::frmIMPORT()
    : MdiChild(kName),
      zoom_(WS().view, viewrow::Generators, kZoomRatio),
      pan_(WS().view) {
  setWindowTitle(QString::fromUtf8(kCaption));
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  resize(ui::TwipsToPx(8580), ui::TwipsToPx(10920));

  // Files.
  Frame3 = ui::MakeFrame(this, "Frame3", "FILE OPERATIONS:", 120, 60, 4140, 2760);
  // Positions and sizes are in twips.
  listImportFiles = ui::Make<ImportFileList>(Frame3, "listImportFiles", 120, 300, 3900, 1800);
  btnGetArchiveLocation = ui::MakeButton(Frame3, "btnGetArchiveLocation", "Browse Files...",
                                                    120, 2190, 1890, 420);
  btnShowContents = ui::MakeButton(Frame3, "btnShowContents", "View File Contents", 2130,
                                              2190, 1890, 420);

  // Spline options, Restore View and Help below the files.
  Frame4 = ui::MakeFrame(this, "Frame4", "Spline Options", 120, 2880, 2760, 1560);
  optionNoSpline = ui::MakeOption(Frame4, "optionNoSpline", "Use Raw Points", 120, 270, 2580, 270);
  optionSpline = ui::MakeOption(Frame4, "optionSpline", "Use R-Spline", 120, 570, 2580, 270);
  optionSplineOLD = ui::MakeOption(Frame4, "optionSplineOLD", "Use Alt-Spline", 120, 870, 2580, 270);
  optNOSE = ui::MakeCheck(Frame4, "optNOSE", "Alt Nose", 360, 1170, 2340, 270);
  // R-Spline is the starting choice, as in ImportOptions.
  optionSpline->setChecked(true);
  btnRestoreView = ui::MakeButton(this, "btnRestoreView", "Restore View", 2970, 2970, 1380, 600);
  ui::SetBackground(btnRestoreView, ui::colour::kLightCyan);
  btnHelp = ui::MakeButton(this, "btnHelp", "Help", 2970, 3780, 1380, 420);

  // Notes, the two tabs and the error summary at the right.
  constexpr double kRight = 4380, kRightWidth = 4065;
  Frame1 = ui::MakeFrame(this, "Frame1", "Notes About Airfoil From Imported File", kRight, 60, kRightWidth, 1080);
  txtFileInfo = ui::Make<QPlainTextEdit>(Frame1, "txtFileInfo", 120, 270, 3825, 690);
  txtFileInfo->setReadOnly(true);

  SSTab1 = ui::Make<QTabWidget>(this, "SSTab1", kRight, 1200, kRightWidth, 2400);
  auto* props = new QWidget;
  props->setObjectName(QStringLiteral("tabFileProperties"));
  auto* fixes = new QWidget;
  fixes->setObjectName(QStringLiteral("tabImportFixes"));
  SSTab1->addTab(props, QStringLiteral("File Properties"));
  SSTab1->addTab(fixes, QStringLiteral("Import Fixes"));

  // The rows stand close enough for the forced thickness to stay inside the page.
  ui::MakeLabel(props, "Label1", "Raw Chordlength:", 120, 90, 2040, 270);
  txtChord = ResultBox(props, "txtChord", "0.0", 2280, 60, 1320, 300);
  ui::MakeLabel(props, "Label2", "Raw Percent Thickness:", 120, 420, 2160, 270);
  txtThickness = ResultBox(props, "txtThickness", "0.0", 2280, 390, 1320, 300);
  ui::MakeLabel(props, "Label3", "Number Of Points", 120, 720, 3480, 240);
  ui::MakeLabel(props, "Label4", "Upper", 120, 960, 1080, 240);
  ui::MakeLabel(props, "Label5", "Lower", 1320, 960, 1080, 240);
  ui::MakeLabel(props, "Label8", "Total", 2520, 960, 1080, 240);
  txtUpper = ResultBox(props, "txtUpper", "0000", 120, 1200, 1080, 300);
  txtLower = ResultBox(props, "txtLower", "0000", 1320, 1200, 1080, 300);
  txtNOP = ResultBox(props, "txtNOP", "0000", 2520, 1200, 1080, 300);
  chkThickness = ui::MakeCheck(props, "chkThickness", "Force Thickness?", 120, 1590, 2040, 300);
  txtNewThickness = ui::MakeValueBox(props, "txtNewThickness", "12.0", 2280, 1560, 840, 300);
  txtNewThickness->setMaxLength(5);
  txtNewThickness->setAlignment(Qt::AlignCenter);
  btnThicknessUP = ui::MakeArrow(props, "btnThicknessUP", true, 3180, 1515, 255, 195);
  btnThicknessDOWN = ui::MakeArrow(props, "btnThicknessDOWN", false, 3180, 1710, 255, 195);
  // These controls start disabled because chkThickness starts unchecked; chkThickness_Click
  // enables them.
  for (QWidget* w : {static_cast<QWidget*>(txtNewThickness), static_cast<QWidget*>(btnThicknessUP),
                     static_cast<QWidget*>(btnThicknessDOWN)})
    w->setEnabled(false);

  Frame2 = ui::MakeFrame(fixes, "Frame2", "Sort Methods", 120, 60, 3720, 1140);
  optFuzzyAutoSort = ui::MakeOption(Frame2, "optFuzzyAutoSort", "Fuzzy Sort (DXF)", 120, 240, 3480, 270);
  optUpDownSimple = ui::MakeOption(Frame2, "optUpDownSimple", "Up/Down Simple", 120, 510, 3480, 270);
  optNoSort = ui::MakeOption(Frame2, "optNoSort", "No Sort", 120, 780, 3480, 270);
  // No Sort is the starting choice, and SlotInt's fallback of 2 in Form_Load agrees with it.
  optNoSort->setChecked(true);
  chkRotate = ui::MakeCheck(fixes, "chkRotate", "Rotate Chordline Flat", 120, 1290, 3720, 300);
  chkRotate->setChecked(true);
  chkShiftLE = ui::MakeCheck(fixes, "chkShiftLE", "Auto Shift Leading Edge", 120, 1620, 3720, 300);
  chkShiftLE->setChecked(true);

  Frame5 = ui::MakeFrame(this, "Frame5", "File Error Summary", kRight, 3660, kRightWidth, 780);
  txtErrorSummary = ui::Make<QPlainTextEdit>(Frame5, "txtErrorSummary", 120, 270, 3825, 420);
  txtErrorSummary->setReadOnly(true);
  txtErrorSummary->setPlainText(QStringLiteral("No Errors Found\n"));

  // The plot and its instructions.
  Picture1 = ui::Make<ui::PictureBox>(this, "Picture1", 120, 4560, 8325, 5175);
  Picture1->SetBackColor(Qt::white);
  Picture1->SetToolTipText(QStringLiteral("Drag Box To Zoom In/Right Mouse To Delete Point"));
  lblZOOM_DELETE = ui::MakeLabel(this, "lblZOOM_DELETE", "-> Drag A Box With Left Mouse to ZOOM In",
                                        120, 9810, 4140, 240);
  Label6 = ui::MakeLabel(this, "Label6", "-> Hold SHIFT And Drag Left Mouse to PAN", kRight, 9810,
                                kRightWidth, 240);
  Label7 = ui::MakeLabel(this, "Label7", "-> RIGHT-CLICK Mouse To DELETE Point", 120, 10080, 4140, 240);

  // Handlers.
  connect(listImportFiles, &QListWidget::currentRowChanged, this, [this](int row) {
    // A row change made by keyboard or code runs the same handler as a click. Row -1, no
    // selection, runs nothing.
    if (row >= 0) emit listImportFiles->Click();
  });
  connect(listImportFiles, &ImportFileList::Click, this, [this] {
    QPointer<frmIMPORT> self(this);
    WS().view.Regeneration.Run("frmIMPORT.listImportFiles", [self] {
      if (self) self->listImportFiles_Click();
    });
  });
  OnClick(btnGetArchiveLocation, &frmIMPORT::btnGetArchiveLocation_Click);
  OnClick(btnShowContents, &frmIMPORT::btnShowContents_Click);
  OnClick(btnHelp, &frmIMPORT::btnHelp_Click);
  OnClick(btnRestoreView, &frmIMPORT::btn_RestoreView_Click);
  OnClick(chkThickness, &frmIMPORT::chkThickness_Click);
  OnClick(btnThicknessUP, &frmIMPORT::btnThicknessUP_Click);
  OnClick(btnThicknessDOWN, &frmIMPORT::btnThicknessDOWN_Click);
  OnClick(chkShiftLE, &frmIMPORT::chkShiftLE_Click);
  OnClick(chkRotate, &frmIMPORT::chkRotate_Click);
  // The numbers passed are the ImportSortMode values stored in the slot: 0 fuzzy, 1 up/down, 2
  // none.
  connect(optFuzzyAutoSort, &QRadioButton::toggled, this, [this](bool on) { if (on) optSort_Click(0); });
  connect(optUpDownSimple, &QRadioButton::toggled, this, [this](bool on) { if (on) optSort_Click(1); });
  connect(optNoSort, &QRadioButton::toggled, this, [this](bool on) { if (on) optSort_Click(2); });
  // All three spline options share one handler, which reads the option that is checked.
  OnClick(optionNoSpline, &frmIMPORT::optionSpline_Click);
  OnClick(optionSpline, &frmIMPORT::optionSpline_Click);
  OnClick(optionSplineOLD, &frmIMPORT::optionSpline_Click);
  connect(Picture1, &ui::PictureBox::MouseDown, this, &frmIMPORT::Picture1_MouseDown);
  connect(Picture1, &ui::PictureBox::MouseMove, this, &frmIMPORT::Picture1_MouseMove);
  connect(Picture1, &ui::PictureBox::MouseUp, this, &frmIMPORT::Picture1_MouseUp);
}

// Events count as on unless the slot holds exactly 0.
bool frmIMPORT::EventsOn() const { return !GS()[gs::EventsEnabled].Is(0.0); }

// ---- load and unload -------------------------------------------------------------------------

void frmIMPORT::Form_Load() {
  // Load starts in the read state with no highlight, so the first run reads the file afresh.
  AP()[ap::ImportState] = importstate::Read;
  AP()[ap::PreviousHighlightedPoint] = kNoHighlightedPoint;
  AP()[ap::HighlightedPoint] = kNoHighlightedPoint;
  // A fresh window shows nothing of an earlier import until its first run has succeeded.
  WS().importer.HasAirfoil = false;
  Move(200, 200);
  // With events off, the setChecked calls below still reach their handlers, but Update_AirfoilName
  // returns at once, so restoring the boxes runs no import.
  GS()[gs::EventsEnabled] = 0;
  bool generated = false;
  try {
    const bool listed = listImportFiles->SetFolder(GS()[gs::ImportFolder].Str());
    chkShiftLE->setChecked(SlotInt(AP()[ap::ImportShiftLeadingEdge], 1) != 0);
    chkRotate->setChecked(SlotInt(AP()[ap::ImportRotateFlat], 1) != 0);
    // 0 fuzzy, 1 up/down, anything else No Sort.
    const int sort = SlotInt(AP()[ap::ImportSortMode], 2);
    (sort == 0 ? optFuzzyAutoSort : sort == 1 ? optUpDownSimple : optNoSort)->setChecked(true);
    txtNewThickness->setText(QString::fromStdString(AP()[ap::ForcedThickness].Str()));
    // Events go back on before a row is selected, so that row's click runs the first import.
    GS()[gs::EventsEnabled] = 1;
    // A folder that is gone, or one without a file to import, is the load's failure.
    if (!listed || listImportFiles->count() == 0) throw std::runtime_error("no import file");
    if (listImportFiles->currentRow() < 0) {
      listImportFiles->setCurrentRow(0);  // clicks, and so regenerates
      generated = true;
    }
  } catch (const std::exception&) {
    // This catches the thrown "no import file" and any other std::exception from the block above.
    Picture1->Cls();
    ClearFileDescription();
    // The folder goes back to the base of the default paths (the home folder here).
    const std::string base = WS().settings.InstallFolder;
    Dlg().MsgBox("Base file cannot be located.  Path being reset to " + base, platform::Buttons::OK,
                 platform::kMessageTitle);
    GS()[gs::ImportFolder] = base;
    // Events are turned on here too, because the throw may come before they were re-enabled above.
    GS()[gs::EventsEnabled] = 1;
    if (auto* c = ConstructionWindow()) c->ApplyRule(ConstructionRule::ImportLoad);
    return;
  }
  if (auto* c = ConstructionWindow()) c->ApplyRule(ConstructionRule::ImportLoad);
  Refresh();
  // The list's click has just run the first import; a second run would only repeat it (and
  // any message it gave).
  if (!generated) Update_AirfoilName();
  PrintZoomHint(*Picture1);
}

void frmIMPORT::Form_Unload() {
  // Without a window registry there is nothing to hide.
  if (!TheApp().windows) return;
  if (auto* w = TheApp().windows->Find<frmGeometryProperties>()) w->Hide();
  if (auto* w = TheApp().windows->Find<frmMyAirfoils>()) w->Hide();
}

// ---- the regeneration ------------------------------------------------------------------------

void frmIMPORT::Update_AirfoilName() {
  // With events off, nothing runs; Form_Load relies on this while restoring the boxes.
  if (!EventsOn()) return;
  QPointer<frmIMPORT> self(this);
  WS().view.Regeneration.Run("frmIMPORT.Update_AirfoilName", [self] {
    if (self) self->Generate();
  });
}

ImportOptions frmIMPORT::Options() const {
  ImportOptions o;
  o.sort = optFuzzyAutoSort->isChecked()  ? ImportSortMode::Fuzzy
           : optUpDownSimple->isChecked() ? ImportSortMode::UpDown
                                          : ImportSortMode::None;
  o.shiftLeadingEdge = chkShiftLE->isChecked();
  o.rotateFlat = chkRotate->isChecked();
  o.forceThickness = chkThickness->isChecked();
  o.forcedThickness = ui::Number(txtNewThickness);
  o.spline = optionNoSpline->isChecked()    ? ImportSpline::RawPoints
             : optionSplineOLD->isChecked() ? ImportSpline::AltSpline
                                            : ImportSpline::RSpline;
  o.altNose = optNOSE->isChecked();
  o.pointCount = CurrentConstructionBoxes().PointCount();
  // A slot that holds no whole number counts as the first distribution; one outside the list
  // is refused by the resampling.
  const PointDistributionInput distribution = PointDistributionFrom(AP());
  // A non-whole distribution becomes 0, the first distribution.
  o.pointDistribution = distribution.WholeNumber() ? distribution.code : 0;
  return o;
}

void frmIMPORT::Generate() {
  const ImportRun run = GenerateImportedAirfoil(WS().importer, WS().airfoil, AP(), WS().view, Options(),
                                                listImportFiles->Path());
  ShowRun(run);
  Draw();
}

void frmIMPORT::ShowRun(const ImportRun& run) {
  // The run is kept even when it failed.
  last_ = run;
  // A failure shows only a message. The boxes keep the previous run's values, as the pipeline
  // keeps the previous airfoil.
  if (!run.outcome.ok()) {
    if (run.refused)
      Dlg().MsgBox(run.outcome.message, platform::Buttons::OK, kRefusedExtensionTitle);
    else
      Dlg().MsgBox(run.outcome.message, platform::Buttons::OK, platform::kMessageTitle,
                   platform::Icon::Exclamation);
    return;
  }
  txtErrorSummary->setPlainText(QString::fromStdString(run.errorSummary));
  txtNOP->setText(QString::fromStdString(run.totalText));
  txtChord->setText(QString::fromStdString(run.chordText));
  txtThickness->setText(QString::fromStdString(run.thicknessText));
  // Surface counts are written only in raw mode, so the spline modes leave the earlier values in
  // those boxes.
  if (run.surfaceCounts) {
    txtUpper->setText(QString::fromStdString(run.upperText));
    txtLower->setText(QString::fromStdString(run.lowerText));
  }
  // The title, then what the reading has to say about the file.
  std::string notes = WS().importer.FileInfo;
  for (const std::string& n : WS().importer.Notes) notes += "\n" + n;
  txtFileInfo->setPlainText(QString::fromStdString(notes));
}

void frmIMPORT::Draw() {
  // An exception while drawing is swallowed.
  try {
    DrawImportPlot(*Picture1, WS().view, WS().importer, WS().airfoil, Options().spline,
                   AP()[ap::ShowSurfacePoints].Is(1.0));
  } catch (const std::exception&) {
    // The plot is redrawn by the next run; the airfoil itself is whole.
  }
}

void frmIMPORT::btn_RestoreView_Click() {
  // The default rectangle is set, then a run redraws the plot in it.
  WS().view.Set(viewrow::Generators, kStandardDefaultView);
  Update_AirfoilName();
}

// ---- handlers ------------------------------------------------------------------------------

void frmIMPORT::listImportFiles_Click() {
  // Choosing a file resets to the read state and clears both highlights, so the next run reads the
  // file instead of reprocessing the previous points.
  AP()[ap::ImportState] = importstate::Read;
  AP()[ap::PreviousHighlightedPoint] = kNoHighlightedPoint;
  AP()[ap::HighlightedPoint] = kNoHighlightedPoint;
  Update_AirfoilName();
}

void frmIMPORT::btnGetArchiveLocation_Click() {
  platform::FileRequest r;
  r.filter = kBrowseFilter;
  r.initialFolder = GS()[gs::ImportFolder].Str();
  const auto chosen = Dlg().OpenFile(r);
  // A cancelled dialog leaves the folder as it was.
  if (!chosen || chosen->empty()) return;
  // The chosen file only picks the folder; the list's own selection decides what is imported.
  const std::string folder = std::filesystem::path(*chosen).parent_path().string();
  GS()[gs::ImportFolder] = folder;
  listImportFiles->SetFolder(folder);
  // After a change of folder nothing is selected. Selecting row 0 runs the import through the
  // click.
  if (listImportFiles->currentRow() < 0 && listImportFiles->count() > 0) {
    listImportFiles->setCurrentRow(0);  // clicks, and so regenerates
    return;
  }
  // When the same folder kept its selection, or the folder has no file, the run goes directly.
  Update_AirfoilName();
}

void frmIMPORT::btnShowContents_Click() {
  const std::string path = listImportFiles->Path();
  // With no file selected, there is nothing to show.
  if (path.empty()) return;
  ShowTextFileOrSay(path);
}

void frmIMPORT::btnHelp_Click() { ShowHelpTopic("airfoil_import"); }

void frmIMPORT::chkThickness_Click() {
  // The value box and both arrows follow the check box.
  const bool on = chkThickness->isChecked();
  txtNewThickness->setEnabled(on);
  btnThicknessUP->setEnabled(on);
  btnThicknessDOWN->setEnabled(on);
  Update_AirfoilName();
}

void frmIMPORT::btnThicknessUP_Click() { StepThickness(true); }
void frmIMPORT::btnThicknessDOWN_Click() { StepThickness(false); }

void frmIMPORT::StepThickness(bool up) {
  const double step = CurrentConstructionBoxes().ThicknessStep();
  double v = 0;
  // When StepForcedThickness refuses the step, the box, the slot and the airfoil stay as they
  // were.
  if (!StepForcedThickness(ui::Number(txtNewThickness), step, up, v)) return;
  txtNewThickness->setText(QString::fromStdString(num::General(v)));
  // The slot holds the new value as a number; Form_Load reads it back into the box.
  AP()[ap::ForcedThickness] = v;
  Update_AirfoilName();
}

void frmIMPORT::chkShiftLE_Click() {
  // 1 or 0 is stored so that Form_Load's SlotInt restores the check.
  AP()[ap::ImportShiftLeadingEdge] = chkShiftLE->isChecked() ? 1 : 0;
  Update_AirfoilName();
}

void frmIMPORT::chkRotate_Click() {
  AP()[ap::ImportRotateFlat] = chkRotate->isChecked() ? 1 : 0;
  Update_AirfoilName();
}

void frmIMPORT::optSort_Click(int mode) {
  AP()[ap::ImportSortMode] = mode;
  Update_AirfoilName();
}

void frmIMPORT::optionSpline_Click() {
  const bool raw = optionNoSpline->isChecked();
  // The construction window gets the rule for raw points or for a spline.
  if (auto* c = ConstructionWindow()) c->ApplyRule(raw ? ConstructionRule::RawPoints : ConstructionRule::SplineOption);
  // Alt Nose is offered only with the Alt-Spline.
  optNOSE->setEnabled(optionSplineOLD->isChecked());
  Update_AirfoilName();
}

// The box and what it shows: the title (which the save reads) and the reading's notes.
void frmIMPORT::ClearFileDescription() {
  txtFileInfo->clear();
  // The shared title is cleared as well as the box.
  WS().importer.ClearFileDescription();
}

void frmIMPORT::SetFileFrameCaption(const QString& caption) { Frame3->setTitle(caption); }

void frmIMPORT::SetFilePattern(const QString& pattern) { listImportFiles->SetPattern(pattern.toStdString()); }

// ---- mouse -----------------------------------------------------------------------------------

void frmIMPORT::Picture1_MouseDown(int Button, int Shift, float X, float Y) {
  // Only the left button starts a drag. Other buttons act on release.
  if (Button != ui::kLeftButton) return;
  // A plain press zooms and Shift alone pans; any other modifier mix starts nothing.
  if (Shift == 0) zoom_.Press(Button, X, Y);
  else if (Shift == ui::kShiftMask) pan_.Press(X, Y);
}

void frmIMPORT::Picture1_MouseMove(int Button, int, float X, float Y) {
  // The rubber band: the zoom box, or the pan's line, drawn with the XOR pen.
  auto xorPen = [this] {
    // With the XOR pen, drawing the same figure twice restores the pixels, so the erase redraws
    // the last band.
    Picture1->SetForeColor(draw::color::kWhite);
    Picture1->SetDrawMode(ui::kXorPen);
    Picture1->SetDrawStyle(ui::kSolid);
    Picture1->SetDrawWidth(1);
  };
  // Zero-size figures are neither drawn nor erased. Each erase equals the band drawn before it, so
  // the pairs stay matched.
  const auto nonEmpty = [](const BandRect& b) { return b.x1 != b.x2 || b.y1 != b.y2; };
  if (zoom_.Pressed()) {
    const ZoomBox::Drag d = zoom_.Move(Button, X, Y);
    if (d.draw) {
      xorPen();
      if (nonEmpty(d.erase)) Picture1->Box(d.erase.x1, d.erase.y1, d.erase.x2, d.erase.y2);
      if (nonEmpty(d.band)) Picture1->Box(d.band.x1, d.band.y1, d.band.x2, d.band.y2);
    }
  } else if (pan_.Pressed() && (Button & ui::kLeftButton)) {
    const ImportPan::Drag d = pan_.Move(X, Y);
    if (d.draw) {
      xorPen();
      if (nonEmpty(d.erase)) Picture1->Line(d.erase.x1, d.erase.y1, d.erase.x2, d.erase.y2);
      if (nonEmpty(d.line)) Picture1->Line(d.line.x1, d.line.y1, d.line.x2, d.line.y2);
    }
  }

  // The readout of the nearest of the importer's points.
  const ImporterState& imp = WS().importer;
  // Before any run has succeeded, a count of 0 leaves no point to read out.
  const HoverReadout h = Hover(AP(), WS().view, viewrow::Generators, imp.Raw.X, imp.Raw.Y,
                               imp.HasAirfoil ? imp.Raw.Count : 0, X, Y);
  if (h.markPrevious) Picture1->MarkCircle(h.prevX, h.prevY, h.radius, kPreviousMark);
  if (h.markHighlighted) Picture1->MarkCircle(h.hiX, h.hiY, h.radius, kHighlightMark);
  // Without a valid readout, the construction window and the tooltip keep what they showed.
  if (!h.valid) return;
  if (auto* c = ConstructionWindow()) c->SetReadout(h.txtXC, h.txtYC);
  Picture1->SetToolTipText(QString::fromStdString(h.toolTip));
}

void frmIMPORT::Picture1_MouseUp(int Button, int, float, float) {
  auto copyPen = [this] {
    Picture1->SetForeColor(draw::color::kBlack);
    Picture1->SetDrawMode(ui::kCopyPen);
    Picture1->SetDrawStyle(ui::kSolid);
  };
  if (Button == ui::kLeftButton) {
    // The release ends the drag its press began, whatever keys are held by now.
    if (zoom_.Pressed()) {
      const ZoomBox::Release r = zoom_.Up(Button);
      copyPen();
      // A cancel also runs, so the redraw covers the rubber band left on the plot.
      if (r == ZoomBox::Release::Zoom || r == ZoomBox::Release::Cancel) Update_AirfoilName();
    } else if (pan_.Pressed()) {
      const bool moved = pan_.Release();
      copyPen();
      if (moved) Update_AirfoilName();
    }
    return;
  }
  // Any other button deletes the highlighted point: one run removes it, the next reprocesses.
  QPointer<frmIMPORT> self(this);
  WS().view.Regeneration.Run("frmIMPORT.DeletePoint", [self] {
    if (!self) return;
    // Set inside the guarded run, the delete state makes Generate remove the highlighted point.
    // That run turns the state into reprocess, so the following Update_AirfoilName reprocesses the
    // remaining points.
    AP()[ap::ImportState] = importstate::Delete;
    self->Generate();
    // The window is checked again, because the first run may show a message box while the window
    // closes.
    if (self) self->Update_AirfoilName();
  });
}

// ---- registration --------------------------------------------------------------------------

void RegisterImportWindows() {
  // The window is registered under "IMP".
  ui::RegisterAirfoilWindow<frmIMPORT>("IMP");
  // A family window's callback hands over a file pattern, such as the DXF one, which the open
  // importer applies to its list.
  ui::RegisterFamilyWindow<frmIMPORT>("IMP", [](const QString& pattern) {
    if (!TheApp().windows) return;
    if (auto* w = TheApp().windows->Find<frmIMPORT>()) w->SetFilePattern(pattern);
  });
}

}  // namespace qw
