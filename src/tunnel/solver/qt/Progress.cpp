#include "tunnel/solver/qt/Progress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

#include "ui/app.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace qw::tunnel {

Progress::Progress(QWidget* owner)
    // Drawn without the window manager's frame, so no desktop adds buttons the window must
    // not have; its own border and caption bar are painted below.
    : QWidget(owner, Qt::Dialog | Qt::FramelessWindowHint), owner_(owner) {
  setObjectName(kName);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(ui::TwipsToPx(4560), ui::TwipsToPx(1500 + kCaptionTwips));
  lblCaption = ui::MakeLabel(this, "lblCaption", kCaption, 15, 15, 4530, kCaptionTwips - 15);
  lblCaption->setAutoFillBackground(true);
  lblCaption->setForegroundRole(QPalette::HighlightedText);
  lblCaption->setBackgroundRole(QPalette::Highlight);
  ui::SetFont(lblCaption, 0, true);
  setWindowTitle(kCaption);

  // The controls, below the caption bar.
  auto* body = new QWidget(this);
  body->setGeometry(0, ui::TwipsToPx(kCaptionTwips), width(), ui::TwipsToPx(1500));
  txtProgress = ui::MakeValueBox(body, "txtProgress", "", 120, 90, 4260, 315, true);
  txtProgress->setAlignment(Qt::AlignCenter);
  ui::SetBackground(txtProgress, ui::colour::kGreyC0);

  ProgressBar1 = ui::Make<QProgressBar>(body, "ProgressBar1", 120, 480, 4260, 270);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);

  Text1 = ui::MakeValueBox(body, "Text1", "0", 0, 0, 0, 0);
  Text1->hide();
  // Whoever writes the hidden box sets the flag the computations read.
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) { cancel_ = t.trimmed() == "1"; });

  Command1 = ui::MakeButton(body, "Command1", "&Cancel", 1680, 840, 1200, 375);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  hide();
}

void Progress::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::Dark));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Progress::Centre() {
  // On the main window (the owner's top-level window when there is none).
  QWidget* on = TheApp().mainForm ? TheApp().mainForm : (owner_ ? owner_->window() : nullptr);
  if (!on) return;
  const QPoint c = on->mapToGlobal(on->rect().center());
  move(c.x() - width() / 2, c.y() - height() / 2);
}

// A text or caption that is already shown is not set again: each setting costs a layout.
void Progress::SetStatus(const std::string& text) {
  const QString t = QString::fromStdString(text);
  if (txtProgress->text() != t) txtProgress->setText(t);
}

void Progress::SetCaption(const std::string& text) {
  const QString t = QString::fromStdString(text);
  if (windowTitle() != t) setWindowTitle(t);
}

void Progress::changeEvent(QEvent* e) {
  if (e->type() == QEvent::WindowTitleChange && lblCaption) lblCaption->setText(windowTitle());
  QWidget::changeEvent(e);
}

void Progress::SetMax(int max) {
  // The bar takes the new range at once; its value follows with the next refresh.
  if (ProgressBar1->maximum() != (max < 0 ? 0 : max)) ProgressBar1->setMaximum(max < 0 ? 0 : max);
}

void Progress::SetValue(int value) {
  // The bar cannot show a value beyond its ends; it shows the nearest end instead of failing.
  value_ = value;
  if (!barShown_.isValid() || barShown_.elapsed() >= kRefreshMs) ShowValue();
}

void Progress::ShowValue() {
  ProgressBar1->setValue(std::clamp(value_, ProgressBar1->minimum(), ProgressBar1->maximum()));
  barShown_.start();
}

void Progress::DoEvents() {
  if (eventsLet_.isValid() && eventsLet_.elapsed() < kRefreshMs) return;
  ShowValue();
  QCoreApplication::processEvents();
  eventsLet_.start();
}

bool Progress::Cancelled() const { return cancel_; }
void Progress::ResetCancel() { Text1->setText("0"); }

// The callers' place (100, 100 twips from the screen's corner) would put the window far from the
// program on a large or second screen: it is centred on the main window instead.
void Progress::Place(double, double) { Centre(); }

void Progress::ShowWindow() {
  eventsLet_.invalidate();  // the first pass of a computation lets events through at once
  ShowValue();
  Centre();
  show();
  raise();
  repaint();
}

void Progress::CloseWindow() {
  hide();
  ResetCancel();
  setWindowTitle(kCaption);
  txtProgress->clear();
  ProgressBar1->setMaximum(100);
  value_ = 0;
  ShowValue();
  eventsLet_.invalidate();
}

void Progress::Command1_Click() { Text1->setText("1"); }

}  // namespace qw::tunnel
