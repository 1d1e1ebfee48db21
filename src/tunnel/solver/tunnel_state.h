#pragma once
// The wind tunnel's state: body and panel-method arrays and results (panel_state.h), the
// boundary-layer arrays (bl_state.h) and the drag-polar store (polar_store.h).
#include "tunnel/solver/bl_state.h"
#include "tunnel/solver/panel_state.h"
#include "tunnel/solver/polar_store.h"

namespace qw {

struct TunnelState {
  PanelState panel;
  BLState bl;
  PolarStore polars;
};

}  // namespace qw
