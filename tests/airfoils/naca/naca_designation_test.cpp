/*
 * Checks the NACA designation builders, which turn box numbers into series names, and the steppers
 * that move thickness within its bounds and camber height and position as a pair. For four digits,
 * height 2, position 40 and thickness 12 give "NACA 2412": the position is shown in tens and the
 * thickness is zero-padded to two digits with any decimals kept. The five-digit name shows
 * position × 2 / 10 as its second digit, so 15 gives 3 and 40 gives 8, and the reflex flag sets
 * the third digit to 1. The modified families append the two extra values as a suffix, 6 and 30
 * giving "-63". The 16-series shows 0.2 as "2".
 */
#include "airfoils/naca/naca_designation.h"

#include <gtest/gtest.h>

#include "common/numtext.h"

using namespace qw::naca;
using qw::BoxNumberOf;

TEST(NacaDesignation, FourDigit) {
  EXPECT_EQ(Naca4Designation(BoxNumberOf("2"), BoxNumberOf("40"), BoxNumberOf("12")), "NACA 2412");
  EXPECT_EQ(Naca4Designation(BoxNumberOf("0"), BoxNumberOf("0"), BoxNumberOf("12")), "NACA 0012");
  EXPECT_EQ(Naca4Designation(BoxNumberOf("2"), BoxNumberOf("40"), BoxNumberOf("9")), "NACA 2409");
  EXPECT_EQ(Naca4Designation(BoxNumberOf("2"), BoxNumberOf("40"), BoxNumberOf("12.5")), "NACA 2412.5");
  EXPECT_EQ(Naca4Designation(BoxNumberOf("3"), BoxNumberOf("40"), BoxNumberOf("12")), "NACA 3412");
  EXPECT_EQ(Naca4Designation(BoxNumberOf("1"), BoxNumberOf("10"), BoxNumberOf("12")), "NACA 1112");
}

TEST(NacaDesignation, FiveDigit) {
  EXPECT_EQ(Naca5Designation(BoxNumberOf("2"), BoxNumberOf("15"), false, BoxNumberOf("12")), "NACA 23012");
  EXPECT_EQ(Naca5Designation(BoxNumberOf("2"), BoxNumberOf("15"), true, BoxNumberOf("12")), "NACA 23112");
  EXPECT_EQ(Naca5Designation(BoxNumberOf("2"), BoxNumberOf("40"), false, BoxNumberOf("12")), "NACA 28012");
  EXPECT_EQ(Naca5Designation(BoxNumberOf("2"), BoxNumberOf("15"), false, BoxNumberOf("9")), "NACA 23009");
  EXPECT_EQ(Naca5Designation(BoxNumberOf("2"), BoxNumberOf("15"), false, BoxNumberOf("11.9")), "NACA 23011.9");
  EXPECT_EQ(Naca5Designation(BoxNumberOf("2"), BoxNumberOf("15"), false, BoxNumberOf("9.5")), "NACA 23009.5");
  EXPECT_EQ(Naca5Designation(BoxNumberOf("2"), BoxNumberOf("5"), false, BoxNumberOf("12")), "NACA 21012");
}

TEST(NacaDesignation, ModifiedFamiliesAndSixteenSeries) {
  EXPECT_EQ(Naca4MDesignation(BoxNumberOf("2"), BoxNumberOf("40"), BoxNumberOf("12"), BoxNumberOf("6"), BoxNumberOf("30")), "NACA 2412-63");
  EXPECT_EQ(Naca4MDesignation(BoxNumberOf("2"), BoxNumberOf("40"), BoxNumberOf("9"), BoxNumberOf("6"), BoxNumberOf("30")), "NACA 2409-63");
  EXPECT_EQ(Naca4MDesignation(BoxNumberOf("0"), BoxNumberOf("0"), BoxNumberOf("6"), BoxNumberOf("6"), BoxNumberOf("30")), "NACA 0006-63");
  EXPECT_EQ(Naca4MDesignation(BoxNumberOf("2"), BoxNumberOf("40"), BoxNumberOf("12"), BoxNumberOf("0"), BoxNumberOf("90")), "NACA 2412-09");
  EXPECT_EQ(Naca4MDesignation(BoxNumberOf("2"), BoxNumberOf("40"), BoxNumberOf("12.1"), BoxNumberOf("6"), BoxNumberOf("30")), "NACA 2412.1-63");
  EXPECT_EQ(Naca5MDesignation(BoxNumberOf("2"), BoxNumberOf("15"), false, BoxNumberOf("12"), BoxNumberOf("6"), BoxNumberOf("30")), "NACA 23012-63");
  EXPECT_EQ(Naca5MDesignation(BoxNumberOf("2"), BoxNumberOf("15"), true, BoxNumberOf("12"), BoxNumberOf("6"), BoxNumberOf("30")), "NACA 23112-63");
  EXPECT_EQ(Naca5MDesignation(BoxNumberOf("4"), BoxNumberOf("30"), false, BoxNumberOf("15"), BoxNumberOf("9"), BoxNumberOf("50")), "NACA 46015-95");
  EXPECT_EQ(Naca5MDesignation(BoxNumberOf("2"), BoxNumberOf("15"), false, BoxNumberOf("10"), BoxNumberOf("6"), BoxNumberOf("30")), "NACA 23010-63");
  EXPECT_EQ(Naca16Designation(BoxNumberOf("0.2"), BoxNumberOf("12")), "NACA 16-212");
  EXPECT_EQ(Naca16Designation(BoxNumberOf("0.4"), BoxNumberOf("9")), "NACA 16-409");
  EXPECT_EQ(Naca16Designation(BoxNumberOf("0.2"), BoxNumberOf("12.5")), "NACA 16-212.5");
  EXPECT_EQ(Naca16Designation(BoxNumberOf("0.3"), BoxNumberOf("9.5")), "NACA 16-309.5");
  EXPECT_EQ(Naca16Designation(BoxNumberOf("0"), BoxNumberOf("12")), "NACA 16-012");
}

TEST(NacaDesignation, DecimalCommaThickness) {
  // While a comma is the decimal separator, the thickness text keeps it, so 9,5 reads as 9.5 and
  // prints back as "2409,5".
  qw::num::NumberFormatScope comma(qw::num::NumberFormat{','});
  EXPECT_EQ(Naca4Designation(BoxNumberOf("2"), BoxNumberOf("40"), BoxNumberOf("9,5")), "NACA 2409,5");
}

TEST(NacaSteppers, ThicknessStopsAtItsBounds) {
  // A step that crosses a bound stops at it: 49.5 + 1 gives 50 and 0.05 − 0.1 gives 0. A value
  // already outside [0, 50] is returned unchanged, as with -0.5 and 50.5.
  struct { double v, delta, expected; } cases[] = {
      {49.5, 1, 50}, {50, 1, 50}, {0.5, -1, 0}, {0, -1, 0}, {12, 1, 13},
      {12, -1, 11},  {49.99, 0.01, 50}, {0.05, -0.1, 0}, {-0.5, -1, -0.5}, {50.5, 1, 50.5}};
  for (auto c : cases)
    EXPECT_DOUBLE_EQ(StepWithin(c.v, c.delta, kThicknessMin, kThicknessMax), c.expected)
        << c.v << " " << c.delta;
  EXPECT_NEAR(StepWithin(12, 0.1, 0, 50), 12.1, 1e-12);
  // Two steps of 0.1 from 12 print as "12.2", so repeated steps leave no visible rounding noise in
  // the text.
  EXPECT_EQ(qw::num::General(StepWithin(StepWithin(12, 0.1, 0, 50), 0.1, 0, 50)), "12.2");
  // Repeated steps show as the number they mean: 9.9 + 0.1 is 10, and the designation drops the
  // thickness's leading "0".
  const double ten = StepWithin(9.9, 0.1, kThicknessMin, kThicknessMax);
  EXPECT_EQ(qw::num::General(ten), "10");
  EXPECT_EQ(Naca5MDesignation(BoxNumberOf("2"), BoxNumberOf("15"), false, BoxNumberOf(qw::num::General(ten)),
                              BoxNumberOf("6"), BoxNumberOf("30")),
            "NACA 23010-63");
}

TEST(NacaSteppers, CamberHeightAndPositionMoveTogether) {
  // Height and position are tied at zero. Stepping either one down to 0 zeroes the other, and
  // stepping either one up from 0 gives height 1 with position 10. Height stops at 9, position at
  // 90, and position moves in steps of 10 (40 down to 30).
  struct { double h, l; int which, dir; double h2, l2; } cases[] = {
      {1, 10, 0, -1, 0, 0},   // height down to 0: position 0
      {0, 0, 0, +1, 1, 10},   // height up from 0: position 10
      {0, 0, 1, +1, 1, 10},   // position up from 0: height 1
      {1, 10, 1, -1, 0, 0},   // position down to 0: height 0
      {9, 40, 0, +1, 9, 40},  // at the top
      {2, 90, 1, +1, 2, 90},
      {0, 0, 0, -1, 0, 0},    // at the bottom
      {2, 40, 0, +1, 3, 40},
      {2, 40, 1, -1, 2, 30}};
  for (auto c : cases) {
    CamberPair p{c.h, c.l};
    p = c.which == 0 ? StepCamberHeight(p, c.dir) : StepCamberLocation(p, c.dir);
    EXPECT_EQ(p.Height, c.h2) << c.h << " " << c.l << " " << c.which << " " << c.dir;
    EXPECT_EQ(p.Location, c.l2);
  }
}
