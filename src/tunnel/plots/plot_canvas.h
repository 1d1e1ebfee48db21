#pragma once
// The drawing surface the tunnel plots and the drag-polar plots draw on: a picture box with a
// user coordinate rectangle and the few primitives the plots use. The window side forwards it
// to the picture box; RecordingCanvas keeps what was drawn for tests. No Qt here.
#include <string>
#include <vector>

namespace qw::plots {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

namespace color {
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGridLight{240, 240, 240};
constexpr Rgb kGridMajor{192, 192, 192};
constexpr Rgb kOutline{64, 64, 64};
constexpr Rgb kOlive{128, 128, 0};
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kOrange{255, 128, 0};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kBubbleGreen{0, 255, 0};
}  // namespace color

enum class LineStyle { Solid, Dash, Dot };
enum class PenMode { Copy, Xor };

class PlotCanvas {
 public:
  virtual ~PlotCanvas() = default;
  // Erases the whole box to its background.
  virtual void Cls() = 0;
  // User coordinates: the box's drawing area maps onto (left, top)-(right, bottom).
  virtual void Scale(double left, double top, double right, double bottom) = 0;
  // Text colour (and the colour of lines drawn without one).
  virtual void SetForeColor(Rgb c) = 0;
  virtual void SetDrawWidth(int pixels) = 0;
  virtual void SetDrawStyle(LineStyle s) = 0;
  virtual void SetDrawMode(PenMode m) = 0;
  virtual void SetFontName(const std::string& name) = 0;
  virtual void SetFontSize(double points) = 0;
  virtual void SetFontBold(bool bold) = 0;
  virtual void Line(double x1, double y1, double x2, double y2, Rgb c) = 0;
  // Outline of the rectangle with corners (x1, y1) and (x2, y2).
  virtual void Box(double x1, double y1, double x2, double y2, Rgb c) = 0;
  // Radius in horizontal user units.
  virtual void Circle(double x, double y, double r, Rgb c) = 0;
  // Text in the fore colour with its top-left corner at (x, y).
  virtual void Text(double x, double y, const std::string& s) = 0;
  // Lets pending window events run once.
  virtual void DoEvents() = 0;
};

// Keeps every primitive with the state it was drawn in.
class RecordingCanvas : public PlotCanvas {
 public:
  enum class Kind { Cls, Line, Box, Circle, Text };
  struct Item {
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
    Rgb color;
    int width = 1;
    LineStyle style = LineStyle::Solid;
    PenMode mode = PenMode::Copy;
    std::string text;
    std::string font;
    double fontSize = 8;
    bool bold = false;
    double left = 0, top = 0, right = 1, bottom = 1;  // the user rectangle in force
  };

  void Cls() override;
  void Scale(double left, double top, double right, double bottom) override;
  void SetForeColor(Rgb c) override { fore_ = c; }
  void SetDrawWidth(int pixels) override { width_ = pixels; }
  void SetDrawStyle(LineStyle s) override { style_ = s; }
  void SetDrawMode(PenMode m) override { mode_ = m; }
  void SetFontName(const std::string& name) override { font_ = name; }
  void SetFontSize(double points) override { size_ = points; }
  void SetFontBold(bool bold) override { bold_ = bold; }
  void Line(double x1, double y1, double x2, double y2, Rgb c) override;
  void Box(double x1, double y1, double x2, double y2, Rgb c) override;
  void Circle(double x, double y, double r, Rgb c) override;
  void Text(double x, double y, const std::string& s) override;
  void DoEvents() override { ++events; }

  // Items since the last Cls.
  std::vector<Item> items;
  int clears = 0;
  int events = 0;
  double left = 0, top = 0, right = 1, bottom = 1;

  std::vector<const Item*> Of(Kind k) const;
  std::vector<const Item*> Texts() const { return Of(Kind::Text); }
  const Item* FindText(const std::string& s) const;
  bool HasText(const std::string& s) const { return FindText(s) != nullptr; }

 private:
  Item Base(Kind k) const;
  Rgb fore_{};
  int width_ = 1;
  LineStyle style_ = LineStyle::Solid;
  PenMode mode_ = PenMode::Copy;
  std::string font_;
  double size_ = 8;
  bool bold_ = false;
};

}  // namespace qw::plots
