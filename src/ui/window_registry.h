#pragma once
// The loaded child windows of the main window, by name. Load<T>() creates a window on first
// use (hidden; it shows only when told to) and returns the loaded one afterwards; Unload runs
// its Form_Unload and destroys it. Without an MDI area (tests) windows stand alone.
#include <QMap>
#include <QPointer>
#include <QString>

#include "ui/mdichild.h"

class QMdiArea;

namespace qw::ui {

class WindowRegistry {
 public:
  explicit WindowRegistry(QMdiArea* area = nullptr);
  ~WindowRegistry();

  template <class T>
  T* Load() {
    if (auto* w = Find<T>()) return w;
    auto* w = new T();
    Adopt(w);
    return w;
  }
  template <class T>
  T* Find() const {
    return qobject_cast<T*>(Find(QString::fromUtf8(T::kName)));
  }
  MdiChild* Find(const QString& name) const;
  bool IsLoaded(const QString& name) const { return Find(name) != nullptr; }

  // Registers a window just created: puts it into the MDI area hidden, then runs Form_Load.
  void Adopt(MdiChild* w);
  // Form_Unload, then the window is destroyed; nothing when it is not loaded.
  void Unload(const QString& name);
  template <class T>
  void Unload() { Unload(QString::fromUtf8(T::kName)); }
  // Unloads every loaded window, the most recently loaded first.
  void UnloadAll();
  QList<MdiChild*> Loaded() const;

  QMdiArea* area() const { return area_; }

 private:
  QMdiArea* area_;
  QPointer<QObject> watch_;  // keeps the windows inside the area as it changes size
  QMap<QString, QPointer<MdiChild>> windows_;
  QList<QString> order_;
};

}  // namespace qw::ui
