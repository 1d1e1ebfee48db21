/*
 * Drives the save-coordinates dialog through the main form's menu commands and checks what it
 * shows, what it writes and what it reports. The test application's workspace holds a generated
 * symmetric contour. The fixture fills the workspace airfoil and its parameters before each test.
 * Each test then triggers a menu command, finds the dialog in the main form's window list, and
 * sets its boxes and clicks its buttons as a user would. Messages and file prompts go to the test
 * app's scripted dialogs, so a test can read what was asked and supply answers in advance. Written
 * files land under the test app's folder and are read back line by line.
 */
#include "output/qt/frmSave.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "airfoils/builders/qt/builder_windows.h"
#include "airfoils/builders/qt/mix_n_match_window.h"
#include "import/qt/frmIMPORT.h"
#include "support/captions_fit.h"
#include "support/test_app.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

class SaveDialogTest : public ::testing::Test {
 protected:
  SaveDialogTest() {
    main = t.MakeMainForm();
    main->EnableMenus(true);  // as the agreement does
    // A 71-point symmetric contour as the current airfoil.
    auto& a = t.ws.airfoil;
    const int n = 71;
    // Slot 0 of both arrays holds the point count; the points themselves sit at indices 1 to n.
    a.GeneratedX[0] = a.GeneratedY[0] = n;
    for (int i = 1; i <= n; ++i) {
      const double s = (i - 36) / 35.0;  // -1 at the upper trailing edge, +1 at the lower
      const double x = s * s;
      // Thickness form scaled by 0.6: at x = 1 the bracket is 0.2969 - 0.126 - 0.3516 + 0.2843 -
      // 0.1015 = 0.0021, so point 1 is (1, +0.00126), point 71 is (1, -0.00126) and point 36 is
      // (0, 0).
      const double y = 0.6 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                              0.1015 * x * x * x * x);
      a.GeneratedX[i] = static_cast<float>(x);
      a.GeneratedY[i] = static_cast<float>(s < 0 ? y : -y);
    }
    // A type code other than "0" counts as an airfoil being present; PresetCommandsAndRefusal sets
    // "0" to get the refusal.
    AP()[ap::TypeCode] = "N4";
    AP()[ap::AirfoilName] = "NACA 0012";
    // Kept equal to n so the stored count agrees with the contour in slot 0.
    AP()[ap::PointCount] = n;
  }
  SettingsArray& AP() { return t.ws.settings.AirfoilParams; }
  // Looks the dialog up in the main form's window list; tests assert the result before using it,
  // since it exists only once a command has loaded it.
  frmSave* Dialog() { return main->windows().Find<frmSave>(); }
  static std::string Text(const QLineEdit* b) { return b->text().toStdString(); }
  // Binary mode keeps the CR of each CR LF, so every returned line still ends in '\r', as the DXF
  // checks expect.
  static std::vector<std::string> Lines(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }

  // Gives the fixture its folder, workspace and scripted dialogs; main is created from it in the
  // constructor.
  ui::TestApp t{"save"};
  fMainForm* main = nullptr;
};

}  // namespace

TEST_F(SaveDialogTest, SaveCommandOpensTheDialogAndSavesInTheChosenLayout) {
  main->Menu("mnuAirfoilS")->trigger();
  frmSave* w = Dialog();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->IsShown());
  EXPECT_EQ(w->Caption(), QString("Save Airfoil Coordinates As..."));
  test::ExpectCaptionsFit(w);
  // Ten layouts in the list, and a fresh dialog starts on the first.
  EXPECT_EQ(w->cmbSaveFormat->count(), 10);
  EXPECT_EQ(w->cmbSaveFormat->currentIndex(), 0);
  EXPECT_EQ(fs::path(Text(w->txtFilename)).filename(), "MyGreatAirfoil.DAT");
  EXPECT_EQ(Text(w->txtChordlength), "12.0");

  // Pick a layout: the extension follows; Save writes the file and hides the dialog.
  const fs::path target = t.folder / "home" / "wing.DAT";
  w->txtFilename->setText(QString::fromStdString(target.string()));
  // Setting the index alone is not relied on; the click handler is called right after, and it
  // swaps the extension so wing.DAT becomes wing.DXF.
  w->cmbSaveFormat->setCurrentIndex(kSaveDxf);
  w->cmbSaveFormat_Click();
  const fs::path dxf = t.folder / "home" / "wing.DXF";
  EXPECT_EQ(Text(w->txtFilename), dxf.string());
  // A chord of 1 gives the same DXF line count as in save_formats_test: 72 + 16 * 71 = 1208.
  w->txtChordlength->setText("1");
  w->cmdSave->click();
  // A successful save hides the dialog and raises no message.
  EXPECT_FALSE(w->IsShown());
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
  ASSERT_TRUE(fs::exists(dxf));
  const auto lines = Lines(dxf);
  EXPECT_EQ(lines.size(), 1208u);
  EXPECT_EQ(lines[0], " 0 \r");
  EXPECT_EQ(lines[1], "SECTION\r");

  // Hidden, it keeps its choices for the next use.
  main->Menu("mnuAirfoilS")->trigger();
  // The same dialog object comes back, not a new one, so the layout and file name chosen before
  // are still set.
  EXPECT_EQ(Dialog(), w);
  EXPECT_EQ(w->cmbSaveFormat->currentIndex(), kSaveDxf);
  EXPECT_EQ(Text(w->txtFilename), dxf.string());
}

TEST_F(SaveDialogTest, PresetCommandsAndRefusal) {
  // The preset commands pick the layout and swap the file name's extension before showing the
  // dialog.
  main->Menu("mnuSaveVellum")->trigger();
  ASSERT_TRUE(Dialog());
  EXPECT_EQ(Dialog()->cmbSaveFormat->currentIndex(), kSaveVellum);
  EXPECT_EQ(fs::path(Text(Dialog()->txtFilename)).filename(), "MyGreatAirfoil.SPL");
  // Run on the dialog that is already loaded, this command only changes the extension, from .SPL
  // to .DXF.
  main->Menu("mnuSaveDXF")->trigger();
  EXPECT_EQ(fs::path(Text(Dialog()->txtFilename)).filename(), "MyGreatAirfoil.DXF");
  Dialog()->cmdCancel->click();
  EXPECT_FALSE(Dialog()->IsShown());

  // Without an airfoil the dialog is loaded but stays hidden.
  AP()[ap::TypeCode] = "0";
  main->Menu("mnuAirfoilS")->trigger();
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_EQ(t.dialogs.asked[0].text, "You have to create an airfoil before you can save one.");
  ASSERT_TRUE(Dialog());
  EXPECT_FALSE(Dialog()->IsShown());
}

TEST_F(SaveDialogTest, BadChordOrEmptyChordWritesNothing) {
  main->Menu("mnuAirfoilS")->trigger();
  frmSave* w = Dialog();
  const fs::path target = t.folder / "home" / "zero.DAT";
  w->txtFilename->setText(QString::fromStdString(target.string()));
  // A zero chord is refused with a critical message, and the target file is never created.
  w->txtChordlength->setText("0");
  w->cmdSave->click();
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_EQ(t.dialogs.asked[0].icon, platform::Icon::Critical);
  EXPECT_FALSE(fs::exists(target));

  main->Menu("mnuAirfoilS")->trigger();
  // An empty chord box saves nothing, adds no message (the count stays 1), and still hides the
  // dialog.
  w->txtChordlength->setText("");
  w->cmdSave->click();
  EXPECT_EQ(t.dialogs.MessageCount(), 1);  // nothing said
  EXPECT_FALSE(fs::exists(target));
  EXPECT_FALSE(w->IsShown());
}

TEST_F(SaveDialogTest, BrowseOffersTheLayoutsFilterAndKeepsTheNameWhenCancelled) {
  // The browse prompt opens in the SaveFolder general setting.
  t.ws.GeneralSettings()[gs::SaveFolder] = (t.folder / "home").string();
  main->Menu("mnuAirfoilS")->trigger();
  frmSave* w = Dialog();
  w->cmbSaveFormat->setCurrentIndex(kSaveCmarc);
  w->cmbSaveFormat_Click();
  const std::string before = Text(w->txtFilename);
  // With no scripted file answer the prompt counts as cancelled, and the name box keeps its text.
  w->cmdBrowse->click();  // cancelled
  ASSERT_EQ(t.dialogs.asked.size(), 1u);
  const auto& asked = t.dialogs.asked[0];
  EXPECT_EQ(asked.kind, platform::ScriptedDialogs::Kind::Save);
  // The prompt carries the full layout filter with the current layout's entry preselected; for
  // this layout that is index 7.
  EXPECT_EQ(asked.file.filterIndex, 7);
  EXPECT_EQ(asked.file.initialFolder, (t.folder / "home").string());
  EXPECT_EQ(asked.file.filter, SaveFilterString());
  EXPECT_EQ(Text(w->txtFilename), before);

  const std::string chosen = (t.folder / "home" / "rib.sd").string();
  // The scripted answer is taken as it stands: the .sd name is not given the layout's extension.
  t.dialogs.files = {chosen};
  w->cmdBrowse->click();
  EXPECT_EQ(Text(w->txtFilename), chosen);
}

// While the type code names the importer, the mix-and-match or the deformable builder, the DAT
// and RCCAD titles are the text of that window's title box as it stands, even with the window
// hidden; the importer's notes below its title stay out of the file.
TEST_F(SaveDialogTest, TheBuilderWindowsTitleTheirAirfoilsEvenHidden) {
  const fs::path foils = t.folder / "foils";
  fs::create_directories(foils);
  // The mix-and-match and import windows both list this folder, which holds only the copied file.
  fs::copy_file(fs::path(QW_TEST_DATA) / "import" / "naca2412_credit.dat", foils / "a2412.dat");
  t.ws.GeneralSettings()[gs::MixFolder] = foils.string();
  t.ws.GeneralSettings()[gs::ImportFolder] = foils.string();
  // Saves in the given layout to title<code>.txt through the dialog and returns the file's first
  // line without its trailing CR, or an empty string for an empty file.
  const auto titleLine = [&](int code) {
    main->Menu("mnuAirfoilS")->trigger();
    frmSave* w = Dialog();
    const fs::path target = t.folder / "home" / ("title" + std::to_string(code) + ".txt");
    w->cmbSaveFormat->setCurrentIndex(code);
    w->cmbSaveFormat_Click();
    w->txtFilename->setText(QString::fromStdString(target.string()));
    w->cmdSave->click();
    const auto lines = Lines(target);
    std::string first = lines.empty() ? "" : lines[0];
    if (!first.empty() && first.back() == '\r') first.pop_back();
    return first;
  };
  // Checks the type code first, so a failure shows which window set it, then checks the DAT and
  // RCCAD titles.
  const auto expectTitles = [&](const std::string& typeCode, const std::string& title) {
    EXPECT_EQ(AP()[ap::TypeCode].Str(), typeCode);
    for (int code : {kSaveDat, kSaveRccad})
      EXPECT_EQ(titleLine(code), title + ": MADE BY Quillworth!") << typeCode << " " << code;
  };

  ui::TestApp::Trigger("mnuMixnMatch");
  auto* mix = main->windows().Find<frmMixnMatch>();
  ASSERT_TRUE(mix);
  // Row 0 in both lists, so the only file is blended with itself.
  mix->File1->setCurrentRow(0);
  mix->File2->setCurrentRow(0);
  mix->txtDescription->setText("Blended 2412");
  // Hidden before saving: the title comes from the box text while the window is not shown.
  mix->Hide();
  expectTitles("MNM", "Blended 2412");

  ui::TestApp::Trigger("mnuDeformIt");
  auto* deform = main->windows().Find<DeformIt>();
  ASSERT_TRUE(deform);
  deform->txtAirfoilName->setText("Reshaped 2412");
  deform->Hide();
  expectTitles("DEF", "Reshaped 2412");

  ui::TestApp::Trigger("mnuArchnew");
  auto* imp = main->windows().Find<frmIMPORT>();
  ASSERT_TRUE(imp);
  imp->Hide();
  // No row is picked in the importer; the expected title is the name taken from the copied file,
  // without the notes that follow it.
  expectTitles("IMP", "NACA 2412");
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
}
