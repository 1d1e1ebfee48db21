#include <benchmark/benchmark.h>

// Placeholder so the benchmark program always has at least one case.
static void BM_Nothing(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(BM_Nothing);
