#include "tunnel/solver/qt/Progress.h"

#include <QCoreApplication>
#include <algorithm>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "ui/controls.h"
#include "ui/twips.h"

namespace qw::tunnel {

Progress::Progress(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(kName);
  setWindowTitle(kCaption);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(ui::TwipsToPx(4560), ui::TwipsToPx(1500));

  txtProgress = new QLineEdit(this);
  txtProgress->setObjectName("txtProgress");
  txtProgress->setReadOnly(true);
  txtProgress->setAlignment(Qt::AlignCenter);
  ui::SetBackground(txtProgress, ui::colour::kGreyC0);
  ui::PlaceTwips(txtProgress, 120, 90, 4260, 315);

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ui::PlaceTwips(ProgressBar1, 120, 480, 4260, 270);

  Text1 = new QLineEdit("0", this);
  Text1->setObjectName("Text1");
  Text1->hide();
  // Whoever writes the hidden box sets the flag the computations read.
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) { cancel_ = t.trimmed() == "1"; });

  Command1 = new QPushButton("&Cancel", this);
  Command1->setObjectName("Command1");
  ui::PlaceTwips(Command1, 1680, 840, 1200, 375);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  if (owner) {
    // Centred on its owner until a user places it.
    QPoint c = owner->mapToGlobal(owner->rect().center());
    move(c.x() - width() / 2, c.y() - height() / 2);
  }
  hide();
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

void Progress::Place(double leftTwips, double topTwips) { move(ui::TwipsToPx(leftTwips), ui::TwipsToPx(topTwips)); }

void Progress::ShowWindow() {
  eventsLet_.invalidate();  // the first pass of a computation lets events through at once
  ShowValue();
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
