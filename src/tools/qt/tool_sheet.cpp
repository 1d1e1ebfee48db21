/*
 * Creates the desktop spreadsheet only on first use and only when no other was set, keeps it for
 * later workbooks, and reports any failure.
 */
#include "tools/qt/tool_sheet.h"

#include "platform/qt/spreadsheet_desktop.h"
#include "ui/app.h"

namespace qw {

void ToolSheet::ShowWorkbook(const Workbook& book) {
  if (!spreadsheet_) {
    if (!desktop_) desktop_ = MakeDesktopSpreadsheet();
    spreadsheet_ = desktop_.get();
  }
  const SpreadsheetResult r = spreadsheet_->Show(book);
  if (!r.ok()) Dlg().MsgBox(r.outcome.message);
}

}  // namespace qw
