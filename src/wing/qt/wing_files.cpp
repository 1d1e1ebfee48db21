// The wing window's files and exports: the wing file (tab "WING Imp/Exp"), the span slice,
// the CMARC and PLOT3D exports (tab "CFD Export/Slice") and the CAD exports (tab "CAD
// Export"). The computations are those of wing/wing_file.h, span_slice.h, cfd_export.h and
// wing_cad.h; the handlers translate the boxes, rebuild the wing first and report.
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include <filesystem>

#include "airfoils/store/qt/frmMyAirfoils.h"
#include "airfoils/store/store_files.h"
#include "app/workspace.h"
#include "common/constants.h"
#include "common/numtext.h"
#include "common/qwerror.h"
#include "common/text_files.h"
#include "output/cad_macro_file.h"
#include "output/qt/cad_windows.h"
#include "platform/cad_macro.h"
#include "platform/qt/qt_platform.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/window_registry.h"
#include "wing/cfd_export.h"
#include "wing/qt/frmWingEstimator.h"
#include "wing/qt/wing_controls.h"
#include "wing/span_slice.h"
#include "wing/wing_cad.h"
#include "wing/wing_file.h"

namespace qw {

using platform::FromQ;
using platform::ToQ;

namespace {

namespace fs = std::filesystem;

// cmdImport_Click asks this with OK and Cancel; any answer but OK stops the import before the file
// is read.
constexpr const char* kImportQuestion =
    "Importing a Quillworth Wing File (QWF) will overwrite the five airfoils in your MyAirfoils window.  Are you "
    "sure you want to do that?";

// The wing's settings array; the browse handlers write a chosen path into it at once.
SettingsArray& W() { return WS().WingParams(); }
using wingui::Num;
using wingui::Text;

void Critical(const std::string& text) {
  Dlg().MsgBox(text, platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
}

// The wing file's failure message, for export and import alike.
void WingFileFailure(const Outcome& o) {
  // Outcomes without an error number are reported as error 75 with their message in brackets: a
  // write failing with message m shows "error:75: Path/File access error (m)". Import failures
  // share this export wording.
  const int number = o.errorNumber ? o.errorNumber : 75;  // a file that cannot be written
  const std::string description = o.errorNumber ? o.description : "Path/File access error (" + o.message + ")";
  Critical("The Export feature has encountered error:" + std::to_string(number) + ": " + description +
           ".  Either the file can't be written or something else is wrong.  Please send a message to " +
           kSupportAddress);
}

constexpr const char* kWingFileFilter = "Quillworth Wing Format (*.qwf)|*.qwf";

// A counter's box as a whole number of its rule; an error naming the rule otherwise.
int Count(const QLineEdit* box, const wing::BoxRule& rule) {
  // Num raises error 13 when the box holds no number, and a value outside the rule raises
  // kInvalidCall with the rule's range text; cmdExport_Click catches both. The cast drops toward
  // zero any fraction the rule lets through.
  const double v = Num(box);
  if (!wing::WithinRule(rule, v)) Raise(err::kInvalidCall, wing::RangeMessage(rule));
  return static_cast<int>(v);
}

// A browse: the dialog opens at the box's file; a cancelled or empty answer keeps the box.
bool Browse(QLineEdit* box, const char* filter, bool save) {
  platform::FileRequest r;
  r.filter = filter;
  // The dialog opens on the box's current path, split into folder and file; an empty box gives
  // both empty.
  const fs::path current(Text(box));
  r.initialFolder = current.parent_path().string();
  r.initialFile = current.filename().string();
  const std::optional<std::string> chosen = save ? Dlg().SaveFile(r) : Dlg().OpenFile(r);
  // A cancelled dialog and an empty answer are treated alike: the box, and anything that depends
  // on it, stays unchanged.
  if (!chosen || chosen->empty()) return false;
  box->setText(ToQ(*chosen));
  return true;
}

// A window of the program when the registry holds it.
template <class T>
T* Loaded() {
  // Null both when the window registry does not exist yet and when no such window is found, so
  // callers fall back to working on the workspace directly.
  return TheApp().windows ? Windows().Find<T>() : nullptr;
}

// Saves the macro a session wrote (nothing for any other session).
void SaveMacro(const platform::CadSession& session, const std::string& title) {
  // Only sessions that are CadMacro objects have a macro to save; the folder is the CAD services'
  // macro folder, or the user's documents folder when that is empty.
  const auto* macro = dynamic_cast<const platform::CadMacro*>(&session);
  if (!macro) return;
  std::string folder = TheCadServices().macroFolder;
  if (folder.empty()) folder = platform::UserDocumentsFolder();
  SaveCadMacro(*macro, Dlg(), folder, CadMacroBaseName(title));
}

}  // namespace

void frmWingEstimator::BuildFileControls(QWidget* gridgen, QWidget* cmarc, QWidget* slice, QWidget* rhino,
                                         QWidget* solidWorks, QWidget* wingFile) {
  // Lays out Browse, the Filename caption and Save on one row of a frame; the buttons come back
  // into the members through the reference parameters.
  auto browseRow = [](QWidget* f, const char* browse, const char* save, QPushButton*& b, QPushButton*& s) {
    b = ui::MakeButton(f, browse, "&Browse", 120, 330, 1080, 390);
    ui::MakeLabel(f, nullptr, "Filename:", 1260, 390, 960, 300);
    s = ui::MakeButton(f, save, "Save", 7260, 330, 960, 390);
  };
  browseRow(gridgen, "btnBrowseGRIDGEN", "btnSaveGRIDGEN", btnBrowseGRIDGEN, btnSaveGRIDGEN);
  browseRow(cmarc, "btnBrowseCMARC", "btnSaveCMARC", btnBrowseCMARC, btnSaveCMARC);

  ui::MakeLabel(slice, nullptr, "Filename:", 120, 840, 960, 300);
  btnBrowseSLICE = ui::MakeButton(slice, "btnBrowseSLICE", "&Browse", 7200, 780, 1020, 390);
  // The two ways out on rows of their own: side by side their captions do not fit the frame.
  btnSaveSLICE = ui::MakeButton(slice, "btnSaveSLICE", "Interpolate Buttline Slice And Save To Above File", 120,
                                1260, 4800, 420);
  ui::MakeLabel(slice, nullptr, "OR...", 120, 1800, 600, 300);
  cmdSendSlideToMyAIRFOILS =
      ui::MakeButton(slice, "cmdSendSlideToMyAIRFOILS", "Send To MyAIRFOILS (Storage Bin 5)", 780, 1740, 3600, 420);
  // Both dihedral options are kept only as locals, fixed on the vertical shift and disabled, so
  // the user cannot change them.
  QRadioButton* vertical =
      ui::MakeOption(slice, "optVerticalShift", "Assume Vertical Dihedral Shift", 120, 2280, 3600, 300);
  QRadioButton* rotate = ui::MakeOption(slice, "optRotateDihedral", "Rotate With Dihedral", 4200, 2280, 3600, 300);
  vertical->setChecked(true);
  vertical->setEnabled(false);
  rotate->setEnabled(false);

  QGroupBox* version = ui::MakeFrame(rhino, "Frame21", "Select Rhino Version", 120, 300, 3000, 780);
  optRhino3 = ui::MakeOption(version, "optRhino3", "V3", 120, 360, 800, 300);
  optRhino4 = ui::MakeOption(version, "optRhino4", "V4", 1020, 360, 800, 300);
  optRhino5 = ui::MakeOption(version, "optRhino5", "V5", 1920, 360, 800, 300);
  // V3 starts checked; cmdRhinoceros_Click takes V5 whenever neither V3 nor V4 is checked.
  optRhino3->setChecked(true);
  cmdRhinoceros = ui::MakeButton(rhino, "cmdRhinoceros", "Export Wing Airfoils To Rhino", 3300, 420, 4920, 540);
  ui::MakeLabel(rhino, "Label55",
                "NOTE: Once the airfoils are in Rhinoceros, choose the Loft feature and select each of the airfoils "
                "from root to tip and then push the Enter key.",
                120, 1260, 8100, 900)
      ->setWordWrap(true);
  QGroupBox* plane = ui::MakeFrame(solidWorks, "Frame22", "Root Plane", 120, 300, 3000, 1260);
  optFront = ui::MakeOption(plane, "optFront", "Front Plane", 120, 300, 2700, 300);
  optTop = ui::MakeOption(plane, "optTop", "Top Plane", 120, 600, 2700, 300);
  optRight = ui::MakeOption(plane, "optRight", "Right Plane", 120, 900, 2700, 300);
  // Right Plane starts checked; cmdSolidWorks_Click takes Right whenever neither Front nor Top is
  // checked.
  optRight->setChecked(true);
  cmdSolidWorks = ui::MakeButton(solidWorks, "cmdSolidWorks", "Export Wing Airfoils To SolidWorks", 3300, 420, 4920, 540);
  ui::MakeLabel(solidWorks, "Label54",
                "NOTE: Once the airfoils are in SolidWorks, choose the Loft feature and select each of the airfoils "
                "from root to tip and then push the Check button.",
                120, 1680, 8100, 900)
      ->setWordWrap(true);

  cmdBrowseImport = ui::MakeButton(wingFile, "cmdBrowseImport", "&Browse", 120, 330, 1080, 390);
  ui::MakeLabel(wingFile, nullptr, "Filename:", 1260, 390, 960, 300);
  cmdExport = ui::MakeButton(wingFile, "cmdExport", "EXPORT", 2280, 810, 1500, 390);
  cmdImport = ui::MakeButton(wingFile, "cmdImport", "IMPORT", 3900, 810, 1500, 390);
  // EXPORT names its own file; IMPORT waits for one to read.
  cmdImport->setEnabled(false);
  // The red warnings go on the tab itself, below the wing-file frame, not inside it.
  QWidget* tab = wingFile->parentWidget();
  for (auto [text, top] : {std::pair{"STOP!  WAIT!  READ THE FOLLOWING NOTE BEFORE PROCEEDING:", 1800.0},
                           {"NOTE: Importing a wing file will replace ALL of your airfoils in the MyAirfoils window!",
                            2160.0}}) {
    QLabel* note = ui::MakeLabel(tab, nullptr, text, 120, top, 8340, 300);
    ui::SetForeground(note, qRgb(0xFF, 0, 0));
  }

  connect(btnBrowseGRIDGEN, &QPushButton::clicked, this, [this] { btnBrowseGRIDGEN_Click(); });
  connect(btnSaveGRIDGEN, &QPushButton::clicked, this, [this] { btnSaveGRIDGEN_Click(); });
  connect(btnBrowseCMARC, &QPushButton::clicked, this, [this] { btnBrowseCMARC_Click(); });
  connect(btnSaveCMARC, &QPushButton::clicked, this, [this] { btnSaveCMARC_Click(); });
  connect(btnBrowseSLICE, &QPushButton::clicked, this, [this] { btnBrowseSLICE_Click(); });
  connect(btnSaveSLICE, &QPushButton::clicked, this, [this] { btnSaveSLICE_Click(); });
  connect(cmdSendSlideToMyAIRFOILS, &QPushButton::clicked, this, [this] { cmdSendSlideToMyAIRFOILS_Click(); });
  connect(cmdRhinoceros, &QPushButton::clicked, this, [this] { cmdRhinoceros_Click(); });
  connect(cmdSolidWorks, &QPushButton::clicked, this, [this] { cmdSolidWorks_Click(); });
  connect(cmdBrowseImport, &QPushButton::clicked, this, [this] { cmdBrowseImport_Click(); });
  connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
  connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
  // A name typed into the box serves as well as a browsed one.
  connect(txtImportFilename, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (!t.trimmed().isEmpty()) cmdImport->setEnabled(true);
  });
}

// ---- wing file -----------------------------------------------------------------------------

void frmWingEstimator::cmdBrowseImport_Click() {
  // The file to import: one that exists. EXPORT asks for its own file to write.
  if (!Browse(txtImportFilename, kWingFileFilter, false)) return;
  // A successful browse enables both buttons; EXPORT still asks for its own file to write.
  cmdImport->setEnabled(true);
  cmdExport->setEnabled(true);
}

void frmWingEstimator::cmdExport_Click() {
  // The file to write, new or existing: the save dialog asks before replacing one.
  if (!Browse(txtImportFilename, kWingFileFilter, true)) return;
  UpdateParms();
  DoEvents();
  wing::WingFile f;
  // Any box without a number, or a counter outside its rule, throws out of this block, so nothing
  // is written and WingFileFailure reports the error's own number and description.
  try {
    f.name = Text(txtWingName);
    f.pitch = sliderWingPitch->value();
    f.yaw = sliderWingYaw->value();
    f.altitude = Num(txtAltitude);
    f.reynolds = Num(txtReyN);
    f.velocity = Num(txtVelocity);
    f.dihedral = Num(txtDihedral);
    f.teThickness = Num(txtTEthickness);
    for (int k = 0; k < kStations; ++k) {
      f.offset[k] = Num(txtQuarterChordOffset[k]);
      f.incidence[k] = Num(txtIncidence[k]);
      f.chord[k] = Num(txtChordlength[k]);
      f.buttline[k] = Num(txtButtline[k]);
      f.checkState[k] = chkAirfoil[k]->isChecked() ? 1 : 0;
      f.selection[k] = cmbChosenAirfoil[k]->currentIndex();
    }
    // The chooser entries are taken from the first station's list alone, slot by slot; an index
    // past the end of that list gives an empty text.
    for (int i = 0; i < wing::kWingFileSlots; ++i) f.chooserEntries[i] = FromQ(cmbChosenAirfoil[0]->itemText(i));
    f.flow3d = chk3DFLOW->isChecked() ? 1 : 0;
    f.oswald = Num(txtOswald);
    f.aoa = Num(txtAOA);
    // The three moment options are written as 1, 2 or 3; cmdImport_Click maps any value other than
    // 1 and 2 to option 3.
    f.momentReference = optMRC1->isChecked() ? 1 : optMRC2->isChecked() ? 2 : 3;
    f.vehicleWeight = Num(txtVehicleWeight);
    f.clMax = Num(txtCLMAX);
    f.plot3dPath = Text(txtFilenameGRIDGEN);
    f.cmarcPath = Text(txtFilenameCMARC);
    f.slicePath = Text(txtFilenameSLICE);
    f.sliceButtline = Num(txtButtlineLocation);
    f.sliceCount = Count(txtSliceCount, wing::rule::SectionsBetween);
    f.pointTotal = Count(txtWingNOP, wing::rule::PointTotal);
  } catch (const QwError& e) {
    return WingFileFailure(Outcome::FromError(e));
  }
  // The airfoils in the store are copied into the file as well, which is what an import later
  // writes back into the store files.
  wing::CopyStoredAirfoils(WS().stored, f);
  const Outcome o = wing::WriteWingFile(Text(txtImportFilename), f);
  if (!o) return WingFileFailure(o);
  // A written file can be read straight back, so IMPORT is enabled after a successful export.
  cmdImport->setEnabled(true);
}

void frmWingEstimator::cmdImport_Click() {
  if (Dlg().MsgBox(kImportQuestion, platform::Buttons::OKCancel) != platform::Answer::OK) return;
  // The whole file is read and checked, and the five store files are written, before the
  // window or the stored airfoils change: a failure leaves everything as it was.
  wing::WingFile f;
  Outcome o = wing::ReadWingFile(Text(txtImportFilename), f);
  if (o) o = wing::WriteWingFileStore(f, WS().settings.DataFolder);
  if (!o) return WingFileFailure(o);

  // Stays checked through the whole refill and is cleared only after the closing cmdSolve_Click.
  chkIMPORTING->setChecked(true);
  DoEvents();
  // Each numeric box gets num::General's text of the file's value.
  auto set = [](QLineEdit* b, double v) { b->setText(ToQ(num::General(v))); };
  txtWingName->setText(ToQ(f.name));
  sliderWingPitch->setValue(f.pitch);
  sliderWingYaw->setValue(f.yaw);
  set(txtAltitude, f.altitude);
  set(txtReyN, f.reynolds);
  set(txtVelocity, f.velocity);
  set(txtDihedral, f.dihedral);
  set(txtTEthickness, f.teThickness);
  for (int k = 0; k < kStations; ++k) set(txtQuarterChordOffset[k], f.offset[k]);
  for (int k = 0; k < kStations; ++k) set(txtIncidence[k], f.incidence[k]);
  for (int k = 0; k < kStations; ++k) set(txtChordlength[k], f.chord[k]);
  for (int k = 0; k < kStations; ++k) set(txtButtline[k], f.buttline[k]);
  // The atmosphere update once the chords are in: the Reynolds number belongs to the
  // imported root chord.
  cmdDensity_Click();
  // Signals are blocked while a list is cleared and refilled, so its change handler does not run
  // for each item added or for the new selection.
  for (int k = 0; k < kStations; ++k) {
    const QSignalBlocker quiet(cmbChosenAirfoil[k]);
    cmbChosenAirfoil[k]->clear();
    for (const std::string& e : f.chooserEntries) cmbChosenAirfoil[k]->addItem(ToQ(e));
    cmbChosenAirfoil[k]->setCurrentIndex(f.selection[k]);
    // Only a stored state of exactly 1 switches a row on; the row is shown or hidden to match.
    const bool on = f.checkState[k] == 1;
    chkAirfoil[k]->setChecked(on);
    ShowRow(k, on);
  }
  chk3DFLOW->setChecked(f.flow3d == 1);
  set(txtOswald, f.oswald);
  set(txtAOA, f.aoa);
  (f.momentReference == 1 ? optMRC1 : f.momentReference == 2 ? optMRC2 : optMRC3)->setChecked(true);
  WingWarning();
  set(txtVehicleWeight, f.vehicleWeight);
  set(txtCLMAX, f.clMax);
  txtFilenameGRIDGEN->setText(ToQ(f.plot3dPath));
  txtFilenameCMARC->setText(ToQ(f.cmarcPath));
  txtFilenameSLICE->setText(ToQ(f.slicePath));
  // The slice buttline always shows two decimals, so 3.5 becomes "3.50"; the two counters show as
  // whole numbers.
  txtButtlineLocation->setText(ToQ(num::Format(f.sliceButtline, "#0.00")));
  txtSliceCount->setText(ToQ(num::General(static_cast<long long>(f.sliceCount))));
  txtWingNOP->setText(ToQ(num::General(static_cast<long long>(f.pointTotal))));

  // The workspace's stored airfoils change only now, after every box is filled from the file.
  wing::CommitStoredAirfoils(f, WS().stored);
  DoEvents();
  // When the MyAirfoils window is loaded it is reloaded from the new store; otherwise this window
  // refills its own choosers with UpdateAirfoilLists.
  if (frmMyAirfoils* store = Loaded<frmMyAirfoils>()) store->Form_Load();
  else UpdateAirfoilLists();
  // The stations keep the file's airfoils through the refill.
  for (int k = 0; k < kStations; ++k) cmbChosenAirfoil[k]->setCurrentIndex(f.selection[k]);
  DoEvents();
  // A full build and analysis closes the import, so the view and result boxes describe the
  // imported wing.
  UpdateParms();
  cmdSolve_Click();
  chkIMPORTING->setChecked(false);
}

// ---- span slice ----------------------------------------------------------------------------

void frmWingEstimator::btnBrowseSLICE_Click() {
  // The chosen path goes into the wing settings at once; a cancelled browse writes nothing.
  if (Browse(txtFilenameSLICE, "Standard Airfoil DAT (*.dat)|*.dat", true)) W()[wp::SliceFile] = Text(txtFilenameSLICE);
}

void frmWingEstimator::btnSaveSLICE_Click() {
  DoEvents();
  // The slice is interpolated from the sections the build leaves, so nothing is written when the
  // build is refused or cancelled.
  if (BuildAndAnalyzeWing()) btnOutputSLICEFile();
  DoEvents();
}

void frmWingEstimator::cmdSendSlideToMyAIRFOILS_Click() {
  // Checking chkSTORE makes the build geometry-only and sends btnOutputSLICEFile's result to the
  // store slot instead of the file.
  chkSTORE->setChecked(true);
  DoEvents();
  if (BuildAndAnalyzeWing()) btnOutputSLICEFile();
  DoEvents();
  // Once the slice is stored, the flag is cleared and an ordinary BUILD / ANALYZE runs, so the
  // result boxes follow a full analysis again.
  chkSTORE->setChecked(false);
  repaint();
  DoEvents();
  UpdateParms();
  cmdSolve_Click();
}

void frmWingEstimator::btnOutputSLICEFile() {
  // Every failure here ends in one critical message: outcomes with an error number get this text
  // with the support address, and the others get their own message.
  const std::string failure = std::string(wing::kSliceFailure) + kSupportAddress;
  double ys = 0;
  if (!num::TryNumber(Text(txtButtlineLocation), ys)) return Critical(failure);
  wing::Slice slice;
  Outcome o = wing::InterpolateSlice(WS().wing, ys, slice);
  if (!o) return Critical(o.errorNumber ? failure : o.message);
  // Without chkSTORE the slice goes to the file named in the box, replacing any file already
  // there.
  if (!chkSTORE->isChecked()) {
    if (const Outcome w = WriteTextFileReplacing(Text(txtFilenameSLICE), wing::SliceFileLines(ys, slice)); !w)
      Critical(failure + "\n\n" + w.message);
    return;
  }
  std::vector<float> x, y;
  int le = 0;
  // The slice is normalized into separate x and y lists before it is stored; a refusal ends here
  // with the generic failure.
  if (!wing::NormalizeSlice(slice, x, y, le)) return Critical(failure);
  const int n = static_cast<int>(x.size());
  // The store file gets the slice title, the point count and the points, in the slot kept for
  // slices.
  o = WriteTextFileReplacing(StoreFilePath(WS().settings.DataFolder, wing::kSliceStoreSlot),
                             QwStoreLines(wing::kSliceStoreTitle, num::FileNumber(static_cast<long long>(n)),
                                          x.data(), y.data(), n));
  if (!o) return Critical(failure + "\n\n" + o.message);
  // A loaded MyAirfoils window is reloaded and switched to the slice's slot; without it, the slot
  // is read into the workspace store and the choosers are refilled so the new airfoil is offered.
  if (frmMyAirfoils* store = Loaded<frmMyAirfoils>()) {
    store->Form_Load();
    store->optStore[wing::kSliceStoreSlot]->setChecked(true);
    store->optStore_Click(wing::kSliceStoreSlot);
  } else {
    ReadStoreFile(StoreFilePath(WS().settings.DataFolder, wing::kSliceStoreSlot), WS().stored, wing::kSliceStoreSlot);
    UpdateAirfoilLists();
  }
}

// ---- CMARC and PLOT3D ----------------------------------------------------------------------

void frmWingEstimator::btnBrowseCMARC_Click() {
  if (Browse(txtFilenameCMARC, "CMARC Input Files (*.in)|*.in", true)) W()[wp::CmarcFile] = Text(txtFilenameCMARC);
}

void frmWingEstimator::btnSaveCMARC_Click() {
  // The deck always describes a closed trailing edge.
  const QString thickness = txtTEthickness->text();
  txtTEthickness->setText(QStringLiteral("0"));
  DoEvents();
  if (BuildAndAnalyzeWing()) btnOutputCMARCFile();
  DoEvents();
  txtTEthickness->setText(thickness);
}

void frmWingEstimator::btnOutputCMARCFile() {
  const std::string failure = std::string(wing::kCmarcFailure) + kSupportAddress;
  wing::CmarcInputs in;
  try {
    in.name = Text(txtWingName);
    in.aoa = Num(txtAOA);
    in.meanChord = Num(txtMAC_C);
    in.area = Num(txtWingArea);
    in.span = Num(txtWingSpan);
    in.reynolds = Num(txtReyN);
    // Read with Num, not Count, so no counter rule is checked here; any box without a number ends
    // in the generic failure.
    in.sectionsPerPanel = Num(txtSliceCount);
  } catch (const QwError&) {
    return Critical(failure);
  }
  std::vector<std::string> lines;
  const Outcome o = wing::CmarcLines(WS().wing, in, lines);
  if (!o) return Critical(o.errorNumber ? failure : o.message);
  if (const Outcome w = WriteTextFileReplacing(Text(txtFilenameCMARC), lines); !w)
    Critical(failure + "\n\n" + w.message);
}

void frmWingEstimator::btnBrowseGRIDGEN_Click() {
  if (Browse(txtFilenameGRIDGEN, "Gridgen Network Files (*.p3d)|*.p3d", true))
    W()[wp::Plot3dFile] = Text(txtFilenameGRIDGEN);
}

void frmWingEstimator::btnSaveGRIDGEN_Click() {
  DoEvents();
  if (BuildAndAnalyzeWing()) btnOutputPLOT3DFile();
  DoEvents();
}

void frmWingEstimator::btnOutputPLOT3DFile() {
  const std::string failure = std::string(wing::kPlot3dFailure) + kSupportAddress;
  double t = 0;
  // The thickness is read after the build, so the export uses what the box shows at this point.
  if (!num::TryNumber(Text(txtTEthickness), t)) return Critical(failure);
  std::vector<std::string> lines;
  const Outcome o = wing::Plot3dLines(WS().wing, t, lines);
  if (!o) return Critical(o.errorNumber ? failure : o.message);
  if (const Outcome w = WriteTextFileReplacing(Text(txtFilenameGRIDGEN), lines); !w)
    Critical(failure + "\n\n" + w.message);
}

// ---- CAD -----------------------------------------------------------------------------------

void frmWingEstimator::cmdRhinoceros_Click() {
  // Each CAD export builds first; a refused or cancelled build sends nothing.
  if (!BuildAndAnalyzeWing()) return;
  CadServices& services = TheCadServices();
  const std::string title = Text(txtWingName);
  std::shared_ptr<platform::RhinoSession> rhino = services.rhino(title);
  // The host lends the session the dialogs, a sleeper and a random source from the CAD services,
  // and lets window events through during the transfer.
  CadHost host{Dlg(), *services.sleeper, *services.random};
  host.doEvents = [this] { DoEvents(); };
  const RhinoVersion version = optRhino3->isChecked()   ? RhinoVersion::V3
                               : optRhino4->isChecked() ? RhinoVersion::V4
                                                        : RhinoVersion::V5;
  // The prompt is asked once while the construction-parameters window lives (its load and
  // unload clear the flag), apart from the airfoil's.
  bool shown = WS().wing.RhinoPromptShown;
  // The flag is passed in and written back, so a prompt shown during this send is not asked again
  // on the next.
  const Outcome o = wing::SendWingToRhino(*rhino, version, shown, WS().wing, host);
  WS().wing.RhinoPromptShown = shown;
  // The macro is saved only after a successful send.
  if (o) SaveMacro(*rhino, title);
}

void frmWingEstimator::cmdSolidWorks_Click() {
  if (!BuildAndAnalyzeWing()) return;
  CadServices& services = TheCadServices();
  const std::string title = Text(txtWingName);
  std::shared_ptr<platform::SolidWorksSession> sw = services.solidWorks(title);
  CadHost host{Dlg(), *services.sleeper, *services.random};
  host.doEvents = [this] { DoEvents(); };
  const wing::RootPlane root = optFront->isChecked() ? wing::RootPlane::Front
                               : optTop->isChecked() ? wing::RootPlane::Top
                                                     : wing::RootPlane::Right;
  // As with Rhino, a macro is saved only when the send succeeds.
  if (wing::SendWingToSolidWorks(*sw, root, WS().wing, host)) SaveMacro(*sw, title);
}

}  // namespace qw
