/*
 * RecordingCanvas stores each primitive as an Item that snapshots the pen, font and user rectangle
 * in force when it was drawn. The setters only change that private state. Cls drops the recorded
 * items and counts the clear. Of and FindText let tests search the recorded items by kind or by
 * text.
 */
#include "tunnel/plots/plot_canvas.h"

namespace qw::plots {

void RecordingCanvas::Cls() {
  // Pen, font and scale survive a clear; only the recorded items go.
  items.clear();
  ++clears;
}

// The new rectangle only affects items recorded afterwards.
void RecordingCanvas::Scale(double l, double t, double r, double b) {
  left = l;
  top = t;
  right = r;
  bottom = b;
}

// The colour starts as the fore colour. Line, Box and Circle then replace it with their own
// argument, while Text keeps the fore colour.
RecordingCanvas::Item RecordingCanvas::Base(Kind k) const {
  Item it;
  it.kind = k;
  it.color = fore_;
  it.width = width_;
  it.style = style_;
  it.mode = mode_;
  it.font = font_;
  it.fontSize = size_;
  it.bold = bold_;
  it.left = left;
  it.top = top;
  it.right = right;
  it.bottom = bottom;
  return it;
}

void RecordingCanvas::Line(double x1, double y1, double x2, double y2, Rgb c) {
  Item it = Base(Kind::Line);
  it.x1 = x1; it.y1 = y1; it.x2 = x2; it.y2 = y2;
  it.color = c;
  items.push_back(it);
}

void RecordingCanvas::Box(double x1, double y1, double x2, double y2, Rgb c) {
  Item it = Base(Kind::Box);
  it.x1 = x1; it.y1 = y1; it.x2 = x2; it.y2 = y2;
  it.color = c;
  items.push_back(it);
}

void RecordingCanvas::Circle(double x, double y, double r, Rgb c) {
  Item it = Base(Kind::Circle);
  it.x1 = x; it.y1 = y; it.r = r;
  it.color = c;
  items.push_back(it);
}

void RecordingCanvas::Text(double x, double y, const std::string& s) {
  Item it = Base(Kind::Text);
  it.x1 = x; it.y1 = y;
  it.text = s;
  items.push_back(it);
}

// The returned pointers point into items, so a later push_back or Cls can invalidate them.
std::vector<const RecordingCanvas::Item*> RecordingCanvas::Of(Kind k) const {
  std::vector<const Item*> out;
  for (const auto& it : items)
    if (it.kind == k) out.push_back(&it);
  return out;
}

// Returns the first match in drawing order, or nullptr if no text item equals s.
const RecordingCanvas::Item* RecordingCanvas::FindText(const std::string& s) const {
  for (const auto& it : items)
    if (it.kind == Kind::Text && it.text == s) return &it;
  return nullptr;
}

}  // namespace qw::plots
