// The plots as the program shows them: the tunnel window with the plot hooks installed, a NACA
// 2412 run and a drag-polar sweep, read back from the picture boxes, with screenshots.
#include <gtest/gtest.h>

#include "../../solver/qt/tunnel_window_fixture.h"
#include "support/temp_folder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>

#include "airfoils/naca/naca_generators.h"
#include "app/qt/fMainForm.h"
#include "app/workspace.h"
#include "common/numtext.h"
#include "doubles/scripted_dialogs.h"
#include "platform/qt/qt_platform.h"
#include "platform/spreadsheet.h"
#include "settings/settings_file.h"
#include "tunnel/plots/qt/frmDragPolar.h"
#include "tunnel/plots/qt/tunnel_plot_hooks.h"
#include "tunnel/solver/qt/BLOptions.h"
#include "tunnel/solver/qt/Progress.h"
#include "tunnel/solver/qt/frmWindTunnel.h"
#include "tunnel/solver/qt/tunnel_commands.h"
#include "ui/app.h"
#include "ui/picturebox.h"
#include "ui/window_registry.h"

namespace qw {
namespace {

// Helpers that read back the operations a picture box recorded, so the tests check what the plot
// hooks drew rather than pixels.
struct TunnelWindowPlots : test::TunnelWindowFixture {
  // Creates the screenshot folder on every call if it is missing, so each save below has somewhere
  // to write.
  static QString Dir() {
    const QString dir = QString::fromStdString(test::ScreenshotFolder());
    QDir().mkpath(dir);
    return dir;
  }
  // Only the red, green and blue bytes are compared; masking off the alpha byte lets a plain qRgb
  // value match a recorded colour.
  static int Count(const ui::PictureBox& pic, ui::DrawKind kind, QRgb color) {
    int k = 0;
    for (const auto& op : pic.DisplayList())
      if (op.kind == kind && (op.color & 0xffffff) == (color & 0xffffff)) ++k;
    return k;
  }
  static bool HasText(const ui::PictureBox& pic, const QString& s) {
    for (const auto& op : pic.DisplayList())
      if (op.kind == ui::DrawKind::Text && op.text == s) return true;
    return false;
  }
};

TEST_F(TunnelWindowPlots, RunDrawsAllPlotsWithTheirMarks) {
  frmWindTunnel* w = Open();
  ASSERT_TRUE(w);
  w->cmdSOLVE->click();
  // The first message's text is read only when this assertion fails, so asked[0] is never read on
  // an empty list.
  ASSERT_EQ(dlg.MessageCount(), 0) << dlg.asked[0].text;
  // One fewer than the active airfoil's point count gives the panel count; panels are indexed from
  // 1.
  const int n = ws.airfoil.ActiveAirfoilX(0) - 1;

  // The Cp axis is inverted; the summary boxes come from the plot.
  float minCp = 100;
  for (int i = 1; i <= n; ++i) minCp = std::min(minCp, ws.tunnel.panel.PanelCp(i));
  EXPECT_EQ(w->txtMINCP->text().toStdString(), num::Format(minCp, "#0.000"));
  int blue = 0;
  for (const auto& op : w->picCP->DisplayList())
    if (op.kind == ui::DrawKind::Line && (op.color & 0xffffff) == 0x0000ff) {
      ++blue;
      // A top smaller than the bottom puts negative Cp, the suction, at the top of the picture.
      EXPECT_LT(op.scale.top, op.scale.bottom);
      // The window's top is the rounded minimum less 0.75; for example a minimum of -1.3 rounds to
      // -1 and gives -1.75.
      EXPECT_DOUBLE_EQ(op.scale.top, num::RoundHalfEven(minCp) - 0.75);
    }
  // The pressure curve has one segment per panel, the closing one included; the velocity curve
  // below has no closing segment, so it has n - 1.
  EXPECT_EQ(blue, n);
  EXPECT_EQ(Count(*w->picV, ui::DrawKind::Line, qRgb(0, 0, 255)), n - 1);

  // The information box and the transition labels at the solver's stations.
  for (auto* pic : {w->picCP, w->picV, w->picBL}) {
    EXPECT_TRUE(HasText(*pic, "AOA= +3.000"));
    EXPECT_TRUE(HasText(*pic, "ReN= 3.0x10^6"));
    // Either form is accepted, so the check holds whether or not the box's line puts a plus sign
    // before txtCL's text.
    EXPECT_TRUE(HasText(*pic, "CL = +" + w->txtCL->text()) || HasText(*pic, "CL = " + w->txtCL->text()));
    for (int s = 1; s <= 2; ++s) {
      // Surface 1 is the upper and 2 the lower; each label is placed at the solver's
      // transition-start station.
      const float x = ws.tunnel.bl.BLStationX(s, ws.tunnel.bl.BLTransitionStartIndex(s));
      EXPECT_TRUE(HasText(*pic, QString::fromStdString(plots::TransitionStartLabel(x))));
    }
  }

  // What the plots read of the centre-of-pressure box.
  EXPECT_TRUE(plots::PlotOptionsOf(*w).centerOfPressure.has_value());
  // An empty box counts as blank. The non-numeric "EMPTY" below is neither blank nor a number,
  // which DrawCP reports as a type mismatch when the marker is wanted.
  w->txtCOP->setText("");
  EXPECT_TRUE(plots::PlotOptionsOf(*w).centerOfPressureBlank);
  w->txtCOP->setText("EMPTY");
  EXPECT_FALSE(plots::PlotOptionsOf(*w).centerOfPressureBlank);
  EXPECT_FALSE(plots::PlotOptionsOf(*w).centerOfPressure.has_value());

  // Drawing again shows the same boundary-layer numbers.
  auto firstBL = w->picBL->DisplayList();
  w->cmdSOLVE->click();
  auto secondBL = w->picBL->DisplayList();
  ASSERT_EQ(firstBL.size(), secondBL.size());
  for (size_t k = 0; k < firstBL.size(); ++k) EXPECT_EQ(firstBL[k].y1, secondBL[k].y1);

  w->tabsVWT->setCurrentIndex(0);
  w->Show();
  // Events are processed so that the tab switch and the window are painted before grab() captures
  // them.
  QCoreApplication::processEvents();
  EXPECT_TRUE(w->grab().save(Dir() + "/tunnel_window_cp.png"));
  w->tabsVWT->setCurrentIndex(2);
  QCoreApplication::processEvents();
  EXPECT_TRUE(w->grab().save(Dir() + "/tunnel_window_bl.png"));
}

// At -20 degrees the upper surface's transition and turbulent stations lie near the trailing
// edge: their labels end inside each picture, and their leaders end where the stations put them.
TEST_F(TunnelWindowPlots, TrailingEdgeTransitionLabelsStayInsideThePictures) {
  frmWindTunnel* w = Open();
  ASSERT_TRUE(w);
  w->txtAOA->setText("-20");
  w->cmdSOLVE->click();
  ASSERT_EQ(dlg.MessageCount(), 0) << dlg.asked[0].text;
  const BLState& bl = ws.tunnel.bl;
  bool nearTrailingEdge = false;
  for (auto* pic : {w->picCP, w->picV, w->picBL}) {
    for (int s = 1; s <= 2; ++s) {
      // Leaders rise from upper-surface stations and fall from lower-surface ones.
      const double side = s == 1 ? 1 : -1;
      const int trans = bl.BLTransitionStartIndex(s), turb = bl.BLTurbulentStartIndex(s);
      // The offsets from each station to its leader's end: 0.05 across and 0.1 up or down for
      // transition, 0.07 and 0.075 for turbulent start.
      struct Mark { int k; std::string text; double dx, dy; } marks[] = {
          {trans, plots::TransitionStartLabel(bl.BLStationX(s, trans)), 0.05, 0.1},
          {turb, plots::TurbulentStartLabel(bl.BLStationX(s, turb)), 0.07, 0.075}};
      for (const Mark& m : marks) {
        const float x = bl.BLStationX(s, m.k), y = bl.BLStationY(s, m.k);
        // Records whether any station actually lies past 80% chord, so the trailing-edge case is
        // really exercised.
        nearTrailingEdge = nearTrailingEdge || x > 0.8f;
        const ui::DrawOp* label = nullptr;
        const ui::DrawOp* leader = nullptr;
        for (const auto& op : pic->DisplayList()) {
          if (op.kind == ui::DrawKind::Text && op.text == QString::fromStdString(m.text)) label = &op;
          // A leader is recognised by starting exactly at the station and ending dx to its right.
          if (op.kind == ui::DrawKind::Line && op.x1 == x && op.y1 == y && std::fabs(op.x2 - (x + m.dx)) < 1e-9)
            leader = &op;
        }
        ASSERT_TRUE(label && leader) << m.text;
        const QFontMetricsF fm(label->font);
        const QRectF r(ui::MapToPixel(label->scale, label->x1, label->y1, pic->width(), pic->height()),
                       QSizeF(fm.horizontalAdvance(label->text), fm.height()));
        // The half-pixel margin allows for rounding when the label's anchor is mapped to pixels.
        EXPECT_TRUE(QRectF(pic->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(r)) << m.text;
        EXPECT_NEAR(leader->y2, y + side * m.dy, 1e-6) << m.text;
      }
    }
  }
  EXPECT_TRUE(nearTrailingEdge);
}

TEST_F(TunnelWindowPlots, SweepShowsTheDragPolarWindow) {
  frmWindTunnel* w = Open();
  ASSERT_TRUE(w);
  w->cmdDragPolar->click();
  ASSERT_EQ(dlg.MessageCount(), 0) << dlg.asked[0].text;
  auto* dp = reg.Find<frmDragPolar>();
  ASSERT_TRUE(dp);
  // Pins the date source so that the window title does not depend on the clock.
  dp->today = [] { return std::string("12/14/2026"); };
  EXPECT_TRUE(dp->IsShown());
  EXPECT_TRUE(dp->cmdDelete->isEnabled());
  EXPECT_TRUE(dp->windowTitle().startsWith("Drag Polar Generated By Quillworth On "));
  EXPECT_TRUE(HasText(*dp->Picture1, "NACA 2412, #Pts=71, Re=3000000"));
  EXPECT_GT(Count(*dp->Picture2, ui::DrawKind::Line, qRgb(0, 0, 255)), 40);

  // A second sweep with forced transition: its label says so, the first one's does not.
  w->txtReyN->setText("1000000");
  // Forced transition is set in the workspace parameters, so only the second sweep's label should
  // carry ", FT=".
  ws.TunnelParams()(tp::ForcedTransition) = 1;
  w->chkInsects->setChecked(true);
  w->cmdDragPolar->click();
  ASSERT_EQ(dlg.MessageCount(), 0) << dlg.asked[0].text;
  const std::string l1 = ws.tunnel.polars.PolarLabel(1), l2 = ws.tunnel.polars.PolarLabel(2);
  EXPECT_EQ(l1.find(", FT="), std::string::npos);
  EXPECT_NE(l2.find(", FT="), std::string::npos) << l2;
  EXPECT_TRUE(HasText(*dp->Picture2, QString::fromStdString(l2)));

  dp->SSTab1->setCurrentIndex(1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(dp->grab().save(Dir() + "/drag_polar_window_after_sweep.png"));
  dp->SSTab1->setCurrentIndex(0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(dp->grab().save(Dir() + "/drag_polar_window_naca_after_sweep.png"));

  // The window's own redraw ends a batch too: a left-over cancel request is cleared.
  w->ProgressWindow().Text1->setText("1");
  dp->cmdDelete_Click();
  EXPECT_EQ(ws.TunnelParams()(tp::PolarCount).Num(), 1.0);
  EXPECT_EQ(w->ProgressWindow().Text1->text(), "0");
  EXPECT_FALSE(w->ProgressWindow().isVisible());
  w->Unload();
  // Flushing deferred deletes carries out the unload, so the drag polar window is no longer
  // registered as loaded.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(reg.IsLoaded("frmDragPolar"));
}

}  // namespace
}  // namespace qw
