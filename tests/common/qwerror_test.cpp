/*
 * Checks that Pow gives ordinary powers and raises QwError 5 for a negative base with a fractional
 * exponent and 11 for zero to a negative power.
 */
#include <gtest/gtest.h>

#include "common/qwerror.h"

namespace qw {

TEST(GuardedArithmetic, PowerFailsWhereTheClassicRuntimeDid) {
  EXPECT_DOUBLE_EQ(Pow(2.0, 3.0), 8.0);
  EXPECT_DOUBLE_EQ(Pow(-2.0, 5.0), -32.0);
  EXPECT_DOUBLE_EQ(Pow(0.0, 3.662), 0.0);
  try {
    Pow(-1.0, 3.662);
    FAIL();
  } catch (const QwError& e) {
    EXPECT_EQ(e.number(), 5);
  }
  try {
    Pow(0.0, -3.662);
    FAIL();
  } catch (const QwError& e) {
    EXPECT_EQ(e.number(), 11);
  }
}

}  // namespace qw
