/*
 * Checks and reads the airfoil construction parameters that the generators share, kept apart from
 * their window. CheckPointCount judges the number-of-points text, PointDistributionFrom reads the
 * distribution slot into a code with an outcome, and LoadConstructionControls turns the
 * AirfoilParams slots into control values, resetting five slots and redoing a step when one fails.
 * ConstructionBoxesOf prefers the window's stored boxes and otherwise runs that load on a copy.
 * ThicknessStepFor and EnabledStatesFor map list rows and rules to steps and enabled states.
 */
#include "settings/construction_params.h"

#include <cmath>
#include <functional>

#include "common/numtext.h"
#include "common/qwerror.h"

namespace qw {

// The list order here is the stored value: row 0 of each list is slot value 0, and so on.
const char* const kPointDistributionNames[kPointDistributionItems] = {
    "Dense Endpoints", "Dense Leading Edge", "Dense Trailing Edge", "Equal Distribution"};
const char* const kThicknessStepNames[kThicknessItems] = {"1.00", "0.10", "0.01"};
const char* const kConstructionMethodNames[kMethodItems] = {"Standard NACA", "Vertical Summation"};
const char* const kNormalizeNames[kNormalizeItems] = {"Do Not Normalize", "Normalize to 1.0"};

namespace {
constexpr const char* kTitle = "Message From Quillworth";

// Whole and not divisible by two. Example: 7 gives 3.5, not 3, so it passes; 8 gives 4, equal to
// 4, so it fails; 7.5 fails the first test. Negative odd numbers pass here and are stopped by the
// range check.
bool IsOddInteger(double v) {
  return v == std::floor(v) && v / 2 != std::floor(v / 2);
}
}  // namespace

PointCountCheck CheckPointCount(const std::string& text) {
  PointCountCheck c;
  double v = 0;
  // NaN and infinities are treated like text that is no number.
  if (!num::TryNumber(text, v) || !std::isfinite(v)) {
    c.verdict = PointCountCheck::NotANumber;
    c.message = "Something other than an odd number was entered.  Resetting to 71.";
    c.title = "Error:";
    return c;
  }
  // The odd check runs before the range check: "4" gets the odd-integer message, while "1001",
  // being odd, gets the range message.
  if (!IsOddInteger(v)) {
    c.verdict = PointCountCheck::NotOddInteger;
    c.message =
        "Due to geometry requirements, the Number Of Points must be an odd integer.  Resetting "
        "to 71.";
    c.title = kTitle;
    c.critical = true;
    return c;
  }
  // Below 3 a generator has no surface point to work with (and divides by zero).
  if (v < kMinPointCount || v > kMaxPointCount) {
    c.verdict = PointCountCheck::OutOfRange;
    c.message = "Number Of Points must be an odd integer between 3 and 999.  Resetting to 71.";
    c.title = kTitle;
    c.critical = true;
    return c;
  }
  // Exact, since the value is a whole number from 3 to 999.
  c.count = static_cast<int>(v);
  return c;
}

namespace {

// A list slot as the window's list takes it: error 13 for a text that is no number, 6 beyond a
// whole number, 380 for a whole number outside the list.
int ListIndexFrom(const SettingValue& v, int items) {
  // Lng raises for text or a value beyond a whole number; this line adds only the 380 case.
  // Example with 4 items: 4 or -1 raises 380, 3 passes.
  const long i = v.Lng();
  if (i < 0 || i >= items) Raise(err::kInvalidPropertyValue);
  return static_cast<int>(i);
}

}  // namespace

PointDistributionInput PointDistributionFrom(const SettingsArray& airfoilParams) {
  PointDistributionInput d;
  try {
    // On any raised QwError the code becomes -1 and the outcome carries that error's number, with
    // a message naming the slot and its allowed range.
    d.code = ListIndexFrom(airfoilParams(ap::PointDistribution), kPointDistributionItems);
  } catch (const QwError& e) {
    d.code = -1;
    d.outcome = Outcome::Failure(
        "The Point Distribution (AirfoilParams " + std::to_string(ap::PointDistribution) +
            ") must be a whole number from 0 to " + std::to_string(kPointDistributionItems - 1) + ".",
        e.number(), "PointDistributionFrom");
    // The raised error's own description is kept so that RaiseUnlessWholeNumber raises the same
    // text again.
    d.outcome.description = e.description();
  }
  return d;
}

void PointDistributionInput::RaiseUnlessWholeNumber() const {
  // A good read or error 380 passes (the latter leaving code -1); errors 13 and 6 are raised again
  // with their number and description.
  if (!WholeNumber()) Raise(outcome.errorNumber, outcome.description);
}

namespace {

// Only these five slots are reset; the surface-point and camber-line slots keep their values.
void ResetFive(SettingsArray& a) {
  a(ap::PointDistribution) = SettingValue(0);
  a(ap::ThicknessIncrement) = SettingValue(0);
  a(ap::NormalizeChord) = SettingValue(0);
  a(ap::ConstructionMethod) = SettingValue(0);
  a(ap::PointCount) = SettingValue(kDefaultPointCount);
}

}  // namespace

ConstructionControls LoadConstructionControls(SettingsArray& a) {
  ConstructionControls c;
  // Each step is its own lambda so that a failed one can be redone on its own after the reset; the
  // order matters, since a reset changes the slots that the later steps read.
  const std::function<void()> steps[] = {
      [&] { c.pointDistribution = ListIndexFrom(a(ap::PointDistribution), kPointDistributionItems); },
      [&] { c.thicknessIncrement = ListIndexFrom(a(ap::ThicknessIncrement), kThicknessItems); },
      [&] { c.constructionMethod = ListIndexFrom(a(ap::ConstructionMethod), kMethodItems); },
      [&] { c.normalized = ListIndexFrom(a(ap::NormalizeChord), kNormalizeItems); },
      [&] {
        c.circles = a(ap::ShowSurfacePoints).Is(1.0);
        c.camber = a(ap::ShowCamberLine).Is(1.0);
      },
      [&] {
        // The generators read the box's text; a stored count they cannot use is no count.
        const std::string text = num::General(a(ap::PointCount).Num());
        if (CheckPointCount(text).verdict != PointCountCheck::Accepted)
          Raise(err::kInvalidPropertyValue);
        c.nop = text;
      },
  };
  for (const auto& step : steps) {
    try {
      step();
    } catch (const QwError&) {
      // failed stays true once any step has failed; values from earlier steps are kept even when
      // the reset changed their slots.
      c.failed = true;
      ResetFive(a);
      // The retry is outside the try, so an error raised on the retry reaches the caller.
      step();
    }
  }
  return c;
}

ConstructionBoxes ConstructionBoxesOf(const ConstructionState& state, const SettingsArray& airfoilParams) {
  // Loaded-window boxes are returned as they stand; otherwise the load runs on a copy, so any
  // reset touches only the copy.
  if (state.boxes) return *state.boxes;
  SettingsArray slots = airfoilParams;
  const ConstructionControls c = LoadConstructionControls(slots);
  ConstructionBoxes b;
  b.PointCountText = c.nop;
  b.ThicknessIncrement = c.thicknessIncrement;
  return b;
}

// Rows 1 and 2 give 0.1 and 0.01; row 0, an empty list's -1 and any other value give 1.0.
double ThicknessStepFor(int listIndex) {
  switch (listIndex) {
    case 1: return 0.1;
    case 2: return 0.01;
    default: return 1.0;
  }
}

ConstructionEnabled EnabledStatesFor(ConstructionRule rule) {
  ConstructionEnabled e;
  switch (rule) {
    case ConstructionRule::ImportLoad:
      // The values follow the field order chkCAMBER, txtNOP, cmbPointDistribution,
      // cmbConstructionMethod, cmbNormalized, cmbThicknessIncrements; here the distribution list
      // keeps its state.
      e = {false, true, std::nullopt, false, false, true};
      break;
    case ConstructionRule::RawPoints:
      e = {false, false, false, false, false, false};
      break;
    case ConstructionRule::JoukowskyRawPoints:
      e = {false, std::nullopt, false, false, false, false};
      break;
    case ConstructionRule::SplineOption:
      e = {false, true, true, false, false, false};
      break;
    case ConstructionRule::StoredCompress:
      e = {true, std::nullopt, true, true, true, true};
      break;
  }
  return e;
}

}  // namespace qw
