#pragma once
// The tunnel plots on the tunnel window's picture boxes. Each draws its box from the workspace
// and the options the window reads from its controls, and hands a failure's message to
// `report` (the window shows it in a message box) before returning.
#include <functional>
#include <string>

#include "app/workspace.h"
#include "tunnel/plots/tunnel_plots.h"
#include "ui/picturebox.h"

namespace qw::plots {

using ErrorReport = std::function<void(const std::string& message)>;

// The parts of the workspace the plots read.
inline TunnelPlotData PlotDataOf(Workspace& ws) {
  return {ws.tunnel, ws.settings.TunnelParams, ws.airfoil, ws.stored};
}

// Each returns true when the plot was drawn completely.
bool DrawCP(ui::PictureBox& picCP, Workspace& ws, const TunnelPlotOptions& opt, CpSummary* summary,
            const ErrorReport& report);
bool DrawV(ui::PictureBox& picV, Workspace& ws, const TunnelPlotOptions& opt, const ErrorReport& report);
bool DrawBL(ui::PictureBox& picBL, Workspace& ws, const TunnelPlotOptions& opt,
            const ErrorReport& report);
bool DrawTransition(ui::PictureBox& picCP, ui::PictureBox& picV, ui::PictureBox& picBL,
                    const Workspace& ws, const ErrorReport& report);

// The plots of one run in their order: pressure, velocity, boundary layer, then the
// transition marks when they are to be shown. A failing plot does not stop the next one.
void DrawRunPlots(ui::PictureBox& picCP, ui::PictureBox& picV, ui::PictureBox& picBL, Workspace& ws,
                  const TunnelPlotOptions& opt, bool showTransitions, CpSummary* summary,
                  const ErrorReport& report);

}  // namespace qw::plots
