#include <benchmark/benchmark.h>

#include "../tests/tunnel/solver/fixtures.h"
#include "tunnel/solver/analysis.h"
#include "tunnel/solver/panel_method.h"

namespace {

using namespace qw;

// The panel method alone on a NACA 2412 body, the system built afresh each time (the
// buffers kept, as the tunnel keeps them).
void BM_PanelMethod(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto contour = fixtures::Naca4(2, 4, 12, n);
  PanelState p;
  NullProgress progress;
  PanelOptions o;
  o.AngleOfAttack = 4.0;
  PanelSolverCache cache;
  for (auto _ : state) {
    fixtures::LoadBody(p, contour);
    cache.Invalidate();
    auto r = CalcPanelMethod(p, o, progress, &cache);
    if (!r.report.ok()) state.SkipWithError(r.report.message.c_str());
    benchmark::DoNotOptimize(p.PanelCp(1));
  }
}
BENCHMARK(BM_PanelMethod)->Arg(1005)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

using namespace qw;

// One whole run of the tunnel (body, panel method, boundary layer, coefficients with the
// maximum-lift estimate) on a NACA 2412 at 4 degrees and Re 3e6. The body is prepared anew
// each time, so the factors are rebuilt each time.
void BM_FullAnalysis(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Workspace ws;
  SettingsArray& t = ws.settings.TunnelParams;
  t(tp::AngleOfAttack) = 4.0;
  t(tp::ReynoldsNumber) = 3000000;
  t(tp::TransitionUpperPercent) = 5;
  t(tp::TransitionLowerPercent) = 5;
  t(tp::BLLinearizationPercent) = 100;
  t(tp::MomentReference) = 0.265;
  t(tp::QuietBLProgress) = 1;
  t(tp::CLMaxOption) = 1;
  t(tp::BatchRun) = 0;
  ws.settings.AirfoilParams(ap::ThicknessPercent) = 12;
  ws.settings.AirfoilParams(ap::NoseRadiusPercent) = 1.58;
  fixtures::Load(ws.airfoil, fixtures::Naca4(2, 4, 12, n));
  NullProgress progress;
  ClassicRandom rnd;
  RandomSource random = rnd;
  for (auto _ : state) {
    ws.tunnel.factors.Invalidate();
    AnalysisResult r = RunTunnelAnalysis(ws, {}, progress, random);
    if (!r.ok()) state.SkipWithError(r.report.message.c_str());
    benchmark::DoNotOptimize(ws.tunnel.panel.SectionCD);
  }
}
BENCHMARK(BM_FullAnalysis)->Arg(71)->Arg(201)->Arg(1005)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

using namespace qw;

// One angle of a polar sweep on an unchanged body: the factors are reused, only the
// right-hand side, the velocities, the boundary layer and the coefficients are computed.
void BM_SweepAngle(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Workspace ws;
  SettingsArray& t = ws.settings.TunnelParams;
  t(tp::AngleOfAttack) = 4.0;
  t(tp::ReynoldsNumber) = 3000000;
  t(tp::BLLinearizationPercent) = 100;
  t(tp::MomentReference) = 0.265;
  t(tp::QuietBLProgress) = 1;
  t(tp::CLMaxOption) = 1;
  t(tp::BatchRun) = 1;
  ws.settings.AirfoilParams(ap::ThicknessPercent) = 12;
  ws.settings.AirfoilParams(ap::NoseRadiusPercent) = 1.58;
  fixtures::Load(ws.airfoil, fixtures::Naca4(2, 4, 12, n));
  NullProgress progress;
  ClassicRandom rnd;
  RandomSource random = rnd;
  RunTunnelAnalysis(ws, {}, progress, random);
  double a = 0.0;
  for (auto _ : state) {
    t(tp::AngleOfAttack) = a;
    a = a < 10.0 ? a + 1.0 : 0.0;
    AnalysisResult r = AnalyseTunnelBody(ws, {}, progress, random);
    if (!r.ok()) state.SkipWithError(r.report.message.c_str());
    benchmark::DoNotOptimize(ws.tunnel.panel.SectionCD);
  }
}
BENCHMARK(BM_SweepAngle)->Arg(1005)->Unit(benchmark::kMillisecond);

}  // namespace
