#pragma once
// A tab control whose tabs stand in rows of a fixed number, each tab an equal share of the
// control's width, for windows with more tabs than one row of their width holds. The rows keep
// their order (the first tabs in the top row) whichever tab is selected.
#include <QTabBar>
#include <QTabWidget>

namespace qw::ui {

class RowTabBar : public QTabBar {
 public:
  RowTabBar(int tabsPerRow, QWidget* parent);

  int TabsPerRow() const { return perRow_; }
  int Rows() const;
  // Where tab `index` stands in the bar.
  QRect RowTabRect(int index) const;
  // The tab at a point of the bar; -1 for none.
  int RowTabAt(QPoint p) const;

  // As wide as the tab control, as high as its rows.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  QSize tabSizeHint(int index) const override;
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int RowWidth() const;
  int RowHeight() const;

  int perRow_;
  int hover_ = -1;
};

// A tab control, named and placed in twips, whose tabs stand in rows of `tabsPerRow`.
QTabWidget* MakeTabStrip(QWidget* parent, const char* name, double l, double t, double w, double h, int tabsPerRow);

}  // namespace qw::ui
