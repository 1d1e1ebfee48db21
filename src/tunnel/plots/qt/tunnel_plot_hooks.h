#pragma once
// Attaches the result plots and the drag-polar window to the tunnel window's hooks: the run
// draws its plots through them and the polar buttons reach frmDragPolar. Called once at
// start-up, before the tunnel window is first used.
#include "tunnel/plots/tunnel_plots.h"

namespace qw {
class frmWindTunnel;
}

namespace qw::plots {

void InstallTunnelPlotHooks();

// What the plots read of the tunnel window's controls.
TunnelPlotOptions PlotOptionsOf(const frmWindTunnel& w);

}  // namespace qw::plots
