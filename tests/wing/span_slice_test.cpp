// The span slice from hand-built sections: stations reproduced exactly, linear in between,
// the tip buttline on the last interval, outside the span refused, and the stored form.
#include <gtest/gtest.h>

#include "wing/span_slice.h"
#include "wing_sections.h"

using namespace qw;
using namespace qw::wing;

TEST(SpanSlice, StationsAreReproducedAndTheTipUsesTheLastInterval) {
  WingState w;
  qwtest::FillWing(w, {{0, 5.33f}, {8.3f, 4.6f, 0.2f}, {18, 3.75f, 0.5f}}, 11);
  for (int row : {0, 1, 2}) {
    Slice s;
    ASSERT_TRUE(InterpolateSlice(w, w.WingStations(row, wcol::Buttline), s).ok()) << row;
    ASSERT_EQ(s.x.size(), 11u);
    for (int j = 1; j <= 11; ++j) {
      EXPECT_FLOAT_EQ(static_cast<float>(s.x[j - 1]), w.WingSectionX(row, j)) << row;
      EXPECT_FLOAT_EQ(static_cast<float>(s.y[j - 1]), w.WingSectionY(row, j)) << row;
    }
  }
  // Half way between rows 1 and 2: the mean of the two sections.
  Slice s;
  ASSERT_TRUE(InterpolateSlice(w, 13.15, s).ok());
  for (int j = 1; j <= 11; ++j)
    EXPECT_NEAR(s.x[j - 1], 0.5 * (w.WingSectionX(1, j) + w.WingSectionX(2, j)), 1e-6);
  for (double outside : {-0.5, 18.01}) {
    const Outcome o = InterpolateSlice(w, outside, s);
    EXPECT_TRUE(o.failed());
    EXPECT_NE(o.message.find("within the span"), std::string::npos);
  }
  // Two stations at one buttline: the interval has no width.
  w.WingStations(1, wcol::Buttline) = 18;
  EXPECT_EQ(InterpolateSlice(w, 18, s).errorNumber, 11);
}

TEST(SpanSlice, FileLinesInInches) {
  WingState w;
  qwtest::FillWing(w, {{0, 5}, {8.3f, 5}}, 5);
  // Equal sections at 0 and 8.3 ft: the slice at 3 ft is the section itself.
  for (int row : {0, 1}) {
    w.WingSectionX(row, 2) = 1.25f;
    w.WingSectionY(row, 2) = 0.1f;
  }
  Slice s;
  ASSERT_TRUE(InterpolateSlice(w, 3, s).ok());
  const std::vector<std::string> l = SliceFileLines(3, s);
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(l[0], "Interpolated Airfoil @ SPAN=3");
  EXPECT_EQ(l[2], "    -15.0000    1.2000");
  EXPECT_EQ(l[3], "    -15.0000    0.0000");  // the leading edge, 1.25 ft ahead of the quarter chord
  EXPECT_EQ(SliceFileLines(-2.5, s)[0], "Interpolated Airfoil @ SPAN=-2.5");
}

TEST(SpanSlice, StoredFormRunsFromZeroToOne) {
  WingState w;
  qwtest::FillWing(w, {{0, 5.33f, 0.3f}, {8.3f, 4.6f, 0.5f}}, 21);
  Slice s;
  ASSERT_TRUE(InterpolateSlice(w, 4, s).ok());
  std::vector<float> x, y;
  int le = 0;
  ASSERT_TRUE(NormalizeSlice(s, x, y, le).ok());
  EXPECT_EQ(le, 11);
  EXPECT_FLOAT_EQ(x[0], 1.0f);
  EXPECT_FLOAT_EQ(x[20], 1.0f);
  EXPECT_FLOAT_EQ(x[10], 0.0f);
  EXPECT_FLOAT_EQ(y[10], 0.0f);
  // The unit section comes back (untwisted): y over the chord.
  const qwtest::Contour unit = qwtest::Section(21);
  for (int j = 1; j <= 21; ++j) {
    EXPECT_NEAR(x[j - 1], unit.x[j], 2e-6);
    EXPECT_NEAR(y[j - 1], unit.y[j], 2e-6);
  }
  Slice empty;
  EXPECT_EQ(NormalizeSlice(empty, x, y, le).errorNumber, 11);
}
