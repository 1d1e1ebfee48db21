/*
 * Checks two functions. CheckSlotEntry accepts an entry only if it is a number inside the slot's
 * range, and otherwise gives a message. ResetUnusableNumericSlots is used at start-up to put
 * unusable numeric slots back to their defaults and to name each slot it reset.
 */
#include "settings/slot_checks.h"

#include <gtest/gtest.h>

#include "settings/settings_file.h"

using namespace qw;

TEST(SlotChecks, EntriesAreNumbersWithinTheSlotsRange) {
  struct Case {
    SlotArray array;
    int slot;
    const char* text;
    bool ok;
  } cases[] = {
      {SlotArray::Tunnel, tp::PolarHighAngle, "18", true},
      {SlotArray::Tunnel, tp::PolarHighAngle, " 1e39 ", false},
      {SlotArray::Tunnel, tp::PolarHighAngle, "1e400", false},
      {SlotArray::Tunnel, tp::PolarLowAngle, "-20", true},
      {SlotArray::Tunnel, tp::PolarLowAngle, "-20.5", false},  // beyond the tunnel's angles
      {SlotArray::Tunnel, tp::PolarHighAngle, "25", false},
      {SlotArray::Tunnel, tp::BLLinearizationPercent, "abc", false},
      {SlotArray::Tunnel, tp::BLLinearizationPercent, "100", true},
      {SlotArray::Tunnel, tp::TransitionUpperPercent, "", false},
      {SlotArray::Tunnel, tp::TurbulenceParameter, "-0.060", true},
      {SlotArray::Tunnel, tp::TurbulenceParameter, "1e39", false},  // beyond single precision
      {SlotArray::Airfoil, ap::PointCount, "1007", false},
  };
  for (const Case& c : cases) {
    double v = -1;
    std::string message;
    EXPECT_EQ(CheckSlotEntry(c.array, c.slot, c.text, v, message), c.ok) << c.text;
    // A message is filled exactly when the entry is refused.
    EXPECT_EQ(message.empty(), c.ok) << c.text;
  }
  double v = 0;
  std::string message;
  EXPECT_FALSE(CheckSlotEntry(SlotArray::Tunnel, tp::PolarHighAngle, "x", v, message));
  // The message names the slot and gives its range.
  EXPECT_EQ(message, "The Highest Angle must be a number from -20 to 20.");
}

TEST(SlotChecks, StartUpResetsOnlyUnusableSlotsToTheirDefaults) {
  SettingsStore s;
  SetDefaultSettings(s);
  // Every default is usable.
  EXPECT_TRUE(ResetUnusableNumericSlots(s).empty());
  // Read from a file, slots hold their lines as texts.
  s.TunnelParams[tp::PolarHighAngle] = " 1e300 ";
  s.TunnelParams[tp::BLLinearizationPercent] = "abc";
  // A usable number kept as text, blanks included, stays as it is.
  s.TunnelParams[tp::MachNumber] = " 0.5 ";
  s.WingParams[wp::StationChord + 2] = "";
  // A slot that needs no number is never checked.
  s.AirfoilParams[ap::AirfoilName] = "not a number, and no number is needed";
  const auto reset = ResetUnusableNumericSlots(s);
  ASSERT_EQ(reset.size(), 3u);
  // The reset slots are listed by array, tunnel before wing, and then by slot number, each shown
  // as its name with its array and number.
  EXPECT_EQ(reset[0], "BL Linearization % (TunnelParams 15)");
  EXPECT_EQ(reset[1], "Highest Angle (TunnelParams 43)");
  EXPECT_EQ(reset[2], "Station Chord (WingParams 34)");
  EXPECT_TRUE(s.TunnelParams[tp::PolarHighAngle].Is(16));
  EXPECT_TRUE(s.TunnelParams[tp::BLLinearizationPercent].Is(100));
  EXPECT_TRUE(s.WingParams[wp::StationChord + 2].Is(3.75));
  EXPECT_TRUE(s.TunnelParams[tp::MachNumber].Is(" 0.5 "));
  EXPECT_TRUE(s.AirfoilParams[ap::AirfoilName].Is("not a number, and no number is needed"));
}
