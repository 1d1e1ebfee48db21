/*
 * Converts a SettingValue from its stored alternative into the numeric, text and file-line forms
 * the readers use. Each switch dispatches on the variant's index, in declaration order: empty,
 * long long, float, double, text.
 */
#include "settings/settings.h"

#include "common/numtext.h"

namespace qw {

bool SettingValue::IsNumeric() const {
  if (IsEmpty()) return false;
  if (IsText()) return num::IsNumber(std::get<std::string>(v_));
  return true;
}

double SettingValue::Num() const {
  // The case numbers are the variant's alternative positions; reordering the variant's types would
  // silently break every switch here.
  switch (v_.index()) {
    case 0: return 0.0;
    case 1: return static_cast<double>(std::get<long long>(v_));
    case 2: return static_cast<double>(std::get<float>(v_));
    case 3: return std::get<double>(v_);
    default: return num::ToNumber(std::get<std::string>(v_));
  }
}

long SettingValue::Lng() const { return num::RoundHalfEven(Num()); }

std::string SettingValue::Str() const {
  switch (v_.index()) {
    case 0: return "";
    case 1: return num::General(std::get<long long>(v_));
    case 2: return num::GeneralSingle(std::get<float>(v_));
    case 3: return num::General(std::get<double>(v_));
    default: return std::get<std::string>(v_);
  }
}

std::string SettingValue::FileLine() const {
  switch (v_.index()) {
    case 0: return "";
    case 1: return num::FileNumber(std::get<long long>(v_));
    case 2: return num::FileNumberSingle(std::get<float>(v_));
    case 3: return num::FileNumber(std::get<double>(v_));
    default: return std::get<std::string>(v_);
  }
}

bool SettingValue::Is(double n) const {
  // Empty equals 0, as Num reports. A text that is not a number matches no value here, where Num
  // would raise an error.
  if (IsEmpty()) return n == 0.0;
  if (IsText()) {
    double d;
    return num::TryNumber(std::get<std::string>(v_), d) && d == n;
  }
  return Num() == n;
}

}  // namespace qw
