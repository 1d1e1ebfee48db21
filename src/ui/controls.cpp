/*
 * Builds and styles the windows' controls. Each maker creates its control through Make or
 * MakeText, which names it and places it in twips, then applies its kind's own setting; a stepper
 * is a value box with two arrows built beside it. Fonts and colours are changed by copying the
 * control's font or palette, editing the copy and setting it back, so the properties not touched
 * keep their values.
 */
#include "ui/controls.h"

#include <QPalette>

namespace qw::ui {

QFont Font(const char* family, double points, bool bold) {
  QFont f(QString::fromUtf8(family));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

void SetFont(QWidget* w, double points, bool bold) {
  QFont f = w->font();
  // Zero or fewer points keep the current size; Make relies on this to drop only a bold parent's
  // weight.
  if (points > 0) f.setPointSizeF(points);
  f.setBold(bold);
  w->setFont(f);
}

void ScaleFont(QWidget* w, double factor) {
  QFont f = w->font();
  // A 10-point font with factor 1.2 becomes 12 points.
  f.setPointSizeF(f.pointSizeF() * factor);
  w->setFont(f);
}

void SetBackground(QWidget* w, QRgb rgb) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, QColor(rgb));    // text boxes, lists
  p.setColor(QPalette::Button, QColor(rgb));  // buttons
  p.setColor(QPalette::Window, QColor(rgb));  // labels and frames
  w->setPalette(p);
  // A label paints no background unless it fills it itself, so only labels get auto-fill.
  if (qobject_cast<QLabel*>(w)) w->setAutoFillBackground(true);
}

QRgb Background(const QWidget* w) {
  // Reads the role SetBackground wrote for this kind: Button for any QAbstractButton (check and
  // option boxes too), Window for labels, Base for the rest; all three roles hold the same colour
  // after SetBackground.
  const QPalette::ColorRole role = qobject_cast<const QAbstractButton*>(w) ? QPalette::Button
                                   : qobject_cast<const QLabel*>(w)        ? QPalette::Window
                                                                           : QPalette::Base;
  return w->palette().color(role).rgb();
}

void SetForeground(QWidget* w, QRgb rgb) {
  QPalette p = w->palette();
  // All three text roles, so one call serves boxes, buttons and labels alike.
  for (QPalette::ColorRole r : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) p.setColor(r, QColor(rgb));
  w->setPalette(p);
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const char* caption, double l, double t, double w,
                     double h) {
  return MakeText<QGroupBox>(parent, name, caption, l, t, w, h);
}

QGroupBox* MakeBoldFrame(QWidget* parent, const char* name, const char* caption, double l, double t,
                         double w, double h, double points) {
  QGroupBox* f = MakeFrame(parent, name, caption, l, t, w, h);
  SetFont(f, points, true);
  return f;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, double l, double t, double w,
                  double h) {
  return MakeText<QLabel>(parent, name, caption, l, t, w, h);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, double l, double t, double w,
                        double h) {
  return MakeText<QPushButton>(parent, name, caption, l, t, w, h);
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* caption, double l, double t, double w,
                     double h) {
  return MakeText<QCheckBox>(parent, name, caption, l, t, w, h);
}

QRadioButton* MakeOption(QWidget* parent, const char* name, const char* caption, double l, double t,
                         double w, double h) {
  return MakeText<QRadioButton>(parent, name, caption, l, t, w, h);
}

QLineEdit* MakeValueBox(QWidget* parent, const char* name, const char* text, double l, double t, double w,
                        double h, bool locked) {
  QLineEdit* b = MakeText<QLineEdit>(parent, name, text, l, t, w, h);
  // Read-only only to typing: the program can still set its text.
  b->setReadOnly(locked);
  return b;
}

void SetBoxText(QLineEdit* box, const QString& text) {
  box->setText(text);
  if (!box->hasFocus()) box->setCursorPosition(0);
}

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

BoxNumber Number(const QLineEdit* box) { return BoxNumberOf(Text(box)); }

QToolButton* MakeArrow(QWidget* parent, const char* name, Qt::ArrowType type, double l, double t, double w,
                       double h, bool takesFocus) {
  QToolButton* b = Make<QToolButton>(parent, name, l, t, w, h);
  b->setArrowType(type);
  if (!takesFocus) b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QToolButton* MakeArrow(QWidget* parent, const char* name, bool up, double l, double t, double w, double h,
                       bool takesFocus) {
  return MakeArrow(parent, name, up ? Qt::UpArrow : Qt::DownArrow, l, t, w, h, takesFocus);
}

Stepper MakeStepper(QWidget* parent, StepperNames n, const char* text, double l, double t,
                    const StepperShape& s) {
  Stepper r;
  r.box = MakeValueBox(parent, n.box, text, l, t, s.boxWidth, s.boxHeight, s.locked);
  // Both arrows start gap twips right of the box: a box at l = 100 with width 600 and gap 15 puts
  // them at 715, the down arrow downOffset below the up one.
  const double arrowLeft = l + s.boxWidth + s.gap;
  r.up = MakeArrow(parent, n.up, true, arrowLeft, t, s.arrowWidth, s.arrowHeight, s.arrowFocus);
  r.down = MakeArrow(parent, n.down, false, arrowLeft, t + s.downOffset, s.arrowWidth, s.arrowHeight, s.arrowFocus);
  return r;
}

}  // namespace qw::ui
