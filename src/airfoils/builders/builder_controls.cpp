/*
 * Works the Joukowsky and deformable controls on their boxes, with no window involved. Read and
 * StepBox are the shared helpers. A box with no finite number is skipped; otherwise it is stepped
 * when its test holds and always rewritten in its pattern. The drag handlers share one DeformDrag:
 * a press sets Connect and may pick points, moves clamp the pointer and move the picked point, and
 * release clears the state. Each handler returns markers to draw and whether to regenerate.
 */
#include "airfoils/builders/builder_controls.h"

#include <cmath>

#include "common/numtext.h"

namespace qw::builders {

namespace {

// Returns false for an empty or non-finite box, so the caller leaves that box as it is.
bool Read(const BoxNumber& box, double& v) {
  if (!box.number || !std::isfinite(*box.number)) return false;
  v = *box.number;
  return true;
}

// Steps the box when `test` holds and writes it back in `pattern`. Returns the value as the
// box now shows it, or false when the box holds no number.
template <class Test>
bool StepBox(BoxNumber& box, double delta, Test test, const char* pattern, double* shown = nullptr) {
  double v;
  if (!Read(box, v)) return false;
  if (test(v)) v += delta;
  // The value is rewritten even when the test blocks the step, so the box always ends up in its
  // pattern.
  box = BoxNumberOf(pattern ? num::Format(v, pattern) : num::General(v));
  // The number is read back from the rewritten text, so rounding is already applied. For example,
  // 0.09 plus 0.01 may not equal 0.1 exactly in binary, but it shows as 0.100 and compares equal
  // to 0.1.
  if (shown) *shown = box.Number();
  return true;
}

}  // namespace

// ---- Joukowsky -----------------------------------------------------------------------------

void StepJoukowsky(JoukowskyStepper s, JoukowskyInputs& b) {
  const bool camber = s == JoukowskyStepper::CamberUp || s == JoukowskyStepper::CamberDown;
  BoxNumber& box = camber ? b.Camber : b.Thickness;
  double v;
  if (!Read(box, v)) return;
  switch (s) {
    // Each test guards the value before the step. For example, a camber of 0.01 stepped down
    // becomes exactly 0, and it is then written as "0.001".
    case JoukowskyStepper::CamberUp: if (v <= 0.99) v += 0.01; break;
    case JoukowskyStepper::CamberDown: if (v >= 0.01) v -= 0.01; break;
    // Thickness stays negative: Right moves toward 0 and Left toward -1. For example, -0.12
    // becomes -0.11 on Right.
    case JoukowskyStepper::ThicknessRight: if (v <= -0.01) v += 0.01; break;
    case JoukowskyStepper::ThicknessLeft: if (v >= -0.99) v -= 0.01; break;
  }
  // A camber of exactly 0 reads as the symmetric section; the steppers offer 0.001 first.
  box = BoxNumberOf(camber && v == 0.0 ? "0.001" : num::Format(v, "0.00"));
}

void ClickJoukowskyParameters(double x, double y, JoukowskyInputs& b) {
  // Each coordinate is checked on its own, so an out-of-range x zeroes only the thickness.
  if (x < kJoukowskyThicknessMin || x > kJoukowskyThicknessMax) x = 0.0;
  if (y < kJoukowskyCamberMin || y > kJoukowskyCamberMax) y = 0.0;
  b.Camber = BoxNumberOf(num::Format(y, "0.00"));
  b.Thickness = BoxNumberOf(num::Format(x, "0.00"));
}

void ResetJoukowsky(JoukowskyInputs& b) {
  b.Camber = BoxNumberOf("0.14");
  b.Thickness = BoxNumberOf("-0.12");
}

// ---- deformable: buttons -------------------------------------------------------------------

DeformInputs DeformBoxesAtLoad(const SettingsArray& p, const DeformInputs& kept) {
  DeformInputs b = kept;
  // When the DeformCamberX slot holds 999, kept is returned whole, including its Elliptic flag.
  if (p[ap::DeformCamberX].Is(999.0)) return b;
  b.CamberX = BoxNumberOf(p[ap::DeformCamberX].Str());
  b.CamberY = BoxNumberOf(p[ap::DeformCamberY].Str());
  b.UpperX = BoxNumberOf(p[ap::DeformUpperX].Str());
  b.UpperY = BoxNumberOf(p[ap::DeformUpperY].Str());
  b.LowerX = BoxNumberOf(p[ap::DeformLowerX].Str());
  b.LowerY = BoxNumberOf(p[ap::DeformLowerY].Str());
  b.Elliptic = false;
  return b;
}

void StepDeform(DeformStepper s, DeformInputs& b) {
  constexpr const char* kPoint = "#0.00";
  constexpr const char* kPeak = "#0.000";
  // These build the step tests. The within test is open below and closed above: (lo, hi].
  const auto below = [](double hi) { return [hi](double v) { return v < hi; }; };
  const auto above = [](double lo) { return [lo](double v) { return v > lo; }; };
  const auto within = [](double lo, double hi) { return [lo, hi](double v) { return v > lo && v <= hi; }; };
  const std::string zero = num::Format(0.0, kPeak);
  double v = 0.0;
  switch (s) {
    // For example, an UpperX of 0.45 steps to 0.50. At 0.50 the test fails, so the box is only
    // rewritten.
    case DeformStepper::UpperXRight: StepBox(b.UpperX, 0.05, below(0.5), kPoint); break;
    case DeformStepper::LowerXRight: StepBox(b.LowerX, 0.05, below(0.5), kPoint); break;
    case DeformStepper::UpperXLeft: StepBox(b.UpperX, -0.05, within(0.05, 0.5), kPoint); break;
    case DeformStepper::LowerXLeft: StepBox(b.LowerX, -0.05, within(0.05, 0.5), kPoint); break;
    case DeformStepper::UpperYUp: StepBox(b.UpperY, 0.01, below(0.2), kPoint); break;
    // The within(0, 0.2) test stops the upper y at 0, and below(0) stops the lower y under 0, so
    // each point stays on its own side of the chord.
    case DeformStepper::UpperYDown: StepBox(b.UpperY, -0.01, within(0.0, 0.2), kPoint); break;
    case DeformStepper::LowerYUp: StepBox(b.LowerY, 0.01, below(0.0), kPoint); break;
    case DeformStepper::LowerYDown: StepBox(b.LowerY, -0.01, above(-0.2), kPoint); break;
    case DeformStepper::TEHeightUp:
      // A null pattern writes the trailing-edge height in the General form.
      StepBox(b.TEHeight, 0.001, [](double x) { return x <= 0.149; }, nullptr);
      break;
    case DeformStepper::TEHeightDown:
      StepBox(b.TEHeight, -0.001, [](double x) { return x >= 0.001; }, nullptr);
      break;
    // The camber couplings compare the value as the box shows it: a peak at either end of the
    // chord or of zero height has no mean line, and leaving zero height starts at x = 0.1.
    case DeformStepper::CamberXRight:
      if (!StepBox(b.CamberX, 0.01, below(1.0), kPeak, &v)) break;
      // Stepping right from 0.09 shows 0.1, and the peak then gains a height of 0.010.
      if (v == 0.1) b.CamberY = BoxNumberOf(num::Format(0.01, kPeak));
      if (v == 0.0 || v == 1.0) b.CamberY = BoxNumberOf(zero);
      break;
    case DeformStepper::CamberXLeft:
      if (!StepBox(b.CamberX, -0.01, above(0.0), kPeak, &v)) break;
      if (v == 0.0 || v == 1.0) b.CamberY = BoxNumberOf(zero);
      break;
    case DeformStepper::CamberYUp:
    case DeformStepper::CamberYDown: {
      const bool up = s == DeformStepper::CamberYUp;
      const bool ok = up ? StepBox(b.CamberY, 0.01, below(0.1), kPeak, &v)
                         : StepBox(b.CamberY, -0.01, above(-0.1), kPeak, &v);
      if (!ok) break;
      // Reaching zero height puts the peak x at 0. Leaving zero in one step (0.010 or -0.010)
      // moves it to 0.100.
      if (v == 0.0) b.CamberX = BoxNumberOf(zero);
      if (v == (up ? 0.01 : -0.01)) b.CamberX = BoxNumberOf(num::Format(0.1, kPeak));
      break;
    }
  }
}

void CamberDefault(DeformInputs& b) {
  b.CamberX = BoxNumberOf("0.400");
  b.CamberY = BoxNumberOf("0.020");
}

void ZeroCamber(DeformInputs& b) {
  b.CamberX = BoxNumberOf("0.400");
  b.CamberY = BoxNumberOf("0.000");
}

void ResetDeform(DeformInputs& b) {
  CamberDefault(b);
  b.UpperX = BoxNumberOf("0.400");
  b.LowerX = BoxNumberOf("0.200");
  b.UpperY = BoxNumberOf("0.060");
  b.LowerY = BoxNumberOf("-0.060");
}

// ---- deformable: drags ---------------------------------------------------------------------

namespace {

void Rewrite(BoxNumber& box) {
  double v;
  // Only boxes holding a number are rewritten, to two decimals, so the markers sit on the values
  // shown.
  if (Read(box, v)) box = BoxNumberOf(num::Format(v, "0.00"));
}

void RewritePoints(DeformInputs& b) {
  for (BoxNumber* box : {&b.UpperX, &b.UpperY, &b.LowerX, &b.LowerY}) Rewrite(*box);
}

// The marker of the point the two boxes name, blue when (x, y) lies within the hit radius;
// nothing when either box holds no number.
bool Marker(const BoxNumber& bx, const BoxNumber& by, float x, float y, DragResult& r) {
  double px, py;
  if (!Read(bx, px) || !Read(by, py)) return false;
  // A missing number gives no marker. Otherwise a marker is drawn either way, blue on a hit and
  // red otherwise.
  const bool hit = std::hypot(x - px, y - py) < kDragHitRadius;
  r.markers.push_back({static_cast<float>(px), static_cast<float>(py),
                       hit ? MarkerColour::Blue : MarkerColour::Red});
  return hit;
}

}  // namespace

DragResult ThicknessMouseDown(DeformDrag& d, DeformInputs& b, float x, float y) {
  DragResult r;
  // Connect is set on every press, even one that hits nothing, so later moves regenerate.
  d.Connect = true;
  RewritePoints(b);
  if (Marker(b.UpperX, b.UpperY, x, y, r)) d.Upper = true;
  // Both points may be picked when both lie within the hit radius of the pointer.
  if (Marker(b.LowerX, b.LowerY, x, y, r)) d.Lower = true;
  return r;
}

DragResult ThicknessMouseMove(DeformDrag& d, DeformInputs& b, bool leftHeld, float x, float y) {
  DragResult r;
  if (x < 0.05f) x = 0.05f;
  else if (x > 0.5f) x = 0.5f;
  if (std::fabs(y) > 0.2f) y = std::copysign(0.2f, y);
  // A picked upper point cannot go below the chord, and a picked lower point cannot go above it.
  if (d.Upper && y < 0.0f) y = 0.0f;
  else if (d.Lower && y > 0.0f) y = 0.0f;
  RewritePoints(b);
  Marker(b.UpperX, b.UpperY, x, y, r);
  Marker(b.LowerX, b.LowerY, x, y, r);
  // Nothing moves unless the button is held and a point was picked at the press.
  if (leftHeld && (d.Upper || d.Lower)) {
    r.markers.push_back({x, y, MarkerColour::Green});
    // Both picked: the upper point moves.
    (d.Upper ? b.UpperX : b.LowerX) = BoxNumberOf(num::Format(x, "0.00"));
    (d.Upper ? b.UpperY : b.LowerY) = BoxNumberOf(num::Format(y, "0.00"));
  }
  // Every move after a press regenerates, whether a point moves or not.
  r.regenerate = d.Connect;
  return r;
}

// Release clears Connect and both picks.
void ThicknessMouseUp(DeformDrag& d) { d = DeformDrag{}; }

DragResult CamberMouseDown(DeformDrag& d, const DeformInputs& b, float x, float y) {
  DragResult r;
  d.Connect = true;
  Marker(b.CamberX, b.CamberY, x, y, r);
  return r;
}

DragResult CamberMouseMove(DeformDrag& d, DeformInputs& b, bool leftHeld, float x, float y) {
  DragResult r;
  if (std::fabs(y) > 0.2f) y = std::copysign(0.2f, y);
  if (x < 0.0f) x = 0.0f;
  else if (x > kCamberDragMaxX) x = kCamberDragMaxX;
  Marker(b.CamberX, b.CamberY, x, y, r);
  // Unlike the thickness picture, this regenerates only while the button is held.
  if (leftHeld && d.Connect) {
    r.markers.push_back({x, y, MarkerColour::Green});
    b.CamberX = BoxNumberOf(num::Format(x, "0.00"));
    b.CamberY = BoxNumberOf(num::Format(y, "0.00"));
    r.regenerate = true;
  }
  return r;
}

// Only Connect is cleared here, since the camber picture never sets Upper or Lower.
void CamberMouseUp(DeformDrag& d) { d.Connect = false; }

}  // namespace qw::builders
