// Counts held in real elements convert checked: a NaN or a huge count is an error or an empty
// contour, never an undefined conversion.
#include <gtest/gtest.h>

#include <limits>

#include "common/array.h"
#include "common/qwerror.h"

using namespace qw;

TEST(CheckedCounts, CountOfTruncatesOrRaisesOverflow) {
  EXPECT_EQ(CountOf(21.0), 21);
  EXPECT_EQ(CountOf(21.9), 21);
  EXPECT_EQ(CountOf(-3.5), -3);
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), 3e9, -3e9}) {
    try {
      CountOf(bad);
      ADD_FAILURE() << bad;
    } catch (const QwError& e) {
      EXPECT_EQ(e.number(), err::kOverflow);
    }
  }
}

TEST(CheckedCounts, CountWithinHoldsToTheArray) {
  EXPECT_EQ(CountWithin(21.0f, 1005), 21);
  EXPECT_EQ(CountWithin(1e30f, 1005), 1005);
  EXPECT_EQ(CountWithin(-5.0f, 1005), 0);
  EXPECT_EQ(CountWithin(std::numeric_limits<float>::quiet_NaN(), 1005), 0);
  EXPECT_EQ(CountWithin(std::numeric_limits<float>::infinity(), 1005), 1005);
}
