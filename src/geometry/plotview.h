#pragma once
// The plot-view table: one row per plot (0..25), columns 0,1 the zoom box's moving corner,
// 2..5 left, top, right, bottom.
#include "common/array.h"

namespace qw {

constexpr float kDefaultViewLeft = -0.05f, kDefaultViewTop = 0.34f, kDefaultViewRight = 1.05f,
                kDefaultViewBottom = -0.34f;

struct PlotViewTable {
  PlotViewTable() { ViewWindow.Redim(0, 25, 0, 5); }
  Array2<float> ViewWindow;
};

}  // namespace qw
