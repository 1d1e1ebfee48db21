// The Mix-N-Match workshop: its menu command, the file lists, the switches, the forced
// thickness and the output options.
#include "airfoils/builders/qt/mix_n_match_window.h"

#include <QAction>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/qt/fMainForm.h"
#include "platform/desktop_tools.h"
#include "import/fixture_contours.h"
#include "settings/qt/frmGeometryProperties.h"
#include "support/test_app.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

// The fixture gives each test its own app and main form, and a "foils" folder holding two copied
// contours, a file that breaks off mid-point and a non-.dat file, with MixFolder pointed at it
// before any window opens. The lists show only the *.dat files, in name order: a2412 at row 0,
// b0012 at row 1, c_broken at row 2. The tests pick rows by these indices.
struct MixnMatchWindowTest : ::testing::Test {
  ui::TestApp t{"mixnmatch"};
  fMainForm* main = t.MakeMainForm();
  fs::path folder = t.folder / "foils";

  MixnMatchWindowTest() {
    fs::create_directories(folder);
    const fs::path data = fs::path(QW_TEST_DATA) / "import";
    fs::copy_file(data / "naca2412_selig.dat", folder / "a2412.dat");
    fs::copy_file(data / "naca0012_blunt.dat", folder / "b0012.dat");
    // The last line holds one coordinate where a point needs two, so this file can't be read to
    // its end. It is what row 2 selects in the forced-thickness test.
    std::ofstream(folder / "c_broken.dat") << "broken\n1.0 0.0\n0.5\n";
    // Not listed, since it isn't a .dat file. The source-folder test hands it to the file browser,
    // and the window adopts the folder that contains it.
    std::ofstream(folder / "other.qw") << "not listed\n";
    GS()[gs::MixFolder] = folder.string();
  }
  SettingsArray& AP() { return t.ws.AirfoilParams(); }
  SettingsArray& GS() { return t.ws.GeneralSettings(); }
  // Triggering the menu action queues the load, so the events are flushed before the window is
  // looked up. The lookup yields the loaded frmMixnMatch that the test drives.
  frmMixnMatch* Open() {
    QAction* a = main->Menu(QStringLiteral("mnuMixnMatch"));
    EXPECT_NE(a, nullptr);
    a->trigger();
    ui::TestApp::Flush();
    return main->windows().Find<frmMixnMatch>();
  }
  static std::string Text(const QLineEdit* b) { return b->text().toStdString(); }
  // Hint text is drawn into the picture's display list while nothing is chosen, so finding its
  // first line tells whether a drawing has replaced it.
  static bool HasHint(const ui::PictureBox* box) {
    for (const auto& op : box->DisplayList())
      if (op.text.startsWith(QStringLiteral("<----- Step 1: Select an airfoil from the 'UPPER Surface File'")))
        return true;
    return false;
  }
  // Element 0 of GeneratedX holds the point count, and the points sit at indices 1..count, as the
  // raw-point loops below show.
  int Count() const { return static_cast<int>(t.ws.airfoil.GeneratedX[0]); }
};

}  // namespace

TEST_F(MixnMatchWindowTest, MenuOpensTheWorkshopAndTwoFilesMakeTheAirfoil) {
  frmMixnMatch* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsShown());
  EXPECT_EQ(w->windowTitle(), QString("Mix-N-Match Workshop"));
  EXPECT_EQ(AP()[ap::TypeCode].Str(), "MNM");
  EXPECT_TRUE(GS()[gs::EventsEnabled].Is(1.0));
  // The folder's *.dat files, none chosen; the hints until the first drawing.
  ASSERT_EQ(w->File1->count(), 3);
  EXPECT_EQ(w->File1->item(0)->text(), QString("a2412.dat"));
  EXPECT_EQ(w->File2->count(), 3);
  EXPECT_EQ(w->File1->currentRow(), -1);
  EXPECT_EQ(Text(w->txtUpperFile), "999");
  EXPECT_EQ(Text(w->txtNewThickness), "12.000");
  EXPECT_TRUE(HasHint(w->Picture1));

  // Switches and options change their controls but build nothing before both files are chosen.
  const SettingValue before = AP()[ap::AirfoilName];
  // Clicking the upper switch twice leaves it as it started, and the unchanged name shows that
  // none of these clicks built an airfoil.
  w->optionNoSpline->click();
  w->chkUpperSwitch->click();
  w->chkUpperSwitch->click();
  EXPECT_EQ(AP()[ap::AirfoilName].Str(), before.Str());
  auto* props = main->windows().Find<frmGeometryProperties>();
  ASSERT_NE(props, nullptr);
  // The spline choice is mirrored in the geometry properties window: NOP is editable only while a
  // spline resamples. optNOSE is enabled only under optionSplineOLD.
  EXPECT_FALSE(props->txtNOP->isEnabled());
  w->optionSpline->click();
  EXPECT_TRUE(props->txtNOP->isEnabled());
  EXPECT_FALSE(w->optNOSE->isEnabled());

  w->File1->setCurrentRow(0);  // NACA 2412 above
  EXPECT_EQ(Text(w->txtUpperFile), (folder / "a2412.dat").string());
  EXPECT_EQ(AP()[ap::AirfoilName].Str(), before.Str());
  w->File2->setCurrentRow(1);  // NACA 0012 below
  EXPECT_EQ(Text(w->txtLowerFile), (folder / "b0012.dat").string());
  // The name is first written here, after the second list gets a row, so one chosen file alone
  // builds nothing.
  EXPECT_EQ(AP()[ap::AirfoilName].Str(), "My New Airfoil");
  EXPECT_EQ(Text(w->txtFile1Description), "NACA 2412");
  EXPECT_EQ(Text(w->txtFile2Description), "NACA 0012 blunt trailing edge");
  EXPECT_EQ(Text(w->txtNOPupper), "49");
  EXPECT_EQ(Text(w->txtNOPlower), "49");
  EXPECT_EQ(Count(), 71);
  EXPECT_NE(Text(w->txtThickness).find('%'), std::string::npos);
  EXPECT_FALSE(HasHint(w->Picture1));
  EXPECT_GT(w->Picture1->DisplayListSize(), 100);

  // Raw points: the joined points themselves, the first file's nose and upper surface first.
  w->optionNoSpline->click();
  // Both files have 49 points. The joined contour takes entries 1..25 from the upper file and
  // entries 26..49 from the lower one, so 25 + 24 gives 49.
  ASSERT_EQ(Count(), 49);
  for (int i = 1; i <= 25; ++i) EXPECT_NEAR(t.ws.airfoil.GeneratedY[i], test::kNaca2412Y[i - 1], 1e-6);
  for (int i = 26; i <= 49; ++i) EXPECT_NEAR(t.ws.airfoil.GeneratedY[i], test::kNaca0012BluntY[i - 1], 1e-6);
  w->optionSplineOLD->click();
  EXPECT_TRUE(w->optNOSE->isEnabled());
  EXPECT_EQ(Count(), 71);

  // The construction parameters regenerate through the type code, also with the window closed.
  props->txtNOP->setText("101");
  // The regeneration goes through the MNM type code. After Unload the count still follows NOP
  // (51), so generation doesn't need the window open.
  frmGeometryProperties::GenerateAirfoil();
  EXPECT_EQ(Count(), 101);
  w->Unload();
  ui::TestApp::Flush();
  props->txtNOP->setText("51");
  frmGeometryProperties::GenerateAirfoil();
  EXPECT_EQ(Count(), 51);
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
}

TEST_F(MixnMatchWindowTest, ForcedThicknessAndAnUnreadableFile) {
  frmMixnMatch* w = Open();
  ASSERT_NE(w, nullptr);
  // Both lists on row 0 join NACA 2412 to itself, whose raw Y span is 0.12. The forced-thickness
  // steppers stay disabled until chkThickness is ticked.
  w->File1->setCurrentRow(0);
  w->File2->setCurrentRow(0);
  EXPECT_FALSE(w->btnThicknessUP->isEnabled());
  w->chkThickness->click();
  EXPECT_TRUE(w->btnThicknessUP->isEnabled());
  float lo = 1, hi = -1;
  for (int i = 1; i <= t.ws.airfoil.RawCount; ++i) {
    lo = std::min(lo, t.ws.airfoil.RawY[i]);
    hi = std::max(hi, t.ws.airfoil.RawY[i]);
  }
  EXPECT_NEAR(hi - lo, 0.12, 1e-6);
  w->btnThicknessUP->click();
  EXPECT_EQ(Text(w->txtNewThickness), "13");
  EXPECT_TRUE(AP()[ap::ForcedThickness].Is(13.0));
  // The forced thickness stays within (0, 50].
  w->txtNewThickness->setText("49.5");
  // From 49.5 the first step lands on 50 and the second stays there. From 0.5 a step of -1 would
  // leave (0, 50], so the value stays 0.5.
  w->btnThicknessUP->click();
  w->btnThicknessUP->click();
  EXPECT_EQ(Text(w->txtNewThickness), "50");
  w->txtNewThickness->setText("0.5");
  w->btnThicknessDOWN->click();
  EXPECT_EQ(Text(w->txtNewThickness), "0.5");

  // A file that breaks off is reported once and the airfoil stays as it was.
  const int count = Count();
  const float y5 = t.ws.airfoil.GeneratedY[5];
  w->File2->setCurrentRow(2);
  EXPECT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_NE(t.dialogs.Messages().back().find("c_broken.dat"), std::string::npos);
  EXPECT_EQ(Count(), count);
  EXPECT_EQ(t.ws.airfoil.GeneratedY[5], y5);
  EXPECT_EQ(Text(w->txtFile2Description), "NACA 2412");
}

TEST_F(MixnMatchWindowTest, SourceFolderChoosesTheFirstFileForBothLists) {
  // This folder holds no *.dat files, so both lists start empty.
  GS()[gs::MixFolder] = t.folder.string();  // no *.dat files there
  frmMixnMatch* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->File1->count(), 0);
  // The queued path is the browser's answer. The window takes that file's folder as MixFolder,
  // relists it, puts row 0 into both lists and builds 71 points. The browser opens at
  // ImportFolder.
  t.dialogs.files.push_back((folder / "other.qw").string());
  w->btnFindSource->click();
  EXPECT_EQ(t.dialogs.asked.back().file.initialFolder, GS()[gs::ImportFolder].Str());
  EXPECT_EQ(GS()[gs::MixFolder].Str(), folder.string());
  EXPECT_EQ(w->File1->count(), 3);
  EXPECT_EQ(Text(w->txtUpperFile), (folder / "a2412.dat").string());
  EXPECT_EQ(Text(w->txtLowerFile), (folder / "a2412.dat").string());
  EXPECT_EQ(Count(), 71);
  EXPECT_EQ(Text(w->txtFile2Description), "NACA 2412");

  // A cancelled browser changes nothing.
  w->btnFindSource->click();
  EXPECT_EQ(GS()[gs::MixFolder].Str(), folder.string());
}

TEST_F(MixnMatchWindowTest, MissingFolderIsReportedAndReplaced) {
  // A folder that doesn't exist is reported at load. MixFolder is replaced by the install folder
  // and the description box and the stored description are cleared.
  GS()[gs::MixFolder] = (t.folder / "gone").string();
  frmMixnMatch* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(t.dialogs.WasAsked("Folder could not be found. Resetting To C:"));
  EXPECT_EQ(Text(w->txtDescription), "");
  EXPECT_EQ(t.ws.builders.mixDescription, "");  // the save's title with it
  EXPECT_EQ(GS()[gs::MixFolder].Str(), t.ws.settings.InstallFolder);
  EXPECT_TRUE(GS()[gs::EventsEnabled].Is(1.0));  // the guard is back whatever the load did
}

TEST_F(MixnMatchWindowTest, ForcedThicknessAtLoad) {
  // The stored values 60 and -3 lie outside (0, 50] and show the default 12.000. The value 0.5 is
  // in range and shows with three decimals and no leading zero, as ".500".
  for (auto [stored, shown] : {std::pair{60.0, "12.000"}, std::pair{0.5, ".500"}, std::pair{-3.0, "12.000"}}) {
    AP()[ap::ForcedThickness] = stored;
    frmMixnMatch* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(w->txtNewThickness), shown) << stored;
  }
}

// "View File Contents" starts a text editor with the file; when none of the editors it tries is
// installed it says which it tried, as the other desktop launches do.
TEST_F(MixnMatchWindowTest, ViewFileContentsStartsAnEditorOrSaysWhichWereTried) {
  frmMixnMatch* w = Open();
  ASSERT_NE(w, nullptr);
  w->File1->setCurrentRow(0);
  w->File2->setCurrentRow(1);
  const std::string upper = (folder / "a2412.dat").string(), lower = (folder / "b0012.dat").string();
  const auto& editors = platform::DesktopToolPrograms(platform::DesktopTool::TextEditor);

  // The launcher stub reports success, so only the first editor is started, with the upper file as
  // its sole argument, and no message appears.
  t.launcher.result = true;
  w->btnViewFile1->click();
  ASSERT_EQ(t.launcher.started.size(), 1u);
  EXPECT_EQ(t.launcher.started[0].program, editors[0]);
  EXPECT_EQ(t.launcher.started[0].args, std::vector<std::string>{upper});
  EXPECT_EQ(t.dialogs.MessageCount(), 0);

  t.launcher.started.clear();
  // When each start fails, every editor is tried in list order with the lower file. A single
  // message then names all of them and the file.
  t.launcher.result = false;  // no editor installed
  w->btnViewFile2->click();
  ASSERT_EQ(t.launcher.started.size(), editors.size());
  for (std::size_t k = 0; k < editors.size(); ++k) {
    EXPECT_EQ(t.launcher.started[k].program, editors[k]);
    EXPECT_EQ(t.launcher.started[k].args, std::vector<std::string>{lower});
  }
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  const std::string said = t.dialogs.Messages().back();
  for (const std::string& e : editors) EXPECT_NE(said.find(e), std::string::npos) << said;
  EXPECT_NE(said.find(lower), std::string::npos) << said;
}

// Text after a file's last point is no failure: the airfoil is made and the file's box tells
// what was not read.
TEST_F(MixnMatchWindowTest, AFileWithACreditLineIsJoinedAndItsNotesShown) {
  // The file is copied before Open so it is listed. At row 3 it comes after c_broken, and the
  // lines past its last point end up in the box's tooltip rather than a dialog.
  fs::copy_file(fs::path(QW_TEST_DATA) / "import" / "naca2412_credit.dat", folder / "d_credit.dat");
  frmMixnMatch* w = Open();
  ASSERT_NE(w, nullptr);
  w->File1->setCurrentRow(3);
  w->File2->setCurrentRow(0);
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
  EXPECT_EQ(Count(), 71);
  EXPECT_EQ(Text(w->txtNOPupper), "49");
  EXPECT_NE(w->txtFile1Description->toolTip().toStdString().find("2 lines after the last point were not read"),
            std::string::npos);
  EXPECT_TRUE(w->txtFile2Description->toolTip().isEmpty());
}
