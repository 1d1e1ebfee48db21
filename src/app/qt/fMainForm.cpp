/*
 * Main window of the program: an MDI frame whose menus are built from fixed builders and the
 * kFamilies table, each item named so it can be found again. BuildMenus creates every item before
 * the Connect steps look them up by object name through Menu, so a new item needs both a builder
 * line and a connection. MDIForm_Load restores the window placement from the registry and marks
 * that no airfoil exists yet (TypeCode "0"), the state NoAirfoil tests before most tools open.
 * Closing goes through PrepareToClose, which writes the settings file and then the placement.
 * Family commands run under familyBusy_ so one cannot start while another is still running.
 */
#include "app/qt/fMainForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>

#include <utility>

#include "app/workspace.h"
#include "app/qt/family_commands.h"
#include "app/qt/frmCOPY.h"
#include "settings/qt/frmGeometryProperties.h"
#include "app/qt/program_windows.h"
#include "app/qt/shell_windows.h"
#include "settings/settings_file.h"
#include "airfoils/store/qt/frmMyAirfoils.h"
#include "airfoils/store/store_files.h"
#include "common/numtext.h"
#include "geometry/queries.h"
#include "output/qt/PrintFrm.h"
#include "tools/qt/tool_windows.h"
#include "wing/qt/frmWingEstimator.h"
#include "output/qt/frmSave.h"
#include "platform/qt/qt_platform.h"
#include "platform/desktop_tools.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace qw {

using platform::Answer;
using platform::Buttons;

namespace {

// Where a family's items stand: in the NACA_Airfoils or Other_Airfoils submenus, or (import)
// directly in the Airfoil and New Airfoil menus under captions of their own.
enum class Group { Naca, Other, Import };

// One command per family: its type code and default designation, the Airfoil menu item and
// the New Airfoil twin that calls the same command (none for Joukowsky), and the caption both
// items share in the submenus.
struct Family {
  // Code written to TypeCode and used to look up the family's window.
  const char* code;
  // Value written to FamilyDesignation when the family is chosen.
  int designation;
  const char* item;
  // New Airfoil twin's object name; null for Joukowsky, which therefore has no New Airfoil item.
  const char* twin;
  Group group;
  // Submenu caption; null for import, whose items BuildFileMenu and BuildAirfoilMenu add with
  // their own captions.
  const char* caption;
};
constexpr Family kFamilies[] = {
    {"N4", 2412, "mnuNACA4", "mnuNACA4new", Group::Naca, "NACA 4 Digit"},
    {"N4M", 241263, "mnuNACA4M", "mnuNACA4Mnew", Group::Naca, "NACA 4 Digit Modified"},
    {"N5", 23012, "mnuNACA5", "mnuNACA5new", Group::Naca, "NACA 5 Digit"},
    {"N5M", 2301263, "mnuNACA5M", "mnuNACA5Mnew", Group::Naca, "NACA 5 Digit Modified"},
    {"N16", 16212, "mnuNACA16", "mnuNACA16new", Group::Naca, "NACA 16 Series"},
    {"N6", 66215, "mnuNACA6", "mnuNACA6new", Group::Naca, "NACA 6 Series"},
    {"ELL", 22, "mnuELLIPT", "mnuELLIPTnew", Group::Other, "Elliptical Or Circular"},
    {"JOU", 0, "mnuJOUK", nullptr, Group::Other, "Joukowsky"},
    {"DEF", 999, "mnuDeformIt", "mnuDeformItnew", Group::Other, "Deformable Airfoil"},
    {"MNM", 9999, "mnuMixnMatch", "mnuMixnMatchNew", Group::Other, "Mix And Match Builder"},
    {"IMP", 9999, "mnuArch", "mnuArchnew", Group::Import, nullptr},
};

// Linear search by type code; an unknown code gives null, and RunFamily then does nothing.
const Family* FindFamily(const std::string& code) {
  for (const auto& f : kFamilies)
    if (code == f.code) return &f;
  return nullptr;
}

// Shown for any exception while an IMP or MNM family is set up.
constexpr const char* kImportFailed = "No Disk In Drive. Resetting To C:";

}  // namespace

// windows_ is built from mdi_, so mdi_ must stay declared before windows_ in the class.
fMainForm::fMainForm() : mdi_(new QMdiArea(this)), windows_(mdi_) {
  setObjectName(kName);
  setWindowTitle("Quillworth R6 Workshop");
  mdi_->setObjectName("mdiArea");
  mdi_->setBackground(QColor(ui::colour::kGrey));
  setCentralWidget(mdi_);
  // Sizes are kept in twips and converted to pixels here and by Left/Top/Width/Height.
  setGeometry(ui::TwipsToPx(150), ui::TwipsToPx(735), ui::TwipsToPx(12705), ui::TwipsToPx(7575));
  BuildMenus();
  RegisterProgramWindows();
  // The QPointer turns a call after this window is gone into a no-op. An unknown menu name is
  // ignored because Menu returns null.
  frmMyAirfoils::SetMenuSwitch([self = QPointer<fMainForm>(this)](const char* menu, bool on) {
    if (QAction* a = self ? self->Menu(QString::fromUtf8(menu)) : nullptr) a->setEnabled(on);
  });
}

fMainForm::~fMainForm() {
  // App's pointers are cleared only while they still name this window, so a newer main window
  // keeps its own.
  if (TheApp().mainForm == this) {
    TheApp().mainForm = nullptr;
    TheApp().windows = nullptr;
  }
}

QMenu* fMainForm::AddMenu(QMenu* parent, const QString& name, const QString& caption, bool enabled) {
  QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
  m->setObjectName(name);
  // The submenu's action carries the name too, so Menu (findChild<QAction*>) finds submenus, and
  // EnableMenus can switch whole menus.
  m->menuAction()->setObjectName(name);
  m->menuAction()->setEnabled(enabled);
  return m;
}

QAction* fMainForm::AddItem(QMenu* parent, const QString& name, const QString& caption) {
  QAction* a = parent->addAction(caption);
  a->setObjectName(name);
  return a;
}

// Every item is built before any Connect step, since those find their items by name; an item
// missing at that point leaves its connect call with a null sender.
void fMainForm::BuildMenus() {
  BuildFileMenu();
  BuildEditMenu();
  BuildAirfoilMenu();
  BuildGeometryToolsMenu();
  BuildAnalysisMenu();
  BuildExportMenu();
  BuildWingMenu();
  BuildHelpMenu();
  ConnectProgramItems();
  ConnectFamilyItems();
  ConnectToolItems();
  ConnectWingItems();
}

void fMainForm::AddFamilyItems(QMenu* naca, QMenu* other, bool twins) {
  for (const auto& f : kFamilies) {
    const char* name = twins ? f.twin : f.item;
    // A null name (Joukowsky's twin) and the import family are skipped; import's items are added
    // by name in the File and Airfoil builders.
    if (!name || f.group == Group::Import) continue;
    AddItem(f.group == Group::Naca ? naca : other, name, f.caption);
  }
}

void fMainForm::BuildFileMenu() {
  QMenu* file = AddMenu(nullptr, "mnuFile", "&File");
  // Every menu created disabled here is in AgreementMenus and is switched on by EnableMenus(true).
  QMenu* fnew = AddMenu(file, "mnuNew", "&New Airfoil...", false);
  QMenu* fnaca = AddMenu(fnew, "mnuNewNACA", "NACA_Airfoils");
  AddFamilyItems(fnaca, AddMenu(fnew, "mnuNewOther", "Other_Airfoils"), true);
  AddItem(fnew, "mnuArchnew", "Import DAT Coordinate File");
  AddItem(fnew, "mnuOpenDXF", "Import DXF Coordinate File");
  AddItem(file, "mnuAirfoilS", "Save Airfoil")->setEnabled(false);
  AddItem(file, "mnuPrintAirfoil", "Print Airfoil")->setEnabled(false);
  AddItem(file, "frmReset", "Reset Program Defaults")->setEnabled(false);
  AddItem(file, "frmReset2", "Reset Program Defaults + MyAirfoils")->setEnabled(false);
  AddItem(file, "mnuFileExit", "E&xit");
}

void fMainForm::BuildEditMenu() {
  QMenu* edit = AddMenu(nullptr, "mnuEdit", "&Edit", false);
  QMenu* copy = AddMenu(edit, "mnuEditCopy", "Copy");
  QMenu* pic = AddMenu(copy, "mnuCopyAirfoil", "Airfoil Picture To Clipboard");
  AddItem(pic, "mnuCopyAirfoilThick", "THICK_Lines");
  AddItem(pic, "mnuCopyAirfoilThin", "THIN_Lines");
}

void fMainForm::BuildAirfoilMenu() {
  QMenu* airfoil = AddMenu(nullptr, "mnuAirfoil", "&Airfoil", false);
  QMenu* anaca = AddMenu(airfoil, "mnuAirfoilNACA", "NACA_Airfoils");
  AddFamilyItems(anaca, AddMenu(airfoil, "mnuAirfoilOther", "Other_Airfoils"), false);
  AddItem(airfoil, "mnuArch", "Import Coordinate File");
}

void fMainForm::BuildGeometryToolsMenu() {
  // The separators are plain items with a caption of 17 dashes and no connection.
  const QString dashes(17, QChar('-'));
  QMenu* tools = AddMenu(nullptr, "mnuTools", "TOOLS_geometry", false);
  AddItem(tools, "mnuCamberMod", "&Modify Meanline");
  AddItem(tools, "mnuSimFlap", "Simulate Simple Flap");
  AddItem(tools, "mnuCoordinateSlope", "&Coordinate Slope Analysis");
  AddItem(tools, "mnuCustomX", "&Custom X/C Redistribution");
  AddItem(tools, "mnuEmpty0", dashes);
  AddItem(tools, "mnuNoseRadius", "Query Nose Radius");
  AddItem(tools, "mnuArea", "Query Airfoil Area, CG, Arc-Length");
  AddItem(tools, "mnuEmpty", dashes);
  QMenu* wtools = AddMenu(tools, "mnuWindowsTools", "&Windows Tools");
  AddItem(wtools, "mnuRegularCalculator", "Windows_Calculator");
  AddItem(wtools, "mnuLaunchNotepad", "Windows_Notepad");
  AddItem(wtools, "mnuLaunchPaintbrush", "Windows_Paintbrush");
  AddItem(tools, "mnuEmpty2", dashes);
  AddItem(tools, "mnuAirfoilDepository", "&View My Airfoils");
  AddItem(tools, "mnuAtmosphereSimple", "Standard Atmosphere Model");
  AddItem(tools, "mnuSendCoordsToExcel", "&Send Coordinates To Excel");
}

void fMainForm::BuildAnalysisMenu() {
  QMenu* analysis = AddMenu(nullptr, "mnuToolsAnalysis", "TOOLS_analysis", false);
  AddItem(analysis, "mnuWindTunnel", "&Virtual Wind Tunnel");
  QMenu* vwtOptions = AddMenu(analysis, "mnuWindTunnelOptions", "Virtual Wind Tunnel -> Options");
  AddItem(vwtOptions, "mnuBLO", "Boundary Layer Calc Options");
  AddItem(analysis, "mnuAtmosphere", "Atmosphere Simulator");
}

void fMainForm::BuildExportMenu() {
  QMenu* exp = AddMenu(nullptr, "mnuExport", "CAD_Export", false);
  AddItem(AddMenu(exp, "mnuExportCATIA", "CATIA"), "mnuAirfoilToCATIA", "Send AIRFOIL To CATIA");
  AddItem(AddMenu(exp, "mnuExportSolidWorks", "SolidWorks"), "mnuAirfoilToSolidWorks",
          "Send AIRFOIL To SolidWorks");
  AddItem(AddMenu(exp, "mnuExportRhinoceros", "Rhinoceros"), "mnuRhinoAirfoil",
          "Send AIRFOIL To Rhinoceros");
  QMenu* save = AddMenu(exp, "mnuExportSave", "Save");
  AddItem(save, "mnuSaveVellum", "Save In Vellum SPL Format");
  AddItem(save, "mnuSaveDXF", "Save In AutoCAD DXF Format");
  AddItem(exp, "mnuSendCoordsToExcel2", "Send Coordinates To Excel");
}

void fMainForm::BuildWingMenu() {
  QMenu* wing = AddMenu(nullptr, "mnuWingMenu", "TOOLS_Wing", false);
  AddItem(wing, "mnuSpanSmithMain", "SpanSmith - Main");
  AddItem(wing, "mnuWingGridgen", "SpanSmith - Export GRIDGEN file");
  AddItem(wing, "mnuWingCMARC", "SpanSmith - Export CMARC file");
  AddItem(wing, "mnuWingSolidWorks", "SpanSmith - Export to SOLIDWORKS");
  AddItem(wing, "mnuWingRhinoceros", "SpanSmith - Export to RHINOCEROS");
  AddItem(wing, "mnuWingImportExport", "SpanSmith - Import/Export QWW file");
}

void fMainForm::BuildHelpMenu() {
  QMenu* help = AddMenu(nullptr, "mnuHelp", "&Help");
  AddItem(help, "mnuHelpAbout", "&About Quillworth");
  AddItem(help, "mnuHelpContents", "&User Guide / Tutorials");
  AddItem(help, "mnuShowFrmTips", "Show 3-Step Usage");
}

// File, Help and the desktop's own programs.
void fMainForm::ConnectProgramItems() {
  connect(Menu("mnuFileExit"), &QAction::triggered, this, [this] { mnuFileExit_Click(); });
  connect(Menu("frmReset"), &QAction::triggered, this, [this] { frmReset_Click(); });
  connect(Menu("frmReset2"), &QAction::triggered, this, [this] { frmReset2_Click(); });
  connect(Menu("mnuHelpAbout"), &QAction::triggered, this, [this] { mnuHelpAbout_Click(); });
  // Each desktop tool item starts its program through the app's launcher. A missing launcher or a
  // failed start shows the tool's missing-program message instead.
  for (auto [item, tool] : {std::pair{"mnuRegularCalculator", platform::DesktopTool::Calculator},
                            std::pair{"mnuLaunchNotepad", platform::DesktopTool::TextEditor},
                            std::pair{"mnuLaunchPaintbrush", platform::DesktopTool::Paint}}) {
    connect(Menu(item), &QAction::triggered, this, [tool] {
      if (!TheApp().launcher || !platform::StartDesktopTool(*TheApp().launcher, tool))
        Dlg().MsgBox(platform::DesktopToolMissingMessage(tool));
    });
  }
  connect(Menu("mnuHelpContents"), &QAction::triggered, this, [this] { mnuHelpContents_Click(); });
  connect(Menu("mnuShowFrmTips"), &QAction::triggered, this, [this] { mnuShowFrmTips_Click(); });

  connect(Menu("mnuCopyAirfoilThick"), &QAction::triggered, this, [this] { mnuCopyAirfoilThick_Click(); });
  connect(Menu("mnuCopyAirfoilThin"), &QAction::triggered, this, [this] { mnuCopyAirfoilThin_Click(); });
}

// Each family's item and its New Airfoil twin run the family's command.
void fMainForm::ConnectFamilyItems() {
  for (const auto& f : kFamilies) {
    // The code is copied into a std::string so the lambda owns it by value.
    const std::string code = f.code;
    // Both the item and its twin run FamilyCommand with the same code; the null twin is skipped.
    for (const char* item : {f.item, f.twin})
      if (item) connect(Menu(item), &QAction::triggered, this, [this, code] { FamilyCommand(code); });
  }
}

// The geometry, analysis and export tools, and the save and print items.
void fMainForm::ConnectToolItems() {
  connect(Menu("mnuOpenDXF"), &QAction::triggered, this, [this] { mnuOpenDXF_Click(); });
  connect(Menu("mnuAirfoilDepository"), &QAction::triggered, this, [this] { mnuAirfoilDepository_Click(); });
  connect(Menu("mnuNoseRadius"), &QAction::triggered, this, [this] { mnuNoseRadius_Click(); });
  connect(Menu("mnuArea"), &QAction::triggered, this, [this] { mnuArea_Click(); });
  connect(Menu("mnuWindTunnel"), &QAction::triggered, this, [this] { mnuWindTunnel_Click(); });
  connect(Menu("mnuBLO"), &QAction::triggered, this, [this] { mnuBLO_Click(); });
  connect(Menu("mnuAtmosphere"), &QAction::triggered, this, [this] { mnuAtmosphere_Click(); });
  connect(Menu("mnuAtmosphereSimple"), &QAction::triggered, this, [this] { mnuAtmosphere_Click(); });
  const std::pair<const char*, void (fMainForm::*)()> toolItems[] = {
      {"mnuCamberMod", &fMainForm::mnuCamberMod_Click},
      {"mnuSimFlap", &fMainForm::mnuSimFlap_Click},
      {"mnuCoordinateSlope", &fMainForm::mnuCoordinateSlope_Click},
      {"mnuCustomX", &fMainForm::mnuCustomX_Click},
      {"mnuSendCoordsToExcel", &fMainForm::mnuSendCoordsToExcel_Click},
      {"mnuSendCoordsToExcel2", &fMainForm::mnuSendCoordsToExcel_Click},
      {"mnuAirfoilToCATIA", &fMainForm::mnuAirfoilToCATIA_Click},
      {"mnuAirfoilToSolidWorks", &fMainForm::mnuAirfoilToSolidWorks_Click},
      {"mnuRhinoAirfoil", &fMainForm::mnuRhinoAirfoil_Click},
      {"mnuAirfoilS", &fMainForm::mnuAirfoilS_Click},
      {"mnuSaveDXF", &fMainForm::mnuSaveDXF_Click},
      {"mnuSaveVellum", &fMainForm::mnuSaveVellum_Click},
      {"mnuPrintAirfoil", &fMainForm::mnuPrintAirfoil_Click},
  };
  for (const auto& [item, handler] : toolItems) {
    // The member-function pointer is copied so the lambda captures it by value and calls it on
    // this.
    auto h = handler;
    connect(Menu(item), &QAction::triggered, this, [this, h] { (this->*h)(); });
  }
}

// Each wing item opens the wing tool at its tab.
void fMainForm::ConnectWingItems() {
  // Second value: the wing tool's tab, with -1 for the main SpanSmith item.
  const std::pair<const char*, int> wingItems[] = {
      {"mnuSpanSmithMain", -1}, {"mnuWingGridgen", 4},    {"mnuWingCMARC", 4},
      {"mnuWingSolidWorks", 5}, {"mnuWingRhinoceros", 5}, {"mnuWingImportExport", 6}};
  for (const auto& [item, tab] : wingItems) {
    const int t = tab;
    connect(Menu(item), &QAction::triggered, this, [t] {
      OpenWingTool(t);
      // ShowConstructionAndStore runs after the wing tool opens, for every wing item.
      ShowConstructionAndStore();
    });
  }
}

// Both lookups search all children by object name and return null when nothing matches.
QAction* fMainForm::Menu(const QString& name) const { return findChild<QAction*>(name); }
QMenu* fMainForm::SubMenu(const QString& name) const { return findChild<QMenu*>(name); }

// Items and submenus switched together by EnableMenus. Submenu names work because AddMenu names
// their actions too.
const QStringList& fMainForm::AgreementMenus() {
  static const QStringList names = {"mnuNew",  "mnuAirfoilS", "mnuPrintAirfoil", "frmReset",
                                    "frmReset2", "mnuEdit", "mnuAirfoil", "mnuTools",
                                    "mnuToolsAnalysis", "mnuExport", "mnuWingMenu"};
  return names;
}

void fMainForm::EnableMenus(bool on) {
  for (const auto& n : AgreementMenus())
    if (QAction* a = Menu(n)) a->setEnabled(on);
}

// Each reports its pixel geometry in twips, truncated to int.
int fMainForm::Left() const { return static_cast<int>(ui::PxToTwips(pos().x())); }
int fMainForm::Top() const { return static_cast<int>(ui::PxToTwips(pos().y())); }
int fMainForm::Width() const { return static_cast<int>(ui::PxToTwips(width())); }
int fMainForm::Height() const { return static_cast<int>(ui::PxToTwips(height())); }

void fMainForm::MDIForm_Load() {
  App& app = TheApp();
  Workspace& ws = *app.ws;
  auto& reg = *app.registry;
  // The placement is kept as texts of numbers of twips; one that is no number counts as
  // absent rather than failing the start.
  auto twips = [&](const char* key, double def) {
    double v;
    std::string text = reg.GetSetting("Settings", key, num::General(def));
    if (!num::TryNumber(text, v)) return def;
    return static_cast<double>(static_cast<float>(v));
  };
  double l = twips("MainLeft", 1000), t = twips("MainTop", 1000);
  double w = twips("MainWidth", 6500), h = twips("MainHeight", 6500);
  move(ui::TwipsToPx(l), ui::TwipsToPx(t));
  resize(ui::TwipsToPx(w), ui::TwipsToPx(h));
  setWindowTitle(QString::fromStdString(ws.GeneralSettings()[gs::ProgramTitle].Str()));
  // The stored-airfoils window is loaded at start-up.
  windows_.Load<frmMyAirfoils>();
  // TypeCode "0" is the no-airfoil mark that NoAirfoil tests.
  ws.AirfoilParams()[ap::TypeCode] = "0";
  ws.TunnelParams()[tp::PolarCount] = 0;
}

void fMainForm::UnloadSplash() {
  if (auto* s = frmSplash::Current()) s->Unload();
  // Pending events run, so the splash's unload is processed before the CYA window is loaded and
  // shown.
  QCoreApplication::processEvents();
  ShowCYA();
}

void fMainForm::ShowCYA() {
  auto* cya = windows_.Load<frmCYA>();
  cya->Show();
}

bool fMainForm::PrepareToClose() {
  App& app = TheApp();
  Workspace& ws = *app.ws;
  // The open-tool flags are cleared before the write, so the saved settings record no tunnel,
  // meanline or wing tool open.
  ws.TunnelParams()[tp::TunnelOpen] = 0;
  ws.AirfoilParams()[ap::CamberToolOpen] = 0;
  // The open wing tool keeps its wing as its Close button would.
  StoreOpenWing();
  ws.WingParams()[wp::WingToolOpen] = 0;
  // When the settings file cannot be written, the user is told, the placement is not saved, and
  // false is returned.
  if (const Outcome w = WriteSettingsFile(ws.settings); !w) {
    app.dialogs->MsgBox("The settings could not be saved; the previous settings file is kept.\n" +
                            w.message,
                        Buttons::OK, platform::kMessageTitle, platform::Icon::Exclamation);
    return false;
  }
  // A minimized window's position and size are not saved; the previous placement is kept.
  if (isMinimized()) return true;
  auto& reg = *app.registry;
  reg.SaveSetting("Settings", "MainLeft", num::GeneralSingle(static_cast<float>(Left())));
  reg.SaveSetting("Settings", "MainTop", num::GeneralSingle(static_cast<float>(Top())));
  reg.SaveSetting("Settings", "MainWidth", num::GeneralSingle(static_cast<float>(Width())));
  reg.SaveSetting("Settings", "MainHeight", num::GeneralSingle(static_cast<float>(Height())));
  return true;
}

void fMainForm::mnuFileExit_Click() {
  // Once unloading has started, a second exit does nothing.
  if (unloading_) return;
  // A failed settings write ends the program at once, without unloading the child windows.
  if (!PrepareToClose()) {
    EndProgram();
    return;
  }
  // On success the child windows unload first, and MDIForm_Unload then runs PrepareToClose once
  // more.
  windows_.UnloadAll();
  MDIForm_Unload();
}

void fMainForm::MDIForm_Unload() {
  if (unloading_) return;
  // The flag is set before anything else, so closeEvent or a second call arriving during the
  // unload returns at once.
  unloading_ = true;
  Workspace& ws = *TheApp().ws;
  ws.TunnelParams()[tp::TunnelOpen] = 0;
  ws.AirfoilParams()[ap::CamberToolOpen] = 0;
  // The outcome is ignored here; the program ends either way.
  PrepareToClose();
  EndProgram();
}

// Ends at once: child windows still loaded go with the main window, without their unload
// handlers.
void fMainForm::EndProgram() {
  // Both flags are set so later exit or close requests do nothing; the app's endProgram hook runs
  // only when set.
  unloading_ = true;
  ended_ = true;
  hide();
  if (TheApp().endProgram) TheApp().endProgram();
}

void fMainForm::closeEvent(QCloseEvent* e) {
  // A close from the window frame unloads like Exit; a close during an unload already running is
  // just accepted.
  if (!unloading_) {
    windows_.UnloadAll();
    MDIForm_Unload();
  }
  e->accept();
}

void fMainForm::frmReset_Click() {
  App& app = TheApp();
  Answer a = app.dialogs->MsgBox(
      "Reset all of the Quillworth environment variables to the defaults?  If so, you may need "
      "to restart Quillworth for some of the changes to register.",
      Buttons::OKCancel);
  // Only Cancel stops the reset; any other answer goes on.
  if (a == Answer::Cancel) return;
  ResetPreferences(app.ws->settings);
}

void fMainForm::frmReset2_Click() {
  App& app = TheApp();
  Answer a = app.dialogs->MsgBox(
      "Reset all of the Quillworth environment variables -AND- the MyAirfoils to their "
      "defaults?  If so, you may need to restart Quillworth for some of the changes to register.",
      Buttons::OKCancel);
  if (a == Answer::Cancel) return;
  ResetPreferences(app.ws->settings);
  // Writes the six default store files. The default goes into the active pair only while no
  // contour is there.
  if (const Outcome w = WriteDefaultStoreFiles(app.ws->airfoil, app.ws->settings.DataFolder); !w) {
    app.dialogs->MsgBox("The stored airfoils could not be reset.\n" + w.message, Buttons::OK,
                        platform::kMessageTitle, platform::Icon::Exclamation);
  }
  // Rereads the files just written (loading the window runs its load once by itself).
  if (auto* my = windows_.Find<frmMyAirfoils>()) my->Form_Load();
  else windows_.Load<frmMyAirfoils>();
}

void fMainForm::mnuHelpAbout_Click() {
  About* about = windows_.Find<About>();
  // A missing or hidden About window is loaded and shown; Refresh runs in every case.
  if (!about || !about->IsShown()) {
    about = windows_.Load<About>();
    about->Show();
    about->Refresh();
  }
  about->Refresh();
}

void fMainForm::mnuHelpContents_Click() { ShowHelpTopic("intro_Quillworth"); }

void fMainForm::mnuShowFrmTips_Click() {
  frmTip* tip = windows_.Load<frmTip>();
  tip->SetTop(4000);
  tip->SetLeft(5);
  tip->Show();
  // Showing the tips from the menu also makes them show at the next start.
  TheApp().ws->GeneralSettings()[gs::ShowTipsAtStart] = 1;
}

// ---- airfoil families ------------------------------------------------------------------------

bool fMainForm::NoAirfoil() {
  // An empty or "0" TypeCode means no airfoil; MDIForm_Load sets "0".
  const SettingValue& code = TheApp().ws->AirfoilParams()[ap::TypeCode];
  return code.IsEmpty() || code.Str() == "0";
}

void fMainForm::Refuse(const std::string& text) {
  TheApp().dialogs->MsgBox(text, Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
}

ui::FileFamilyWindow* fMainForm::FileWindow(const std::string& typeCode) {
  // Null when the family's window is not loaded or is not a file-family window.
  return dynamic_cast<ui::FileFamilyWindow*>(
      windows_.Find(QString::fromStdString(TheApp().familyWindows.WindowName(typeCode))));
}

bool fMainForm::FamilyCommand(const std::string& typeCode) {
  // A family chosen while another is still being set up (its last step lets events through)
  // would have the meanline tool applied twice to the same airfoil; it is ignored.
  if (familyBusy_) return false;
  // The rollback clears the flag on every exit from this call, an exception included.
  QScopedValueRollback<bool> busy(familyBusy_, true);
  return RunFamily(typeCode);
}

bool fMainForm::RunFamily(const std::string& typeCode) {
  const Family* f = FindFamily(typeCode);
  // Without its window a family cannot make its airfoil: the command leaves everything as it
  // is rather than record a type code no window stands behind.
  if (!f || !TheApp().familyWindows.IsRegistered(typeCode)) return false;
  // Order matters: the values are normalized and the type code and designation written before the
  // window opens. The meanline is redone last, over the new airfoil.
  auto steps = [&] {
    NormalizeValuesForm();
    auto& a = TheApp().ws->AirfoilParams();
    a[ap::TypeCode] = typeCode;
    a[ap::FamilyDesignation] = f->designation;
    if (typeCode == "JOU" || typeCode == "IMP") a[ap::MenuOpenMark] = 0;
    TheApp().familyWindows.Open(typeCode);
    RedoCamberOptional();
  };
  // Only IMP and MNM are guarded; an exception in any other family propagates to the caller.
  if (typeCode != "IMP" && typeCode != "MNM") {
    steps();
    return true;
  }
  try {
    steps();
    return true;
  } catch (...) {
    // The box is emptied, and the workspace's copy that the save reads with it, also when the
    // window was never made: no earlier file's title outlives the failure.
    if (typeCode == "IMP") TheApp().ws->importer.ClearFileDescription();
    else TheApp().ws->builders.mixDescription.clear();
    if (ui::FileFamilyWindow* w = FileWindow(typeCode)) w->ClearFileDescription();
    TheApp().dialogs->MsgBox(kImportFailed, Buttons::OK, platform::kMessageTitle);
    return false;
  }
}

void fMainForm::mnuOpenDXF_Click() {
  // Takes the same guard as FamilyCommand, then turns the import window into a DXF input after
  // RunFamily.
  if (familyBusy_ || !TheApp().familyWindows.IsRegistered("IMP")) return;
  QScopedValueRollback<bool> busy(familyBusy_, true);
  RunFamily("IMP");
  ui::MdiChild* imp = windows_.Find(QString::fromStdString(TheApp().familyWindows.WindowName("IMP")));
  // When the import window did not appear, the DXF setup is skipped.
  if (!imp) return;
  TheApp().familyWindows.SetFilePattern("IMP", QStringLiteral("*.DXF"));
  imp->SetCaption(QStringLiteral("DXF File Input Tool"));
  if (ui::FileFamilyWindow* w = FileWindow("IMP")) w->SetFileFrameCaption(QStringLiteral("DXF Files"));
  // The meanline is redone a second time, after the DXF relabelling.
  RedoCamberOptional();
}

void fMainForm::mnuAirfoilDepository_Click() {
  frmMyAirfoils* my = windows_.Load<frmMyAirfoils>();
  // Top is fixed at 4520 twips; left follows the construction-parameters window.
  my->SetTop(4520);
  // The construction-parameters window is created for its place when it is not loaded.
  my->SetLeft(windows_.Load<frmGeometryProperties>()->Left());
  my->Show();
}

// ---- queries -------------------------------------------------------------------------------

namespace {
void ShowQuery(const QueryMessage& m) {
  // Only the Critical icon is carried over; every other query icon shows none.
  TheApp().dialogs->MsgBox(m.text, Buttons::OK, m.title,
                           m.icon == MessageIcon::Critical ? platform::Icon::Critical
                                                           : platform::Icon::None);
}
}  // namespace

void fMainForm::mnuNoseRadius_Click() { ShowQuery(QueryNoseRadius(TheApp().ws->settings.AirfoilParams)); }
void fMainForm::mnuArea_Click() { ShowQuery(QueryAreaCgArcLength(TheApp().ws->airfoil, TheApp().ws->settings.AirfoilParams)); }

// ---- analysis tools ------------------------------------------------------------------------

void fMainForm::mnuWindTunnel_Click() {
  const ui::WindowCommands& tools = TheApp().toolWindows;
  // A fresh tunnel window every time; one busy with a computation stays as it is.
  if (!tools.Close("frmWindTunnel")) return;
  if (NoAirfoil()) {
    Refuse("You have to create an airfoil before you can evaluate it.");
    return;
  }
  // The flag says a tunnel window is open; without one it stays clear.
  if (!tools.IsRegistered("frmWindTunnel")) return;
  // The flag is set only when a tunnel window can open.
  TheApp().ws->TunnelParams()[tp::TunnelOpen] = 1;
  tools.Open("frmWindTunnel");
}

void fMainForm::mnuBLO_Click() { TheApp().toolWindows.Open("BLOptions"); }

void fMainForm::mnuAtmosphere_Click() { TheApp().toolWindows.Open("frmAtmosphere"); }

// ---- geometry, export, save and print tools -------------------------------------------------

bool fMainForm::RefuseWithoutAirfoil(const std::string& text) {
  if (!NoAirfoil()) return false;
  Refuse(text);
  return true;
}

// Tab 0 is the meanline modifier and tab 5 the flap; the result is SelectMeanlineTab's.
bool fMainForm::MeanlineCommand(int tab) {
  // A fresh meanline tool every time: its closing puts back the airfoil it started from.
  if (!TheApp().toolWindows.Close("frmCamber")) return false;
  auto& ap = TheApp().ws->AirfoilParams();
  if (RefuseWithoutAirfoil("You have to create an airfoil before you can modify the meanline.")) {
    // A refusal leaves the flag at 0, since no meanline tool is open.
    ap[ap::CamberToolOpen] = 0;
    return false;
  }
  if (!TheApp().toolWindows.IsRegistered("frmCamber")) return false;
  ap[ap::CamberToolOpen] = 1;
  TheApp().toolWindows.Open("frmCamber");
  return SelectMeanlineTab(tab);
}

void fMainForm::mnuCamberMod_Click() {
  // CL_Max prediction is enabled again only when the modifier tab was selected.
  if (MeanlineCommand(0)) SetCLMaxDisabled(false);
}

void fMainForm::mnuSimFlap_Click() {
  if (!MeanlineCommand(5)) return;
  // Refuse shows this notice with the Critical icon; CL_Max stays disabled until the flap window
  // closes.
  Refuse("The CL_Max prediction altorythm is invalid for flapped airfoils.  Therefore, CL_Max "
         "prediction and/or nonlinearity correction is disabled while the Flap Simulation tool is "
         "open.  Any Lift Coefficients above 2 may be unreasonable.  To re-enable the CL_Max "
         "prediction, close the Flap Simulation window.");
  SetCLMaxDisabled(true);
}

void fMainForm::mnuCoordinateSlope_Click() {
  if (RefuseWithoutAirfoil("You have to create an airfoil before you can Analyze Slopes.")) return;
  TheApp().toolWindows.Open("frmSlopeAnalysis");
}

void fMainForm::mnuCustomX_Click() {
  if (RefuseWithoutAirfoil("You have to create an airfoil before you can Analyze Slopes.")) return;
  TheApp().toolWindows.Open("frmCustomX");
}

void fMainForm::mnuSendCoordsToExcel_Click() {
  if (RefuseWithoutAirfoil("You have to create an airfoil before you can send it to Excel.")) return;
  SendCoordinatesCommand();
}

void fMainForm::mnuAirfoilToCATIA_Click() {
  if (RefuseWithoutAirfoil("You have to create an airfoil before you can send it to CATIA.")) return;
  TheApp().toolWindows.Open("frmCADexportCATIA");
}

void fMainForm::mnuAirfoilToSolidWorks_Click() {
  if (RefuseWithoutAirfoil("You have to create an airfoil before you can send it to SolidWorks.")) return;
  TheApp().toolWindows.Open("frmCADexport:SolidWorks");
}

void fMainForm::mnuRhinoAirfoil_Click() {
  if (RefuseWithoutAirfoil("You have to create an airfoil before you can send it to Rhinoceros.")) return;
  TheApp().toolWindows.Open("frmCADexport:Rhinoceros");
}

void fMainForm::mnuAirfoilS_Click() {
  // Only the plain Save item sets SaveMenuUsed; -1 means no preset format.
  TheApp().ws->GeneralSettings()[gs::SaveMenuUsed] = 1;
  OpenSaveDialog(-1);
}

// The preset saves leave SaveMenuUsed as it is.
void fMainForm::mnuSaveDXF_Click() { OpenSaveDialog(kSaveDxf); }
void fMainForm::mnuSaveVellum_Click() { OpenSaveDialog(kSaveVellum); }

void fMainForm::OpenSaveDialog(int presetFormat) {
  // Loaded before the test: a refusal leaves it loaded and hidden.
  frmSave* save = windows_.Load<frmSave>();
  // The caption is set before the test, so a refused save leaves the window loaded and hidden with
  // this caption.
  save->SetCaption(QString::fromUtf8(frmSave::kMenuCaption));
  if (RefuseWithoutAirfoil("You have to create an airfoil before you can save one.")) return;
  save->Show();
  if (presetFormat < 0) return;
  QPointer<frmSave> alive(save);
  // Each processEvents may close the window. The QPointer check stops use of a deleted window.
  QCoreApplication::processEvents();
  if (!alive) return;
  save->cmbSaveFormat->setCurrentIndex(presetFormat);
  QCoreApplication::processEvents();
  // The format handler is called directly after the index change, once the events it raised have
  // run.
  if (alive) save->cmbSaveFormat_Click();
}

void fMainForm::mnuPrintAirfoil_Click() {
  if (RefuseWithoutAirfoil("You have to create an airfoil before you can print one.")) return;
  // The airfoil is made again from its family's values (a stored airfoil made current stays).
  const std::string code = TheApp().ws->AirfoilParams()[ap::TypeCode].Str();
  // Every type but MYARF (a stored airfoil made current) is regenerated from its family values
  // before printing.
  if (code != "MYARF") TheApp().regenerations.Regenerate(code);
  TheApp().toolWindows.Open("PrintFrm");
}

// ---- clipboard picture ---------------------------------------------------------------------

void fMainForm::mnuCopyAirfoilThick_Click() { CopyAirfoilPicture(3); }
// The pen width is 3 for thick lines and 1 for thin ones.
void fMainForm::mnuCopyAirfoilThin_Click() { CopyAirfoilPicture(1); }

void fMainForm::CopyAirfoilPicture(int penWidth) {
  App& app = TheApp();
  if (NoAirfoil()) {
    app.dialogs->MsgBox(std::string("You have to create ") +
                            "an airfoil before you can copy it to the Windows Clipboard.",
                        Buttons::OK, platform::kMessageTitle, platform::Icon::None);
    return;
  }
  frmCOPY* copy = windows_.Load<frmCOPY>();
  ui::PictureBox& pic = *copy->pictureCOPY;
  DrawAirfoilPicture(pic, app.ws->airfoil, penWidth);
  // The picture is rendered at frmCOPY's fixed size in twips, converted to pixels. Without a
  // clipboard nothing is copied, and the window unloads all the same.
  if (app.clipboard)
    app.clipboard->SetImage(pic.RenderImage(
        QSize(ui::TwipsToPx(frmCOPY::kPictureWidth), ui::TwipsToPx(frmCOPY::kPictureHeight))));
  // Pending events run before frmCOPY is unloaded.
  QCoreApplication::processEvents();
  windows_.Unload<frmCOPY>();
}

}  // namespace qw
