/*
 * Builds the CAD export dialogs and registers the tool commands that open them. CadDialogBase lays
 * out the chord box, the unit list and the three buttons. Each subclass's cmdSEND_Click reads the
 * unit and chord, takes a session from TheCadServices named after the airfoil, and wraps the
 * dialog service, sleeper, random source and event pump in a CadHost. It then passes the
 * workspace's coordinates to the matching SendAirfoilTo... function and, once that succeeds, saves
 * the macro if the session wrote one. frmCADexport serves both SolidWorks and Rhinoceros: the open
 * command sets its caption, and the send reads the target back from that caption.
 */
#include "output/qt/cad_windows.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/workspace.h"
#include "output/cad_catia.h"
#include "output/cad_export.h"
#include "output/cad_macro_file.h"
#include "output/cad_rhino.h"
#include "output/cad_solidworks.h"
#include "platform/cad_macro.h"
#include "platform/qt/qt_platform.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/twips.h"
#include "ui/window_registry.h"

namespace qw {

using platform::FromQ;

namespace {

// The default services keep raw pointers to these two file-scope objects, so they must outlive
// every export; file scope gives them the program's lifetime.
platform::ThreadSleeper theSleeper;
platform::ClockRandom theRandom;

// Each factory builds a new macro writer per call, titled with the text it is given, so no state
// carries over from one send to the next.
CadServices DefaultCadServices() {
  CadServices s;
  s.catia = [](const std::string& title) { return std::make_shared<platform::CatiaMacroWriter>(title); };
  s.rhino = [](const std::string& title) { return std::make_shared<platform::RhinoMacroWriter>(title); };
  s.solidWorks = [](const std::string& title) {
    return std::make_shared<platform::SolidWorksMacroWriter>(title);
  };
  s.sleeper = &theSleeper;
  s.random = &theRandom;
  return s;
}

// The airfoil's name serves as both the session title and the macro's base file name (through
// CadMacroBaseName in SaveMacro).
std::string AirfoilTitle() { return WS().AirfoilParams()[ap::AirfoilName].Str(); }

// Given to CadHost as doEvents so that the export can let Qt repaint and handle input while it
// runs.
void DoEvents() { QCoreApplication::processEvents(); }

// The Rhinoceros prompt flag, kept with the construction parameters so that a new family
// (which reloads that window and clears it) asks again.
class RhinoPromptFlag {
 public:
  // Copies the flag in and writes it back in the destructor, so whatever SendAirfoilToRhino sets
  // through shown() is stored on every way out of the send block.
  RhinoPromptFlag() : shown_(WS().construction.RhinoOpenAirfoil) {}
  ~RhinoPromptFlag() { WS().construction.RhinoOpenAirfoil = shown_; }
  bool& shown() { return shown_; }

 private:
  bool shown_;
};

}  // namespace

// Built on the first call and kept for the program's life; callers and tests change the fields
// through the returned reference, and ResetCadServices overwrites them all.
CadServices& TheCadServices() {
  static CadServices services = DefaultCadServices();
  return services;
}

void ResetCadServices() { TheCadServices() = DefaultCadServices(); }

// ---- shared ---------------------------------------------------------------------------------

CadDialogBase::CadDialogBase(const char* name, double width, double height, double buttonsTop)
    : MdiChild(name) {
  // Only the design caption; the open commands replace it, and frmCADexport later reads its mode
  // from that replacement.
  setWindowTitle(kDesignCaption);
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  resize(ui::TwipsToPx(width), ui::TwipsToPx(height));

  Frame2 = ui::MakeFrame(this, "Frame2", "Enter Chordlength", 120, 120, 2400, 840);
  txtCAD_Chord = ui::MakeValueBox(Frame2, "txtCAD_Chord", "12", 240, 360, 1920, 345);
  txtCAD_Chord->setAlignment(Qt::AlignCenter);
  Frame1 = ui::MakeFrame(this, "Frame1", "Select UNITS", 2640, 120, 2400, 840);
  cmbUNITS = ui::Make<QComboBox>(Frame1, "cmbUNITS", 240, 360, 1920, 345);
  // Editable, so a unit can be typed rather than picked; UnitIndex then finds no matching item.
  cmbUNITS->setEditable(true);

  // buttonsTop differs by dialog: 2760 for CATIA, below its orientation frame, and 2040 for the
  // SolidWorks / Rhinoceros dialog, above its note.
  cmdSEND = ui::MakeButton(this, "cmdSEND", "SEND!", 120, buttonsTop, 1560, 495);
  ui::SetFont(cmdSEND, 0, true);
  btnHelp = ui::MakeButton(this, "btnHelp", "CAD Help", 1800, buttonsTop, 1560, 495);
  cmdCancel = ui::MakeButton(this, "cmdCancel", "Cancel", 3480, buttonsTop, 1560, 495);

  connect(cmdSEND, &QPushButton::clicked, this, [this] { cmdSEND_Click(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelp_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  // Enter in the chord box sends (it used to close the dialog as Cancel, losing the chord
  // just typed); Escape still cancels.
  connect(txtCAD_Chord, &QLineEdit::returnPressed, this, [this] { cmdSEND_Click(); });
}

void CadDialogBase::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    cmdCancel_Click();
    return;
  }
  // Keys other than Escape keep the base window's handling.
  MdiChild::keyPressEvent(e);
}

void CadDialogBase::Form_Load() {
  for (const char* item : kCadUnitItems) cmbUNITS->addItem(QString::fromUtf8(item));
  // The first unit is preselected, so a send without touching the list uses the first entry of
  // kCadUnitItems.
  cmbUNITS->setCurrentIndex(0);
}

void CadDialogBase::btnHelp_Click() { ShowHelpTopic("tools_cad"); }

void CadDialogBase::cmdCancel_Click() { Unload(); }

// When CadChord rejects the text, a critical message is shown and the caller returns before any
// session is created, so the dialog stays open with the text unchanged.
bool CadDialogBase::ReadChord(float& chord) {
  if (CadChord(FromQ(txtCAD_Chord->text()), chord)) return true;
  Dlg().MsgBox(kCadChordMessage, platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
  return false;
}

bool CadDialogBase::SaveMacro(const platform::CadSession& session, const std::string& title) {
  // Only a session that is a CadMacro has a file to save; any other session, such as a test
  // recorder, counts as saved.
  const auto* macro = dynamic_cast<const platform::CadMacro*>(&session);
  if (!macro) return true;
  std::string folder = TheCadServices().macroFolder;
  // An empty macroFolder means the user's documents folder.
  if (folder.empty()) folder = platform::UserDocumentsFolder();
  return SaveCadMacro(*macro, Dlg(), folder, CadMacroBaseName(title)).ok();
}

// A unit typed into the list's box instead of picked names no item: factor 1.
static int UnitIndex(const QComboBox* units) {
  // An exact text match; a typed unit that matches no item gives -1.
  return units->findText(units->currentText(), Qt::MatchExactly);
}

// ---- CATIA ----------------------------------------------------------------------------------

frmCADexportCATIA::frmCADexportCATIA() : CadDialogBase(kName, 5160, 3420, 2760) {
  Frame4 = ui::MakeFrame(this, "Frame4", "Select CATIA Version", 120, 1080, 2400, 1080);
  optNEWcatia = ui::MakeOption(Frame4, "optNEWcatia", "V5, R12 or newer", 240, 330, 2040, 300);
  optOLDcatia = ui::MakeOption(Frame4, "optOLDcatia", "V5, R11 or older", 240, 660, 2040, 300);
  optNEWcatia->setChecked(true);
  Frame3 = ui::MakeFrame(this, "Frame3", "Select Orientation", 2640, 1080, 2400, 1440);
  optFrontView = ui::MakeOption(Frame3, "optFrontView", "Front View", 240, 330, 2040, 300);
  optTopView = ui::MakeOption(Frame3, "optTopView", "Top View", 240, 660, 2040, 300);
  optRightSide = ui::MakeOption(Frame3, "optRightSide", "Right Side", 240, 990, 2040, 300);
  optFrontView->setChecked(true);
}

void frmCADexportCATIA::cmdSEND_Click() {
  CatiaExport request;
  request.unitMillimetres = CadUnitMillimetres(UnitIndex(cmbUNITS));
  // Release 1 is V5 R12 or newer and 2 is R11 or older.
  request.release = optNEWcatia->isChecked() ? 1 : 2;
  // Front gives 1, Top gives 2, and anything else (Right Side) gives 3.
  request.view = optFrontView->isChecked() ? 1 : optTopView->isChecked() ? 2 : 3;
  // The chord is read after the options, so a bad chord aborts before a session or notice exists.
  if (!ReadChord(request.chord)) return;

  CadServices& services = TheCadServices();
  const std::string title = AirfoilTitle();
  std::shared_ptr<platform::CatiaSession> catia = services.catia(title);
  CadHost host{Dlg(), *services.sleeper, *services.random};
  host.doEvents = DoEvents;
  // The notice is centred in twips: a main window 9000 wide and a notice 4800 wide give x = (9000
  // - 4800) / 2 = 2100.
  host.showNotice = [] {
    frmWaiting* w = Windows().Load<frmWaiting>();
    if (QWidget* main = TheApp().mainForm) {
      // Centred over the main window.
      w->Move((ui::PxToTwips(main->width()) - w->Width()) / 2.0,
              (ui::PxToTwips(main->height()) - w->Height()) / 2.0);
    }
    w->Show();
  };
  host.closeNotice = [] { Windows().Unload<frmWaiting>(); };

  const CurrentAirfoil& a = WS().airfoil;
  // CATIA is sent the active airfoil's arrays, while the SolidWorks and Rhinoceros path sends the
  // generated ones.
  Outcome sent = SendAirfoilToCATIA(*catia, request, a.ActiveAirfoilX, a.ActiveAirfoilY, title, host);
  if (!sent.ok()) return;  // not running (the user was asked) or told what failed: stays open
  // Hides only when both the send and the macro save succeed; cancelling the save dialog keeps the
  // window open for another try.
  if (SaveMacro(*catia, title)) Hide();
}

frmWaiting::frmWaiting() : MdiChild(kName) {
  setWindowTitle(platform::kMessageTitle);
  fixedBorder = true;
  // Without a control box the user cannot close the notice; only the host's closeNotice unloads
  // it.
  controlBox = false;
  minButton = false;
  maxButton = false;
  resize(ui::TwipsToPx(4800), ui::TwipsToPx(1320));
  Label1 = ui::MakeLabel(this, "Label1", "Exporting Coordinates...", 120, 180, 4560, 420);
  Label2 = ui::MakeLabel(this, "Label2", "(This may take a few seconds)", 120, 660, 4560, 420);
  for (QLabel* l : {Label1, Label2}) {
    ui::SetFont(l, 13.5, false);
    l->setAlignment(Qt::AlignCenter);
  }
}

// ---- SolidWorks and Rhinoceros ---------------------------------------------------------------

frmCADexport::frmCADexport() : CadDialogBase(kName, 5160, 3660, 2040) {
  frmRhino = ui::MakeFrame(this, "frmRhino", "Select Your Rhinoceros 3D Version", 120, 1080, 4920, 780);
  optRhino2 = ui::MakeOption(frmRhino, "optRhino2", "Ver. 2", 240, 360, 1080, 300);
  optRhino3 = ui::MakeOption(frmRhino, "optRhino3", "Ver. 3", 1410, 360, 1080, 300);
  optRhino4 = ui::MakeOption(frmRhino, "optRhino4", "Ver. 4", 2580, 360, 1080, 300);
  optRhino5 = ui::MakeOption(frmRhino, "optRhino5", "Ver. 5", 3750, 360, 1080, 300);
  optRhino2->setChecked(true);
  Label1 = ui::MakeLabel(this, "Label1",
                                "NOTE: Before pushing SEND, be sure to select the sketch plane in Solidworks "
                                "that you would like the airfoil to export to.",
                                120, 2640, 4920, 900);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
}

void frmCADexport::cmdSEND_Click() {
  // Metres here, while CATIA takes a millimetre flag from the same list index.
  const float unit = CadUnitMetres(UnitIndex(cmbUNITS));
  float chord = 0.0f;
  if (!ReadChord(chord)) return;

  CadServices& services = TheCadServices();
  const std::string title = AirfoilTitle();
  CadHost host{Dlg(), *services.sleeper, *services.random};
  host.doEvents = DoEvents;
  const CurrentAirfoil& a = WS().airfoil;
  // The caption chooses the target; CadTarget::None sends nothing but still reaches the Hide
  // below.
  switch (CadExportTarget(FromQ(Caption()))) {
    case CadTarget::SolidWorks: {
      std::shared_ptr<platform::SolidWorksSession> sw = services.solidWorks(title);
      // The macro is offered only after a successful send, and its save result does not change
      // what follows.
      if (SendAirfoilToSolidWorks(*sw, chord, unit, a.GeneratedX, a.GeneratedY, host).ok())
        SaveMacro(*sw, title);
      break;
    }
    case CadTarget::Rhinoceros: {
      // The first checked button wins; V5 is chosen when none of the first three is checked.
      const RhinoVersion version = optRhino2->isChecked()   ? RhinoVersion::V2
                                   : optRhino3->isChecked() ? RhinoVersion::V3
                                   : optRhino4->isChecked() ? RhinoVersion::V4
                                                            : RhinoVersion::V5;
      std::shared_ptr<platform::RhinoSession> rhino = services.rhino(title);
      // Lives until the end of this case block, so the prompt flag is written back after both the
      // send and the macro save.
      RhinoPromptFlag prompt;
      if (SendAirfoilToRhino(*rhino, chord, unit, version, prompt.shown(), a.GeneratedX, a.GeneratedY, host).ok())
        SaveMacro(*rhino, title);
      break;
    }
    case CadTarget::None:
      break;
  }
  // Hidden after every export, whatever became of it; chord, unit and version stay.
  Hide();
}

// ---- commands -------------------------------------------------------------------------------

void RegisterCadWindows() {
  ui::WindowCommand catia;
  catia.open = [] {
    // With no window manager the command does nothing.
    if (!TheApp().windows) return;
    auto* w = Windows().Load<frmCADexportCATIA>();
    // The caption set here is the one that decides the export's behaviour, so it must be set
    // before the user can press SEND.
    w->SetCaption(QString::fromUtf8(frmCADexportCATIA::kCaption));
    w->cmbUNITS->setVisible(true);
    w->Frame1->setVisible(true);
    w->Show();
  };
  catia.close = [] {
    if (TheApp().windows) Windows().Unload<frmCADexportCATIA>();
    // Closing always reports success.
    return true;
  };
  TheApp().toolWindows.Register(frmCADexportCATIA::kName, catia);

  // Both modes share one frmCADexport instance, so a single close unloads it whichever caption it
  // carries.
  auto close = [] {
    if (TheApp().windows) Windows().Unload<frmCADexport>();
    return true;
  };
  ui::WindowCommand solidWorks;
  solidWorks.open = [] {
    if (!TheApp().windows) return;
    auto* w = Windows().Load<frmCADexport>();
    w->SetCaption(QString::fromUtf8(frmCADexport::kSolidWorksCaption));
    w->cmbUNITS->setVisible(true);
    w->Frame1->setVisible(true);
    w->Label1->setVisible(true);
    w->Show();
    // The Rhinoceros version frame is hidden after Show, so it stays hidden in SolidWorks mode.
    w->frmRhino->setVisible(false);
  };
  solidWorks.close = close;
  TheApp().toolWindows.Register("frmCADexport:SolidWorks", solidWorks);

  ui::WindowCommand rhino;
  rhino.open = [] {
    if (!TheApp().windows) return;
    auto* w = Windows().Load<frmCADexport>();
    w->SetCaption(QString::fromUtf8(frmCADexport::kRhinoCaption));
    // Rhinoceros mode hides the SolidWorks note and leaves the unit list's visibility as it was.
    w->Label1->setVisible(false);
    w->Show();
    w->frmRhino->setVisible(true);
  };
  rhino.close = close;
  TheApp().toolWindows.Register("frmCADexport:Rhinoceros", rhino);
}

}  // namespace qw
