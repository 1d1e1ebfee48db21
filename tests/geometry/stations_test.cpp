/*
 * Checks ComputeChordStations and its double-precision twin ComputeChordStationsD for distribution
 * codes 0 to 3. The checks cover station values, what is left unwritten and the error cases.
 */
#include "geometry/stations.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/qwerror.h"

using namespace qw;

// A step of 35 over 35 stations writes indices 1..35 and ends at x = 1. Code 3 is the even split
// i/35, and code 0 starts at 0.5 - 0.5 cos(pi/35), about 0.00201.
TEST(ChordStations, WorkedValuesFor71Points) {
  struct { int code, i; double x, tol; } cases[] = {
      {0, 1, 0.00201, 1e-5}, {0, 2, 0.008035, 1e-5}, {0, 3, 0.018, 1e-3}, {0, 18, 0.5224, 1e-4},
      {0, 34, 0.998, 1e-3},  {0, 35, 1.0, 0.0},     {1, 1, 0.001, 1e-3},  {1, 18, 0.309, 1e-3},
      {1, 34, 0.955, 1e-3},  {2, 1, 0.045, 1e-3},   {2, 18, 0.723, 1e-3}, {2, 34, 0.999, 1e-3},
      {3, 1, 1.0 / 35, 1e-6}, {3, 18, 18.0 / 35, 1e-6}, {3, 34, 34.0 / 35, 1e-6}};
  for (auto c : cases) {
    Array<float> x(0, 40);
    ComputeChordStations(c.code, 35.0f, 35, x);
    EXPECT_NEAR(x[c.i], c.x, c.tol + 1e-7) << "code " << c.code << " i " << c.i;
    // Index 0 and anything past the count stay unwritten.
    EXPECT_EQ(x[0], 0.0f);
    EXPECT_EQ(x[36], 0.0f);
  }
}

// A step of 34.5 with only 34 stations leaves the last station just short of 1.
TEST(ChordStations, FractionalStepStopsShortOfTrailingEdge) {
  Array<float> x(0, 40);
  ComputeChordStationsD(0, 34.5, 34, x);
  EXPECT_NEAR(x[34], 0.999, 1e-3);
  EXPECT_LT(x[34], 1.0f);
}

// A count of zero, or a code outside 0..3, writes nothing. A zero step, or a count beyond the
// array's end, throws QwError instead.
TEST(ChordStations, NothingWrittenForZeroCountOrUnknownCode) {
  Array<float> x(0, 5);
  ComputeChordStations(0, 2.0f, 0, x);
  ComputeChordStations(4, 2.0f, 2, x);
  ComputeChordStations(-1, 2.0f, 2, x);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(x[i], 0.0f);
  EXPECT_THROW(ComputeChordStations(1, 0.0f, 1, x), QwError);
  EXPECT_THROW(ComputeChordStations(0, 3.0f, 6, x), QwError);  // past the caller's array
}

// Both variants must land within 2e-10 of the exact first station, which means the
// single-precision variant cannot take its cosine in float.
TEST(ChordStations, StationsNextToTheLeadingEdgeKeepTheirDigits) {
  // 1 - cos(pi/70) and 0.5 - 0.5 cos(pi/35): the single step costs ~1e-12 here, a cosine taken
  // in single precision ~3e-8.
  const double pi = 4.0 * std::atan(1.0);
  struct { int code; double x1; } cases[] = {{1, 1.0 - std::cos(pi / 70)}, {0, 0.5 - 0.5 * std::cos(pi / 35)}};
  for (auto c : cases) {
    Array<float> single(0, 40), twice(0, 40);
    ComputeChordStations(c.code, 35.0f, 35, single);
    ComputeChordStationsD(c.code, 35.0, 35, twice);
    EXPECT_NEAR(single[1], c.x1, 2e-10) << c.code;
    EXPECT_NEAR(twice[1], c.x1, 2e-10) << c.code;
  }
}
