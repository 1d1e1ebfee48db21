#include "tunnel/solver/analysis.h"

#include <gtest/gtest.h>

#include "app/workspace.h"
#include "bl_support.h"
#include "common/numtext.h"
#include "support/fixtures.h"

namespace qw {
namespace {

// The tunnel's default settings, a current NACA 2412 and a chosen current airfoil.
void PrepareWorkspace(Workspace& ws, int points = 71, double alpha = 4.0) {
  fixtures::TunnelDefaults(ws.settings, alpha);
  fixtures::Load(ws.airfoil, fixtures::Naca4(2, 4, 12, points));
}

TEST(TunnelAnalysis, Naca2412RunsEveryStepAndFillsTheResultTexts) {
  Workspace ws;
  PrepareWorkspace(ws);
  bltest::RecordingProgress progress;
  ClassicRandom rnd;
  RandomSource random = rnd;
  AnalysisResult r = RunTunnelAnalysis(ws.tunnel, ws.settings, ws.airfoil, ws.stored, {}, progress, random);
  ASSERT_TRUE(r.ok()) << r.report.message;
  EXPECT_TRUE(ws.tunnel.ResultsComplete);
  const PanelState& p = ws.tunnel.panel;
  EXPECT_EQ(p.BodyX(0), 71.0f);
  // Thin-airfoil theory: about 2 pi (alpha + 2.1 degrees) for a 2412; the panel method and
  // thickness add a few percent.
  EXPECT_NEAR(p.SectionCL, 0.70, 0.08);
  EXPECT_GT(p.SectionCD, 0.004);
  EXPECT_LT(p.SectionCD, 0.02);
  EXPECT_NEAR(p.SectionCM, -0.05, 0.03);
  EXPECT_GT(ws.tunnel.bl.SkinFrictionDrag, 0.0f);
  ASSERT_TRUE(r.texts.written);
  EXPECT_EQ(r.texts.txtCL, num::Format(p.SectionCL, "#0.000"));
  EXPECT_EQ(r.texts.txtCD, num::Format(p.SectionCD, "#0.0000"));
  // L/D of the texts shown, not of the unrounded values.
  EXPECT_EQ(r.txtLoverD, num::Format(num::ToNumber(r.texts.txtCL) / num::ToNumber(r.texts.txtCD),
                                     "#0.0"));
  EXPECT_EQ(progress.statuses.front(), "Setting up coordinates....");
}

TEST(TunnelAnalysis, AFailureStopsTheRunAndIsReportedOnce) {
  Workspace ws;
  PrepareWorkspace(ws);
  ws.tunnel.panel.SectionCL = 9.0;
  ws.tunnel.bl.SkinFrictionDrag = 9.0f;
  bltest::RecordingProgress progress;
  ClassicRandom rnd;
  RandomSource random = rnd;
  TunnelControls c;
  c.ChosenAirfoil = 3;  // an empty stored slot: no body
  AnalysisResult r = RunTunnelAnalysis(ws.tunnel, ws.settings, ws.airfoil, ws.stored, c, progress, random);
  ASSERT_TRUE(r.report.failed());
  EXPECT_EQ(r.report.routine, "CalcPanelMethod");
  EXPECT_NE(r.report.message.find("Error #9:Subscript out of range"), std::string::npos);
  EXPECT_FALSE(ws.tunnel.ResultsComplete);
  // Neither the boundary layer nor the coefficients ran on the stale arrays.
  EXPECT_EQ(ws.tunnel.bl.SkinFrictionDrag, 9.0f);
  EXPECT_EQ(ws.tunnel.panel.SectionCL, 9.0);
  EXPECT_FALSE(r.texts.written);

  c.ChosenAirfoil = -1;  // no chooser entry selected
  r = RunTunnelAnalysis(ws.tunnel, ws.settings, ws.airfoil, ws.stored, c, progress, random);
  ASSERT_TRUE(r.report.failed());
  EXPECT_EQ(r.report.routine, "PrepareBodyCoordinates");
}

TEST(TunnelAnalysis, CancelIsReportedAndNoCoefficientsAreFormed) {
  Workspace ws;
  PrepareWorkspace(ws);
  ws.tunnel.panel.SectionCL = 9.0;
  bltest::RecordingProgress progress;
  progress.cancel = true;  // pressed while the panel method ran
  ClassicRandom rnd;
  RandomSource random = rnd;
  AnalysisResult r = RunTunnelAnalysis(ws.tunnel, ws.settings, ws.airfoil, ws.stored, {}, progress, random);
  ASSERT_TRUE(r.report.cancelled());
  EXPECT_FALSE(ws.tunnel.ResultsComplete);
  EXPECT_EQ(ws.tunnel.panel.SectionCL, 9.0);
  EXPECT_FALSE(r.texts.written);
}

TEST(TunnelAnalysis, MachZeroWithCompressibilityIsRefusedUpFront) {
  Workspace ws;
  PrepareWorkspace(ws);
  ws.settings.TunnelParams(tp::CompressibilityOn) = 1;
  ws.settings.TunnelParams(tp::MachNumber) = 0;
  ws.tunnel.panel.BodyX(0) = 42;
  NullProgress progress;
  ClassicRandom rnd;
  RandomSource random = rnd;
  AnalysisResult r = RunTunnelAnalysis(ws.tunnel, ws.settings, ws.airfoil, ws.stored, {}, progress, random);
  ASSERT_TRUE(r.report.failed());
  EXPECT_NE(r.report.message.find("Mach number"), std::string::npos);
  EXPECT_EQ(r.report.message.find("thickness"), std::string::npos);
  EXPECT_EQ(ws.tunnel.panel.BodyX(0), 42.0f);  // not even the body was prepared

  ws.settings.TunnelParams(tp::MachNumber) = 0.3;
  EXPECT_TRUE(RunTunnelAnalysis(ws.tunnel, ws.settings, ws.airfoil, ws.stored, {}, progress, random).ok());
}

TEST(TunnelAnalysis, SweepAnglesReuseTheFactorsAndBatchRunsWriteNoTexts) {
  Workspace ws;
  PrepareWorkspace(ws, 101);
  NullProgress progress;
  ClassicRandom rnd;
  RandomSource random = rnd;
  ASSERT_TRUE(RunTunnelAnalysis(ws.tunnel, ws.settings, ws.airfoil, ws.stored, {}, progress, random).ok());
  ws.settings.TunnelParams(tp::BatchRun) = 1;
  std::vector<double> cl;
  for (double a : {-2.0, 0.0, 2.0, 4.0}) {
    ws.settings.TunnelParams(tp::AngleOfAttack) = a;
    AnalysisResult r = AnalyseTunnelBody(ws.tunnel, ws.settings, ws.airfoil, {}, progress, random);
    ASSERT_TRUE(r.ok()) << r.report.message;
    EXPECT_FALSE(r.texts.written);
    cl.push_back(ws.tunnel.panel.SectionCL);
  }
  // The first run closed the edge; the second (first sweep angle) may rebuild once from
  // the closed body, after which every angle reuses the factors.
  EXPECT_LE(ws.tunnel.factors.builds, 3u);
  EXPECT_GE(ws.tunnel.factors.reuses, 2u);
  for (std::size_t i = 1; i < cl.size(); ++i) EXPECT_GT(cl[i], cl[i - 1]);
}

TEST(TunnelAnalysis, ZeroLiftIsNoFailure) {
  // A symmetric section at zero angle, the maximum-lift estimate off: whatever rounding
  // leaves of the lift, the run completes.
  Workspace ws;
  PrepareWorkspace(ws, 71, 0.0);
  fixtures::Load(ws.airfoil, fixtures::Naca4(0, 0, 12, 71));
  NullProgress progress;
  ClassicRandom rnd;
  RandomSource random = rnd;
  TunnelControls c;
  c.CLMaxDisabled = true;
  AnalysisResult r = RunTunnelAnalysis(ws.tunnel, ws.settings, ws.airfoil, ws.stored, c, progress, random);
  ASSERT_TRUE(r.ok()) << r.report.message;
  EXPECT_NEAR(ws.tunnel.panel.SectionCL, 0.0, 1e-4);
  EXPECT_EQ(r.texts.txtCL, num::Format(ws.tunnel.panel.SectionCL, "#0.000"));
}

TEST(TunnelAnalysis, EllipseAtZeroTellsTheAngleBox) {
  Workspace ws;
  PrepareWorkspace(ws, 71, 0.0);
  ws.settings.AirfoilParams(ap::TypeCode) = "ELL";
  fixtures::Load(ws.airfoil, fixtures::Ellipse(0.15, 71));
  NullProgress progress;
  ClassicRandom rnd;
  RandomSource random = rnd;
  AnalysisResult r = RunTunnelAnalysis(ws.tunnel, ws.settings, ws.airfoil, ws.stored, {}, progress, random);
  ASSERT_TRUE(r.ok()) << r.report.message;
  EXPECT_EQ(r.AngleBoxText, "0.05");
  EXPECT_EQ(ws.settings.TunnelParams(tp::AngleOfAttack).Num(), 0.0);
  EXPECT_GT(ws.tunnel.panel.SectionCL, 0.0);
}

TEST(TunnelAnalysis, WingStationUsesTheWingCoefficients) {
  Workspace ws;
  PrepareWorkspace(ws);
  Array2<float> wx(0, 5, 0, 299), wy(0, 5, 0, 299);
  const auto c = fixtures::Naca4(2, 4, 12, 61);
  wx(2, 0) = 61;
  for (int k = 1; k <= 61; ++k) {
    wx(2, k) = static_cast<float>(c.x[k - 1]);
    wy(2, k) = static_cast<float>(c.y[k - 1]);
  }
  NullProgress progress;
  AnalysisResult r = AnalyseWingStation(ws.tunnel, ws.settings, wx, wy, 2, {}, progress);
  ASSERT_TRUE(r.ok()) << r.report.message;
  EXPECT_FALSE(r.texts.written);
  EXPECT_NEAR(ws.tunnel.panel.SectionCL, 0.70, 0.08);
  EXPECT_TRUE(AnalyseWingStation(ws.tunnel, ws.settings, wx, wy, 7, {}, progress).report.failed());
}

}  // namespace
}  // namespace qw
