// The wing tool's own atmosphere model and its Reynolds number and speed boxes.
#include <gtest/gtest.h>

#include <cmath>

#include "common/numtext.h"
#include "wing/flow.h"

using namespace qw;
using namespace qw::wing;

TEST(WingFlowTest, SeaLevelWorkedValues) {
  num::SetDecimalSeparator('.');
  FlowBoxes f;
  f.altitude = "0";
  f.velocity = "207.8";
  double h = -1;
  ASSERT_TRUE(WingDensityUpdate(f, "5.33", h).ok());
  EXPECT_EQ(h, 0.0);
  EXPECT_EQ(f.density, "0.002377");
  EXPECT_EQ(f.temperature, "59.02");
  EXPECT_EQ(f.pressure, "2116.20");
  EXPECT_EQ(f.speedOfSound, "1116.3");
  EXPECT_EQ(f.viscosity, "0.0000003737298");
  EXPECT_EQ(f.mach, "0.186");
  EXPECT_EQ(f.dynamicPressure, "51.25");
  EXPECT_EQ(f.reynolds, "7044403");
  EXPECT_EQ(f.velocity, "207.8");
}

TEST(WingFlowTest, LayersOfTheModel) {
  EXPECT_NEAR(WingAtmosphere(11000).temperature, 216.66, 1e-9);
  EXPECT_NEAR(WingAtmosphere(-50).temperature, 288.16, 1e-12);
  // Just above 11000 m the isothermal layer starts 1 m below its reference altitude.
  const WingAir a = WingAtmosphere(11000), b = WingAtmosphere(11000.5);
  EXPECT_GT(b.pressure, a.pressure);
  const WingAir top = WingAtmosphere(105000), above = WingAtmosphere(200000);
  EXPECT_EQ(top.pressure, above.pressure);
  EXPECT_NEAR(top.temperature, 165.66 + 0.004 * (105000 - 90001), 1e-9);
}

TEST(WingFlowTest, FailuresAndEntries) {
  FlowBoxes f;
  f.altitude = "high";
  double h = 0;
  EXPECT_EQ(WingDensityUpdate(f, "5.33", h).message, kUpdateFailedMessage);
  f.altitude = "0";
  Outcome reFailure;
  const Outcome o = WingDensityUpdate(f, "", h, &reFailure);
  EXPECT_EQ(reFailure.message, kReynoldsFailedMessage);
  EXPECT_EQ(o.message, kUpdateFailedMessage);
  EXPECT_EQ(f.density, "0.002377");

  double re = 0;
  EXPECT_TRUE(ValidWingReynolds("90000", re));
  EXPECT_TRUE(ValidWingReynolds("9000000", re));
  EXPECT_FALSE(ValidWingReynolds("89999", re));
  EXPECT_FALSE(ValidWingReynolds("many", re));
  // Digit grouping, as the range message writes "90,000".
  EXPECT_TRUE(ValidWingReynolds("1,000,000", re));
  EXPECT_EQ(re, 1000000.0);
  EXPECT_FALSE(ValidWingReynolds("1,00,000", re));
  EXPECT_TRUE(ValidWingAltitude("344000"));
  EXPECT_FALSE(ValidWingAltitude("400000"));
  EXPECT_FALSE(ValidWingAltitude("-1"));
}
