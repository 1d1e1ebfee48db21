#include "airfoils/builders/qt/builder_windows.h"

#include <QAction>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <vector>

#include "support/generator_window.h"
#include "support/test_app.h"

using namespace qw;

namespace {

struct BuilderWindowTest : test::GeneratorWindowTest {
  BuilderWindowTest() { RegisterBuilderWindows(); }
  static std::string Text(const QLineEdit* b) { return b->text().toStdString(); }
  static QToolButton* Button(DeformIt* w, builders::DeformStepper s) {
    for (auto& [which, b] : w->stepButtons)
      if (which == s) return b;
    return nullptr;
  }
};

}  // namespace

TEST_F(BuilderWindowTest, JoukowskyLoadsWithTheDefaults) {
  auto* w = ctx.windows.Load<JOUK>();
  EXPECT_EQ(w->windowTitle(), QString("Joukowsky Conformal Airfoil Generator"));
  EXPECT_EQ(Text(w->txtThickness), "-0.120");
  EXPECT_EQ(Name(), "15.697992% Joukowsky. Parms.: T=-0.120, C=0.14");
  EXPECT_EQ(Text(w->Thickness), "15.697992");
  EXPECT_EQ(Airfoil().GeneratedX[0], 71.0f);
  EXPECT_NEAR(Airfoil().GeneratedX[1], 1.0f, 1e-6);
  EXPECT_GT(w->picParameters->DisplayListSize(), 3);
  EXPECT_GT(w->Picture1->DisplayListSize(), 50);
  EXPECT_EQ(ctx.dialogs.MessageCount(), 0);
}

TEST_F(BuilderWindowTest, JoukowskyClickStepperResetAndSpline) {
  auto* w = ctx.windows.Load<JOUK>();
  const std::vector<float> first = Contour();
  w->picParameters->SendMouseDown(ui::kLeftButton, 0, -0.08f, 0.05f);
  EXPECT_EQ(Text(w->txtThickness), "-0.08");
  EXPECT_EQ(Text(w->txtCamber), "0.05");
  EXPECT_NE(Contour(), first);
  EXPECT_NE(Name().find("T=-0.08, C=0.05"), std::string::npos);

  w->btnCamberUp->click();
  EXPECT_EQ(Text(w->txtCamber), "0.06");
  EXPECT_NE(Name().find("C=0.06"), std::string::npos);
  w->btnThicknessLeft->click();
  EXPECT_EQ(Text(w->txtThickness), "-0.09");

  w->Command5->click();
  EXPECT_EQ(Name(), "15.697992% Joukowsky. Parms.: T=-0.12, C=0.14");

  // A box that is no number goes back to its last good value, told once; the other stays.
  w->txtCamber->setText("0.2");
  w->txtThickness->setText("abc");
  w->Update_AirfoilName();
  EXPECT_EQ(Text(w->txtThickness), "-0.12");
  EXPECT_EQ(Text(w->txtCamber), "0.2");
  EXPECT_EQ(ctx.dialogs.MessageCount(), 1);

  // The spline resamples to the construction parameters and enables their distribution.
  w->optionSpline->click();
  EXPECT_TRUE(Props()->cmbPointDistribution->isEnabled());
  EXPECT_EQ(Airfoil().GeneratedX[0], 71.0f);
  w->optionNoSpline->click();
  EXPECT_FALSE(Props()->cmbPointDistribution->isEnabled());
}

// The boxes take the range the steppers and the parameter plot offer, and say so.
TEST_F(BuilderWindowTest, JoukowskyBoxesStateTheRangeOfTheSteppers) {
  auto* w = ctx.windows.Load<JOUK>();
  for (int i = 0; i < 120; ++i) w->btnCamberUp->click();
  EXPECT_EQ(Text(w->txtCamber), "1.00");
  w->Command5->click();
  for (int i = 0; i < 120; ++i) w->btnThicknessRight->click();
  EXPECT_EQ(Text(w->txtThickness), "0.00");
  w->Command5->click();
  ASSERT_EQ(ctx.dialogs.MessageCount(), 0);

  w->txtCamber->setText("-0.5");
  w->Update_AirfoilName();
  EXPECT_EQ(Text(w->txtCamber), "0.14");
  w->txtThickness->setText("0.3");
  w->Update_AirfoilName();
  EXPECT_EQ(Text(w->txtThickness), "-0.12");
  EXPECT_EQ(ctx.dialogs.Messages(),
            (std::vector<std::string>{"Camber must be a number between 0 and 1. Resetting to 0.14.",
                                      "Thickness must be a number between -1 and 0. Resetting to -0.12."}));
  EXPECT_EQ(Name(), "15.697992% Joukowsky. Parms.: T=-0.12, C=0.14");
}

TEST_F(BuilderWindowTest, JoukowskyRegenerationAfterClosingKeepsTheSection) {
  AP()(ap::TypeCode) = SettingValue("JOU");
  auto* w = ctx.windows.Load<JOUK>();
  w->picParameters->SendMouseDown(ui::kLeftButton, 0, -0.2f, 0.1f);
  const std::string name = Name();
  ctx.windows.Unload<JOUK>();
  Props()->GenerateAirfoil();
  EXPECT_EQ(Name(), name);
}

TEST_F(BuilderWindowTest, DeformableLoadsWithTheDefaults) {
  auto* w = ctx.windows.Load<DeformIt>();
  EXPECT_EQ(w->windowTitle(), QString("Deformable Classic Airfoil"));
  EXPECT_EQ(Text(w->txtThickness), "11.5%");
  EXPECT_EQ(Name(), "New Airfoil Name Goes Here");
  EXPECT_EQ(AP()(ap::ThicknessPercent).Num(), 12.0);
  EXPECT_NEAR(AP()(ap::TrailingEdgeAngle).Num(), 0.2788, 1e-6);
  EXPECT_GT(w->picThickness->DisplayListSize(), 10);
  EXPECT_GT(w->picCamber->DisplayListSize(), 10);
  EXPECT_EQ(ctx.dialogs.MessageCount(), 0);
}

TEST_F(BuilderWindowTest, DeformableSteppersDragsAndReset) {
  auto* w = ctx.windows.Load<DeformIt>();
  std::vector<float> before = Contour();
  Button(w, builders::DeformStepper::UpperYUp)->click();
  EXPECT_EQ(Text(w->Ymaxupper), "0.07");
  EXPECT_NE(Contour(), before);

  // Drag the upper control point (0.20, 0.07) to (0.30, 0.10).
  before = Contour();
  w->picThickness->SendMouseDown(ui::kLeftButton, 0, 0.2f, 0.07f);
  w->picThickness->SendMouseMove(ui::kLeftButton, 0, 0.3f, 0.1f);
  w->picThickness->SendMouseUp(ui::kLeftButton, 0, 0.3f, 0.1f);
  EXPECT_EQ(Text(w->Xmaxupper), "0.30");
  EXPECT_EQ(Text(w->Ymaxupper), "0.10");
  EXPECT_NE(Contour(), before);
  EXPECT_EQ(AP()(ap::DeformUpperX).Str(), "0.30");

  // Drag the camber peak to (0.5, 0.05).
  before = Contour();
  const float camber = Airfoil().CamberY[20];
  w->picCamber->SendMouseDown(ui::kLeftButton, 0, 0.1f, 0.0f);
  w->picCamber->SendMouseMove(ui::kLeftButton, 0, 0.5f, 0.05f);
  w->picCamber->SendMouseUp(ui::kLeftButton, 0, 0.5f, 0.05f);
  EXPECT_EQ(Text(w->txtCamberX), "0.50");
  EXPECT_EQ(Text(w->txtCamberY), "0.05");
  EXPECT_NE(Airfoil().CamberY[20], camber);

  // The name box is the airfoil's name.
  w->txtAirfoilName->setText("My Section");
  Button(w, builders::DeformStepper::TEHeightUp)->click();
  EXPECT_EQ(Text(w->txtTEHeight), "0.003");
  EXPECT_EQ(Name(), "My Section");

  w->btnReset->click();
  EXPECT_EQ(Text(w->Xmaxupper), "0.400");
  EXPECT_EQ(Text(w->Xmaxlower), "0.200");
  EXPECT_EQ(Text(w->txtCamberY), "0.020");
  EXPECT_EQ(Text(w->txtTEHeight), "0.003");

  // Loading again (a regeneration after closing) restores the shape from the slots and the
  // rest from the last generation.
  ctx.windows.Unload<DeformIt>();
  w = ctx.windows.Load<DeformIt>();
  EXPECT_EQ(Text(w->Xmaxupper), "0.400");
  EXPECT_EQ(Text(w->Xmaxlower), "0.200");
  EXPECT_EQ(Text(w->txtTEHeight), "0.003");
  EXPECT_EQ(Text(w->txtAirfoilName), "My Section");
}

// The name box holds a text wider than itself: the program's text shows from its start, at
// load and when a generation writes the box; a box being typed in keeps its cursor.
TEST_F(BuilderWindowTest, DeformableNameBoxShowsTheProgramsTextFromItsStart) {
  auto* w = ctx.windows.Load<DeformIt>();
  QLineEdit* box = w->txtAirfoilName;
  ASSERT_EQ(Text(box), "New Airfoil Name Goes Here");
  ASSERT_GT(QFontMetrics(box->font()).horizontalAdvance(box->text()), box->width());
  EXPECT_EQ(box->cursorPosition(), 0);

  // Named by the user (the cursor after the typing), then loaded again: the last generation's
  // name is written into the fresh box.
  box->setText("Reshaped section of the long glider wing");
  Button(w, builders::DeformStepper::TEHeightUp)->click();
  ctx.windows.Unload<DeformIt>();
  w = ctx.windows.Load<DeformIt>();
  box = w->txtAirfoilName;
  ASSERT_EQ(Text(box), "Reshaped section of the long glider wing");
  EXPECT_EQ(box->cursorPosition(), 0);

  // A box being typed in, written by a step of its arrow (which takes no focus): the cursor
  // stays at the end, where typing goes on.
  w->Show();
  w->Xmaxupper->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(w->Xmaxupper->hasFocus());
  Button(w, builders::DeformStepper::UpperXRight)->click();
  EXPECT_EQ(Text(w->Xmaxupper), "0.25");
  EXPECT_EQ(w->Xmaxupper->cursorPosition(), 4);
}

TEST_F(BuilderWindowTest, DeformableBadBoxIsPutBackAlone) {
  auto* w = ctx.windows.Load<DeformIt>();
  w->Ymaxupper->setText("0.08");
  w->Xmaxlower->setText("x");
  w->Update_AirfoilName();
  EXPECT_EQ(Text(w->Xmaxlower), "0.4");  // the slot's value at load
  EXPECT_EQ(Text(w->Ymaxupper), "0.08");
  EXPECT_EQ(ctx.dialogs.MessageCount(), 1);
}

TEST(BuilderFamilyCommands, MenusOpenTheWindowsFromTheInitialValues) {
  ui::TestApp t{"builder_family"};
  fMainForm* main = t.MakeMainForm();
  t.ws.builders.joukowsky.Thickness = BoxNumberOf("-0.3");
  main->Menu(QStringLiteral("mnuJOUK"))->trigger();
  ui::TestApp::Flush();
  EXPECT_EQ(t.ws.AirfoilParams()(ap::AirfoilName).Str(),
            "15.697992% Joukowsky. Parms.: T=-0.120, C=0.14");
  EXPECT_TRUE(main->windows().Find(QStringLiteral("JOUK"))->IsShown());
  main->Menu(QStringLiteral("mnuDeformIt"))->trigger();
  ui::TestApp::Flush();
  EXPECT_FALSE(main->windows().IsLoaded(QStringLiteral("JOUK")));
  EXPECT_TRUE(main->windows().Find(QStringLiteral("DeformIt"))->IsShown());
  EXPECT_EQ(t.ws.AirfoilParams()(ap::AirfoilName).Str(), "New Airfoil Name Goes Here");
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
}
