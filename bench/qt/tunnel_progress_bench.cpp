// The tunnel analysis with the real progress window shown (Qt's offscreen platform unless a
// platform is set) against the same analysis with no window: what the window's side costs.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/workspace.h"
#include "support/fixtures.h"
#include "tunnel/solver/analysis.h"
#include "tunnel/solver/qt/Progress.h"

namespace {

using namespace qw;

// A NACA 2412 of n points at 4 degrees and Re 3e6 as the current airfoil; the factors are
// rebuilt at each run, as after a new body. `run` is one press of the Run button around the
// analysis.
template <typename Run>
void Analyse(benchmark::State& state, qw::Progress& progress, Run run) {
  Workspace ws;
  fixtures::TunnelDefaults(ws.settings, 4.0);
  fixtures::Load(ws.airfoil, fixtures::Naca4(2, 4, 12, static_cast<int>(state.range(0))));
  ClassicRandom rnd;
  RandomSource random(rnd);
  for (auto _ : state) {
    ws.tunnel.factors.Invalidate();
    run([&] {
      AnalysisResult r = RunTunnelAnalysis(ws.tunnel, ws.settings, ws.airfoil, ws.stored, {}, progress, random);
      if (!r.ok()) state.SkipWithError(r.report.message.c_str());
    });
    benchmark::DoNotOptimize(ws.tunnel.panel.SectionCD);
  }
}

void BM_FullAnalysisNoWindow(benchmark::State& state) {
  NullProgress progress;
  Analyse(state, progress, [](auto analyse) { analyse(); });
}
BENCHMARK(BM_FullAnalysisNoWindow)->Arg(71)->Arg(161)->Unit(benchmark::kMillisecond);

// What the Run button does with the window at every run: placed, set to 0 of 100 and shown,
// the analysis (the window's texts, bar and events), then closed.
void BM_FullAnalysisProgressWindow(benchmark::State& state) {
  tunnel::Progress progress;
  Analyse(state, progress, [&](auto analyse) {
    progress.Place(100, 100);
    progress.SetMax(100);
    progress.SetValue(0);
    progress.ShowWindow();
    analyse();
    progress.CloseWindow();
  });
}
BENCHMARK(BM_FullAnalysisProgressWindow)->Arg(71)->Arg(161)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
