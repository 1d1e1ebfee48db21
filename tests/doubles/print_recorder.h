#pragma once
// The recording printers, for tests: each document keeps what was drawn on it (as a recording
// canvas, in the page unit from the page origin in force) and how it ended.
#include <string>
#include <vector>

#include "doubles/recording_canvas.h"
#include "platform/printer.h"

namespace qw::platform {

class RecordingPrinter : public draw::StatefulCanvas<Printer> {
 public:
  struct Document {
    std::string name;
    PrintUnit unit = PrintUnit::Inch;
    double originLeft = 0, originTop = 0;  // the origin when the document ended
    draw::RecordingCanvas page;            // items in drawing coordinates
    bool ended = false, killed = false;
  };

  RecordingPrinter(std::string name, double widthInches, double heightInches)
      : name_(std::move(name)), widthInches_(widthInches), heightInches_(heightInches) {}

  // Documents ended or cancelled, then the one being drawn (if anything was drawn).
  std::vector<Document> documents;
  std::vector<const Document*> Printed() const;
  // A call of this name fails with 482 ("Line", "Circle", "Print", "EndDoc", "SetUnit"...).
  std::string failing;

  std::string DeviceName() const override { return name_; }
  void SetDocumentName(const std::string& name) override { docName_ = name; }
  void SetUnit(PrintUnit unit) override;
  double PageWidth() const override;
  double PageHeight() const override;
  void SetOrigin(double left, double top) override;
  int DrawWidth() const override { return state_.width; }
  draw::FillStyle FillStyle() const override { return state_.fill; }
  draw::Rgb FillColor() const override { return state_.fillColor; }
  void EndDoc() override;
  void KillDoc() override;

  void Cls() override { Doc().page.Cls(); }
  void Scale(double left, double top, double right, double bottom) override;
  void SetFontName(const std::string& name) override { font_ = name; }
  void SetFontSize(double points) override { fontSize_ = points; }
  void SetFontBold(bool bold) override { bold_ = bold; }
  using Canvas::Line;
  using Canvas::Box;
  using Canvas::Circle;
  using Canvas::PSet;
  void Line(double x1, double y1, double x2, double y2, draw::Rgb c) override;
  void Box(double x1, double y1, double x2, double y2, draw::Rgb c) override;
  void FilledBox(double x1, double y1, double x2, double y2, draw::Rgb c) override;
  void Circle(double x, double y, double r, draw::Rgb c) override;
  void PSet(double x, double y, draw::Rgb c) override;
  void Print(const std::string& text) override;
  double TextWidth(const std::string& text) const override;
  double TextHeight(const std::string& text) const override;
  bool DoEvents() override { return true; }

 private:
  void Check(const char* call) const;
  // The document being drawn, started with the state in force.
  Document& Doc();
  draw::RecordingCanvas& Page();
  // A primitive: the call's check, then `paint` on the page; the position follows the page's.
  template <class Paint>
  void Draw(const char* call, Paint paint);
  double UnitsPerInch() const { return unit_ == PrintUnit::Inch ? 1.0 : 2.54; }

  std::string name_, docName_;
  double widthInches_, heightInches_;
  PrintUnit unit_ = PrintUnit::Inch;
  double left_ = 0, top_ = 0;
  bool open_ = false;
  std::string font_;
  double fontSize_ = 10;
  bool bold_ = false;
};

// Printers by name, each of the given printable size in inches; the first is current.
class RecordingPrinters : public Printers {
 public:
  void Add(const std::string& name, double widthInches, double heightInches) {
    printers.emplace_back(name, widthInches, heightInches);
  }
  std::vector<std::string> Names() const override;
  Printer& Current() override { return printers.at(static_cast<size_t>(current)); }
  bool Select(int index) override;

  std::vector<RecordingPrinter> printers;
  int current = 0;
};

}  // namespace qw::platform
