#include <benchmark/benchmark.h>

#include "doubles/recording_canvas.h"
#include "wing_rig.h"

namespace {

using namespace qw;
using namespace qw::wing;
using qw::bench::WingRig;

// BUILD / ANALYZE after the window's part: sections, station runs, integration, geometry.
void BM_WingBuildAnalyze(benchmark::State& state) {
  WingRig rig(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    WingBuild r = BuildAndAnalyzeWing(rig.wing, rig.typed, rig.stored, rig.settings, rig.inputs, {}, rig.progress);
    if (!r.outcome.ok()) state.SkipWithError(r.outcome.message.c_str());
    benchmark::DoNotOptimize(rig.wing.WingSectionX(0, 1));
  }
}
BENCHMARK(BM_WingBuildAnalyze)->Args({3, 71})->Args({6, 299})->Unit(benchmark::kMillisecond);

// The view's own work for one slider step: turning every point and issuing the lines (a canvas
// that only counts them; the picture box's side is measured in qwbench_gui).
struct CountingCanvas : draw::RecordingCanvas {
  using RecordingCanvas::Line;
  void Line(double, double, double, double, draw::Rgb) override { ++lines; }
  long lines = 0;
};

void BM_DrawWing(benchmark::State& state) {
  WingRig rig(6, 299);
  if (!rig.Build()) state.SkipWithError("build failed");
  const ViewRect view = WingResetView(50);
  CountingCanvas canvas;
  int yaw = 0;
  for (auto _ : state) {
    DrawWing(canvas, rig.wing, rig.wing.WingStationLast, view, -30, yaw, draw::color::kBlack);
    yaw = (yaw + 5) % 90;
  }
  benchmark::DoNotOptimize(canvas.lines);
}
BENCHMARK(BM_DrawWing)->Unit(benchmark::kMicrosecond);

}  // namespace
