// Every window of the program shows what it holds whole with this platform's fonts, and opens
// inside the main window on a 1600 x 1000 screen. Each family and tool command is opened as
// the menus open it, the shell's windows and those other windows open are loaded; every
// caption, wrapped label, locked box, chooser, tab and printed text of every loaded window must
// be seen whole, an editable box must show its text from its start, no control may cover
// another or reach past its frame, tab page or window, no two printed texts may cover each
// other (support/captions_fit.h), and every window shown must lie inside the main window's area.
#include <QAbstractButton>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "airfoils/store/qt/frmMyAirfoils.h"
#include "app/qt/fMainForm.h"
#include "app/qt/shell_windows.h"
#include "atmosphere/qt/frmAtmosphere.h"
#include "output/qt/cad_windows.h"
#include "output/qt/frmSave.h"
#include "settings/qt/frmGeometryProperties.h"
#include "support/captions_fit.h"
#include "support/menu_items.h"
#include "support/test_app.h"
#include "tunnel/plots/qt/frmDragPolar.h"
#include "tunnel/plots/qt/tunnel_plot_hooks.h"
#include "tunnel/solver/qt/frmWindTunnel.h"

namespace qw {
namespace {

TEST(TextFitTest, EveryWindowShowsItsCaptionsWhole) {
  ui::TestApp t("textfit");
  fMainForm* main = t.MakeMainForm();
  main->EnableMenus(true);
  main->show();
  t.ws.AirfoilParams()[ap::TypeCode] = "N4";
  auto& reg = main->windows();

  std::set<std::string> cut, seen;
  auto check = [&] {
    t.Flush();  // lays out the windows that place their controls with layouts
    for (ui::MdiChild* w : reg.Loaded()) {
      seen.insert(w->objectName().toStdString());
      for (const std::string& s : test::CutCaptions(w)) cut.insert(s);
    }
  };
  // Some windows change their controls with the command that opens them (the CAD exports):
  // each command is checked as it leaves the windows.
  for (ui::WindowCommands* r : {&TheApp().familyWindows, &TheApp().toolWindows})
    for (const std::string& key : r->Keys()) {
      r->Open(key);
      check();
    }
  // The shell's windows and those the windows above open themselves (the copy window is never
  // shown: it only draws the clipboard's picture).
  reg.Load<frmCYA>()->Show();
  reg.Load<About>()->Show();
  reg.Load<frmTip>()->Show();
  reg.Load<frmGeometryProperties>()->Show();
  reg.Load<frmMyAirfoils>()->Show();
  reg.Load<frmSave>()->Show();
  reg.Load<frmDragPolar>()->Show();
  reg.Load<frmSpeedConversion>()->Show();
  reg.Load<frmWaiting>()->Show();
  check();

  EXPECT_GE(seen.size(), 29u);  // the windows opened above, and those they load themselves
  for (const std::string& s : cut) ADD_FAILURE() << s;
}

// A program whose main window stands maximised on a 1600 x 1000 screen under a window manager
// (a title bar of 19 px): the child windows must fit in its area of 1600 x 962 pixels. After
// each step every window shown must lie inside the area and every loaded window be whole.
class ScreenWalk {
 public:
  ScreenWalk() {
    main_ = t_.MakeMainForm();
    main_->EnableMenus(true);
    main_->show();
    main_->resize(1600, 981);
    t_.Flush();
  }
  ~ScreenWalk() {
    for (const std::string& s : faults_) ADD_FAILURE() << s;
  }
  fMainForm* main() { return main_; }

  void Menu(const std::string& item) {
    ui::TestApp::Trigger(item.c_str());
    Check(item);
  }
  // Presses a button of a loaded window as the user does.
  void Click(const char* window, const char* button) {
    ui::MdiChild* w = main_->windows().Find(QString::fromLatin1(window));
    ASSERT_NE(w, nullptr) << window;
    auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
    Check(std::string(window) + " " + button);
  }
  // Writes a box of a loaded window as the user types it.
  void Type(const char* window, const char* box, const char* text) {
    ui::MdiChild* w = main_->windows().Find(QString::fromLatin1(window));
    ASSERT_NE(w, nullptr) << window;
    auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(box));
    ASSERT_NE(e, nullptr) << box;
    e->setText(QString::fromUtf8(text));
    Check(std::string(window) + " " + box + " " + text);
  }

 private:
  void Check(const std::string& step) {
    t_.Flush();
    const QRect area = main_->mdiArea()->viewport()->rect();
    for (ui::MdiChild* w : main_->windows().Loaded()) {
      const QRect g = w->outer()->geometry();
      if (w->IsShown() && !area.contains(g))
        faults_.insert("after " + step + ", " + w->objectName().toStdString() + " opens at " + std::to_string(g.x()) +
                       ", " + std::to_string(g.y()) + " (" + std::to_string(g.width()) + " x " +
                       std::to_string(g.height()) + "), outside the main window's area of " +
                       std::to_string(area.width()) + " x " + std::to_string(area.height()));
      for (const std::string& s : test::CutCaptions(w)) faults_.insert(s);
    }
  }

  ui::TestApp t_{"screenwalk"};
  fMainForm* main_ = nullptr;
  std::set<std::string> faults_;
};

// Every item of the menus in turn, as a user trying each would choose them, with an airfoil made.
TEST(TextFitTest, EveryMenuItemOpensItsWindowsOnTheScreenAndWhole) {
  ScreenWalk walk;
  walk.Menu("mnuNACA4");
  std::vector<std::string> items;
  test::ReachableMenuItems(walk.main()->menuBar()->actions(), items);
  EXPECT_GE(items.size(), 40u);
  // Exit ends the program; the spreadsheet exports open no window (and write a workbook each).
  const std::set<std::string> skip = {"mnuFileExit", "mnuSendCoordsToExcel", "mnuSendCoordsToExcel2"};
  for (const std::string& item : items)
    if (!skip.count(item)) walk.Menu(item);
}

// The tunnel beside each airfoil family's window, and the windows the tunnel, the wing tool, the
// atmosphere and the stored airfoils open themselves.
TEST(TextFitTest, WindowsOpenedFromOtherWindowsAreOnTheScreenAndWhole) {
  for (const char* family : {"mnuNACA4", "mnuNACA4M", "mnuNACA5", "mnuNACA5M", "mnuNACA16", "mnuNACA6",
                             "mnuELLIPT", "mnuJOUK", "mnuDeformIt", "mnuMixnMatch", "mnuArch"}) {
    ScreenWalk walk;
    walk.Menu(family);
    walk.Menu("mnuWindTunnel");
  }
  {
    ScreenWalk walk;
    walk.Menu("mnuNACA4");
    walk.Menu("mnuWindTunnel");
    walk.Click("frmWindTunnel", "cmdSOLVE");
    walk.Click("frmWindTunnel", "btnGetReynoldsNumber");
    walk.Click("frmAtmosphere", "btnConversion");
    walk.Click("frmWindTunnel", "btnOptions1");
    walk.Click("frmWindTunnel", "cmdDragPolar");
  }
  {
    ScreenWalk walk;
    walk.Menu("mnuSpanSmithMain");
    walk.Click("frmWingEstimator", "cmdReynoldsGet");
  }
  {
    ScreenWalk walk;
    walk.Menu("mnuNACA4");
    walk.Click("frmMyAirfoils", "btnEstablish");
  }
}

// The tunnel's plots after runs across its range of angles with the transitions shown: the
// tick labels, the axis titles and the transition labels (near the trailing edge at the
// extreme angles) stay inside their pictures and clear of each other.
TEST(TextFitTest, TunnelPlotsPrintTheirTextsWholeAtEveryAngle) {
  plots::InstallTunnelPlotHooks();
  struct Uninstall {
    ~Uninstall() { frmWindTunnel::Hooks() = TunnelWindowHooks{}; }
  } uninstall;
  ScreenWalk walk;
  walk.Menu("mnuNACA4");
  walk.Menu("mnuWindTunnel");
  auto* w = walk.main()->windows().Find<frmWindTunnel>();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->chkBLtransitions->isChecked());
  for (const char* angle : {"-20", "-10", "0", "10", "20"}) {
    walk.Type("frmWindTunnel", "txtAOA", angle);
    walk.Click("frmWindTunnel", "cmdSOLVE");
    for (const ui::PictureBox* pic : {w->picCP, w->picV, w->picBL}) {
      int marks = 0;
      for (const ui::DrawOp& op : pic->DisplayList())
        if (op.kind == ui::DrawKind::Text && op.text.startsWith("Transition Start=")) ++marks;
      EXPECT_EQ(marks, 2) << angle << " " << pic->objectName().toStdString();
    }
  }
}

}  // namespace
}  // namespace qw
