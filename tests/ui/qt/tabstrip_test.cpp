// A tab control with its tabs in rows: every tab stands whole in its row, the pages start below
// the last row, and a press on a tab of any row selects that tab.
#include "ui/tabstrip.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include <memory>

namespace qw::ui {
namespace {

struct Strip {
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  QTabWidget* tabs;
  RowTabBar* bar;
  explicit Strip(int count, int perRow, int width = 600) {
    window->resize(width + 20, 400);
    tabs = MakeTabStrip(window.get(), "tabs", 150, 150, width * 15.0, 300 * 15.0, perRow);
    for (int i = 0; i < count; ++i) tabs->addTab(new QWidget, QStringLiteral("Tab %1").arg(i));
    bar = dynamic_cast<RowTabBar*>(tabs->tabBar());
    window->show();
    QCoreApplication::processEvents();
  }
  void Press(QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &release);
  }
};

TEST(TabStrip, SixTabsStandInTwoRowsOfThreeAboveThePages) {
  Strip s(6, 3);
  ASSERT_NE(s.bar, nullptr);
  EXPECT_EQ(s.bar->Rows(), 2);
  const int h = s.bar->RowTabRect(0).height();
  EXPECT_GT(h, s.bar->fontMetrics().height());
  for (int i = 0; i < 6; ++i) {
    const QRect r = s.bar->RowTabRect(i);
    EXPECT_EQ(r, QRect(i % 3 * 200, i / 3 * h, 200, h)) << i;
  }
  EXPECT_EQ(s.bar->geometry().height(), 2 * h);
  // The pages start below the second row.
  const auto* stack = s.tabs->findChild<QStackedWidget*>();
  ASSERT_NE(stack, nullptr);
  EXPECT_GE(stack->geometry().top(), 2 * h - 2);
}

TEST(TabStrip, UnevenRowsAndWidthsShareTheWholeWidth) {
  Strip s(7, 4, 581);
  EXPECT_EQ(s.bar->Rows(), 2);
  EXPECT_EQ(s.bar->RowTabRect(0).left(), 0);
  EXPECT_EQ(s.bar->RowTabRect(3).right(), 580);  // the last of a full row ends at the right edge
  EXPECT_EQ(s.bar->RowTabRect(4).top(), s.bar->RowTabRect(0).height());
  EXPECT_EQ(s.bar->RowTabRect(6).left(), s.bar->RowTabRect(2).left());
  EXPECT_EQ(s.bar->RowTabRect(7), QRect());
}

TEST(TabStrip, APressOnATabOfEitherRowSelectsIt) {
  Strip s(6, 3);
  int changes = 0;
  QObject::connect(s.tabs, &QTabWidget::currentChanged, [&changes] { ++changes; });
  s.Press(s.bar->RowTabRect(4).center());
  EXPECT_EQ(s.tabs->currentIndex(), 4);
  s.Press(s.bar->RowTabRect(2).center());
  EXPECT_EQ(s.tabs->currentIndex(), 2);
  EXPECT_EQ(changes, 2);
  s.tabs->setTabEnabled(5, false);
  s.Press(s.bar->RowTabRect(5).center());
  EXPECT_EQ(s.tabs->currentIndex(), 2);
  s.Press(QPoint(5, s.bar->height() + 5));  // below the rows: no tab
  EXPECT_EQ(s.tabs->currentIndex(), 2);
}

}  // namespace
}  // namespace qw::ui
