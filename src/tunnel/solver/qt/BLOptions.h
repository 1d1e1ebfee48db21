#pragma once
// The boundary-layer options window ("Boundary Layer Prediction Options"): transition
// criterion, natural or forced transition with the two forced positions, boundary-layer
// linearization, the drag polar's angle range and the maximum-lift handling. OK copies the
// controls into the TunnelParams slots; loading and Cancel copy the slots into the controls.
#include "tunnel/solver/boundary_layer.h"
#include "ui/mdichild.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qw {

class BLOptions : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "BLOptions";
  static constexpr const char* kCaption = "Boundary Layer Prediction Options";
  BLOptions();

  void Form_Load() override;
  void Form_Unload() override;
  void btnOK_Click();
  void btnCancel_Click();
  void btnHelp_Click();
  void optCL_NO_Click();
  void optCL_Predict_Click();
  void optCL_Force_Click();
  void optTrans1_Click();
  void optTrans2_Click();
  void btnMultiplyUP_Click();
  void btnMultiplyDOWN_Click();
  void btnHighAngleUP_Click();
  void btnHighAngleDOWN_Click();
  void btnLowAngleUP_Click();
  void btnLowAngleDOWN_Click();
  void USUP_Click();
  void USDOWN_Click();
  void LSUP_Click();
  void LSDOWN_Click();
  void btnTurbUp_Click();
  void btnTurbDOWN_Click();

  // The criterion the boundary-layer solvers use: the option selected now, OK or not. The
  // window keeps it in the workspace (TunnelWindowOptions) while it is loaded.
  TransitionCriterion Criterion() const;

  QGroupBox* fraCriterion = nullptr;
  QRadioButton* optTransCriterion1 = nullptr;
  QRadioButton* optTransCriterion2 = nullptr;
  QGroupBox* fraTransition = nullptr;
  QRadioButton* optTrans1 = nullptr;
  QRadioButton* optTrans2 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* USTransition = nullptr;
  QToolButton* USUP = nullptr;
  QToolButton* USDOWN = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* LSTransition = nullptr;
  QToolButton* LSUP = nullptr;
  QToolButton* LSDOWN = nullptr;
  QLabel* Label5 = nullptr;
  QGroupBox* fraLinearization = nullptr;
  QLineEdit* txtMultiplier = nullptr;
  QToolButton* btnMultiplyUP = nullptr;
  QToolButton* btnMultiplyDOWN = nullptr;
  QGroupBox* fraPolarRange = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* txtHighAngle = nullptr;
  QToolButton* btnHighAngleUP = nullptr;
  QToolButton* btnHighAngleDOWN = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit* txtLowAngle = nullptr;
  QToolButton* btnLowAngleUP = nullptr;
  QToolButton* btnLowAngleDOWN = nullptr;
  QLabel* Label8 = nullptr;
  QCheckBox* chkHalfAngles = nullptr;
  QGroupBox* fraCLMax = nullptr;
  QRadioButton* optCL_NO = nullptr;
  QRadioButton* optCL_Predict = nullptr;
  QRadioButton* optCL_Force = nullptr;
  QLabel* Label9 = nullptr;
  QLineEdit* txtCL_Force = nullptr;
  QLabel* Label10 = nullptr;
  QLineEdit* txtAOA_Force = nullptr;
  QLabel* Label11 = nullptr;
  QLineEdit* txtTurbParm = nullptr;
  QToolButton* btnTurbUp = nullptr;
  QToolButton* btnTurbDOWN = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnHelp = nullptr;
  QPushButton* btnOK = nullptr;

 private:
  void EnableForced(bool on);
  bool placed_ = false;
};

}  // namespace qw
