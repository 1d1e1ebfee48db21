#pragma once
// The tunnel's progress window: a status line, a bar and a Cancel button whose hidden flag
// the boundary-layer solvers and the polar sweep poll. Each user places it, sets its texts and
// bar, and closes it. While shown it is application-modal, so that the events a computation
// lets through reach only its Cancel button: no second run, sweep or regeneration can start
// on the shared arrays meanwhile.
//
// A computation reports progress and lets events through about a thousand times per run; the
// window keeps that cheap: events are let through, and the bar repainted, at most once per
// kRefreshMs, and the Cancel state is a flag kept beside the hidden box.
#include <QElapsedTimer>
#include <QWidget>

#include "common/progress.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace qw::tunnel {

class Progress : public QWidget, public qw::Progress {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Progress";
  static constexpr const char* kCaption = "Virtual Wind Tunnel Progress...";
  static constexpr int kRefreshMs = 20;
  explicit Progress(QWidget* owner = nullptr);

  // qw::Progress
  void SetStatus(const std::string& text) override;
  void SetCaption(const std::string& text) override;
  void SetMax(int max) override;
  void SetValue(int value) override;
  void DoEvents() override;
  bool Cancelled() const override;
  void ResetCancel() override;

  // Centred on the main window (see Place), shown and repainted.
  void Place(double leftTwips, double topTwips);
  void ShowWindow();
  void Centre();
  // Hides it and puts it back as a new one starts: flag "0", design caption, empty status.
  void CloseWindow();

  void Command1_Click();

  QLineEdit* txtProgress = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLineEdit* Text1 = nullptr;  // cancel flag: "1" = cancel requested
  QPushButton* Command1 = nullptr;
  QLabel* lblCaption = nullptr;  // the caption bar: the window has no title bar of the desktop's

 protected:
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void ShowValue();  // the bar takes the last value set

  QElapsedTimer eventsLet_;  // since events were last let through (invalid: let them at once)
  QElapsedTimer barShown_;   // since the bar last took a value
  int value_ = 0;
  bool cancel_ = false;      // Text1 reads "1"
  static constexpr double kCaptionTwips = 300;
  QWidget* owner_ = nullptr;
};

}  // namespace qw::tunnel
