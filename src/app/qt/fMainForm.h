#pragma once
// The main window: a QMainWindow whose QMdiArea holds every child window, with the menu tree.
//
// For the other windows and commands:
//  - mdiArea()          the MDI area;
//  - windows()          the window registry: windows().Load<T>(), Find<T>(), Unload<T>();
//  - Menu("mnuNACA4")   the QAction of a menu or item by its name (also its Qt object name);
//                       connect a command with
//                         connect(form->Menu("mnuNACA4"), &QAction::triggered, ...);
//  - EnableMenus(on)    the menus that stay disabled until the user agreement is accepted.
// Family windows plug into the family commands through app/qt/family_registry.h, tool windows
// into the tool commands through app/qt/tool_registry.h.
// Start-up and shut-down: see app/qt/startup.h.
#include <QMainWindow>
#include <QString>

#include <string>

#include "ui/app.h"
#include "ui/file_family_window.h"
#include "ui/window_registry.h"

class QAction;
class QMdiArea;
class QMenu;

namespace qw {

class fMainForm : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr const char* kName = "fMainForm";
  fMainForm();
  ~fMainForm() override;

  QMdiArea* mdiArea() const { return mdi_; }
  ui::WindowRegistry& windows() { return windows_; }
  QAction* Menu(const QString& name) const;
  QMenu* SubMenu(const QString& name) const;
  // The menus the agreement enables: New Airfoil, Save, Print, both resets, Edit, Airfoil,
  // TOOLS_geometry, TOOLS_analysis, CAD_Export and TOOLS_Wing.
  void EnableMenus(bool on);
  static const QStringList& AgreementMenus();

  // Placement in twips (the normal position and size).
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;

  void MDIForm_Load();
  void UnloadSplash();
  void ShowCYA();
  // Writes the settings file and the placement. False when the settings file could not be
  // written (the user has been told).
  bool PrepareToClose();
  void mnuFileExit_Click();
  void MDIForm_Unload();
  void frmReset_Click();
  void frmReset2_Click();
  void mnuHelpAbout_Click();
  void mnuHelpContents_Click();
  void mnuShowFrmTips_Click();

  // Airfoil families. FamilyCommand runs the command of a family item by its type code ("N4",
  // "ELL", ...; "IMP" is the import command); false when the family's window is not registered
  // (nothing was done) or, for import and mix-and-match, when a step failed and was reported.
  bool FamilyCommand(const std::string& typeCode);
  void mnuOpenDXF_Click();
  void mnuAirfoilDepository_Click();

  // Queries.
  void mnuNoseRadius_Click();
  void mnuArea_Click();

  // Analysis tools.
  // Static: they need only the application context, so tool windows' tests run them too.
  static void mnuWindTunnel_Click();
  static void mnuBLO_Click();
  void mnuAtmosphere_Click();

  // Geometry, export, save and print tools. Each refuses while no airfoil exists (with the
  // steps it takes before that test); the slope and redistribution windows then open through
  // the tool registry. The others go on to set up windows of their own that the registry does
  // not hold yet, so past the test they do nothing.
  void mnuCamberMod_Click();
  void mnuSimFlap_Click();
  void mnuCoordinateSlope_Click();
  void mnuCustomX_Click();
  void mnuSendCoordsToExcel_Click();
  void mnuAirfoilToCATIA_Click();
  void mnuAirfoilToSolidWorks_Click();
  void mnuRhinoAirfoil_Click();
  void mnuAirfoilS_Click();
  void mnuSaveDXF_Click();
  void mnuSaveVellum_Click();
  // Loads the save dialog, refuses without an airfoil, shows it; a preset format (>= 0) is
  // then selected and its extension put on the file name.
  void OpenSaveDialog(int presetFormat);
  void mnuPrintAirfoil_Click();

  // The airfoil picture on the clipboard, with a pen 3 (thick) or 1 (thin) pixels wide.
  void mnuCopyAirfoilThick_Click();
  void mnuCopyAirfoilThin_Click();
  void CopyAirfoilPicture(int penWidth);

  bool ended() const { return ended_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // The menus in their order, each by a step of its own, then what each item runs.
  void BuildMenus();
  void BuildFileMenu();
  void BuildEditMenu();
  void BuildAirfoilMenu();
  void BuildGeometryToolsMenu();
  void BuildAnalysisMenu();
  void BuildExportMenu();
  void BuildWingMenu();
  void BuildHelpMenu();
  // The family items of the New Airfoil (twins) or Airfoil menu, NACA and other, in table order.
  void AddFamilyItems(QMenu* naca, QMenu* other, bool twins);
  void ConnectProgramItems();
  void ConnectFamilyItems();
  void ConnectToolItems();
  void ConnectWingItems();
  QMenu* AddMenu(QMenu* parent, const QString& name, const QString& caption, bool enabled = true);
  QAction* AddItem(QMenu* parent, const QString& name, const QString& caption);
  void EndProgram();
  static bool NoAirfoil();
  static void Refuse(const std::string& text);
  // Refuses with the text when no airfoil exists; true when it did.
  bool RefuseWithoutAirfoil(const std::string& text);
  // Opens a fresh meanline tool at the tab; false when it refused or there is no tool.
  bool MeanlineCommand(int tab);
  bool RunFamily(const std::string& typeCode);
  // The loaded file window (importer, mix-and-match) of a family, or null.
  ui::FileFamilyWindow* FileWindow(const std::string& typeCode);

  QMdiArea* mdi_;
  ui::WindowRegistry windows_;
  bool ended_ = false;
  bool unloading_ = false;
  // A family command is under way (it lets events through before it ends).
  bool familyBusy_ = false;
};

// The program's main window (null before it is made and after it is gone).
inline fMainForm* MainForm() { return static_cast<fMainForm*>(TheApp().mainForm); }

}  // namespace qw
