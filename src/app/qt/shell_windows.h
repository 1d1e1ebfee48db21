#pragma once
// The small windows of the shell: the splash, the user agreement, About and the usage tips.
#include <QWidget>

#include "ui/mdichild.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;

namespace qw {

// The splash: a borderless window centred on the screen, with the title and a progress bar.
// Its timers are started by start-up once it has finished (StartTimers), so the sequence that
// shows the main window and opens the agreement runs exactly once, after start-up.
class frmSplash : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmSplash";
  frmSplash();
  ~frmSplash() override;
  static frmSplash* Current();  // the loaded splash, or null

  void Form_Load();
  void StartTimers();
  void Timer2_Timer();
  void Timer1_Timer();
  void Unload();

  QLabel* Picture1;
  QProgressBar* ProgressBar1;
  QLabel* Label4;
  QTimer* Timer1;
  QTimer* Timer2;
};

// The user agreement. YES enables the menus (and shows the usage window when the setting asks
// for it); NO exits.
class frmCYA : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmCYA";
  frmCYA();
  void Form_Load() override;
  void OKButton_Click();
  void CancelButton_Click();

  QLabel* Label1;
  QTextEdit* Text1;
  QLabel* Label2;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

class About : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "About";
  About();
  void Form_Load() override;
  void btnIntroduction_Click();
  void btnLicense_Click();
  void btnClose_Click();

  QLabel* Image1;
  QLabel* Label1;
  QWidget* Frame1;
  QLabel* Image2;
  QPushButton* btnIntroduction;
  QPushButton* btnLicense;
  QPushButton* btnClose;
};

// "How To Use Quillworth": three steps, a check box to stop showing it, and Close.
class frmTip : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmTip";
  frmTip();
  void Form_Load() override;
  void Check1_Click();
  void Command1_Click();

  QCheckBox* Check1;
  QPushButton* Command1;
};

// The agreement text shown in frmCYA.
extern const char* const kAgreementText;

}  // namespace qw
