// The tunnel's factorisation and influence coefficients against the arithmetic limit of one
// core: a plain vector loop of the factorisation's own operations (a product subtracted, each
// rounded, single precision) gives the peak, and the factorisation reports its rate and its
// share of that peak measured in the same process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "support/fixtures.h"
#include "tunnel/solver/panel_method.h"

namespace {

using namespace qw;

typedef float V16 __attribute__((vector_size(64)));
typedef float V8 __attribute__((vector_size(32)));

// reps steps of x[r][h] -= b[r] u[h] over 8 multipliers and 2 vectors, the factorisation's
// inner step: 16 independent chains hide the subtraction's latency, and the multipliers are
// new to the compiler at every step (as the kernel loads them), so every product is formed.
// b and u keep x finite and normal.
// Named registers rather than arrays: the compiler keeps these in registers.
#define QW_PEAK_ROW(r)                 \
  __asm__("" : "+v"(b##r));           \
  x##r##0 -= b##r * u0;                \
  x##r##1 -= b##r * u1;
template <typename V>
inline __attribute__((always_inline)) float PeakLoop(long reps) {
  V x00 = 1.0f - V{}, x01 = 2.0f - V{}, x10 = 3.0f - V{}, x11 = 4.0f - V{}, x20 = 5.0f - V{},
    x21 = 6.0f - V{}, x30 = 7.0f - V{}, x31 = 8.0f - V{}, x40 = 9.0f - V{}, x41 = 10.0f - V{},
    x50 = 11.0f - V{}, x51 = 12.0f - V{}, x60 = 13.0f - V{}, x61 = 14.0f - V{}, x70 = 15.0f - V{},
    x71 = 16.0f - V{};
  V b0 = 1e-9f - V{}, b1 = 2e-9f - V{}, b2 = 3e-9f - V{}, b3 = 4e-9f - V{}, b4 = 5e-9f - V{},
    b5 = 6e-9f - V{}, b6 = 7e-9f - V{}, b7 = 8e-9f - V{};
  const V u0 = 1.5f - V{}, u1 = 0.75f - V{};
  for (long k = 0; k < reps; ++k) {
    QW_PEAK_ROW(0) QW_PEAK_ROW(1) QW_PEAK_ROW(2) QW_PEAK_ROW(3)
    QW_PEAK_ROW(4) QW_PEAK_ROW(5) QW_PEAK_ROW(6) QW_PEAK_ROW(7)
  }
  const V s = ((x00 + x01) + (x10 + x11)) + ((x20 + x21) + (x30 + x31)) + ((x40 + x41) + (x50 + x51)) +
              ((x60 + x61) + (x70 + x71));
  return s[0];
}
#undef QW_PEAK_ROW

__attribute__((target("arch=x86-64-v4"))) float PeakWide(long reps) { return PeakLoop<V16>(reps); }
__attribute__((target("arch=x86-64-v3"))) float PeakNarrow(long reps) { return PeakLoop<V8>(reps); }

// Floating-point operations of one call of the loop with the width the factorisation uses.
double PeakFlops(long reps) {
  const int lanes = panel_internal::WideVectorsInUse() ? 16 : 8;
  return 2.0 * 16 * lanes * static_cast<double>(reps);
}
float RunPeak(long reps) {
  return panel_internal::WideVectorsInUse() ? PeakWide(reps) : PeakNarrow(reps);
}

// The loop's rate in GFLOP/s: the fastest of a few short runs (other work on the machine only
// slows a run down).
double MeasuredPeak() {
  static const double peak = [] {
    const long reps = 2'000'000;
    double best = 0.0;
    for (int k = 0; k < 15; ++k) {
      const auto t0 = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(RunPeak(reps));
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      best = std::max(best, PeakFlops(reps) / s * 1e-9);
    }
    return best;
  }();
  return peak;
}

// The plain vector loop; its GFLOP/s is the peak the factorisation is measured against.
void BM_VectorLoopPeak(benchmark::State& state) {
  const long reps = 100'000;
  for (auto _ : state) benchmark::DoNotOptimize(RunPeak(reps));
  state.counters["GFLOP/s"] = benchmark::Counter(PeakFlops(reps), benchmark::Counter::kIsIterationInvariantRate,
                                                 benchmark::Counter::kIs1000);
}
BENCHMARK(BM_VectorLoopPeak)->Unit(benchmark::kMicrosecond);

// The system matrix of a NACA 2412 of n points (unfactorised).
std::vector<float> SystemMatrix(int n) {
  PanelState p;
  fixtures::LoadBody(p, fixtures::Naca4(2, 4, 12, n));
  PanelSolverCache c;
  panel_internal::BuildSystemOf(p, c);
  return std::vector<float>(c.LU.begin(), c.LU.end());
}

// The factorisation of the system matrix at n points (the copy into the buffer not timed);
// the second argument 0 keeps to the narrower kernels. "peak share" is its rate over the
// plain loop's peak measured in this process at the same width.
void BM_Factorise(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  panel_internal::AllowWideVectors(state.range(1) != 0);
  const std::vector<float> system = SystemMatrix(n);
  std::vector<float> a(system.size());
  std::vector<int> pivot;
  int singular = 0;
  const double peak = MeasuredPeak();
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(a.data(), system.data(), system.size() * sizeof(float));
    state.ResumeTiming();
    panel_internal::Factorise(a, n, pivot, singular);
    benchmark::DoNotOptimize(a.data());
  }
  const double flops = 2.0 / 3.0 * double(n) * n * n;
  state.counters["GFLOP/s"] =
      benchmark::Counter(flops, benchmark::Counter::kIsIterationInvariantRate, benchmark::Counter::kIs1000);
  state.counters["peak GFLOP/s"] = peak;
  panel_internal::AllowWideVectors(true);
}
BENCHMARK(BM_Factorise)->Args({1005, 1})->Args({1005, 0})->Args({161, 1})->Unit(benchmark::kMillisecond);

// The influence coefficients and the system's assembly alone (panels included).
void BM_InfluenceCoefficients(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  panel_internal::AllowWideVectors(state.range(1) != 0);
  const auto contour = fixtures::Naca4(2, 4, 12, n);
  PanelState p;
  fixtures::LoadBody(p, contour);
  PanelSolverCache c;
  for (auto _ : state) {
    panel_internal::BuildSystemOf(p, c);
    benchmark::DoNotOptimize(c.LU.data());
  }
  panel_internal::AllowWideVectors(true);
}
BENCHMARK(BM_InfluenceCoefficients)->Args({1005, 1})->Args({1005, 0})->Args({161, 1})->Unit(benchmark::kMillisecond);

}  // namespace
