#pragma once
// The stored-airfoils window ("My Airfoils (Long Term Storage)"). The main window loads it
// hidden at start-up; its Form_Load reads the five stored airfoils (writing the default store
// when they cannot be read), shows their titles and thumbnails. Windows that list the stored
// airfoils (the tunnel's and the wing tool's choosers) connect to StoreReloaded, which every
// load emits after the arrays have been refilled.
//
// The compressed view stores the current airfoil into a slot; the expanded view makes a slot
// the current airfoil (type code "MYARF") and hides the family window that was current, which
// compressing shows again and regenerates.
#include <QVector>

#include <functional>

#include "ui/mdichild.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qw {

namespace ui {
class PictureBox;
}
class AirfoilPlotView;

// Registers the window's regeneration for the type code "MYARF".
void RegisterStoredAirfoilWindow();

class frmMyAirfoils : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmMyAirfoils";
  frmMyAirfoils();
  void Form_Load() override;

  // Makes the slot of the selected VIEW option the current airfoil and draws it.
  void Update_AirfoilName();
  void GenerateStoredAirfoil();

  void cmdStore_Click(int index);
  void optStore_Click(int index);
  void btnEstablish_Click();
  void chkThickness_Click();
  void btnThicknessUP_Click();
  void btnThicknessDOWN_Click();
  void optionNoSpline_Click();
  void optionSpline_Click();
  void btnRestoreView_Click();

  bool Expanded() const { return oldAirfoil_ != "MYARF"; }
  // The selected VIEW option's slot (0 when none is selected).
  int ShownSlot() const;

  // How the window switches the main window's menus (set by the shell): the menu's name and
  // whether it is enabled.
  static void SetMenuSwitch(std::function<void(const char*, bool)> fn);

  QVector<QLineEdit*> txtMA_Name;     // 0..4
  QVector<QPushButton*> cmdStore;     // 0..4, disabled in the design
  QVector<QRadioButton*> optStore;    // 0..4, hidden in the design
  QVector<ui::PictureBox*> Picture_MA;  // 0..4, the thumbnails
  QPushButton* btnEstablish = nullptr;
  ui::PictureBox* Picture1 = nullptr;
  AirfoilPlotView* plotView = nullptr;
  QGroupBox* Frame5 = nullptr;
  QLineEdit* txtDescription = nullptr;
  QLineEdit* txtNOP = nullptr;
  QGroupBox* Frame3 = nullptr;
  QLineEdit* txtThickness = nullptr;
  QCheckBox* chkThickness = nullptr;
  QLineEdit* txtNewThickness = nullptr;
  QToolButton* btnThicknessUP = nullptr;
  QToolButton* btnThicknessDOWN = nullptr;
  QGroupBox* Frame4 = nullptr;
  QRadioButton* optionNoSpline = nullptr;
  QRadioButton* optionSpline = nullptr;
  QPushButton* btnRestoreView = nullptr;
  QPushButton* btnHelp = nullptr;

 signals:
  void StoreReloaded();

 private:
  void SetTitleColours(int red);
  void Animate(double left0, double top0, double width0, double left1, double top1, double width1);
  void SetExpandedControls(bool expanded);
  void StepForced(bool up);
  std::string oldAirfoil_ = "MYARF";  // txtOLDAIRFOIL: the type code remembered at expansion
};

}  // namespace qw
