#include "settings/construction_params.h"

#include <gtest/gtest.h>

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
  for (const auto& c : cases) {
    const PointCountCheck r = CheckPointCount(c.text);
    EXPECT_EQ(r.verdict, c.verdict) << c.text;
    EXPECT_EQ(r.count, c.count) << c.text;
    EXPECT_EQ(r.message, c.message) << c.text;
    EXPECT_EQ(r.title, c.title) << c.text;
    EXPECT_EQ(r.critical, c.critical) << c.text;
  }
}

TEST(ConstructionLoad, ControlsFromTheSlots) {
  SettingsStore s;
  SetDefaultSettings(s);
  auto& a = s.AirfoilParams;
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
  EXPECT_EQ(c.constructionMethod, 0);
  EXPECT_EQ(c.normalized, 1);
  EXPECT_TRUE(c.circles);
  EXPECT_FALSE(c.camber);
  EXPECT_EQ(c.nop, "101");
}

TEST(ConstructionLoad, AFailedStepResetsTheFiveSlots) {
  struct Case {
    int slot;
    SettingValue value;
    int distribution, normalized;  // what these lists show afterwards
  } cases[] = {
      {ap::PointDistribution, SettingValue(7), 0, 0},
      {ap::ThicknessIncrement, SettingValue("x"), 3, 0},
      {ap::ConstructionMethod, SettingValue(2), 3, 0},
      {ap::NormalizeChord, SettingValue(-1), 3, 0},
      {ap::PointCount, SettingValue("abc"), 3, 1},
      {ap::PointCount, SettingValue(70), 3, 1},
      {ap::PointCount, SettingValue(1), 3, 1},
  };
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
    EXPECT_EQ(r.nop, "71");
    for (int slot : {ap::PointDistribution, ap::ThicknessIncrement, ap::NormalizeChord, ap::ConstructionMethod})
      EXPECT_EQ(a(slot).Num(), 0) << slot;
    EXPECT_EQ(a(ap::PointCount).Num(), 71);
  }
}

TEST(ThicknessStep, OnlyTheThreeListedSteps) {
  EXPECT_DOUBLE_EQ(ThicknessStepFor(0), 1.0);
  EXPECT_DOUBLE_EQ(ThicknessStepFor(1), 0.1);
  EXPECT_DOUBLE_EQ(ThicknessStepFor(2), 0.01);
  EXPECT_DOUBLE_EQ(ThicknessStepFor(-1), 1.0);
  EXPECT_DOUBLE_EQ(ThicknessStepFor(7), 1.0);
  EXPECT_STREQ(kThicknessStepNames[0], "1.00");
  EXPECT_STREQ(kThicknessStepNames[2], "0.01");
}

TEST(EnabledRules, TheTableOfTheSwitchingWindows) {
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
  e = EnabledStatesFor(ConstructionRule::RawPoints);
  for (const auto& s : {e.chkCAMBER, e.txtNOP, e.cmbPointDistribution, e.cmbConstructionMethod,
                        e.cmbNormalized, e.cmbThicknessIncrements})
    EXPECT_EQ(s, false);
}

