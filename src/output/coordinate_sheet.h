#pragma once
// The coordinate spreadsheet of the current airfoil (SendCoordinatesToExcel): one sheet
// "AIRFOIL" with the airfoil's name in A1, the headers "INDEX", "X_Coord", "Y_Coord" in row 2
// and point k of the contour in row k + 2, columns B to D of the data rows in "#0.000000".
#include <string>

#include "common/array.h"
#include "common/outcome.h"
#include "platform/spreadsheet.h"

namespace qw {

// The workbook of the contour x/y (count in element 0, chord 1, written unchanged).
Workbook ExcelCoordinateSheet(const Array<float>& x, const Array<float>& y, const std::string& airfoilName);

// Hands the workbook to the spreadsheet program. A failure's message says what happened and
// where the workbook was written, if it was.
Outcome SendCoordinatesToExcel(Spreadsheet& sheet, const Array<float>& x, const Array<float>& y,
                               const std::string& airfoilName);

}  // namespace qw
