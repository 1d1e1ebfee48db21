/*
 * Tests the locale-dependent number texts, with each test installing its decimal separator through
 * a scope object that puts the previous one back when it ends. Written forms (file, general,
 * pattern and point-only) are checked against exact strings, and the readers are checked on texts
 * they must accept and texts they must refuse. Rounding rules, grouped input, free-format field
 * splitting and bounds-checked arrays that raise QwError complete the checks.
 */
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/array.h"
#include "common/qwerror.h"

using namespace qw;

namespace {
// Sets the separator for the life of the guard, and the base scope restores the one before it, as
// the nesting test checks.
struct SeparatorGuard : num::NumberFormatScope {
  explicit SeparatorGuard(char c) : num::NumberFormatScope(num::NumberFormat{c}) {}
};
}  // namespace

TEST(NumberFormatScopes, NestAndRestoreThePointByDefault) {
  // The point is expected when no scope is active, so this fails if an earlier test left a scope
  // open.
  EXPECT_EQ(num::DecimalSeparator(), '.');
  {
    num::NumberFormatScope outer(num::NumberFormat{','});
    EXPECT_EQ(num::General(1.5), "1,5");
    {
      num::NumberFormatScope inner(num::NumberFormat{'.'});
      EXPECT_EQ(num::General(1.5), "1.5");
    }
    // After the inner scope ends, the outer comma is back, not the default point.
    EXPECT_EQ(num::DecimalSeparator(), ',');
    EXPECT_EQ(num::FileNumber(-0.25), "-0,25 ");
  }
  EXPECT_EQ(num::DecimalSeparator(), '.');
  EXPECT_EQ(num::General(1.5), "1.5");
}

TEST(NumText, SettingsFileForms) {
  SeparatorGuard g('.');
  // A non-negative number takes a leading space where a minus would go, and every file form ends
  // with a space: 71 gives " 71 " and -5 gives "-5 ".
  EXPECT_EQ(num::FileNumber(71LL), " 71 ");
  EXPECT_EQ(num::FileNumber(-5LL), "-5 ");
  EXPECT_EQ(num::FileNumber(1.5), " 1.5 ");
  // Large integers stay in plain digits rather than switching to exponent form.
  EXPECT_EQ(num::FileNumber(3000000LL), " 3000000 ");
  EXPECT_EQ(num::FileNumber(0.265), " 0.265 ");
  EXPECT_EQ(num::FileNumber(-0.06), "-0.06 ");
}

TEST(NumText, GeneralFormDigits) {
  SeparatorGuard g('.');
  EXPECT_EQ(num::General(0.5), "0.5");
  // Doubles show up to fifteen significant digits and singles seven, so 1/3 gives fifteen threes
  // and 1/3f gives seven.
  EXPECT_EQ(num::General(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(num::GeneralSingle(1.0f / 3.0f), "0.3333333");
  // A single is written from its own seven digits, not from its wider double value.
  EXPECT_EQ(num::GeneralSingle(0.1f), "0.1");  // not 0.100000001
  // 1e15 needs sixteen digits and goes to exponent form, while a fifteen-digit integer stays
  // plain; small values switch to exponent form at 1E-05 but not at 0.0001.
  EXPECT_EQ(num::General(1e15), "1E+15");
  EXPECT_EQ(num::General(123456789012345.0), "123456789012345");
  EXPECT_EQ(num::General(0.00001), "1E-05");
  EXPECT_EQ(num::General(0.0001), "0.0001");
  EXPECT_EQ(num::GeneralSingle(1e7f), "1E+07");
  // Negative zero is written without its sign.
  EXPECT_EQ(num::General(-0.0), "0");
}

TEST(NumText, HalfToEvenRounding) {
  // Exact halves go to the even neighbour (2.5 gives 2, 3.5 gives 4, 34.5 gives 34, -2.5 gives
  // -2), while 2.4999 lies below the half and gives 2.
  struct { double v; long r; } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2},
                                          {34.5, 34}, {35.5, 36}, {2.4999, 2}, {70.0 / 2, 35}};
  for (auto c : cases) EXPECT_EQ(num::RoundHalfEven(c.v), c.r) << c.v;
  // CInt raises a QwError for 40000, and IntPart rounds toward minus infinity, so -0.5 gives -1.
  EXPECT_THROW(num::CInt(40000.0), QwError);
  EXPECT_EQ(num::IntPart(-0.5), -1.0);
}

TEST(NumText, FormatPatterns) {
  SeparatorGuard g('.');
  // Patterns round half away from zero, unlike RoundHalfEven: 0.125 gives 0.13, and 1.005 gives
  // 1.01 although its double lies just below 1.005. A negative that rounds to zero loses its
  // minus, optional # digits vanish while 0 digits stay, % scales by 100, and a carry widens
  // 99.996 to 100.00.
  struct { double v; const char* pat; const char* out; } cases[] = {
      {0.25, "#0.000", "0.250"},     {12.3456, "##0.00", "12.35"},  {0.0529403, "0.000000", "0.052940"},
      {-1.5, "#0.00", "-1.50"},      {0.125, "0.00", "0.13"},       {1.005, "0.00", "1.01"},
      {0.06, "0.00%", "6.00%"},      {0.5, "#.00", ".50"},          {1234567.0, "#,##0", "1,234,567"},
      {12345.0, "0.000E+00", "1.235E+04"}, {-0.001, "0.00", "0.00"}, {99.996, "##0.00", "100.00"},
      {3.0, "0.0#", "3.0"},          {3.14159, "0.0#", "3.14"},
  };
  for (auto c : cases) EXPECT_EQ(num::Format(c.v, c.pat), c.out) << c.v << " " << c.pat;
}

TEST(NumText, DecimalCommaLocale) {
  // Under a comma scope both writing and reading use the comma, so "1.5" is not a number to
  // IsNumber, while Val still reads it.
  SeparatorGuard g(',');
  EXPECT_EQ(num::FileNumber(1.5), " 1,5 ");
  EXPECT_EQ(num::Format(0.25, "#0.000"), "0,250");
  EXPECT_DOUBLE_EQ(num::ToNumber(" 1,5 "), 1.5);
  EXPECT_FALSE(num::IsNumber("1.5"));
  EXPECT_DOUBLE_EQ(num::Val("1.5"), 1.5);  // Val always reads a point
}

// The patterns of the airfoil file layouts, written with a point whatever the locale.
TEST(NumText, FilePatternsWithPoint) {
  for (char sep : {'.', ','}) {
    SeparatorGuard g(sep);
    // A run of 0 digits pads after the minus, so -60 gives -0000060, and values that round to zero
    // drop the sign. With # before the point in the lowercase e form no leading digit is written,
    // so 0.5 becomes 5.00000000000e-001.
    struct { double v; const char* pat; const char* out; } cases[] = {
        {0.5, "######0.000000", "0.500000"},   {-0.0123, "######0.000000", "-0.012300"},
        {12.0, "######0.000000", "12.000000"}, {-0.0000001, "######0.000000", "0.000000"},
        {-0.0, "######0.000000", "0.000000"},  {12.0, "###0.000000", "12.000000"},
        {30.0, "#0.00000000", "30.00000000"},  {-6.15e-9, "#0.00000000", "-0.00000001"},
        {0.12, "0.0000", "0.1200"},            {7.4, "0000000", "0000007"},
        {-60.0, "0000000", "-0000060"},        {12000000.0, "0000000", "12000000"},
        {-0.4, "0000000", "0000000"},          {5.0, "##00", "05"},
        {70.0, "##00", "70"},                  {150.0, "##00", "150"},
        {-15.0, "#.00000000000e+000", "-1.50000000000e+001"},
        {0.5, "#.00000000000e+000", "5.00000000000e-001"},
        {-0.0, "#.00000000000e+000", ".00000000000e+000"},
        {-0.05, "0000000000", "0000000000"},   {-57300.0, "0000000000", "-0000057300"},
    };
    for (auto c : cases) EXPECT_EQ(num::FormatPoint(c.v, c.pat), c.out) << c.v << " " << c.pat;
    // Single-precision values at their seven significant digits.
    EXPECT_EQ(num::FormatSinglePoint(25.98076f, "#0.00000000"), "25.98076000");
    EXPECT_EQ(num::FormatSinglePoint(-15.0f, "#0.00000000"), "-15.00000000");
    // 123.4567f is taken at seven significant digits, so the later places print as zeros rather
    // than the float's binary tail.
    EXPECT_EQ(num::FormatSinglePoint(123.4567f, "######0.000000"), "123.456700");
    EXPECT_EQ(num::FormatSinglePoint(0.84454f, "######0.000000"), "0.844540");
    EXPECT_EQ(num::GeneralSinglePoint(-0.0123f), "-0.0123");
    EXPECT_EQ(num::GeneralSinglePoint(0.5f), "0.5");
  }
  SeparatorGuard g(',');
  EXPECT_EQ(num::Format(0.5, "######0.000000"), "0,500000");  // the locale form is unchanged
  // GeneralPoint writes the general form with a point under any separator and, like General, drops
  // the sign of -0.0.
  EXPECT_EQ(num::GeneralPoint(54.96), "54.96");
  EXPECT_EQ(num::GeneralPoint(-0.0), "0");
  EXPECT_EQ(num::FormatSinglePoint(99.6f, "#0.0000"), "99.6000");
}

TEST(NumText, TolerantParsing) {
  SeparatorGuard g('.');
  // ToNumber accepts surrounding spaces and exponent forms and raises for any non-number, while
  // Val reads a leading number, ignores the rest and gives 0 when there is none.
  EXPECT_DOUBLE_EQ(num::ToNumber(" 71 "), 71.0);
  EXPECT_DOUBLE_EQ(num::ToNumber("-5 "), -5.0);
  EXPECT_DOUBLE_EQ(num::ToNumber(" 3000000 "), 3e6);
  EXPECT_DOUBLE_EQ(num::ToNumber("1E-05"), 1e-5);
  for (const char* bad : {"", "  ", "abc", "1.2.3", "7a", "-", "."}) EXPECT_FALSE(num::IsNumber(bad)) << bad;
  EXPECT_THROW(num::ToNumber("abc"), QwError);
  EXPECT_DOUBLE_EQ(num::Val("  12abc"), 12.0);
  EXPECT_DOUBLE_EQ(num::Val("abc"), 0.0);
}

// Typed numbers may carry the locale's digit grouping; a misplaced separator is no number.
TEST(NumText, GroupedNumbers) {
  struct Case {
    char sep;
    const char* text;
    double value;  // NaN: refused
  } cases[] = {
      {'.', "1,000,000", 1e6},   {'.', " 90,000 ", 9e4},   {'.', "-12,345.5", -12345.5},
      {'.', "3000000", 3e6},     {'.', "1,000e3", 1e6},    {',', "1.000.000", 1e6},
      {',', "1.000,5", 1000.5},  {'.', "1,00", NAN},       {'.', "1000,000", NAN},
      {'.', ",000", NAN},        {'.', "1,,000", NAN},     {'.', "1,000,00", NAN},
      {'.', "1.5,000", NAN},     {'.', "1,000,", NAN},     {',', "1,000,000", NAN},
  };
  // Each case sets its own separator, and the grouping mark is the other of point and comma. Every
  // group after the first must be exactly three digits, and the first group must not be empty, so
  // "1,00", ",000" and "1,000," are refused.
  for (const Case& c : cases) {
    SeparatorGuard g(c.sep);
    double v = -1;
    const bool ok = num::TryGroupedNumber(c.text, v);
    // For a refused text only the false result is checked, not what was left in v.
    EXPECT_EQ(ok, !std::isnan(c.value)) << c.text;
    if (ok) EXPECT_DOUBLE_EQ(v, c.value) << c.text;
  }
  SeparatorGuard g('.');
  EXPECT_FALSE(num::IsNumber("1,000,000"));  // plain number texts stay ungrouped
}

TEST(NumberTexts, FileFieldsTakeAPointWhateverTheLocale) {
  // TryFileNumber reads only a point, accepts a sign, a missing digit on either side of the point,
  // E or d exponents and leading zeros, and refuses blanks, words, nan, inf and out-of-range
  // exponents. It leaves its output unchanged on failure, as the 7 checks show.
  SeparatorGuard g(',');
  const std::pair<const char*, double> good[] = {{"0.5", 0.5},  {"-0.0175", -0.0175}, {"+1", 1.0},
                                                 {".25", 0.25}, {"61.", 61.0},        {"1E-3", 0.001},
                                                 {"2.5d2", 250.0}, {"0500000", 500000.0}};
  for (auto [text, v] : good) {
    double d = 0;
    EXPECT_TRUE(num::TryFileNumber(text, d)) << text;
    EXPECT_DOUBLE_EQ(d, v) << text;
  }
  for (const char* bad : {"", ".", "0,5", "1.2.3", "1e", "abc", "nan", "inf", "1e999", "- 1", "1 "}) {
    double d = 7;
    EXPECT_FALSE(num::TryFileNumber(bad, d)) << bad;
    EXPECT_EQ(d, 7) << bad;
  }
}

TEST(NumberTexts, FreeFormatFields) {
  // Fields are split on spaces, tabs, commas and line ends, and the empty fields between adjacent
  // separators are dropped, so this text yields exactly 36, 0.1, 0.2, 0.3 and -0.4.
  const auto f = num::NumberFields(" 36 \r\n0.1,\t0.2\r\n,0.3  -0.4\n");
  ASSERT_EQ(f.size(), 5u);
  EXPECT_EQ(f[0], "36");
  EXPECT_EQ(f[2], "0.2");
  EXPECT_EQ(f[4], "-0.4");
  EXPECT_TRUE(num::NumberFields(" ,\r\n").empty());
}

TEST(FixedArray, BoundsChecked) {
  // Array bounds are inclusive, so Array<float>(0, 5) takes index 5, while 6 and -1 raise error 9.
  Array<float> a(0, 5);
  a[5] = 1.0f;
  EXPECT_THROW(a[6] = 2.0f, QwError);
  EXPECT_THROW((void)a[-1], QwError);
  try {
    (void)a[6];
  } catch (const QwError& e) {
    EXPECT_EQ(ErrorText(e), "Error #9:Subscript out of range");
  }
  // Bounds 1 to 3 refuse row 0, and Div raises rather than returning a value for a zero divisor.
  Array2<double> m(1, 3, 1, 3);
  EXPECT_THROW(m(0, 1) = 1, QwError);
  EXPECT_THROW(Div(1.0, 0.0), QwError);
}
