/*
 * Builds the print window and the commands around it. Its three steps hold the printer list, the
 * chord and rib boxes, and the units. Each box and option writes its raw text or choice into the
 * general settings as it changes, and Form_Load reads them back. PRINT passes the boxes through
 * ReadPrintBoxes to PrintAirfoil. OutputPrinters and OutputSpreadsheet serve the desktop objects
 * unless a replacement pointer has been set.
 */
#include "output/qt/PrintFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <memory>

#include "app/workspace.h"
#include "output/coordinate_sheet.h"
#include "output/print_airfoil.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_printers.h"
#include "platform/qt/spreadsheet_desktop.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/twips.h"
#include "ui/window_registry.h"

namespace qw {

using platform::FromQ;
using platform::ToQ;

namespace {

// When set, these are used instead of the desktop objects; they are not owned here.
platform::Printers* printersInUse = nullptr;
Spreadsheet* spreadsheetInUse = nullptr;

QLineEdit* CentredBox(QWidget* parent, const char* name, const char* text, double l, double t, double w,
                      double h) {
  QLineEdit* b = ui::MakeValueBox(parent, name, text, l, t, w, h);
  b->setAlignment(Qt::AlignCenter);
  return b;
}

}  // namespace

platform::Printers& OutputPrinters() {
  if (printersInUse) return *printersInUse;
  // The desktop printers are made on first use and kept for the life of the program.
  static std::unique_ptr<platform::QtPrinters> desktop;
  if (!desktop) desktop = std::make_unique<platform::QtPrinters>(platform::UserDocumentsFolder());
  return *desktop;
}

// Passing nullptr returns to the desktop printers.
void SetOutputPrinters(platform::Printers* printers) { printersInUse = printers; }

Spreadsheet& OutputSpreadsheet() {
  if (spreadsheetInUse) return *spreadsheetInUse;
  static std::unique_ptr<Spreadsheet> desktop;
  if (!desktop) desktop = MakeDesktopSpreadsheet();
  return *desktop;
}

void SetOutputSpreadsheet(Spreadsheet* sheet) { spreadsheetInUse = sheet; }

void SendCoordinatesCommand() {
  const CurrentAirfoil& a = WS().airfoil;
  Outcome o = SendCoordinatesToExcel(OutputSpreadsheet(), a.GeneratedX, a.GeneratedY,
                                     WS().AirfoilParams()[ap::AirfoilName].Str());
  // Only a failure is shown; Ok and Cancelled pass silently.
  if (o.failed()) Dlg().MsgBox(o.message, platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
}

// ---- the window ------------------------------------------------------------------------------

PrintFrm::PrintFrm() : MdiChild(kName) {
  setWindowTitle(QString::fromUtf8(kCaption));
  fixedBorder = true;
  controlBox = false;
  minButton = false;
  maxButton = false;
  // The window's size and every control's position below are given in twips and converted to
  // pixels.
  resize(ui::TwipsToPx(6000), ui::TwipsToPx(4020));

  Frame1 = ui::MakeBoldFrame(this, "Frame1", "Step 1: Select Printer", 120, 60, 5760, 780);
  cmbPrinterList = ui::Make<QComboBox>(Frame1, "cmbPrinterList", 120, 330, 5520, 345);
  // Editable, so the placeholder text shows until FillPrinterList puts the printer names in.
  cmbPrinterList->setEditable(true);
  cmbPrinterList->setEditText(QStringLiteral("List Of Available Printers"));

  Frame3 = ui::MakeBoldFrame(this, "Frame3", "Step 2: Chordlength/Ribs", 120, 960, 3360, 2040);
  Label1 = ui::MakeLabel(Frame3, "Label1", "Root Chord:", 120, 360, 1440, 300);
  txtChordRoot = CentredBox(Frame3, "txtChordRoot", "1.0", 1680, 330, 1080, 345);
  Line1 = ui::Make<QFrame>(Frame3, "Line1", 120, 810, 3120, 30);
  Line1->setFrameShape(QFrame::HLine);
  chkMultipleRibs = ui::MakeCheck(Frame3, "chkMultipleRibs", "Print Multiple Ribs", 120, 930, 3120, 300);
  Label3 = ui::MakeLabel(Frame3, "Label3", "Number Of Ribs:", 120, 1320, 1560, 300);
  txtNumberOfRibs = CentredBox(Frame3, "txtNumberOfRibs", "5", 1680, 1290, 1080, 345);
  Label2 = ui::MakeLabel(Frame3, "Label2", "Tip Chord:", 120, 1680, 1560, 300);
  txtChordTip = CentredBox(Frame3, "txtChordTip", "1", 1680, 1650, 1080, 345);
  // These stay disabled until "Print Multiple Ribs" is checked.
  for (QWidget* c : std::initializer_list<QWidget*>{Label3, txtNumberOfRibs, Label2, txtChordTip})
    c->setEnabled(false);

  Frame6 = ui::MakeBoldFrame(this, "Frame6", "Step 3: Select Units", 3540, 960, 2340, 1080);
  optINCHES = ui::MakeOption(Frame6, "optINCHES", "Inches", 120, 360, 2100, 300);
  optCM = ui::MakeOption(Frame6, "optCM", "Centimeters", 120, 690, 2100, 300);
  // Inches is the default; Form_Load replaces it from the settings.
  optINCHES->setChecked(true);

  cmdPrint = ui::MakeButton(this, "cmdPrint", "PRINT", 3720, 2160, 1020, 495);
  cmdCancel = ui::MakeButton(this, "cmdCancel", "CLOSE", 4860, 2160, 1020, 495);
  Label4 = ui::MakeLabel(this, "Label4",
                                "NOTE: To print flapped airfoil, apply flap just prior to pushing PRINT.", 120,
                                3120, 5760, 780);
  Label4->setFrameShape(QFrame::Box);
  Label4->setAlignment(Qt::AlignCenter);
  Label4->setWordWrap(true);

  connect(txtChordRoot, &QLineEdit::textChanged, this, [this] { txtChordRoot_Change(); });
  connect(txtChordTip, &QLineEdit::textChanged, this, [this] { txtChordTip_Change(); });
  connect(txtNumberOfRibs, &QLineEdit::textChanged, this, [this] { txtNumberOfRibs_Change(); });
  connect(optINCHES, &QRadioButton::clicked, this, [this] { optINCHES_Click(); });
  connect(optCM, &QRadioButton::clicked, this, [this] { optCM_Click(); });
  connect(chkMultipleRibs, &QCheckBox::clicked, this, [this] { chkMultipleRibs_Click(); });
  // `activated` fires on a pick by the user, not on setCurrentIndex.
  connect(cmbPrinterList, &QComboBox::activated, this, [this](int i) { cmbPrinterList_Click(i); });
  connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void PrintFrm::Form_Load() {
  Move(45, 345);
  SettingsArray& gs = WS().GeneralSettings();
  // Events are marked disabled while the saved values are put back, and re-enabled at the end.
  gs[gs::EventsEnabled] = 0;
  // Each assignment that changes a box stores its text back through the box's handler.
  txtChordTip->setText(ToQ(gs[gs::PrintTipChord].Str()));
  txtChordRoot->setText(ToQ(gs[gs::PrintRootChord].Str()));
  txtNumberOfRibs->setText(ToQ(gs[gs::PrintRibCount].Str()));
  // Any stored value other than 1 selects centimetres. The click handler is called because
  // setChecked emits no `clicked`, so PrintUnits is stored as 0.
  if (gs[gs::PrintUnits].Is(1.0)) {
    optINCHES->setChecked(true);
  } else {
    optCM->setChecked(true);
    optCM_Click();
  }
  gs[gs::EventsEnabled] = 1;
}

// The settings keep the raw text of each box; numbers are checked only when PRINT is pressed.
void PrintFrm::txtChordRoot_Change() { WS().GeneralSettings()[gs::PrintRootChord] = FromQ(txtChordRoot->text()); }
void PrintFrm::txtChordTip_Change() { WS().GeneralSettings()[gs::PrintTipChord] = FromQ(txtChordTip->text()); }
void PrintFrm::txtNumberOfRibs_Change() {
  WS().GeneralSettings()[gs::PrintRibCount] = FromQ(txtNumberOfRibs->text());
}
void PrintFrm::optINCHES_Click() { WS().GeneralSettings()[gs::PrintUnits] = 1; }
void PrintFrm::optCM_Click() { WS().GeneralSettings()[gs::PrintUnits] = 0; }

void PrintFrm::chkMultipleRibs_Click() {
  const bool on = chkMultipleRibs->isChecked();
  // The rib count, the tip chord and their labels follow the check box together.
  for (QWidget* c : std::initializer_list<QWidget*>{txtChordTip, txtNumberOfRibs, Label2, Label3}) c->setEnabled(on);
}

void PrintFrm::cmbPrinterList_Click(int index) {
  // A position past the printers names none: the current printer stays.
  OutputPrinters().Select(index);
}

void PrintFrm::FillPrinterList() {
  platform::Printers& printers = OutputPrinters();
  const QString current = ToQ(printers.Current().DeviceName());
  // Signals are blocked while the list is rebuilt, so clearing and refilling it reach no handler.
  QSignalBlocker block(cmbPrinterList);
  cmbPrinterList->clear();
  for (const std::string& name : printers.Names()) cmbPrinterList->addItem(ToQ(name));
  // When the current printer's name is not in the list, findText gives -1 and no item is selected,
  // but the edit text still shows that name.
  cmbPrinterList->setCurrentIndex(cmbPrinterList->findText(current, Qt::MatchExactly));
  cmbPrinterList->setEditText(current);
}

void PrintFrm::cmdPrint_Click() {
  PrintBoxes b;
  b.rootChord = FromQ(txtChordRoot->text());
  b.tipChord = FromQ(txtChordTip->text());
  b.ribCount = FromQ(txtNumberOfRibs->text());
  b.multipleRibs = chkMultipleRibs->isChecked();
  // The unit is taken from the settings, which the option handlers keep up to date.
  b.inches = WS().GeneralSettings()[gs::PrintUnits].Is(1.0);
  PrintRequest r;
  // On a refused box, ReadPrintBoxes has already shown the message.
  if (!ReadPrintBoxes(b, r, Dlg())) return;
  platform::Printer& printer = OutputPrinters().Current();
  auto* pdf = dynamic_cast<platform::PdfPrinter*>(&printer);
  // The count of files already written is noted, so only this print's files are reported.
  const size_t before = pdf ? pdf->written.size() : 0;
  const CurrentAirfoil& a = WS().airfoil;
  Outcome o = PrintAirfoil(printer, Dlg(), r, a.GeneratedX, a.GeneratedY, WS().AirfoilParams()[ap::AirfoilName].Str());
  // The PDF printer's sheets are files: the user is told where they are.
  if (o.ok() && pdf && pdf->written.size() > before) {
    // For example, 2 files before and 5 after give 3 sheets. The folder is taken from the last
    // file, and the first name from written[2].
    const size_t count = pdf->written.size() - before;
    Dlg().MsgBox("The " + std::to_string(count) + (count == 1 ? " sheet was" : " sheets were") +
                     " written at full scale as PDF files to " +
                     std::filesystem::path(pdf->written.back()).parent_path().string() + ", from " +
                     std::filesystem::path(pdf->written[before]).filename().string() + ".",
                 platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Information);
  }
}

void PrintFrm::cmdCancel_Click() { Unload(); }

void RegisterPrintWindow() {
  ui::WindowCommand c;
  // Without windows this does nothing. Otherwise the printer list is refilled on each opening,
  // before the window is shown.
  c.open = [] {
    if (!TheApp().windows) return;
    PrintFrm* w = Windows().Load<PrintFrm>();
    w->FillPrinterList();
    w->Show();
  };
  c.close = [] {
    if (TheApp().windows) Windows().Unload<PrintFrm>();
    // Closing always succeeds.
    return true;
  };
  TheApp().toolWindows.Register(PrintFrm::kName, c);
}

}  // namespace qw
