#include "ui/mdichild.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

#include "ui/twips.h"
#include "ui/window_registry.h"

namespace qw::ui {

void PlaceTwips(QWidget* w, double l, double t, double wd, double h) {
  w->setGeometry(TwipsToPx(l), TwipsToPx(t), TwipsToPx(wd), TwipsToPx(h));
}

MdiChild::MdiChild(const char* name, QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromUtf8(name));
}

MdiChild::~MdiChild() = default;

QMdiSubWindow* MdiChild::frame() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

QWidget* MdiChild::outer() const {
  if (auto* f = frame()) return f;
  return const_cast<MdiChild*>(this);
}

int MdiChild::Left() const { return static_cast<int>(PxToTwips(outer()->x())); }
int MdiChild::Top() const { return static_cast<int>(PxToTwips(outer()->y())); }
int MdiChild::Width() const { return static_cast<int>(PxToTwips(outer()->width())); }
int MdiChild::Height() const { return static_cast<int>(PxToTwips(outer()->height())); }

void MdiChild::SetLeft(double t) { PlaceAt(QPoint(TwipsToPx(t), wanted_ ? wanted_->y() : outer()->y())); }
void MdiChild::SetTop(double t) { PlaceAt(QPoint(wanted_ ? wanted_->x() : outer()->x(), TwipsToPx(t))); }
void MdiChild::SetWidth(double t) { SizeOuter(TwipsToPx(t), outer()->height()); }
void MdiChild::SetHeight(double t) { SizeOuter(outer()->width(), TwipsToPx(t)); }
void MdiChild::Move(double l, double t, double w, double h) {
  SizeOuter(TwipsToPx(w), TwipsToPx(h));
  PlaceAt(QPoint(TwipsToPx(l), TwipsToPx(t)));
}

void MdiChild::SizeOuter(int w, int h) {
  if (fixedBorder && frame()) frame()->setFixedSize(w, h);
  else outer()->resize(w, h);
  if (IsShown()) KeepInArea();
}
void MdiChild::Move(double l, double t) { PlaceAt(QPoint(TwipsToPx(l), TwipsToPx(t))); }

void MdiChild::PlaceAt(QPoint wanted) {
  QMdiSubWindow* f = frame();
  if (!f) {
    move(wanted);
    return;
  }
  wanted_ = wanted;
  placed_.reset();
  KeepInArea();
}

void MdiChild::KeepInArea() {
  QMdiSubWindow* f = frame();
  if (!f) return;
  // A frame on the screen that is no longer where it was put has been moved by the user: it
  // stays there.
  if (placed_ && f->pos() != *placed_) return;
  // A window the program has not placed stays where the area put it, as far as it fits.
  QPoint at = wanted_ ? *wanted_ : f->pos();
  // Only a visible area has its final size: a hidden one (the main window not yet shown)
  // would squeeze every window into its corner.
  QMdiArea* area = f->mdiArea();
  if (area && area->isVisible()) {
    const QSize room = area->viewport()->size();
    at.setX(std::max(0, std::min(at.x(), room.width() - f->width())));
    at.setY(std::max(0, std::min(at.y(), room.height() - f->height())));
  }
  if (f->pos() != at) f->move(at);
  if (f->isVisible() && area && area->isVisible()) placed_ = f->pos();  // on the screen
}

void MdiChild::Show() {
  QWidget::show();
  if (auto* f = frame()) {
    KeepInArea();
    f->show();
    if (f->mdiArea() && f->mdiArea()->isVisible()) placed_ = f->pos();
    f->raise();
    // A window shown is the one the user works in next: it comes forward over any window
    // that covers it and takes the keyboard.
    if (QMdiArea* area = f->mdiArea()) area->setActiveSubWindow(f);
  }
}

void MdiChild::Hide() {
  if (auto* f = frame()) f->hide();
  else QWidget::hide();
}

// Shown means "made visible", also while the main window itself is not on the screen.
bool MdiChild::IsShown() const { return !outer()->isHidden() && !isHidden(); }

void MdiChild::Refresh() { outer()->repaint(); }

void MdiChild::Unload() {
  if (registry_) registry_->Unload(objectName());
  else close();
}

void MdiChild::closeEvent(QCloseEvent* e) {
  // A window without a close box cannot be closed by the user (a key of the frame's menu).
  if (registry_ && !unloading_ && !controlBox) {
    e->ignore();
    return;
  }
  // Closed by the user (close box of the frame): that is an unload.
  if (registry_ && !unloading_) {
    registry_->Unload(objectName());
  }
  e->accept();
}

}  // namespace qw::ui
