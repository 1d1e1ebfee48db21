// Regeneration of the current airfoil from a NACA designation, as every stepper press and
// construction-parameter change runs it (drawing excluded).
#include <benchmark/benchmark.h>

#include "airfoils/naca/naca_generators.h"
#include "app/workspace.h"

namespace {

template <class Options,
          qw::naca::GenerationResult (*Generate)(const qw::naca::GenerationTarget&, const Options&)>
void Regenerate(benchmark::State& state, const char* points) {
  qw::Workspace ws;
  Options o;
  o.Construction.PointCount = qw::BoxNumberOf(points);
  o.Construction.NormalizeChord = true;
  for (auto _ : state) {
    auto r = Generate(qw::naca::TargetOf(ws), o);
    benchmark::DoNotOptimize(r);
  }
}

void BM_RegenerateNaca2412_71Points(benchmark::State& state) {
  Regenerate<qw::naca::Naca4Options, qw::naca::GenerateNACA4Airfoil>(state, "71");
}
BENCHMARK(BM_RegenerateNaca2412_71Points)->Unit(benchmark::kMicrosecond);

void BM_RegenerateNaca16212_999Points(benchmark::State& state) {
  Regenerate<qw::naca::Naca16Options, qw::naca::GenerateNACA16Airfoil>(state, "999");
}
BENCHMARK(BM_RegenerateNaca16212_999Points)->Unit(benchmark::kMicrosecond);

}  // namespace
