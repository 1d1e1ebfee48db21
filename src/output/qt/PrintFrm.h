#pragma once
// The print window ("Airfoil  Printing  Form"): the printer, the root chord, a rib series
// (tip chord and number of ribs) and the unit; "PRINT" prints the current airfoil at full
// scale, "CLOSE" closes the window. Chords, rib count and unit live in the settings slots
// PrintRootChord, PrintTipChord, PrintRibCount and PrintUnits.
//
// Also the coordinate spreadsheet command, and the printers and spreadsheet the output
// windows use (the desktop's by default; tests put their recorders in).
#include "ui/mdichild.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qw {

class Spreadsheet;
namespace platform {
class Printers;
}

// The printers (the system's and the full-scale PDF printer writing into the documents
// folder) and the spreadsheet; Set... replaces them (null: the desktop's again).
platform::Printers& OutputPrinters();
void SetOutputPrinters(platform::Printers* printers);
Spreadsheet& OutputSpreadsheet();
void SetOutputSpreadsheet(Spreadsheet* sheet);

// SendCoordinatesToExcel on the current contour; a failure is told once.
void SendCoordinatesCommand();

// Registers "PrintFrm" with the main window's tool commands: opening fills the printer list
// (emptied first) with the current printer's name in the box, and shows the window.
void RegisterPrintWindow();

class PrintFrm : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "PrintFrm";
  static constexpr const char* kCaption = "Airfoil  Printing  Form";
  PrintFrm();

  void Form_Load() override;
  void txtChordRoot_Change();
  void txtChordTip_Change();
  void txtNumberOfRibs_Change();
  void optINCHES_Click();
  void optCM_Click();
  void chkMultipleRibs_Click();
  void cmbPrinterList_Click(int index);
  void cmdPrint_Click();
  void cmdCancel_Click();
  // Empties the printer list, puts the current printer's name in its box and lists every
  // installed printer.
  void FillPrinterList();

  QGroupBox* Frame1 = nullptr;
  QComboBox* cmbPrinterList = nullptr;
  QGroupBox* Frame3 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* txtChordRoot = nullptr;
  QFrame* Line1 = nullptr;
  QCheckBox* chkMultipleRibs = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* txtNumberOfRibs = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* txtChordTip = nullptr;
  QGroupBox* Frame6 = nullptr;
  QRadioButton* optINCHES = nullptr;
  QRadioButton* optCM = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdCancel = nullptr;
  QLabel* Label4 = nullptr;
};

}  // namespace qw
