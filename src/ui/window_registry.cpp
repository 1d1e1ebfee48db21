#include "ui/window_registry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "ui/twips.h"

namespace qw::ui {

namespace {

// Keeps the windows of an area inside it when the area changes size (the main window shown,
// maximised or made smaller by the user).
class AreaWatch : public QObject {
 public:
  AreaWatch(QWidget* viewport, const WindowRegistry* registry) : QObject(viewport), registry_(registry) {
    viewport->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Resize)
      for (MdiChild* w : registry_->Loaded())
        if (w->IsShown()) w->KeepInArea();
    return QObject::eventFilter(watched, e);
  }

 private:
  const WindowRegistry* registry_;
};

}  // namespace

WindowRegistry::WindowRegistry(QMdiArea* area) : area_(area) {
  if (area_) watch_ = new AreaWatch(area_->viewport(), this);
}

WindowRegistry::~WindowRegistry() {
  delete watch_.data();
  for (auto& p : windows_)
    if (p) p->registry_ = nullptr;
}

MdiChild* WindowRegistry::Find(const QString& name) const {
  auto it = windows_.find(name);
  if (it == windows_.end()) return nullptr;
  return it->data();
}

void WindowRegistry::Adopt(MdiChild* w) {
  QString name = w->objectName();
  windows_[name] = w;
  order_.removeAll(name);
  order_.append(name);
  w->registry_ = this;
  if (area_) {
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (w->controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (w->minButton && !w->fixedBorder) flags |= Qt::WindowMinimizeButtonHint;
    if (w->maxButton && !w->fixedBorder) flags |= Qt::WindowMaximizeButtonHint;
    // No fixed-size dialog hint: the MDI frame would add the system menu and its close button
    // to it. A fixed border is a frame of fixed size instead (MdiChild sizes it).
    QMdiSubWindow* f = area_->addSubWindow(w, flags);
    f->setObjectName(name + "_frame");
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    // The frame holds the window at the window's own size, its border and title bar around it
    // (the 120 and 420 twips by which an outer size exceeds the window's). Left unsized, the
    // frame of a window without a layout shrinks to its title bar when shown.
    w->SizeOuter(w->width() + TwipsToPx(120), w->height() + TwipsToPx(420));
    f->hide();
  } else {
    w->hide();
  }
  w->Form_Load();
}

void WindowRegistry::Unload(const QString& name) {
  MdiChild* w = Find(name);
  windows_.remove(name);
  order_.removeAll(name);
  if (!w || w->unloading_) return;
  w->unloading_ = true;
  w->Form_Unload();
  w->registry_ = nullptr;
  // The name goes at once so a reload finds no trace; the object itself goes when control
  // is back in the event loop (the unload may run inside one of its own handlers).
  w->setObjectName(QString());
  QWidget* outer = w->outer();
  outer->hide();
  if (auto* f = w->frame()) {
    if (area_) area_->removeSubWindow(f);
  }
  outer->deleteLater();
}

void WindowRegistry::UnloadAll() {
  QList<QString> names = order_;
  for (auto it = names.rbegin(); it != names.rend(); ++it) Unload(*it);
}

QList<MdiChild*> WindowRegistry::Loaded() const {
  QList<MdiChild*> out;
  for (const auto& n : order_)
    if (auto* w = Find(n)) out.append(w);
  return out;
}

}  // namespace qw::ui
