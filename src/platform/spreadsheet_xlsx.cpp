// The in-memory workbook and its .xlsx writer (libxlsxwriter).
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

#include "common/qwerror.h"
#include "platform/spreadsheet.h"

namespace qw {

namespace {
// The sheet's limits; an address outside them is error 9 as an index out of range would be.
constexpr int kMaxRow = 1048576, kMaxCol = 16384;

// Every setter and CellName pass through here, so row or column 0, or anything beyond 1048576 rows
// or 16384 columns, is refused before anything is stored.
void CheckCell(int row, int col) {
  if (row < 1 || row > kMaxRow || col < 1 || col > kMaxCol) Raise(err::kSubscript);
}
}  // namespace

std::string CellName(int row, int col) {
  CheckCell(row, col);
  std::string letters;
  // Letters without a zero digit: each pass takes (c-1)%26 as the last letter and carries on with
  // (c-1)/26. Example: 28 gives 27%26=1, 'B', then c=1 gives 'A', so "AB"; 26 gives 25, 'Z', then
  // c=0, so "Z".
  for (int c = col; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), char('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

void Worksheet::SetName(const std::string& name) { name_ = name; }

void Worksheet::SetNumber(int row, int col, double v) {
  CheckCell(row, col);
  // A later write to the same cell replaces its value, whatever kind it held.
  cells_[{row, col}] = v;
}

void Worksheet::SetText(int row, int col, const std::string& s) {
  CheckCell(row, col);
  cells_[{row, col}] = s;
}

void Worksheet::SetNumberFormat(int row1, int col1, int row2, int col2, const std::string& format) {
  CheckCell(row1, col1);
  CheckCell(row2, col2);
  // The corners are ordered so a range given bottom-right first covers the same cells; ranges are
  // appended and never merged, which the latest-wins lookup in FormatAt depends on.
  formats_.push_back({std::min(row1, row2), std::min(col1, col2), std::max(row1, row2),
                      std::max(col1, col2), format});
}

void Worksheet::SetColumnWidth(int col1, int col2, double width) {
  CheckCell(1, col1);
  CheckCell(1, col2);
  // Each column in the span gets its own entry; col1=3 and col2=1 set columns 1, 2 and 3.
  for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c) widths_[c] = width;
}

CellValue Worksheet::Cell(int row, int col) const {
  auto it = cells_.find({row, col});
  // An unset cell reads as monostate, so Number gives 0 and Text gives "" for it.
  return it == cells_.end() ? CellValue{} : it->second;
}

double Worksheet::Number(int row, int col) const {
  CellValue v = Cell(row, col);
  return std::holds_alternative<double>(v) ? std::get<double>(v) : 0.0;
}

std::string Worksheet::Text(int row, int col) const {
  CellValue v = Cell(row, col);
  return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
}

bool Worksheet::IsEmpty(int row, int col) const {
  return std::holds_alternative<std::monostate>(Cell(row, col));
}

std::string Worksheet::FormatAt(int row, int col) const {
  // Scans from the newest range back. Example: "0.00" on A1:B2, then "0%" on B2; B2 gives "0%" and
  // A1 gives "0.00".
  for (auto it = formats_.rbegin(); it != formats_.rend(); ++it)
    if (row >= it->row1 && row <= it->row2 && col >= it->col1 && col <= it->col2) return it->format;
  return {};
}

double Worksheet::ColumnWidth(int col) const {
  auto it = widths_.find(col);
  return it == widths_.end() ? 0.0 : it->second;
}

int Worksheet::LastRow() const {
  int r = 0;
  // Only stored cells count; formats and widths do not, so a sheet holding only formats reports 0.
  for (const auto& [rc, v] : cells_) r = std::max(r, rc.first);
  return r;
}

int Worksheet::LastColumn() const {
  int c = 0;
  for (const auto& [rc, v] : cells_) c = std::max(c, rc.second);
  return c;
}

// The first sheet comes from AddSheet, so a new workbook always holds "Sheet1".
Workbook::Workbook(std::string title) : title_(std::move(title)) { AddSheet(); }

Worksheet& Workbook::Sheet(int index) {
  if (index < 1 || index > SheetCount()) Raise(err::kSubscript);
  return sheets_[static_cast<std::size_t>(index - 1)];
}

const Worksheet& Workbook::Sheet(int index) const {
  if (index < 1 || index > SheetCount()) Raise(err::kSubscript);
  return sheets_[static_cast<std::size_t>(index - 1)];
}

Worksheet& Workbook::AddSheet() {
  // The number is the count before the append, so the third sheet added is "Sheet3" even if an
  // earlier sheet was renamed to that; WriteXlsx refuses duplicate names.
  sheets_.emplace_back("Sheet" + std::to_string(sheets_.size() + 1));
  return sheets_.back();
}

Worksheet* Workbook::SheetByName(const std::string& name) {
  // The first sheet whose name matches exactly, case included; nullptr when none does.
  for (auto& s : sheets_)
    if (s.Name() == name) return &s;
  return nullptr;
}

const Worksheet* Workbook::SheetByName(const std::string& name) const {
  for (const auto& s : sheets_)
    if (s.Name() == name) return &s;
  return nullptr;
}

XlsxSpreadsheet::XlsxSpreadsheet(std::string folder, Opener opener)
    : folder_(std::move(folder)), opener_(std::move(opener)) {}

std::string XlsxSpreadsheet::FreePath(const std::string& folder, const std::string& title) {
  namespace fs = std::filesystem;
  std::string base;
  // Characters that Windows forbids in file names become '_', and an empty title becomes "Book".
  // Example: "A/B" gives "A_B.xlsx".
  for (char ch : title.empty() ? std::string("Book") : title)
    base += (ch == '/' || ch == '\\' || ch == ':' || ch == '*' || ch == '?' || ch == '"' ||
             ch == '<' || ch == '>' || ch == '|')
                ? '_'
                : ch;
  fs::path p = fs::path(folder) / (base + ".xlsx");
  std::error_code ec;
  // Numbering starts at 2: "Polar.xlsx", then "Polar (2).xlsx", then "Polar (3).xlsx". The
  // error_code form of exists returns false on an error, which stops the loop at that name.
  for (int n = 2; fs::exists(p, ec); ++n) p = fs::path(folder) / (base + " (" + std::to_string(n) + ").xlsx");
  return p.string();
}

Outcome XlsxSpreadsheet::WriteXlsx(const Workbook& book, const std::string& path) {
  lxw_workbook* wb = workbook_new(path.c_str());
  if (!wb) return Outcome::Failure("The workbook " + path + " could not be created.");
  std::string problem;
  std::map<std::string, lxw_format*> formats;
  // Each distinct number-format code gets one lxw_format, which is reused; the general format ""
  // maps to nullptr, libxlsxwriter's default.
  auto formatFor = [&](const std::string& code) -> lxw_format* {
    if (code.empty()) return nullptr;
    auto it = formats.find(code);
    if (it != formats.end()) return it->second;
    lxw_format* f = workbook_add_format(wb);
    format_set_num_format(f, code.c_str());
    return formats[code] = f;
  };
  std::set<std::string> names;
  // The first problem stops the sheet loop, but the workbook is still closed below so its handle
  // is freed.
  for (int i = 1; i <= book.SheetCount() && problem.empty(); ++i) {
    const Worksheet& sheet = book.Sheet(i);
    // A name must pass libxlsxwriter's sheet-name rules and be unique within the book by exact
    // comparison.
    if (workbook_validate_sheet_name(wb, sheet.Name().c_str()) != LXW_NO_ERROR ||
        !names.insert(sheet.Name()).second) {
      problem = "The sheet name \"" + sheet.Name() + "\" is not allowed.";
      break;
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.Name().c_str());
    if (!ws) {
      problem = "The sheet \"" + sheet.Name() + "\" could not be added.";
      break;
    }
    for (const auto& [col, width] : sheet.Widths())
      worksheet_set_column(ws, static_cast<lxw_col_t>(col - 1), static_cast<lxw_col_t>(col - 1), width, nullptr);
    std::set<std::pair<int, int>> done;
    for (const auto& [rc, value] : sheet.Cells()) {
      auto [row, col] = rc;
      // Each cell takes the format of the newest range that covers it, or none.
      lxw_format* f = formatFor(sheet.FormatAt(row, col));
      lxw_row_t r = static_cast<lxw_row_t>(row - 1);
      lxw_col_t c = static_cast<lxw_col_t>(col - 1);
      lxw_error e = LXW_NO_ERROR;
      if (std::holds_alternative<double>(value))
        e = worksheet_write_number(ws, r, c, std::get<double>(value), f);
      else if (std::holds_alternative<std::string>(value))
        e = worksheet_write_string(ws, r, c, std::get<std::string>(value).c_str(), f);
      if (e != LXW_NO_ERROR) {
        problem = "Cell " + CellName(row, col) + " could not be written: " + lxw_strerror(e);
        break;
      }
      // Written cells are recorded so the format pass below does not overwrite them with blanks.
      done.insert(rc);
    }
    // Formatted but empty cells keep their format, as a range formatted before it is filled does.
    for (const auto& range : sheet.Formats())
      for (int row = range.row1; row <= range.row2 && problem.empty(); ++row)
        for (int col = range.col1; col <= range.col2; ++col)
          if (!done.count({row, col})) {
            // A cell covered by several ranges is written once, with the format FormatAt picks,
            // and then recorded as done.
            worksheet_write_blank(ws, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(col - 1),
                                  formatFor(sheet.FormatAt(row, col)));
            done.insert({row, col});
          }
  }
  // errno is cleared so the value read after the close reflects only what the close itself did.
  errno = 0;
  lxw_error closed = workbook_close(wb);
  const int error = errno;  // the system's reason, when the file itself could not be made
  // A problem found earlier takes precedence over the close result; the system reason is added
  // only when the file itself could not be created.
  if (problem.empty() && closed != LXW_NO_ERROR) {
    problem = "The workbook " + path + " could not be written: " + lxw_strerror(closed);
    if (closed == LXW_ERROR_CREATING_XLSX_FILE && error != 0)
      problem += "  (" + std::string(std::strerror(error)) + ")";
  }
  if (!problem.empty()) {
    std::error_code ec;
    // The error_code overload reports a failed or pointless removal without throwing.
    std::filesystem::remove(path, ec);  // leave no half-written file behind
  }
  return problem.empty() ? Outcome::Ok() : Outcome::Failure(problem);
}

SpreadsheetResult XlsxSpreadsheet::Show(const Workbook& book) {
  SpreadsheetResult result;
  std::error_code ec;
  // The folder is made first; an existing folder is not an error.
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    result.outcome =
        Outcome::Failure("The folder " + folder_ + " could not be created: " + ec.message());
    return result;
  }
  std::string path = FreePath(folder_, book.Title());
  result.outcome = WriteXlsx(book, path);
  if (!result.ok()) return result;
  // path is set only after a successful write, and it is kept when opening fails so the caller can
  // still point to the file.
  result.path = path;
  // Without an opener the write still happens, and the result is a failure that names the written
  // file.
  std::string opened = opener_ ? opener_(path) : std::string("No spreadsheet program is set up.");
  if (!opened.empty())
    result.outcome = Outcome::Failure("The workbook was written to " + path +
                                      " but could not be opened: " + opened);
  return result;
}

}  // namespace qw
