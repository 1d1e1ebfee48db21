#pragma once
// The save dialog: one of the ten save layouts, a file name whose extension follows the chosen
// layout, a browse button, and the chord length; Save writes the current airfoil through
// SaveAirfoilFile and hides the dialog, Cancel hides it. Hidden, it keeps its choices until it
// is closed.
#include <string>

#include "output/save_formats.h"
#include "ui/mdichild.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qw {

class frmSave : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmSave";
  static constexpr const char* kCaption = "Save Airfoil Coordinates To File:";
  // The caption the save commands give it.
  static constexpr const char* kMenuCaption = "Save Airfoil Coordinates As...";
  frmSave();

  void Form_Load() override;
  void cmbSaveFormat_Click();
  void cmdBrowse_Click();
  void cmdHelp_Click();
  void cmdSave_Click();
  void cmdCancel_Click();

  QGroupBox* Frame5;
  QComboBox* cmbSaveFormat;
  QPushButton* cmdHelp;
  QGroupBox* Frame2;
  QLineEdit* txtFilename;
  QPushButton* cmdBrowse;
  QGroupBox* Frame7;
  QLineEdit* txtChordlength;
  QPushButton* cmdSave;
  QPushButton* cmdCancel;
  QLabel* Label1;
};

// The texts of the boxes that give some layouts their title, as the workspace keeps them.
SaveTitleBoxes CurrentSaveTitleBoxes();

}  // namespace qw
