#pragma once
// The standard atmosphere window and its speed-conversion helper. The user enters an altitude,
// a reference length and a flight speed in feet or metres and updates the fifteen results; an
// opener may show a button that sends the Reynolds number back to it (the wind tunnel, the
// wing tool), which closes the window.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <functional>

#include "atmosphere/atmosphere.h"
#include "ui/mdichild.h"

class QGroupBox;

namespace qw {

class frmAtmosphere : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmAtmosphere";
  frmAtmosphere();
  void Form_Unload() override;

  // The update: the checks, then the model; a failed check leaves "X" in every result.
  void cmdAtmosphere_Click();
  void XoutValues();
  void optUnits_Click(atmos::UnitSystem to);
  void btnConversion_Click();
  void btnSendReToVWT_Click();
  void btnSendReToWINGTOOL_Click();
  void btnSendReSpeedToWINGTOOL_Click();

  atmos::AtmosphereInputTexts InputTexts() const;
  // Marks the Reynolds box as the one an opener takes back.
  void HighlightReynolds();

  // What the wing tool's send-backs deliver to it (set by the wing tool when it opens the
  // window); withSpeed for "SEND  BACK REYNOLDS NUMBER and SPEED".
  std::function<void(const atmos::WingSendBack&, bool withSpeed)> sendToWing;

  QLineEdit *txtAltitude, *txtReferenceLength, *txtVelocity;
  QLabel *lblAltitude, *lblRefLength, *lblVelocity;
  QPushButton *btnConversion, *cmdHelp, *cmdAtmosphere;
  QRadioButton *optFEET, *optMETERS;
  QPushButton *btnSendReToVWT, *btnSendReToWINGTOOL, *btnSendReSpeedToWINGTOOL;
  std::array<QLineEdit*, atmos::kResultBoxCount> results{};
  std::array<QLabel*, atmos::kResultBoxCount> resultUnits{};
  QLineEdit* txtRN = nullptr;

 private:
  void ShowFailure(const std::string& message);
  void SetUnitLabels();
  void WingSendBack(bool withSpeed);
  // The unit system the window shows; the workspace (AtmosphereState) holds it too while the
  // window is loaded, for the speed conversion and the wing tool.
  atmos::UnitSystem units_ = atmos::UnitSystem::Feet;
};

class frmSpeedConversion : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmSpeedConversion";
  frmSpeedConversion();

  // Captions for the atmosphere window's unit system.
  void SetUnits(atmos::UnitSystem units);
  void btnConvert_Click();
  void btnReturnValueToAtmosphere_Click();

  QLineEdit *txtSpeedINPUT, *txtSpeedOUTPUT;
  QRadioButton *opt1, *opt2, *opt3, *opt4;
  QGroupBox* Frame3;
  QPushButton *btnConvert, *btnReturnValueToAtmosphere;
};

// Registers the atmosphere window with the main window's tool commands and the wind tunnel's
// Reynolds-number button.
void RegisterAtmosphereWindows();

}  // namespace qw
