// One slider step of the 3-D wing view on the picture box: the redraw into its display list and
// the painting of the picture (Qt's offscreen platform unless a platform is set).
#include <benchmark/benchmark.h>

#include "../wing_rig.h"
#include "ui/picturebox.h"
#include "ui/twips.h"

namespace {

using namespace qw;

void BM_WingViewSliderStep(benchmark::State& state) {
  bench::WingRig rig(6, 299);
  if (!rig.Build()) state.SkipWithError("build failed");
  ui::PictureBox box;
  box.resize(ui::TwipsToPx(4320), ui::TwipsToPx(2700));
  const ViewRect view = wing::WingResetView(50);
  int yaw = 0;
  for (auto _ : state) {
    wing::DrawWing(box, rig.wing, rig.wing.WingStationLast, view, -30, yaw, draw::color::kBlack);
    QImage shown = box.Image();
    benchmark::DoNotOptimize(shown.constBits());
    yaw = (yaw + 5) % 90;
  }
}
BENCHMARK(BM_WingViewSliderStep)->Unit(benchmark::kMillisecond);

}  // namespace
