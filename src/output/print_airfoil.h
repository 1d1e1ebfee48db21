#pragma once
// Full-scale printing of the current airfoil (PrintAirfoil): one outline at the root chord, or
// a series of ribs stepping evenly from the root chord to the tip chord on one mid-chord point,
// the chord running down the page. A drawing larger than a page is tiled over a grid of sheets
// marked at their corners; each sheet is a print document of its own, after the user agreed
// to the number of sheets.
//
// Drawing coordinates (h, v) in the page unit: h across the page, 0 on the chord line at the
// middle of column 4; v down the page, 0 at the root rib's leading edge on the top edge of row
// 1. Sheet (i, j) shows h from W (i - 4.5) to W (i - 3.5) and v from H (j - 1) to H j.
#include <string>
#include <vector>

#include "common/array.h"
#include "common/outcome.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

namespace qw {

// What the print window holds when "PRINT" is pressed.
struct PrintBoxes {
  std::string rootChord = "1";   // the texts of the boxes
  std::string tipChord = "1";
  std::string ribCount = "5";
  bool multipleRibs = false;
  bool inches = false;           // PrintUnits is 1
};

// What one print draws: a single outline at the root chord, or ribCount ribs from the root
// to the tip chord (0 and 1 draw the root rib alone).
struct PrintRequest {
  float rootChord = 1;
  double tipChord = 1;
  int ribCount = 1;
  bool inches = false;
};

inline constexpr const char* kPrintFailure =
    "There was a problem printing. Make sure the printer is turned on and there is enough paper.";
inline constexpr const char* kPrintFailureTitle = "Message from Quillworth";
// At most this many sheets are printed for one drawing.
inline constexpr int kMaxPrintSheets = 357;

struct PrintSheet {
  int column = 0, row = 0;
};

// The ribs as PrintAirfoil lays them out: chord and offset (v of its leading edge) of each.
struct PrintRib {
  double chord = 0, offset = 0;
};
std::vector<PrintRib> PrintRibs(double rootChord, double tipChord, int ribCount);

// The sheets of the grid that an outline segment of a rib crosses (its inside, not only a
// border), column by column and row by row inside a column; a drawing of one point flags the
// sheet holding it. `x`, `y`: the contour (count in element 0).
std::vector<PrintSheet> PrintSheets(const std::vector<PrintRib>& ribs, const Array<float>& x,
                                    const Array<float>& y, double pageWidth, double pageHeight);

// The boxes into a request, before anything is asked or printed: the root chord, then (with
// several ribs) the rib count and the tip chord. A chord must be a number above zero that a
// single holds; the rib count a number no larger than 1000, its whole part taken. The first
// refused box fails the reading with its message, which the user is shown (critical).
Outcome ReadPrintBoxes(const PrintBoxes& boxes, PrintRequest& request, platform::Dialogs& dialogs);

// Asks for the number of sheets and prints them on `printer`. Ok when the sheets were printed,
// Cancelled when the user answered No, Failed when the printer failed (the user has been told;
// the document being drawn was cancelled).
Outcome PrintAirfoil(platform::Printer& printer, platform::Dialogs& dialogs, const PrintRequest& request,
                     const Array<float>& x, const Array<float>& y, const std::string& airfoilName);

}  // namespace qw
