/*
 * Tests the airfoil printing window and the send-to-spreadsheet commands through the main form's
 * menus, with recording printer and spreadsheet doubles installed as output targets. SetUp
 * installs two recorded printers and the spreadsheet double, then makes a stored contour current.
 * TearDown uninstalls both doubles so no later test writes to them. Each test opens the window
 * with the print command, works its boxes, options and buttons, and then checks the general
 * settings, the scripted dialogs' messages and what the doubles recorded.
 */
#include "output/qt/PrintFrm.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/qt/fMainForm.h"
#include "doubles/print_recorder.h"
#include "doubles/recording_spreadsheet.h"
#include "platform/spreadsheet.h"
#include "support/test_app.h"
#include "support/xlsx_readback.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

class PrintWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main = t.MakeMainForm();
    main->EnableMenus(true);
    printers.Add("Office laser", 8.0, 10.5);
    printers.Add("Plotter", 33.0, 45.0);
    // Index 1 is the current printer, so the window should preselect "Plotter".
    printers.current = 1;
    SetOutputPrinters(&printers);
    SetOutputSpreadsheet(&sheet);
    // A stored airfoil made current: the print command regenerates nothing.
    auto& a = t.ws.airfoil;
    const int n = 71;
    a.GeneratedX[0] = a.GeneratedY[0] = n;
    for (int k = 1; k <= n; ++k) {
      // An ellipse of chord 1 and half-thickness 0.06: k = 1 gives th = 0, point (1, 0), and k =
      // 71 gives th = 2 pi, which closes the loop at the same point.
      const double th = 2.0 * 3.14159265358979 * (k - 1) / (n - 1);
      a.GeneratedX[k] = static_cast<float>(0.5 + 0.5 * std::cos(th));
      a.GeneratedY[k] = static_cast<float>(0.06 * std::sin(th));
    }
    // "MYARF" marks a stored airfoil, so the print command must not regenerate it (see
    // TheCommandRegeneratesTheFamilyButNotAStoredAirfoil).
    t.ws.AirfoilParams()[ap::TypeCode] = "MYARF";
    t.ws.AirfoilParams()[ap::AirfoilName] = "My Rib";
  }
  void TearDown() override {
    SetOutputPrinters(nullptr);
    SetOutputSpreadsheet(nullptr);
  }
  // Triggering the command also reloads an open window; the lookup returns whichever instance is
  // current.
  PrintFrm* Open() {
    main->Menu("mnuPrintAirfoil")->trigger();
    return Windows().Find<PrintFrm>();
  }
  // Unloads the window and flushes the test app, so the next Open builds a new window from the
  // settings.
  void Reload() {
    Windows().Unload<PrintFrm>();
    ui::TestApp::Flush();
  }
  SettingsArray& GS() { return t.ws.GeneralSettings(); }

  ui::TestApp t{"printwin"};
  fMainForm* main = nullptr;
  platform::RecordingPrinters printers;
  RecordingSpreadsheet sheet;
};

}  // namespace

TEST_F(PrintWindowTest, OpensWithTheSettingsAndThePrinterList) {
  PrintFrm* w = Open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->IsShown());
  EXPECT_EQ(w->Caption(), "Airfoil  Printing  Form");
  // First start: the defaults, and Centimeters, which stores 0.
  EXPECT_EQ(w->txtChordRoot->text(), "1");
  EXPECT_EQ(w->txtChordTip->text(), "1");
  EXPECT_EQ(w->txtNumberOfRibs->text(), "5");
  EXPECT_TRUE(w->optCM->isChecked());
  // Centimeters is stored as 0 and Inches as 1 in PrintUnits.
  EXPECT_TRUE(GS()[gs::PrintUnits].Is(0.0));
  EXPECT_TRUE(GS()[gs::EventsEnabled].Is(1.0));
  EXPECT_FALSE(w->chkMultipleRibs->isChecked());
  // With Multiple ribs unchecked, the tip chord box and its label are disabled.
  EXPECT_FALSE(w->txtChordTip->isEnabled());
  EXPECT_FALSE(w->Label3->isEnabled());
  ASSERT_EQ(w->cmbPrinterList->count(), 2);
  EXPECT_EQ(w->cmbPrinterList->currentText(), "Plotter");
  // Again while open: the list is filled anew, not doubled.
  Open();
  EXPECT_EQ(w->cmbPrinterList->count(), 2);
}

TEST_F(PrintWindowTest, BoxesAndUnitLiveInTheSettings) {
  PrintFrm* w = Open();
  // Box text goes into the settings as typed, even when it is not a number.
  w->txtChordRoot->setText("abc");
  w->txtNumberOfRibs->setText("7");
  w->optINCHES->click();
  EXPECT_TRUE(GS()[gs::PrintRootChord].Is("abc"));
  EXPECT_TRUE(GS()[gs::PrintRibCount].Is("7"));
  EXPECT_TRUE(GS()[gs::PrintUnits].Is(1.0));
  // Checking Multiple ribs enables the tip chord box and Label2.
  w->chkMultipleRibs->click();
  EXPECT_TRUE(w->txtChordTip->isEnabled());
  EXPECT_TRUE(w->Label2->isEnabled());
  // Cancel unloads the window; after the flush it is gone from the window list.
  w->cmdCancel->click();
  ui::TestApp::Flush();
  EXPECT_FALSE(Windows().Find<PrintFrm>());
  w = Open();
  EXPECT_EQ(w->txtChordRoot->text(), "abc");
  EXPECT_EQ(w->txtNumberOfRibs->text(), "7");
  EXPECT_TRUE(w->optINCHES->isChecked());
  // Boxes and units come back from the settings, but Multiple ribs starts unchecked again.
  EXPECT_FALSE(w->chkMultipleRibs->isChecked());
  // "PRINT" with a root chord that is no number: a message, nothing printed.
  w->cmdPrint->click();
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_EQ(t.dialogs.asked[0].text, "The root chord must be a number greater than zero.");
  EXPECT_TRUE(printers.printers[1].documents.empty());
}

TEST_F(PrintWindowTest, PrintsOnThePrinterPickedInTheList) {
  PrintFrm* w = Open();
  w->cmbPrinterList_Click(0);
  EXPECT_EQ(printers.current, 0);
  // The list has two entries, so index 2 is ignored and the current printer stays 0.
  w->cmbPrinterList_Click(2);  // past the list: refused
  EXPECT_EQ(printers.current, 0);
  w->txtChordRoot->setText("10");
  // The single scripted Yes accepts the paper-count question that comes before printing.
  t.dialogs.answers = {platform::Answer::Yes};
  w->cmdPrint->click();
  EXPECT_EQ(t.dialogs.asked[0].text, "Printing this airfoil will require 1 sheets of paper. Okay?");
  ASSERT_EQ(printers.printers[0].Printed().size(), 1u);
  // The page's second text states the chord with the unit picked, centimeters here.
  EXPECT_EQ(printers.printers[0].Printed()[0]->page.Texts()[1]->text, "Chord = 10 centimeters.");
  EXPECT_TRUE(w->IsShown());
}

TEST_F(PrintWindowTest, CoordinatesGoToSheetAirfoil) {
  main->Menu("mnuSendCoordsToExcel2")->trigger();
  ASSERT_EQ(sheet.shown.size(), 1u);
  // Written as the desktop would write it, and read back from the file.
  const std::string file = (t.folder / "coords.xlsx").string();
  // The shown workbook goes through the real XLSX writer and is read back from disk, so the checks
  // test the file and not only the recorded call.
  ASSERT_TRUE(XlsxSpreadsheet::WriteXlsx(sheet.shown[0], file).ok());
  auto back = test::ReadXlsx(file);
  ASSERT_EQ(back.size(), 1u);
  const auto& s = back[0];
  EXPECT_EQ(s.name, "AIRFOIL");
  // Row 1 holds the airfoil name, row 2 the headers, and rows 3 to 73 the points, so point k is on
  // row k + 2.
  EXPECT_EQ(s.Text(1, 1), "My Rib");
  EXPECT_EQ(s.Text(2, 1), "INDEX");
  EXPECT_EQ(s.Text(2, 2), "X_Coord");
  EXPECT_EQ(s.Text(2, 3), "Y_Coord");
  EXPECT_EQ(s.LastRowOfColumn(1), 73);
  for (int k = 1; k <= 71; ++k) {
    EXPECT_EQ(s.Number(k + 2, 1), k);
    EXPECT_FLOAT_EQ(static_cast<float>(s.Number(k + 2, 2)), t.ws.airfoil.GeneratedX[k]);
    EXPECT_FLOAT_EQ(static_cast<float>(s.Number(k + 2, 3)), t.ws.airfoil.GeneratedY[k]);
    // Columns 2 to 4 carry a six-decimal format; the index column has none.
    for (int c = 2; c <= 4; ++c) EXPECT_EQ(s.Format(k + 2, c), "#0.000000");
    EXPECT_EQ(s.Format(k + 2, 1), "");
  }
  EXPECT_EQ(t.dialogs.MessageCount(), 0);

  // No workbook could be shown: said once.
  sheet.answer = {Outcome::Failure("The workbook was written to /x/My Rib.xlsx, but no program opened it."), ""};
  main->Menu("mnuSendCoordsToExcel")->trigger();
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_NE(t.dialogs.asked[0].text.find("/x/My Rib.xlsx"), std::string::npos);
}

TEST_F(PrintWindowTest, TheCommandRegeneratesTheFamilyButNotAStoredAirfoil) {
  std::vector<std::string> made;
  auto regeneration = [&made](const char* code) {
    ui::WindowCommand c;
    c.regenerate = [&made, code] { made.push_back(code); };
    return c;
  };
  ui::WindowCommands& r = TheApp().regenerations;
  // Keeps the registered N4 command so it can be put back at the end; only EXPECT checks come in
  // between, so the restore always runs.
  const ui::WindowCommand savedN4 = r.Find("N4");
  r.Register("N4", regeneration("N4"));
  Open();
  // The type code is still "MYARF", so no regeneration is recorded.
  EXPECT_TRUE(made.empty());  // MYARF
  t.ws.AirfoilParams()[ap::TypeCode] = "N4";
  Open();
  // For a family type code, opening the print window runs its registered regeneration exactly
  // once.
  EXPECT_EQ(made, (std::vector<std::string>{"N4"}));
  EXPECT_TRUE(Windows().Find<PrintFrm>()->IsShown());
  r.Register("N4", savedN4);
}
