/*
 * Drives the Qt CAD export windows from the main form's menus, with the CATIA, Rhinoceros and
 * SolidWorks services replaced by recording doubles. SetUp loads a five-point airfoil into both
 * the active and the generated arrays, names it, and points TheCadServices at the fixture's
 * recorders, sleeper, random source and macro folder. TearDown puts the services back. The tests
 * check the dialog defaults, what each send records, when a window is hidden or unloaded, and how
 * messages and macro files are handled when no recorder is available.
 */
#include "output/qt/cad_windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/qt/fMainForm.h"
#include "doubles/cad_recorder.h"
#include "doubles/scripted_clock.h"
#include "settings/qt/frmGeometryProperties.h"
#include "support/test_app.h"

using namespace qw;
using platform::Icon;

namespace {

class CadWindowsTest : public ::testing::Test {
 protected:
  // The menus must be enabled before Trigger, or the export items could not be fired.
  void SetUp() override {
    main = t.MakeMainForm();
    main->EnableMenus(true);
    auto& a = t.ws.airfoil;
    // Five points, upper trailing edge around the leading edge; the trailing edge open.
    const float pts[5][2] = {{1.0f, 0.0025f}, {0.5f, 0.06f}, {0.0f, 0.0f}, {0.5f, -0.04f}, {1.0f, -0.0025f}};
    // Element 0 of each array holds the point count, 5.
    for (Array<float>* arr : {&a.ActiveAirfoilX, &a.ActiveAirfoilY, &a.GeneratedX, &a.GeneratedY}) (*arr)[0] = 5;
    for (int i = 1; i <= 5; ++i) {
      a.ActiveAirfoilX[i] = a.GeneratedX[i] = pts[i - 1][0];
      a.ActiveAirfoilY[i] = a.GeneratedY[i] = pts[i - 1][1];
    }
    t.ws.AirfoilParams()[ap::TypeCode] = "N4";
    t.ws.AirfoilParams()[ap::AirfoilName] = "NACA 2412";
    // Each factory returns the fixture's shared recorder, so every send in a test lands in the
    // same call list.
    TheCadServices().catia = [this](const std::string&) { return catia; };
    TheCadServices().rhino = [this](const std::string&) { return rhino; };
    TheCadServices().solidWorks = [this](const std::string&) { return solidWorks; };
    TheCadServices().sleeper = &sleeper;
    TheCadServices().random = &random;
    // Macro save dialogs start in this folder inside the test app's folder.
    TheCadServices().macroFolder = (t.folder / "home").string();
  }
  void TearDown() override { ResetCadServices(); }
  void Trigger(const char* item) { main->Menu(item)->trigger(); }

  ui::TestApp t{"cadwin"};
  fMainForm* main = nullptr;
  std::shared_ptr<platform::CatiaRecorder> catia = std::make_shared<platform::CatiaRecorder>();
  std::shared_ptr<platform::RhinoRecorder> rhino = std::make_shared<platform::RhinoRecorder>();
  std::shared_ptr<platform::SolidWorksRecorder> solidWorks = std::make_shared<platform::SolidWorksRecorder>();
  platform::RecordingSleeper sleeper;
  platform::FixedRandom random;
};

// Sends only a key press directly to the widget, with no release event.
void Key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
}

// Restarts the search one character after each hit, so overlapping matches are counted too.
int qwtest_count(const std::string& text, const std::string& word) {
  int n = 0;
  for (size_t p = text.find(word); p != std::string::npos; p = text.find(word, p + 1)) ++n;
  return n;
}

std::vector<std::string> Items(const QComboBox* c) {
  std::vector<std::string> v;
  for (int i = 0; i < c->count(); ++i) v.push_back(c->itemText(i).toStdString());
  return v;
}

}  // namespace

TEST_F(CadWindowsTest, CatiaMenuOpensTheDialogWithItsDesignValues) {
  Trigger("mnuAirfoilToCATIA");
  auto* w = Windows().Find<frmCADexportCATIA>();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->IsShown());
  EXPECT_EQ(w->Caption(), "Sending AIRFOIL Directly To CATIA");
  // A new dialog starts from the design values: chord 12 in INCHES, new CATIA and front view.
  EXPECT_EQ(w->txtCAD_Chord->text(), "12");
  EXPECT_EQ(Items(w->cmbUNITS), (std::vector<std::string>{"INCHES", "FEET", "YARDS", "millimeters",
                                                          "centimeters", "meters", "NO_UNITS"}));
  EXPECT_EQ(w->cmbUNITS->currentText(), "INCHES");
  EXPECT_TRUE(w->optNEWcatia->isChecked());
  EXPECT_TRUE(w->optFrontView->isChecked());
  EXPECT_TRUE(w->cmdSEND->font().bold());
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
}

TEST_F(CadWindowsTest, CatiaSendScalesToMillimetresAndHidesTheDialog) {
  Trigger("mnuAirfoilToCATIA");
  auto* w = Windows().Find<frmCADexportCATIA>();
  w->optTopView->setChecked(true);
  w->optOLDcatia->setChecked(true);
  w->txtCAD_Chord->setText("2");
  // Index 5 is meters, so a chord of 2 scales contour values by 2000 mm.
  w->cmbUNITS->setCurrentIndex(5);  // meters
  w->cmdSEND->click();
  ASSERT_EQ(catia->Count("AddNewPointCoord"), 5);
  // Top View: (x, y) -> (-2000 y, 2000 x, 0).
  EXPECT_EQ(catia->Find("AddNewPointCoord", 1)->numbers, (std::vector<double>{-120.0, 1000.0, 0.0}));
  // Selecting the old CATIA option adds a control point for each of the five points.
  EXPECT_EQ(catia->Count("AddNewControlPoint"), 5);  // release 2
  EXPECT_EQ(catia->Find("ChangeFeatureName")->texts, (std::vector<std::string>{"NACA 2412"}));
  EXPECT_FALSE(w->IsShown());
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
  // The notice came and went.
  EXPECT_FALSE(Windows().Find<frmWaiting>());
  // Hidden, not unloaded: the next opening offers the same values.
  Trigger("mnuAirfoilToCATIA");
  EXPECT_EQ(Windows().Find<frmCADexportCATIA>(), w);
  EXPECT_EQ(w->txtCAD_Chord->text(), "2");
  EXPECT_TRUE(w->optTopView->isChecked());
}

TEST_F(CadWindowsTest, CatiaNotRunningAsksAndStaysOpen) {
  catia->running = false;
  // The user cancels the prompt to start CATIA. Nothing is sent, and the dialog stays open for
  // another try.
  t.dialogs.answers = {platform::Answer::Cancel};
  Trigger("mnuAirfoilToCATIA");
  auto* w = Windows().Find<frmCADexportCATIA>();
  w->cmdSEND->click();
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_EQ(t.dialogs.asked[0].buttons, platform::Buttons::OKCancel);
  EXPECT_EQ(catia->Count("AddNewPointCoord"), 0);
  EXPECT_TRUE(w->IsShown());
}

TEST_F(CadWindowsTest, BadChordIsRefusedAndNothingIsSent) {
  Trigger("mnuAirfoilToCATIA");
  auto* c = Windows().Find<frmCADexportCATIA>();
  Trigger("mnuAirfoilToSolidWorks");
  auto* s = Windows().Find<frmCADexport>();
  // Empty text and text that is not a number get the same message as zero or a negative chord.
  for (const char* text : {"0", "-1", "", "abc"}) {
    SCOPED_TRACE(text);
    t.dialogs.asked.clear();
    c->txtCAD_Chord->setText(text);
    c->cmdSEND->click();
    s->txtCAD_Chord->setText(text);
    s->cmdSEND->click();
    ASSERT_EQ(t.dialogs.MessageCount(), 2);
    for (const auto& a : t.dialogs.asked) {
      EXPECT_EQ(a.text, "The Chordlength must be a positive non-zero number.");
      EXPECT_EQ(a.icon, Icon::Critical);
    }
    EXPECT_TRUE(c->IsShown());
    EXPECT_TRUE(s->IsShown());
  }
  // No chord that was refused reached either recorder.
  EXPECT_TRUE(catia->calls.empty());
  EXPECT_TRUE(solidWorks->calls.empty());
}

TEST_F(CadWindowsTest, EnterInTheChordBoxSendsAndEscapeCancels) {
  Trigger("mnuAirfoilToSolidWorks");
  auto* w = Windows().Find<frmCADexport>();
  // Enter in the chord box sends with the default 12 inches and hides the window.
  Key(w->txtCAD_Chord, Qt::Key_Return);
  EXPECT_EQ(solidWorks->Count("SketchSpline"), 5);
  EXPECT_FALSE(w->IsShown());
  Trigger("mnuAirfoilToSolidWorks");
  w->txtCAD_Chord->setText("7");
  Key(w->txtCAD_Chord, Qt::Key_Escape);
  // Pending events are run so that the unload is finished before Find looks for the window.
  ui::TestApp::Flush();
  EXPECT_FALSE(Windows().Find<frmCADexport>());
  EXPECT_EQ(solidWorks->Count("SketchSpline"), 5);
  // Cancel unloaded it: the next opening starts from the design values.
  Trigger("mnuAirfoilToSolidWorks");
  // A window that was unloaded comes back with the design chord, not the 7 typed before Escape.
  EXPECT_EQ(Windows().Find<frmCADexport>()->txtCAD_Chord->text(), "12");
}

TEST_F(CadWindowsTest, SolidWorksAndRhinocerosModesShareTheDialog) {
  Trigger("mnuAirfoilToSolidWorks");
  auto* w = Windows().Find<frmCADexport>();
  EXPECT_EQ(w->Caption(), "Sending AIRFOIL Directly To SolidWorks");
  // In SolidWorks mode the Rhino options are hidden and Label1 is shown. Rhinoceros mode swaps the
  // two.
  EXPECT_TRUE(w->frmRhino->isHidden());
  EXPECT_FALSE(w->Label1->isHidden());
  w->cmdSEND->click();  // 12 INCHES
  const platform::CadCall* last = solidWorks->Find("SketchSpline", 4);
  ASSERT_TRUE(last);
  // The last spline point is (1.0, -0.0025); 12 inches gives x = 0.3048 m.
  EXPECT_NEAR(last->numbers[1], 0.3048, 1e-6);
  EXPECT_FALSE(w->IsShown());

  // Rhinoceros after SolidWorks, without Cancel: the same chord and unit, its own controls.
  w->txtCAD_Chord->setText("1.5");
  w->cmbUNITS->setCurrentIndex(1);  // FEET
  Trigger("mnuRhinoAirfoil");
  EXPECT_EQ(Windows().Find<frmCADexport>(), w);
  EXPECT_EQ(w->Caption(), "Sending AIRFOIL Directly To Rhinoceros");
  EXPECT_FALSE(w->frmRhino->isHidden());
  EXPECT_TRUE(w->Label1->isHidden());
  EXPECT_EQ(w->txtCAD_Chord->text(), "1.5");
  w->optRhino4->setChecked(true);
  // Unit system 4 is read as metres, so 1.5 feet becomes 1.5 × 0.3048 = 0.4572.
  rhino->unitSystem = 4;  // metres
  t.dialogs.answers = {platform::Answer::OK};
  w->cmdSEND->click();
  ASSERT_EQ(t.dialogs.MessageCount(), 1);  // the version's prompt, once
  EXPECT_NE(t.dialogs.asked[0].text.find("Rhino V4"), std::string::npos);
  EXPECT_EQ(rhino->Find("CreateObject")->texts, (std::vector<std::string>{"Rhino4.Application"}));
  std::vector<platform::CadPoint> p = rhino->Polyline();
  ASSERT_EQ(p.size(), 5u);
  EXPECT_NEAR(p[0].x, 1.5 * 0.3048, 1e-6);  // 0.4572 m
  EXPECT_FALSE(w->IsShown());
  // The prompt flag lives in the construction-parameters window: a second export asks no more.
  Trigger("mnuRhinoAirfoil");
  // The second send adds no dialog, because the flag saying the prompt was shown outlives this
  // window.
  w->cmdSEND->click();
  EXPECT_EQ(t.dialogs.MessageCount(), 1);
}

TEST_F(CadWindowsTest, RhinocerosNeverReadyEndsInBothMessagesAndHides) {
  // The script object never becomes ready, so every attempt fails. The sleeper records 20 waits of
  // 500 before the two error messages.
  rhino->scriptObjectAtAttempt = 0;
  Windows().Load<frmGeometryProperties>()->chkRhinoOpenAirfoil->setChecked(true);
  Trigger("mnuRhinoAirfoil");
  auto* w = Windows().Find<frmCADexport>();
  w->cmdSEND->click();
  EXPECT_EQ(sleeper.slept, std::vector<int>(20, 500));
  ASSERT_EQ(t.dialogs.MessageCount(), 2);
  EXPECT_EQ(t.dialogs.asked[0].text.rfind("Unable to grab Rhino Version 4's script interface.", 0), 0u);
  EXPECT_EQ(t.dialogs.asked[1].text.rfind("A problem was encountered.", 0), 0u);
  EXPECT_FALSE(w->IsShown());
}

TEST_F(CadWindowsTest, WithoutARecorderTheMacroIsSavedWhereTheUserChooses) {
  // Without recorders the CATIA send writes a macro file, in a location chosen through a save
  // dialog.
  ResetCadServices();
  TheCadServices().macroFolder = (t.folder / "home").string();
  const std::string path = (t.folder / "home" / "wing rib.CATScript").string();
  t.dialogs.files = {path};
  Trigger("mnuAirfoilToCATIA");
  auto* w = Windows().Find<frmCADexportCATIA>();
  w->cmdSEND->click();
  ASSERT_EQ(t.dialogs.asked.size(), 2u);
  EXPECT_EQ(t.dialogs.asked[0].kind, platform::ScriptedDialogs::Kind::Save);
  EXPECT_EQ(t.dialogs.asked[0].file.initialFolder, (t.folder / "home").string());
  // The suggested file name is the airfoil name plus the .CATScript extension.
  EXPECT_EQ(t.dialogs.asked[0].file.initialFile, "NACA 2412.CATScript");
  EXPECT_NE(t.dialogs.asked[1].text.find(path), std::string::npos);
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("Sub CATMain()"), std::string::npos);
  // The macro holds one AddNewPointCoord call for each of the five points.
  EXPECT_EQ(qwtest_count(text.str(), "AddNewPointCoord("), 5);
  EXPECT_FALSE(w->IsShown());
}

TEST_F(CadWindowsTest, CancellingTheMacroSaveKeepsTheCatiaDialogOpen) {
  ResetCadServices();
  // The save dialog returns no file, so no message follows and the CATIA dialog stays open.
  t.dialogs.files = {std::nullopt};
  Trigger("mnuAirfoilToCATIA");
  auto* w = Windows().Find<frmCADexportCATIA>();
  w->cmdSEND->click();
  EXPECT_TRUE(w->IsShown());
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
}
