/*
 * Exercises the importer window inside a test application. Each test builds a main form and an
 * import folder holding two airfoil files and one unlisted text file. It then drives the window
 * through its controls, the plot's mouse events and the main menu. Results are read back from the
 * workspace settings, the importer's raw points, the generated airfoil arrays and the recorded
 * dialogs and launches. The geometry properties window is checked as well, since the importer
 * enables and disables its controls.
 */
#include "import/qt/frmIMPORT.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <vector>

#include "support/captions_fit.h"
#include "settings/qt/frmGeometryProperties.h"
#include "support/test_app.h"
#include "ui/picturebox.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

std::string Fixture(const char* name) { return (fs::path(QW_TEST_DATA) / "import" / name).string(); }

// The fixture sets the import folder and the type code IMP before any test loads the window, so
// Load reads the folder's first file at once.
class ImporterWindowTest : public ::testing::Test {
 protected:
  ImporterWindowTest() {
    main = t.MakeMainForm();
    main->EnableMenus(true);  // as the agreement does
    RegisterImportWindows();
    files = t.folder / "airfoils";
    fs::create_directories(files);
    fs::copy_file(Fixture("naca2412_selig.dat"), files / "naca2412_selig.dat");
    fs::copy_file(Fixture("naca0012_blunt.dat"), files / "NACA0012_blunt.dat");
    // The CRLF fixture sits in the folder under a .txt name, so the pattern filter has a file to
    // drop.
    fs::copy_file(Fixture("naca2412_crlf.dat"), files / "notes.txt");  // not listed
    GS()[gs::ImportFolder] = files.string();
    AP()[ap::TypeCode] = "IMP";
  }
  SettingsArray& AP() { return t.ws.settings.AirfoilParams; }
  SettingsArray& GS() { return t.ws.settings.GeneralSettings; }
  frmIMPORT* Load() { return main->windows().Load<frmIMPORT>(); }
  frmGeometryProperties* Props() { return main->windows().Load<frmGeometryProperties>(); }
  static std::string Text(const QPlainTextEdit* b) { return b->toPlainText().toStdString(); }
  static std::string Text(const QLineEdit* b) { return b->text().toStdString(); }
  // Raw.Count is the number of raw points the importer holds after reading and after any
  // deletions.
  int RawCount() const { return t.ws.importer.Raw.Count; }

  ui::TestApp t{"importer"};
  fMainForm* main = nullptr;
  fs::path files;
};

}  // namespace

TEST_F(ImporterWindowTest, LoadListsTheFolderReadsTheFirstFileAndRestoresTheOptions) {
  // Sort mode 1 should show as the simple up/down option, and 14.5 should appear in its box while
  // the box stays disabled because the thickness check is off.
  AP()[ap::ImportSortMode] = 1;
  AP()[ap::ForcedThickness] = 14.5;
  frmIMPORT* w = Load();
  EXPECT_EQ(w->windowTitle(), QString("DAT, QW  &  DXF  Airfoil File Importer"));
  test::ExpectCaptionsFit(w);
  ASSERT_EQ(w->listImportFiles->count(), 2);  // *.dat;*.qw;*.dxf, sorted without regard to case
  // NACA0012_blunt.dat comes first because case is ignored: naca0012 and naca2412 first differ at
  // 0 against 2.
  EXPECT_EQ(w->listImportFiles->FileName(), "NACA0012_blunt.dat");
  EXPECT_TRUE(w->optUpDownSimple->isChecked());
  EXPECT_EQ(Text(w->txtNewThickness), "14.5");
  EXPECT_FALSE(w->chkThickness->isChecked());
  EXPECT_FALSE(w->txtNewThickness->isEnabled());
  EXPECT_TRUE(w->optionSpline->isChecked());
  EXPECT_FALSE(w->optNOSE->isChecked());

  // The notes, the boxes, the current airfoil and the plot show the file.
  EXPECT_EQ(Text(w->txtFileInfo), "NACA 0012 blunt trailing edge");
  EXPECT_EQ(AP()[ap::AirfoilName].Str(), "NACA 0012 blunt trailing edge");
  EXPECT_EQ(Text(w->txtErrorSummary), "No duplicates found.");
  EXPECT_EQ(Text(w->txtNOP), std::to_string(RawCount()));
  // Index 0 of the generated arrays holds the point count, 71 here.
  EXPECT_EQ(t.ws.airfoil.GeneratedX[0], 71.0f);
  // The measured thickness must land within 0.2 of 12 percent.
  EXPECT_NEAR(AP()[ap::ThicknessPercent].Num(), 12.0, 0.2);
  int rings = 0;
  for (const auto& op : w->Picture1->DisplayList())
    if (op.kind == ui::DrawKind::Circle) ++rings;
  EXPECT_GE(rings, RawCount() + 71);  // every raw point ringed, every resampled point marked
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
  // The construction parameters as the importer wants them.
  EXPECT_TRUE(Props()->txtNOP->isEnabled());
  EXPECT_FALSE(Props()->cmbConstructionMethod->isEnabled());
}

TEST_F(ImporterWindowTest, ChoosingAFileOrAFolderReadsIt) {
  frmIMPORT* w = Load();
  // Row 1 is naca2412_selig.dat, and choosing it reads the file at once.
  w->listImportFiles->setCurrentRow(1);
  EXPECT_EQ(Text(w->txtFileInfo), "NACA 2412");
  EXPECT_EQ(AP()[ap::AirfoilName].Str(), "NACA 2412");

  // Browse: the folder of the file picked becomes the import folder; its first file is read.
  const fs::path other = t.folder / "other";
  fs::create_directories(other);
  fs::copy_file(Fixture("naca2412_lednicer.dat"), other / "lednicer.dat");
  t.dialogs.files = {(other / "lednicer.dat").string()};
  w->btnGetArchiveLocation->click();
  ASSERT_EQ(t.dialogs.asked.size(), 1u);
  // The dialog opens in the current import folder; the picked file's parent then becomes the new
  // import folder, which holds only lednicer.dat.
  EXPECT_EQ(t.dialogs.asked[0].file.initialFolder, files.string());
  EXPECT_EQ(GS()[gs::ImportFolder].Str(), other.string());
  EXPECT_EQ(w->listImportFiles->count(), 1);
  EXPECT_EQ(AP()[ap::AirfoilName].Str(), "NACA 2412 (Lednicer layout)");

  // A cancelled dialog changes nothing.
  w->btnGetArchiveLocation->click();
  EXPECT_EQ(GS()[gs::ImportFolder].Str(), other.string());

  // View File Contents hands the file to the desktop as one argument.
  w->btnShowContents->click();
  ASSERT_EQ(t.launcher.started.size(), 1u);
  // The full path goes as a single argument, so the desktop receives it unsplit.
  EXPECT_EQ(t.launcher.started[0].args, std::vector<std::string>{(other / "lednicer.dat").string()});
}

// A file with a credit line after its points is imported; the notes box shows the title and
// what was not read, and the airfoil keeps the title alone as its name.
TEST_F(ImporterWindowTest, TheNotesSayWhatOfTheFileWasNotRead) {
  fs::copy_file(Fixture("naca2412_credit.dat"), files / "credit.dat");
  frmIMPORT* w = Load();
  w->listImportFiles->SetFolder(files.string());
  w->listImportFiles->setCurrentRow(0);  // credit.dat sorts first
  ASSERT_EQ(w->listImportFiles->FileName(), "credit.dat");
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
  // Under the title, the box notes the two trailing lines and quotes the first of them cut short;
  // the airfoil name and FileInfo keep the title alone.
  EXPECT_EQ(Text(w->txtFileInfo),
            "NACA 2412\n2 lines after the last point were not read (from line 51: "
            "\"https://example.org/coordinates/naca2412...\").");
  EXPECT_EQ(AP()[ap::AirfoilName].Str(), "NACA 2412");
  EXPECT_EQ(t.ws.importer.FileInfo, "NACA 2412");  // the title the save reads
  // The trailing lines add no points: 49 raw points are read and the contour is resampled to 71 as
  // usual.
  EXPECT_EQ(RawCount(), 49);
  EXPECT_EQ(t.ws.airfoil.GeneratedX[0], 71.0f);
  // A clean file leaves the title alone in the box.
  w->listImportFiles->setCurrentRow(2);
  EXPECT_EQ(Text(w->txtFileInfo), "NACA 2412");
}

TEST_F(ImporterWindowTest, RightClickDeletesTheHighlightedPointUntilTheFileIsChosenAgain) {
  frmIMPORT* w = Load();
  const int n = RawCount();
  const float x = t.ws.importer.Raw.X[12], y = t.ws.importer.Raw.Y[12];
  // Moving over raw point 12 highlights it, and the properties window shows its coordinates
  // multiplied by 100.
  w->Picture1->SendMouseMove(0, 0, x, y);
  EXPECT_EQ(AP()[ap::HighlightedPoint].Num(), 12);
  EXPECT_EQ(Text(Props()->txtXC), ReadoutText(100.0f * x));
  EXPECT_EQ(Text(Props()->txtYC), ReadoutText(100.0f * y));

  // A right-button release deletes the highlighted point, lowers the count by one and sets the
  // state to Reprocess, so the following option change works from the edited points.
  w->Picture1->SendMouseUp(ui::kRightButton, 0, x, y);
  EXPECT_EQ(RawCount(), n - 1);
  EXPECT_EQ(AP()[ap::ImportState].Num(), importstate::Reprocess);
  for (int i = 1; i <= RawCount(); ++i)
    EXPECT_FALSE(t.ws.importer.Raw.X[i] == x && t.ws.importer.Raw.Y[i] == y) << i;
  // The contour is still resampled to 71 points after the deletion.
  EXPECT_EQ(t.ws.airfoil.GeneratedX[0], 71.0f);

  // An option change keeps the deletion; a new choice of the file reads it whole.
  w->chkRotate->click();
  EXPECT_EQ(RawCount(), n - 1);
  EXPECT_EQ(AP()[ap::ImportRotateFlat].Num(), 0);
  // Only a fresh choice in the list rereads the file and brings back all n points.
  w->listImportFiles_Click();
  EXPECT_EQ(RawCount(), n);
}

TEST_F(ImporterWindowTest, ConstructionParametersAndSplineOptionsResample) {
  frmIMPORT* w = Load();
  // Setting 101 and regenerating resamples to 101 points with 51 on the upper surface, so the two
  // surface counts sum to one more than the total.
  Props()->txtNOP->setText("101");
  frmGeometryProperties::GenerateAirfoil();  // as its Enter and options do for "IMP"
  EXPECT_EQ(t.ws.airfoil.GeneratedX[0], 101.0f);
  EXPECT_EQ(t.ws.airfoil.UpperX[0], 51.0f);
  EXPECT_EQ(AP()[ap::PointCount].Num(), 101);

  // Raw mode disables the point count and the nose option and takes the raw points as they are;
  // their upper and lower counts again sum to one more than the total.
  w->optionNoSpline->click();
  EXPECT_FALSE(Props()->txtNOP->isEnabled());
  EXPECT_FALSE(w->optNOSE->isEnabled());
  EXPECT_EQ(t.ws.airfoil.GeneratedX[0], static_cast<float>(RawCount()));
  EXPECT_EQ(std::stoi(Text(w->txtUpper)) + std::stoi(Text(w->txtLower)), RawCount() + 1);

  // The older spline mode enables both controls again and returns to the 101 points set before.
  w->optionSplineOLD->click();
  EXPECT_TRUE(Props()->txtNOP->isEnabled());
  EXPECT_TRUE(w->optNOSE->isEnabled());
  EXPECT_EQ(t.ws.airfoil.GeneratedX[0], 101.0f);
}

// A distribution slot that holds no whole number counts as the first distribution, a number
// beyond any whole number as a text; a whole number outside the list is refused.
TEST_F(ImporterWindowTest, ADistributionSlotWithoutAWholeNumberCountsAsTheFirst) {
  Load();
  Props();  // loaded before the slot is set: its load would put a bad slot back to 0
  // Each call stores the slot text, regenerates, and copies index 0 and the 71 coordinates after
  // it.
  auto generate = [&](const char* slot) {
    AP()[ap::PointDistribution] = slot;
    frmGeometryProperties::GenerateAirfoil();
    const Array<float>& x = t.ws.airfoil.GeneratedX;
    return std::vector<float>(&x[0], &x[0] + 72);
  };
  const std::vector<float> first = generate("0");
  ASSERT_EQ(first[0], 71.0f);
  ASSERT_NE(generate("1"), first);
  // Text that is not a number, and values far beyond any whole number, give the same contour as
  // slot 0 and raise no message.
  for (const char* slot : {"abc", "1e308", "-1e308"}) EXPECT_EQ(generate(slot), first) << slot;
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
  // Slot 1 is generated just before, so the refused slot 4 can be seen to keep the contour of slot
  // 1; the refusal raises one message.
  generate("1");
  const std::vector<float> kept = generate("4");
  EXPECT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_EQ(kept, generate("1"));
}

TEST_F(ImporterWindowTest, ForcedThicknessStaysInItsRange) {
  frmIMPORT* w = Load();
  w->chkThickness->click();
  EXPECT_TRUE(w->btnThicknessUP->isEnabled());
  w->txtNewThickness->setText("49.5");
  // Raising from 49.5 stops at 50 and stays there on a second click; the stored value and the
  // measured thickness follow.
  w->btnThicknessUP->click();
  EXPECT_EQ(Text(w->txtNewThickness), "50");
  w->btnThicknessUP->click();
  EXPECT_EQ(Text(w->txtNewThickness), "50");
  EXPECT_EQ(AP()[ap::ForcedThickness].Num(), 50);
  EXPECT_NEAR(AP()[ap::ThicknessPercent].Num(), 50.0, 1.0);
  w->txtNewThickness->setText("0.5");
  // Lowering from 0.5 leaves 0.5, the bottom of the range.
  w->btnThicknessDOWN->click();
  EXPECT_EQ(Text(w->txtNewThickness), "0.5");
}

TEST_F(ImporterWindowTest, ShiftDragPansAndABoxZooms) {
  frmIMPORT* w = Load();
  // With Shift held, a drag from (0.5, 0) to (0.6, 0.05) pans the view by the opposite amount, as
  // ImportPan does.
  w->Picture1->SendMouseDown(ui::kLeftButton, ui::kShiftMask, 0.5f, 0.0f);
  w->Picture1->SendMouseMove(ui::kLeftButton, ui::kShiftMask, 0.6f, 0.05f);
  w->Picture1->SendMouseUp(ui::kLeftButton, ui::kShiftMask, 0.6f, 0.05f);
  ViewRect v = t.ws.view.Get(viewrow::Generators);
  EXPECT_NEAR(v.left, -0.15, 1e-6);
  EXPECT_NEAR(v.top, 0.29, 1e-6);
  EXPECT_NEAR(v.right, 0.95, 1e-6);
  EXPECT_NEAR(v.bottom, -0.39, 1e-6);

  // A plain drag zooms to a box that keeps the drag's left, top and right but sets the bottom from
  // the width. Here it lies 0.4 / 1.62 below 0.1, about -0.147, instead of at the dragged -0.2.
  w->Picture1->SendMouseDown(ui::kLeftButton, 0, 0.1f, 0.1f);
  w->Picture1->SendMouseMove(ui::kLeftButton, 0, 0.5f, -0.2f);
  w->Picture1->SendMouseUp(ui::kLeftButton, 0, 0.5f, -0.2f);
  v = t.ws.view.Get(viewrow::Generators);
  EXPECT_NEAR(v.left, 0.1, 1e-6);
  EXPECT_NEAR(v.top, 0.1, 1e-6);
  EXPECT_NEAR(v.right, 0.5, 1e-6);
  EXPECT_NEAR(v.bottom, 0.1 - 0.4 / 1.62, 1e-6);

  // Restore view puts back the standard default.
  w->btnRestoreView->click();
  EXPECT_EQ(t.ws.view.Get(viewrow::Generators), kStandardDefaultView);
}

TEST_F(ImporterWindowTest, AFileThatCannotBeImportedIsReportedAndChangesNothing) {
  frmIMPORT* w = Load();
  const float before = t.ws.airfoil.GeneratedY[10];
  {
    // The last line holds a single number, and the file sorts first.
    std::ofstream bad(files / "broken.dat");
    bad << "Broken\n1.0 0.0\n0.5 0.06\n0.0\n";
  }
  // The list is refilled so that the new file appears in it.
  w->listImportFiles->SetFolder(files.string());
  w->listImportFiles->setCurrentRow(0);  // broken.dat sorts first
  ASSERT_EQ(w->listImportFiles->FileName(), "broken.dat");
  // One message names the file; the name, the notes and the generated contour stay those of the
  // blunt file read at load.
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_NE(t.dialogs.asked[0].text.find("broken.dat"), std::string::npos);
  EXPECT_EQ(AP()[ap::AirfoilName].Str(), "NACA 0012 blunt trailing edge");
  EXPECT_EQ(Text(w->txtFileInfo), "NACA 0012 blunt trailing edge");
  EXPECT_EQ(t.ws.airfoil.GeneratedY[10], before);
}

TEST_F(ImporterWindowTest, AFolderWithoutFilesResetsToTheHomeFolder) {
  // The import folder is set to a folder that does not exist.
  GS()[gs::ImportFolder] = (t.folder / "gone").string();
  frmIMPORT* w = Load();
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  // Load reports this once, resets the import folder to the install folder, leaves the notes empty
  // and ends with events enabled.
  EXPECT_EQ(t.dialogs.asked[0].text,
            "Base file cannot be located.  Path being reset to " + t.ws.settings.InstallFolder);
  EXPECT_EQ(GS()[gs::ImportFolder].Str(), t.ws.settings.InstallFolder);
  EXPECT_EQ(Text(w->txtFileInfo), "");
  EXPECT_EQ(GS()[gs::EventsEnabled].Num(), 1);
}

TEST_F(ImporterWindowTest, MenuCommandsOpenTheImporterAndTheDxfPreset) {
  // RIB.DXF holds .dat text under a DXF name; it only needs to be listed.
  fs::copy_file(Fixture("naca2412_selig.dat"), files / "RIB.DXF");  // listed, not read here
  AP()[ap::TypeCode] = "0";
  // Starting from type code 0, the DXF menu command opens the importer, sets type code IMP and
  // narrows the list to DXF files.
  main->Menu("mnuOpenDXF")->trigger();
  frmIMPORT* w = main->windows().Find<frmIMPORT>();
  ASSERT_TRUE(w);
  EXPECT_EQ(AP()[ap::TypeCode].Str(), "IMP");
  EXPECT_EQ(w->Caption(), QString("DXF File Input Tool"));
  EXPECT_EQ(w->Frame3->title(), QString("DXF Files"));
  ASSERT_EQ(w->listImportFiles->count(), 1);
  EXPECT_EQ(w->listImportFiles->item(0)->text(), QString("RIB.DXF"));

  // The general command widens the list to all three files and reads the first,
  // NACA0012_blunt.dat.
  main->Menu("mnuArchnew")->trigger();
  w = main->windows().Find<frmIMPORT>();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Caption(), QString("DAT, QW  &  DXF  Airfoil File Importer"));
  EXPECT_EQ(w->listImportFiles->count(), 3);
  EXPECT_EQ(AP()[ap::AirfoilName].Str(), "NACA 0012 blunt trailing edge");
}
