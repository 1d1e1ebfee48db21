/*
 * Records what a program prints. Each drawing call first checks whether its name is the one set to
 * fail. It then pushes the pen, font, position and page scale kept by the printer onto the open
 * document's recording canvas, draws there, and copies the canvas's new position back. A document
 * starts with the first call that needs one and stays open until EndDoc marks it ended or KillDoc
 * marks it killed. Page size and text measures scale with the unit: 1 per inch for Inch, 2.54 per
 * inch otherwise.
 */
#include "doubles/print_recorder.h"

#include "common/qwerror.h"

namespace qw::platform {

void RecordingPrinter::Check(const char* call) const {
  // Only an exact match of the whole call name fails, so one `failing` value makes exactly one
  // kind of call throw.
  if (failing == call) throw QwError(kPrinterError, "Printer error");
}

RecordingPrinter::Document& RecordingPrinter::Doc() {
  // A new document is made only when none is open, so every call between two EndDoc or KillDoc
  // calls lands in the same Document, named with the name set when it starts.
  if (!open_) {
    documents.emplace_back();
    documents.back().name = docName_;
    open_ = true;
  }
  // Unit and origin are rewritten on each call, so a document keeps those in force at its last
  // call; for an ended one, that is at EndDoc.
  Document& d = documents.back();
  d.unit = unit_;
  d.originLeft = left_;
  d.originTop = top_;
  return d;
}

draw::RecordingCanvas& RecordingPrinter::Page() {
  // The pen, font and position are pushed before each primitive, so settings made on the printer
  // between calls reach the recorded items. Example: in inches on an 8.5 by 11 page with origin
  // (0,0), the page is scaled to (0,0)-(8.5,11).
  draw::RecordingCanvas& p = Doc().page;
  p.SetForeColor(state_.fore);
  p.SetDrawWidth(state_.width);
  p.SetDrawStyle(state_.style);
  p.SetDrawMode(state_.mode);
  p.SetFillStyle(state_.fill);
  p.SetFillColor(state_.fillColor);
  p.SetFontName(font_);
  p.SetFontSize(fontSize_);
  p.SetFontBold(bold_);
  p.SetCurrentX(state_.x);
  p.SetCurrentY(state_.y);
  p.Scale(left_, top_, left_ + PageWidth(), top_ + PageHeight());
  return p;
}

std::vector<const RecordingPrinter::Document*> RecordingPrinter::Printed() const {
  std::vector<const Document*> v;
  // The pointers stay valid only while `documents` is not added to.
  for (const Document& d : documents)
    if (d.ended) v.push_back(&d);
  return v;
}

void RecordingPrinter::SetUnit(PrintUnit unit) {
  Check("SetUnit");
  unit_ = unit;
  // Changing the unit puts the origin back at 0,0, so an origin must be set after the unit.
  left_ = top_ = 0;
}

double RecordingPrinter::PageWidth() const { return widthInches_ * UnitsPerInch(); }
double RecordingPrinter::PageHeight() const { return heightInches_ * UnitsPerInch(); }

void RecordingPrinter::SetOrigin(double left, double top) {
  Check("SetOrigin");
  left_ = left;
  top_ = top;
}

void RecordingPrinter::EndDoc() {
  Check("EndDoc");
  // EndDoc with nothing drawn still makes an empty document and ends it, because Doc() starts one.
  Doc().ended = true;
  open_ = false;
}

void RecordingPrinter::KillDoc() {
  // With no open document this does nothing, and KillDoc is never made to fail through `failing`.
  if (!open_) return;
  documents.back().killed = true;
  open_ = false;
}

void RecordingPrinter::Scale(double left, double top, double right, double bottom) {
  Check("Scale");
  (void)right;
  (void)bottom;
  // Only the top-left corner is kept, as the origin; the page's extent comes from its size in the
  // unit, not from right and bottom.
  left_ = left;
  top_ = top;
}

template <class Paint>
void RecordingPrinter::Draw(const char* call, Paint paint) {
  Check(call);
  draw::RecordingCanvas& p = Page();
  paint(p);
  // The canvas moves the position, to a shape's end or a line down after text, and the printer
  // takes it back for the next call.
  state_.x = p.CurrentX();
  state_.y = p.CurrentY();
}

void RecordingPrinter::Line(double x1, double y1, double x2, double y2, draw::Rgb c) {
  Draw("Line", [&](draw::RecordingCanvas& p) { p.Line(x1, y1, x2, y2, c); });
}

void RecordingPrinter::Box(double x1, double y1, double x2, double y2, draw::Rgb c) {
  Draw("Box", [&](draw::RecordingCanvas& p) { p.Box(x1, y1, x2, y2, c); });
}

void RecordingPrinter::FilledBox(double x1, double y1, double x2, double y2, draw::Rgb c) {
  Draw("FilledBox", [&](draw::RecordingCanvas& p) { p.FilledBox(x1, y1, x2, y2, c); });
}

void RecordingPrinter::Circle(double x, double y, double r, draw::Rgb c) {
  Draw("Circle", [&](draw::RecordingCanvas& p) { p.Circle(x, y, r, c); });
}

void RecordingPrinter::PSet(double x, double y, draw::Rgb c) {
  Draw("PSet", [&](draw::RecordingCanvas& p) { p.PSet(x, y, c); });
}

void RecordingPrinter::Print(const std::string& text) {
  Draw("Print", [&](draw::RecordingCanvas& p) { p.Print(text); });
}

// Example: "abc" is 0.3 wide in inches and 3 * 0.1 * 2.54 = 0.762 in the other unit, unlike the
// page canvas's own measure.
double RecordingPrinter::TextWidth(const std::string& text) const {
  // A character a tenth of an inch wide, a line a sixth of an inch high.
  return static_cast<double>(text.size()) * 0.1 * UnitsPerInch();
}

// The line height ignores the text, so a text with newlines still measures one line.
double RecordingPrinter::TextHeight(const std::string&) const { return UnitsPerInch() / 6.0; }

std::vector<std::string> RecordingPrinters::Names() const {
  std::vector<std::string> v;
  for (const RecordingPrinter& p : printers) v.push_back(p.DeviceName());
  return v;
}

bool RecordingPrinters::Select(int index) {
  // An index out of range leaves the current printer as it was and returns false.
  if (index < 0 || index >= static_cast<int>(printers.size())) return false;
  current = index;
  return true;
}

}  // namespace qw::platform
