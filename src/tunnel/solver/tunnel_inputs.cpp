/*
 * Turns the tunnel window's boxes and the settings slots into the typed inputs of one analysis,
 * checked in the order the analysis would meet them. ReadInputs checks the boxes first and stops
 * at the first refused one. A SlotReader then walks the slots step by step, and each step names
 * the routine whose error box a bad slot produces. After one slot fails, every later read returns
 * 0 and the result keeps only that first failure. TunnelInputsFrom, WingStationInputsFrom and
 * BoundaryLayerInputsFromSettings are three entries into this reading.
 */
#include "tunnel/solver/tunnel_inputs.h"

#include <cmath>

#include "common/numtext.h"
#include "tunnel/solver/solver_report.h"

namespace qw {

bool ValidAngleText(const std::string& text, double& value, std::string& shown) {
  double v = 0;
  // The negated range test refuses NaN as well; e.g. "5.12345" passes and is shown as "5.123".
  if (!num::TryNumber(text, v) || !(v >= -20.0 && v <= 20.0)) return false;
  value = v;
  shown = num::Format(v, "#0.000");
  return true;
}

bool ValidReynoldsText(const std::string& text, double& value) {
  double v = 0;
  // Grouped digits are taken, so "1,000,000" reads as 1000000; 89999 and 9000001 are refused.
  if (!num::TryGroupedNumber(text, v) || !(v >= 90000.0 && v <= 9000000.0)) return false;
  value = v;
  return true;
}

bool ValidMachText(const std::string& text, double& value) {
  double v = 0;
  if (!num::TryNumber(text, v) || !(v >= 0.0 && v <= 0.7)) return false;
  value = v;
  return true;
}

namespace {

// A slot as SettingValue::Num reads it (empty is 0), without raising: nothing for a text that
// is no number.
std::optional<double> SlotNumber(const SettingValue& v) {
  // Empty counts as 0, as Num reads it, so an unset slot never fails; only a non-numeric text
  // does.
  if (v.IsEmpty()) return 0.0;
  if (!v.IsNumeric()) return std::nullopt;
  return v.Num();
}

// Reads the slots step by step and keeps the first failure, as the analysis would have met it:
// in the error box of the routine reading the slot.
class SlotReader {
 public:
  SlotReader(const SettingsStore& s, TunnelInputsResult& r) : s_(s), r_(r) {}

  // The routine that reads the following slots; the boundary layer has a failure text of its own.
  void Step(const char* routine, bool boundaryLayer = false, bool legacy = false) {
    routine_ = routine;
    boundaryLayer_ = boundaryLayer;
    legacy_ = legacy;
  }
  bool failed() const { return !r_.outcome.ok(); }

  // The slot's number; 0 once anything failed.
  double Num(SlotArray a, int slot) {
    // Once a failure is kept, later reads return 0 without touching the outcome, so the reported
    // routine and slot are those of the first failure.
    if (failed()) return 0.0;
    const std::optional<double> v = SlotNumber(Array(a)(slot));
    if (!v) Fail(a, slot, err::kTypeMismatch);
    return v.value_or(0.0);
  }
  // The slot rounded to a whole number as Lng rounds it (a value beyond it is an overflow).
  long Long(SlotArray a, int slot) {
    const double v = Num(a, slot);
    if (failed()) return 0;
    // NaN, and values more than half a unit beyond the 32-bit range, fail as an overflow; other
    // values round halves to even, so 2.5 gives 2 and 3.5 gives 4.
    if (std::isnan(v) || v > 2147483647.5 || v < -2147483648.5) {
      Fail(a, slot, err::kOverflow);
      return 0;
    }
    return num::RoundHalfEven(v);
  }
  double Reynolds() {
    if (failed()) return 0.0;
    const std::optional<double> v = ReynoldsNumberSetting(s_.TunnelParams);
    if (!v) Fail(SlotArray::Tunnel, tp::ReynoldsNumber, err::kTypeMismatch);
    return v.value_or(0.0);
  }
  bool Is(int slot, double n) const { return s_.TunnelParams(slot).Is(n); }
  const SettingValue& Slot(int slot) const { return s_.TunnelParams(slot); }

 private:
  const SettingsArray& Array(SlotArray a) const {
    return a == SlotArray::Airfoil ? s_.AirfoilParams : s_.TunnelParams;
  }
  void Fail(SlotArray a, int slot, int number) {
    const QwError e(number, ClassicDescription(number));
    // Boundary-layer steps replace the message with their own text, which depends on whether the
    // legacy routine is in use; other steps use the common routine box.
    if (boundaryLayer_) {
      r_.outcome = Outcome::FromError(e, routine_);
      r_.outcome.message = BoundaryLayerFailureMessage(e, legacy_);
    } else {
      r_.outcome = RoutineFailure(routine_, e);
    }
    r_.slotArray = a;
    r_.slot = slot;
  }

  const SettingsStore& s_;
  TunnelInputsResult& r_;
  const char* routine_ = "";
  bool boundaryLayer_ = false, legacy_ = false;
};

constexpr SlotArray T = SlotArray::Tunnel;
constexpr SlotArray A = SlotArray::Airfoil;

// The boundary layer's slots; the angle and Reynolds number are the caller's.
void ReadBoundaryLayer(SlotReader& read, BoundaryLayerInputs& in) {
  // The transition percentages are read, and so can fail, only when ForcedTransition is exactly 1.
  in.ForcedTransition = read.Is(tp::ForcedTransition, 1.0);
  if (in.ForcedTransition) {
    in.TransitionUpperPercent = read.Num(T, tp::TransitionUpperPercent);
    in.TransitionLowerPercent = read.Num(T, tp::TransitionLowerPercent);
  }
  in.BLLinearizationPercent = read.Num(T, tp::BLLinearizationPercent);
  // Carried along only: a slot without a number keeps the default.
  if (const SettingValue& turb = read.Slot(tp::TurbulenceParameter); turb.IsNumeric())
    in.TurbulenceParameter = turb.Num();
  // Any value other than 0 keeps the progress quiet, while a batch run needs exactly 1.
  in.QuietBLProgress = !read.Is(tp::QuietBLProgress, 0.0);
  in.BatchRun = read.Is(tp::BatchRun, 1.0);
}

}  // namespace

std::optional<double> ReynoldsNumberSetting(const SettingsArray& tunnelParams) {
  return SlotNumber(tunnelParams(tp::ReynoldsNumber));
}

std::string ReynoldsNumberText(const SettingsArray& tunnelParams) {
  return tunnelParams(tp::ReynoldsNumber).Str();
}

TunnelControls TunnelControlsFrom(const TunnelWindowOptions& o, const SettingsArray& tp_,
                                  int chosenAirfoil) {
  TunnelControls c;
  c.ChosenAirfoil = chosenAirfoil;
  // An option the windows hold wins; an unset one falls back to a closed trailing edge, to insects
  // only when InsectsOnLeadingEdge is exactly 1, and to Schlichting only when TransitionCriterion
  // is exactly 0.
  c.CloseTrailingEdge = o.CloseTrailingEdge.value_or(true);
  const SettingValue& insects = tp_(tp::InsectsOnLeadingEdge);
  c.Insects = o.Insects.value_or(insects.IsNumeric() && insects.Num() == 1.0);
  const SettingValue& criterion = tp_(tp::TransitionCriterion);
  c.Criterion = o.Criterion.value_or(criterion.IsNumeric() && criterion.Num() == 0.0
                                         ? TransitionCriterion::Schlichting
                                         : TransitionCriterion::Michel);
  c.OldBoundaryLayer = o.OldBoundaryLayer;
  c.CLMaxDisabled = o.CLMaxDisabled;
  return c;
}

namespace {

// The boxes of a tunnel run, or a station's flow, stand for the slots they replace.
TunnelInputsResult ReadInputs(const SettingsStore& settings, const TunnelControls& c,
                              TunnelAnalysisKind kind, const TunnelBoxes* boxes, const StationFlow* flow) {
  TunnelInputsResult r;
  TunnelInputs& in = r.inputs;
  in.controls = c;

  // The boxes, in the order a run checks them.
  double boxAngle = 0;
  // These bind to the result's fields, so they see the numbers that ValidReynoldsText and
  // ValidMachText write there.
  const double& boxReynolds = in.boxReynoldsNumber;
  const double& boxMach = in.boxMachNumber;
  if (boxes) {
    // Returns a copy of the result carrying the box's own message; the boxes after the refused one
    // are not checked.
    auto refuse = [&](TunnelBox box, const char* message) {
      r.outcome = Outcome::Failure(message);
      r.box = box;
      return r;
    };
    if (!ValidReynoldsText(boxes->reynolds, in.boxReynoldsNumber))
      return refuse(TunnelBox::Reynolds, kReynoldsRangeMessage);
    if (!ValidAngleText(boxes->angle, boxAngle, in.angleBoxText)) return refuse(TunnelBox::Angle, kAngleRangeMessage);
    // A run takes the angle as the box shows it after the check.
    boxAngle = num::ToNumber(in.angleBoxText);
    // The Mach box is checked even with compressibility off, so a bad Mach number refuses the run
    // anyway.
    if (!ValidMachText(boxes->mach, in.boxMachNumber)) return refuse(TunnelBox::Mach, kMachRangeMessage);
  }

  SlotReader read(settings, r);
  const bool tunnel = kind == TunnelAnalysisKind::Tunnel;

  read.Step("CalcPanelMethod");
  PanelOptions& po = in.panel;
  // The boxes win over a station's flow, and the flow wins over the slot; only the slot path can
  // fail.
  po.AngleOfAttack = boxes ? boxAngle : flow ? flow->AngleOfAttack : read.Num(T, tp::AngleOfAttack);
  po.CloseTrailingEdge = c.CloseTrailingEdge;
  po.CompressibilityOn = boxes ? boxes->compressibility : read.Is(tp::CompressibilityOn, 1.0);
  if (po.CompressibilityOn)
    po.MachNumber = boxes ? boxMach : flow ? flow->MachNumber : read.Num(T, tp::MachNumber);
  // A wing station is never a batch run, whatever the slot says.
  po.BatchRun = !flow && read.Is(tp::BatchRun, 1.0);
  po.EllipseBody = tunnel && settings.AirfoilParams(ap::TypeCode).Is("ELL");
  // Each step returns at its end on a failure, so no slot of a later routine is read.
  if (read.failed()) return r;

  read.Step(c.OldBoundaryLayer ? "CalcBoundaryLayerOld" : "CalcBoundaryLayer", true, c.OldBoundaryLayer);
  BoundaryLayerInputs& bi = in.boundaryLayer;
  bi.AngleOfAttack = po.AngleOfAttack;
  // The Reynolds setting is read only when there are neither boxes nor a flow; a text that is no
  // number then fails under the boundary-layer routine.
  bi.ReynoldsNumber = boxes ? boxReynolds : flow ? flow->ReynoldsNumber : read.Reynolds();
  bi.Insects = c.Insects;
  bi.Criterion = c.Criterion;
  ReadBoundaryLayer(read, bi);
  if (flow) bi.BatchRun = false;
  if (read.failed()) return r;

  read.Step("CalcCoefficients");
  CoefficientOptions& co = in.coefficients;
  co.AngleOfAttack = po.AngleOfAttack;
  co.MomentReference = read.Num(T, tp::MomentReference);
  co.BatchRun = po.BatchRun;
  // A wing station, or a disabled estimate, stops here and leaves maxLift at its defaults.
  if (read.failed() || !tunnel || c.CLMaxDisabled) return r;

  read.Step("AltCL");
  MaxLiftInputs& ml = in.maxLift;
  ml.CLMaxOption = static_cast<int>(read.Long(T, tp::CLMaxOption));
  // With option 0, the remaining maximum-lift slots, the airfoil's thickness and nose radius among
  // them, are never read and cannot fail.
  if (!read.failed() && ml.CLMaxOption != 0) {
    ml.ForcedCLMax = read.Num(T, tp::ForcedCLMax);
    ml.ForcedStallAngle = read.Num(T, tp::ForcedStallAngle);
    ml.ReynoldsNumber = bi.ReynoldsNumber;
    ml.ThicknessPercent = read.Num(A, ap::ThicknessPercent);
    ml.NoseRadiusPercent = read.Num(A, ap::NoseRadiusPercent);
  }
  return r;
}

}  // namespace

TunnelInputsResult TunnelInputsFrom(const SettingsStore& settings, const TunnelControls& c,
                                    TunnelAnalysisKind kind, const TunnelBoxes* boxes) {
  return ReadInputs(settings, c, kind, boxes, nullptr);
}

TunnelInputsResult WingStationInputsFrom(const SettingsStore& settings, const TunnelControls& c,
                                         const StationFlow& flow) {
  return ReadInputs(settings, c, TunnelAnalysisKind::WingStation, nullptr, &flow);
}

BoundaryLayerInputs BoundaryLayerInputsFromSettings(const SettingsStore& settings, bool insects,
                                                    TransitionCriterion criterion) {
  // No Step is taken, so a failure carries no routine name; only its error number is used, passed
  // to Raise after all the reads.
  TunnelInputsResult r;
  SlotReader read(settings, r);
  BoundaryLayerInputs in;
  in.AngleOfAttack = read.Num(T, tp::AngleOfAttack);
  in.ReynoldsNumber = read.Reynolds();
  in.Insects = insects;
  in.Criterion = criterion;
  ReadBoundaryLayer(read, in);
  if (read.failed()) Raise(r.outcome.errorNumber);
  return in;
}

}  // namespace qw
