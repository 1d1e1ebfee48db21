/*
 * Wraps the canvas-level tunnel plots for picture boxes. Each wrapper hands its box to the Canvas
 * routine with the workspace's plot data, then turns the returned failure text into a report call
 * and a bool. DrawRunPlots chains the pressure, velocity and boundary-layer plots, and the
 * transition marks when asked.
 */
#include "tunnel/plots/qt/tunnel_plot_boxes.h"

namespace qw::plots {

namespace {
bool Done(const std::optional<std::string>& failure, const ErrorReport& report) {
  // A failure is still returned as false when report is empty; it is just not shown.
  if (failure && report) report(*failure);
  return !failure;
}
}  // namespace

bool DrawCP(ui::PictureBox& picCP, Workspace& ws, const TunnelPlotOptions& opt, CpSummary* summary,
            const ErrorReport& report) {
  return Done(DrawCP(static_cast<Canvas&>(picCP), PlotDataOf(ws), opt, summary), report);
}

bool DrawV(ui::PictureBox& picV, Workspace& ws, const TunnelPlotOptions& opt, const ErrorReport& report) {
  return Done(DrawV(static_cast<Canvas&>(picV), PlotDataOf(ws), opt), report);
}

bool DrawBL(ui::PictureBox& picBL, Workspace& ws, const TunnelPlotOptions& opt,
            const ErrorReport& report) {
  return Done(DrawBL(static_cast<Canvas&>(picBL), PlotDataOf(ws), opt), report);
}

bool DrawTransition(ui::PictureBox& picCP, ui::PictureBox& picV, ui::PictureBox& picBL,
                    const Workspace& ws, const ErrorReport& report) {
  // The transition marks read only the boundary-layer state, not the rest of the plot data.
  return Done(DrawTransition(static_cast<Canvas&>(picCP), picV, picBL, ws.tunnel.bl), report);
}

void DrawRunPlots(ui::PictureBox& picCP, ui::PictureBox& picV, ui::PictureBox& picBL, Workspace& ws,
                  const TunnelPlotOptions& opt, bool showTransitions, CpSummary* summary,
                  const ErrorReport& report) {
  // The results are ignored so that each plot is drawn even when an earlier one failed.
  DrawCP(picCP, ws, opt, summary, report);
  DrawV(picV, ws, opt, report);
  DrawBL(picBL, ws, opt, report);
  if (showTransitions) DrawTransition(picCP, picV, picBL, ws, report);
}

}  // namespace qw::plots
