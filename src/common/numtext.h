#pragma once
// The system's number texts: every conversion of a number to text or back goes through here.
// The decimal separator is the current number format's: '.' unless a NumberFormatScope is alive.
// The application holds a scope with the locale's separator for its lifetime.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qw::num {

// Every form below writes an infinity as "Inf" or "-Inf" and a value that is not a number as
// "NaN" (with the form's leading blank where it has one). None of these texts reads back as a
// number, so a non-finite value that reaches a file is refused when it is read again.
inline constexpr const char* kInfinityText = "Inf";
inline constexpr const char* kNaNText = "NaN";

struct NumberFormat {
  char decimalSeparator = '.';
};

// The format every text below is written and read in.
const NumberFormat& CurrentNumberFormat();
inline char DecimalSeparator() { return CurrentNumberFormat().decimalSeparator; }

// Makes a format current for its lifetime and brings back the one before when it ends. Scopes
// nest; the only way to change the format, so none can outlive its owner by mistake.
class NumberFormatScope {
 public:
  explicit NumberFormatScope(const NumberFormat& format);
  ~NumberFormatScope();
  NumberFormatScope(const NumberFormatScope&) = delete;
  NumberFormatScope& operator=(const NumberFormatScope&) = delete;

 private:
  NumberFormat previous_;
};

// General number form: no leading blank, no trailing zeros, leading zero kept ("0.5"),
// at most 15 significant digits for a double (7 for a single), E notation past them
// ("1E+15", "1E-05"), the locale's decimal separator.
std::string General(double v);
std::string GeneralSingle(float v);
std::string General(long long v);

// The same with a leading blank for a non-negative number (" 1.5", "-5").
std::string Signed(double v);
std::string SignedSingle(float v);

// The settings file's number form: the signed form followed by one blank (" 71 ", "-5 ").
std::string FileNumber(double v);
std::string FileNumberSingle(float v);
std::string FileNumber(long long v);

// Format patterns: "#0.000", "##0.00", "0.000000", "0.00%", "0.000E+00", "#,##0", sections
// separated by ';', quoted literals, and the named forms "Fixed", "Standard", "Percent",
// "Scientific", "General Number". Rounds half away from zero on the decimal value.
std::string Format(double v, const std::string& pattern);

// Files that other programs read carry a point as the decimal separator whatever the locale.
// FormatPoint is Format with a point; FormatSinglePoint writes a single-precision value through
// a pattern at its seven significant digits, so the places beyond them are zeros (25.98076f
// with "#0.00000000" gives "25.98076000"); GeneralSinglePoint is GeneralSingle with a point.
// A value that rounds to zero is written without a minus sign ("-0.0000001" gives "0.000000").
std::string FormatPoint(double v, const std::string& pattern);
std::string FormatSinglePoint(float v, const std::string& pattern);
std::string GeneralSinglePoint(float v);
// General with a point whatever the locale ("54.96", "-2.5", "0" for negative zero).
std::string GeneralPoint(double v);
// FileNumber with a point whatever the locale (" 0.1 "), for lists the program reads back.
std::string FileNumberPoint(double v);

// Whole numbers: rounding half to the even neighbour, 32-bit range (error 6 beyond).
long RoundHalfEven(double v);
// 16-bit integer conversion of the classic runtime (error 6 outside -32768..32767).
int CInt(double v);
// Largest integer not above v.
double IntPart(double v);

// Tolerant parsing: blanks around and inside the number ignored, the locale's decimal
// separator, optional sign and exponent. IsNumber is the is-a-number test (empty is not).
bool IsNumber(const std::string& s);
// Converts as IsNumber accepts; error 13 "Type mismatch" otherwise.
double ToNumber(const std::string& s);
// Like ToNumber but returns false instead of raising.
bool TryNumber(const std::string& s, double& out);
// TryNumber that also takes the locale's digit grouping in the whole part ("1,000,000" with a
// decimal point, "1.000.000" with a decimal comma): groups of three digits after the first.
bool TryGroupedNumber(const std::string& s, double& out);
// The classic Val: leading digits with '.' as separator whatever the locale; 0 when none.
double Val(const std::string& s);

// One field of a coordinate or data file: a point as separator whatever the locale, an
// optional sign, digits with at most one point, an optional exponent (E or the Fortran D),
// nothing else; the value must be finite. False when the whole field is no such number.
bool TryFileNumber(std::string_view field, double& out);
// The fields of a free-format number stream: blanks, tabs, commas and line ends separate them.
std::vector<std::string_view> NumberFields(std::string_view text);

// Trims blanks (spaces and tabs) at both ends.
std::string Trim(const std::string& s);

// The shortest text that reads back as exactly v, with '.' whatever the locale and an "E"
// exponent where that is shorter ("304.8", "-0.5", "1E-05"): numbers written into files that
// other programs read as code (CAD macros).
std::string Exact(double v);

}  // namespace qw::num
