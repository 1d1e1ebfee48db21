#pragma once
// The numbered runtime errors of the classic runtime. Computation checks explicitly where
// the original would have failed and throws QwError; a procedure boundary catches it and
// reports "Error #" + number + ":" + description as the failure handling asks.
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace qw {

class QwError : public std::runtime_error {
 public:
  QwError(int number, std::string description)
      : std::runtime_error(description), number_(number), description_(std::move(description)) {}
  int number() const { return number_; }
  const std::string& description() const { return description_; }

 private:
  int number_;
  std::string description_;
};

namespace err {
constexpr int kInvalidCall = 5;
constexpr int kOverflow = 6;
constexpr int kOutOfMemory = 7;
constexpr int kSubscript = 9;
constexpr int kDivisionByZero = 11;
constexpr int kTypeMismatch = 13;
constexpr int kFileNotFound = 53;
constexpr int kInputPastEnd = 62;
constexpr int kPathNotFound = 76;
constexpr int kInvalidPropertyValue = 380;  // a list index outside its list
constexpr int kPermissionDenied = 70;
constexpr int kDeviceIO = 57;
// Automation (the CAD programs).
constexpr int kObjectNotSet = 91;
constexpr int kCannotCreateObject = 429;
constexpr int kNotSupported = 438;
constexpr int kAutomation = 440;
}  // namespace err

[[noreturn]] void Raise(int number);                       // with the classic description
[[noreturn]] void Raise(int number, const std::string& description);
std::string ClassicDescription(int number);                 // "Division by zero", ...
std::string ErrorText(const QwError& e);                    // "Error #11:Division by zero"

// Guarded arithmetic: fail where the original runtime failed instead of producing inf/nan.
inline double Div(double a, double b) {
  if (b == 0.0) Raise(err::kDivisionByZero);
  double r = a / b;
  if (!std::isfinite(r)) Raise(err::kOverflow);
  return r;
}
inline double Sqrt(double a) {
  if (a < 0.0 || std::isnan(a)) Raise(err::kInvalidCall);
  return std::sqrt(a);
}
inline double Log(double a) {
  if (!(a > 0.0)) Raise(err::kInvalidCall);
  return std::log(a);
}
inline double Exp(double a) {
  double r = std::exp(a);
  if (!std::isfinite(r)) Raise(err::kOverflow);
  return r;
}
// a^b: a negative base with a fractional exponent is an invalid argument, 0 to a negative
// power a division by zero, a non-finite result an overflow.
inline double Pow(double a, double b) {
  if (a < 0.0 && b != std::floor(b)) Raise(err::kInvalidCall);
  if (a == 0.0 && b < 0.0) Raise(err::kDivisionByZero);
  double r = std::pow(a, b);
  if (!std::isfinite(r)) Raise(err::kOverflow);
  return r;
}
inline double Finite(double a) {
  if (!std::isfinite(a)) Raise(err::kOverflow);
  return a;
}
// Storing a double into a single-precision variable overflows past FLT_MAX.
float ToSingle(double a);
// A count held in a real element (element 0 of a contour): truncated toward zero, and a NaN
// or a value beyond the int range raises error 6 instead of converting undefined.
int CountOf(double v);
// The same held to 0..hi for readers that take what the arrays hold; a NaN counts as none.
int CountWithin(double v, int hi);

}  // namespace qw
