#pragma once
// The meanline modification tool and simple-flap simulator: six tabs of mean-line parameters,
// the mode options, DE-CAMBER and Revert, the plot of the modified airfoil with its zoom box
// and readout, and the exports. Every press runs the meanline engine on the current airfoil
// and redraws; closing the window makes the airfoil again with its family's generator.
//
// The hidden state fields (txtCAMBER, chkCAMBER, chkDecamber, txtOldName) are the engine's
// MeanlineControls, kept in `state`.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <string>

#include "geometry/plotview.h"
#include "tools/meanline_controls.h"
#include "tools/meanline_engine.h"
#include "tools/qt/tool_sheet.h"
#include "ui/mdichild.h"
#include "ui/picturebox.h"

namespace qw {

class frmCamber : public ui::MdiChild, public ToolSheet {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmCamber";
  static constexpr int kFlapTab = 5;

  frmCamber();

  void Form_Load() override;
  void Form_Unload() override;

  // One engine run with the pending action, then the plot.
  void Update_AirfoilName();
  // The flap: Replace mode, action "FLAP", de-camber first.
  void Update_AirfoilNameFlap();
  void Update_LabelN4();
  void Update_LabelN5();
  void Update_LabelN6();
  // The main window before it re-applies the tool to a new airfoil: no pending action.
  void ClearAction() { state.MeanlineActionCode.clear(); }
  // Selects a tab as the user would (the flap tab's notice included).
  void SelectTab(int tab) { SSTab1->setCurrentIndex(tab); }

  void optCamberMode_Click();
  void AddButton_Click(const char* code);
  void SubtractButton_Click(const char* code);
  void btnDECAMBER_Click();
  void btnRevert_Click();
  void Stepper_Click(MeanlineStepper s);
  void chkReflex_Click() { Update_LabelN5(); }
  void chkByTenths_Click();
  void chk6A_Click();
  void Flap_Click(FlapStepper s);
  void SSTab1_Click();
  void btnRestoreView_Click();
  void btnSendToExcel_Click();
  void btnSaveCamber_Click();
  void btnBrowse_Click();
  void btnViewFile_Click();
  void picCamber_MouseDown(int button, int shift, float x, float y);
  void picCamber_MouseMove(int button, int shift, float x, float y);
  void picCamber_MouseUp(int button, int shift, float x, float y);

  // The boxes as the engine reads them.
  MeanlineParams Params() const;

  MeanlineControls state;

  QTabWidget* SSTab1 = nullptr;
  QLineEdit *txtCamberHEIGHTn4, *txtCamberLOCATIONn4, *txtCamberNameNACA4;
  QToolButton *btnCamberUPn4, *btnCamberDOWNn4, *btnCamberLocUPn4, *btnCamberLocDOWNn4;
  QPushButton *btnADDCamberNACA4, *btnSUBTRACTCamberNACA4;
  QLineEdit *txtCamberHeightn5, *txtCamberLocationn5, *txtCamberNameNACA5;
  QToolButton *btnCamberUPn5, *btnCamberDOWNn5, *btnCamberLocUPn5, *btnCamberLocDOWNn5;
  QCheckBox* chkReflex;
  QPushButton *btnADDCamberNACA5, *btnSUBTRACTCamberNACA5;
  QLineEdit *txtCL, *txtMeanline, *txtCamberNameNACA6;
  QToolButton *btnCLupn6, *btnCLdownn6, *btnMeanlineUPn6, *btnMeanlineDOWNn6;
  QCheckBox *chkByTenths, *chk6A;
  QPushButton *btnADDCamberNACA6, *btnSUBTRACTCamberNACA6;
  QLineEdit *txtCamberImportFileName, *txtCamberNameCUSTOM;
  QPushButton *btnBrowse, *btnViewFile, *btnAddCamberCUSTOM, *btnSubtractCamberCUSTOM;
  QPushButton *btnSendToExcel, *btnSaveCamber;
  QLineEdit* txtExportCamberFilename;
  QLineEdit *txtFlapX, *txtFlapAngle;
  QToolButton *btnHingeLeft, *btnHingeRight, *btnFlapUp, *btnFlapDown;
  QRadioButton *optFlapLocation1, *optFlapLocation5, *optFlapAng1, *optFlapAng5;
  QPushButton *btnDECAMBER, *btnRevert, *btnHelp, *btnRestoreView;
  QRadioButton *optCamberReplace, *optCamberAdd;
  ui::PictureBox* picCamber;
  QLineEdit* txtModName;

 private:
  void BuildTabs();
  void Run();
  void Draw();
  // Runs a handler now, or after a drawing under way has finished.
  void Guarded(const char* key, std::function<void()> fn);
  void SetBox(QLineEdit* box, const std::string& text);
  void WriteParams(const MeanlineParams& p);

  ZoomBox zoom_;
  bool loaded_ = false;
};

}  // namespace qw
