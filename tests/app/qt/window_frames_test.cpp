// What the user meets of the windows' frames: the close boxes the designs give and no others,
// the progress window over the program, the desktop's tools and the workbook's place.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/qt/fMainForm.h"
#include "app/qt/shell_windows.h"
#include "platform/desktop_tools.h"
#include "settings/qt/frmGeometryProperties.h"
#include "support/test_app.h"
#include "tunnel/solver/qt/Progress.h"
#include "tunnel/solver/qt/BLOptions.h"

namespace qw {
namespace {

// Each test gets its own TestApp named "frames" and a main form built from it; `t` is declared
// before `main`, so the app exists when SetUp calls MakeMainForm.
class WindowFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main = t.MakeMainForm();
    main->EnableMenus(true);
  }
  ui::TestApp t{"frames"};
  fMainForm* main = nullptr;
};

// Either hint counts as a close box, so a frame that keeps only its system menu still has one.
bool HasCloseButton(ui::MdiChild* w) {
  const Qt::WindowFlags f = w->frame()->windowFlags();
  return f.testFlag(Qt::WindowCloseButtonHint) || f.testFlag(Qt::WindowSystemMenuHint);
}

// Only About is expected to carry a close box; no window in the table may carry a minimize button.
TEST_F(WindowFramesTest, CloseBoxesOnlyWhereTheDesignGivesThem) {
  auto& reg = main->windows();
  struct Case {
    ui::MdiChild* w;
    bool closeBox;
  } cases[] = {{reg.Load<frmCYA>(), false},
               {reg.Load<frmGeometryProperties>(), false},
               {reg.Load<frmTip>(), false},
               {reg.Load<BLOptions>(), false},
               {reg.Load<About>(), true}};
  for (const Case& c : cases) {
    // The flags are read after Show, on the frame as the user meets it.
    c.w->Show();
    EXPECT_EQ(HasCloseButton(c.w), c.closeBox) << c.w->objectName().toStdString();
    EXPECT_FALSE(c.w->frame()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  }
}

TEST_F(WindowFramesTest, WindowsWithoutCloseBoxStayLoadedWhenTheUserClosesThem) {
  auto* props = main->windows().Load<frmGeometryProperties>();
  props->Show();
  // Closing the frame itself, not the child, is what the user's close key reaches.
  props->frame()->close();  // what a key of the frame would do
  // Flush lets queued events run, so an unload caused by the close would already show in Find.
  t.Flush();
  ASSERT_EQ(main->windows().Find<frmGeometryProperties>(), props);
  EXPECT_TRUE(props->IsShown());
}

TEST_F(WindowFramesTest, AShownWindowComesForward) {
  main->show();
  auto* props = main->windows().Load<frmGeometryProperties>();
  props->Show();
  auto* about = main->windows().Load<About>();
  about->Show();
  EXPECT_EQ(main->findChild<QMdiArea*>()->activeSubWindow(), about->frame());
  // Showing a window that is already shown must make its frame the active subwindow again.
  props->Show();
  EXPECT_EQ(main->findChild<QMdiArea*>()->activeSubWindow(), props->frame());
}

TEST_F(WindowFramesTest, ProgressWindowIsCentredOnTheMainWindowWithoutTitleButtons) {
  main->setGeometry(100, 80, 1200, 900);
  main->show();
  tunnel::Progress p(main);
  const Qt::WindowFlags f = p.windowFlags();
  EXPECT_TRUE(f.testFlag(Qt::FramelessWindowHint));
  for (Qt::WindowType b : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
    EXPECT_FALSE(f.testFlag(b));
  // Place(100, 100) is called before ShowWindow, yet the window is expected centred on the main
  // window; a tolerance of 2 in Manhattan length allows for rounding of the centre.
  p.Place(100, 100);
  p.SetCaption("Generating Drag Polar. Please wait.");
  p.ShowWindow();
  const QPoint centre = main->mapToGlobal(main->rect().center());
  EXPECT_LE((p.geometry().center() - centre).manhattanLength(), 2);
  // Its own caption bar shows the caption whole.
  EXPECT_EQ(p.lblCaption->text(), "Generating Drag Polar. Please wait.");
  EXPECT_LE(p.lblCaption->fontMetrics().horizontalAdvance(p.lblCaption->text()), p.lblCaption->width());
  // Closing restores the caption label to kCaption.
  p.CloseWindow();
  EXPECT_EQ(p.lblCaption->text(), tunnel::Progress::kCaption);
}

// Each item is triggered twice: once with a launcher that succeeds, so exactly the first listed
// program starts, with no arguments and no message; once with one that fails, so every listed
// program is tried and one message follows.
TEST_F(WindowFramesTest, DesktopToolsStartTheFirstProgramThatStartsOrSayWoops) {
  struct Case {
    const char* item;
    platform::DesktopTool tool;
  } cases[] = {{"mnuRegularCalculator", platform::DesktopTool::Calculator},
               {"mnuLaunchNotepad", platform::DesktopTool::TextEditor},
               {"mnuLaunchPaintbrush", platform::DesktopTool::Paint}};
  for (const Case& c : cases) {
    t.launcher.started.clear();
    t.launcher.result = true;
    main->Menu(c.item)->trigger();
    ASSERT_EQ(t.launcher.started.size(), 1u) << c.item;
    EXPECT_EQ(t.launcher.started[0].program, platform::DesktopToolPrograms(c.tool)[0]);
    EXPECT_TRUE(t.launcher.started[0].args.empty());
    EXPECT_EQ(t.dialogs.MessageCount(), 0);

    t.launcher.started.clear();
    t.launcher.result = false;  // none installed
    main->Menu(c.item)->trigger();
    EXPECT_EQ(t.launcher.started.size(), platform::DesktopToolPrograms(c.tool).size());
    ASSERT_EQ(t.dialogs.MessageCount(), 1) << c.item;
    EXPECT_EQ(t.dialogs.asked[0].title, "Message From Quillworth");
    // rfind with position 0 tests that the text starts with this prefix.
    EXPECT_EQ(t.dialogs.asked[0].text.rfind("Woops. According to this desktop, you don't have ", 0), 0u);
    // Clearing keeps asked[0] the next item's own message.
    t.dialogs.asked.clear();
  }
}

}  // namespace
}  // namespace qw
