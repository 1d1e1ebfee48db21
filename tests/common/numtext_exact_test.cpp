/*
 * Checks that num::Exact writes the shortest text that strtod reads back as the same double, and
 * that it uses a point even while a comma scope is active.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

#include "common/numtext.h"

using namespace qw;

TEST(NumTextExact, ShortestTextThatReadsBackExactly) {
  {
    num::NumberFormatScope comma(num::NumberFormat{','});  // whatever the locale writes
    EXPECT_EQ(num::Exact(304.8), "304.8");
    EXPECT_EQ(num::Exact(-0.5), "-0.5");
    EXPECT_EQ(num::Exact(0.0), "0");
    EXPECT_EQ(num::Exact(1e-5), "1E-05");
    EXPECT_EQ(num::Exact(static_cast<double>(304.8f)), "304.79998779296875");
  }
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> d(-1e6, 1e6);
  for (int k = 0; k < 1000; ++k) {
    // rng() % 30 - 15 gives exponents from -15 to 14, so the random values span many decades.
    double v = d(rng) * std::pow(10.0, static_cast<int>(rng() % 30) - 15);
    EXPECT_EQ(std::strtod(num::Exact(v).c_str(), nullptr), v);
  }
}
