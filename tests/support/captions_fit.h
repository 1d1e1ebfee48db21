#pragma once
// Whether a window shows everything it holds whole with this platform's fonts and style:
// - captions of labels, push buttons, check boxes, option buttons and frame titles fit their
//   controls, and a word-wrapped label has the height its lines need;
// - the texts of locked boxes and the items of choosers fit;
// - every tab of a tab control stands in its tab bar without scrolling;
// - every control lies inside its container (a frame, a tab page, the window) and no two
//   controls of one container cover each other;
// - an editable box that is not being typed in shows its text from its start;
// - what a picture box prints stays inside the box, and no two texts it prints cover each
//   other (a text printed again at its own place excepted).
// A control the window hides itself (a value kept out of sight) is never seen; the pages of a
// tab control are looked at whichever page is shown.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ui/picturebox.h"
#include "ui/tabstrip.h"

namespace qw::test {

inline int TextWidth(const QWidget* c, const QString& s) {
  return QFontMetrics(c->font()).size(Qt::TextShowMnemonic, s).width();
}

// The width in pixels a text box needs to show its whole text.
inline int BoxWidthNeeded(const QLineEdit* e) {
  const QMargins m = e->textMargins();
  return QFontMetrics(e->font()).horizontalAdvance(e->text()) + m.left() + m.right() + 4 +
         2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1;
}

// The width in pixels a control needs to show its caption whole; 0 for a control without one.
inline int CaptionWidthNeeded(const QWidget* c) {
  if (auto* l = qobject_cast<const QLabel*>(c)) {
    // A wrapped label breaks its text into lines; its height is checked instead.
    if (l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) return 0;
    return l->sizeHint().width();  // the text with the label's frame, margins and indent
  }
  if (qobject_cast<const QCheckBox*>(c) || qobject_cast<const QRadioButton*>(c))
    return static_cast<const QAbstractButton*>(c)->text().isEmpty() ? 0 : c->sizeHint().width();  // indicator, spacing, text
  if (auto* b = qobject_cast<const QPushButton*>(c))
    return b->text().isEmpty() ? 0 : TextWidth(b, b->text()) + 2 * c->style()->pixelMetric(QStyle::PM_ButtonMargin);
  if (auto* g = qobject_cast<const QGroupBox*>(c))
    return g->title().isEmpty() ? 0 : TextWidth(g, g->title() + u' ') + 16;  // the title sits 8 px in from each side
  if (auto* e = qobject_cast<const QLineEdit*>(c)) {
    // A locked box shows a value the program wrote: all of it must be seen. (A box the user
    // types into scrolls, as file names do.)
    if (!e->isReadOnly() || e->text().isEmpty()) return 0;
    return BoxWidthNeeded(e);
  }
  if (auto* b = qobject_cast<const QComboBox*>(c)) {
    // Every item of the list, as it shows when chosen.
    QStyleOptionComboBox o;
    o.initFrom(b);
    o.editable = b->isEditable();
    const QRect field = b->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, b);
    const int spare = b->width() - field.width();
    int widest = 0;
    for (int i = 0; i < b->count(); ++i)
      widest = std::max(widest, QFontMetrics(b->font()).horizontalAdvance(b->itemText(i)) + 4);
    return widest == 0 ? 0 : widest + spare;
  }
  return 0;
}

inline QString CaptionOf(const QWidget* c) {
  if (auto* g = qobject_cast<const QGroupBox*>(c)) return g->title();
  if (auto* b = qobject_cast<const QComboBox*>(c)) {
    QString widest;
    for (int i = 0; i < b->count(); ++i)
      if (b->itemText(i).size() > widest.size()) widest = b->itemText(i);
    return widest;
  }
  return c->property("text").toString();
}

// A control by its name, or by its kind and caption when it has no name.
inline std::string NameOf(const QWidget* c) {
  if (!c->objectName().isEmpty()) return c->objectName().toStdString();
  std::string kind = c->metaObject()->className();
  if (kind.rfind("Q", 0) == 0) kind.erase(0, 1);
  const QString caption = CaptionOf(c);
  return caption.isEmpty() ? kind : kind + " \"" + caption.toStdString() + "\"";
}

// Plain containers: their children are controls of the window. A tab control's pages are too.
inline bool IsContainer(const QWidget* w) {
  const QMetaObject* m = w->metaObject();
  return m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject || qobject_cast<const QGroupBox*>(w);
}

inline bool HiddenByWindow(const QWidget* c) { return c->isHidden() && c->testAttribute(Qt::WA_WState_ExplicitShowHide); }

// The room of a container: a page of a tab control has the size of the control's page area,
// also while another page is shown (a page never shown has not been sized yet). A tab control
// that has never been shown has not laid out its pages: their room is not known yet.
inline std::optional<QRect> RoomOf(const QWidget* container) {
  if (auto* stack = qobject_cast<const QStackedWidget*>(container->parentWidget()))
    if (qobject_cast<const QTabWidget*>(stack->parentWidget())) {
      if (!stack->isVisible()) return std::nullopt;
      return QRect(QPoint(0, 0), stack->contentsRect().size());
    }
  return container->rect();
}

// Faults of one tab control's tabs.
inline void TabFaults(const QTabWidget* tabs, const std::string& name, std::vector<std::string>& out) {
  const QTabBar* bar = tabs->tabBar();
  const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
  if (auto* rows = dynamic_cast<const ui::RowTabBar*>(bar)) {
    for (int i = 0; i < bar->count(); ++i) {
      const QRect r = rows->RowTabRect(i);
      const int need = TextWidth(bar, bar->tabText(i)) + space;
      if (need > r.width() || !QRect(QPoint(0, 0), QSize(tabs->width(), rows->sizeHint().height())).contains(r))
        out.push_back(name + " tab \"" + bar->tabText(i).toStdString() + "\": needs " + std::to_string(need) +
                      " px, has " + std::to_string(r.width()) + " at x " + std::to_string(r.x()));
    }
    return;
  }
  // A single row scrolls when its tabs need more than the control's width.
  const int need = bar->sizeHint().width();
  if (need > tabs->width())
    out.push_back(name + " tabs need " + std::to_string(need) + " px in a row, the control has " +
                  std::to_string(tabs->width()) + ": some are out of sight");
}

// Texts a picture box printed beyond its edges, and texts it printed over each other. Texts
// cover each other where their glyphs meet: lines stacked a little closer than the font's line
// height (as in the tunnel plots' information box) still read apart. The same text printed
// again at its own place covers only itself.
inline void PrintFaults(const ui::PictureBox* box, const std::string& name, std::vector<std::string>& out) {
  struct Printed {
    QString text;
    QPointF at;
    QRectF ink;
  };
  std::vector<Printed> printed;
  const QRectF room(QPointF(0, 0), QSizeF(box->size()));
  for (const ui::DrawOp& op : box->DisplayList()) {
    if (op.kind != ui::DrawKind::Text || op.text.trimmed().isEmpty()) continue;
    const QPointF at = ui::MapToPixel(op.scale, op.x1, op.y1, box->width(), box->height());
    const QFontMetricsF fm(op.font);
    const QRectF r(at, QSizeF(fm.horizontalAdvance(op.text.trimmed()), fm.height()));
    if (!room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
      out.push_back(name + " prints \"" + op.text.toStdString() + "\" past its edge");
    printed.push_back({op.text, at, fm.tightBoundingRect(op.text).translated(at.x(), at.y() + fm.ascent())});
  }
  for (std::size_t i = 0; i < printed.size(); ++i)
    for (std::size_t j = i + 1; j < printed.size(); ++j) {
      const Printed &a = printed[i], &b = printed[j];
      if (!(a.text == b.text && a.at == b.at) && a.ink.intersects(b.ink))
        out.push_back(name + " prints \"" + a.text.toStdString() + "\" and \"" + b.text.toStdString() +
                      "\" over each other");
    }
}

inline void ControlFaults(const QWidget* container, const std::string& prefix, std::vector<std::string>& out) {
  const std::optional<QRect> room = RoomOf(container);
  std::vector<const QWidget*> shown;
  for (QObject* o : container->children()) {
    auto* c = qobject_cast<const QWidget*>(o);
    if (!c || c->isWindow() || HiddenByWindow(c)) continue;
    const std::string name = prefix + " " + NameOf(c);
    shown.push_back(c);
    if (room && !room->contains(c->geometry()))
      out.push_back(name + ": reaches past the edge of " + NameOf(container) + " (it spans " +
                    std::to_string(c->geometry().left()) + ".." + std::to_string(c->geometry().right()) + " x " +
                    std::to_string(c->geometry().top()) + ".." + std::to_string(c->geometry().bottom()) +
                    " px, the room " + std::to_string(room->width()) + " x " + std::to_string(room->height()) + ")");
    const int need = CaptionWidthNeeded(c);
    if (need > c->width())
      out.push_back(name + " \"" + CaptionOf(c).toStdString() + "\": needs " + std::to_string(need) + " px, has " +
                    std::to_string(c->width()));
    // setText leaves the cursor at the end: a text wider than its box then shows only its end.
    // A file's path is the exception: its end, the file's name, is what it shows (as a file
    // dialog's box does).
    auto* e = qobject_cast<const QLineEdit*>(c);
    if (e && !e->isReadOnly() && !e->hasFocus() && e->cursorPosition() > 0 && BoxWidthNeeded(e) > e->width() &&
        !QDir::isAbsolutePath(e->text()))
      out.push_back(name + " \"" + e->text().toStdString() + "\": shows the end of its text, not its start");
    if (auto* l = qobject_cast<const QLabel*>(c); l && l->wordWrap() && !l->text().isEmpty()) {
      const int height = l->heightForWidth(l->width());
      if (height > l->height())
        out.push_back(name + " \"" + l->text().toStdString() + "\": its lines need " + std::to_string(height) +
                      " px of height, it has " + std::to_string(l->height()));
      for (const QString& word : l->text().split(u' ', Qt::SkipEmptyParts))
        if (TextWidth(l, word) > l->contentsRect().width())
          out.push_back(name + " \"" + word.toStdString() + "\": a word wider than the label");
    }
    if (auto* tabs = qobject_cast<const QTabWidget*>(c)) {
      TabFaults(tabs, name, out);
      for (int i = 0; i < tabs->count(); ++i) ControlFaults(tabs->widget(i), name + "/" + tabs->tabText(i).toStdString(), out);
    } else if (auto* box = qobject_cast<const ui::PictureBox*>(c)) {
      PrintFaults(box, name, out);
    } else if (IsContainer(c)) {
      ControlFaults(c, name, out);
    }
  }
  // Two controls of one container that share pixels hide part of each other; a control drawn
  // wholly inside a frame that lies under it is in the frame.
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const QRect a = shown[i]->geometry(), b = shown[j]->geometry();
      if (!a.intersects(b)) continue;
      if (qobject_cast<const QGroupBox*>(shown[i]) && a.contains(b)) continue;  // j is above i
      const QRect both = a.intersected(b);
      out.push_back(prefix + " " + NameOf(shown[i]) + " and " + NameOf(shown[j]) + " cover each other (" +
                    std::to_string(both.width()) + " x " + std::to_string(both.height()) + " px at " +
                    std::to_string(both.x()) + ", " + std::to_string(both.y()) + ")");
    }
}

// Everything of the window that is not shown whole, as "<window> <control> ...: <why>".
inline std::vector<std::string> CutCaptions(const QWidget* window) {
  std::vector<std::string> cut;
  ControlFaults(window, window->objectName().toStdString(), cut);
  return cut;
}

inline void ExpectCaptionsFit(const QWidget* window) {
  for (const std::string& s : CutCaptions(window)) ADD_FAILURE() << s;
}

}  // namespace qw::test
