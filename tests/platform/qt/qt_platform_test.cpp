/*
 * Checks three Qt dialog helpers. Classic "description|patterns" filters become Qt filter strings,
 * the message line breaks \r, \r\n and \n all become \n, and a message box is made wide enough for
 * its bold title.
 */
#include "platform/qt/qt_platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

using qw::platform::QtDialogs;

TEST(QtDialogs, ClassicFilterBecomesQtFilter) {
  QString selected;
  // Pairs are split on '|', semicolons in a pattern list become spaces, and the pairs are joined
  // with ";;". The index is one-based, so 2 selects the second filter.
  QString f = QtDialogs::QtFilter("Airfoil Files (*.dat)|*.dat;*.qw|All Files (*.*)|*.*", 2, &selected);
  EXPECT_EQ(f.toStdString(), "Airfoil Files (*.dat) (*.dat *.qw);;All Files (*.*) (*.*)");
  EXPECT_EQ(selected.toStdString(), "All Files (*.*) (*.*)");
  QtDialogs::QtFilter("A|*.a", 5, &selected);
  // An index beyond the number of filters leaves the selection empty.
  EXPECT_TRUE(selected.isEmpty());
}

TEST(QtDialogs, MessageLineBreaksBecomeDisplayLines) {
  using qw::platform::DisplayLines;
  EXPECT_EQ(DisplayLines("Area = 0.100\rXcg = 50.00% X/C").toStdString(), "Area = 0.100\nXcg = 50.00% X/C");
  EXPECT_EQ(DisplayLines("a\r\nb\nc").toStdString(), "a\nb\nc");
}

// A short message under the long title is wide enough for the title, bold, beside the buttons
// of a title bar.
TEST(QtDialogs, MessageBoxIsWideEnoughForItsTitle) {
  const QString title = QStringLiteral("Message From Quillworth");
  int width = 0;
  // The zero-delay timer fires only once MsgBox's modal loop runs. It records the width and
  // accepts the box so that MsgBox returns. If no modal box is found, width stays 0 and the check
  // fails.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      width = box->width();
      box->accept();
    }
  });
  QtDialogs().MsgBox("OK?", qw::platform::Buttons::OK, title.toStdString(), qw::platform::Icon::None);
  QFont bold = QApplication::font();
  bold.setBold(true);
  EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 100);
}
