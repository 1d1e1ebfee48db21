#pragma once
// The virtual wind tunnel window: the airfoil chooser, the flow inputs, the run button with
// the result boxes, the three result plots on their tabs, the drag-polar sweep, the clipboard
// copies and the spreadsheet tables of a run.
//
// While a run or a sweep lets events through, the window is busy: a second run or sweep is
// refused, closing the window is deferred until the computation has stopped (Cancel is
// requested on the way), and the progress window is application-modal so that nothing else
// (a regeneration of the airfoil, another tool) can reach the shared arrays meanwhile.
#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "tunnel/solver/analysis.h"
#include "tunnel/solver/coefficients.h"
#include "ui/mdichild.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace qw {

class Spreadsheet;
namespace ui {
class PictureBox;
}
namespace tunnel {
class Progress;
}
class frmWindTunnel;
enum class TunnelTable;

// What other subsystems attach to the tunnel window: the result plots, the drag-polar window
// and the standard-atmosphere window. Unset hooks do nothing.
struct TunnelWindowHooks {
  std::function<void(frmWindTunnel&)> DrawCP, DrawV, DrawBL, DrawTransition;
  std::function<void(frmWindTunnel&)> LoadDragPolar;      // loaded, not shown
  std::function<void(frmWindTunnel&)> ShowDragPolar;
  std::function<void(frmWindTunnel&)> DrawDP;             // draws the stored polars and shows them
  std::function<void(frmWindTunnel&)> EnablePolarDelete;  // frmDragPolar.cmdDelete
  std::function<void(frmWindTunnel&)> ShowAtmosphere;     // frmAtmosphere with its send-back button
};

class frmWindTunnel : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmWindTunnel";
  static constexpr const char* kCaption = "Virtual Wind Tunnel For 2D Preliminary Analysis";
  static constexpr const char* kRunCaption = "Virtual Wind Tunnel";
  static constexpr const char* kCurrentAirfoilEntry = "Most  Recent  Active  Airfoil";
  static constexpr const char* kCaution = "CAUTION: RESULTS FROM OLD SETTINGS";

  frmWindTunnel();
  ~frmWindTunnel() override;

  static TunnelWindowHooks& Hooks();

  void Form_Load() override;
  void Form_Unload() override;
  void cmdSolve_Click();
  void ChangeWarning();
  // The standard atmosphere's send-back: the text into the Reynolds box as it is (the next Enter
  // or run checks it), the caution line, and the window shown with that box in focus, so the
  // number is seen to arrive.
  void ReceiveReynoldsNumber(const QString& text);

  void txtAOA_KeyPress(int keyAscii);
  void txtAOA_LostFocus();
  void cmdAOAup_Click();
  void cmdAOAdown_Click();
  void btnZEROaoa_Click();
  void txtReyN_KeyPress(int keyAscii);
  void chkMACH_Click();
  void txtMach_Change();
  void btnGetReynoldsNumber_Click();
  void chkInsects_Click();
  void optTEraw_Click();
  void optTEclose_Click();
  void optBLdelta1_Click();
  void optBLdelta2_Click();
  void chkShowAirfoil_Click();
  void btnMomentModify_Click();
  void btnOptions1_Click();
  void btnOptions2_Click();
  void cmbChosenAirfoil_Change();
  void cmdDragPolar_Click();
  void cmdViewPolars_Click();
  void picBL_MouseMove(int button, int shift, float x, float y);
  void btnVWTHELP_Click();
  void cmdClipboardCP_Click();
  void cmdClipboardVV_Click();
  void cmdClipboardBL_Click();
  void cmdExcelCP_Click();
  void cmdExcelVV_Click();
  void cmdExcelBL_Click();

  // The result plots of a run, each on its box, through the hooks.
  void DrawCP();
  void DrawV();
  void DrawBL();
  void DrawTransition();

  // Fills the chooser with the five stored airfoils and the current airfoil, entry 5 selected.
  // The stored-airfoils window calls it (by name, too) whenever it has reloaded the store.
  Q_INVOKABLE void FillChooser();
  // What the solver reads of this window, the options window and the construction parameters,
  // as the workspace keeps them (TunnelWindowOptions).
  TunnelControls Controls();

  // True while a run or a sweep is computing.
  bool Busy() const { return busy_; }
  tunnel::Progress& ProgressWindow() { return *progress_; }
  // Where the spreadsheet tables go; the desktop's spreadsheet unless a test sets another.
  void SetSpreadsheet(Spreadsheet* s) { spreadsheet_ = s; }

  QGroupBox* fraAOA = nullptr;
  QLineEdit* txtAOA = nullptr;
  QToolButton* cmdAOAup = nullptr;
  QToolButton* cmdAOAdown = nullptr;
  QPushButton* btnZEROaoa = nullptr;
  QGroupBox* fraChooser = nullptr;
  QComboBox* cmbChosenAirfoil = nullptr;
  QPushButton* cmdSOLVE = nullptr;
  QGroupBox* fraDragPolar = nullptr;
  QPushButton* cmdDragPolar = nullptr;
  QPushButton* cmdViewPolars = nullptr;
  QPushButton* btnOptions2 = nullptr;
  QPushButton* btnVWTHELP = nullptr;
  QGroupBox* fraBL = nullptr;
  QLineEdit* txtReyN = nullptr;
  QPushButton* btnGetReynoldsNumber = nullptr;
  QCheckBox* chkMACH = nullptr;
  QLabel* lblMach = nullptr;
  QLineEdit* txtMACH = nullptr;
  QCheckBox* chkInsects = nullptr;
  QPushButton* btnOptions1 = nullptr;
  QGroupBox* fraPlotOptions = nullptr;
  QCheckBox* chkShowMRC = nullptr;
  QCheckBox* chkShowCOP = nullptr;
  QCheckBox* chkBLtransitions = nullptr;
  QCheckBox* chkShowAirfoil = nullptr;
  QGroupBox* fraTE = nullptr;
  QRadioButton* optTEclose = nullptr;
  QRadioButton* optTEraw = nullptr;
  QGroupBox* fraCoefficients = nullptr;
  QLineEdit* txtCL = nullptr;
  QLineEdit* txtCD = nullptr;
  QLineEdit* txtCM = nullptr;
  QLineEdit* txtLoverD = nullptr;
  QPushButton* btnMomentModify = nullptr;
  QGroupBox* fraPressure = nullptr;
  QLineEdit* txtMINCP = nullptr;
  QLineEdit* txtMAXCP = nullptr;
  QLineEdit* txtCOP = nullptr;
  QTabWidget* tabsVWT = nullptr;
  ui::PictureBox* picCP = nullptr;
  ui::PictureBox* picV = nullptr;
  ui::PictureBox* picBL = nullptr;
  QPushButton* cmdClipboardCP = nullptr;
  QPushButton* cmdExcelCP = nullptr;
  QPushButton* cmdClipboardVV = nullptr;
  QPushButton* cmdExcelVV = nullptr;
  QPushButton* cmdClipboardBL = nullptr;
  QPushButton* cmdExcelBL = nullptr;
  QGroupBox* fraDraw = nullptr;
  QRadioButton* optBLdelta1 = nullptr;
  QRadioButton* optBLdelta2 = nullptr;
  QGroupBox* fraThickness = nullptr;
  QLineEdit* txtBLthicknessUpper = nullptr;
  QLineEdit* txtBLthicknessLower = nullptr;
  QLineEdit* txtMaxV = nullptr;
  QCheckBox* chkOLDBL = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // The window's controls, built in this order, and their handlers.
  void Build();
  void BuildRunColumn();
  void BuildFlowFrame();
  void BuildPlotOptions();
  void BuildSummaries();
  void BuildPlotTabs();
  void ConnectHandlers();
  void SetMomentButton(double mrc);
  // Keeps this window's options (trailing edge, insects, legacy switch) in the workspace.
  void KeepOptions();
  bool ValidateAngleBox();    // as Enter in the angle box; false after the message and reset
  bool ValidateReynoldsBox(); // as Enter in the Reynolds box
  // The message of a refused box and its reset.
  void RefuseAngleBox();
  void RefuseReynoldsBox();
  void RefuseMachBox();
  // The run's steps: the boxes as typed; their check (false: a box was refused and reset; the
  // settings take the accepted boxes); a failed run shown; the result boxes filled.
  TunnelBoxes Boxes() const;
  bool AcceptBoxes(const TunnelInputsResult& in);
  void ShowFailedRun(const Outcome& report);
  void ShowResultTexts(const AnalysisResult& r);
  void SendToSpreadsheet(TunnelTable table);
  void CopyPicture(ui::PictureBox* pic);
  void EndBusy();
  Spreadsheet& Sheet();

  tunnel::Progress* progress_ = nullptr;
  Spreadsheet* spreadsheet_ = nullptr;
  std::unique_ptr<Spreadsheet> desktopSheet_;
  ClassicRandom random_;
  RandomSource randomSource_;
  // The Reynolds number the boundary-layer arrays were last computed with by a run or a sweep
  // of this window (0 before): the thickness readout and table scale by it, as the plot did.
  double thicknessReynolds_ = 0.0;
  bool busy_ = false;
  bool closePending_ = false;
  bool inAngleCheck_ = false;
};

}  // namespace qw
