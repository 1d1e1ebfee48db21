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
