#include <benchmark/benchmark.h>

#include "app/workspace.h"
#include "support/fixtures.h"
#include "tunnel/solver/analysis.h"
#include "tunnel/solver/panel_method.h"

namespace {

using namespace qw;

// The panel method alone on a NACA 2412 body, the system built afresh each time (the
// buffers kept, as the tunnel keeps them). The second argument 0 keeps to the narrower vector
// kernels, as on a machine without sixteen-lane vectors.
void BM_PanelMethod(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  panel_internal::AllowWideVectors(state.range(1) != 0);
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
  panel_internal::AllowWideVectors(true);
}
BENCHMARK(BM_PanelMethod)->Args({1005, 1})->Args({1005, 0})->Unit(benchmark::kMillisecond);

// A tunnel with a NACA 2412 of n points as the current airfoil, at 4 degrees and Re 3e6.
struct Rig {
  explicit Rig(int n) : random(rnd) {
    fixtures::TunnelDefaults(ws.settings, 4.0);
    fixtures::Load(ws.airfoil, fixtures::Naca4(2, 4, 12, n));
  }
  Workspace ws;
  NullProgress progress;
  ClassicRandom rnd;
  RandomSource random;
};

// One whole run of the tunnel (body, panel method, boundary layer, coefficients with the
// maximum-lift estimate). The factors are rebuilt each time, as after a new body.
void BM_FullAnalysis(benchmark::State& state) {
  Rig rig(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    rig.ws.tunnel.factors.Invalidate();
    AnalysisResult r = RunTunnelAnalysis(rig.ws.tunnel, rig.ws.settings, rig.ws.airfoil, rig.ws.stored, {}, rig.progress, rig.random);
    if (!r.ok()) state.SkipWithError(r.report.message.c_str());
    benchmark::DoNotOptimize(rig.ws.tunnel.panel.SectionCD);
  }
}
BENCHMARK(BM_FullAnalysis)->Arg(71)->Arg(161)->Arg(201)->Arg(1005)->Unit(benchmark::kMillisecond);

// One angle of a polar sweep on an unchanged body: the factors are reused, only the
// right-hand side, the velocities, the boundary layer and the coefficients are computed.
void BM_SweepAngle(benchmark::State& state) {
  Rig rig(static_cast<int>(state.range(0)));
  RunTunnelAnalysis(rig.ws.tunnel, rig.ws.settings, rig.ws.airfoil, rig.ws.stored, {}, rig.progress, rig.random);
  SettingsArray& t = rig.ws.settings.TunnelParams;
  t(tp::BatchRun) = 1;
  double a = 0.0;
  for (auto _ : state) {
    t(tp::AngleOfAttack) = a;
    a = a < 10.0 ? a + 1.0 : 0.0;
    AnalysisResult r = AnalyseTunnelBody(rig.ws.tunnel, rig.ws.settings, rig.ws.airfoil, {}, rig.progress, rig.random);
    if (!r.ok()) state.SkipWithError(r.report.message.c_str());
    benchmark::DoNotOptimize(rig.ws.tunnel.panel.SectionCD);
  }
}
BENCHMARK(BM_SweepAngle)->Arg(161)->Arg(1005)->Unit(benchmark::kMillisecond);

// The panel method alone at a further angle of a sweep: the body's factors and unit solutions
// are reused, the strengths and speeds superposed (O(N)).
void BM_PanelSweepAngle(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  PanelState p;
  fixtures::LoadBody(p, fixtures::Naca4(2, 4, 12, n));
  NullProgress progress;
  PanelOptions o;
  o.BatchRun = true;
  PanelSolverCache cache;
  CalcPanelMethod(p, o, progress, &cache);
  double a = 0.0;
  for (auto _ : state) {
    o.AngleOfAttack = a;
    a = a < 10.0 ? a + 1.0 : 0.0;
    auto r = CalcPanelMethod(p, o, progress, &cache);
    if (!r.report.ok()) state.SkipWithError(r.report.message.c_str());
    benchmark::DoNotOptimize(p.PanelCp(1));
  }
}
BENCHMARK(BM_PanelSweepAngle)->Arg(161)->Arg(1005)->Unit(benchmark::kMicrosecond);

}  // namespace
