#pragma once
// The value boxes of the hand-shaped builders as a generation reads them. A box whose text is
// no number, or whose value lies outside what the section can be built from, goes back to the
// value of the last generation that succeeded, and the user is told which box and why; the
// other boxes keep what the user set.
#include <string>

#include "common/box_number.h"
#include "common/outcome.h"

namespace qw::builders {

struct BoxRule {
  const char* label;  // the box's name in the message ("Camber")
  enum class Range {
    Any,              // every number
    Closed,           // lo <= v <= hi
    OpenMagnitude,    // lo < |v| < hi (the generator takes the magnitude)
  } range = Range::Any;
  double lo = 0.0, hi = 0.0;
};

// The box's number. When the rule refuses it (or the box holds no finite number), box := kept,
// a line is added to notice ("Camber must be a number between -1 and 1. Resetting to 0.14.")
// and the kept number is returned. A kept box that itself holds no number raises error 13.
double ReadBox(BoxNumber& box, const BoxNumber& kept, const BoxRule& rule, std::string& notice);

// Appends a line to a message that is shown once.
void AddLine(std::string& message, const std::string& line);

// A generation that failed and published nothing: the notices gathered so far and the failure,
// in one message ("No Joukowsky airfoil can be made (Error #11:Division by zero). The previous
// airfoil is kept.").
Outcome PreviousAirfoilKept(const QwError& e, const char* routine, const char* family,
                            std::string notice);

}  // namespace qw::builders
