#include "tunnel/solver/analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "airfoils/naca/naca_generators.h"
#include "airfoils/naca6/naca6_generators.h"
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

TEST(TunnelAnalysis, SweepBySuperpositionGivesTheCoefficientsOfSingleRuns) {
  // A sweep over one body superposes the unit solutions of 0 and 90 degrees; a single run on
  // a new body solves for its own angle. Lift, drag and moment agree to single precision.
  Workspace sweep;
  PrepareWorkspace(sweep, 161, 0.0);
  NullProgress progress;
  ClassicRandom rnd;
  RandomSource random = rnd;
  ASSERT_TRUE(RunTunnelAnalysis(sweep.tunnel, sweep.settings, sweep.airfoil, sweep.stored, {}, progress, random).ok());
  sweep.settings.TunnelParams(tp::BatchRun) = 1;
  TunnelControls c;
  c.CLMaxDisabled = true;  // the estimate's random stall values would differ between the two
  for (double a = -5.0; a <= 16.0; a += 1.5) {
    sweep.settings.TunnelParams(tp::AngleOfAttack) = a;
    AnalysisResult r = AnalyseTunnelBody(sweep.tunnel, sweep.settings, sweep.airfoil, c, progress, random);
    ASSERT_TRUE(r.ok()) << a << ": " << r.report.message;
    Workspace single;
    PrepareWorkspace(single, 161, a);
    ASSERT_TRUE(RunTunnelAnalysis(single.tunnel, single.settings, single.airfoil, single.stored, c, progress, random).ok());
    EXPECT_EQ(single.tunnel.factors.reuses, 0u);
    const PanelState& s = sweep.tunnel.panel;
    const PanelState& o = single.tunnel.panel;
    EXPECT_NEAR(s.SectionCL, o.SectionCL, 4e-7 * std::max(1.0, std::fabs(o.SectionCL))) << a;
    EXPECT_NEAR(s.SectionCD, o.SectionCD, 4e-7 * std::max(0.01, std::fabs(o.SectionCD))) << a;
    EXPECT_NEAR(s.SectionCM, o.SectionCM, 4e-7 * std::max(0.1, std::fabs(double(o.SectionCM)))) << a;
  }
  // The first sweep angle may rebuild once on the edge the single run closed.
  EXPECT_LE(sweep.tunnel.factors.builds, 2u);
  EXPECT_GE(sweep.tunnel.factors.reuses, 13u);
  EXPECT_TRUE(sweep.tunnel.factors.unitReady);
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

// Thin and elliptic sections of 71 points from the system's own generators at ordinary angles:
// the speed rises so fast from their stagnation point that the three-point gradient there
// turns negative, and the start takes the two-point slope instead.
TEST(TunnelAnalysis, ThinAndEllipticSectionsRunAtOrdinaryAngles) {
  struct Case {
    const char* what;
    std::function<naca::GenerationResult(Workspace&)> generate;
    std::vector<double> angles;
  } cases[] = {
      {"NACA 0006",
       [](Workspace& ws) {
         naca::Naca4Options o;
         o.CamberHeight = 0;
         o.CamberLocation = 0;
         o.Thickness = 6;
         o.AirfoilName = "NACA 0006";
         return naca::GenerateNACA4Airfoil(naca::TargetOf(ws), o);
       },
       {8.0, -8.0, 10.5}},
      {"NACA 16-012",
       [](Workspace& ws) {
         naca::Naca16Options o;
         o.DesignCL = 0;
         o.AirfoilName = "NACA 16-012";
         return naca::GenerateNACA16Airfoil(naca::TargetOf(ws), o);
       },
       {5.0, -5.0}},
      {"Ellipse 12% Thick",
       [](Workspace& ws) {
         ws.settings.AirfoilParams(ap::TypeCode) = "ELL";
         return naca6::GenerateEllipseAirfoil(naca::TargetOf(ws), naca6::EllipseOptions{});
       },
       {5.0, -5.0}},
  };
  for (const Case& c : cases) {
    for (double alpha : c.angles) {
      Workspace ws;
      PrepareWorkspace(ws, 71, alpha);
      ASSERT_TRUE(c.generate(ws).ok()) << c.what;
      ASSERT_EQ(ws.airfoil.ActiveAirfoilX(0), 71.0f) << c.what;
      NullProgress progress;
      ClassicRandom rnd;
      RandomSource random = rnd;
      AnalysisResult r =
          RunTunnelAnalysis(ws.tunnel, ws.settings, ws.airfoil, ws.stored, {}, progress, random);
      ASSERT_TRUE(r.ok()) << c.what << " at " << alpha << ": " << r.report.message;
      // Lift of the sign of the angle, near the thin-airfoil slope of 0.11 per degree; a
      // plausible drag.
      EXPECT_GT(ws.tunnel.panel.SectionCL * alpha, 0.0) << c.what << " at " << alpha;
      EXPECT_LT(std::fabs(ws.tunnel.panel.SectionCL), 0.13 * std::fabs(alpha)) << c.what;
      EXPECT_GT(ws.tunnel.panel.SectionCD, 0.003) << c.what << " at " << alpha;
      EXPECT_LT(ws.tunnel.panel.SectionCD, 0.1) << c.what << " at " << alpha;
    }
  }
}

TEST(TunnelAnalysis, NoCentreOfPressureWithoutLift) {
  // A NACA 0012 at 0 degrees leaves a lift of a few 1e-7 from rounding: the centre of pressure
  // is blank, not somewhere along the chord.
  Workspace ws;
  PrepareWorkspace(ws, 71, 0.0);
  fixtures::Load(ws.airfoil, fixtures::Naca4(0, 0, 12, 71));
  NullProgress progress;
  ClassicRandom rnd;
  RandomSource random = rnd;
  AnalysisResult r = RunTunnelAnalysis(ws.tunnel, ws.settings, ws.airfoil, ws.stored, {}, progress, random);
  ASSERT_TRUE(r.ok()) << r.report.message;
  EXPECT_LT(std::fabs(ws.tunnel.panel.SectionCL), kCenterOfPressureMinLift);
  EXPECT_FALSE(ws.tunnel.panel.CenterOfPressureDefined);
  EXPECT_EQ(r.texts.txtCOP, "");
  // Just above the tolerance the centre is formed as usual.
  EXPECT_FALSE(CenterOfPressurePercent(0.25, 1e-7, 0.99e-5).has_value());
  ASSERT_TRUE(CenterOfPressurePercent(0.25, -1e-6, 1e-5).has_value());
  EXPECT_NEAR(*CenterOfPressurePercent(0.25, -1e-6, 1e-5), 35.0, 1e-4);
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
  // The flow of the tunnel's settings: 4 degrees, Re 3e6.
  const TunnelInputsResult in = WingStationInputsFrom(ws.settings, {}, {4.0, 3e6, 0.0});
  ASSERT_TRUE(in.ok()) << in.outcome.message;
  AnalysisResult r = AnalyseWingStation(ws.tunnel, in.inputs, wx, wy, 2, progress);
  ASSERT_TRUE(r.ok()) << r.report.message;
  EXPECT_FALSE(r.texts.written);
  EXPECT_NEAR(ws.tunnel.panel.SectionCL, 0.70, 0.08);
  EXPECT_TRUE(AnalyseWingStation(ws.tunnel, in.inputs, wx, wy, 7, progress).report.failed());
}

TEST(TunnelControlsFrom, AWindowNotLoadedCountsAsLoadingItWouldShow) {
  SettingsArray tp(0, 50);
  TunnelWindowOptions none;
  TunnelControls c = TunnelControlsFrom(none, tp);
  EXPECT_EQ(c.ChosenAirfoil, 5);
  EXPECT_TRUE(c.CloseTrailingEdge);
  EXPECT_FALSE(c.Insects);
  EXPECT_FALSE(c.OldBoundaryLayer);
  EXPECT_FALSE(c.CLMaxDisabled);
  // An empty criterion slot is no 0: the options window would select Michel.
  EXPECT_EQ(c.Criterion, TransitionCriterion::Michel);

  const struct { SettingValue insects, criterion; bool wantInsects; TransitionCriterion want; } cases[] = {
      {1, 0, true, TransitionCriterion::Schlichting},
      {"1", "0", true, TransitionCriterion::Schlichting},  // as read from the settings file
      {0, 1, false, TransitionCriterion::Michel},
      {"abc", "abc", false, TransitionCriterion::Michel},
  };
  for (const auto& k : cases) {
    tp(tp::InsectsOnLeadingEdge) = k.insects;
    tp(tp::TransitionCriterion) = k.criterion;
    c = TunnelControlsFrom(none, tp, 2);
    EXPECT_EQ(c.ChosenAirfoil, 2);
    EXPECT_EQ(c.Insects, k.wantInsects) << k.insects.Str();
    EXPECT_EQ(c.Criterion, k.want) << k.criterion.Str();
  }

  // What the loaded windows hold wins over the slots.
  TunnelWindowOptions held;
  held.CloseTrailingEdge = false;
  held.Insects = false;
  held.Criterion = TransitionCriterion::Schlichting;
  held.OldBoundaryLayer = true;
  held.CLMaxDisabled = true;
  tp(tp::InsectsOnLeadingEdge) = 1;
  tp(tp::TransitionCriterion) = 1;
  c = TunnelControlsFrom(held, tp);
  EXPECT_FALSE(c.CloseTrailingEdge);
  EXPECT_FALSE(c.Insects);
  EXPECT_EQ(c.Criterion, TransitionCriterion::Schlichting);
  EXPECT_TRUE(c.OldBoundaryLayer);
  EXPECT_TRUE(c.CLMaxDisabled);
}

}  // namespace
}  // namespace qw
