/*
 * Adapts the plots' PlotCanvas calls to a ui::PictureBox. Each call is forwarded to the box, the
 * plot's Rgb colours become QColor, and its line-style and pen-mode enums become the box's
 * constants.
 */
#include "tunnel/plots/qt/picturebox_canvas.h"

#include <QCoreApplication>

namespace qw::plots {

int PictureBoxCanvas::ToStyle(LineStyle s) {
  // Dash and Dot map to the box's own styles; Solid and any other value become solid.
  switch (s) {
    case LineStyle::Dash: return ui::kDash;
    case LineStyle::Dot: return ui::kDot;
    default: return ui::kSolid;
  }
}

void PictureBoxCanvas::Cls() { pic_.Cls(); }
void PictureBoxCanvas::Scale(double l, double t, double r, double b) { pic_.Scale(l, t, r, b); }
void PictureBoxCanvas::SetForeColor(Rgb c) { pic_.SetForeColor(ToQColor(c)); }
void PictureBoxCanvas::SetDrawWidth(int pixels) { pic_.SetDrawWidth(pixels); }
void PictureBoxCanvas::SetDrawStyle(LineStyle s) { pic_.SetDrawStyle(ToStyle(s)); }
// Xor maps to the XOR pen; every other mode maps to the copy pen.
void PictureBoxCanvas::SetDrawMode(PenMode m) { pic_.SetDrawMode(m == PenMode::Xor ? ui::kXorPen : ui::kCopyPen); }
void PictureBoxCanvas::SetFontName(const std::string& name) { pic_.SetFontName(QString::fromStdString(name)); }
void PictureBoxCanvas::SetFontSize(double points) { pic_.SetFontSize(points); }
void PictureBoxCanvas::SetFontBold(bool bold) { pic_.SetFontBold(bold); }
void PictureBoxCanvas::Line(double x1, double y1, double x2, double y2, Rgb c) {
  pic_.Line(x1, y1, x2, y2, ToQColor(c));
}
void PictureBoxCanvas::Box(double x1, double y1, double x2, double y2, Rgb c) {
  pic_.Box(x1, y1, x2, y2, ToQColor(c));
}
void PictureBoxCanvas::Circle(double x, double y, double r, Rgb c) { pic_.Circle(x, y, r, ToQColor(c)); }
void PictureBoxCanvas::Text(double x, double y, const std::string& s) {
  // Text is placed by moving the box's current position and printing there, so the current
  // position changes as a side effect.
  pic_.SetCurrentX(x);
  pic_.SetCurrentY(y);
  pic_.Print(QString::fromStdString(s));
}
// Pending application events are processed, so repaints and clicks get through in the middle of a
// plot.
void PictureBoxCanvas::DoEvents() { QCoreApplication::processEvents(); }

}  // namespace qw::plots
