#include "geometry/qt/airfoil_plot.h"

#include <QCoreApplication>

#include <stdexcept>

#include "settings/qt/frmGeometryProperties.h"
#include "ui/app.h"

namespace qw {

namespace {
const QColor kFineGrid(240, 240, 240);
const QColor kCoarseGrid(192, 192, 192);
const QColor kPointMark(192, 192, 192);
const QColor kMeanLine(192, 0, 0);
const QColor kOutline(0, 0, 0);
const QColor kHighlight(255, 0, 0);

const PlotWindow* WindowOf(const char* window) {
  const PlotWindow* s = FindPlotWindow(window ? window : "");
  if (!s) throw std::invalid_argument(std::string("no airfoil plot in window ") + (window ? window : ""));
  return s;
}
}  // namespace

void DrawAirfoilPlot(ui::PictureBox& box, Workspace& ws, int row, bool hasMeanLine, float xm, float ym) {
  RegenerationGuard::Scope drawing(ws.view.Regeneration);
  const ViewRect v = ws.view.Get(row);
  box.Scale(v.left, v.top, v.right, v.bottom);
  box.Cls();
  for (const Segment& s : FineGridLines(v)) box.Line(s.x1, s.y1, s.x2, s.y2, kFineGrid);
  for (const Segment& s : CoarseGridLines()) box.Line(s.x1, s.y1, s.x2, s.y2, kCoarseGrid);

  // The plot may be repainted here showing the grid alone. The window may even be closed by
  // an event: then there is nothing left to draw into.
  QPointer<ui::PictureBox> alive(&box);
  QCoreApplication::processEvents();
  if (!alive) return;

  const auto& af = ws.airfoil;
  const auto& ap = ws.settings.AirfoilParams;
  const float r = PointMarkRadius(v.left, v.right);
  const int n = std::min(ContourCount(af.GeneratedX), af.GeneratedY.hi());
  if (ap(ap::ShowSurfacePoints).Is(1.0))
    for (int i = 1; i <= n; ++i) box.Circle(af.GeneratedX(i), af.GeneratedY(i), r, kPointMark);
  if (ap(ap::ShowCamberLine).Is(1.0) && hasMeanLine) {
    const int nc = std::min(ContourCount(af.CamberX), af.CamberY.hi());
    for (int i = 2; i <= nc; ++i)
      box.Line(af.CamberX(i - 1), af.CamberY(i - 1), af.CamberX(i), af.CamberY(i), kMeanLine);
    box.Line(xm, ym + kCamberMarkerSize, xm, ym - kCamberMarkerSize, kMeanLine);
    box.Circle(xm, ym, kCamberMarkerSize, kMeanLine);
  }
  // The outline stays open at the trailing edge, as the points run.
  for (int i = 2; i <= n; ++i)
    box.Line(af.GeneratedX(i - 1), af.GeneratedY(i - 1), af.GeneratedX(i), af.GeneratedY(i), kOutline);
}

void PrintZoomHint(ui::PictureBox& box) {
  box.SetCurrentX(kZoomHintX);
  box.SetCurrentY(kZoomHintY);
  box.Print(QString::fromLatin1(kZoomHint));
}

AirfoilPlotView::AirfoilPlotView(ui::PictureBox* box, const char* window,
                                 std::function<void()> updateAirfoilName, QObject* parent,
                                 Workspace* ws)
    : QObject(parent),
      box_(box),
      window_(WindowOf(window)),
      update_(std::move(updateAirfoilName)),
      ws_(ws ? ws : &WS()),
      zoom_(ws_->view, window_->row, window_->ratio) {
  if (box) {
    box->SetToolTipText(QString::fromLatin1(window_->designedToolTip));
    connect(box, &ui::PictureBox::MouseDown, this, &AirfoilPlotView::Picture1_MouseDown);
    connect(box, &ui::PictureBox::MouseMove, this, &AirfoilPlotView::Picture1_MouseMove);
    connect(box, &ui::PictureBox::MouseUp, this, &AirfoilPlotView::Picture1_MouseUp);
  }
}

void AirfoilPlotView::Picture1_MouseDown(int Button, int, float X, float Y) {
  zoom_.Press(Button, X, Y);
}

void AirfoilPlotView::Picture1_MouseMove(int Button, int, float X, float Y) {
  ui::PictureBox* box = box_.data();
  const ZoomBox::Drag d = zoom_.Move(Button, X, Y);
  if (d.draw && box) {
    box->SetForeColor(Qt::white);
    box->SetDrawMode(ui::kXorPen);
    box->SetDrawStyle(ui::kSolid);
    box->SetDrawWidth(1);
    // A band of zero size is never drawn, so it is never erased either.
    auto band = [box](const BandRect& b) {
      if (b.x1 != b.x2 || b.y1 != b.y2) box->Box(b.x1, b.y1, b.x2, b.y2);
    };
    band(d.erase);
    band(d.band);
    box->SetDrawWidth(1);
  }

  auto& af = ws_->airfoil;
  const bool raw = window_->points == PlotPoints::Raw;
  const Array<float>& px = raw ? af.RawX : af.GeneratedX;
  const Array<float>& py = raw ? af.RawY : af.GeneratedY;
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
  if (ui::PictureBox* box = box_.data()) {
    box->SetForeColor(Qt::black);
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
  ws_->view.Regeneration.Run(window_->window, update_);
}

void AirfoilPlotView::WriteReadout(const std::string& xc, const std::string& yc) {
  if (sink_) {
    sink_(xc, yc);
    return;
  }
  if (!TheApp().windows) return;
  TheApp().windows->Load<frmGeometryProperties>()->SetReadout(xc, yc);
}

}  // namespace qw
