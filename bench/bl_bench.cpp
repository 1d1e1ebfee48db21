#include <benchmark/benchmark.h>

#include <cmath>

#include "common/progress.h"
#include "tunnel/solver/boundary_layer.h"

namespace {

// An airfoil-like surface speed on a body of n points: a stagnation panel in the middle, the
// speed rising steeply to a suction peak near the nose and falling gently to the trailing edge.
void SetBody(qw::TunnelState& t, int n) {
  const int np = n - 1, mid = np / 2 + 1;
  t.panel.BodyX(0) = static_cast<float>(n);
  t.panel.StagnationPanel = static_cast<std::int16_t>(mid);
  for (int i = 1; i <= np; ++i) {
    // Cosine spacing from the nose (panel mid) to each trailing edge.
    const double side = i >= mid ? static_cast<double>(i - mid) / (np - mid)
                                 : static_cast<double>(mid - i) / (mid - 1);
    const double x = 0.5 * (1.0 - std::cos(M_PI * side));
    const double y = (i >= mid ? 1.0 : -1.0) * 0.6 * (0.2969 * std::sqrt(x) - 0.126 * x);
    const double u = (i >= mid ? 1.25 : 1.1) * (1.0 - std::exp(-60.0 * x)) - 0.15 * x;
    t.panel.PanelMidXRaw(i) = static_cast<float>(x);
    t.panel.PanelMidYRaw(i) = static_cast<float>(y);
    t.panel.PanelVelocity(i) = static_cast<float>(u);
  }
}

void BM_CalcBoundaryLayer(benchmark::State& state) {
  qw::TunnelState t;
  qw::NullProgress p;
  qw::BoundaryLayerInputs in;
  in.ReynoldsNumber = 3e6;
  in.AngleOfAttack = 2.0;
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    SetBody(t, n);
    qw::BoundaryLayerResult r = qw::CalcBoundaryLayer(t, in, p);
    if (!r.ok()) state.SkipWithError("boundary layer failed");
    benchmark::DoNotOptimize(t.bl.SkinFrictionDrag);
  }
}
BENCHMARK(BM_CalcBoundaryLayer)->Arg(71)->Arg(201)->Arg(1005)->Unit(benchmark::kMicrosecond);

}  // namespace
