/*
 * Checks that PrepareBodyCoordinates and PrepareBodyCoordinatesWing load a contour into PanelState
 * in reverse point order, setting both the working and the raw coordinates. The point count goes
 * in BodyX(0). Each test first loads a body from the current airfoil, then loads from a stored
 * slot or a wing station. Failures come back as an Outcome with error number 9 and leave the
 * previous count in place.
 */
#include <gtest/gtest.h>

#include "tunnel/solver/body.h"

namespace qw {
namespace {

// The point count goes into index 0 as a float. Point k lies at (0.1k, -0.01k), so every x differs
// and a reversal shows.
void SetCurrent(CurrentAirfoil& a, int m) {
  a.ActiveAirfoilX(0) = static_cast<float>(m);
  for (int k = 1; k <= m; ++k) {
    a.ActiveAirfoilX(k) = 0.1f * k;
    a.ActiveAirfoilY(k) = -0.01f * k;
  }
}

TEST(PrepareBody, CurrentAirfoilIsCopiedInReverseIntoBothPairs) {
  PanelState p;
  CurrentAirfoil a;
  StoredAirfoils s;
  SetCurrent(a, 7);
  ASSERT_TRUE(PrepareBodyCoordinates(p, a, s, kChooserCurrentAirfoil).ok());
  EXPECT_EQ(p.BodyX(0), 7.0f);
  for (int i = 1; i <= 7; ++i) {
    const int k = 7 - i + 1;  // contour point L becomes node M - L + 1
    EXPECT_EQ(p.BodyX(i), a.ActiveAirfoilX(k));
    EXPECT_EQ(p.BodyXRaw(i), a.ActiveAirfoilX(k));
    EXPECT_EQ(p.BodyY(i), a.ActiveAirfoilY(k));
    EXPECT_EQ(p.BodyYRaw(i), a.ActiveAirfoilY(k));
  }
}

TEST(PrepareBody, StoredSlotsEmptySlotAndShorterSlotLeaveTheRestAlone) {
  PanelState p;
  CurrentAirfoil a;
  StoredAirfoils s;
  SetCurrent(a, 9);
  ASSERT_TRUE(PrepareBodyCoordinates(p, a, s, kChooserCurrentAirfoil).ok());
  s.MyAirfoilCounts(2) = 3;
  for (int k = 1; k <= 3; ++k) {
    s.MyAirfoilX(2, k) = 5.0f + k;
    s.MyAirfoilY(2, k) = -5.0f - k;
  }
  ASSERT_TRUE(PrepareBodyCoordinates(p, a, s, 2).ok());
  EXPECT_EQ(p.BodyX(0), 3.0f);
  // Slot 2 holds x = 6, 7, 8, so node 1 takes its third point (5 + 3 = 8). Raw y at node 3 takes
  // its first point, -5 - 1 = -6.
  EXPECT_EQ(p.BodyX(1), 8.0f);
  EXPECT_EQ(p.BodyYRaw(3), -6.0f);
  EXPECT_EQ(p.BodyX(4), a.ActiveAirfoilX(6));  // the previous body past N stays

  // Empty slot: N = 0, nothing else copied.
  ASSERT_TRUE(PrepareBodyCoordinates(p, a, s, 4).ok());
  // An empty slot only resets the count, so node 1 keeps the 8 from slot 2.
  EXPECT_EQ(p.BodyX(0), 0.0f);
  EXPECT_EQ(p.BodyX(1), 8.0f);
}

TEST(PrepareBody, NoSelectedEntryIsAReportedFailureAndKeepsTheBody) {
  PanelState p;
  CurrentAirfoil a;
  StoredAirfoils s;
  SetCurrent(a, 5);
  ASSERT_TRUE(PrepareBodyCoordinates(p, a, s, kChooserCurrentAirfoil).ok());
  // Both choices fail, and the count of 5 from the last good load stays.
  for (int chosen : {-1, 6}) {
    Outcome r = PrepareBodyCoordinates(p, a, s, chosen);
    ASSERT_TRUE(r.failed());
    EXPECT_EQ(r.errorNumber, 9);
    EXPECT_EQ(r.message.rfind("An error has occured during the subroutine PrepareBodyCoordinates."
                              "  Error Description: Subscript out of range.  Please send this to ",
                              0),
              0u);
    EXPECT_EQ(p.BodyX(0), 5.0f);
  }
}

TEST(PrepareBody, MoreContourPointsThanTheBodyHoldsIsAReportedFailure) {
  PanelState p;
  CurrentAirfoil a;
  StoredAirfoils s;
  // Only the count is set to 1006, and that alone already fails.
  a.ActiveAirfoilX(0) = 1006;
  Outcome r = PrepareBodyCoordinates(p, a, s, kChooserCurrentAirfoil);
  ASSERT_TRUE(r.failed());
  EXPECT_EQ(r.errorNumber, 9);
}

TEST(PrepareBody, WingStationAndItsLimits) {
  PanelState p;
  Array2<float> wx(0, 5, 0, 299), wy(0, 5, 0, 299);
  wx(3, 0) = 4;
  for (int k = 1; k <= 4; ++k) {
    wx(3, k) = 0.25f * k;
    wy(3, k) = 0.01f * k;
  }
  ASSERT_TRUE(PrepareBodyCoordinatesWing(p, wx, wy, 3).ok());
  EXPECT_EQ(p.BodyX(0), 4.0f);
  // Node 1 takes station 3's fourth point, 0.25 × 4 = 1. Raw y at node 4 takes its first point,
  // 0.01.
  EXPECT_EQ(p.BodyX(1), 1.0f);
  EXPECT_EQ(p.BodyYRaw(4), 0.01f);

  // Stations 6 and -1 lie outside rows 0..5 of wx and wy.
  EXPECT_TRUE(PrepareBodyCoordinatesWing(p, wx, wy, 6).failed());
  EXPECT_TRUE(PrepareBodyCoordinatesWing(p, wx, wy, -1).failed());
  wx(1, 0) = 300;  // more points than a section holds
  Outcome r = PrepareBodyCoordinatesWing(p, wx, wy, 1);
  ASSERT_TRUE(r.failed());
  EXPECT_NE(r.message.find("subroutine PrepareBodyCoordinates."), std::string::npos);
}

}  // namespace
}  // namespace qw
