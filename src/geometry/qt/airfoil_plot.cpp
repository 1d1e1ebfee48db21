/*
 * Attaches the shared plot behaviour to one window's picture box. Mouse signals feed a ZoomBox
 * bound to the window's row of the workspace view table. A move draws the rubber band with the XOR
 * pen and runs the hover readout, while a release or Restore View requests regeneration through
 * the table's guard, keyed by window name.
 */
#include "geometry/qt/airfoil_plot.h"

#include <stdexcept>

#include "settings/qt/frmGeometryProperties.h"
#include "ui/app.h"

namespace qw {

namespace {
constexpr draw::Rgb kPointMark{192, 192, 192};
constexpr draw::Rgb kHighlight{255, 0, 0};

const PlotWindow* WindowOf(const char* window) {
  const PlotWindow* s = FindPlotWindow(window ? window : "");
  // Throwing here means a constructed view never holds a null window_.
  if (!s) throw std::invalid_argument(std::string("no airfoil plot in window ") + (window ? window : ""));
  return s;
}
}  // namespace

// zoom_ is declared after ws_ and window_, so both are set before it is built from them.
AirfoilPlotView::AirfoilPlotView(ui::PictureBox* box, const char* window,
                                 std::function<void()> updateAirfoilName, QObject* parent,
                                 Workspace* ws)
    : QObject(parent),
      box_(box),
      window_(WindowOf(window)),
      update_(std::move(updateAirfoilName)),
      ws_(ws ? ws : &WS()),
      zoom_(ws_->view, window_->row, window_->ratio) {
  // With a null box there is no tooltip or connection, though the handlers can still be called
  // directly.
  if (box) {
    box->SetToolTipText(QString::fromUtf8(window_->designedToolTip));
    connect(box, &ui::PictureBox::MouseDown, this, &AirfoilPlotView::Picture1_MouseDown);
    connect(box, &ui::PictureBox::MouseMove, this, &AirfoilPlotView::Picture1_MouseMove);
    connect(box, &ui::PictureBox::MouseUp, this, &AirfoilPlotView::Picture1_MouseUp);
  }
}

void AirfoilPlotView::Picture1_MouseDown(int Button, int, float X, float Y) {
  zoom_.Press(Button, X, Y);
}

void AirfoilPlotView::Picture1_MouseMove(int Button, int, float X, float Y) {
  // box_ is a QPointer, so data() yields null once the box is gone, and every drawing step checks
  // for that.
  ui::PictureBox* box = box_.data();
  const ZoomBox::Drag d = zoom_.Move(Button, X, Y);
  if (d.draw && box) {
    box->SetForeColor(draw::color::kWhite);
    box->SetDrawMode(ui::kXorPen);
    box->SetDrawStyle(ui::kSolid);
    box->SetDrawWidth(1);
    // A band of zero size is never drawn, so it is never erased either.
    auto band = [box](const BandRect& b) {
      if (b.x1 != b.x2 || b.y1 != b.y2) box->Box(b.x1, b.y1, b.x2, b.y2);
    };
    // Under the XOR pen, redrawing the previous band removes it before the new band is drawn.
    band(d.erase);
    band(d.band);
    box->SetDrawWidth(1);
  }

  auto& af = ws_->airfoil;
  const bool raw = window_->points == PlotPoints::Raw;
  const Array<float>& px = raw ? af.RawX : af.GeneratedX;
  const Array<float>& py = raw ? af.RawY : af.GeneratedY;
  // Raw windows search RawX/Y over RawCount. The others search GeneratedX/Y, with the count taken
  // from element 0.
  const int n = raw ? af.RawCount : ContourCount(af.GeneratedX);
  const HoverReadout h = Hover(ws_->settings.AirfoilParams, ws_->view, window_->row, px, py, n, X, Y);
  if (box) {
    if (h.markPrevious) box->MarkCircle(h.prevX, h.prevY, h.radius, kPointMark);
    if (h.markHighlighted) box->MarkCircle(h.hiX, h.hiY, h.radius, kHighlight);
  }
  if (h.valid) {
    WriteReadout(h.txtXC, h.txtYC);
    if (box) box->SetToolTipText(QString::fromStdString(h.toolTip));
  }
}

void AirfoilPlotView::Picture1_MouseUp(int Button, int, float, float) {
  const ZoomBox::Release r = zoom_.Up(Button);
  if (r == ZoomBox::Release::Ignored) return;
  // The pen goes back to black copy mode after the XOR drag.
  if (ui::PictureBox* box = box_.data()) {
    box->SetForeColor(draw::color::kBlack);
    box->SetDrawMode(ui::kCopyPen);
    box->SetDrawStyle(ui::kSolid);
  }
  // A click leaves nothing on the plot to clear; a cancelled box leaves its rubber band.
  if (r == ZoomBox::Release::Zoom || r == ZoomBox::Release::Cancel) Regenerate();
}

void AirfoilPlotView::RestoreView_Click() {
  ZoomBox::Restore(ws_->view, *window_);
  Regenerate();
}

void AirfoilPlotView::Regenerate() {
  if (!update_) return;
  // Keying by window name collapses repeated requests made during a drawing into one, the last.
  ws_->view.Regeneration.Run(window_->window, update_);
}

void AirfoilPlotView::WriteReadout(const std::string& xc, const std::string& yc) {
  if (sink_) {
    sink_(xc, yc);
    return;
  }
  // A sink set by SetReadoutSink takes precedence over the construction window; when neither is
  // available, nothing is written.
  if (auto* c = ConstructionWindow()) c->SetReadout(xc, yc);
}

}  // namespace qw
