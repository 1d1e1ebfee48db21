/*
 * Tests the rules that read and check airfoil construction settings. These cover the point count
 * entry, the point distribution slot with the error number raised for each kind of bad value, and
 * the loading of all construction controls in sequence, with the slots reset when a step fails.
 * They also cover the thickness step for each list index and the table of control states for each
 * construction rule.
 */
#include "settings/construction_params.h"

#include <gtest/gtest.h>

#include <limits>

#include "settings/settings_file.h"
#include "common/numtext.h"

using namespace qw;

TEST(PointCount, EnterChecks) {
  const std::string geometry =
      "Due to geometry requirements, the Number Of Points must be an odd integer.  Resetting to 71.";
  const std::string range = "Number Of Points must be an odd integer between 3 and 999.  Resetting to 71.";
  struct Case {
    const char* text;
    PointCountCheck::Verdict verdict;
    int count;
    std::string message, title;
    bool critical;
  } cases[] = {
      {"70", PointCountCheck::NotOddInteger, 71, geometry, "Message From Quillworth", true},
      {"7.5", PointCountCheck::NotOddInteger, 71, geometry, "Message From Quillworth", true},
      {"abc", PointCountCheck::NotANumber, 71,
       "Something other than an odd number was entered.  Resetting to 71.", "Error:", false},
      {"", PointCountCheck::NotANumber, 71,
       "Something other than an odd number was entered.  Resetting to 71.", "Error:", false},
      {"999", PointCountCheck::Accepted, 999, "", "", false},
      {"71", PointCountCheck::Accepted, 71, "", "", false},
      {" 3 ", PointCountCheck::Accepted, 3, "", "", false},
      {"1", PointCountCheck::OutOfRange, 71, range, "Message From Quillworth", true},
      {"-1", PointCountCheck::OutOfRange, 71, range, "Message From Quillworth", true},
      {"-71", PointCountCheck::OutOfRange, 71, range, "Message From Quillworth", true},
      {"1001", PointCountCheck::OutOfRange, 71, range, "Message From Quillworth", true},
      {"0", PointCountCheck::NotOddInteger, 71, geometry, "Message From Quillworth", true},
  };
  // Every rejected entry falls back to 71. Even numbers and fractions get the critical geometry
  // message, while text and the empty string get a non-critical "Error:" message. Odd numbers
  // outside 3..999 get the range message. Parity is checked before range, so "0" gets the geometry
  // message while the odd "1001" gets the range message. Surrounding spaces are ignored, so " 3 "
  // is accepted.
  for (const auto& c : cases) {
    const PointCountCheck r = CheckPointCount(c.text);
    EXPECT_EQ(r.verdict, c.verdict) << c.text;
    EXPECT_EQ(r.count, c.count) << c.text;
    EXPECT_EQ(r.message, c.message) << c.text;
    EXPECT_EQ(r.title, c.title) << c.text;
    EXPECT_EQ(r.critical, c.critical) << c.text;
  }
}

TEST(PointDistribution, TheSlotAsTheGeneratorsTakeIt) {
  // Expected error numbers: zero for a good read, a type mismatch for text that is no number, an
  // overflow for values too large for an int, and an invalid property value for whole numbers
  // outside 0..3.
  constexpr int ok = 0, text = err::kTypeMismatch, overflow = err::kOverflow,
                outside = err::kInvalidPropertyValue;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    SettingValue slot;
    int code, error;
  } cases[] = {
      {SettingValue("0"), 0, ok},       {SettingValue("1"), 1, ok},
      {SettingValue("2"), 2, ok},       {SettingValue("3"), 3, ok},
      {SettingValue(" 3 "), 3, ok},     {SettingValue(2), 2, ok},
      {SettingValue(), 0, ok},          {SettingValue("1e-320"), 0, ok},
      {SettingValue("2.5"), 2, ok},     {SettingValue("0.7"), 1, ok},  // rounded as the list shows it
      {SettingValue("4"), -1, outside}, {SettingValue("-1"), -1, outside},
      {SettingValue("3.5"), -1, outside},
      {SettingValue("1e308"), -1, overflow},  {SettingValue("-1e308"), -1, overflow},
      {SettingValue(1e308), -1, overflow},    {SettingValue(nan), -1, overflow},
      {SettingValue("2147483648"), -1, overflow},
      {SettingValue("NaN"), -1, text},  {SettingValue("abc"), -1, text},
      {SettingValue(""), -1, text},
  };
  // Halves round to even: "2.5" gives 2, and "3.5" gives 4, which is outside 0..3. An unset slot
  // reads as 0, but an empty string or the text "NaN" is a type mismatch. A numeric NaN overflows,
  // and 2147483648 is one past the largest 32-bit int.
  for (const Case& c : cases) {
    // A fresh store for each case keeps one case's slot from affecting the next.
    SettingsStore s;
    s.AirfoilParams(ap::PointDistribution) = c.slot;
    const std::string what = c.slot.Str();
    const PointDistributionInput d = PointDistributionFrom(s.AirfoilParams);
    EXPECT_EQ(d.code, c.code) << what;
    EXPECT_EQ(d.outcome.errorNumber, c.error) << what;
    EXPECT_EQ(d.ok(), c.error == ok) << what;
    // Every failure message names the setting.
    if (!d.ok()) EXPECT_NE(d.outcome.message.find("Point Distribution"), std::string::npos) << what;
    // The readers that take the slot as a whole number first raise what that read raises.
    EXPECT_EQ(d.WholeNumber(), c.error == ok || c.error == outside) << what;
    try {
      // Only a failed whole-number read raises. A value outside 0..3 reads fine and throws
      // nothing, so the catch sees only type mismatch and overflow, each carrying the classic
      // description of its number.
      d.RaiseUnlessWholeNumber();
      EXPECT_TRUE(d.WholeNumber()) << what;
    } catch (const QwError& e) {
      EXPECT_EQ(e.number(), c.error) << what;
      EXPECT_EQ(e.description(), ClassicDescription(c.error)) << what;
    }
  }
}

TEST(ConstructionLoad, ControlsFromTheSlots) {
  SettingsStore s;
  SetDefaultSettings(s);
  auto& a = s.AirfoilParams;
  // Slots may hold strings or numbers, and "1" and 1 both switch a check on.
  a(ap::PointDistribution) = SettingValue("2");
  a(ap::ThicknessIncrement) = SettingValue("1");
  a(ap::NormalizeChord) = SettingValue(1);
  a(ap::ShowSurfacePoints) = SettingValue("1");
  a(ap::ShowCamberLine) = SettingValue(0);
  a(ap::PointCount) = SettingValue("101 ");
  const ConstructionControls c = LoadConstructionControls(a);
  EXPECT_FALSE(c.failed);
  EXPECT_EQ(c.pointDistribution, 2);
  EXPECT_EQ(c.thicknessIncrement, 1);
  // The construction method is not set here and comes from the defaults.
  EXPECT_EQ(c.constructionMethod, 0);
  EXPECT_EQ(c.normalized, 1);
  EXPECT_TRUE(c.circles);
  EXPECT_FALSE(c.camber);
  // The trailing space of "101 " is dropped.
  EXPECT_EQ(c.nop, "101");
}

TEST(ConstructionLoad, AFailedStepResetsTheFiveSlots) {
  struct Case {
    int slot;
    SettingValue value;
    int distribution, normalized;  // what these lists show afterwards
  } cases[] = {
      {ap::PointDistribution, SettingValue(7), 0, 0},
      {ap::PointDistribution, SettingValue("1e308"), 0, 0},
      {ap::ThicknessIncrement, SettingValue("x"), 3, 0},
      {ap::ConstructionMethod, SettingValue(2), 3, 0},
      {ap::NormalizeChord, SettingValue(-1), 3, 0},
      {ap::PointCount, SettingValue("abc"), 3, 1},
      {ap::PointCount, SettingValue(70), 3, 1},
      {ap::PointCount, SettingValue(1), 3, 1},
  };
  // Each case starts from valid slots (distribution 3, normalize 1, 101 points) and breaks one of
  // them. The expected values show the load order. The distribution is read first, and the
  // thickness step and construction method come before normalize. The point count comes last,
  // since normalize keeps 1 only when the point count fails.
  for (const auto& c : cases) {
    SettingsStore s;
    SetDefaultSettings(s);
    auto& a = s.AirfoilParams;
    a(ap::PointDistribution) = SettingValue(3);
    a(ap::NormalizeChord) = SettingValue(1);
    a(ap::PointCount) = SettingValue(101);
    a(c.slot) = c.value;
    const ConstructionControls r = LoadConstructionControls(a);
    EXPECT_TRUE(r.failed) << c.slot;
    EXPECT_EQ(r.pointDistribution, c.distribution) << c.slot;  // steps done before stay
    EXPECT_EQ(r.thicknessIncrement, 0);
    EXPECT_EQ(r.constructionMethod, 0);
    EXPECT_EQ(r.normalized, c.normalized) << c.slot;
    // After any failure the point count text shows 71.
    EXPECT_EQ(r.nop, "71");
    // The failure also writes back into the settings: these four slots become 0 and the point
    // count becomes 71.
    for (int slot : {ap::PointDistribution, ap::ThicknessIncrement, ap::NormalizeChord, ap::ConstructionMethod})
      EXPECT_EQ(a(slot).Num(), 0) << slot;
    EXPECT_EQ(a(ap::PointCount).Num(), 71);
  }
}

TEST(ThicknessStep, OnlyTheThreeListedSteps) {
  EXPECT_DOUBLE_EQ(ThicknessStepFor(0), 1.0);
  EXPECT_DOUBLE_EQ(ThicknessStepFor(1), 0.1);
  EXPECT_DOUBLE_EQ(ThicknessStepFor(2), 0.01);
  // Indexes outside 0..2 fall back to a step of 1.
  EXPECT_DOUBLE_EQ(ThicknessStepFor(-1), 1.0);
  EXPECT_DOUBLE_EQ(ThicknessStepFor(7), 1.0);
  EXPECT_STREQ(kThicknessStepNames[0], "1.00");
  EXPECT_STREQ(kThicknessStepNames[2], "0.01");
}

TEST(EnabledRules, TheTableOfTheSwitchingWindows) {
  // An empty optional means the rule gives that control no state.
  auto e = EnabledStatesFor(ConstructionRule::ImportLoad);
  EXPECT_EQ(e.chkCAMBER, false);
  EXPECT_EQ(e.txtNOP, true);
  EXPECT_FALSE(e.cmbPointDistribution.has_value());
  EXPECT_EQ(e.cmbThicknessIncrements, true);
  e = EnabledStatesFor(ConstructionRule::JoukowskyRawPoints);
  EXPECT_FALSE(e.txtNOP.has_value());
  EXPECT_EQ(e.cmbPointDistribution, false);
  e = EnabledStatesFor(ConstructionRule::SplineOption);
  EXPECT_EQ(e.txtNOP, true);
  EXPECT_EQ(e.cmbPointDistribution, true);
  EXPECT_EQ(e.cmbNormalized, false);
  e = EnabledStatesFor(ConstructionRule::StoredCompress);
  EXPECT_EQ(e.chkCAMBER, true);
  EXPECT_FALSE(e.txtNOP.has_value());
  EXPECT_EQ(e.cmbThicknessIncrements, true);
  // RawPoints turns off all six controls.
  e = EnabledStatesFor(ConstructionRule::RawPoints);
  for (const auto& s : {e.chkCAMBER, e.txtNOP, e.cmbPointDistribution, e.cmbConstructionMethod,
                        e.cmbNormalized, e.cmbThicknessIncrements})
    EXPECT_EQ(s, false);
}

