#include "ui/tabstrip.h"

#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>

#include "ui/controls.h"

namespace qw::ui {

namespace {

// QTabWidget takes its tab bar only from a subclass.
class RowTabWidget : public QTabWidget {
 public:
  RowTabWidget(QWidget* parent, int tabsPerRow) : QTabWidget(parent) { setTabBar(new RowTabBar(tabsPerRow, this)); }
};

}  // namespace

RowTabBar::RowTabBar(int tabsPerRow, QWidget* parent) : QTabBar(parent), perRow_(std::max(1, tabsPerRow)) {
  // The rows hold every tab: nothing scrolls, nothing is shortened.
  setUsesScrollButtons(false);
  setElideMode(Qt::ElideNone);
  setExpanding(false);
  setDrawBase(false);
}

int RowTabBar::Rows() const { return std::max(1, (count() + perRow_ - 1) / perRow_); }

int RowTabBar::RowWidth() const {
  // The tab control gives its bar its own width; before it is laid out the bar has no width yet.
  if (const QWidget* p = parentWidget()) return p->width();
  return width();
}

int RowTabBar::RowHeight() const {
  int h = 0;
  for (int i = 0; i < count(); ++i) h = std::max(h, QTabBar::tabSizeHint(i).height());
  return h > 0 ? h : fontMetrics().height() + 10;
}

QRect RowTabBar::RowTabRect(int index) const {
  if (index < 0 || index >= count()) return {};
  const int row = index / perRow_, column = index % perRow_;
  const int w = RowWidth();
  const int left = w * column / perRow_, right = w * (column + 1) / perRow_;
  const int h = RowHeight();
  return QRect(left, row * h, right - left, h);
}

int RowTabBar::RowTabAt(QPoint p) const {
  for (int i = 0; i < count(); ++i)
    if (RowTabRect(i).contains(p)) return i;
  return -1;
}

QSize RowTabBar::sizeHint() const { return QSize(RowWidth(), Rows() * RowHeight()); }

QSize RowTabBar::tabSizeHint(int index) const { return RowTabRect(index).size(); }

bool RowTabBar::event(QEvent* e) {
  if (e->type() == QEvent::HoverMove || e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave) {
    const int at = e->type() == QEvent::HoverLeave ? -1 : RowTabAt(static_cast<QHoverEvent*>(e)->position().toPoint());
    if (at != hover_) {
      hover_ = at;
      update();
    }
    return true;
  }
  return QTabBar::event(e);
}

void RowTabBar::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  const int current = currentIndex();
  auto paintTab = [&](int i) {
    QStyleOptionTab opt;
    initStyleOption(&opt, i);
    opt.rect = RowTabRect(i);
    const int column = i % perRow_;
    const int inRow = std::min(perRow_, count() - i / perRow_ * perRow_);
    opt.position = inRow == 1            ? QStyleOptionTab::OnlyOneTab
                   : column == 0         ? QStyleOptionTab::Beginning
                   : column == inRow - 1 ? QStyleOptionTab::End
                                         : QStyleOptionTab::Middle;
    opt.selectedPosition = QStyleOptionTab::NotAdjacent;
    if (current >= 0 && current / perRow_ == i / perRow_) {
      if (current == i - 1) opt.selectedPosition = QStyleOptionTab::PreviousIsSelected;
      if (current == i + 1) opt.selectedPosition = QStyleOptionTab::NextIsSelected;
    }
    opt.state.setFlag(QStyle::State_MouseOver, i == hover_ && isTabEnabled(i));
    // A selected tab reaches down into the page below it; in an upper row it would cover the
    // tab under it, so there it keeps to its own place.
    p.save();
    if (i != current || i / perRow_ != Rows() - 1) p.setClipRect(opt.rect);
    p.drawControl(QStyle::CE_TabBarTab, opt);
    p.restore();
  };
  for (int i = 0; i < count(); ++i)
    if (i != current) paintTab(i);
  if (current >= 0) paintTab(current);  // over its neighbours, as a selected tab stands
}

void RowTabBar::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    e->ignore();
    return;
  }
  const int at = RowTabAt(e->position().toPoint());
  if (at >= 0 && isTabEnabled(at)) setCurrentIndex(at);
  e->accept();
}

void RowTabBar::mouseMoveEvent(QMouseEvent* e) { e->accept(); }

void RowTabBar::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

QTabWidget* MakeTabStrip(QWidget* parent, const char* name, double l, double t, double w, double h, int tabsPerRow) {
  auto* tabs = new RowTabWidget(parent, tabsPerRow);
  if (name) tabs->setObjectName(QString::fromLatin1(name));
  PlaceTwips(tabs, l, t, w, h);
  if (parent && parent->font().bold()) SetFont(tabs, 0, false);
  return tabs;
}

}  // namespace qw::ui
