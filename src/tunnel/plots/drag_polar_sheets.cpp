/*
 * Writes each stored polar to its own worksheet: the label, the Reynolds number, and a table with
 * one row per point. Sheets are added until there is one per polar. Sheet i is then named and
 * filled from PolarStore slot i. Coefficients are written as formatted text, not as numbers.
 */
#include "tunnel/plots/drag_polar_sheets.h"

#include "common/numtext.h"

namespace qw::plots {

namespace {

// A coefficient goes to its cell as the text of its pattern.
void SetFormatted(Worksheet& sh, int row, int col, double v, const std::string& pattern) {
  // The cell holds exactly the digits of the pattern: with "0.0000", 0.01234 becomes "0.0123".
  sh.SetText(row, col, num::Format(v, pattern));
}

}  // namespace

void ExcelPolarSheets(Workbook& book, const PolarStore& s, const SettingsArray& tunnelParams) {
  const int count = PolarCountOf(tunnelParams);
  while (book.SheetCount() < count) book.AddSheet();
  for (int i = 1; i <= count; ++i) {
    Worksheet& sh = book.Sheet(i);
    sh.SetName("DragPolar_" + num::General(static_cast<long long>(i)));
    sh.SetText(1, 1, "NAME = ");
    sh.SetText(1, 2, s.PolarLabel(i));
    sh.SetText(3, 1, "ReyN = ");
    double re = 0;
    // Only text that parses as a grouped number becomes a numeric cell; any other text is copied
    // unchanged.
    if (num::TryGroupedNumber(s.PolarReynoldsText(i), re))
      sh.SetNumber(3, 2, re);
    else
      sh.SetText(3, 2, s.PolarReynoldsText(i));
    const char* heads[5] = {"AOA", "Cl", "Cd", "Cm", "COP"};
    for (int c = 0; c < 5; ++c) sh.SetText(6, c + 1, heads[c]);
    sh.SetColumnWidth(2, 2, 20);
    const int n = s.PolarPointCount(i);
    for (int j = 1; j <= n; ++j) {
      // Row 6 holds the headers, so point j lands on row 6 + j, starting at row 7.
      const int row = 6 + j;
      sh.SetNumber(row, 1, s.PolarAlpha(i, j));
      SetFormatted(sh, row, 2, s.PolarCL(i, j), "#0.000");
      SetFormatted(sh, row, 3, s.PolarCD(i, j), "0.0000");
      SetFormatted(sh, row, 4, s.PolarCM(i, j), "#0.000");
      // Zero lift leaves the centre of pressure undefined: its cell stays empty.
      if (s.PolarCOPDefined(i, j)) SetFormatted(sh, row, 5, s.PolarCOP(i, j), "#0.0");
    }
  }
}

}  // namespace qw::plots
