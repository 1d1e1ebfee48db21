#pragma once
// The wing tool's window: seven tabs, six station rows, the flow conditions and the planform
// figures. The window keeps the wing in its controls and exchanges them with the wing settings
// when it opens and closes (and at program exit); the computations are those of wing/planform.h
// and wing/flow.h, the window only translating its boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "geometry/plotview.h"
#include "wing/wing_analysis.h"
#include "wing/flow.h"
#include "wing/planform.h"
#include "ui/mdichild.h"
#include "ui/picturebox.h"

namespace qw {

namespace tunnel {
class Progress;
}

class frmWingEstimator : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmWingEstimator";
  static constexpr int kStations = kWingStationCount;
  frmWingEstimator();

  void Form_Load() override;
  void cmdClose_Click();
  // Stores W1..W49 (and, when closing, W50 := 0 and the stall inputs T32, T33) as the Close
  // button does; false, with the window's message, when a box holds no number.
  bool StoreWing(bool closing, bool quiet = false);  // quiet: no message, the caller reports
  void UpdateAirfoilLists();

  // The station rows as the computations read them.
  wing::StationRows Rows() const;
  void UpdateParms();
  void cmdButtlineEvenly_Click();
  void cmdChordEvenly_Click();
  void cmdIncidenceEvenly_Click();
  void cmbSweepOptions_Click(int index);
  void chkAirfoil_Click(int k);
  void StationBox_Change();

  void cmdDensity_Click();
  void GenerateReynoldsNumber();
  void cmdGetReFromSpeed_Click();
  void WingWarning();
  void cmdReynoldsGet_Click();
  void cmdReynoldsGSendVWT_Click();
  void txtReyN_Enter();
  void txtAltitude_Enter();
  void txtVelocity_Change();
  // What the atmosphere window sends back.
  void ReceiveFromAtmosphere(const std::string& altitude, const std::string& reynolds,
                             const std::string& velocity, bool withSpeed);

  void StepAOA(int direction);
  void btnZEROaoa_Click();
  void txtAOA_Enter();
  void StepTE(int direction);
  void StepNOP(int direction);
  void StepSpans(int direction);

  // BUILD / ANALYZE: stores the wing, figures the planform, builds the sections, runs the
  // stations and fills the results, then draws the wing.
  void cmdSolve_Click();
  // The same for the exports, which read the sections it leaves: true when they were built.
  bool BuildAndAnalyzeWing();
  // Tests may put a stand-in for the build (after the wing is stored and figured) here.
  static std::function<void(frmWingEstimator&)>& BuildAndAnalyze();
  void cmdSTALLSPEEDS_Click();
  // The boxes BUILD / ANALYZE reads, as texts.
  wing::AnalysisBoxes AnalysisBoxTexts() const;
  tunnel::Progress& ProgressWindow();
  // Lets pending window events through, as the progress window does for every computation.
  void DoEvents();
  // The 3-D view.
  void DrawWing();
  void cmdReset_Click();
  void picWING1_MouseDown(int button, int shift, float x, float y);
  void picWING1_MouseMove(int button, int shift, float x, float y);
  void picWING1_MouseUp(int button, int shift, float x, float y);

  QTabWidget* SSTab1;
  ui::PictureBox* picWING1;
  QSlider *sliderWingPitch, *sliderWingYaw;
  QPushButton* cmdReset;
  QPushButton *cmdSolve2, *txtHelp, *cmdClose;
  QLineEdit* txtWingName;
  // Tab 0.
  QLineEdit *txtAltitude, *Density, *Temperature, *Pressure, *DynamicP, *txtSOS, *Viscosity;
  QLineEdit *txtReyN, *txtVelocity, *MachBox;
  QPushButton *cmdDensity, *cmdReynoldsGet, *cmdReynoldsGet2, *cmdReynoldsGSendVWT, *cmdGetReFromSpeed;
  // Tab 1.
  std::array<QCheckBox*, kStations> chkAirfoil{};
  std::array<QComboBox*, kStations> cmbChosenAirfoil{};
  std::array<QLineEdit*, kStations> txtButtline{}, txtChordlength{}, txtIncidence{}, txtQuarterChordOffset{};
  QPushButton *cmdButtlineEvenly, *cmdChordEvenly, *cmdIncidenceEvenly;
  QComboBox* cmbSweepOptions;
  QLineEdit *txtDihedral, *txtWingArea, *txtWingSpan, *txtAR, *txtTaper, *txtSweepAngle, *txtMAC_C, *txtMAC_Y;
  QLineEdit* txtTEthickness;
  QToolButton *TEup, *TEdown;
  // Tab 2.
  QPushButton *cmdSOLVE, *btnZEROaoa;
  QCheckBox* chk3DFLOW;
  QLineEdit *txtOswald, *txtAOA;
  QToolButton *cmdAOAup, *cmdAOAdown;
  QRadioButton *optMRC1, *optMRC2, *optMRC3;
  QLineEdit *txtTotalLift, *txtCL, *txtLD, *txtTotalMOMENT, *txtMomentCOEFFICIENT;
  QLineEdit *txtFrictionDrag, *txtInducedDrag, *txtTotalDrag, *txtCDfriction, *txtCDinduced, *txtCDtotal;
  QLineEdit *txtCDSf, *txtCDSi, *txtCDSt;
  QCheckBox* chkSTORE;  // hidden: BUILD / ANALYZE builds the sections only
  // Tab 3.
  QLineEdit *txtVehicleWeight, *txtCLMAX;
  QLineEdit *txtSTALLmph, *txtSTALLfps, *txtSTALLkts, *txtWS;
  QPushButton* cmdSTALLSPEEDS;
  // Tab 4.
  QLineEdit *txtFilenameGRIDGEN, *txtFilenameCMARC, *txtFilenameSLICE, *txtSliceCount, *txtWingNOP,
      *txtButtlineLocation;
  QToolButton *cmdWINGspans_UP, *cmdWINGspans_DOWN, *cmdWINGnop_UP, *cmdWINGnop_DOWN;
  // Tab 6.
  QLineEdit* txtImportFilename;
  QCheckBox* chkIMPORTING;

  // The wing file, the slice, the CMARC and PLOT3D exports and the CAD exports (wing_files.cpp).
  void cmdBrowseImport_Click();
  void cmdExport_Click();
  void cmdImport_Click();
  void btnBrowseSLICE_Click();
  void btnSaveSLICE_Click();
  void cmdSendSlideToMyAIRFOILS_Click();
  void btnOutputSLICEFile();
  void btnBrowseCMARC_Click();
  void btnSaveCMARC_Click();
  void btnOutputCMARCFile();
  void btnBrowseGRIDGEN_Click();
  void btnSaveGRIDGEN_Click();
  void btnOutputPLOT3DFile();
  void cmdRhinoceros_Click();
  void cmdSolidWorks_Click();
  QPushButton *btnBrowseGRIDGEN, *btnSaveGRIDGEN, *btnBrowseCMARC, *btnSaveCMARC, *btnBrowseSLICE, *btnSaveSLICE,
      *cmdSendSlideToMyAIRFOILS, *cmdRhinoceros, *cmdSolidWorks, *cmdBrowseImport, *cmdExport, *cmdImport;
  QRadioButton *optRhino3, *optRhino4, *optRhino5, *optFront, *optTop, *optRight;

 private:
  void BuildFileControls(QWidget* gridgen, QWidget* cmarc, QWidget* slice, QWidget* rhino, QWidget* solidWorks,
                         QWidget* wingFile);
  void BuildFlowTab(QWidget* tab);
  void BuildLayoutTab(QWidget* tab);
  void BuildOtherTabs();
  void Restore();
  void ShowRow(int k, bool on);
  void FillChooser(int k);
  wing::FlowBoxes Flow() const;
  void SetFlow(const wing::FlowTexts& f);
  void Problem(const std::string& text) const;
  // The station rows as the engine takes them; false, after the message, when a box is refused.
  bool TypedWing(wing::Wing& w) const;
  // An EVENLY button or a sweep option: the new texts into one column of boxes; false, after
  // the message, when the action is refused and nothing was written.
  bool LayoutAction(const std::function<Outcome(const wing::Wing&, wing::ColumnTexts&)>& action,
                    const std::array<QLineEdit*, kStations>& column);
  void BuildAnalysisControls();
  void ApplyResults(const wing::WingBuild& r);
  void ApplyStall(const wing::StallBoxes& s);
  TunnelControls StationControls() const;
  static inline std::function<void(frmWingEstimator&)> buildStandIn_;  // see BuildAndAnalyze()
  bool loading_ = false;
  bool analysing_ = false;
  tunnel::Progress* progress_ = nullptr;
  std::unique_ptr<ZoomBox> zoom_;
  draw::Rgb pen_;          // the wire frame's colour: the window text's until the first zoom
  int builtLast_ = -1;     // last row of the sections the last build made
};

// Registers the wing window with the main window's tool commands.
void RegisterWingWindows();
// Opens the wing window (loading it when it is not) and selects a tab (-1: the current one).
void OpenWingTool(int tab);
// At program exit: the open wing window stores its controls as its Close does.
void StoreOpenWing();

}  // namespace qw
