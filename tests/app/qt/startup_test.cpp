/*
 * Tests start-up through Main, from an empty or prepared data folder to the splash, the agreement
 * and shut-down. First start writes the settings file, the sample list and six store files. A
 * later start reads them back, and unreadable files or slots are set aside or reset with one
 * message. The fixture owns the main form. RunSplash drives the splash timers by hand, and
 * TearDown unloads every window and clears the app's pointers before the form is deleted. Message
 * answers, beeps, launches, end calls and registry values are all recorded by the test app.
 */
#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "airfoils/store/qt/frmMyAirfoils.h"
#include "app/qt/fMainForm.h"
#include "app/qt/shell_windows.h"
#include "app/qt/startup.h"
#include "support/file_lines.h"
#include "support/test_app.h"

using namespace qw;
using platform::Answer;
namespace fs = std::filesystem;

namespace {

using test::FileLines;

// Reads a file as raw bytes, so carriage returns can be counted.
std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class StartupTest : public ::testing::Test {
 protected:
  // The data folder Main makes under the test's data root.
  fs::path Data() { return t.folder / "data" / "zode2Za2"; }
  // Main returns the form, or null when start-up ends early, as it does when the data folder
  // cannot be made; the fixture takes ownership either way.
  fMainForm* Start() {
    main.reset(Main((t.folder / "data").string(), (t.folder / "home").string()));
    return main.get();
  }
  // Runs the splash to its end: the bar fills, Timer1 fires, the agreement opens.
  void RunSplash() {
    frmSplash* s = frmSplash::Current();
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 100; ++i) s->Timer2_Timer();
    EXPECT_EQ(s->ProgressBar1->value(), 1000);
    EXPECT_FALSE(s->Timer1->isActive());
    s->Timer2_Timer();
    EXPECT_TRUE(s->Timer1->isActive());
    EXPECT_FALSE(s->Timer2->isActive());
    s->Timer1_Timer();
    ui::TestApp::Flush();
  }
  // Windows are unloaded and the app's pointers cleared before the form is deleted, so nothing
  // still refers to a freed main form.
  void TearDown() override {
    if (main) {
      main->windows().UnloadAll();
      TheApp().mainForm = nullptr;
      TheApp().windows = nullptr;
      main.reset();
    }
  }

  // Members are destroyed in reverse order, so the form goes before the test app it was built on.
  ui::TestApp t{"startup"};
  std::unique_ptr<fMainForm> main;
};

}  // namespace

TEST_F(StartupTest, FirstStartWritesSettingsSampleListAndStore) {
  // An empty store makes Start read from disk, as at a real start.
  t.ws.settings = SettingsStore();  // nothing in memory yet, as at a real start
  ASSERT_NE(Start(), nullptr);
  auto lines = FileLines(Data() / "qw6parms.bin");
  ASSERT_EQ(lines.size(), 200u);
  // Slots are numbered from 1, hence the - 1. A first start writes " 999 " in slot 19, where a
  // shut-down writes the version.
  EXPECT_EQ(lines[19 - 1], " 999 ");
  EXPECT_EQ(lines[35 - 1], "");
  EXPECT_EQ(lines[51 - 1], "N4");
  EXPECT_EQ(lines[54 - 1], " 71 ");
  EXPECT_EQ(lines[111 - 1], " 3000000 ");
  EXPECT_EQ(lines[151 - 1], "My First Wing");
  EXPECT_EQ(lines[200 - 1], " 0 ");
  { std::string b = Bytes(Data() / "qw6parms.bin"); EXPECT_EQ(std::count(b.begin(), b.end(), '\r'), 200); }
  EXPECT_EQ(FileLines(Data() / "sample_xlist.x_list").size(), 13u);
  for (int k = 0; k <= 5; ++k)
    EXPECT_EQ(FileLines(Data() / ("MyAirfoil" + std::to_string(k) + ".qw")).size(), 29u);

  auto& ws = t.ws;
  EXPECT_TRUE(ws.AirfoilParams()[ap::TypeCode].Is("0"));
  EXPECT_TRUE(ws.TunnelParams()[tp::PolarCount].Is(0.0));
  EXPECT_EQ(ws.GeneralSettings()[gs::ProgramTitle].Str(), "Quillworth R6.47");
  EXPECT_TRUE(ws.GeneralSettings()[gs::ProgramVersion].Is(6.47));
  EXPECT_TRUE(ws.GeneralSettings()[gs::DecimalPointFlag].Is(1));
  EXPECT_EQ(t.beeper.count, 0);
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
  // Rows 1 to 25 of the view table get the default view columns; row 0 is left at zero.
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(ws.view.ViewWindow(r, 2), -0.05f);
    EXPECT_EQ(ws.view.ViewWindow(r, 5), -0.34f);
  }
  EXPECT_EQ(ws.view.ViewWindow(0, 2), 0.0f);
  EXPECT_EQ(main->windowTitle(), "Quillworth R6.47");
  // The stored-airfoils window is loaded, not shown.
  auto* my = main->windows().Find<frmMyAirfoils>();
  ASSERT_NE(my, nullptr);
  EXPECT_FALSE(my->IsShown());
  EXPECT_EQ(my->txtMA_Name[2]->text(), "NACA 2412");
  // Hidden until the splash is done; no placement stored: 1000, 1000, 6500 x 6500 twips.
  EXPECT_FALSE(main->isVisible());
  EXPECT_NEAR(main->Width(), 6500, 15);
  EXPECT_NEAR(main->Left(), 1000, 15);
}

// Timer2 ticks every 50 ms and Timer1 every 500 ms. After the splash the main window is maximised,
// and the agreement opens with YES and NO buttons.
TEST_F(StartupTest, SplashThenAgreementWithLimitedMenus) {
  ASSERT_NE(Start(), nullptr);
  frmSplash* s = frmSplash::Current();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isVisible());
  EXPECT_EQ(s->Label4->text(), "Quillworth R6.47");
  EXPECT_TRUE(s->Timer2->isActive());
  EXPECT_EQ(s->Timer2->interval(), 50);
  EXPECT_EQ(s->Timer1->interval(), 500);
  RunSplash();
  EXPECT_EQ(frmSplash::Current(), nullptr);
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(main->isMaximized());
  auto* cya = main->windows().Find<frmCYA>();
  ASSERT_NE(cya, nullptr);
  EXPECT_TRUE(cya->IsShown());
  EXPECT_EQ(cya->windowTitle(), "Quillworth User Agreement");
  EXPECT_EQ(cya->OKButton->text(), "YES");
  EXPECT_EQ(cya->CancelButton->text(), "NO");
  // The test screen is smaller than the agreement at its place: it opens inside the main
  // window, and where it is wider or higher than the window at its left or top edge, its title
  // bar in sight; on a screen of 1600 x 1000 it stands at its place.
  const QRect area = main->mdiArea()->viewport()->rect(), g = cya->outer()->geometry();
  EXPECT_TRUE(g.left() >= 0 && (g.right() <= area.right() || g.left() == 0)) << g.left();
  EXPECT_TRUE(g.top() >= 0 && (g.bottom() <= area.bottom() || g.top() == 0)) << g.top();
  // A normal window of 1600 by 981 gives the agreement room to stand at its own place, 2760 by
  // 3750 twips.
  main->showNormal();
  main->resize(1600, 981);
  QCoreApplication::processEvents();
  EXPECT_NEAR(cya->Left(), 2760, 15);
  EXPECT_NEAR(cya->Top(), 3750, 15);
  // Until the agreement is answered only Exit, Help and About can be chosen.
  for (const auto& n : fMainForm::AgreementMenus()) EXPECT_FALSE(main->Menu(n)->isEnabled()) << n.toStdString();
  EXPECT_TRUE(main->Menu("mnuFileExit")->isEnabled());
  EXPECT_TRUE(main->Menu("mnuHelp")->isEnabled());
  EXPECT_TRUE(main->Menu("mnuHelpAbout")->isEnabled());
}

// Yes unloads the agreement, enables the agreement menus and opens the usage window. At start it
// stands 2200 twips from the top, not at the 4000 used when it opens from the menu.
TEST_F(StartupTest, YesEnablesMenusAndShowsTips) {
  ASSERT_NE(Start(), nullptr);
  RunSplash();
  main->windows().Find<frmCYA>()->OKButton->click();
  ui::TestApp::Flush();
  EXPECT_EQ(main->windows().Find<frmCYA>(), nullptr);
  for (const auto& n : fMainForm::AgreementMenus()) EXPECT_TRUE(main->Menu(n)->isEnabled()) << n.toStdString();
  auto* tip = main->windows().Find<frmTip>();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->IsShown());
  EXPECT_NEAR(tip->Top(), 2200, 15);
  EXPECT_NEAR(tip->Left(), 5, 15);
  EXPECT_FALSE(tip->Check1->isChecked());
  EXPECT_EQ(t.endCalls, 0);
}

TEST_F(StartupTest, YesWithoutTipsWhenSwitchedOff) {
  ASSERT_NE(Start(), nullptr);
  // A slot with padding, " 0 ", still counts as off; it is set before the splash ends because the
  // tips are decided on Yes.
  t.ws.GeneralSettings()[gs::ShowTipsAtStart] = " 0 ";
  RunSplash();
  main->windows().Find<frmCYA>()->OKButton_Click();
  EXPECT_EQ(main->windows().Find<frmTip>(), nullptr);
  EXPECT_TRUE(main->Menu("mnuAirfoil")->isEnabled());
}

// No ends the program and writes the settings file. That file carries the version in slot 19 and
// the title in slot 35, and the tunnel flag set to 1 above is cleared to 0. The window placement
// goes to the registry.
TEST_F(StartupTest, NoWritesSettingsAndPlacementAndEnds) {
  ASSERT_NE(Start(), nullptr);
  RunSplash();
  t.ws.TunnelParams()[tp::TunnelOpen] = 1;
  main->windows().Find<frmCYA>()->CancelButton->click();
  ui::TestApp::Flush();
  EXPECT_GE(t.endCalls, 1);
  EXPECT_TRUE(main->ended());
  EXPECT_EQ(main->windows().Find<frmTip>(), nullptr);
  auto lines = FileLines(Data() / "qw6parms.bin");
  ASSERT_EQ(lines.size(), 200u);
  EXPECT_EQ(lines[19 - 1], " 6.47 ");
  EXPECT_EQ(lines[35 - 1], "Quillworth R6.47");
  EXPECT_EQ(lines[51 - 1], "0");
  EXPECT_EQ(lines[102 - 1], " 0 ");  // TunnelOpen cleared at shut-down
  EXPECT_TRUE(t.registry.values.count("Settings/MainLeft"));
  EXPECT_TRUE(t.registry.values.count("Settings/MainHeight"));
}

// Exit writes the file. The fixture's teardown steps are then repeated by hand so a second Start
// can run in the same test. The splash may still exist, since the agreement was never reached.
TEST_F(StartupTest, SecondStartReadsTheFileAndWritesNoSampleList) {
  ASSERT_NE(Start(), nullptr);
  t.ws.AirfoilParams()[ap::PointCount] = 101;
  main->mnuFileExit_Click();
  main->windows().UnloadAll();
  TheApp().mainForm = nullptr;
  main.reset();
  if (auto* s = frmSplash::Current()) s->Unload();
  ui::TestApp::Flush();
  // The sample list is removed to show that only a first start writes it.
  fs::remove(Data() / "sample_xlist.x_list");
  t.registry.values["Settings/MainLeft"] = "3000";
  t.registry.values["Settings/MainWidth"] = "9000";

  t.ws.settings = SettingsStore();
  ASSERT_NE(Start(), nullptr);
  EXPECT_FALSE(fs::exists(Data() / "sample_xlist.x_list"));
  // The padded text " 101 " is kept as read and still compares as 101.
  EXPECT_EQ(t.ws.AirfoilParams()[ap::PointCount].Str(), " 101 ");
  EXPECT_TRUE(t.ws.AirfoilParams()[ap::PointCount].Is(101));
  EXPECT_TRUE(t.ws.AirfoilParams()[ap::TypeCode].Is("0"));
  EXPECT_NEAR(main->Left(), 3000, 15);
  EXPECT_NEAR(main->Width(), 9000, 15);
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
}

// 199 lines of "x" cannot be read. The file is moved aside as ".unreadable" with its 199 lines,
// one message names it, and a new 200-line file with defaults takes its place.
TEST_F(StartupTest, UnreadableSettingsFileIsKeptAndDefaultsUsed) {
  fs::create_directories(Data());
  {
    std::ofstream out(Data() / "qw6parms.bin", std::ios::binary);
    for (int i = 0; i < 199; ++i) out << "x\r\n";
  }
  t.ws.settings = SettingsStore();
  ASSERT_NE(Start(), nullptr);
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_NE(t.dialogs.asked[0].text.find("qw6parms.bin.unreadable"), std::string::npos);
  EXPECT_EQ(FileLines(Data() / "qw6parms.bin.unreadable").size(), 199u);
  auto lines = FileLines(Data() / "qw6parms.bin");
  ASSERT_EQ(lines.size(), 200u);
  EXPECT_EQ(lines[54 - 1], " 71 ");
  EXPECT_TRUE(t.ws.AirfoilParams()[ap::PointCount].Is(71));
}

// A settings file whose numeric slots hold no usable number: each is reset to its default,
// with one message naming them, and the good lines are kept.
TEST_F(StartupTest, UnusableNumericSlotsAreResetWithOneMessage) {
  ASSERT_NE(Start(), nullptr);
  main->mnuFileExit_Click();
  main->windows().UnloadAll();
  TheApp().mainForm = nullptr;
  main.reset();
  if (auto* s = frmSplash::Current()) s->Unload();
  ui::TestApp::Flush();
  auto lines = FileLines(Data() / "qw6parms.bin");
  ASSERT_EQ(lines.size(), 200u);
  lines[143 - 1] = " 1e300 ";  // highest polar angle: infinite in single precision
  // 1e39 is also above the largest single-precision value, about 3.4e38, so it too becomes
  // infinite.
  lines[144 - 1] = " 1e39 ";
  lines[115 - 1] = "abc";      // linearisation
  lines[54 - 1] = " 101 ";     // a good value stays
  {
    std::ofstream out(Data() / "qw6parms.bin", std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
  }
  t.dialogs.asked.clear();
  t.ws.settings = SettingsStore();
  ASSERT_NE(Start(), nullptr);
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  const std::string& text = t.dialogs.asked[0].text;
  for (const char* name : {"Highest Angle", "Lowest Angle", "BL Linearization %"})
    EXPECT_NE(text.find(name), std::string::npos) << text;
  // Only the broken slots are named; the good point count keeps 101 and stays out of the message.
  EXPECT_EQ(text.find("Number Of Points"), std::string::npos) << text;
  EXPECT_TRUE(t.ws.TunnelParams()[tp::PolarHighAngle].Is(16));
  EXPECT_TRUE(t.ws.TunnelParams()[tp::PolarLowAngle].Is(-5));
  EXPECT_TRUE(t.ws.TunnelParams()[tp::BLLinearizationPercent].Is(100));
  EXPECT_TRUE(t.ws.AirfoilParams()[ap::PointCount].Is(101));
}

// A damaged store file is kept aside and only its slot takes the default; the user is told.
TEST_F(StartupTest, DamagedStoreFileIsKeptAndNamed) {
  ASSERT_NE(Start(), nullptr);
  main->windows().UnloadAll();
  TheApp().mainForm = nullptr;
  main.reset();
  if (auto* s = frmSplash::Current()) s->Unload();
  ui::TestApp::Flush();
  auto store = FileLines(Data() / "MyAirfoil2.qw");
  // Index 6 is the seventh line of the store file.
  store[6] = " -400 ";  // a shift that makes every point infinite
  {
    std::ofstream out(Data() / "MyAirfoil2.qw", std::ios::binary);
    for (const auto& l : store) out << l << "\r\n";
  }
  t.dialogs.asked.clear();
  t.ws.settings = SettingsStore();
  ASSERT_NE(Start(), nullptr);
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  const std::string& text = t.dialogs.asked[0].text;
  // File MyAirfoil2.qw is named as slot "MyAirfoil_3" in the message, counting from 1.
  EXPECT_NE(text.find("MyAirfoil_3"), std::string::npos) << text;
  EXPECT_EQ(FileLines(Data() / "MyAirfoil2.qw.unreadable")[6], " -400 ");
  // The slot takes its default again, " 6 ", while the damaged copy keeps " -400 ".
  EXPECT_EQ(FileLines(Data() / "MyAirfoil2.qw")[6], " 6 ");
}

TEST_F(StartupTest, DecimalCommaWarnsWithThreeBeepsBeforeTheSplashRuns) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  bool timerRunningDuringMessage = true;
  // Records whether either splash timer was running when the message appeared.
  t.dialogs.onAsk = [&](const platform::ScriptedDialogs::Asked&) {
    frmSplash* s = frmSplash::Current();
    timerRunningDuringMessage = s && (s->Timer2->isActive() || s->Timer1->isActive());
  };
  ASSERT_NE(Start(), nullptr);
  // The German locale's comma causes three beeps and one message. Both splash timers are stopped
  // while it shows, and Timer2 starts again afterwards.
  EXPECT_EQ(t.beeper.count, 3);
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_EQ(t.dialogs.asked[0].text,
            "Your computer uses COMMAS for a decimal separator.  Although Quillworth tries to "
            "work with this, you may experience occasional problems.");
  EXPECT_EQ(t.dialogs.asked[0].title, "Message From Quillworth");
  EXPECT_FALSE(timerRunningDuringMessage);
  EXPECT_TRUE(t.ws.GeneralSettings()[gs::DecimalPointFlag].Is(0.0));
  EXPECT_EQ(num::DecimalSeparator(), ',');
  EXPECT_TRUE(frmSplash::Current()->Timer2->isActive());
  // A first start: the settings file carries the locale's numbers, the sample list a point (its
  // reader takes a comma between two values).
  auto lines = FileLines(Data() / "qw6parms.bin");
  ASSERT_EQ(lines.size(), 200u);
  // The settings file is written with the locale's comma: 1.5 becomes " 1,5 ".
  EXPECT_EQ(lines[60 - 1], " 1,5 ");
  EXPECT_EQ(lines[117 - 1], " 0,265 ");
  auto sample = FileLines(Data() / "sample_xlist.x_list");
  ASSERT_EQ(sample.size(), 13u);
  EXPECT_EQ(sample[2 - 1], " 0 ");
  EXPECT_EQ(sample[3 - 1], " 0.1 ");
  EXPECT_EQ(sample[12 - 1], " 1 ");
  EXPECT_EQ(sample[13 - 1], " 999 ");
  // The repeat test beeps once and says nothing.
  EXPECT_FALSE(CheckDecimalSeparator(false));
  EXPECT_EQ(t.beeper.count, 4);
  EXPECT_EQ(t.dialogs.MessageCount(), 1);
  QLocale::setDefault(QLocale::c());
}

// The application holds the locale's number format while it lives: a second start-up replaces it
// and the end of the application brings the point back.
TEST(StartupNumberFormat, HeldByTheApplicationForItsLifetime) {
  {
    ui::TestApp t{"format"};
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Calling it twice is allowed; the later call replaces the format, and a C locale brings the
    // point back.
    UseLocaleDecimalSeparator();
    UseLocaleDecimalSeparator();
    EXPECT_EQ(num::General(2.5), "2,5");
    QLocale::setDefault(QLocale::c());
    UseLocaleDecimalSeparator();
    EXPECT_EQ(num::DecimalSeparator(), '.');
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    UseLocaleDecimalSeparator();
    QLocale::setDefault(QLocale::c());
  }
  // Once the test app is gone, the point is back even though the last call used the comma.
  EXPECT_EQ(num::DecimalSeparator(), '.');
}

// A minimised window writes no placement to the registry, but the settings file is still written.
TEST_F(StartupTest, MinimisedAtExitKeepsThePlacement) {
  ASSERT_NE(Start(), nullptr);
  RunSplash();
  main->showMinimized();
  main->mnuFileExit_Click();
  EXPECT_EQ(t.registry.writes, 0);
  EXPECT_EQ(FileLines(Data() / "qw6parms.bin")[19 - 1], " 6.47 ");
}

TEST_F(StartupTest, ClosingTheMainWindowShutsDown) {
  ASSERT_NE(Start(), nullptr);
  RunSplash();
  // Closing the main window ends the program once and writes the settings, as Exit does.
  main->close();
  EXPECT_TRUE(main->ended());
  EXPECT_EQ(t.endCalls, 1);
  EXPECT_EQ(FileLines(Data() / "qw6parms.bin")[35 - 1], "Quillworth R6.47");
}

TEST_F(StartupTest, EnterOnTheAgreementAnswersNo) {
  ASSERT_NE(Start(), nullptr);
  RunSplash();
  auto* cya = main->windows().Find<frmCYA>();
  ASSERT_NE(cya, nullptr);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // Return in the agreement's text box answers No and ends the program.
  QCoreApplication::sendEvent(cya->Text1, &enter);
  EXPECT_TRUE(main->ended());
}

TEST_F(StartupTest, DataFolderThatCannotBeMadeEndsTheStartWithAMessage) {
  // A plain file where the data folder should be makes Start return null. One message mentions the
  // data folder, and no splash is left.
  std::ofstream(t.folder / "data") << "a file where the folder should go";
  EXPECT_EQ(Start(), nullptr);
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_NE(t.dialogs.asked[0].text.find("data folder"), std::string::npos);
  EXPECT_EQ(frmSplash::Current(), nullptr);
}

TEST_F(StartupTest, PlacementThatIsNoNumberCountsAsAbsent) {
  // "left" is no number, so the default 1000 is used. The padded " 2250 " is read as 2250, and
  // neither case raises a message.
  t.registry.values["Settings/MainLeft"] = "left";
  t.registry.values["Settings/MainTop"] = " 2250 ";
  ASSERT_NE(Start(), nullptr);
  EXPECT_NEAR(main->Left(), 1000, 15);
  EXPECT_NEAR(main->Top(), 2250, 15);
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
}
