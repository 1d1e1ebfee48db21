#include <benchmark/benchmark.h>

#include "../tests/tunnel/solver/fixtures.h"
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
