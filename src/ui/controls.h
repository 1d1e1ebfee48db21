#pragma once
// Building a window's controls: each created with its object name (so tests can find it) and
// placed in twips.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/mdichild.h"

namespace qw::ui {

template <class T>
T* Make(QWidget* parent, const char* name, double l, double t, double w, double h) {
  T* c = new T(parent);
  c->setObjectName(name);
  ui::PlaceTwips(c, l, t, w, h);
  return c;
}

// T has setText (labels, buttons, check and option boxes, text boxes) or setTitle (frames).
template <class T>
T* MakeText(QWidget* parent, const char* name, const char* text, double l, double t, double w, double h) {
  T* c = Make<T>(parent, name, l, t, w, h);
  if constexpr (requires { c->setTitle(QString()); }) c->setTitle(QString::fromLatin1(text));
  else c->setText(QString::fromLatin1(text));
  return c;
}

inline QGroupBox* MakeFrame(QWidget* parent, const char* name, const char* caption, double l, double t, double w,
                            double h) {
  QGroupBox* c = Make<QGroupBox>(parent, name, l, t, w, h);
  c->setTitle(caption);
  return c;
}

}  // namespace qw::ui
