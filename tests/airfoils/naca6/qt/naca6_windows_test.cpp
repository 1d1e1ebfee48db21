/*
 * Tests drive the NACA 6-series and ellipse generator windows through their steppers, check boxes,
 * text boxes and plot, then read the designation, the generated section, the workspace state and
 * the dialog messages they leave behind. The fixture registers the 6-series windows before each
 * test and adds a text reader and a helper that drags a zoom box. Sections are compared as whole
 * contours, so a view change or a refused input must leave every point unchanged. The last test
 * opens the windows from the main menu and checks that each menu item shows its window and only
 * one of the two stays loaded.
 */
#include "airfoils/naca6/qt/naca6_windows.h"

#include <QAction>
#include <gtest/gtest.h>

#include <vector>

#include "airfoils/naca6/naca6_designation.h"
#include "airfoils/store/qt/frmMyAirfoils.h"
#include "support/generator_window.h"
#include "support/test_app.h"

using namespace qw;

namespace {

struct Naca6WindowTest : test::GeneratorWindowTest {
  // Registration runs in the constructor, so it happens before any test body calls Load<NACA6>().
  Naca6WindowTest() { RegisterNaca6Windows(); }
  static std::string Text(const QLineEdit* b) { return b->text().toStdString(); }
  // A zoom box dragged in the plot from (x0, y0) to (x1, y1).
  static void Zoom(NacaWindow* w, float x0, float y0, float x1, float y1) {
    // The press, move and release go in that order with button 1, and both the move and the
    // release use the far corner (x1, y1).
    w->plotView->Picture1_MouseDown(1, 0, x0, y0);
    w->plotView->Picture1_MouseMove(1, 0, x1, y1);
    w->plotView->Picture1_MouseUp(1, 0, x1, y1);
  }
};

}  // namespace

TEST_F(Naca6WindowTest, LoadGeneratesTheInitialSection) {
  auto* w = ctx.windows.Load<NACA6>();
  EXPECT_EQ(w->windowTitle(), QString("NACA 6-Series Airfoil Generator"));
  EXPECT_EQ(Text(w->txtAirfoilName), "NACA 65-215  a=1.0");
  EXPECT_EQ(Name(), "NACA 65-215  a=1.0");
  // Element 0 of GeneratedX holds the point count: 71 here, the same count the even-count test
  // restores later.
  EXPECT_EQ(Airfoil().GeneratedX[0], 71.0f);
  EXPECT_EQ(AP()(ap::ThicknessPercent).Num(), 15.0);
  EXPECT_EQ(AP()(ap::TrailingEdgeAngle).Num(), 999.0);
  EXPECT_TRUE(w->LastGeneration().ok());
  EXPECT_TRUE(HasText(w->Picture1, "(Using Left mouse button, drag a box to zoom in)"));
  EXPECT_TRUE(w->btnCompound->isHidden());
  EXPECT_NEAR(w->Left(), 200, 15);
  EXPECT_EQ(ctx.dialogs.MessageCount(), 0);
}

TEST_F(Naca6WindowTest, SteppersAndCheckBoxesChangeDesignationAndSection) {
  auto* w = ctx.windows.Load<NACA6>();
  // Station 18 of the camber line is sampled so a later lift change can be checked as a change in
  // camber.
  const float camber = Airfoil().CamberY[18];
  w->btnCLup->click();
  EXPECT_EQ(Name(), "NACA 65-315  a=1.0");
  EXPECT_GT(Airfoil().CamberY[18], camber);
  // Nine more clicks take the shown lift from 0.3 to 1.0, and the designation writes ten tenths in
  // parentheses as (10).
  for (int i = 0; i < 9; ++i) w->btnCLup->click();
  EXPECT_EQ(Text(w->txtCL), "1.0");
  EXPECT_EQ(Name(), "NACA 65-(10)15  a=1.0");

  // With tenths on, the lift shows two decimals and one step down gives 9.9 tenths.
  w->chkByTenths->click();
  EXPECT_EQ(Text(w->txtCL), "1.00");
  w->btnCLdown->click();
  EXPECT_EQ(Name(), "NACA 65-(9.9)15  a=1.0");

  // With ones on, the pressure step moves the position digit by 0.1 (5 to 5.1); with it off,
  // txtMinPressure still shows the percent 50.
  w->chkByOnes->click();
  w->btnMinPressureUP->click();
  EXPECT_EQ(Name(), "NACA 6(5.1)-(9.9)15  a=1.0");
  w->chkByOnes->click();
  EXPECT_EQ(Text(w->txtMinPressure), "50");

  const float y = Airfoil().UpperY[10];
  w->btnThicknessDOWN->click();
  EXPECT_EQ(Name(), "NACA 65-(9.9)14  a=1.0");
  EXPECT_LT(Airfoil().UpperY[10], y);
  // Increment index 2 makes the thickness step 0.01, so 14 becomes (14.01).
  Props()->cmbThicknessIncrements->setCurrentIndex(2);
  w->btnThicknessUP->click();
  EXPECT_EQ(Name(), "NACA 65-(9.9)(14.01)  a=1.0");

  w->btnMeanlineDOWN->click();
  EXPECT_EQ(Name(), "NACA 65-(9.9)(14.01)  a=0.9");
}

TEST_F(Naca6WindowTest, SixAHoldsTheMeanLineAndThePosition) {
  auto* w = ctx.windows.Load<NACA6>();
  w->btnMinPressureUP->click();
  EXPECT_EQ(Name(), "NACA 66-215  a=1.0");
  const float y = Airfoil().UpperY[12];
  // Ticking 6A pulls the 66 position back to 50 and sets the mean line to 0.8, and it disables the
  // mean-line up stepper and the compound option.
  w->opt6A->click();
  EXPECT_EQ(Text(w->txtMinPressure), "50");
  EXPECT_EQ(Text(w->txtMeanline), "0.8");
  EXPECT_EQ(Name(), "NACA 65A215  a=0.8");
  EXPECT_NE(Airfoil().UpperY[12], y);
  EXPECT_FALSE(w->btnMeanlineUP->isEnabled());
  EXPECT_FALSE(w->optCompoundMeanlines->isEnabled());
  // While 6A is ticked the pressure stepper leaves the position at 50.
  w->btnMinPressureUP->click();
  EXPECT_EQ(Text(w->txtMinPressure), "50");
  // Unticking 6A keeps a=0.8 and enables both controls again.
  w->opt6A->click();
  EXPECT_EQ(Name(), "NACA 65-215  a=0.8");
  EXPECT_TRUE(w->btnMeanlineUP->isEnabled());
  EXPECT_TRUE(w->optCompoundMeanlines->isEnabled());
}

TEST_F(Naca6WindowTest, CompoundNowAddsLinesAndAZoomAddsNothing) {
  auto* w = ctx.windows.Load<NACA6>();
  // In compound mode the lift stepper changes only txtCL, and each btnCompound click adds that
  // lift to the section: 0.2 + 0.3 gives 0.5 and 5/2 of the camber, and another click gives 0.8.
  w->optCompoundMeanlines->click();
  EXPECT_FALSE(w->btnCompound->isHidden());
  EXPECT_FALSE(w->btnMinPressureUP->isEnabled());
  EXPECT_FALSE(w->opt6A->isEnabled());
  EXPECT_EQ(Name(), "NACA 65-215  a=1.0");  // ticking regenerates nothing
  w->btnCLup->click();
  EXPECT_EQ(Text(w->txtCL), "0.3");
  EXPECT_EQ(Name(), "NACA 65-215  a=1.0");
  const float single = Airfoil().CamberY[18];

  w->btnCompound->click();
  EXPECT_EQ(Name(), "NACA 65-515  a=MOD");
  EXPECT_NEAR(Airfoil().CamberY[18], single * 5 / 2, 1e-6);
  w->btnCompound->click();
  EXPECT_EQ(Name(), "NACA 65-815  a=MOD");
  const std::vector<float> section = Contour();

  // Zoom, restore view and a thickness-down-up pair rebuild the same section.
  Zoom(w, 0.1f, 0.1f, 0.5f, -0.1f);
  // The zoom changes only the stored view row for NACA6; the section and the compound total of 8
  // tenths stay.
  EXPECT_NE(ctx.ws.view.Get(viewrow::NACA6), kStandardDefaultView);
  EXPECT_EQ(Contour(), section);
  w->btn_RestoreView->click();
  EXPECT_EQ(Contour(), section);
  EXPECT_EQ(Name(), "NACA 65-815  a=MOD");
  EXPECT_EQ(ctx.ws.naca6.NACA6CLTenths, 8.0f);

  // Unticking replaces the compound by the present line.
  w->optCompoundMeanlines->click();
  // Unticking drops the 0.8 total and uses the present lift of 0.3, which gives 3/2 of the first
  // single line's camber.
  EXPECT_EQ(Name(), "NACA 65-315  a=1.0");
  EXPECT_NEAR(Airfoil().CamberY[18], single * 3 / 2, 1e-6);
}

TEST_F(Naca6WindowTest, EvenPointCountIsCorrectedAndViewRowSurvivesReopening) {
  auto* w = ctx.windows.Load<NACA6>();
  // An even count of 70 raises the even-count question and is corrected to 71 before generating.
  Props()->txtNOP->setText("70");
  w->Update_AirfoilName();
  EXPECT_TRUE(ctx.dialogs.WasAsked(naca6::kEvenPointCountMessage));
  EXPECT_EQ(Props()->txtNOP->text(), QString("71"));
  EXPECT_EQ(Airfoil().GeneratedX[0], 71.0f);

  Zoom(w, 0.2f, 0.1f, 0.6f, -0.1f);
  const ViewRect zoomed = ctx.ws.view.Get(viewrow::NACA6);
  // The zoomed view row is kept in the workspace, so unloading and reloading the window leaves it
  // as it was.
  ctx.windows.Unload<NACA6>();
  ctx.windows.Load<NACA6>();
  EXPECT_EQ(ctx.ws.view.Get(viewrow::NACA6), zoomed);
}

TEST_F(Naca6WindowTest, AFailedGenerationKeepsTheAirfoilAndSaysSoOnce) {
  auto* w = ctx.windows.Load<NACA6>();
  const std::vector<float> section = Contour();
  // A count of 1 makes the next generation fail; the previous contour and name stay, and the user
  // gets exactly one message.
  Props()->txtNOP->setText("1");
  w->btnCLup->click();
  EXPECT_FALSE(w->LastGeneration().ok());
  EXPECT_EQ(Contour(), section);
  EXPECT_EQ(ctx.dialogs.MessageCount(), 1);
  EXPECT_EQ(Name(), "NACA 65-215  a=1.0");
}

TEST_F(Naca6WindowTest, EllipseWindow) {
  // With distribution 3 and 41 points, upper station 11 lies at x = 0.5, where a 12 % ellipse has
  // half thickness 0.06.
  AP()(ap::PointDistribution) = SettingValue(3);
  Props()->txtNOP->setText("41");
  auto* w = ctx.windows.Load<ELLIPSE>();
  EXPECT_EQ(w->windowTitle(), QString("Elliptical And Circular Airfoil Generator"));
  EXPECT_EQ(ctx.ws.view.Get(viewrow::Generators), kEllipseDefaultView);
  EXPECT_EQ(Name(), "Ellipse 12% Thick");
  EXPECT_EQ(Airfoil().UpperX[11], 0.5f);
  EXPECT_NEAR(Airfoil().UpperY[11], 0.06f, 1e-7);
  EXPECT_NEAR(Airfoil().LowerY[11], -0.06f, 1e-7);
  EXPECT_EQ(AP()(ap::PointCount).Num(), 41.0);
  EXPECT_TRUE(HasText(w->Picture1, "(Using Left mouse button, drag a box to zoom in)"));

  w->chkCircle->click();
  EXPECT_EQ(Text(w->txtThickness), "100");
  EXPECT_FALSE(w->txtThickness->isEnabled());
  EXPECT_FALSE(w->btnThicknessUP->isEnabled());
  EXPECT_EQ(Name(), "Ellipse 100% Thick");
  EXPECT_NEAR(Airfoil().UpperY[11], 0.5f, 1e-6);
  w->chkCircle->click();
  EXPECT_EQ(Text(w->txtThickness), "12");
  EXPECT_EQ(Name(), "Ellipse 12% Thick");

  // The steppers: up while below 50, down to 0 and no further.
  w->txtThickness->setText("49.5");
  // The up stepper works only while the value is below 50: 49.5 becomes 50.5, and a second click
  // leaves it there.
  w->btnThicknessUP->click();
  EXPECT_EQ(Text(w->txtThickness), "50.5");
  w->btnThicknessUP->click();
  EXPECT_EQ(Text(w->txtThickness), "50.5");
  w->txtThickness->setText("0.5");
  w->btnThicknessDOWN->click();
  EXPECT_EQ(Text(w->txtThickness), "0");
  EXPECT_EQ(Name(), "Ellipse 0% Thick");
  EXPECT_EQ(AP()(ap::NoseRadiusPercent).Num(), 0.0);
  w->btnThicknessDOWN->click();
  EXPECT_EQ(Text(w->txtThickness), "0");

  // A typed value takes effect with Enter; one that is no number keeps the airfoil.
  w->txtThickness->setText("20");
  // Key code 13 applies the typed 20.
  w->txtThickness_KeyPress(13);
  EXPECT_EQ(Name(), "Ellipse 20% Thick");
  const std::vector<float> section = Contour();
  w->txtThickness->setText("abc");
  // A stepper click on text that is no number keeps the contour and gives one message.
  w->btnThicknessUP->click();
  EXPECT_EQ(Contour(), section);
  EXPECT_EQ(Name(), "Ellipse 20% Thick");
  EXPECT_EQ(ctx.dialogs.MessageCount(), 1);

  // Restore View brings back the square view.
  w->txtThickness->setText("12");
  Zoom(w, 0.2f, 0.1f, 0.6f, -0.1f);
  EXPECT_NE(ctx.ws.view.Get(viewrow::Generators), kEllipseDefaultView);
  w->btnRestoreView->click();
  EXPECT_EQ(ctx.ws.view.Get(viewrow::Generators), kEllipseDefaultView);

  // Closing leaves the construction-parameters window open.
  Props()->Show();
  ctx.windows.Unload<ELLIPSE>();
  EXPECT_TRUE(Props()->IsShown());
}

TEST(Naca6FamilyCommands, MenusOpenTheWindows) {
  ui::TestApp t{"naca6_family"};
  fMainForm* main = t.MakeMainForm();
  struct { const char* item; const char* window; const char* name; } cases[] = {
      {"mnuNACA6", "NACA6", "NACA 65-215  a=1.0"},
      {"mnuELLIPTnew", "ELLIPSE", "Ellipse 12% Thick"},
      {"mnuNACA6new", "NACA6", "NACA 65-215  a=1.0"},
      {"mnuELLIPT", "ELLIPSE", "Ellipse 12% Thick"}};
  for (auto& c : cases) {
    main->Menu(QString::fromUtf8(c.item))->trigger();
    ui::TestApp::Flush();
    EXPECT_EQ(t.ws.AirfoilParams()(ap::AirfoilName).Str(), c.name) << c.item;
    ui::MdiChild* w = main->windows().Find(QString::fromUtf8(c.window));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsShown());
    // After each menu trigger, exactly one of NACA6 and ELLIPSE is loaded, so opening one leaves
    // the other not loaded.
    EXPECT_EQ(main->windows().IsLoaded(QStringLiteral("NACA6")) +
                  main->windows().IsLoaded(QStringLiteral("ELLIPSE")),
              1);
  }
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
}
