#pragma once
// A drawing surface that keeps every primitive with the state it was drawn in, so tests can
// read back what a plot drew. Text is measured in a fixed cell whatever the font: a character
// is 1/100 of the scale's width wide and a line 1/40 of its height high, enough to check where
// a plot puts a text that depends on its size.
#include <string>
#include <vector>

#include "common/canvas.h"

namespace qw::draw {

class RecordingCanvas : public StatefulCanvas<Canvas> {
 public:
  enum class Kind { Line, Box, FilledBox, Circle, Point, Text };
  struct Item {
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
    Rgb color;
    int width = 1;
    LineStyle style = LineStyle::Solid;
    DrawMode mode = DrawMode::Copy;
    bool filled = false;  // a circle filled with fillColor
    FillStyle fill = FillStyle::Transparent;  // how (a circle)
    Rgb fillColor;
    std::string text;
    std::string font;
    double fontSize = 8;
    bool bold = false;
    double left = 0, top = 0, right = 1, bottom = 1;  // the user rectangle in force
  };

  void Cls() override;
  void Scale(double left, double top, double right, double bottom) override;
  void SetFontName(const std::string& name) override { font_ = name; }
  void SetFontSize(double points) override { size_ = points; }
  void SetFontBold(bool bold) override { bold_ = bold; }
  using Canvas::Line;
  using Canvas::Box;
  using Canvas::Circle;
  using Canvas::PSet;
  void Line(double x1, double y1, double x2, double y2, Rgb c) override;
  void Box(double x1, double y1, double x2, double y2, Rgb c) override;
  void FilledBox(double x1, double y1, double x2, double y2, Rgb c) override;
  void Circle(double x, double y, double r, Rgb c) override;
  void PSet(double x, double y, Rgb c) override;
  void Print(const std::string& text) override;
  double TextWidth(const std::string& text) const override;
  double TextHeight(const std::string& text) const override;
  bool DoEvents() override {
    ++events;
    return true;
  }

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
  Item Base(Kind k, Rgb c) const;
  void Shape(Kind k, double x1, double y1, double x2, double y2, Rgb c, double r = 0);
  std::string font_;
  double size_ = 8;
  bool bold_ = false;
};

}  // namespace qw::draw
