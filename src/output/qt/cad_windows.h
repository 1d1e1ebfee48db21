#pragma once
// The CAD export windows of the airfoil: the CATIA dialog (frmCADexportCATIA) with its notice
// (frmWaiting), and the SolidWorks / Rhinoceros dialog (frmCADexport), whose mode is its
// caption. "SEND!" runs the export against a session of the CAD program; the program does not
// run here, so the session is by default the program's macro writer, and the macro is then
// saved where the user chooses (CadServices replaces the sessions, e.g. by recorders in tests).
#include <functional>
#include <memory>
#include <string>

#include "platform/catia_session.h"
#include "platform/clock.h"
#include "platform/rhino_session.h"
#include "platform/solidworks_session.h"
#include "ui/mdichild.h"

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qw {

struct CadHost;

// What the CAD dialogs send through.
struct CadServices {
  // A session per export; `title` names what is sent (the airfoil's name).
  std::function<std::shared_ptr<platform::CatiaSession>(const std::string& title)> catia;
  std::function<std::shared_ptr<platform::RhinoSession>(const std::string& title)> rhino;
  std::function<std::shared_ptr<platform::SolidWorksSession>(const std::string& title)> solidWorks;
  platform::Sleeper* sleeper = nullptr;        // the pause between Rhinoceros attempts
  platform::RandomSource* random = nullptr;    // the SolidWorks plane names
  std::string macroFolder;                     // where the save dialog opens ("": documents)
};
// The services in use (the macro writers, a real pause and the clock by default).
CadServices& TheCadServices();
// Puts the defaults back.
void ResetCadServices();

// The CAD menus' windows with the main window's tool commands: "frmCADexportCATIA" opens the
// CATIA dialog, "frmCADexport:SolidWorks" and "frmCADexport:Rhinoceros" the CAD dialog in
// that mode.
void RegisterCadWindows();

// Fixed-size frame, a text box for the chord and the unit list: what both dialogs begin with.
class CadDialogBase : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kDesignCaption = "Send AIRFOIL To SOME CAD PACKAGE....";

  QGroupBox* Frame2 = nullptr;
  QLineEdit* txtCAD_Chord = nullptr;
  QGroupBox* Frame1 = nullptr;
  QComboBox* cmbUNITS = nullptr;
  QPushButton* cmdSEND = nullptr;
  QPushButton* btnHelp = nullptr;
  QPushButton* cmdCancel = nullptr;

  void Form_Load() override;
  virtual void cmdSEND_Click() = 0;
  void btnHelp_Click();
  void cmdCancel_Click();

 protected:
  CadDialogBase(const char* name, double width, double height, double buttonsTop);
  // Escape cancels, wherever the focus is in the dialog.
  void keyPressEvent(QKeyEvent* e) override;
  // The chord typed, or false after the chord message.
  bool ReadChord(float& chord);
  // Saves the macro a session wrote (nothing for any other session); false when the user
  // cancelled or the file could not be written.
  bool SaveMacro(const platform::CadSession& session, const std::string& title);
};

class frmCADexportCATIA : public CadDialogBase {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmCADexportCATIA";
  static constexpr const char* kCaption = "Sending AIRFOIL Directly To CATIA";
  frmCADexportCATIA();

  QGroupBox* Frame4 = nullptr;
  QRadioButton* optNEWcatia = nullptr;
  QRadioButton* optOLDcatia = nullptr;
  QGroupBox* Frame3 = nullptr;
  QRadioButton* optFrontView = nullptr;
  QRadioButton* optTopView = nullptr;
  QRadioButton* optRightSide = nullptr;

  void cmdSEND_Click() override;
};

// Shown while the CATIA export sends its points.
class frmWaiting : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmWaiting";
  frmWaiting();
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
};

class frmCADexport : public CadDialogBase {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmCADexport";
  static constexpr const char* kSolidWorksCaption = "Sending AIRFOIL Directly To SolidWorks";
  static constexpr const char* kRhinoCaption = "Sending AIRFOIL Directly To Rhinoceros";
  frmCADexport();

  QGroupBox* frmRhino = nullptr;
  QRadioButton* optRhino2 = nullptr;
  QRadioButton* optRhino3 = nullptr;
  QRadioButton* optRhino4 = nullptr;
  QRadioButton* optRhino5 = nullptr;
  QLabel* Label1 = nullptr;

  void cmdSEND_Click() override;
};

}  // namespace qw
