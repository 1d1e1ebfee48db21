// Child windows open inside the visible part of the main window's area: at the place the
// program gives them where they fit, moved in by the least distance where they do not, and a
// window the user has dragged stays where the user put it.
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "ui/mdichild.h"
#include "ui/twips.h"
#include "ui/window_registry.h"

namespace qw::ui {
namespace {

class Probe : public MdiChild {
 public:
  static constexpr const char* kName = "Probe";
  Probe() : MdiChild(kName) { resize(400, 300); }
};

struct Area {
  QMdiArea area;
  WindowRegistry windows{&area};
  explicit Area(QSize size) {
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.resize(size);
    area.show();
  }
  ~Area() { windows.UnloadAll(); }
  Probe* Load() {
    auto* w = new Probe();
    windows.Adopt(w);
    return w;
  }
  QRect Room() const { return area.viewport()->rect(); }
};

// A place in pixels, given in twips as the windows give it.
void MoveTo(MdiChild* w, int x, int y) { w->Move(PxToTwips(x), PxToTwips(y)); }

TEST(WindowPlacement, APlaceThatFitsIsKeptOneThatDoesNotIsMovedInByTheLeastDistance) {
  Area a(QSize(1000, 700));
  Probe* w = a.Load();
  const QSize frame = w->outer()->size();
  struct Case {
    QPoint wanted, shown;
  } cases[] = {
      {{200, 100}, {200, 100}},                                        // fits
      {{900, 100}, {a.Room().width() - frame.width(), 100}},           // past the right edge
      {{100, 650}, {100, a.Room().height() - frame.height()}},         // past the bottom
      {{950, 690}, {a.Room().width() - frame.width(), a.Room().height() - frame.height()}},
  };
  for (const Case& c : cases) {
    MoveTo(w, c.wanted.x(), c.wanted.y());
    w->Show();
    EXPECT_EQ(w->outer()->pos(), c.shown) << c.wanted.x() << "," << c.wanted.y();
    EXPECT_TRUE(a.Room().contains(w->outer()->geometry()));
  }
}

TEST(WindowPlacement, AWindowLargerThanTheAreaKeepsItsTitleBarInSight) {
  Area a(QSize(300, 200));
  Probe* w = a.Load();
  MoveTo(w, 120, 80);
  w->Show();
  EXPECT_EQ(w->outer()->pos(), QPoint(0, 0));
}

TEST(WindowPlacement, TheAreaGrowingGivesBackThePlaceShrinkingMovesTheWindowIn) {
  Area a(QSize(500, 400));
  Probe* w = a.Load();
  MoveTo(w, 300, 200);
  w->Show();
  EXPECT_LT(w->outer()->x(), 300);  // moved in
  a.area.resize(1200, 900);
  EXPECT_EQ(w->outer()->pos(), QPoint(300, 200));
  a.area.resize(600, 500);
  EXPECT_TRUE(a.Room().contains(w->outer()->geometry()));
  // A window sized larger by the program while on screen comes in as well.
  w->SizeOuter(550, 450);
  EXPECT_TRUE(a.Room().contains(w->outer()->geometry()));
}

TEST(WindowPlacement, AWindowTheUserDraggedStaysWhereTheUserPutIt) {
  Area a(QSize(1000, 700));
  Probe* w = a.Load();
  MoveTo(w, 100, 100);
  w->Show();
  QMdiSubWindow* f = w->frame();
  ASSERT_NE(f, nullptr);
  // The user drags the window partly out of the area: its frame moves without the program.
  f->move(800, 550);
  a.area.resize(1100, 800);
  a.area.resize(1000, 700);
  w->Show();
  EXPECT_EQ(f->pos(), QPoint(800, 550));
  // Placed again by the program, it is kept inside again.
  MoveTo(w, 900, 100);
  EXPECT_TRUE(a.Room().contains(f->geometry()));
}

}  // namespace
}  // namespace qw::ui
