#include "tunnel/solver/polar_sweep.h"

#include <cmath>

#include "common/numtext.h"
#include "tunnel/solver/boundary_layer.h"
#include "tunnel/solver/coefficients.h"

namespace qw {

std::vector<float> PolarSweepAngles(double lo, double hi, bool halfSteps) {
  std::vector<float> angles;
  if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi) return angles;
  const double step = halfSteps ? 0.5 : 1.0;
  // Both ends included; a range that is not a whole number of steps stops below hi.
  const double count = std::floor((hi - lo) / step + 1e-9) + 1.0;
  if (count > kPolarPoints) return angles;
  for (int j = 1; j <= static_cast<int>(count); ++j)
    angles.push_back(static_cast<float>(lo + step * (j - 1)));
  return angles;
}

namespace {

// The angles the options ask for; empty when the range cannot be swept.
std::vector<float> RangeOfSettings(const SettingsArray& tp) {
  double lo = kPolarLowestAngle, hi = kPolarHighestAngle;
  if (!tp(tp::PolarFullRange).Is(1.0)) {
    if (!tp(tp::PolarLowAngle).IsNumeric() || !tp(tp::PolarHighAngle).IsNumeric()) return {};
    lo = tp(tp::PolarLowAngle).Num();
    hi = tp(tp::PolarHighAngle).Num();
    // Beyond the tunnel's angles every analysis would be one the tunnel refuses to run.
    for (double a : {lo, hi})
      if (!(a >= kPolarLowestAngle && a <= kPolarHighestAngle)) return {};
  }
  const bool half = tp(tp::PolarHalfSteps).IsNumeric() && tp(tp::PolarHalfSteps).Is(1.0);
  return PolarSweepAngles(lo, hi, half);
}

}  // namespace

PolarSweepInputs SweepInputs(const SettingsArray& tp, const std::string& reynoldsText,
                             bool insects) {
  PolarSweepInputs in;
  in.ReynoldsText = reynoldsText;
  auto percent = [&](int slot) {
    if (insects) return kInsectTransitionPercent;
    return tp(slot).IsNumeric() ? tp(slot).Num() : 0.0;
  };
  in.ForcedTransition = tp(tp::ForcedTransition).Is(1.0);
  if (in.ForcedTransition) {
    in.TransitionUpperPercent = percent(tp::TransitionUpperPercent);
    in.TransitionLowerPercent = percent(tp::TransitionLowerPercent);
  }

  // What refuses the sweep before it changes anything, in this order.
  if (!ValidReynoldsText(reynoldsText, in.ReynoldsNumber)) {
    in.outcome = Outcome::Failure(kReynoldsRangeMessage, 0, "CalcDP");
    in.box = TunnelBox::Reynolds;
  } else if ((in.angles = RangeOfSettings(tp)).empty())
    in.outcome = Outcome::Failure(kPolarRangeMessage, 0, "CalcDP");
  else if (!tp(tp::MomentReference).IsNumeric() && !tp(tp::MomentReference).IsEmpty())
    in.outcome = RoutineFailure("CalcDP", QwError(err::kTypeMismatch, ClassicDescription(err::kTypeMismatch)));
  else
    in.MomentReference = tp(tp::MomentReference).Num();
  return in;
}

namespace {

// Puts back what a sweep changes in the settings and the progress window, however it ends.
class SweepRestore {
 public:
  SweepRestore(SettingsArray& tp, Progress& progress)
      : tp_(tp), progress_(progress), angle_(tp(tp::AngleOfAttack)) {}
  ~SweepRestore() {
    tp_(tp::BatchRun) = 0;
    tp_(tp::AngleOfAttack) = angle_;
    progress_.ResetCancel();
  }

 private:
  SettingsArray& tp_;
  Progress& progress_;
  SettingValue angle_;
};

struct SweepPoint {
  float alpha, cl, cd, cm, cop;
  bool copDefined;
};

// What the angle loop leaves: the complete points, the angles whose analysis failed with the
// first failure's message, and whether Cancel stopped it.
struct SweepRun {
  std::vector<SweepPoint> points;
  std::vector<float> skipped;
  std::string firstFailure;
  bool cancelled = false;
};

std::string AngleText(float a) { return num::Format(a, "#0.0") + "\xC2\xB0"; }

// The batch state of the sweep: the Reynolds number the analyses take, BatchRun and the
// progress window.
void BeginSweep(SettingsArray& tp, const PolarSweepInputs& in, Progress& progress) {
  const int n = static_cast<int>(in.angles.size());
  tp(tp::ReynoldsNumber) = in.ReynoldsNumber;
  tp(tp::BatchRun) = 1;
  progress.ResetCancel();
  progress.SetMax(n + 1);
  progress.SetValue(0);
  progress.SetCaption(kPolarProgressCaption);
}

// The point of the angle just analysed, from the section coefficients it left.
SweepPoint PointOf(const PanelState& p, float alpha, double momentReference) {
  const std::optional<float> cop = CenterOfPressurePercent(momentReference, p.SectionCM, p.SectionCL);
  return {alpha, ToSingle(p.SectionCL), ToSingle(p.SectionCD), p.SectionCM, cop.value_or(0.0f),
          cop.has_value()};
}

// Analyses every angle in turn; stops at a Cancel seen before an angle or during one.
SweepRun SweepAngles(const TunnelState& tunnel, SettingsArray& tp, const PolarSweepInputs& in,
                     Progress& progress, const PolarSweepHooks& hooks) {
  SweepRun run;
  const int n = static_cast<int>(in.angles.size());
  for (int j = 1; j <= n; ++j) {
    const float alpha = in.angles[static_cast<std::size_t>(j - 1)];
    progress.SetStatus("Processing Angle #" + std::to_string(j) + " of " + std::to_string(n) +
                       ". AOA=" + AngleText(alpha));
    tp(tp::AngleOfAttack) = alpha;
    tp(tp::PolarAngleIndex) = j;
    progress.DoEvents();
    if (progress.Cancelled()) {
      run.cancelled = true;
      break;
    }
    Outcome r = hooks.AnalyseAngle(progress);
    if (r.cancelled() || progress.Cancelled()) {
      // The angle was cut short: its numbers are not a result.
      run.cancelled = true;
      break;
    }
    if (!r.ok()) {
      run.skipped.push_back(alpha);
      if (run.firstFailure.empty()) run.firstFailure = r.message;
    } else {
      run.points.push_back(PointOf(tunnel.panel, alpha, in.MomentReference));
    }
    progress.SetValue(j);
  }
  return run;
}

// Stores the points into the next slot (1..6 in turn; the seventh polar starts over at slot 1)
// with the label and the transition they were computed with; returns the slot.
int CommitPolar(PolarStore& store, SettingsArray& tp, const PolarSweepInputs& in,
                const std::vector<SweepPoint>& points, const std::string& label, float pointCount) {
  const int count = PolarCountOf(tp);
  const int s = count < kPolarSlots ? count + 1 : 1;
  const int m = static_cast<int>(points.size());
  for (int j = 1; j <= kPolarPoints; ++j) store.PolarMarkFlag(s, j) = 0;
  for (int j = 1; j <= m; ++j) {
    const SweepPoint& pt = points[static_cast<std::size_t>(j - 1)];
    store.PolarAlpha(s, j) = pt.alpha;
    store.PolarCL(s, j) = pt.cl;
    store.PolarCD(s, j) = pt.cd;
    store.PolarCM(s, j) = pt.cm;
    store.PolarCOP(s, j) = pt.cop;
    store.PolarCOPDefined(s, j) = pt.copDefined ? 1 : 0;
  }
  store.PolarPointCount(s) = m;
  store.PolarLabel(s) = label;
  store.PolarReynoldsText(s) = in.ReynoldsText;
  store.PolarAirfoilPoints(s) = static_cast<int>(std::lround(pointCount));
  store.PolarForcedTransition(s) = in.ForcedTransition ? 1 : 0;
  store.PolarTransitionUpperPercent(s) = static_cast<float>(in.TransitionUpperPercent);
  store.PolarTransitionLowerPercent(s) = static_cast<float>(in.TransitionLowerPercent);
  store.PolarNoteAdded(s) = 0;
  tp(tp::PolarCount) = s;
  return s;
}

// How the sweep ended, said once: a short polar after a Cancel, no polar when every angle
// failed, and the angles left out.
void TellOutcome(PolarSweepResult& result, const SweepRun& run, int n) {
  const auto& points = run.points;
  if (run.cancelled) {
    result.outcome = Outcome::Cancel("CalcDP");
    // A polar kept short of its range is said, so it is not taken for the whole sweep.
    if (!points.empty())
      result.outcome.message = "The drag polar was cancelled: polar " + std::to_string(result.slot) +
                               " holds the " + std::to_string(points.size()) + " of the " +
                               std::to_string(n) + " angles computed before the cancel (AOA=" +
                               AngleText(points.front().alpha) + " to " +
                               AngleText(points.back().alpha) + ").";
  } else if (points.empty()) {
    result.outcome = Outcome::Failure(
        "The analysis failed at every angle of the drag polar; no polar was stored.", 0, "CalcDP");
    if (!run.firstFailure.empty()) result.outcome.message += "\n\n" + run.firstFailure;
  } else {
    result.outcome = Outcome::Ok();
    result.drawPolars = true;
  }
  if (!run.skipped.empty() && !points.empty()) {
    std::string list;
    for (float a : run.skipped) list += (list.empty() ? "" : ", ") + AngleText(a);
    std::string m = "The analysis failed at " + std::to_string(run.skipped.size()) + " of the " +
                    std::to_string(n) + " angles (AOA=" + list + "); the polar holds the other " +
                    std::to_string(points.size()) + " points.";
    if (!run.firstFailure.empty()) m += "\n\n" + run.firstFailure;
    std::string& message = result.outcome.message;
    message = message.empty() ? m : message + "\n\n" + m;
  }
}

}  // namespace

PolarSweepResult CalcDP(TunnelState& tunnel, SettingsStore& settings, const CurrentAirfoil& airfoil,
                        const PolarSweepInputs& in, Progress& progress, const PolarSweepHooks& hooks) {
  PolarSweepResult result;
  SettingsArray& tp = settings.TunnelParams;

  // Refused inputs change nothing.
  if (!in.outcome.ok()) {
    result.outcome = in.outcome;
    result.refused = true;
    return result;
  }
  const int n = static_cast<int>(in.angles.size());
  const float pointCount = airfoil.GeneratedX(0);
  const std::string label = settings.AirfoilParams(ap::AirfoilName).Str() + ", #Pts=" +
                            num::GeneralSingle(pointCount) + ", Re=" + in.ReynoldsText;

  SweepRestore restore(tp, progress);
  BeginSweep(tp, in, progress);
  SweepRun run;
  try {
    Outcome body = hooks.PrepareBody();
    if (!body.ok()) {
      result.outcome = Outcome::Failure(body.message, 0, "CalcDP");
      return result;
    }
    run = SweepAngles(tunnel, tp, in, progress, hooks);
  } catch (const QwError& e) {
    result.outcome = RoutineFailure("CalcDP", e);
    return result;
  } catch (const std::exception& e) {
    result.outcome = Outcome::Failure(RoutineErrorText("CalcDP", e.what()), 0, "CalcDP");
    return result;
  }

  if (!run.points.empty()) {
    result.slot = CommitPolar(tunnel.polars, tp, in, run.points, label, pointCount);
    result.points = static_cast<int>(run.points.size());
  }
  result.skippedAngles = run.skipped;
  TellOutcome(result, run, n);
  return result;
}

}  // namespace qw
