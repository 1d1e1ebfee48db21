#pragma once
// The wing window's box texts and the few control shapes its three files share, on the control
// kit: boxes centred and 330 twips high, locked ones greyed, arrows that leave the focus in the
// box they step.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "common/numtext.h"
#include "platform/qt/qt_platform.h"
#include "ui/controls.h"

namespace qw::wingui {

using ui::Text;
// A box's number; error 13 when it holds none.
inline double Num(const QLineEdit* b) { return num::ToNumber(Text(b)); }
// Sets a text only when it changes (each setting costs a layout and a change signal).
inline void SetText(QLineEdit* b, const std::string& s) {
  if (b->text() != platform::ToQ(s)) b->setText(platform::ToQ(s));
}
// The boxes a computation gave new texts, in order; the others keep theirs.
inline void SetNewTexts(std::initializer_list<std::pair<QLineEdit*, const std::optional<std::string>*>> boxes) {
  for (const auto& [box, text] : boxes)
    if (*text) SetText(box, **text);
}

inline QLabel* Label(QWidget* p, const char* text, double l, double t, double w, double h = 300) {
  QLabel* c = ui::MakeLabel(p, nullptr, text, l, t, w, h);
  c->setWordWrap(true);
  return c;
}
inline QLineEdit* Box(QWidget* p, const char* name, const char* text, double l, double t, double w,
                      bool locked = false) {
  QLineEdit* b = ui::MakeValueBox(p, name, text, l, t, w, 330, locked);
  b->setAlignment(Qt::AlignCenter);
  if (locked) ui::SetBackground(b, ui::colour::kGreyE0);
  return b;
}
inline QPushButton* Button(QWidget* p, const char* name, const char* text, double l, double t, double w,
                           double h = 390) {
  return ui::MakeButton(p, name, text, l, t, w, h);
}
inline QToolButton* Arrow(QWidget* p, const char* name, bool up, double l, double t) {
  return ui::MakeArrow(p, name, up, l, t, 255, 165, false);
}
inline QGroupBox* Frame(QWidget* p, const char* caption, double l, double t, double w, double h) {
  return ui::MakeFrame(p, nullptr, caption, l, t, w, h);
}

}  // namespace qw::wingui
