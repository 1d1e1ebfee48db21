/*
 * Tests the main window's own commands: its menu design, the two reset commands, the About and
 * usage windows, the window registry's load and unload, frame sizing, and exit when the settings
 * cannot be written. The fixture builds the main form, loads the stored-airfoils window and writes
 * a settings file, so tests can compare the file's bytes before and after a command. Message-box
 * answers are queued in t.dialogs and used in order. The test app also records each message asked,
 * each program the launcher starts and each registry write, and the tests check these records.
 */
#include <QCoreApplication>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "airfoils/store/qt/frmMyAirfoils.h"
#include "airfoils/store/store_files.h"
#include "common/text_files.h"
#include "app/qt/fMainForm.h"
#include "app/qt/shell_windows.h"
#include "support/test_app.h"

using namespace qw;
using platform::Answer;
namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary so line endings are compared byte for byte; a file that cannot be
// opened yields an empty string.
std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class ShellCommandsTest : public ::testing::Test {
 protected:
  // The main form must exist before its window registry can load anything. Loading the
  // stored-airfoils window here lets the reset-with-MyAirfoils test check that window's refresh.
  // The title is set before the settings file is written so the file holds it, and ASSERT stops
  // the test if the write fails.
  void SetUp() override {
    main = t.MakeMainForm();
    main->windows().Load<frmMyAirfoils>();
    t.ws.GeneralSettings()[gs::ProgramTitle] = kProgramTitle;
    ASSERT_TRUE(WriteSettingsFile(t.ws.settings));
  }
  fs::path Data() { return t.ws.settings.DataFolder; }

  // Declared before main, so the test app is built first and main can be made from it in SetUp.
  ui::TestApp t{"shell"};
  fMainForm* main = nullptr;
};

// The exact prompts of the two reset commands; tests compare the whole text.
const char* kResetText =
    "Reset all of the Quillworth environment variables to the defaults?  If so, you may need to "
    "restart Quillworth for some of the changes to register.";
const char* kReset2Text =
    "Reset all of the Quillworth environment variables -AND- the MyAirfoils to their defaults?  "
    "If so, you may need to restart Quillworth for some of the changes to register.";

}  // namespace

// Checks a sample of items by object name. The enabled column gives the design state before the
// agreement: top-level menus off except File and Help, and File's New, Save, Print and both Reset
// items off.
TEST_F(ShellCommandsTest, MenuTreeNamesCaptionsAndDesignStates) {
  struct { const char* name; const char* caption; bool enabled; } items[] = {
      {"mnuFile", "&File", true},
      {"mnuNew", "&New Airfoil...", false},
      {"mnuNACA4new", "NACA 4 Digit", true},
      {"mnuNACA6new", "NACA 6 Series", true},
      {"mnuMixnMatchNew", "Mix And Match Builder", true},
      {"mnuArchnew", "Import DAT Coordinate File", true},
      {"mnuOpenDXF", "Import DXF Coordinate File", true},
      {"mnuAirfoilS", "Save Airfoil", false},
      {"mnuPrintAirfoil", "Print Airfoil", false},
      {"frmReset", "Reset Program Defaults", false},
      {"frmReset2", "Reset Program Defaults + MyAirfoils", false},
      {"mnuFileExit", "E&xit", true},
      {"mnuEdit", "&Edit", false},
      {"mnuCopyAirfoilThick", "THICK_Lines", true},
      {"mnuAirfoil", "&Airfoil", false},
      {"mnuNACA5M", "NACA 5 Digit Modified", true},
      {"mnuJOUK", "Joukowsky", true},
      {"mnuArch", "Import Coordinate File", true},
      {"mnuTools", "TOOLS_geometry", false},
      {"mnuCamberMod", "&Modify Meanline", true},
      {"mnuArea", "Query Airfoil Area, CG, Arc-Length", true},
      {"mnuEmpty2", "-----------------", true},
      {"mnuLaunchPaintbrush", "Windows_Paintbrush", true},
      {"mnuAirfoilDepository", "&View My Airfoils", true},
      {"mnuToolsAnalysis", "TOOLS_analysis", false},
      {"mnuBLO", "Boundary Layer Calc Options", true},
      {"mnuExport", "CAD_Export", false},
      {"mnuRhinoAirfoil", "Send AIRFOIL To Rhinoceros", true},
      {"mnuSendCoordsToExcel2", "Send Coordinates To Excel", true},
      {"mnuWingMenu", "TOOLS_Wing", false},
      {"mnuWingImportExport", "SpanSmith - Import/Export QWW file", true},
      {"mnuHelpAbout", "&About Quillworth", true},
      {"mnuHelpContents", "&User Guide / Tutorials", true},
      {"mnuShowFrmTips", "Show 3-Step Usage", true},
  };
  for (auto& i : items) {
    QAction* a = main->Menu(i.name);
    ASSERT_NE(a, nullptr) << i.name;
    EXPECT_EQ(a->text().toStdString(), i.caption) << i.name;
    EXPECT_EQ(a->isEnabled(), i.enabled) << i.name;
  }
  ASSERT_NE(main->SubMenu("mnuNew"), nullptr);
  EXPECT_EQ(main->mdiArea()->objectName(), "mdiArea");
  EXPECT_EQ(main->windowTitle(), "Quillworth R6 Workshop");
}

// frmReset is disabled at design, and QAction::trigger does nothing on a disabled action, so it is
// enabled first for the click to reach the handler. Cancel must leave the changed point count at
// 101.
TEST_F(ShellCommandsTest, ResetCancelChangesNothing) {
  t.ws.AirfoilParams()[ap::PointCount] = 101;
  t.dialogs.answers = {Answer::Cancel};
  main->Menu("frmReset")->setEnabled(true);
  main->Menu("frmReset")->trigger();
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_EQ(t.dialogs.asked[0].text, kResetText);
  EXPECT_EQ(t.dialogs.asked[0].title, "Message From Quillworth");
  EXPECT_EQ(t.dialogs.asked[0].buttons, platform::Buttons::OKCancel);
  EXPECT_TRUE(t.ws.AirfoilParams()[ap::PointCount].Is(101));
}

// Calls the handler directly, so the design-disabled state does not matter. OK brings the point
// count back to 71. The type code, the tunnel flag and the program title keep their values. The
// settings file's bytes are unchanged, so this reset writes nothing to disk.
TEST_F(ShellCommandsTest, ResetOkRestoresPreferencesOnlyAndWritesNoFile) {
  std::string before = Bytes(t.ws.settings.SettingsFilePath);
  t.ws.AirfoilParams()[ap::PointCount] = 101;
  t.ws.AirfoilParams()[ap::TypeCode] = "N5";
  t.ws.TunnelParams()[tp::TunnelOpen] = 1;
  t.dialogs.answers = {Answer::OK};
  main->frmReset_Click();
  EXPECT_TRUE(t.ws.AirfoilParams()[ap::PointCount].Is(71));
  EXPECT_TRUE(t.ws.AirfoilParams()[ap::TypeCode].Is("N5"));
  EXPECT_TRUE(t.ws.TunnelParams()[tp::TunnelOpen].Is(1));
  EXPECT_EQ(t.ws.GeneralSettings()[gs::ProgramTitle].Str(), kProgramTitle);
  EXPECT_EQ(Bytes(t.ws.settings.SettingsFilePath), before);
}

TEST_F(ShellCommandsTest, ResetWithMyAirfoils) {
  // A stored airfoil of the user's own in slot 2.
  auto* my = main->windows().Find<frmMyAirfoils>();
  // Two points, from x = 1 to x = 0 along y = 0, are enough for a store file that names slot 2
  // "Mine".
  const float x[2] = {1.0f, 0.0f}, y[2] = {0.0f, 0.0f};
  ASSERT_TRUE(WriteTextFileReplacing(StoreFilePath(Data().string(), 2), QwStoreLines("Mine", " 2 ", x, y, 2)));
  my->Form_Load();
  EXPECT_EQ(my->txtMA_Name[2]->text(), "Mine");

  // Cancel first: the stored name must survive a refused reset.
  t.dialogs.answers = {Answer::Cancel};
  main->frmReset2_Click();
  EXPECT_EQ(t.ws.stored.MyAirfoilNames[2], "Mine");

  t.ws.AirfoilParams()[ap::PointCount] = 101;
  t.dialogs.answers = {Answer::OK};
  main->frmReset2_Click();
  EXPECT_EQ(t.dialogs.asked.back().text, kReset2Text);
  EXPECT_TRUE(t.ws.AirfoilParams()[ap::PointCount].Is(71));
  // Slots 0 through 5 give six store files; each rewritten file has 29 line ends.
  for (int k = 0; k <= 5; ++k) {
    std::string b = Bytes(StoreFilePath(Data().string(), k));
    EXPECT_EQ(std::count(b.begin(), b.end(), '\n'), 29) << k;
  }
  for (int k = 0; k < 5; ++k) EXPECT_EQ(t.ws.stored.MyAirfoilNames[k], "NACA 2412");
  EXPECT_EQ(my->txtMA_Name[2]->text(), "NACA 2412");
  // The active airfoil is reloaded as well; its first x coordinate becomes 21.
  EXPECT_EQ(t.ws.airfoil.ActiveAirfoilX[0], 21.0f);
  // One prompt for each of the two clicks; nothing else is asked.
  EXPECT_EQ(t.dialogs.MessageCount(), 2);
}

// The About window's place and size are checked in twips within 15. A second menu click returns
// the same instance instead of making a new one.
TEST_F(ShellCommandsTest, AboutShowsTitleAndOpensHelpTopics) {
  main->Menu("mnuHelpAbout")->trigger();
  auto* about = main->windows().Find<About>();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->IsShown());
  EXPECT_EQ(about->windowTitle(), "About Quillworth Workshop");
  EXPECT_EQ(about->Label1->text(), "Quillworth R6.47");
  EXPECT_NEAR(about->Left(), 2190, 15);
  EXPECT_NEAR(about->Width(), 7860, 15);
  main->mnuHelpAbout_Click();  // again: the same window
  EXPECT_EQ(main->windows().Find<About>(), about);

  // Help not installed: a message, nothing started.
  about->btnIntroduction->click();
  // With no help files under the install folder, nothing is launched and one message names the
  // missing topic.
  EXPECT_TRUE(t.launcher.started.empty());
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_NE(t.dialogs.asked[0].text.find("intro_quillworth"), std::string::npos);

  fs::path html = t.folder / "share" / "help" / "html";
  fs::create_directories(html);
  // Each topic file only has to exist; its content is a single character.
  for (const char* topic : {"intro_license", "intro_Quillworth"}) std::ofstream(html / (std::string(topic) + ".htm")) << "x";
  about->btnLicense->click();
  main->Menu("mnuHelpContents")->trigger();
  // License and User Guide each start one launch, in click order, with the topic's path as the
  // first argument.
  ASSERT_EQ(t.launcher.started.size(), 2u);
  EXPECT_EQ(t.launcher.started[0].args[0], (html / "intro_license.htm").string());
  EXPECT_EQ(t.launcher.started[1].args[0], (html / "intro_Quillworth.htm").string());

  about->btnClose->click();
  // Flush runs the deferred deletion, so the registry no longer finds the window.
  ui::TestApp::Flush();
  EXPECT_EQ(main->windows().Find<About>(), nullptr);
}

TEST_F(ShellCommandsTest, AboutAfterResetShowsNoEmptyTitle) {
  t.dialogs.answers = {Answer::OK};
  main->frmReset_Click();
  main->mnuHelpAbout_Click();
  // An OK reset must not clear the title shown by About.
  EXPECT_EQ(main->windows().Find<About>()->Label1->text(), "Quillworth R6.47");
}

// Opening the usage window sets the show-at-start slot to 1 even if it was 0. Each click of Check1
// then flips the slot: checked gives 0, unchecked gives 1. The third click leaves it checked, so
// the slot stays 0 after the window closes. Reopening starts with the box unchecked and sets the
// slot to 1 again.
TEST_F(ShellCommandsTest, UsageWindowFromTheMenu) {
  t.ws.GeneralSettings()[gs::ShowTipsAtStart] = 0;
  main->Menu("mnuShowFrmTips")->trigger();
  auto* tip = main->windows().Find<frmTip>();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->IsShown());
  EXPECT_EQ(tip->windowTitle(), "How To Use Quillworth");
  EXPECT_NEAR(tip->Top(), 4000, 15);
  EXPECT_NEAR(tip->Left(), 5, 15);
  EXPECT_TRUE(t.ws.GeneralSettings()[gs::ShowTipsAtStart].Is(1));
  EXPECT_FALSE(tip->Check1->isChecked());
  tip->Check1->click();
  EXPECT_TRUE(t.ws.GeneralSettings()[gs::ShowTipsAtStart].Is(0.0));
  tip->Check1->click();
  EXPECT_TRUE(t.ws.GeneralSettings()[gs::ShowTipsAtStart].Is(1));
  tip->Check1->click();
  tip->Command1->click();
  ui::TestApp::Flush();
  EXPECT_EQ(main->windows().Find<frmTip>(), nullptr);
  EXPECT_TRUE(t.ws.GeneralSettings()[gs::ShowTipsAtStart].Is(0.0));
  // Reopened: the box starts unchecked again and the slot is 1 again.
  main->mnuShowFrmTips_Click();
  EXPECT_FALSE(main->windows().Find<frmTip>()->Check1->isChecked());
  EXPECT_TRUE(t.ws.GeneralSettings()[gs::ShowTipsAtStart].Is(1));
}

// Load returns the existing instance when there is one, and it does not show the window. After
// Unload and Flush, a new Load builds a fresh window from its design, so the earlier check in
// Check1 is gone.
TEST_F(ShellCommandsTest, WindowRegistryLoadsOnceAndReloadsFromDesign) {
  auto& reg = main->windows();
  frmTip* a = reg.Load<frmTip>();
  EXPECT_EQ(reg.Load<frmTip>(), a);
  EXPECT_FALSE(a->IsShown());  // loading does not show
  ASSERT_NE(a->frame(), nullptr);
  EXPECT_EQ(a->frame()->mdiArea(), main->mdiArea());
  a->Check1->setChecked(true);
  reg.Unload<frmTip>();
  EXPECT_EQ(reg.Find<frmTip>(), nullptr);
  ui::TestApp::Flush();
  frmTip* b = reg.Load<frmTip>();
  EXPECT_FALSE(b->Check1->isChecked());
  // Closing the frame of a window with a close box is an unload too.
  About* about = reg.Load<About>();
  about->Show();
  // Closing the frame of a window with a close box removes it from the registry at once; the Flush
  // afterwards lets it be deleted, so no About child stays under main.
  about->frame()->close();
  EXPECT_EQ(reg.Find<About>(), nullptr);
  ui::TestApp::Flush();
  EXPECT_EQ(main->findChild<About*>(), nullptr);
}

TEST_F(ShellCommandsTest, FixedBorderWindowsCannotBeResizedByTheUser) {
  // A frame whose minimum and maximum sizes are equal cannot be dragged to a new size.
  auto userCanResize = [](ui::MdiChild* w) { return w->frame()->minimumSize() != w->frame()->maximumSize(); };
  auto& reg = main->windows();
  std::vector<ui::MdiChild*> fixed = {reg.Load<frmCYA>(), reg.Load<About>(), reg.Load<frmTip>()};
  for (auto* w : fixed) {
    w->Show();
    EXPECT_FALSE(userCanResize(w)) << w->objectName().toStdString();
  }
  // The program still places and sizes them in twips.
  frmCYA* cya = reg.Find<frmCYA>();
  // Fixed frames still take their size from the program: 12060 by 9870 twips for the agreement.
  EXPECT_NEAR(cya->Width(), 12060, 15);
  EXPECT_NEAR(cya->Height(), 9870, 15);
  auto* my = reg.Find<frmMyAirfoils>();
  my->Show();
  EXPECT_TRUE(userCanResize(my));
}

// The window keeps its design size after showing; only the frame grows around it, by 8 pixels in
// width and 28 in height.
TEST_F(ShellCommandsTest, ShownWindowKeepsItsSizeInsideItsFrame) {
  // A window that sizes only itself (no outer size of its own): the stored-airfoils window.
  auto* my = main->windows().Find<frmMyAirfoils>();
  const QSize design = my->size();
  main->show();
  my->Show();
  QCoreApplication::processEvents();
  EXPECT_EQ(my->size(), design);
  EXPECT_EQ(my->frame()->width(), design.width() + 8);
  EXPECT_EQ(my->frame()->height(), design.height() + 28);
}

namespace {
// Counts Form_Unload calls so a test can show that exit skips them. The counter is static, so the
// test using it sets it to 0 first.
class CountingChild : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "CountingChild";
  static inline int unloads = 0;
  CountingChild() : MdiChild(kName) {}
  void Form_Unload() override { ++unloads; }
};
}  // namespace

// A folder at the settings path plus ".tmp" makes the settings write fail. Exit still ends the
// program once and runs no unload handler. It reports the failure in a message, leaves the old
// file's bytes as they were and writes nothing to the registry.
TEST_F(ShellCommandsTest, FailedSettingsWriteAtExitIsReported) {
  fs::create_directories(t.ws.settings.SettingsFilePath + ".tmp");
  std::string before = Bytes(t.ws.settings.SettingsFilePath);
  CountingChild::unloads = 0;
  main->windows().Load<CountingChild>();
  main->mnuFileExit_Click();
  EXPECT_TRUE(main->ended());
  EXPECT_EQ(t.endCalls, 1);
  // The program ends at once: no child window's unload handler runs.
  EXPECT_EQ(CountingChild::unloads, 0);
  ASSERT_GE(t.dialogs.MessageCount(), 1);
  EXPECT_NE(t.dialogs.asked[0].text.find("could not be saved"), std::string::npos);
  EXPECT_EQ(Bytes(t.ws.settings.SettingsFilePath), before);
  EXPECT_EQ(t.registry.writes, 0);
}

#include "shell_commands_test.moc"
