#pragma once
// A box that holds a number as the user typed it, in the form the engines take it: the number
// its text reads as in the user's locale (none when the text is no number), and the text, kept
// only to show it again or to quote it in a message. A window turns its texts into these once;
// no engine reads a box's text as a number itself. Each engine still refuses or rounds the
// number by its own rules, at its own step.
#include <optional>
#include <string>
#include <utility>

#include "common/numtext.h"
#include "common/qwerror.h"

namespace qw {

struct BoxNumber {
  std::optional<double> number;
  std::string shown;
  // The number; error 13 (Type mismatch) when the box holds none, as reading its text would.
  double Number() const {
    if (!number) Raise(err::kTypeMismatch);
    return *number;
  }
};

inline BoxNumber BoxNumberOf(std::string text) {
  BoxNumber b;
  double v = 0.0;
  if (num::TryNumber(text, v)) b.number = v;
  b.shown = std::move(text);
  return b;
}

}  // namespace qw
