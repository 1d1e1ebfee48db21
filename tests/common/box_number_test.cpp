#include "common/box_number.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qw {
namespace {

// A box's text is read once, by the locale's rules; the text itself is kept as typed, and a
// box without a number raises the classic type mismatch where an engine needs its number.
TEST(BoxNumber, HoldsTheTextsNumberOrNone) {
  struct {
    const char* text;
    bool number;
    double value;
  } cases[] = {
      {"", false, 0},          {"abc", false, 0},       {"12abc", false, 0},
      {" 71 ", true, 71},      {"-0.120", true, -0.12}, {"1e308", true, 1e308},
      {"-1e308", true, -1e308}, {"1e-320", true, 1e-320},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const BoxNumber b = BoxNumberOf(c.text);
    EXPECT_EQ(b.shown, c.text);
    ASSERT_EQ(b.number.has_value(), c.number);
    if (c.number) {
      EXPECT_EQ(*b.number, c.value);
      EXPECT_EQ(b.Number(), c.value);
    } else {
      try {
        b.Number();
        ADD_FAILURE() << "no error";
      } catch (const QwError& e) {
        EXPECT_EQ(e.number(), err::kTypeMismatch);
      }
    }
  }
}

TEST(BoxNumber, ReadsTheLocalesSeparator) {
  const BoxNumber comma = [] {
    num::NumberFormatScope scope(num::NumberFormat{','});
    return BoxNumberOf("0,5");
  }();
  ASSERT_TRUE(comma.number.has_value());
  EXPECT_EQ(*comma.number, 0.5);
  EXPECT_EQ(comma.shown, "0,5");
}

}  // namespace
}  // namespace qw
