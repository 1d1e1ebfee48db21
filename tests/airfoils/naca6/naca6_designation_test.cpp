// The NACA 6-series window's rules: designations, the lift counter, steppers and check boxes.
#include <gtest/gtest.h>

#include "airfoils/naca6/naca6_designation.h"
#include "common/numtext.h"

using namespace qw;
using namespace qw::naca6;

// Each case compares a values set and a lift count in tenths with the designation built from them.
// Counts of 10 or more and negative counts are put in parentheses, for example −3 gives 65-(-3)15.
// By-tenths mode shows one decimal (2 gives 2.0). Compound mode ends the name with a=MOD. A
// fractional thickness is put in parentheses, padded to two integer digits (9.05 becomes 09.05).
TEST(Naca6Designation, WindowStates) {
  struct Case {
    const char* state;
    Naca6Values v;
    float tenths;
    const char* designation;
  };
  const Naca6Values initial;
  // Each case copies the defaults before its own change, so no change leaks into a later case.
  auto with = [&](auto change) {
    Naca6Values v = initial;
    change(v);
    return v;
  };
  const Case cases[] = {
      {"initial", initial, 2, "NACA 65-215  a=1.0"},
      {"by ones, 55", with([](Naca6Values& v) { v.ByOnes = true; v.MinPressure = 55; }), 2,
       "NACA 6(5.5)-215  a=1.0"},
      {"by ones, 50", with([](Naca6Values& v) { v.ByOnes = true; }), 2, "NACA 6(5.0)-215  a=1.0"},
      {"6A", with([](Naca6Values& v) { v.SixA = true; v.MeanlineText = "0.8"; }), 2,
       "NACA 65A215  a=0.8"},
      {"CL 1.0", initial, 10, "NACA 65-(10)15  a=1.0"},
      {"CL -0.3", initial, -3, "NACA 65-(-3)15  a=1.0"},
      {"CL -1.0", initial, -10, "NACA 65-(-10)15  a=1.0"},
      {"CL 0", initial, 0, "NACA 65-015  a=1.0"},
      {"by tenths, CL 0.25", with([](Naca6Values& v) { v.ByTenths = true; }), 2.5f,
       "NACA 65-(2.5)15  a=1.0"},
      {"by tenths, CL 0.2", with([](Naca6Values& v) { v.ByTenths = true; }), 2,
       "NACA 65-(2.0)15  a=1.0"},
      {"by tenths, CL 1", with([](Naca6Values& v) { v.ByTenths = true; }), 10,
       "NACA 65-(10.0)15  a=1.0"},
      {"by tenths, CL -0.25", with([](Naca6Values& v) { v.ByTenths = true; }), -2.5f,
       "NACA 65-(-2.5)15  a=1.0"},
      {"step 0.10, 15.1", with([](Naca6Values& v) { v.ThicknessStepRow = 1; v.Thickness = 15.1; }), 2,
       "NACA 65-2(15.1)  a=1.0"},
      {"step 0.01, 9.05", with([](Naca6Values& v) { v.ThicknessStepRow = 2; v.Thickness = 9.05; }), 2,
       "NACA 65-2(09.05)  a=1.0"},
      {"no step row, 9.05", with([](Naca6Values& v) { v.ThicknessStepRow = -1; v.Thickness = 9.05; }), 2,
       "NACA 65-2(09.05)  a=1.0"},
      {"step 1.00, 9", with([](Naca6Values& v) { v.Thickness = 9; }), 2, "NACA 65-209  a=1.0"},
      {"compound, 5", with([](Naca6Values& v) { v.Compound = true; }), 5, "NACA 65-515  a=MOD"},
      {"compound, 11", with([](Naca6Values& v) { v.Compound = true; }), 11, "NACA 65-1115  a=MOD"},
  };
  for (const Case& c : cases) EXPECT_EQ(Naca6Designation(c.v, c.tenths), c.designation) << c.state;
}

TEST(Naca6Designation, CompoundSequenceFromTheInitialState) {
  Naca6State st;
  Naca6Values v;
  // The first, non-compounding call records CL 0.2 as 2 tenths.
  UpdateNACA6MeanLines(st, false, false, 0.2, 1.0f);
  EXPECT_EQ(Naca6Designation(v, st.NACA6CLTenths), "NACA 65-215  a=1.0");
  // Ticking "Compound Meanlines" and stepping CL to 0.3 regenerate nothing; then
  // "Compound Now!" three times.
  v.Compound = true;
  const float counts[] = {5, 8, 11};
  // Each "Compound Now!" call with CL 0.3 adds 3 tenths: 2, then 5, 8 and 11. It also adds one
  // line, so the initial line plus three gives four.
  for (float c : counts) {
    UpdateNACA6MeanLines(st, true, true, 0.3, 1.0f);
    EXPECT_EQ(st.NACA6CLTenths, c);
  }
  EXPECT_EQ(Naca6Designation(v, st.NACA6CLTenths), "NACA 65-1115  a=MOD");
  EXPECT_EQ(st.MeanLines.size(), 4u);
}

TEST(Naca6Designation, Steppers) {
  // The minimum-pressure position steps by 10 and is held between 30 and 70. In by-ones mode it
  // steps by 1, so 55 goes to 54 and 49 to 50.
  EXPECT_EQ(StepMinPressure(50, +1, false, false), "60");
  EXPECT_EQ(StepMinPressure(70, +1, false, false), "70");
  EXPECT_EQ(StepMinPressure(30, -1, false, false), "30");
  EXPECT_EQ(StepMinPressure(50, +1, false, true), "50");
  EXPECT_EQ(StepMinPressure(49, +1, true, true), "50");
  EXPECT_EQ(StepMinPressure(55, -1, true, false), "54");
  // The design CL is clamped to ±1.0, so 0.95 + 0.1 gives 1.0, not 1.05. The third argument
  // switches to 0.01 steps shown with two decimals.
  EXPECT_EQ(StepDesignCL(0.2, +1, false), "0.3");
  EXPECT_EQ(StepDesignCL(0.9, +1, false), "1.0");
  EXPECT_EQ(StepDesignCL(1.0, +1, false), "1.0");
  EXPECT_EQ(StepDesignCL(0.95, +1, false), "1.0");  // never past the bound
  EXPECT_EQ(StepDesignCL(-1.0, -1, true), "-1.00");
  EXPECT_EQ(StepDesignCL(0.2, -1, true), "0.19");
  // The thickness moves by the given step and is held between 3 and 50.
  EXPECT_EQ(StepNaca6Thickness(15, +1, 0.1), "15.1");
  EXPECT_EQ(StepNaca6Thickness(15.1, +1, 0.1), "15.2");
  EXPECT_EQ(StepNaca6Thickness(49.5, +1, 1), "50");
  EXPECT_EQ(StepNaca6Thickness(3, -1, 1), "3");
  EXPECT_EQ(StepNaca6Thickness(9.06, -1, 0.01), "9.05");
  // The mean-line parameter steps by 0.1 and is clamped to 0.0–1.0.
  EXPECT_EQ(StepMeanline(1.0, +1), "1.0");
  EXPECT_EQ(StepMeanline(0.9, +1), "1.0");
  EXPECT_EQ(StepMeanline(0.1, -1), "0.0");
  EXPECT_EQ(StepMeanline(0.0, -1), "0.0");
}

TEST(Naca6Designation, CheckBoxesAndInputs) {
  // Leaving by-ones mode takes 57 to 50. Ticking by-tenths reshows 0.2 with two decimals, and
  // unticking it rounds 0.25 to one decimal, 0.3.
  EXPECT_EQ(MinPressureByOnes(57, false), "50");
  EXPECT_EQ(MinPressureByOnes(50, true), "50");
  EXPECT_EQ(DesignCLByTenths(0.2, true), "0.20");
  EXPECT_EQ(DesignCLByTenths(0.25, false), "0.3");
  EXPECT_EQ(MeanlineParameter(BoxNumberOf("0.8")), 0.8f);
  EXPECT_EQ(MeanlineParameter(BoxNumberOf("1.0")), 1.0f);
  // A non-number box gives a mean-line parameter of 0, but it is not an even point count, while
  // "0" is. So BoxNumberOf keeps a non-number apart from zero.
  EXPECT_EQ(MeanlineParameter(BoxNumberOf("abc")), 0.0f);
  {
    // The comma format lasts only until the closing brace, so later checks read the default form.
    num::NumberFormatScope comma(num::NumberFormat{','});
    EXPECT_EQ(MeanlineParameter(BoxNumberOf("0,8")), 0.8f);  // the box is written in the locale's form
  }
  // Fractional counts are judged after rounding, so 9.5 counts as even and 8.6 as odd.
  for (const char* even : {"70", "0", "2", "9.5"}) EXPECT_TRUE(IsEvenPointCount(BoxNumberOf(even))) << even;
  for (const char* odd : {"71", "1", "-5", "abc", "", "8.6"}) EXPECT_FALSE(IsEvenPointCount(BoxNumberOf(odd))) << odd;
}
