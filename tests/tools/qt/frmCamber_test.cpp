// The meanline tool window on a NACA 2412 made through the main window's menus.
#include <QAction>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "airfoils/naca/qt/naca_windows.h"
#include "doubles/recording_spreadsheet.h"
#include "settings/qt/frmGeometryProperties.h"
#include "support/test_app.h"
#include "tools/qt/frmCamber.h"
#include "ui/window_registry.h"

using namespace qw;
using platform::Icon;

namespace {

// Each test starts from NACA 2412, made by SetUp through the NACA 4 menu. The helpers read the
// workspace and the window registry.
struct CamberWindowTest : ::testing::Test {
  ui::TestApp t{"camberwin"};
  fMainForm* main = t.MakeMainForm();

  void SetUp() override {
    t.Trigger("mnuNACA4");
    ASSERT_EQ(Name(), "NACA 2412");
  }
  std::string Name() { return t.ws.AirfoilParams()(ap::AirfoilName).Str(); }
  frmCamber* Tool() { return Windows().Find<frmCamber>(); }
  // The CLMAX checkbox of the geometry properties window. The tests see it on while the flap tab
  // is active and off otherwise.
  bool CLMax() { return Windows().Load<frmGeometryProperties>()->chkCLMAX->isChecked(); }
  // The largest camber ordinate and where it lies.
  std::pair<double, double> CamberPeak() {
    const auto& a = t.ws.airfoil;
    double peak = 0, at = 0;
    // CamberX(0) holds the station count. The loop keeps the ordinate of largest magnitude with
    // its sign, and the x where it lies.
    for (int i = 1; i <= static_cast<int>(a.CamberX(0)); ++i)
      if (std::fabs(a.CamberY(i)) > std::fabs(peak)) peak = a.CamberY(i), at = a.CamberX(i);
    return {peak, at};
  }
  // The tests treat GeneratedY(1) as the trailing-edge ordinate and measure flap deflection by its
  // change.
  float TrailingEdgeY() { return t.ws.airfoil.GeneratedY(1); }
};

}  // namespace

TEST_F(CamberWindowTest, ModifyMeanlineOpensAtTheFirstTabInReplaceMode) {
  // The menu opens the tool in replace mode: the NACA 6 button reads Apply and its subtract button
  // is hidden. Clicking optCamberAdd turns on add mode and shows all four subtract buttons.
  t.Trigger("mnuCamberMod");
  frmCamber* w = Tool();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsShown());
  EXPECT_EQ(w->SSTab1->currentIndex(), 0);
  // Opening the tool sets CamberToolOpen to 1. Closing it sets 0 again, as the flap test checks.
  EXPECT_TRUE(t.ws.AirfoilParams()(ap::CamberToolOpen).Is(1.0));
  EXPECT_FALSE(CLMax());
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
  EXPECT_EQ(w->txtModName->text(), QString("NACA 2412"));
  EXPECT_EQ(w->btnADDCamberNACA6->text(), QString("Apply This Meanline"));
  EXPECT_TRUE(w->btnSUBTRACTCamberNACA6->isHidden());
  w->optCamberAdd->click();
  EXPECT_EQ(w->btnADDCamberNACA4->text(), QString("ADD This Meanline"));
  for (QPushButton* b : {w->btnSUBTRACTCamberNACA4, w->btnSUBTRACTCamberNACA5, w->btnSUBTRACTCamberNACA6,
                         w->btnSubtractCamberCUSTOM})
    EXPECT_FALSE(b->isHidden());
  // The plot shows the contour and the camber line of the airfoil.
  EXPECT_GT(w->picCamber->DisplayListSize(), 100);
}

TEST_F(CamberWindowTest, DecamberAddNaca6ThenRevert) {
  t.Trigger("mnuCamberMod");
  frmCamber* w = Tool();
  ASSERT_NE(w, nullptr);
  // NACA 2412 has a peak camber of 2 % of chord.
  EXPECT_NEAR(CamberPeak().first, 0.02, 2e-4);

  w->btnDECAMBER->click();
  EXPECT_NEAR(CamberPeak().first, 0.0, 1e-6);
  EXPECT_EQ(Name(), "NACA 2412 -CAMBER ");
  // A second decamber leaves the name as it is, so the -CAMBER suffix is not added twice.
  w->btnDECAMBER->click();
  EXPECT_EQ(w->txtModName->text(), QString("NACA 2412 -CAMBER "));

  // The uniform-load line of design lift 0.2: peak CL ln2 / (4 pi) at mid-chord.
  w->SSTab1->setCurrentIndex(2);
  w->btnADDCamberNACA6->click();
  const auto [peak, at] = CamberPeak();
  // 0.2 × 0.693 / 12.566 ≈ 0.0110, checked to 2e-5. The name also gains an N6( tag.
  EXPECT_NEAR(peak, 0.2 * std::log(2.0) / (4 * M_PI), 2e-5);
  EXPECT_NEAR(at, 0.5, 0.03);
  EXPECT_NE(Name().find("N6("), std::string::npos) << Name();

  // Revert restores the airfoil the tool opened on, undoing both the decamber and the added line:
  // the peak is back to 0.02 at 40 % chord.
  w->btnRevert->click();
  EXPECT_EQ(Name(), "NACA 2412");
  EXPECT_EQ(w->txtModName->text(), QString("NACA 2412"));
  EXPECT_NEAR(CamberPeak().first, 0.02, 2e-4);
  EXPECT_NEAR(CamberPeak().second, 0.4, 0.03);
}

TEST_F(CamberWindowTest, SteppersRebuildTheDesignations) {
  t.Trigger("mnuCamberMod");
  frmCamber* w = Tool();
  // Two down clicks take the NACA 4 camber from 2 to 0. The designation and the location box are
  // rebuilt after each click.
  w->btnCamberDOWNn4->click();
  w->btnCamberDOWNn4->click();
  EXPECT_EQ(w->txtCamberNameNACA4->text(), QString("NACA 00xx MEANLINE"));
  EXPECT_EQ(w->txtCamberLOCATIONn4->text(), QString("0"));
  w->btnCamberLocUPn4->click();
  EXPECT_EQ(w->txtCamberNameNACA4->text(), QString("NACA 11xx MEANLINE"));
  // One NACA 5 camber step up gives 330xx, and the reflex checkbox is disabled for it.
  w->btnCamberUPn5->click();
  EXPECT_FALSE(w->chkReflex->isEnabled());
  EXPECT_EQ(w->txtCamberNameNACA5->text(), QString("NACA 330xx MEANLINE"));
  // By-tenths sets the design lift to 0.20, which the NACA 6 name shows as (2). chk6A then sets
  // the a value to 0.8 and disables its up stepper.
  w->chkByTenths->click();
  EXPECT_EQ(w->txtCL->text(), QString("0.20"));
  EXPECT_EQ(w->txtCamberNameNACA6->text(), QString("NACA 6x-(2)xx,  A=1.0 MEANLINE"));
  w->chk6A->click();
  EXPECT_EQ(w->txtMeanline->text(), QString("0.8"));
  EXPECT_FALSE(w->btnMeanlineUPn6->isEnabled());
}

TEST_F(CamberWindowTest, FlapSteppersMoveThePlotAndClosingReverts) {
  // The flap menu opens the tool on the flap tab, shows one critical message and turns CLMAX on.
  t.Trigger("mnuSimFlap");
  frmCamber* w = Tool();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->SSTab1->currentIndex(), frmCamber::kFlapTab);
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_NE(t.dialogs.asked[0].text.find("altorythm"), std::string::npos);
  EXPECT_EQ(t.dialogs.asked[0].icon, Icon::Critical);
  EXPECT_TRUE(CLMax());

  // The trailing-edge height and the display list are taken before any flap step so they can be
  // compared afterwards.
  const float te = TrailingEdgeY();
  const auto before = w->picCamber->DisplayList();
  // One up click adds 5 degrees. With the hinge at 75 % the trailing edge is 0.25 chord behind it,
  // so it drops 0.25 × tan 5° ≈ 0.0219.
  w->btnFlapUp->click();
  EXPECT_EQ(w->txtFlapAngle->text(), QString("5"));
  // A hinge at 75 % turned 5 degrees trailing edge down.
  EXPECT_NEAR(TrailingEdgeY() - te, -0.25 * std::tan(5 * M_PI / 180), 2e-4);
  const auto after = w->picCamber->DisplayList();
  bool moved = before.size() != after.size();
  // The plot counts as moved if the list size changed or any item's y ends differ.
  for (size_t i = 0; !moved && i < before.size(); ++i) moved = before[i].y1 != after[i].y1 || before[i].y2 != after[i].y2;
  EXPECT_TRUE(moved);
  // 5 + 4 × 5 = 20 degrees. One hinge step right then moves 75 to 80.
  for (int i = 0; i < 4; ++i) w->btnFlapUp->click();
  EXPECT_EQ(w->txtFlapAngle->text(), QString("20"));
  w->btnHingeRight->click();
  EXPECT_EQ(w->txtFlapX->text(), QString("80"));

  w->txtFlapAngle->setText("steep");
  // The bad text is reset to 0 with the stepper's message, and the step is not applied on top: the
  // box reads 0, not -5.
  w->btnFlapDown->click();
  EXPECT_EQ(w->txtFlapAngle->text(), QString("0"));
  EXPECT_TRUE(t.dialogs.WasAsked(FlapBoxMessage(FlapStepper::DeflectionDown)));

  w->txtFlapAngle->setText("10");
  // 10 + 5 = 15 degrees with the hinge now at 80 % gives a drop of 0.2 × tan 15° ≈ 0.054, beyond
  // the 0.03 checked.
  w->btnFlapUp->click();
  EXPECT_LT(TrailingEdgeY(), te - 0.03f);

  const int messages = t.dialogs.MessageCount();
  // Flush runs the pending events so the close completes before the checks. Closing from the flap
  // tab shows one notice, clears CLMAX and CamberToolOpen, and restores the unflapped trailing
  // edge.
  w->Unload();
  ui::TestApp::Flush();
  EXPECT_FALSE(Tool());
  ASSERT_EQ(t.dialogs.MessageCount(), messages + 1);
  EXPECT_EQ(t.dialogs.asked.back().text, kFlapClosedNotice);
  EXPECT_FALSE(CLMax());
  EXPECT_TRUE(t.ws.AirfoilParams()(ap::CamberToolOpen).Is(0.0));
  EXPECT_EQ(Name(), "NACA 2412");
  EXPECT_NEAR(TrailingEdgeY(), te, 1e-6);
}

TEST_F(CamberWindowTest, TabNoticeAndClosingOnAnotherTab) {
  t.Trigger("mnuCamberMod");
  frmCamber* w = Tool();
  // Entering the flap tab from the meanline tool shows the tab notice and turns CLMAX on. Leaving
  // it turns CLMAX off again.
  w->SSTab1->setCurrentIndex(frmCamber::kFlapTab);
  EXPECT_TRUE(t.dialogs.WasAsked(kFlapTabNotice));
  EXPECT_TRUE(CLMax());
  w->SSTab1->setCurrentIndex(1);
  EXPECT_FALSE(CLMax());
  const int messages = t.dialogs.MessageCount();
  // The menu command closes the open tool (no message on tab 1) and opens a fresh one.
  t.Trigger("mnuCamberMod");
  EXPECT_EQ(t.dialogs.MessageCount(), messages);
  // The old pointer is only compared, never used. A different address shows that a new window was
  // made.
  EXPECT_NE(Tool(), w);
}

TEST_F(CamberWindowTest, ANewFamilyAirfoilIsTakenUpByTheOpenTool) {
  t.Trigger("mnuCamberMod");
  frmCamber* w = Tool();
  // Decamber leaves the tool with a pending action. A camber peak above 0.01 on the new NACA 5
  // section shows it was not applied there.
  w->btnDECAMBER->click();
  t.Trigger("mnuNACA5");
  EXPECT_EQ(Name(), "NACA 23012");
  // The tool resampled the new airfoil and drew it; its pending action is none.
  EXPECT_TRUE(w->state.MeanlineActionCode.empty());
  EXPECT_GT(CamberPeak().first, 0.01);
}

TEST_F(CamberWindowTest, ZoomBoxAndRestore) {
  t.Trigger("mnuCamberMod");
  frmCamber* w = Tool();
  // A left drag from (0.2, 0.1) to (0.5, 0.0) in plot units keeps the width 0.3 and sets the
  // height to 0.3 / 1.62 ≈ 0.185, not the dragged 0.1.
  w->picCamber->SendMouseDown(ui::kLeftButton, 0, 0.2f, 0.1f);
  w->picCamber->SendMouseMove(ui::kLeftButton, 0, 0.5f, 0.0f);
  w->picCamber->SendMouseUp(ui::kLeftButton, 0, 0.5f, 0.0f);
  const ViewRect v = t.ws.view.Get(viewrow::Meanline);
  EXPECT_FLOAT_EQ(v.left, 0.2f);
  EXPECT_FLOAT_EQ(v.right, 0.5f);
  EXPECT_NEAR(v.top - v.bottom, 0.3 / 1.62, 1e-6);
  EXPECT_FLOAT_EQ(static_cast<float>(w->picCamber->ScaleLeft()), 0.2f);
  // The readout names the point under the mouse.
  w->picCamber->SendMouseMove(0, 0, 0.0f, 0.0f);
  // The readout in the geometry properties window shows x/c as a percent with two decimals here.
  EXPECT_EQ(Windows().Load<frmGeometryProperties>()->txtXC->text(), QString("0.00%"));
  w->btnRestoreView->click();
  EXPECT_EQ(t.ws.view.Get(viewrow::Meanline), kStandardDefaultView);
}

TEST_F(CamberWindowTest, SaveGoesThroughTheDialogAndSendsTheTable) {
  t.Trigger("mnuCamberMod");
  frmCamber* w = Tool();
  const QString before = w->txtExportCamberFilename->text();
  // dialogs.files queues answers for the next file dialogs. nullopt acts as a cancel and leaves
  // the filename box unchanged.
  t.dialogs.files = {std::nullopt};
  w->btnSaveCamber->click();
  EXPECT_EQ(w->txtExportCamberFilename->text(), before);

  const std::string path = (t.folder / "line.cam").string();
  t.dialogs.files = {path};
  w->btnSaveCamber->click();
  EXPECT_EQ(w->txtExportCamberFilename->text(), QString::fromStdString(path));
  std::ifstream in(path);
  std::string title, count;
  std::getline(in, title);
  std::getline(in, count);
  // The file starts with the name line and then the station count. Lines end in CR LF, so getline
  // keeps the trailing CR.
  EXPECT_EQ(title, "NACA 2412\r");
  EXPECT_EQ(std::stoi(count), static_cast<int>(t.ws.airfoil.CamberX(0)));

  RecordingSpreadsheet sheet;
  // The recording spreadsheet captures the workbook shown. Its last row is the surface station
  // count plus three title and header rows.
  w->SetSpreadsheet(&sheet);
  w->btnSendToExcel->click();
  ASSERT_EQ(sheet.shown.size(), 1u);
  const Worksheet& s = sheet.shown[0].Sheet(1);
  EXPECT_EQ(s.Name(), "Airfoil_&_Meanline");
  EXPECT_EQ(s.Text(1, 1), "NACA 2412");
  EXPECT_EQ(s.Text(3, 5), "Camber_X");
  EXPECT_EQ(s.LastRow(), static_cast<int>(t.ws.airfoil.UpperX(0)) + 3);
}

TEST_F(CamberWindowTest, BrowseTakesACamberFileAndViewOpensIt) {
  t.Trigger("mnuCamberMod");
  frmCamber* w = Tool();
  const QString before = w->txtCamberImportFileName->text();
  t.dialogs.files = {std::nullopt};
  w->btnBrowse->click();
  EXPECT_EQ(w->txtCamberImportFileName->text(), before);
  // The chosen path goes into the box and into the CamberFile setting. Neither browse nor view
  // needs the file to exist.
  t.dialogs.files = {std::string("/some/where/line.cam")};
  w->btnBrowse->click();
  EXPECT_EQ(w->txtCamberImportFileName->text(), QString("/some/where/line.cam"));
  EXPECT_EQ(t.ws.GeneralSettings()(gs::CamberFile).Str(), "/some/where/line.cam");
  // View starts the launcher with the path as its only argument.
  w->btnViewFile->click();
  ASSERT_EQ(t.launcher.started.size(), 1u);
  EXPECT_EQ(t.launcher.started[0].args, std::vector<std::string>{"/some/where/line.cam"});
  // A custom line from a missing file is reported and the airfoil stays.
  const float te = TrailingEdgeY();
  // Reading the custom line from a file that does not exist shows a message naming it, and the
  // trailing edge stays where it was.
  w->btnAddCamberCUSTOM->click();
  EXPECT_GE(t.dialogs.MessageCount(), 1);
  EXPECT_NE(t.dialogs.asked.back().text.find("line.cam"), std::string::npos);
  EXPECT_FLOAT_EQ(TrailingEdgeY(), te);
}

// Texts typed into the flap boxes: what lies outside the flap's geometry is refused with the
// box's range and reset, what lies inside runs the flap; no box and no point is ever anything
// but a finite number.
TEST_F(CamberWindowTest, FlapBoxesRefuseWhatTheirGeometryDoesNotAllow) {
  t.Trigger("mnuSimFlap");
  frmCamber* w = Tool();
  ASSERT_NE(w, nullptr);
  // Each case gives the text typed, the stepper clicked, the part of the refusal message expected
  // ("" when none) and the box text afterwards.
  struct Case {
    QLineEdit* box;
    QToolButton* stepper;
    const char* typed;
    const char* message;  // "" when the text is taken
    const char* after;
  } cases[] = {
      {w->txtFlapX, w->btnHingeRight, "1e300", "from 0 to 100 (percent of chord).  It has been reset to 75.", "75"},
      {w->txtFlapX, w->btnHingeLeft, "-1e300", "from 0 to 100 (percent of chord).  It has been reset to 75.", "75"},
      {w->txtFlapX, w->btnHingeRight, "NaN", "from 0 to 100 (percent of chord).  It has been reset to 75.", "75"},
      {w->txtFlapX, w->btnHingeRight, "1e-307", "", "5"},
      {w->txtFlapAngle, w->btnFlapUp, "1e300", "from -89 to 89 (degrees).  It has been reset to 0.", "0"},
      {w->txtFlapAngle, w->btnFlapDown, "-1e300", "from -89 to 89 (degrees).  It has been reset to 0.", "0"},
      {w->txtFlapAngle, w->btnFlapUp, "NaN", "from -89 to 89 (degrees).  It has been reset to 0.", "0"},
      {w->txtFlapAngle, w->btnFlapDown, "90", "from -89 to 89 (degrees).  It has been reset to 0.", "0"},
      {w->txtFlapAngle, w->btnFlapUp, "1e-307", "", "5"},
  };
  // A box counts only if TryNumber parses it and the value is finite, which rejects inf and nan
  // texts.
  auto finite = [](const QString& s) {
    double v;
    return num::TryNumber(s.toStdString(), v) && std::isfinite(v);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const int before = t.dialogs.MessageCount();
    c.box->setText(QString::fromUtf8(c.typed));
    c.stepper->click();
    EXPECT_EQ(c.box->text(), QString::fromUtf8(c.after));
    if (*c.message) {
      ASSERT_EQ(t.dialogs.MessageCount(), before + 1);
      EXPECT_NE(t.dialogs.Messages().back().find(c.message), std::string::npos) << t.dialogs.Messages().back();
    } else {
      EXPECT_EQ(t.dialogs.MessageCount(), before);
    }
    EXPECT_TRUE(finite(w->txtFlapX->text())) << w->txtFlapX->text().toStdString();
    EXPECT_TRUE(finite(w->txtFlapAngle->text())) << w->txtFlapAngle->text().toStdString();
    const QString name = w->txtModName->text().toLower();
    EXPECT_FALSE(name.contains(QStringLiteral("inf")) || name.contains(QStringLiteral("nan"))) << name.toStdString();
    const auto& a = t.ws.airfoil;
    // ActiveAirfoilX(0) holds the point count. Every ordinate must stay finite and within ±1 after
    // each case.
    for (int i = 1; i <= static_cast<int>(a.ActiveAirfoilX(0)); ++i)
      ASSERT_TRUE(std::isfinite(a.ActiveAirfoilY(i)) && std::fabs(a.ActiveAirfoilY(i)) < 1.0f) << i;
  }
}
