#pragma once
// The spreadsheet sheets of the drag polars: one sheet "DragPolar_i" per stored polar.
#include "platform/spreadsheet.h"
#include "settings/settings.h"
#include "tunnel/solver/polar_store.h"

namespace qw::plots {

// Fills a new workbook (as the spreadsheet program hands it out, with one sheet) with a
// sheet per polar 1..PolarCount; with no polar it keeps its one empty sheet.
void ExcelPolarSheets(Workbook& book, const PolarStore& polars, const SettingsArray& tunnelParams);

}  // namespace qw::plots
