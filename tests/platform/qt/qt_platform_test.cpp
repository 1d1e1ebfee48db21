#include "platform/qt/qt_platform.h"

#include <gtest/gtest.h>

using qw::platform::QtDialogs;

TEST(QtDialogs, ClassicFilterBecomesQtFilter) {
  QString selected;
  QString f = QtDialogs::QtFilter("Airfoil Files (*.dat)|*.dat;*.qw|All Files (*.*)|*.*", 2, &selected);
  EXPECT_EQ(f.toStdString(), "Airfoil Files (*.dat) (*.dat *.qw);;All Files (*.*) (*.*)");
  EXPECT_EQ(selected.toStdString(), "All Files (*.*) (*.*)");
  QtDialogs::QtFilter("A|*.a", 5, &selected);
  EXPECT_TRUE(selected.isEmpty());
}

TEST(QtDialogs, MessageLineBreaksBecomeDisplayLines) {
  using qw::platform::DisplayLines;
  EXPECT_EQ(DisplayLines("Area = 0.100\rXcg = 50.00% X/C").toStdString(), "Area = 0.100\nXcg = 50.00% X/C");
  EXPECT_EQ(DisplayLines("a\r\nb\nc").toStdString(), "a\nb\nc");
}
