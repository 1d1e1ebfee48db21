#pragma once
// The printing layer: the installed printers and the current one, which is a drawing surface
// (draw::Canvas) with what printing adds to it: a page unit and the printable page size in it,
// the page origin, the pen and fill state read back, and documents that are ended (printed)
// or cancelled. Drawing after a document ended starts the next one. Coordinates are in the
// page unit from the page origin, y running down the page.
//
// Backends: the system's printers and a full-scale PDF printer (platform/qt/qt_printers.h), and
// a recorder for tests (tests/doubles). A printer that cannot do what it is asked raises
// QwError (482, "Printer error"), as the classic printer object did.
#include <string>
#include <vector>

#include "common/canvas.h"

namespace qw::platform {

enum class PrintUnit { Inch, Centimetre };

inline constexpr int kPrinterError = 482;

class Printer : public draw::Canvas {
 public:
  virtual std::string DeviceName() const = 0;
  // The name of the documents that follow (the PDF printer names its files by it).
  virtual void SetDocumentName(const std::string& name) = 0;
  // The unit of every later coordinate, size and radius; the origin becomes (0, 0).
  virtual void SetUnit(PrintUnit unit) = 0;
  // The printable width and height of the page, in the unit.
  virtual double PageWidth() const = 0;
  virtual double PageHeight() const = 0;
  // The drawing coordinates shown at the left and top edges of the printable area.
  virtual void SetOrigin(double left, double top) = 0;
  virtual int DrawWidth() const = 0;
  virtual draw::FillStyle FillStyle() const = 0;
  virtual draw::Rgb FillColor() const = 0;
  // The page drawn since the last end is printed; the next drawing starts a new document.
  virtual void EndDoc() = 0;
  // The document being drawn is discarded.
  virtual void KillDoc() = 0;
};

class Printers {
 public:
  virtual ~Printers() = default;
  // The installed printers' names, in the system's order.
  virtual std::vector<std::string> Names() const = 0;
  // The current printer (the system's default at first).
  virtual Printer& Current() = 0;
  // Makes printer `index` (from 0, in the order of Names) current; false past the list.
  virtual bool Select(int index) = 0;
};

}  // namespace qw::platform
