/*
 * Reads the builders' boxes against their rules. Accepts tests a number against the rule's kind of
 * range, and Refusal words the line for a refused box. ReadBox either returns the box's number or
 * puts the kept box back and appends that line to a notice shared by every box of one generation.
 * PreviousAirfoilKept ends that same notice with the failure line when the generation publishes
 * nothing.
 */
#include "airfoils/builders/box_values.h"

#include <cmath>

#include "common/numtext.h"

namespace qw::builders {

namespace {

bool Accepts(const BoxRule& rule, double v) {
  // Any value that is not one of the three range kinds falls out of the switch and is refused.
  switch (rule.range) {
    case BoxRule::Range::Any:
      return true;
    case BoxRule::Range::Closed:
      return v >= rule.lo && v <= rule.hi;
    case BoxRule::Range::OpenMagnitude:
      return std::fabs(v) > rule.lo && std::fabs(v) < rule.hi;
  }
  return false;
}

std::string Refusal(const BoxRule& rule, const std::string& kept) {
  // A rule of range Any adds no bounds, so its line reads only "<label> must be a number.
  // Resetting to …".
  std::string s = std::string(rule.label) + " must be a number";
  const std::string lo = num::General(rule.lo), hi = num::General(rule.hi);
  if (rule.range == BoxRule::Range::Closed) s += " between " + lo + " and " + hi;
  // The magnitude wording matches Accepts: both bounds are strict and apply to |v|.
  if (rule.range == BoxRule::Range::OpenMagnitude)
    s += " greater than " + lo + " and less than " + hi;
  return s + ". Resetting to " + kept + ".";
}

}  // namespace

void AddLine(std::string& message, const std::string& line) {
  // A newline goes only between lines, so the first line has none in front of it.
  if (!message.empty()) message += "\n";
  message += line;
}

Outcome PreviousAirfoilKept(const QwError& e, const char* routine, const char* family,
                            std::string notice) {
  Outcome o = Outcome::FromError(e, routine);
  // Any notices gathered before the failure stay ahead of the failure line, because they are
  // already in notice.
  AddLine(notice, std::string("No ") + family + " airfoil can be made (" + ErrorText(e) +
                      "). The previous airfoil is kept.");
  o.message = std::move(notice);
  return o;
}

double ReadBox(BoxNumber& box, const BoxNumber& kept, const BoxRule& rule, std::string& notice) {
  // The isfinite test matters for rules of range Any, which would otherwise accept a NaN or an
  // infinity.
  if (box.number && std::isfinite(*box.number) && Accepts(rule, *box.number)) return *box.number;
  AddLine(notice, Refusal(rule, kept.shown));
  // The whole kept box is copied back, text and number, so the box shows the value that was used.
  box = kept;
  return kept.Number();
}

}  // namespace qw::builders
