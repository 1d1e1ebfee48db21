/*
 * Converts between doubles and text in the classic forms. General forms use 15 or 7 significant
 * digits with an upper-case, at-least-two-digit exponent; Format reads a pattern of up to three
 * sections; typed text is parsed with the current decimal separator. A process-wide NumberFormat
 * supplies that separator to Localize, TryNumber, TryGroupedNumber and Format, and
 * NumberFormatScope swaps it for its own lifetime. The Point variants, TryFileNumber, Val and
 * Exact always use a point. The rounding helpers raise Overflow instead of wrapping.
 */
#include "common/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/qwerror.h"

namespace qw::num {

namespace {
// The one format every locale-dependent routine reads; each NumberFormatScope saves it and
// restores it on destruction, so scopes must end in reverse order of their start.
NumberFormat g_format;

std::string NonFinite(double v) {
  if (std::isnan(v)) return kNaNText;
  return v < 0 ? std::string("-") + kInfinityText : std::string(kInfinityText);
}

// Turns the points snprintf writes into the current separator; with a point separator the text
// comes back unchanged.
std::string Localize(std::string s) {
  if (g_format.decimalSeparator != '.')
    for (char& c : s)
      if (c == '.') c = g_format.decimalSeparator;
  return s;
}

// %.Ng already chooses E notation exactly where the classic general form does; only the
// exponent spelling and the separator differ.
std::string GeneralDigits(double v, int digits) {
  // Zero returns early, so a negative zero also prints as "0" and never "-0".
  if (v == 0.0) return "0";
  if (!std::isfinite(v)) return NonFinite(v);
  char buf[64];
  // %g with 15 digits gives "1e+20" for 1e20 and "1.5e-07" for 1.5e-7, which the exponent rewrite
  // below turns into "1E+20" and "1.5E-07".
  std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  std::string s(buf);
  auto e = s.find('e');
  // Just below the largest double the rounded digits name a value past it, which would read
  // back as no number: step the last digit down instead (it is never 0, %g drops those).
  if (e != std::string::npos && !std::isfinite(std::strtod(buf, nullptr))) --s[e - 1];
  // The exponent keeps at least two digits and drops extra leading zeros, so "e+5" and "e+005"
  // both end as "E+05", while "e+100" stays three digits.
  if (e != std::string::npos) {
    std::string mant = s.substr(0, e);
    char sign = s[e + 1];
    std::string exp = s.substr(e + 2);
    while (exp.size() > 2 && exp[0] == '0') exp.erase(0, 1);
    while (exp.size() < 2) exp.insert(0, "0");
    s = mant + "E" + sign + exp;
  }
  return Localize(s);
}
}  // namespace

const NumberFormat& CurrentNumberFormat() { return g_format; }

NumberFormatScope::NumberFormatScope(const NumberFormat& format) : previous_(g_format) {
  g_format = format;
}
NumberFormatScope::~NumberFormatScope() { g_format = previous_; }

// Seven digits for a float keep its binary tail hidden: 0.1f prints "0.1", not "0.100000001".
std::string General(double v) { return GeneralDigits(v, 15); }
std::string GeneralSingle(float v) { return GeneralDigits(static_cast<double>(v), 7); }
// Integers print every digit and never switch to E notation.
std::string General(long long v) { return std::to_string(v); }

// A blank stands where a minus would, so columns align: 5 gives " 5" and -5 gives "-5".
std::string Signed(double v) {
  std::string s = General(v);
  return s[0] == '-' ? s : " " + s;
}
std::string SignedSingle(float v) {
  std::string s = GeneralSingle(v);
  return s[0] == '-' ? s : " " + s;
}
// File forms add a trailing blank as well: 5 gives " 5 ".
std::string FileNumber(double v) { return Signed(v) + " "; }
std::string FileNumberSingle(float v) { return SignedSingle(v) + " "; }
std::string FileNumber(long long v) { return (v < 0 ? "" : " ") + std::to_string(v) + " "; }

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. The first check keeps
// the conversion defined; 2147483647.5 passes it but rounds to 2147483648, which the second check
// refuses.
long RoundHalfEven(double v) {
  if (std::isnan(v) || v > 2147483647.5 || v < -2147483648.5) Raise(err::kOverflow);
  double r = std::nearbyint(v);  // default rounding mode: to nearest, ties to even
  if (r > 2147483647.0 || r < -2147483648.0) Raise(err::kOverflow);
  return static_cast<long>(r);
}

// Narrows to the 16-bit range after rounding: 32767.5 rounds to 32768 and raises Overflow.
int CInt(double v) {
  long r = RoundHalfEven(v);
  if (r > 32767 || r < -32768) Raise(err::kOverflow);
  return static_cast<int>(r);
}

// Floors rather than truncates: -2.5 gives -3.
double IntPart(double v) { return std::floor(v); }

// Only spaces and tabs are trimmed; an all-blank text gives an empty string.
std::string Trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  std::size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// Accepts an optional sign, digits with at most one current separator, and an optional e/E/d/D
// exponent that must have digits, all with the whole text used. With a comma separator, "-1,5D2"
// becomes "-1.5e2" and reads -150. "1e", "," and "1e999" return false, and out is left untouched
// on any failure.
bool TryNumber(const std::string& text, double& out) {
  // Blanks are ignored anywhere, as the classic conversion does.
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t') s += c;
  if (s.empty()) return false;
  std::string t;
  std::size_t i = 0;
  if (s[i] == '+' || s[i] == '-') t += s[i++];
  bool digits = false, sep = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      t += c;
      digits = true;
    } else if (c == g_format.decimalSeparator && !sep) {
      t += '.';
      sep = true;
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    t += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) t += s[i++];
    bool ed = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
      t += s[i];
      ed = true;
    }
    if (!ed) return false;
  }
  if (i != s.size()) return false;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

// The group mark is a point when the separator is a comma, otherwise a comma. With a point
// separator, "1,234,567.5" passes: each run between marks has three digits, and the part from the
// decimal separator on is copied unchecked, giving "1234567.5" for TryNumber.
bool TryGroupedNumber(const std::string& text, double& out) {
  const char group = g_format.decimalSeparator == ',' ? '.' : ',';
  const std::size_t first = text.find(group);
  if (first == std::string::npos) return TryNumber(text, out);
  // The whole part runs from the first digit to the decimal separator or the exponent; each
  // separator in it must stand between digits, three of them before the next separator or the end.
  const std::size_t start = text.find_first_of("0123456789");
  const std::size_t end = std::min(text.find_first_of(std::string{g_format.decimalSeparator} + "eEdD", start), text.size());
  // Fails when there is no digit or when the first group mark stands before the first digit
  // (",123") or past the whole part.
  if (start == std::string::npos || first < start || first > end) return false;
  std::string plain;
  int run = 0;
  bool grouped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i < start || i >= end || c == ' ' || c == '\t') {
      plain += c;  // blanks are ignored as TryNumber ignores them
    } else if (c >= '0' && c <= '9') {
      plain += c;
      ++run;
    } else if (c == group) {
      // The first group may hold one to three digits, and every later one exactly three:
      // "1234,567" fails on its four-digit run.
      if (run == 0 || run > 3 || (grouped && run != 3)) return false;
      grouped = true;
      run = 0;
    } else {
      return false;
    }
  }
  // The last group also needs exactly three digits, so "1,23" is refused.
  if (run != 3) return false;
  return TryNumber(plain, out);
}

bool IsNumber(const std::string& s) {
  double d;
  return TryNumber(s, d);
}

double ToNumber(const std::string& s) {
  double d;
  // Unlike IsNumber, text that is no number raises Type mismatch.
  if (!TryNumber(s, d)) Raise(err::kTypeMismatch);
  return d;
}

// File fields allow no blanks (a space leaves i short of the end), drop a leading plus and turn a
// D exponent into e: "+1.5D-3" is parsed as "1.5e-3".
bool TryFileNumber(std::string_view f, double& out) {
  // Checked by hand first: from_chars takes neither a leading plus nor a D exponent, and it is
  // the one conversion that ignores the locale.
  std::string t;
  std::size_t i = 0;
  if (i < f.size() && (f[i] == '+' || f[i] == '-')) {
    if (f[i] == '-') t += '-';
    ++i;
  }
  bool digits = false, point = false;
  for (; i < f.size(); ++i) {
    const char c = f[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    t += c;
  }
  if (!digits) return false;
  if (i < f.size() && (f[i] == 'e' || f[i] == 'E' || f[i] == 'd' || f[i] == 'D')) {
    t += 'e';
    ++i;
    if (i < f.size() && (f[i] == '+' || f[i] == '-')) t += f[i++];
    bool ed = false;
    for (; i < f.size() && f[i] >= '0' && f[i] <= '9'; ++i) {
      t += f[i];
      ed = true;
    }
    if (!ed) return false;
  }
  if (i != f.size()) return false;
  double v = 0.0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Separators are blanks, commas and line or page controls, and runs of them yield no empty fields:
// "1,, 2\n" gives "1" and "2". The views point into s, which must outlive them.
std::vector<std::string_view> NumberFields(std::string_view s) {
  auto separator = [](char c) {
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
  };
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && separator(s[i])) ++i;
    std::size_t j = i;
    while (j < s.size() && !separator(s[j])) ++j;
    if (j > i) fields.push_back(s.substr(i, j - i));
    i = j;
  }
  return fields;
}

// Reads the longest numeric prefix and ignores the rest, skipping blanks and line breaks even
// between digits: "1 2abc" gives 12, and "abc" gives 0 because strtod reads the empty text as 0.
// Only a point counts as the separator.
double Val(const std::string& text) {
  std::string t;
  std::size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  };
  skip();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) t += text[i++];
  bool dot = false;
  for (;; ++i) {
    skip();
    if (i >= text.size()) break;
    char c = text[i];
    if (c >= '0' && c <= '9') t += c;
    else if (c == '.' && !dot) { t += c; dot = true; }
    else break;
  }
  skip();
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t save = i;
    std::string e = "e";
    ++i;
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) e += text[i++];
    bool ed = false;
    for (;; ++i) {
      skip();
      if (i < text.size() && text[i] >= '0' && text[i] <= '9') { e += text[i]; ed = true; }
      else break;
    }
    // An exponent letter without digits is not part of the number: "3e" gives 3.
    if (ed) t += e; else i = save;
  }
  double v = std::strtod(t.c_str(), nullptr);
  // Results that overflow, such as "1e999", give 0 rather than infinity.
  return std::isfinite(v) ? v : 0.0;
}

// ---------------------------------------------------------------- Format

namespace {

// Decimal digits of |v| * 10^shift10 rounded half away from zero to `decimals` places, as
// "int.dec". Starts from the 15-significant-digit form of |v| so that 1.005 counts as written,
// and shifts in decimal, so that neither the percent scaling nor the scientific form can
// overflow or underflow whatever the magnitude.
std::string FixedDigits(double v, long decimals, long shift10 = 0) {
  char buf[64];
  // The 15 significant digits of |v|, so 1.005 yields "1.00500000000000e+00" and not its binary
  // expansion.
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  const char* e = std::strchr(buf, 'e');  // finite: d.dddddddddddddde[+-]XXX
  std::string mant;
  for (const char* p = buf; p < e; ++p)
    if (*p != '.') mant += *p;
  // value = 0.mant * 10^intDigits
  long intDigits = std::strtol(e + 1, nullptr, 10) + 1 + shift10;
  const long keep = intDigits + decimals;
  // Too small to reach the last kept place: 1e-5 with two decimals gives keep -2 and returns
  // "0.00".
  if (keep < 0) return "0." + std::string(static_cast<std::size_t>(decimals), '0');
  std::string m = mant;
  if (static_cast<long>(m.size()) < keep + 1) m.append(static_cast<std::size_t>(keep + 1) - m.size(), '0');
  // For 1.005 with two decimals: intDigits is 1 and keep is 3, and m[3] is '5', so "100" rounds up
  // to "101" and the result is "1.01".
  const bool roundUp = m[static_cast<std::size_t>(keep)] >= '5';
  std::string kept = m.substr(0, static_cast<std::size_t>(keep));
  if (roundUp) {
    long j = keep - 1;
    while (j >= 0 && kept[static_cast<std::size_t>(j)] == '9') kept[static_cast<std::size_t>(j--)] = '0';
    if (j >= 0) kept[static_cast<std::size_t>(j)]++;
    else { kept.insert(0, "1"); ++intDigits; }
  }
  // Pad integer part when the number is below 1.
  if (intDigits <= 0) {
    // With keep 0, 0.005 at two decimals rounds "" up to "1" with intDigits -1; padding gives
    // "001" and the result "0.01".
    kept.insert(0, std::string(static_cast<std::size_t>(-intDigits + 1), '0'));
    intDigits = 1;
  }
  const auto ip = static_cast<std::size_t>(intDigits);
  return kept.substr(0, ip) + "." + kept.substr(ip);
}

// Splits at semicolons outside double quotes; a backslash keeps the next character with it, so
// "\;" does not split. There is always at least one section.
std::vector<std::string> SplitSections(const std::string& p) {
  std::vector<std::string> out(1);
  bool quote = false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    char c = p[i];
    if (c == '"') quote = !quote;
    if (c == '\\' && i + 1 < p.size()) { out.back() += c; out.back() += p[++i]; continue; }
    if (c == ';' && !quote) out.emplace_back();
    else out.back() += c;
  }
  return out;
}

// For "#,##0.00" and 1234.5, parsing counts one integer zero, two decimal zeros and grouping;
// FixedDigits gives "1234.50", grouping makes "1,234", and the first digit run of the pattern is
// replaced by "1,234.50".
std::string FormatSection(double v, const std::string& pat, bool withSign, char sep) {
  // Parse placeholders.
  int intZeros = 0, intHashes = 0, decZeros = 0, decHashes = 0;
  bool hasDot = false, percent = false, thousands = false, sci = false;
  char sciSign = '-';
  int expZeros = 0;
  bool inDigits = false;
  for (std::size_t i = 0; i < pat.size(); ++i) {
    char c = pat[i];
    if (c == '"') { while (++i < pat.size() && pat[i] != '"') {} continue; }
    if (c == '\\') { ++i; continue; }
    if ((c == 'E' || c == 'e') && i + 1 < pat.size() && (pat[i + 1] == '+' || pat[i + 1] == '-') && !sci) {
      sci = true; sciSign = pat[i + 1]; ++i;
      while (i + 1 < pat.size() && (pat[i + 1] == '0' || pat[i + 1] == '#')) { ++expZeros; ++i; }
      continue;
    }
    if (c == '0' || c == '#') {
      inDigits = true;
      if (hasDot) (c == '0' ? decZeros : decHashes)++;
      else (c == '0' ? intZeros : intHashes)++;
    } else if (c == '.') hasDot = true;
    else if (c == ',' && inDigits && !hasDot) thousands = true;
    else if (c == '%') percent = true;
  }
  const double a = std::fabs(v);
  const long decimals = decZeros + decHashes;
  std::string body;
  long exponent = 0;
  std::string fixed;
  // With "0.00%", 0.1234 is shifted two places and shown as "12.34%".
  const long scale = percent ? 2 : 0;  // a percent is shown a hundred times larger
  if (sci && a != 0.0) {
    // The exponent that leaves as many integer digits as the pattern has, counted on the
    // digits that are shown; one more when rounding carries into a new digit.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", a);
    const long intPlaces = std::max(intZeros + intHashes, 1);
    exponent = std::strtol(std::strchr(buf, 'e') + 1, nullptr, 10) + scale - (intPlaces - 1);
    fixed = FixedDigits(a, decimals, scale - exponent);
    // With "0.00E+00", 9.999 first rounds to "10.00" with exponent 0; the two integer digits
    // exceed one place, so the exponent becomes 1 and the digits "1.00", giving "1.00E+01".
    if (static_cast<long>(fixed.find('.')) > intPlaces) {
      ++exponent;
      fixed = FixedDigits(a, decimals, scale - exponent);
    }
  } else {
    fixed = FixedDigits(a, decimals, scale);
  }
  std::string ip = fixed.substr(0, fixed.find('.'));
  std::string dp = fixed.substr(fixed.find('.') + 1);
  // Drop optional trailing decimals.
  while (static_cast<int>(dp.size()) > decZeros && !dp.empty() && dp.back() == '0') dp.pop_back();
  // Integer part: strip leading zeros down to the required count.
  while (ip.size() > 1 && ip[0] == '0') ip.erase(0, 1);
  // Without a zero placeholder before the point, a zero integer part vanishes: "#.00" shows 0.5 as
  // ".50".
  if (ip == "0" && intZeros == 0) ip = "";
  while (static_cast<int>(ip.size()) < intZeros) ip.insert(0, "0");
  if (thousands && ip.size() > 3) {
    std::string t;
    int n = 0;
    for (int i = static_cast<int>(ip.size()) - 1; i >= 0; --i) {
      t.insert(t.begin(), ip[i]);
      if (++n % 3 == 0 && i > 0) t.insert(t.begin(), ',');
    }
    ip = t;
  }
  // A negative value that rounds to all zeros loses its minus: -0.001 with "0.00" prints "0.00".
  bool isZero = true;
  for (char c : ip + dp) if (c >= '1' && c <= '9') isZero = false;
  body = ip;
  if (hasDot) body += std::string(1, sep) + dp;
  // Emit, walking the pattern and replacing the digit run with the body.
  std::string out;
  bool bodyDone = false, inRun = false;
  for (std::size_t i = 0; i < pat.size(); ++i) {
    char c = pat[i];
    bool runChar = c == '0' || c == '#' || c == '.' || c == ',';
    if (!runChar) inRun = false;
    // Quoted text and backslash-escaped characters are copied literally and never count as
    // placeholders.
    if (c == '"') { while (++i < pat.size() && pat[i] != '"') out += pat[i]; continue; }
    if (c == '\\' && i + 1 < pat.size()) { out += pat[++i]; continue; }
    if ((c == 'E' || c == 'e') && sci && i + 1 < pat.size() && (pat[i + 1] == '+' || pat[i + 1] == '-')) {
      out += c;
      ++i;
      if (exponent < 0) out += '-';
      else if (sciSign == '+') out += '+';
      std::string ed = std::to_string(exponent < 0 ? -exponent : exponent);
      while (static_cast<int>(ed.size()) < expZeros) ed.insert(0, "0");
      out += ed;
      while (i + 1 < pat.size() && (pat[i + 1] == '0' || pat[i + 1] == '#')) ++i;
      continue;
    }
    // Only the first run of placeholders receives the body, and later run characters are dropped;
    // a comma that opens the pattern is kept as a literal.
    if (runChar && (!bodyDone || inRun) && !(c == ',' && !bodyDone && i == 0)) {
      if (!bodyDone) { out += body; bodyDone = true; inRun = true; }
      continue;
    }
    out += c;
  }
  if (withSign && v < 0 && !isZero) out.insert(0, "-");
  return out;
}

}  // namespace

// Named forms map to patterns. A negative value takes a non-empty second section without an added
// minus, so "0.0;(0.0)" shows -2 as "(2.0)", and zero takes a non-empty third section; otherwise
// the first section is used and supplies the sign.
std::string Format(double v, const std::string& pattern) {
  if (!std::isfinite(v)) return NonFinite(v);
  if (pattern.empty() || pattern == "General Number") return General(v);
  if (pattern == "Fixed") return Format(v, "0.00");
  if (pattern == "Standard") return Format(v, "#,##0.00");
  if (pattern == "Percent") return Format(v, "0.00%");
  if (pattern == "Scientific") return Format(v, "0.00E+00");
  auto sections = SplitSections(pattern);
  if (v < 0 && sections.size() >= 2 && !sections[1].empty()) return FormatSection(v, sections[1], false, g_format.decimalSeparator);
  if (v == 0 && sections.size() >= 3 && !sections[2].empty()) return FormatSection(v, sections[2], false, g_format.decimalSeparator);
  return FormatSection(v, sections[0], true, g_format.decimalSeparator);
}

// The file patterns have one section and no named form.
std::string FormatPoint(double v, const std::string& pattern) {
  if (!std::isfinite(v)) return NonFinite(v);
  // Always a point, whatever the current separator, so file text reads the same in every locale.
  return FormatSection(v, pattern, true, '.');
}

namespace {
// A single-precision value as the decimal its seven significant digits spell.
double SevenDigits(float v) {
  // Rounds a float to the decimal its seven digits spell, so that 0.1f formats as 0.1000000000 and
  // not 0.1000000015.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(v));
  return std::strtod(buf, nullptr);
}
}  // namespace

std::string FormatSinglePoint(float v, const std::string& pattern) {
  return FormatPoint(SevenDigits(v), pattern);
}

namespace {
// A locale form with a point as its separator.
std::string WithPoint(std::string s) {
  // Undoes Localize: General text holds the separator only as its decimal mark, so each one
  // becomes a point.
  if (g_format.decimalSeparator != '.')
    for (char& c : s)
      if (c == g_format.decimalSeparator) c = '.';
  return s;
}
}  // namespace

std::string GeneralSinglePoint(float v) { return WithPoint(GeneralSingle(v)); }
std::string GeneralPoint(double v) { return WithPoint(General(v)); }
std::string FileNumberPoint(double v) { return WithPoint(FileNumber(v)); }

std::string Exact(double v) {
  if (!std::isfinite(v)) return NonFinite(v);
  char buf[64];
  // to_chars writes the shortest text that reads back as the same double, always with a point;
  // only the exponent letter is raised to E.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, r.ptr);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

}  // namespace qw::num
