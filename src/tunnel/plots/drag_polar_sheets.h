#pragma once
// The spreadsheet sheets of the drag polars: one sheet "DragPolar_i" per stored polar.
#include "platform/spreadsheet.h"

namespace qw {
struct Workspace;
}

namespace qw::plots {

// Fills a new workbook (as the spreadsheet program hands it out, with one sheet) with a
// sheet per polar 1..PolarCount; with no polar it keeps its one empty sheet.
void ExcelPolarSheets(Workbook& book, const Workspace& ws);

}  // namespace qw::plots
