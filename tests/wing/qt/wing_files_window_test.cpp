// The wing window's files and exports through its buttons: the wing file's round trip and its
// refusals, the browse buttons, the slice in both modes, the CMARC and PLOT3D files, and the
// CAD exports on recording sessions. BUILD / ANALYZE is stood in for by hand-built sections.
#include <gtest/gtest.h>

#include <QSlider>

#include <filesystem>
#include <fstream>

#include "airfoils/store/qt/frmMyAirfoils.h"
#include "airfoils/store/store_files.h"
#include "doubles/scripted_clock.h"
#include "output/qt/cad_windows.h"
#include "settings/qt/frmGeometryProperties.h"
#include "support/file_lines.h"
#include "support/test_app.h"
#include "ui/window_registry.h"
#include "wing/cfd_export.h"
#include "wing/qt/frmWingEstimator.h"
#include "wing/wing_sections.h"

using namespace qw;
using platform::ToQ;

namespace {

// Each test swaps BUILD / ANALYZE for a hook that counts runs and records the trailing-edge box.
// Unless buildFails is set, it fills the sections straight from the station rows (buttline, chord)
// with 11 points each. Tests can then check which thickness an export built with, and what happens
// when a build leaves no sections.
struct WingFilesTest : ::testing::Test {
  ui::TestApp t{"wingfiles"};
  fMainForm* main = t.MakeMainForm();
  int builds = 0;
  bool buildFails = false;
  // It stays −1 until a build runs, so a later 0 or 0.25 shows what that build read.
  float teSeen = -1;  // the trailing-edge box as the last build read it
  void SetUp() override {
    frmWingEstimator::BuildAndAnalyze() = [this](frmWingEstimator& w) {
      ++builds;
      teSeen = w.txtTEthickness->text().toFloat();
      // Returning early leaves no sections built; the failed-save check relies on this.
      if (buildFails) return;
      const WingState& s = WS().wing;
      std::vector<qwtest::WingRow> rows;
      // Stations 0 through WingStationLast inclusive, so three rows for the default wing.
      for (int k = 0; k <= s.WingStationLast; ++k)
        rows.push_back({s.WingStations(k, wcol::Buttline), s.WingStations(k, wcol::Chord)});
      // With 11 points per section, a slice file has 12 lines and a stored slice has 11 points.
      qwtest::FillWing(WS().wing, rows, 11);
    };
  }
  void TearDown() override {
    // Clearing the hook and the CAD services keeps one test's lambdas and recorders out of the
    // next.
    frmWingEstimator::BuildAndAnalyze() = nullptr;
    ResetCadServices();
  }
  frmWingEstimator* Open() {
    // The stored-airfoils window is loaded first so that the wing's choosers list the store's
    // entries.
    Windows().Load<frmMyAirfoils>();  // the stored airfoils, as the start-up loads them
    main->Menu(QStringLiteral("mnuSpanSmithMain"))->trigger();
    return Windows().Find<frmWingEstimator>();
  }
  std::string Path(const char* name) const { return (t.folder / name).string(); }
};

}  // namespace

TEST_F(WingFilesTest, WingFileRoundTripThroughTheWindow) {
  frmWingEstimator* w = Open();
  ASSERT_NE(w, nullptr);
  w->txtWingName->setText("Glider, \"Mk 2\"");
  w->txtChordlength[0]->setText("6");
  w->txtChordlength[0]->setText("6");
  w->chkAirfoil[3]->click();
  w->txtButtline[3]->setText("24");
  w->cmbChosenAirfoil[2]->setCurrentIndex(4);
  w->optMRC2->setChecked(true);
  w->sliderWingPitch->setValue(-35);
  w->sliderWingYaw->setValue(40);
  // The comma and quotes in the CAD path and the wing name test that the file quotes such values
  // on the round trip.
  w->txtFilenameCMARC->setText(ToQ(Path("a, b.in")));
  const std::string file = Path("wing.qwf");
  // EXPORT names a new file in its save dialog; IMPORT waits for a file to read.
  EXPECT_FALSE(w->cmdImport->isEnabled());
  ASSERT_TRUE(w->cmdExport->isEnabled());
  // The scripted save dialog answers with this path.
  t.dialogs.files = {file};
  w->cmdExport->click();
  ASSERT_EQ(t.dialogs.MessageCount(), 0);
  EXPECT_EQ(t.dialogs.asked.back().kind, platform::ScriptedDialogs::Kind::Save);
  EXPECT_EQ(w->txtImportFilename->text(), ToQ(file));
  // After an export, the file's path goes into the import box and IMPORT becomes enabled.
  EXPECT_TRUE(w->cmdImport->isEnabled());
  const std::vector<std::string> lines = test::FileLines(file);
  // 61 wing lines plus 23 lines for each of the five stored airfoils.
  ASSERT_EQ(lines.size(), 61u + 5 * 23);  // five stored airfoils of 21 points
  EXPECT_EQ(lines[0], "Glider, \"Mk 2\"");
  // The root chord of 6 is written as 6000000, a million times the box value.
  EXPECT_EQ(lines[20], " 6000000 ");  // the root chord

  // Everything changed, then the file brought back.
  w->txtWingName->setText("Other");
  w->txtChordlength[0]->setText("4");
  w->chkAirfoil[3]->click();
  w->cmbChosenAirfoil[2]->setCurrentIndex(0);
  w->optMRC1->setChecked(true);
  w->sliderWingPitch->setValue(0);
  w->sliderWingYaw->setValue(0);
  w->txtFilenameCMARC->setText("x.in");
  w->txtReyN->setText("100000");
  WS().stored.MyAirfoilNames[1] = "changed";
  const int before = builds;
  // OK answers the question about overwriting the five stored airfoils.
  t.dialogs.answers = {platform::Answer::OK};
  w->cmdImport->click();
  EXPECT_TRUE(t.dialogs.WasAsked(
      "Importing a Quillworth Wing File (QWF) will overwrite the five airfoils in your MyAirfoils window.  Are you "
      "sure you want to do that?"));
  EXPECT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_EQ(w->txtWingName->text(), QString("Glider, \"Mk 2\""));
  EXPECT_EQ(w->txtChordlength[0]->text(), QString("6"));
  EXPECT_TRUE(w->chkAirfoil[3]->isChecked());
  EXPECT_FALSE(w->txtButtline[3]->isHidden());
  EXPECT_EQ(w->cmbChosenAirfoil[2]->currentIndex(), 4);
  EXPECT_TRUE(w->optMRC2->isChecked());
  EXPECT_EQ(w->sliderWingPitch->value(), -35);
  EXPECT_EQ(w->sliderWingYaw->value(), 40);
  EXPECT_EQ(w->txtFilenameCMARC->text(), ToQ(Path("a, b.in")));
  EXPECT_NE(WS().stored.MyAirfoilNames(1), "changed");
  EXPECT_FALSE(w->chkIMPORTING->isChecked());
  // The import runs exactly one build.
  EXPECT_EQ(builds, before + 1);
  // The Reynolds number belongs to the imported root chord of 6 ft (5.33 ft gave 7044403).
  EXPECT_NEAR(w->txtReyN->text().toDouble(), 7044403.0 * 6 / 5.33, 2);
}

TEST_F(WingFilesTest, ImportRefusalsChangeNothing) {
  frmWingEstimator* w = Open();
  const std::string file = Path("bad.qwf");
  {
    std::ofstream out(file, std::ios::binary);
    // CRLF lines whose fourth line is not a number.
    out << "A wing\r\n 0 \r\n 0 \r\n not a number \r\n";
  }
  // A snapshot of store file 0, if it exists, to prove a refused import leaves it alone.
  const std::string store0 = StoreFilePath(WS().settings.DataFolder, 0);
  const bool storeExisted = std::filesystem::exists(store0);
  const auto storeLines = storeExisted ? test::FileLines(store0) : std::vector<std::string>{};
  w->txtImportFilename->setText(ToQ(file));
  // setText does not emit textEdited, so the signal is sent by hand; it is what enables IMPORT.
  w->txtImportFilename->textEdited(w->txtImportFilename->text());
  ASSERT_TRUE(w->cmdImport->isEnabled());
  // Cancel in the question.
  t.dialogs.answers = {platform::Answer::Cancel};
  w->cmdImport->click();
  EXPECT_EQ(w->txtWingName->text(), QString("My First Wing"));
  // A damaged file: the message names the error; the wing and the store stay as they were.
  t.dialogs.answers = {platform::Answer::OK};
  w->cmdImport->click();
  const std::vector<std::string> m = t.dialogs.Messages();
  // Three messages: the cancelled question, the question answered OK, and the error.
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[2].rfind("The Export feature has encountered error:13: Type mismatch (line 4", 0), 0u) << m[2];
  EXPECT_NE(m[2].find(".  Either the file can't be written or something else is wrong.  Please send a message to "),
            std::string::npos);
  EXPECT_EQ(w->txtWingName->text(), QString("My First Wing"));
  EXPECT_FALSE(w->chkIMPORTING->isChecked());
  EXPECT_EQ(std::filesystem::exists(store0), storeExisted);
  if (storeExisted) EXPECT_EQ(test::FileLines(store0), storeLines);
}

TEST_F(WingFilesTest, CfdFilesBrowseAndTheClosedTrailingEdge) {
  frmWingEstimator* w = Open();
  const std::string cmarc = Path("wing.in"), grid = Path("wing.p3d");
  // The dialog answers in turn: a path for the first browse, a cancel for the second and a path
  // for the third.
  t.dialogs.files = {cmarc, std::nullopt, grid};
  w->btnBrowseCMARC->click();
  EXPECT_EQ(w->txtFilenameCMARC->text(), ToQ(cmarc));
  EXPECT_EQ(WS().WingParams()(wp::CmarcFile).Str(), cmarc);
  // A cancelled browse keeps the box's path, which is not empty to begin with.
  w->btnBrowseGRIDGEN->click();  // cancelled: the path stays
  const QString gridBefore = w->txtFilenameGRIDGEN->text();
  EXPECT_FALSE(gridBefore.isEmpty());
  w->btnBrowseGRIDGEN->click();
  EXPECT_EQ(w->txtFilenameGRIDGEN->text(), ToQ(grid));

  w->txtTEthickness->setText("0.25");
  // The CMARC save builds with a closed trailing edge (0) whatever the box says, and leaves the
  // box at 0.25.
  w->btnSaveCMARC->click();
  EXPECT_EQ(teSeen, 0.0f);  // built with a closed trailing edge
  EXPECT_EQ(w->txtTEthickness->text(), QString("0.25"));
  std::vector<std::string> l = test::FileLines(cmarc);
  ASSERT_GT(l.size(), 29u);
  EXPECT_EQ(l[0], "My First Wing");
  EXPECT_EQ(l[26], "My First Wing %%1");
  EXPECT_EQ(std::count(l.begin(), l.end(), " TNODS=0, TNPS=0, TINTS=0, &END"), 19);

  // The grid save builds with the box's 0.25 and writes four grids.
  w->btnSaveGRIDGEN->click();
  EXPECT_EQ(teSeen, 0.25f);
  l = test::FileLines(grid);
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l[0], " 4 ");
  EXPECT_EQ(t.dialogs.MessageCount(), 0);

  // A build that does not complete: no file is written.
  std::filesystem::remove(grid);
  // A build that leaves no sections stops the save before any file exists.
  buildFails = true;
  w->btnSaveGRIDGEN->click();
  EXPECT_FALSE(std::filesystem::exists(grid));
  // A slice count of zero is refused with its reason.
  buildFails = false;
  w->txtSliceCount->setText("0");
  // A slice count of 0 is refused with its own message.
  w->btnSaveCMARC->click();
  EXPECT_TRUE(t.dialogs.WasAsked(wing::kSliceCountMessage));
}

TEST_F(WingFilesTest, SliceToFileAndToStoredAirfoilFive) {
  frmWingEstimator* w = Open();
  const std::string slice = Path("slice.dat");
  w->txtFilenameSLICE->setText(ToQ(slice));
  // Buttline 18 is the tip: a header and 11 points.
  w->txtButtlineLocation->setText("18");  // the tip
  w->btnSaveSLICE->click();
  std::vector<std::string> l = test::FileLines(slice);
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(l[0], "Interpolated Airfoil @ SPAN=18");
  // 40 lies past the 18 ft half span and is refused with one message.
  w->txtButtlineLocation->setText("40");
  w->btnSaveSLICE->click();
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_NE(t.dialogs.Messages()[0].find("within the span"), std::string::npos);

  w->txtButtlineLocation->setText("4");
  const int before = builds;
  w->cmdSendSlideToMyAIRFOILS->click();
  // Sending the slice to the store runs two builds and clears chkSTORE afterwards.
  EXPECT_EQ(builds, before + 2);
  EXPECT_FALSE(w->chkSTORE->isChecked());
  StoredAirfoils st;
  // Store slot 4 is the fifth airfoil, listed as MyAirfoil_5 in the choosers.
  ASSERT_TRUE(ReadStoreFile(StoreFilePath(WS().settings.DataFolder, 4), st, 4).ok());
  EXPECT_EQ(st.MyAirfoilNames(4), "Interpolated Airfoil");
  EXPECT_EQ(st.MyAirfoilCounts(4), 11);
  EXPECT_EQ(WS().stored.MyAirfoilNames(4), "Interpolated Airfoil");
  EXPECT_EQ(w->cmbChosenAirfoil[0]->itemText(4), QString("MyAirfoil_5: Interpolated Airfoil"));
}

TEST_F(WingFilesTest, CadExportsOnRecordingSessions) {
  auto rhino = std::make_shared<platform::RhinoRecorder>();
  auto sw = std::make_shared<platform::SolidWorksRecorder>();
  platform::RecordingSleeper sleeper;
  TheCadServices().rhino = [&](const std::string&) { return rhino; };
  TheCadServices().solidWorks = [&](const std::string&) { return sw; };
  TheCadServices().sleeper = &sleeper;
  frmWingEstimator* w = Open();
  // The first CAD export, with the version-4 option, creates that version's interface and one
  // polyline per station (three).
  w->optRhino4->setChecked(true);
  w->cmdRhinoceros->click();
  EXPECT_EQ(rhino->Count("AddPolyline"), 3);
  EXPECT_EQ(rhino->Find("CreateObject")->texts, std::vector<std::string>{"Rhino4.Interface"});
  w->cmdRhinoceros->click();
  // A second export adds no further prompt, so the version prompt appears only once.
  EXPECT_EQ(t.dialogs.MessageCount(), 1);  // the V4 prompt once
  w->optTop->setChecked(true);
  w->cmdSolidWorks->click();
  EXPECT_EQ(sw->Find("SelectByID2", 0)->texts[0], "Top Plane");
  EXPECT_EQ(sw->sketchPlanes, (std::vector<std::string>{"Plane1", "Plane2", "Plane3"}));
  // Choosing the top plane makes the first selection "Top Plane". Three sketch planes are made,
  // and the tip plane sits at 18 ft × 0.3048 = 5.4864 m.
  EXPECT_NEAR(sw->Find("CreatePlaneAtOffset3", 2)->numbers[0], 18 * 0.3048, 1e-6);
}

TEST_F(WingFilesTest, WingCommandsBringTheConstructionAndStoredAirfoilWindows) {
  // No airfoil made: the wing tool opens on its tab with the two windows the wing builds on.
  main->Menu(QStringLiteral("mnuWingImportExport"))->trigger();
  frmWingEstimator* w = Windows().Find<frmWingEstimator>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->SSTab1->currentIndex(), 6);
  auto* props = Windows().Find<frmGeometryProperties>();
  auto* store = Windows().Find<frmMyAirfoils>();
  ASSERT_TRUE(props && store);
  EXPECT_TRUE(props->IsShown());
  EXPECT_TRUE(store->IsShown());
  // The store window sits 4500 below the properties window.
  EXPECT_EQ(store->Top(), props->Top() + 4500);
  EXPECT_TRUE(main->Menu(QStringLiteral("mnuTools"))->isEnabled());
  EXPECT_TRUE(main->Menu(QStringLiteral("mnuExport"))->isEnabled());
}

TEST_F(WingFilesTest, ExportAsksForItsFileAndImportRefusesValuesPastTheirRange) {
  frmWingEstimator* w = Open();
  const std::string file = Path("new.qwf");
  // Cancelled: nothing written, the box as it was.
  const QString box = w->txtImportFilename->text();
  // A cancelled save writes nothing, leaves the import box and shows no message.
  t.dialogs.files = {std::nullopt};
  w->cmdExport->click();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(w->txtImportFilename->text(), box);
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
  // A new file named in the save dialog, which starts at the box's file.
  t.dialogs.files = {file};
  w->cmdExport->click();
  // The save dialog starts at the file-name part of the import box's path.
  EXPECT_EQ(t.dialogs.asked.back().file.initialFile, std::filesystem::path(box.toStdString()).filename().string());
  ASSERT_TRUE(std::filesystem::exists(file));

  // The same file with a chordwise point total, a velocity or a coordinate past its range.
  const std::vector<std::string> good = test::FileLines(file);
  // Each case replaces one line of the good file with a value past its range and expects the
  // refusal to name that range.
  const struct {
    std::size_t line;
    const char* text;
    std::string says;
  } cases[] = {{60, "301", wing::RangeMessage(wing::rule::PointTotal)},
               {60, "1e10", wing::RangeMessage(wing::rule::PointTotal)},
               {5, " 1e200 ", wing::RangeMessage(wing::rule::Velocity)},
               {63, "0000500000    340282346638528859811704183484516925440000000", "a coordinate out of range"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> lines = good;
    lines[c.line] = c.text;
    {
      // Written with CRLF and truncated, so each case starts from the good file plus its one
      // change.
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      for (const std::string& l : lines) out << l << "\r\n";
    }
    const std::vector<std::string> store = test::FileLines(StoreFilePath(WS().settings.DataFolder, 0));
    w->txtWingName->setText("Kept");
    t.dialogs.answers = {platform::Answer::OK};
    const int before = t.dialogs.MessageCount();
    w->cmdImport->click();
    // Two new messages: the overwrite question, then the refusal.
    ASSERT_EQ(t.dialogs.MessageCount(), before + 2);  // the question, then the refusal
    const std::string m = t.dialogs.Messages().back();
    EXPECT_EQ(m.rfind("The Export feature has encountered error:", 0), 0u) << m;
    EXPECT_NE(m.find(c.says), std::string::npos) << m;
    EXPECT_EQ(w->txtWingName->text(), QString("Kept"));
    // A refused import keeps the name, the 71-point chordwise total and store file 0 unchanged.
    EXPECT_EQ(w->txtWingNOP->text(), QString("71"));
    EXPECT_EQ(test::FileLines(StoreFilePath(WS().settings.DataFolder, 0)), store);
  }
}
