#pragma once
// The wind tunnel's state: body and panel-method arrays and results (panel_state.h), the
// boundary-layer arrays (bl_state.h), the drag-polar store (polar_store.h) and the options its
// windows hold (tunnel_options.h).
#include "tunnel/solver/bl_state.h"
#include "tunnel/solver/panel_cache.h"
#include "tunnel/solver/panel_state.h"
#include "tunnel/solver/polar_store.h"
#include "tunnel/solver/tunnel_options.h"

namespace qw {

struct TunnelState {
  PanelState panel;
  BLState bl;
  PolarStore polars;
  TunnelWindowOptions options;
  // The panel method's factorised system, reused while the working body is unchanged.
  PanelSolverCache factors;
  // True only after an analysis that ran every step to its end; a failed or cancelled one
  // clears it, so nothing shows half-written arrays as a result.
  bool ResultsComplete = false;
};

}  // namespace qw
