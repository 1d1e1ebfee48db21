/*
 * Prints an airfoil at full scale, tiled over as many sheets as it needs. ReadPrintBoxes turns the
 * window's texts into a PrintRequest. PrintAirfoil lays out the ribs with PrintRibs and bounds the
 * sheet grid. It then finds the sheets actually touched with PrintSheets, which tests every
 * outline segment against each cell in its bounding box through Crosses. Each sheet is drawn in
 * turn with the whole drawing shifted by the sheet's origin.
 */
#include "output/print_airfoil.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>
#include <utility>

#include "common/numtext.h"
#include "output/cad_export.h"

namespace qw {

namespace {

constexpr int kMaxRibs = 1000;

// A drawing point: h across the page, v down it, in the page unit.
struct Point {
  double h, v;
};

// Whether segment a-b passes through the inside of the rectangle (h0, v0)-(h1, v1): clipped to
// the closed rectangle, a piece of positive length whose middle is strictly inside. A piece
// along a border or a touch at one point does not count; a segment of no length counts when
// its point is strictly inside.
bool Crosses(Point a, Point b, double h0, double v0, double h1, double v1) {
  auto inside = [&](double h, double v) { return h0 < h && h < h1 && v0 < v && v < v1; };
  const double dh = b.h - a.h, dv = b.v - a.v;
  if (dh == 0 && dv == 0) return inside(a.h, a.v);
  // t0 and t1 bound the part of a-b, parameter t from 0 to 1, that lies within all four edges seen
  // so far.
  double t0 = 0, t1 = 1;
  auto clip = [&](double p, double q) {  // p t <= q
    // A segment parallel to this edge is kept whole when it lies on the inner side, and dropped
    // otherwise.
    if (p == 0) return q >= 0;
    const double r = q / p;
    if (p < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    return t0 <= t1;
  };
  if (!clip(-dh, a.h - h0) || !clip(dh, h1 - a.h) || !clip(-dv, a.v - v0) || !clip(dv, v1 - a.v)) return false;
  if (!(t1 > t0)) return false;
  // The midpoint test drops pieces running along a border. For example, a=(0,0), b=(0,1) in the
  // square (0,0)-(1,1) keeps t from 0 to 1, but its midpoint (0,0.5) has h = 0, which is not
  // strictly inside.
  const double t = (t0 + t1) / 2;
  return inside(a.h + t * dh, a.v + t * dv);
}

// Column 4 is centred on h = 0: h = 0 gives floor(4.5) = 4, and h = -0.6 W gives floor(3.9) = 3.
// Row 1 starts at v = 0, and v = H already falls in row 2.
int Column(double h, double w) { return static_cast<int>(std::floor(h / w + 4.5)); }
int Row(double v, double hgt) { return static_cast<int>(std::floor(v / hgt)) + 1; }

void Refuse(platform::Dialogs& dialogs, const std::string& text) {
  dialogs.MsgBox(text, platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
}

std::string SheetName(const std::string& airfoil, const PrintSheet& s) {
  return airfoil + " (column " + std::to_string(s.column) + ", row " + std::to_string(s.row) + ")";
}

}  // namespace

std::vector<PrintRib> PrintRibs(double rootChord, double tipChord, int ribCount) {
  // A count of 0 or 1 gives the root rib alone, at offset 0.
  if (ribCount <= 1) return {{rootChord, 0.0}};
  const double step = (rootChord - tipChord) / (ribCount - 1);
  std::vector<PrintRib> ribs;
  // Each offset is half the chord lost, so all ribs share their mid-chord point. For example, root
  // 10, tip 6 and 3 ribs give step 2, chords 10, 8 and 6, offsets 0, 1 and 2, and mid-chord 5 on
  // every rib.
  for (int r = 1; r <= ribCount; ++r) ribs.push_back({rootChord - (r - 1) * step, (r - 1) * step / 2});
  return ribs;
}

std::vector<PrintSheet> PrintSheets(const std::vector<PrintRib>& ribs, const Array<float>& x,
                                    const Array<float>& y, double w, double hgt) {
  const int n = CadPointCount(x);
  std::set<std::pair<int, int>> flagged;
  for (const PrintRib& rib : ribs) {
    // The chord runs down the page: x of the contour becomes v, and y becomes h.
    auto at = [&](int k) { return Point{rib.chord * y(k), rib.offset + rib.chord * x(k)}; };
    // With one point, k starts at 1 and b equals a, so the segment has no length and flags the
    // sheet holding that point.
    for (int k = std::min(n, 2); k <= n; ++k) {
      const Point a = at(k), b = at(k > 1 ? k - 1 : k);
      // Only the cells of the segment's bounding box are tested.
      const int i0 = Column(std::min(a.h, b.h), w), i1 = Column(std::max(a.h, b.h), w);
      const int j0 = Row(std::min(a.v, b.v), hgt), j1 = Row(std::max(a.v, b.v), hgt);
      for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j)
          if (Crosses(a, b, w * (i - 4.5), hgt * (j - 1), w * (i - 3.5), hgt * j)) flagged.insert({i, j});
    }
  }
  std::vector<PrintSheet> sheets;
  // The set keeps each sheet once, ordered by column, then by row within a column.
  for (const auto& [i, j] : flagged) sheets.push_back({i, j});
  return sheets;
}

Outcome ReadPrintBoxes(const PrintBoxes& boxes, PrintRequest& request, platform::Dialogs& dialogs) {
  const auto refuse = [&](const char* box, const std::string& message) {
    Refuse(dialogs, message);
    return Outcome::Failure(message, 0, box);
  };
  // A chord past the largest single-precision number is a number above zero that no sheet
  // grid can hold: its message says so instead of asking for a number above zero.
  const auto chordRefusal = [&](const char* box, const char* which, const std::string& text) {
    double v = 0;
    if (num::TryNumber(text, v) && v > static_cast<double>(FLT_MAX))
      return refuse(box, std::string("The ") + which + " chord is too large to print. Please choose a smaller chord.");
    return refuse(box, std::string("The ") + which + " chord must be a number greater than zero.");
  };
  PrintRequest r;
  r.inches = boxes.inches;
  double value = 0;
  // The root chord is read first, so its refusal comes before any other box's.
  if (!ChordNumber(boxes.rootChord, value)) return chordRefusal("txtChordRoot", "root", boxes.rootChord);
  r.rootChord = static_cast<float>(value);
  // With a single rib, the tip equals the root, so PrintRibs steps by zero.
  r.tipChord = r.rootChord;
  if (boxes.multipleRibs) {
    // A negative count passes this test and is floored and clamped below: "7.9" gives 7 and "-3"
    // gives 0.
    if (!num::TryNumber(boxes.ribCount, value) || value > kMaxRibs)
      return refuse("txtNumberOfRibs",
                    "The number of ribs must be a number no larger than " + std::to_string(kMaxRibs) + ".");
    r.ribCount = static_cast<int>(std::max(std::floor(value), 0.0));
    if (!ChordNumber(boxes.tipChord, r.tipChord))  // kept in double precision
      return chordRefusal("txtChordTip", "tip", boxes.tipChord);
  }
  // `request` is written only when every box was accepted.
  request = r;
  return Outcome::Ok();
}

Outcome PrintAirfoil(platform::Printer& printer, platform::Dialogs& dialogs, const PrintRequest& request,
                     const Array<float>& x, const Array<float>& y, const std::string& airfoilName) {
  const char* kRoutine = "PrintAirfoil";
  // A request is held to the bounds its boxes have, however it was made.
  if (!(request.rootChord > 0) || !(request.tipChord > 0) || request.tipChord > FLT_MAX || request.ribCount > kMaxRibs)
    return Outcome::Failure("The chords or the number of ribs cannot be printed.", 0, kRoutine);
  const float rootChord = request.rootChord;
  const std::vector<PrintRib> ribs = PrintRibs(rootChord, request.tipChord, request.ribCount);
  const int n = CadPointCount(x);

  try {
    printer.SetUnit(request.inches ? platform::PrintUnit::Inch : platform::PrintUnit::Centimetre);
    const double w = printer.PageWidth(), hgt = printer.PageHeight();
    if (!(w > 0) || !(hgt > 0)) throw QwError(platform::kPrinterError, "Printer error");

    // The grid is bounded before it is walked: a drawing of more sheets than any user tapes
    // together is refused.
    double reachH = 0, reachV = 0;
    for (const PrintRib& rib : ribs)
      for (int k = 1; k <= n; ++k) {
        reachH = std::max(reachH, std::fabs(rib.chord * y(k)));
        reachV = std::max(reachV, std::fabs(rib.offset + rib.chord * x(k)));
      }
    // The estimate covers both sides of the chord line plus a margin. For example, a reach of 2.5
    // W and 1.2 H gives (3·2+2)·(2·2+2) = 8·6 = 48 cells; above 4e6, the walk in PrintSheets is
    // skipped.
    const double cells = (std::ceil(reachH / w) * 2 + 2) * (std::ceil(reachV / hgt) * 2 + 2);
    std::vector<PrintSheet> sheets;
    if (cells <= 4.0e6) sheets = PrintSheets(ribs, x, y, w, hgt);
    if (cells > 4.0e6 || static_cast<int>(sheets.size()) > kMaxPrintSheets) {
      Refuse(dialogs, "Printing this airfoil would take more than " + std::to_string(kMaxPrintSheets) +
                          " sheets of paper. Please choose a smaller chord.");
      return Outcome::Failure("too many sheets", 0, kRoutine);
    }
    const int count = static_cast<int>(sheets.size());
    if (dialogs.MsgBox("Printing this airfoil will require " + std::to_string(count) + " sheets of paper. Okay?",
                       platform::Buttons::YesNo) != platform::Answer::Yes)
      return Outcome::Cancel(kRoutine);

    for (const PrintSheet& s : sheets) {
      const double left = w * (s.column - 4.5), top = hgt * (s.row - 1);
      printer.SetDocumentName(SheetName(airfoilName, s));
      printer.SetOrigin(left, top);
      // A single sheet needs no alignment marks.
      if (count > 1) {
        // Quarter circles at the corners, to lay the sheets together.
        const int width = printer.DrawWidth();
        const draw::FillStyle fill = printer.FillStyle();
        const draw::Rgb fillColor = printer.FillColor();
        // The pen and fill are set for the marks and restored right after, so the outline uses the
        // printer's own settings. The radius 0.25 is in the chosen unit.
        printer.SetDrawWidth(width * 3);
        printer.SetFillStyle(draw::FillStyle::DiagonalCross);
        printer.SetFillColor(draw::color::kBlack);
        for (auto [h, v] : {std::pair{left, top}, {left + w, top}, {left, top + hgt}, {left + w, top + hgt}})
          printer.Circle(h, v, 0.25);
        printer.SetDrawWidth(width);
        printer.SetFillStyle(fill);
        printer.SetFillColor(fillColor);
      }
      // Sheet (4, 1) holds the drawing origin and spans h from -0.5 W to 0.5 W, so the text at
      // -0.45 W sits near its left edge.
      if (s.column == 4 && s.row == 1) {
        printer.SetFontSize(10);
        printer.Text(-0.45 * w, 0.05 * hgt, airfoilName);
        printer.Text(-0.45 * w, 0.10 * hgt,
                     "Chord = " + num::GeneralSingle(rootChord) + (request.inches ? " inches." : " centimeters."));
        printer.Text(-0.45 * w, 0.15 * hgt, "Printed By Quillworth");
      }
      // Every rib's whole outline is sent to each sheet, placed by that sheet's origin.
      for (const PrintRib& rib : ribs)
        for (int k = 2; k <= n; ++k)
          printer.Line(rib.chord * y(k), rib.offset + rib.chord * x(k), rib.chord * y(k - 1),
                       rib.offset + rib.chord * x(k - 1));
      // The chord line of the root rib, down h = 0 from its leading edge.
      printer.Line(0, 0, 0, rootChord);
      // Ending the document here makes each sheet a print job of its own.
      printer.EndDoc();
    }
    return Outcome::Ok();
  } catch (const QwError& e) {
    dialogs.MsgBox(kPrintFailure, platform::Buttons::OK, kPrintFailureTitle);
    // KillDoc cancels the document being drawn when the failure came.
    printer.KillDoc();
    return Outcome::FromError(e, kRoutine);
  } catch (const std::exception& e) {
    dialogs.MsgBox(kPrintFailure, platform::Buttons::OK, kPrintFailureTitle);
    printer.KillDoc();
    return Outcome::Failure(e.what(), 0, kRoutine);
  }
}

}  // namespace qw
