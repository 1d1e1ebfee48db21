#pragma once
// Whether the captions of a window fit their controls with this platform's fonts and style:
// labels, push buttons, check boxes, option buttons and frame titles. A caption that needs more
// room than its control has is drawn cut.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

#include <string>
#include <vector>

namespace qw::test {

// The width in pixels a control needs to show its caption whole; 0 for a control without one.
inline int CaptionWidthNeeded(const QWidget* c) {
  const QFontMetrics fm(c->font());
  auto textWidth = [&](const QString& s) { return fm.size(Qt::TextShowMnemonic, s).width(); };
  if (auto* l = qobject_cast<const QLabel*>(c)) {
    // A wrapped label breaks its text into lines; only a word longer than the label is cut.
    if (l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) return 0;
    return l->sizeHint().width();  // the text with the label's frame, margins and indent
  }
  if (qobject_cast<const QCheckBox*>(c) || qobject_cast<const QRadioButton*>(c))
    return static_cast<const QAbstractButton*>(c)->text().isEmpty() ? 0 : c->sizeHint().width();  // indicator, spacing, text
  if (auto* b = qobject_cast<const QPushButton*>(c))
    return b->text().isEmpty() ? 0 : textWidth(b->text()) + 2 * c->style()->pixelMetric(QStyle::PM_ButtonMargin);
  if (auto* g = qobject_cast<const QGroupBox*>(c))
    return g->title().isEmpty() ? 0 : textWidth(g->title() + u' ') + 16;  // the title sits 8 px in from each side
  return 0;
}

// The captions of the window's controls that are cut, as "<window> <control> "<caption>": needs N
// px, has M", and, once the window is shown at its size, the controls that reach past its edge.
// A control the window hides itself (a value kept out of sight) is never seen.
inline std::vector<std::string> CutCaptions(const QWidget* window) {
  std::vector<std::string> cut;
  for (const QWidget* c : window->findChildren<QWidget*>()) {
    if (c->isHidden() && c->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
    const std::string name = window->objectName().toStdString() + " " + c->objectName().toStdString();
    if (window->isVisible() && c->isVisibleTo(window) && !window->rect().contains(QRect(c->mapTo(window, QPoint(0, 0)), c->size())))
      cut.push_back(name + ": past the window's edge");
    const int need = CaptionWidthNeeded(c);
    if (need <= c->width()) continue;
    QString caption = c->property("text").toString();
    if (auto* g = qobject_cast<const QGroupBox*>(c)) caption = g->title();
    cut.push_back(name + " \"" + caption.toStdString() + "\": needs " + std::to_string(need) + " px, has " +
                  std::to_string(c->width()));
  }
  return cut;
}

inline void ExpectCaptionsFit(const QWidget* window) {
  for (const std::string& s : CutCaptions(window)) ADD_FAILURE() << s;
}

}  // namespace qw::test
