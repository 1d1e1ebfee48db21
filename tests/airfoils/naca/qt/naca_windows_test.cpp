/*
 * Tests the NACA 4-digit, 4M, 5-digit, 5M and 16-series generator windows. Loading a window
 * generates and draws its default section, its steppers edit the boxes and rebuild the designation
 * and airfoil, and changes made in the construction-parameters window reach the generator whether
 * that window is loaded or not. A failed generation keeps the previous airfoil, and help buttons
 * either hand a topic to the launcher or raise a dialog. The fixture points the app's launcher at
 * a recording double and registers the window kinds before any test calls Load.
 */
#include "airfoils/naca/qt/naca_windows.h"

#include <gtest/gtest.h>

#include "airfoils/store/qt/frmMyAirfoils.h"
#include "doubles/recording_launcher.h"
#include "support/generator_window.h"

using namespace qw;

namespace {

// The recording launcher is a member, so it lives as long as the test that the app points at it.
struct NacaWindowTest : test::GeneratorWindowTest {
  platform::RecordingLauncher launcher;
  NacaWindowTest() {
    TheApp().launcher = &launcher;
    RegisterNacaWindows();  // as the main window does at start-up
  }
  // Reads a box's text so the stepper results can be compared as strings.
  static QString Text(const QLineEdit* b) { return b->text(); }
};

}  // namespace

TEST_F(NacaWindowTest, Naca4LoadGeneratesAndDraws) {
  auto* w = ctx.windows.Load<NACA4>();
  EXPECT_EQ(w->windowTitle(), QString("NACA 4-Digit Airfoil Generator"));
  EXPECT_EQ(Text(w->txtAirfoilName), QString("NACA 2412"));
  EXPECT_EQ(Name(), "NACA 2412");
  // Index 0 holds the point count: 71 points around the contour give 36 = (71 + 1) / 2 per
  // surface, sharing the leading-edge point.
  EXPECT_EQ(Airfoil().UpperX[0], 36.0f);
  EXPECT_EQ(Airfoil().GeneratedX[0], 71.0f);
  EXPECT_TRUE(w->LastGeneration().ok());
  // More than 50 display-list entries shows the window drew the airfoil, not just cleared its
  // picture.
  EXPECT_GT(w->Picture1->DisplayListSize(), 50);
  EXPECT_TRUE(HasText(w->Picture1, "(Using Left mouse button, drag a box to zoom in)"));
  EXPECT_TRUE(w->txtThickness->isReadOnly());
  EXPECT_NEAR(w->Left(), 200, 15);  // one pixel
  EXPECT_NEAR(w->Top(), 200, 15);
}

TEST_F(NacaWindowTest, Naca4SteppersChangeDesignationAndAirfoil) {
  auto* w = ctx.windows.Load<NACA4>();
  const float before = Airfoil().UpperY[10];
  w->btnCamberUP->click();
  EXPECT_EQ(Text(w->txtAirfoilName), QString("NACA 3412"));
  EXPECT_EQ(Name(), "NACA 3412");
  EXPECT_NE(Airfoil().UpperY[10], before);

  // Height and position go to zero together and leave it together.
  for (int i = 0; i < 3; ++i) w->btnCamberDOWN->click();
  EXPECT_EQ(Text(w->txtCamberHEIGHT), QString("0"));
  EXPECT_EQ(Text(w->txtCamberLOCATION), QString("0"));
  EXPECT_EQ(Name(), "NACA 0012");
  EXPECT_FALSE(w->LastGeneration().MeanLineShown);
  // One location step away from zero also lifts the height, so the name becomes 1112, not 0112.
  w->btnCamberLocUP->click();
  EXPECT_EQ(Name(), "NACA 1112");

  // The thickness stops at its bounds.
  w->txtThickness->setText("49.5");
  // With the default step of 1, 49.5 + 1 is clamped to 50 and stays there. Likewise 0.5 − 1 is
  // clamped to 0, and a zero thickness gives a nose radius of 0.
  w->btnThicknessUP->click();
  EXPECT_EQ(Text(w->txtThickness), QString("50"));
  w->btnThicknessUP->click();
  EXPECT_EQ(Text(w->txtThickness), QString("50"));
  w->txtThickness->setText("0.5");
  w->btnThicknessDOWN->click();
  EXPECT_EQ(Text(w->txtThickness), QString("0"));
  EXPECT_EQ(Name(), "NACA 1100");
  EXPECT_EQ(AP()(ap::NoseRadiusPercent).Num(), 0.0);

  // The step comes from the construction parameters.
  Props()->cmbThicknessIncrements->setCurrentIndex(1);
  w->txtThickness->setText("12");
  w->btnThicknessUP->click();
  EXPECT_EQ(Text(w->txtThickness), QString("12.1"));
  EXPECT_EQ(Name(), "NACA 1112.1");
}

TEST_F(NacaWindowTest, AChangedConstructionParameterRegeneratesThroughGenerateAirfoil) {
  AP()(ap::TypeCode) = SettingValue("N4");
  ctx.windows.Load<NACA4>();
  auto* p = Props();
  const float x5 = Airfoil().UpperX[5];
  p->cmbPointDistribution->setCurrentIndex(3);  // Equal Distribution
  // The click handler is called directly because setting the index alone does not run it; the
  // handler stores the distribution and regenerates.
  p->cmbPointDistribution_Click();
  EXPECT_EQ(AP()(ap::PointDistribution).Num(), 3.0);
  EXPECT_NEAR(Airfoil().CamberX[5], 4.0f / 35, 1e-4);  // normalised by the chord 1.00008
  EXPECT_NE(Airfoil().UpperX[5], x5);

  p->txtNOP->setText("31");
  // Key code 13, carriage return, confirms the typed count, which the next generation then uses:
  // 31 points.
  int key = 13;
  p->txtNOP_KeyPress(key);
  EXPECT_EQ(Airfoil().GeneratedX[0], 31.0f);
}

// The generator reads the number of points and the thickness step where the construction-
// parameters window keeps them: without that window, what its load would show; with it, its
// boxes as they stand. It neither loads nor finds the window to read them.
TEST_F(NacaWindowTest, GenerationReadsTheConstructionParametersWithoutTheirWindow) {
  AP()(ap::PointCount) = SettingValue(51);
  // A stored thickness increment of 2 gives a step of 0.01: 12 becomes 12.01.
  AP()(ap::ThicknessIncrement) = SettingValue(2);
  auto* w = ctx.windows.Load<NACA4>();
  EXPECT_EQ(Airfoil().GeneratedX[0], 51.0f);
  w->btnThicknessUP->click();
  EXPECT_EQ(Text(w->txtThickness), QString("12.01"));
  EXPECT_EQ(ctx.windows.Find<frmGeometryProperties>(), nullptr);

  Props()->txtNOP->setText("41");  // typed, not confirmed
  w->Update_AirfoilName();
  EXPECT_EQ(Airfoil().GeneratedX[0], 41.0f);
  // Once the window is unloaded, the generator falls back to the stored 51, and reading it does
  // not reload the window.
  ctx.windows.Unload<frmGeometryProperties>();
  w->Update_AirfoilName();
  EXPECT_EQ(Airfoil().GeneratedX[0], 51.0f);
  EXPECT_EQ(ctx.windows.Find<frmGeometryProperties>(), nullptr);
}

TEST_F(NacaWindowTest, ZeroSizeViewIsCuredByTheDefaultView) {
  auto* w = ctx.windows.Load<NACA4>();
  // Row 4 with left equal to right (0.2) has zero width. The next generation replaces it with the
  // default view, and the picture's scale follows.
  ctx.ws.view.Set(4, ViewRect{0.2f, 0.1f, 0.2f, -0.1f});
  w->Update_AirfoilName();
  EXPECT_EQ(ctx.ws.view.Get(4), kStandardDefaultView);
  EXPECT_DOUBLE_EQ(w->Picture1->ScaleLeft(), kDefaultViewLeft);
}

TEST_F(NacaWindowTest, AFailedGenerationKeepsThePreviousAirfoil) {
  auto* w = ctx.windows.Load<NACA4>();
  const float y = Airfoil().UpperY[20];
  // A point count of 1 makes the next generation fail. The stepped name, the ordinates and the
  // stored count of 71 all keep their values from before.
  Props()->txtNOP->setText("1");
  w->btnCamberUP->click();
  EXPECT_FALSE(w->LastGeneration().ok());
  EXPECT_EQ(Name(), "NACA 2412");
  EXPECT_EQ(Airfoil().UpperY[20], y);
  EXPECT_EQ(Airfoil().GeneratedX[0], 71.0f);
}

TEST_F(NacaWindowTest, UnloadHidesConstructionParametersAndStoredAirfoils) {
  ctx.windows.Load<NACA4>();
  auto* p = Props();
  auto* m = ctx.windows.Load<frmMyAirfoils>();
  // Both windows are shown explicitly first, so the checks prove that the unload hid them.
  p->Show();
  m->Show();
  ctx.windows.Unload<NACA4>();
  EXPECT_FALSE(p->IsShown());
  EXPECT_FALSE(m->IsShown());
}

TEST_F(NacaWindowTest, HelpButtonsOpenTheirTopics) {
  struct { const char* topic; std::function<QPushButton*()> button; } cases[] = {
      {"airfoil_naca4", [&] { return ctx.windows.Load<NACA4>()->btn_NACA4help; }},
      {"airfoil_naca5", [&] { return ctx.windows.Load<NACA5>()->btn_NACA4help; }},
      {"airfoil_naca4mod", [&] { return ctx.windows.Load<NACA4M>()->btn_AirfoilHelp; }},
      {"airfoil_naca5mod", [&] { return ctx.windows.Load<NACA5M>()->btn_NACA5Mhelp; }},
      {"airfoil_naca16", [&] { return ctx.windows.Load<NACA16>()->btn_NACA16help; }}};
  for (auto& c : cases) {
    // Sizes are taken before each click, so only a launch or a dialog caused by this click counts.
    const auto asked = ctx.dialogs.asked.size();
    const auto started = launcher.started.size();
    c.button()->click();
    // Either the page went to the browser or the user was told the help is not installed.
    const bool opened = launcher.started.size() > started &&
                        launcher.started.back().args.back().find(c.topic) != std::string::npos;
    EXPECT_TRUE(opened || ctx.dialogs.asked.size() > asked) << c.topic;
  }
}

TEST_F(NacaWindowTest, Naca5DesignationReflexAndBounds) {
  auto* w = ctx.windows.Load<NACA5>();
  EXPECT_EQ(w->windowTitle(), QString("NACA 5-Digit Airfoil Generator"));
  EXPECT_EQ(Name(), "NACA 23012");
  EXPECT_TRUE(w->chkReflex->isEnabled());
  const float y = Airfoil().CamberY[30];
  // Ticking reflex sets the third digit to 1 (23012 becomes 23112) and changes the mean line.
  w->chkReflex->click();
  EXPECT_EQ(Name(), "NACA 23112");
  EXPECT_NE(Airfoil().CamberY[30], y);
  // Away from 2 the reflex is unticked and disabled; back at 2 it is enabled, unticked.
  w->btnCamberUP->click();
  EXPECT_FALSE(w->chkReflex->isChecked());
  EXPECT_FALSE(w->chkReflex->isEnabled());
  EXPECT_EQ(Name(), "NACA 33012");
  w->btnCamberDOWN->click();
  EXPECT_TRUE(w->chkReflex->isEnabled());
  EXPECT_FALSE(w->chkReflex->isChecked());
  // Ten location steps stop at 40, which the name shows as the second digit 8 (NACA 28012). Ten
  // camber steps down stop at 1.
  for (int i = 0; i < 10; ++i) w->btnCamberLocUP->click();
  EXPECT_EQ(Text(w->txtCamberLOCATION), QString("40"));
  EXPECT_EQ(Name(), "NACA 28012");
  EXPECT_TRUE(w->LastGeneration().ok());
  for (int i = 0; i < 10; ++i) w->btnCamberDOWN->click();
  EXPECT_EQ(Text(w->txtCamberHEIGHT), QString("1"));
  // The mark stands at the design position.
  EXPECT_DOUBLE_EQ(w->LastGeneration().MarkerX, 0.4);
}

TEST_F(NacaWindowTest, Naca4MDesignationAndModificationSteppers) {
  auto* w = ctx.windows.Load<NACA4M>();
  EXPECT_EQ(w->windowTitle(), QString("Modified  NACA 4-Digit Airfoil Generator"));
  EXPECT_EQ(Name(), "NACA 2412-63");
  EXPECT_NEAR(AP()(ap::NoseRadiusPercent).Num(), 1.586736, 2e-6);
  // Five steps up from 6 stop at 9, so the first modification digit is capped at 9, and the nose
  // radius grows with it.
  for (int i = 0; i < 5; ++i) w->cmdMOD1UP->click();
  EXPECT_EQ(Text(w->txtMOD1), QString("9"));
  EXPECT_EQ(Name(), "NACA 2412-93");
  EXPECT_NEAR(AP()(ap::NoseRadiusPercent).Num(), 3.570156, 4e-6);
  // The second modification box moves in tens between 10 and 90; 90 shows as the digit 9 in the
  // name.
  for (int i = 0; i < 10; ++i) w->cmdMOD2DOWN->click();
  EXPECT_EQ(Text(w->txtMOD2), QString("10"));
  for (int i = 0; i < 10; ++i) w->cmdMOD2UP->click();
  EXPECT_EQ(Text(w->txtMOD2), QString("90"));
  EXPECT_EQ(Name(), "NACA 2412-99");
  EXPECT_TRUE(w->LastGeneration().ok());
  w->btnCamberDOWN->click();
  w->btnCamberDOWN->click();
  EXPECT_EQ(Name(), "NACA 0012-99");
}

TEST_F(NacaWindowTest, Naca16DesignationAndSteppers) {
  auto* w = ctx.windows.Load<NACA16>();
  EXPECT_EQ(w->windowTitle(), QString("NACA 16-Series Airfoil Generator"));
  EXPECT_EQ(Name(), "NACA 16-212");
  EXPECT_NEAR(AP()(ap::NoseRadiusPercent).Num(), 0.70522, 1e-5);
  // The design CL moves in steps of 0.1 between 0 and 0.9. Twelve steps down from 0.9 end at 0,
  // giving 16-012 with no mean line.
  w->btnCamberUP->click();
  EXPECT_EQ(Text(w->txtCL), QString("0.3"));
  for (int i = 0; i < 10; ++i) w->btnCamberUP->click();
  EXPECT_EQ(Text(w->txtCL), QString("0.9"));
  for (int i = 0; i < 12; ++i) w->btnCamberDOWN->click();
  EXPECT_EQ(Text(w->txtCL), QString("0"));
  EXPECT_EQ(Name(), "NACA 16-012");
  EXPECT_FALSE(w->LastGeneration().MeanLineShown);
  // A box text that is no number reads as 0.
  w->txtCL->setText("abc");
  w->Update_AirfoilName();
  EXPECT_TRUE(w->LastGeneration().ok());
  EXPECT_EQ(Name(), "NACA 16-012");
  // The designation takes the thickness text as typed, padded to two characters ("x" becomes
  // "0x"), while the thickness slot reads 0.
  w->txtThickness->setText("x");
  w->Update_AirfoilName();
  EXPECT_EQ(Name(), "NACA 16-00x");
  EXPECT_EQ(AP()(ap::ThicknessPercent).Num(), 0.0);
}

TEST_F(NacaWindowTest, Naca5MDesignationAndSteppers) {
  auto* w = ctx.windows.Load<NACA5M>();
  EXPECT_EQ(w->windowTitle(), QString("Modified  NACA 5-Digit Airfoil Generator"));
  EXPECT_EQ(Name(), "NACA 23012-63");
  w->chkReflex->click();
  EXPECT_EQ(Name(), "NACA 23112-63");
  // Three steps take the first modification digit from 6 to 9, giving the same nose radius as the
  // NACA 4M case.
  w->cmdMOD1UP->click();
  w->cmdMOD1UP->click();
  w->cmdMOD1UP->click();
  EXPECT_EQ(Name(), "NACA 23112-93");
  EXPECT_NEAR(AP()(ap::NoseRadiusPercent).Num(), 3.570156, 4e-6);
  w->btnCamberUP->click();
  EXPECT_EQ(Name(), "NACA 33012-93");
  // At camber 3 the reflex is disabled and the third digit goes back to 0.
  EXPECT_FALSE(w->chkReflex->isEnabled());
}

TEST_F(NacaWindowTest, EveryFamilyRegeneratesFromTheDispatch) {
  struct { const char* code; std::function<std::string()> expect; } cases[] = {
      {"N4", [] { return std::string("NACA 2412"); }},
      {"N4M", [] { return std::string("NACA 2412-63"); }},
      {"N5", [] { return std::string("NACA 23012"); }},
      {"N5M", [] { return std::string("NACA 23012-63"); }},
      {"N16", [] { return std::string("NACA 16-212"); }}};
  for (auto& c : cases) {
    // The type code alone chooses the generator that GenerateAirfoil dispatches to, with no family
    // window loaded. Resetting the name to "none" shows that each family's default name comes from
    // that generation.
    AP()(ap::TypeCode) = SettingValue(c.code);
    AP()(ap::AirfoilName) = SettingValue("none");
    Props()->GenerateAirfoil();
    EXPECT_EQ(Name(), c.expect()) << c.code;
  }
}
