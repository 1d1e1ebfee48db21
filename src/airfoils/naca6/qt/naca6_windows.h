#pragma once
// The NACA 6-series window (NACA6) and the ellipse and circle window (ELLIPSE). Both run their
// generator through Update_AirfoilName and draw in their plot box like the other NACA windows.
#include <optional>
#include <string>

#include "airfoils/naca/qt/naca_window.h"

namespace qw {

// Registers both windows with the main window's family commands and the regenerations.
void RegisterNaca6Windows();

class NACA6 : public NacaWindow {
  Q_OBJECT
 public:
  static constexpr const char* kName = "NACA6";
  NACA6();

  // Composes the designation (counting the present line outside compound mode), shows it,
  // records it as the airfoil's name and generates.
  void Update_AirfoilName() override;
  // Generates the section of the window's present values and mean lines. Without a name the
  // airfoil's name stays as it is (the print and revert commands).
  void GenerateNACA6Airfoil(std::optional<std::string> name = std::nullopt);

  void btnMinPressureUP_Click();
  void btnMinPressureDOWN_Click();
  void btnCLup_Click();
  void btnCLdown_Click();
  void btnNaca6ThicknessUP_Click();
  void btnNaca6ThicknessDOWN_Click();
  void btnMeanlineUP_Click();
  void btnMeanlineDOWN_Click();
  void chkByOnes_Click();
  void chkByTenths_Click();
  void opt6A_Click();
  void optCompoundMeanlines_Click();
  void btnCompound_Click();

  QLineEdit* txtMinPressure = nullptr;
  QToolButton* btnMinPressureUP = nullptr;
  QToolButton* btnMinPressureDOWN = nullptr;
  QCheckBox* chkByOnes = nullptr;
  QLineEdit* txtCL = nullptr;
  QToolButton* btnCLup = nullptr;
  QToolButton* btnCLdown = nullptr;
  QCheckBox* chkByTenths = nullptr;
  QLineEdit* txtMeanline = nullptr;
  QToolButton* btnMeanlineUP = nullptr;
  QToolButton* btnMeanlineDOWN = nullptr;
  QCheckBox* opt6A = nullptr;
  QCheckBox* optCompoundMeanlines = nullptr;
  QPushButton* btnCompound = nullptr;
  QPushButton* btn_NACA6help = nullptr;

 private:
  void Compose(bool addLine);
  Stepper MakeRow(const char* box, const char* up, const char* down, const char* text,
                  const char* labelName, const char* label, double top, double labelHeight);
  // A step of a box; the designation and the section follow when `regenerate`.
  void StepBox(QLineEdit* box, const std::string& text, bool regenerate);
  void SetFixed(QLineEdit* box, bool fixed);
  double ThicknessStep() const;
};

class ELLIPSE : public NacaWindow {
  Q_OBJECT
 public:
  static constexpr const char* kName = "ELLIPSE";
  ELLIPSE();

  void Form_Load() override;
  // Closing the window leaves the construction-parameters and stored-airfoils windows open.
  void Form_Unload() override {}
  void Update_AirfoilName() override { GenerateEllipseAirfoil(); }
  void GenerateEllipseAirfoil();

  void btnThicknessUp_Click();
  void btnThicknessDown_Click();
  void chkCircle_Click();
  void btnRestoreView_Click();
  void txtThickness_KeyPress(int keyAscii);

  QCheckBox* chkCircle = nullptr;
  QLineEdit* txtLast = nullptr;
  QPushButton* btnRestoreView = nullptr;
  QPushButton* btnHelp = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void StepEllipse(int direction);
};

}  // namespace qw
