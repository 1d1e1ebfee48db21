/*
 * Prints through Qt paint devices. PaintedPrinter keeps the canvas state, turns page-unit
 * coordinates into device pixels and opens its QPainter lazily on the first drawing call through
 * the subclass's OpenDevice; EndDoc and KillDoc end the painter and pass the outcome to
 * CloseDevice. PdfPrinter writes each document to a ".part" file and renames it onto the
 * document's file only when the page ended, while SystemPrinter paints straight onto a QPrinter.
 * QtPrinters holds one printer per system printer followed by the PDF printer, and tracks which is
 * current.
 */
#include "platform/qt/qt_printers.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <filesystem>

#include "common/qwerror.h"
#include "common/text_files.h"
#include "platform/qt/qt_platform.h"

namespace qw::platform {

namespace fs = std::filesystem;

namespace {

// Marked noreturn so the callers' checks can rely on control not going past it.
[[noreturn]] void PrinterError() { throw QwError(kPrinterError, "Printer error"); }

QColor ToColor(draw::Rgb c) { return QColor(c.r, c.g, c.b); }

// Pen widths are given in screen pixels, 96 to the inch.
constexpr double kScreenDpi = 96.0;

}  // namespace

// ---- drawing --------------------------------------------------------------------------------

PaintedPrinter::~PaintedPrinter() {
  if (painter_.isActive()) painter_.end();
}

// Until a device is open, 1200 dots per inch are assumed, the resolution OpenDevice gives the PDF
// writer.
double PaintedPrinter::Dpi() const { return device_ ? device_->logicalDpiX() : 1200.0; }

// Clears any Scale as well, so the unit's own factor, 1 or 2.54 per inch, applies again.
void PaintedPrinter::SetUnit(PrintUnit unit) {
  unit_ = unit;
  left_ = top_ = 0;
  sx_ = sy_ = 0;
}

double PaintedPrinter::PageWidth() const {
  // paintRect is the paper less its margins; A4 with quarter-inch margins is about 7.77 inches
  // wide, about 19.7 in centimetres.
  return sx_ > 0 ? layout_.paintRect(QPageLayout::Inch).width() * sx_
                 : layout_.paintRect(QPageLayout::Inch).width() * UnitsPerInch();
}

double PaintedPrinter::PageHeight() const {
  return sy_ > 0 ? layout_.paintRect(QPageLayout::Inch).height() * sy_
                 : layout_.paintRect(QPageLayout::Inch).height() * UnitsPerInch();
}

void PaintedPrinter::SetOrigin(double left, double top) {
  left_ = left;
  top_ = top;
}

// sx_ and sy_ are user units per inch: Scale(0, 0, 100, 100) on a printable area 8 inches wide
// gives sx_ 12.5. A zero span would leave the factor at 0, which means unset, so it raises
// instead.
void PaintedPrinter::Scale(double left, double top, double right, double bottom) {
  const QRectF page = layout_.paintRect(QPageLayout::Inch);
  if (right == left || bottom == top) PrinterError();
  left_ = left;
  top_ = top;
  sx_ = (right - left) / page.width();
  sy_ = (bottom - top) / page.height();
}

// Page units become inches from the origin, then device pixels: in centimetres with origin 0, x
// 2.54 is 1 inch, 1200 pixels at 1200 dpi.
QPointF PaintedPrinter::Dev(double x, double y) const {
  const double px = sx_ > 0 ? sx_ : UnitsPerInch(), py = sy_ > 0 ? sy_ : UnitsPerInch();
  return {(x - left_) / px * Dpi(), (y - top_) / py * Dpi()};
}

QPainter& PaintedPrinter::Painter() {
  // An inactive painter means no document is open, so this is where a drawing after EndDoc starts
  // the next document; a device that opens but cannot be painted on is closed unprinted before the
  // error.
  if (!painter_.isActive()) {
    device_ = OpenDevice();
    if (!device_ || !painter_.begin(device_)) {
      if (device_) CloseDevice(false);
      device_ = nullptr;
      PrinterError();
    }
    // Set on every begin, since a new begin starts the painter with default hints.
    painter_.setRenderHint(QPainter::Antialiasing, true);
  }
  return painter_;
}

QPen PaintedPrinter::Pen(draw::Rgb c) const {
  QPen pen(ToColor(c));
  // Width 2 at 1200 dpi is 2 / 96 × 1200 = 25 device pixels.
  pen.setWidthF(state_.width / kScreenDpi * Dpi());
  switch (state_.style) {
    case draw::LineStyle::Dash: pen.setStyle(Qt::DashLine); break;
    case draw::LineStyle::Dot: pen.setStyle(Qt::DotLine); break;
    case draw::LineStyle::DashDot: pen.setStyle(Qt::DashDotLine); break;
    case draw::LineStyle::DashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
    case draw::LineStyle::Transparent: pen.setStyle(Qt::NoPen); break;
    case draw::LineStyle::Solid: break;
  }
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

void PaintedPrinter::SetFontName(const std::string& name) { font_.setFamily(ToQ(name)); }

void PaintedPrinter::Line(double x1, double y1, double x2, double y2, draw::Rgb c) {
  QPainter& p = Painter();
  p.setPen(Pen(c));
  p.drawLine(Dev(x1, y1), Dev(x2, y2));
  // The current position moves to the end point, where a following Print writes.
  state_.x = x2;
  state_.y = y2;
}

void PaintedPrinter::Box(double x1, double y1, double x2, double y2, draw::Rgb c) {
  QPainter& p = Painter();
  p.setPen(Pen(c));
  p.setBrush(Qt::NoBrush);
  // normalized lets the two corners come in any order.
  p.drawRect(QRectF(Dev(x1, y1), Dev(x2, y2)).normalized());
  state_.x = x2;
  state_.y = y2;
}

void PaintedPrinter::FilledBox(double x1, double y1, double x2, double y2, draw::Rgb c) {
  QPainter& p = Painter();
  // fillRect takes the colour given and ignores the fill style and the pen.
  p.fillRect(QRectF(Dev(x1, y1), Dev(x2, y2)).normalized(), ToColor(c));
  state_.x = x2;
  state_.y = y2;
}

void PaintedPrinter::Circle(double x, double y, double r, draw::Rgb c) {
  QPainter& p = Painter();
  p.setPen(Pen(c));
  switch (state_.fill) {
    case draw::FillStyle::Solid: p.setBrush(ToColor(state_.fillColor)); break;
    case draw::FillStyle::DiagonalCross:
      p.setBrush(QBrush(ToColor(state_.fillColor), Qt::DiagCrossPattern));
      break;
    case draw::FillStyle::Transparent: p.setBrush(Qt::NoBrush); break;
  }
  // The radius counts in horizontal units.
  const double rx = Dev(x + r, y).x() - Dev(x, y).x();
  // The horizontal radius serves for both axes, so the circle stays round when Scale gives x and y
  // different factors.
  p.drawEllipse(Dev(x, y), std::abs(rx), std::abs(rx));
  state_.x = x;
  state_.y = y;
}

void PaintedPrinter::PSet(double x, double y, draw::Rgb c) {
  QPainter& p = Painter();
  p.setPen(Pen(c));
  p.drawPoint(Dev(x, y));
  state_.x = x;
  state_.y = y;
}

void PaintedPrinter::Print(const std::string& text) {
  QPainter& p = Painter();
  p.setFont(font_);
  p.setPen(ToColor(state_.fore));
  // Metrics on the device give the ascent in device pixels; drawText places the baseline, so the
  // ascent is added to put the text's top at the current position.
  QFontMetricsF m(font_, device_);
  const QPointF at = Dev(state_.x, state_.y);
  p.drawText(QPointF(at.x(), at.y() + m.ascent()), ToQ(text));
  // The next Print goes one line lower.
  state_.y += TextHeight(text);
}

double PaintedPrinter::TextWidth(const std::string& text) const {
  QFontMetricsF m(font_);
  // Screen metrics, in inches, then in the unit.
  return m.horizontalAdvance(ToQ(text)) / m.fontDpi() * (sx_ > 0 ? sx_ : UnitsPerInch());
}

double PaintedPrinter::TextHeight(const std::string&) const {
  QFontMetricsF m(font_);
  // Screen pixels over the font's dpi give inches, then page units by the vertical factor.
  return m.height() / m.fontDpi() * (sy_ > 0 ? sy_ : UnitsPerInch());
}

void PaintedPrinter::EndDoc() {
  if (!painter_.isActive()) Painter();  // an empty page is still a page
  // end returns false when the device could not finish the page; the device is still closed
  // unprinted before the error, so the PDF printer's part file is removed.
  const bool ended = painter_.end();
  device_ = nullptr;
  CloseDevice(ended);
  if (!ended) PrinterError();
}

void PaintedPrinter::KillDoc() {
  // With no document open there is nothing to cancel.
  if (!painter_.isActive()) return;
  // A system printer's job is aborted before the painter ends; the PDF writer has no such call,
  // and CloseDevice(false) removes its part file.
  if (auto* printer = dynamic_cast<QPrinter*>(device_)) printer->abort();
  if (painter_.isActive()) painter_.end();
  device_ = nullptr;
  CloseDevice(false);
}

// ---- the full-scale PDF printer -------------------------------------------------------------

struct PdfPrinter::Impl {
  // Owns the PDF device of the open document; part is the file being written and path the
  // document's file name.
  std::unique_ptr<QPdfWriter> writer;
  std::string part, path;
};

PdfPrinter::PdfPrinter(std::string folder, const QPageSize& paper)
    : PaintedPrinter(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25),
                                 QPageLayout::Inch)),
      folder_(std::move(folder)),
      impl_(std::make_unique<Impl>()) {}

PdfPrinter::~PdfPrinter() {
  // A document still open when the printer goes is cancelled and leaves no file.
  KillDoc();
}

// Every other character becomes '_', so "Wing: B/2" gives "Wing_ B_2.pdf"; leading dots and spaces
// are dropped so no hidden file results, and a name left empty takes the default.
std::string PdfPrinter::PathFor(const std::string& name) const {
  std::string safe;
  for (char c : name) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == ' ' || c == '-' || c == '_' || c == '.' || c == ',' || c == '(' || c == ')';
    safe += keep ? c : '_';
  }
  while (!safe.empty() && (safe.front() == '.' || safe.front() == ' ')) safe.erase(0, 1);
  if (safe.empty()) safe = "Quillworth print";
  return (fs::path(folder_) / (safe + ".pdf")).string();
}

QPagedPaintDevice* PdfPrinter::OpenDevice() {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // The name is taken when the document starts; a later SetDocumentName names the next document.
  impl_->path = PathFor(DocumentName());
  // Written beside the file a link names, so a linked print stays a link.
  impl_->part = FinalTarget(impl_->path) + ".part";
  impl_->writer = std::make_unique<QPdfWriter>(ToQ(impl_->part));
  // 1200 dpi matches the fallback Dpi uses before any device is open.
  impl_->writer->setResolution(1200);
  impl_->writer->setPageLayout(layout_);
  impl_->writer->setTitle(ToQ(DocumentName()));
  impl_->writer->setCreator(QStringLiteral("Quillworth"));
  return impl_->writer.get();
}

void PdfPrinter::CloseDevice(bool printed) {
  // The writer is destroyed first so the PDF is finished and closed before it is moved.
  impl_->writer.reset();
  std::error_code ec;
  if (printed) {
    // A print that replaces an earlier one keeps its permissions.
    const fs::path target = FinalTarget(impl_->path);
    const fs::file_status old = fs::status(target, ec);
    // The old file's permissions go onto the part file before it takes the old file's place.
    if (!ec && fs::is_regular_file(old)) fs::permissions(impl_->part, old.permissions(), ec);
    // The rename replaces an existing file; a failure leaves ec set and goes on to removal and the
    // error.
    fs::rename(impl_->part, target, ec);
    if (!ec) {
      // The list records the document's path as named, not the file it resolves to.
      written.push_back(impl_->path);
      return;
    }
  }
  // Reached on a cancel or a failed rename; the part file is never left behind.
  fs::remove(impl_->part, ec);
  if (printed) PrinterError();
}

QPageSize LocalePaper() {
  // The territory of the default locale decides the paper.
  switch (QLocale().territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Philippines:
      return QPageSize(QPageSize::Letter);
    default:
      return QPageSize(QPageSize::A4);
  }
}

// ---- the system's printers ------------------------------------------------------------------

namespace {

class SystemPrinter : public PaintedPrinter {
 public:
  explicit SystemPrinter(const QPrinterInfo& info)
      : PaintedPrinter(QPageLayout()), printer_(info, QPrinter::HighResolution) {
    name_ = FromQ(info.printerName());
    layout_ = printer_.pageLayout();
  }
  std::string DeviceName() const override { return name_; }

 protected:
  QPagedPaintDevice* OpenDevice() override {
    printer_.setDocName(ToQ(DocumentName()));
    // The layout is written back at each document, with the document name the job carries.
    printer_.setPageLayout(layout_);
    return &printer_;
  }
  // Nothing to do: the job goes to the printer when the painter ends, and an abort was already
  // sent by KillDoc.
  void CloseDevice(bool) override {}

 private:
  QPrinter printer_;
  std::string name_;
};

}  // namespace

QtPrinters::QtPrinters(std::string pdfFolder) {
  const QString defaultName = QPrinterInfo::defaultPrinterName();
  int defaultIndex = -1;
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
    // Taken before the push, so it is this printer's position in the list.
    if (info.printerName() == defaultName) defaultIndex = static_cast<int>(printers_.size());
    printers_.push_back(std::make_unique<SystemPrinter>(info));
  }
  printers_.push_back(std::make_unique<PdfPrinter>(std::move(pdfFolder), LocalePaper()));
  // The PDF printer is last and becomes current when no system printer bears the default's name;
  // the list is never empty, so the index is valid.
  current_ = defaultIndex >= 0 ? defaultIndex : static_cast<int>(printers_.size()) - 1;
}

QtPrinters::~QtPrinters() = default;

std::vector<std::string> QtPrinters::Names() const {
  std::vector<std::string> v;
  for (const auto& p : printers_) v.push_back(p->DeviceName());
  return v;
}

// current_ is always in range: the constructor sets a valid index and Select refuses any other.
Printer& QtPrinters::Current() { return *printers_[static_cast<size_t>(current_)]; }

bool QtPrinters::Select(int index) {
  if (index < 0 || index >= static_cast<int>(printers_.size())) return false;
  current_ = index;
  return true;
}

}  // namespace qw::platform
