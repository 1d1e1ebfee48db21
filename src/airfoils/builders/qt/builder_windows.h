#pragma once
// The Joukowsky window (JOUK) and the deformable airfoil window (DeformIt). Each reads its
// boxes into the builder's inputs, runs the generation, writes back what the generation kept
// or restored, and draws its pictures; the mouse in the pictures moves the parameters.
#include <QRadioButton>
#include <QTabWidget>

#include <utility>
#include <vector>

#include "airfoils/builders/builder_controls.h"
#include "airfoils/naca/qt/naca_window.h"

namespace qw {

// Registers both windows with the main window's family commands and the regenerations. A
// family command starts the family from its initial values; a regeneration of a closed
// window starts from the values of its last generation.
void RegisterBuilderWindows();

class JOUK : public NacaWindow {
  Q_OBJECT
 public:
  static constexpr const char* kName = "JOUK";
  JOUK();

  void Form_Load() override;
  void Form_Unload() override {}
  void Update_AirfoilName() override { GenerateJoukowskyAirfoil(); }
  void GenerateJoukowskyAirfoil();

  void btnCamberUp_Click();
  void btnCamberDown_Click();
  void btnThicknessRight_Click();
  void btnThicknessLeft_Click();
  void Command5_Click();
  void picParameters_MouseDown(int button, int shift, float x, float y);
  void optionNoSpline_Click();
  void optionSpline_Click();

  QLineEdit* txtCamber = nullptr;
  QToolButton* btnCamberUp = nullptr;
  QToolButton* btnCamberDown = nullptr;
  QPushButton* Command5 = nullptr;
  QToolButton* btnThicknessLeft = nullptr;
  QToolButton* btnThicknessRight = nullptr;
  ui::PictureBox* picParameters = nullptr;
  QPushButton* cmdHelp = nullptr;
  QGroupBox* Frame4 = nullptr;
  QRadioButton* optionNoSpline = nullptr;
  QRadioButton* optionSpline = nullptr;
  QLineEdit* Thickness = nullptr;

 private:
  JoukowskyInputs Boxes() const;
  void SetBoxes(const JoukowskyInputs& b);
  void Change(void (*rule)(JoukowskyInputs&));
  void Spline(bool on);
};

class DeformIt : public NacaWindow {
  Q_OBJECT
 public:
  static constexpr const char* kName = "DeformIt";
  DeformIt();

  void Form_Load() override;
  void Form_Unload() override {}
  // AirfoilName := the name box, then the generation.
  void Update_AirfoilName() override;
  void GenerateDeformItAirfoil();

  void StepValue(builders::DeformStepper s);
  void btnCamberDefault_Click();
  void btnZeroCamberY_Click();
  void btnReset_Click();
  void chkElliptic_Click();
  void picThickness_MouseDown(int button, int shift, float x, float y);
  void picThickness_MouseMove(int button, int shift, float x, float y);
  void picThickness_MouseUp(int button, int shift, float x, float y);
  void picCamber_MouseDown(int button, int shift, float x, float y);
  void picCamber_MouseMove(int button, int shift, float x, float y);
  void picCamber_MouseUp(int button, int shift, float x, float y);

  QTabWidget* SSTab1 = nullptr;
  ui::PictureBox* picThickness = nullptr;
  ui::PictureBox* picCamber = nullptr;
  QLineEdit* Xmaxupper = nullptr;
  QLineEdit* Ymaxupper = nullptr;
  QLineEdit* Xmaxlower = nullptr;
  QLineEdit* Ymaxlower = nullptr;
  QLineEdit* txtTEHeight = nullptr;
  QLineEdit* txtCamberX = nullptr;
  QLineEdit* txtCamberY = nullptr;
  QPushButton* btnCamberDefault = nullptr;
  QPushButton* btnZeroCamberY = nullptr;
  QPushButton* btn_DEFORMhelp = nullptr;
  QPushButton* btnReset = nullptr;
  QCheckBox* chkElliptic = nullptr;
  // The step buttons by what they do.
  std::vector<std::pair<builders::DeformStepper, QToolButton*>> stepButtons;

 private:
  DeformInputs Boxes() const;
  void SetBoxes(const DeformInputs& b);
  void Change(void (*rule)(DeformInputs&));
  void AfterDrag(ui::PictureBox* pic, const builders::DragResult& r, const DeformInputs& b);
  QLineEdit* MakeBox(QWidget* parent, const char* name, const char* label, const char* text,
                     double l, double t);
  builders::DeformDrag drag_;
};

}  // namespace qw
