#pragma once
// The plots' drawing surface on a picture box: every call goes straight to the box, whose
// display list then holds the plot.
#include "tunnel/plots/plot_canvas.h"
#include "ui/picturebox.h"

namespace qw::plots {

class PictureBoxCanvas : public PlotCanvas {
 public:
  explicit PictureBoxCanvas(ui::PictureBox& pic) : pic_(pic) {}

  void Cls() override;
  void Scale(double left, double top, double right, double bottom) override;
  void SetForeColor(Rgb c) override;
  void SetDrawWidth(int pixels) override;
  void SetDrawStyle(LineStyle s) override;
  void SetDrawMode(PenMode m) override;
  void SetFontName(const std::string& name) override;
  void SetFontSize(double points) override;
  void SetFontBold(bool bold) override;
  void Line(double x1, double y1, double x2, double y2, Rgb c) override;
  void Box(double x1, double y1, double x2, double y2, Rgb c) override;
  void Circle(double x, double y, double r, Rgb c) override;
  void Text(double x, double y, const std::string& s) override;
  void DoEvents() override;

  static QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
  static int ToStyle(LineStyle s);

 private:
  ui::PictureBox& pic_;
};

}  // namespace qw::plots
