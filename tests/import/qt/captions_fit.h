/*
 * Walks every child widget of a window and, for labels, check and radio boxes, push buttons and
 * group boxes, estimates the width the caption needs in the widget's own font. It then expects
 * that width to fit the widget, naming the widget when it does not.
 */
#pragma once
// Checks that every caption of a window fits its control with this platform's fonts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

namespace qw::test {

inline void ExpectCaptionsFit(QWidget* window) {
  for (QWidget* c : window->findChildren<QWidget*>()) {
    const QFontMetrics fm(c->font());
    int need = 0;
    if (auto* l = qobject_cast<QLabel*>(c)) {
      // Wrapped labels can take more lines and empty ones need no width, so both are skipped.
      if (l->wordWrap() || l->text().isEmpty()) continue;
      need = fm.horizontalAdvance(l->text());
    } else if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)) {
      need = c->sizeHint().width();
    } else if (auto* b = qobject_cast<QPushButton*>(c)) {
      // The & marks a shortcut letter and is not drawn, so it is removed before measuring; the
      // style's button margin is added on both sides.
      need = fm.horizontalAdvance(QString(b->text()).remove('&')) + 2 * c->style()->pixelMetric(QStyle::PM_ButtonMargin);
    } else if (auto* g = qobject_cast<QGroupBox*>(c)) {
      // A fixed 16 pixels is added to the width of the title text.
      need = fm.horizontalAdvance(g->title()) + 16;
    } else {
      continue;
    }
    EXPECT_LE(need, c->width()) << c->objectName().toStdString();
  }
}

}  // namespace qw::test
