/*
 * Records each primitive as an Item that Base stamps with the pen, font and user rectangle in
 * force, then moves the current position as the drawing would. Shape handles the geometric kinds
 * and Print handles text. Of and FindText read the record back in drawing order. Text measures
 * depend only on the rectangle set by Scale, never on the font.
 */
#include "doubles/recording_canvas.h"

#include <algorithm>
#include <cmath>

namespace qw::draw {

void RecordingCanvas::Cls() {
  // Clearing counts the clear and puts the position at 0,0, not at the rectangle's corner.
  items.clear();
  ++clears;
  state_.x = state_.y = 0;
}

void RecordingCanvas::Scale(double l, double t, double r, double b) {
  // Only the rectangle is stored and no coordinate is converted, so items keep the caller's
  // drawing coordinates.
  left = l;
  top = t;
  right = r;
  bottom = b;
}

RecordingCanvas::Item RecordingCanvas::Base(Kind k, Rgb c) const {
  Item it;
  it.kind = k;
  it.color = c;
  it.width = state_.width;
  it.style = state_.style;
  it.mode = state_.mode;
  it.font = font_;
  it.fontSize = size_;
  it.bold = bold_;
  it.left = left;
  it.top = top;
  it.right = right;
  it.bottom = bottom;
  return it;
}

void RecordingCanvas::Shape(Kind k, double x1, double y1, double x2, double y2, Rgb c, double r) {
  Item it = Base(k, c);
  it.x1 = x1;
  it.y1 = y1;
  it.x2 = x2;
  it.y2 = y2;
  it.r = r;
  // Only a circle takes the fill settings. A FilledBox is told by its kind, and other shapes stay
  // unfilled.
  if (k == Kind::Circle) {
    it.filled = state_.fill != FillStyle::Transparent;
    it.fill = state_.fill;
    it.fillColor = state_.fillColor;
  }
  items.push_back(it);
  // The position ends at the second point: a line's end, a box's far corner, or the centre of a
  // circle or point.
  state_.x = x2;
  state_.y = y2;
}

void RecordingCanvas::Line(double x1, double y1, double x2, double y2, Rgb c) {
  Shape(Kind::Line, x1, y1, x2, y2, c);
}
void RecordingCanvas::Box(double x1, double y1, double x2, double y2, Rgb c) {
  Shape(Kind::Box, x1, y1, x2, y2, c);
}
void RecordingCanvas::FilledBox(double x1, double y1, double x2, double y2, Rgb c) {
  Shape(Kind::FilledBox, x1, y1, x2, y2, c);
}
void RecordingCanvas::Circle(double x, double y, double r, Rgb c) {
  // A negative radius is stored as its size, so Circle(5, 5, -2) records r = 2.
  Shape(Kind::Circle, x, y, x, y, c, std::fabs(r));
}
void RecordingCanvas::PSet(double x, double y, Rgb c) { Shape(Kind::Point, x, y, x, y, c); }

void RecordingCanvas::Print(const std::string& text) {
  Item it = Base(Kind::Text, state_.fore);
  it.x1 = it.x2 = state_.x;
  it.y1 = it.y2 = state_.y;
  it.text = text;
  // Text is always recorded solid, in the fore colour, whatever the pen's style.
  it.style = LineStyle::Solid;
  items.push_back(it);
  // Next line: down the picture, whichever way the y axis runs.
  const double h = TextHeight(text);
  // With Scale(0, 10, 100, 0), bottom - top is -10 and y runs upward, so the line height 10 / 40 =
  // 0.25 is subtracted; with top 0 and bottom 10 it is added.
  state_.y += bottom - top < 0 ? -h : h;
  state_.x = left;
}

double RecordingCanvas::TextWidth(const std::string& text) const {
  // Example: with left -5 and right 95, "ab" is 2 * 100 / 100 = 2 wide.
  return static_cast<double>(text.size()) * std::fabs(right - left) / 100.0;
}

double RecordingCanvas::TextHeight(const std::string& text) const {
  // Each newline adds a line: "a\nb" over a height of 20 is 2 * 20 / 40 = 1 high.
  const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
  return static_cast<double>(lines) * std::fabs(bottom - top) / 40.0;
}

std::vector<const RecordingCanvas::Item*> RecordingCanvas::Of(Kind k) const {
  std::vector<const Item*> out;
  for (const auto& it : items)
    if (it.kind == k) out.push_back(&it);
  return out;
}

// Returns the first text item equal to s, so a repeated text gives its earliest copy.
const RecordingCanvas::Item* RecordingCanvas::FindText(const std::string& s) const {
  for (const auto& it : items)
    if (it.kind == Kind::Text && it.text == s) return &it;
  return nullptr;
}

}  // namespace qw::draw
