#include "output/coordinate_sheet.h"

#include "output/cad_export.h"

namespace qw {

Workbook ExcelCoordinateSheet(const Array<float>& x, const Array<float>& y, const std::string& airfoilName) {
  Workbook book(airfoilName.empty() ? "AIRFOIL" : airfoilName);
  Worksheet& sheet = book.Sheet(1);
  sheet.SetName("AIRFOIL");
  sheet.SetText(1, 1, airfoilName);
  sheet.SetText(2, 1, "INDEX");
  sheet.SetText(2, 2, "X_Coord");
  sheet.SetText(2, 3, "Y_Coord");
  const int n = CadPointCount(x);
  // B3 to D(n + 2); with no point the range runs up to row 2, as the program would take it.
  sheet.SetNumberFormat(3, 2, n + 2, 4, "#0.000000");
  for (int k = 1; k <= n; ++k) {
    sheet.SetNumber(k + 2, 1, k);
    sheet.SetNumber(k + 2, 2, x(k));
    sheet.SetNumber(k + 2, 3, y(k));
  }
  return book;
}

Outcome SendCoordinatesToExcel(Spreadsheet& sheet, const Array<float>& x, const Array<float>& y,
                               const std::string& airfoilName) {
  SpreadsheetResult r = sheet.Show(ExcelCoordinateSheet(x, y, airfoilName));
  return r.outcome;
}

}  // namespace qw
