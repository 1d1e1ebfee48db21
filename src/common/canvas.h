#pragma once
// The one drawing interface: the primitives of a picture box, without Qt. Every plot routine
// draws against it once; the picture box (src/ui) implements it on screen, the printing layer
// on paper, and RecordingCanvas (tests/doubles) keeps what was drawn for tests.
//
// Coordinates are user coordinates of the last Scale: (left, top) is the upper-left corner and
// (right, bottom) the lower-right one; either axis may run either way. Every primitive leaves
// the current position at its end (a circle at its centre); Print writes at the current
// position and moves it to the start of the next line.
#include <string>

namespace qw::draw {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

namespace color {
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
}  // namespace color

// Line styles with their classic numbers; styles other than solid apply to any pen width.
enum class LineStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5 };
// Draw modes with their classic numbers: Invert ignores the pen colour and inverts what is
// below; Xor combines the pen colour with it, so drawing the same twice restores it.
enum class DrawMode { Invert = 6, Xor = 7, Copy = 13 };
// How circles are filled: solid in the fill colour, not at all (the default), or hatched with
// crossed diagonal lines in the fill colour; the classic numbers.
enum class FillStyle { Solid = 0, Transparent = 1, DiagonalCross = 7 };

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Erases the picture to its background; the current position becomes (0, 0).
  virtual void Cls() = 0;
  // User coordinates: the drawing area maps onto (left, top)-(right, bottom).
  virtual void Scale(double left, double top, double right, double bottom) = 0;

  // --- pen, fill, font -----------------------------------------------------------------------
  virtual void SetForeColor(Rgb c) = 0;  // text colour, and lines drawn without a colour
  virtual Rgb ForeColor() const = 0;
  virtual void SetDrawWidth(int pixels) = 0;
  virtual void SetDrawStyle(LineStyle s) = 0;
  virtual void SetDrawMode(DrawMode m) = 0;
  virtual void SetFillStyle(FillStyle s) = 0;
  virtual void SetFillColor(Rgb c) = 0;
  virtual void SetFontName(const std::string& name) = 0;
  virtual void SetFontSize(double points) = 0;
  virtual void SetFontBold(bool bold) = 0;

  // --- primitives ----------------------------------------------------------------------------
  virtual void Line(double x1, double y1, double x2, double y2, Rgb c) = 0;
  // Outline of the rectangle with corners (x1, y1) and (x2, y2), and the same rectangle filled.
  virtual void Box(double x1, double y1, double x2, double y2, Rgb c) = 0;
  virtual void FilledBox(double x1, double y1, double x2, double y2, Rgb c) = 0;
  // A true circle, its radius in horizontal user units, filled as the fill style says.
  virtual void Circle(double x, double y, double radius, Rgb c) = 0;
  virtual void PSet(double x, double y, Rgb c) = 0;
  // Text in the fore colour, its upper-left corner at the current position.
  virtual void Print(const std::string& text) = 0;
  // Size of a text in the current font, in user units (positive).
  virtual double TextWidth(const std::string& text) const = 0;
  virtual double TextHeight(const std::string& text) const = 0;

  virtual void SetCurrentX(double x) = 0;
  virtual void SetCurrentY(double y) = 0;
  virtual double CurrentX() const = 0;
  virtual double CurrentY() const = 0;

  // Lets pending window events run once (a plot that takes a while stays responsive). False
  // when the surface went away meanwhile (its window was closed): stop drawing then.
  virtual bool DoEvents() = 0;

  // --- shorthands ----------------------------------------------------------------------------
  void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor()); }
  void LineTo(double x2, double y2, Rgb c) { Line(CurrentX(), CurrentY(), x2, y2, c); }
  void LineTo(double x2, double y2) { LineTo(x2, y2, ForeColor()); }
  void Box(double x1, double y1, double x2, double y2) { Box(x1, y1, x2, y2, ForeColor()); }
  void Circle(double x, double y, double radius) { Circle(x, y, radius, ForeColor()); }
  void PSet(double x, double y) { PSet(x, y, ForeColor()); }
  // Text with its upper-left corner at (x, y).
  void Text(double x, double y, const std::string& text) {
    SetCurrentX(x);
    SetCurrentY(y);
    Print(text);
  }
};

// The pen, fill and position state of a surface that keeps it as plain values.
struct CanvasState {
  Rgb fore;
  int width = 1;  // pixels, at least 1
  LineStyle style = LineStyle::Solid;
  DrawMode mode = DrawMode::Copy;
  FillStyle fill = FillStyle::Transparent;
  Rgb fillColor;
  double x = 0, y = 0;  // the current position
};

// The state setters and getters of a surface (Canvas or an interface derived from it) that
// keeps its state in a CanvasState and reads it when it draws: the printers and the
// recording canvas. The picture box keeps Qt colours instead and does not use it.
template <class Surface>
class StatefulCanvas : public Surface {
 public:
  void SetForeColor(Rgb c) override { state_.fore = c; }
  Rgb ForeColor() const override { return state_.fore; }
  void SetDrawWidth(int pixels) override { state_.width = pixels < 1 ? 1 : pixels; }
  void SetDrawStyle(LineStyle s) override { state_.style = s; }
  void SetDrawMode(DrawMode m) override { state_.mode = m; }
  void SetFillStyle(FillStyle s) override { state_.fill = s; }
  void SetFillColor(Rgb c) override { state_.fillColor = c; }
  void SetCurrentX(double x) override { state_.x = x; }
  void SetCurrentY(double y) override { state_.y = y; }
  double CurrentX() const override { return state_.x; }
  double CurrentY() const override { return state_.y; }

 protected:
  CanvasState state_;
};

}  // namespace qw::draw
