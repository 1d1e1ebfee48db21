#pragma once
// The printers of this desktop: the system's printers through Qt Print Support (CUPS), and a
// full-scale PDF printer that is always listed, which writes every document as a PDF file of
// its own (named after the document) into a folder, at true scale on the chosen paper.
#include <QFont>
#include <QPageLayout>
#include <QPainter>

#include <memory>
#include <string>
#include <vector>

#include "platform/printer.h"

class QPagedPaintDevice;
class QPrinter;

namespace qw::platform {

// Draws with a QPainter on a paged device opened per document. Pen widths count in screen
// pixels (1/96 inch).
class PaintedPrinter : public draw::StatefulCanvas<Printer> {
 public:
  explicit PaintedPrinter(QPageLayout layout) : layout_(std::move(layout)) {}
  ~PaintedPrinter() override;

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

  void Cls() override {}
  void Scale(double left, double top, double right, double bottom) override;
  void SetFontName(const std::string& name) override;
  void SetFontSize(double points) override { font_.setPointSizeF(points > 0 ? points : 10); }
  void SetFontBold(bool bold) override { font_.setBold(bold); }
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

  const QPageLayout& Layout() const { return layout_; }

 protected:
  // The device of a new document (null when it cannot be opened), and what follows its end.
  virtual QPagedPaintDevice* OpenDevice() = 0;
  virtual void CloseDevice(bool printed) = 0;
  const std::string& DocumentName() const { return docName_; }
  QPageLayout layout_;

 private:
  QPainter& Painter();
  QPointF Dev(double x, double y) const;
  QPen Pen(draw::Rgb c) const;
  double UnitsPerInch() const { return unit_ == PrintUnit::Inch ? 1.0 : 2.54; }
  double Dpi() const;

  std::string docName_;
  QPainter painter_;
  QPagedPaintDevice* device_ = nullptr;
  PrintUnit unit_ = PrintUnit::Inch;
  double left_ = 0, top_ = 0;
  double sx_ = 0, sy_ = 0;  // user units per inch, when Scale set them (0: the unit's)
  QFont font_;
};

// A full-scale PDF printer: document "name" becomes <folder>/<name>.pdf (written whole: a
// cancelled document leaves nothing, an older file of that name is replaced only when the new
// one is complete).
class PdfPrinter : public PaintedPrinter {
 public:
  static constexpr const char* kName = "Quillworth PDF (full scale)";
  // `paper`: the page size; margins of a quarter inch all round.
  PdfPrinter(std::string folder, const QPageSize& paper);
  ~PdfPrinter() override;
  std::string DeviceName() const override { return kName; }
  // The files written so far, in order.
  std::vector<std::string> written;
  // The file of a document name: unsafe characters made '_'.
  std::string PathFor(const std::string& name) const;

 protected:
  QPagedPaintDevice* OpenDevice() override;
  void CloseDevice(bool printed) override;

 private:
  struct Impl;
  std::string folder_;
  std::unique_ptr<Impl> impl_;
};

// The paper of the user's locale: Letter where it is the usual size, else A4.
QPageSize LocalePaper();

// The system's printers, in the order Qt lists them, followed by the PDF printer writing into
// `pdfFolder`. The system's default printer is current, else the PDF printer.
class QtPrinters : public Printers {
 public:
  explicit QtPrinters(std::string pdfFolder);
  ~QtPrinters() override;
  std::vector<std::string> Names() const override;
  Printer& Current() override;
  bool Select(int index) override;

 private:
  std::vector<std::unique_ptr<PaintedPrinter>> printers_;
  int current_ = 0;
};

}  // namespace qw::platform
