/*
 * These tests check how the boundary-layer solver turns panel results into stations on the two
 * surfaces. They cover stations on the stagnation panel or between panels, layouts the solver
 * refuses, the fallback start gradient, zero speeds and the failure texts. Each test fills a
 * TunnelState's panel arrays directly and runs CalcBoundaryLayer or CalcBoundaryLayerOld. It then
 * reads the BLState or the returned outcome.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bl_support.h"

namespace qw {
using namespace bltest;

namespace {
// A body of np panels whose panel i has midpoint (i, -i) / 100 and speed 1 + i / 100, so every
// station names its panel. The speed rises away from the middle so the march has a positive
// stagnation gradient on both sides.
void NumberedPanels(TunnelState& t, int np, int mid) {
  // BodyX(0) holds np + 1, the same way SetPanelsOnStagnationPanel stores its panel count.
  t.panel.BodyX(0) = static_cast<float>(np + 1);
  for (int i = 1; i <= np; ++i) {
    t.panel.PanelMidXRaw(i) = i / 100.0f;
    t.panel.PanelMidYRaw(i) = -i / 100.0f;
    // Speed grows by 0.05 per panel away from mid. With mid 12, panel 12 gets 0.2, and panels 10
    // and 14 both get 0.3.
    t.panel.PanelVelocity(i) = 0.2f + 0.05f * std::abs(i - mid);
  }
}
}  // namespace

// With np 30 and n 12, upper stations 0..18 lie on panels 12..30 and lower stations 0..11 on
// panels 12 down to 1. Station 0 is shared, so the counts (last indices) are 18 and 11.
TEST(BLStations, PositiveStagnationPanelSharesStationZero) {
  TunnelState t;
  const int np = 30, n = 12;
  NumberedPanels(t, np, n);
  t.panel.StagnationPanel = n;
  NullProgress p;
  ASSERT_TRUE(CalcBoundaryLayer(t, Inputs(1e5), p).ok());
  const BLState& b = t.bl;
  EXPECT_EQ(t.panel.StagnationPanel, n);
  EXPECT_EQ(b.BLStationCount(1), np - n);
  EXPECT_EQ(b.BLStationCount(2), n - 1);
  for (int j = 0; j <= np - n; ++j) {
    EXPECT_EQ(b.BLStationX(1, j), t.panel.PanelMidXRaw(n + j));
    EXPECT_EQ(b.BLStationY(1, j), t.panel.PanelMidYRaw(n + j));
    if (j > 0) {
      EXPECT_EQ(b.BLEdgeVelocity(1, j), static_cast<double>(t.panel.PanelVelocity(n + j)));
      // Neighbouring midpoints differ by (0.01, -0.01), so each segment is sqrt(2) / 100 long.
      EXPECT_NEAR(b.BLSegmentLength(1, j), std::sqrt(2.0) / 100.0, 1e-6);
    }
  }
  for (int j = 0; j <= n - 1; ++j) EXPECT_EQ(b.BLStationX(2, j), t.panel.PanelMidXRaw(n - j));
  EXPECT_EQ(b.BLStationX(1, np - n), t.panel.PanelMidXRaw(np));  // ends on the end panels
  EXPECT_EQ(b.BLStationX(2, n - 1), t.panel.PanelMidXRaw(1));
  // The stagnation station gets speed 0 on both surfaces, whatever its panel's velocity.
  EXPECT_EQ(b.BLEdgeVelocity(1, 0), 0.0);
  EXPECT_EQ(b.BLEdgeVelocity(2, 0), 0.0);
}

TEST(BLStations, StagnationBetweenPanelsStartsEachSurfaceOnItsOwnPanel) {
  TunnelState t;
  const int np = 20;
  NumberedPanels(t, np, 4);
  // A negative value puts the stagnation point between panels 4 and 5. Upper stations run on
  // panels 5..19 (last index 14) and lower stations on panels 4..2 (last index 2).
  t.panel.StagnationPanel = -4;
  NullProgress p;
  ASSERT_TRUE(CalcBoundaryLayer(t, Inputs(1e5), p).ok());
  const BLState& b = t.bl;
  EXPECT_EQ(t.panel.StagnationPanel, 4);  // stored back positive
  EXPECT_EQ(b.BLStationCount(1), np - 6);
  EXPECT_EQ(b.BLStationCount(2), 2);
  EXPECT_EQ(b.BLStationX(1, 0), t.panel.PanelMidXRaw(5));
  EXPECT_EQ(b.BLStationX(2, 0), t.panel.PanelMidXRaw(4));
  EXPECT_EQ(b.BLStationX(1, np - 6), t.panel.PanelMidXRaw(np - 1));  // no station on panel N_p
  EXPECT_EQ(b.BLStationX(2, 2), t.panel.PanelMidXRaw(2));            // nor on panel 1
}

// Each layout must fail with error 9 and leave BLState as it was. Station count 7 and a zero drag
// stay put, and no progress events are raised.
TEST(BLStations, LayoutsThatDoNotFitAreReportedAndWriteNothing) {
  struct Case {
    const char* what;
    int np, n;
  } cases[] = {
      {"lower surface of two stations", 30, 2},
      {"upper surface of two stations", 30, 29},
      {"stagnation between panels 0 and 1", 30, 0},
      {"more lower stations than the thickness arrays hold", 1004, 1003},
      {"more panels than the body arrays hold", 2500, 1200},
  };
  for (const auto& c : cases) {
    TunnelState t;
    // Panel data is filled for at most 1005 panels, while the next line still stores the full
    // count in BodyX(0).
    NumberedPanels(t, std::min(c.np, 1005), c.n);
    t.panel.BodyX(0) = static_cast<float>(c.np + 1);
    t.panel.StagnationPanel = static_cast<std::int16_t>(c.n);
    t.bl.BLStationCount(1) = 7;
    RecordingProgress p;
    BoundaryLayerResult r = CalcBoundaryLayer(t, Inputs(1e5), p);
    EXPECT_EQ(r.outcome.status, OutcomeStatus::Failed) << c.what;
    ASSERT_TRUE(r.outcome.failed()) << c.what;
    EXPECT_EQ(r.outcome.errorNumber, 9) << c.what;
    EXPECT_EQ(t.bl.BLStationCount(1), 7) << c.what;
    EXPECT_EQ(t.bl.SkinFrictionDrag, 0.0f) << c.what;
    EXPECT_EQ(p.events, 0) << c.what;
  }
}

TEST(BLStations, StagnationGradientFallsBackToTheTwoPointSlope) {
  // G0 = (4 U1 - U2) / (2 s1) is zero at U1 = U2 / 4 and negative below it: the start then
  // takes U1 / s1, so theta0 = sqrt(K0 s1 / U1). Stations 0.05 apart, U2 = 1.
  for (float u1 : {0.25f, 0.1f, 0.02f}) {
    TunnelState t;
    auto s = Plate(20);
    s[1].u = u1;
    SetPanelsOnStagnationPanel(t, s, Plate(20));
    NullProgress p;
    BoundaryLayerResult r = CalcBoundaryLayer(t, Inputs(1e5), p);
    ASSERT_TRUE(r.ok()) << u1 << ": " << r.outcome.message;
    // For u1 = 0.1 and s1 = 0.05 the fallback gradient is 2, so theta0 sqrt(Re) = sqrt(0.0770361 /
    // 2). At u1 = 0.25, G0 = (1 - 1) / 0.1 = 0 already takes the fallback.
    const double g0 = static_cast<float>(u1 / 0.05);
    EXPECT_NEAR(t.bl.BLMomentumThickness(1, 0) * std::sqrt(1e5), std::sqrt(0.0770361 / g0), 1e-5)
        << u1;
    // Every upper station's momentum thickness must stay finite after the fallback start.
    for (int j = 0; j <= 20; ++j) EXPECT_TRUE(std::isfinite(t.bl.BLMomentumThickness(1, j)));
  }
}

TEST(BLStations, NoSpeedBesideTheStagnationPointIsRefusedAsSuch) {
  TunnelState t;
  auto s = Plate(20);
  // Lower station 1 gets speed zero, which must yield the stagnation refusal for surface 2 rather
  // than the thickness advice.
  s[1].u = 0.0f;
  SetPanelsOnStagnationPanel(t, Plate(20), s);
  NullProgress p;
  BoundaryLayerResult r = CalcBoundaryLayer(t, Inputs(1e5), p);
  ASSERT_TRUE(r.outcome.failed());
  EXPECT_EQ(r.outcome.message, StagnationRefusalMessage(2));
  EXPECT_NE(r.outcome.message.find("lower surface"), std::string::npos);
  EXPECT_EQ(r.outcome.message.find("thickness is not zero"), std::string::npos);
  EXPECT_EQ(t.bl.SkinFrictionDrag, 0.0f);
}

TEST(BLStations, ZeroEdgeVelocityInTheLaminarMarchIsADivisionByZero) {
  TunnelState t;
  auto s = Plate(20);
  // A zero speed at upper station 10, mid-march, must fail with error 11.
  s[10].u = 0.0f;
  SetPanelsOnStagnationPanel(t, s, Plate(20));
  NullProgress p;
  BoundaryLayerResult r = CalcBoundaryLayer(t, Inputs(1e5), p);
  ASSERT_EQ(r.outcome.status, OutcomeStatus::Failed);
  EXPECT_EQ(r.outcome.errorNumber, 11);
}

TEST(BLStations, FailureMessagesOfBothSolvers) {
  QwError e(11, "Division by zero");
  const std::string head =
      "Woops, there has been an error with the Virtual Wind Tunnel computations. Technically, "
      "the system says: Error #11:Division by zero. It is most likely a division by zero "
      "somewhere. Check to make sure the airfoil thickness is not zero. The Virtual Wind Tunnel "
      "can't deal with that.  An ellipse at 0\u00b0 is unworkable as well (change to ";
  const std::string tail =
      ").  Or the airfoil may be constructed with more than 500 points... which is above the "
      "limit of the Virtual Wind Tunnel. Also, if your desktop uses a number format other than "
      "English, you may experience a division by zero error; currently, the only fix is to set the "
      "number format (LC_NUMERIC) in your desktop's region settings to English (United States).";
  // The two texts differ only in the suggested angle: 1° for false and 0.1° for true.
  EXPECT_EQ(BoundaryLayerFailureMessage(e, false), head + "1\u00b0" + tail);
  EXPECT_EQ(BoundaryLayerFailureMessage(e, true), head + "0.1\u00b0" + tail);

  TunnelState t;
  // A stagnation point on panel 2 leaves a two-station lower surface, so the old solver fails. Its
  // message must be the variant built with true.
  NumberedPanels(t, 30, 2);
  t.panel.StagnationPanel = 2;
  NullProgress p;
  BoundaryLayerResult r = CalcBoundaryLayerOld(t, Inputs(1e5), p);
  EXPECT_EQ(r.outcome.message,
            BoundaryLayerFailureMessage(QwError(r.outcome.errorNumber, r.outcome.description), true));
}

}  // namespace qw
