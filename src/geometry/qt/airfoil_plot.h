#pragma once
// The airfoil plot of the generator and stored-airfoil windows: the drawing (DrawAirfoilPlot),
// the zoom hint, and AirfoilPlotView, the one implementation of the plot's mouse behaviour
// (zoom box, Restore View, nearest-point readout) that every such window attaches to its plot
// box.
//
// In a window (NACA4 for example):
//   Picture1 = new ui::PictureBox(this);
//   plotView = new AirfoilPlotView(Picture1, "NACA4", [this] { Update_AirfoilName(); }, this);
//   connect(btn_RestoreView, &QPushButton::clicked, plotView, &AirfoilPlotView::RestoreView_Click);
// and at the end of its generator:
//   DrawAirfoilPlot(*Picture1, WS(), plotView->row(), m != 0, p, m);
// Picture1's mouse events reach the view by themselves; the window may also call
// plotView->Picture1_MouseDown(...) and the others directly.
#include <QObject>
#include <QPointer>

#include <functional>

#include "app/workspace.h"
#include "geometry/airfoil_drawing.h"
#include "geometry/plotview.h"
#include "ui/picturebox.h"

namespace qw {

// The plot of a window, from the workspace's view table, current airfoil and drawing options.
inline void DrawAirfoilPlot(draw::Canvas& box, Workspace& ws, int row, bool hasMeanLine, float xm,
                            float ym) {
  DrawAirfoilPlot(box, ws.view, ws.airfoil, ws.settings.AirfoilParams, row, hasMeanLine, xm, ym);
}

class AirfoilPlotView : public QObject {
  Q_OBJECT
 public:
  // `window` is one of the windows of PlotWindows(); `updateAirfoilName` regenerates that
  // window's airfoil. The workspace defaults to the application's.
  AirfoilPlotView(ui::PictureBox* box, const char* window, std::function<void()> updateAirfoilName,
                  QObject* parent = nullptr, Workspace* ws = nullptr);

  const PlotWindow& window() const { return *window_; }
  int row() const { return window_->row; }
  ui::PictureBox* box() const { return box_; }

  void Picture1_MouseDown(int Button, int Shift, float X, float Y);
  void Picture1_MouseMove(int Button, int Shift, float X, float Y);
  void Picture1_MouseUp(int Button, int Shift, float X, float Y);
  void RestoreView_Click();

  // The readout's destination; by default the construction-parameters window (loaded, hidden,
  // when it is not).
  void SetReadoutSink(std::function<void(const std::string&, const std::string&)> sink) {
    sink_ = std::move(sink);
  }

 private:
  void Regenerate();
  void WriteReadout(const std::string& xc, const std::string& yc);

  QPointer<ui::PictureBox> box_;
  const PlotWindow* window_;
  std::function<void()> update_;
  Workspace* ws_;
  ZoomBox zoom_;
  std::function<void(const std::string&, const std::string&)> sink_;
};

}  // namespace qw
