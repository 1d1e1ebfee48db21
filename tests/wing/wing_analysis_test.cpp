// BUILD / ANALYZE of the wing: the strip integration against its worked case, the stall speeds,
// the station runs against the tunnel's own run, and a build that fails or is cancelled.
#include <gtest/gtest.h>

#include "app/workspace.h"
#include "common/numtext.h"
#include "settings/settings_file.h"
#include "support/fixtures.h"
#include "tunnel/solver/analysis.h"
#include "tunnel/solver/body.h"
#include "wing/planform.h"
#include "wing/wing_analysis.h"
#include "wing/section_geometry.h"

using namespace qw;
using namespace qw::wing;

namespace {

// Two stations 10 ft apart, chord 5, offset 0, each with CL 0.5, CD 0.01, CM -0.05; q = 10.
WingState TwoStationWing() {
  WingState st;
  st.WingStationLast = 1;
  for (int k = 0; k < 2; ++k) {
    st.WingStations(k, wcol::Buttline) = 10.0f * k;
    st.WingStations(k, wcol::Chord) = 5;
    st.WingStations(k, wcol::SectionCL) = 0.5f;
    st.WingStations(k, wcol::SectionCD) = 0.01f;
    st.WingStations(k, wcol::SectionCM) = -0.05f;
  }
  return st;
}

AnalysisBoxes TwoStationBoxes() {
  AnalysisBoxes b;
  b.density = "0.2";
  b.velocity = "10";
  b.wingArea = "100";
  b.aspectRatio = "4";
  b.meanChord = "5.00";
  b.oswald = "0.8";
  b.dihedral = "0";
  b.rootChord = "5";
  b.transfer = MomentTransfer::None;
  return b;
}

// The boxes through the window's input functions, then the engine step, as the window runs them.
Outcome IntegrateSpan(const WingState& st, const AnalysisBoxes& b, ResultBoxes& r) {
  AnalysisInputs in;
  Outcome o = AnalysisInputsFromBoxes(b, in);
  if (!o) {
    o.message = RefusalMessage(o, WingAnalyzerMessage());
    return o;
  }
  return wing::IntegrateSpan(st, in, r);
}
Outcome StallSpeeds(const AnalysisBoxes& b, StallBoxes& s) {
  AnalysisInputs in;
  const Outcome o = StallInputsFromBoxes(b, in);
  return o ? wing::StallSpeeds(in, s) : o;
}

struct WingAnalysisTest : ::testing::Test {
};

}  // namespace

TEST_F(WingAnalysisTest, IntegrationOfTheWorkedWing) {
  struct Case {
    bool elliptic;
    MomentTransfer transfer;
    const char* dihedral;
    const char *lift, *moment, *cl, *cm, *friction, *induced, *total, *ld;
  } cases[] = {
      {false, MomentTransfer::None, "0", "500.00", "-250.00", "0.500", "-0.050", "10.00", "24.87", "34.87", "14.34"},
      // With every offset 0 the transfer to the root quarter chord adds nothing.
      {false, MomentTransfer::RootQuarterChord, "0", "500.00", "-250.00", "0.500", "-0.050", "10.00", "24.87",
       "34.87", "14.34"},
      // The total drag is not the sum of the two boxes above it.
      {true, MomentTransfer::None, "0", "362.75", "-181.37", "0.363", "-0.036", "10.00", "13.11", "24.23", "14.97"},
      // 60 degrees of dihedral halve the lift only; the induced drag follows the lift shown.
      {false, MomentTransfer::None, "60", "250.00", "-250.00", "0.250", "-0.050", "10.00", "6.22", "34.87", "7.17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.elliptic ? "elliptic" : "plain") + " dihedral " + c.dihedral);
    AnalysisBoxes b = TwoStationBoxes();
    b.elliptic = c.elliptic;
    b.transfer = c.transfer;
    b.dihedral = c.dihedral;
    ResultBoxes r;
    ASSERT_TRUE(IntegrateSpan(TwoStationWing(), b, r).ok());
    EXPECT_EQ(r.totalLift, c.lift);
    EXPECT_EQ(r.totalMoment, c.moment);
    EXPECT_EQ(r.cl, c.cl);
    EXPECT_EQ(r.cm, c.cm);
    EXPECT_EQ(r.frictionDrag, c.friction);
    EXPECT_EQ(r.inducedDrag, c.induced);
    EXPECT_EQ(r.totalDrag, c.total);
    EXPECT_EQ(r.ld, c.ld);
    EXPECT_EQ(r.meanChord, "5.00");
    EXPECT_EQ(r.cdFriction, "0.0100");
  }
}

TEST_F(WingAnalysisTest, TheRootNoseCarriesTheLiftAQuarterChordForward) {
  // Lift 500 lb at a quarter of the 5-ft root chord adds 625 ft-lb to the section moments.
  AnalysisBoxes b = TwoStationBoxes();
  b.elliptic = false;
  b.transfer = MomentTransfer::RootNose;
  ResultBoxes r;
  ASSERT_TRUE(IntegrateSpan(TwoStationWing(), b, r).ok());
  EXPECT_EQ(r.totalMoment, "375.00");
}

TEST_F(WingAnalysisTest, IntegrationFailures) {
  // A box without a number, two stations at one buttline, no air.
  AnalysisBoxes noNumber = TwoStationBoxes();
  noNumber.oswald = "x";
  WingState sameButtline = TwoStationWing();
  sameButtline.WingStations(1, wcol::Buttline) = 0;
  AnalysisBoxes noAir = TwoStationBoxes();
  noAir.density = "0";
  const std::pair<WingState, AnalysisBoxes> cases[] = {
      {TwoStationWing(), noNumber}, {sameButtline, TwoStationBoxes()}, {TwoStationWing(), noAir}};
  for (const auto& [st, b] : cases) {
    ResultBoxes r;
    const Outcome o = IntegrateSpan(st, b, r);
    EXPECT_TRUE(o.failed());
    EXPECT_EQ(o.message, WingAnalyzerMessage());
  }
}

TEST_F(WingAnalysisTest, StallSpeeds) {
  AnalysisBoxes b;
  b.vehicleWeight = "2200";
  b.wingArea = "176.55";
  b.density = "0.002377";
  b.clMax = "1.6";
  StallBoxes s;
  ASSERT_TRUE(StallSpeeds(b, s).ok());
  EXPECT_EQ(s.fps, "81.0");
  EXPECT_EQ(s.mph, "55.2");
  EXPECT_EQ(s.kts, "48.0");
  EXPECT_EQ(s.wingLoading, "12.46");

  b.clMax = "0";
  ASSERT_TRUE(StallSpeeds(b, s).ok());
  EXPECT_EQ(s.fps, "N/A");
  EXPECT_EQ(s.mph, "N/A");
  EXPECT_EQ(s.kts, "N/A");
  EXPECT_EQ(s.wingLoading, "12.46");

  b.clMax = "-1.6";  // no speed squares to a negative number
  EXPECT_TRUE(StallSpeeds(b, s).failed());
}

namespace {

// The default wing's stations on a NACA 2412 stored in slot 0, with the default settings.
struct StationRunTest : WingAnalysisTest {
  SettingsStore settings;
  StoredAirfoils stored;
  WingState st;
  void SetUp() override {
    WingAnalysisTest::SetUp();
    SetDefaultSettings(settings);
    const fixtures::Contour c = fixtures::Naca4(2, 4, 12, 61);
    stored.MyAirfoilCounts(0) = c.size();
    for (int i = 0; i < c.size(); ++i) {
      stored.MyAirfoilX(0, i + 1) = static_cast<float>(c.x[i]);
      stored.MyAirfoilY(0, i + 1) = static_cast<float>(c.y[i]);
    }
  }
  StationRows Rows() const {
    StationRows rows;
    rows[0] = {true, 0, "0", "5", "-1", "0"};
    rows[1] = {true, 0, "8.33", "2.5", "2", "0"};
    rows[2] = {true, 0, "18", "3.75", "0", "0"};
    return rows;
  }
};

}  // namespace

TEST_F(StationRunTest, AStationRunIsTheTunnelsRunOfItsSection) {
  Wing w;
  ASSERT_TRUE(WingFromRows(Rows(), w).ok());
  RebuildWingStations(w, st);
  ASSERT_TRUE(ResampleWingSections(st, stored, 71, 0).ok());
  AnalysisInputs b;
  b.rootAngle = 1;
  b.reynolds = 3000000;
  b.mach = 0.2;
  // The tunnel solves an ellipse of its own at 0.05 degrees instead of 0; a wing station at 0
  // degrees stays there whatever the current airfoil is.
  settings.AirfoilParams[ap::TypeCode] = "ELL";
  TunnelState scratch;
  NullProgress progress;
  ASSERT_TRUE(RunStations(st, scratch, settings, b, TunnelControls{}, progress).ok());

  // The tunnel's own run of row k's section as the current airfoil: the root (incidence -1) at
  // 0 degrees and Re 3e6, station 1 (half the root chord, incidence 2) at 3 degrees and Re 1.5e6.
  const struct {
    int row;
    double angle, reynolds;
  } runs[] = {{0, 0, 3000000}, {1, 3, 1500000}};
  for (const auto& r : runs) {
    Workspace ws;
    SetDefaultSettings(ws.settings);
    ws.TunnelParams()[tp::AngleOfAttack] = r.angle;
    ws.TunnelParams()[tp::ReynoldsNumber] = r.reynolds;
    ws.TunnelParams()[tp::MachNumber] = 0.2;
    const int n = static_cast<int>(st.WingSectionX(r.row, 0));
    ws.airfoil.ActiveAirfoilX(0) = static_cast<float>(n);
    for (int i = 1; i <= n; ++i) {
      ws.airfoil.ActiveAirfoilX(i) = st.WingSectionX(r.row, i);
      ws.airfoil.ActiveAirfoilY(i) = st.WingSectionY(r.row, i);
    }
    TunnelControls c;
    c.ChosenAirfoil = kChooserCurrentAirfoil;
    c.CLMaxDisabled = true;
    ClassicRandom rnd;
    RandomSource random = rnd;
    ASSERT_TRUE(RunTunnelAnalysis(ws.tunnel, ws.settings, ws.airfoil, ws.stored, c, progress, random).ok());
    EXPECT_EQ(st.WingStations(r.row, wcol::SectionCL), static_cast<float>(ws.tunnel.panel.SectionCL));
    EXPECT_EQ(st.WingStations(r.row, wcol::SectionCD), static_cast<float>(ws.tunnel.panel.SectionCD));
    EXPECT_EQ(st.WingStations(r.row, wcol::SectionCM), ws.tunnel.panel.SectionCM);
  }
  EXPECT_GT(st.WingStations(1, wcol::SectionCL), st.WingStations(0, wcol::SectionCL));
}

TEST_F(StationRunTest, AFailedOrCancelledBuildKeepsTheLastWing) {
  AnalysisInputs b;
  b.wingArea = 100;
  b.aspectRatio = 4;
  b.meanChord = 5;
  b.rootChord = 5;
  NullProgress progress;
  // The rows through the window's input function first: a bad box never reaches the build.
  auto build = [&](const StationRows& rows) {
    Wing w;
    const Outcome typed = WingFromRows(rows, w);
    if (!typed) return typed;
    return BuildAndAnalyzeWing(st, w, stored, settings, b, TunnelControls{}, progress).outcome;
  };
  ASSERT_TRUE(build(Rows()).ok());
  ASSERT_TRUE(st.WingSectionsBuilt);
  const WingState built = st;

  StationRows bad = Rows();
  bad[2].chord = "";
  progress.cancelled = true;
  for (const StationRows& rows : {Rows(), bad}) {
    EXPECT_FALSE(build(rows).ok());
    EXPECT_FALSE(st.WingSectionsBuilt);
    EXPECT_EQ(st.WingSectionX(1, 36), built.WingSectionX(1, 36));
    EXPECT_EQ(st.WingStations(1, wcol::SectionCL), built.WingStations(1, wcol::SectionCL));
    progress.cancelled = false;
  }
}

// A point-distribution slot that holds no whole number fails the build with the analyzer's
// message and its own error before any section is made, and the last wing stays; a number
// beyond any whole number fails as a text does.
TEST_F(StationRunTest, ADistributionSlotWithoutAWholeNumberFailsTheBuild) {
  Wing w;
  ASSERT_TRUE(WingFromRows(Rows(), w).ok());
  AnalysisInputs b;
  b.geometryOnly = true;
  NullProgress progress;
  ASSERT_TRUE(BuildAndAnalyzeWing(st, w, stored, settings, b, TunnelControls{}, progress).outcome.ok());
  const WingState built = st;
  const struct {
    const char* slot;
    int error;
  } cases[] = {{"abc", err::kTypeMismatch}, {"1e308", err::kOverflow}, {"-1e308", err::kOverflow}};
  for (const auto& c : cases) {
    settings.AirfoilParams(ap::PointDistribution) = SettingValue(c.slot);
    const Outcome o = BuildAndAnalyzeWing(st, w, stored, settings, b, TunnelControls{}, progress).outcome;
    EXPECT_TRUE(o.failed()) << c.slot;
    EXPECT_EQ(o.errorNumber, c.error) << c.slot;
    EXPECT_EQ(o.message, WingAnalyzerMessage()) << c.slot;
    EXPECT_FALSE(st.WingSectionsBuilt) << c.slot;
    EXPECT_EQ(st.WingSectionX(1, 36), built.WingSectionX(1, 36)) << c.slot;
  }
}
