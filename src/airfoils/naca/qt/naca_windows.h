#pragma once
// The five analytic NACA generator windows: NACA4, NACA4M, NACA5, NACA5M and NACA16. Each
// composes its designation from its boxes and runs its generator through Update_AirfoilName.
#include "airfoils/naca/qt/naca_window.h"

namespace qw {

class fMainForm;

// Connects the five NACA family commands (Airfoil menu and New Airfoil twins) of the main window.
void InstallNacaFamilyCommands(fMainForm& form);

// The camber rows of the 4- and 5-digit windows: the first digit and the position of maximum
// camber, each with its arrows.
class CamberWindow : public NacaWindow {
  Q_OBJECT
 public:
  QLineEdit* txtCamberHEIGHT = nullptr;
  QToolButton* btnCamberUP = nullptr;
  QToolButton* btnCamberDOWN = nullptr;
  QLineEdit* txtCamberLOCATION = nullptr;
  QToolButton* btnCamberLocUP = nullptr;
  QToolButton* btnCamberLocDOWN = nullptr;

 protected:
  using NacaWindow::NacaWindow;
  void MakeCamberRows(QWidget* parent, const char* heightLabel, const char* location);
};

// Camber height (0..9) and position (0..90) of the 4-digit mean line, kept zero together.
class FourDigitCamberWindow : public CamberWindow {
  Q_OBJECT
 public:
  void btnCamberUP_Click();
  void btnCamberDOWN_Click();
  void btnCamberLocUP_Click();
  void btnCamberLocDOWN_Click();

 protected:
  using CamberWindow::CamberWindow;
  void MakeRows(QWidget* parent);

 private:
  void StepCamber(bool height, int direction);
};

// First digit (1..9), position of maximum camber (5..40) and the reflex check of the 5-digit
// mean line; the reflex is offered only for the first digit 2.
class FiveDigitCamberWindow : public CamberWindow {
  Q_OBJECT
 public:
  void btnCamberUp_Click();
  void btnCamberDown_Click();
  void btnCamberLocUP_Click();
  void btnCamberLocDOWN_Click();
  void chkReflex_Click();

  QCheckBox* chkReflex = nullptr;

 protected:
  using CamberWindow::CamberWindow;
  void MakeRows(QWidget* parent);

 private:
  void StepFirstDigit(int direction);
};

class NACA4 : public FourDigitCamberWindow {
  Q_OBJECT
 public:
  static constexpr const char* kName = "NACA4";
  NACA4();
  void Update_AirfoilName() override;
  void GenerateNACA4Airfoil();
  QPushButton* btn_NACA4help = nullptr;
};

class NACA4M : public FourDigitCamberWindow {
  Q_OBJECT
 public:
  static constexpr const char* kName = "NACA4M";
  NACA4M();
  void Update_AirfoilName() override;
  void GenerateNACA4MAirfoil();
  QPushButton* btn_AirfoilHelp = nullptr;
};

class NACA5 : public FiveDigitCamberWindow {
  Q_OBJECT
 public:
  static constexpr const char* kName = "NACA5";
  NACA5();
  void Update_AirfoilName() override;
  void GenerateNACA5Airfoil();
  QPushButton* btn_NACA4help = nullptr;
};

class NACA5M : public FiveDigitCamberWindow {
  Q_OBJECT
 public:
  static constexpr const char* kName = "NACA5M";
  NACA5M();
  void Update_AirfoilName() override;
  void GenerateNACA5MAirfoil();
  QPushButton* btn_NACA5Mhelp = nullptr;
};

class NACA16 : public NacaWindow {
  Q_OBJECT
 public:
  static constexpr const char* kName = "NACA16";
  NACA16();
  void Update_AirfoilName() override;
  void GenerateNACA16Airfoil();
  void btnCamberUP_Click();
  void btnCamberDOWN_Click();
  QLineEdit* txtCL = nullptr;
  QToolButton* btnCamberUP = nullptr;
  QToolButton* btnCamberDOWN = nullptr;
  QPushButton* btn_NACA16help = nullptr;
};

}  // namespace qw
