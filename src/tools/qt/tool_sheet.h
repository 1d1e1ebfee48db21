#pragma once
// Where a tool window's spreadsheet tables go: the desktop's spreadsheet program unless a test
// hands the window another. A table that cannot be shown is reported with its reason.
#include <memory>

#include "platform/spreadsheet.h"

namespace qw {

class ToolSheet {
 public:
  void SetSpreadsheet(Spreadsheet* s) { spreadsheet_ = s; }
  // Hands the workbook over; a failure is shown in a message box.
  void ShowWorkbook(const Workbook& book);

 private:
  Spreadsheet* spreadsheet_ = nullptr;
  std::unique_ptr<Spreadsheet> desktop_;
};

}  // namespace qw
