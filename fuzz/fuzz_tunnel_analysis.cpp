// The tunnel's whole analysis (body preparation, panel method, boundary layer, coefficients
// and the maximum-lift estimate) on an arbitrary contour with arbitrary parameters. Every run
// ends in a result or a reported failure; the report texts are formatted either way.
#include <algorithm>
#include <cmath>

#include "app/workspace.h"
#include "common/progress.h"
#include "fuzz_support.h"
#include "settings/settings_file.h"
#include "settings/slot_checks.h"
#include "tunnel/solver/analysis.h"

using namespace qw;

namespace {
// A parameter: the raw double, or (every other time) that value brought into the range that
// the windows and the start-up check let through.
double Param(fuzz::Bytes& in, bool raw, int slot) {
  double v = in.Take<double>();
  if (raw) return v;
  const NumericSlot* e = FindNumericSlot(SlotArray::Tunnel, slot);
  if (!std::isfinite(v)) v = 0;
  return e ? std::clamp(v, e->lo, e->hi) : v;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Workspace* ws = [] {
    auto* w = new Workspace();
    SetDefaultSettings(w->settings);
    return w;
  }();
  fuzz::Bytes in(data, size);
  const uint16_t mode = in.Take<uint16_t>();
  const bool raw = mode & 1;
  SettingsArray& t = ws->settings.TunnelParams;
  SetDefaultSettings(ws->settings);
  t(tp::AngleOfAttack) = Param(in, raw, tp::AngleOfAttack);
  t(tp::ReynoldsNumber) = Param(in, raw, tp::ReynoldsNumber);
  t(tp::MachNumber) = Param(in, raw, tp::MachNumber);
  t(tp::CompressibilityOn) = (mode & 2) ? 1 : 0;
  t(tp::ForcedTransition) = (mode & 4) ? 1 : 0;
  t(tp::TransitionUpperPercent) = Param(in, raw, tp::TransitionUpperPercent);
  t(tp::TransitionLowerPercent) = Param(in, raw, tp::TransitionLowerPercent);
  t(tp::BLLinearizationPercent) = (mode & 8) ? Param(in, raw, tp::BLLinearizationPercent) : 100.0;
  t(tp::MomentReference) = Param(in, raw, tp::MomentReference);
  t(tp::CLMaxOption) = (mode >> 4) % 3;
  t(tp::ForcedCLMax) = Param(in, raw, tp::ForcedCLMax);
  t(tp::ForcedStallAngle) = Param(in, raw, tp::ForcedStallAngle);
  t(tp::TurbulenceParameter) = Param(in, raw, tp::TurbulenceParameter);
  t(tp::BatchRun) = (mode & 64) ? 1 : 0;
  ws->settings.AirfoilParams(ap::TypeCode) = (mode & 128) ? "ELL" : "N4";
  ws->settings.AirfoilParams(ap::ThicknessPercent) = Param(in, true, 0);
  ws->settings.AirfoilParams(ap::NoseRadiusPercent) = Param(in, true, 0);

  TunnelControls c;
  c.CloseTrailingEdge = mode & 256;
  c.Insects = mode & 512;
  c.Criterion = (mode & 1024) ? TransitionCriterion::Michel : TransitionCriterion::Schlichting;
  c.OldBoundaryLayer = mode & 2048;
  c.CLMaxDisabled = mode & 4096;

  // The contour: the count element as given (any float) or the points there are.
  CurrentAirfoil& a = ws->airfoil;
  const float count = in.Take<float>();
  const int n = static_cast<int>(std::min<size_t>(in.left() / 8, 160));
  for (int i = 1; i <= n; ++i) {
    a.ActiveAirfoilX[i] = a.GeneratedX[i] = in.Take<float>();
    a.ActiveAirfoilY[i] = a.GeneratedY[i] = in.Take<float>();
  }
  a.ActiveAirfoilX[0] = a.GeneratedX[0] = (mode & 8192) ? count : static_cast<float>(n);

  NullProgress progress;
  ClassicRandom rnd;
  RandomSource random = rnd;
  const AnalysisResult r = RunTunnelAnalysis(ws->tunnel, ws->settings, ws->airfoil, ws->stored, c,
                                             progress, random);
  if (!r.ok()) QW_FUZZ_CHECK(!r.report.message.empty() || r.report.cancelled());
  return 0;
}
