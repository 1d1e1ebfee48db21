/*
 * Turns classic error numbers into descriptions and QwError throws, formats "Error
 * #n:description", and checks double-to-float and count conversions against overflow.
 */
#include "common/qwerror.h"

#include <cfloat>

namespace qw {

// Any number not listed, such as 0 or a negative one, gets the generic application-defined
// description.
std::string ClassicDescription(int number) {
  switch (number) {
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 70: return "Permission denied";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 91: return "Object variable or With block variable not set";
    case 380: return "Invalid property value";
    case 429: return "ActiveX component can't create object";
    case 438: return "Object doesn't support this property or method";
    case 440: return "Automation error";
    default: return "Application-defined or object-defined error";
  }
}

void Raise(int number) { throw QwError(number, ClassicDescription(number)); }
void Raise(int number, const std::string& description) { throw QwError(number, description); }

std::string ErrorText(const QwError& e) {
  return "Error #" + std::to_string(e.number()) + ":" + e.description();
}

float ToSingle(double a) {
  // An infinity is above FLT_MAX, so it also raises error 6.
  if (std::isnan(a) || std::fabs(a) > static_cast<double>(FLT_MAX)) Raise(err::kOverflow);
  return static_cast<float>(a);
}

int CountOf(double v) {
  // The comparison is false for NaN too.
  if (!(v > -2147483649.0 && v < 2147483648.0)) Raise(err::kOverflow);
  // Truncates toward zero (-3.7 gives -3); the open bounds admit only values whose truncation fits
  // an int.
  return static_cast<int>(v);
}

int CountWithin(double v, int hi) {
  // Zero, negatives and NaN all count as none.
  if (!(v > 0.0)) return 0;
  // Truncates below hi and caps at hi: with hi 5, 3.9 gives 3 and 7.9 gives 5.
  return v < hi ? static_cast<int>(v) : hi;
}

}  // namespace qw
