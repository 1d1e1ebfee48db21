// Number texts of non-finite and extreme values: each form gives a defined text, and every
// finite value's text reads back as a number.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "common/numtext.h"

using namespace qw;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct PointSeparator : num::NumberFormatScope {
  PointSeparator() : num::NumberFormatScope(num::NumberFormat{'.'}) {}
};
}  // namespace

TEST(NumberTextExtremes, NonFiniteValuesHaveDefinedTexts) {
  PointSeparator g;
  const float fInf = std::numeric_limits<float>::infinity();
  struct Case {
    std::string got, want;
  } cases[] = {
      {num::General(kInf), "Inf"},
      {num::General(-kInf), "-Inf"},
      {num::General(kNaN), "NaN"},
      {num::GeneralSingle(fInf), "Inf"},
      {num::GeneralSingle(static_cast<float>(1e39)), "Inf"},  // an angle typed as 1e39
      {num::Signed(kInf), " Inf"},
      {num::FileNumber(-kInf), "-Inf "},
      {num::FileNumberSingle(std::nanf("")), " NaN "},
      {num::Format(kInf, "##0.00"), "Inf"},
      {num::Format(-kInf, "0.00%"), "-Inf"},
      {num::Format(kNaN, "0.000E+00"), "NaN"},
      {num::Format(-kInf, "#0.0;(#0.0)"), "-Inf"},
      {num::FormatPoint(kNaN, "#0.000000"), "NaN"},
      {num::FormatSinglePoint(-fInf, "#0.00000000"), "-Inf"},
      {num::Exact(kInf), "Inf"},
      {num::Exact(kNaN), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  // None of them reads back as a number.
  for (const char* t : {"Inf", "-Inf", "NaN", " Inf ", "-Inf "}) {
    EXPECT_FALSE(num::IsNumber(t)) << t;
    double d;
    EXPECT_FALSE(num::TryFileNumber(t, d)) << t;
  }
}

TEST(NumberTextExtremes, ExtremeMagnitudesThroughPatterns) {
  PointSeparator g;
  // A percent of a value near the largest double is shown, not turned into an infinity.
  EXPECT_EQ(num::Format(1e307, "0%"), "1" + std::string(309, '0') + "%");
  EXPECT_EQ(num::Format(DBL_MAX, "0.00E+00"), "1.80E+308");
  EXPECT_EQ(num::Format(DBL_MAX, "0.00E+00%"), "1.80E+310%");
  // Scientific forms with many digits near the smallest magnitudes.
  EXPECT_EQ(num::Format(1e-300, "00000000000000000000.000E+00"), "10000000000000000000.000E-319");
  EXPECT_EQ(num::Format(4.9406564584124654e-324, "0.00E+00"), "4.94E-324");
  EXPECT_EQ(num::Format(1e-300, "0.00"), "0.00");
  EXPECT_EQ(num::Format(-1e-300, "#0.0000"), "0.0000");
  // Rounding that carries into a new digit raises the exponent.
  EXPECT_EQ(num::Format(9.996, "0.00E+00"), "1.00E+01");
  EXPECT_EQ(num::Format(0.000995, "#0.0E-00"), "99.5E-05");
  EXPECT_EQ(num::Format(0.0009995, "#0.0E-00"), "10.0E-04");
  // The existing forms are unchanged.
  EXPECT_EQ(num::Format(1234.5678, "0.000E+00"), "1.235E+03");
  EXPECT_EQ(num::Format(0.1234, "0.00%"), "12.34%");
}

TEST(NumberTextExtremes, EveryFiniteGeneralTextReadsBack) {
  PointSeparator g;
  for (double v : {DBL_MAX, std::nextafter(DBL_MAX, 0.0), 1.797693134862315e308, -DBL_MAX, DBL_MIN,
                   4.9406564584124654e-324, 1e308, -1.7976931348623e308}) {
    const std::string t = num::General(v);
    double back = 0;
    ASSERT_TRUE(num::TryNumber(t, back)) << t;
    EXPECT_NEAR(back / v, 1.0, 1e-14) << t;
  }
  EXPECT_EQ(num::General(DBL_MAX), "1.79769313486231E+308");
  EXPECT_EQ(num::General(1.5e308), "1.5E+308");
}
