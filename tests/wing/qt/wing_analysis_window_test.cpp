// BUILD / ANALYZE in the wing window on the default wing, and its 3-D view: the sliders, the
// zoom box and RESET.
#include <QAction>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "airfoils/store/qt/frmMyAirfoils.h"
#include "support/test_app.h"
#include "tunnel/solver/qt/frmWindTunnel.h"
#include "ui/window_registry.h"
#include "wing/qt/frmWingEstimator.h"

using namespace qw;

namespace {

struct WingAnalysisWindowTest : ::testing::Test {
  ui::TestApp t{"winganalysis"};
  fMainForm* main = t.MakeMainForm();
  frmWingEstimator* Open() {
    Windows().Load<frmMyAirfoils>();  // the default store, as at start-up
    main->Menu(QStringLiteral("mnuSpanSmithMain"))->trigger();
    return Windows().Find<frmWingEstimator>();
  }
  double Num(const QLineEdit* b) { return b->text().toDouble(); }
};

// The extents of the lines drawn in the view: across and up.
struct Extent {
  double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
  int lines = 0;
};
Extent Lines(const ui::PictureBox* p) {
  Extent e;
  for (const ui::DrawOp& op : p->DisplayList()) {
    if (op.kind != ui::DrawKind::Line) continue;
    ++e.lines;
    e.left = std::min({e.left, op.x1, op.x2});
    e.right = std::max({e.right, op.x1, op.x2});
    e.bottom = std::min({e.bottom, op.y1, op.y2});
    e.top = std::max({e.top, op.y1, op.y2});
  }
  return e;
}

}  // namespace

TEST_F(WingAnalysisWindowTest, BuildAnalyzeFillsTheResultsOfTheDefaultWing) {
  t.ws.TunnelParams()[tp::AngleOfAttack] = 5;
  t.ws.tunnel.panel.SectionCL = 0.123;
  frmWingEstimator* w = Open();  // the load runs BUILD / ANALYZE
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(t.dialogs.MessageCount(), 0) << t.dialogs.Messages().front();
  const WingState& st = t.ws.wing;
  ASSERT_TRUE(st.WingSectionsBuilt);
  EXPECT_EQ(st.WingSectionX(0, 0), 71.0f);
  EXPECT_NEAR(st.WingSectionX(0, 36), 0.25 * 5.33, 1e-4);  // the root's nose
  EXPECT_NEAR(st.WingSectionX(2, 1), -0.75 * 3.75, 1e-2);
  EXPECT_EQ(st.WingSectionZ(2, 10), 18.0f);
  EXPECT_EQ(w->txtSweepAngle->text(), "0.00");

  // Lift and its coefficient agree with the dynamic pressure and the area shown; the drag
  // areas with the drag coefficients.
  const double q = 0.5 * Num(w->Density) * Num(w->txtVelocity) * Num(w->txtVelocity);
  const double S = Num(w->txtWingArea);
  EXPECT_GT(Num(w->txtTotalLift), 0);
  EXPECT_NEAR(Num(w->txtCL), Num(w->txtTotalLift) / (q * S), 0.0005);
  EXPECT_NEAR(Num(w->txtCDSt), Num(w->txtCDtotal) * S, 0.01 * S);
  EXPECT_NEAR(Num(w->txtLD), Num(w->txtTotalLift) / Num(w->txtTotalDrag), 0.01);
  for (QLineEdit* b : {w->txtTotalMOMENT, w->txtMomentCOEFFICIENT, w->txtFrictionDrag, w->txtInducedDrag,
                       w->txtCDfriction, w->txtCDinduced, w->txtCDSf, w->txtCDSi, w->txtMAC_C})
    EXPECT_FALSE(b->text().isEmpty()) << b->objectName().toStdString();
  // 2200 lb on 176.60 sq ft at 0.002377 slug/cu ft and CL_max 1.6.
  EXPECT_EQ(w->txtSTALLfps->text(), "80.9");
  EXPECT_EQ(w->txtWS->text(), "12.46");
  // The stations ran on their own: the tunnel's settings and results are as they were.
  EXPECT_TRUE(t.ws.TunnelParams()(tp::AngleOfAttack).Is(5.0));
  EXPECT_EQ(t.ws.tunnel.panel.SectionCL, 0.123);
  // Their options came from the tunnel's state: its window was not loaded for them.
  EXPECT_EQ(Windows().Find<frmWindTunnel>(), nullptr);

  // CL_max 0: the speeds are not available, the loading still is.
  w->txtCLMAX->setText("0");
  w->cmdSTALLSPEEDS->click();
  EXPECT_EQ(w->txtSTALLmph->text(), "N/A");
  EXPECT_EQ(w->txtWS->text(), "12.46");
}

TEST_F(WingAnalysisWindowTest, TheSlidersTurnTheView) {
  frmWingEstimator* w = Open();
  // From above: every section and the two edges of each panel, both halves; the span across,
  // the root's nose highest.
  Extent e = Lines(w->picWING1);
  EXPECT_EQ(e.lines, 2 * 3 * 70 + 4 * 2);
  EXPECT_NEAR(e.right, 18, 1e-4);
  EXPECT_NEAR(e.left, -18, 1e-4);
  EXPECT_NEAR(e.top, 0.25 * 5.33, 1e-4);
  // From the front: the thickness up, the span still across.
  w->sliderWingPitch->setValue(-90);
  e = Lines(w->picWING1);
  EXPECT_LT(e.top, 0.6);
  EXPECT_GT(e.top, 0.3);
  EXPECT_NEAR(e.right, 18, 1e-3);
  // Yawed by 90 degrees as well: the span points at the viewer, the root chord lies across.
  w->sliderWingYaw->setValue(90);
  e = Lines(w->picWING1);
  EXPECT_NEAR(e.right - e.left, 5.33, 0.01);
  w->cmdReset->click();
  EXPECT_EQ(w->sliderWingPitch->value(), 0);
  EXPECT_EQ(w->sliderWingYaw->value(), 0);
  EXPECT_NEAR(Lines(w->picWING1).right, 18, 1e-4);
}

TEST_F(WingAnalysisWindowTest, ZoomBoxAfterTheNoticeAndReset) {
  frmWingEstimator* w = Open();
  w->txtOswald->setText("0.75");  // prints the stale-result notice into the view
  ui::PictureBox* p = w->picWING1;
  p->SendMouseDown(ui::kLeftButton, 0, -10, 5);
  p->SendMouseMove(ui::kLeftButton, 0, 0, 0);
  p->SendMouseUp(ui::kLeftButton, 0, 0, 0);
  ViewRect v = t.ws.view.Get(viewrow::Wing);
  EXPECT_FLOAT_EQ(v.left, -10);
  EXPECT_FLOAT_EQ(v.right, 0);
  EXPECT_FLOAT_EQ(v.top, 5);
  EXPECT_NEAR(v.bottom, 5 - 10 / 1.62, 1e-5);
  EXPECT_EQ(p->CurrentScale().left, -10);
  // A click without a box shows the whole wing again.
  p->SendMouseDown(ui::kLeftButton, 0, -5, 2);
  p->SendMouseUp(ui::kLeftButton, 0, -5, 2);
  v = t.ws.view.Get(viewrow::Wing);
  EXPECT_NEAR(v.right, 18.9, 1e-5);
  EXPECT_NEAR(v.top, 18.9 / 1.618, 1e-5);
}

TEST_F(WingAnalysisWindowTest, AFailedBuildShowsNoResultsAndLeavesNoSections) {
  frmWingEstimator* w = Open();
  const QString lift = w->txtTotalLift->text();
  w->txtOswald->setText("none");
  w->cmdSOLVE->click();
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_EQ(t.dialogs.Messages().back(), wing::WingAnalyzerMessage());
  EXPECT_FALSE(t.ws.wing.WingSectionsBuilt);
  EXPECT_EQ(w->txtTotalLift->text(), lift);
  // Geometry only: the sections again, the results untouched.
  w->chkSTORE->setChecked(true);
  w->cmdSolve2->click();
  EXPECT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_TRUE(t.ws.wing.WingSectionsBuilt);
  EXPECT_EQ(w->txtTotalLift->text(), lift);
}

TEST_F(WingAnalysisWindowTest, EveryBuildFailureEndsInTheAnalyzersMessage) {
  frmWingEstimator* w = Open();
  ASSERT_EQ(t.dialogs.MessageCount(), 0);
  const struct {
    const char* what;
    std::function<void()> make, undo;
  } cases[] = {
      {"a chooser without a selection", [&] { w->cmbChosenAirfoil[1]->setCurrentIndex(-1); },
       [&] { w->cmbChosenAirfoil[1]->setCurrentIndex(0); }},
      {"a stored airfoil of 1005 points",
       [&] {
         t.ws.stored.MyAirfoilCounts(2) = 1005;
         for (int i = 1; i <= 1005; ++i) {
           t.ws.stored.MyAirfoilX(2, i) = std::fabs(1 - 2.0f * (i - 1) / 1004);
           t.ws.stored.MyAirfoilY(2, i) = 0.05f * (i < 503 ? 1 : -1) * (1 - t.ws.stored.MyAirfoilX(2, i));
         }
         w->cmbChosenAirfoil[2]->setCurrentIndex(2);
       },
       [&] { w->cmbChosenAirfoil[2]->setCurrentIndex(0); }},
      {"letters as the thickness", [&] { w->txtTEthickness->setText("abc"); },
       [&] { w->txtTEthickness->setText("0"); }},
      {"every station at buttline 0",
       [&] {
         w->txtButtline[1]->setText("0");
         w->txtButtline[2]->setText("0");
       },
       [&] {
         w->txtButtline[1]->setText("8.33");
         w->txtButtline[2]->setText("18");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    const int before = t.dialogs.MessageCount();
    w->cmdSOLVE->click();
    const std::vector<std::string> m = t.dialogs.Messages();
    ASSERT_GT(static_cast<int>(m.size()), before);
    EXPECT_EQ(m.back(), wing::WingAnalyzerMessage());
    for (const std::string& s : m) EXPECT_EQ(s.find("Error #"), std::string::npos) << s;
    EXPECT_FALSE(t.ws.wing.WingSectionsBuilt);
    c.undo();
  }
  // Put back, the wing builds again.
  const int before = t.dialogs.MessageCount();
  w->cmdSOLVE->click();
  EXPECT_EQ(t.dialogs.MessageCount(), before);
  EXPECT_TRUE(t.ws.wing.WingSectionsBuilt);
}
