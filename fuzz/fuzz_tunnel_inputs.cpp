// The tunnel's typed input functions on arbitrary box texts and settings: TunnelInputsFrom
// (the three boxes of the tunnel window and the slots an analysis reads), WingStationInputsFrom
// (a station's flow and the slots) and SweepInputs (the Reynolds box and the angle range of a
// sweep). A box text that is no number within the box's range is refused with that box's
// message, a slot without a number is named, and what is accepted is finite, within its range,
// and runs through an analysis to a result or a reported failure.
#include <cmath>
#include <string>

#include "app/workspace.h"
#include "common/numtext.h"
#include "common/progress.h"
#include "fuzz_support.h"
#include "settings/settings_file.h"
#include "tunnel/solver/analysis.h"
#include "tunnel/solver/polar_sweep.h"

using namespace qw;

namespace {

// The texts every box must take in its stride, and numbers near the boxes' limits.
const char* const kHardTexts[] = {"",      "abc",   "1e308",  "-1e308", "NaN",      "1e-320",
                                  "-1e-320", "inf", " 20 ",   "20.001", "-20",      "0.7",
                                  "0.70001", "90000", "89999.9", "9,000,000", "9000000.5", "1,2,3",
                                  "1e",    "-",     "+5",     "0x10",   "3000000",  "\xC2\xB0"};
constexpr int kHardCount = sizeof(kHardTexts) / sizeof(kHardTexts[0]);

std::string Text(fuzz::Bytes& in) {
  const uint8_t pick = in.Take<uint8_t>();
  if (pick < 200) return kHardTexts[pick % kHardCount];
  const size_t n = in.Take<uint8_t>() % 16;
  std::string s;
  for (size_t k = 0; k < n && in.left() > 0; ++k) s += static_cast<char>(in.Take<uint8_t>());
  return s;
}

// A slot: empty, a finite double (what a window or the settings file can leave there: a file
// gives texts, which the hard texts cover), a small whole number, a hard text or raw bytes.
SettingValue Slot(fuzz::Bytes& in) {
  switch (in.Take<uint8_t>() % 4) {
    case 0: return SettingValue();
    case 1: {
      const double v = in.Take<double>();
      return SettingValue(std::isfinite(v) ? v : 0.0);
    }
    case 2: return SettingValue(static_cast<long long>(in.Take<int8_t>()));
    default: return SettingValue(Text(in));
  }
}

// The box checks in their own words, for the property.
bool Number(const std::string& t, double& v) { return num::TryNumber(t, v) && std::isfinite(v); }

constexpr double kPi = 3.14159265358979323846;

// A small body the accepted inputs run on.
void Body(CurrentAirfoil& a) {
  const int n = 41;
  for (int i = 1; i <= n; ++i) {
    const double t = 2.0 * kPi * (i - 1) / (n - 1);
    const double x = 0.5 + 0.5 * std::cos(t);
    a.ActiveAirfoilX(i) = a.GeneratedX(i) = static_cast<float>(x);
    a.ActiveAirfoilY(i) = a.GeneratedY(i) = static_cast<float>(0.06 * std::sin(t) + 0.02 * std::sin(kPi * x));
  }
  a.ActiveAirfoilX(0) = a.GeneratedX(0) = n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Workspace* ws = [] {
    auto* w = new Workspace();
    SetDefaultSettings(w->settings);
    Body(w->airfoil);
    return w;
  }();
  fuzz::Bytes in(data, size);
  const uint16_t mode = in.Take<uint16_t>();
  SetDefaultSettings(ws->settings);
  SettingsArray& t = ws->settings.TunnelParams;
  for (int slot : {tp::AngleOfAttack, tp::CompressibilityOn, tp::MachNumber, tp::ReynoldsNumber,
                   tp::ForcedTransition, tp::TransitionUpperPercent, tp::TransitionLowerPercent,
                   tp::BLLinearizationPercent, tp::MomentReference, tp::CLMaxOption, tp::ForcedCLMax,
                   tp::ForcedStallAngle, tp::TurbulenceParameter, tp::QuietBLProgress, tp::PolarLowAngle,
                   tp::PolarHighAngle, tp::PolarHalfSteps, tp::PolarFullRange})
    if (in.Take<uint8_t>() & 1) t(slot) = Slot(in);
  if (mode & 1) ws->settings.AirfoilParams(ap::ThicknessPercent) = Slot(in);
  if (mode & 2) ws->settings.AirfoilParams(ap::NoseRadiusPercent) = Slot(in);
  ws->settings.AirfoilParams(ap::TypeCode) = (mode & 4) ? "ELL" : "N4";

  TunnelControls c;
  c.CloseTrailingEdge = mode & 8;
  c.Insects = mode & 16;
  c.Criterion = (mode & 32) ? TransitionCriterion::Michel : TransitionCriterion::Schlichting;
  c.CLMaxDisabled = mode & 64;
  const TunnelAnalysisKind kind = (mode & 128) ? TunnelAnalysisKind::WingStation : TunnelAnalysisKind::Tunnel;

  TunnelBoxes boxes;
  boxes.reynolds = Text(in);
  boxes.angle = Text(in);
  boxes.mach = Text(in);
  boxes.compressibility = mode & 256;
  const bool withBoxes = mode & 512;
  const TunnelInputsResult r = TunnelInputsFrom(ws->settings, c, kind, withBoxes ? &boxes : nullptr);

  // Every box outside its range gives its own message, in the run's order.
  double re = 0, angle = 0, mach = 0;
  const bool reOk = Number(boxes.reynolds, re) || num::TryGroupedNumber(boxes.reynolds, re);
  const bool reIn = reOk && re >= 90000 && re <= 9000000;
  const bool angleIn = Number(boxes.angle, angle) && angle >= -20 && angle <= 20;
  const bool machIn = Number(boxes.mach, mach) && mach >= 0 && mach <= 0.7;
  if (withBoxes) {
    if (!reIn) {
      QW_FUZZ_CHECK(r.box == TunnelBox::Reynolds && r.outcome.message == kReynoldsRangeMessage);
    } else if (!angleIn) {
      QW_FUZZ_CHECK(r.box == TunnelBox::Angle && r.outcome.message == kAngleRangeMessage);
    } else if (!machIn) {
      QW_FUZZ_CHECK(r.box == TunnelBox::Mach && r.outcome.message == kMachRangeMessage);
    } else {
      QW_FUZZ_CHECK(r.box == TunnelBox::None);
    }
  }
  if (r.outcome.failed() && r.box == TunnelBox::None) {
    // A refused slot is named and holds no usable number.
    QW_FUZZ_CHECK(r.slot != 0);
    const SettingValue& v = (r.slotArray == SlotArray::Airfoil ? ws->settings.AirfoilParams : t)(r.slot);
    QW_FUZZ_CHECK(!v.IsNumeric() || !std::isfinite(v.Num()) || std::fabs(v.Num()) > 2147483647.0);
    QW_FUZZ_CHECK(!r.outcome.message.empty());
  }
  if (r.ok()) {
    const TunnelInputs& ti = r.inputs;
    if (withBoxes) {
      QW_FUZZ_CHECK(ti.panel.AngleOfAttack >= -20 && ti.panel.AngleOfAttack <= 20);
      QW_FUZZ_CHECK(ti.boundaryLayer.ReynoldsNumber >= 90000 && ti.boundaryLayer.ReynoldsNumber <= 9000000);
      QW_FUZZ_CHECK(ti.panel.MachNumber >= 0 && ti.panel.MachNumber <= 0.7);
      // An analysis of what was accepted ends in a result or a reported failure.
      NullProgress progress;
      ClassicRandom rnd;
      RandomSource random = rnd;
      if (kind == TunnelAnalysisKind::Tunnel) {
        const AnalysisResult a = RunTunnelAnalysis(ws->tunnel, ti, ws->airfoil, ws->stored, progress, random);
        if (!a.ok()) QW_FUZZ_CHECK(!a.report.message.empty() || a.report.cancelled());
      }
    }
  }

  // A wing station's own flow stands for the angle, Reynolds and Mach slots: only another slot
  // can be refused, and the flow reaches the inputs as given.
  StationFlow flow;
  for (double* v : {&flow.AngleOfAttack, &flow.ReynoldsNumber, &flow.MachNumber}) {
    const double d = in.Take<double>();
    *v = std::isfinite(d) ? d : 0.0;
  }
  const TunnelInputsResult st = WingStationInputsFrom(ws->settings, c, flow);
  if (st.outcome.failed()) {
    QW_FUZZ_CHECK(st.slot != 0 && !st.outcome.message.empty());
    QW_FUZZ_CHECK(st.slotArray != SlotArray::Tunnel ||
                  (st.slot != tp::AngleOfAttack && st.slot != tp::ReynoldsNumber && st.slot != tp::MachNumber));
  } else {
    const TunnelInputs& si = st.inputs;
    QW_FUZZ_CHECK(si.panel.AngleOfAttack == flow.AngleOfAttack &&
                  si.boundaryLayer.AngleOfAttack == flow.AngleOfAttack &&
                  si.coefficients.AngleOfAttack == flow.AngleOfAttack);
    QW_FUZZ_CHECK(si.boundaryLayer.ReynoldsNumber == flow.ReynoldsNumber);
    QW_FUZZ_CHECK(!si.panel.CompressibilityOn || si.panel.MachNumber == flow.MachNumber);
    QW_FUZZ_CHECK(!si.panel.BatchRun && !si.boundaryLayer.BatchRun && !si.coefficients.BatchRun);
  }

  // The sweep's inputs: refused with the Reynolds box's message or the range's, or a range
  // the tunnel takes.
  const PolarSweepInputs s = SweepInputs(t, boxes.reynolds, c.Insects);
  if (!reIn) QW_FUZZ_CHECK(s.outcome.failed() && s.outcome.message == kReynoldsRangeMessage);
  if (s.outcome.ok()) {
    QW_FUZZ_CHECK(!s.angles.empty() && s.angles.size() <= 81);
    for (size_t k = 0; k < s.angles.size(); ++k) {
      QW_FUZZ_CHECK(s.angles[k] >= -20 && s.angles[k] <= 20);
      if (k > 0) QW_FUZZ_CHECK(s.angles[k] > s.angles[k - 1]);
    }
    QW_FUZZ_CHECK(std::isfinite(s.MomentReference));
  }
  return 0;
}
