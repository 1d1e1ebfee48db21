#pragma once
// The spreadsheet of the desktop: workbooks go into the user's documents folder and open in
// the program the desktop associates with .xlsx files.
#include <memory>

#include "platform/spreadsheet.h"

namespace qw {

std::unique_ptr<Spreadsheet> MakeDesktopSpreadsheet();

}  // namespace qw
