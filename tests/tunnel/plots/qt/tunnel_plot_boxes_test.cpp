/*
 * Runs a NACA 2412 through the tunnel with RunNaca2412 and draws the pressure, velocity and
 * boundary-layer plots onto three 600 by 600 PictureBoxes with DrawRunPlots. The tests then
 * inspect each box's display list for segments, scales, texts and marks. Helpers filter that list
 * by kind and by RGB colour, ignoring alpha. The second test gives options under which each plot
 * reports an error through the callback. It checks that all three errors arrive in plot order, so
 * one plot failing does not stop the next.
 */
#include "tunnel/plots/qt/tunnel_plot_boxes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "common/numtext.h"
#include "support/naca2412_run.h"
#include "ui/picturebox.h"

namespace qw::plots {
namespace {

using ui::DrawKind;
using ui::DrawOp;

std::vector<DrawOp> OpsOf(const ui::PictureBox& pic, DrawKind kind, QRgb color) {
  std::vector<DrawOp> out;
  for (const auto& op : pic.DisplayList())
    if (op.kind == kind && (op.color & 0xffffff) == (color & 0xffffff)) out.push_back(op);
  return out;
}

const DrawOp* FindText(const ui::PictureBox& pic, const QString& text, std::vector<DrawOp>& keep) {
  // The returned pointer points into keep, so the caller must keep that vector alive while it uses
  // the pointer.
  keep = pic.DisplayList();
  for (const auto& op : keep)
    if (op.kind == DrawKind::Text && op.text == text) return &op;
  return nullptr;
}

bool HasText(const ui::PictureBox& pic, const QString& text) {
  std::vector<DrawOp> keep;
  return FindText(pic, text, keep) != nullptr;
}

struct Boxes {
  Boxes() {
    for (auto* p : {&cp, &v, &bl}) p->resize(600, 600);
  }
  ui::PictureBox cp, v, bl;
};

TEST(TunnelPlotBoxes, Naca2412RunOnThePictureBoxes) {
  Workspace ws;
  std::string cop;
  ASSERT_TRUE(testing::RunNaca2412(ws, &cop));
  const auto& p = ws.tunnel.panel;
  // This is the run's panel count; the loops read PanelCp(1) to PanelCp(70).
  const int n = 70;

  Boxes b;
  TunnelPlotOptions opt;
  double c = 0;
  // Only center-of-pressure text that reads as a number sets the option.
  if (num::TryNumber(cop, c)) opt.centerOfPressure = c;
  std::vector<std::string> errors;
  CpSummary sum;
  DrawRunPlots(b.cp, b.v, b.bl, ws, opt, true, &sum, [&](const std::string& m) { errors.push_back(m); });
  ASSERT_TRUE(errors.empty()) << errors.front();

  // Pressure plot: suction up, the top edge at the far level below the smallest Cp.
  float minCp = 100;
  for (int i = 1; i <= n; ++i) minCp = std::min(minCp, p.PanelCp(i));
  // The far level is the rounded minimum minus 0.5; for minCp = -1.3 that is -1 - 0.5 = -1.5, so
  // the top edge sits at -1.75.
  const double L = num::RoundHalfEven(minCp) - 0.5;
  EXPECT_EQ(sum.txtMINCP, num::Format(minCp, "#0.000"));
  auto blue = OpsOf(b.cp, DrawKind::Line, qRgb(0, 0, 255));
  ASSERT_EQ(static_cast<int>(blue.size()), n);  // one segment per panel with the closing one
  for (const auto& op : blue) {
    EXPECT_DOUBLE_EQ(op.scale.top, L - 0.25);
    EXPECT_DOUBLE_EQ(op.scale.bottom, 1.2);
  }
  EXPECT_EQ(blue[0].style, ui::kDot);
  EXPECT_EQ(blue[n - 2].style, ui::kSolid);

  // Velocity plot: n - 1 segments; boundary layer: one per station step of both surfaces.
  EXPECT_EQ(static_cast<int>(OpsOf(b.v, DrawKind::Line, qRgb(0, 0, 255)).size()), n - 1);
  const int stations = ws.tunnel.bl.BLStationCount(1) + ws.tunnel.bl.BLStationCount(2);
  EXPECT_EQ(static_cast<int>(OpsOf(b.bl, DrawKind::Line, qRgb(0, 0, 255)).size()), stations);

  // The information box of the run, on all three plots.
  const auto lines = InfoBoxLines(3, 3000000, false, 0.3, p.SectionCL, p.SectionCM, p.SectionCD);
  EXPECT_EQ(lines[0], "AOA= +3.000");
  EXPECT_EQ(lines[1], "ReN= 3.0x10^6");
  for (auto* pic : {&b.cp, &b.v, &b.bl}) {
    for (const auto& l : lines) EXPECT_TRUE(HasText(*pic, QString::fromStdString(l))) << l;
    EXPECT_EQ(OpsOf(*pic, DrawKind::Box, qRgb(0, 0, 0)).size(), 1u);
  }

  // Transition marks at the solver's stations, on all three plots.
  for (int s = 1; s <= 2; ++s) {
    const int k = ws.tunnel.bl.BLTransitionStartIndex(s);
    const float x = ws.tunnel.bl.BLStationX(s, k);
    const QString label = QString::fromStdString("Transition Start=" + num::Format(x * 100.0f, "#0.00") + "%");
    for (auto* pic : {&b.cp, &b.v, &b.bl}) {
      std::vector<DrawOp> keep;
      const DrawOp* t = FindText(*pic, label, keep);
      ASSERT_TRUE(t) << label.toStdString();
      // Each label sits 0.055 chord to the right of its station's x, on a scale whose top is 0.55.
      EXPECT_NEAR(t->x1, x + 0.055, 1e-6);
      EXPECT_EQ(t->color & 0xffffff, qRgb(255, 0, 255) & 0xffffff);
      EXPECT_DOUBLE_EQ(t->scale.top, 0.55);
    }
  }

  // The thickness arrays stay in chord fractions.
  EXPECT_LT(ws.tunnel.bl.BLMomentumThickness(1, ws.tunnel.bl.BLStationCount(1)), 0.05f);

  // Screenshots for a reviewer.
  const QString dir = QString::fromStdString(test::ScreenshotFolder());
  // mkpath creates the folder and any missing parents, so the image saves have somewhere to write.
  QDir().mkpath(dir);
  EXPECT_TRUE(b.cp.Image().save(dir + "/tunnel_cp.png"));
  EXPECT_TRUE(b.v.Image().save(dir + "/tunnel_v.png"));
  EXPECT_TRUE(b.bl.Image().save(dir + "/tunnel_bl.png"));

  // With the transitions not to be shown, no box carries a mark.
  DrawRunPlots(b.cp, b.v, b.bl, ws, opt, false, &sum, [&](const std::string& m) { errors.push_back(m); });
  ASSERT_TRUE(errors.empty());
  for (auto* pic : {&b.cp, &b.v, &b.bl}) {
    EXPECT_TRUE(OpsOf(*pic, DrawKind::Circle, qRgb(255, 0, 255)).empty());
    for (const auto& op : pic->DisplayList())
      EXPECT_FALSE(op.kind == DrawKind::Text && op.text.startsWith("Transition Start=")) << op.text.toStdString();
  }
}

TEST(TunnelPlotBoxes, FailuresAreReportedAndTheNextPlotStillRuns) {
  Workspace ws;
  ASSERT_TRUE(testing::RunNaca2412(ws));
  Boxes b;
  TunnelPlotOptions opt;
  // These option values make each of the three plots report a failure in this run.
  opt.centerOfPressure = 30;
  opt.chosenAirfoil = 7;
  std::vector<std::string> errors;
  DrawRunPlots(b.cp, b.v, b.bl, ws, opt, false, nullptr, [&](const std::string& m) { errors.push_back(m); });
  ASSERT_EQ(errors.size(), 3u);
  // rfind with position 0 only matches at the start, so each check is a prefix test, and the order
  // shows DrawCP, then DrawV, then DrawBL.
  EXPECT_EQ(errors[0].rfind("An error has occured during the subroutine DrawCP.  Error Description: ", 0), 0u);
  EXPECT_EQ(errors[1].rfind("An error has occured during the subroutine DrawV.", 0), 0u);
  EXPECT_EQ(errors[2].rfind("An error has occured during the subroutine DrawBL.", 0), 0u);
}

}  // namespace
}  // namespace qw::plots
