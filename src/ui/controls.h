#pragma once
// The one control kit of the windows: every control is created with its object name (so tests
// can find it) and placed in twips inside its parent; fonts and colours are set here too, so a
// window never repeats how a stepper, an arrow or a coloured box is built.
#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <string>
#include <type_traits>

#include "common/box_number.h"
#include "ui/mdichild.h"

namespace qw::ui {

// The colours the windows paint their boxes and buttons with.
namespace colour {
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kDarkGreen = qRgb(0, 128, 0);
constexpr QRgb kMidGreen = qRgb(0, 192, 0);
constexpr QRgb kGreen = qRgb(128, 255, 128);
constexpr QRgb kLightGreen = qRgb(192, 255, 192);
constexpr QRgb kCyan = qRgb(128, 255, 255);
constexpr QRgb kLightCyan = qRgb(192, 255, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kRose = qRgb(255, 128, 128);
constexpr QRgb kLavender = qRgb(192, 192, 255);
constexpr QRgb kOrange = qRgb(255, 192, 128);
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kGreyC0 = qRgb(192, 192, 192);
constexpr QRgb kGreyD0 = qRgb(208, 208, 208);
constexpr QRgb kGreyE0 = qRgb(224, 224, 224);
}  // namespace colour

// A font of the given family, size in points and weight.
QFont Font(const char* family, double points, bool bold = false);
// Sets a control's weight, and its size when points > 0.
void SetFont(QWidget* w, double points, bool bold);
// Scales a control's font (the captions of some windows were laid out for a smaller font).
void ScaleFont(QWidget* w, double factor);
// The background of a box, a button or a label, and the colour of its text.
void SetBackground(QWidget* w, QRgb rgb);
QRgb Background(const QWidget* w);
void SetForeground(QWidget* w, QRgb rgb);

// A control of type T, named (null: unnamed) and placed. A frame's bold caption does not carry
// to the controls inside it: they keep the normal weight unless they set their own.
template <class T>
T* Make(QWidget* parent, const char* name, double l, double t, double w, double h) {
  T* c = new T(parent);
  if (name) c->setObjectName(QString::fromUtf8(name));
  PlaceTwips(c, l, t, w, h);
  if (parent && parent->font().bold()) SetFont(c, 0, false);
  return c;
}

// Writes the program's text into a box, shown from its start: setText leaves the cursor at the
// end, so a text wider than the box would open scrolled to its end. A box being typed in keeps
// the cursor where setText leaves it.
void SetBoxText(QLineEdit* box, const QString& text);

// T has setText (labels, buttons, check and option boxes, text boxes) or setTitle (frames).
template <class T>
T* MakeText(QWidget* parent, const char* name, const char* text, double l, double t, double w, double h) {
  T* c = Make<T>(parent, name, l, t, w, h);
  if constexpr (requires { c->setTitle(QString()); }) c->setTitle(QString::fromUtf8(text));
  else if constexpr (std::is_base_of_v<QLineEdit, T>) SetBoxText(c, QString::fromUtf8(text));
  else c->setText(QString::fromUtf8(text));
  return c;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const char* caption, double l, double t, double w,
                     double h);
// A frame with a bold caption (of the given size when points > 0).
QGroupBox* MakeBoldFrame(QWidget* parent, const char* name, const char* caption, double l, double t,
                         double w, double h, double points = 0);
QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, double l, double t, double w,
                  double h);
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, double l, double t, double w,
                        double h);
QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* caption, double l, double t, double w,
                     double h);
QRadioButton* MakeOption(QWidget* parent, const char* name, const char* caption, double l, double t,
                         double w, double h);
// A text box holding a value; a locked one is changed only by the program (its arrows).
QLineEdit* MakeValueBox(QWidget* parent, const char* name, const char* text, double l, double t, double w,
                        double h, bool locked = false);
// A text box's text, and the number it reads as in the user's locale with the text kept for messages.
std::string Text(const QLineEdit* box);
BoxNumber Number(const QLineEdit* box);
// An arrow button; one that takes no focus leaves it in the box it steps, so typing goes on there.
QToolButton* MakeArrow(QWidget* parent, const char* name, Qt::ArrowType type, double l, double t, double w,
                       double h, bool takesFocus = true);
QToolButton* MakeArrow(QWidget* parent, const char* name, bool up, double l, double t, double w, double h,
                       bool takesFocus = true);

// A value box with its up and down arrows to its right.
struct Stepper {
  QLineEdit* box = nullptr;
  QToolButton* up = nullptr;
  QToolButton* down = nullptr;
};
struct StepperNames {
  const char* box;
  const char* up;
  const char* down;
};
// The box's size, the gap to the arrows, the arrows' size and the down arrow's offset below the
// up arrow (twips); whether the box is locked and whether the arrows take the focus when clicked.
struct StepperShape {
  double boxWidth, boxHeight, gap, arrowWidth, arrowHeight, downOffset;
  bool locked = true;
  bool arrowFocus = true;
};
Stepper MakeStepper(QWidget* parent, StepperNames names, const char* text, double l, double t,
                    const StepperShape& shape);

}  // namespace qw::ui
