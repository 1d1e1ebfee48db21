#pragma once
// The construction-parameters window: number of points, point distribution, thickness step,
// construction method, normalisation and the two drawing options that every generator reads,
// the readout boxes of the highlighted plot point, and two hidden flags other tools keep here.
//
// For the other windows:
//  - the number of points and the thickness step are read from the workspace, where this
//    window keeps them (CurrentConstructionBoxes());
//  - ConstructionWindow()               this window, loaded (hidden) when it is not;
//  - SetReadout(xc, yc)                 writes the X/C and Y/C boxes (plot readouts);
//  - ApplyRule(ConstructionRule::...)   the Enabled states a window's option switches;
//  - chkCLMAX, chkRhinoOpenAirfoil     the hidden flags (kept in the workspace as well; the
//    wing's Rhinoceros prompt flag lives there alone, cleared with this window's);
//  - GenerateAirfoil()                  regenerates the current airfoil by its type code.
// A family window registers how it regenerates with RegisterAirfoilWindow
// (ui/register_windows.h) in RegisterProgramWindows (app/qt/program_windows.cpp).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

#include "settings/construction_params.h"
#include "ui/app.h"
#include "ui/mdichild.h"
#include "ui/window_registry.h"

namespace qw {

class frmGeometryProperties : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmGeometryProperties";
  static constexpr const char* kCaption = "Airfoil Construction Parameters (COMMON)";
  frmGeometryProperties();

  void Form_Load() override;
  void Form_Unload() override;

  // Handlers.
  void chkCircles_Click();
  void chkCAMBER_Click();
  void cmbPointDistribution_Click();
  void cmbThicknessIncrements_Click();
  void cmbConstructionMethod_Click();
  void cmbNormalized_Click();
  void txtNOP_KeyPress(int& KeyAscii);
  void txtXC_Change();
  void btnHelp_Click();

  // Regenerates the current airfoil through the window registered for the type code. When a
  // regeneration or a drawing is under way the request waits until it has finished. Needs no
  // loaded window: frmGeometryProperties::GenerateAirfoil() serves the main window as well.
  static void GenerateAirfoil();

  void SetReadout(const std::string& xc, const std::string& yc);
  void ApplyRule(ConstructionRule rule);

  QGroupBox* fraPointDistribution;
  QGroupBox* fraNumberOfPoints;
  QGroupBox* fraThickness;
  QGroupBox* fraCoordinates;
  QGroupBox* fraMethod;
  QGroupBox* fraDraw;
  QGroupBox* fraNormalized;
  QComboBox* cmbPointDistribution;
  QLineEdit* txtNOP;
  QComboBox* cmbThicknessIncrements;
  QLabel* lblXC;
  QLabel* lblYC;
  QLineEdit* txtXC;
  QLineEdit* txtYC;
  QComboBox* cmbConstructionMethod;
  QCheckBox* chkCircles;
  QCheckBox* chkCAMBER;
  QComboBox* cmbNormalized;
  QPushButton* btnHelp;
  QCheckBox* chkRhinoOpenAirfoil;
  QCheckBox* chkCLMAX;

 private:
  bool EventsOn() const;
  // Keeps the number of points and the thickness step in the workspace.
  void KeepBoxes();
  // While events are enabled: the slot := value, then the regeneration.
  void Store(int slot, int value);
};

// Ticks or clears "CL_Max disabled": the flag lives in the tunnel's options; a loaded
// construction-parameters window shows it in its hidden box.
void SetCLMaxDisabled(bool on);

// The construction boxes (number of points, thickness step) as the workspace holds them now.
ConstructionBoxes CurrentConstructionBoxes();

// The construction-parameters window, loaded when it is not; null before the window registry
// exists.
frmGeometryProperties* ConstructionWindow();

}  // namespace qw
